// The built-in crossword set: every puzzle, as its loader writes it into the clue tables, obeys
// the rules that numbering, clue selection, checking and giving up rely on.

#include "PuzzleLoaders.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

constexpr int Rows = 8;

int columnsOf(int level)
{
    return level == 1 ? 18 : 13;
}

// One entry as read back from the tables, with its slot.
struct Entry
{
    int slot;
    int number;
    QString answer;
    int start;
};

// A puzzle as the window sees it after the loader ran on empty tables.
struct Loaded
{
    CrosswordTables tables;
    QString pattern;
    QList<Entry> down, across;
    int downEnd = -1, acrossEnd = -1;
};

Loaded load(int level, int number)
{
    Loaded l;
    loadBuiltInPuzzle(level, number, l.tables);
    l.pattern = l.tables.DownClueNumber[0];
    auto read
        = [](const auto &num, const auto &ans, const auto &start, QList<Entry> &out, int &end) {
              for (int slot = 1; slot < int(num.size()); ++slot) {
                  if (num[slot] == QLatin1String("End")) {
                      end = slot;
                      return;
                  }
                  out.append({ slot, num[slot].trimmed().toInt(), ans[slot], start[slot].toInt() });
              }
          };
    read(l.tables.DownClueNumber, l.tables.DownClueAnswer, l.tables.DownStartCell, l.down,
        l.downEnd);
    read(l.tables.AcrossClueNumber, l.tables.AcrossClueAnswer, l.tables.AcrossStartCell, l.across,
        l.acrossEnd);
    return l;
}

// Number of each "1" cell, counted in index order.
QHash<int, int> cellNumbers(const QString &pattern)
{
    QHash<int, int> numbers;
    for (int i = 0; i < pattern.size(); ++i)
        if (pattern[i] == QLatin1Char('1'))
            numbers.insert(i, numbers.size() + 1);
    return numbers;
}

// Column runs of two or more letter cells whose top cell carries no number: (top, length).
QList<QPair<int, int>> unnumberedColumnRuns(const QString &pattern, int columns)
{
    QList<QPair<int, int>> runs;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < Rows;) {
            int length = 0;
            while (r + length < Rows && pattern[(r + length) * columns + c] != QLatin1Char('*'))
                ++length;
            if (length >= 2 && pattern[r * columns + c] == QLatin1Char(' '))
                runs.append({ r * columns + c, length });
            r += std::max(length, 1);
        }
    }
    return runs;
}

void addPuzzleRows()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    for (int level = 0; level < 2; ++level)
        for (int number = 1; number <= 20; ++number)
            QTest::addRow("level %d puzzle %02d", level + 1, number) << level << number;
}

} // namespace

class TestPuzzleSet : public QObject
{
    Q_OBJECT

private slots:
    void rules_data() { addPuzzleRows(); }
    void rules();
    void clueTexts_data() { addPuzzleRows(); }
    void clueTexts();
    void clueNumberFormat_data();
    void clueNumberFormat();
    void namedPuzzles_data();
    void namedPuzzles();
    void startCellOfBothWords();
    void setWideProperties();
    void numberOutsideTheSet_data();
    void numberOutsideTheSet();
    void writesOnlyTheLayout();
};

