#pragma once

#include <QList>
#include <QString>

#include <array>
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

    // --- Word lists --------------------------------------------------------------------------
    // Fills the five lists in their stored order and sets their totals; the cycles are kept.
    void FillWordLists();
    // Empties the lists and zeroes every word and game value (the window is closing).
    void ClearWordLists();

    // The level label, "Level 1" .. "Level 5".
    static QString levelLabel(int level);
    // The level banner's caption for a word-level option (0..5).
    static QString levelBannerText(int wordLevel);

    // --- Options -----------------------------------------------------------------------------
    // The word-level option chosen: 0..4 for levels 1 to 5, ComputerSelects for "C.S.".
    void ChooseWordLevel(int wordLevel) { WordLevel = qint16(wordLevel); }
    // The order the figure's parts are drawn in chosen: InOrder or InRandomOrder.
    void ChooseDisplayOrder(int order) { HangmanDisplayOrder = qint16(order); }

    // --- Rounds ------------------------------------------------------------------------------
    // What Start/Next drew: the level of the word, and whether that level's words had all been
    // given out, so that its cycle began again (the "Word Usage" notice is due).
    struct StartedWord
    {
        int level = 0;
        bool cycleRestarted = false;
    };
    // Start/Next's game steps: the generator is seeded from the clock, the level is chosen
    // (drawn anew for "C.S."), its picker gives the word, and the word's counters start at 0.
    StartedWord StartWord();
    // A new word is prompted for: no part drawn and no letter guessed yet.
    void PromptForLetter();

    // An accepted guess of the letter A + index: the letter's positions are uncovered, or the
    // miss rule counts the miss and draws the figure's parts. A guess that is not taken (no
    // word, the lock held, the letter guessed before, the word complete) returns no letter.
    // The guess lock stays set until EndGuess.
    HangmanGuess GuessLetter(int index);
    // The end of a guess: the lock is released while the word is still open.
    void EndGuess();
    // A guess holds the lock (Locked) until it ends; 0 when a letter may be guessed.
    qint16 guessLock() const { return GuessLock; }

    void CountWordWon() { ++WordsCorrect; }
    void CountWordLost() { ++WordsWrong; }
    // The thank-you text of a won word (1..5; 4 and 5 keep the text shown before).
    static int DrawThankYou();
    static QString thankYouText(int draw);

    // --- What the window shows --------------------------------------------------------------
    const QString &currentWord() const { return CurrentWord; }
    qint16 wordLength() const { return WordLength; }
    qint16 lettersFound() const { return LettersFound; }
    qint16 wordsCorrect() const { return WordsCorrect; }
    qint16 wordsWrong() const { return WordsWrong; }

private:
    // The tests read the lists, the cycles and the counters there, and draw chosen words.
    friend struct HangmanTestSeam;

    // Gives out a word of the level not given out yet in the level's cycle; when all were, it
    // starts a new cycle first and returns true: the "Word Usage" notice is due.
    bool PickLevel1Word() { return PickLevelWord(1); }
    bool PickLevel2Word() { return PickLevelWord(2); }
    bool PickLevel3Word() { return PickLevelWord(3); }
    bool PickLevel4Word() { return PickLevelWord(4); }
    bool PickLevel5Word() { return PickLevelWord(5); }
    bool PickLevelWord(int level);
    // The start value of MissStepCounter for a level: 6, 6, 4, 2, 0.
    static qint16 missStepStart(int level);
    // Whether a guess of the letter A + index would be taken now.
    bool canGuess(int index) const;
    bool wordOpen() const;

    // One level's list and cycle, as it stands (the references follow the game).
    struct LevelView
    {
        std::span<const QString> list;
        std::span<const qint16> used;
        const qint16 &total;
        const qint16 &usedCount;
        int size; // the number of entries, written into the level's picker
    };
    LevelView level(int n) const;
    // One level's list and cycle, for the pickers.
    struct LevelLists
    {
        std::span<QString> list;
        std::span<qint16> used;
        qint16 &total;
        qint16 &usedCount;
        int size;
    };
    LevelLists levelLists(int n);
    // The level's lists of a game, as a view (const) or for the pickers.
    template <class Lists, class Game> static Lists levelOf(Game &game, int n);
    void drawRandomPart();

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
};
