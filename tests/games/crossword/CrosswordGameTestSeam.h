#pragma once

#include "CrosswordGame.h"

// The tests' one way into the crossword game besides its steps: the puzzles it loads from.
struct CrosswordGameTestSeam
{
    // Puzzles come from `source` from the next load on.
    static void usePuzzles(CrosswordGame &game, CrosswordGame::PuzzleSource source)
    {
        game.m_puzzles = std::move(source);
    }
};
