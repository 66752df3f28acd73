#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

#include <sys/types.h>

class QSocketNotifier;

namespace pastimo {

// The socket in the private folder on which the running copy takes later starts' requests to
// bring its window forward: only the user's own later start is heard, one message a connection.
class ComeForwardListener : public QObject
{
    Q_OBJECT
public:
    explicit ComeForwardListener(const QByteArray &machine, QObject *parent = nullptr);
    // Closes the socket and the connections that never sent their message.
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

signals:
    // A later start asked this copy to bring its window forward.
    void comeForwardAsked();

private:
    void acceptRequests();
    void answerRequest(QSocketNotifier *connection);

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
    ComeForwardRequest();
    ~ComeForwardRequest();
    ComeForwardRequest(const ComeForwardRequest &) = delete;
    ComeForwardRequest &operator=(const ComeForwardRequest &) = delete;

    // Connects to the copy listening for a computer in a private folder (opened): Own when it is
    // this user's (and the process named, when one is), Stranger when it is not.
    Reach reach(int place, const QByteArray &machine, pid_t pid = 0);
    // Asks the copy reached to come forward.
    bool send();

private:
    int m_fd;
};

} // namespace pastimo
