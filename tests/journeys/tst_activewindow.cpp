// However fast a window is opened and closed, by a user or by code, the window that has the X
// server's keyboard focus is the program's active window: the one Qt takes for focused and the
// one its shortcuts and menus serve. Each round is checked as a user finds it out: an Alt+O typed
// through the X server opens the main window's Options menu. Under a window manager only:
// headless, nothing hands out the focus.
#include "Journey.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "WindowChrome.h"
#include "X11Windows.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <functional>

using namespace journey;

namespace {

// Rounds of each race: it is a race, and one round can miss it.
constexpr int Rounds = 15;
// How long the focus may take to settle after a round (a window manager on a loaded machine).
constexpr int SettleMs = 10000;

// The program's top-level window with the X server's keyboard focus; null when none has it.
QWidget *xFocusWindow()
{
    xcb_connection_t *connection = pastimo::x11::connection();
    if (!connection)
        return nullptr;
    const xcb_window_t focus = pastimo::x11::inputFocus(connection);
    QWidget *w = focus != XCB_NONE ? QWidget::find(WId(focus)) : nullptr;
    return w ? w->window() : nullptr;
}

// The window with the keyboard focus is `expected`.
bool keyboardWith(QWidget *expected)
{
    return xFocusWindow() == expected;
}

using Race = std::function<void(Program &)>;

} // namespace

class TestActiveWindow : public JourneyFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (headless() || !userInput::canTypeAhead())
            QSKIP("a race with the window manager's focus, and keys through the X server: under "
                  "X11 only");
    }

    // A window opened over the main window (or the main window itself hidden) and closed again
    // at once, before the window manager has got to it: the main window is shown, has the
    // keyboard focus, and takes the keys a user types (Alt+O opens its Options menu), round
    // after round.
    void closedAsSoonAsShown_data()
    {
        QTest::addColumn<Race>("race");
        QTest::newRow("an activity opened by its menu item and unloaded at once")
            << Race([](Program &p) {
                   if (auto *item = p.main->findChild<QAction *>(QStringLiteral("mTP")))
                       item->trigger();
                   if (ChromeWindow *w = shownChromeWindow())
                       w->close();
               });
        QTest::newRow("the main window hidden and shown again at once") << Race([](Program &p) {
            p.main->hide();
            p.main->show();
            p.main->activateWindow();
        });
        QTest::newRow("a dialog over the main window closed at once") << Race([](Program &p) {
            auto *dialog = new QDialog(p.main);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowTitle(QStringLiteral("Closed at once"));
            dialog->show();
            dialog->close();
        });
    }
    void closedAsSoonAsShown()
    {
        QFETCH(Race, race);
        Program &p = program();
        QVERIFY2(activeSoon(p.main), qPrintable(userInput::focusReport()));
        for (int round = 1; round <= Rounds; ++round) {
            race(p);
            const bool settled = QTest::qWaitFor(
                [&] { return p.main->isVisible() && !shownChromeWindow() && keyboardWith(p.main); },
                SettleMs);
            QVERIFY2(settled,
                qPrintable(QStringLiteral("round %1: the main window does not have the keyboard "
                                          "focus (%2)")
                               .arg(round)
                               .arg(userInput::focusReport())));
            QVERIFY(windowManagerCaughtUp());
            const Outcome keys = optionsMenuTakesKeys(p.main);
            QVERIFY2(keys, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(keys.why)));
        }
    }
};

QTEST_MAIN(TestActiveWindow)
#include "tst_activewindow.moc"
