// One running program per program folder: a later start finds the running copy, asks it to come
// forward and ends; the copy that runs gets the request and brings its window forward. A lock
// file left by a copy that has ended never keeps the user out, no other user can decide what a
// start does, and a start beside a copy on another computer asks first and then runs.
#include "ActivationTracker.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "FileAccess.h"
#include "Outsider.h"
#include "PlayedFileSystem.h"
#include "ProgramFolder.h"
#include "ProgramLock.h"
#include "ProgramLockTestSeam.h"
#include "ReadOnlyMount.h"
#include "RunningCopies.h"
#include "WindowManagerWait.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <array>
#include <cerrno>
#include <cstdio>
#include <latch>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pastimo;
using namespace std::chrono_literals;
using Start = ProgramLockTestSeam::Start;

namespace {

// The computers the cases play: the one the test runs on, and another that shares its folder.
const QByteArray Here = "machine-here";
const QByteArray There = "machine-there";

// The question a start asks before it runs beside a copy on another computer, as the lock file
// names that computer: by its host name, said to be the same as this computer's where it is.
QString question(const QString &computer)
{
    return QStringLiteral(
        "Pastimo is open for this user on %1 that shares this home folder, or it was open there "
        "when that computer stopped.\rStart Pastimo here all the same? Only do so when it is not "
        "open anywhere else: two copies would save over each other's changes.")
        .arg(computer);
}
QString questionNaming(const QString &hostName)
{
    return question(hostName == QSysInfo::machineHostName()
            ? QStringLiteral("another computer, also named \"%1\",").arg(hostName)
            : QStringLiteral("another computer, \"%1\",").arg(hostName));
}

// Waits (briefly) until a window is the active one.
bool becameActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

QString lockPath(const TestEnvironment &env)
{
    return env.folder() + QLatin1Char('/') + ProgramLockTestSeam::lockFileName();
}

// A lock of a program folder as a start on one of the played computers takes it, on the
// system's file system or on one the test plays.
std::unique_ptr<ProgramLock> lockOn(const QString &folder, const QByteArray &machine = Here,
    LockFileSystem &fileSystem = LockFileSystem::system())
{
    return std::make_unique<ProgramLock>(folder, machine, fileSystem);
}

// Everything under a folder, itself first.
QStringList everythingUnder(const QString &folder)
{
    QStringList paths { folder };
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

// The sockets under a folder.
QStringList socketsUnder(const QString &folder)
{
    QStringList sockets;
    for (const QString &path : everythingUnder(folder)) {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets << path;
    }
    return sockets;
}

// Who the lock file of a case names.
enum class Owner { EndedProcess, RunningSleep, ThisProcess };

// The question a start asks when it cannot reach what holds the program folder.
const QString UnsureQuestion = QStringLiteral(
    "Pastimo may already be open for this user on this computer, but it cannot be reached: "
    "%1\rStart Pastimo all the same? Only do so when it is not open: two copies would save "
    "over each other's changes.");

QString privateFolder(const TestEnvironment &env)
{
    return ProgramLockTestSeam::privateFolderIn(env.folder());
}

// Another computer's claim of the lock file, made in one step as a start there makes it.
void claimFromThere(const TestEnvironment &env, const QByteArray &claim)
{
    env.writeFile(QStringLiteral("claim"), claim);
    const QByteArray from = QFile::encodeName(env.folder() + QStringLiteral("/claim"));
    const QByteArray lock = QFile::encodeName(lockPath(env));
    if (::link(from.constData(), lock.constData()) != 0)
        ::rename(from.constData(), lock.constData());
    ::unlink(from.constData());
}

// The message a later start shows when a copy of the user runs here that it cannot reach.
const QString CannotBringForward = QStringLiteral(
    "Pastimo is already open for this user on this computer, but it cannot be brought forward: "
    "%1\rSwitch to its window, or close it and start Pastimo again.");

// The message a later start shows when a copy of the user runs here that took its request to
// come forward and has not answered: the copy's process and program folder, and what the user
// can do; Yes waits for it longer.
const QString NotResponding = QStringLiteral(
    "Pastimo is already open for this user on this computer, but it is not responding: the copy "
    "that runs as process %1, for the program folder \"%2\", was asked to come forward and has "
    "not answered. It may be busy, or it may have stopped working.\rWait for it longer? "
    "Otherwise this start ends: start Pastimo again later, or first end that copy (in the system "
    "monitor, or with the command \"kill %1\") and then start Pastimo again.");

// What is written on the standard error while it is caught (a start that ends says why there).
class StandardError
{
public:
    StandardError()
    {
        std::fflush(stderr);
        if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_pipe[1], STDERR_FILENO);
        }
    }
    ~StandardError()
    {
        restore();
        for (const int fd : m_pipe) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    StandardError(const StandardError &) = delete;
    StandardError &operator=(const StandardError &) = delete;
    // What was written; the standard error is the test's own again from then on.
    QString text()
    {
        restore();
        QByteArray bytes;
        std::array<char, 4096> buffer {};
        ssize_t got = 0;
        while ((got = ::read(m_pipe[0], buffer.data(), buffer.size())) > 0)
            bytes.append(buffer.data(), got);
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    std::array<int, 2> m_pipe { -1, -1 };
    int m_saved = -1;
};

// A copy of the program that runs on this computer ("machine-here") in another process, played
// with system calls only, its files laid out as the lock lays them out: it holds the program
// folder open and locked (shared), its private folder open with the computer's lock, which names
// the program folder it serves (the path it was given, then that path with its links resolved)
// and the computer, and a socket that takes requests. It answers the first request to come
// forward, as a running copy does once it has come forward, and ends (0); told to finish before
// one came, it ends with 1. One that makes its files again waits until it is told to go on, then
// makes its private folder, lock and socket again, as a running copy does when they were
// removed, and answers.
class CopyHere
{
public:
    // makesFilesAgain: once let go on, it makes its files again before it answers.
    // opensPathAgain: once let go on, it opens the folder at the path again before it answers, as
    // a copy whose folder went does on its way to settling at the path, before it takes the lock
    // there.
    CopyHere(const QString &folder, bool makesFilesAgain, bool opensPathAgain = false)
        : m_folder(QFile::encodeName(folder))
        , m_place(QFile::encodeName(ProgramLockTestSeam::privateFolderIn(folder)))
        , m_lock(m_place + '/' + Here + ".lock")
        , m_socket(m_place + '/' + Here + ".socket")
        , m_home(m_folder + '\n' + QFile::encodeName(QFileInfo(folder).canonicalFilePath()) + '\n'
              + Here + '\n')
        , m_child(
              ::getuid(), [this] { return start(); },
              [this, makesFilesAgain, opensPathAgain] {
                  if (makesFilesAgain && makeFiles() != 0)
                      return 3;
                  if (opensPathAgain && ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY) < 0)
                      return 4;
                  return answer();
              })
        , m_lockFile(QByteArray::number(m_child.pid()) + '\n' + Here + '\n'
              + QSysInfo::machineHostName().toUtf8() + '\n')
    {
        if (!makesFilesAgain && !opensPathAgain)
            m_child.letGoOn();
    }
    bool ready() const { return m_child.ready(); }
    void letGoOn() { m_child.letGoOn(); }
    pid_t pid() const { return m_child.pid(); }
    int finish() { return m_child.finish(); }
    // Stops the copy where it is, as a copy that hangs stands still, until it is resumed.
    bool stop() const
    {
        int status = 0;
        return ::kill(m_child.pid(), SIGSTOP) == 0
            && ::waitpid(m_child.pid(), &status, WUNTRACED) == m_child.pid() && WIFSTOPPED(status);
    }
    void resume() const { ::kill(m_child.pid(), SIGCONT); }
    // What its lock file says.
    QByteArray lockFile() const { return m_lockFile; }

private:
    static constexpr int WaitMs = 20000;
    int start()
    {
        const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::flock(folder, LOCK_SH | LOCK_NB) != 0)
            return 1;
        return makeFiles();
    }
    int makeFiles()
    {
        for (;;) {
            ::mkdir(m_place.constData(), 0700);
            const int place = ::open(m_place.constData(), O_RDONLY | O_DIRECTORY);
            const int lock = ::open(m_lock.constData(), O_RDWR | O_CREAT, 0600);
            // Waits while a later start holds the lock for a moment.
            if (place < 0 || lock < 0 || ::flock(lock, LOCK_EX) != 0)
                return 2;
            struct stat held, named;
            if (::fstat(lock, &held) == 0 && ::stat(m_lock.constData(), &named) == 0
                && held.st_ino == named.st_ino) {
                if (::ftruncate(lock, 0) != 0
                    || ::write(lock, m_home.constData(), size_t(m_home.size())) != m_home.size())
                    return 2;
                break;
            }
            ::close(lock);
            ::close(place);
        }
        ::unlink(m_socket.constData());
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_socket.constData(), sizeof address.sun_path - 1);
        m_listener = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        return ::bind(m_listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                && ::listen(m_listener, 4) == 0
            ? 0
            : 3;
    }
    int answer()
    {
        std::array<pollfd, 2> waiting { { { m_listener, POLLIN, 0 },
            { m_child.told(), POLLIN, 0 } } };
        int ready = -1;
        do
            ready = ::poll(waiting.data(), waiting.size(), WaitMs);
        while (ready < 0 && errno == EINTR);
        if (ready < 1 || !(waiting[0].revents & POLLIN))
            return 1;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        char message[64] {};
        if (connection < 0 || ::recv(connection, message, sizeof message - 1, 0) <= 0
            || std::strcmp(message, "come forward\n") != 0)
            return 2;
        // A start that has stopped waiting has closed its end.
        (void)::send(connection, "came forward\n", 13, MSG_NOSIGNAL);
        return 0;
    }

