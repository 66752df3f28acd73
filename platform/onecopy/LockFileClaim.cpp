#include "LockFileClaim.h"

#include "FileAccess.h"
#include "LockFileSystem.h"
#include "QuotedFile.h"
#include "RunningCopies.h"
#include "TextConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pastimo {

namespace {

// Far more than a lock file of the program holds.
constexpr qint64 LockFileBytes = 4096;
// How many times a claim looks again at a lock file that others change while it claims it.
constexpr int ClaimRounds = 8;
// How long a claim waits for the bytes of a lock file it found empty.
constexpr int EmptyLockFileMs = 10;
// The longest host name a question about another computer shows.
constexpr qsizetype HostNameChars = 253;

// What a lock file says: which process on which computer holds the lock. The computer is told by
// its machine id; the host name is for the user (and a person who reads the file).
struct LockOwner
{
    pid_t pid = 0;
    QByteArray machine;
    QByteArray hostName;
};

// The owner a lock file's bytes name; none when they name no owner (cut short or unreadable:
// no copy holds the lock by it).
std::optional<LockOwner> ownerIn(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 4)
        return std::nullopt;
    bool fits = false;
    const int pid = ValInt(QString::fromLatin1(lines[0]), &fits);
    if (!fits || pid <= 0 || lines[1].isEmpty())
        return std::nullopt;
    return LockOwner { pid, lines[1], lines[2] };
}

bool namesThisProcess(const QByteArray &bytes, const QByteArray &machine)
{
    const std::optional<LockOwner> owner = ownerIn(bytes);
    return owner && owner->pid == ::getpid() && owner->machine == machine;
}

// Puts a file in place under a name that nothing holds yet, in one step that fails when
// something does: a hard link, which also works on shared network folders where an exclusive
// create may not. A file system without hard links (some network shares) takes a rename that
// replaces nothing, which moves the file (the caller's later removal of it then finds nothing);
// one without either takes a file made only where there is none, with the file's bytes written
// into it (another start may see it empty for a moment, as if cut short).
enum class Link { Made, NameTaken, Impossible };

Link putInPlace(LockFileSystem &fileSystem, const QString &file, const QString &name)
{
    const QByteArray from = QFile::encodeName(file);
    const QByteArray to = QFile::encodeName(name);
    if (fileSystem.link(from, to) == 0)
        return Link::Made;
    if (errno == EEXIST)
        return Link::NameTaken;
    // A network folder may report a link that it made as failed: the file then has two names.
    struct stat status;
    if (::stat(from.constData(), &status) == 0 && status.st_nlink == 2)
        return Link::Made;
    if (fileSystem.renameNoReplace(from, to) == 0)
        return Link::Made;
    if (errno == EEXIST)
        return Link::NameTaken;
    const FileContent content = readFile(file, LockFileBytes);
    if (!content.wasRead())
        return Link::Impossible;
    const int fd
        = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? Link::NameTaken : Link::Impossible;
    const bool written = ::write(fd, content.bytes.constData(), size_t(content.bytes.size()))
        == content.bytes.size();
    if (::close(fd) != 0 || !written) {
        ::unlink(to.constData());
        return Link::Impossible;
    }
    return Link::Made;
}

} // namespace

LockFileClaim::LockFileClaim(
    const QString &folder, const QByteArray &machine, LockFileSystem &fileSystem)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(fileName()))
    , m_machine(machine)
    , m_fileSystem(fileSystem)
{
}

QString LockFileClaim::fileName()
{
    return QStringLiteral(".Pastimo.lock");
}

bool LockFileClaim::Seen::sameAs(const Seen &other) const
{
    return there && other.there && device == other.device && inode == other.inode
        && bytes == other.bytes;
}

// Device and inode, the same before and after reading, tell the file read from one put in its
// place meanwhile.
LockFileClaim::Seen LockFileClaim::look(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    Seen seen;
    for (int round = 0; round < ClaimRounds; ++round) {
        struct stat before, after;
        if (::lstat(name.constData(), &before) != 0)
            return {};
        const QByteArray bytes = readFile(path, LockFileBytes).bytes;
        if (::lstat(name.constData(), &after) != 0)
            return {};
        seen = { true, quint64(after.st_dev), quint64(after.st_ino), bytes };
        if (before.st_dev == after.st_dev && before.st_ino == after.st_ino)
            break;
    }
    return seen;
}

