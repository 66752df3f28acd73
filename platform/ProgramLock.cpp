#include "ProgramLock.h"

#include "ActivationTracker.h"
#include "CompatCore.h"
#include "FileAccess.h"
#include "QuotedFile.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <optional>

#include <sys/socket.h>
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

// One spelling of a folder for every path that leads to it.
QString folderKey(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The socket's address in the abstract namespace (its path begins with a zero byte), the same
// for every start of this user on this folder, whatever its environment.
struct SocketAddress
{
    sockaddr_un address {};
    socklen_t length = 0;

    explicit SocketAddress(const QString &folder)
    {
        const QByteArray name = ProgramLock::socketName(folder);
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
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

enum class Reach { Own, Stranger, None };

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

    // Connects to the copy listening for a folder: Own when it is this user's, Stranger when
    // another user's process took the name, None when no one takes the connection.
    Reach reach(const QString &folder)
    {
        const SocketAddress address(folder);
        if (m_fd < 0 || ::connect(m_fd, address.get(), address.length) != 0)
            return Reach::None;
        return peerIsThisUser(m_fd) ? Reach::Own : Reach::Stranger;
    }
    bool send(const char *message, ssize_t bytes)
    {
        return ::send(m_fd, message, size_t(bytes), MSG_NOSIGNAL) == bytes;
    }

private:
    int m_fd;
};

// What a lock file says: which process on which computer holds the lock, and the program that
// process ran when it wrote the file.
struct LockOwner
{
    pid_t pid = 0;
    QString program;
    QString host;
};

QString thisHost()
{
    return QSysInfo::machineHostName();
}

// The file name of the program a process of this user runs; empty when there is no such process
// or it belongs to another user (the system does not show another user's program).
QString programOf(pid_t pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    // A program replaced on disk while it runs (an update) keeps its name.
    target.remove(QStringLiteral(" (deleted)"));
    return QFileInfo(target).fileName();
}

QByteArray lockContent()
{
    const pid_t pid = ::getpid();
    return QByteArray::number(pid) + '\n' + programOf(pid).toUtf8() + '\n' + thisHost().toUtf8()
        + '\n';
}

// The owner a lock file names; none when there is no lock file or it names no owner (cut short
// or unreadable: it was never finished, so no copy holds the lock by it).
std::optional<LockOwner> readLock(const QString &path)
{
    const FileContent file = readFile(path, LockFileBytes);
    const QList<QByteArray> lines = file.bytes.split('\n');
    if (!file.wasRead() || lines.size() < 4)
        return std::nullopt;
    bool fits = false;
    const int pid = ValInt(QString::fromLatin1(lines[0]), &fits);
    if (!fits || pid <= 0 || lines[2].isEmpty())
        return std::nullopt;
    return LockOwner { pid, QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2]) };
}

bool isThisCopy(const LockOwner &owner)
{
    return owner.host == thisHost() && owner.pid == ::getpid();
}

// A lock file of this computer whose process no longer runs, or runs another program now (its
// number was given to a new process), or is this very process (a lock left from before the
// computer restarted): no copy holds the lock by it. What the file says is enough; nothing is
// written to decide it.
bool isStale(const LockOwner &owner)
{
    if (owner.host != thisHost())
        return false;
    if (owner.pid == ::getpid())
        return true;
    const bool running = ::kill(owner.pid, 0) == 0;
    return !running || programOf(owner.pid) != owner.program;
}

