// The crossword window: its load and level layouts, puzzle browsing with Start, Next Puzzle and
// Use Puzzle in cycles of twenty, clue selection from the lists and the grid, typed words, the
// built-in puzzles, help and exit.
#include "ChromeTestSeam.h"
#include "FocusReading.h"
#include "FrameControls.h"
#include "TextConversion.h"
#include "Twips.h"
#include "tst_crosswordfixture.h"

#include <QtTest>

class TestForm25 : public QObject, private Form25Fixture
{
    Q_OBJECT

private:
    // The main window sizes of the display modes on the screens a user has.
    void addDisplaySizes()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("mainSize");
        QTest::newRow("smaller display") << int(SmallerDisplay) << QSize(800, 600);
        QTest::newRow("full screen 1024x768") << int(FullScreenDisplay) << QSize(1024, 700);
        QTest::newRow("full screen 1280x1024") << int(FullScreenDisplay) << QSize(1280, 956);
        QTest::newRow("full screen 1920x1080") << int(FullScreenDisplay) << QSize(1920, 1012);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // After loading and the first activation: Level 1, empty lists, the start message ready,
    // the focus on Start, the menus and buttons of the stage between puzzles.
    void loadsAtLevelOne()
    {
        NextActivity = 5;
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(
            ChromeTestSeam::statusText(w), QStringLiteral("Click Start to begin this activity"));
        QCOMPARE(NextActivity, qint16(0));
        QCOMPARE(game().playState(), qint16(1));
        QCOMPARE(game().wordHelpLimit(), qint16(3));
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(0));
        QCOMPARE(Form25TestSeam::gridColumns(game()), qint16(13));
        QCOMPARE(Form25TestSeam::lastCellIndex(game()), qint16(103));
        QCOMPARE(Form25TestSeam::puzzleSubject(game()), qint16(1));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 1))->isChecked());
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("Information Panel"));
        QCOMPARE(control<Panel3D>(w, "Panel3D16")->caption(),
            QStringLiteral("\r\rThere are several\rdiferent puzzles available\rfor the "
                           "Subject and\rLevel currently selected.\rPlease select the\r"
                           "Appropriate Command\rButton Below\rto Continue."));
        QVERIFY(control<Panel3D>(w, "SSPanel1")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D16")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D23")->isVisible());
        QVERIFY(!control<QPushButton>(w, "Command3D1")->isVisible());
        QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled());
        for (QAction *a : { control<QAction>(w, "mOChk"), control<QAction>(w, "mOUse"),
                 control<QAction>(w, "mONew"), control<QAction>(w, "mOEnd") })
            QVERIFY(!a->isEnabled());
        QVERIFY(!control<QAction>(w, "mOWH")->isVisible());
        QVERIFY(!control<QAction>(w, "mON")->isVisible());
        QVERIFY(!control<QAction>(w, "mOBP")->isVisible());
        QVERIFY(control<QAction>(w, "mOPL1")->isChecked()
            && !control<QAction>(w, "mOPL2")->isChecked());
        QVERIFY(!toolbarButton(topToolbar(w), 2)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), 16)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), 17)->isEnabled());
        QCOMPARE(
            control<QListWidget>(w, "List1")->count() + control<QListWidget>(w, "List2")->count(),
            0);
        for (int i = 104; i < 144; ++i)
            QVERIFY(!control<Panel3D>(w, arrayName("Panel3D14", i))->isVisible()
                && !control<Panel3D>(w, arrayName("Panel3D14", i))->isEnabled());
        QVERIFY(!Startfrm::instance()->isVisible());
    }

    // A screen reader reads the status bar's first panel as the text it shows, and keeps up
    // with its changes.
    void statusTextIsRead()
    {
        QVERIFY(open());
        QLabel *panel = control<QLabel>(w, "StatusTextPanel");
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panel);
        QVERIFY(reader);
        QCOMPARE(
            reader->text(QAccessible::Name), QStringLiteral("Click Start to begin this activity"));
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Crossword Puzzles"));
    }

    // Each level lays the cells out by the layout arithmetic: Level 2 shows all 144 cells in
    // 18 columns; back at Level 1 cells 104 on stay visible but disabled below the eighth row,
    // outside the container but for their top border, which lies on the eighth row's own.
    void levelLayouts()
    {
        QVERIFY(open());
        const int frameW = pixelsToTwips(control<Panel3D>(w, arrayName("Panel3D7", 1))->width());
        const int frameH = pixelsToTwips(control<Panel3D>(w, arrayName("Panel3D7", 1))->height());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D2", 1)), Qt::LeftButton);
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(1));
        QCOMPARE(Form25TestSeam::gridColumns(game()), qint16(18));
        QVERIFY(control<QAction>(w, "mOPL2")->isChecked()
            && !control<QAction>(w, "mOPL1")->isChecked());
        auto layout = CrosswordGrid::layOut(1, frameW, frameH);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D7", 0))->geometry(),
            QRect(layout.container.left / 15, layout.container.top / 15,
                layout.container.width / 15, layout.container.height / 15));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", 19))->geometry(),
            QRect(layout.cells[19].left / 15, layout.cells[19].top / 15,
                layout.cells[19].width / 15, layout.cells[19].height / 15));
        for (int i = 0; i < 144; ++i)
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D14", i))->isVisible()
                && control<Panel3D>(w, arrayName("Panel3D14", i))->isEnabled());

        control<QAction>(w, "mOPL1")->trigger();
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(0));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked());
        QVERIFY(control<QAction>(w, "mOPL1")->isChecked()
            && !control<QAction>(w, "mOPL2")->isChecked());
        layout = CrosswordGrid::layOut(0, frameW, frameH);
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D7", 0))->width() * 15, layout.container.width);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", 1))->width(),
            control<Panel3D>(w, arrayName("Panel3D14", 1))->height());
        for (int i = 104; i < 144; ++i) {
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D14", i))->isVisibleTo(w)
                && !control<Panel3D>(w, arrayName("Panel3D14", i))->isEnabled());
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D14", i))->y()
                >= control<Panel3D>(w, arrayName("Panel3D7", 0))->height() - 1);
        }
    }

    // Start shows a numbered, shaded puzzle with both lists and the message panel, the focus
    // on Use Puzzle; Next Puzzle browses; Use Puzzle takes the puzzle into use.
    void startNextUseStates()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        QCOMPARE(PrintFontColor, QStringLiteral("S"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(!control<QPushButton>(w, "Command1")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOS")->isVisible());
        QVERIFY(
            control<QAction>(w, "mON")->isVisible() && !control<QAction>(w, "mON")->isEnabled());
        QVERIFY(control<Panel3D>(w, "Panel3D16")->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command5"));
        QVERIFY(!control<QGroupBox>(w, "Frame1")->isEnabled()
            && !control<QGroupBox>(w, "Frame3D1")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOPL")->isEnabled());
        QVERIFY(
            control<QAction>(w, "mONew")->isEnabled() && control<QAction>(w, "mOUse")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled()
            && !toolbarButton(sideToolbar(w), 1)->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled());
        QCOMPARE(game().checkShown(), qint16(1));
        QCOMPARE(control<QListWidget>(w, "List2")->item(0)->text(),
            QStringLiteral("  1 - DAIRY ANIMAL"));
        QCOMPARE(control<QListWidget>(w, "List1")->item(1)->text(), QStringLiteral("  3 - SORROW"));
        QCOMPARE(Form25TestSeam::puzzleWordCount(game()), qint16(4));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", 26))->caption(), QStringLiteral("3"));
        QCOMPARE(cellBack(14), colorOf(Block));
        QCOMPARE(cellBack(1), colorOf(White));
        QCOMPARE(game().playState(), qint16(1));

        QTest::mouseClick(control<QPushButton>(w, "Command6"), Qt::LeftButton);
        settle();
        QCOMPARE(Form25TestSeam::puzzlesShownCount(game(), 0), qint16(2));
        QCOMPARE(control<QListWidget>(w, "List1")->count(), 2);

        setWordHelpLimit(2);
        Form25TestSeam::usePuzzle(w);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        QCOMPARE(game().downListIndex(), qint16(1111));
        QVERIFY(!control<Panel3D>(w, "Panel3D16")->isVisible());
        QCOMPARE(game().playState(), qint16(0));
        QVERIFY(control<QPushButton>(w, "Command3")->isEnabled()
            && control<QAction>(w, "mOChk")->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 1)->isEnabled()
            && toolbarButton(sideToolbar(w), 3)->isEnabled());
        QVERIFY(control<QAction>(w, "mOEnd")->isEnabled());
        QVERIFY(!control<QAction>(w, "mONew")->isEnabled()
            && !control<QAction>(w, "mOUse")->isEnabled()
            && !control<QAction>(w, "mON")->isEnabled());
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QStringLiteral("&Word Help"));
        QVERIFY(control<QPushButton>(w, "Command4")->isEnabled()
            && control<QAction>(w, "mOWH")->isEnabled());
        QVERIFY(
            control<QAction>(w, "mOWH")->isVisible() && !control<QAction>(w, "mOW")->isVisible());
        QCOMPARE(game().wordHelpsLeft(), qint16(2));
        QVERIFY(control<QLabel>(w, "Label9")->isVisible());
        // The Across list's focus handling then selects the first clue, and its Enter brings
        // the focus to the entry, ready for typing.
        settle();
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 0);
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("1  - Across"));
        QCOMPARE(game().downListIndex(), qint16(0));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QString());
        for (int c : { 0, 1, 2 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
    }

    // With the limit at 0, Use Puzzle leaves Word Help disabled.
    void useWithoutWordHelp()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        setWordHelpLimit(0);
        control<QAction>(w, "mOUse")->trigger();
        settle();
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled()
            && !control<QAction>(w, "mOWH")->isEnabled());
        QCOMPARE(game().wordHelpsLeft(), qint16(0));
    }

    // Twenty loads at a level show twenty different puzzles; the twenty-first tells the user
    // first and starts a new cycle; reopening the window starts afresh.
    void cycleOfTwentyAndNotice()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        QSet<int> seen { Form25TestSeam::puzzleNumber(game()) };
        for (int i = 0; i < 19; ++i) {
            Form25TestSeam::nextPuzzle(w);
            seen.insert(Form25TestSeam::puzzleNumber(game()));
        }
        QCOMPARE(seen.size(), 20);
        QVERIFY(env->host.boxes.isEmpty());
        Form25TestSeam::nextPuzzle(w);
        QCOMPARE(env->host.boxes.size(), 1);
        const MessageBoxSpec box = env->host.boxes.first().spec;
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.title, QStringLiteral("Activity Information"));
        QCOMPARE(box.text,
            QStringLiteral("All Puzzles for this Subject and Level have been "
                           "displayed!\rProgram will begin randomly selecting \r"
                           "from all Puzzles for this Subject and Level again."));
        QCOMPARE(Form25TestSeam::puzzlesShownCount(game(), 0), qint16(1));
        QCOMPARE(game().entryWord(), QString());
        QCOMPARE(env->host.pointers.last(), Pointer::Default);

        QTest::mouseClick(control<QPushButton>(w, "Command11"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(PrintFontColor, QString());
        QCOMPARE(Form25TestSeam::puzzlesShownCount(game(), 0), qint16(0));
        w->Show();
        QCOMPARE(game().wordHelpLimit(), qint16(3));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(0));
    }

    // Before Use Puzzle a click on the grid or on a list only warns: one beep, the two-line
    // box, the focus to Use Puzzle, and no clue selected.
    void warnsBeforeUse()
    {
        QVERIFY(open());
        clickCell(0);
        QCOMPARE(env->host.soundNames(), QStringList { QStringLiteral("<beep>") });
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Cross Word Activity"));
        QCOMPARE(env->host.lastText(), WarningText);
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));

        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        clickItem(control<QListWidget>(w, "List1"), 1);
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command5"));
        QVERIFY(control<QListWidget>(w, "List1")->selectedItems().isEmpty());
        QCOMPARE(game().selectedDirection(), qint16(0));
        QCOMPARE(cellBack(26), colorOf(White));
    }

    // A clue chosen in a list is shown with its number and text, the entry button sized to
    // its answer beside it, and its word highlighted.
    void clueFromListIsShownAndHighlighted()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List1"), 1);
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("3  - Across"));
        QCOMPARE(control<QLabel>(w, "Label9")->text(),
            QStringLiteral(" SORROW:") + QString(30, QLatin1Char(' ')));
        QVERIFY(control<QPushButton>(w, "Command3D1")->isVisible());
        QCOMPARE(control<QPushButton>(w, "Command3D1")->width(), 700 / 15);
        QCOMPARE(game().selectedDirection(), qint16(1));
        QCOMPARE(game().selectedClueIndex(), qint16(2));
        QCOMPARE(Form25TestSeam::selectedAnswer(game()), QStringLiteral("WOE"));
        for (int c : { 26, 27, 28 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
        QCOMPARE(cellBack(0), colorOf(White));

        clickItem(control<QListWidget>(w, "List2"), 1);
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("2  - Down"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->width(), 600 / 15);
        for (int c : { 2, 15, 28 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
        QCOMPARE(cellBack(26), colorOf(White));
        QVERIFY(control<QListWidget>(w, "List1")->selectedItems().isEmpty());
    }

    // A numbered cell selects its word: the Across word, then the Down word on a second click,
    // then Across again; an unnumbered cell selects nothing.
    void cellClicksToggleAcrossAndDown()
    {
        QVERIFY(open());
        startAndUse();
        clickCell(0);
        QCOMPARE(game().selectedDirection(), qint16(1));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 0);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        for (int c : { 0, 1, 2 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
        clickCell(0);
        QCOMPARE(game().selectedDirection(), qint16(2));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 0);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        for (int c : { 0, 13, 26 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
        QCOMPARE(cellBack(1), colorOf(White));
        clickCell(0);
        QCOMPARE(game().selectedDirection(), qint16(1));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("1  - Across"));
        clickCell(26);
        QCOMPARE(game().selectedClueIndex(), qint16(2));
        // The same word again, its clue already selected: still shown as selected.
        clickCell(26);
        QCOMPARE(game().selectedDirection(), qint16(1));
        QCOMPARE(game().selectedClueIndex(), qint16(2));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("3  - Across"));
        clickCell(27);
        QCOMPARE(game().selectedClueIndex(), qint16(2));
        QCOMPARE(cellBack(27), colorOf(LightCyan));
    }

    // A screen reader tells each square what it is: a black square, or the words through it
    // with its letter or "empty", and what its colour marks (the selected word, a word the check
    // found wrong or not filled in); the reading follows each letter placed.
    void squaresReadWhatTheyAre()
    {
        const auto reads = [this](int cell) {
            QAccessibleInterface *square = QAccessible::queryAccessibleInterface(
                control<Panel3D>(w, arrayName("Panel3D14", cell)));
            const QString marked = square->text(QAccessible::Description);
            return square->text(QAccessible::Name)
                + (marked.isEmpty() ? QString() : QStringLiteral(" / ") + marked);
        };
        QVERIFY(open());
        QCOMPARE(reads(0), QStringLiteral("White square, empty"));
        // In use, the first Across clue is selected.
        startAndUse();
        const QList<std::pair<int, QString>> loaded {
            { 0, "1 Across, 1 Down, empty / Selected word" },
            { 1, "1 Across, empty / Selected word" },
            { 2, "1 Across, 2 Down, empty / Selected word" }, { 13, "1 Down, empty" },
            { 14, "Black square" }, { 28, "3 Across, 2 Down, empty" }, { 40, "Black square" }
        };
        for (const auto &[cell, reading] : loaded)
            QCOMPARE(reads(cell), reading);

        type(QStringLiteral("cat"));
        press(Qt::Key_Space);
        QCOMPARE(reads(0), QStringLiteral("1 Across, 1 Down, letter C"));
        QCOMPARE(reads(2), QStringLiteral("1 Across, 2 Down, letter T"));
        QCOMPARE(reads(26), QStringLiteral("3 Across, 1 Down, empty / Selected word"));
        type(QStringLiteral("wox"));
        press(Qt::Key_Space);
        QCOMPARE(reads(27), QStringLiteral("3 Across, letter O"));

        // Checked: the selected word (1 Down) has its highlight back.
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        settle();
        const QList<std::pair<int, QString>> checked { { 1, "1 Across, letter A" },
            { 13, "1 Down, empty / Selected word" }, { 27, "3 Across, letter O / Wrong word" },
            { 15, "2 Down, empty / Word not filled in" },
            { 28, "3 Across, 2 Down, letter X / Wrong word" } };
        for (const auto &[cell, reading] : checked)
            QCOMPARE(reads(cell), reading);
    }

    // Typing fills the entry up to the answer's length; pressing the entry (the blank, or a
    // click) places the word in blue and moves on to the next clue, from the last Across clue
    // to the first Down clue.
    void typedWordIsPlaced()
    {
        QVERIFY(open());
        startAndUse();
        type(QStringLiteral("cat"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("CAT"));
        type(QStringLiteral("s"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("CAT"));
        QCOMPARE(env->host.soundNames(), QStringList { QStringLiteral("<beep>") });
        type(QStringLiteral("1,"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("CAT"));
        press(Qt::Key_Backspace);
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("CA"));
        press(Qt::Key_Space);
        QCOMPARE(letters({ 0, 1, 2 }), QStringLiteral("CA."));
        QCOMPARE(control<QLabel>(w, arrayName("Label3", 0))->palette().color(QPalette::WindowText),
            colorOf(Blue));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 1);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QString());

        type(QStringLiteral("woe"));
        QTest::mouseClick(control<QPushButton>(w, "Command3D1"), Qt::LeftButton);
        settle();
        QCOMPARE(letters({ 26, 27, 28 }), QStringLiteral("WOE"));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 0);
        QCOMPARE(game().selectedDirection(), qint16(2));

        // Enter in a list brings the focus to the entry and types nothing.
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QString());
        // Shift+Down goes back to the list's next clue.
        press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 1);
    }

    // Enter (Return or the keypad's Enter) on the entry presses it, as the blank and a click
    // do: the typed word is placed and the next clue selected, and on the empty entry the focus
    // goes back to the list. Enter in a clue list only brings the focus to the entry.
    void enterPressesTheEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheEntry()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto enter = [&] { press(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
        QVERIFY(open());
        startAndUse();
        QPushButton *entry = control<QPushButton>(w, "Command3D1");
        QListWidget *across = control<QListWidget>(w, "List1");
        clickItem(across, 0);
        QCOMPARE(QApplication::focusWidget(), across);
        type(QStringLiteral("cat"));
        QCOMPARE(QApplication::focusWidget(), entry);
        QCOMPARE(entry->text(), QStringLiteral("CAT"));
        enter();
        QCOMPARE(letters({ 0, 1, 2 }), QStringLiteral("CAT"));
        QCOMPARE(control<QLabel>(w, arrayName("Label3", 2))->palette().color(QPalette::WindowText),
            colorOf(Blue));
        QCOMPARE(QApplication::focusWidget(), across);
        QCOMPARE(Form25TestSeam::selectedRow(across), 1);
        QCOMPARE(entry->text(), QString());

        // Enter in the list only brings the focus to the entry; the word typed there is the
        // next clue's, from its first cell.
        enter();
        QCOMPARE(QApplication::focusWidget(), entry);
        QCOMPARE(entry->text(), QString());
        QCOMPARE(letters({ 26, 27, 28 }), QStringLiteral("..."));
        type(QStringLiteral("woe"));
        enter();
        QCOMPARE(letters({ 26, 27, 28 }), QStringLiteral("WOE"));
        QCOMPARE(letters({ 0, 1, 2 }), QStringLiteral("CAT"));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 0);
        // Enter on the empty entry gives the focus back to the list and places nothing.
        enter();
        QCOMPARE(QApplication::focusWidget(), entry);
        enter();
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(letters({ 0, 13, 26 }), QStringLiteral("C.W"));
        QVERIFY(env->host.sounds.isEmpty());
    }

    // A screen reader reads the entry by its name, "Word entry", empty or not, and the letters
    // it shows after the name.
    void entryIsNamedAndReadsItsLetters()
    {
        QVERIFY(open());
        startAndUse();
        QPushButton *entry = control<QPushButton>(w, "Command3D1");
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Word entry"));
        QVERIFY(reader->text(QAccessible::Description).isEmpty());
        type(QStringLiteral("ca"));
        QCOMPARE(entry->text(), QStringLiteral("CA"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Word entry"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("CA"));
        press(Qt::Key_Backspace);
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("C"));
        press(Qt::Key_Space);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Word entry"));
        QVERIFY(reader->text(QAccessible::Description).isEmpty());
    }

    // Tab in the Across list moves to the Down list and selects its first clue.
    void tabFromAcrossToDown()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List1"), 1);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 0);
        QCOMPARE(game().selectedDirection(), qint16(2));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("1  - Down"));
        QVERIFY(control<QListWidget>(w, "List1")->selectedItems().isEmpty());
    }

    // A screen reader hears one control at a time as focused: once the selection moved from an
    // Across clue to the Down list (by Tab, by a click on a Down clue, by a second click on a
    // numbered cell), the Down list's clue alone reads as focused, not the Across clue left
    // behind; on Exit, the button alone.
    void oneClueReadsFocused_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Tab to the Down list") << QStringLiteral("tab") << QStringLiteral("List2");
        QTest::newRow("a Down clue clicked")
            << QStringLiteral("down clue") << QStringLiteral("List2");
        QTest::newRow("a numbered cell twice")
            << QStringLiteral("cell twice") << QStringLiteral("List2");
        QTest::newRow("Exit after a Down clue")
            << QStringLiteral("exit") << QStringLiteral("Command2");
    }
    void oneClueReadsFocused()
    {
        QFETCH(QString, move);
        QFETCH(QString, focus);
        QVERIFY(open());
        startAndUse();
        auto *across = control<QListWidget>(w, "List1");
        auto *down = control<QListWidget>(w, "List2");
        clickItem(across, 1);
        QCOMPARE(QApplication::focusWidget(), across);
        if (move == QLatin1String("tab")) {
            press(Qt::Key_Tab);
        } else if (move == QLatin1String("cell twice")) {
            clickCell(0);
            clickCell(0);
        } else {
            clickItem(down, 1);
        }
        if (move == QLatin1String("exit")) {
            control<QPushButton>(w, "Command2")->setFocus();
        }
        settle();
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, focus));
        const QString fault = focusreading::focusFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QAccessibleInterface *read = focusreading::focusedParts(w).first();
        QCOMPARE(read->role(),
            focus == QLatin1String("List2") ? QAccessible::ListItem : QAccessible::Button);
        if (focus == QLatin1String("List2"))
            QCOMPARE(read->text(QAccessible::Name), down->currentItem()->text());
    }

    // Moving to Exit while a Down clue is selected drops its selection and highlight and
    // disables Word Help.
    void exitFocusDropsDownSelection()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List2"), 1);
        control<QPushButton>(w, "Command2")->setFocus();
        settle();
        QVERIFY(control<QListWidget>(w, "List2")->selectedItems().isEmpty());
        QCOMPARE(cellBack(15), colorOf(White));
        QCOMPARE(game().downListIndex(), qint16(1111));
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled());
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("Exit Button"));
    }

    // A right click on a cell, a button or a list opens the Options menu there and selects or
    // warns of nothing.
    void rightClickOpensOptions()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        settle();
        auto rightClick = [this](QWidget *target, QPoint at) {
            QTest::mouseClick(target, Qt::RightButton, {}, at);
            settle();
            QVERIFY(optionsMenu(w)->isVisible());
            optionsMenu(w)->hide();
        };
        rightClick(control<Panel3D>(w, arrayName("Panel3D14", 0)), QPoint(4, 4));
        rightClick(control<QPushButton>(w, "Command6"), QPoint(4, 4));
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(Form25TestSeam::puzzlesShownCount(game(), 0), qint16(1));

        QTest::mouseClick(control<QPushButton>(w, "Command5"), Qt::LeftButton);
        settle();
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 0);
        rightClick(control<QListWidget>(w, "List1")->viewport(),
            control<QListWidget>(w, "List1")
                ->visualItemRect(control<QListWidget>(w, "List1")->item(1))
                .center());
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 0);
        QVERIFY(env->host.boxes.isEmpty());
    }

    // A right click on either clue list opens the Options menu in every state (before Start,
    // while puzzles are browsed, with a puzzle in use): the focus stays where it was, nothing is
    // warned of and no clue is selected or dropped.
    void rightClickOnListsLeavesTheFocus_data()
    {
        QTest::addColumn<int>("steps"); // 0 opened, 1 started, 2 a puzzle in use
        QTest::newRow("before Start") << 0;
        QTest::newRow("browsing") << 1;
        QTest::newRow("in use") << 2;
    }
    void rightClickOnListsLeavesTheFocus()
    {
        QFETCH(int, steps);
        QVERIFY(open());
        if (steps >= 1) {
            QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
            settle();
        }
        if (steps >= 2) {
            QTest::mouseClick(control<QPushButton>(w, "Command5"), Qt::LeftButton);
            settle();
        }
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const int acrossRow = Form25TestSeam::selectedRow(control<QListWidget>(w, "List1"));
        const int downRow = Form25TestSeam::selectedRow(control<QListWidget>(w, "List2"));
        for (const char *name : { "List1", "List2", "List1" }) {
            auto *list = control<QListWidget>(w, name);
            const QPoint at = list->viewport()->mapTo(w, QPoint(20, 8));
            QTest::mousePress(w->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(w->windowHandle(), Qt::RightButton, {}, at);
            settle();
            QWidget *popup = QApplication::activePopupWidget();
            if (popup)
                popup->close();
            settle();
            QVERIFY2(popup == optionsMenu(w), name);
            QVERIFY2(QApplication::focusWidget() == focused, name);
        }
        QVERIFY(env->host.boxes.isEmpty());
        QVERIFY(env->host.soundNames().isEmpty());
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), acrossRow);
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), downRow);
    }

    // Every built-in puzzle of both levels loads through the window: its lists hold the
    // puzzle's entries as its tables give them, each entry starts on a cell showing its number,
    // and its answers solve it.
    void builtInPuzzlesLoadAndSolve()
    {
        puzzles = loadBuiltInPuzzle;
        QVERIFY(open());
        for (int level : { 0, 1 }) {
            control<QRadioButton>(w, arrayName("Option3D2", level))->setChecked(true);
            QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(level));
            Form25TestSeam::start(w);
            QSet<int> seen;
            for (int load = 0; load < 20; ++load) {
                if (load > 0)
                    Form25TestSeam::nextPuzzle(w);
                const int number = Form25TestSeam::puzzleNumber(game());
                seen.insert(number);
                // The puzzle as the set writes it into empty tables.
                CrosswordTables t;
                loadBuiltInPuzzle(level, number, t);
                int words = 0;
                for (int direction : { 1, 2 }) {
                    const bool across = direction == 1;
                    using Texts = std::span<const QString>;
                    const Texts numbers
                        = across ? Texts(t.AcrossClueNumber) : Texts(t.DownClueNumber);
                    const Texts starts = across ? Texts(t.AcrossStartCell) : Texts(t.DownStartCell);
                    const Texts texts = across ? Texts(t.AcrossClueText) : Texts(t.DownClueText);
                    auto *list = control<QListWidget>(w, across ? "List1" : "List2");
                    int slot = 1;
                    for (; numbers[slot] != QLatin1String("End"); ++slot) {
                        QCOMPARE(list->item(slot - 1)->text(),
                            numbers[slot] + QStringLiteral(" - ") + texts[slot]);
                        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", starts[slot].toInt()))
                                     ->caption(),
                            numbers[slot].trimmed());
                        Form25TestSeam::placeAnswer(w, direction, slot);
                    }
                    QCOMPARE(list->count(), slot - 1);
                    words += slot - 1;
                }
                Form25TestSeam::checkGrid(w);
                QCOMPARE(int(game().correctCount()), words);
                QCOMPARE(int(Form25TestSeam::puzzleWordCount(game())), words);
                QVERIFY(words >= 16);
            }
            QCOMPARE(seen.size(), 20);
            Form25TestSeam::resetAfterPuzzle(w);
        }
        QVERIFY(env->host.boxes.isEmpty());
    }

    // Every clue of the built-in puzzles reads whole: the word-entry button stands after the
    // clue's colon and inside the clue bar, in both display modes and on every screen size.
    void everyClueShowsWholeBesideItsEntry_data() { addDisplaySizes(); }
    void everyClueShowsWholeBesideItsEntry()
    {
        QFETCH(int, mode);
        QFETCH(QSize, mainSize);
        DisplayMode = qint16(mode);
        puzzles = loadBuiltInPuzzle;
        QVERIFY(open(mainSize));
        auto *bar = control<Panel3D>(w, "Panel3D2");
        auto *clue = control<QLabel>(w, "Label9");
        auto *entry = control<QPushButton>(w, "Command3D1");
        for (int level : { 0, 1 }) {
            control<QRadioButton>(w, arrayName("Option3D2", level))->setChecked(true);
            Form25TestSeam::start(w);
            for (int load = 0; load < 20; ++load) {
                if (load > 0)
                    Form25TestSeam::nextPuzzle(w);
                for (const char *name : { "List1", "List2" }) {
                    auto *list = control<QListWidget>(w, name);
                    for (int row = 0; row < list->count(); ++row) {
                        setListIndex(list, row);
                        const QString text = RTrim(clue->text());
                        QVERIFY(text.endsWith(QLatin1Char(':')));
                        const int textEnd = clue->x() + clue->fontMetrics().horizontalAdvance(text);
                        const QString where = QStringLiteral("level %1 puzzle %2 %3")
                                                  .arg(level + 1)
                                                  .arg(Form25TestSeam::puzzleNumber(game()))
                                                  .arg(text);
                        QVERIFY2(entry->isVisibleTo(w) && entry->x() > textEnd, qPrintable(where));
                        QVERIFY2(entry->geometry().right() < bar->width() - 2, qPrintable(where));
                        QVERIFY2(entry->y() >= 0 && entry->geometry().bottom() < bar->height(),
                            qPrintable(where));
                    }
                }
            }
            Form25TestSeam::resetAfterPuzzle(w);
        }
    }

    // The grid's eight rows stand whole inside the grid frame, below the clue bar, at both
    // levels in both display modes and on every screen size.
    void gridStandsInsideItsFrame_data() { addDisplaySizes(); }
    void gridStandsInsideItsFrame()
    {
        QFETCH(int, mode);
        QFETCH(QSize, mainSize);
        DisplayMode = qint16(mode);
        QVERIFY(open(mainSize));
        auto *panel = control<Panel3D>(w, "Panel3D1");
        auto *frame = control<Panel3D>(w, arrayName("Panel3D7", 1));
        auto *container = control<Panel3D>(w, arrayName("Panel3D7", 0));
        const QRect frameRect(frame->mapTo(panel, QPoint(0, 0)), frame->size());
        const int clueBarBottom = control<Panel3D>(w, "Panel3D2")->geometry().bottom();
        // Level 2's cells run to 143, Level 1's to 103.
        for (const auto &[level, lastCell] : { std::pair { 1, 143 }, std::pair { 0, 103 } }) {
            control<QRadioButton>(w, arrayName("Option3D2", level))->setChecked(true);
            QVERIFY(frame->rect().contains(container->geometry()));
            for (int i = 0; i <= lastCell; ++i) {
                auto *cell = control<Panel3D>(w, arrayName("Panel3D14", i));
                const QRect r(cell->mapTo(panel, QPoint(0, 0)), cell->size());
                QVERIFY2(frameRect.contains(r) && r.top() > clueBarBottom,
                    qPrintable(QStringLiteral("level %1 cell %2").arg(level + 1).arg(i)));
                QVERIFY(container->rect().contains(cell->geometry().adjusted(0, 0, -1, -1)));
            }
        }
    }

    // The entry button getting the focus with no key pending adds nothing to the word, also
    // after Word Help has been used.
    void entryFocusWithoutPendingKeyAddsNothing()
    {
        QVERIFY(open());
        startAndUse();
        type(QStringLiteral("ca"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        for (int helpShown : { 0, 1 }) {
            if (helpShown == 1)
                Form25TestSeam::noteWordHelpAsked(w);
            QCOMPARE(Form25TestSeam::wordHelpShown(game()), qint16(helpShown));
            control<QPushButton>(w, "Command3")->setFocus(Qt::TabFocusReason);
            settle();
            control<QPushButton>(w, "Command3D1")->setFocus(Qt::MouseFocusReason);
            settle();
            QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
            QCOMPARE(control<QPushButton>(w, "Command3D1")->text(), QStringLiteral("CA"));
            QCOMPARE(game().entryWord(), QStringLiteral("CA"));
            QCOMPARE(Form25TestSeam::entryLength(game()), qint16(2));
        }
        QVERIFY(env->host.sounds.isEmpty());
    }

    // Placing the last Down word moves on to the first Across clue with the Across list focused.
    void lastDownWordWrapsToFirstAcross()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List2"), 1);
        type(QStringLiteral("toe"));
        press(Qt::Key_Space);
        QCOMPARE(letters({ 2, 15, 28 }), QStringLiteral("TOE"));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 0);
        QVERIFY(control<QListWidget>(w, "List2")->selectedItems().isEmpty());
        QCOMPARE(game().selectedDirection(), qint16(1));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("1  - Across"));
    }

    // A puzzle with 29 Down and 19 Across words fills both tables to their last slots and is
    // loaded, numbered and listed completely; its last Down word is chosen by its cell, and
    // giving up writes every one of its 48 answers.
    void fullTablesLoadAndList()
    {
        QVERIFY(open());
        startAndUseFullTables();
        QCOMPARE(control<QListWidget>(w, "List2")->count(), 29);
        QCOMPARE(control<QListWidget>(w, "List1")->count(), 19);
        QCOMPARE(
            Form25TestSeam::clueNumber(game(), CrosswordGame::Down, 30), QStringLiteral("End"));
        QCOMPARE(
            Form25TestSeam::clueNumber(game(), CrosswordGame::Across, 20), QStringLiteral("End"));
        QCOMPARE(Form25TestSeam::puzzleWordCount(game()), qint16(48));
        QCOMPARE(
            control<QListWidget>(w, "List2")->item(0)->text(), QStringLiteral("  1 - DOWN WORD 1"));
        QCOMPARE(
            control<QListWidget>(w, "List2")->item(8)->text(), QStringLiteral("  9 - DOWN WORD 9"));
        QCOMPARE(
            control<QListWidget>(w, "List2")->item(9)->text(), QStringLiteral("10 - DOWN WORD 10"));
        QCOMPARE(control<QListWidget>(w, "List2")->item(28)->text(),
            QStringLiteral("29 - DOWN WORD 29"));
        QCOMPARE(control<QListWidget>(w, "List1")->item(0)->text(),
            QStringLiteral("30 - ACROSS WORD 30"));
        QCOMPARE(control<QListWidget>(w, "List1")->item(18)->text(),
            QStringLiteral("48 - ACROSS WORD 48"));
        const QList<FullTablesWord> words = fullTablesWords();
        for (int k = 0; k < words.size(); ++k)
            QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", words[k].start))->caption(),
                QString::number(k + 1));

        clickCell(64); // Down word 29, in the last Down slot
        QCOMPARE(game().selectedDirection(), qint16(2));
        QCOMPARE(game().selectedClueIndex(), qint16(29));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 28);
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("29 - Down"));

        env->host.answers.enqueue(MsgAnswer::Yes);
        Form25TestSeam::giveUp(w);
        settle();
        QCOMPARE(game().blankCount(), qint16(48));
        for (int k = 0; k < words.size(); ++k) {
            const int step = words[k].across ? 1 : 18;
            QCOMPARE(letters({ words[k].start, words[k].start + step }), fullTablesAnswer(k + 1));
        }
        QCOMPARE(game().playState(), qint16(1));
        QCOMPARE(PrintFontColor, QString());
    }

    // Every opening starts at Level 1 with the Word Help limit 3, whatever the last one chose.
    void everyOpeningStartsAtLevelOneWithLimitThree()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QRadioButton>(w, arrayName("Option3D2", 1)), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "Command4"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "Command7"), Qt::LeftButton);
        QCOMPARE(game().wordHelpLimit(), qint16(5));
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(1));
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        QVERIFY(!w->isVisible());

        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(0));
        QCOMPARE(Form25TestSeam::gridColumns(game()), qint16(13));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 0))->isChecked());
        QVERIFY(control<QAction>(w, "mOPL1")->isChecked()
            && !control<QAction>(w, "mOPL2")->isChecked());
        QCOMPARE(game().wordHelpLimit(), qint16(3));
        QCOMPARE(control<Panel3D>(w, "Panel3D24")->caption(), QStringLiteral("3"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D14", 0))->width(),
            control<Panel3D>(w, arrayName("Panel3D14", 0))->height());
    }

    // Help opens topic 2002; Exit unloads and gives the main window back.
    void helpAndExit()
    {
        QVERIFY(open());
        helpCommand(w)->trigger();
        QCOMPARE(env->host.helpTopics, QList<int> { 2002 });
        // F1 opens the same topic, wherever the focus is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(env->host.helpTopics, (QList<int> { 2002, 2002 }));
        PrintFontColor = QStringLiteral("S");
        QTest::mouseClick(control<QPushButton>(w, "Command2"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(PrintFontColor, QString());
    }
};

QTEST_MAIN(TestForm25)
#include "tst_form25.moc"
