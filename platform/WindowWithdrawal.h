#pragma once

class QWidget;

namespace pastimo {

// Waits, before a window that was hidden is shown again, until the window manager has let go of
// it. Under X11 a hidden window is withdrawn: the window manager takes its frame away and then
// removes the window's WM_STATE, and only then may the window be shown again. Shown before that,
// the window manager's letting go catches the new showing half-way, and takes the window up anew
// without the state it was shown in (a maximized window comes up restored, after the program
// has already taken it for shown as asked). The window manager is first asked a question it
// answers in its turn (the window's frame extents), so that a hiding it has not even begun to
// deal with is not taken for done. Returns at once where there is no X11 display, no window
// manager, or nothing to let go of; a window manager that never answers holds the showing up
// for a second at most.
//
//     void Startfrm::showEvent(QShowEvent *event)   // runs before the window is put up
//     {
//         awaitWithdrawal(this);
//         ...
void awaitWithdrawal(QWidget *window);

} // namespace pastimo
