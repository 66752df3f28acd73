// The word scrambler's word file: six sections read into the six level lists, each of the first
// five closed by its "END" record, within the lists' capacities; damaged files read as far as
// they make sense; and the word file the program ships follows every rule of the game.
#include "FakeHost.h"
#include "ScramblerFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace pastimo;

using namespace scramblerfixture;

namespace {

// The word file's name in the program folder.
const QString WordFileName = QStringLiteral("WscOtxt.Fil");

QList<int> counts(const ScramblerGame &game)
{
    QList<int> list;
    for (qint16 c : Form6TestSeam::levelWordCount(game))
        list << c;
    return list;
}

// The words of level L.
const QList<ScramblerWordEntry> &levelWords(const ScramblerGame &game, int level)
{
    return Form6TestSeam::levelList(game)[level - 1];
}

QDir contentDir()
{
    return QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
}

// A word a round can play: 1 to 30 characters, at least two of them different.
bool playable(const QString &word)
{
    return !word.isEmpty() && word.size() <= 30 && word.count(word.front()) < word.size();
}

} // namespace

class TestScramblerWordFile : public QObject
{
    Q_OBJECT
private slots:
    // Each section's words land in its level, in file order, with their help texts; the used
    // flags cover every slot of the list and start at 0.
    void sectionsGoToTheirLevels()
    {
        const ScramblerGame game = readGame(wordFile({ 2, 3, 1, 4, 2, 3 }));
        QCOMPARE(counts(game), QList<int>({ 2, 3, 1, 4, 2, 3 }));
        QCOMPARE(levelWords(game, 2)[2].ScramblerWord, QStringLiteral("W2X3"));
        QCOMPARE(levelWords(game, 6)[0].ScramblerWord, QStringLiteral("W6X1"));
        QCOMPARE(levelWords(game, 6)[0].ScramblerHelpText, helpFor(QStringLiteral("W6X1")));
        QCOMPARE(Form6TestSeam::usedFlags(game)[0].size(), 40);
        QCOMPARE(Form6TestSeam::usedFlags(game)[2].size(), 42);
        QVERIFY(!Form6TestSeam::usedFlags(game)[2].contains(1));
        QCOMPARE(game.totalWordCount(), 15);
    }

    // Sections filled to capacity (39 words; 41 in level 3; 40 in the last) are read whole.
    void fullSectionsAreReadCompletely()
    {
        const ScramblerGame game = readGame(wordFile({ 39, 39, 41, 39, 39, 40 }));
        QCOMPARE(counts(game), QList<int>({ 39, 39, 41, 39, 39, 40 }));
        QCOMPARE(levelWords(game, 3).last().ScramblerWord, QStringLiteral("W3X41"));
        QCOMPARE(levelWords(game, 6).last().ScramblerWord, QStringLiteral("W6X40"));
    }

    // A section of its "END" record alone gives an empty level and the next section is intact.
    void endOnlySectionIsAnEmptyLevel()
    {
        const ScramblerGame game = readGame(wordFile({ 3, 0, 2, 1, 1, 1 }));
        QCOMPARE(counts(game), QList<int>({ 3, 0, 2, 1, 1, 1 }));
        QCOMPARE(levelWords(game, 3)[0].ScramblerWord, QStringLiteral("W3X1"));
    }

    // "END" closes a section only in upper case, and in the last section it is a word.
    void endIsComparedExactlyAndIsAWordInTheLastSection()
    {
        QByteArray bytes = record(QStringLiteral("End")) + record(QStringLiteral("end"))
            + record(QStringLiteral("END"));
        for (int level = 2; level <= 5; ++level)
            bytes += record(wordFor(level, 1)) + record(QStringLiteral("END"));
        bytes
            += record(QStringLiteral("END"), QStringLiteral("a word here")) + record(wordFor(6, 2));
        const ScramblerGame game = readGame(bytes);
        QCOMPARE(counts(game), QList<int>({ 2, 1, 1, 1, 1, 2 }));
        QCOMPARE(levelWords(game, 1)[0].ScramblerWord, QStringLiteral("End"));
        QCOMPARE(levelWords(game, 6)[0].ScramblerWord, QStringLiteral("END"));
    }

