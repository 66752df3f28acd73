#pragma once

#include "TrialDice.h"

// The tests' one way into the trial window besides its controls: the game as it stands.
struct TrialDiceTestSeam
{
    // The game; only the window's steps change it.
    static const DiceGame &game(const TrialDice *window) { return window->m_logic; }
};
