// The smaller display, chosen through the main window's menu, is 12000 by 9000 twips (800 by 600
// pixels) centred on the screen every time it is chosen, whatever came before it (the full
// screen display, a hand-over to an activity and back) and however late the window manager
// answers the leaving of the maximized state; the next activity takes that place.
#include "ControlEvents.h"
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowSteps.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// The smaller display: its bounds, and not maximized.
bool inSmallerDisplay(const QWidget *w)
{
    return !w->isMaximized() && inSmallerDisplayBounds(w);
}

// How a row leaves the activity it handed over to.
enum class WayBack {
    AltX, // the window's Exit button by its access key, Alt+X
    CloseBox, // the window manager's close box
    ChainThenExit // on to a second activity by the first one's toolbar, then its toolbar's Exit
};

} // namespace

class TestSmallerDisplay : public JourneyFixture
{
    Q_OBJECT

    // Chooses a display through the menu, and waits until the window manager has answered it.
    static bool chooseDisplay(Program &p, const char *item)
    {
        return chooseMenuItem(p.main, QString::fromLatin1(item)) && mainWindowAnswered(p.main);
    }

    // The main window stands in the smaller display, also once every later answer of the
    // window manager has come in; what it shows otherwise.
    static QString smallerDisplayHolds(const Program &p, const char *when)
    {
        if (!shownSoon([&] { return inSmallerDisplay(p.main); }) || !windowManagerCaughtUp()
            || !inSmallerDisplay(p.main))
            return QStringLiteral("%1: %2").arg(QLatin1String(when), placeOf(p.main));
        if (Cordane1::DisplayMode != Cordane1::SmallerDisplay)
            return QStringLiteral("%1: the display mode is %2")
                .arg(QLatin1String(when))
                .arg(Cordane1::DisplayMode);
        return {};
    }

    // Opens a window from the main window's toolbar and leaves it the row's way, back at the
    // main window; what went wrong, if anything.
    static QString handOverAndBack(Program &p, int code, WayBack way)
    {
        QString why;
        ChromeWindow *w = openFromMain(p, code, &why);
        if (!w)
            return QStringLiteral("%1 did not open: %2").arg(windowLabel(code), why);
        switch (way) {
        case WayBack::AltX:
            if (!keepsFocus(w))
                return QStringLiteral("%1 does not take keys").arg(w->objectName());
            if (const Outcome typed
                = userInput::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
                !typed)
                return typed.why;
            // The button shows pressed for a moment, then is clicked.
            endAccessKeyPresses();
            settle();
            break;
        case WayBack::CloseBox:
            if (const Outcome closed = closeBox(w); !closed)
                return closed.why;
            break;
        case WayBack::ChainThenExit: {
            const int next = handOverTarget(code);
            if (const Outcome clicked = clickButton(topToolbar(w), next); !clicked)
                return clicked.why;
            const QString problem = checkChromeWindow(p, next);
            if (!problem.isEmpty())
                return problem;
            ChromeWindow *shown = shownChromeWindow();
            if (!shown)
                return QStringLiteral("no one window is shown: %1")
                    .arg(shownWindowNames().join(u' '));
            if (const Outcome clicked = clickButton(topToolbar(shown), ToolbarButtons::Exit);
                !clicked)
                return clicked.why;
            break;
        }
        }
        return checkMainWindow(p);
    }

private slots:
    // The display is switched back and forth, then the smaller one chosen after a hand-over in
    // the full screen display, round after round: each time the main window takes the smaller
    // display's bounds, and the next window opened (Birthyear Information, from the menu) takes
    // them too.
    void chosenEveryTime_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("way");
        QTest::newRow("Calendar Maker, Alt+X")
            << int(ToolbarButtons::CalendarMaker) << int(WayBack::AltX);
        QTest::newRow("Crossword Puzzles, close box")
            << int(ToolbarButtons::CrosswordPuzzles) << int(WayBack::CloseBox);
        QTest::newRow("Hangman and on, Exit")
            << int(ToolbarButtons::HangmanGame) << int(WayBack::ChainThenExit);
    }
    void chosenEveryTime()
    {
        QFETCH(int, code);
        QFETCH(int, way);
        m_session.end();
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));

        for (const char *when : { "the first choice", "the second choice" }) {
            QVERIFY(chooseDisplay(p, "mOPS"));
            QString problem = smallerDisplayHolds(p, when);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY(chooseDisplay(p, "mOPF"));
            QVERIFY2(shownSoon([&] { return p.main->isMaximized(); }), qPrintable(placeOf(p.main)));
        }

        // The window manager's answer comes in at a different moment each time: four rounds.
        for (int round = 1; round <= 4; ++round) {
            const QByteArray when = QByteArray("after hand-over ") + QByteArray::number(round);
            QString problem = handOverAndBack(p, code, WayBack(way));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY(chooseDisplay(p, "mOPS"));
            problem = smallerDisplayHolds(p, when.constData());
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QRect place = p.main->geometry();

            VERIFY_STEP(chooseMenuItem(p.main, QStringLiteral("mTB")));
            problem = checkChromeWindow(p, ToolbarButtons::BirthyearInformation);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            ChromeWindow *next = shownChromeWindow();
            const auto inPlace = [&] { return next->geometry() == place; };
            QVERIFY2(shownSoon(inPlace) && windowManagerCaughtUp() && inPlace(),
                qPrintable(placeOf(next)));
            VERIFY_STEP(closeBox(next));
            problem = checkMainWindow(p);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            problem = smallerDisplayHolds(p, "after Birthyear Information closed");
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY(chooseDisplay(p, "mOPF"));
            QVERIFY2(shownSoon([&] { return p.main->isMaximized(); }), qPrintable(placeOf(p.main)));
        }
        // The journeys after this one start in the full screen display again.
        m_session.end();
    }
};

QTEST_MAIN(TestSmallerDisplay)
#include "tst_smallerdisplay.moc"
