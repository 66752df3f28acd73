#include "PuzzleLoaders.h"

#include <algorithm>

void CrosswordTables::clear()
{
    *this = CrosswordTables();
}

QString clueNumberText(int number)
{
    return number < 10 ? QStringLiteral("  ") + QString::number(number) : QString::number(number);
}

const CrosswordPuzzle &builtInPuzzle(int level, int number)
{
    Q_ASSERT(number >= 1 && number <= 20);
    const auto &set = level == 1 ? Level2PuzzleSet : Level1PuzzleSet;
    return set[std::clamp(number, 1, 20) - 1];
}

namespace {

// Writes one clue into slot `slot` of a table's four arrays.
template <std::size_t N>
void writeSlot(std::array<QString, N> &number, std::array<QString, N> &answer,
    std::array<QString, N> &text, std::array<QString, N> &start, std::size_t slot,
    const ClueEntry &entry)
{
    number[slot] = entry.ClueNumber;
    answer[slot] = entry.ClueAnswer;
    text[slot] = entry.ClueText;
    start[slot] = entry.StartCell;
}

ClueEntry entryOf(const PuzzleClue &clue)
{
    return { clueNumberText(clue.number), QString::fromLatin1(clue.answer),
        QString::fromLatin1(clue.text), QString::number(clue.startCell) };
}

// Writes a puzzle slot by slot: the pattern, the Down clues and their "End", the Across clues
// and their "End". Nothing after an "End" is touched.
void writePuzzle(const CrosswordPuzzle &puzzle, CrosswordTables &t)
{
    writeSlot(t.DownClueNumber, t.DownClueAnswer, t.DownClueText, t.DownStartCell, 0,
        { QString::fromLatin1(puzzle.GridPattern), QString(), QString(), QString() });
    std::size_t slot = 1;
    for (const PuzzleClue &clue : puzzle.Down)
        writeSlot(t.DownClueNumber, t.DownClueAnswer, t.DownClueText, t.DownStartCell, slot++,
            entryOf(clue));
    t.DownClueNumber[slot] = QStringLiteral("End");
    slot = 1;
    for (const PuzzleClue &clue : puzzle.Across)
        writeSlot(t.AcrossClueNumber, t.AcrossClueAnswer, t.AcrossClueText, t.AcrossStartCell,
            slot++, entryOf(clue));
    t.AcrossClueNumber[slot] = QStringLiteral("End");
}

// The five-way choice of a loader: puzzles first to first + 4 of a level's set.
void loadFromSet(const std::array<CrosswordPuzzle, 20> &set, int first, int PuzzleNumber,
    CrosswordTables &tables)
{
    if (PuzzleNumber < first || PuzzleNumber > first + 4)
        return;
    writePuzzle(set[PuzzleNumber - 1], tables);
}

} // namespace

void Level1Puzzles01to05(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level1PuzzleSet, 1, PuzzleNumber, tables);
}

void Level1Puzzles06to10(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level1PuzzleSet, 6, PuzzleNumber, tables);
}

void Level1Puzzles11to15(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level1PuzzleSet, 11, PuzzleNumber, tables);
}

void Level1Puzzles16to20(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level1PuzzleSet, 16, PuzzleNumber, tables);
}

void Level2Puzzles01to05(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level2PuzzleSet, 1, PuzzleNumber, tables);
}

void Level2Puzzles06to10(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level2PuzzleSet, 6, PuzzleNumber, tables);
}

void Level2Puzzles11to15(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level2PuzzleSet, 11, PuzzleNumber, tables);
}

void Puz2222(int PuzzleNumber, CrosswordTables &tables)
{
    loadFromSet(Level2PuzzleSet, 16, PuzzleNumber, tables);
}
