/*
 * Runs the crossword's rules on plain fields that the window reads back. A puzzle comes from the
 * PuzzleSource into the Clues tables. numberAndShade then takes the grid pattern from slot 0 of
 * the Down numbers into Cells. Selection, entry, placement and checking all find a word's cells
 * the same way, through wordCells: its start cell, its answer's length and GridColumns.
 * GridColumns and LastCellIndex stay 0 after construction or ResetPuzzleState until applyLevel
 * sets them, so applyLevel has to run before anything that walks Down words or the grid's cells.
 */
#include "CrosswordGame.h"

#include "PuzzleLoaders.h"
#include "Random.h"
#include "TextConversion.h"

using namespace CrosswordColors;

namespace {

// A clue's number or a start cell, read as Val reads a number.
int clueNumberValue(const QString &text)
{
    return pastimo::ValInt(text);
}

} // namespace

namespace {

// Returns the start of the direction's number table; any direction other than Across gives Down.
// Callers index it only below tableSize.
QString *numbers(CrosswordTables &t, int direction)
{
    return direction == CrosswordGame::Across ? &t.AcrossClueNumber[0] : &t.DownClueNumber[0];
}

// Across has 21 slots and Down 31, matching the bounds the accessors and endSlot rely on.
int tableSize(int direction)
{
    return direction == CrosswordGame::Across ? CrosswordGame::AcrossSlots
                                              : CrosswordGame::DownSlots;
}

// Lets the accessors answer an empty text for a slot outside its table instead of reading past it.
bool inTable(int direction, int slot)
{
    return slot >= 0 && slot < tableSize(direction);
}

} // namespace

CrosswordGame::CrosswordGame(PuzzleSource source)
    : m_puzzles(std::move(source))
{
}

// These are copied out first because assigning a fresh game replaces every field. The source is
// moved into the fresh game and comes back with the assignment.
void CrosswordGame::ResetPuzzleState()
{
    const qint16 subject = PuzzleSubject;
    const qint16 savedList = SavedActiveList;
    const qint16 giveUp = GiveUpMarker;
    const float titleSize = SavedTitleFontSize;
    const auto cells = Cells;

    // The window's cells are not part of its state: they keep what they show; the puzzles
    // keep coming from where they came.
    *this = CrosswordGame(std::move(m_puzzles));
    Cells = cells;
    PuzzleSubject = subject;
    SavedActiveList = savedList;
    GiveUpMarker = giveUp;
    SavedTitleFontSize = titleSize;
}

void CrosswordGame::applyLevel(int level)
{
    // Example: level 1 gives 18 columns and cells 0 to 143, which is 8 rows of 18. Any other level
    // gives 13 columns and cells 0 to 103, which is 8 rows of 13.
    PuzzleLevel = qint16(level == 1 ? 1 : 0);
    GridColumns = PuzzleLevel == 1 ? 18 : 13;
    LastCellIndex = PuzzleLevel == 1 ? 143 : 103;
}

void CrosswordGame::clearCellsForLevel()
{
    for (CrosswordCell &cell : Cells) {
        cell.number.clear();
        cell.back = White;
        // Only PuzzleLevel 0 drops the letters; PuzzleLevel 1 keeps them.
        if (PuzzleLevel != 1)
            cell.letter.clear();
    }
}

bool CrosswordGame::restartCycleIfComplete()
{
    const int level = PuzzleLevel == 1 ? 1 : 0;
    // The count rises in drawPuzzleNumber, so the test is exact: the twentieth draw leaves it at
    // 20, and the next call starts the level over.
    if (PuzzlesShownCount[level] != CycleLength)
        return false;
    PuzzlesShownCount[level] = 0;
    UsedPuzzleFlags[level].fill(0);
    return true;
}

void CrosswordGame::drawPuzzleNumber()
{
    const int level = PuzzleLevel == 1 ? 1 : 0;
    // The flags are used from index 1 to 20; index 0 is left untouched by the scan.
    auto &used = UsedPuzzleFlags[level];
    ++PuzzlesShownCount[level];
    // The count restarts the cycle before all twenty are used; should the flags ever hold all
    // twenty anyway, start them over rather than draw for ever.
    bool anyFree = false;
    for (int p = 1; p <= CycleLength; ++p)
        anyFree = anyFree || used[p] != 1;
    if (!anyFree)
        used.fill(0);
    // Redraws until it gets a number whose flag is not 1, then marks that number.
    do {
        PuzzleNumber = qint16(pastimo::RandomInt(CycleLength));
    } while (used[PuzzleNumber] == 1);
    used[PuzzleNumber] = 1;
}

