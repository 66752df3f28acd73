// The crossword's rules without widgets: grid layout, the cycle of puzzles, the choice of a word
// by a cell, word entry, placement, checking and the word help limit.
#include "CrosswordGame.h"
#include "CrosswordGrid.h"
#include "FakeHost.h"
#include "Form25TestSeam.h"
#include "RandomTestSeam.h"
#include "TextConversion.h"
#include "tst_crosswordfixture.h"

#include <QtTest>

using namespace CrosswordColors;

namespace {

// A game with the fixture puzzle loaded at Level 1, as the window loads a puzzle.
CrosswordGame loadedFixture()
{
    CrosswordGame g(writeFixturePuzzle);
    g.applyLevel(0);
    g.clearForNewPuzzle();
    g.loadPuzzleTables();
    g.numberAndShade();
    return g;
}

void fill(CrosswordGame &g, const QString &rows)
{
    // Three rows of three letters, "." for an empty cell and "#" for a block.
    const QStringList r = rows.split(QLatin1Char('/'));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QChar c = r[row][col];
            if (c != QLatin1Char('#'))
                Form25TestSeam::setLetter(
                    g, row * 13 + col, c == QLatin1Char('.') ? QString() : QString(c));
        }
    }
}

int exactTwips(double twips)
{
    return int(std::lround(twips));
}

} // namespace

