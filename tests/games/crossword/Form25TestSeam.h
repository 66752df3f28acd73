#pragma once

#include "CrosswordGame.h"
#include "Form25.h"

// The tests' one way into the crossword window and its game besides the controls: the game as
// it stands (also the fields the window does not read, the clue tables and the steps inside the
// game's own), the puzzles it loads, letters and cells set into the grid, answers placed and
// checked by the game alone, and the window's steps run as its buttons and menu commands run
// them, also where the button is disabled or a step is under way.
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
        usePuzzles(window->m_logic, std::move(source));
    }
    // Cell `index` holds `letter` (empty: none), and the grid shows it.
    static void setLetter(Form25 *window, int index, const QString &letter)
    {
        setLetter(window->m_logic, index, letter);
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

    // --- The game's fields ---------------------------------------------------------------------
    static qint16 puzzleSubject(const CrosswordGame &game) { return game.PuzzleSubject; }
    static qint16 puzzleLevel(const CrosswordGame &game) { return game.PuzzleLevel; }
    static qint16 gridColumns(const CrosswordGame &game) { return game.GridColumns; }
    static qint16 lastCellIndex(const CrosswordGame &game) { return game.LastCellIndex; }
    static qint16 puzzleNumber(const CrosswordGame &game) { return game.PuzzleNumber; }
    static qint16 puzzleWordCount(const CrosswordGame &game) { return game.PuzzleWordCount; }
    // The loads of a level's cycle so far (level 0 or 1), and whether a puzzle number (1 to
    // 20) was used in it.
    static qint16 puzzlesShownCount(const CrosswordGame &game, int level)
    {
        return game.PuzzlesShownCount.at(level);
    }
    static bool puzzleUsed(const CrosswordGame &game, int level, int number)
    {
        return game.UsedPuzzleFlags.at(level).at(number);
    }
    static const QString &selectedAnswer(const CrosswordGame &game) { return game.SelectedAnswer; }
    static qint16 entryLength(const CrosswordGame &game) { return game.EntryLength; }
    // The word highlighted last, from its first to its last cell.
    static qint16 highlightStart(const CrosswordGame &game) { return game.HighlightStart; }
    static qint16 highlightEnd(const CrosswordGame &game) { return game.HighlightEnd; }
    static qint16 wordHelpShown(const CrosswordGame &game) { return game.WordHelpShown; }
    // Whether the last check found a blank in an Across word (slot 1 to 20).
    static bool acrossWordBlank(const CrosswordGame &game, int slot)
    {
        return game.AcrossBlankMarks.at(slot) == 1;
    }

    // --- The clue tables and the game's own steps ----------------------------------------------
    // A clue table's number and start cell by direction and slot, and the slot of its "End".
    static QString clueNumber(const CrosswordGame &game, int direction, int slot)
    {
        return game.clueNumber(direction, slot);
    }
    static QString startCell(const CrosswordGame &game, int direction, int slot)
    {
        return game.startCell(direction, slot);
    }
    static int endSlot(const CrosswordGame &game, int direction) { return game.endSlot(direction); }
    // Every cell white, without number or letter.
    static void clearAllCells(CrosswordGame &game) { game.clearAllCells(); }
    // The percentage of a count of the puzzle's words, halves going up.
    static int percentage(int count, int total) { return CrosswordGame::percentage(count, total); }

    // --- Setting the game up -------------------------------------------------------------------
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
