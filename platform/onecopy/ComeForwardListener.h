#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <memory>

#include <sys/types.h>

class QSocketNotifier;

namespace pastimo {

// The socket in the private folder on which the running copy takes later starts' requests to
// bring its window forward: only the user's own later start is heard, one message a connection.
// The start waits for the copy's answer on the same connection: that the request was taken in
// tells nothing, as the system queues it whether or not the copy ever reads it.
class ComeForwardListener : public QObject
{
    Q_OBJECT
public:
    explicit ComeForwardListener(const QByteArray &machine, QObject *parent = nullptr);
    // Closes the socket and the connections that never sent their message or were never
    // answered.
    ~ComeForwardListener() override;

    // The socket's name in the private folder.
    static QByteArray socketName(const QByteArray &machine);
    // Listens in a private folder (opened). A copy that cannot listen (a read-only folder) runs
    // all the same; later starts here say why they cannot reach it.
    void listen(int place);
    // Stops listening; the socket's file goes, unless another has taken its place.
    void stop(int place);
    bool listening() const { return m_listener >= 0; }
    // Whether the socket's file in a private folder is still this listener's.
    bool inPlace(int place) const;
    // Tells the start that asked on a connection that this copy came forward, and closes the
    // connection.
    void answer(int connection);

signals:
    // A later start asked this copy to bring its window forward; it waits for the answer on the
    // connection.
    void comeForwardAsked(int connection);

private:
    void acceptRequests();
    void takeRequest(QSocketNotifier *connection);
    void close(QSocketNotifier *connection);

    QByteArray m_machine;
    int m_listener = -1;
    // The socket's file, to tell it from one put in its place (device and inode).
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Who takes a connection to the running copy's socket: this user's copy, another user's
// process, no one, or no one because there is no socket.
enum class Reach { Own, Stranger, None, Missing };

// A later start's request to the copy listening in a private folder: one connection, closed when
// it goes.
class ComeForwardRequest
{
public:
    // What came back from the copy asked: that it came forward; that it let go of the request
    // unanswered (it ended, or stopped listening); or nothing yet.
    enum class Answer { CameForward, Dropped, None };

    ComeForwardRequest();
    ~ComeForwardRequest();
    ComeForwardRequest(const ComeForwardRequest &) = delete;
    ComeForwardRequest &operator=(const ComeForwardRequest &) = delete;

    // Connects to the copy listening for a computer in a private folder (opened): Own when it is
    // this user's (and the process named, when one is), Stranger when it is not.
    Reach reach(int place, const QByteArray &machine, pid_t pid = 0);
    // The process that listens where the request reached.
    pid_t copy() const { return m_copy; }
    // Asks the copy reached to come forward.
    bool send();
    // Waits for the copy's answer, for a time at most, taking events meanwhile (a copy in this
    // very thread answers from them).
    Answer awaitAnswer(std::chrono::milliseconds bound);

private:
    Answer readAnswer();

    int m_fd;
    pid_t m_copy = 0;
};

} // namespace pastimo
