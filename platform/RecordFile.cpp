#include "RecordFile.h"

#include "ProgramFolder.h"
#include "QuotedFile.h"

#include <QFile>

namespace pastimo {

RecordFile::RecordFile(const QString &bareName, int recordLength)
    : m_name(bareName)
    , m_length(recordLength)
{
}

QString RecordFile::path() const
{
    return ProgramFolder::resolve(m_name);
}

FileContent RecordFile::readRecord(int record) const
{
    const QString p = path();
    // Opening for random access creates the file when it is missing.
    if (!QFile::exists(p)) {
        QFile create(p);
        if (create.open(QIODevice::WriteOnly))
            create.close();
    }
    FileContent got = readFile(p);
    if (got.unreadable() || record < 1)
        return { got.outcome, {} };
    QByteArray data(m_length, '\0');
    const qint64 offset = qint64(record - 1) * m_length;
    if (offset < got.bytes.size()) {
        const QByteArray part = got.bytes.mid(offset, m_length);
        data.replace(0, part.size(), part);
    }
    return { got.outcome, data };
}

QByteArray RecordFile::read(int record) const
{
    return readRecord(record).bytes;
}

bool RecordFile::write(int record, const QByteArray &data) const
{
    return writeRecords(record, { data });
}

bool RecordFile::writeRecords(int first, const QList<QByteArray> &records) const
{
    QMap<int, QByteArray> numbered;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (first < 1 || first > MaxFileSize / m_length - i)
            return false;
        numbered.insert(first + int(i), records[i]);
    }
    return writeRecords(numbered);
}

bool RecordFile::writeRecords(const QMap<int, QByteArray> &records) const
{
    if (records.isEmpty())
        return true;
    if (records.firstKey() < 1 || qint64(records.lastKey()) * m_length > MaxFileSize)
        return false;
    for (const QByteArray &data : records)
        if (data.size() > m_length)
            return false;
    // Read, change, replace: the records no write touches keep their bytes, and a file that
    // cannot be read is not written at all.
    const FileContent got = readFile(path());
    if (got.unreadable())
        return false;
    QByteArray content = got.bytes;
    const qint64 end = qint64(records.lastKey()) * m_length;
    if (content.size() < end)
        content.append(QByteArray(end - content.size(), '\0'));
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        QByteArray recordBytes = it.value();
        recordBytes.append(QByteArray(m_length - recordBytes.size(), '\0'));
        content.replace(qint64(it.key() - 1) * m_length, m_length, recordBytes);
    }
    return replaceFile(path(), content);
}

} // namespace pastimo
