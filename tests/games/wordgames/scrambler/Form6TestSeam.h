#pragma once

#include "Form6.h"

// The tests' one way into the word scrambler window besides its controls and its game: the
// View Panels value that the game's steps read.
struct Form6TestSeam
{
    static qint16 panelsHidden(const Form6 *window) { return window->PanelsHidden; }
};
