/*
 * Plays the word scrambler without any widget. ReadWordFile fills six level lists. StartWord moves
 * through the levels, then picks an unused word and scrambles it. TypeLetter builds the open
 * attempt, and CheckWord scores it and passes turns. TakeSecondsAnswer, StartCountdown and
 * CountdownTick run the optional countdown for each attempt. The level lists, their used flags and
 * their counts are shared by picking and by level changes, while CurrentAttempt, NewWordAllowed
 * and TimerActive carry state from one call to the next. StartWord needs a current level of 1 to
 * 6, which StartRoundState or SetLevel gives.
 */
#include "ScramblerGame.h"

#include "QuotedFile.h"
#include "Random.h"
#include "TextConversion.h"

#include <algorithm>
#include <cmath>

using namespace pastimo;

namespace {

// Draws that find only slots already taken before the rest is searched in order; a random
// draw reaches a free slot long before this.
constexpr int MaxDraws = 100000;
// Scramblings that came out as the word itself before the word is simply rotated.
constexpr int MaxScrambles = 100;

} // namespace

// Example: "AAA" is refused because every character equals the first, while "ABA" is accepted. The
// length cap also keeps Scramble's array of MaxWordLength position flags in range.
bool ScramblerGame::isPlayableWord(const QString &word)
{
    if (word.isEmpty() || word.size() > MaxWordLength)
        return false;
    return std::any_of(word.cbegin(), word.cend(), [&](QChar c) { return c != word.front(); });
}

// ---------------------------------------------------------------------------------------------
// The word file

void ScramblerGame::ClearGameState()
{
    // UsedFlags are emptied, not zeroed; only ReadWords gives them their slot counts again.
    for (int i = 0; i < LevelCount; ++i) {
        ScramblerLevelList[i].clear();
        UsedFlags[i].clear();
    }
    LevelWordCount.fill(0);
    LevelUsedCount.fill(0);
    CurrentLevel = 0;
    CurrentWordCount = 0;
    CurrentUsedCount = 0;
    PlayerCount = 0;
    CurrentPlayer = 0;
    PlayerOption = 0;
    PlayerScores.fill(0);
    PossiblePoints = 0;
    NewWordAllowed = 0;
    WordOut = 0;
    PickedIndex = 0;
    PickedWord.clear();
    PickedHelpText.clear();
    ScrambledWord.clear();
    TypedAttempt.clear();
    TypedLength = 0;
    CurrentAttempt = 0;
    TimerOption = 0;
    TimerActive = 0;
    AnswerSeconds = 0;
    GaugeBaseSeconds = 0;
    SecondsLeft = 0;
}

bool ScramblerGame::ReadWordFile()
{
    // The file's layout: each level's slots and the five "END" records, two fields each.
    qint64 records = LevelCount - 1;
    // Five levels of 40 slots and level 3 of 42 give 5 + 242 = 247 records, so quotedFieldBytes is
    // given 494 fields of FreeTextWidth.
    for (int level = 1; level <= LevelCount; ++level)
        records += slotCount(level);
    std::optional<QuotedFieldReader> reader = QuotedFieldReader::open(
        QString::fromLatin1(WordFileName), quotedFieldBytes(2 * records, FreeTextWidth));
    if (!reader)
        return false;
    ReadWords(*reader);
    // Level 1 is the current level after loading. ReadWords has already zeroed every used count.
    CurrentWordCount = LevelWordCount[0];
    return true;
}

void ScramblerGame::ReadWords(QuotedFieldReader &reader)
{
    // keep drops a record once its level's list holds slotCount words, and it drops unplayable
    // words. The record is still consumed, so an overlong section is read on to its END.
    auto keep = [this](int level, const QStringList &record) {
        QList<ScramblerWordEntry> &list = ScramblerLevelList[level - 1];
        if (list.size() < slotCount(level) && isPlayableWord(record.value(0)))
            list.append({ record.value(0), record.value(1) });
    };
    bool ended = false;
    // Levels 1 to 5 each end at an END record. Reaching the end of the file sets ended, which
    // stops the sections not yet read, level 6 included.
    for (int level = 1; level < LevelCount && !ended; ++level) {
        for (;;) {
            if (reader.atEnd()) {
                ended = true;
                break;
            }
            const QStringList record = reader.readFields(2, FreeTextWidth);
            if (record.value(0) == QLatin1String(SectionEnd))
                break;
            keep(level, record);
        }
    }
    // Level 6 has no END record, so every remaining record belongs to it, up to its 40-slot limit.
    while (!ended && !reader.atEnd())
        keep(LevelCount, reader.readFields(2, FreeTextWidth));

    for (int i = 0; i < LevelCount; ++i) {
        LevelWordCount[i] = qint16(ScramblerLevelList[i].size());
        // A level's used flags have one entry per slot, not per word, so PickWord's PickedIndex -
        // 1 stays in range for any word count.
        UsedFlags[i] = QList<qint16>(slotCount(i + 1), 0);
        LevelUsedCount[i] = 0;
    }
}

