#pragma once

// Someone else on the same computer, played by a child process of the test: another user (only
// a test running as root can become one), or the test's own user acting only on what another
// user could know. Only system calls run in the child.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstring>
#include <functional>

#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace outsider {

// A user without rights of ours.
constexpr uid_t Stranger = 65534;

// Names another user could work out and take in the system's abstract socket namespace, where
// a name needs no rights at all: the user id and the program folder's path are no secret, and
// a name made from them and a hash of the folder is what the program once listened on.
inline QList<QByteArray> guessableNames(const QString &folder)
{
    const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
    const QByteArray user = QByteArray::number(::getuid());
    const QByteArray hash
        = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
    return { "pastimo-" + user + '-' + hash, "pastimo-" + user, path };
}

// A listening socket under an abstract name, or -1.
inline int listenAbstract(const QByteArray &name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
    if (fd >= 0
        && (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0
            || ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The child: it becomes the user, runs its first step, tells the test it is ready and waits
// until the test lets it go on; its last step's result is its exit status. The test tells it
// through a connection that takes a byte each time (go on, and then, for a last step that waits
// for it, stop), and that a child that has ended takes no harm from.
class Child
{
public:
    Child(uid_t user, const std::function<int()> &first, const std::function<int()> &last)
    {
        int ready[2], goOn[2];
        if (::pipe(ready) != 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, goOn) != 0)
            return;
        m_told = goOn[0];
        m_pid = ::fork();
        if (m_pid == 0) {
            if (user != ::getuid()
                && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
                ::_exit(99);
            const int firstResult = first();
            char byte = char(firstResult);
            if (::write(ready[1], &byte, 1) != 1 || ::read(goOn[0], &byte, 1) != 1)
                ::_exit(98);
            ::_exit(firstResult != 0 ? firstResult : last());
        }
        ::close(ready[1]);
        ::close(goOn[0]);
        char byte = 1;
        m_ready = m_pid > 0 && ::read(ready[0], &byte, 1) == 1 && byte == 0;
        ::close(ready[0]);
        m_goOn = goOn[1];
    }
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_goOn >= 0)
            ::close(m_goOn);
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Whether the first step succeeded (returned 0).
    bool ready() const { return m_ready; }
    // The child's process number.
    pid_t pid() const { return m_pid; }
    // Lets the child run its last step.
    void letGoOn() { tell(); }
    // Lets the child run its last step, or tells a last step that waits for it to stop, and
    // gives its exit status (-1 when it did not exit by itself).
    int finish()
    {
        tell();
        int status = -1;
        if (::waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // In the child: its end of what the test tells it, readable once the test has told it
    // something more (for a last step that waits until the test tells it to stop).
    int told() const { return m_told; }

private:
    void tell()
    {
        const char byte = 0;
        (void)::send(m_goOn, &byte, 1, MSG_NOSIGNAL);
    }

    pid_t m_pid = -1;
    bool m_ready = false;
    int m_goOn = -1;
    int m_told = -1;
};

// An outsider that holds every name it could work out for a program folder, listening; in the
// end it reports whether any start connected to one of them (0: none did).
class HoldingNames
{
public:
    HoldingNames(uid_t user, const QString &folder)
        : m_names(guessableNames(folder))
        , m_child(
              user,
              [this] {
                  // No memory is taken in the child: the sockets go into a fixed array.
                  for (qsizetype i = 0; i < m_names.size() && i < MaxNames; ++i) {
                      m_sockets[i] = listenAbstract(m_names[i]);
                      if (m_sockets[i] < 0)
                          return 97;
                  }
                  return 0;
              },
              [this] {
                  for (qsizetype i = 0; i < m_names.size() && i < MaxNames; ++i) {
                      if (::accept(m_sockets[i], nullptr, nullptr) >= 0)
                          return 1;
                  }
                  return 0;
              })
    {
    }
    bool ready() const { return m_child.ready(); }
    int connectionsTaken() { return m_child.finish(); }

private:
    static constexpr qsizetype MaxNames = 8;
    QList<QByteArray> m_names;
    int m_sockets[MaxNames] {};
    Child m_child;
};

} // namespace outsider
