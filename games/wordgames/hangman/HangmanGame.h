#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <span>

// One pass of the miss rule: the wrong count it reached, the figure part it shows (0: no new
// part) and whether it lost the word. A miss early in a long word makes two passes.
struct HangmanMissPass
{
    qint16 wrongCount = 0;
    int part = 0;
    bool lost = false;
};

// What one accepted letter guess did.
struct HangmanGuess
{
    QChar letter;
    QList<int> uncovered; // the letter slots (0-based) the letter uncovered
    bool completesWord = false;
    QList<HangmanMissPass> misses; // empty when the letter was found
    bool found() const { return !uncovered.isEmpty(); }
    bool lost() const { return !misses.isEmpty() && misses.last().lost; }
};

// The hangman game without its window: the five built-in word lists with their cycles, the
// choice of each word, the letter guesses, the miss rule that draws the figure part by part,
// and the words won and lost.
class HangmanGame
{
public:
    static constexpr int LevelCount = 5;
    static constexpr int ComputerSelects = 5; // the WordLevel of "C.S."
    static constexpr int SlotCount = 13;
    static constexpr int LetterCount = 26;
    static constexpr int PartCount = 9;
    static constexpr qint16 LosingCount = 10;
    static constexpr qint16 Locked = 99;
    static constexpr int InOrder = 0; // HangmanDisplayOrder
    static constexpr int InRandomOrder = 1;

    // The "Word Usage" notice, shown when a level's cycle starts again; CurrentWord holds the
    // level's label ("Level 3") while it is shown.
    std::function<void()> ShowWordUsageReset;

    // --- Word lists --------------------------------------------------------------------------
    // Fills the five lists in their stored order and sets their totals; the cycles are kept.
    void FillWordLists();
    // Empties the lists and zeroes every word and game value (the window is closing).
    void ClearWordLists();
    // Gives out a word of the level not given out yet in the level's cycle; when all were,
    // shows the notice and starts a new cycle first.
    void PickLevel1Word() { PickLevelWord(1); }
    void PickLevel2Word() { PickLevelWord(2); }
    void PickLevel3Word() { PickLevelWord(3); }
    void PickLevel4Word() { PickLevelWord(4); }
    void PickLevel5Word() { PickLevelWord(5); }
    void PickLevelWord(int level);

    // The level label, "Level 1" .. "Level 5".
    static QString levelLabel(int level);
    // The start value of MissStepCounter for a level: 6, 6, 4, 2, 0.
    static qint16 missStepStart(int level);
    // The level banner's caption for a word-level option (0..5).
    static QString levelBannerText(int wordLevel);

    // --- Rounds ------------------------------------------------------------------------------
    // Start/Next's game steps: the generator is seeded from the clock, the level is chosen
    // (drawn anew for "C.S."), its picker gives the word, and the word's counters start at 0.
    // Returns the level of the word.
    int StartWord();
    // A new word is prompted for: no part drawn and no letter guessed yet.
    void PromptForLetter();

    // Whether a guess of the letter A + index would be taken now.
    bool canGuess(int index) const;
    // An accepted guess: the letter's positions are uncovered, or the miss rule counts the
    // miss and draws the figure's parts. The guess lock stays set until EndGuess.
    HangmanGuess GuessLetter(int index);
    // The end of a guess: the lock is released while the word is still open.
    void EndGuess();
    bool wordOpen() const;
    bool letterGuessed(int index) const { return LetterGuessed.at(index); }

    void CountWordWon() { ++WordsCorrect; }
    void CountWordLost() { ++WordsWrong; }
    // The thank-you text of a won word (1..5; 4 and 5 keep the text shown before).
    static int DrawThankYou();
    static QString thankYouText(int draw);

    // --- State -------------------------------------------------------------------------------
    std::array<QString, 175> WordList1;
    std::array<QString, 166> WordList2;
    std::array<QString, 151> WordList3;
    std::array<QString, 151> WordList4;
    std::array<QString, 151> WordList5;
    std::array<qint16, 175> WordUsed1 {};
    std::array<qint16, 166> WordUsed2 {};
    std::array<qint16, 151> WordUsed3 {};
    std::array<qint16, 151> WordUsed4 {};
    std::array<qint16, 151> WordUsed5 {};
    qint16 WordTotal1 = 0, WordTotal2 = 0, WordTotal3 = 0, WordTotal4 = 0, WordTotal5 = 0;
    qint16 UsedCount1 = 0, UsedCount2 = 0, UsedCount3 = 0, UsedCount4 = 0, UsedCount5 = 0;

    QString CurrentWord;
    qint16 WordLength = 0;
    qint16 WordLevel = 0;
    qint16 HangmanDisplayOrder = InOrder;
    qint16 MissStepCounter = 0;
    qint16 WrongGuessCount = 0;
    qint16 LettersFound = 0;
    qint16 FoundFlag = 0;
    qint16 GuessLock = 0;
    std::array<qint16, 11> PartUsed {};
    qint16 RandomPart = 0;
    qint16 WordsCorrect = 0;
    qint16 WordsWrong = 0;
    // The letters guessed in the current word (the letter buttons that are disabled).
    std::array<bool, LetterCount> LetterGuessed {};

    // One level's list and cycle, for the pickers and for tests.
    struct LevelLists
    {
        std::span<QString> list;
        std::span<qint16> used;
        qint16 &total;
        qint16 &usedCount;
        int size; // the number of entries, written into the level's picker
    };
    LevelLists level(int n);

private:
    void drawRandomPart();
};
