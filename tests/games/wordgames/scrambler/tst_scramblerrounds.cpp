// The word scrambler's rounds: a word of the current level is picked without repeats in its
// cycle and scrambled; two attempts score 5 or 3 points; the turn passes by the player option;
// the levels follow each other from 1 to 6 and round again; the countdown asks its seconds.
#include "FakeHost.h"
#include "RandomTestSeam.h"
#include "ScramblerFixture.h"
#include "TextConversion.h"

#include <QSet>
#include <QtTest>

using namespace pastimo;

using namespace scramblerfixture;

namespace {

const QString SecondAttemptCaption = QStringLiteral("Second Attempt");

// A game over a word file with the given number of words per level (wordFor names them).
ScramblerGame gameWith(const QList<int> &counts, int players = 1, int playerOption = 0)
{
    return gameOver(wordFile(counts), players, playerOption);
}

void type(ScramblerGame &game, const QString &text)
{
    for (QChar c : text)
        game.TypeLetter(c.unicode());
}

// The open attempt checked as the Check button does it.
ScramblerGame::CheckOutcome check(ScramblerGame &game)
{
    return game.CheckWord(
        game.currentAttempt() == 1 ? game.typedAttempt() : QStringLiteral("WRONG"),
        game.currentAttempt() == 1 ? SecondAttemptCaption : game.typedAttempt());
}

// Plays one word: solved at the given attempt (1 or 2), or missed twice (0).
void playWord(ScramblerGame &game, int solvedAt)
{
    game.StartWord();
    type(game, solvedAt == 1 ? game.pickedWord() : QStringLiteral("NOPE"));
    check(game);
    if (solvedAt == 1)
        return;
    type(game, solvedAt == 2 ? game.pickedWord() : QStringLiteral("NOPE"));
    check(game);
}

} // namespace

class TestScramblerRounds : public QObject
{
    Q_OBJECT
private slots:
    void init() { RandomTestSeam::setState(7); }

    // A word solved at once scores 5, one solved at the second attempt 3 more: the score panel
    // shows " 5" then " 8" and the accuracy is 100 then 80 percent of the points possible.
    void scoresAndAccuracy()
    {
        ScramblerGame game = gameWith({ 5, 5, 5, 5, 5, 5 });
        playWord(game, 1);
        QCOMPARE(Str(game.playerScores()[0]), QStringLiteral(" 5"));
        QCOMPARE(game.accuracyPercent(), 100);
        QCOMPARE(game.currentAttempt(), qint16(3));
        playWord(game, 2);
        QCOMPARE(Str(game.playerScores()[0]), QStringLiteral(" 8"));
        QCOMPARE(game.possiblePoints(), qint16(10));
        QCOMPARE(game.accuracyPercent(), 80);
    }

    // Accuracy after a few words, as a whole percent rounded half up.
    void accuracyAfterWords_data()
    {
        QTest::addColumn<QList<int>>("words");
        QTest::addColumn<int>("accuracy");
        QTest::newRow("second attempt") << QList<int> { 2 } << 60;
        QTest::newRow("solved, then missed") << QList<int> { 1, 0 } << 50;
        QTest::newRow("missed") << QList<int> { 0 } << 0;
        QTest::newRow("three of each") << QList<int> { 1, 2, 2 } << 73;
    }
    void accuracyAfterWords()
    {
        QFETCH(QList<int>, words);
        QFETCH(int, accuracy);
        ScramblerGame game = gameWith({ 5, 5, 5, 5, 5, 5 });
        for (int w : words)
            playWord(game, w);
        QCOMPARE(game.accuracyPercent(), accuracy);
    }

    // Both attempts wrong: no points, the word is over and a new one may be started; an empty
    // or partial attempt is a wrong one.
    void bothAttemptsWrong()
    {
        ScramblerGame game = gameWith({ 5, 5, 5, 5, 5, 5 });
        game.StartWord();
        QCOMPARE(game.wordOut(), qint16(1));
        QCOMPARE(game.CheckWord(QString(), SecondAttemptCaption).result,
            ScramblerGame::CheckResult::WrongFirst);
        QCOMPARE(game.currentAttempt(), qint16(2));
        QCOMPARE(game.wordOut(), qint16(1));
        type(game, game.pickedWord().left(2));
        const ScramblerGame::CheckOutcome outcome = check(game);
        QCOMPARE(outcome.result, ScramblerGame::CheckResult::WrongSecond);
        QCOMPARE(game.playerScores()[0], qint16(0));
        QCOMPARE(game.wordOut(), qint16(0));
        QCOMPARE(Form6TestSeam::newWordAllowed(game), qint16(1));
        QCOMPARE(game.currentAttempt(), qint16(4));
        QVERIFY(game.typedAttempt().isEmpty());
    }