void CrosswordGame::loadPuzzleTables()
{
    // The level is passed as 0 or 1, whatever value PuzzleLevel holds otherwise.
    m_puzzles(PuzzleLevel == 1 ? 1 : 0, PuzzleNumber, Clues);
}

void CrosswordGame::clearAllCells()
{
    for (CrosswordCell &cell : Cells) {
        cell.number.clear();
        cell.letter.clear();
        cell.back = White;
    }
}

QString CrosswordGame::clueNumber(int direction, int slot) const
{
    if (!inTable(direction, slot))
        return {};
    return direction == Across ? Clues.AcrossClueNumber[slot] : Clues.DownClueNumber[slot];
}

QString CrosswordGame::clueAnswer(int direction, int slot) const
{
    if (!inTable(direction, slot))
        return {};
    return direction == Across ? Clues.AcrossClueAnswer[slot] : Clues.DownClueAnswer[slot];
}

QString CrosswordGame::clueText(int direction, int slot) const
{
    if (!inTable(direction, slot))
        return {};
    return direction == Across ? Clues.AcrossClueText[slot] : Clues.DownClueText[slot];
}

QString CrosswordGame::startCell(int direction, int slot) const
{
    if (!inTable(direction, slot))
        return {};
    return direction == Across ? Clues.AcrossStartCell[slot] : Clues.DownStartCell[slot];
}

// Example: numbers "x", "1", "4", "End" give 3. Slot 0 is exempt from the empty test because an
// empty slot 0 must not end the table at once. With no end found, the whole table counts. The
// const_cast only serves reading.
int CrosswordGame::endSlot(int direction) const
{
    const int size = tableSize(direction);
    const QString *number = numbers(const_cast<CrosswordTables &>(Clues), direction);
    for (int slot = 0; slot < size; ++slot) {
        // A slot that holds no entry ends a table that lacks its "End".
        if (number[slot] == QLatin1String("End") || (slot > 0 && number[slot].isEmpty()))
            return slot;
    }
    return size;
}

QStringList CrosswordGame::listItems(int direction) const
{
    QStringList items;
    const int end = endSlot(direction);
    // Slot 0 is never listed. An end slot of 3 gives the items of slots 1 and 2.
    for (int slot = 1; slot < end; ++slot)
        items << clueNumber(direction, slot) + QStringLiteral(" - ") + clueText(direction, slot);
    return items;
}

void CrosswordGame::numberAndShade()
{
    // Slot 0 of the Down numbers holds the grid pattern. Each endSlot counts slot 0 as well, hence
    // the minus 2: Down end 11 and Across end 9 give 18 words.
    GridPatternText = Clues.DownClueNumber[0];
    PuzzleWordCount = qint16(endSlot(Down) + endSlot(Across) - 2);
    int counter = 0;
    // Start cells are numbered in pattern order. For example, "1*1" gives cell 0 the number "1",
    // shades cell 1 as a block and gives cell 2 the number "2". Any other character leaves its
    // cell alone.
    for (int i = 0; i <= LastCellIndex && i < CellCount && i < GridPatternText.size(); ++i) {
        const QChar c = GridPatternText.at(i);
        if (c == QLatin1Char('1'))
            Cells[i].number = QString::number(++counter);
        else if (c == QLatin1Char('*'))
            Cells[i].back = Block;
    }
}

QList<int> CrosswordGame::wordCells(int direction, int slot) const
{
    QList<int> cells;
    const int start = clueNumberValue(startCell(direction, slot));
    const int length = int(clueAnswer(direction, slot).size());
    const int step = direction == Across ? 1 : GridColumns;
    // Example: start 20 with a 4-letter answer gives 20 to 23 Across, and with 13 columns gives
    // 20, 33, 46 and 59 Down.
    for (int k = 0; k < length; ++k) {
        const int cell = start + k * step;
        if (cell >= 0 && cell < CellCount)
            cells << cell;
    }
    return cells;
}

