#pragma once

// The clue tables and loader procedures as the puzzle set declares them, for builds made while
// the set is not in the tree yet: the tables stay empty.
#include <QString>

struct ClueEntry
{
    QString ClueNumber;
    QString ClueAnswer;
    QString ClueText;
    QString StartCell;
};

struct CrosswordTables
{
    QString DownClueNumber[31];
    QString DownClueAnswer[31];
    QString DownClueText[31];
    QString DownStartCell[31];
    QString AcrossClueNumber[21];
    QString AcrossClueAnswer[21];
    QString AcrossClueText[21];
    QString AcrossStartCell[21];
    void clear() { *this = CrosswordTables(); }
};

inline void Level1Puzzles01to05(int, CrosswordTables &) { }
inline void Level1Puzzles06to10(int, CrosswordTables &) { }
inline void Level1Puzzles11to15(int, CrosswordTables &) { }
inline void Level1Puzzles16to20(int, CrosswordTables &) { }
inline void Level2Puzzles01to05(int, CrosswordTables &) { }
inline void Level2Puzzles06to10(int, CrosswordTables &) { }
inline void Level2Puzzles11to15(int, CrosswordTables &) { }
inline void Puz2222(int, CrosswordTables &) { }
