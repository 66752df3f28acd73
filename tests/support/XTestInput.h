#pragma once

// Keys and clicks sent through the X server's test extension (XTEST), as a keyboard and a mouse
// send them: the X server takes each key or button in as it would from the device, and gives it
// to the window that has the keyboard focus, or lies under the pointer, at that moment. Keys
// sent together are one burst with no pause between them, as a fast typist's; the program takes
// them in afterwards, in the order typed, whatever it has done with its windows meanwhile.
//
// Under X11 only: elsewhere available() is false and nothing is sent.

#include <QPoint>
#include <QString>
#include <Qt>

namespace xtest {

// Whether the program runs under X11 and the X server offers its test extension.
bool available();

// Presses and lets go each key of `keys` in turn, its modifiers held around it: key names as
// QKeySequence writes them ("Alt+A", "H", "Esc", "Shift+Tab"), separated by blanks. Each key is
// the key code that the X server's keyboard mapping gives the key's symbol (with Shift held
// where the symbol is the key's shifted one). Sends nothing and says why when a key is unknown
// or has no key code; empty when the keys were sent.
[[nodiscard]] QString typeKeys(const QString &keys);

// Moves the pointer to a point of the screen (global coordinates, as QWidget::mapToGlobal gives
// them).
void movePointer(QPoint global);
// Presses or lets go a mouse button where the pointer is.
void pressButton(Qt::MouseButton button);
void releaseButton(Qt::MouseButton button);
// Presses or lets go the keys of modifiers (Shift, Control, Alt, Meta).
void pressModifiers(Qt::KeyboardModifiers modifiers);
void releaseModifiers(Qt::KeyboardModifiers modifiers);

// Waits (on the event loop, with a bound) until the X server has taken in everything sent so far
// and the program has taken in and handled the events the X server sent it for them: a marker
// sent after them comes back to the program behind them. False when it did not come in time.
// (Input that the window manager holds on to first, a click it focuses a window by, may come to
// the program after the marker.)
[[nodiscard]] bool delivered();

} // namespace xtest
