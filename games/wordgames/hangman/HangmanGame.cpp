/*
 * Holds the hangman rules apart from any window. FillWordLists copies the five built-in tables
 * into 1-based arrays, and StartWord chooses a level whose picker draws a word not yet given out
 * in that level's cycle. PromptForLetter then clears the guessed letters and drawn parts. Each
 * GuessLetter either uncovers positions or runs the miss rule, and holds GuessLock until EndGuess
 * releases it. levelOf maps a level number onto its per-level members, so the read-only view and
 * the pickers share one switch.
 */
#include "HangmanGame.h"

#include "HangmanWordTables.h"
#include "Random.h"

using pastimo::RandomInt;

namespace {

template <std::size_t N> void fillList(std::span<QString> list, const char *const (&words)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        list[i + 1] = QString::fromLatin1(words[i]);
}

} // namespace

// Game deduces as const HangmanGame for level(), so one switch builds both read-only and writable
// spans. Any n outside 1..4 falls to level 5. size is the table's word count, not the array
// length.
template <class Lists, class Game> Lists HangmanGame::levelOf(Game &game, int n)
{
    switch (n) {
    case 1:
        return { game.WordList1, game.WordUsed1, game.WordTotal1, game.UsedCount1,
            HangmanWords::Level1Count };
    case 2:
        return { game.WordList2, game.WordUsed2, game.WordTotal2, game.UsedCount2,
            HangmanWords::Level2Count };
    case 3:
        return { game.WordList3, game.WordUsed3, game.WordTotal3, game.UsedCount3,
            HangmanWords::Level3Count };
    case 4:
        return { game.WordList4, game.WordUsed4, game.WordTotal4, game.UsedCount4,
            HangmanWords::Level4Count };
    default:
        return { game.WordList5, game.WordUsed5, game.WordTotal5, game.UsedCount5,
            HangmanWords::Level5Count };
    }
}

HangmanGame::LevelView HangmanGame::level(int n) const
{
    return levelOf<LevelView>(*this, n);
}

HangmanGame::LevelLists HangmanGame::levelLists(int n)
{
    return levelOf<LevelLists>(*this, n);
}

void HangmanGame::FillWordLists()
{
    fillList(WordList1, HangmanWords::Level1);
    WordTotal1 = HangmanWords::Level1Count;
    fillList(WordList2, HangmanWords::Level2);
    WordTotal2 = HangmanWords::Level2Count;
    fillList(WordList3, HangmanWords::Level3);
    WordTotal3 = HangmanWords::Level3Count;
    fillList(WordList4, HangmanWords::Level4);
    WordTotal4 = HangmanWords::Level4Count;
    fillList(WordList5, HangmanWords::Level5);
    WordTotal5 = HangmanWords::Level5Count;
}

void HangmanGame::ClearWordLists()
{
    for (int n = 1; n <= LevelCount; ++n) {
        LevelLists l = levelLists(n);
        std::fill(l.list.begin(), l.list.end(), QString());
        std::fill(l.used.begin(), l.used.end(), qint16(0));
        l.total = 0;
        l.usedCount = 0;
    }
    PartUsed.fill(0);
    LetterGuessed.fill(false);
    CurrentWord.clear();
    WordLength = 0;
    LettersFound = 0;
    WrongGuessCount = 0;
    FoundFlag = 0;
    GuessLock = 0;
    WordsCorrect = 0;
    WordsWrong = 0;
    HangmanDisplayOrder = InOrder;
    RandomPart = 0;
    WordLevel = 0;
    MissStepCounter = 0;
}

QString HangmanGame::levelLabel(int level)
{
    return QStringLiteral("Level %1").arg(level);
}

qint16 HangmanGame::missStepStart(int level)
{
    // The level is clamped to 1..5 first, so 0 reads as level 1. These starts decide how many
    // misses count twice in GuessLetter: level 5 starts at 0, so its first three misses count
    // double, while levels 1 and 2 start at 6 and never do.
    static constexpr qint16 starts[LevelCount] = { 6, 6, 4, 2, 0 };
    return starts[qBound(1, level, LevelCount) - 1];
}

QString HangmanGame::levelBannerText(int wordLevel)
{
    static const char *const lengths[LevelCount] = { "4", "5", "6 or 7", "8 or 9", "10 or more" };
    if (wordLevel == ComputerSelects)
        return QStringLiteral("Computer Randomly Selects from All Words");
    // ComputerSelects is tested before the clamp, so only values outside 0..5 are changed. For
    // example, 2 gives "Level 3 Word Level = 6 or 7 Letter Words", and -1 reads as level 1.
    const int i = qBound(0, wordLevel, LevelCount - 1);
    return QStringLiteral("Level %1 Word Level = %2 Letter Words")
        .arg(i + 1)
        .arg(QLatin1String(lengths[i]));
}

bool HangmanGame::PickLevelWord(int n)
{
    LevelLists l = levelLists(n);
    // The notice comes when the word after the cycle's last one is asked for.
    const bool restarted = l.usedCount == l.total;
    // Level 1 counts 174 words, so the 175th pick finds usedCount 174 == total, clears every flag
    // and begins a new cycle.
    if (restarted) {
        std::fill(l.used.begin(), l.used.end(), qint16(0));
        l.usedCount = 0;
    }
    int index = 0;
    // FillWordLists sets total to size, so here usedCount is below total and at least one entry
    // stays unflagged for the redraw loop to reach.
    do
        index = RandomInt(l.size);
    while (l.used[index] == 1);
    l.used[index] = 1;
    ++l.usedCount;
    CurrentWord = l.list[index];
    WordLength = qint16(CurrentWord.size());
    // The miss counter is reset per word here, from the level's start value.
    MissStepCounter = missStepStart(n);
    return restarted;
}