int ScramblerGame::totalWordCount() const
{
    int total = 0;
    for (qint16 count : LevelWordCount)
        total += count;
    return total;
}

void ScramblerGame::StartRoundState()
{
    TimerActive = 0;
    CurrentPlayer = 1;
    CurrentUsedCount = 0;
    LevelUsedCount.fill(0);
    CurrentLevel = 1;
    WordOut = 0;
}

// ---------------------------------------------------------------------------------------------
// Options

void ScramblerGame::SetPlayers(int index)
{
    // The option indexes are 0-based: index 0 gives one player, and SetLevel and SetTimerOption
    // shift their index the same way.
    PlayerCount = qint16(index + 1);
    PlayerScores.fill(0);
    PossiblePoints = 0;
    CurrentPlayer = 1;
}

void ScramblerGame::SetLevel(int index)
{
    CurrentLevel = qint16(index + 1);
    CurrentWordCount = LevelWordCount[index];
    CurrentUsedCount = LevelUsedCount[index];
}

void ScramblerGame::SetTimerOption(int index)
{
    // Index 0 gives TimerOption 1 (Off) with TimerActive 0. Index 1 gives TimerOption 2 (On) with
    // TimerActive 1, which makes the next StartWord ask for the seconds.
    TimerOption = qint16(index + 1);
    TimerActive = qint16(index);
}

// ---------------------------------------------------------------------------------------------
// A word

ScramblerGame::StartOutcome ScramblerGame::StartWord()
{
    StartOutcome outcome;
    // Every started word adds the five first-attempt points to the possible total, solved or not;
    // accuracyPercent divides by this total.
    PossiblePoints = qint16(PossiblePoints + FirstAttemptPoints);
    TypedAttempt.clear();
    TypedLength = 0;

    // The level is used up once its cycle has given out as many words as it holds. Its flags are
    // cleared so that a later return to it begins a new cycle.
    if (CurrentUsedCount >= CurrentWordCount) {
        const int level = CurrentLevel;
        CurrentUsedCount = 0;
        UsedFlags[level - 1].fill(0);
        LevelUsedCount[level - 1] = 0;
        // The next level that has words; after level 6 comes level 1.
        int next = level;
        // At most six steps are taken; from level 6, next % 6 + 1 gives 1. When no level has
        // words, the six steps return to the starting level, and PickWord then finds it empty.
        for (int i = 0; i < LevelCount; ++i) {
            next = next % LevelCount + 1;
            if (LevelWordCount[next - 1] > 0)
                break;
        }
        SetLevel(next - 1);
        outcome.levelChanged = true;
    }

    PickWord();
    Scramble();
    CurrentAttempt = 1;
    WordOut = 1;
    // TimerActive is 1 only until the first CheckWord raises it, so the seconds are asked once
    // after the timer is switched on, not at every word.
    outcome.askSeconds = TimerOption == 2 && TimerActive == 1;
    return outcome;
}