    // Until Wrong: a player keeps the turn while solving words; a missed word passes it.
    void untilWrongPassesOnAMiss()
    {
        ScramblerGame game = gameWith({ 9, 9, 9, 9, 9, 9 }, 2, 0);
        playWord(game, 1);
        QCOMPARE(game.currentPlayer(), qint16(1));
        playWord(game, 2);
        QCOMPARE(game.currentPlayer(), qint16(1));
        QCOMPARE(game.playerScores()[0], qint16(8));
        playWord(game, 0);
        QCOMPARE(game.currentPlayer(), qint16(2));
        playWord(game, 1);
        QCOMPARE(game.playerScores()[1], qint16(5));
        QCOMPARE(game.currentPlayer(), qint16(2));
        playWord(game, 0);
        QCOMPARE(game.currentPlayer(), qint16(1));
    }

    // Next Player: the turn goes 1, 2, 3, 4, 1 after every word, solved or missed; each score
    // goes to the player who solved the word.
    void nextPlayerTakesTurns()
    {
        ScramblerGame game = gameWith({ 9, 9, 9, 9, 9, 9 }, 4, 1);
        QList<int> order;
        const int results[5] = { 1, 0, 2, 1, 1 };
        for (int r : results) {
            order << game.currentPlayer();
            playWord(game, r);
        }
        order << game.currentPlayer();
        QCOMPARE(order, QList<int>({ 1, 2, 3, 4, 1, 2 }));
        QCOMPARE(QList<int>({ game.playerScores()[0], game.playerScores()[1],
                     game.playerScores()[2], game.playerScores()[3] }),
            QList<int>({ 10, 0, 3, 5 }));
    }

    // Changing the number of players clears every score, the points possible and the turn.
    void setPlayersStartsAgain()
    {
        ScramblerGame game = gameWith({ 9, 9, 9, 9, 9, 9 }, 3, 1);
        playWord(game, 1);
        playWord(game, 1);
        game.SetPlayers(1);
        QCOMPARE(game.playerCount(), qint16(2));
        QCOMPARE(game.currentPlayer(), qint16(1));
        QCOMPARE(game.possiblePoints(), qint16(0));
        QCOMPARE(game.playerScores()[0] + game.playerScores()[1], 0);
    }

    // Within one cycle of a level no word is given twice; once all are out, the next word comes
    // from the next level, after level 6 from level 1, whose cycle starts afresh.
    void levelsCycleWithoutRepeats()
    {
        const QList<int> counts { 3, 4, 2, 3, 2, 5 };
        ScramblerGame game = gameWith(counts);
        for (int level = 1; level <= 6; ++level) {
            QSet<QString> words;
            for (int i = 0; i < counts[level - 1]; ++i) {
                const ScramblerGame::StartOutcome outcome = game.StartWord();
                QCOMPARE(outcome.levelChanged, i == 0 && level > 1);
                QCOMPARE(game.currentLevel(), qint16(level));
                QVERIFY(game.pickedWord().startsWith(QStringLiteral("W%1X").arg(level)));
                QCOMPARE(game.pickedHelpText(), helpFor(game.pickedWord()));
                words.insert(game.pickedWord());
                type(game, game.pickedWord());
                check(game);
            }
            QCOMPARE(words.size(), counts[level - 1]);
            QCOMPARE(game.wordsUsedPercent(), 100);
        }
        QVERIFY(game.StartWord().levelChanged);
        QCOMPARE(game.currentLevel(), qint16(1));
        QCOMPARE(Form6TestSeam::currentUsedCount(game), qint16(1));
    }

