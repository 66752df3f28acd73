#pragma once

// Keys and clicks that come to the program as a user's do.
//
// Under X11 a user's key or click comes through the X server, and only where a user can give it:
// a click lands on what the screen shows, and keys go to the window with the keyboard focus,
// which the window manager gives a window once it has taken it up (a click gives it as well).
// The program hears of that focus before the input, as the X server sends them in that order.
//
// QTest's keys and clicks go to the widgets directly, whenever they are sent: on a busy machine
// a journey could so click a window the program has shown but the window manager has not put on
// the screen yet, and leave it again before it ever had the focus. No user can do that, and the
// window manager and the program then see a sequence of windows and focus that no user's
// journey makes. The steps below send QTest's keys and clicks once a user's could reach their
// window: each first waits (on the event loop, with a bound) until the X server shows the window,
// the window manager has taken it up, it has the keyboard focus and the program has heard so.
// A window that does not get there in time fails the test, saying what it still waits for. With
// no X server (headless) they are QTest's steps as they are.

#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>

class QWidget;
class QWindow;

namespace userInput {

void mouseClick(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
void mouseDClick(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
void mouseRelease(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
void mousePress(QWindow *window, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
void mouseRelease(QWindow *window, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyClicks(QWidget *widget, const QString &keys);
void keyPress(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Keys on a window, as the window system hands them to it (its shortcuts and menu bar see them
// first).
void keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyPress(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key with the text it types (a character that has no key of its own).
void sendKeyClick(QWidget *widget, Qt::Key key, const QString &text);

// Keys typed ahead, as a fast typist types them: under X11 the keys (QKeySequence's names,
// separated by blanks: "Alt+A H Alt+O") go through the X server as one burst, with no pause
// between them and no wait for a window to come (XTestInput.h): the X server gives each key to
// the window that has the keyboard focus when it takes the key in, before the program has done
// what the keys before it ask. Waits (on the event loop, with a bound) until the program has
// taken the keys in and `state` holds; false when it does not hold in time. A key the X server's
// keyboard has not fails the test. Only where canTypeAhead() is true.
bool canTypeAhead();
[[nodiscard]] bool typeAhead(const QString &keys, const std::function<bool()> &state);

// Runs a step that acts for the user in another way (a menu command, the window manager's close
// box) once a user's click could reach the target's window.
void asUserAction(QWidget *target, const std::function<void()> &step);

// Where the focus is, for the reason of a failed check: the program's active window, the window
// it takes for the focused one (the window system's report it heard last), and under X11 the
// window the X server gives the keyboard focus. "active: Hangman; focus window: Hangman; keyboard
// focus: Hangman".
QString focusReport();

// From now on, under X11, a key or click that reaches the program past these steps (sent with
// QTest directly) is reported as a warning, which fails the journey that sent it: it could reach
// a window no user can reach yet.
void reportStrayInput();

} // namespace userInput
