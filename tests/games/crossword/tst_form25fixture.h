#pragma once

// What the crossword window's tests share: the opened window, the user's input, the puzzles.

#include "Compat.h"
#include "Controls.h"
#include "Cordane1.h"
#include "CrosswordGrid.h"
#include "FakeHost.h"
#include "Form25.h"
#include "Form25TestSeam.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"
#include "tst_crosswordfixture.h"
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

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
class Form25Fixture
{
protected:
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
    void type(const QString &keys)
    {
        for (const QChar c : keys) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyClick(target, c.toLatin1());
            settle();
        }
    }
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
        QCOMPARE(game().puzzleLevel(), qint16(1));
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
        Randomize(7.0);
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