class TestCrosswordLogic : public QObject
{
    Q_OBJECT
private slots:
    // A cell belongs to the Across and the Down word through it, named by their clue numbers,
    // while the grid shows the puzzle's numbers: a new level's empty grid shows no word, though
    // the old puzzle's tables stay behind.
    void wordsAtCell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("across");
        QTest::addColumn<QString>("down");
        QTest::newRow("start of both") << 0 << "1"
                                       << "1";
        QTest::newRow("inside an Across word") << 1 << "1" << QString();
        QTest::newRow("inside a Down word") << 13 << QString() << "1";
        QTest::newRow("end of both") << 28 << "3"
                                     << "2";
        QTest::newRow("block") << 14 << QString() << QString();
        QTest::newRow("beyond the words") << 40 << QString() << QString();
    }
    void wordsAtCell()
    {
        QFETCH(int, cell);
        QFETCH(QString, across);
        QFETCH(QString, down);
        CrosswordGame g = loadedFixture();
        QCOMPARE(g.wordsAtCell(cell).across, across);
        QCOMPARE(g.wordsAtCell(cell).down, down);
        g.applyLevel(1);
        g.clearCellsForLevel();
        QCOMPARE(g.wordsAtCell(cell).across, QString());
        QCOMPARE(g.wordsAtCell(cell).down, QString());
    }

    // Cells advance by their size less the 15-twip overlap; the container is exactly columns x
    // (w - 15) + 15 by 8 x (h - 15) + 15, so it holds the outer border of the last column and
    // the last row as well, and is centred in the frame; Level 1 cells are square.
    void gridLayout_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("secondLeft");
        QTest::addColumn<int>("secondRowTop");
        QTest::addColumn<QList<int>>("container"); // left, top, width, height
        QTest::addColumn<QList<int>>("label"); // left, top, width, height
        // Frame 7335 x 4561: computed container 7035 x 4161.
        QTest::newRow("level 1, whole pixels")
            << 0 << true << 13 << 540 << 540 << 525 << 525 << QList<int> { 248, 173, 6840, 4215 }
            << QList<int> { 105, 165, 435, 435 };
        QTest::newRow("level 2, whole pixels")
            << 1 << true << 18 << 390 << 525 << 375 << 510 << QList<int> { 285, 233, 6765, 4095 }
            << QList<int> { 75, 165, 270, 420 };
        QTest::newRow("level 2, whole twips")
            << 1 << false << 18 << 391 << 520 << 376 << 505 << QList<int> { 276, 253, 6783, 4055 }
            << QList<int> { 78, 156, 260, 416 };
        QTest::newRow("any other level is level 1")
            << 7 << true << 13 << 540 << 540 << 525 << 525 << QList<int> { 248, 173, 6840, 4215 }
            << QList<int> { 105, 165, 435, 435 };
    }
    void gridLayout()
    {
        QFETCH(int, level);
        QFETCH(bool, pixels);
        QFETCH(int, columns);
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        QFETCH(int, secondLeft);
        QFETCH(int, secondRowTop);
        QFETCH(QList<int>, container);
        QFETCH(QList<int>, label);

        const auto l = pixels ? CrosswordGrid::layOut(level, 7335, 4561)
                              : CrosswordGrid::layOut(level, 7335, 4561, exactTwips);
        QCOMPARE(l.columns, columns);
        QCOMPARE(l.lastCellIndex, columns == 13 ? 103 : 143);
        QCOMPARE(l.computeWidth, 7035);
        QCOMPARE(l.computeHeight, 4161);
        QCOMPARE(l.cells[0], (CrosswordGrid::Rect { 0, 0, cellWidth, cellHeight }));
        QCOMPARE(l.cells[1].left, secondLeft);
        QCOMPARE(l.cells[columns].left, 0);
        QCOMPARE(l.cells[columns].top, secondRowTop);
        QCOMPARE(l.cells[columns - 1].left, (columns - 1) * secondLeft);
        QCOMPARE(l.container,
            (CrosswordGrid::Rect { container[0], container[1], container[2], container[3] }));
        QCOMPARE(l.labels[0], (CrosswordGrid::Rect { label[0], label[1], label[2], label[3] }));
        // The last column and the eighth row end, border and all, at the container's edges;
        // of Level 1 cells 104 on only the top border shows, on the eighth row's bottom border.
        QCOMPARE(l.cells[columns - 1].left + cellWidth, container[2]);
        QCOMPARE(l.cells[7 * columns].top + cellHeight, container[3]);
        if (columns == 13) {
            QCOMPARE(l.cells[104].top, 8 * secondRowTop);
            QCOMPARE(l.cells[104].top + 15, l.container.height);
            QCOMPARE(l.cells[143].top, 11 * secondRowTop);
        }
    }

    // A grid frame stretched more in width than in height keeps the Level 1 square cells small
    // enough for the eight rows to stand inside it; a tall frame keeps the cells as wide as
    // the columns allow.
    void squareCellsFitTheFrame_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("frameHeight");
        QTest::addColumn<int>("cellSide");
        QTest::newRow("wide frame") << 17085 << 7530 << 930;
        QTest::newRow("tall frame") << 7335 << 9000 << 540;
    }
    void squareCellsFitTheFrame()
    {
        QFETCH(int, frameWidth);
        QFETCH(int, frameHeight);
        QFETCH(int, cellSide);
        const auto l = CrosswordGrid::layOut(0, frameWidth, frameHeight);
        QCOMPARE(l.cells[0], (CrosswordGrid::Rect { 0, 0, cellSide, cellSide }));
        // Whole pixels may take up to half a pixel a row of the margin.
        const int margin = CrosswordGrid::FrameMargin / 2;
        QVERIFY(l.container.top >= margin);
        QVERIFY(l.container.top + l.container.height <= frameHeight - margin);
        QVERIFY(l.container.left >= 0 && l.container.left + l.container.width <= frameWidth);
    }

    // Twenty loads at a level give twenty different puzzles; the twenty-first starts a new
    // cycle. The two levels keep separate cycles.
    void cycleOfTwentyWithoutRepeats()
    {
        FakeHost host;
        RandomTestSeam::setState(12345);
        CrosswordGame g;
        QSet<int> level1;
        g.applyLevel(0);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(!g.restartCycleIfComplete());
            g.drawPuzzleNumber();
            QVERIFY(Form25TestSeam::puzzleNumber(g) >= 1 && Form25TestSeam::puzzleNumber(g) <= 20);
            level1.insert(Form25TestSeam::puzzleNumber(g));
            if (i == 9) {
                // Half way through Level 1, a Level 2 puzzle counts for Level 2 only.
                g.applyLevel(1);
                QVERIFY(!g.restartCycleIfComplete());
                g.drawPuzzleNumber();
                QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 1), qint16(1));
                g.applyLevel(0);
            }
        }
        QCOMPARE(level1.size(), 20);
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 0), qint16(20));
        QVERIFY(g.restartCycleIfComplete());
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 0), qint16(0));
        for (int p = 1; p <= 20; ++p)
            QVERIFY(!Form25TestSeam::puzzleUsed(g, 0, p));
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 1), qint16(1));
        g.drawPuzzleNumber();
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 0), qint16(1));
    }

    // Numbering follows the pattern's "1" cells in order; blocks are dark grey; the lists hold
    // the entries up to "End" with the numbers as stored; the word count is both ends less 2.
    void loadingNumbersAndLists()
    {
        CrosswordGame g = loadedFixture();
        QCOMPARE(g.cells()[0].number, QStringLiteral("1"));
        QCOMPARE(g.cells()[2].number, QStringLiteral("2"));
        QCOMPARE(g.cells()[26].number, QStringLiteral("3"));
        QCOMPARE(g.cells()[1].number, QString());
        QCOMPARE(g.cells()[14].back, Block);
        QCOMPARE(g.cells()[1].back, White);
        QCOMPARE(Form25TestSeam::puzzleWordCount(g), qint16(4));
        QCOMPARE(g.listItems(CrosswordGame::Down),
            QStringList(
                { QStringLiteral("  1 - DAIRY ANIMAL"), QStringLiteral("  2 - FOOT DIGIT") }));
        QCOMPARE(g.listItems(CrosswordGame::Across).last(), QStringLiteral("  3 - SORROW"));
    }

    // At Level 1 only cells 0 to 103 are numbered and shaded, whatever the pattern holds beyond
    // them; loading clears all 144 cells first.
    void levelOneNumbersNoCellBeyond103()
    {
        CrosswordGame g([](int, int, CrosswordTables &t) {
            t.DownClueNumber[0]
                = QString(104, QLatin1Char(' ')) + QStringLiteral("1*").repeated(20);
            t.DownClueNumber[0][0] = QLatin1Char('1');
            t.DownClueNumber[0][103] = QLatin1Char('*');
        });
        g.applyLevel(0);
        for (int i = 0; i < 144; ++i) {
            Form25TestSeam::setCell(g, i,
                { QStringLiteral("9"), LightCyan, QStringLiteral("Q"), CrosswordColors::Blue });
        }
        Form25TestSeam::clearAllCells(g);
        g.loadPuzzleTables();
        g.numberAndShade();
        QCOMPARE(g.cells()[0].number, QStringLiteral("1"));
        QCOMPARE(g.cells()[103].back, Block);
        for (int i = 104; i < 144; ++i) {
            QCOMPARE(g.cells()[i].number, QString());
            QCOMPARE(g.cells()[i].back, White);
            QCOMPARE(g.cells()[i].letter, QString());
        }
        // The same pattern at Level 2 numbers and shades them.
        g.applyLevel(1);
        Form25TestSeam::clearAllCells(g);
        g.numberAndShade();
        QCOMPARE(g.cells()[104].number, QStringLiteral("2"));
        QCOMPARE(g.cells()[105].back, Block);
    }

    // A cell starting both words toggles Across, Down, Across on repeated clicks, whichever
    // word stands first in its table; another cell in between starts again with Across.
    void cellClickToggle()
    {
        // The second puzzle: number 2 starts Across slot 2 and Down slot 1.
        bool second = false;
        CrosswordGame g([&second](int level, int number, CrosswordTables &t) {
            if (!second) {
                writeFixturePuzzle(level, number, t);
                return;
            }
            t.AcrossClueNumber[1] = QStringLiteral("  1");
            t.AcrossClueNumber[2] = QStringLiteral("  2");
            t.AcrossClueNumber[3] = QStringLiteral("End");
            t.DownClueNumber[1] = QStringLiteral("  2");
            t.DownClueNumber[2] = QStringLiteral("End");
        });
        g.applyLevel(0);
        g.clearForNewPuzzle();
        g.loadPuzzleTables();
        g.numberAndShade();
        using C = CrosswordGame::CellChoice;
        auto pick = [&](int n) {
            const C c = g.chooseWordAtNumber(n);
            return QPair<int, int>(c.direction, c.slot);
        };
        QCOMPARE(pick(1), qMakePair(1, 1));
        QCOMPARE(pick(1), qMakePair(2, 1));
        QCOMPARE(pick(1), qMakePair(1, 1));
        QCOMPARE(pick(3), qMakePair(1, 2));
        QCOMPARE(pick(1), qMakePair(1, 1));
        QCOMPARE(pick(2), qMakePair(2, 2));
        QCOMPARE(pick(1), qMakePair(1, 1));
        QCOMPARE(pick(5), qMakePair(0, 0));

        // Number 2 starts Across slot 2 and Down slot 1: the Across word is still reached.
        second = true;
        g.clearForNewPuzzle();
        g.loadPuzzleTables();
        QCOMPARE(pick(2), qMakePair(1, 2));
        QCOMPARE(pick(2), qMakePair(2, 1));
        QCOMPARE(pick(2), qMakePair(1, 2));
        QCOMPARE(pick(1), qMakePair(1, 1));
        QCOMPARE(pick(2), qMakePair(1, 2));
    }

    // In the built-in set, clicks on a cell starting both words alternate Across, Down, Across,
    // also where the Down word stands before the Across word in the tables.
    void bothWordsAlternateInBuiltInPuzzles_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("cellNumber");
        QTest::addColumn<int>("acrossSlot");
        QTest::addColumn<int>("downSlot");
        QTest::newRow("level 1 puzzle 3, Down slot lower") << 0 << 3 << 15 << 10 << 9;
        QTest::newRow("level 2 puzzle 16, Down slot higher") << 1 << 16 << 26 << 11 << 21;
    }
    void bothWordsAlternateInBuiltInPuzzles()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(int, cellNumber);
        QFETCH(int, acrossSlot);
        QFETCH(int, downSlot);
        // The built-in set, with the chosen puzzle whatever number is drawn.
        CrosswordGame g(
            [number](int level, int, CrosswordTables &t) { loadBuiltInPuzzle(level, number, t); });
        g.applyLevel(level);
        g.loadPuzzleTables();
        const QList<QPair<int, int>> expected { { 1, acrossSlot }, { 2, downSlot },
            { 1, acrossSlot }, { 2, downSlot } };
        for (const auto &want : expected) {
            const auto c = g.chooseWordAtNumber(cellNumber);
            QCOMPARE(qMakePair(c.direction, c.slot), want);
        }
    }

    // Highlighting repaints the previous word white first, so a shared cell ends light cyan.
    void highlightMovesWithSelection()
    {
        CrosswordGame g = loadedFixture();
        g.selectClueSlot(1, 1);
        g.HighlightSelectedWord();
        for (int c : { 0, 1, 2 })
            QCOMPARE(g.cells()[c].back, LightCyan);
        g.selectClueSlot(2, 2);
        g.HighlightSelectedWord();
        QCOMPARE(g.cells()[0].back, White);
        QCOMPARE(g.cells()[1].back, White);
        for (int c : { 2, 15, 28 })
            QCOMPARE(g.cells()[c].back, LightCyan);
        QCOMPARE(Form25TestSeam::highlightStart(g), qint16(2));
        QCOMPARE(Form25TestSeam::highlightEnd(g), qint16(28));
    }

    // Typing fills the entry in capitals up to the answer's length; a further letter is refused
    // (the window beeps; not for the blank); Backspace removes; digits on the entry itself are
    // ignored, but a digit passed on from a clue list is appended; Enter from a list adds nothing.
    void wordEntryKeys()
    {
        using Key = CrosswordGame::EntryKey;
        CrosswordGame g;
        g.setSelectedAnswer(QStringLiteral("HABIT"));
        for (char c : QByteArray("habit"))
            QCOMPARE(g.EnterWordKey(c, 0), Key::Changed);
        QCOMPARE(g.entryWord(), QStringLiteral("HABIT"));
        QCOMPARE(g.EnterWordKey('s', 0), Key::Refused);
        QCOMPARE(g.EnterWordKey(' ', 0), Key::Unchanged);
        g.setPendingKey(32);
        QCOMPARE(g.EnterWordKey(0, 0), Key::Unchanged);
        g.setPendingKey('s');
        QCOMPARE(g.EnterWordKey(0, 0), Key::Refused);
        QCOMPARE(g.entryWord(), QStringLiteral("HABIT"));
        QCOMPARE(g.EnterWordKey(8, 0), Key::Changed);
        QCOMPARE(g.entryWord(), QStringLiteral("HABI"));
        QCOMPARE(Form25TestSeam::entryLength(g), qint16(4));
        QCOMPARE(g.EnterWordKey('7', 0), Key::Unchanged);
        QCOMPARE(g.entryWord(), QStringLiteral("HABI"));
        g.setPendingKey('7');
        QCOMPARE(g.EnterWordKey(3, 2), Key::Changed);
        QCOMPARE(g.entryWord(), QStringLiteral("HABI7"));
        QCOMPARE(g.pendingKey(), qint16(0));
        QCOMPARE(g.entryListPosition(), qint16(2));
        for (int i = 0; i < 6; ++i)
            g.EnterWordKey(8, 0);
        QCOMPARE(g.entryWord(), QString());
        QCOMPARE(g.EnterWordKey(8, 0), Key::Unchanged);
        g.setPendingKey(13);
        QCOMPARE(g.EnterWordKey(0, 0), Key::Unchanged);
        QCOMPARE(g.entryWord(), QString());
        QCOMPARE(g.pendingKey(), qint16(0));
        QCOMPARE(g.EnterWordKey('[', 0), Key::Changed);
        QCOMPARE(g.entryWord(), QStringLiteral("["));
    }

    // A short word fills the first cells in blue and empties the rest, whatever a crossing
    // word had put there; while the words are shown the cells also turn white.
    void placementOverwritesCells()
    {
        CrosswordGame g = loadedFixture();
        fill(g, QStringLiteral("XYZ/.#./..."));
        CrosswordCell red = g.cells()[2];
        red.letterColor = LightRed;
        Form25TestSeam::setCell(g, 2, red);
        CrosswordCell cyan = g.cells()[1];
        cyan.back = LightCyan;
        Form25TestSeam::setCell(g, 1, cyan);
        g.selectClueSlot(1, 1);
        g.placeWordCells(QStringLiteral("CA"));
        QCOMPARE(g.cells()[0].letter, QStringLiteral("C"));
        QCOMPARE(g.cells()[1].letter, QStringLiteral("A"));
        QCOMPARE(g.cells()[2].letter, QString());
        QCOMPARE(g.cells()[2].letterColor, Blue);
        QCOMPARE(g.cells()[1].back, LightCyan);
        g.setActiveList(CrosswordGame::AllWordsShown);
        g.selectClueSlot(2, 2);
        g.placeWordCells(QStringLiteral("TOE"));
        QCOMPARE(g.cells()[15].letter, QStringLiteral("O"));
        QCOMPARE(g.cells()[28].letter, QStringLiteral("E"));
        QCOMPARE(g.cells()[15].back, White);
    }

    // Each word counts once as Correct, Wrong or Blank; a word with an empty cell is only
    // Blank, and every empty cell turns light magenta. The Correct bar's figure is white above
    // 50 % and black up to 50 %; "none" when no word was correct.
    void checkScores_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QList<int>>("counts"); // correct, wrong, blank
        QTest::addColumn<QList<int>>("bars"); // correct, wrong, blank
        QTest::addColumn<QString>("figure");
        QTest::newRow("empty grid") << QStringLiteral("...|.#.|...") << QList<int> { 0, 0, 4 }
                                    << QList<int> { 0, 0, 100 } << QStringLiteral("none");
        QTest::newRow("solved") << QStringLiteral("CAT|O#O|WOE") << QList<int> { 4, 0, 0 }
                                << QList<int> { 100, 0, 0 } << QStringLiteral("white");
        QTest::newRow("wrong crossing letter")
            << QStringLiteral("KAT|O#O|WOE") << QList<int> { 2, 2, 0 } << QList<int> { 50, 50, 0 }
            << QStringLiteral("black");
        QTest::newRow("empty crossing cell")
            << QStringLiteral(".AT|O#O|WOE") << QList<int> { 2, 0, 2 } << QList<int> { 50, 0, 50 }
            << QStringLiteral("black");
        QTest::newRow("blank and wrong in one word is blank")
            << QStringLiteral("CAT|.#O|XOE") << QList<int> { 2, 1, 1 } << QList<int> { 50, 25, 25 }
            << QStringLiteral("black");
        QTest::newRow("lower case is wrong")
            << QStringLiteral("CAT|O#O|WOe") << QList<int> { 2, 2, 0 } << QList<int> { 50, 50, 0 }
            << QStringLiteral("black");
        QTest::newRow("a blank character is a letter")
            << QStringLiteral("CAT|O#O| OE") << QList<int> { 2, 2, 0 } << QList<int> { 50, 50, 0 }
            << QStringLiteral("black");
        QTest::newRow("three correct of four")
            << QStringLiteral("CAT|O#X|WOE") << QList<int> { 3, 1, 0 } << QList<int> { 75, 25, 0 }
            << QStringLiteral("white");
    }
    void checkScores()
    {
        QFETCH(QString, grid);
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, bars);
        QFETCH(QString, figure);
        CrosswordGame g = loadedFixture();
        fill(g, grid.replace(QLatin1Char('|'), QLatin1Char('/')));
        const auto out = g.checkGrid();
        QCOMPARE((QList<int> { g.correctCount(), g.wrongCount(), g.blankCount() }), counts);
        QCOMPARE((QList<int> { out.correctBar, out.wrongBar, out.blankBar }), bars);
        QCOMPARE(g.correctCount() + g.wrongCount() + g.blankCount(),
            int(Form25TestSeam::puzzleWordCount(g)));
        QCOMPARE(g.cells()[14].back, Block);
        QCOMPARE(out.correctFigureSet, figure != QLatin1String("none"));
        if (out.correctFigureSet)
            QCOMPARE(out.correctFigureWhite, figure == QLatin1String("white"));
        for (int c : { 0, 1, 2, 13, 15, 26, 27, 28 })
            QCOMPARE(g.cells()[c].back, g.cells()[c].letter.isEmpty() ? LightMagenta : White);
    }

    // The colours a check leaves: a shared letter stays red when one of its words is wrong,
    // a correct word's other letters are blue, blank words show magenta cells and letters.
    void checkColours()
    {
        CrosswordGame g = loadedFixture();
        fill(g, QStringLiteral("KAT/O#O/W.E"));
        CrosswordCell cyan = g.cells()[1];
        cyan.back = LightCyan;
        Form25TestSeam::setCell(g, 1, cyan);
        g.checkGrid();
        // CAT and COW are wrong through K; TOE is correct; WOE is blank.
        QCOMPARE(g.cells()[0].letterColor, LightRed);
        QCOMPARE(g.cells()[1].letterColor, LightRed);
        QCOMPARE(g.cells()[2].letterColor, LightRed); // shared with the correct TOE
        QCOMPARE(g.cells()[15].letterColor, Blue);
        QCOMPARE(g.cells()[28].letterColor, Blue); // blank WOE, then correct TOE
        QCOMPARE(g.cells()[27].back, LightMagenta);
        QCOMPARE(g.cells()[26].letterColor, LightRed); // blank WOE, then wrong COW
        QCOMPARE(g.cells()[1].back, White);
        QVERIFY(Form25TestSeam::acrossWordBlank(g, 2));
        // A second check without changes gives the same result.
        const auto before = g.cells();
        g.checkGrid();
        for (int i = 0; i < 104; ++i)
            QCOMPARE(g.cells()[i].letterColor, before[i].letterColor);
        QCOMPARE(g.blankCount(), qint16(1));
    }

    // Percentages round halves up, computed in whole numbers: 1 of 3 is 33, 2 of 3 is 67, 1 of
    // 8 is 13, 5 of 10 is 50, 23 of 40 is 58.
    void percentages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1/3") << 1 << 3 << 33;
        QTest::newRow("2/3") << 2 << 3 << 67;
        QTest::newRow("1/8") << 1 << 8 << 13;
        QTest::newRow("1/2") << 1 << 2 << 50;
        QTest::newRow("5/10") << 5 << 10 << 50;
        QTest::newRow("6/11") << 6 << 11 << 55;
        QTest::newRow("37/37") << 37 << 37 << 100;
        // 57.5 in whole numbers; floating point gives 57.
        QTest::newRow("23/40") << 23 << 40 << 58;
        QTest::newRow("0/48") << 0 << 48 << 0;
        QTest::newRow("48/48") << 48 << 48 << 100;
    }
    void percentages()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(Form25TestSeam::percentage(count, total), percent);
    }

    // The limit cycles 0..6 both ways and the helps left follow it; the count line says
    // "Help" for one and "Helps" otherwise.
    void wordHelpLimit()
    {
        CrosswordGame g;
        g.decreaseWordHelpLimit();
        QCOMPARE(g.wordHelpLimit(), qint16(6));
        g.increaseWordHelpLimit();
        QCOMPARE(g.wordHelpLimit(), qint16(0));
        QCOMPARE(g.wordHelpsLeft(), qint16(0));
        g.decreaseWordHelpLimit();
        QCOMPARE(g.wordHelpLimit(), qint16(6));
        QCOMPARE(g.wordHelpsLeft(), qint16(6));
        g.decreaseWordHelpLimit();
        QCOMPARE(g.wordHelpsLeft(), qint16(5));
        QCOMPARE(CrosswordGame::helpsLeftLine(1), QStringLiteral("You have 1 Help left!"));
        QCOMPARE(CrosswordGame::helpsLeftLine(2), QStringLiteral("You have 2 Helps left!"));
        QCOMPARE(CrosswordGame::helpsLeftLine(0), QStringLiteral("You have 0 Helps left!"));
    }

    // Clue texts and the entry button's width from a list item and its answer.
    void clueDisplay_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("single digit")
            << QStringLiteral("  7 - A TENDENCY, A FIXATION") << 1 << QStringLiteral("7  - Across")
            << QStringLiteral(" A TENDENCY, A FIXATION:");
        QTest::newRow("two digits, dash in clue")
            << QStringLiteral("12 - WELL-KNOWN") << 2 << QStringLiteral("12 - Down")
            << QStringLiteral(" WELL-KNOWN:");
    }
    void clueDisplay()
    {
        QFETCH(QString, item);
        QFETCH(int, direction);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QCOMPARE(CrosswordGame::clueTitle(item, direction), title);
        QCOMPARE(CrosswordGame::clueCaption(item), caption + QString(30, QLatin1Char(' ')));
        QCOMPARE(pastimo::ValInt(item), item.trimmed().left(2).trimmed().toInt());
    }

    void entryWidth_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("width");
        QTest::newRow("3 across") << 3 << 1 << 9 << 700;
        QTest::newRow("3 across, full screen") << 3 << 1 << 0 << 1000;
        QTest::newRow("5 across") << 5 << 1 << 9 << 950;
        QTest::newRow("5 down") << 5 << 2 << 9 << 1000;
        QTest::newRow("10 down, full screen") << 10 << 2 << 0 << 2300;
    }
    void entryWidth()
    {
        QFETCH(int, letters);
        QFETCH(int, direction);
        QFETCH(int, displayMode);
        QFETCH(int, width);
        QCOMPARE(CrosswordGame::entryButtonWidth(
                     QString(letters, QLatin1Char('A')), direction, displayMode),
            width);
    }

    // The reset clears everything but the subject, the saved list, the give-up marker and
    // the saved title size; the cells keep what they show.
    void resetKeepsFourFields()
    {
        FakeHost host;
        RandomTestSeam::setState(5);
        CrosswordGame g = loadedFixture();
        g.setActiveList(CrosswordGame::Down);
        g.beginShowingAllWords();
        g.beginGivingUp();
        g.rememberTitleFontSize(13.5f);
        for (int i = 0; i < 3; ++i)
            g.increaseWordHelpLimit();
        for (int i = 0; i < 5; ++i)
            g.drawPuzzleNumber();
        g.applyLevel(1);
        for (int i = 0; i < 6; ++i)
            g.drawPuzzleNumber();
        g.setSelectedAnswer(QStringLiteral("AB"));
        g.EnterWordKey('a', 0);
        g.EnterWordKey('b', 0);
        QCOMPARE(g.entryWord(), QStringLiteral("AB"));
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 1), qint16(6));
        QCOMPARE(g.wordHelpLimit(), qint16(3));
        g.ResetPuzzleState();
        QCOMPARE(Form25TestSeam::puzzleSubject(g), qint16(1));
        QCOMPARE(g.savedActiveList(), qint16(2));
        QCOMPARE(g.giveUpMarker(), qint16(98));
        QCOMPARE(g.savedTitleFontSize(), 13.5f);
        QCOMPARE(g.wordHelpLimit(), qint16(0));
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 0), qint16(0));
        QCOMPARE(Form25TestSeam::puzzlesShownCount(g, 1), qint16(0));
        for (int p = 1; p <= 20; ++p)
            QVERIFY(!Form25TestSeam::puzzleUsed(g, 1, p));
        QCOMPARE(g.entryWord(), QString());
        QCOMPARE(Form25TestSeam::clueNumber(g, CrosswordGame::Down, 1), QString());
        QCOMPARE(Form25TestSeam::lastCellIndex(g), qint16(0));
        QCOMPARE(g.cells()[0].number, QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestCrosswordLogic)
#include "tst_crosswordlogic.moc"
