#pragma once

#include "Form10.h"

// The tests' one way into the thoughts window besides its controls: the thoughts, the cycle and
// the search as they stand, the text the display shows for a thought, and the popup menu a right
// click brings up.
struct Form10TestSeam
{
    // The viewer; only the window's steps change it.
    static const ThoughtsViewer &thoughts(const Form10 *window) { return window->m_logic; }
    // The thought text as the display shows it (line breaks as new lines).
    static QString displayText(const QString &thought) { return Form10::displayText(thought); }
    static void ShowPopupMenu(Form10 *window) { window->ShowPopupMenu(); }
};
