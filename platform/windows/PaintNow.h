#pragma once

class QWidget;

namespace pastimo {

// Paints what the user must see before the program blocks. The waits and the sounds hold the
// one user-interface thread and process no events, so while they run a window shows only what
// was painted before they began. A window's repaint() counts on every control's painting
// request having reached it, but a control shown just now asks for its painting through a
// posted request: left in the queue it is not painted, or only half. These calls deliver the
// posted painting requests (and nothing else: no input, no timer, no other event runs), then
// paint at once.

// The window of `control` (its top-level window), when it is in sight.
void paintWindowNow(QWidget *control);
// Every window in sight: what the waits and the sound players do before they block.
void paintWindowsNow();

// Waits until a window shown just now is in sight: the window system exposes it once it is on
// the screen (under X11, once the window manager has mapped it), and the wait ends on that
// event. The event loop runs meanwhile with the user's clicks and keys held back until later;
// posted events and timers run. Returns at once for a window in sight already; a window that is
// not exposed within `patienceMs` (hidden, or a window system that never says) is waited for no
// longer. Whether the window is in sight.
bool awaitInSight(QWidget *window, int patienceMs);

} // namespace pastimo
