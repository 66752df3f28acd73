#include "FedPipe.h"

#include <QFile>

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
    m_stop = true;
    // A reader of the test's own lets the writer's open return; what the writer then writes
    // stays in the pipe's buffer, and the writer stops.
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
    while (!m_stop) {
        // Opening for writing waits until someone opens the pipe for reading.
        const int writer = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
        if (writer < 0)
            return;
        [[maybe_unused]] const ssize_t written = ::write(writer, bytes.constData(), bytes.size());
        ::close(writer);
    }
}
