#pragma once

#include "CrosswordPuzzle.h"

// The loader procedures of the built-in puzzle set, five puzzles each. A loader writes the puzzle
// numbered PuzzleNumber into the tables, which the caller has emptied first: the grid pattern in
// Down slot 0, the Down clues from slot 1 followed by "End", the Across clues from slot 1
// followed by "End". A number outside its five writes nothing.
void Level1Puzzles01to05(int PuzzleNumber, CrosswordTables &tables);
void Level1Puzzles06to10(int PuzzleNumber, CrosswordTables &tables);
void Level1Puzzles11to15(int PuzzleNumber, CrosswordTables &tables);
void Level1Puzzles16to20(int PuzzleNumber, CrosswordTables &tables);
void Level2Puzzles01to05(int PuzzleNumber, CrosswordTables &tables);
void Level2Puzzles06to10(int PuzzleNumber, CrosswordTables &tables);
void Level2Puzzles11to15(int PuzzleNumber, CrosswordTables &tables);
void Puz2222(int PuzzleNumber, CrosswordTables &tables);

// A built-in puzzle: level 1 is Level 2, any other level Level 1; number 1 to 20.
const CrosswordPuzzle &builtInPuzzle(int level, int number);

// A clue number as the tables hold it: 1 to 9 as two blanks and the digit, 10 and above as digits.
QString clueNumberText(int number);
