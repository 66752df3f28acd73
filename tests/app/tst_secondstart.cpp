// A second start of the program while one copy runs for the same user: it brings the running
// copy's window forward and ends, so two copies never save over each other.
#include "FakeHost.h"
#include "FrameControls.h"
#include "Outsider.h"
#include "ProgramLock.h"
#include "ProgramLockTestSeam.h"
#include "ReadOnlyMount.h"
#include "StartedProgram.h"
#include "ToDo1.h"
#include "ToDo1TestSeam.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// How long a start of the real program may take to get going or to end: a start takes a
// second or two, but under the sanitizers on a machine busy with other tests it has taken more
// than ten times as long. A start that ends in a way it should not fails at once; one that
// goes on instead of ending (it has opened its windows) fails when this has passed, well within
// the time the test as a whole is given.
constexpr int ProgramMs = 60000;
// How often a wait looks again.
constexpr int LookMs = 20;

// The program itself, started as a user starts it, with a home folder of its own and the
// runtime folder of its session when one is given (empty: a shell without XDG_RUNTIME_DIR).
class ProgramRun
{
public:
    explicit ProgramRun(
        const QString &home, const std::optional<QString> &runtimeFolder = std::nullopt)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (runtimeFolder && runtimeFolder->isEmpty())
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else if (runtimeFolder)
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), *runtimeFolder);
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(PASTIMO_PROGRAM));
        process.start();
        // Known to have started from here on (its state is Running, not Starting), however
        // soon it comes to a state a test waits for.
        process.waitForStarted(ProgramMs);
    }
    // Ends the program as a crash does.
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(ProgramMs);
        }
    }
    QProcess process;
};

// Waits until a copy of the program that runs comes to a state: false at once when the copy
// ends first, or when ProgramMs have passed.
bool comesTo(QProcess &program, const std::function<bool()> &state)
{
    QDeadlineTimer deadline(ProgramMs);
    while (!state()) {
        if (program.state() == QProcess::NotRunning || program.waitForFinished(LookMs)
            || deadline.hasExpired())
            return state();
    }
    return true;
}

// A later start of the program, for a home folder where a copy runs, hands over to it: it ends
// by itself, normally, with status 0, once the copy has answered that it came forward. Empty
// when it does, else what it did. Events are taken meanwhile, so a copy that is the test's own
// answers.
QString laterStartHandsOver(
    const QString &home, const std::optional<QString> &runtimeFolder = std::nullopt)
{
    ProgramRun later(home, runtimeFolder);
    if (!QTest::qWaitFor(
            [&later] { return later.process.state() == QProcess::NotRunning; }, ProgramMs))
        return QStringLiteral("the later start did not end within %1 s").arg(ProgramMs / 1000);
    if (later.process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the later start crashed");
    if (later.process.exitCode() != 0)
        return QStringLiteral("the later start ended with status %1").arg(later.process.exitCode());
    return {};
}

// Whether a copy of the program runs for a program folder and listens for later starts.
bool listening(const QString &folder)
{
    return ProgramLockTestSeam::answers(folder);
}

// The message a later start shows when a copy of the user runs here that it cannot reach.
const QString CannotBringForward = QStringLiteral(
    "Pastimo is already open for this user on this computer, but it cannot be brought forward: "
    "%1\rSwitch to its window, or close it and start Pastimo again.");

// What a running copy tells the user when its program folder went: where what it had saved went
// (nowhere when the folder was removed), and that it keeps the user's files at the path again.
QString keptAtThePath(const QString &folder, const QString &where)
{
    const QString went = where.isEmpty()
        ? QStringLiteral("The folder Pastimo keeps your files in, \"%1\", was removed while "
                         "Pastimo was open, with what you had saved in it.")
              .arg(folder)
        : QStringLiteral("The folder Pastimo keeps your files in, \"%1\", was moved to \"%2\" "
                         "while Pastimo was open: what you had saved is there now.")
              .arg(folder, where);
    return went
        + QStringLiteral("\r\rPastimo keeps your files in \"%1\" again from now on.").arg(folder);
}

// A later start that cannot reach the running copy asks, for `reason`, whether to start all the
// same; answered No, it ends with status 1 after that one question. Empty when it does so;
// otherwise what it did instead.
QString laterStartAnsweredNo(const QString &folder, const QString &reason)
{
    TestEnvironment env;
    env.host.answers.enqueue(pastimo::MsgAnswer::No);
    pastimo::ProgramLock later(folder);
    const std::optional<int> status = later.endingStatus(0ms);
    if (status != std::optional<int>(1))
        return status ? QStringLiteral("the later start ended with status %1").arg(*status)
                      : QStringLiteral("the later start ran");
    if (env.host.boxes.size() != 1)
        return QStringLiteral("the later start showed %1 boxes").arg(env.host.boxes.size());
    const QString asked = QStringLiteral(
        "Pastimo may already be open for this user on this computer, but it cannot be reached: "
        "%1.\rStart Pastimo all the same? Only do so when it is not open: two copies would save "
        "over each other's changes.")
                              .arg(reason);
    if (env.host.lastText() != asked)
        return QStringLiteral("the later start asked \"%1\"").arg(env.host.lastText());
    return {};
}

} // namespace