    QByteArray m_folder, m_place, m_lock, m_socket, m_home;
    int m_listener = -1;
    outsider::Child m_child;
    QByteArray m_lockFile;
};

// A program folder in a data folder of a home folder of its own, as a user has it, so that the
// folder, and the folder above it, can be moved away while a copy runs.
class MovableFolder
{
public:
    QString share() const { return m_home.filePath(QStringLiteral("share")); }
    QString folder() const { return share() + QStringLiteral("/Pastimo"); }
    bool ready() const { return m_home.isValid() && QDir().mkpath(folder()); }
    // Moves the program folder away as a user or a tool does: moved into another folder,
    // renamed beside itself (also with an empty folder, open to others, put in its place), the
    // data folder above it moved, or removed. Where the folder went; empty when it was removed,
    // none when it could not be moved.
    std::optional<QString> moveAway(const QString &kind) const
    {
        const QString renamed = folder() + QStringLiteral(".old");
        if (kind == QLatin1String("moved aside")) {
            const QString aside = m_home.filePath(QStringLiteral("aside"));
            return QDir().mkdir(aside)
                    && QFile::rename(folder(), aside + QStringLiteral("/Pastimo"))
                ? std::optional(aside + QStringLiteral("/Pastimo"))
                : std::nullopt;
        }
        if (kind == QLatin1String("renamed"))
            return QFile::rename(folder(), renamed) ? std::optional(renamed) : std::nullopt;
        if (kind == QLatin1String("renamed, an empty folder in its place")) {
            return QFile::rename(folder(), renamed)
                    && ::mkdir(QFile::encodeName(folder()).constData(), 0755) == 0
                ? std::optional(renamed)
                : std::nullopt;
        }
        if (kind == QLatin1String("the folder above moved")) {
            const QString moved = m_home.filePath(QStringLiteral("share.old"));
            return QFile::rename(share(), moved) ? std::optional(moved + QStringLiteral("/Pastimo"))
                                                 : std::nullopt;
        }
        return QDir(folder()).removeRecursively() ? std::optional(QString()) : std::nullopt;
    }

private:
    QTemporaryDir m_home;
};

// The kinds of moving the program folder away that MovableFolder plays.
const QStringList FolderMoves { QStringLiteral("moved aside"), QStringLiteral("renamed"),
    QStringLiteral("renamed, an empty folder in its place"),
    QStringLiteral("the folder above moved"), QStringLiteral("removed") };

// What a running copy tells the user when its program folder went: where what it had saved went
// (nowhere when the folder was removed), and where it keeps the user's files from now on.
QString folderWent(const QString &folder, const QString &where)
{
    return where.isEmpty()
        ? QStringLiteral("The folder Pastimo keeps your files in, \"%1\", was removed while "
                         "Pastimo was open, with what you had saved in it.")
              .arg(folder)
        : QStringLiteral("The folder Pastimo keeps your files in, \"%1\", was moved to \"%2\" "
                         "while Pastimo was open: what you had saved is there now.")
              .arg(folder, where);
}
QString keptAtThePath(const QString &folder, const QString &where)
{
    return folderWent(folder, where)
        + QStringLiteral("\r\rPastimo keeps your files in \"%1\" again from now on.").arg(folder);
}

