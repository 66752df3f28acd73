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

// Runs `step` at once when the program is not waiting for the window manager; otherwise once
// the wait has ended, from the event loop, after the steps held back before it and unless
// `context` is gone by then. A step held back past one wait waits for the next one too, should
// the event loop run in another wait first.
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