// Rules 1 to 8: pattern, numbering, order, geometry, whole runs, crossings and coverage.
void TestPuzzleSet::rules()
{
    QFETCH(int, level);
    QFETCH(int, number);
    const Loaded l = load(level, number);
    const int columns = columnsOf(level);
    const QString &p = l.pattern;

    // 1: length of the level and only "1", blank and "*".
    QCOMPARE(p.size(), columns * Rows);
    QVERIFY(QRegularExpression(QStringLiteral("^[1 *]+$")).match(p).hasMatch());
    QVERIFY(l.downEnd >= 2 && l.downEnd <= 30);
    QVERIFY(l.acrossEnd >= 2 && l.acrossEnd <= 20);

    // 2 and 3: the k-th "1" cell has number k, every entry starts at its numbered cell, and
    // every numbered cell starts a word.
    const QHash<int, int> numbers = cellNumbers(p);
    QSet<int> starts;
    for (const QList<Entry> *list : { &l.down, &l.across }) {
        for (const Entry &e : *list) {
            QVERIFY2(numbers.contains(e.start), qPrintable(e.answer));
            QCOMPARE(numbers.value(e.start), e.number);
            starts.insert(e.start);
        }
    }
    QCOMPARE(starts.size(), numbers.size());

    // 4: each list ascends by clue number.
    for (const QList<Entry> *list : { &l.down, &l.across })
        for (int k = 1; k < list->size(); ++k)
            QVERIFY(list->at(k - 1).number < list->at(k).number);

    // 5, 6 and 7: letters on letter cells inside the grid, each word a whole run, crossing
    // letters equal.
    QVector<QChar> letters(p.size());
    QVector<int> across(p.size()), down(p.size());
    auto place = [&](const Entry &e, bool isAcross) {
        const int step = isAcross ? 1 : columns;
        const int n = e.answer.size();
        const int row = e.start / columns, col = e.start % columns;
        if (isAcross ? col + n > columns : row + n > Rows)
            return false;
        const int before = e.start - step, after = e.start + n * step;
        const bool openBefore = isAcross ? col > 0 : row > 0;
        const bool openAfter = isAcross ? col + n < columns : row + n < Rows;
        if ((openBefore && p[before] != QLatin1Char('*'))
            || (openAfter && p[after] != QLatin1Char('*')))
            return false;
        for (int k = 0; k < n; ++k) {
            const int cell = e.start + k * step;
            if (p[cell] == QLatin1Char('*'))
                return false;
            if (!letters[cell].isNull() && letters[cell] != e.answer[k])
                return false;
            letters[cell] = e.answer[k];
            ++(isAcross ? across : down)[cell];
        }
        return true;
    };
    for (const Entry &e : l.across)
        QVERIFY2(place(e, true), qPrintable(QStringLiteral("Across ") + e.answer));
    for (const Entry &e : l.down)
        QVERIFY2(place(e, false), qPrintable(QStringLiteral("Down ") + e.answer));

    // 8: every letter cell in a word; every row run of two or more cells is a word; a column run
    // is a word exactly when its top cell carries a number.
    for (int i = 0; i < p.size(); ++i) {
        if (p[i] == QLatin1Char('*'))
            continue;
        QVERIFY2(across[i] + down[i] > 0, qPrintable(QString::number(i)));
        QVERIFY(across[i] <= 1 && down[i] <= 1);
        const bool rowRun = (i % columns > 0 && p[i - 1] != QLatin1Char('*'))
            || (i % columns < columns - 1 && p[i + 1] != QLatin1Char('*'));
        QCOMPARE(across[i] == 1, rowRun);
    }
    QSet<int> downStarts;
    for (const Entry &e : l.down)
        downStarts.insert(e.start);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            const int cell = r * columns + c;
            const bool top = p[cell] != QLatin1Char('*')
                && (r == 0 || p[cell - columns] == QLatin1Char('*')) && r + 1 < Rows
                && p[cell + columns] != QLatin1Char('*');
            if (top)
                QCOMPARE(downStarts.contains(cell), p[cell] == QLatin1Char('1'));
        }
    }
}

