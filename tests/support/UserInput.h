#pragma once

// Keys and clicks that come to the program as a user's do.
//
// Under X11 a user's key or click comes through the X server, and only where a user can give it:
// a click lands on what the screen shows, and keys go to the window with the keyboard focus,
// which the window manager gives a window once it has taken it up, or when a click lands on it.
// A window that a modal window blocks takes neither. The program hears of the focus before the
// keys, as the X server sends them in that order.
//
// QTest's keys and clicks go to the widgets directly, whenever they are sent: on a busy machine
// a journey could so click a window the program has shown but the window manager has not put on
// the screen yet, or type into a window behind a modal window. No user can do that, and the
// window manager and the program then see a sequence of windows and focus that no user's
// journey makes. So under X11 a click goes through the X server (XTestInput.h), once the X
// server shows its window, the window manager has taken it up and no modal window blocks it: the
// pointer moves to the spot and the button goes down and up, the window manager raises and
// focuses the window it lands on, and the step waits until the program has taken the click in.
// A key is QTest's, sent once a user's could reach its window: it has the keyboard focus as well,
// and the program has heard so. A button's press or release alone is QTest's too (through the X
// server the button would stay down, or go up without having gone down), sent once a click could
// reach its window. Each waits for that on the event loop, with a bound. A window that does not get
// there in time, or that a modal window blocks, takes no input, and the step says why. Headless
// the keys and clicks are QTest's; input to a window that is not shown, or that a modal window
// blocks, is not given there either.
//
// No step fails the test from inside: each gives its outcome back, and the test fails there with
// the reason (VERIFY_STEP), or goes on as it sees fit.

#include <QPoint>
#include <QString>
#include <Qt>
#include <QtTest>

#include <functional>

class QWidget;
class QWindow;

namespace userInput {

// What came of a step of the user's: taken, or why not. It reads as true when the step was
// taken, and `why` is empty then.
struct Outcome
{
    QString why;
    explicit operator bool() const { return why.isEmpty(); }
};

// Each step gives back why it could not be taken as a user takes it: its window could not be
// reached in time (it is then given no input), or a click came elsewhere.
Outcome mouseClick(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
[[nodiscard]] Outcome mouseDClick(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
[[nodiscard]] Outcome mouseRelease(QWidget *widget, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
[[nodiscard]] Outcome mousePress(QWindow *window, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});
[[nodiscard]] Outcome mouseRelease(QWindow *window, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint pos = {});

[[nodiscard]] Outcome keyClick(
    QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
[[nodiscard]] Outcome keyClick(
    QWidget *widget, char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One key at a time, each once a user's key could reach the window; none after one that could
// not.
[[nodiscard]] Outcome keyClicks(QWidget *widget, const QString &keys);
[[nodiscard]] Outcome keyPress(
    QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
[[nodiscard]] Outcome keyRelease(
    QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Keys on a window, as the window system hands them to it (its shortcuts and menu bar see them
// first).
[[nodiscard]] Outcome keyClick(
    QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
[[nodiscard]] Outcome keyPress(
    QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
[[nodiscard]] Outcome keyRelease(
    QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key with the text it types (a character that has no key of its own).
[[nodiscard]] Outcome sendKeyClick(QWidget *widget, Qt::Key key, const QString &text);

// Keys typed ahead, as a fast typist types them: under X11 the keys (QKeySequence's names,
// separated by blanks: "Alt+A H Alt+O") go through the X server as one burst, with no pause
// between them and no wait for a window to come (XTestInput.h): the X server gives each key to
// the window that has the keyboard focus when it takes the key in, before the program has done
// what the keys before it ask. Waits (on the event loop, with a bound) until the program has
// taken the keys in and `state` holds. Says why not: a key the X server's keyboard has not (no
// key of the burst is typed then), the keys not taken in, or `state` not holding in time. Only
// where canTypeAhead() is true.
bool canTypeAhead();
[[nodiscard]] Outcome typeAhead(const QString &keys, const std::function<bool()> &state);
// The names of the keys that type a text (letters, digits, blanks and the printable ASCII
// signs), for typeAhead: "Tom 3/" gives "Shift+T O M Space 3 /".
QString keyNames(const QString &text);

// Runs a step that acts for the user in another way (a menu command, the window manager's close
// box) once the target's window could take a user's keys: a menu command comes from the keys or
// from a click that focuses the window first, and openbox focuses the window whose close box is
// pressed. Says why not, as a key does, when it cannot (the step does not run then).
[[nodiscard]] Outcome asUserAction(QWidget *target, const std::function<void()> &step);
// Waits (on the event loop, with a bound) until the window of `target` could take a user's keys,
// as the steps above do: what still keeps them from it, empty when nothing does.
[[nodiscard]] QString awaitKeys(QWidget *target);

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

// Fails the test function, with the reason, and returns from it, when a step of the user's was
// not taken: VERIFY_STEP(userInput::keyClick(box, Qt::Key_Return)).
#define VERIFY_STEP(step)                                                                          \
    do {                                                                                           \
        const auto verifiedStep_ = (step);                                                         \
        if (!verifiedStep_)                                                                        \
            QFAIL(qPrintable(verifiedStep_.why));                                                  \
    } while (false)
