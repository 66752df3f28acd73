#include "PuzzleLoaders.h"

void CrosswordTables::clear()
{
    *this = CrosswordTables();
}

QString clueNumberText(int number)
{
    return number < 10 ? QStringLiteral("  ") + QString::number(number) : QString::number(number);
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

} // namespace

void loadBuiltInPuzzle(int level, int PuzzleNumber, CrosswordTables &tables)
{
    const auto &set = level == 1 ? Level2PuzzleSet : Level1PuzzleSet;
    if (PuzzleNumber >= 1 && PuzzleNumber <= int(set.size()))
        writePuzzle(set[PuzzleNumber - 1], tables);
}
