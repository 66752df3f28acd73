// One running program per program folder: a later start finds the running copy, asks it to come
// forward and ends; the copy that runs gets the request and brings its window forward. A lock
// file left by a copy that has ended never keeps the user out.
#include "ActivationTracker.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "ProgramLock.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pastimo;
using namespace std::chrono_literals;

namespace {

// Waits (briefly) until a window is the active one.
bool becameActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

QString lockPath(const TestEnvironment &env)
{
    return env.folder() + QLatin1Char('/') + ProgramLock::lockFileName();
}

// Who the lock file of a case names.
enum class Owner { EndedProcess, RunningSleep, ThisProcess };

// A user without rights of ours, as whom a forked child acts.
constexpr uid_t Stranger = 65534;

// A socket bound to the abstract address of a name, as the program builds it.
int abstractSocket(const QByteArray &name, bool bind)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    const auto *where = reinterpret_cast<const sockaddr *>(&address);
    const bool done = bind ? ::bind(fd, where, length) == 0 && ::listen(fd, 4) == 0
                           : ::connect(fd, where, length) == 0;
    return done ? fd : -1;
}

// Runs a step in a forked child that has become another user; the step's result is the child's
// exit status. Only system calls run in the child.
template <typename Step> pid_t asStranger(Step step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(Stranger) != 0 || ::setuid(Stranger) != 0)
            ::_exit(99);
        ::_exit(step());
    }
    return child;
}

