// The whole tour of the program, three times in one run (five under a window manager): every
// window from the main menu with its help and modal windows, a hand-over through every window,
// the main window's modal windows, the backup window and the ways out. Nothing may be printed as
// a warning, no window may be left over, the display stays as the user chose it, and the memory
// in use may not grow from one tour to the next once the first tour has filled the caches. And
// the main window after a hand-over: back maximized, and restored by the user.
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include <malloc.h>
// GCC names the address sanitizer with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define PASTIMO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PASTIMO_ASAN 1
#endif
#endif
#if defined(PASTIMO_ASAN)
// The address sanitizer's runtime counts the bytes it holds for the program (GCC ships no header
// that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace journey;
using namespace pastimo;

namespace {

// Blocks from this size on are mapped one by one (see initMain), so that they can be left out
// of a reading.
constexpr int BigBlock = 256 * 1024;

// The bytes the program holds on the heap now. Under a window manager only the blocks below
// BigBlock count: the big ones are pictures, and whether the last painted window's scaled
// background picture is still held there depends on the order the window manager's answers
// came in, not on a leak. (A leak of big blocks shows in the headless run.)
qint64 heapInUse()
{
#if defined(PASTIMO_ASAN)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + (headless() ? info.hblkhd : 0));
#endif
}

// The main window's menu item that opens a code's window.
QAction *menuItemFor(Startfrm *main, int code)
{
    for (QMenu *menu :
        { control<QMenu>(main, "mA"), control<QMenu>(main, "mT"), control<QMenu>(main, "mU") })
        for (QAction *a : menu->actions())
            if (a->property("windowIndex").toInt() == code)
                return a;
    return nullptr;
}

} // namespace

class TestTours : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        choosePlatform();
#if !defined(PASTIMO_ASAN)
        // A fixed threshold: glibc would otherwise raise it as big blocks are freed, and take
        // later big blocks from the heap where they count as small ones.
        mallopt(M_MMAP_THRESHOLD, BigBlock);
#endif
    }