class TestSecondStart : public QObject
{
    Q_OBJECT
private:
    // Each case's own home folder.
    std::unique_ptr<QTemporaryDir> homeFolder;
    QString home() const { return homeFolder->path(); }
    QString folder() const { return home() + QStringLiteral("/.local/share/Pastimo"); }
    QString privateFolder() const { return ProgramLockTestSeam::privateFolderIn(folder()); }
    QString lockFile() const
    {
        return folder() + QLatin1Char('/') + ProgramLockTestSeam::lockFileName();
    }
    QByteArray readLockFile() const
    {
        QFile file(lockFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Moves the program folder away while a copy runs, as a user or a tool does: into another
    // folder, renamed beside itself with an empty folder put in its place, the data folder above
    // it moved, or removed. Where the folder went (empty when it was removed); none when it
    // could not be moved.
    std::optional<QString> moveFolderAway(const QString &kind) const
    {
        const QString data = home() + QStringLiteral("/.local/share");
        if (kind == QLatin1String("moved aside")) {
            const QString aside = home() + QStringLiteral("/aside");
            return QDir().mkdir(aside)
                    && QFile::rename(folder(), aside + QStringLiteral("/Pastimo"))
                ? std::optional(aside + QStringLiteral("/Pastimo"))
                : std::nullopt;
        }
        if (kind == QLatin1String("renamed, an empty folder in its place")) {
            const QString renamed = folder() + QStringLiteral(".old");
            return QFile::rename(folder(), renamed) && QDir().mkdir(folder())
                ? std::optional(renamed)
                : std::nullopt;
        }
        if (kind == QLatin1String("the folder above moved")) {
            return QFile::rename(data, data + QStringLiteral(".old"))
                ? std::optional(data + QStringLiteral(".old/Pastimo"))
                : std::nullopt;
        }
        // The program makes a settings file it reads when it is missing: one made while its
        // start-up still reads them keeps the folder from going, until it is removed again.
        return QTest::qWaitFor([this] { return QDir(folder()).removeRecursively(); }, ProgramMs)
            ? std::optional(QString())
            : std::nullopt;
    }
    // Puts a file or a folder in the place of what is at a path, in one step, so that the
    // running copy cannot make it again in between; what was there goes. False when it could not.
    bool swapInPlace(const QString &path, bool folderInstead) const
    {
        const QString other = home() + QStringLiteral("/swapped");
        if (!(folderInstead ? QDir().mkdir(other) : QFile(other).open(QIODevice::WriteOnly)))
            return false;
        if (::renameat2(AT_FDCWD, QFile::encodeName(other).constData(), AT_FDCWD,
                QFile::encodeName(path).constData(), RENAME_EXCHANGE)
            != 0)
            return false;
        return QFileInfo(other).isDir() ? QDir(other).removeRecursively() : QFile::remove(other);
    }

private slots:
    void init()
    {
        homeFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(homeFolder->isValid());
    }

    // Two copies of the program on one home folder: the second start ends by itself, with
    // status 0 and without a window, while the first goes on running.
    void secondStartEndsWhileTheFirstRuns()
    {
        ProgramRun first(home());
        QVERIFY(first.process.waitForStarted(ProgramMs));
        QVERIFY(comesTo(first.process, [this] { return listening(folder()); }));

        const QString second = laterStartHandsOver(home());
        QVERIFY2(second.isEmpty(), qPrintable(second));
        QCOMPARE(first.process.state(), QProcess::Running);
        QVERIFY(listening(folder()));
    }

    // A later start from a shell with another runtime folder, or none, reaches the running copy
    // all the same: it ends with status 0 at once instead of asking whether the program runs on
    // another computer.
    void laterStartFromAnotherShellHandsOver_data()
    {
        QTest::addColumn<bool>("withRuntimeFolder");
        QTest::newRow("no XDG_RUNTIME_DIR") << false;
        QTest::newRow("another XDG_RUNTIME_DIR") << true;
    }
    void laterStartFromAnotherShellHandsOver()
    {
        QFETCH(bool, withRuntimeFolder);
        QTemporaryDir firstRuntime, secondRuntime;
        QVERIFY(firstRuntime.isValid() && secondRuntime.isValid());
        ProgramRun first(home(), firstRuntime.path());
        QVERIFY(comesTo(first.process, [this] { return listening(folder()); }));

        const QString second
            = laterStartHandsOver(home(), withRuntimeFolder ? secondRuntime.path() : QString());
        QVERIFY2(second.isEmpty(), qPrintable(second));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // A copy that was killed or terminated leaves its lock file behind; the next start takes
    // it over and runs, and a start after that hands over to it.
    void endedCopyIsTakenOver_data()
    {
        QTest::addColumn<bool>("terminated");
        QTest::newRow("SIGKILL") << false;
        QTest::newRow("SIGTERM") << true;
    }
    void endedCopyIsTakenOver()
    {
        QFETCH(bool, terminated);
        {
            ProgramRun ended(home());
            QVERIFY(comesTo(ended.process,
                [this] { return listening(folder()) && QFileInfo::exists(lockFile()); }));
            if (terminated)
                ended.process.terminate();
            else
                ended.process.kill();
            QVERIFY(ended.process.waitForFinished(ProgramMs));
        }
        QVERIFY(
            QFileInfo::exists(folder() + QLatin1Char('/') + ProgramLockTestSeam::lockFileName()));

        ProgramRun next(home());
        QVERIFY(comesTo(next.process, [this] { return listening(folder()); }));
        QCOMPARE(next.process.state(), QProcess::Running);
        const QString after = laterStartHandsOver(home());
        QVERIFY2(after.isEmpty(), qPrintable(after));
        QCOMPARE(next.process.state(), QProcess::Running);
    }

    // Whoever else uses the computer cannot keep the program from coming forward: with names
    // that anyone could work out from the user id and the folder taken beforehand (by the
    // test's own user acting only on what another user could know, and by another user), the
    // program starts, and a later start ends with status 0 at once, without a question.
    void outsiderCannotKeepTheProgramFromComingForward_data()
    {
        QTest::addColumn<bool>("anotherUser");
        QTest::newRow("what another user could know") << false;
        QTest::newRow("another user") << true;
    }
    void outsiderCannotKeepTheProgramFromComingForward()
    {
        QFETCH(bool, anotherUser);
        if (anotherUser && ::getuid() != 0)
            QSKIP("acting as another user needs root");
        QVERIFY(QDir().mkpath(folder()));
        outsider::HoldingNames outsider(anotherUser ? outsider::Stranger : ::getuid(), folder());
        QVERIFY(outsider.ready());
        ProgramRun first(home());
        QVERIFY(comesTo(first.process, [this] { return listening(folder()); }));

        const QString second = laterStartHandsOver(home());
        QVERIFY2(second.isEmpty(), qPrintable(second));
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(outsider.connectionsTaken(), 0);
    }

    // A start that finds the lock of a copy on another computer asks, and on Yes runs as the
    // program: the lock file names it, and a later start of the program hands over to it.
    void startAnsweredYesRunsAndLaterStartsReachIt()
    {
        TestEnvironment env;
        QVERIFY(QDir().mkpath(folder()));
        QFile left(lockFile());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("4242\nanother-computer-id\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        left.close();
        env.host.answers.enqueue(pastimo::MsgAnswer::Yes);
        pastimo::ProgramLock asking(folder());
        QCOMPARE(asking.endingStatus(0ms), std::nullopt);
        QCOMPARE(env.host.boxes.size(), 1);
        QVERIFY(env.host.lastText().startsWith(
            QStringLiteral("Pastimo is open for this user on another computer")));
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readLine(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        left.close();

        const QString later = laterStartHandsOver(home());
        QVERIFY2(later.isEmpty(), qPrintable(later));
    }

    // After the modes under the data folder were opened to others (`chmod -R go+rX`, before
    // the first start or while it runs), a later start still hands over to the running copy,
    // and the program folder and the lock's private folder are the user's alone again; the data
    // folder, which the program did not make, keeps its modes.
    void laterStartHandsOverAfterModesWereOpened_data()
    {
        QTest::addColumn<bool>("whileRunning");
        QTest::newRow("before the first start") << false;
        QTest::newRow("while the first runs") << true;
    }
    void laterStartHandsOverAfterModesWereOpened()
    {
        QFETCH(bool, whileRunning);
        const QString data = home() + QStringLiteral("/.local/share");
        const auto openModes = [&data] {
            return QProcess::execute("chmod", { "-R", "go+rX", data }) == 0;
        };
        std::optional<ProgramRun> first;
        first.emplace(home());
        QVERIFY(comesTo(first->process, [this] { return listening(folder()); }));
        if (!whileRunning) {
            first.reset();
            QVERIFY(openModes());
            first.emplace(home());
            QVERIFY(comesTo(first->process, [this] { return listening(folder()); }));
        } else {
            QVERIFY(openModes());
            QVERIFY(!listening(folder()));
        }

        const QString later = laterStartHandsOver(home());
        QVERIFY2(later.isEmpty(), qPrintable(later));
        QCOMPARE(first->process.state(), QProcess::Running);
        QVERIFY(listening(folder()));
        QCOMPARE(ProgramLockTestSeam::modeOf(folder()), 0700);
        QCOMPARE(ProgramLockTestSeam::modeOf(privateFolder()), 0700);
        QCOMPARE(ProgramLockTestSeam::modeOf(data), 0755);
    }

    // The folders a start makes for the program are the user's alone, and so is a program
    // folder of the user's found open to others; a data folder that was there stays as it was.
    void programFolderIsTheUsersAlone_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("dataMode");
        QTest::newRow("new home folder") << QStringList() << 0700;
        QTest::newRow("data folder there") << QStringList { ".local/share" } << 0755;
        QTest::newRow("program folder there, open to others")
            << QStringList { ".local/share", ".local/share/Pastimo" } << 0755;
    }
    void programFolderIsTheUsersAlone()
    {
        QFETCH(QStringList, before);
        QFETCH(int, dataMode);
        for (const QString &made : before) {
            const QByteArray path = QFile::encodeName(home() + QLatin1Char('/') + made);
            QVERIFY(QDir().mkpath(home() + QLatin1Char('/') + made));
            QCOMPARE(::chmod(path.constData(), 0755), 0);
        }
        ProgramRun first(home());
        QVERIFY(comesTo(first.process, [this] { return listening(folder()); }));
        QCOMPARE(ProgramLockTestSeam::modeOf(folder()), 0700);
        QCOMPARE(ProgramLockTestSeam::modeOf(home() + QStringLiteral("/.local/share")), dataMode);
        QCOMPARE(ProgramLockTestSeam::modeOf(home() + QStringLiteral("/.local")),
            before.isEmpty() ? 0700 : 0755);
    }

    // A copy whose private folder another user left in its place (root, here played by another
    // user) runs; a later start cannot reach it, says why and asks: No ends it with status 1.
    void laterStartAsksWhenThePrivateFolderIsAnotherUsers()
    {
        if (::getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(QDir().mkpath(privateFolder()));
        QCOMPARE(::chown(QFile::encodeName(privateFolder()).constData(), outsider::Stranger,
                     outsider::Stranger),
            0);
        ProgramRun first(home());
        QVERIFY(comesTo(first.process, [this] { return ProgramLockTestSeam::held(folder()); }));

        const QString later = laterStartAnsweredNo(
            folder(), QStringLiteral("the folder %1 belongs to another user").arg(privateFolder()));
        QVERIFY2(later.isEmpty(), qPrintable(later));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // A file put in a running copy's private folder's place, where the copy cannot make the
    // folder again: a later start cannot reach the copy, says why and asks; No ends it with
    // status 1, and the lock file still names the copy, which goes on running.
    void laterStartAsksWhenAFileTookThePrivateFolderPlace()
    {
        ProgramRun first(home());
        QVERIFY(comesTo(first.process,
            [this] { return listening(folder()) && QFileInfo::exists(lockFile()); }));
        const QByteArray named = readLockFile();
        QVERIFY(swapInPlace(privateFolder(), false));

        const QString later = laterStartAnsweredNo(
            folder(), QStringLiteral("%1 is not a folder").arg(privateFolder()));
        QVERIFY2(later.isEmpty(), qPrintable(later));
        QCOMPARE(readLockFile(), named);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // A copy of the program that runs but cannot be reached (a folder put in its socket's place,
    // where it cannot make the socket again; a program folder mounted read-only after a first
    // run, where it could make none): a later start ends with status 1 and says why, and the
    // copy goes on running.
    void laterStartSaysWhyItCannotReachTheCopy_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a folder in its socket's place") << false;
        QTest::newRow("read-only program folder") << true;
    }
    void laterStartSaysWhyItCannotReachTheCopy()
    {
        QFETCH(bool, readOnly);
        std::optional<ProgramRun> first;
        first.emplace(home());
        QVERIFY(comesTo(first->process, [this] { return listening(folder()); }));
        QString why;
        std::optional<ReadOnlyMount> mounted;
        if (readOnly) {
            first->process.terminate();
            QVERIFY(first->process.waitForFinished(ProgramMs));
            mounted.emplace(folder(), QStringList { privateFolder() });
            if (!mounted->ready())
                QSKIP("this system cannot make a folder read-only for the test");
            first.emplace(home());
            QVERIFY(
                comesTo(first->process, [this] { return ProgramLockTestSeam::held(folder()); }));
            why = QStringLiteral("the folder %1 is read-only.").arg(folder());
        } else {
            const QStringList sockets
                = QDir(privateFolder()).entryList({ QStringLiteral("*.socket") }, QDir::System);
            QCOMPARE(sockets.size(), 1);
            QVERIFY(swapInPlace(privateFolder() + QLatin1Char('/') + sockets.first(), true));
            why = QStringLiteral("it does not answer.");
        }

        TestEnvironment env;
        pastimo::ProgramLock later(folder());
        QCOMPARE(later.endingStatus(0ms), std::optional<int>(1));
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(), CannotBringForward.arg(why));
        QCOMPARE(first->process.state(), QProcess::Running);
        first.reset();
    }

    // The files a running copy keeps in its private folder, or the folder itself, or the lock
    // file, removed while it runs (by a clean-up tool, or a user tidying hidden folders): a
    // start of the program right after ends by itself with status 0 and brings the copy
    // forward; the copy is reachable again, named in the lock file, and no lock file was taken
    // over. The running copy is the test's own, which takes events while the start runs (a
    // copy of the program takes none in its splash window's waits).
    void laterStartReachesACopyWhoseFilesWereRemoved_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("its private folder") << QStringList { "folder" };
        QTest::newRow("its lock") << QStringList { "lock" };
        QTest::newRow("its socket") << QStringList { "socket" };
        QTest::newRow("its private folder and the lock file")
            << QStringList { "folder", "lock file" };
    }
    void laterStartReachesACopyWhoseFilesWereRemoved()
    {
        QFETCH(QStringList, removed);
        TestEnvironment env;
        QVERIFY(QDir().mkpath(folder()));
        pastimo::ProgramLock running(folder());
        QCOMPARE(running.endingStatus(0ms), std::nullopt);
        QSignalSpy asked(&running, &pastimo::ProgramLock::comeForwardAsked);
        const auto reachable = [this] {
            return listening(folder()) && ProgramLockTestSeam::held(folder())
                && QFileInfo::exists(lockFile());
        };
        QVERIFY(reachable());
        const QByteArray named = readLockFile();
        QVERIFY(named.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        const QDir place(privateFolder());
        for (const QString &kind : removed) {
            if (kind == QLatin1String("folder")) {
                QVERIFY(QDir(privateFolder()).removeRecursively());
            } else if (kind == QLatin1String("lock file")) {
                QVERIFY(QFile::remove(lockFile()));
            } else {
                const QString pattern = kind == QLatin1String("lock") ? QStringLiteral("*.lock")
                                                                      : QStringLiteral("*.socket");
                const QStringList found = place.entryList({ pattern }, QDir::Files | QDir::System);
                QCOMPARE(found.size(), 1);
                QVERIFY(QFile::remove(place.filePath(found.first())));
            }
        }
        QVERIFY(!reachable());

        ProgramRun later(home());
        QVERIFY(QTest::qWaitFor(
            [&later] { return later.process.state() == QProcess::NotRunning; }, ProgramMs));
        QCOMPARE(later.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.process.exitCode(), 0);
        QVERIFY(!asked.isEmpty() || asked.wait(ProgramMs));
        QVERIFY(reachable());
        QCOMPARE(readLockFile(), named);
        QCOMPARE(ProgramLockTestSeam::modeOf(privateFolder()), 0700);
        QCOMPARE(env.host.boxes.size(), 0);
    }

    // The program folder moved away while the program runs (moved into another folder, the
    // data folder above it moved, or removed, which the running copy does not keep from
    // happening): a start of the program right after ends by itself with status 0, and the
    // running copy goes on with its files at the path, in a folder that has the content files
    // again and a lock file naming it; a start after that hands over to it.
    void programKeepsItsFilesAtThePathAfterItsFolderWent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("moved aside") << QStringLiteral("moved aside");
        QTest::newRow("the folder above moved") << QStringLiteral("the folder above moved");
        QTest::newRow("removed") << QStringLiteral("removed");
    }
    void programKeepsItsFilesAtThePathAfterItsFolderWent()
    {
        QFETCH(QString, kind);
        ProgramRun first(home());
        QVERIFY(comesTo(first.process,
            [this] { return listening(folder()) && QFileInfo::exists(lockFile()); }));
        const QByteArray named = readLockFile();
        QVERIFY(named.startsWith(QByteArray::number(first.process.processId()) + '\n'));
        const std::optional<QString> where = moveFolderAway(kind);
        QVERIFY(where);
        // A removed folder took the copy's socket with it: a start reaches the copy once it has
        // settled at the path, which it does when it takes events again (not in its splash
        // window's waits); the lock's own tests cover a start before that.
        if (where->isEmpty())
            QVERIFY(comesTo(first.process, [this] { return listening(folder()); }));

        const QString later = laterStartHandsOver(home());
        QVERIFY2(later.isEmpty(), qPrintable(later));
        QVERIFY(comesTo(first.process,
            [this] { return listening(folder()) && QFileInfo::exists(lockFile()); }));
        QCOMPARE(readLockFile(), named);
        QCOMPARE(ProgramLockTestSeam::modeOf(folder()), 0700);
        const QStringList content
            = QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR")).entryList(QDir::Files);
        QVERIFY(!content.isEmpty());
        QVERIFY(comesTo(first.process, [this, &content] {
            const QStringList there = QDir(folder()).entryList(QDir::Files);
            return std::all_of(content.cbegin(), content.cend(),
                [&there](const QString &name) { return there.contains(name); });
        }));
        if (!where->isEmpty()) {
            QVERIFY(!QFileInfo::exists(
                *where + QLatin1Char('/') + ProgramLockTestSeam::lockFileName()));
        }

        const QString after = laterStartHandsOver(home());
        QVERIFY2(after.isEmpty(), qPrintable(after));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // The program folder of a running copy moved away or removed (the test's own copy, which
    // takes events while the start runs): a start of the program right after ends by itself with
    // status 0 and brings the copy forward, and the copy, at the path again, tells the user once
    // where what it had saved went.
    void laterStartReachesACopyWhoseFolderWent_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "moved aside", "renamed, an empty folder in its place",
                 "the folder above moved", "removed" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void laterStartReachesACopyWhoseFolderWent()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        pastimo::ProgramFolder::setPath(folder());
        pastimo::ProgramLock running(folder());
        QCOMPARE(running.endingStatus(), std::nullopt);
        QSignalSpy asked(&running, &pastimo::ProgramLock::comeForwardAsked);
        QVERIFY(listening(folder()));
        const std::optional<QString> where = moveFolderAway(kind);
        QVERIFY(where);

        ProgramRun later(home());
        QVERIFY(QTest::qWaitFor(
            [&later] { return later.process.state() == QProcess::NotRunning; }, ProgramMs));
        QCOMPARE(later.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.process.exitCode(), 0);
        QVERIFY(!asked.isEmpty() || asked.wait(ProgramMs));
        QVERIFY(QTest::qWaitFor([this] { return listening(folder()); }, ProgramMs));
        QVERIFY(ProgramLockTestSeam::held(folder()));
        QVERIFY(readLockFile().startsWith(
            QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QTRY_COMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastText(), keptAtThePath(folder(), *where));
    }

    // The user left the to-do list minimized with an unsaved item and went to another program;
    // starting Pastimo again brings the to-do list back, active and with its item, while the
    // main window stays hidden behind it.
    void runningCopyBringsBackTheWindowInUse()
    {
        StartedProgram program;
        pastimo::ProgramLock running(pastimo::ProgramFolder::path());
        QObject::connect(
            &running, &pastimo::ProgramLock::comeForwardAsked, &pastimo::bringProgramForward);
        QCOMPARE(running.endingStatus(0ms), std::nullopt);

        toolbarButton(topToolbar(program.main), ToolbarButtons::ToDoList)->trigger();
        settle();
        ToDo1 *toDo = ToDo1::instance();
        QVERIFY(becomesActive(toDo));
        QTest::keyClicks(
            control<QLineEdit>(toDo, QStringLiteral("Text1_0")), QStringLiteral("Milk"));
        QTest::mouseClick(control<QPushButton>(toDo, QStringLiteral("Command1_2")), Qt::LeftButton);
        QCOMPARE(ToDo1TestSeam::logic(toDo).gridDirty(), qint16(1));
        toDo->showMinimized();
        QWidget otherProgram;
        otherProgram.show();
        otherProgram.activateWindow();
        QVERIFY(becomesActive(&otherProgram));

        pastimo::ProgramLock later(pastimo::ProgramFolder::path());
        QCOMPARE(later.endingStatus(0ms), std::optional<int>(0));
        QVERIFY(becomesActive(toDo));
        QVERIFY(!toDo->isMinimized());
        QVERIFY(!program.main->isVisible());
        QCOMPARE(ToDo1TestSeam::logic(toDo).gridDirty(), qint16(1));
        QCOMPARE(program.env.host.boxes.size(), 0);
    }
};

QTEST_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
