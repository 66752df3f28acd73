#include "OneCopy.h"

#include "ActivationTracker.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace pastimo {

namespace {

// What a later start sends the running copy: one line.
constexpr char ComeForward[] = "come forward\n";
// How long one exchange with the running copy may take, and the pause between two tries.
constexpr int ExchangeMs = 1000;
constexpr int RetryMs = 100;

// One spelling of a folder for every path that leads to it.
QString folderKey(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool isPlainWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

OneCopy::OneCopy(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_lock(QDir(folder).filePath(lockFileName()))
{
    // The lock is held for as long as the program runs, so it never goes stale by its age: only
    // a lock whose copy has ended without letting go (a crash) is taken over.
    m_lock.setStaleLockTime(0);
}

// The server goes first (its socket file with it), then the lock.
OneCopy::~OneCopy() = default;

QString OneCopy::lockFileName()
{
    return QStringLiteral(".Pastimo.lock");
}

QString OneCopy::serverName(const QString &folder)
{
    const QByteArray hash
        = QCryptographicHash::hash(folderKey(folder).toUtf8(), QCryptographicHash::Sha256)
              .toHex()
              .left(16);
    QString place = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (place.isEmpty() || !QFileInfo(place).isDir())
        place = QDir::tempPath();
    return QDir(place).filePath(
        QStringLiteral("pastimo-%1-%2").arg(::getuid()).arg(QLatin1String(hash)));
}

OneCopy::Start OneCopy::start(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (m_lock.tryLock(0)) {
            listen();
            return Start::Runs;
        }
        // A folder that cannot hold the lock file cannot hold a save either: nothing is lost.
        if (m_lock.error() != QLockFile::LockFailedError)
            return Start::Runs;
        if (askRunningCopy(std::chrono::milliseconds(ExchangeMs)))
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::Unanswered;
        QThread::msleep(RetryMs);
    }
}

bool OneCopy::takeOver()
{
    // A lock held by a copy on this computer is never removed (the system still marks it held).
    if (!m_lock.removeStaleLockFile() || !m_lock.tryLock(0))
        return false;
    listen();
    return true;
}

bool OneCopy::listen()
{
    const QString name = serverName(m_folder);
    // A socket left behind by a copy that crashed goes: this copy holds the lock now.
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == ComeForward)
                    emit comeForwardAsked();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return m_server->listen(name);
}

bool OneCopy::askRunningCopy(std::chrono::milliseconds wait) const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(int(wait.count())))
        return false;
    socket.write(ComeForward);
    const bool sent = socket.waitForBytesWritten(int(wait.count()));
    socket.disconnectFromServer();
    return sent;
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
