#pragma once

// What the crossword's tests share: the small fixture puzzle and the puzzle that fills both clue
// tables, and for the window's tests the opened window, the user's input and the puzzles.

#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "CrosswordGrid.h"
#include "FakeHost.h"
#include "Form25.h"
#include "Form25TestSeam.h"
#include "Panel3D.h"
#include "RandomTestSeam.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QtTest>

// A small crossword for the tests, laid out at either level's width:
//   C A T        CAT across and COW down from cell 0 (number 1)
//   O * O        TOE down from cell 2 (number 2)
//   W O E        WOE across from the third row's first cell (number 3)
inline void writeFixturePuzzle(int level, int number, CrosswordTables &t)
{
    const int columns = level == 1 ? 18 : 13;
    QString pattern(columns * 8, QLatin1Char('*'));
    for (int i : { 1, columns, columns + 2, 2 * columns + 1, 2 * columns + 2 })
        pattern[i] = QLatin1Char(' ');
    for (int i : { 0, 2, 2 * columns })
        pattern[i] = QLatin1Char('1');
    t.DownClueNumber[0] = pattern;
    t.DownClueNumber[1] = QStringLiteral("  1");
    t.DownClueAnswer[1] = QStringLiteral("COW");
    t.DownClueText[1] = QStringLiteral("DAIRY ANIMAL");
    t.DownStartCell[1] = QStringLiteral("0");
    t.DownClueNumber[2] = QStringLiteral("  2");
    t.DownClueAnswer[2] = QStringLiteral("TOE");
    t.DownClueText[2] = QStringLiteral("FOOT DIGIT");
    t.DownStartCell[2] = QStringLiteral("2");
    t.DownClueNumber[3] = QStringLiteral("End");
    t.AcrossClueNumber[1] = QStringLiteral("  1");
    t.AcrossClueAnswer[1] = QStringLiteral("CAT");
    t.AcrossClueText[1] = QStringLiteral("FELINE PET %1").arg(number);
    t.AcrossStartCell[1] = QStringLiteral("0");
    t.AcrossClueNumber[2] = QStringLiteral("  3");
    t.AcrossClueAnswer[2] = QStringLiteral("WOE");
    t.AcrossClueText[2] = QStringLiteral("SORROW");
    t.AcrossStartCell[2] = QString::number(2 * columns);
    t.AcrossClueNumber[3] = QStringLiteral("End");
}

// A Level 2 puzzle that fills both clue tables: 29 Down words ("End" in Down slot 29 + 1 = 30)
// and 19 Across words ("End" in Across slot 20), all of two letters and none crossing another.
// Down words stand in rows 0-1 (columns 0 to 17) and rows 3-4 (columns 0 to 10); Across words
// in rows 3 and 4 (columns 12-13, 15-16), row 5 (columns 0-1, 3-4, 6-7) and rows 6 and 7
// (columns 0-1, 3-4, ..., 15-16). Numbers 1 to 29 are the Down words, 30 to 48 the Across words.
struct FullTablesWord
{
    int start;
    bool across;
};

inline QList<FullTablesWord> fullTablesWords()
{
    QList<FullTablesWord> words;
    for (int col = 0; col < 18; ++col)
        words.append({ col, false });
    for (int col = 0; col <= 10; ++col)
        words.append({ 3 * 18 + col, false });
    for (int row : { 3, 4 })
        for (int col : { 12, 15 })
            words.append({ row * 18 + col, true });
    for (int col : { 0, 3, 6 })
        words.append({ 5 * 18 + col, true });
    for (int row : { 6, 7 })
        for (int col = 0; col <= 15; col += 3)
            words.append({ row * 18 + col, true });
    return words; // in cell order, so the k-th word has number k
}

inline QString fullTablesAnswer(int number)
{
    return QString(QLatin1Char(char('A' + number % 26)))
        + QLatin1Char(char('A' + (number * 7) % 26));
}

inline void writeFullTablesPuzzle(int, int, CrosswordTables &t)
{
    QString pattern(18 * 8, QLatin1Char('*'));
    int down = 0;
    int across = 0;
    const QList<FullTablesWord> words = fullTablesWords();
    for (int k = 0; k < words.size(); ++k) {
        const FullTablesWord &w = words[k];
        const int number = k + 1;
        pattern[w.start] = QLatin1Char('1');
        pattern[w.start + (w.across ? 1 : 18)] = QLatin1Char(' ');
        const QString numberText
            = number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
        const QString text
            = (w.across ? QStringLiteral("ACROSS WORD ") : QStringLiteral("DOWN WORD "))
            + QString::number(number);
        if (w.across) {
            ++across;
            t.AcrossClueNumber[across] = numberText;
            t.AcrossClueAnswer[across] = fullTablesAnswer(number);
            t.AcrossClueText[across] = text;
            t.AcrossStartCell[across] = QString::number(w.start);
        } else {
            ++down;
            t.DownClueNumber[down] = numberText;
            t.DownClueAnswer[down] = fullTablesAnswer(number);
            t.DownClueText[down] = text;
            t.DownStartCell[down] = QString::number(w.start);
        }
    }
    t.DownClueNumber[0] = pattern;
    t.DownClueNumber[down + 1] = QStringLiteral("End");
    t.AcrossClueNumber[across + 1] = QStringLiteral("End");
}

