#pragma once

#include "Splash1.h"

// The tests' one way into the splash window besides its controls: the background picture it
// shows behind the artwork.
struct Splash1TestSeam
{
    // Empty when no picture is set.
    static QString pictureFile(const Splash1 *window) { return window->m_pictureFile; }
};
