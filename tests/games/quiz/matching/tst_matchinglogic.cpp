// The matching game's rules without the window: the family names file, the word lists, the
// deal, turns with matches, misses and exchanges, results, accuracy, the report rows and the
// layout arithmetic.
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "FamilyNamesFile.h"
#include "Form3TestSeam.h"
#include "MatchingGame.h"
#include "MatchingLayout.h"
#include "MatchingWordLists.h"

#include <QDir>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

QStringList eighteenNames()
{
    return { "Anna", "Bob", "Carlotta", "Dan", "Eve", "Frank", "Gus", "Hal", "Ida", "Jo", "Kim",
        "Lee", "Max", "Ned", "Olga", "Pat", "Quin", "Rosalind" };
}

// The game as the window opens it at a level, with its players (1 to 4) and word source chosen
// and no exchange; no game started yet.
MatchingGame openedGame(qint16 level, int players = 1, int source = MatchingGame::FamilySource)
{
    MatchingGame g;
    g.openAtLevel(level);
    g.setPlayerCount(players - 1);
    g.setExchangeMode(0);
    g.setWordSource(source - 1);
    return g;
}

// The words of a built-in list: the text between its "*" marks, which open and close it.
QStringList wordsOf(const char *list)
{
    QStringList words = QString::fromLatin1(list).split(QLatin1Char('*'));
    if (words.size() < 2 || !words.first().isEmpty() || !words.last().isEmpty())
        return {};
    return words.mid(1, words.size() - 2);
}

// The access keys on the cards' backs, card 0 first.
const QString CardKeys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");

// The names of the pairs: "W0", "W1", ...
QString pairName(int k)
{
    return QStringLiteral("W%1").arg(k);
}
QStringList pairNames(int pairs)
{
    QStringList names;
    for (int k = 0; k < pairs; ++k)
        names << pairName(k);
    return names;
}

// The cards dealt a face, in their order.
QList<int> cardsOf(const MatchingGame &g, const QString &face)
{
    QList<int> cards;
    for (int i = 0; i < g.cardCount(); ++i)
        if (g.cardFaces()[i] == face)
            cards << i;
    return cards;
}

// A turn of two cards that match (pair k), with its record and the turn passed on.
void matchPair(MatchingGame &g, int k)
{
    const QList<int> cards = cardsOf(g, pairName(k));
    QCOMPARE(g.cardClick(cards[0]), MatchingGame::Click::FirstCard);
    QCOMPARE(g.cardClick(cards[1]), MatchingGame::Click::Match);
    g.recordMatch();
    g.passTurn();
}

// A turn of two cards that miss (of pairs k and k + 1), with its record and the turn passed on.
void missPairs(MatchingGame &g, int k)
{
    QCOMPARE(g.cardClick(cardsOf(g, pairName(k))[0]), MatchingGame::Click::FirstCard);
    QCOMPARE(g.cardClick(cardsOf(g, pairName(k + 1))[0]), MatchingGame::Click::Miss);
    g.recordMiss();
    g.turnBackCards();
    g.passTurn();
}

} // namespace

class TestMatchingLogic : public QObject
{
    Q_OBJECT

private slots:
    // Saved names are 128-byte records: a 2-byte count and the name's bytes, record n at
    // (n - 1) x 128, so a full save is 2,304 bytes with record 18 at byte 2,176; names keep
    // their blanks.
    void familyNamesRecordLayout()
    {
        TestEnvironment env;
        QStringList names = eighteenNames();
        names[1] = QStringLiteral("   ");
        QVERIFY(FamilyNamesFile::writeNames(names));
        const QByteArray b = env.readFile(QStringLiteral("FNames.Fil"));
        QCOMPARE(b.size(), 2304);
        QCOMPARE(qFromLittleEndian<quint16>(b.constData() + 2176), quint16(8));
        QCOMPARE(b.mid(2178, 8), QByteArray("Rosalind"));
        QCOMPARE(b.mid(0, 6),
            QByteArray("\x04\x00"
                       "Anna",
                6));
        QCOMPARE(b.mid(128, 5), QByteArray("\x03\x00   ", 5));
        QCOMPARE(b.mid(256, 10),
            QByteArray("\x08\x00"
                       "Carlotta",
                10));
        QCOMPARE(FamilyNamesFile::readNames(), names);
        // All eighteen names come from one read of the file.
        CountingReads count;
        QCOMPARE(FamilyNamesFile::readNames(), names);
        QCOMPARE(count.reads, 1);
    }