private:
    Program *p = nullptr;

    // A failed step names itself; the tour stops at the first one.
    QString failure;
    bool step(bool ok, const QString &what)
    {
        if (!ok && failure.isEmpty())
            failure = what + QStringLiteral(" (shown: ") + shownWindowNames().join(u' ') + u')';
        return ok;
    }
    bool step(const Outcome &done, const QString &what)
    {
        return step(bool(done), what + QStringLiteral(": ") + done.why);
    }
    // `afterTop`: the main window stayed, below a modal window, a message or the help window.
    bool mainIsBack(const QString &after, bool afterTop = false)
    {
        (void)shownSoon([this] { return p->main->isVisible() && shownWindows().size() == 1; });
        if (!step(p->main->isVisible() && shownWindows().size() == 1,
                QStringLiteral("the main window is not back alone after ") + after))
            return false;
        const QString inFront = afterTop ? checkInFrontAgain(p->main)
            : activeSoon(p->main)
            ? QString()
            : QStringLiteral("it is not the active window (%1)").arg(userInput::focusReport());
        return step(inFront.isEmpty(),
            QStringLiteral("the main window is not in front after %1: %2").arg(after, inFront));
    }
    // A modal window opens from an action and closes again by its close box.
    bool modal(const std::function<Outcome()> &action, const QString &name, const QString &place)
    {
        Outcome acted;
        const auto seen = runOpeningModal([&] { acted = action(); });
        return step(acted, QStringLiteral("the way to %1 from %2").arg(name, place))
            && step(seen && seen->name == name,
                QStringLiteral("%1 did not open from %2").arg(name, place))
            && step(Outcome { seen->closeBoxFailed }, name + QStringLiteral(" close box"));
    }

    // Each window from the main menu: its help, its modal windows, then a way out.
    bool everyWindowFromTheMenu(int tour)
    {
        int way = tour;
        for (int code = ToolbarButtons::CrosswordPuzzles; code <= ToolbarButtons::CalendarMaker;
             ++code) {
            QAction *item = menuItemFor(p->main, code);
            const QString name = windowNameFor(code);
            if (!step(item && !name.isEmpty(), QStringLiteral("no menu item opens %1").arg(code)))
                return false;
            if (!step(chooseMenuItem(p->main, item->objectName()), name + " from the menu"))
                return false;
            (void)shownSoon([&] {
                const ChromeWindow *shown = shownChromeWindow();
                return shown && shown->objectName() == name;
            });
            ChromeWindow *w = shownChromeWindow();
            if (!step(w && w->objectName() == name && activeSoon(w), name + " did not open"))
                return false;
            if (!step(clickButton(topToolbar(w), ToolbarButtons::Help), name + " Help button")
                || !step(helpWindow() && helpWindow()->isVisible(), name + " showed no help"))
                return false;
            if (!step(closeBox(helpWindow()), name + QStringLiteral(" help's close box")))
                return false;
            for (int key : { ToolbarButtons::FamilyNamesEntry, ToolbarButtons::SoundInformation })
                if (toolbarButton(topToolbar(w), key)->isEnabled()
                    && !modal(
                        [&] { return clickButton(topToolbar(w), key); }, windowNameFor(key), name))
                    return false;
            switch (way++ % 4) {
            case 0:
                if (!step(closeBox(w), name + QStringLiteral(" close box")))
                    return false;
                break;
            case 1: {
                step(chooseMenuItem(w, exitMenuItem(w)), name + " has no Exit menu item");
                break;
            }
            case 2:
                step(clickButton(topToolbar(w), ToolbarButtons::MainMenu), name + " Main Menu");
                break;
            default:
                if (!step(pressEscape(w), name + QStringLiteral(" Esc")))
                    return false;
                if (w->isVisible() && !step(closeBox(w), name + QStringLiteral(" close box")))
                    return false;
                break;
            }
            if (!mainIsBack(name))
                return false;
        }
        return true;
    }

    // From the crossword window through every window by the top toolbar, then Exit.
    bool handOverThroughEveryWindow()
    {
        ChromeWindow *w = nullptr;
        for (int code = ToolbarButtons::CrosswordPuzzles; code <= ToolbarButtons::CalendarMaker;
             ++code) {
            pastimo::Toolbar *toolbar = w ? topToolbar(w) : topToolbar(p->main);
            if (!step(clickButton(toolbar, code), QStringLiteral("button %1").arg(code)))
                return false;
            const auto arrived = [&] {
                const ChromeWindow *shown = shownChromeWindow();
                return shown && ChromeTestSeam::ownToolbarButton(shown) == code
                    && !p->main->isVisible();
            };
            (void)shownSoon(arrived);
            w = shownChromeWindow();
            if (!step(arrived(),
                    QStringLiteral("the hand-over to %1 failed").arg(windowNameFor(code))))
                return false;
            // The user clicks on the next button once the window is in front (under a window
            // manager the focus comes a moment after the window, and a real click would give it).
            if (!step(activeSoon(w),
                    QStringLiteral("%1 is not the active window after the hand-over (%2)")
                        .arg(windowNameFor(code), userInput::focusReport())))
                return false;
        }
        step(clickButton(topToolbar(w), ToolbarButtons::Exit), QStringLiteral("top Exit"));
        return mainIsBack(QStringLiteral("the hand-over tour"));
    }

    // The main window's modal windows, help, background question and Exit question.
    bool mainWindowTools()
    {
        const std::pair<const char *, const char *> modals[]
            = { { "mUF", "Form12" }, { "mUSd", "Form2" }, { "mHA", "About1" } };
        for (const auto &[item, window] : modals) {
            const QString command = QString::fromLatin1(item);
            if (!modal([&] { return chooseMenuItem(p->main, command); },
                    QString::fromLatin1(window), QStringLiteral("Startfrm")))
                return false;
        }
        if (!step(
                chooseMenuItem(p->main, QStringLiteral("mHI")), QStringLiteral("Program Overview"))
            || !step(helpWindow() && helpWindow()->isVisible(),
                QStringLiteral("Program Overview showed no help")))
            return false;
        if (!step(closeBox(helpWindow()), QStringLiteral("the help window's close box")))
            return false;
        p->host.answers << MsgAnswer::Cancel;
        step(chooseMenuItem(p->main, QStringLiteral("mUBC")), QStringLiteral("Background Color"));
        p->host.answers << MsgAnswer::No;
        step(chooseMenuItem(p->main, QStringLiteral("mOE")), QStringLiteral("Exit"));
        return mainIsBack(QStringLiteral("the main window's tools"), true)
            && step(p->endRequests == 0, QStringLiteral("Exit answered No ended the program"));
    }

    // The backup window from the planner's Utilities menu.
    bool backupWindow()
    {
        if (!step(clickButton(topToolbar(p->main), ToolbarButtons::DailyPlanner),
                QStringLiteral("the planner")))
            return false;
        ChromeWindow *w = shownChromeWindow();
        if (!step(w != nullptr, QStringLiteral("the planner did not open"))
            || !modal([&] { return chooseMenuItem(w, QStringLiteral("mUR")); },
                QStringLiteral("Backup1"), w->objectName()))
            return false;
        if (!step(closeBox(w), QStringLiteral("the planner's close box")))
            return false;
        return mainIsBack(QStringLiteral("the backup window"));
    }

