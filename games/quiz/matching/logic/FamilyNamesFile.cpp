#include "FamilyNamesFile.h"

#include "RecordFile.h"
#include "TextRecord.h"

using namespace pastimo;

namespace FamilyNamesFile {

namespace {

RecordFile file()
{
    return RecordFile(QString::fromLatin1(FileName), RecordLength);
}

} // namespace

QString readName(int record)
{
    return TextRecord::decode(file().read(record));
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
        names << TextRecord::decode(got.bytes);
    }
    return names;
}

bool writeNames(const QStringList &names)
{
    QList<QByteArray> records;
    for (const QString &name : names)
        records << TextRecord::encode(name, RecordLength);
    return file().writeRecords(1, records);
}

bool hasNames()
{
    return !readName(1).isEmpty();
}

} // namespace FamilyNamesFile
