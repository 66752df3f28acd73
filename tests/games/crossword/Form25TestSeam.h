#pragma once

#include "CrosswordGameTestSeam.h"
#include "Form25.h"

// The tests' one way into the crossword window besides its controls: the puzzles its game
// loads, letters set into the grid, and answers placed and checked by the game alone.
struct Form25TestSeam
{
    // The window's game takes its puzzles from `source` from the next load on.
    static void usePuzzles(Form25 *window, CrosswordGame::PuzzleSource source)
    {
        CrosswordGameTestSeam::usePuzzles(window->m_logic, std::move(source));
    }
    // Cell `index` holds `letter` (empty: none), and the grid shows it.
    static void setLetter(Form25 *window, int index, const QString &letter)
    {
        CrosswordGameTestSeam::setLetter(window->m_logic, index, letter);
        window->showCells();
    }
    // The game places a clue's answer in its cells, the window not told.
    static void placeAnswer(Form25 *window, int direction, int slot)
    {
        window->m_logic.selectClueSlot(direction, slot);
        window->m_logic.placeWordCells(window->m_logic.clueAnswer(direction, slot));
    }
    // The game checks the grid, the window not told.
    static void checkGrid(Form25 *window) { window->m_logic.checkGrid(); }
    // Word Help counts as asked for, as after its first use.
    static void noteWordHelpAsked(Form25 *window) { window->m_logic.noteWordHelpAsked(); }
};
