/*
 * Reads and writes the family names file through RecordFile, turning each record into a name and
 * back with TextRecord; readNames and writeNames cover the whole run of records in one file
 * access.
 */
#include "FamilyNamesFile.h"

#include "RecordFile.h"
#include "TextRecord.h"

using namespace pastimo;

namespace FamilyNamesFile {

namespace {

RecordFile file()
{
    return RecordFile(QString::fromLatin1(FileName), RecordLength, NameCount);
}

} // namespace

QString readName(int record)
{
    return TextRecord::decode(file().read(record));
}

QStringList readNames(int count, ReadOutcome *found)
{
    QStringList names;
    // One read of the file for all the names.
    const FileContent got = file().readRecords(1, count);
    if (found)
        *found = got.unreadable() ? ReadOutcome::Unreadable : ReadOutcome::Read;
    for (int n = 1; n <= count; ++n)
        names << TextRecord::decode(got.bytes.mid(qsizetype(n - 1) * RecordLength, RecordLength));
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
