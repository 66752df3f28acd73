#pragma once

#include "CrosswordGameTestSeam.h"
#include "Form25.h"

// The tests' one way into the crossword window besides its controls: the puzzles its game
// loads.
struct Form25TestSeam
{
    // The window's game takes its puzzles from `source` from the next load on.
    static void usePuzzles(Form25 *window, CrosswordGame::PuzzleSource source)
    {
        CrosswordGameTestSeam::usePuzzles(window->m_logic, std::move(source));
    }
};