CrosswordGame::CellWords CrosswordGame::wordsAtCell(int cell) const
{
    CellWords words;
    for (const int direction : { Across, Down }) {
        const int end = endSlot(direction);
        for (int slot = 1; slot < end; ++slot) {
            // A word counts while its first cell shows its number: the tables of a puzzle stay
            // behind when a new level empties the grid.
            const QList<int> cells = wordCells(direction, slot);
            // The break keeps only the first matching word in each direction.
            if (cells.isEmpty() || Cells[cells.first()].number.isEmpty() || !cells.contains(cell))
                continue;
            (direction == Across ? words.across : words.down)
                = clueNumber(direction, slot).trimmed();
            break;
        }
    }
    return words;
}

void CrosswordGame::paintCells(int direction, int first, int last, qint64 color)
{
    const int step = direction == Across ? 1 : GridColumns;
    // A Down word before applyLevel has a step of 0, which would never end the loop.
    if (step <= 0)
        return;
    for (int cell = first; cell <= last; cell += step) {
        if (cell >= 0 && cell < CellCount)
            Cells[cell].back = color;
    }
}

void CrosswordGame::HighlightSelectedWord()
{
    // clearSelection sets HighlightDirection to 0, so there is then nothing old to repaint.
    if (HighlightDirection == Across || HighlightDirection == Down)
        paintCells(HighlightDirection, HighlightStart, HighlightEnd, White);

    const int direction = SelectedDirection == Across ? Across : Down;
    const int start = clueNumberValue(startCell(direction, SelectedClueIndex));
    const int length = int(clueAnswer(direction, SelectedClueIndex).size());
    // Example: start 5, length 3 and 13 columns give 5, 18, 31 Down, so last is 31. An empty
    // answer puts last before start, and nothing is painted.
    const int last = direction == Across ? start + length - 1 : start + (length - 1) * GridColumns;
    HighlightDirection = qint16(direction);
    HighlightStart = qint16(start);
    HighlightEnd = qint16(last);
    paintCells(direction, start, last, LightCyan);
}

CrosswordGame::CellChoice CrosswordGame::chooseWordAtNumber(int n)
{
    // The Across and the Down word starting at the cell, wherever they stand in their tables.
    int acrossSlot = 0;
    int downSlot = 0;
    // Across numbers are looked at only below slot 21. In each direction the first slot whose
    // number reads as n is taken.
    for (int p = 1; p < DownSlots; ++p) {
        if (acrossSlot == 0 && p < AcrossSlots && clueNumberValue(Clues.AcrossClueNumber[p]) == n)
            acrossSlot = p;
        if (downSlot == 0 && clueNumberValue(Clues.DownClueNumber[p]) == n)
            downSlot = p;
    }

    // A cell starting both words: 8 once found, 9 after its Across word, 10 (then 0) after
    // its Down word. A second click on the same cell takes the Down word, a third the Across
    // word again; another cell in between starts again with Across.
    if (!(StartCellToggle == 9 && n == LastClickedNumber)) {
        // Traced for a cell starting both words: the first click sets 8 and takes Across, which
        // leaves 9. The second click on the same number skips this block and takes Down; that sets
        // 10, which then becomes 0. A cell starting only a Down word just raises the toggle. A
        // cell starting neither leaves direction 0.
        LastClickedNumber = qint16(n);
        if (acrossSlot > 0)
            StartCellToggle = qint16(downSlot > 0 ? 8 : 7);
        else if (downSlot > 0)
            ++StartCellToggle;
    }

    CellChoice choice;
    if (acrossSlot > 0 && StartCellToggle < 9) {
        choice = { Across, acrossSlot };
        if (StartCellToggle == 8)
            StartCellToggle = 9;
    } else if (downSlot > 0) {
        choice = { Down, downSlot };
        if (StartCellToggle == 9)
            StartCellToggle = 10;
    }
    if (StartCellToggle == 10)
        StartCellToggle = 0;
    return choice;
}

