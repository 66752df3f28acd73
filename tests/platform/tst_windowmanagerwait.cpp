// The steps that can show, hide or ask wait while a showing or hiding waits for the window
// manager: held back while the wait runs its event loop, they run once it has ended, from the
// event loop (never as the wait ends, when its showing or hiding is still to be applied), in the
// order they came; queued keys and activation steps go through it.
#include "ActivationTracker.h"
#include "ComeForwardListener.h"
#include "FakeHost.h"
#include "LockFileSystem.h"
#include "OneCopy.h"
#include "PrivateFolder.h"
#include "ProgramLock.h"
#include "ProgramLockTestSeam.h"
#include "SendKeys.h"
#include "WindowManagerWait.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include <unistd.h>

using namespace pastimo;

namespace {

// The event loop as a wait for the window manager runs it: the user's input held back, the
// rest served, as often as a wait may turn it before its answer comes.
void turnEventLoop()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A wait for the window manager: `meanwhile` runs in it, then its event loop turns. What ran by
// the moment the wait ended is recorded as "end".
void waitForWindowManager(QStringList &log, const std::function<void()> &meanwhile)
{
    {
        const WindowManagerWait wait;
        QVERIFY(windowManagerWaitRunning());
        meanwhile();
        turnEventLoop();
    }
    log << QStringLiteral("end");
}

// A window with an activation step, which records its runs.
class ActivatedWindow : public QWidget, public ActivatableWindow
{
public:
    int activations = 0;
    bool activatedInWait = false;
    void Form_Activate() override
    {
        ++activations;
        activatedInWait = activatedInWait || windowManagerWaitRunning();
    }
};

} // namespace

class TestWindowManagerWait : public QObject
{
    Q_OBJECT

private slots:
    // With no wait under way a step runs at once.
    void runsAtOnceWithoutWait()
    {
        QObject context;
        bool ran = false;
        runOutsideWindowManagerWait(&context, [&] { ran = true; });
        QVERIFY(ran);
    }

