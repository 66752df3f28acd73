#pragma once

#include <QString>
#include <array>
#include <span>

// One clue of a puzzle: number text, answer, clue text and start cell, as the window's tables hold
// them.
struct ClueEntry
{
    QString ClueNumber, ClueAnswer, ClueText, StartCell;
};

// The crossword window's two clue tables: Down slots 0..30, Across slots 0..20, four text arrays
// each.
struct CrosswordTables
{
    std::array<QString, 31> DownClueNumber, DownClueAnswer, DownClueText, DownStartCell;
    std::array<QString, 21> AcrossClueNumber, AcrossClueAnswer, AcrossClueText, AcrossStartCell;
    void clear(); // empties all eight arrays
};

// One clue of a built-in puzzle as compiled in: clue number, answer, clue text, start cell.
struct PuzzleClue
{
    int number;
    const char *answer;
    const char *text;
    int startCell;
};

// One built-in puzzle as written in the tables: its grid pattern and its Down and Across clues.
struct CrosswordPuzzle
{
    const char *GridPattern;
    std::span<const PuzzleClue> Down;
    std::span<const PuzzleClue> Across;
};

// The built-in puzzles of Level 1 (13 x 8 cells) and Level 2 (18 x 8 cells), numbers 1 to 20.
extern const std::array<CrosswordPuzzle, 20> Level1PuzzleSet;
extern const std::array<CrosswordPuzzle, 20> Level2PuzzleSet;
