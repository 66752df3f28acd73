#pragma once

#include "Form44.h"

// The tests' one way into the famous quotes window besides its controls: the activity clock,
// which a test moves a tick at a time instead of waiting on the real clock.
struct Form44TestSeam
{
    static void tick(Form44 *window) { window->Timer1_Timer(); }
};
