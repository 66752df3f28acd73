/*
 * Gives fixed-length record access to a file in the program folder. Every read goes through
 * readLayout, which creates a missing file and reads no more than recordCount records. readRecords
 * copies the asked-for records into a zero-filled buffer. A write checks its record numbers and
 * lengths first, then changes the records in the bytes it read and hands the whole content to
 * replaceFile.
 */
#include "RecordFile.h"

#include "ProgramFolder.h"
#include "QuotedFile.h"

#include <QFile>

namespace pastimo {

RecordFile::RecordFile(const QString &bareName, int recordLength, int recordCount)
    : m_name(bareName)
    , m_length(qMax(1, recordLength))
    , m_count(recordCount > 0 ? qMin<qint64>(recordCount, MaxFileSize / m_length)
                              : int(MaxFileSize / m_length))
{
}

QString RecordFile::path() const
{
    return ProgramFolder::resolve(m_name);
}

FileContent RecordFile::readLayout() const
{
    const QString p = path();
    // Opening for random access creates the file when it is missing.
    if (!QFile::exists(p)) {
        QFile create(p);
        if (create.open(QIODevice::WriteOnly))
            create.close();
    }
    return readFile(p, qint64(m_count) * m_length);
}

FileContent RecordFile::readRecords(int first, int count) const
{
    FileContent got = readLayout();
    if (got.unreadable())
        return { got.outcome, {}, 0 };
    // Records outside 1..m_count, and anything past the end of a short file, stay zero bytes; for
    // example, first = 0 returns count zeroed records.
    QByteArray data(qint64(qMax(0, count)) * m_length, '\0');
    if (first >= 1 && first <= m_count) {
        const qint64 offset = qint64(first - 1) * m_length;
        const QByteArray part = got.bytes.mid(
            offset, qMin<qint64>(data.size(), qint64(m_count - first + 1) * m_length));
        data.replace(0, part.size(), part);
    }
    return { got.outcome, data, got.fileSize };
}

FileContent RecordFile::readRecord(int record) const
{
    FileContent got = readRecords(record, 1);
    // readRecords still returns a zeroed record for a number below 1, so it is cleared here.
    if (record < 1)
        got.bytes.clear();
    return got;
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
        // Every number is checked before anything is written: with m_count 10, first 9 and three
        // records, i = 2 gives 9 > 8, and the call fails with nothing written.
        if (first < 1 || first > m_count - i)
            return false;
        numbered.insert(first + int(i), records[i]);
    }
    return writeRecords(numbered);
}

bool RecordFile::writeRecords(const QMap<int, QByteArray> &records) const
{
    if (records.isEmpty())
        return true;
    if (records.firstKey() < 1 || records.lastKey() > m_count)
        return false;
    for (const QByteArray &data : records)
        if (data.size() > m_length)
            return false;
    // Read, change, replace: the records no write touches keep their bytes, and a file that
    // cannot be read is not written at all.
    const FileContent got = readLayout();
    if (got.unreadable())
        return false;
    QByteArray content = got.bytes;
    const qint64 end = qint64(records.lastKey()) * m_length;
    // The file grows only up to the highest record written, and the gaps before it read as zeros.
    if (content.size() < end)
        content.append(QByteArray(end - content.size(), '\0'));
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        QByteArray recordBytes = it.value();
        // Lengths were checked above, so the padding count is never negative.
        recordBytes.append(QByteArray(m_length - recordBytes.size(), '\0'));
        content.replace(qint64(it.key() - 1) * m_length, m_length, recordBytes);
    }
    // A file longer than the layout keeps what lies beyond it.
    return replaceFile(path(), content, got.cut() ? got.bytes.size() : -1);
}

} // namespace pastimo