    // A level chosen by the user keeps its own cycle: the words already given out there are
    // not given again when the level is chosen later.
    void levelCycleSurvivesLevelChanges()
    {
        ScramblerGame game = gameWith({ 3, 3, 3, 3, 3, 3 });
        playWord(game, 1);
        const QString first = game.pickedWord();
        game.SetLevel(3);
        playWord(game, 1);
        QCOMPARE(game.currentLevel(), qint16(4));
        game.SetLevel(0);
        QCOMPARE(Form6TestSeam::currentUsedCount(game), qint16(1));
        playWord(game, 1);
        QVERIFY(game.pickedWord() != first);
        playWord(game, 1);
        QVERIFY(game.pickedWord() != first);
        QCOMPARE(game.wordsUsedPercent(), 100);
    }

    // Levels without words are passed over, also from level 6 round to level 1, and a chosen
    // empty level gives the next level's word at once.
    void emptyLevelsAreSkipped()
    {
        ScramblerGame game = gameWith({ 1, 0, 0, 1, 0, 0 });
        game.StartWord();
        QCOMPARE(game.currentLevel(), qint16(1));
        type(game, game.pickedWord());
        check(game);
        game.StartWord();
        QCOMPARE(game.currentLevel(), qint16(4));
        type(game, game.pickedWord());
        check(game);
        game.StartWord();
        QCOMPARE(game.currentLevel(), qint16(1));
        QCOMPARE(game.pickedWord(), QStringLiteral("W1X1"));
        check(game);
        check(game);
        game.SetLevel(2);
        QCOMPARE(game.wordsUsedPercent(), 0);
        game.StartWord();
        QCOMPARE(game.currentLevel(), qint16(4));
    }

    // The words-used share of the level: 0% at its start, 3% after 1 of 39, 100% at the last.
    void wordsUsedShare()
    {
        ScramblerGame game = gameWith({ 39, 1, 1, 1, 1, 1 });
        QCOMPARE(game.wordsUsedPercent(), 0);
        playWord(game, 1);
        QCOMPARE(game.wordsUsedPercent(), 3);
        for (int i = 1; i < 39; ++i)
            playWord(game, 0);
        QCOMPARE(game.wordsUsedPercent(), 100);
    }

    // The scrambled word is always another order of the same characters, also for words of
    // repeated letters and of two letters.
    void scrambleNeverGivesTheWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("LETTER") << QStringLiteral("LETTER");
        QTest::newRow("AB") << QStringLiteral("AB");
        QTest::newRow("AAB") << QStringLiteral("AAB");
        QTest::newRow("BANANA") << QStringLiteral("BANANA");
        QTest::newRow("30 letters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    }
    void scrambleNeverGivesTheWord()
    {
        QFETCH(QString, word);
        // The word alone in the file: every new word is it again.
        ScramblerGame game = gameOver(wordFileOf({ { word } }));
        QString sorted = word;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < 200; ++i) {
            RandomTestSeam::setState(quint32(i));
            game.StartWord();
            QCOMPARE(game.pickedWord(), word);
            QVERIFY(game.scrambledWord() != word);
            QString letters = game.scrambledWord();
            std::sort(letters.begin(), letters.end());
            QCOMPARE(letters, sorted);
        }
    }

    // Typing: letters in upper case, Backspace removes the last one and does nothing on an
    // empty attempt; a full attempt ignores a space and beeps at any other key.
    void typing()
    {
        ScramblerGame game = gameOver(wordFileOf({ { QStringLiteral("CAB") } }));
        game.StartWord();
        using R = ScramblerGame::TypeResult;
        QCOMPARE(game.TypeLetter(8), R::Nothing);
        for (char c : { 'a', 'b', 'c' })
            QCOMPARE(game.TypeLetter(c), R::Changed);
        QCOMPARE(game.typedAttempt(), QStringLiteral("ABC"));
        QCOMPARE(game.TypeLetter(' '), R::Ignored);
        QCOMPARE(game.TypeLetter('d'), R::Beep);
        QCOMPARE(game.typedAttempt(), QStringLiteral("ABC"));
        QCOMPARE(game.TypeLetter(8), R::Changed);
        QCOMPARE(game.typedAttempt(), QStringLiteral("AB"));
        QCOMPARE(Form6TestSeam::typedLength(game), qint16(2));
        QCOMPARE(game.TypeLetter('1'), R::Changed);
        QCOMPARE(game.typedAttempt(), QStringLiteral("AB1"));
    }

