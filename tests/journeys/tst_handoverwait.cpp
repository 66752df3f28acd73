// What can show, hide or ask waits while a hand-over's showing of the main window waits for the
// window manager: a later start's request to come forward, the program folder moved away (the
// program lock's folder step and its message) and a queued key, all fired into that wait, are
// dealt with once it has ended, and the window the hand-over leads to is the one in front.
#include "ComeForwardListener.h"
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "LockFileSystem.h"
#include "OneCopy.h"
#include "PrivateFolder.h"
#include "ProgramFolder.h"
#include "ProgramLock.h"
#include "ProgramLockTestSeam.h"
#include "SendKeys.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowManagerWait.h"
#include "WindowSteps.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <optional>

#include <unistd.h>

using namespace journey;
using namespace pastimo;

namespace {

// The steps found running while the program waited for the window manager, and where the keys
// went.
class InTheWait : public QObject
{
public:
    QStringList ranInWait;
    QStringList keysTo;

    void note(const QString &step)
    {
        if (windowManagerWaitRunning())
            ranInWait << step;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Q
            && watched->isWidgetType()) {
            const auto *w = static_cast<QWidget *>(watched);
            note(QStringLiteral("the queued key"));
            keysTo << QStringLiteral("%1 (%2)").arg(
                w->window()->objectName(), w->window()->isVisible() ? "shown" : "hidden");
        }
        return false;
    }
};

} // namespace

class TestHandOverWait : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Hand-overs between Hangman and the date function through their toolbars: while the main
    // window's showing waits for the window manager, a later start asks the program to come
    // forward, the program folder is moved away and a key is queued. None of what they lead to
    // runs in the wait; each time the program keeps its files at the folder's path again and
    // says so once, and the window the hand-over leads to is in front, alone, and takes the keys.
    // (The wait ends when the window manager answers, which it may do before the program has
    // read what was fired: three rounds.)
    void firedIntoTheWait()
    {
        m_session.end();
        Program &p = program();
        const QString folder = p.env.folder();
        InTheWait seen;
        qApp->installEventFilter(&seen);

        // The lock as the program's start takes it, wired as the program wires it.
        std::optional<ProgramLock> lock;
        lock.emplace(folder);
        QObject::connect(&*lock, &ProgramLock::comeForwardAsked, [&] {
            seen.note(QStringLiteral("the request to come forward"));
            bringProgramForward();
        });
        QObject::connect(&*lock, &ProgramLock::folderTakenAgain, [&] {
            seen.note(QStringLiteral("the folder step"));
            Cordane1::InstallProgramContent(ProgramFolder::installedContentFolder());
        });
        QObject::connect(&*lock, &ProgramLock::filesStayIn, &ProgramFolder::setPath);
        p.host.onMessageBox
            = [&](const MessageBoxSpec &) { seen.note(QStringLiteral("the lock's message")); };
        QVERIFY(!lock->endingStatus());

        ChromeWindow *from = openFromMain(p, ToolbarButtons::HangmanGame);
        QVERIFY2(from, qPrintable(shownWindowNames().join(u' ')));
        QStringList movedFolders;
        for (int round = 1; round <= 3; ++round) {
            const int to = round % 2 ? ToolbarButtons::DateFunction : ToolbarButtons::HangmanGame;
            const QString moved = folder + QStringLiteral(".moved%1").arg(round);
            movedFolders << moved;
            // Fired from the event loop at its first turn inside a wait for the window manager
            // (headless, where there is none, at its first turn in the hand-over).
            bool fired = false;
            bool firedInWait = false;
            int turns = 0;
            std::function<void()> fire;
            fire = [&] {
                if (!headless() && !windowManagerWaitRunning() && ++turns < 100000) {
                    QMetaObject::invokeMethod(qApp, fire, Qt::QueuedConnection);
                    return;
                }
                fired = true;
                firedInWait = windowManagerWaitRunning();
                QVERIFY(ProgramLockTestSeam::askToComeForward(folder));
                QVERIFY(QDir().rename(folder, moved));
                SendKeys(QStringLiteral("q"));
            };
            QMetaObject::invokeMethod(qApp, fire, Qt::QueuedConnection);
            VERIFY_STEP(clickButton(topToolbar(from), to));
            QVERIFY(fired);
            QVERIFY2(firedInWait || headless(), "no wait for the window manager in the hand-over");

            const QString problem = checkChromeWindow(p, to);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            from = shownChromeWindow();
            // The lock has settled at the path again and told the user, once.
            QVERIFY(QTest::qWaitFor([&] { return p.host.boxes.size() == round; }, 10000));
            QVERIFY(windowManagerCaughtUp());
            QCOMPARE(p.host.boxes.size(), round);
            const QString told = p.host.boxes.last().spec.text;
            QVERIFY2(told.contains(QDir::toNativeSeparators(moved)), qPrintable(told));
            QVERIFY(ProgramFolder::exists(QStringLiteral("Bhday1.FIL")));
            // The window the hand-over led to is in front, alone, whatever came forward
            // meanwhile.
            QCOMPARE(shownWindowNames(), QStringList { from->objectName() });
            QVERIFY(!p.main->isVisible());
            QVERIFY(keepsFocus(from));
            QVERIFY2(
                seen.ranInWait.isEmpty(), qPrintable(seen.ranInWait.join(QLatin1String(", "))));
            for (const QString &key : std::as_const(seen.keysTo))
                QVERIFY2(key.endsWith(QLatin1String("(shown)")), qPrintable(key));
        }

        qApp->removeEventFilter(&seen);
        p.host.onMessageBox = nullptr;
        lock.reset();
        for (const QString &moved : std::as_const(movedFolders))
            QDir(moved).removeRecursively();
        // The program folder was made anew: the journeys after this one start a new program.
        m_session.end();
    }
};

QTEST_MAIN(TestHandOverWait)
#include "tst_handoverwait.moc"
