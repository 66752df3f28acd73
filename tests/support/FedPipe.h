#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// A named pipe made where a file should be, with a writer that hands a few bytes to each reader
// that opens it and then closes its end. A reader that opens the pipe as if it were a file gets
// those bytes and the end of them, so a test sees what such a reader made of them instead of
// hanging for good on a pipe nobody writes; a reader that refuses pipes gets nothing. The pipe
// stays in place until the test's folder goes.
//
//     FedPipe pipe(env.folder() + "/WP7.jpg", jpegBytes);
//     QVERIFY(pipe.made());
//     ... the window shows no picture, as for a missing one
class FedPipe
{
public:
    // `bytes` must fit the pipe's buffer unread (a few kilobytes at most).
    FedPipe(const QString &path, const QByteArray &bytes);
    // Stops the writer (it may be waiting for a reader) and waits for it.
    ~FedPipe();
    FedPipe(const FedPipe &) = delete;
    FedPipe &operator=(const FedPipe &) = delete;

    bool made() const { return m_made; }

private:
    void feed(const QByteArray &bytes) const;

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop = false;
    std::thread m_writer;
};
