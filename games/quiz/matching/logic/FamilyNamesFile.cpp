#include "FamilyNamesFile.h"

#include "Ansi.h"
#include "RecordFile.h"

#include <QtEndian>

using namespace pastimo;

namespace FamilyNamesFile {

namespace {

RecordFile file()
{
    return RecordFile(QString::fromLatin1(FileName), RecordLength);
}

} // namespace

QString decodeName(const QByteArray &record)
{
    if (record.size() < 2)
        return {};
    const int count = qFromLittleEndian<quint16>(record.constData());
    return fromAnsi(record.mid(2, qMin(count, int(record.size()) - 2)));
}

QByteArray encodeName(const QString &name)
{
    const QByteArray text = toAnsi(name).left(MaxStoredLength);
    QByteArray record(2, '\0');
    qToLittleEndian<quint16>(quint16(text.size()), record.data());
    return record + text;
}

QString readName(int record)
{
    return decodeName(file().read(record));
}

QStringList readNames(int count, ReadOutcome *found)
{
    QStringList names;
    if (found)
        *found = ReadOutcome::Read;
    for (int n = 1; n <= count; ++n) {
        const FileContent got = file().readRecord(n);
        if (got.unreadable() && found)
            *found = ReadOutcome::Unreadable;
        names << decodeName(got.bytes);
    }
    return names;
}

bool writeNames(const QStringList &names)
{
    QList<QByteArray> records;
    for (const QString &name : names)
        records << encodeName(name);
    return file().writeRecords(1, records);
}

bool hasNames()
{
    return !readName(1).isEmpty();
}

} // namespace FamilyNamesFile
