#pragma once

#include "FileAccess.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace pastimo {

// A random-access file of fixed-length records in the program folder, opened by bare name.
// Every call opens the file, transfers its records and closes it again; nothing stays open.
// A call reads the file once, and only as far as its layout goes (recordCount records): a
// file far longer than that is read up to it, and a write carries what lies beyond over as
// it was.
class RecordFile
{
public:
    // The largest file a write may make; a record number that would lie beyond it is refused
    // instead of filling the disk (and memory) with zero bytes up to it.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // recordCount: the records the file's layout holds (records past it read as empty and
    // are not written); without one, as many as MaxFileSize holds.
    RecordFile(const QString &bareName, int recordLength, int recordCount = 0);

    // Record n (from 1), exactly recordLength bytes; a record never written reads as zero
    // bytes. Creates the file, empty, when it does not exist. The outcome tells a file that is
    // there but cannot be read (bytes then empty), which is kept unreadable for the rest of the
    // run: no write replaces it (FileAccess.h).
    FileContent readRecord(int record) const;
    // The bytes of readRecord alone: empty when the file cannot be read.
    QByteArray read(int record) const;
    // Records first .. first + count - 1 in one read of the file, each recordLength bytes
    // (outcome and bytes as readRecord's, the records one after the other).
    FileContent readRecords(int first, int count) const;
    // Writes record n, padded with zero bytes to its length; a gap before it fills with zeros.
    // The file is replaced as a whole only when the new content is safely on disk, so a failed
    // write (a full disk) leaves every record as it was. Returns false on failure, and when the
    // file could not be read (it is never written blind).
    [[nodiscard]] bool write(int record, const QByteArray &data) const;
    // Writes consecutive records from record `first` on in one replacement of the file: either
    // all of them are stored or, on failure, none (returns false).
    [[nodiscard]] bool writeRecords(int first, const QList<QByteArray> &records) const;
    // Writes records by number (record number -> bytes) in one replacement: all or none.
    [[nodiscard]] bool writeRecords(const QMap<int, QByteArray> &records) const;

    int recordLength() const { return m_length; }
    int recordCount() const { return m_count; }
    QString path() const;

private:
    // The file's layout as far as it is there: the first recordCount records.
    FileContent readLayout() const;

    QString m_name;
    int m_length;
    int m_count;
};

} // namespace pastimo
