#pragma once

#include "Form3.h"

// The tests' one way into the matching game window besides its controls: the game as it stands,
// and a card's click where the card's button is out of reach (hidden), as its access key runs it.
struct Form3TestSeam
{
    // The game; only the window's steps change it.
    static const MatchingGame &game(const Form3 *window) { return window->m_logic; }
    static void cmdCommand_Click(Form3 *window, int index) { window->cmdCommand_Click(index); }
};
