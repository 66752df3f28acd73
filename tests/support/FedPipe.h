#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>
#include <thread>

// A named pipe made where a file should be, with a writer that hands a few bytes to the first
// reader that opens it and then closes its end. A reader that opens the pipe as if it were a
// file gets those bytes and the end of them, so a test sees what such a reader made of them
// instead of hanging for good on a pipe nobody writes (a test checks what the first reading
// showed before anything reads again); a reader that refuses pipes gets nothing. The pipe stays
// in place until the test's folder goes.
//
//     FedPipe pipe(env.folder() + "/WP7.jpg", jpegBytes);
//     QVERIFY(pipe.made());
//     ... the window shows no picture, as for a missing one
class FedPipe
{
public:
    // `bytes` must fit the pipe's buffer unread (a few kilobytes at most).
    FedPipe(const QString &path, const QByteArray &bytes);
    // Lets a writer still waiting for a reader finish, and waits for it.
    ~FedPipe();
    FedPipe(const FedPipe &) = delete;
    FedPipe &operator=(const FedPipe &) = delete;

    bool made() const { return m_made; }

private:
    void feed(const QByteArray &bytes) const;

    QByteArray m_path;
    bool m_made = false;
    std::thread m_writer;
};

// A small one-coloured picture's bytes in a format ("PNG", "JPG", "BMP", "ICO").
QByteArray pictureBytes(const char *format, const QSize &size = QSize(8, 6));

// What stands where a picture should be, for the cases that show a picture which cannot be read
// as a missing one: nothing ("missing"), a folder ("folder"), or a named pipe ("pipe") that
// feeds a small picture in the format of the file's extension to whoever opens it.
//
//     void noBackground_data() { PictureStandIn::addRows(); }
//     void noBackground()
//     {
//         QFETCH(QString, kind);
//         const PictureStandIn background(kind, env.folder() + "/WP7.jpg");
//         QVERIFY(background.made());
class PictureStandIn
{
public:
    // The data table's column "kind" with a row for each of the three.
    static void addRows();
    // Puts the stand-in at `path`, in place of a file there; a pipe lasts as long as this does.
    PictureStandIn(const QString &kind, const QString &path);

    bool made() const { return m_made; }

private:
    bool m_made = false;
    std::unique_ptr<FedPipe> m_pipe;
};
