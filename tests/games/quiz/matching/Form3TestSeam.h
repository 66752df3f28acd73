#pragma once

#include "Form3.h"

// The tests' one way into the matching game window besides its controls: the game as it stands,
// a card's click where the card's button is out of reach (hidden), as its access key runs it, and
// the game's state that the window does not read, for a game with or without its window.
struct Form3TestSeam
{
    // The game; only the window's steps change it.
    static const MatchingGame &game(const Form3 *window) { return window->m_logic; }
    static void cmdCommand_Click(Form3 *window, int index) { window->cmdCommand_Click(index); }

    // The game's state that only the tests read.
    static const std::array<qint16, MatchingGame::ArraySize> &cardMatched(const MatchingGame &game)
    {
        return game.cardMatched();
    }
    static qint16 turnStep(const MatchingGame &game) { return game.turnStep(); }
};
