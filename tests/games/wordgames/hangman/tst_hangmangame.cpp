// The hangman game without its window: the built-in lists, the cycles of each level with the
// "Word Usage" notice, letter guesses, the miss rule by level and the order of the figure parts.
#include "FakeHost.h"
#include "HangmanTestSeam.h"
#include "RandomTestSeam.h"

#include <QSet>
#include <QtTest>

namespace {

// The clock Start/Next seeds the generator from; moved on between words.
FakeHost *fakeHost = nullptr;

// A started word of a level, chosen by the game.
void startLevel(HangmanGame &g, int level)
{
    fakeHost->clock = fakeHost->clock.addMSecs(1370);
    g.ChooseWordLevel(level - 1);
    g.PromptForLetter();
    QCOMPARE(g.StartWord().level, level);
}

// Draws words of a level until `word` is out: a level gives every word out within two cycles.
void drawWord(HangmanGame &g, int level, const QString &word)
{
    for (int i = 0; i < 2 * HangmanTestSeam::level(g, level).total && g.currentWord() != word; ++i)
        HangmanTestSeam::pickLevelWord(g, level);
    QCOMPARE(g.currentWord(), word);
}

// The letters (as button indexes) that the current word does not hold.
QList<int> missingLetters(const HangmanGame &g)
{
    QList<int> out;
    for (int i = 0; i < 26; ++i)
        if (!g.currentWord().contains(QChar(u'A' + i)))
            out << i;
    return out;
}

// Plays misses until the word is lost; returns each miss's passes.
QList<QList<HangmanMissPass>> loseWord(HangmanGame &g)
{
    QList<QList<HangmanMissPass>> misses;
    for (int letter : missingLetters(g)) {
        const HangmanGuess guess = g.GuessLetter(letter);
        misses << guess.misses;
        g.EndGuess();
        if (guess.lost())
            break;
    }
    return misses;
}

} // namespace

