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

QByteArray RecordFile::read(int record) const
{
    if (record < 1)
        return {};
    QFile file(path());
    // Opening for random access creates the file when it is missing.
    if (!file.open(QIODevice::ReadWrite))
        if (!file.open(QIODevice::ReadOnly))
            return {};
    QByteArray data(m_length, '\0');
    const qint64 offset = qint64(record - 1) * m_length;
    if (offset < file.size() && file.seek(offset)) {
        const QByteArray got = file.read(m_length);
        data.replace(0, got.size(), got);
    }
    return data;
}

bool RecordFile::write(int record, const QByteArray &data) const
{
    return writeRecords(record, { data });
}

bool RecordFile::writeRecords(int first, const QList<QByteArray> &records) const
{
    if (first < 1)
        return false;
    for (const QByteArray &data : records)
        if (data.size() > m_length)
            return false;
    QByteArray content;
    {
        QFile file(path());
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return false;
            content = file.readAll();
            if (content.size() != file.size())
                return false;
        }
    }
    qint64 offset = qint64(first - 1) * m_length;
    const qint64 end = offset + qint64(records.size()) * m_length;
    if (content.size() < end)
        content.append(QByteArray(end - content.size(), '\0'));
    for (const QByteArray &data : records) {
        QByteArray recordBytes = data;
        recordBytes.append(QByteArray(m_length - data.size(), '\0'));
        content.replace(offset, m_length, recordBytes);
        offset += m_length;
    }

    return replaceFile(path(), content);
}

} // namespace pastimo