// A draft written whole is linked to the lock file's name, which fails when a lock file is
// there. Its owner then decides: a copy on another computer keeps it (unless it is the one the
// user agreed to replace), and so does a live copy of this computer (it runs, but this start
// could not reach it), unless the user agreed to start beside what holds the program folder
// here; one of this computer whose process is no copy that runs (a copy here that runs holds
// the computer's lock, or is named and live) or one that names no owner is moved aside and the
// draft linked in its place. A claim made by another computer meanwhile stays, and is reported.
LockFileClaim::Claim LockFileClaim::claim(const Seen *agreed, bool besideCopyHere)
{
    const auto kept = [&](const Seen &seen) {
        if (namesAnotherComputer(seen) && !(agreed && seen.sameAs(*agreed)))
            return Claim::HeldElsewhere;
        if (!besideCopyHere && namesLiveCopyHere(seen))
            return Claim::LiveCopyHere;
        return Claim::Made;
    };
    // A folder that takes no lock file (read-only, or on a full disk) takes no save either:
    // this copy runs all the same, unless the lock file there names another copy.
    if (!writeDraft()) {
        m_seen = look(m_path);
        return kept(m_seen);
    }
    Claim claimed = Claim::Made;
    for (int round = 0; round < ClaimRounds; ++round) {
        Link placed = putInPlace(m_fileSystem, draftPath(), m_path);
        if (placed == Link::NameTaken) {
            const Seen seen = look(m_path);
            if (!seen.there)
                continue;
            // An empty one was just made by a claim on a file system without hard links, whose
            // bytes follow at once; it is looked at again (the last time, it names no owner).
            if (seen.bytes.isEmpty() && round + 1 < ClaimRounds) {
                QThread::msleep(EmptyLockFileMs);
                continue;
            }
            if (const Claim keeper = kept(seen); keeper != Claim::Made) {
                m_seen = seen;
                claimed = keeper;
                break;
            }
            if (!moveAside(seen))
                continue;
            placed = putInPlace(m_fileSystem, draftPath(), m_path);
            QFile::remove(asidePath());
        }
        if (placed != Link::NameTaken) {
            m_holds = placed == Link::Made;
            break;
        }
    }
    QFile::remove(draftPath());
    return claimed;
}

bool LockFileClaim::namesAnotherComputer(const Seen &seen) const
{
    const std::optional<LockOwner> owner = ownerIn(seen.bytes);
    return owner && owner->machine != m_machine;
}

bool LockFileClaim::namesLiveCopyHere(const Seen &seen) const
{
    const std::optional<LockOwner> owner = ownerIn(seen.bytes);
    return owner && owner->machine == m_machine && owner->pid != ::getpid()
        && RunningCopies::holdsFolderOpen(owner->pid, m_folder);
}

// The question names the computer by the host name its lock file gives, when it gives one that
// is a host name (letters, digits, '-', '.', '_'): the user knows computers by name.
QString LockFileClaim::elsewhereQuestion() const
{
    const std::optional<LockOwner> owner = ownerIn(m_seen.bytes);
    const QString hostName = owner ? QString::fromUtf8(owner->hostName) : QString();
    const bool named = !hostName.isEmpty() && hostName.size() <= HostNameChars
        && std::all_of(hostName.cbegin(), hostName.cend(), [](QChar c) {
               return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-')
                   || c == QLatin1Char('.') || c == QLatin1Char('_');
           });
    const QString computer = !named ? QStringLiteral("another computer")
        : hostName == QSysInfo::machineHostName()
        ? QStringLiteral("another computer, also named \"%1\",").arg(hostName)
        : QStringLiteral("another computer, \"%1\",").arg(hostName);
    return QStringLiteral("Pastimo is open for this user on %1 that shares this home folder, or "
                          "it was open there when that computer stopped.\rStart Pastimo here all "
                          "the same? Only do so when it is not open anywhere else: two copies "
                          "would save over each other's changes.")
        .arg(computer);
}

void LockFileClaim::claimAgainIfRemoved()
{
    if (m_holds && !QFileInfo::exists(m_path) && writeDraft()) {
        putInPlace(m_fileSystem, draftPath(), m_path);
        QFile::remove(draftPath());
    }
}

void LockFileClaim::letGo()
{
    if (!m_holds)
        return;
    const Seen seen = look(m_path);
    if (namesThisProcess(seen.bytes, m_machine) && moveAside(seen))
        QFile::remove(asidePath());
    m_holds = false;
}

bool LockFileClaim::forget()
{
    const bool held = m_holds;
    m_holds = false;
    return held;
}

void LockFileClaim::removeFrom(int folder) const
{
    const QString there = QStringLiteral("/proc/self/fd/%1/").arg(folder) + fileName();
    if (namesThisProcess(look(there).bytes, m_machine))
        ::unlinkat(folder, QFile::encodeName(fileName()).constData(), 0);
}

// Moves the lock file out of the way in one step, to a name of this start's own, when it is the
// file that was seen: true when it was (the caller removes it). Another file found in its place
// (a claim made since) goes back, unless a newer claim has taken the name meanwhile.
bool LockFileClaim::moveAside(const Seen &seen) const
{
    const QByteArray aside = QFile::encodeName(asidePath());
    if (m_fileSystem.rename(QFile::encodeName(m_path), aside) != 0)
        return false;
    if (look(asidePath()).sameAs(seen))
        return true;
    putInPlace(m_fileSystem, asidePath(), m_path);
    ::unlink(aside.constData());
    return false;
}

// The lock file this copy would write, whole, under a name of this computer's own beside it:
// the process, the computer and its host name.
bool LockFileClaim::writeDraft() const
{
    return replaceFile(draftPath(),
        QByteArray::number(::getpid()) + '\n' + m_machine + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n');
}

QString LockFileClaim::draftPath() const
{
    return m_path + QLatin1Char('.') + QString::fromLatin1(m_machine);
}

// Where a lock file goes while it is taken over or given up: a name of this computer's and
// process's own.
QString LockFileClaim::asidePath() const
{
    return draftPath() + QStringLiteral(".%1.old").arg(::getpid());
}

} // namespace pastimo
