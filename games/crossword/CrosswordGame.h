#pragma once

#include "CrosswordPuzzle.h"
#include "PuzzleLoaders.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Colours of the crossword grid, as colour numbers 0x00BBGGRR.
namespace CrosswordColors {
inline constexpr qint64 Black = 0x000000; // palette 0
inline constexpr qint64 Blue = 0x800000; // palette 1: placed letters
inline constexpr qint64 LightCyan = 0xFFFF00; // palette 11: the selected word
inline constexpr qint64 LightRed = 0x0000FF; // palette 12: wrong words
inline constexpr qint64 LightMagenta = 0xFF00FF; // palette 13: blank words
inline constexpr qint64 White = 0xFFFFFF; // palette 15: a plain cell
inline constexpr qint64 Block = 0x404040; // a block cell
inline constexpr qint64 BrightBlue = 0xFF0000; // the texts of a solved puzzle
} // namespace CrosswordColors

// One grid cell as the window shows it: the clue number on the cell, its background (the cell
// and its letter label always share it), and its letter with the letter's colour.
struct CrosswordCell
{
    QString number;
    qint64 back = CrosswordColors::White;
    QString letter;
    qint64 letterColor = CrosswordColors::Blue;
};

// The crossword's rules and state without any widget: the loaded puzzle, the cycle of puzzles
// per level, the selection, word entry, placement, checking and the word help limit. The
// crossword window holds one and turns its events into calls on it.
class CrosswordGame
{
public:
    // Where a game's puzzles come from: level 0 or 1, number 1 to 20, the tables to write.
    // The program's source is the built-in puzzle set.
    using PuzzleSource = std::function<void(int level, int number, CrosswordTables &tables)>;
    explicit CrosswordGame(PuzzleSource source = loadBuiltInPuzzle);

    static constexpr int CellCount = 144;
    static constexpr int CycleLength = 20;
    static constexpr int Across = 1;
    static constexpr int Down = 2;
    static constexpr int DownSlots = 31;
    static constexpr int AcrossSlots = 21;
    static constexpr qint16 NoDownClue = 1111;

    // PlayState: a puzzle in use, none in use yet, or its words shown after giving up.
    static constexpr qint16 Playing = 0;
    static constexpr qint16 NotStarted = 1;
    static constexpr qint16 WordsGivenUp = 2;
    // CheckShown: a check may run, or its results stand on the window.
    static constexpr qint16 CheckReady = 1;
    static constexpr qint16 CheckResultsShown = 9;
    // ActiveList: besides Across and Down, every word being shown.
    static constexpr qint16 AllWordsShown = 3;
    // GiveUpMarker while every word is being placed: placing moves to no next clue.
    static constexpr qint16 GivingUp = 98;
    // FocusMoveFlag: the Down list takes its first clue when it gets the focus.
    static constexpr qint16 MoveToDownList = 99;
    static constexpr qint16 DefaultWordHelpLimit = 3;

    // --- What the window shows and asks ---------------------------------------------------
    qint16 playState() const { return PlayState; }
    qint16 activeList() const { return ActiveList; }
    qint16 savedActiveList() const { return SavedActiveList; }
    qint16 selectedDirection() const { return SelectedDirection; }
    qint16 selectedClueIndex() const { return SelectedClueIndex; }
    qint16 acrossListIndex() const { return AcrossListIndex; }
    qint16 downListIndex() const { return DownListIndex; }
    const QString &entryWord() const { return EntryWord; }
    qint16 pendingKey() const { return PendingKey; }
    qint16 entryListPosition() const { return EntryListPosition; }
    qint16 wordHelpLimit() const { return WordHelpLimit; }
    qint16 wordHelpsLeft() const { return WordHelpsLeft; }
    qint16 giveUpMarker() const { return GiveUpMarker; }
    qint16 correctCount() const { return CorrectCount; }
    qint16 wrongCount() const { return WrongCount; }
    qint16 blankCount() const { return BlankCount; }
    qint16 checkShown() const { return CheckShown; }
    float savedTitleFontSize() const { return SavedTitleFontSize; }
    // The grid's 144 cells.
    const std::array<CrosswordCell, CellCount> &cells() const { return Cells; }