    // A missing file is created empty and reads as eighteen empty names; a record past the end
    // or with a count of 0 is empty; a damaged count takes what the record holds.
    void familyNamesReading()
    {
        TestEnvironment env;
        QCOMPARE(FamilyNamesFile::readNames(), QStringList(18, QString()));
        QVERIFY(QFile::exists(QDir(env.folder()).filePath("FNames.Fil")));
        QCOMPARE(env.readFile("FNames.Fil").size(), 0);
        QVERIFY(!FamilyNamesFile::hasNames());

        QByteArray bytes(128 * 2, '\0');
        bytes[128] = char(0xFF); // record 2 claims 255 characters
        bytes.replace(130, 3, "Zed");
        env.writeFile("FNames.Fil", bytes);
        QCOMPARE(FamilyNamesFile::readName(1), QString());
        QCOMPARE(FamilyNamesFile::readName(2).size(), 126);
        QVERIFY(FamilyNamesFile::readName(2).startsWith("Zed"));
        QCOMPARE(FamilyNamesFile::readName(3), QString());
    }

    // A save that cannot be written reports it and leaves the file as it was.
    void familyNamesFailedSave()
    {
        TestEnvironment env;
        QVERIFY(QDir(env.folder()).mkdir("FNames.Fil"));
        QVERIFY(!FamilyNamesFile::writeNames(eighteenNames()));
        QVERIFY(QFileInfo(QDir(env.folder()).filePath("FNames.Fil")).isDir());
    }

    // Every list has 18 upper-case words of at most 8 letters; list 3 holds given names of 3 to
    // 6 letters with EDEN as word 17 and word 12 repeating the six-letter word 5; word 5 of
    // list 6 is a five-letter name.
    void wordLists()
    {
        for (int n = 0; n < MatchingWordLists::Count; ++n) {
            const QStringList words = wordsOf(MatchingWordLists::Lists[n]);
            QCOMPARE(words.size(), 18);
            for (const QString &w : words) {
                QVERIFY2(!w.isEmpty() && w.size() <= 8, qPrintable(w));
                QCOMPARE(w, w.toUpper());
                QVERIFY2(QRegularExpression("^[A-Z]+$").match(w).hasMatch(), qPrintable(w));
            }
        }
        const QStringList bible = wordsOf(MatchingWordLists::Lists[2]);
        QCOMPARE(bible[16], QString("EDEN"));
        QCOMPARE(bible[11], bible[4]);
        QCOMPARE(bible[4].size(), 6);
        QCOMPARE(QSet<QString>(bible.begin(), bible.end()).size(), 17);
        for (const QString &w : bible)
            QVERIFY(w.size() >= 3 && w.size() <= 6);
        QCOMPARE(wordsOf(MatchingWordLists::Lists[5])[4].size(), 5);
    }

    // Each card back shows its access key: A to Z, then 1 to 9 and 0.
    void cardBacks()
    {
        QCOMPARE(CardKeys.size(), MatchingGame::MaxCards);
        for (int i = 0; i < MatchingGame::MaxCards; ++i)
            QCOMPARE(MatchingGame::cardBackCaption(i), QStringLiteral("&") + CardKeys[i]);
    }