void ScramblerGame::PickWord()
{
    // While the cycle has begun and the last word is not decided, the same word is kept;
    // NewWordAllowed is set only when a word ends. Scramble still gives the kept word a new order.
    if (CurrentUsedCount != 0 && NewWordAllowed != 1)
        return;
    NewWordAllowed = 0;
    const int l = CurrentLevel - 1;
    const int count = LevelWordCount[l];
    if (count < 1) {
        PickedIndex = 0;
        PickedWord.clear();
        PickedHelpText.clear();
        return;
    }
    QList<qint16> &used = UsedFlags[l];
    // Every word of the cycle has been given out, so a new cycle starts with all of them free
    // again.
    if (LevelUsedCount[l] == count) {
        used.fill(0);
        LevelUsedCount[l] = 0;
    }
    int draws = 0;
    // Slots are used 1-based (PickedIndex - 1 indexes the flags), so each draw is taken as 1 to
    // count.
    do {
        PickedIndex = qint16(RandomInt(count));
    } while (used[PickedIndex - 1] == 1 && ++draws < MaxDraws);
    // Only when MaxDraws draws all hit taken slots does the first free slot in order take over. A
    // free slot exists, because a full cycle was reset above.
    if (used[PickedIndex - 1] == 1) {
        for (int slot = 1; slot <= count; ++slot)
            if (used[slot - 1] == 0) {
                PickedIndex = qint16(slot);
                break;
            }
    }
    used[PickedIndex - 1] = 1;
    LevelUsedCount[l] = qint16(LevelUsedCount[l] + 1);
    const ScramblerWordEntry &entry = ScramblerLevelList[l][PickedIndex - 1];
    PickedWord = entry.ScramblerWord;
    PickedHelpText = entry.ScramblerHelpText;
    // StartWord compares these copied counts to detect that the level is used up.
    CurrentWordCount = LevelWordCount[l];
    CurrentUsedCount = LevelUsedCount[l];
}

void ScramblerGame::Scramble()
{
    const int n = int(PickedWord.size());
    // This check also keeps the taken array below in range, since it holds only MaxWordLength
    // positions.
    if (!isPlayableWord(PickedWord)) {
        // No order of its characters differs from the word: it is shown as it is.
        ScrambledWord = PickedWord;
        return;
    }
    for (int round = 0; round < MaxScrambles; ++round) {
        // Each round draws positions 1 to n without repeats by redrawing taken ones. The result
        // therefore holds exactly the word's characters in a new order.
        std::array<bool, MaxWordLength> taken {};
        QString result;
        for (int count = 0; count < n; ++count) {
            int p = RandomInt(n);
            while (taken[p - 1])
                p = RandomInt(n);
            taken[p - 1] = true;
            result += PickedWord.at(p - 1);
        }
        // An order equal to the word is likely for short words with repeats: "AAB" has only three
        // distinct orders, and one of them is the word itself.
        if (result != PickedWord) {
            ScrambledWord = result;
            return;
        }
    }
    // Moving the first character to the end changes any word of two different characters.
    ScrambledWord = PickedWord.mid(1) + PickedWord.left(1);
}

int ScramblerGame::wordsUsedPercent() const
{
    if (CurrentWordCount < 1)
        return 0;
    return percentOf(CurrentUsedCount, CurrentWordCount);
}

ScramblerGame::TypeResult ScramblerGame::TypeLetter(int key)
{
    constexpr int Backspace = 8;
    constexpr int Space = 32;
    if (key == Backspace && TypedAttempt.isEmpty())
        return TypeResult::Nothing;
    if (key == Backspace) {
        TypedAttempt.chop(1);
    } else if (TypedLength >= PickedWord.size()) {
        return key == Space ? TypeResult::Ignored : TypeResult::Beep;
    } else {
        QChar c { char16_t(key) };
        // Only ASCII a to z are raised to capitals; any other key is added as it is.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
        TypedAttempt += c;
    }
    TypedLength = qint16(TypedAttempt.size());
    return TypeResult::Changed;
}

ScramblerGame::CheckOutcome ScramblerGame::CheckWord(
    const QString &firstAttemptShown, const QString &secondAttemptShown)
{
    CheckOutcome outcome;
    // Each check raises an active timer by one, so TimerActive passes 1 after the first check and
    // StartWord stops asking for seconds.
    if (TimerActive > 0)
        TimerActive = qint16(TimerActive + 1);
    // The word counts as solved when either box shows it exactly, compared character by character
    // with case.
    const bool correct = firstAttemptShown == PickedWord || secondAttemptShown == PickedWord;
    const int scorer = CurrentPlayer - 1;

    if (correct) {
        outcome.result = CheckResult::Correct;
        NewWordAllowed = 1;
        WordOut = 0;
        PlayerScores[scorer] = qint16(PlayerScores[scorer]
            + (CurrentAttempt == 1 ? FirstAttemptPoints : SecondAttemptPoints));
        CurrentAttempt = 3;
        // With Next Player (option 1), a solved word also moves the turn on; with Until Wrong, the
        // solver plays again. passTurn raises CurrentAttempt from 3 to 4.
        if (PlayerOption == 1) {
            passTurn();
            outcome.turnPassed = PlayerCount > 1;
        }
        return outcome;
    }

    if (CurrentAttempt == 1) {
        outcome.result = CheckResult::WrongFirst;
        // A running countdown starts again with the full seconds for the second attempt; the extra
        // second is used up by the first tick.
        if (TimerActive > 0)
            SecondsLeft = qint16(AnswerSeconds + 1);
        CurrentAttempt = 2;
        TypedAttempt.clear();
        TypedLength = 0;
        return outcome;
    }

    // A second wrong attempt always ends the word and moves the turn, whatever the player option.
    outcome.result = CheckResult::WrongSecond;
    NewWordAllowed = 1;
    CurrentAttempt = 3;
    WordOut = 0;
    passTurn();
    outcome.turnPassed = PlayerCount > 1;
    return outcome;
}