    // The seconds question's answers: below 3, empty (also Cancel) or no number switch the
    // timer off; otherwise the countdown shows each second with the timer gauge, whose scale
    // is the answer up to 10 seconds; an answer above 30 counts as 30.
    void secondsAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("gauges");
        QTest::newRow("2") << QStringLiteral("2") << false << QStringList() << QList<int>();
        QTest::newRow("empty or Cancel") << QString() << false << QStringList() << QList<int>();
        QTest::newRow("no number")
            << QStringLiteral("ten") << false << QStringList() << QList<int>();
        QTest::newRow("2.5 rounds to 2")
            << QStringLiteral("2.5") << false << QStringList() << QList<int>();
        QTest::newRow("5") << QStringLiteral("5") << true
                           << QStringList { "05", "04", "03", "02", "01", "00" }
                           << QList<int> { 100, 80, 60, 40, 20, 0 };
        QTest::newRow("12") << QStringLiteral(" 12 seconds") << true
                            << QStringList { "12", "11", "10", "09", "08", "07", "06", "05", "04",
                                   "03", "02", "01", "00" }
                            << QList<int> { -1, -1, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0 };
        // From 30 seconds: the gauge stays until 10, then falls by tenths of its 10-second scale.
        const QStringList thirty { "30", "29", "28", "27", "26", "25", "24", "23", "22", "21", "20",
            "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "09", "08", "07", "06",
            "05", "04", "03", "02", "01", "00" };
        const QList<int> thirtyGauges { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
            -1, -1, -1, -1, -1, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0 };
        QTest::newRow("45") << QStringLiteral("45") << true << thirty << thirtyGauges;
        QTest::newRow("huge") << QStringLiteral("99999999") << true << thirty << thirtyGauges;
    }
    void secondsAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, on);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, gauges);
        ScramblerGame game = gameWith({ 5, 5, 5, 5, 5, 5 });
        game.SetTimerOption(1);
        QVERIFY(game.StartWord().askSeconds);
        QCOMPARE(game.TakeSecondsAnswer(answer), on);
        if (!on) {
            QCOMPARE(game.timerActive(), qint16(0));
            QCOMPARE(game.timerOption(), qint16(1));
            return;
        }
        game.StartCountdown();
        QStringList shown;
        QList<int> shownGauges;
        ScramblerGame::Tick tick;
        do {
            tick = game.CountdownTick();
            shown << tick.secondsText;
            shownGauges << tick.gaugePercent;
        } while (!tick.checkDue);
        QCOMPARE(shown, texts);
        QCOMPARE(shownGauges, gauges);
    }

    // The question is asked once per switching on: the next words reuse the answer, and the
    // time running out in the first attempt opens the second with a fresh countdown.
    void countdownOverTwoAttempts()
    {
        ScramblerGame game = gameWith({ 5, 5, 5, 5, 5, 5 });
        game.SetTimerOption(1);
        QVERIFY(game.StartWord().askSeconds);
        QVERIFY(game.TakeSecondsAnswer(QStringLiteral("3")));
        game.StartCountdown();
        while (!game.CountdownTick().checkDue) { }
        QCOMPARE(check(game).result, ScramblerGame::CheckResult::WrongFirst);
        QCOMPARE(Form6TestSeam::secondsLeft(game), qint16(4));
        QCOMPARE(game.CountdownTick().secondsText, QStringLiteral("03"));
        type(game, game.pickedWord());
        QCOMPARE(check(game).result, ScramblerGame::CheckResult::Correct);
        QCOMPARE(game.playerScores()[0], qint16(3));
        QVERIFY(!game.StartWord().askSeconds);
        QVERIFY(game.timerActive() > 1);
        type(game, game.pickedWord());
        check(game);
        game.SetTimerOption(0);
        game.SetTimerOption(1);
        QVERIFY(game.StartWord().askSeconds);
    }
};

QTEST_GUILESS_MAIN(TestScramblerRounds)
#include "tst_scramblerrounds.moc"
