#include "RunningCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo::RunningCopies {

namespace {

// A lock the system lists in /proc/locks ("1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF"):
// the process that holds it and the inode it is held on. Locks held on other computers that
// share a folder are not among them.
struct Flock
{
    pid_t pid = 0;
    ino_t inode = 0;
    bool exclusive = false;
};

QList<Flock> flocksHeld()
{
    QList<Flock> held;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return held;
    // Read whole: the system gives the file no size.
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A process that waits for a lock ("->") holds none.
        if (fields.size() < 6 || fields[1] != "FLOCK")
            continue;
        bool number = false, inodeNumber = false;
        const pid_t pid = pid_t(fields[4].toInt(&number));
        const ino_t inode
            = ino_t(fields[5].mid(fields[5].lastIndexOf(':') + 1).toULongLong(&inodeNumber));
        if (number && inodeNumber && pid > 0)
            held.append({ pid, inode, fields[3] == "WRITE" });
    }
    return held;
}

// A process's table of open files, when the process runs as this user.
class OpenFiles
{
public:
    explicit OpenFiles(pid_t pid)
    {
        struct stat process;
        const QByteArray self = "/proc/" + QByteArray::number(pid);
        if (::stat(self.constData(), &process) != 0 || process.st_uid != ::getuid())
            return;
        m_fds = ::open((self + "/fd").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fds >= 0)
            m_entries = ::fdopendir(m_fds);
    }
    ~OpenFiles()
    {
        if (m_entries)
            ::closedir(m_entries);
        else if (m_fds >= 0)
            ::close(m_fds);
    }
    OpenFiles(const OpenFiles &) = delete;
    OpenFiles &operator=(const OpenFiles &) = delete;

    // The next open file's name in the table (its number), with what it is; false at the end.
    bool next(const char **name, struct stat *opened)
    {
        while (m_entries) {
            const dirent *entry = ::readdir(m_entries);
            if (!entry)
                return false;
            if (entry->d_name[0] != '.' && ::fstatat(m_fds, entry->d_name, opened, 0) == 0) {
                *name = entry->d_name;
                return true;
            }
        }
        return false;
    }
    // Opens an open file of the process again, as this process's own.
    int open(const char *name, int flags) const
    {
        return ::openat(m_fds, name, flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }

private:
    int m_fds = -1;
    DIR *m_entries = nullptr;
};

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The home a copy's computer's lock names: the lock is opened again through the copy's table of
// open files and read, when it is a file of the user's.
Home homeIn(const OpenFiles &files, const char *name)
{
    const int fd = files.open(name, O_RDONLY);
    if (fd < 0)
        return {};
    struct stat status;
    QByteArray bytes(2 * PATH_MAX + 2, '\0');
    ssize_t got = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::getuid())
        got = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    ::close(fd);
    return got > 0 ? Home::fromRecord(bytes.left(got)) : Home {};
}

// The folder among a copy's open files that holds its computer's lock under the computer's name:
// its private folder, opened, when it is the user's and closed to everyone else; -1 otherwise.
int privateFolderOf(OpenFiles &files, const QByteArray &machine, const struct stat &lock)
{
    const QByteArray lockName = machine + ".lock";
    const char *name = nullptr;
    struct stat opened;
    while (files.next(&name, &opened)) {
        if (!S_ISDIR(opened.st_mode))
            continue;
        const int fd = files.open(name, O_RDONLY | O_DIRECTORY);
        struct stat folder, inside;
        if (fd >= 0 && ::fstat(fd, &folder) == 0 && folder.st_uid == ::getuid()
            && (folder.st_mode & 077) == 0
            && ::fstatat(fd, lockName.constData(), &inside, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(inside, lock))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    return -1;
}

// Whether a private folder (opened) lies in another folder than the one at a path.
bool liesElsewhere(int place, const QString &folder)
{
    struct stat above, there;
    return place >= 0 && ::fstatat(place, "..", &above, 0) == 0
        && ::stat(QFile::encodeName(folder).constData(), &there) == 0 && !sameFile(above, there);
}

} // namespace

Home Home::of(const QString &folder, const QByteArray &machine)
{
    return { QDir::cleanPath(QDir(folder).absolutePath()), QFileInfo(folder).canonicalFilePath(),
        machine };
}

QByteArray Home::record() const
{
    return QFile::encodeName(path) + '\n' + QFile::encodeName(resolved) + '\n' + machine + '\n';
}

Home Home::fromRecord(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 4)
        return {};
    return { QFile::decodeName(lines[0]), QFile::decodeName(lines[1]), lines[2] };
}

bool Home::sameAs(const Home &other) const
{
    return !machine.isEmpty() && machine == other.machine
        && ((!path.isEmpty() && path == other.path)
            || (!resolved.isEmpty() && resolved == other.resolved));
}

bool holdsFolderOpen(pid_t pid, const QString &folder)
{
    struct stat wanted;
    if (::stat(QFile::encodeName(folder).constData(), &wanted) != 0)
        return false;
    OpenFiles files(pid);
    const char *name = nullptr;
    struct stat opened;
    while (files.next(&name, &opened)) {
        if (S_ISDIR(opened.st_mode) && sameFile(opened, wanted))
            return true;
    }
    return false;
}

bool anotherProcessHoldsFolder(const QString &folder)
{
    struct stat wanted;
    if (::stat(QFile::encodeName(folder).constData(), &wanted) != 0)
        return false;
    const QList<Flock> held = flocksHeld();
    for (const Flock &lock : held) {
        if (lock.inode == wanted.st_ino && lock.pid != ::getpid()
            && holdsFolderOpen(lock.pid, folder))
            return true;
    }
    return false;
}

DisplacedCopy findDisplacedCopy(const Home &home, int ownLock)
{
    struct stat own = {};
    const bool haveOwn = ownLock >= 0 && ::fstat(ownLock, &own) == 0;
    const QList<Flock> held = flocksHeld();
    for (const Flock &lock : held) {
        // The computer's lock is held alone; this start's own is not a copy's.
        if (!lock.exclusive || (haveOwn && lock.inode == own.st_ino))
            continue;
        OpenFiles files(lock.pid);
        const char *name = nullptr;
        struct stat opened;
        while (files.next(&name, &opened)) {
            if (!S_ISREG(opened.st_mode) || opened.st_ino != lock.inode
                || (haveOwn && sameFile(opened, own)))
                continue;
            if (!homeIn(files, name).sameAs(home))
                break;
            OpenFiles folders(lock.pid);
            const int place = privateFolderOf(folders, home.machine, opened);
            // A copy that holds the folder at the path lost only its private folder, if anything;
            // unless its private folder lies in another folder still: then it has opened the
            // folder at the path on its way to settling there, and not settled yet (a start that
            // took the lock at the path meanwhile would otherwise run beside it).
            if (holdsFolderOpen(lock.pid, home.path) && !liesElsewhere(place, home.path)) {
                if (place >= 0)
                    ::close(place);
                break;
            }
            return { true, lock.pid, place };
        }
    }
    return {};
}

QString whereNow(int folder)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder);
    QByteArray target(PATH_MAX + 1, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    struct stat held;
    // A removed folder keeps no name (the system adds " (deleted)" to its last one).
    if (::fstat(folder, &held) != 0 || held.st_nlink == 0)
        return {};
    return QFile::decodeName(target);
}

} // namespace pastimo::RunningCopies