HangmanGame::StartedWord HangmanGame::StartWord()
{
    pastimo::Randomize();
    StartedWord started;
    // WordLevel is 0-based, so the picker number is WordLevel + 1. For ComputerSelects the level
    // is drawn instead, and the default branch takes level 5 as well as any value outside 1..4.
    started.level = WordLevel == ComputerSelects ? RandomInt(LevelCount) : WordLevel + 1;
    switch (started.level) {
    case 1:
        started.cycleRestarted = PickLevel1Word();
        break;
    case 2:
        started.cycleRestarted = PickLevel2Word();
        break;
    case 3:
        started.cycleRestarted = PickLevel3Word();
        break;
    case 4:
        started.cycleRestarted = PickLevel4Word();
        break;
    default:
        started.cycleRestarted = PickLevel5Word();
        break;
    }
    // Clearing GuessLock here releases the lock that EndGuess keeps after a won or lost word.
    WrongGuessCount = 0;
    LettersFound = 0;
    FoundFlag = 0;
    GuessLock = 0;
    return started;
}

void HangmanGame::PromptForLetter()
{
    // StartWord clears neither array, so each new word needs this call before its first guess.
    // Without it, the part draw finds parts already marked from the previous word.
    LetterGuessed.fill(false);
    PartUsed.fill(0);
}

bool HangmanGame::wordOpen() const
{
    return !CurrentWord.isEmpty() && LettersFound < WordLength && WrongGuessCount < LosingCount;
}

bool HangmanGame::canGuess(int index) const
{
    // LettersFound counts positions, not distinct letters: a letter appearing twice adds 2. It
    // therefore equals WordLength only when every position is uncovered.
    return GuessLock == 0 && index >= 0 && index < LetterCount && !CurrentWord.isEmpty()
        && !LetterGuessed[index] && LettersFound != WordLength;
}

void HangmanGame::drawRandomPart()
{
    // Fewer than ten counts in a word draw at most nine parts, so a free part always remains.
    if (std::all_of(PartUsed.begin() + 1, PartUsed.begin() + 1 + PartCount,
            [](qint16 used) { return used == 1; }))
        return;
    do
        RandomPart = qint16(RandomInt(PartCount));
    while (PartUsed[RandomPart] == 1);
    PartUsed[RandomPart] = 1;
}

HangmanGuess HangmanGame::GuessLetter(int index)
{
    HangmanGuess guess;
    if (!canGuess(index))
        return guess;
    GuessLock = Locked;
    LetterGuessed[index] = true;
    guess.letter = QChar(u'A' + index);

    for (int p = 0; p < WordLength; ++p) {
        if (CurrentWord.at(p) == guess.letter) {
            guess.uncovered << p;
            FoundFlag = 1;
            ++LettersFound;
        }
    }
    if (FoundFlag == 1) {
        guess.completesWord = LettersFound == WordLength;
        return guess;
    }

    // The miss rule: a miss early in a long word is counted twice (MissStepCounter reaching 1,
    // 3 or 5), so long words are lost after fewer misses.
    for (;;) {
        HangmanMissPass pass;
        pass.wrongCount = ++WrongGuessCount;
        // Parts are drawn only while the count is below ten, and the losing pass adds none (part
        // 0). In order mode the part equals the count, so misses 1..9 show parts 1..9, though
        // drawRandomPart still marks a part.
        if (WrongGuessCount < LosingCount) {
            drawRandomPart();
            pass.part = HangmanDisplayOrder == InRandomOrder ? RandomPart : WrongGuessCount;
        }
        pass.lost = WrongGuessCount == LosingCount;
        guess.misses << pass;
        ++MissStepCounter;
        // Level 5 trace (counter starts at 0): the first miss passes at counter 1 and again at 2,
        // reaching wrong count 2. The second miss ends at 4 and the third at 6; after that each
        // miss makes one pass, so the seventh miss reaches 10 and loses. On level 1 the tenth miss
        // loses.
        if (pass.lost || (MissStepCounter != 1 && MissStepCounter != 3 && MissStepCounter != 5))
            break;
    }
    return guess;
}

void HangmanGame::EndGuess()
{
    FoundFlag = 0;
    // The lock is released only while the word is open, so a won or lost word stays locked until
    // StartWord.
    if (wordOpen())
        GuessLock = 0;
}

int HangmanGame::DrawThankYou()
{
    return RandomInt(5);
}

QString HangmanGame::thankYouText(int draw)
{
    // Draws 4 and 5 give an empty string.
    switch (draw) {
    case 1:
        return QStringLiteral("Thank You!\rYou Saved\rMy Life!");
    case 2:
        return QStringLiteral("Thank You!\rYou Are\rWonderful!");
    case 3:
        return QStringLiteral("Thanks To You!\rA Good Man\rGoes Free!");
    default:
        return QString();
    }
}
