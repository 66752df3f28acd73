#pragma once

#include "WindowChrome.h"

// The tests' one way into the frame's window state besides its controls: the panel colours'
// change flag, which decides whether the save question comes up.
struct ChromeTestSeam
{
    static qint16 colorsDirty(const ChromeWindow *window) { return window->ColorsDirty; }
    static void setColorsDirty(ChromeWindow *window, qint16 value) { window->ColorsDirty = value; }
};