CrosswordGame::EntryKey CrosswordGame::EnterWordKey(int key, int selectedListPosition)
{
    // The position is kept even for an ignored key.
    EntryListPosition = qint16(selectedListPosition);
    // Digits, the blank and punctuation typed on the entry itself are ignored.
    if (key >= 14 && key <= 64)
        return EntryKey::Unchanged;
    clearCheckShown();
    // A key typed in a clue list stands in for this one. An Enter from there (13) only ends the
    // wait.
    if (PendingKey > 0)
        key = PendingKey;
    if (PendingKey == 13) {
        // Enter in a clue list only brings the focus here.
        PendingKey = 0;
        return EntryKey::Unchanged;
    }

    EntryKey result = EntryKey::Unchanged;
    if (key == 8) {
        if (!EntryWord.isEmpty()) {
            EntryWord.chop(1);
            result = EntryKey::Changed;
        }
    } else if (EntryLength >= SelectedAnswer.size()) {
        if (key != 32)
            result = EntryKey::Refused;
    } else {
        EntryWord += QChar(key).toUpper();
        result = EntryKey::Changed;
    }
    // EntryLength follows the word only when it changed, and it is what the full-word test
    // compares.
    if (result == EntryKey::Changed)
        EntryLength = qint16(EntryWord.size());
    PendingKey = 0;
    return result;
}

bool CrosswordGame::clearCheckShown()
{
    // Only the results-shown state (9) goes back to CheckReady (1); any other value stays.
    if (CheckShown != CheckResultsShown)
        return false;
    CheckShown = CheckReady;
    return true;
}

void CrosswordGame::startSession()
{
    // This is set before the reset so that the reset keeps it. The help limit comes after the
    // reset, which zeroes it.
    PuzzleSubject = 1;
    ResetPuzzleState();
    WordHelpLimit = DefaultWordHelpLimit;
    PlayState = NotStarted;
    PuzzleNumber = 0;
    ActiveList = 0;
}

void CrosswordGame::clearEntry()
{
    EntryWord.clear();
    EntryLength = 0;
}

void CrosswordGame::finishEntry()
{
    PendingKey = 0;
    clearEntry();
}

void CrosswordGame::setPendingKey(int keyAscii)
{
    PendingKey = qint16(keyAscii);
}

void CrosswordGame::setEntryListPosition(int position)
{
    EntryListPosition = qint16(position);
}

void CrosswordGame::clearSelection()
{
    SelectedClueIndex = 0;
    SelectedDirection = 0;
    HighlightDirection = 0;
}

void CrosswordGame::clearForNewPuzzle()
{
    PuzzleSubject = 1;
    Clues.clear();
    clearAllCells();
}

void CrosswordGame::offerPuzzle()
{
    CheckShown = CheckReady;
    ActiveList = 0;
}

bool CrosswordGame::giveWordHelps()
{
    // With a limit of 0 the helps left are not touched.
    if (WordHelpLimit <= 0)
        return false;
    WordHelpsLeft = WordHelpLimit;
    return true;
}

void CrosswordGame::startPlaying()
{
    PlayState = Playing;
}

void CrosswordGame::markNotStarted()
{
    PlayState = NotStarted;
}

void CrosswordGame::leaveWordsGivenUp()
{
    if (PlayState == WordsGivenUp)
        PlayState = NotStarted;
}

void CrosswordGame::dropDownSelection()
{
    // Only the level's cells up to LastCellIndex are looked at.
    for (int i = 0; i <= LastCellIndex && i < CellCount; ++i) {
        if (Cells[i].back == LightCyan)
            Cells[i].back = White;
    }
    DownListIndex = NoDownClue;
    SelectedDirection = 0;
}

void CrosswordGame::forgetDownClue()
{
    DownListIndex = NoDownClue;
}

void CrosswordGame::startAtFirstClues()
{
    AcrossListIndex = 0;
    DownListIndex = 0;
}

void CrosswordGame::setActiveList(int list)
{
    ActiveList = qint16(list);
}

void CrosswordGame::setSelectedDirection(int direction)
{
    SelectedDirection = qint16(direction);
}

void CrosswordGame::selectClue(int direction, int row, const QString &answer)
{
    // Table slots start at 1 because slot 0 holds no clue, so row 0 is slot 1. The list index
    // keeps the row.
    SelectedClueIndex = qint16(row + 1);
    (direction == Across ? AcrossListIndex : DownListIndex) = qint16(row);
    SelectedAnswer = answer;
    SelectedDirection = qint16(direction);
}

