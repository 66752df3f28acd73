#include "PrivateFolder.h"

#include "LockFileSystem.h"
#include "RunningCopies.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

using onecopy::belongsToAnotherUser;
using onecopy::Hold;

namespace {

// The user's private folder inside the program folder.
constexpr char PrivateFolderName[] = ".Pastimo.run";

bool ownedByAnotherUser(const QByteArray &path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0 && status.st_uid != ::getuid();
}

// Why the private folder could not be opened (open's error; mkdir's error when it was to be
// made).
QString whyNotOpened(const QString &folder, const QString &place, int openError, int makeError)
{
    const QByteArray path = QFile::encodeName(place);
    if (openError == ENOENT && makeError == EROFS)
        return onecopy::isReadOnly(folder);
    if (openError == ENOENT)
        return QStringLiteral("the folder %1 cannot be made.").arg(place);
    if (openError == ELOOP || openError == ENOTDIR)
        return QStringLiteral("%1 is not a folder.").arg(place);
    if (ownedByAnotherUser(path))
        return belongsToAnotherUser(place, true);
    return QStringLiteral("the folder %1 cannot be opened.").arg(place);
}

// Puts bytes in place of what a file opened for writing holds; false when they could not be.
bool rewrite(int fd, const QByteArray &bytes)
{
    return ::ftruncate(fd, 0) == 0
        && ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
}

} // namespace

PrivateFolder::PrivateFolder(
    const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem)
    : m_folder(folder)
    , m_machine(machine)
    , m_fileSystem(fileSystem)
{
}

PrivateFolder::~PrivateFolder()
{
    for (const int fd : { m_lock, m_place }) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString PrivateFolder::name()
{
    return QString::fromLatin1(PrivateFolderName);
}

QString PrivateFolder::pathIn(const QString &folder)
{
    return QDir(folder).filePath(name());
}

QString PrivateFolder::path() const
{
    return pathIn(m_folder);
}

PrivateFolder::Opened PrivateFolder::open(
    const QString &folder, bool make, LockFileSystem &fileSystem)
{
    const QString place = pathIn(folder);
    const QByteArray path = QFile::encodeName(place);
    const int makeError = make && ::mkdir(path.constData(), 0700) != 0 ? errno : 0;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return { -1, whyNotOpened(folder, place, errno, makeError) };
    struct stat status;
    QString why;
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode)) {
        why = QStringLiteral("the folder %1 cannot be opened.").arg(place);
    } else if (status.st_uid != ::getuid()) {
        why = belongsToAnotherUser(place, true);
    } else if ((status.st_mode & 077) != 0) {
        if (make)
            fileSystem.changeMode(fd, 0700);
        if (::fstat(fd, &status) != 0 || (status.st_mode & 077) != 0)
            why = QStringLiteral(
                "the folder %1 is open to other users, and its permissions cannot be changed.")
                      .arg(place);
    }
    if (why.isEmpty())
        return { fd, {} };
    ::close(fd);
    return { -1, why };
}

Hold PrivateFolder::holdLock(QString *why)
{
    if (m_place < 0) {
        const Opened place = open(m_folder, true, m_fileSystem);
        m_place = place.fd;
        *why = place.why;
    }
    if (m_place < 0)
        return Hold::Impossible;
    const QByteArray name = m_machine + ".lock";
    const QString path = QDir(this->path()).filePath(QString::fromLatin1(name));
    // Opened for writing, as a lock on a network folder needs; in a read-only folder the file
    // that is there serves, as a lock here needs no writing.
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(m_place, name.constData(), O_RDWR | Flags, 0600);
    if (fd < 0)
        fd = ::openat(m_place, name.constData(), O_RDONLY | Flags, 0600);
    const int openError = errno;
    struct stat status;
    const bool known = fd >= 0 && ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode) || status.st_uid != ::getuid()) {
        if (known && status.st_uid != ::getuid())
            *why = belongsToAnotherUser(path, false);
        else if (known || openError == ELOOP || openError == EISDIR)
            *why = QStringLiteral("%1 is not a file.").arg(path);
        else
            *why = QStringLiteral("the file %1 cannot be opened.").arg(path);
        if (fd >= 0)
            ::close(fd);
        return Hold::Impossible;
    }
    // Closed to others: no one else may open it, and so hold it.
    if ((status.st_mode & 077) != 0)
        m_fileSystem.changeMode(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // A file removed between its opening and its locking (a start that gave the lock back)
        // holds nothing: the one under its name now is tried in the next round.
        if (!onecopy::stillNamed(fd, m_place, name)) {
            ::close(fd);
            return Hold::Busy;
        }
        m_lock = fd;
        // The folder this copy serves, for a later start that finds the lock after the folder
        // went (a copy that cannot write it is found at the path only).
        rewrite(fd, RunningCopies::Home::of(m_folder, m_machine).record());
        return Hold::Ours;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    if (!busy)
        *why = QStringLiteral("the file %1 cannot be locked.").arg(path);
    return busy ? Hold::Busy : Hold::Impossible;
}

void PrivateFolder::giveLockBack()
{
    if (m_lock < 0)
        return;
    const QByteArray name = m_machine + ".lock";
    if (onecopy::stillNamed(m_lock, m_place, name))
        ::unlinkat(m_place, name.constData(), 0);
    ::close(m_lock);
    m_lock = -1;
}

bool PrivateFolder::folderInPlace() const
{
    struct stat held, named;
    return ::fstat(m_place, &held) == 0
        && ::lstat(QFile::encodeName(path()).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool PrivateFolder::lockInPlace() const
{
    return onecopy::stillNamed(m_lock, m_place, m_machine + ".lock");
}

void PrivateFolder::close()
{
    giveLockBack();
    if (m_place >= 0)
        ::close(m_place);
    m_place = -1;
}

PrivateFolder::Held PrivateFolder::handOver()
{
    return { std::exchange(m_place, -1), std::exchange(m_lock, -1) };
}

void PrivateFolder::letGo(Held held, int folder) const
{
    if (held.lock >= 0) {
        const QByteArray lockName = m_machine + ".lock";
        if (onecopy::stillNamed(held.lock, held.place, lockName))
            ::unlinkat(held.place, lockName.constData(), 0);
        ::close(held.lock);
    }
    if (held.place >= 0) {
        const QByteArray placeName = QFile::encodeName(name());
        if (onecopy::stillNamed(held.place, folder, placeName))
            ::unlinkat(folder, placeName.constData(), AT_REMOVEDIR);
        ::close(held.place);
    }
}

} // namespace pastimo
