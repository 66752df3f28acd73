#pragma once

#include <QList>
#include <QString>

#include <array>

namespace pastimo {
class QuotedFieldReader;
}

// One word of the word file and the help text shown with it.
struct ScramblerWordEntry
{
    QString ScramblerWord;
    QString ScramblerHelpText;
};

// The word scrambler's rules and state without any widget: the six level lists read from the
// word file, the choice and scrambling of a word, typing, the two attempts with their points,
// the players' turns and the countdown. The word scrambler window holds one and turns its
// events into calls on it. Every Integer is 16-bit as the window keeps it.
class ScramblerGame
{
public:
    // --- The word file ---------------------------------------------------------------------
    // Empties the level lists and every counter, score and value of the round.
    void ClearGameState();
    // Reads the word file of the program folder into the level lists, the words of level 1
    // counted as the current level's; false when it cannot be opened (the lists stay empty).
    bool ReadWordFile();
    // The words of all levels together.
    int totalWordCount() const;
    // The starting values of a round after loading: player 1, level 1, nothing given out.
    void StartRoundState();

    // --- Options ---------------------------------------------------------------------------
    // Number of players (index + 1); scores, accuracy and the turn start again.
    void SetPlayers(int index);
    // Level index + 1 becomes the current level.
    void SetLevel(int index);
    void SetTimerOption(int index);
    void SetPlayerOption(int index) { PlayerOption = qint16(index); }

    // --- A word ----------------------------------------------------------------------------
    struct StartOutcome
    {
        bool levelChanged = false; // every word of the level was out: the next level began
        bool askSeconds = false; // the countdown's seconds are to be asked now
    };
    // The game's part of Start/Next: counts the word as possible points, moves to the next
    // level when the current one is used up (skipping levels without words), picks and
    // scrambles a word and opens the first attempt.
    StartOutcome StartWord();
    // The share of the current level's words given out, as a whole percent.
    int wordsUsedPercent() const;

    // What a typed key did.
    enum class TypeResult {
        Nothing, // Backspace on an empty attempt
        Ignored, // a space on a full attempt
        Beep, // any other key on a full attempt
        Changed // the attempt changed
    };
    // One typed character (Backspace is 8) for the open attempt.
    TypeResult TypeLetter(int key);

    enum class CheckResult { Correct, WrongFirst, WrongSecond };
    struct CheckOutcome
    {
        CheckResult result = CheckResult::WrongFirst;
        bool turnPassed = false; // CurrentPlayer is now the next player
    };
    // Decides the open attempt for the current player from what the two attempt boxes show:
    // scores it, opens the second attempt or ends the word and passes the turn by the rules.
    CheckOutcome CheckWord(const QString &firstAttemptShown, const QString &secondAttemptShown);
    // Player 1's points as a whole percent of the points possible (one player only).
    int accuracyPercent() const;

    // --- The countdown -----------------------------------------------------------------------
    // Takes the answer to the seconds question. False when it switches the timer off (below
    // three seconds, no number, an empty answer or Cancel).
    bool TakeSecondsAnswer(const QString &answer);
    // The countdown of a new attempt: at most 30 seconds, one more to show the first tick.
    void StartCountdown();
    struct Tick
    {
        QString secondsText; // "12", "09" .. "00"
        int gaugePercent = -1; // the timer gauge's new value; -1 leaves it
        bool checkDue = false; // the time is up: the attempt is checked now
    };
    Tick CountdownTick();

    // --- What the window shows --------------------------------------------------------------
    qint16 currentLevel() const { return CurrentLevel; }
    qint16 playerCount() const { return PlayerCount; }
    qint16 currentPlayer() const { return CurrentPlayer; }
    qint16 playerOption() const { return PlayerOption; } // 0 Until Wrong, 1 Next Player
    // Player n's score is entry n - 1.
    const std::array<qint16, 6> &playerScores() const { return PlayerScores; }
    qint16 possiblePoints() const { return PossiblePoints; }
    qint16 wordOut() const { return WordOut; }
    const QString &pickedWord() const { return PickedWord; }
    const QString &pickedHelpText() const { return PickedHelpText; }
    const QString &scrambledWord() const { return ScrambledWord; }
    const QString &typedAttempt() const { return TypedAttempt; }
    qint16 currentAttempt() const { return CurrentAttempt; } // 1 first open, 2 second open, ...
    qint16 timerOption() const { return TimerOption; } // 1 Off, 2 On
    qint16 timerActive() const { return TimerActive; }

private:
    // The tests read the level lists, their cycles and the round's counters there, and read
    // word files from bytes.
    friend struct Form6TestSeam;

    static constexpr int LevelCount = 6;
    // Points for a word solved at the first and at the second attempt.
    static constexpr int FirstAttemptPoints = 5;
    static constexpr int SecondAttemptPoints = 3;
    // The longest word the scrambling handles.
    static constexpr int MaxWordLength = 30;
    // The seconds the countdown allows an attempt, and the top of the timer gauge's scale.
    static constexpr int MinSeconds = 3;
    static constexpr int MaxSeconds = 30;
    static constexpr int MaxGaugeSeconds = 10;
    // The word file, by bare name, and the record that closes each of the first five sections.
    static constexpr const char *WordFileName = "WscOtxt.Fil";
    static constexpr const char *SectionEnd = "END";

    // Slots of a level's list: 42 in level 3, 40 in the others.
    static constexpr int slotCount(int level) { return level == 3 ? 42 : 40; }
    // Whether a word can be played: 1 to 30 characters, at least two of them different (a word
    // of one repeated character has no scrambled form that differs from it).
    static bool isPlayableWord(const QString &word);
    // A share a of b as a whole percent, rounded half up.
    static int percentOf(int a, int b);

    // Reads the six sections from a reader. A section with more records than its list keeps
    // its first ones and skips the rest up to its "END"; a file that ends early leaves the
    // levels not reached empty; a word that cannot be played is left out.
    void ReadWords(pastimo::QuotedFieldReader &reader);
    // A random word of the current level not yet given out in the level's cycle.
    void PickWord();
    // ScrambledWord := a random order of PickedWord's characters that differs from it.
    void Scramble();
    void passTurn();

    // The words of level L are ScramblerLevelList[L - 1]; each slot has its used flag.
    std::array<QList<ScramblerWordEntry>, LevelCount> ScramblerLevelList;
    std::array<QList<qint16>, LevelCount> UsedFlags;
    std::array<qint16, LevelCount> LevelWordCount {};
    std::array<qint16, LevelCount> LevelUsedCount {};
    qint16 CurrentLevel = 0;
    qint16 CurrentWordCount = 0;
    qint16 CurrentUsedCount = 0;

    // The round.
    qint16 PlayerCount = 0;
    qint16 CurrentPlayer = 0;
    qint16 PlayerOption = 0; // 0 Until Wrong, 1 Next Player
    std::array<qint16, 6> PlayerScores {}; // player n's score is entry n - 1
    qint16 PossiblePoints = 0;
    qint16 NewWordAllowed = 0;
    qint16 WordOut = 0;
    qint16 PickedIndex = 0;
    QString PickedWord;
    QString PickedHelpText;
    QString ScrambledWord;
    QString TypedAttempt;
    qint16 TypedLength = 0;
    qint16 CurrentAttempt = 0; // 1 first open, 2 second open, 3 or 4 decided
    qint16 TimerOption = 0; // 1 Off, 2 On
    qint16 TimerActive = 0; // 1: the seconds are asked at the next word; raised by each check
    qint16 AnswerSeconds = 0;
    qint16 GaugeBaseSeconds = 0;
    qint16 SecondsLeft = 0;
};