void CrosswordGame::setSelectedAnswer(const QString &answer)
{
    SelectedAnswer = answer;
}

void CrosswordGame::requestMoveToDownList()
{
    FocusMoveFlag = MoveToDownList;
}

bool CrosswordGame::takeMoveToDownList()
{
    // The request is taken once; a second call returns false.
    if (FocusMoveFlag != MoveToDownList)
        return false;
    FocusMoveFlag = 0;
    return true;
}

void CrosswordGame::markCheckResultsShown()
{
    CheckShown = CheckResultsShown;
}

void CrosswordGame::rememberTitleFontSize(float size)
{
    SavedTitleFontSize = size;
}

void CrosswordGame::noteWordHelpAsked()
{
    WordHelpShown = 1;
}

void CrosswordGame::useWordHelp()
{
    --WordHelpsLeft;
}

void CrosswordGame::beginShowingAllWords()
{
    // ResetPuzzleState keeps SavedActiveList, so the list can be restored later.
    SavedActiveList = ActiveList;
    ActiveList = AllWordsShown;
}

void CrosswordGame::beginGivingUp()
{
    SelectedDirection = Across;
    // Giving up starts from the first Across clue.
    SelectedClueIndex = 1;
    PlayState = WordsGivenUp;
    GiveUpMarker = GivingUp;
}

void CrosswordGame::selectClueSlot(int direction, int slot)
{
    SelectedDirection = qint16(direction);
    SelectedClueIndex = qint16(slot);
}

void CrosswordGame::endGivingUp()
{
    GiveUpMarker = 0;
    SelectedClueIndex = 0;
    SelectedDirection = 0;
}

void CrosswordGame::placeWordCells(const QString &word)
{
    const int direction = SelectedDirection == Across ? Across : Down;
    const int start = clueNumberValue(startCell(direction, SelectedClueIndex));
    const int length = int(clueAnswer(direction, SelectedClueIndex).size());
    const int step = direction == Across ? 1 : GridColumns;
    for (int k = 0; k < length; ++k) {
        const int cell = start + k * step;
        if (cell < 0 || cell >= CellCount)
            continue;
        Cells[cell].letterColor = Blue;
        // Example: a 5-letter answer given "CAT" fills three cells and empties the last two.
        Cells[cell].letter = k < word.size() ? QString(word.at(k)) : QString();
        if (ActiveList == AllWordsShown)
            Cells[cell].back = White;
    }
}

bool CrosswordGame::cellIsEmpty(int cell) const
{
    return Cells[cell].letter.isEmpty();
}

