#pragma once

#include <functional>

class QObject;
class QWidget;

namespace pastimo {

// Waits, before a window that was hidden is shown again, until the window manager has let go of
// it. Under X11 a hidden window is withdrawn: the window manager takes its frame away and then
// removes the window's WM_STATE, and only then may the window be shown again. Shown before that,
// the window manager's letting go catches the new showing half-way, and takes the window up anew
// without the state it was shown in (a maximized window comes up restored, after the program
// has already taken it for shown as asked). The window manager is first asked a question it
// answers in its turn (askWindowManagerTurn), so that a hiding it has not even begun to deal
// with is not taken for done. The wait runs the event loop for the window manager's answers as
// they arrive (the user's input waits until it is over) and sleeps nowhere. Returns at once
// where there is no X11 display, no window manager, or nothing to let go of; a window manager
// that never answers holds the showing up for two seconds at most.
//
//     void Startfrm::showEvent(QShowEvent *event)   // runs before the window is put up
//     {
//         awaitWithdrawal(this);
//         ...
void awaitWithdrawal(QWidget *window);

// Waits, before a window that was just shown is hidden again, until the window manager has
// taken it up. A window manager that comes to the showing only after the program has hidden the
// window takes it up all the same and keeps it on the screen, an empty frame that the program no
// longer paints and that the window manager never lets go of (openbox does so: the main window
// is shown and hidden again at once when a window hands over to the next). Waits as
// awaitWithdrawal does; returns at once where the window manager holds the window already, and
// where there is no X11 display or no window manager.
void awaitTakenUp(QWidget *window);

// Asks the window manager a question that it answers in its turn, after everything the program
// asked of it before now (a window mapped, a state asked for): it estimates the frame of a small
// window of the program's own that it never manages. `answered` runs once the answer has come
// in, from the event loop, unless `context` is gone by then; every report of the window manager
// on what the program asked before has been handled then. False where the question cannot be
// asked (no X11 display, or a window manager that does not answer it); `answered` never runs
// then.
bool askWindowManagerTurn(QObject *context, std::function<void()> answered);

} // namespace pastimo
