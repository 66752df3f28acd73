/*
 * Stores a text in a record as a 2-byte little-endian length followed by that many ANSI bytes, and
 * reads it back.
 */
#include "TextRecord.h"

#include "Ansi.h"

#include <QtEndian>

namespace pastimo::TextRecord {

QString decode(const QByteArray &record)
{
    if (record.size() < 2)
        return {};
    const qsizetype length = qFromLittleEndian<quint16>(record.constData());
    // A 10-byte record whose length field says 50 yields 8 characters.
    return fromAnsi(record.mid(2, qMin(length, record.size() - 2)));
}

QByteArray encode(const QString &text, int recordLength)
{
    // Below 2 bytes of room, only the length (0) is written.
    const QByteArray chars = toAnsi(text).left(qMax(recordLength - 2, 0));
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(chars.size()), bytes.data());
    return bytes + chars;
}

} // namespace pastimo::TextRecord