class TestHangmanGame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fakeHost = new FakeHost;
        RandomTestSeam::setState(1234);
    }
    void cleanup()
    {
        delete fakeHost;
        fakeHost = nullptr;
    }

    // Each list holds its total of upper-case words of its lengths, at indexes 1 to the total.
    void listsAsStored_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("1") << 1 << 174 << 4 << 4 << "ACID"
                           << "WAKE";
        QTest::newRow("2") << 2 << 164 << 4 << 5 << "AFTER"
                           << "ZEBRA";
        QTest::newRow("3") << 3 << 146 << 6 << 7 << "ABSURD"
                           << "YELLOW";
        QTest::newRow("4") << 4 << 148 << 8 << 9 << "ACOUSTIC"
                           << "ZIPPERED";
        QTest::newRow("5") << 5 << 148 << 10 << 12 << "ACCEPTABLE"
                           << "YOUTHFULLY";
    }
    void listsAsStored()
    {
        QFETCH(int, level);
        QFETCH(int, total);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(QString, first);
        QFETCH(QString, last);
        HangmanGame g;
        g.FillWordLists();
        const auto l = HangmanTestSeam::level(g, level);
        QCOMPARE(int(l.total), total);
        QCOMPARE(l.size, total);
        QVERIFY(l.list[0].isEmpty());
        QCOMPARE(l.list[1], first);
        QCOMPARE(l.list[total], last);
        for (std::size_t i = total + 1; i < l.list.size(); ++i)
            QVERIFY(l.list[i].isEmpty());
        static const QRegularExpression letters(QStringLiteral("^[A-Z]+$"));
        for (int i = 1; i <= total; ++i) {
            QVERIFY2(letters.match(l.list[i]).hasMatch(), qPrintable(l.list[i]));
            const bool longPost = level == 2 && l.list[i] == QLatin1String("POST");
            QVERIFY2(longPost || (l.list[i].size() >= shortest && l.list[i].size() <= longest),
                qPrintable(l.list[i]));
        }
    }

    // Level 1 holds DATA and RAKE twice and nothing else twice; level 5's name stands between
    // VIEWFINDER and WHISPERING, in alphabetical order with them.
    void listPeculiarities()
    {
        HangmanGame g;
        g.FillWordLists();
        QMap<QString, int> seen;
        const auto l1 = HangmanTestSeam::level(g, 1);
        for (int i = 1; i <= l1.total; ++i)
            ++seen[l1.list[i]];
        QStringList twice;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > 1)
                twice << it.key();
        QCOMPARE(twice, QStringList({ "DATA", "RAKE" }));
        const auto l5 = HangmanTestSeam::level(g, 5).list;
        const qsizetype at
            = std::find(l5.begin(), l5.end(), QStringLiteral("VIEWFINDER")) - l5.begin();
        QCOMPARE(l5[at + 2], QStringLiteral("WHISPERING"));
        QCOMPARE(l5[at + 1].size(), 10);
        QVERIFY(l5[at] < l5[at + 1] && l5[at + 1] < l5[at + 2]);
    }

    // A level gives out every entry once in a cycle without the notice; the next request starts
    // a new cycle and makes the notice due.
    void cycleAndNotice_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("missStepStart");
        QTest::newRow("level 1") << 1 << 174 << 6;
        QTest::newRow("level 2") << 2 << 164 << 6;
        QTest::newRow("level 3") << 3 << 146 << 4;
        QTest::newRow("level 4") << 4 << 148 << 2;
        QTest::newRow("level 5") << 5 << 148 << 0;
    }
    void cycleAndNotice()
    {
        QFETCH(int, level);
        QFETCH(int, total);
        QFETCH(int, missStepStart);
        HangmanGame g;
        g.FillWordLists();
        const auto l = HangmanTestSeam::level(g, level);
        for (int i = 0; i < total; ++i) {
            QVERIFY(!HangmanTestSeam::pickLevelWord(g, level));
            QCOMPARE(g.wordLength(), qint16(g.currentWord().size()));
            QCOMPARE(int(HangmanTestSeam::missStepCounter(g)), missStepStart);
        }
        QCOMPARE(int(l.usedCount), total);
        QCOMPARE(l.used[0], qint16(0));
        for (int i = 1; i <= total; ++i)
            QCOMPARE(l.used[i], qint16(1));

        QVERIFY(HangmanTestSeam::pickLevelWord(g, level));
        QCOMPARE(l.usedCount, qint16(1));
        QVERIFY(std::find(l.list.begin() + 1, l.list.begin() + 1 + total, g.currentWord())
            != l.list.begin() + 1 + total);
        // The other levels' cycles are untouched.
        for (int n = 1; n <= 5; ++n)
            if (n != level)
                QCOMPARE(HangmanTestSeam::level(g, n).usedCount, qint16(0));
    }

    // The notice's text and title are the shared "Word Usage" box (see the window test); here:
    // with computer selects, the notice is due for the level that was drawn, and the word is
    // of it.
    void computerSelectsNamesDrawnLevel()
    {
        // The start values of MissStepCounter, levels 1 to 5.
        static constexpr qint16 missStepStarts[] = { 6, 6, 4, 2, 0 };
        HangmanGame g;
        g.FillWordLists();
        g.ChooseWordLevel(5); // "C.S."
        QSet<int> drawn;
        for (int round = 0; round < 40; ++round) {
            // Every cycle is complete: each level's remaining words are given out.
            for (int n = 1; n <= 5; ++n)
                while (HangmanTestSeam::level(g, n).usedCount != HangmanTestSeam::level(g, n).total)
                    QVERIFY(!HangmanTestSeam::pickLevelWord(g, n));
            fakeHost->clock = fakeHost->clock.addMSecs(730);
            const HangmanGame::StartedWord started = g.StartWord();
            const int n = started.level;
            drawn << n;
            QVERIFY(started.cycleRestarted);
            const auto l = HangmanTestSeam::level(g, n);
            QCOMPARE(l.usedCount, qint16(1));
            QVERIFY(std::find(l.list.begin() + 1, l.list.begin() + 1 + l.total, g.currentWord())
                != l.list.begin() + 1 + l.total);
            QCOMPARE(HangmanTestSeam::missStepCounter(g), missStepStarts[n - 1]);
        }
        QCOMPARE(drawn.size(), 5);
    }

    // A letter standing several times uncovers every position at once, and each counts.
    void repeatedLetterUncoversAll()
    {
        HangmanGame g;
        g.FillWordLists();
        drawWord(g, 3, QStringLiteral("BUBBLE"));
        const HangmanGuess guess = g.GuessLetter('B' - 'A');
        QCOMPARE(guess.letter, QChar(u'B'));
        QCOMPARE(guess.uncovered, QList<int>({ 0, 2, 3 }));
        QCOMPARE(g.lettersFound(), qint16(3));
        QVERIFY(guess.misses.isEmpty());
        QCOMPARE(g.guessLock(), qint16(99));
        g.EndGuess();
        QCOMPARE(g.guessLock(), qint16(0));
        QCOMPARE(HangmanTestSeam::foundFlag(g), qint16(0));
        // The same letter again is not taken, and costs nothing.
        QVERIFY(g.GuessLetter('B' - 'A').letter.isNull());
        QCOMPARE(g.lettersFound(), qint16(3));
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(0));
        // The last letters complete the word; the lock then stays until the next word.
        g.GuessLetter('U' - 'A');
        g.EndGuess();
        g.GuessLetter('L' - 'A');
        g.EndGuess();
        const HangmanGuess last = g.GuessLetter('E' - 'A');
        QVERIFY(last.completesWord);
        g.EndGuess();
        QCOMPARE(g.guessLock(), qint16(99));
        QVERIFY(g.GuessLetter('Z' - 'A').letter.isNull());
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(0));
    }

    // No guess is taken before a word or while a guess holds the lock; a refused letter is
    // not spent, and is taken once the lock is released.
    void guessesNotTaken()
    {
        HangmanGame g;
        QVERIFY(g.GuessLetter(0).letter.isNull());
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(0));
        g.FillWordLists();
        drawWord(g, 1, QStringLiteral("TEST"));
        QVERIFY(!g.GuessLetter('T' - 'A').completesWord);
        QCOMPARE(g.guessLock(), qint16(99));
        QVERIFY(g.GuessLetter(0).letter.isNull());
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(0));
        g.EndGuess();
        const HangmanGuess a = g.GuessLetter(0);
        QCOMPARE(a.letter, QChar(u'A'));
        QCOMPARE(a.misses.size(), 1);
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(1));
    }

    // The word is lost on the 10th miss at levels 1 and 2, the 9th at 3, the 8th at 4 and the
    // 7th at 5: the first misses of long words count twice. In order, each count below 10
    // shows the part of its number; the 10th count shows none.
    void missesByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lostOnMiss");
        QTest::addColumn<int>("doubledMisses");
        QTest::newRow("4 letters") << 1 << 10 << 0;
        QTest::newRow("5 letters") << 2 << 10 << 0;
        QTest::newRow("6 or 7 letters") << 3 << 9 << 1;
        QTest::newRow("8 or 9 letters") << 4 << 8 << 2;
        QTest::newRow("10 or more") << 5 << 7 << 3;
    }
    void missesByLevel()
    {
        QFETCH(int, level);
        QFETCH(int, lostOnMiss);
        QFETCH(int, doubledMisses);
        HangmanGame g;
        g.FillWordLists();
        startLevel(g, level);
        const QList<QList<HangmanMissPass>> misses = loseWord(g);
        QCOMPARE(misses.size(), lostOnMiss);
        int count = 0;
        for (int m = 0; m < misses.size(); ++m) {
            QCOMPARE(misses[m].size(), m < doubledMisses ? 2 : 1);
            for (const HangmanMissPass &pass : misses[m]) {
                ++count;
                QCOMPARE(int(pass.wrongCount), count);
                QCOMPARE(pass.part, count < 10 ? count : 0);
                QCOMPARE(pass.lost, count == 10);
            }
        }
        QCOMPARE(HangmanTestSeam::wrongGuessCount(g), qint16(10));
        g.EndGuess();
        QCOMPARE(g.guessLock(), qint16(99));
        QVERIFY(!HangmanTestSeam::wordOpen(g));
    }

    // In random order every part is drawn once within a word, and nine counts draw all nine.
    void randomOrderNeverRepeats()
    {
        HangmanGame g;
        g.FillWordLists();
        g.ChooseDisplayOrder(1); // in random order
        bool someOutOfOrder = false;
        for (int word = 0; word < 30; ++word) {
            startLevel(g, 1 + word % 5);
            QList<int> parts;
            for (const QList<HangmanMissPass> &miss : loseWord(g))
                for (const HangmanMissPass &pass : miss)
                    if (pass.part != 0)
                        parts << pass.part;
            QCOMPARE(parts.size(), 9);
            QCOMPARE(QSet<int>(parts.begin(), parts.end()).size(), 9);
            QList<int> sorted = parts;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
            someOutOfOrder |= parts != sorted;
        }
        QVERIFY(someOutOfOrder);
    }

    // The level banner's caption for each option.
    void levelBanner()
    {
        QCOMPARE(
            HangmanGame::levelBannerText(0), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
        QCOMPARE(HangmanGame::levelBannerText(2),
            QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
        QCOMPARE(HangmanGame::levelBannerText(4),
            QStringLiteral("Level 5 Word Level = 10 or more Letter Words"));
        QCOMPARE(HangmanGame::levelBannerText(5),
            QStringLiteral("Computer Randomly Selects from All Words"));
    }

    // Closing empties the lists and zeroes cycles, counters and options; filling again keeps
    // the cycles of a window that stays open.
    void clearAndFill()
    {
        HangmanGame g;
        g.FillWordLists();
        startLevel(g, 3);
        g.CountWordWon();
        g.CountWordWon();
        g.CountWordLost();
        g.ChooseDisplayOrder(1); // in random order
        g.FillWordLists();
        const auto l3 = HangmanTestSeam::level(g, 3);
        QCOMPARE(l3.usedCount, qint16(1));
        g.ClearWordLists();
        QCOMPARE(
            HangmanTestSeam::level(g, 1).total + HangmanTestSeam::level(g, 5).total + l3.usedCount,
            0);
        QVERIFY(l3.list[1].isEmpty());
        QCOMPARE(std::count(l3.used.begin(), l3.used.end(), 1), 0);
        QVERIFY(g.currentWord().isEmpty());
        QCOMPARE(g.wordsCorrect() + g.wordsWrong() + HangmanTestSeam::hangmanDisplayOrder(g)
                + HangmanTestSeam::wordLevel(g) + HangmanTestSeam::missStepCounter(g)
                + g.wordLength(),
            0);
    }
};

QTEST_MAIN(TestHangmanGame)
#include "tst_hangmangame.moc"
