#include "FileAccess.h"

#include "ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

namespace {

FileDevices *currentDevices = nullptr;
// Files found unreadable in this run, and those of them the user has been told of.
QSet<QString> keptFiles;
QSet<QString> noticedFiles;

QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// What stands at a path. A file, a folder, a pipe: there. A path that cannot even be looked at
// (a symbolic link that loops back on itself, a folder on the way that may not be searched) is
// there too, only out of reach; a missing file, or a link to one, is missing.
enum class Standing { Missing, There, OutOfReach };

Standing standingOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return Standing::There;
    return errno == ENOENT || errno == ENOTDIR ? Standing::Missing : Standing::OutOfReach;
}

bool standsThere(const QString &path)
{
    return standingOf(path) != Standing::Missing;
}

FileContent unreadable(const QString &path)
{
    keptFiles.insert(keyOf(path));
    return { ReadOutcome::Unreadable, {}, 0 };
}

// Opens a regular file for reading. The file is opened without waiting (a named pipe with no
// writer would otherwise block the open) and checked after opening, so nothing can take its
// place in between; a regular file then reads as usual.
bool openRegular(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Reads the bytes from `offset` on, at most `length` of them (all to the end when negative).
// Only a regular file is opened: a pipe or a device would block or never end, a folder cannot
// be read as a file; each counts as there but unreadable.
FileContent readFilePart(const QString &path, qint64 offset, qint64 length)
{
    if (!standsThere(path))
        return { ReadOutcome::Missing, {}, 0 };
    QFile file;
    if (!openRegular(path, file))
        return unreadable(path);
    const qint64 size = file.size();
    const qint64 from = qMin(qMax<qint64>(offset, 0), size);
    const qint64 wanted = length < 0 ? size - from : qMin(length, size - from);
    if (from > 0 && !file.seek(from))
        return unreadable(path);
    const std::unique_ptr<QIODevice> wrapped = fileDevices().readThrough(path, &file);
    QIODevice *const source = wrapped ? wrapped.get() : &file;
    QByteArray bytes;
    bytes.reserve(wanted);
    char chunk[16384];
    // Reads what was asked for (at least once, so a failing device shows also where nothing is
    // wanted); a device error on the way makes the whole file unreadable.
    do {
        const qint64 room = wanted - bytes.size();
        const qint64 got = source->read(chunk, qBound<qint64>(1, room, sizeof chunk));
        if (got < 0)
            return unreadable(path);
        if (got == 0)
            break;
        bytes.append(chunk, qMin(got, room));
    } while (bytes.size() < wanted);
    if (bytes.size() != wanted)
        return unreadable(path);
    return { ReadOutcome::Read, bytes, size };
}

} // namespace

bool isRegularFile(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

FileContent readFile(const QString &path)
{
    return readFilePart(path, 0, DefaultReadLimit);
}

FileContent readFile(const QString &path, qint64 maxBytes)
{
    return readFilePart(path, 0, qMax<qint64>(maxBytes, 0));
}

bool isKeptUnreadable(const QString &path)
{
    const QString key = keyOf(path);
    if (!keptFiles.contains(key))
        return false;
    if (standsThere(path))
        return true;
    keptFiles.remove(key);
    noticedFiles.remove(key);
    return false;
}

bool keepIfUnreachable(const QString &path)
{
    if (standingOf(path) != Standing::OutOfReach)
        return false;
    keptFiles.insert(keyOf(path));
    return true;
}

bool isKeptUnreadableName(const QString &bareName)
{
    return isKeptUnreadable(ProgramFolder::resolve(bareName));
}

void releaseUnreadable(const QString &path)
{
    keptFiles.remove(keyOf(path));
    noticedFiles.remove(keyOf(path));
}

bool firstNoticeOfUnreadable(const QString &path)
{
    if (!isKeptUnreadable(path))
        return false;
    const QString key = keyOf(path);
    if (noticedFiles.contains(key))
        return false;
    noticedFiles.insert(key);
    return true;
}

QString unreadableFileText(const QString &bareName)
{
    return QStringLiteral("The file \"%1\" could not be read. Your changes will not be saved "
                          "over it.")
        .arg(bareName);
}

QString notSavedText(const QString &bareName, const QString &writeFailedText)
{
    return isKeptUnreadableName(bareName) ? unreadableFileText(bareName) : writeFailedText;
}

std::unique_ptr<QIODevice> FileDevices::readThrough(const QString &, QIODevice *)
{
    return nullptr;
}

bool FileDevices::saveMayOpen()
{
    return true;
}

std::unique_ptr<QIODevice> FileDevices::saveThrough(QIODevice *)
{
    return nullptr;
}

bool FileDevices::saveMayCommit()
{
    return true;
}

FileDevices &fileDevices()
{
    if (!currentDevices) {
        static FileDevices straight;
        return straight;
    }
    return *currentDevices;
}

void setFileDevices(FileDevices *devices)
{
    currentDevices = devices;
}

void UnreadableFiles::forgetAll()
{
    keptFiles.clear();
    noticedFiles.clear();
}

} // namespace pastimo
