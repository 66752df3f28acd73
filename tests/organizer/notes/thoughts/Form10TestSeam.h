#pragma once

#include "Form10.h"

// The tests' one way into the thoughts window besides its controls: the thoughts, the cycle and
// the search as they stand, and the popup menu a right click brings up.
struct Form10TestSeam
{
    // The viewer; only the window's steps change it.
    static const ThoughtsViewer &thoughts(const Form10 *window) { return window->m_logic; }
    static void ShowPopupMenu(Form10 *window) { window->ShowPopupMenu(); }
};
