#pragma once

#include "CrosswordGameTestSeam.h"
#include "Form25.h"

// The tests' one way into the crossword window besides its controls: the game as it stands,
// the puzzles it loads, letters set into the grid, answers placed and checked by the game
// alone, and the window's steps run as its buttons and menu commands run them, also where the
// button is disabled or a step is under way.
struct Form25TestSeam
{
    // The window's game, for reading.
    static const CrosswordGame &game(const Form25 *window) { return window->m_logic; }
    // The selected row of a clue list, or -1, as the window reads it.
    static int selectedRow(const QListWidget *list) { return Form25::selectedRow(list); }

    // Start, Check, Use Puzzle and Next Puzzle, the Give Up command, and the window's return to
    // the stage between puzzles.
    static void start(Form25 *window) { window->Command1_Click(); }
    static void check(Form25 *window) { window->Command3_Click(); }
    static void usePuzzle(Form25 *window) { window->Command5_Click(); }
    static void nextPuzzle(Form25 *window) { window->Command6_Click(); }
    static void giveUp(Form25 *window) { window->mOEnd_Click(); }
    static void resetAfterPuzzle(Form25 *window) { window->ResetAfterPuzzle(); }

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