    // Every field back to 0 or empty, the tables and flags erased; the subject, the saved
    // active list, the give-up marker and the saved title size keep their values.
    void ResetPuzzleState();

    // --- The steps the window takes ------------------------------------------------------
    // A fresh start at the window's loading: the one subject, the default word help limit,
    // no puzzle in use.
    void startSession();
    // The typed word is emptied.
    void clearEntry();
    // The typed word and a key waiting for the entry are both dropped.
    void finishEntry();
    // A key typed in a clue list, waiting for the entry to take it (0: none).
    void setPendingKey(int keyAscii);
    void setEntryListPosition(int position);
    // No clue selected and no word highlighted.
    void clearSelection();
    // A new puzzle's loading starts: the tables and the grid emptied.
    void clearForNewPuzzle();
    // A loaded puzzle is offered: a check may run, no list is active.
    void offerPuzzle();
    // The offered puzzle is taken into use: the word helps of the limit are given (returns
    // whether there are any).
    bool giveWordHelps();
    void startPlaying();
    // Play stops until Start or Use Puzzle is clicked again.
    void markNotStarted();
    // After the words were shown, the window is back to waiting for a start.
    void leaveWordsGivenUp();
    // The Down list loses its selection: its highlighted cells turn white.
    void dropDownSelection();
    // No Down clue chosen yet; the Across list takes its first clue when it gets the focus.
    void forgetDownClue();
    // Both lists start at their first clue.
    void startAtFirstClues();
    void setActiveList(int list);
    void setSelectedDirection(int direction);
    // A clue chosen in a list (row from 0), with its answer.
    void selectClue(int direction, int row, const QString &answer);
    // The answer of a clue chosen by a click on its cell.
    void setSelectedAnswer(const QString &answer);
    // The Down list is to take its first clue when it next gets the focus; takeMoveToDownList
    // returns whether it was asked and clears the request.
    void requestMoveToDownList();
    bool takeMoveToDownList();
    // The check's results stand on the window.
    void markCheckResultsShown();
    // Hides the check results when they are up; returns whether they were.
    bool clearCheckShown();
    // The title size to restore after a check.
    void rememberTitleFontSize(float size);
    // Word help: asked for, and one used.
    void noteWordHelpAsked();
    void useWordHelp();
    // Giving up: every word is shown, clue by clue (selectClueSlot), then play stops.
    void beginShowingAllWords();
    void beginGivingUp();
    void selectClueSlot(int direction, int slot);
    void endGivingUp();

    // The level's fields: 1 is Level 2 (18 columns, last cell 143), anything else Level 1.
    void applyLevel(int level);
    // Cell numbers and backgrounds emptied for a new layout; Level 1 also empties the letters.
    void clearCellsForLevel();

    // The cycle of 20 puzzles per level. Before each load: whether the level's cycle is
    // complete, in which case it starts again (the caller tells the user).
    bool restartCycleIfComplete();
    // Counts the load and draws a puzzle number not yet shown in the level's cycle.
    void drawPuzzleNumber();
    // Writes the puzzle of the current level and number into the clue tables.
    void loadPuzzleTables();
    // The answer of a clue by direction (Across 1, otherwise Down) and slot.
    QString clueAnswer(int direction, int slot) const;
    // The clue list items ("  7 - CLUE TEXT") of a direction, up to its "End" slot.
    QStringList listItems(int direction) const;
    // Copies the grid pattern, counts the words, numbers the start cells and shades blocks.
    void numberAndShade();

    // Repaints the last highlighted word white and the selected clue's word light cyan.
    void HighlightSelectedWord();

    // The scans of a click on a cell showing number n: which word it selects (direction 0 when
    // none) and the toggle between the Across and Down word of a cell starting both.
    struct CellChoice
    {
        int direction = 0;
        int slot = 0;
    };
    CellChoice chooseWordAtNumber(int n);

    // What a key for the word entry did: nothing the entry shows, a changed word (the entry's
    // caption must show EntryWord), or a letter refused because the word is full (the window
    // beeps).
    enum class EntryKey { Unchanged, Changed, Refused };
    EntryKey EnterWordKey(int key, int selectedListPosition);

