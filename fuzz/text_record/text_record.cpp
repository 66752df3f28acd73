// The text records of the random-access files (settings records, the hall of fame, the family
// names, the backup markers): any bytes decode without reading past the record, a text always
// fits its record, and a decoded text is stored again as the characters it was read from.
#include "FuzzSupport.h"
#include "TextRecord.h"

#include <QtEndian>

using namespace pastimo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The record lengths of the settings files, the backup markers, the hall of fame and the
    // family names, and the whole input as one record of its own length.
    for (const int length : { 20, 30, 40, 128, int(bytes.size()) }) {
        const QByteArray record = bytes.left(length);
        const qsizetype room = qMax<qsizetype>(record.size() - 2, 0);
        const QString text = TextRecord::decode(record);
        fuzz::check(text.size() <= room, "a text fits its record");
        const QByteArray stored = TextRecord::encode(text, length);
        fuzz::check(stored.size() <= qMax(length, 2), "a stored text fits its record");
        fuzz::check(stored.mid(2) == record.mid(2, text.size()), "a text is stored as it was read");
        fuzz::check(TextRecord::decode(stored) == text, "a stored text reads back");
        if (record.size() >= 2 && qFromLittleEndian<quint16>(record.constData()) <= room)
            fuzz::check(stored == record.left(2 + text.size()), "a text record round-trips");
    }
    // A text longer than its record is cut to the record's room.
    const QString text = QString::fromLatin1(bytes);
    for (const int length : { 2, 20, 128 })
        fuzz::check(
            TextRecord::encode(text, length).size() == 2 + qMin<qsizetype>(text.size(), length - 2),
            "a long text is cut to its record");
    return 0;
}