void ScramblerGame::passTurn()
{
    // With three players the turn goes 1, 2, 3 and back to 1; with one player it stays on player
    // 1.
    if (PlayerCount > 1) {
        CurrentPlayer = qint16(CurrentPlayer + 1);
        if (CurrentPlayer > PlayerCount)
            CurrentPlayer = 1;
    }
    CurrentAttempt = qint16(CurrentAttempt + 1);
    TypedAttempt.clear();
    TypedLength = 0;
}

int ScramblerGame::accuracyPercent() const
{
    // Only player 1's score is measured, against the possible points of every word started.
    // Example: 8 of 10 gives 80.
    if (PossiblePoints <= 0)
        return 0;
    return percentOf(PlayerScores[0], PossiblePoints);
}

// ---------------------------------------------------------------------------------------------
// The countdown

bool ScramblerGame::TakeSecondsAnswer(const QString &answer)
{
    // The answer goes through Val and is rounded to a whole number, so a value of 2.6 becomes 3
    // and passes.
    const double seconds = std::nearbyint(Val(answer));
    // A 16-bit field: anything above the countdown's limit counts as the limit.
    AnswerSeconds = qint16(std::clamp(seconds, -1.0, double(MaxSeconds)));
    // The gauge's scale tops out at 10 seconds, so an answer of 20 only moves the gauge from 10
    // down.
    GaugeBaseSeconds = std::min<qint16>(AnswerSeconds, MaxGaugeSeconds);
    // A refused answer switches the timer off: SetTimerOption(0) leaves TimerOption 1 (Off) and
    // TimerActive 0.
    if (AnswerSeconds < MinSeconds || answer.isEmpty()) {
        SecondsLeft = 0;
        TimerActive = 0;
        SetTimerOption(0);
        return false;
    }
    return true;
}

void ScramblerGame::StartCountdown()
{
    if (AnswerSeconds > MaxSeconds)
        AnswerSeconds = MaxSeconds;
    // The count is one more than the answer because CountdownTick lowers it before showing it: an
    // answer of 15 shows "15" at the first tick.
    SecondsLeft = qint16(AnswerSeconds + 1);
}

ScramblerGame::Tick ScramblerGame::CountdownTick()
{
    Tick tick;
    // With no countdown running, the tick carries no text, no gauge change (-1) and no check.
    if (SecondsLeft <= 0)
        return tick;
    SecondsLeft = qint16(SecondsLeft - 1);
    // Trace for 20 seconds with gauge base 10: ticks 20 to 11 show the number and leave the gauge,
    // and 10 fills it. Then 9 shows "09" at 90 percent, and 0 shows "00" at 0 percent and asks for
    // the check. For 5 seconds the gauge reads 100 at 5, then 80, 60 and so on.
    if (SecondsLeft > 9) {
        tick.secondsText = QString::number(SecondsLeft);
        if (SecondsLeft == 10)
            tick.gaugePercent = 100;
    } else {
        tick.secondsText = QLatin1Char('0') + QString::number(SecondsLeft);
        if (GaugeBaseSeconds >= 1)
            tick.gaugePercent = SecondsLeft * 100 / GaugeBaseSeconds;
    }
    tick.checkDue = SecondsLeft == 0;
    return tick;
}

// ---------------------------------------------------------------------------------------------
// Numbers

int ScramblerGame::percentOf(int a, int b)
{
    // b must not be zero, and both callers check it. Adding 0.005 before truncating rounds to the
    // nearest whole percent: 2 of 3 gives 67 and 1 of 3 gives 33.
    return int((double(a) / double(b) + 0.005) * 100.0);
}