    // Writes a word into the selected clue's cells in blue; cells beyond a short word are
    // emptied. While the words are shown (ActiveList 3) the cells also turn white.
    void placeWordCells(const QString &word);

    // The check of every word, Across then Down: counts, cell colours and the bar figures.
    struct CheckOutcome
    {
        int correctBar = 0;
        int wrongBar = 0;
        int blankBar = 0;
        // Whether a correct word set the Correct bar's figure colour, and which.
        bool correctFigureSet = false;
        bool correctFigureWhite = false;
    };
    CheckOutcome checkGrid();

    // Word help limit 0 to 6, cycling; the helps left follow the limit.
    void increaseWordHelpLimit();
    void decreaseWordHelpLimit();

    // The words a cell belongs to while the grid shows their numbers: the clue numbers (as the
    // clue lists give them, without blanks) of its Across and its Down word, empty for none.
    struct CellWords
    {
        QString across;
        QString down;
    };
    CellWords wordsAtCell(int cell) const;

    // The information title of a clue list item: "7  - Across", "12 - Down".
    static QString clueTitle(const QString &item, int direction);
    // The clue label's caption of a list item: a blank, the clue text, ":" and 30 blanks.
    static QString clueCaption(const QString &item);
    // The entry button's width in twips for an answer.
    static int entryButtonWidth(const QString &answer, int direction, int displayMode);
    // "You have 2 Helps left!"
    static QString helpsLeftLine(int helpsLeft);

private:
    // The tests read the game's fields there, and set cells up.
    friend struct Form25TestSeam;

    // Every cell white, without number or letter.
    void clearAllCells();
    // The slot holding "End" in a direction's table (or the first empty slot after slot 0).
    int endSlot(int direction) const;
    // A clue table's fields by direction (Across 1, otherwise Down) and slot.
    QString clueNumber(int direction, int slot) const;
    QString clueText(int direction, int slot) const;
    QString startCell(int direction, int slot) const;
    // The cells of a word: start cell, then steps of 1 (Across) or of GridColumns (Down), one
    // per letter of its answer; cells outside the grid are left out.
    QList<int> wordCells(int direction, int slot) const;
    // The percentage of a count of PuzzleWordCount, halves going up.
    static int percentage(int count, int total);

    void paintCells(int direction, int first, int last, qint64 color);
    bool cellIsEmpty(int cell) const;

    // The game's state; every Integer is 16-bit as the window keeps it.
    qint16 PuzzleSubject = 0;
    qint16 PuzzleLevel = 0;
    qint16 GridColumns = 0;
    qint16 LastCellIndex = 0;
    qint16 PuzzleNumber = 0;
    qint16 PlayState = 0;
    CrosswordTables Clues; // the Down and Across clue tables of the loaded puzzle
    QString GridPatternText;
    qint16 PuzzleWordCount = 0;
    std::array<qint16, 2> PuzzlesShownCount {};
    std::array<std::array<qint16, 22>, 2> UsedPuzzleFlags {};
    qint16 ActiveList = 0;
    qint16 SavedActiveList = 0;
    qint16 SelectedDirection = 0;
    qint16 SelectedClueIndex = 0;
    qint16 AcrossListIndex = 0;
    qint16 DownListIndex = 0;
    QString SelectedAnswer;
    QString EntryWord;
    qint16 EntryLength = 0;
    qint16 PendingKey = 0;
    qint16 EntryListPosition = 0;
    qint16 HighlightDirection = 0;
    qint16 HighlightStart = 0;
    qint16 HighlightEnd = 0;
    qint16 FocusMoveFlag = 0;
    qint16 StartCellToggle = 0;
    qint16 LastClickedNumber = 0;
    qint16 WordHelpLimit = 0;
    qint16 WordHelpsLeft = 0;
    qint16 WordHelpShown = 0;
    qint16 GiveUpMarker = 0;
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 BlankCount = 0;
    qint16 CheckShown = 0;
    std::array<qint16, 21> AcrossBlankMarks {};
    std::array<qint16, 33> DownBlankMarks {};
    qint16 ShownBlankPercent = 0;
    float SavedTitleFontSize = 0;
    // The grid's 144 cells.
    std::array<CrosswordCell, CellCount> Cells;

    PuzzleSource m_puzzles;
};
