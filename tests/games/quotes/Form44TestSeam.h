#pragma once

#include "Form44.h"

// The tests' one way into the famous quotes window besides its controls: the game as it stands,
// and the activity clock, which a test moves a tick at a time instead of waiting on the real
// clock.
struct Form44TestSeam
{
    // The game; only the window's steps change it.
    static const QuotesGame &game(const Form44 *window) { return window->m_logic; }
    static void tick(Form44 *window) { window->Timer1_Timer(); }
};
