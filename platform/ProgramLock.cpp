#include "ProgramLock.h"

#include "ActivationTracker.h"
#include "CompatCore.h"
#include "FileAccess.h"
#include "Host.h"
#include "QuotedFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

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
// Far more than a lock file of the program holds.
constexpr qint64 LockFileBytes = 4096;
// More than a machine id file holds (32 hexadecimal digits and a line end).
constexpr qint64 MachineIdBytes = 64;
// The user's private folder inside the program folder.
constexpr char PrivateFolderName[] = ".Pastimo.run";
// How many times a claim looks again at a lock file that others change while it claims it.
constexpr int ClaimRounds = 8;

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

// Whether the process at the other end of a connected socket runs as this user: a listener is
// the user who made it listen, a caller the user who connected.
bool peerIsThisUser(int socket)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::getuid();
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
    // there is no socket to connect to.
    Reach reach(int place, const QByteArray &machine)
    {
        const SocketAddress address(place, machine);
        if (m_fd < 0)
            return Reach::None;
        if (::connect(m_fd, address.get(), address.length) != 0)
            return errno == ENOENT ? Reach::Missing : Reach::None;
        return peerIsThisUser(m_fd) ? Reach::Own : Reach::Stranger;
    }
    bool send(const char *message, ssize_t bytes)
    {
        return ::send(m_fd, message, size_t(bytes), MSG_NOSIGNAL) == bytes;
    }

private:
    int m_fd;
};

// What a lock file says: which process on which computer holds the lock. The host name it also
// gives is for a person who reads the file; the computer is told by its machine id.
struct LockOwner
{
    pid_t pid = 0;
    QByteArray machine;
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
    return LockOwner { pid, lines[1] };
}

// Puts a file in place under a name that nothing holds yet, in one step that fails when
// something does (a hard link, which also works on shared network folders where an exclusive
// create may not).
enum class Link { Made, NameTaken, Impossible };

Link linkInPlace(const QString &file, const QString &name)
{
    const QByteArray from = QFile::encodeName(file);
    if (::link(from.constData(), QFile::encodeName(name).constData()) == 0)
        return Link::Made;
    if (errno == EEXIST)
        return Link::NameTaken;
    // A network folder may report a link that it made as failed: the file then has two names.
    struct stat status;
    return ::stat(from.constData(), &status) == 0 && status.st_nlink == 2 ? Link::Made
                                                                          : Link::Impossible;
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
    for (const int fd : { m_computerLock, m_folderLock, m_place }) {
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
        started = claimLockFile();
    }
    // A copy that ended with its computer leaves a lock that no start here can tell from a live
    // one: the user, who knows, may take it over. A claim made after the user answered is asked
    // about again.
    while (started == Start::HeldElsewhere) {
        const MsgAnswer answer = host().messageBox({ MsgIcon::Exclamation, MsgButtons::YesNo, 2,
            title,
            QStringLiteral("Pastimo is open for this user on another computer that shares this "
                           "home folder, or it was open there when that computer stopped.\rStart "
                           "Pastimo here all the same? Only do so when it is not open anywhere "
                           "else: two copies would save over each other's changes.") });
        if (answer != MsgAnswer::Yes)
            return 1;
        const LockFileSeen agreed = m_seen;
        started = claimLockFile(&agreed);
    }
    switch (started) {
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
        case Hold::Ours:
            listen();
            // A copy that had no private folder of its own when it started holds the program
            // folder alone.
            if (holdFolderLock(false) == Hold::Busy) {
                m_why = QStringLiteral("the copy that holds the program folder %1 cannot be "
                                       "reached.")
                            .arg(m_folder);
                return Start::Unsure;
            }
            return claimLockFile();
        case Hold::Impossible:
            // m_why says why; a copy like this one, or one with a private folder, holds the
            // program folder.
            return holdFolderLock(true) == Hold::Ours ? claimLockFile() : Start::Unsure;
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
        m_computerLock = fd;
        return Hold::Ours;
    }
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    if (!busy)
        m_why = QStringLiteral("the file %1 cannot be locked.").arg(path);
    return busy ? Hold::Busy : Hold::Impossible;
}

// Holds the program folder itself locked: shared beside the computer's lock, alone by a copy
// without a private folder, so that each kind finds the other. Where modes are kept the folder
// is the user's alone, and no one else can hold it; elsewhere another user who holds it can
// only make a start ask. Impossible where the folder takes no lock (a network folder may not):
// a copy with a private folder then runs all the same.
ProgramLock::Hold ProgramLock::holdFolderLock(bool alone)
{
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
    ::unlinkat(m_place, socketName(m_machine).constData(), 0);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    const SocketAddress address(m_place, m_machine);
    if (::bind(fd, address.get(), address.length) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_listenerNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(
        m_listenerNotifier.get(), &QSocketNotifier::activated, this, &ProgramLock::acceptRequests);
}

void ProgramLock::stopListening()
{
    if (m_listener < 0)
        return;
    m_listenerNotifier.reset();
    ::close(m_listener);
    ::unlinkat(m_place, socketName(m_machine).constData(), 0);
    m_listener = -1;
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
    if (got == ComeForwardBytes && std::memcmp(message, ComeForward, size_t(got)) == 0)
        emit comeForwardAsked();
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
    linkInPlace(asidePath(), m_lockPath);
    ::unlink(aside.constData());
    return false;
}

// Puts this copy's lock file in place in one step: a draft written whole is linked to the lock
// file's name, which fails when a lock file is there. Its owner then decides: a copy on another
// computer keeps it (unless it is the one the user agreed to replace); this computer's (no copy
// here runs: this start holds the computer's lock) or one that names no owner is moved aside
// and the draft linked in its place. A claim made by another computer meanwhile stays, and is
// reported.
ProgramLock::Start ProgramLock::claimLockFile(const LockFileSeen *agreed)
{
    const auto keeps = [&](const LockFileSeen &seen) {
        return namesAnotherComputer(seen) && !(agreed && seen.sameAs(*agreed));
    };
    // A folder that takes no lock file (read-only, or on a full disk) takes no save either:
    // this copy runs all the same, unless the lock file there names another computer's copy.
    if (!writeDraft()) {
        m_seen = look(m_lockPath);
        return keeps(m_seen) ? Start::HeldElsewhere : Start::Runs;
    }
    Start started = Start::Runs;
    for (int round = 0; round < ClaimRounds; ++round) {
        Link placed = linkInPlace(draftPath(), m_lockPath);
        if (placed == Link::NameTaken) {
            const LockFileSeen seen = look(m_lockPath);
            if (m_betweenSteps)
                m_betweenSteps(ClaimStep::LockFileRead);
            if (!seen.there)
                continue;
            if (keeps(seen)) {
                m_seen = seen;
                started = Start::HeldElsewhere;
                break;
            }
            if (!moveAside(seen))
                continue;
            if (m_betweenSteps)
                m_betweenSteps(ClaimStep::MovedAside);
            placed = linkInPlace(draftPath(), m_lockPath);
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