// Answers, clue texts and start cells keep the forms the window reads; slots after "End" stay
// empty.
void TestPuzzleSet::clueTexts()
{
    QFETCH(int, level);
    QFETCH(int, number);
    const Loaded l = load(level, number);
    static const QRegularExpression answer(QStringLiteral("^[A-Z]{2,10}$"));
    static const QRegularExpression text(QStringLiteral("^[A-Z0-9 %&'(),\\-./:=_]{3,36}$"));
    static const QRegularExpression cell(QStringLiteral("^(0|[1-9][0-9]*)$"));
    auto check
        = [&](const auto &num, const auto &ans, const auto &txt, const auto &start, int end) {
              for (int slot = 1; slot < end; ++slot) {
                  QCOMPARE(num[slot], ::clueNumberText(num[slot].trimmed().toInt()));
                  QVERIFY2(answer.match(ans[slot]).hasMatch(), qPrintable(ans[slot]));
                  QVERIFY2(text.match(txt[slot]).hasMatch(), qPrintable(txt[slot]));
                  QVERIFY2(!txt[slot].trimmed().isEmpty(), qPrintable(ans[slot]));
                  QVERIFY(cell.match(start[slot]).hasMatch());
              }
              QVERIFY(ans[end].isEmpty() && txt[end].isEmpty() && start[end].isEmpty());
              for (int slot = end + 1; slot < int(num.size()); ++slot)
                  QVERIFY(num[slot].isEmpty() && ans[slot].isEmpty());
          };
    const CrosswordTables &t = l.tables;
    check(t.DownClueNumber, t.DownClueAnswer, t.DownClueText, t.DownStartCell, l.downEnd);
    check(t.AcrossClueNumber, t.AcrossClueAnswer, t.AcrossClueText, t.AcrossStartCell, l.acrossEnd);
}

void TestPuzzleSet::clueNumberFormat_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("  1");
    QTest::newRow("9") << 9 << QStringLiteral("  9");
    QTest::newRow("10") << 10 << QStringLiteral("10");
    QTest::newRow("31") << 31 << QStringLiteral("31");
}

// Numbers below ten keep two leading blanks, the others are bare digits.
void TestPuzzleSet::clueNumberFormat()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(::clueNumberText(number), text);
}

void TestPuzzleSet::namedPuzzles_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("downWords");
    QTest::addColumn<int>("acrossWords");
    QTest::addColumn<int>("numberedCells");
    QTest::addColumn<bool>("extreme");
    QTest::newRow("level 1 puzzle 1") << 0 << 1 << 9 << 11 << -1 << false;
    QTest::newRow("level 1 puzzle 5: fewest Down words") << 0 << 5 << 7 << -1 << -1 << true;
    QTest::newRow("level 2 puzzle 16: most Down words") << 1 << 16 << 22 << 15 << 31 << true;
}

// The puzzles the window's behaviour is described by have the counts it is described with, and
// the fewest and most Down words of their level.
void TestPuzzleSet::namedPuzzles()
{
    QFETCH(int, level);
    QFETCH(int, number);
    QFETCH(int, downWords);
    QFETCH(int, acrossWords);
    QFETCH(int, numberedCells);
    QFETCH(bool, extreme);
    const Loaded l = load(level, number);
    QCOMPARE(l.down.size(), downWords);
    QCOMPARE(l.downEnd, downWords + 1);
    if (acrossWords >= 0)
        QCOMPARE(l.across.size(), acrossWords);
    if (numberedCells >= 0)
        QCOMPARE(cellNumbers(l.pattern).size(), numberedCells);
    for (int other = 1; extreme && other <= 20; ++other) {
        if (other == number)
            continue;
        const int otherDown = load(level, other).down.size();
        QVERIFY2(level == 0 ? otherDown > downWords : otherDown < downWords,
            qPrintable(QString::number(other)));
    }
    if (level == 0 && number == 1) {
        QCOMPARE(l.pattern.left(13), QStringLiteral("1 1 **1*1   1"));
        QCOMPARE(l.tables.DownClueNumber[1], QStringLiteral("  1"));
        QCOMPARE(l.tables.DownClueAnswer[1], QStringLiteral("HABIT"));
        QCOMPARE(l.tables.DownClueText[1], QStringLiteral("A TENDENCY, A FIXATION"));
        QCOMPARE(l.tables.DownStartCell[1], QStringLiteral("0"));
    }
}

// Cells that start both words sit at the list positions the click toggle is described with.
void TestPuzzleSet::startCellOfBothWords()
{
    auto slotOf = [](const QList<Entry> &list, int number) {
        for (const Entry &e : list)
            if (e.number == number)
                return e.slot;
        return -1;
    };
    const Loaded l1 = load(0, 3);
    QCOMPARE(slotOf(l1.across, 15), 10);
    QCOMPARE(slotOf(l1.down, 15), 9);
    const Loaded l2 = load(1, 16);
    QCOMPARE(slotOf(l2.across, 26), 11);
    QCOMPARE(slotOf(l2.down, 26), 21);
}

