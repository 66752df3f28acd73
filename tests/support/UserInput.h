#pragma once

// Keys and clicks that come to the program as a user's do.
//
// Under X11 a user's key or click comes through the X server and carries the server's time. The
// program takes that as the time of the user's latest action: it stamps the windows it shows or
// brings forward with it (their _NET_WM_USER_TIME, and the time of its request for the focus),
// and the window the input went to tells the window manager, through its own
// _NET_WM_USER_TIME, that the user has just used it. The window manager weighs these times
// before it gives a newly shown window the focus, and the X server ignores a request for the
// focus that is older than its last change of the focus.
//
// QTest's keys and clicks go to the widgets directly and carry no server time: a window the
// program shows in answer to one is stamped with the last time the program happened to hear of,
// which on a busy machine can be older than the focus change before it, and the window is then
// refused the focus where it would have had it after a user's click. The steps below send
// QTest's keys and clicks, each first stamped as the X server stamps a user's: the server's time
// now becomes the program's latest and the user time of the window that takes the input. With
// no X server (headless) they are QTest's steps as they are.

#include <QPoint>
#include <QString>
#include <Qt>
#include <QtGlobal>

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

// Runs a step that acts for the user in another way (a menu command, the window manager's close
// box) with the time of a user's action now, as a click that chooses it would carry.
void asUserAction(QWidget *target, const std::function<void()> &step);

// The user time a window has told the window manager (_NET_WM_USER_TIME, on the window it names
// for it): the X server's time of the latest input it took; 0 when it has told none, or with no
// X server.
quint32 userTimeOf(QWidget *window);

// From now on, under X11, a key or click that reaches the program without being stamped (sent
// with QTest directly) is reported as a warning, which fails the journey that sent it: the
// window manager would judge the program by input no user can give.
void reportUnstampedInput();

} // namespace userInput
