#include "FedPipe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

FedPipe::FedPipe(const QString &path, const QByteArray &bytes)
    : m_path(QFile::encodeName(path))
{
    Q_ASSERT(bytes.size() <= PIPE_BUF);
    m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    if (m_made)
        m_writer = std::thread([this, bytes] { feed(bytes); });
}

FedPipe::~FedPipe()
{
    if (!m_made)
        return;
    // A reader of the test's own lets a writer still waiting for one go on; what it then writes
    // stays in the pipe's buffer.
    const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_writer.join();
    if (reader >= 0)
        ::close(reader);
}

void FedPipe::feed(const QByteArray &bytes) const
{
    // A reader that opened the pipe only to close it again leaves the writer without a reader:
    // its write then fails instead of stopping the test with SIGPIPE.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    // Opening for writing waits until someone opens the pipe for reading. The bytes are written
    // once, into an empty buffer, so the write never waits.
    const int writer = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
    if (writer < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(writer, bytes.constData(), bytes.size());
    ::close(writer);
}

QByteArray pictureBytes(const char *format, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void PictureStandIn::addRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("named pipe") << QStringLiteral("pipe");
}

PictureStandIn::PictureStandIn(const QString &kind, const QString &path)
{
    QFile::remove(path);
    if (kind == QLatin1String("folder")) {
        m_made = QDir().mkdir(path);
    } else if (kind == QLatin1String("pipe")) {
        const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
        m_pipe = std::make_unique<FedPipe>(path, pictureBytes(format.constData()));
        m_made = m_pipe->made();
    } else {
        m_made = kind == QLatin1String("missing");
    }
}
