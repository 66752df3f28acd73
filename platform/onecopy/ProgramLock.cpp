#include "ProgramLock.h"

#include "ActivationTracker.h"
#include "CompatCore.h"
#include "FileAccess.h"
#include "Host.h"
#include "ProgramFolder.h"
#include "QuotedFile.h"
#include "RunningCopies.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageAuthenticationCode>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pastimo {

namespace {

// What a later start sends the running copy: one message.
constexpr char ComeForward[] = "come forward\n";
constexpr ssize_t ComeForwardBytes = sizeof ComeForward - 1;
// How long one exchange with the running copy may take, and the pause between two tries.
constexpr int ExchangeMs = 1000;
constexpr int RetryMs = 100;
// How often a running copy looks whether the program folder's path still leads to its folder.
constexpr int PathLookMs = 1000;
// Far more than a lock file of the program holds.
constexpr qint64 LockFileBytes = 4096;
// More than a machine id file holds (32 hexadecimal digits and a line end).
constexpr qint64 MachineIdBytes = 64;
// The user's private folder inside the program folder.
constexpr char PrivateFolderName[] = ".Pastimo.run";
// How many times a claim looks again at a lock file that others change while it claims it.
constexpr int ClaimRounds = 8;
// How long a claim waits for the bytes of a lock file it found empty.
constexpr int EmptyLockFileMs = 10;
// The longest host name a question about another computer shows.
constexpr qsizetype HostNameChars = 253;

// This computer as the program names it: its machine id (/etc/machine-id, or the copy D-Bus
// keeps on systems without systemd), the same for every start whatever the host name, so two
// computers of one name are not taken for one. The id is hashed with a key of the program's
// own, as machine-id(5) asks of a program that stores it where others may read it. A system
// that keeps no machine id is told apart by its host name, the best it offers.
QByteArray thisMachine()
{
    static const QByteArray machine = [] {
        QByteArray id;
        for (const char *path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
            if (id.isEmpty())
                id = readFile(QString::fromLatin1(path), MachineIdBytes).bytes.trimmed();
        }
        if (id.isEmpty())
            id = "host " + QSysInfo::machineHostName().toUtf8();
        return QMessageAuthenticationCode::hash(
            "Pastimo program lock", id, QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    }();
    return machine;
}

// Why a folder or file stands in the way of the lock, in the user's words.
QString belongsToAnotherUser(const QString &path, bool folder)
{
    return (folder ? QStringLiteral("the folder %1 belongs to another user.")
                   : QStringLiteral("the file %1 belongs to another user."))
        .arg(path);
}

QString isReadOnly(const QString &path)
{
    return QStringLiteral("the folder %1 is read-only.").arg(path);
}

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool ownedByAnotherUser(const QByteArray &path)
{
    struct stat status;
    return ::lstat(path.constData(), &status) == 0 && status.st_uid != ::getuid();
}

// The user's private folder in the program folder, opened (fd), or why there is none.
struct PrivateFolder
{
    int fd = -1;
    QString why;
};

// Why the private folder could not be opened (open's error; mkdir's error when it was to be
// made).
QString whyNotOpened(const QString &folder, const QString &place, int openError, int makeError)
{
    const QByteArray path = QFile::encodeName(place);
    if (openError == ENOENT && makeError == EROFS)
        return isReadOnly(folder);
    if (openError == ENOENT)
        return QStringLiteral("the folder %1 cannot be made.").arg(place);
    if (openError == ELOOP || openError == ENOTDIR)
        return QStringLiteral("%1 is not a folder.").arg(place);
    if (ownedByAnotherUser(path))
        return belongsToAnotherUser(place, true);
    return QStringLiteral("the folder %1 cannot be opened.").arg(place);
}

// Opens the user's private folder in the program folder (making it first when asked): a folder,
// not a symbolic link, the user's own and closed to everyone else, so that no other user can
// reach what it holds. One found open to others is closed first when the start may make the
// folder (the user's own folder, whose modes were opened by hand or by a restore): checked as
// opened, changed through what was opened and checked again, so nothing can take its place in
// between. A file system that keeps no modes leaves it open: it is not used then.
PrivateFolder openPrivateFolder(const QString &folder, bool make, bool modesTakeEffect = true)
{
    const QString place = QDir(folder).filePath(QString::fromLatin1(PrivateFolderName));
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
        if (make && modesTakeEffect)
            ::fchmod(fd, 0700);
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

QByteArray socketName(const QByteArray &machine)
{
    return machine + ".socket";
}

// The address of this computer's socket in the private folder, reached through the folder as
// it was opened and checked: nothing can take the folder's place in between, and the address
// stays short however long the folder's path is.
struct SocketAddress
{
    sockaddr_un address {};
    socklen_t length = 0;

    SocketAddress(int place, const QByteArray &machine)
    {
        address.sun_family = AF_UNIX;
        const int written = std::snprintf(address.sun_path, sizeof address.sun_path,
            "/proc/self/fd/%d/%s", place, socketName(machine).constData());
        length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(written) + 1);
    }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address); }
};

