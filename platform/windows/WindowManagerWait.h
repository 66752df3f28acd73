#pragma once

#include <functional>

class QObject;

namespace pastimo {

// A showing or hiding of the main window waits for the window manager's answer in a local event
// loop (WindowWithdrawal.h), with the user's input held back. Everything else the event loop
// serves runs in it as well: timers, sockets, steps queued to the event loop. A step that can
// show, hide or ask (a later start's request to come forward, the program lock's look at the
// program folder and its messages, queued keystrokes, a window's activation and got-focus steps)
// would so run in the middle of a showing or hiding that has not happened yet, and one that
// shows or hides the main window itself would be undone by the showing or hiding under way,
// which is applied after it. Such a step goes through runOutsideWindowManagerWait.

// Whether the program is waiting for the window manager now.
bool windowManagerWaitRunning();

// Runs `step`; the steps run in the order they were asked for. It runs at once when the program
// is not waiting for the window manager and no step held back is still to run. Otherwise it is
// held back, also after a wait has ended while the steps that wait held back have yet to run:
// it then runs from the event loop (never inside the call that asked for it) once no wait runs,
// after every step asked for before it, and not at all when `context` is gone by then. So a
// step that a held step asks for as it runs comes after the held steps still to run. A held step
// that waits for the window manager itself leaves the steps after it to the end of its wait,
// and held steps whose turn comes up inside another wait's event loop wait for that wait's end
// too.
void runOutsideWindowManagerWait(QObject *context, std::function<void()> step);

// Marks a wait for the window manager as under way, for as long as it lives. Its end lets the
// steps held back run, from the event loop: never inside the showing or hiding that waited,
// which is still to be applied when the wait ends.
class WindowManagerWait
{
public:
    WindowManagerWait();
    ~WindowManagerWait();
    WindowManagerWait(const WindowManagerWait &) = delete;
    WindowManagerWait &operator=(const WindowManagerWait &) = delete;
};

} // namespace pastimo
