#pragma once

#include "CrosswordGame.h"

// The tests' one way into the crossword game besides its steps: the fields the window does not
// read, the clue tables and the steps inside the game's own, the puzzles it loads from, and a
// cell set up as a grid may stand though no sequence of placements leaves it so.
struct CrosswordGameTestSeam
{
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