// Whether the process at the other end of a connected socket runs as this user (and is the
// process named, when one is): a listener is the user who made it listen, a caller the user who
// connected.
bool peerIsThisUser(int socket, pid_t pid = 0)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::getuid() && (pid == 0 || credentials.pid == pid);
}

// Who takes a connection to the running copy's socket; Missing when there is no socket.
enum class Reach { Own, Stranger, None, Missing };

// A socket for one exchange with the running copy, closed when it goes.
class Connection
{
public:
    Connection()
        : m_fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0))
    {
        // A copy too busy to take the connection does not hold this start up for long.
        const timeval wait { ExchangeMs / 1000, (ExchangeMs % 1000) * 1000 };
        if (m_fd >= 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    }
    ~Connection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Connects to the copy listening for a computer in the private folder: Own when it is this
    // user's, Stranger when it is not, None when no one takes the connection, Missing when
    // there is no socket to connect to. A process named listens there, or no one does.
    Reach reach(int place, const QByteArray &machine, pid_t pid = 0)
    {
        const SocketAddress address(place, machine);
        if (m_fd < 0)
            return Reach::None;
        if (::connect(m_fd, address.get(), address.length) != 0)
            return errno == ENOENT ? Reach::Missing : Reach::None;
        return peerIsThisUser(m_fd, pid) ? Reach::Own : Reach::Stranger;
    }
    bool send(const char *message, ssize_t bytes)
    {
        return ::send(m_fd, message, size_t(bytes), MSG_NOSIGNAL) == bytes;
    }

private:
    int m_fd;
};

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

// Whether a file's name in a folder still stands for the file a descriptor holds.
bool stillNamed(int fd, int folder, const QByteArray &name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0
        && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Puts a file in place under a name that nothing holds yet, in one step that fails when
// something does: a hard link, which also works on shared network folders where an exclusive
// create may not. A file system without hard links (some network shares) takes a rename that
// replaces nothing, which moves the file (the caller's later removal of it then finds nothing);
// one without either takes a file made only where there is none, with the file's bytes written
// into it (another start may see it empty for a moment, as if cut short).
enum class Link { Made, NameTaken, Impossible };

Link putInPlace(const QString &file, const QString &name, bool hardLinks, bool exclusiveRenames)
{
    const QByteArray from = QFile::encodeName(file);
    const QByteArray to = QFile::encodeName(name);
    if (hardLinks) {
        if (::link(from.constData(), to.constData()) == 0)
            return Link::Made;
        if (errno == EEXIST)
            return Link::NameTaken;
        // A network folder may report a link that it made as failed: the file then has two
        // names.
        struct stat status;
        if (::stat(from.constData(), &status) == 0 && status.st_nlink == 2)
            return Link::Made;
    }
    if (exclusiveRenames) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            == 0)
            return Link::Made;
        if (errno == EEXIST)
            return Link::NameTaken;
    }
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

// Puts bytes in place of what a file opened for writing holds; false when they could not be.
bool rewrite(int fd, const QByteArray &bytes)
{
    return ::ftruncate(fd, 0) == 0
        && ::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0) == bytes.size();
}

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

bool isPlainWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

