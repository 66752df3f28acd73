#pragma once

#include "CrosswordPuzzle.h"

// The loader of the built-in puzzle set: writes puzzle PuzzleNumber (1 to 20) of a level (1 is
// Level 2, anything else Level 1) into the tables, which the caller has emptied first: the grid
// pattern in Down slot 0, the Down clues from slot 1 followed by "End", the Across clues from
// slot 1 followed by "End". A number outside 1 to 20 writes nothing.
// It is the set's eight loader procedures of five puzzles each in one: Level1Puzzles01to05,
// Level1Puzzles06to10, Level1Puzzles11to15 and Level1Puzzles16to20 for Level 1,
// Level2Puzzles01to05, Level2Puzzles06to10, Level2Puzzles11to15 and Puz2222 for Level 2.
void loadBuiltInPuzzle(int level, int PuzzleNumber, CrosswordTables &tables);

// A clue number as the tables hold it: 1 to 9 as two blanks and the digit, 10 and above as digits.
QString clueNumberText(int number);
