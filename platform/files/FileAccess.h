#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;
struct FileAccessTestSeam;

namespace pastimo {

// What reading a file found: no file, a file that is there but cannot be read (no permission,
// a folder standing in its place, a symbolic link that loops back on itself, a device error
// part-way), or its bytes.
enum class ReadOutcome { Missing, Unreadable, Read };

struct FileContent
{
    ReadOutcome outcome = ReadOutcome::Missing;
    QByteArray bytes; // what was read of the file (at most its bound), else empty
    qint64 fileSize = 0; // the file's whole size, also when only its beginning was read
    bool wasRead() const { return outcome == ReadOutcome::Read; }
    bool unreadable() const { return outcome == ReadOutcome::Unreadable; }
    // Whether the file goes on past what was read (it is longer than its layout).
    bool cut() const { return fileSize > bytes.size(); }
};

// The most any reader takes of a file when it names no layout of its own.
inline constexpr qint64 DefaultReadLimit = 16 * 1024 * 1024;

// The bytes a file of quoted fields takes for `fields` fields of at most `width` characters
// each, one a line: the characters, two double quotes and CR LF.
constexpr qint64 quotedFieldBytes(qint64 fields, qint64 width)
{
    return fields * (width + 4);
}

// A free text in a content file (a question, a help text, a thought) has no width of its own:
// a reader takes this many characters of it, far more than any such text holds.
inline constexpr int FreeTextWidth = 1024;

// Reads a file by its full path: its first maxBytes bytes, the whole of a shorter file. The
// bound is what the file's layout holds (its records, its fields at their widths): a file far
// longer than that is read up to it, and neither refused nor changed. Only a regular file is
// read: a folder, a named pipe or a device in the file's place counts as unreadable (it is
// never opened, so a pipe cannot hang the program), and so does a path that cannot be looked
// at (a symbolic link that loops, a folder on the way that may not be searched). A file found
// unreadable is kept for the rest of the run: nothing is saved over it (replaceFile refuses), so
// data the program could not show is never replaced by what it showed instead.
//
//     const FileContent got = readFile(ProgramFolder::resolve(name), Records * RecordLength);
//     if (got.unreadable()) tell(unreadableFileText(name));   // and saves will refuse
FileContent readFile(const QString &path, qint64 maxBytes);
// The whole file, up to DefaultReadLimit: for a file without a layout of its own.
FileContent readFile(const QString &path);

// Whether a path names a regular file (a symbolic link to one included): what the program may
// open. A folder, a pipe, a socket or a device is none.
bool isRegularFile(const QString &path);

// Whether a file was found unreadable in this run and is still there. A file that has gone
// since (removed, or a folder in its place taken away) is forgotten: a new one may be saved.
bool isKeptUnreadable(const QString &path);
// The same for a bare name of the program folder.
bool isKeptUnreadableName(const QString &bareName);
// Keeps a path unreadable when something stands there that cannot be looked at (a symbolic link
// that loops): true then. A save asks it before it writes, so such a link is never replaced,
// also where nothing has read the path in this run.
bool keepIfUnreachable(const QString &path);
// The user has chosen to replace a file kept unreadable (a restore from a backup, which asked
// before): saves may replace it again.
void releaseUnreadable(const QString &path);
// True the first time it is asked for a file that is kept unreadable, false after that: for
// files read again and again (the settings), whose reader tells the user only once.
bool firstNoticeOfUnreadable(const QString &path);

// The program's one wording for a file that could not be read, naming it:
// The file "TODOActv.FIL" could not be read. Your changes will not be saved over it.
QString unreadableFileText(const QString &bareName);
// Why a save to a file of the program folder did not happen: the unreadable-file text when the
// file is kept unreadable, else the caller's own text of a failed write.
QString notSavedText(const QString &bareName, const QString &writeFailedText);

// How the program's files reach the disk: every read of readFile and every save of replaceFile
// (QuotedFile.h) goes through the file devices in use, which are the program's host (Host.h).
// The program's own host passes everything straight on; a test host makes reads and saves fail
// part-way, or counts them.
class FileDevices
{
public:
    virtual ~FileDevices() = default;
    // The device readFile reads through, wrapped around the opened file; null reads the file.
    virtual std::unique_ptr<QIODevice> readThrough(const QString &path, QIODevice *file);
    // Asked before replaceFile creates its save file; false fails the save there.
    virtual bool saveMayOpen();
    // The device replaceFile writes through, wrapped around its save file; null writes to it.
    virtual std::unique_ptr<QIODevice> saveThrough(QIODevice *saveFile);
    // Asked before the save file takes the old file's place; false fails the save there.
    virtual bool saveMayCommit();
};

// The file devices in use: the host's (setHost sets them), else straight through.
FileDevices &fileDevices();
void setFileDevices(FileDevices *devices);

// The files kept unreadable, which a run keeps to its end. Only the tests start a run over and
// forget them, through FileAccessTestSeam (tests/support).
class UnreadableFiles
{
    friend struct ::FileAccessTestSeam;
    static void forgetAll();
};

} // namespace pastimo