    // A step that comes while a wait runs, from the program or from the wait's own event loop,
    // runs once the wait has ended, from the event loop, after the steps that came before it.
    void heldUntilTheWaitEnds()
    {
        QObject context;
        QStringList log;
        waitForWindowManager(log, [&] {
            runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("first"); });
            QMetaObject::invokeMethod(
                &context,
                [&] {
                    runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("second"); });
                },
                Qt::QueuedConnection);
        });
        QVERIFY(!windowManagerWaitRunning());
        QCOMPARE(log, QStringList { QStringLiteral("end") });
        QCoreApplication::processEvents();
        QCOMPARE(log,
            (QStringList {
                QStringLiteral("end"), QStringLiteral("first"), QStringLiteral("second") }));
    }

    // A step asked for once a wait has ended, while the steps held back in it are still to
    // run, runs after them, in the order the steps were asked for: asked for by the program
    // (a late show or focus step, which an older one would otherwise undo), or by one of the
    // held steps while others are still to come.
    void laterStepsRunAfterTheHeldOnes_data()
    {
        QTest::addColumn<bool>("askedByHeldStep");
        QTest::newRow("asked by the program") << false;
        QTest::newRow("asked by a held step") << true;
    }
    void laterStepsRunAfterTheHeldOnes()
    {
        QFETCH(bool, askedByHeldStep);
        const QStringList order { QStringLiteral("end"), QStringLiteral("held"),
            QStringLiteral("held too"), QStringLiteral("later") };
        QObject context;
        QStringList log;
        const auto later = [&] {
            runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("later"); });
        };
        waitForWindowManager(log, [&] {
            runOutsideWindowManagerWait(&context, [&] {
                log << QStringLiteral("held");
                if (askedByHeldStep)
                    later();
            });
            runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("held too"); });
        });
        if (!askedByHeldStep) {
            later();
            // Not at once: the held steps have yet to run, from the event loop.
            QCOMPARE(log, QStringList { QStringLiteral("end") });
        }
        QCoreApplication::processEvents();
        QCOMPARE(log, order);
        // With the held steps all run, a step runs at once again.
        later();
        QCOMPARE(log.size(), order.size() + 1);
    }

    // A wait begun inside another (its event loop runs a showing that waits too) holds the
    // steps until the outer one has ended as well.
    void heldUntilTheLastWaitEnds()
    {
        QObject context;
        QStringList log;
        waitForWindowManager(log, [&] {
            runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("step"); });
            QStringList inner;
            waitForWindowManager(inner, [] {});
            turnEventLoop();
            QVERIFY(windowManagerWaitRunning());
        });
        QCOMPARE(log, QStringList { QStringLiteral("end") });
        QCoreApplication::processEvents();
        QCOMPARE(log, (QStringList { QStringLiteral("end"), QStringLiteral("step") }));
    }

    // Steps held past one wait whose run comes up inside the event loop of the next wait stay
    // held until that one has ended too; a step that begins a wait itself leaves the steps after
    // it to the end of its wait.
    void heldThroughTheNextWait()
    {
        QObject context;
        QStringList log;
        waitForWindowManager(log, [&] {
            runOutsideWindowManagerWait(&context, [&] {
                log << QStringLiteral("waits");
                QStringList inner;
                waitForWindowManager(inner, [] {});
                log << QStringLiteral("waited");
            });
            runOutsideWindowManagerWait(&context, [&] { log << QStringLiteral("after"); });
        });
        // The held steps' run comes up inside another wait.
        QStringList next;
        waitForWindowManager(next, [] {});
        QCOMPARE(log, QStringList { QStringLiteral("end") });
        QCoreApplication::processEvents();
        QCOMPARE(log,
            (QStringList { QStringLiteral("end"), QStringLiteral("waits"), QStringLiteral("waited"),
                QStringLiteral("after") }));
    }

    // A step whose object is gone by the end of the wait does not run.
    void droppedWithItsObject()
    {
        auto context = std::make_unique<QObject>();
        bool ran = false;
        QStringList log;
        waitForWindowManager(log, [&] {
            runOutsideWindowManagerWait(context.get(), [&] { ran = true; });
            context.reset();
        });
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    // Keys queued before or during a wait reach the widget that has the focus once the wait has
    // ended, not the one that had it during the wait, and in the order they were sent.
    void queuedKeysWait()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *during = new QLineEdit(&window);
        auto *after = new QLineEdit(&window);
        layout->addWidget(during);
        layout->addWidget(after);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        during->setFocus();
        QCOMPARE(QApplication::focusWidget(), during);
        bool keyInWait = false;
        for (QLineEdit *box : { during, after })
            QObject::connect(box, &QLineEdit::textEdited,
                [&] { keyInWait = keyInWait || windowManagerWaitRunning(); });

        SendKeys(QStringLiteral("ab"));
        QStringList log;
        waitForWindowManager(log, [&] { SendKeys(QStringLiteral("c")); });
        after->setFocus();
        QTRY_COMPARE(after->text(), QStringLiteral("abc"));
        QCOMPARE(during->text(), QString());
        QVERIFY(!keyInWait);
    }

    // The program lock's steps wait too: a later start's request to come forward that arrives
    // during a wait, with the program folder moved away meanwhile, is answered after it; the
    // lock then keeps its files at the path again and says so, after that.
    void lockStepsWait()
    {
        TestEnvironment env;
        const QString folder = env.folder();
        const QString moved = folder + QStringLiteral(".moved");
        ProgramLock lock(folder);
        QStringList log;
        const auto note = [&](const QString &step) {
            log << (windowManagerWaitRunning() ? step + QStringLiteral(" in the wait") : step);
        };
        connect(&lock, &ProgramLock::comeForwardAsked, [&] { note(QStringLiteral("forward")); });
        connect(
            &lock, &ProgramLock::folderTakenAgain, [&] { note(QStringLiteral("folder taken")); });
        env.host.onMessageBox = [&](const MessageBoxSpec &) { note(QStringLiteral("told")); };
        QVERIFY(!lock.endingStatus());

        waitForWindowManager(log, [&] {
            QVERIFY(ProgramLockTestSeam::askToComeForward(folder));
            QVERIFY(QDir().rename(folder, moved));
        });
        QTRY_COMPARE(log,
            (QStringList { QStringLiteral("end"), QStringLiteral("folder taken"),
                QStringLiteral("forward"), QStringLiteral("told") }));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(env.host.boxes.first().spec.text.contains(QDir::toNativeSeparators(moved)));
        QVERIFY(QDir(moved).removeRecursively());
    }

    // An activation step the program or the platform asks for while a wait runs is run once the
    // wait has ended, by the rule as it holds then: for a window still shown, once; for one
    // hidden meanwhile, not at all.
    void activationStepsWait_data()
    {
        QTest::addColumn<bool>("hiddenInWait");
        QTest::addColumn<int>("activations");
        QTest::newRow("still shown") << false << 1;
        QTest::newRow("hidden meanwhile") << true << 0;
    }
    void activationStepsWait()
    {
        QFETCH(bool, hiddenInWait);
        QFETCH(int, activations);
        ActivatedWindow first;
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        ActivationTracker::instance().windowActivated(&first);
        QCOMPARE(ActivationTracker::instance().lastOwnWindow(), &first);

        ActivatedWindow second;
        QStringList log;
        waitForWindowManager(log, [&] {
            second.show();
            ActivationTracker::instance().windowActivated(&second);
            QCoreApplication::processEvents();
            if (hiddenInWait)
                second.hide();
        });
        QCOMPARE(second.activations, 0);
        QCoreApplication::processEvents();
        QCOMPARE(second.activations, activations);
        QVERIFY(!second.activatedInWait);
    }
};

QTEST_MAIN(TestWindowManagerWait)
#include "tst_windowmanagerwait.moc"