// Five Level 1 puzzles use one answer both ways, and the set has five unnumbered column runs
// of two or three cells.
void TestPuzzleSet::setWideProperties()
{
    int bothWays = 0;
    int unnumberedRuns = 0;
    for (int level = 0; level < 2; ++level) {
        for (int number = 1; number <= 20; ++number) {
            const Loaded l = load(level, number);
            QSet<QString> downAnswers;
            for (const Entry &e : l.down)
                downAnswers.insert(e.answer);
            bool shared = false;
            for (const Entry &e : l.across)
                shared = shared || downAnswers.contains(e.answer);
            if (level == 0 && shared)
                ++bothWays;
            for (const auto &run : unnumberedColumnRuns(l.pattern, columnsOf(level))) {
                QVERIFY(run.second == 2 || run.second == 3);
                ++unnumberedRuns;
            }
        }
    }
    QCOMPARE(bothWays, 5);
    QCOMPARE(unnumberedRuns, 5);
}

void TestPuzzleSet::numberOutsideTheSet_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1") << 0;
    QTest::newRow("level 2") << 1;
}

// A number outside 1 to 20 leaves both tables as they were; each of the twenty writes its
// puzzle.
void TestPuzzleSet::numberOutsideTheSet()
{
    QFETCH(int, level);
    CrosswordTables tables;
    for (int number : { 0, -1, 21, 25 })
        loadBuiltInPuzzle(level, number, tables);
    const CrosswordTables empty;
    QVERIFY(tables.DownClueNumber == empty.DownClueNumber);
    QVERIFY(tables.DownClueAnswer == empty.DownClueAnswer);
    QVERIFY(tables.AcrossClueNumber == empty.AcrossClueNumber);
    QVERIFY(tables.AcrossClueAnswer == empty.AcrossClueAnswer);
    for (int number = 1; number <= 20; ++number) {
        tables.clear();
        loadBuiltInPuzzle(level, number, tables);
        QCOMPARE(tables.DownClueNumber[0].size(), level == 1 ? 144 : 104);
    }
}

// Down slot 0 holds the pattern with empty other fields; Across slot 0, the fields of the "End"
// slots and the slots after them are not written.
void TestPuzzleSet::writesOnlyTheLayout()
{
    const QString mark = QStringLiteral("x");
    CrosswordTables t;
    for (auto *a : { &t.DownClueNumber, &t.DownClueAnswer, &t.DownClueText, &t.DownStartCell })
        a->fill(mark);
    for (auto *a :
        { &t.AcrossClueNumber, &t.AcrossClueAnswer, &t.AcrossClueText, &t.AcrossStartCell })
        a->fill(mark);
    loadBuiltInPuzzle(1, 16, t);
    const Loaded l = load(1, 16);
    QCOMPARE(t.DownClueNumber[0], QString::fromLatin1(Level2PuzzleSet[15].GridPattern));
    QVERIFY(t.DownClueAnswer[0].isEmpty() && t.DownClueText[0].isEmpty()
        && t.DownStartCell[0].isEmpty());
    QCOMPARE(t.AcrossClueNumber[0], mark);
    QCOMPARE(t.AcrossStartCell[0], mark);
    QCOMPARE(t.DownClueNumber[l.downEnd], QStringLiteral("End"));
    QCOMPARE(t.AcrossClueNumber[l.acrossEnd], QStringLiteral("End"));
    QCOMPARE(t.DownClueAnswer[l.downEnd], mark);
    QCOMPARE(t.AcrossClueText[l.acrossEnd], mark);
    for (int slot = l.downEnd + 1; slot < 31; ++slot)
        QCOMPARE(t.DownClueNumber[slot], mark);
    for (int slot = l.acrossEnd + 1; slot < 21; ++slot)
        QCOMPARE(t.AcrossClueNumber[slot], mark);
    t.clear();
    QVERIFY(t.DownClueNumber[0].isEmpty() && t.AcrossStartCell[20].isEmpty());
}

QTEST_APPLESS_MAIN(TestPuzzleSet)
#include "tst_puzzleset.moc"
