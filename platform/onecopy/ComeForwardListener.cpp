#include "ComeForwardListener.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pastimo {

namespace {

// What a later start sends the running copy, and what the copy answers once it has come
// forward: one message each.
constexpr char ComeForward[] = "come forward\n";
constexpr ssize_t ComeForwardBytes = sizeof ComeForward - 1;
constexpr char CameForward[] = "came forward\n";
constexpr ssize_t CameForwardBytes = sizeof CameForward - 1;
// How long one exchange with the running copy may take.
constexpr int ExchangeMs = 1000;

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
            "/proc/self/fd/%d/%s", place, ComeForwardListener::socketName(machine).constData());
        length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(written) + 1);
    }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address); }
};

// The process at the other end of a connected socket when it runs as this user (and is the
// process named, when one is), else 0: a listener is the process that made it listen, a caller
// the one that connected.
pid_t peerOfThisUser(int socket, pid_t pid = 0)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    const bool ours = ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::getuid() && (pid == 0 || credentials.pid == pid);
    return ours ? credentials.pid : 0;
}

} // namespace

ComeForwardListener::ComeForwardListener(const QByteArray &machine, QObject *parent)
    : QObject(parent)
    , m_machine(machine)
{
}

ComeForwardListener::~ComeForwardListener()
{
    m_notifier.reset();
    if (m_listener >= 0)
        ::close(m_listener);
    const QList<QSocketNotifier *> open
        = findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
    for (QSocketNotifier *connection : open) {
        connection->setEnabled(false);
        ::close(int(connection->socket()));
    }
}

QByteArray ComeForwardListener::socketName(const QByteArray &machine)
{
    return machine + ".socket";
}

void ComeForwardListener::listen(int place)
{
    // A socket left by a copy that was killed: no copy here holds the computer's lock.
    const QByteArray name = socketName(m_machine);
    ::unlinkat(place, name.constData(), 0);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    const SocketAddress address(place, m_machine);
    struct stat status;
    if (::bind(fd, address.get(), address.length) != 0 || ::listen(fd, 8) != 0
        || ::fstatat(place, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(fd);
        return;
    }
    m_socketDevice = quint64(status.st_dev);
    m_socketInode = quint64(status.st_ino);
    m_listener = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(
        m_notifier.get(), &QSocketNotifier::activated, this, &ComeForwardListener::acceptRequests);
}

void ComeForwardListener::stop(int place)
{
    if (m_listener < 0)
        return;
    m_notifier.reset();
    ::close(m_listener);
    if (inPlace(place))
        ::unlinkat(place, socketName(m_machine).constData(), 0);
    m_listener = -1;
}

bool ComeForwardListener::inPlace(int place) const
{
    struct stat status;
    return ::fstatat(place, socketName(m_machine).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && quint64(status.st_dev) == m_socketDevice && quint64(status.st_ino) == m_socketInode;
}

void ComeForwardListener::acceptRequests()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        // Only the user's own later start may bring this copy forward.
        if (peerOfThisUser(fd) == 0) {
            ::close(fd);
            continue;
        }
        auto *connection = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(connection, &QSocketNotifier::activated, this,
            [this, connection] { takeRequest(connection); });
    }
}

void ComeForwardListener::takeRequest(QSocketNotifier *connection)
{
    const int fd = int(connection->socket());
    char message[64];
    const ssize_t got = ::recv(fd, message, sizeof message, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // One message a connection: a request keeps it open for the answer, anything else closes it.
    connection->setEnabled(false);
    if (got == ComeForwardBytes && std::memcmp(message, ComeForward, size_t(got)) == 0)
        emit comeForwardAsked(fd);
    else
        close(connection);
}

void ComeForwardListener::answer(int connection)
{
    const QList<QSocketNotifier *> open
        = findChildren<QSocketNotifier *>(Qt::FindDirectChildrenOnly);
    for (QSocketNotifier *asked : open) {
        if (int(asked->socket()) != connection)
            continue;
        // A start that has stopped waiting has closed its end: the answer goes nowhere.
        (void)::send(
            connection, CameForward, size_t(CameForwardBytes), MSG_NOSIGNAL | MSG_DONTWAIT);
        close(asked);
        return;
    }
}

// The connection goes: no longer among the open ones.
void ComeForwardListener::close(QSocketNotifier *connection)
{
    const int fd = int(connection->socket());
    connection->setEnabled(false);
    connection->setParent(nullptr);
    connection->deleteLater();
    ::close(fd);
}

ComeForwardRequest::ComeForwardRequest()
    : m_fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0))
{
    // A copy too busy to take the connection does not hold this start up for long.
    const timeval wait { ExchangeMs / 1000, (ExchangeMs % 1000) * 1000 };
    if (m_fd >= 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

ComeForwardRequest::~ComeForwardRequest()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Reach ComeForwardRequest::reach(int place, const QByteArray &machine, pid_t pid)
{
    const SocketAddress address(place, machine);
    if (m_fd < 0)
        return Reach::None;
    if (::connect(m_fd, address.get(), address.length) != 0)
        return errno == ENOENT ? Reach::Missing : Reach::None;
    m_copy = peerOfThisUser(m_fd, pid);
    return m_copy != 0 ? Reach::Own : Reach::Stranger;
}

bool ComeForwardRequest::send()
{
    return ::send(m_fd, ComeForward, size_t(ComeForwardBytes), MSG_NOSIGNAL) == ComeForwardBytes;
}

ComeForwardRequest::Answer ComeForwardRequest::awaitAnswer(std::chrono::milliseconds bound)
{
    Answer answer = readAnswer();
    if (answer != Answer::None || bound <= std::chrono::milliseconds::zero())
        return answer;
    QEventLoop waiting;
    QSocketNotifier answered(m_fd, QSocketNotifier::Read);
    QObject::connect(&answered, &QSocketNotifier::activated, &waiting, [&] {
        answer = readAnswer();
        if (answer != Answer::None)
            waiting.quit();
    });
    QTimer::singleShot(bound, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return answer != Answer::None ? answer : readAnswer();
}

ComeForwardRequest::Answer ComeForwardRequest::readAnswer()
{
    char message[64];
    const ssize_t got = ::recv(m_fd, message, sizeof message, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return Answer::None;
    // Closed unanswered (0, or reset with the request still unread), or something else.
    return got == CameForwardBytes && std::memcmp(message, CameForward, size_t(got)) == 0
        ? Answer::CameForward
        : Answer::Dropped;
}

} // namespace pastimo
