#pragma once

#include "CrosswordGame.h"

// The tests' one way into the crossword game besides its steps: the puzzles it loads from, and
// a cell set up as a grid may stand though no sequence of placements leaves it so.
struct CrosswordGameTestSeam
{
    // Puzzles come from `source` from the next load on.
    static void usePuzzles(CrosswordGame &game, CrosswordGame::PuzzleSource source)
    {
        game.m_puzzles = std::move(source);
    }
    // Cell `index` (0 to 143) shows `cell`.
    static void setCell(CrosswordGame &game, int index, const CrosswordCell &cell)
    {
        game.Cells.at(index) = cell;
    }
    // Cell `index` holds `letter` (empty: none), in the colour it had.
    static void setLetter(CrosswordGame &game, int index, const QString &letter)
    {
        game.Cells.at(index).letter = letter;
    }
};