    // Every position of the level gets exactly one face and every face two positions (a word
    // a list repeats, four); pictures are different numbers from 1 to 50; family names deal
    // records 1 to 10 at Level 1 and all 18 at Level 2.
    void deal_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("source");
        for (int level : { 1, 0 })
            for (int source : { 1, 2, 3 })
                QTest::newRow(qPrintable(QString("level %1 source %2").arg(level).arg(source)))
                    << level << source;
    }
    void deal()
    {
        QFETCH(int, level);
        QFETCH(int, source);
        TestEnvironment env;
        const int pairs = level == 1 ? 10 : 18;
        MatchingGame g = openedGame(qint16(level), 1, source);
        for (int seed = 0; seed < 40; ++seed) {
            env.host.clock = QDateTime(QDate(2026, 3, 1), QTime(0, 0).addMSecs(seed * 7919 + 1));
            g.start(eighteenNames().mid(0, pairs));
            QMap<QString, int> count;
            for (int i = 0; i < 2 * pairs; ++i) {
                QVERIFY2(!g.cardFaces()[i].isEmpty(), qPrintable(QString::number(i)));
                ++count[g.cardFaces()[i]];
            }
            QVERIFY(g.cardFaces()[2 * pairs].isEmpty());
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                QVERIFY(it.value() == 2 || it.value() == 4);
            if (source == 1) {
                const QStringList dealt = eighteenNames().mid(0, pairs);
                QCOMPARE(QSet<QString>(count.keyBegin(), count.keyEnd()),
                    QSet<QString>(dealt.begin(), dealt.end()));
            } else if (source == 3) {
                QCOMPARE(count.size(), pairs);
                QCOMPARE(g.picturesDealt(), qint16(1));
                for (const QString &face : count.keys())
                    QVERIFY(face.toInt() >= 1 && face.toInt() <= 50);
            }
            for (int i = 0; i <= 2 * pairs; ++i)
                QVERIFY(g.pairWords()[i].isEmpty() && Form3TestSeam::cardMatched(g)[i] == 0);
            QCOMPARE(g.matchCurrentPlayer(), qint16(1));
            QCOMPARE(Form3TestSeam::turnStep(g), qint16(0));
            // No card is turned: card 0, the first card of the last game's turn, is taken.
            QCOMPARE(g.cardClick(0), MatchingGame::Click::FirstCard);
        }
    }

    // The turn: a first card waits for a second; the same card again is refused; equal faces
    // match, score and let the player turn again; different faces miss and pass the turn.
    void turns()
    {
        TestEnvironment env;
        MatchingGame g = openedGame(1, 2);
        g.start(pairNames(10));
        const QList<int> w0 = cardsOf(g, pairName(0));
        QCOMPARE(w0.size(), 2);
        QCOMPARE(g.cardClick(w0[0]), MatchingGame::Click::FirstCard);
        QCOMPARE(g.statusColorCode(), qint16(5));
        QCOMPARE(g.cardClick(w0[0]), MatchingGame::Click::Refused);
        QCOMPARE(Form3TestSeam::turnStep(g), qint16(1));
        QCOMPARE(g.cardClick(w0[1]), MatchingGame::Click::Match);
        // While a card is up, the turn keeps the card's back caption at its place.
        QCOMPARE(g.pairWords()[w0[1]], QStringLiteral("&") + CardKeys[w0[1]]);
        QVERIFY(!g.recordMatch());
        QCOMPARE(g.matchScores()[0], qint16(1));
        QCOMPARE(Form3TestSeam::cardMatched(g)[w0[0]], MatchingGame::MatchedMark);
        g.passTurn();
        QCOMPARE(g.matchCurrentPlayer(), qint16(1));
        QCOMPARE(g.samePlayerAgain(), qint16(1));
        QCOMPARE(g.cardClick(w0[1]), MatchingGame::Click::Refused); // a matched card

        QCOMPARE(g.cardClick(cardsOf(g, pairName(1))[0]), MatchingGame::Click::FirstCard);
        QCOMPARE(g.cardClick(cardsOf(g, pairName(2))[0]), MatchingGame::Click::Miss);
        g.recordMiss();
        QVERIFY(!g.decideExchange()); // exchange None
        g.turnBackCards();
        g.passTurn();
        QCOMPARE(g.matchCurrentPlayer(), qint16(2));
        QCOMPARE(g.samePlayerAgain(), qint16(0));
        QCOMPARE(g.matchScores()[1], qint16(0));
        g.passTurn(); // the second player misses too: back to the first
        QCOMPARE(g.matchCurrentPlayer(), qint16(1));
    }

    // Clicks before the first Start and after the game's end change nothing.
    void noGameNoTurn()
    {
        TestEnvironment env;
        MatchingGame g = openedGame(1);
        QCOMPARE(g.cardClick(3), MatchingGame::Click::NoGame);
        QCOMPARE(Form3TestSeam::turnStep(g), qint16(0));
    }

    // A match is decided by equal faces: any two cards of a word that stands on four match.
    void equalFacesMatch()
    {
        TestEnvironment env;
        QStringList names = pairNames(18);
        names[1] = pairName(0);
        MatchingGame g = openedGame(0);
        g.start(names);
        const QList<int> w0 = cardsOf(g, pairName(0));
        QCOMPARE(w0.size(), 4);
        g.cardClick(w0[0]);
        QCOMPARE(g.cardClick(w0[3]), MatchingGame::Click::Match);
    }

    // A missed pair's faces are swapped always with "Always" and never with "None"; with
    // "Sometimes" a draw of 2 out of 1 to 4 swaps them.
    void exchange()
    {
        TestEnvironment env;
        MatchingGame g = openedGame(1);
        g.start(pairNames(10));
        g.setExchangeMode(2);
        const int first = cardsOf(g, pairName(0))[0];
        const int second = cardsOf(g, pairName(1))[0];
        g.cardClick(first);
        g.cardClick(second);
        g.recordMiss();
        QVERIFY(g.decideExchange());
        g.exchangeFaces();
        QCOMPARE(g.cardFaces()[first], QString("W1"));
        QCOMPARE(g.cardFaces()[second], QString("W0"));
        QCOMPARE(g.turnedFaces()[first], QString("W0")); // what was seen stays as it was seen

        g.setExchangeMode(1);
        int exchanged = 0;
        for (int i = 0; i < 400; ++i) {
            env.host.clock = env.host.clock.addMSecs(1370);
            exchanged += g.decideExchange();
        }
        QVERIFY2(exchanged > 50 && exchanged < 150, qPrintable(QString::number(exchanged)));
        g.setExchangeMode(0);
        QVERIFY(!g.decideExchange());
    }

    // One player missing at a steady rhythm with "Sometimes": each missed pair waits face up
    // until the clock's second changes, then the generator is re-seeded from the clock and one
    // draw decides, so every draw meets the clock at nearly the same fraction of a second. At
    // any rhythm and phase about one miss in four is exchanged, without long runs of misses
    // left as they were and without strict alternation.
    void exchangeAtSteadyRhythms_data()
    {
        QTest::addColumn<int>("rhythmMs");
        QTest::addColumn<int>("phaseMs");
        QTest::addColumn<bool>("soundFile");
        // The wait polls the clock every 10 ms, so a phase shows in the draw only through its
        // milliseconds below 10 and its whole seconds.
        for (const int seconds : { 2, 3, 4, 5, 6, 7 })
            for (const int phase : { 0, 4, 7, 1250, 2999 })
                for (const bool soundFile : { false, true })
                    QTest::addRow("every %d s, from +%d.%03d s, %s", seconds, phase / 1000,
                        phase % 1000, soundFile ? "one-second wait" : "two-second wait")
                        << seconds * 1000 << phase << soundFile;
    }
    void exchangeAtSteadyRhythms()
    {
        QFETCH(int, rhythmMs);
        QFETCH(int, phaseMs);
        QFETCH(bool, soundFile);
        TestEnvironment env;
        const QDateTime firstMiss = env.host.clock.addMSecs(phaseMs);
        MatchingGame g = openedGame(1);
        g.setExchangeMode(1);
        g.start(pairNames(10));

        constexpr int Misses = 400;
        int exchanged = 0;
        int unexchangedRun = 0;
        int longestUnexchangedRun = 0;
        int alternatingRun = 0;
        int longestAlternatingRun = 0;
        std::optional<bool> previous;
        for (int miss = 0; miss < Misses; ++miss) {
            const QDateTime at = firstMiss.addMSecs(qint64(miss) * rhythmMs);
            QVERIFY(at >= env.host.clock);
            env.host.clock = at;
            // The first card and one whose face differs from it: a miss.
            const QString firstFace = g.cardFaces()[0];
            int other = 1;
            while (g.cardFaces()[other] == firstFace)
                ++other;
            QCOMPARE(g.cardClick(0), MatchingGame::Click::FirstCard);
            QCOMPARE(g.cardClick(other), MatchingGame::Click::Miss);
            g.recordMiss();
            if (soundFile)
                Cordane1::WaitOneSecond();
            else
                Cordane1::WaitTwoSeconds();
            const bool exchange = g.decideExchange();
            if (exchange)
                g.exchangeFaces();
            g.turnBackCards();
            g.passTurn();

            exchanged += exchange ? 1 : 0;
            unexchangedRun = exchange ? 0 : unexchangedRun + 1;
            longestUnexchangedRun = std::max(longestUnexchangedRun, unexchangedRun);
            alternatingRun = previous && *previous != exchange ? alternatingRun + 1 : 1;
            longestAlternatingRun = std::max(longestAlternatingRun, alternatingRun);
            previous = exchange;
        }
        const QString found = QStringLiteral("%1 of %2 exchanged, %3 in a row unexchanged, %4 "
                                             "alternating")
                                  .arg(exchanged)
                                  .arg(Misses)
                                  .arg(longestUnexchangedRun)
                                  .arg(longestAlternatingRun);
        QVERIFY2(exchanged >= 0.17 * Misses && exchanged <= 0.33 * Misses, qPrintable(found));
        QVERIFY2(longestUnexchangedRun <= 45, qPrintable(found));
        QVERIFY2(longestAlternatingRun < 16, qPrintable(found));
    }

    // Several players: a strictly greatest score wins; otherwise two players tie with "It's a
    // Tie" and three or four with "There's a Tie".
    void results_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("result");
        QTest::newRow("two tie") << QList<int> { 5, 5 } << "It's a Tie";
        QTest::newRow("two, second") << QList<int> { 4, 6 } << "Player 2 Wins";
        QTest::newRow("two, first") << QList<int> { 6, 4 } << "Player 1 Wins";
        QTest::newRow("three tie") << QList<int> { 7, 7, 4 } << "There's a Tie";
        QTest::newRow("three, third") << QList<int> { 7, 2, 9 } << "Player 3 Wins";
        QTest::newRow("four tie") << QList<int> { 3, 6, 6, 3 } << "There's a Tie";
        QTest::newRow("four, first") << QList<int> { 6, 5, 4, 3 } << "Player 1 Wins";
        QTest::newRow("four, fourth") << QList<int> { 1, 5, 4, 8 } << "Player 4 Wins";
    }
    void results()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QString, result);
        TestEnvironment env;
        // Each player in turn matches as many pairs as the score, then misses (the last one
        // only matches).
        MatchingGame g = openedGame(0, int(scores.size()));
        g.start(pairNames(18));
        int next = 0;
        for (int p = 0; p < scores.size(); ++p) {
            QCOMPARE(g.matchCurrentPlayer(), qint16(p + 1));
            for (int m = 0; m < scores[p]; ++m)
                matchPair(g, next++);
            if (p + 1 < scores.size())
                missPairs(g, next);
        }
        for (int p = 0; p < scores.size(); ++p)
            QCOMPARE(g.matchScores()[p], qint16(scores[p]));
        QCOMPARE(g.resultText(), result);
    }

    // One player's live accuracy is tries / pairs while there are fewer tries than pairs, then
    // pairs / tries; with several players there is none.
    void liveAccuracy_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("accuracy");
        QTest::newRow("10 pairs, 3 tries") << 1 << 3 << 30;
        QTest::newRow("10 pairs, 10 tries") << 1 << 10 << 100;
        QTest::newRow("10 pairs, 14 tries") << 1 << 14 << 71;
        QTest::newRow("18 pairs, 18 tries") << 0 << 18 << 100;
        QTest::newRow("18 pairs, 25 tries") << 0 << 25 << 72;
        QTest::newRow("no try yet") << 1 << 0 << -1;
    }
    void liveAccuracy()
    {
        QFETCH(int, level);
        QFETCH(int, tries);
        QFETCH(int, accuracy);
        TestEnvironment env;
        MatchingGame g = openedGame(qint16(level));
        g.start(pairNames(18));
        for (int t = 0; t < tries; ++t)
            missPairs(g, 0);
        QCOMPARE(g.matchScores()[0], qint16(tries));
        QCOMPARE(g.measureAccuracy(), accuracy);
        g.setPlayerCount(1);
        QCOMPARE(g.measureAccuracy(), -1);
    }

    // A whole one-player game through the rules: 10 pairs in 14 turns is 71 percent, reported
    // as "   71%" beside " 14" tries; 10 turns is " 100%".
    void singlePlayerGame_data()
    {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("tries");
        QTest::addColumn<QString>("accuracy");
        QTest::newRow("perfect") << 0 << " 10"
                                 << " 100%";
        QTest::newRow("four misses") << 4 << " 14"
                                     << "   71%";
    }
    void singlePlayerGame()
    {
        QFETCH(int, misses);
        QFETCH(QString, tries);
        QFETCH(QString, accuracy);
        TestEnvironment env;
        MatchingGame g = openedGame(1);
        g.start(pairNames(10));
        for (int m = 0; m < misses; ++m)
            missPairs(g, 0);
        for (int k = 0; k < 10; ++k) {
            const QList<int> cards = cardsOf(g, pairName(k));
            g.cardClick(cards[0]);
            QCOMPARE(g.cardClick(cards[1]), MatchingGame::Click::Match);
            QCOMPARE(g.recordMatch(), k == 9);
        }
        QVERIFY(!g.gameInProgress());
        g.finishSinglePlayerGame();
        QCOMPARE(g.reportRows(), QList<QStringList>({ { "1", tries, accuracy } }));
    }

    // The report keeps attempts 1 to 49: the 50th and later games add no row.
    void reportHoldsFortyNineGames()
    {
        TestEnvironment env;
        MatchingGame g = openedGame(1);
        for (int attempt = 1; attempt <= 51; ++attempt) {
            g.start(pairNames(10));
            // Twelve tries: two misses and the ten pairs.
            missPairs(g, 0);
            missPairs(g, 0);
            for (int k = 0; k < 10; ++k)
                matchPair(g, k);
            QCOMPARE(g.matchScores()[0], qint16(12));
            g.finishSinglePlayerGame();
            // Each game started is the next attempt, with a row of its own up to the 49th.
            const QList<QStringList> rows = g.reportRows();
            QCOMPARE(rows.size(), qMin(attempt, 49));
            if (attempt <= 49)
                QCOMPARE(rows.last().first(), QString::number(attempt));
        }
        // The rows end at the first empty one: row 50 stays empty.
        const QList<QStringList> rows = g.reportRows();
        QCOMPARE(rows.size(), 49);
        QCOMPARE(rows.last(), QStringList({ "49", " 12", "   83%" }));
    }

    // The Level 1 rules on the designed info panel (9825 x 7315 twips) give the figures of the
    // design: board, control panel and the cards' places; Level 2 centres the control panel in
    // the ring.
    void layouts()
    {
        const MatchingLayout::LevelOne l = MatchingLayout::levelOne(9825, 7315);
        QCOMPARE(l.board.width(), 9363.225);
        QCOMPARE(l.board.height(), 3803.8);
        QCOMPARE(l.board.top(), 292.6);
        QCOMPARE(l.controlPanel.height(), 2926.0);
        QCOMPARE(l.controlPanel.top(), 4081.4);
        const double lefts[5] = { 275, 2100.829, 3926.658, 5752.487, 7578.316 };
        const double tops[4] = { 275, 1113.3, 1951.6, 2789.9 };
        for (int i = 0; i < 20; ++i) {
            QVERIFY(qAbs(l.cards[i].left() - lefts[i % 5]) < 0.001);
            QVERIFY(qAbs(l.cards[i].top() - tops[i / 5]) < 0.001);
            QVERIFY(qAbs(l.cards[i].width() - 1591.748) < 0.001);
        }
        const QPointF two = MatchingLayout::levelTwoControlPanel(9363.225, 7140);
        QVERIFY(qAbs(two.x() - 3380.124) < 0.001);
        QVERIFY(qAbs(two.y() - 2220.54) < 0.001);

        const auto ring = MatchingLayout::levelTwoCards();
        QCOMPARE(ring[5], QRectF(7815, 96, 1470, 692));
        QCOMPARE(ring[21], QRectF(7815, 2126, 1470, 692));
        QCOMPARE(ring[35], QRectF(6300, 5604, 2985, 692));
    }

    // Cards the elastic layout made taller keep their height at Level 1, and their rows stand
    // apart by it: no card runs into the next row, and the last row stays on the board.
    void stretchedCardsKeepTheirHeight()
    {
        MatchingLayout::Design design;
        design.cardHeight = 692 * 1.8;
        const MatchingLayout::LevelOne l = MatchingLayout::levelOne(9825 * 1.8, 7315 * 1.8, design);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(l.cards[i].height(), design.cardHeight);
            if (i >= 5)
                QVERIFY(l.cards[i].top() > l.cards[i - 5].bottom());
        }
        QVERIFY(l.cards[19].bottom() < l.board.height());
    }
};

QTEST_MAIN(TestMatchingLogic)
#include "tst_matchinglogic.moc"