using namespace pastimo;
using namespace Cordane1;
using namespace CrosswordColors;

inline const QString WarningText
    = QStringLiteral("Please click appropriate\rButton to begin the Activity.");

inline QColor colorOf(qint64 number)
{
    return colorFromNumber(number);
}

// Records when the grid container is hidden and shown again, and whether the face was up.
class GridWatcher : public QObject
{
public:
    GridWatcher(FakeHost *host, QWidget *face)
        : m_host(host)
        , m_face(face)
    {
    }
    QDateTime hiddenAt, shownAt;
    bool faceUpWhileHidden = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide) {
            hiddenAt = m_host->now();
            faceUpWhileHidden = m_face->isVisible();
        } else if (e->type() == QEvent::Show && hiddenAt.isValid()) {
            shownAt = m_host->now();
        }
        return false;
    }

private:
    FakeHost *m_host;
    QWidget *m_face;
};

// The fixture every window test of the crossword starts from: a test environment, the level and
// display of a first opening, and the small fixture puzzle.
struct Form25Fixture
{
    TestEnvironment *env = nullptr;
    Form25 *w = nullptr;
    // The puzzles the window's game loads once opened: the small fixture puzzle, unless a test
    // chooses another source before opening it.
    CrosswordGame::PuzzleSource puzzles;

    // The opened window's game as it stands.
    const CrosswordGame &game() const { return Form25TestSeam::game(w); }

    // The Decrease button sets the word help limit, as the user does.
    void setWordHelpLimit(int limit)
    {
        for (int i = 0; i < 7 && game().wordHelpLimit() != limit; ++i)
            control<QPushButton>(w, "Command9")->click();
        QCOMPARE(game().wordHelpLimit(), qint16(limit));
    }

    [[nodiscard]] bool open(const QSize &mainSize = QSize(900, 680))
    {
        w = Form25::instance();
        Form25TestSeam::usePuzzles(w, puzzles);
        return openOverMain(w, QRect(QPoint(40, 30), mainSize));
    }

    // Typing on whichever control has the focus, as the keyboard does.
    void type(const QString &keys) { typeOnFocus(keys); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, key, mods);
        settle();
    }
    void clickCell(int index)
    {
        QTest::mouseClick(
            control<Panel3D>(w, arrayName("Panel3D14", index)), Qt::LeftButton, {}, QPoint(3, 3));
        settle();
    }
    void clickItem(QListWidget *list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        settle();
    }
    // Start, then Use Puzzle: the fixture puzzle in use.
    void startAndUse()
    {
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        QTest::mouseClick(control<QPushButton>(w, "Command5"), Qt::LeftButton);
        settle();
    }
    // The puzzle that fills both clue tables, at Level 2, taken into use.
    void startAndUseFullTables()
    {
        Form25TestSeam::usePuzzles(w, writeFullTablesPuzzle);
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D2", 1)), Qt::LeftButton);
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(1));
        startAndUse();
    }
    QColor cellBack(int i) const
    {
        return control<Panel3D>(w, arrayName("Panel3D14", i))->backColor();
    }
    QString letters(std::initializer_list<int> cells) const
    {
        QString s;
        for (int c : cells)
            s += control<QLabel>(w, arrayName("Label3", c))->text().isEmpty()
                ? QStringLiteral(".")
                : control<QLabel>(w, arrayName("Label3", c))->text();
        return s;
    }
    void fillGrid(const QString &rows)
    {
        // "CAT|O#O|WOE": the fixture's three rows; "." leaves a cell empty.
        const QStringList r = rows.split(QLatin1Char('|'));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const QChar c = r[row][col];
                if (c == QLatin1Char('#'))
                    continue;
                Form25TestSeam::setLetter(
                    w, row * 13 + col, c == QLatin1Char('.') ? QString() : QString(c));
            }
    }

    void setUp()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
        puzzles = writeFixturePuzzle;
        RandomTestSeam::setState(7);
    }

    void tearDown()
    {
        Form25::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }
};