CrosswordGame::CheckOutcome CrosswordGame::checkGrid()
{
    CheckOutcome out;
    // Fresh colours: nothing of an earlier check survives.
    for (int i = 0; i <= LastCellIndex && i < CellCount; ++i) {
        if (Cells[i].back != Block)
            Cells[i].back = White;
        if (!Cells[i].letter.isEmpty())
            Cells[i].letterColor = Blue;
    }
    AcrossBlankMarks.fill(0);
    DownBlankMarks.fill(0);
    CorrectCount = WrongCount = BlankCount = 0;
    ShownBlankPercent = 0;

    // Blank pass: a word with an empty cell counts once as Blank.
    for (int direction : { Across, Down }) {
        const int end = endSlot(direction);
        for (int k = 1; k < end; ++k) {
            bool blank = false;
            const QList<int> cells = wordCells(direction, k);
            for (int c : cells) {
                const bool empty = cellIsEmpty(c);
                // Only the first empty cell counts the word as blank. The later empty cells are
                // turned magenta at the check further down.
                if (empty && !blank) {
                    ++BlankCount;
                    (direction == Across ? AcrossBlankMarks[k] : DownBlankMarks[k]) = 1;
                    Cells[c].back = LightMagenta;
                    blank = true;
                }
                if (PuzzleWordCount > 0) {
                    // The bar figure is reported only when the rounded share changes. With no
                    // blank word it stays at 0, equal to ShownBlankPercent.
                    const int p = percentage(BlankCount, PuzzleWordCount);
                    if (p != ShownBlankPercent) {
                        out.blankBar = p;
                        ShownBlankPercent = qint16(p);
                    }
                }
                if (empty && blank)
                    Cells[c].back = LightMagenta;
            }
            if (blank) {
                // Letters already typed in a blank word are shown in magenta.
                for (int c : cells) {
                    if (!cellIsEmpty(c))
                        Cells[c].letterColor = LightMagenta;
                }
            }
        }
    }

    // Word pass: every word without an empty cell is Correct or Wrong.
    for (int direction : { Across, Down }) {
        const int end = endSlot(direction);
        for (int k = 1; k < end; ++k) {
            const qint16 mark = direction == Across ? AcrossBlankMarks[k] : DownBlankMarks[k];
            // A blank word was already counted and is neither right nor wrong.
            if (mark == 1)
                continue;
            const QList<int> cells = wordCells(direction, k);
            QString word;
            for (int c : cells)
                word += Cells[c].letter;
            if (word == clueAnswer(direction, k)) {
                ++CorrectCount;
                if (PuzzleWordCount > 0) {
                    const int q = percentage(CorrectCount, PuzzleWordCount);
                    out.correctFigureSet = true;
                    // Example: 11 of 20 correct is 55, so the figure is white.
                    out.correctFigureWhite = q > 50;
                    out.correctBar = q;
                }
                for (int c : cells) {
                    // A cell shared with a wrong word keeps red, whichever direction was checked
                    // first.
                    if (Cells[c].letterColor != LightRed)
                        Cells[c].letterColor = Blue;
                }
            } else {
                ++WrongCount;
                if (PuzzleWordCount > 0)
                    out.wrongBar = percentage(WrongCount, PuzzleWordCount);
                for (int c : cells)
                    Cells[c].letterColor = LightRed;
            }
        }
    }
    return out;
}

void CrosswordGame::increaseWordHelpLimit()
{
    ++WordHelpLimit;
    // The limit runs 0 to 6 and wraps: 6 goes to 0 here, and 0 goes to 6 in decreaseWordHelpLimit.
    if (WordHelpLimit > 6)
        WordHelpLimit = 0;
    WordHelpsLeft = WordHelpLimit;
}

void CrosswordGame::decreaseWordHelpLimit()
{
    --WordHelpLimit;
    if (WordHelpLimit < 0)
        WordHelpLimit = 6;
    WordHelpsLeft = WordHelpLimit;
}

int CrosswordGame::percentage(int count, int total)
{
    // A puzzle with no words gives 0 rather than dividing by zero.
    if (total <= 0)
        return 0;
    // The share to the nearest whole percent, halves going up, in whole numbers:
    // floor(100 * count / total + 1/2). Floating point would make 23 of 40 (57.5) come out 57.
    return int((200 * qint64(count) + total) / (2 * qint64(total)));
}

QString CrosswordGame::clueTitle(const QString &item, int direction)
{
    qsizetype first = 0;
    while (first < item.size() && item.at(first) == QLatin1Char(' '))
        ++first;
    // Leading blanks are skipped and two characters taken: "  7 - CLUE" gives "7 " and so "7  -
    // Across".
    return item.mid(first, 2)
        + (direction == Across ? QStringLiteral(" - Across") : QStringLiteral(" - Down"));
}

QString CrosswordGame::clueCaption(const QString &item)
{
    // From the second character after the first "-", the clue text.
    return QLatin1Char(' ') + item.mid(item.indexOf(QLatin1Char('-')) + 2) + QLatin1Char(':')
        + QString(30, QLatin1Char(' '));
}

int CrosswordGame::entryButtonWidth(const QString &answer, int direction, int displayMode)
{
    qsizetype first = 0;
    while (first < answer.size() && answer.at(first) == QLatin1Char(' '))
        ++first;
    // Leading blanks do not count toward the width. Example: "CAT" Across is 570, below 600, so
    // 700, plus 300 in display mode 0 is 1000. "HORSES" Down is 1200.
    int width = int(answer.size() - first) * (direction == Across ? 190 : 200);
    if (width < 600)
        width = 700;
    if (displayMode == 0)
        width += 300;
    return width;
}

QString CrosswordGame::helpsLeftLine(int helpsLeft)
{
    // Only exactly one help takes the singular.
    return QStringLiteral("You have ") + QString::number(helpsLeft)
        + (helpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!"));
}