// Asks the copy that listens for a folder to come forward: Own when it is the user's and took
// the request.
Reach askToComeForward(const QString &folder)
{
    Connection connection;
    const Reach reached = connection.reach(folder);
    if (reached == Reach::Own && !connection.send(ComeForward, ComeForwardBytes))
        return Reach::None;
    return reached;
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
{
}

// The lock file goes first, then the socket: a start in between finds the lock file free.
ProgramLock::~ProgramLock()
{
    if (m_holdsLock) {
        const std::optional<LockOwner> owner = readLock(m_lockPath);
        if (owner && isThisCopy(*owner))
            QFile::remove(m_lockPath);
    }
    stopListening();
    // Connections that never sent their message.
    const QList<QSocketNotifier *> open
        = findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
    for (QSocketNotifier *connection : open) {
        connection->setEnabled(false);
        ::close(int(connection->socket()));
    }
}

QString ProgramLock::lockFileName()
{
    return QStringLiteral(".Pastimo.lock");
}

QByteArray ProgramLock::socketName(const QString &folder)
{
    const QByteArray hash
        = QCryptographicHash::hash(folderKey(folder).toUtf8(), QCryptographicHash::Sha256)
              .toHex()
              .left(16);
    return "pastimo-" + QByteArray::number(::getuid()) + '-' + hash;
}

bool ProgramLock::answers(const QString &folder)
{
    return Connection().reach(folder) == Reach::Own;
}

ProgramLock::Start ProgramLock::start(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        const Listening listening = listen();
        const Reach running
            = listening == Listening::NameTaken ? askToComeForward(m_folder) : Reach::None;
        if (running == Reach::Own)
            return Start::HandedOver;
        // Listening, or no socket to be had here (none at all, or the name held by another
        // user, who is not answered): the lock file decides.
        if (listening != Listening::NameTaken || running == Reach::Stranger) {
            switch (claimLockFile()) {
            case Claim::Ours:
                m_holdsLock = true;
                return Start::Runs;
            case Claim::HeldElsewhere:
                stopListening();
                return Start::Unanswered;
            case Claim::HeldHere:
                // A copy here that is just ending, or one this start cannot reach.
                stopListening();
                break;
            }
        }
        if (deadline.hasExpired())
            return Start::Unanswered;
        QThread::msleep(RetryMs);
    }
}

bool ProgramLock::takeOver()
{
    // A copy that started here in the meantime comes forward instead.
    if (listen() == Listening::NameTaken && askToComeForward(m_folder) != Reach::Stranger)
        return false;
    const std::optional<LockOwner> owner = readLock(m_lockPath);
    if (owner && owner->host == thisHost() && !isStale(*owner)) {
        stopListening();
        return false;
    }
    // A folder that takes no lock file takes no save either: this copy runs all the same.
    (void)replaceFile(m_lockPath, lockContent());
    m_holdsLock = true;
    return true;
}

ProgramLock::Listening ProgramLock::listen()
{
    if (m_listener >= 0)
        return Listening::Yes;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Listening::Impossible;
    const SocketAddress address(m_folder);
    if (::bind(fd, address.get(), address.length) != 0 || ::listen(fd, 8) != 0) {
        const bool taken = errno == EADDRINUSE;
        ::close(fd);
        return taken ? Listening::NameTaken : Listening::Impossible;
    }
    m_listener = fd;
    m_listenerNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(
        m_listenerNotifier.get(), &QSocketNotifier::activated, this, &ProgramLock::acceptRequests);
    return Listening::Yes;
}

void ProgramLock::stopListening()
{
    if (m_listener < 0)
        return;
    m_listenerNotifier.reset();
    ::close(m_listener);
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

ProgramLock::Claim ProgramLock::claimLockFile()
{
    // Read again after writing: a start on another computer may have written its own meanwhile.
    for (int look = 0; look < 2; ++look) {
        const std::optional<LockOwner> owner = readLock(m_lockPath);
        if (owner && isThisCopy(*owner))
            return Claim::Ours;
        if (owner && !isStale(*owner))
            return owner->host == thisHost() ? Claim::HeldHere : Claim::HeldElsewhere;
        // Free or stale. A folder that takes no lock file (read-only, or on a full disk) takes
        // no save either: this copy runs all the same.
        if (!replaceFile(m_lockPath, lockContent()))
            return Claim::Ours;
    }
    return Claim::Ours;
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
