#pragma once

#include "FileAccess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pastimo {

struct QuotedFileRead;

// Sequential text files of quoted fields, read a field at a time and written a line at a time:
// Windows-1252 text, fields separated by commas or line breaks, CR LF line ends.
//
// Reading: blanks before a field are skipped; a field that begins with a double quote runs
// to the next double quote (commas and blanks inside it are kept, the quotes are not) and
// the rest up to the next comma or line break is skipped; an unquoted field runs to the
// next comma or line break, without its trailing blanks.
class QuotedFieldReader
{
public:
    explicit QuotedFieldReader(const QByteArray &bytes);

    // Opens a file of the program folder by bare name and takes its first maxBytes bytes, the
    // size its layout holds (quotedFieldBytes); what lies beyond is not read. A file that is
    // there but cannot be read is kept unreadable for the rest of the run (FileAccess.h).
    static QuotedFileRead open(const QString &bareName, qint64 maxBytes = DefaultReadLimit);

    // Whether nothing is left to read.
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    // The next field. Reading at the end gives an empty text and sets pastEnd() (a read past
    // the end of the file), so a caller can stop instead of looping.
    QString readField();
    // The next field cut to `width` characters (bytes, one a character) as it is read: the
    // rest of a longer field is passed over, not copied. A negative width cuts nothing.
    QString readField(qsizetype width);
    // Reads n fields in a row (one record); fields past the end are empty.
    QStringList readFields(int n, int width = -1);
    bool pastEnd() const { return m_pastEnd; }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
    bool m_pastEnd = false;
};

// A quoted file opened for reading: what was found, and the reader when the file was read.
// It also passes for the reader alone, with no value for a missing or unreadable file, where a
// caller treats both alike (content the program only reads).
struct QuotedFileRead
{
    ReadOutcome outcome = ReadOutcome::Missing;
    std::optional<QuotedFieldReader> reader;
    operator std::optional<QuotedFieldReader>() const { return reader; }
};

// One Write # line: each text in double quotes, separated by commas, ended by CR LF.
// A double quote cannot be written inside a field (the format has no escape for it); it is
// replaced by an apostrophe so the line always reads back as the same number of fields.
QByteArray quotedLine(const QStringList &fields);

// Writes a whole file of lines (each already ended) by bare name; the old file is replaced
// only when the new one is safely written, so a failed save leaves it as it was.
[[nodiscard]] bool writeWholeFile(const QString &bareName, const QByteArray &content);

// Replaces the file at a full path with new content. The content goes to a temporary file
// beside it (QSaveFile), which takes the file's place only once it is completely written, so a
// failed save (a full disk, a read-only folder) leaves the old file byte for byte as it was
// and returns false. A file found unreadable in this run is not replaced at all, nor a symbolic
// link that loops (false; see isKeptUnreadable, keepIfUnreachable). Every whole-file save of the
// program goes through here: writeWholeFile and RecordFile::write.
//
// keepFrom, when given, keeps the old file's bytes from that offset on after the new content:
// a record file longer than its layout was read only up to the layout, and what lies beyond
// it is carried over as it was (a piece at a time, never held whole).
[[nodiscard]] bool replaceFile(
    const QString &path, const QByteArray &content, qint64 keepFrom = -1);

} // namespace pastimo
