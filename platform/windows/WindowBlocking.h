#pragma once

class QWidget;

namespace pastimo {

// Which window may take input while one of the program's modal windows is open: the rule Qt
// applies to its own windows. A modal window blocks every window of the program but itself and
// the windows that belong to it (its child windows, and the windows it owns as their transient
// parent, such as help opened over it); a window-modal one blocks only the windows it belongs to.
// Popups and tool tips are never blocked. The modal window opened last decides first.
//
// The modal window that keeps input from the window of `widget` now; null when none does.
QWidget *blockingModal(const QWidget *widget);

} // namespace pastimo