private slots:
    // Each case starts with no failed step: a reason kept from an earlier case would name the
    // wrong step.
    void init()
    {
        failure.clear();
    }

    // Tours one after another in one run (three, or five under a window manager): no warning,
    // no window left over, the full screen display kept, and no growth of the windows or of the
    // memory in use from one tour to the next.
    void repeatedTours()
    {
        failOnWarnings();
        Program program;
        p = &program;
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        // Under a window manager a cache can fill once in any tour (its answers come at their own
        // pace), and two more tours tell that from a leak, which grows the heap in every tour.
        const int tours = headless() ? 3 : 5;
        QList<qint64> heap;
        QList<qsizetype> widgets;
        for (int tour = 0; tour < tours; ++tour) {
            const bool done = everyWindowFromTheMenu(tour) && handOverThroughEveryWindow()
                && mainWindowTools() && backupWindow();
            QVERIFY2(done, qPrintable(QStringLiteral("tour %1: %2").arg(tour + 1).arg(failure)));
            // No side-toolbar button offered a command its window would not run then, and a
            // screen reader heard one control at a time as focused.
            const QStringList faults = takeSideButtonFaults() + takeFocusReadingFaults();
            QVERIFY2(faults.isEmpty(),
                qPrintable(QStringLiteral("tour %1: %2")
                               .arg(tour + 1)
                               .arg(faults.join(QLatin1String("; ")))));
            settle();
            QCOMPARE(shownWindowNames(), QStringList { QStringLiteral("Startfrm") });
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(program.endRequests, 0);
            // Nothing in a tour asks for the smaller display: the main window is back maximized
            // (a window manager can put the main window up without that state when it is shown
            // again soon after it was hidden, as every hand-over does).
            QVERIFY2(Cordane1::DisplayMode == Cordane1::FullScreenDisplay
                    && shownSoon([&] { return p->main->isMaximized(); }),
                qPrintable(QStringLiteral("tour %1 left the main window at %2x%3 in display %4")
                               .arg(tour + 1)
                               .arg(p->main->width())
                               .arg(p->main->height())
                               .arg(Cordane1::DisplayMode)));
            widgets << QApplication::allWidgets().size();
            // The main window is painted before each reading: under a window manager its
            // painting, and the backing store of megabytes it takes, can still be on its way.
            p->main->repaint();
            settle();
            heap << heapInUse();
        }
        QStringList readings;
        for (qint64 bytes : heap)
            readings << QString::number(bytes);
        qInfo("heap in use after each tour: %s bytes; widgets: %lld",
            qPrintable(readings.join(QLatin1String(", "))), qint64(widgets.last()));
        QCOMPARE(widgets.last(), widgets[1]);
        // A tour makes and drops windows and dialogs; a leak of one of them is far larger.
        // Under a window manager the X11 connection's own buffers come and go by a few hundred
        // kilobytes more, so the smallest growth of a tour over the one before counts there.
        const qint64 Margin = headless() ? 256 * 1024 : 1024 * 1024;
        qint64 growth = std::numeric_limits<qint64>::max();
        for (int tour = 2; tour < tours; ++tour)
            growth = std::min(growth, heap[tour] - heap[tour - 1]);
        QVERIFY2(growth < Margin,
            qPrintable(QStringLiteral("every tour after the first kept %1 bytes or more than the "
                                      "one before")
                           .arg(growth)));
        p = nullptr;
    }

    // In the full screen display the main window is back maximized from an activity window
    // (Hangman, left by its top toolbar's Exit), also when it is left at once and the window
    // system reports the state it took off the hidden main window only after that window is
    // shown again; the user's restore, once the window manager's answers to the showing are in,
    // switches to the smaller display (800 by 600 pixels, centred), stored as the user's choice.
    void restoreAfterHandOver_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("after a moment in Hangman") << false;
        QTest::newRow("Hangman left at once") << true;
    }
    void restoreAfterHandOver()
    {
        QFETCH(bool, atOnce);
        failOnWarnings();
        Program program;
        p = &program;
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        QVERIFY(shownSoon([&] { return p->main->isMaximized(); }));
        VERIFY_STEP(clickButton(topToolbar(p->main), ToolbarButtons::HangmanGame));
        const auto hangmanShown = [&] {
            const ChromeWindow *shown = shownChromeWindow();
            return shown && shown->objectName() == QLatin1String("Hangman")
                && !p->main->isVisible();
        };
        QVERIFY(shownSoon(hangmanShown));
        QWindow *mainHandle = p->main->windowHandle();
        if (!atOnce && !headless()) {
            // The user stays until the window manager has let go of the hidden main window (it
            // has dealt with the hiding once it answers a question asked after it).
            QVERIFY(windowManagerCaughtUp());
        } else if (atOnce && headless()) {
            // What a window manager does when the main window is shown again before it has let
            // go of it: it takes the maximized state off, and its report is handled once the
            // main window is shown again, before the window is on the screen.
            mainHandle->setWindowStates(Qt::WindowNoState);
        }
        VERIFY_STEP(clickButton(topToolbar(shownChromeWindow()), ToolbarButtons::Exit));
        QVERIFY2(mainIsBack(QStringLiteral("Hangman")), qPrintable(failure));
        const auto describe = [&] {
            return QStringLiteral("the main window is at %1,%2 %3x%4, %5, in display %6")
                .arg(p->main->x())
                .arg(p->main->y())
                .arg(p->main->width())
                .arg(p->main->height())
                .arg(p->main->isMaximized() ? QLatin1String("maximized")
                                            : QLatin1String("not maximized"))
                .arg(Cordane1::DisplayMode);
        };
        QVERIFY2(shownSoon([&] { return p->main->isMaximized(); }), qPrintable(describe()));
        // The window manager's answers to the showing are all in before the state is read.
        QVERIFY2(mainWindowAnswered(p->main), qPrintable(describe()));
        QVERIFY2(Cordane1::DisplayMode == Cordane1::FullScreenDisplay && p->main->isMaximized(),
            qPrintable(describe()));

        // The restore as a window manager's restore button (or wmctrl -b remove,maximized_vert,
        // maximized_horz) asks for it; the window system reports the new state. (The platform
        // window is told first of the maximized state the window has: after a hand-over its own
        // record of the state can lag behind, and it would then send nothing.)
        mainHandle->setWindowStates(mainHandle->windowStates() | Qt::WindowMaximized);
        mainHandle->setWindowStates(mainHandle->windowStates() & ~Qt::WindowMaximized);
        settle();
        const QPoint centre = p->main->screen()->geometry().center();
        const auto smallerDisplay = [&] {
            const QPoint off = p->main->geometry().center() - centre;
            return Cordane1::DisplayMode == Cordane1::SmallerDisplay && !p->main->isMaximized()
                && p->main->size() == QSize(800, 600) && qAbs(off.x()) <= 40 && qAbs(off.y()) <= 40;
        };
        QVERIFY2(shownSoon(smallerDisplay), qPrintable(describe()));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord), QStringLiteral("Yes"));
        // The window manager's later answers, all in, leave it so.
        QVERIFY2(mainWindowAnswered(p->main) && windowManagerCaughtUp() && smallerDisplay(),
            qPrintable(describe()));
        p = nullptr;
    }
};

QTEST_MAIN(TestTours)
#include "tst_tours.moc"