int exitStatus(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Q_DECLARE_METATYPE(Owner)
Q_DECLARE_METATYPE(ProgramLock::Start)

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

    // A second start while the first runs ends at once and asks the first to come forward; a
    // third does the same; neither takes the lock from the copy that runs.
    void laterStartHandsOverToTheRunningCopy()
    {
        TestEnvironment env;
        ProgramLock first(env.folder());
        QCOMPARE(first.start(0ms), ProgramLock::Start::Runs);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        for (int start = 2; start <= 3; ++start) {
            ProgramLock later(env.folder());
            QCOMPARE(later.start(0ms), ProgramLock::Start::HandedOver);
            QVERIFY(asked.wait(5000));
            QCOMPARE(asked.size(), start - 1);
        }
        QVERIFY(QFileInfo::exists(lockPath(env)));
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
            QCOMPARE(first.start(0ms), ProgramLock::Start::Runs);
            ProgramLock elsewhere(other.path());
            QCOMPARE(elsewhere.start(0ms), ProgramLock::Start::Runs);
            QVERIFY(ProgramLock::answers(env.folder()));
        }
        QVERIFY(!QFileInfo::exists(lockPath(env)));
        QVERIFY(!ProgramLock::answers(env.folder()));
        ProgramLock next(env.folder());
        QCOMPARE(next.start(0ms), ProgramLock::Start::Runs);
        ProgramLock after(env.folder());
        QCOMPARE(after.start(0ms), ProgramLock::Start::HandedOver);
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
        QCOMPARE(first.start(0ms), ProgramLock::Start::Runs);
        QSignalSpy asked(&first, &ProgramLock::comeForwardAsked);
        if (laterHasRuntimeFolder)
            qputenv("XDG_RUNTIME_DIR", laterRuntime.path().toLocal8Bit());
        else
            qunsetenv("XDG_RUNTIME_DIR");
        ProgramLock later(env.folder());
        const ProgramLock::Start started = later.start(0ms);
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(started, ProgramLock::Start::HandedOver);
        QVERIFY(asked.wait(5000));
    }

    // What a lock file left in the folder says decides, and nothing needs to be written to
    // decide it: a lock of this computer whose process has ended, runs another program now, or
    // is this very process is stale and the start runs, also when the folder takes no write (a
    // full disk); a lock of another computer, or of a copy that runs here, is not taken unless
    // the user asks, and a running copy's never. A lock file the start could write names it.
    void lockFileLeftInTheFolder_data()
    {
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("thisComputer");
        QTest::addColumn<bool>("writesFail");
        QTest::addColumn<ProgramLock::Start>("started");
        QTest::addColumn<bool>("runsAfterAll");
        const auto Runs = ProgramLock::Start::Runs;
        const auto Unanswered = ProgramLock::Start::Unanswered;
        QTest::newRow("ended process")
            << Owner::EndedProcess << "pastimo" << true << false << Runs << true;
        QTest::newRow("ended process, full disk")
            << Owner::EndedProcess << "pastimo" << true << true << Runs << true;
        QTest::newRow("number now of another program")
            << Owner::RunningSleep << "pastimo" << true << false << Runs << true;
        QTest::newRow("number now of another program, full disk")
            << Owner::RunningSleep << "pastimo" << true << true << Runs << true;
        QTest::newRow("this very process (from before a restart)")
            << Owner::ThisProcess << "pastimo" << true << false << Runs << true;
        QTest::newRow("another computer")
            << Owner::EndedProcess << "pastimo" << false << false << Unanswered << true;
        QTest::newRow("another computer, full disk")
            << Owner::EndedProcess << "pastimo" << false << true << Unanswered << true;
        QTest::newRow("a copy running here")
            << Owner::RunningSleep << "sleep" << true << false << Unanswered << false;
    }
    void lockFileLeftInTheFolder()
    {
        QFETCH(Owner, owner);
        QFETCH(QString, program);
        QFETCH(bool, thisComputer);
        QFETCH(bool, writesFail);
        QFETCH(ProgramLock::Start, started);
        QFETCH(bool, runsAfterAll);
        const qint64 pid = owner == Owner::EndedProcess ? endedPid
            : owner == Owner::RunningSleep              ? sleeper.processId()
                                                        : QCoreApplication::applicationPid();
        const QString host
            = thisComputer ? QSysInfo::machineHostName() : QStringLiteral("another-computer");
        const QByteArray left
            = QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
        TestEnvironment env;
        env.writeFile(ProgramLock::lockFileName(), left);
        {
            std::optional<FailingWrites> fullDisk;
            if (writesFail)
                fullDisk.emplace(0);
            ProgramLock lock(env.folder());
            const ProgramLock::Start got = lock.start(0ms);
            QCOMPARE(got, started);
            if (got == ProgramLock::Start::Unanswered)
                QCOMPARE(lock.takeOver(), runsAfterAll);
            if (runsAfterAll && !writesFail) {
                const QList<QByteArray> lines
                    = env.readFile(ProgramLock::lockFileName()).split('\n');
                QCOMPARE(lines.value(0), QByteArray::number(QCoreApplication::applicationPid()));
                QCOMPARE(lines.value(2), QSysInfo::machineHostName().toUtf8());
            } else {
                QCOMPARE(env.readFile(ProgramLock::lockFileName()), left);
            }
            if (runsAfterAll) {
                ProgramLock later(env.folder());
                QCOMPARE(later.start(0ms), ProgramLock::Start::HandedOver);
            }
        }
        // A copy that wrote its lock file takes it away when it ends; another's stays.
        QCOMPARE(QFileInfo::exists(lockPath(env)), !runsAfterAll || writesFail);
    }

    // A lock file cut short (its copy ended while writing it) names no owner: the start runs.
    void lockFileCutShortIsStale()
    {
        TestEnvironment env;
        env.writeFile(ProgramLock::lockFileName(), "12");
        ProgramLock lock(env.folder());
        QCOMPARE(lock.start(0ms), ProgramLock::Start::Runs);
    }

    // Only the user's own start may bring the running copy forward: a request from another
    // user is refused, and the user's next request is answered once.
    void requestOfAnotherUserIsRefused()
    {
        if (::getuid() != 0)
            QSKIP("acting as another user needs root");
        TestEnvironment env;
        ProgramLock running(env.folder());
        QCOMPARE(running.start(0ms), ProgramLock::Start::Runs);
        QSignalSpy asked(&running, &ProgramLock::comeForwardAsked);
        const QByteArray name = ProgramLock::socketName(env.folder());
        const pid_t stranger = asStranger([&name] {
            const int fd = abstractSocket(name, false);
            return fd >= 0 && ::send(fd, "come forward\n", 13, MSG_NOSIGNAL) == 13 ? 0 : 1;
        });
        QCOMPARE(exitStatus(stranger), 0);
        ProgramLock later(env.folder());
        QCOMPARE(later.start(0ms), ProgramLock::Start::HandedOver);
        QVERIFY(asked.wait(5000));
        QCoreApplication::processEvents();
        QCOMPARE(asked.size(), 1);
    }

    // A start trusts only a listener of its own user: a socket of another user's under the
    // program's name gets no request, and the start runs.
    void listenerOfAnotherUserIsNotTrusted()
    {
        if (::getuid() != 0)
            QSKIP("acting as another user needs root");
        TestEnvironment env;
        const QByteArray name = ProgramLock::socketName(env.folder());
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        // The stranger listens, says so, and exits with the bytes of the one request it gets.
        const pid_t stranger = asStranger([&name, &ready] {
            const int fd = abstractSocket(name, true);
            if (fd < 0 || ::write(ready[1], "r", 1) != 1)
                return 98;
            const timeval wait { 10, 0 };
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            const int caller = ::accept(fd, nullptr, nullptr);
            ::setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char got[64];
            const ssize_t bytes = caller >= 0 ? ::recv(caller, got, sizeof got, 0) : -1;
            return int(bytes < 0 ? 97 : bytes);
        });
        char readyByte = 0;
        QCOMPARE(::read(ready[0], &readyByte, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        ProgramLock later(env.folder());
        QCOMPARE(later.start(0ms), ProgramLock::Start::Runs);
        QCOMPARE(exitStatus(stranger), 0);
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
