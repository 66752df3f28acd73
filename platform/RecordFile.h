#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pastimo {

// A random-access file of fixed-length records in the program folder, opened by bare name.
// Every call opens the file, transfers one record and closes it again; nothing stays open.
class RecordFile
{
public:
    RecordFile(const QString &bareName, int recordLength);

    // Record n (from 1), exactly recordLength bytes; a record never written reads as zero
    // bytes. Creates the file, empty, when it does not exist. Returns an empty array when the
    // file cannot be read.
    QByteArray read(int record) const;
    // Writes record n, padded with zero bytes to its length; a gap before it fills with zeros.
    // The file is replaced as a whole only when the new content is safely on disk, so a failed
    // write (a full disk) leaves every record as it was. Returns false on failure.
    bool write(int record, const QByteArray &data) const;
    // Writes consecutive records from record `first` on in one replacement of the file: either
    // all of them are stored or, on failure, none (returns false).
    bool writeRecords(int first, const QList<QByteArray> &records) const;

    int recordLength() const { return m_length; }
    QString path() const;

private:
    QString m_name;
    int m_length;
};

} // namespace pastimo