    // A quoted help text keeps its commas; a record may also span two lines, unquoted.
    void helpTextWithCommasAndRecordsOverTwoLines()
    {
        QByteArray bytes = "\"CAT\",\"A pet that purrs, naps, and chases mice\"\r\n"
                           "  DOG\r\n"
                           "Barks at the door\r\n";
        bytes += record(QStringLiteral("END"));
        const ScramblerGame game = readGame(bytes);
        QCOMPARE(Form6TestSeam::levelWordCount(game)[0], qint16(2));
        QCOMPARE(levelWords(game, 1)[0].ScramblerHelpText,
            QStringLiteral("A pet that purrs, naps, and chases mice"));
        QCOMPARE(levelWords(game, 1)[1].ScramblerWord, QStringLiteral("DOG"));
        QCOMPARE(levelWords(game, 1)[1].ScramblerHelpText, QStringLiteral("Barks at the door"));
    }

    // A section with more words than its list keeps the first ones (a full list of 40, 42 in
    // level 3) and skips the rest up to its "END": the later levels are not shifted.
    void overfullSectionKeepsLaterLevelsInPlace_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("kept");
        QTest::newRow("level 1, 40 words") << 1 << 40 << 40;
        QTest::newRow("level 2, 55 words") << 2 << 55 << 40;
        QTest::newRow("level 3, 42 words") << 3 << 42 << 42;
        QTest::newRow("level 3, 50 words") << 3 << 50 << 42;
        QTest::newRow("level 5, 41 words") << 5 << 41 << 40;
        QTest::newRow("level 6, 45 words") << 6 << 45 << 40;
    }
    void overfullSectionKeepsLaterLevelsInPlace()
    {
        QFETCH(int, level);
        QFETCH(int, words);
        QFETCH(int, kept);
        QList<int> sizes { 2, 3, 4, 5, 6, 7 };
        sizes[level - 1] = words;
        const ScramblerGame game = readGame(wordFile(sizes));
        QList<int> expected = sizes;
        expected[level - 1] = kept;
        QCOMPARE(counts(game), expected);
        QCOMPARE(levelWords(game, level).last().ScramblerWord, wordFor(level, kept));
        if (level < 6)
            QCOMPARE(levelWords(game, level + 1).first().ScramblerWord, wordFor(level + 1, 1));
    }

    // A file that ends early keeps what it held; the levels it never reached stay empty.
    void truncatedFileStopsAtItsEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("expected");
        const QByteArray whole = wordFile({ 2, 2, 2, 2, 2, 2 });
        // Cut after level 2's second word: level 2's "END" and everything after are missing.
        const QByteArray cut
            = whole.left(whole.indexOf("\"W2X2\"")) + record(QStringLiteral("W2X2"));
        QTest::newRow("cut inside level 2") << cut << QList<int>({ 2, 2, 0, 0, 0, 0 });
        QTest::newRow("cut inside a record")
            << QByteArray("\"AB\",\"help\"\r\n\"CD\"") << QList<int>({ 2, 0, 0, 0, 0, 0 });
        QTest::newRow("empty file") << QByteArray() << QList<int>({ 0, 0, 0, 0, 0, 0 });
        QTest::newRow("no last section")
            << wordFile({ 1, 1, 1, 1, 1, 0 }) << QList<int>({ 1, 1, 1, 1, 1, 0 });
    }
    void truncatedFileStopsAtItsEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, expected);
        QCOMPARE(counts(readGame(bytes)), expected);
    }

    // Words no round can play are left out at loading: empty, one character, one repeated
    // character, longer than 30 characters. Blank lines at the end add no word.
    void unplayableWordsAreLeftOut()
    {
        QByteArray bytes = record(QString()) + record(QStringLiteral("A"))
            + record(QStringLiteral("AAAA")) + record(QStringLiteral("AAB"))
            + record(QString(31, QLatin1Char('Q')) + QLatin1Char('Z'))
            + record(QString(29, QLatin1Char('Q')) + QLatin1Char('Z'))
            + record(QStringLiteral("ZZ")) + record(QStringLiteral("ZA")) + sectionEnd();
        for (int level = 2; level <= 5; ++level)
            bytes += record(wordFor(level, 1)) + sectionEnd();
        bytes += "\r\n\r\n";
        const ScramblerGame game = readGame(bytes);
        QCOMPARE(Form6TestSeam::levelWordCount(game)[0], qint16(3));
        QCOMPARE(levelWords(game, 1)[0].ScramblerWord, QStringLiteral("AAB"));
        QCOMPARE(levelWords(game, 1)[1].ScramblerWord.size(), 30);
        QCOMPARE(levelWords(game, 1)[2].ScramblerWord, QStringLiteral("ZA"));
        QCOMPARE(Form6TestSeam::levelWordCount(game)[5], qint16(0));
    }

    // The file is opened by bare name from the program folder, whatever the letter case;
    // a missing file reads nothing.
    void readsFromTheProgramFolder()
    {
        TestEnvironment env;
        ScramblerGame game;
        QVERIFY(!game.ReadWordFile());
        QCOMPARE(game.totalWordCount(), 0);
        env.writeFile(QStringLiteral("wscotxt.fil"), wordFile({ 1, 2, 3, 4, 5, 6 }));
        QVERIFY(game.ReadWordFile());
        QCOMPARE(counts(game), QList<int>({ 1, 2, 3, 4, 5, 6 }));
    }

    // The shipped word file: Windows-1252 text with CR LF line ends, one quoted record a line,
    // every section full and closed as the format says.
    void shippedFileLoadsToCapacity()
    {
        QFile file(contentDir().filePath(WordFileName));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("\n\r"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
        static const QRegularExpression line(QStringLiteral("^\"[^\"]+\",\"[^\"]+\"\r$"));
        for (const QByteArray &l : lines)
            QVERIFY2(line.match(QString::fromLatin1(l)).hasMatch(), l.constData());
        QCOMPARE(lines.size(), 39 + 39 + 41 + 39 + 39 + 40 + 5);

        const ScramblerGame game = readGame(bytes);
        QCOMPARE(counts(game), QList<int>({ 39, 39, 41, 39, 39, 40 }));
    }

    // Every shipped word can be typed and matched (upper-case letters A to Z), can be scrambled,
    // appears once, and has a help text; the levels grow from short words to long ones.
    void shippedWordsFollowTheRules()
    {
        QFile file(contentDir().filePath(WordFileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ScramblerGame game = readGame(file.readAll());
        static const QRegularExpression upper(QStringLiteral("^[A-Z]+$"));
        QSet<QString> seen;
        double previousAverage = 0;
        int previousLongest = 0;
        for (int level = 1; level <= 6; ++level) {
            int letters = 0;
            int longest = 0;
            int shortest = 99;
            for (const ScramblerWordEntry &e : levelWords(game, level)) {
                const QString &w = e.ScramblerWord;
                QVERIFY2(upper.match(w).hasMatch(), qPrintable(w));
                QVERIFY2(playable(w), qPrintable(w));
                QVERIFY2(!seen.contains(w), qPrintable(w));
                seen.insert(w);
                const QString help = e.ScramblerHelpText.trimmed();
                QVERIFY2(help.size() >= 10 && help.size() <= 80, qPrintable(w + ": " + help));
                // The help text must not give the word away.
                const QRegularExpression giveaway(QStringLiteral("\\b%1\\b").arg(w));
                QVERIFY2(!giveaway.match(help.toUpper()).hasMatch(), qPrintable(w + ": " + help));
                letters += int(w.size());
                longest = std::max(longest, int(w.size()));
                shortest = std::min(shortest, int(w.size()));
            }
            const double average = double(letters) / Form6TestSeam::levelWordCount(game)[level - 1];
            QVERIFY2(average > previousAverage, qPrintable(QString::number(level)));
            QVERIFY2(longest >= previousLongest, qPrintable(QString::number(level)));
            QVERIFY2(shortest >= level + 2, qPrintable(QString::number(level)));
            previousAverage = average;
            previousLongest = longest;
        }
    }
};

QTEST_GUILESS_MAIN(TestScramblerWordFile)
#include "tst_scramblerwordfile.moc"
