#pragma once

#include "ComeForwardListener.h"
#include "LockFileClaim.h"
#include "LockFileSystem.h"
#include "OneCopy.h"
#include "PrivateFolder.h"
#include "ProgramLock.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The tests' one way into the program lock besides what a start of the program calls: a start
// that only reports how it went (without the question a start on another computer's lock
// asks), whether a copy of the user listens for a folder or holds its lock, and where the lock
// keeps its files.
struct ProgramLockTestSeam
{
    using Start = pastimo::ProgramLock::Start;
    static Start start(pastimo::ProgramLock &lock, std::chrono::milliseconds patience,
        std::chrono::milliseconds answerWait = pastimo::ProgramLock::DefaultAnswerWait)
    {
        lock.m_answerWait = answerWait;
        return lock.start(patience);
    }
    // Whether a copy of the user runs for a folder on this computer and takes requests (it is
    // not asked to come forward).
    static bool answers(const QString &folder) { return reachCopy(folder, false); }
    // A later start's request to the copy that runs for a folder, as the start sends it: false
    // when no copy of the user took it.
    static bool askToComeForward(const QString &folder) { return reachCopy(folder, true); }
    // Whether a copy holds the lock for a folder: this computer's (the one the program names,
    // or one a lock was given) or the program folder's.
    static bool held(const QString &folder, const QByteArray &machine = {})
    {
        using namespace pastimo;
        // A lock that cannot be had for reading is held for writing.
        const auto heldThrough = [](int fd) {
            const bool busy
                = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (fd >= 0)
                ::close(fd);
            return busy;
        };
        const PrivateFolder::Opened place
            = PrivateFolder::open(folder, false, LockFileSystem::system());
        if (place.fd >= 0) {
            const QByteArray name
                = (machine.isEmpty() ? onecopy::thisMachine() : machine) + ".lock";
            const bool busy = heldThrough(::openat(
                place.fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            ::close(place.fd);
            if (busy)
                return true;
        }
        return heldThrough(
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    // The name of the folder the lock keeps its files in, inside the program folder.
    static QString folderName() { return pastimo::PrivateFolder::name(); }
    // That folder's path in a program folder.
    static QString privateFolderIn(const QString &programFolder)
    {
        return programFolder + QLatin1Char('/') + folderName();
    }
    // The permission bits of a file or folder (of a link itself), -1 when there is none: the
    // lock closes what it keeps to others.
    static int modeOf(const QString &path)
    {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0
            ? int(status.st_mode & 07777)
            : -1;
    }
    // The lock file's name in the program folder.
    static QString lockFileName() { return pastimo::LockFileClaim::fileName(); }

    // A later start's request to the copy that runs for a folder, as the start sends it, kept
    // open for the copy's answer.
    class Request
    {
    public:
        explicit Request(const QString &folder)
        {
            using namespace pastimo;
            const PrivateFolder::Opened place
                = PrivateFolder::open(folder, false, LockFileSystem::system());
            if (place.fd < 0)
                return;
            m_sent = m_request.reach(place.fd, onecopy::thisMachine()) == Reach::Own
                && m_request.send();
            ::close(place.fd);
        }
        // Whether a copy of the user took the request.
        bool sent() const { return m_sent; }
        // Whether the copy has answered that it came forward, looked at without waiting.
        bool answered()
        {
            using Answer = pastimo::ComeForwardRequest::Answer;
            m_answered = m_answered
                || m_request.awaitAnswer(std::chrono::milliseconds::zero()) == Answer::CameForward;
            return m_answered;
        }

    private:
        pastimo::ComeForwardRequest m_request;
        bool m_sent = false;
        bool m_answered = false;
    };

private:
    // Reaches the copy of the user that runs for a folder on this computer, and sends it the
    // request to come forward where asked to.
    static bool reachCopy(const QString &folder, bool send)
    {
        using namespace pastimo;
        const PrivateFolder::Opened place
            = PrivateFolder::open(folder, false, LockFileSystem::system());
        if (place.fd < 0)
            return false;
        ComeForwardRequest request;
        const bool reached = request.reach(place.fd, onecopy::thisMachine()) == Reach::Own
            && (!send || request.send());
        ::close(place.fd);
        return reached;
    }
};
