#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class ChromeWindow;
class QCalendarWidget;
class QWidget;
namespace pastimo {
class Toolbar;
}

// Steps the window tests share.

// Runs an action on the next modal dialog as soon as it is shown (it is looked for once the
// caller's step returns, then again every few milliseconds for about a second).
void whenModalShown(const std::function<void(QWidget *)> &act, int triesLeft = 200);

// Lets posted events, deferred steps and queued keystrokes run.
void settle();

// Presses a toolbar button as a screen reader does (its accessible press action, which holds
// the button down and clicks it a moment later), and waits for that click.
void pressAsReader(pastimo::Toolbar &toolbar, int key);

// Types a text on a control as a keyboard does, one key a character, any character (a
// character beyond the first 65536 is one key too); QTest::keyClicks types Latin-1 only. A key
// that cannot reach the control fails the case, saying why, and the rest are not typed.
void typeText(QWidget *control, const QString &text);

// Types keys on whichever control has the focus as each comes, as the keyboard does: a key's
// step may send the focus on, and the next key goes there (Latin-1 keys only). A key that cannot
// reach its control fails the case, saying why, and the rest are not typed.
void typeOnFocus(const QString &keys);

// Shows the main window where the window tests keep it, then shows a chrome window over it as
// the main window's command does (a window whose load step gives up stays closed).
void showOverMain(ChromeWindow *window, const QRect &main = { 40, 30, 900, 680 });

// The same for a window that must open: shows a chrome window over it as
// the main window's command does. When the window does not become the active window the
// failure is recorded and false returned, so a case writes `QVERIFY(open())` and stops there.
[[nodiscard]] bool openOverMain(ChromeWindow *window, const QRect &main = { 40, 30, 900, 680 });

// Waits on the event loop (briefly) until a window is the active window; records the failure
// and returns false when it does not become active.
[[nodiscard]] bool becomesActive(QWidget *window);

// The window the main window's menu or toolbar opens for a code (ToolbarButtonIndex, or the
// About window's key), by the window table: "Form25" for 2, "Form12" and "Form2" for the two
// modal tools, "About1" for the About window; empty for a code that opens no window.
QString windowNameFor(int index);

// A point of a window, in its own coordinates, where a click lands on the control: on it or on
// an unnamed part of it (a calendar's header), not on a control laid over it; (-1,-1) when the
// control shows nowhere.
QPoint spotOn(QWidget *window, QWidget *control);

// The menus that a right click brings up, as the user makes it (the button pressed and let go
// over the window at a point of it), each closed again as soon as it shows. A click that cannot
// be given fails the case, saying why.
QList<QWidget *> popupsOfRightClick(QWidget *window, const QPoint &at);

// The centre of a day's cell in a calendar's day grid, in the grid's own coordinates (its
// viewport's): the first cell from the top that shows the day's number (the week numbers
// aside), which is the shown month's own day for the days 7 to 22; (-1,-1) when none does.
QPoint dayCellCentre(const QCalendarWidget *calendar, int day);
// The same point in a window's own coordinates.
QPoint dayCellCentre(QWidget *window, const QCalendarWidget *calendar, int day);