// The bytes of a file; empty when there is none.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(PlayedFileSystem::Moment)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestProgramLock : public QObject
{
    Q_OBJECT
private:
    QProcess sleeper;
    qint64 endedPid = 0;

private slots:
    void initTestCase()
    {
        // A process that has ended, and one that runs another program.
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        sleeper.start(QStringLiteral("sleep"), { QStringLiteral("600") });
        QVERIFY(sleeper.waitForStarted());
    }
    void cleanupTestCase()
    {
        sleeper.kill();
        sleeper.waitForFinished();
    }

    // A second start while the first runs asks the first to come forward, and ends with status 0
    // once it has; a third does the same; neither takes the lock from the copy that runs, and no
    // one is asked anything.
    void laterStartHandsOverToTheRunningCopy()
    {
        TestEnvironment env;
        ProgramLock first(env.folder());
        QCOMPARE(first.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        for (int start = 2; start <= 3; ++start) {
            ProgramLock later(env.folder());
            QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
            QCOMPARE(asked.size(), start - 1);
        }
        QVERIFY(QFileInfo::exists(lockPath(env)));
        QCOMPARE(env.host.boxes.size(), 0);
    }

    // Once the running copy has ended, the next start runs; a copy in another program folder
    // (another user, another test case) runs beside it.
    void lockEndsWithItsCopyAndBelongsToItsFolder()
    {
        TestEnvironment env;
        QTemporaryDir other;
        QVERIFY(other.isValid());
        {
            ProgramLock first(env.folder());
            QCOMPARE(first.endingStatus(0ms), std::nullopt);
            ProgramLock elsewhere(other.path());
            QCOMPARE(elsewhere.endingStatus(0ms), std::nullopt);
            QVERIFY(ProgramLockTestSeam::answers(env.folder()));
        }
        QVERIFY(!QFileInfo::exists(lockPath(env)));
        QVERIFY(!ProgramLockTestSeam::answers(env.folder()));
        QCOMPARE(socketsUnder(env.folder()), QStringList());
        ProgramLock next(env.folder());
        QCOMPARE(next.endingStatus(0ms), std::nullopt);
        ProgramLock after(env.folder());
        QCOMPARE(after.endingStatus(0ms), std::optional<int>(0));
    }

    // A later start reaches the running copy whatever its environment says: without
    // XDG_RUNTIME_DIR, or with another one than the running copy had.
    void laterStartReachesTheCopyFromAnyEnvironment_data()
    {
        QTest::addColumn<bool>("laterHasRuntimeFolder");
        QTest::newRow("without XDG_RUNTIME_DIR") << false;
        QTest::newRow("another XDG_RUNTIME_DIR") << true;
    }
    void laterStartReachesTheCopyFromAnyEnvironment()
    {
        QFETCH(bool, laterHasRuntimeFolder);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        TestEnvironment env;
        QTemporaryDir firstRuntime, laterRuntime;
        qputenv("XDG_RUNTIME_DIR", firstRuntime.path().toLocal8Bit());
        ProgramLock first(env.folder());
        QCOMPARE(first.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        if (laterHasRuntimeFolder)
            qputenv("XDG_RUNTIME_DIR", laterRuntime.path().toLocal8Bit());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        ProgramLock later(env.folder());
        const std::optional<int> ended = later.endingStatus(0ms);
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(ended, std::optional<int>(0));
        QCOMPARE(asked.size(), 1);
    }

    // What a lock file left in the folder says decides, and nothing needs to be written to
    // decide it. A lock of this computer (told by its machine id, whatever host name it gives)
    // is stale when no copy here holds the lock, whatever its process does now: the start runs,
    // also when the folder takes no write (a full disk). A lock of another computer, also one of
    // the same host name, makes the start ask; Yes runs, No ends with status 1. A lock file the
    // start could write names it, and goes with it.
    void lockFileLeftInTheFolder_data()
    {
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<bool>("writesFail");
        QTest::addColumn<std::optional<MsgAnswer>>("answer");
        QTest::addColumn<std::optional<int>>("status");
        const QString host = QSysInfo::machineHostName();
        const QString renamed = QStringLiteral("renamed-since");
        const std::optional<int> runs;
        const std::optional<int> ends = 1;
        // No answer: no question is asked.
        const std::optional<MsgAnswer> none;
        QTest::newRow("this computer, process ended")
            << Here << host << Owner::EndedProcess << false << none << runs;
        QTest::newRow("this computer, process ended, full disk")
            << Here << host << Owner::EndedProcess << true << none << runs;
        QTest::newRow("this computer, number now of another program")
            << Here << host << Owner::RunningSleep << false << none << runs;
        QTest::newRow("this computer, number now of another program, full disk")
            << Here << host << Owner::RunningSleep << true << none << runs;
        QTest::newRow("this computer, this very process (from before a restart)")
            << Here << host << Owner::ThisProcess << false << none << runs;
        QTest::newRow("this computer under another host name")
            << Here << renamed << Owner::RunningSleep << false << none << runs;
        QTest::newRow("another computer of the same host name, No")
            << There << host << Owner::ThisProcess << false << std::optional(MsgAnswer::No) << ends;
        QTest::newRow("another computer of the same host name, Yes")
            << There << host << Owner::ThisProcess << false << std::optional(MsgAnswer::Yes)
            << runs;
        QTest::newRow("another computer, Yes, full disk")
            << There << renamed << Owner::EndedProcess << true << std::optional(MsgAnswer::Yes)
            << runs;
    }
    void lockFileLeftInTheFolder()
    {
        QFETCH(QByteArray, machine);
        QFETCH(QString, hostName);
        QFETCH(Owner, owner);
        QFETCH(bool, writesFail);
        QFETCH(std::optional<MsgAnswer>, answer);
        QFETCH(std::optional<int>, status);
        const qint64 pid = owner == Owner::EndedProcess ? endedPid
            : owner == Owner::RunningSleep              ? sleeper.processId()
                                                        : QCoreApplication::applicationPid();
        const QByteArray left
            = QByteArray::number(pid) + '\n' + machine + '\n' + hostName.toUtf8() + '\n';
        TestEnvironment env;
        env.writeFile(ProgramLockTestSeam::lockFileName(), left);
        if (answer)
            env.host.answers.enqueue(*answer);
        const bool runs = !status.has_value();
        {
            std::optional<FailingWrites> fullDisk;
            if (writesFail)
                fullDisk.emplace(0);
            const std::unique_ptr<ProgramLock> lock = lockOn(env.folder());
            QCOMPARE(lock->endingStatus(0ms), status);
            QCOMPARE(env.host.boxes.size(), answer ? 1 : 0);
            if (answer) {
                QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
                QCOMPARE(env.host.lastText(), questionNaming(hostName));
                QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::YesNo);
                QCOMPARE(env.host.boxes.last().spec.defaultButton, 2);
            }
            if (runs && !writesFail) {
                const QList<QByteArray> lines
                    = env.readFile(ProgramLockTestSeam::lockFileName()).split('\n');
                QCOMPARE(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
                QCOMPARE(lines.value(1), Here);
                QCOMPARE(lines.value(2), QSysInfo::machineHostName().toUtf8());
            } else {
                QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), left);
            }
            if (runs) {
                const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
                QCOMPARE(later->endingStatus(0ms), std::optional<int>(0));
            }
        }
        QCOMPARE(env.host.boxes.size(), answer ? 1 : 0);
        // A copy that wrote its lock file takes it away when it ends; another's stays.
        QCOMPARE(QFileInfo::exists(lockPath(env)), !runs || writesFail);
    }

    // A lock file cut short (its copy ended while writing it) names no owner: the start runs.
    void lockFileCutShortIsStale()
    {
        TestEnvironment env;
        env.writeFile(ProgramLockTestSeam::lockFileName(), "12");
        ProgramLock lock(env.folder());
        QCOMPARE(lock.endingStatus(0ms), std::nullopt);
        QCOMPARE(env.host.boxes.size(), 0);
    }

    // The question about another computer names it as its lock file does, by a host name that
    // is one; a name like this computer's is said to be the same, and a lock file without one,
    // or with something else in its place, names no computer.
    void anotherComputerIsNamedInTheQuestion_data()
    {
        QTest::addColumn<QByteArray>("hostName");
        QTest::addColumn<QString>("computer");
        const QString here = QSysInfo::machineHostName();
        QTest::newRow("host name") << QByteArray("kitchen-pc.home")
                                   << QStringLiteral("another computer, \"kitchen-pc.home\",");
        QTest::newRow("the same host name as this computer's")
            << here.toUtf8() << QStringLiteral("another computer, also named \"%1\",").arg(here);
        QTest::newRow("no host name") << QByteArray() << QStringLiteral("another computer");
        QTest::newRow("markup in its place")
            << QByteArray("<b>den</b>") << QStringLiteral("another computer");
    }
    void anotherComputerIsNamedInTheQuestion()
    {
        QFETCH(QByteArray, hostName);
        QFETCH(QString, computer);
        TestEnvironment env;
        env.writeFile(
            ProgramLockTestSeam::lockFileName(), "4242\n" + There + '\n' + hostName + '\n');
        env.host.answers.enqueue(MsgAnswer::No);
        const std::unique_ptr<ProgramLock> lock = lockOn(env.folder());
        QCOMPARE(lock->endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(), question(computer));
    }

    // A program folder that cannot be made (something else in its place or in place of a folder
    // on its path, a read-only data folder) is named at the first start, before anything is
    // taken for a copy that may be open: one message says what stands in the way, and the start
    // ends with status 1, having made nothing.
    void programFolderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file in its place") << QStringLiteral("file");
        QTest::newRow("a file in place of its data folder") << QStringLiteral("data file");
        QTest::newRow("a symbolic link that leads nowhere") << QStringLiteral("link");
        QTest::newRow("read-only data folder") << QStringLiteral("read-only");
    }
    void programFolderThatCannotBeMadeIsNamed()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral("share"));
        const QString folder = data + QStringLiteral("/Pastimo");
        QString why = QStringLiteral("\"%1\" is not a folder.").arg(folder);
        if (kind != QLatin1String("data file"))
            QVERIFY(QDir().mkdir(data));
        std::optional<ReadOnlyMount> readOnly;
        if (kind == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("data file")) {
            QFile file(data);
            QVERIFY(file.open(QIODevice::WriteOnly));
            why = QStringLiteral("\"%1\" is not a folder.").arg(data);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(home.filePath(QStringLiteral("gone")), folder));
        } else {
            readOnly.emplace(data);
            if (!readOnly->ready())
                QSKIP("this system cannot make a folder read-only for the test");
            // Root, whom modes do not stop, has it mounted read-only; any other user has its
            // write permission taken off.
            why = (::getuid() == 0 ? QStringLiteral("the folder \"%1\" is read-only.")
                                   : QStringLiteral("the folder \"%1\" cannot be written to."))
                      .arg(data);
        }
        const QStringList before = everythingUnder(home.path());

        // As the program starts: the folder made as far as it can be, then the lock.
        ProgramFolder::setPath(folder);
        ProgramLock lock(folder);
        QCOMPARE(lock.endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Critical);
        QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::OKOnly);
        QCOMPARE(env.host.lastText(),
            QStringLiteral(
                "The program folder \"%1\" cannot be made: %2\r\rPastimo keeps its files "
                "and yours in it, and cannot run without it. Start Pastimo again once "
                "the folder can be made.")
                .arg(folder, why));
        QCOMPARE(everythingUnder(home.path()), before);
    }

    // A live copy of this computer is never taken for none, whatever was removed of its files
    // while it ran: its private folder or only its lock there (the computer's lock is then free),
    // also with the lock file that names it, or a file put in the folder's place. Where its
    // socket is still there, a later start brings it forward through it and ends with status 0;
    // otherwise it says why it cannot and ends with status 1; where it cannot tell (no private
    // folder to use), it asks, and only Yes starts it beside the copy. A start that does not run
    // leaves the lock file as it was, and no socket of its own.
    void liveCopyHereIsNeverTakenOver_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<std::optional<MsgAnswer>>("answer");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<QString>("text");
        const QString lost = CannotBringForward.arg(
            QStringLiteral("its folder %1, or a file in it, was removed while it ran."));
        const QString file = UnsureQuestion.arg(QStringLiteral("%1 is not a folder."));
        const std::optional<MsgAnswer> none;
        QTest::newRow("its private folder removed")
            << QStringList { "folder" } << none << std::optional(1) << lost;
        QTest::newRow("its lock removed")
            << QStringList { "lock" } << none << std::optional(0) << QString();
        QTest::newRow("its lock and the lock file removed")
            << QStringList { "lock", "lock file" } << none << std::optional(0) << QString();
        QTest::newRow("its private folder and the lock file removed")
            << QStringList { "folder", "lock file" } << none << std::optional(1) << lost;
        QTest::newRow("a file in its private folder's place, No")
            << QStringList { "folder", "file" } << std::optional(MsgAnswer::No) << std::optional(1)
            << file;
        QTest::newRow("a file in its private folder's place, Yes")
            << QStringList { "folder", "file" } << std::optional(MsgAnswer::Yes)
            << std::optional<int>() << file;
    }
    void liveCopyHereIsNeverTakenOver()
    {
        QFETCH(QStringList, removed);
        QFETCH(std::optional<MsgAnswer>, answer);
        QFETCH(std::optional<int>, status);
        QFETCH(QString, text);
        TestEnvironment env;
        CopyHere copy(env.folder(), false);
        QVERIFY(copy.ready());
        env.writeFile(ProgramLockTestSeam::lockFileName(), copy.lockFile());
        const QString place = privateFolder(env);
        const QStringList sockets = socketsUnder(env.folder());
        QCOMPARE(sockets.size(), 1);
        for (const QString &kind : removed) {
            if (kind == QLatin1String("lock"))
                QVERIFY(QFile::remove(place + QStringLiteral("/machine-here.lock")));
            else if (kind == QLatin1String("folder"))
                QVERIFY(QDir(place).removeRecursively());
            else if (kind == QLatin1String("lock file"))
                QVERIFY(QFile::remove(lockPath(env)));
            else
                env.writeFile(ProgramLockTestSeam::folderName(), "not a folder");
        }
        const QByteArray lockFile
            = removed.contains(QStringLiteral("lock file")) ? QByteArray() : copy.lockFile();
        if (answer)
            env.host.answers.enqueue(*answer);

        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        QCOMPARE(later->endingStatus(0ms), status);
        QCOMPARE(env.host.boxes.size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(env.host.lastText(), text.arg(place));
        if (status == 0)
            QCOMPARE(socketsUnder(env.folder()), sockets);
        if (status == 1)
            QCOMPARE(socketsUnder(env.folder()), QStringList());
        if (status) {
            QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), lockFile);
        } else {
            const QList<QByteArray> lines
                = env.readFile(ProgramLockTestSeam::lockFileName()).split('\n');
            QCOMPARE(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
        }
        QCOMPARE(copy.finish(), status == 0 ? 0 : 1);
    }

    // A later start that finds the computer's lock free while the lock file names a live copy
    // here gives the lock back and waits: once that copy has made its private folder, lock and
    // socket again, the start brings it forward, and the lock file still names the copy.
    void laterStartWaitsForACopyThatMakesItsFilesAgain()
    {
        TestEnvironment env;
        CopyHere copy(env.folder(), true);
        QVERIFY(copy.ready());
        env.writeFile(ProgramLockTestSeam::lockFileName(), copy.lockFile());
        const QString place = privateFolder(env);
        QVERIFY(QDir(place).removeRecursively());

        Start started = Start::Runs;
        const std::unique_ptr<QThread> later(QThread::create([&] {
            const std::unique_ptr<ProgramLock> lock = lockOn(env.folder());
            started = ProgramLockTestSeam::start(*lock, 20s);
        }));
        later->start();
        // The later start has made the private folder again, and holds the lock or held it.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(place).isDir(); }, 10000));
        QCOMPARE(copy.finish(), 0);
        QVERIFY(later->wait(20000));
        QCOMPARE(started, Start::HandedOver);
        QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), copy.lockFile());
        QCOMPARE(env.host.boxes.size(), 0);
    }

    // The program folder moved away while a copy runs (moved into another folder, renamed, an
    // empty folder put in its place, the data folder above it moved, or removed): a later start
    // before the copy has noticed hands over to it, and never runs. The copy then keeps its files
    // at the path again: it holds the lock, its private folder, its socket and the lock file
    // there, in a folder that is the user's alone, and tells the user once where what it had
    // saved went; a start after that hands over to it at the path, and nothing of the copy is
    // left in the folder that went.
    void runningCopyKeepsItsFilesAtThePath_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : FolderMoves)
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void runningCopyKeepsItsFilesAtThePath()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        const MovableFolder place;
        QVERIFY(place.ready());
        const QString folder = place.folder();
        ProgramFolder::setPath(folder);
        ProgramLock running(folder);
        QCOMPARE(running.endingStatus(), std::nullopt);
        QSignalSpy asked(&running, &ProgramLock::comeForwardAsked);
        QSignalSpy taken(&running, &ProgramLock::folderTakenAgain);
        const QByteArray saved = "\"Milk\"\r\n";
        QVERIFY(replaceFile(folder + QStringLiteral("/ToDo.fil"), saved));

        const std::optional<QString> where = place.moveAway(kind);
        QVERIFY(where);
        // A start makes the folder first, as the program starts.
        ProgramFolder::setPath(folder);
        if (where->isEmpty()) {
            // The copy's socket went with the folder: the later start waits for the copy to
            // settle at the path, which it does as it runs on.
            Start started = Start::Runs;
            const std::unique_ptr<QThread> later(QThread::create([&] {
                ProgramLock lock(folder);
                started = ProgramLockTestSeam::start(lock, 20s);
            }));
            later->start();
            QVERIFY(QTest::qWaitFor([&] { return later->isFinished(); }, 20000));
            QCOMPARE(started, Start::HandedOver);
        } else {
            ProgramLock later(folder);
            QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
        }
        QVERIFY(!asked.isEmpty() || asked.wait(5000));
        QTRY_COMPARE(taken.size(), 1);
        QTRY_COMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
        QCOMPARE(env.host.lastText(), keptAtThePath(folder, *where));
        QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::OKOnly);

        QVERIFY(ProgramLockTestSeam::answers(folder));
        QVERIFY(ProgramLockTestSeam::held(folder));
        QCOMPARE(bytesOf(folder + QLatin1Char('/') + ProgramLockTestSeam::lockFileName())
                     .split('\n')
                     .value(0),
            QByteArray::number(QCoreApplication::applicationPid()));
        QCOMPARE(ProgramLockTestSeam::modeOf(folder), 0700);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/ToDo.fil")));
        if (!where->isEmpty()) {
            QCOMPARE(bytesOf(*where + QStringLiteral("/ToDo.fil")), saved);
            QCOMPARE(socketsUnder(*where), QStringList());
            QVERIFY(!QFileInfo::exists(
                *where + QLatin1Char('/') + ProgramLockTestSeam::lockFileName()));
            QVERIFY(!QFileInfo::exists(ProgramLockTestSeam::privateFolderIn(*where)));
        }

        const qsizetype askedBefore = asked.size();
        ProgramLock after(folder);
        QCOMPARE(after.endingStatus(0ms), std::optional<int>(0));
        QTRY_COMPARE(asked.size(), askedBefore + 1);
        QCOMPARE(env.host.boxes.size(), 1);
    }

    // Where the copy cannot keep its files at the path again (another copy keeps its files
    // there, or no folder can be made there), it keeps them in the folder it held, wherever that
    // went, and says so; where that folder was removed, it says that nothing can be kept.
    void runningCopyThatCannotTakeThePathAgainSaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("blocked");
        QTest::newRow("another copy there") << QStringLiteral("renamed") << QStringLiteral("copy");
        QTest::newRow("another copy there, removed")
            << QStringLiteral("removed") << QStringLiteral("copy");
        QTest::newRow("a file in the data folder's place")
            << QStringLiteral("the folder above moved") << QStringLiteral("file");
    }
    void runningCopyThatCannotTakeThePathAgainSaysSo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, blocked);
        TestEnvironment env;
        const MovableFolder place;
        QVERIFY(place.ready());
        const QString folder = place.folder();
        ProgramFolder::setPath(folder);
        const std::unique_ptr<ProgramLock> running = lockOn(folder);
        QCOMPARE(running->endingStatus(0ms), std::nullopt);
        QSignalSpy stays(running.get(), &ProgramLock::filesStayIn);
        const std::optional<QString> where = place.moveAway(kind);
        QVERIFY(where);
        std::optional<CopyHere> other;
        QString why;
        if (blocked == QLatin1String("copy")) {
            ProgramFolder::setPath(folder);
            other.emplace(folder, false);
            QVERIFY(other->ready());
            why = QStringLiteral("another copy of Pastimo keeps its files there.");
        } else {
            QFile file(place.share());
            QVERIFY(file.open(QIODevice::WriteOnly));
            why = QStringLiteral("\"%1\" is not a folder.").arg(place.share());
        }

        QTRY_COMPARE(stays.size(), 1);
        QTRY_COMPARE(env.host.boxes.size(), 1);
        const QString text = where->isEmpty()
            ? QStringLiteral("Pastimo cannot keep your files in \"%1\" again: %2 What you save "
                             "from now on cannot be kept: close Pastimo, and start it again.")
                  .arg(folder, why)
            : QStringLiteral("Pastimo cannot keep your files in \"%1\" again: %2 It goes on "
                             "keeping them in \"%3\".")
                  .arg(folder, why, *where);
        QCOMPARE(env.host.lastText(), folderWent(folder, *where) + QStringLiteral("\r\r") + text);
        if (!where->isEmpty())
            QCOMPARE(stays.first().first().toString(), *where);
        // It claimed nothing at the path, and asked the other copy nothing.
        QVERIFY(
            !QFileInfo::exists(folder + QLatin1Char('/') + ProgramLockTestSeam::lockFileName()));
        if (other)
            QCOMPARE(other->finish(), 1);
    }

    // A later start finds a copy of another process whose program folder went before it
    // noticed, by what it holds: it asks that copy to come forward through its socket, wherever
    // that went, and ends with status 0 without a question. One whose socket went with its
    // folder cannot be reached until it settles at the path: the start says why, and ends with
    // status 1; one that has ended holds nothing, and the start runs.
    void laterStartFindsACopyWhoseFolderWent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<std::optional<int>>("status");
        for (const QString &kind : FolderMoves) {
            const bool removed = kind == QLatin1String("removed");
            QTest::newRow(qPrintable(kind)) << kind << false << std::optional(removed ? 1 : 0);
        }
        QTest::newRow("moved aside, the copy ended")
            << QStringLiteral("moved aside") << true << std::optional<int>();
    }
    void laterStartFindsACopyWhoseFolderWent()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ended);
        QFETCH(std::optional<int>, status);
        TestEnvironment env;
        const MovableFolder place;
        QVERIFY(place.ready());
        const QString folder = place.folder();
        CopyHere copy(folder, false);
        QVERIFY(copy.ready());
        if (ended)
            QCOMPARE(copy.finish(), 1);
        QVERIFY(place.moveAway(kind));
        ProgramFolder::setPath(folder);

        const std::unique_ptr<ProgramLock> later = lockOn(folder);
        QCOMPARE(later->endingStatus(0ms), status);
        QCOMPARE(env.host.boxes.size(), status == 1 ? 1 : 0);
        if (status == 1) {
            QCOMPARE(env.host.lastText(),
                CannotBringForward.arg(
                    QStringLiteral("the folder it keeps its files in was moved or removed while "
                                   "it ran, and it has not taken the folder %1 again yet.")
                        .arg(folder)));
        }
        if (!ended)
            QCOMPARE(copy.finish(), status == 0 ? 0 : 1);
    }

    // A copy whose program folder went opens the folder at the path on its way to settling there,
    // before it takes the lock there: a start in between, which takes that lock, still finds the
    // copy by what it holds, brings it forward through its socket, wherever that went, and never
    // runs beside it.
    void laterStartFindsACopyOnItsWayToThePath()
    {
        TestEnvironment env;
        const MovableFolder place;
        QVERIFY(place.ready());
        const QString folder = place.folder();
        CopyHere copy(folder, false, true);
        QVERIFY(copy.ready());
        QVERIFY(place.moveAway(QStringLiteral("the folder above moved")));
        ProgramFolder::setPath(folder);
        QVERIFY(QDir().mkpath(folder));
        copy.letGoOn();
        QTRY_VERIFY(RunningCopies::holdsFolderOpen(copy.pid(), folder));

        const std::unique_ptr<ProgramLock> later = lockOn(folder);
        QCOMPARE(later->endingStatus(0ms), std::optional(0));
        QCOMPARE(env.host.boxes.size(), 0);
        QCOMPARE(copy.finish(), 0);
    }

    // A running copy whose files are removed (its private folder, the lock or the socket in it,
    // the lock file in the program folder, or all) makes them again at once: a later start
    // brings it forward, without a question, and the lock file names it again.
    void runningCopyMakesItsFilesAgain_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("its private folder") << QStringList { "folder" };
        QTest::newRow("its lock") << QStringList { "lock" };
        QTest::newRow("its socket") << QStringList { "socket" };
        QTest::newRow("the lock file") << QStringList { "lock file" };
        QTest::newRow("its private folder and the lock file")
            << QStringList { "folder", "lock file" };
    }
    void runningCopyMakesItsFilesAgain()
    {
        QFETCH(QStringList, removed);
        TestEnvironment env;
        ProgramLock first(env.folder());
        QCOMPARE(first.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        const QString place = privateFolder(env);
        const QByteArray lockFile = env.readFile(ProgramLockTestSeam::lockFileName());
        const QStringList locks
            = QDir(place).entryList({ QStringLiteral("*.lock") }, QDir::Files | QDir::Hidden);
        QCOMPARE(locks.size(), 1);
        const QStringList sockets = socketsUnder(env.folder());
        QCOMPARE(sockets.size(), 1);
        for (const QString &kind : removed) {
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir(place).removeRecursively());
            else if (kind == QLatin1String("lock"))
                QVERIFY(QFile::remove(place + QLatin1Char('/') + locks.first()));
            else if (kind == QLatin1String("socket"))
                QVERIFY(QFile::remove(sockets.first()));
            else
                QVERIFY(QFile::remove(lockPath(env)));
        }
        QVERIFY(!ProgramLockTestSeam::answers(env.folder())
            || !ProgramLockTestSeam::held(env.folder()) || !QFileInfo::exists(lockPath(env)));

        QVERIFY(QTest::qWaitFor(
            [&] {
                return ProgramLockTestSeam::answers(env.folder())
                    && ProgramLockTestSeam::held(env.folder()) && QFileInfo::exists(lockPath(env));
            },
            5000));
        ProgramLock later(env.folder());
        QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(env.host.boxes.size(), 0);
        QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), lockFile);
        QCOMPARE(ProgramLockTestSeam::modeOf(place), 0700);
        QCOMPARE(ProgramLockTestSeam::modeOf(place + QLatin1Char('/') + locks.first()), 0600);
        QCOMPARE(socketsUnder(env.folder()), sockets);
    }

    // On a file system without hard links (some network shares), the lock file is claimed all
    // the same, by a rename that replaces nothing or else by a file made where there is none: a
    // stale one is taken over, nothing else is left in the folder, a start on another computer
    // finds it and asks, and it goes when its copy ends.
    void lockFileIsClaimedWithoutHardLinks_data()
    {
        QTest::addColumn<bool>("exclusiveRenames");
        QTest::newRow("no hard links") << true;
        QTest::newRow("neither hard links nor renames that replace nothing") << false;
    }
    void lockFileIsClaimedWithoutHardLinks()
    {
        QFETCH(bool, exclusiveRenames);
        PlayedFileSystem fileSystem;
        fileSystem.hardLinks = false;
        fileSystem.exclusiveRenames = exclusiveRenames;
        TestEnvironment env;
        env.writeFile(ProgramLockTestSeam::lockFileName(),
            QByteArray::number(endedPid) + '\n' + Here + "\nhere\n");
        {
            const std::unique_ptr<ProgramLock> first = lockOn(env.folder(), Here, fileSystem);
            QCOMPARE(first->endingStatus(0ms), std::nullopt);
            const QByteArray claimed = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                + Here + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
            QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), claimed);
            QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden),
                QStringList { ProgramLockTestSeam::lockFileName() });

            env.host.answers.enqueue(MsgAnswer::No);
            const std::unique_ptr<ProgramLock> there = lockOn(env.folder(), There, fileSystem);
            QCOMPARE(there->endingStatus(0ms), std::optional<int>(1));
            QCOMPARE(env.host.boxes.size(), 1);
            QCOMPARE(env.host.lastText(), questionNaming(QSysInfo::machineHostName()));
            QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), claimed);
        }
        QVERIFY(!QFileInfo::exists(lockPath(env)));
    }

    // Two starts at the same moment: exactly one runs. On one computer the other hands over to
    // it; on two computers that share the folder the other finds the lock file taken, also when
    // both take over a stale one (cut short) at once.
    void twoStartsAtOnceOneRuns_data()
    {
        QTest::addColumn<QByteArray>("secondMachine");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<Start>("loser");
        // Without hard links; false also without renames that replace nothing.
        QTest::addColumn<std::optional<bool>>("withoutHardLinks");
        const std::optional<bool> links;
        QTest::newRow("one computer") << Here << QByteArray() << Start::HandedOver << links;
        QTest::newRow("two computers") << There << QByteArray() << Start::HeldElsewhere << links;
        QTest::newRow("two computers, a stale lock file")
            << There << QByteArray("12") << Start::HeldElsewhere << links;
        QTest::newRow("two computers without hard links")
            << There << QByteArray() << Start::HeldElsewhere << std::optional(true);
        QTest::newRow("two computers without hard links, a stale lock file")
            << There << QByteArray("12") << Start::HeldElsewhere << std::optional(true);
        QTest::newRow("two computers without hard links or exclusive renames")
            << There << QByteArray() << Start::HeldElsewhere << std::optional(false);
        QTest::newRow("two computers without hard links or exclusive renames, a stale lock file")
            << There << QByteArray("12") << Start::HeldElsewhere << std::optional(false);
    }
    void twoStartsAtOnceOneRuns()
    {
        QFETCH(QByteArray, secondMachine);
        QFETCH(QByteArray, left);
        QFETCH(Start, loser);
        QFETCH(std::optional<bool>, withoutHardLinks);
        PlayedFileSystem fileSystem;
        if (withoutHardLinks) {
            fileSystem.hardLinks = false;
            fileSystem.exclusiveRenames = *withoutHardLinks;
        }
        TestEnvironment env;
        for (int round = 0; round < 20; ++round) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            if (!left.isEmpty()) {
                QFile stale(folder.filePath(ProgramLockTestSeam::lockFileName()));
                QVERIFY(stale.open(QIODevice::WriteOnly));
                QCOMPARE(stale.write(left), left.size());
            }
            const std::array<QByteArray, 2> machines { Here, secondMachine };
            std::array<Start, 2> started {};
            std::latch claiming(2), ending(2);
            std::array<std::unique_ptr<QThread>, 2> starts;
            for (int i = 0; i < 2; ++i) {
                starts[i].reset(QThread::create([&, i] {
                    const std::unique_ptr<ProgramLock> lock
                        = lockOn(folder.path(), machines[i], fileSystem);
                    claiming.arrive_and_wait();
                    started[i] = ProgramLockTestSeam::start(*lock, 2000ms);
                    // The copy that runs answers the other's request meanwhile.
                    ending.count_down();
                    (void)QTest::qWaitFor([&] { return ending.try_wait(); }, 20000);
                }));
                starts[i]->start();
            }
            for (const auto &start : starts)
                QVERIFY(start->wait(10000));
            const Start first = started[0], second = started[1];
            QCOMPARE(int(first == Start::Runs) + int(second == Start::Runs), 1);
            QCOMPARE(first == Start::Runs ? second : first, loser);
        }
    }

    // Whoever else uses the computer cannot decide what a start does: names the program's user
    // id and folder let anyone work out and take (in the system's abstract socket namespace,
    // where a name needs no rights) change nothing. The first start runs without a question,
    // the later one hands over to it, and the outsider gets no connection. Played by the test's
    // own user, who acts only on what another user could know, and by another user.
    void namesAnOutsiderCouldTakeChangeNothing_data()
    {
        QTest::addColumn<bool>("anotherUser");
        QTest::newRow("what another user could know") << false;
        QTest::newRow("another user") << true;
    }
    void namesAnOutsiderCouldTakeChangeNothing()
    {
        QFETCH(bool, anotherUser);
        if (anotherUser && ::getuid() != 0)
            QSKIP("acting as another user needs root");
        TestEnvironment env;
        outsider::HoldingNames outsider(
            anotherUser ? outsider::Stranger : ::getuid(), env.folder());
        QVERIFY(outsider.ready());
        ProgramLock first(env.folder());
        QCOMPARE(first.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        ProgramLock later(env.folder());
        QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(env.host.boxes.size(), 0);
        QCOMPARE(outsider.connectionsTaken(), 0);
    }

    // Another user cannot reach what the lock keeps, even knowing where it is: the running
    // copy's socket takes no connection, the computer's lock cannot be held, nothing can be put
    // beside them; the user's own later start is still answered, once.
    void anotherUserCannotReachTheRunningCopy()
    {
        if (::getuid() != 0)
            QSKIP("acting as another user needs root");
        TestEnvironment env;
        // The program folder, as a home folder's usually is, open to everyone for reading.
        QVERIFY(QFile::setPermissions(env.folder(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        ProgramLock running(env.folder());
        QCOMPARE(running.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&running, &ProgramLock::comeForwardAsked);
        QList<QByteArray> paths;
        for (const QString &path : everythingUnder(env.folder())) {
            if (path != env.folder() && path != lockPath(env))
                paths << QFile::encodeName(path);
        }
        QVERIFY(!socketsUnder(env.folder()).isEmpty());
        // Counts what the outsider reached: a connection, a lock, a file made.
        outsider::Child stranger(
            outsider::Stranger, [] { return 0; },
            [&paths] {
                int reached = 0;
                for (const QByteArray &path : std::as_const(paths)) {
                    sockaddr_un address {};
                    address.sun_family = AF_UNIX;
                    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
                    const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
                    reached += ::connect(socket, reinterpret_cast<const sockaddr *>(&address),
                                   sizeof address)
                        == 0;
                    const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
                    reached += file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0;
                    const QByteArray beside = path + ".outsider";
                    reached += ::open(beside.constData(), O_CREAT | O_EXCL | O_WRONLY, 0666) >= 0;
                }
                return reached;
            });
        QVERIFY(stranger.ready());
        QCOMPARE(stranger.finish(), 0);
        ProgramLock later(env.folder());
        QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
        QCOMPARE(asked.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(asked.size(), 1);
    }

    // The lock's private folder found open to others (its modes opened by hand or by a restore,
    // also while a copy runs) is closed again, and its lock file with it: the later start still
    // reaches the running copy, and no question is asked.
    void privateFolderOpenToOthersIsClosedAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("whileRunning");
        QTest::newRow("go+rX before the start") << 0755 << false;
        QTest::newRow("go+rX while a copy runs") << 0755 << true;
        QTest::newRow("open to all while a copy runs") << 0777 << true;
        QTest::newRow("group only") << 0750 << false;
        QTest::newRow("passable by others") << 0711 << false;
    }
    void privateFolderOpenToOthersIsClosedAgain()
    {
        QFETCH(int, mode);
        QFETCH(bool, whileRunning);
        TestEnvironment env;
        const QByteArray place = QFile::encodeName(privateFolder(env));
        const QByteArray lockFile = place + "/machine-here.lock";
        std::unique_ptr<ProgramLock> first;
        if (whileRunning) {
            first = lockOn(env.folder());
            QCOMPARE(first->endingStatus(0ms), std::nullopt);
            QCOMPARE(::chmod(lockFile.constData(), 0644), 0);
        } else {
            QCOMPARE(::mkdir(place.constData(), 0700), 0);
        }
        QCOMPARE(::chmod(place.constData(), mode_t(mode)), 0);
        if (!whileRunning) {
            first = lockOn(env.folder());
            QCOMPARE(first->endingStatus(0ms), std::nullopt);
        }
        QSignalSpy asked(first.get(), &ProgramLock::comeForwardAsked);
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        QCOMPARE(later->endingStatus(0ms), std::optional<int>(0));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(ProgramLockTestSeam::modeOf(QFile::decodeName(place)), 0700);
        QCOMPARE(ProgramLockTestSeam::modeOf(QFile::decodeName(lockFile)), 0600);
        QCOMPARE(env.host.boxes.size(), 0);
    }

    // Where the private folder cannot be used (a symbolic link in its place, a folder of another
    // user's or with a file of another user's in it, a file system that keeps no modes), the
    // first start runs without a word and puts nothing into it, and holds the program folder
    // instead: a later start tells why it cannot reach the copy and asks; No ends it with
    // status 1, Yes starts it.
    void privateFolderThatCannotBeUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<std::optional<int>>("status");
        const QString link = QStringLiteral("%1 is not a folder.");
        const QString foreign = QStringLiteral("the folder %1 belongs to another user.");
        const QString kept = QStringLiteral(
            "the folder %1 is open to other users, and its permissions cannot be changed.");
        const QString foreignFile = QStringLiteral("the file %1 belongs to another user.");
        const std::optional<int> runs;
        QTest::newRow("symbolic link, No") << "link" << link << MsgAnswer::No << std::optional(1);
        QTest::newRow("symbolic link, Yes") << "link" << link << MsgAnswer::Yes << runs;
        QTest::newRow("another user's, No")
            << "foreign" << foreign << MsgAnswer::No << std::optional(1);
        QTest::newRow("another user's, Yes") << "foreign" << foreign << MsgAnswer::Yes << runs;
        QTest::newRow("modes not kept, No") << "kept" << kept << MsgAnswer::No << std::optional(1);
        QTest::newRow("modes not kept, Yes") << "kept" << kept << MsgAnswer::Yes << runs;
        QTest::newRow("lock file of another user's, No")
            << "foreign file" << foreignFile << MsgAnswer::No << std::optional(1);
    }
    void privateFolderThatCannotBeUsed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QFETCH(MsgAnswer, answer);
        QFETCH(std::optional<int>, status);
        if (kind.startsWith(QLatin1String("foreign")) && ::getuid() != 0)
            QSKIP("giving a folder or a file to another user needs root");
        TestEnvironment env;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString place = privateFolder(env);
        const QByteArray placeName = QFile::encodeName(place);
        QString planted = place;
        QString named = place;
        PlayedFileSystem fileSystem;
        fileSystem.modesKept = kind != QLatin1String("kept");
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere.path(), place));
            planted = elsewhere.path();
        } else {
            QCOMPARE(::mkdir(placeName.constData(), 0700), 0);
            if (kind == QLatin1String("kept"))
                QCOMPARE(::chmod(placeName.constData(), 0755), 0);
            if (kind == QLatin1String("foreign"))
                QCOMPARE(::chown(placeName.constData(), outsider::Stranger, outsider::Stranger), 0);
            if (kind == QLatin1String("foreign file")) {
                named = place + QStringLiteral("/machine-here.lock");
                const QByteArray file = QFile::encodeName(named);
                const int fd = ::open(file.constData(), O_CREAT | O_WRONLY, 0600);
                QVERIFY(fd >= 0);
                ::close(fd);
                QCOMPARE(::chown(file.constData(), outsider::Stranger, outsider::Stranger), 0);
            }
        }
        const QStringList before = everythingUnder(planted);
        struct stat was;
        QCOMPARE(::lstat(placeName.constData(), &was), 0);

        const std::unique_ptr<ProgramLock> first = lockOn(env.folder(), Here, fileSystem);
        QCOMPARE(first->endingStatus(0ms), std::nullopt);
        QCOMPARE(env.host.boxes.size(), 0);
        QVERIFY(ProgramLockTestSeam::held(env.folder(), Here));
        env.host.answers.enqueue(answer);
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder(), Here, fileSystem);
        QCOMPARE(later->endingStatus(0ms), status);
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
        QCOMPARE(env.host.lastText(), UnsureQuestion.arg(why.arg(named)));
        QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::YesNo);
        QCOMPARE(env.host.boxes.last().spec.defaultButton, 2);

        QCOMPARE(everythingUnder(planted), before);
        struct stat now;
        QCOMPARE(::lstat(placeName.constData(), &now), 0);
        QCOMPARE(now.st_mode, was.st_mode);
        QCOMPARE(now.st_uid, was.st_uid);
    }

    // A copy that started without a private folder and one that started with it find each
    // other, whichever came first: the later start cannot reach the copy and asks.
    void copiesWithAndWithoutPrivateFolderFindEachOther_data()
    {
        QTest::addColumn<bool>("firstHasIt");
        QTest::addColumn<QString>("why");
        QTest::newRow("first without, later with")
            << false
            << QStringLiteral("the copy that holds the program folder %1 cannot be reached.");
        QTest::newRow("first with, later without") << true << QStringLiteral("%1 is not a folder.");
    }
    void copiesWithAndWithoutPrivateFolderFindEachOther()
    {
        QFETCH(bool, firstHasIt);
        QFETCH(QString, why);
        TestEnvironment env;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString place = privateFolder(env);
        const QString moved = place + QStringLiteral(".moved");
        if (!firstHasIt)
            QVERIFY(QFile::link(elsewhere.path(), place));
        const std::unique_ptr<ProgramLock> first = lockOn(env.folder());
        QCOMPARE(first->endingStatus(0ms), std::nullopt);
        if (firstHasIt) {
            QVERIFY(QFile::rename(place, moved));
            QVERIFY(QFile::link(elsewhere.path(), place));
        } else {
            QVERIFY(QFile::remove(place));
        }
        env.host.answers.enqueue(MsgAnswer::No);
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        QCOMPARE(later->endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(
            env.host.lastText(), UnsureQuestion.arg(why.arg(firstHasIt ? place : env.folder())));
    }

    // Another user who holds the program folder locked (where it is open to others, as on a
    // file system that keeps no modes) can neither keep the user out nor have a start run
    // unasked: the start asks, and Yes starts it.
    void anotherUserHoldingTheProgramFolderOnlyMakesAStartAsk()
    {
        if (::getuid() != 0)
            QSKIP("acting as another user needs root");
        TestEnvironment env;
        QCOMPARE(::chmod(QFile::encodeName(env.folder()).constData(), 0755), 0);
        const QByteArray folder = QFile::encodeName(env.folder());
        outsider::Child stranger(
            outsider::Stranger,
            [&folder] {
                const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
                return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1;
            },
            [] { return 0; });
        QVERIFY(stranger.ready());
        env.host.answers.enqueue(MsgAnswer::Yes);
        const std::unique_ptr<ProgramLock> lock = lockOn(env.folder());
        QCOMPARE(lock->endingStatus(0ms), std::nullopt);
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(),
            UnsureQuestion.arg(
                QStringLiteral("the copy that holds the program folder %1 cannot be reached.")
                    .arg(env.folder())));
        QCOMPARE(stranger.finish(), 0);
    }

    // A copy here that holds the lock but cannot be reached (its socket removed, something else
    // in its place, a read-only folder where it could make none) keeps it: a later start ends
    // with status 1 and says why. In a read-only folder it says so at once.
    void copyHereThatCannotBeReachedIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("socket removed") << QStringLiteral("removed");
        QTest::newRow("a folder in the socket's place") << QStringLiteral("folder");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }
    void copyHereThatCannotBeReachedIsNamed()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        const QString socket = privateFolder(env) + QStringLiteral("/machine-here.socket");
        {
            const std::unique_ptr<ProgramLock> once = lockOn(env.folder());
            QCOMPARE(once->endingStatus(0ms), std::nullopt);
            QCOMPARE(socketsUnder(env.folder()), QStringList { socket });
        }
        QString why = QStringLiteral("it does not answer.");
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(socket));
        std::optional<ReadOnlyMount> readOnly;
        if (kind == QLatin1String("read-only")) {
            readOnly.emplace(env.folder(), QStringList { privateFolder(env) });
            if (!readOnly->ready())
                QSKIP("this system cannot make a folder read-only for the test");
            why = QStringLiteral("the folder %1 is read-only.").arg(env.folder());
        }
        const std::unique_ptr<ProgramLock> first = lockOn(env.folder());
        QCOMPARE(first->endingStatus(0ms), std::nullopt);
        if (kind == QLatin1String("removed")) {
            QVERIFY(QFile::remove(socket));
            why = QStringLiteral("the file it is reached through, %1, is missing.").arg(socket);
        }
        QVERIFY(ProgramLockTestSeam::held(env.folder(), Here));
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        QElapsedTimer took;
        took.start();
        StandardError standardError;
        QCOMPARE(later->endingStatus(readOnly ? ProgramLock::DefaultPatience : 0ms),
            std::optional<int>(1));
        if (readOnly)
            QVERIFY(took.elapsed() < ProgramLock::DefaultPatience.count());
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Pastimo"));
        const QString text = CannotBringForward.arg(why);
        QCOMPARE(env.host.lastText(), text);
        // Said on the standard error as well, a line a line.
        QCOMPARE(standardError.text(), QString(text).replace(u'\r', u'\n') + u'\n');
        QCOMPARE(env.host.boxes.last().spec.buttons, MsgButtons::OKOnly);
        QCOMPARE(env.host.boxes.last().spec.icon, MsgIcon::Exclamation);
    }

    // A copy here that took the request to come forward and does not answer (it hangs, played
    // by a copy the test stops) is named, with what the user can do, and the start asks whether
    // to wait for it longer. No ends the start with status 1, and it says why on its standard
    // error too; Yes waits again: for the copy's answer when it runs on meanwhile (status 0,
    // silent), else it asks again; where the copy ended meanwhile, nothing holds the folder any
    // more and the start runs. It never starts beside a copy that runs.
    void copyThatDoesNotAnswerIsNamed_data()
    {
        QTest::addColumn<QList<MsgAnswer>>("answers");
        // What becomes of the copy while the first question is shown.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<std::optional<int>>("status");
        const QList<MsgAnswer> yes { MsgAnswer::Yes };
        QTest::newRow("No") << QList<MsgAnswer> { MsgAnswer::No } << QString() << std::optional(1);
        QTest::newRow("Yes, then No")
            << QList<MsgAnswer> { MsgAnswer::Yes, MsgAnswer::No } << QString() << std::optional(1);
        QTest::newRow("Yes, and it answers meanwhile")
            << yes << QStringLiteral("resumed") << std::optional(0);
        QTest::newRow("Yes, and it was ended meanwhile")
            << yes << QStringLiteral("ended") << std::optional<int>();
    }
    void copyThatDoesNotAnswerIsNamed()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(QString, meanwhile);
        QFETCH(std::optional<int>, status);
        TestEnvironment env;
        CopyHere copy(env.folder(), false);
        QVERIFY(copy.ready());
        env.writeFile(ProgramLockTestSeam::lockFileName(), copy.lockFile());
        const pid_t pid = copy.pid();
        QVERIFY(copy.stop());
        for (const MsgAnswer answer : answers)
            env.host.answers.enqueue(answer);
        int finished = -2;
        env.host.onMessageBox = [&](const MessageBoxSpec &) {
            if (env.host.boxes.size() > 1 || meanwhile.isEmpty())
                return;
            if (meanwhile == QLatin1String("resumed"))
                copy.resume();
            else
                ::kill(pid, SIGKILL);
            finished = copy.finish();
        };

        StandardError standardError;
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        const std::optional<int> ended = later->endingStatus(0ms, 0ms);
        const QString said = standardError.text();
        QCOMPARE(ended, status);
        QCOMPARE(env.host.boxes.size(), answers.size());
        for (const FakeHost::Box &box : std::as_const(env.host.boxes)) {
            QCOMPARE(box.spec.title, QStringLiteral("Pastimo"));
            QCOMPARE(box.spec.icon, MsgIcon::Exclamation);
            QCOMPARE(box.spec.buttons, MsgButtons::YesNo);
            QCOMPARE(box.spec.defaultButton, 2);
            QCOMPARE(box.spec.text, NotResponding.arg(pid).arg(env.folder()));
        }
        if (status == 1) {
            QCOMPARE(said,
                QStringLiteral("Pastimo did not start: the copy already open for this user on "
                               "this computer, process %1 for the program folder \"%2\", is not "
                               "responding.\n")
                    .arg(pid)
                    .arg(env.folder()));
            QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), copy.lockFile());
            // The request is still in the copy's queue: resumed, it answers it.
            copy.resume();
            QCOMPARE(copy.finish(), 0);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(finished, meanwhile == QLatin1String("resumed") ? 0 : -1);
        }
        if (!status) {
            QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()).split('\n').value(0),
                QByteArray::number(QCoreApplication::applicationPid()));
        }
    }

    // A copy that answers is reached, and the start ends with status 0 without a word: one that
    // answers at once, one that answers late but within the time the start waits (stopped when
    // the request comes, and resumed while the start waits), and one whose coming forward waits
    // for the end of a wait for the window manager that ends while the start waits.
    void copyThatAnswersIsReached_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("at once") << QStringLiteral("at once");
        QTest::newRow("late, resumed") << QStringLiteral("resumed");
        QTest::newRow("after a wait for the window manager") << QStringLiteral("window manager");
    }
    void copyThatAnswersIsReached()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        std::optional<CopyHere> copy;
        std::unique_ptr<ProgramLock> running;
        std::optional<QSignalSpy> asked;
        std::optional<WindowManagerWait> wait;
        if (kind == QLatin1String("window manager")) {
            running = lockOn(env.folder());
            QCOMPARE(running->endingStatus(0ms), std::nullopt);
            asked.emplace(running.get(), &ProgramLock::comeForwardAsked);
            wait.emplace();
            // Ended from the start's wait, once the request has come.
            QTimer::singleShot(0, [&wait] { wait.reset(); });
        } else {
            copy.emplace(env.folder(), false);
            QVERIFY(copy->ready());
            env.writeFile(ProgramLockTestSeam::lockFileName(), copy->lockFile());
            if (kind == QLatin1String("resumed")) {
                QVERIFY(copy->stop());
                QTimer::singleShot(0, [&copy] { copy->resume(); });
            }
        }

        StandardError standardError;
        const std::unique_ptr<ProgramLock> later = lockOn(env.folder());
        QCOMPARE(later->endingStatus(0ms), std::optional<int>(0));
        QCOMPARE(standardError.text(), QString());
        QCOMPARE(env.host.boxes.size(), 0);
        if (copy)
            QCOMPARE(copy->finish(), 0);
        if (asked)
            QCOMPARE(asked->size(), 1);
    }

    // The running copy answers a request to come forward only once it has come forward: one that
    // comes while the copy waits for the window manager is taken, and answered after the wait,
    // once the step that brings the copy forward has run.
    void copyAnswersOnceItCameForward()
    {
        TestEnvironment env;
        ProgramLock running(env.folder());
        QCOMPARE(running.endingStatus(0ms), std::nullopt);
        std::optional<WindowManagerWait> wait(std::in_place);
        ProgramLockTestSeam::Request request(env.folder());
        QVERIFY(request.sent());
        int steps = 0;
        bool answeredBefore = false;
        connect(&running, &ProgramLock::comeForwardAsked, this, [&] {
            ++steps;
            answeredBefore = request.answered();
        });
        // The copy takes the request in, and holds its step back.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(steps, 0);
        QVERIFY(!request.answered());

        wait.reset();
        QTRY_VERIFY(request.answered());
        QCOMPARE(steps, 1);
        QVERIFY(!answeredBefore);
    }

    // Taking a stale lock file over never overwrites a claim another computer makes meanwhile:
    // one put in the stale file's place after it was read (before it is moved aside), or linked
    // to the name after the stale file was moved aside, stays as it was, and the start asks.
    // Nothing else is left behind.
    void staleLockFileIsTakenOverInOneStep_data()
    {
        QTest::addColumn<PlayedFileSystem::Moment>("moment");
        QTest::newRow("claim in its place after it was read")
            << PlayedFileSystem::Moment::BeforeMovingAside;
        QTest::newRow("claim after it was moved aside")
            << PlayedFileSystem::Moment::AfterMovingAside;
    }
    void staleLockFileIsTakenOverInOneStep()
    {
        QFETCH(PlayedFileSystem::Moment, moment);
        TestEnvironment env;
        env.writeFile(ProgramLockTestSeam::lockFileName(),
            QByteArray::number(endedPid) + '\n' + Here + "\nhere\n");
        const QByteArray claim = "4242\n" + There + "\nthere\n";
        PlayedFileSystem fileSystem;
        int claims = 0;
        fileSystem.aroundMovingAside = [&](PlayedFileSystem::Moment at) {
            if (at == moment && claims == 0) {
                ++claims;
                claimFromThere(env, claim);
            }
        };
        const std::unique_ptr<ProgramLock> lock = lockOn(env.folder(), Here, fileSystem);
        env.host.answers.enqueue(MsgAnswer::No);
        QCOMPARE(lock->endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(claims, 1);
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(), questionNaming(QStringLiteral("there")));
        QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), claim);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files | QDir::Hidden),
            QStringList { ProgramLockTestSeam::lockFileName() });
    }

    // Yes takes over the lock file the user was asked about, not a new claim that computer
    // makes before the take-over: that one is asked about again, and No keeps it.
    void newClaimAfterTheAnswerIsAskedAbout()
    {
        TestEnvironment env;
        env.writeFile(ProgramLockTestSeam::lockFileName(), "4242\n" + There + "\nthere\n");
        const QByteArray newer = "4343\n" + There + "\nthere\n";
        PlayedFileSystem fileSystem;
        int moves = 0;
        fileSystem.aroundMovingAside = [&](PlayedFileSystem::Moment at) {
            // The take-over the user agreed to is the first to move a lock file aside.
            if (at == PlayedFileSystem::Moment::BeforeMovingAside && ++moves == 1)
                claimFromThere(env, newer);
        };
        const std::unique_ptr<ProgramLock> lock = lockOn(env.folder(), Here, fileSystem);
        env.host.answers.enqueue(MsgAnswer::Yes);
        env.host.answers.enqueue(MsgAnswer::No);
        QCOMPARE(lock->endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(moves, 1);
        QCOMPARE(env.host.boxes.size(), 2);
        QCOMPARE(env.host.boxes.at(0).spec.text, questionNaming(QStringLiteral("there")));
        QCOMPARE(env.host.boxes.at(1).spec.text, questionNaming(QStringLiteral("there")));
        QCOMPARE(env.readFile(ProgramLockTestSeam::lockFileName()), newer);
    }

    // Coming forward brings back the program's window the user had last, out of its minimized
    // state and active again, while a window the program keeps hidden stays hidden; with a modal
    // window open, that window comes forward.
    void comingForwardShowsTheWindowTheUserHad()
    {
        QWidget hiddenMain;
        hiddenMain.setGeometry(40, 30, 300, 200);
        ActivationTracker::markOwn(&hiddenMain);
        QWidget activity;
        activity.setGeometry(60, 50, 300, 200);
        ActivationTracker::markOwn(&activity);
        activity.show();
        activity.activateWindow();
        QVERIFY(becameActive(&activity));
        activity.showMinimized();
        // Another program takes the desktop.
        QWidget otherProgram;
        otherProgram.setGeometry(80, 70, 300, 200);
        otherProgram.show();
        otherProgram.activateWindow();
        QVERIFY(becameActive(&otherProgram));

        bringProgramForward();
        QVERIFY(becameActive(&activity));
        QVERIFY(!activity.isMinimized());
        QVERIFY(!hiddenMain.isVisible());

        QDialog modal(nullptr);
        modal.setModal(true);
        modal.show();
        QVERIFY(becameActive(&modal));
        otherProgram.activateWindow();
        QVERIFY(becameActive(&otherProgram));
        bringProgramForward();
        QVERIFY(becameActive(&modal));
    }
};

QTEST_MAIN(TestProgramLock)
#include "tst_programlock.moc"