ProgramLock::ProgramLock(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_lockPath(QDir(folder).filePath(lockFileName()))
    , m_machine(thisMachine())
{
}

// The lock file goes first, then the socket, then the locks: a start in between waits for the
// computer's lock, and then runs.
ProgramLock::~ProgramLock()
{
    m_watcher.reset();
    m_lookAgain.reset();
    m_pathLook.reset();
    if (m_holdsLockFile) {
        // Only this copy's own lock file goes, also when another took its place meanwhile.
        const LockFileSeen seen = look(m_lockPath);
        const std::optional<LockOwner> owner = ownerIn(seen.bytes);
        if (owner && owner->pid == ::getpid() && owner->machine == m_machine && moveAside(seen))
            QFile::remove(asidePath());
    }
    stopListening();
    // Connections that never sent their message.
    const QList<QSocketNotifier *> open
        = findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
    for (QSocketNotifier *connection : open) {
        connection->setEnabled(false);
        ::close(int(connection->socket()));
    }
    if (m_move)
        leaveHome(-1);
    for (const int fd : { m_computerLock, m_folderLock, m_place, m_home }) {
        if (fd >= 0)
            ::close(fd);
    }
}

QString ProgramLock::lockFileName()
{
    return QStringLiteral(".Pastimo.lock");
}

std::optional<int> ProgramLock::endingStatus(std::chrono::milliseconds patience)
{
    const QString title = QStringLiteral("Pastimo");
    // Without its folder the program has neither its files nor the user's, nor a place for the
    // lock: what stands in the way is named, and not taken for a copy that may be open.
    const QString noFolder = ProgramFolder::whyNotMade(m_folder);
    if (!noFolder.isEmpty()) {
        host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, title,
            QStringLiteral("The program folder \"%1\" cannot be made: %2\r\rPastimo keeps its "
                           "files and yours in it, and cannot run without it. Start Pastimo "
                           "again once the folder can be made.")
                .arg(QDir::toNativeSeparators(m_folder), noFolder) });
        return 1;
    }
    m_patience = patience;
    Start started = start(patience);
    if (started == Start::Unsure) {
        // Whatever holds the program folder may be a copy that no later start can reach: the
        // user, who can see it, decides.
        const MsgAnswer answer
            = host().messageBox({ MsgIcon::Exclamation, MsgButtons::YesNo, 2, title,
                QStringLiteral("Pastimo may already be open for this user on this computer, but it "
                               "cannot be reached: %1\rStart Pastimo all the same? Only do so when "
                               "it is not open: two copies would save over each other's changes.")
                    .arg(m_why) });
        if (answer != MsgAnswer::Yes)
            return 1;
        started = claimLockFile(nullptr, true);
    }
    // A copy that ended with its computer leaves a lock that no start here can tell from a live
    // one: the user, who knows, may take it over. A claim made after the user answered is asked
    // about again.
    while (started == Start::HeldElsewhere) {
        const MsgAnswer answer = host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::YesNo, 2, title, elsewhereQuestion(m_seen) });
        if (answer != MsgAnswer::Yes)
            return 1;
        const LockFileSeen agreed = m_seen;
        started = claimLockFile(&agreed);
    }
    switch (started) {
    case Start::Runs:
        // From now on what a clean-up removes or moves is made again, so later starts reach
        // this copy.
        startLooking();
        return std::nullopt;
    case Start::HandedOver:
        return 0;
    case Start::NoAnswer:
        // Starting beside a copy that runs here would have two copies save over each other.
        host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1, title,
            QStringLiteral("Pastimo is already open for this user on this computer, but it cannot "
                           "be brought forward: %1\rSwitch to its window, or close it and start "
                           "Pastimo again.")
                .arg(m_why) });
        return 1;
    default:
        return std::nullopt;
    }
}

QString ProgramLock::privateFolderName()
{
    return QString::fromLatin1(PrivateFolderName);
}

bool &ProgramLock::modesTakeEffect()
{
    static bool takeEffect = true;
    return takeEffect;
}

bool &ProgramLock::hardLinksWork()
{
    static bool work = true;
    return work;
}

bool &ProgramLock::exclusiveRenamesWork()
{
    static bool work = true;
    return work;
}

