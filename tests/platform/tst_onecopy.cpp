// One copy of the program per program folder: a later start finds the running copy, asks it to
// come forward and ends; the copy that runs gets the request and brings its window forward.
#include "ActivationTracker.h"
#include "FakeHost.h"
#include "OneCopy.h"

#include <QApplication>
#include <QDialog>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace pastimo;
using namespace std::chrono_literals;

namespace {

// Waits (briefly) until a window is the active one.
bool becameActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

} // namespace

class TestOneCopy : public QObject
{
    Q_OBJECT
private slots:
    // A second start while the first runs ends at once and asks the first to come forward; a
    // third does the same; neither takes the lock from the copy that runs.
    void laterStartHandsOverToTheRunningCopy()
    {
        TestEnvironment env;
        OneCopy first(env.folder());
        QCOMPARE(first.start(0ms), OneCopy::Start::Runs);
        QSignalSpy asked(&first, &OneCopy::comeForwardAsked);
        for (int start = 2; start <= 3; ++start) {
            OneCopy later(env.folder());
            QCOMPARE(later.start(0ms), OneCopy::Start::HandedOver);
            QVERIFY(asked.wait(5000));
            QCOMPARE(asked.size(), start - 1);
        }
        QVERIFY(QFileInfo::exists(env.folder() + QLatin1Char('/') + OneCopy::lockFileName()));
    }

    // Once the running copy has ended, the next start runs; a copy in another program folder
    // (another user, another test case) runs beside it.
    void lockEndsWithItsCopyAndBelongsToItsFolder()
    {
        TestEnvironment env;
        QTemporaryDir other;
        QVERIFY(other.isValid());
        {
            OneCopy first(env.folder());
            QCOMPARE(first.start(0ms), OneCopy::Start::Runs);
            OneCopy elsewhere(other.path());
            QCOMPARE(elsewhere.start(0ms), OneCopy::Start::Runs);
            QVERIFY(OneCopy::serverName(env.folder()) != OneCopy::serverName(other.path()));
        }
        QVERIFY(!QFileInfo::exists(env.folder() + QLatin1Char('/') + OneCopy::lockFileName()));
        OneCopy next(env.folder());
        QCOMPARE(next.start(0ms), OneCopy::Start::Runs);
        OneCopy after(env.folder());
        QCOMPARE(after.start(0ms), OneCopy::Start::HandedOver);
    }

    // A lock held by a copy that cannot be reached (one on another computer that shares the
    // folder) is not taken: the later start does not run. Only when the user has it taken over
    // does it run, and then later starts hand over to it; a lock that a copy on this computer
    // holds is never taken over.
    void lockOfACopyOutOfReachIsTakenOverOnlyWhenAsked()
    {
        TestEnvironment env;
        const QString lockPath = env.folder() + QLatin1Char('/') + OneCopy::lockFileName();
        const QByteArray otherComputer = "4242\npastimo\nanother-computer\n";
        env.writeFile(OneCopy::lockFileName(), otherComputer);
        {
            OneCopy later(env.folder());
            QCOMPARE(later.start(0ms), OneCopy::Start::Unanswered);
            QCOMPARE(env.readFile(OneCopy::lockFileName()), otherComputer);
            QVERIFY(later.takeOver());
            OneCopy after(env.folder());
            QCOMPARE(after.start(0ms), OneCopy::Start::HandedOver);
        }

        QLockFile heldHere(lockPath);
        heldHere.setStaleLockTime(0);
        QVERIFY(heldHere.tryLock(0));
        OneCopy later(env.folder());
        QCOMPARE(later.start(0ms), OneCopy::Start::Unanswered);
        QVERIFY(!later.takeOver());
        QVERIFY(heldHere.isLocked());
        QVERIFY(QFileInfo::exists(lockPath));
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

QTEST_MAIN(TestOneCopy)
#include "tst_onecopy.moc"