// The question names the computer by the host name its lock file gives, when it gives one that
// is a host name (letters, digits, '-', '.', '_'): the user knows computers by name.
QString ProgramLock::elsewhereQuestion(const LockFileSeen &seen)
{
    const std::optional<LockOwner> owner = ownerIn(seen.bytes);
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

QString ProgramLock::privateFolderPath() const
{
    return QDir(m_folder).filePath(privateFolderName());
}

bool ProgramLock::answers(const QString &folder)
{
    const PrivateFolder place = openPrivateFolder(folder, false);
    if (place.fd < 0)
        return false;
    const bool own = Connection().reach(place.fd, thisMachine()) == Reach::Own;
    ::close(place.fd);
    return own;
}

bool ProgramLock::held(const QString &folder, const QByteArray &machine)
{
    // A lock that cannot be had for reading is held for writing.
    const auto heldThrough = [](int fd) {
        const bool busy = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0)
            ::close(fd);
        return busy;
    };
    const PrivateFolder place = openPrivateFolder(folder, false);
    if (place.fd >= 0) {
        const QByteArray name = (machine.isEmpty() ? thisMachine() : machine) + ".lock";
        const bool busy = heldThrough(
            ::openat(place.fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        ::close(place.fd);
        if (busy)
            return true;
    }
    return heldThrough(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

ProgramLock::Start ProgramLock::start(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        switch (holdComputerLock()) {
        case Hold::Ours: {
            // A copy whose program folder went while it ran, and that has not settled at the
            // path again, is brought forward; otherwise it settles once this start lets go.
            if (const Displaced displaced = reachDisplacedCopy(); displaced != Displaced::None) {
                giveComputerLockBack();
                if (displaced == Displaced::Reached)
                    return Start::HandedOver;
                if (deadline.hasExpired()) {
                    m_why = whyDisplaced();
                    return Start::NoAnswer;
                }
                break;
            }
            // A copy that had no private folder of its own when it started holds the program
            // folder alone.
            if (holdFolderLock(false) == Hold::Busy) {
                listen();
                m_why = QStringLiteral("the copy that holds the program folder %1 cannot be "
                                       "reached.")
                            .arg(m_folder);
                return Start::Unsure;
            }
            // Looked at before listening: a copy here that lost its lock may still listen. It is
            // known by the lock file, or else (that file removed too) by its hold on the program
            // folder.
            if (!namesLiveCopyHere(look(m_lockPath))
                && !RunningCopies::anotherProcessHoldsFolder(m_folder)) {
                listen();
                const Start claimed = claimLockFile();
                // NoAnswer: a live copy here claimed the lock file meanwhile.
                if (claimed != Start::NoAnswer)
                    return claimed;
                stopListening();
            }
            // A copy runs here, but its private folder or its lock went while it ran: its socket
            // may still be there. Otherwise it makes them again when it sees them gone (the lock
            // given back tells it), and this start tries again.
            Connection connection;
            const bool reached = connection.reach(m_place, m_machine) == Reach::Own
                && connection.send(ComeForward, ComeForwardBytes);
            giveComputerLockBack();
            if (reached)
                return Start::HandedOver;
            if (deadline.hasExpired()) {
                m_why = whyLostFiles();
                return Start::NoAnswer;
            }
            break;
        }
        case Hold::Impossible: {
            if (const Displaced displaced = reachDisplacedCopy(); displaced != Displaced::None) {
                if (displaced == Displaced::Reached)
                    return Start::HandedOver;
                if (deadline.hasExpired()) {
                    m_why = whyDisplaced();
                    return Start::NoAnswer;
                }
                break;
            }
            // m_why says why; a copy like this one, or one with a private folder, holds the
            // program folder.
            return holdFolderLock(true) == Hold::Ours ? claimLockFile() : Start::Unsure;
        }
        case Hold::Busy: {
            // A copy here holds the lock; it listens unless it is just starting or ending, or
            // its folder cannot take a socket, which no wait changes.
            Connection connection;
            const Reach reach = connection.reach(m_place, m_machine);
            if (reach == Reach::Own && connection.send(ComeForward, ComeForwardBytes))
                return Start::HandedOver;
            if (!writable(privateFolderPath()) || deadline.hasExpired()) {
                m_why = whyNoAnswer(reach != Reach::Missing);
                return Start::NoAnswer;
            }
            break;
        }
        }
        QThread::msleep(RetryMs);
    }
}

QString ProgramLock::whyLostFiles() const
{
    return QStringLiteral("its folder %1, or a file in it, was removed while it ran.")
        .arg(privateFolderPath());
}

QString ProgramLock::whyDisplaced() const
{
    return QStringLiteral("the folder it keeps its files in was moved or removed while it ran, "
                          "and it has not taken the folder %1 again yet.")
        .arg(m_folder);
}

// Asks a copy whose program folder went, and that has not taken the folder at the path again,
// to come forward: it then settles at the path.
ProgramLock::Displaced ProgramLock::reachDisplacedCopy() const
{
    const RunningCopies::DisplacedCopy copy = RunningCopies::findDisplacedCopy(
        RunningCopies::Home::of(m_folder, m_machine), m_computerLock);
    if (!copy.found)
        return Displaced::None;
    if (copy.place < 0)
        return Displaced::Waiting;
    Connection connection;
    const bool reached = connection.reach(copy.place, m_machine, copy.pid) == Reach::Own
        && connection.send(ComeForward, ComeForwardBytes);
    ::close(copy.place);
    return reached ? Displaced::Reached : Displaced::Waiting;
}

QString ProgramLock::whyNoAnswer(bool socketThere) const
{
    if (!writable(privateFolderPath()))
        return isReadOnly(writable(m_folder) ? privateFolderPath() : m_folder);
    if (!socketThere)
        return QStringLiteral("the file it is reached through, %1, is missing.")
            .arg(QDir(privateFolderPath()).filePath(QString::fromLatin1(socketName(m_machine))));
    return QStringLiteral("it does not answer.");
}

// Takes this computer's lock: a file of the computer's own in the private folder, locked for as
// long as this copy runs. Busy while another copy here holds it; Impossible where there is no
// private folder or it cannot hold the lock (m_why says why).
ProgramLock::Hold ProgramLock::holdComputerLock()
{
    if (m_place < 0) {
        const PrivateFolder place = openPrivateFolder(m_folder, true, modesTakeEffect());
        m_place = place.fd;
        m_why = place.why;
    }
    if (m_place < 0)
        return Hold::Impossible;
    const QByteArray name = m_machine + ".lock";
    const QString path = QDir(privateFolderPath()).filePath(QString::fromLatin1(name));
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
            m_why = belongsToAnotherUser(path, false);
        else if (known || openError == ELOOP || openError == EISDIR)
            m_why = QStringLiteral("%1 is not a file.").arg(path);
        else
            m_why = QStringLiteral("the file %1 cannot be opened.").arg(path);
        if (fd >= 0)
            ::close(fd);
        return Hold::Impossible;
    }
    // Closed to others: no one else may open it, and so hold it.
    if ((status.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // A file removed between its opening and its locking (a start that gave the lock back)
        // holds nothing: the one under its name now is tried in the next round.
        if (!stillNamed(fd, m_place, name)) {
            ::close(fd);
            return Hold::Busy;
        }
        m_computerLock = fd;
        // The folder this copy serves, for a later start that finds the lock after the folder
        // went (a copy that cannot write it is found at the path only).
        rewrite(fd, RunningCopies::Home::of(m_folder, m_machine).record());
        return Hold::Ours;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    if (!busy)
        m_why = QStringLiteral("the file %1 cannot be locked.").arg(path);
    return busy ? Hold::Busy : Hold::Impossible;
}

void ProgramLock::giveComputerLockBack()
{
    if (m_computerLock < 0)
        return;
    const QByteArray name = m_machine + ".lock";
    if (stillNamed(m_computerLock, m_place, name))
        ::unlinkat(m_place, name.constData(), 0);
    ::close(m_computerLock);
    m_computerLock = -1;
}

// Holds the program folder itself locked: shared beside the computer's lock, alone by a copy
// without a private folder, so that each kind finds the other. Where modes are kept the folder
// is the user's alone, and no one else can hold it; elsewhere another user who holds it can
// only make a start ask. Impossible where the folder takes no lock (a network folder may not):
// a copy with a private folder then runs all the same.
ProgramLock::Hold ProgramLock::holdFolderLock(bool alone)
{
    if (m_folderLock >= 0) {
        ::close(m_folderLock);
        m_folderLock = -1;
    }
    const int fd
        = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Hold::Impossible;
    if (::flock(fd, (alone ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
        m_folderLock = fd;
        return Hold::Ours;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Hold::Busy : Hold::Impossible;
}

// Listens for later starts, while this copy holds the computer's lock. A copy that cannot
// listen (a read-only folder) runs all the same; later starts here say why they cannot reach it.
void ProgramLock::listen()
{
    // A socket left by a copy that was killed: no copy here holds the computer's lock.
    const QByteArray name = socketName(m_machine);
    ::unlinkat(m_place, name.constData(), 0);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    const SocketAddress address(m_place, m_machine);
    struct stat status;
    if (::bind(fd, address.get(), address.length) != 0 || ::listen(fd, 8) != 0
        || ::fstatat(m_place, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(fd);
        return;
    }
    m_socketDevice = quint64(status.st_dev);
    m_socketInode = quint64(status.st_ino);
    m_listener = fd;
    m_listenerNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(
        m_listenerNotifier.get(), &QSocketNotifier::activated, this, &ProgramLock::acceptRequests);
}

// Stops listening; the socket's file goes, unless another has taken its place.
void ProgramLock::stopListening()
{
    if (m_listener < 0)
        return;
    m_listenerNotifier.reset();
    ::close(m_listener);
    const QByteArray name = socketName(m_machine);
    struct stat status;
    if (::fstatat(m_place, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && quint64(status.st_dev) == m_socketDevice && quint64(status.st_ino) == m_socketInode)
        ::unlinkat(m_place, name.constData(), 0);
    m_listener = -1;
}

// Makes again what was removed of this copy's private folder, its lock and its socket, while it
// runs: the folder in its place (made again when it is gone or another stands there), the lock
// file under its name, and a socket that answers. Where another start holds the computer's lock
// for a moment (it found this copy named in the lock file, and gives the lock back), the next
// look comes when it does, or a moment later. The lock file in the program folder, when it was
// removed, is claimed again.
void ProgramLock::keepInPlace()
{
    if (m_staysInHome)
        return;
    if (m_home >= 0 && (m_move || !pathLeadsToHome())) {
        followPath();
        return;
    }
    // A copy without a private folder keeps none.
    if (!m_watcher)
        return;
    struct stat held, named;
    const QByteArray place = QFile::encodeName(privateFolderPath());
    if (m_place >= 0
        && !(::fstat(m_place, &held) == 0 && ::lstat(place.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)) {
        stopListening();
        giveComputerLockBack();
        ::close(m_place);
        m_place = -1;
    }
    if (m_computerLock >= 0 && !stillNamed(m_computerLock, m_place, m_machine + ".lock"))
        giveComputerLockBack();
    // A socket still there serves meanwhile: a later start that holds the lock for a moment
    // tries it first.
    const bool busy = m_computerLock < 0 && holdComputerLock() == Hold::Busy;
    const bool socketThere = m_listener >= 0
        && ::fstatat(m_place, socketName(m_machine).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && quint64(named.st_dev) == m_socketDevice && quint64(named.st_ino) == m_socketInode;
    if (m_computerLock >= 0 && !socketThere) {
        stopListening();
        listen();
    }
    if (m_holdsLockFile && !QFileInfo::exists(m_lockPath) && writeDraft()) {
        putInPlace(draftPath(), m_lockPath, hardLinksWork(), exclusiveRenamesWork());
        QFile::remove(draftPath());
    }
    watch();
    if (!busy) {
        m_looksLeft = 0;
    } else if (m_looksLeft > 0) {
        --m_looksLeft;
        m_lookAgain->start();
    }
}

void ProgramLock::watch()
{
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        // Looked at once the changes have stopped for a moment: a removal of the whole program
        // folder (rm -r) empties it first, and what was made again in it meanwhile would keep
        // the folder from going.
        connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
            m_looksLeft = int(DefaultPatience.count() / RetryMs);
            m_lookAgain->start();
        });
    }
    const QStringList watched = m_watcher->directories();
    for (const QString &folder : { m_folder, privateFolderPath() }) {
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher->addPath(folder);
    }
}

// Looks after this copy's files while it runs: the program folder's path each second (a folder
// above it may have moved, which nothing else reports), and the private folder as the system
// reports changes to it.
void ProgramLock::startLooking()
{
    m_home = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_lookAgain = std::make_unique<QTimer>();
    m_lookAgain->setSingleShot(true);
    m_lookAgain->setInterval(RetryMs);
    connect(m_lookAgain.get(), &QTimer::timeout, this, &ProgramLock::keepInPlace);
    m_pathLook = std::make_unique<QTimer>();
    m_pathLook->setInterval(PathLookMs);
    connect(m_pathLook.get(), &QTimer::timeout, this, [this] {
        if (!m_staysInHome && m_home >= 0 && !m_move && !pathLeadsToHome())
            keepInPlace();
    });
    m_pathLook->start();
    if (m_computerLock >= 0)
        watch();
}

bool ProgramLock::pathLeadsToHome() const
{
    struct stat held, named;
    return ::fstat(m_home, &held) == 0
        && ::stat(QFile::encodeName(m_folder).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The program folder this copy held went (moved, renamed, removed, another put in its place, or
// a folder above it moved): the copy takes the folder at the path, and then lets go of what it
// held in the one that went. Until then it holds the computer's lock there, so a later start
// finds it and waits for it rather than running. A start at the path that holds the lock for a
// moment lets go of it once it has asked this copy to come forward; another copy that keeps its
// files there keeps them, and so does this one in the folder it held.
void ProgramLock::followPath()
{
    if (!m_move) {
        m_move = Move { RunningCopies::whereNow(m_home), QDeadlineTimer(m_patience) };
        if (m_watcher && !m_watcher->directories().isEmpty())
            m_watcher->removePaths(m_watcher->directories());
        stopListening();
        m_move->computerLock = std::exchange(m_computerLock, -1);
        m_move->place = std::exchange(m_place, -1);
        m_move->heldLockFile = std::exchange(m_holdsLockFile, false);
        if (m_folderLock >= 0) {
            ::close(m_folderLock);
            m_folderLock = -1;
        }
    }
    QString why;
    int home = -1;
    const Hold taken = takePath(&home, &why);
    if (taken == Hold::Busy && !m_move->patience.hasExpired()) {
        m_lookAgain->start();
        return;
    }
    leaveHome(home);
    if (taken == Hold::Ours) {
        tell(whatHappened()
            + QStringLiteral("\r\rPastimo keeps your files in %1 again from now on.")
                  .arg(quoted(m_folder)));
        m_move.reset();
        if (m_computerLock >= 0)
            watch();
        emit folderTakenAgain();
        return;
    }
    if (taken == Hold::Busy)
        why = QStringLiteral("another copy of Pastimo keeps its files there.");
    stayInHome(why);
}

// Lets go of what this copy held in the program folder that went: the computer's lock and its
// private folder there, and the lock file that names it there. The folder at the path, when
// taken (home), is held in its place.
void ProgramLock::leaveHome(int home)
{
    if (m_move->computerLock >= 0) {
        const QByteArray name = m_machine + ".lock";
        if (stillNamed(m_move->computerLock, m_move->place, name))
            ::unlinkat(m_move->place, name.constData(), 0);
        ::close(m_move->computerLock);
    }
    if (m_move->place >= 0) {
        // The private folder goes too, when nothing else is in it.
        const QByteArray name = QFile::encodeName(privateFolderName());
        if (stillNamed(m_move->place, m_home, name))
            ::unlinkat(m_home, name.constData(), AT_REMOVEDIR);
        ::close(m_move->place);
    }
    m_move->computerLock = m_move->place = -1;
    if (m_move->heldLockFile) {
        const QString there = QStringLiteral("/proc/self/fd/%1/").arg(m_home) + lockFileName();
        const std::optional<LockOwner> owner = ownerIn(look(there).bytes);
        if (owner && owner->pid == ::getpid() && owner->machine == m_machine)
            ::unlinkat(m_home, QFile::encodeName(lockFileName()).constData(), 0);
        m_move->heldLockFile = false;
    }
    if (home >= 0) {
        ::close(m_home);
        m_home = home;
    }
}

// Takes the program folder at the path (home, opened), made as a start makes it, with the lock,
// the private folder, the socket and the lock file there. Busy while another holds the folder's
// lock or a copy here keeps its files there; Impossible when the folder cannot be made (why says
// why).
ProgramLock::Hold ProgramLock::takePath(int *home, QString *why)
{
    ProgramFolder::make(m_folder);
    *why = ProgramFolder::whyNotMade(m_folder);
    if (!why->isEmpty())
        return Hold::Impossible;
    ProgramFolder::closeToOthers(m_folder);
    const int folder
        = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Hold::Busy;
    const Hold computer = holdComputerLock();
    const bool alone = computer == Hold::Impossible;
    const bool held = computer != Hold::Busy && holdFolderLock(alone) != Hold::Busy
        && !namesLiveCopyHere(look(m_lockPath))
        && !RunningCopies::anotherProcessHoldsFolder(m_folder);
    if (!held) {
        giveComputerLockBack();
        for (int *fd : { &m_place, &m_folderLock }) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
        ::close(folder);
        return Hold::Busy;
    }
    *home = folder;
    if (m_computerLock >= 0)
        listen();
    claimLockFile();
    return Hold::Ours;
}

// This copy cannot keep its files at the path: it keeps them in the folder it held, wherever that
// went (where it was removed, nothing new can be kept in it), and says so.
void ProgramLock::stayInHome(const QString &why)
{
    m_staysInHome = true;
    m_pathLook->stop();
    const QString folder = m_move->whereNow;
    const QString text = folder.isEmpty()
        ? QStringLiteral("Pastimo cannot keep your files in %1 again: %2 What you save from now "
                         "on cannot be kept: close Pastimo, and start it again.")
              .arg(quoted(m_folder), why)
        : QStringLiteral("Pastimo cannot keep your files in %1 again: %2 It goes on keeping them "
                         "in %3.")
              .arg(quoted(m_folder), why, quoted(folder));
    tell(whatHappened() + QStringLiteral("\r\r") + text);
    m_move.reset();
    emit filesStayIn(folder.isEmpty() ? QStringLiteral("/proc/self/fd/%1").arg(m_home) : folder);
}

QString ProgramLock::whatHappened() const
{
    return m_move->whereNow.isEmpty()
        ? QStringLiteral("The folder Pastimo keeps your files in, %1, was removed while Pastimo "
                         "was open, with what you had saved in it.")
              .arg(quoted(m_folder))
        : QStringLiteral("The folder Pastimo keeps your files in, %1, was moved to %2 while "
                         "Pastimo was open: what you had saved is there now.")
              .arg(quoted(m_folder), quoted(m_move->whereNow));
}

void ProgramLock::tell(const QString &text)
{
    QTimer::singleShot(0, this, [text] {
        host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Pastimo"), text });
    });
}

void ProgramLock::acceptRequests()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        // Only the user's own later start may bring this copy forward.
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto *connection = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(connection, &QSocketNotifier::activated, this,
            [this, connection] { answerRequest(connection); });
    }
}

void ProgramLock::answerRequest(QSocketNotifier *connection)
{
    const int fd = int(connection->socket());
    char message[64];
    const ssize_t got = ::recv(fd, message, sizeof message, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // One message a connection; the connection then goes (no longer among the open ones).
    connection->setEnabled(false);
    connection->setParent(nullptr);
    connection->deleteLater();
    ::close(fd);
    if (got == ComeForwardBytes && std::memcmp(message, ComeForward, size_t(got)) == 0) {
        // A start that found this copy after its program folder went asks it to settle at the
        // path again as well.
        m_looksLeft = int(DefaultPatience.count() / RetryMs);
        keepInPlace();
        emit comeForwardAsked();
    }
}

bool ProgramLock::LockFileSeen::sameAs(const LockFileSeen &other) const
{
    return there && other.there && device == other.device && inode == other.inode
        && bytes == other.bytes;
}

// Reads a lock file together with what tells it from a file put in its place since (its device
// and inode, the same before and after reading).
ProgramLock::LockFileSeen ProgramLock::look(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    LockFileSeen seen;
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

bool ProgramLock::namesAnotherComputer(const LockFileSeen &seen) const
{
    const std::optional<LockOwner> owner = ownerIn(seen.bytes);
    return owner && owner->machine != m_machine;
}

bool ProgramLock::namesLiveCopyHere(const LockFileSeen &seen) const
{
    const std::optional<LockOwner> owner = ownerIn(seen.bytes);
    return owner && owner->machine == m_machine && owner->pid != ::getpid()
        && RunningCopies::holdsFolderOpen(owner->pid, m_folder);
}

// Moves the lock file out of the way in one step, to a name of this start's own, when it is the
// file that was seen: true when it was (the caller removes it). Another file found in its place
// (a claim made since) goes back, unless a newer claim has taken the name meanwhile.
bool ProgramLock::moveAside(const LockFileSeen &seen) const
{
    const QByteArray aside = QFile::encodeName(asidePath());
    if (::rename(QFile::encodeName(m_lockPath).constData(), aside.constData()) != 0)
        return false;
    if (look(asidePath()).sameAs(seen))
        return true;
    putInPlace(asidePath(), m_lockPath, hardLinksWork(), exclusiveRenamesWork());
    ::unlink(aside.constData());
    return false;
}

// Puts this copy's lock file in place in one step: a draft written whole is linked to the lock
// file's name, which fails when a lock file is there. Its owner then decides: a copy on another
// computer keeps it (unless it is the one the user agreed to replace), and so does a live copy
// of this computer (NoAnswer: it runs, but this start could not reach it), unless the user
// agreed to start beside what holds the program folder here; one of this computer
// whose process is no copy that runs (a copy here that runs holds the computer's lock, or is
// named and live) or one that names no owner is moved aside and the draft linked in its place.
// A claim made by another computer meanwhile stays, and is reported.
ProgramLock::Start ProgramLock::claimLockFile(const LockFileSeen *agreed, bool besideCopyHere)
{
    const auto kept = [&](const LockFileSeen &seen) {
        if (namesAnotherComputer(seen) && !(agreed && seen.sameAs(*agreed)))
            return Start::HeldElsewhere;
        if (!besideCopyHere && namesLiveCopyHere(seen)) {
            if (m_why.isEmpty())
                m_why = whyLostFiles();
            return Start::NoAnswer;
        }
        return Start::Runs;
    };
    // A folder that takes no lock file (read-only, or on a full disk) takes no save either:
    // this copy runs all the same, unless the lock file there names another copy.
    if (!writeDraft()) {
        m_seen = look(m_lockPath);
        return kept(m_seen);
    }
    Start started = Start::Runs;
    for (int round = 0; round < ClaimRounds; ++round) {
        Link placed = putInPlace(draftPath(), m_lockPath, hardLinksWork(), exclusiveRenamesWork());
        if (placed == Link::NameTaken) {
            const LockFileSeen seen = look(m_lockPath);
            if (m_betweenSteps)
                m_betweenSteps(ClaimStep::LockFileRead);
            if (!seen.there)
                continue;
            // An empty one was just made by a claim on a file system without hard links, whose
            // bytes follow at once; it is looked at again (the last time, it names no owner).
            if (seen.bytes.isEmpty() && round + 1 < ClaimRounds) {
                QThread::msleep(EmptyLockFileMs);
                continue;
            }
            if (const Start keeper = kept(seen); keeper != Start::Runs) {
                m_seen = seen;
                started = keeper;
                break;
            }
            if (!moveAside(seen))
                continue;
            if (m_betweenSteps)
                m_betweenSteps(ClaimStep::MovedAside);
            placed = putInPlace(draftPath(), m_lockPath, hardLinksWork(), exclusiveRenamesWork());
            QFile::remove(asidePath());
        }
        if (placed != Link::NameTaken) {
            m_holdsLockFile = placed == Link::Made;
            break;
        }
    }
    QFile::remove(draftPath());
    return started;
}

// The lock file this copy would write, whole, under a name of this computer's own beside it:
// the process, the computer and its host name.
bool ProgramLock::writeDraft() const
{
    return replaceFile(draftPath(),
        QByteArray::number(::getpid()) + '\n' + m_machine + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n');
}

QString ProgramLock::draftPath() const
{
    return m_lockPath + QLatin1Char('.') + QString::fromLatin1(m_machine);
}

// Where a lock file goes while it is taken over or given up: a name of this computer's and
// process's own.
QString ProgramLock::asidePath() const
{
    return draftPath() + QStringLiteral(".%1.old").arg(::getpid());
}

void bringProgramForward()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window) {
        QWidget *last = ActivationTracker::instance().lastOwnWindow();
        if (last && last->isVisible())
            window = last->window();
    }
    const QWidgetList shown = QApplication::topLevelWidgets();
    for (QWidget *w : shown) {
        if (!isPlainWindow(w))
            continue;
        if (!window)
            window = w;
        // A modal window is minimized with the window it blocks: both come back.
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

} // namespace pastimo
