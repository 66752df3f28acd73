// The crossword window's checking, word help and giving up.
#include "ChromeTestSeam.h"
#include "ControlEvents.h"
#include "FrameControls.h"
#include "tst_crosswordfixture.h"

#include <QtTest>

namespace {

// The states the crossword window's commands are read in, each reached as a user reaches it.
enum class CrosswordState {
    Loaded,
    Browsing, // Start: a puzzle offered
    OptionFromMenu, // Word Help Option chosen from the menu at load
    OptionFromMenuThenSide, // and then the Word Help side button, the panel already open
    OptionClosed, // and then OK
    BrowsingOption, // Start, then Word Help Opt on the message panel
    BrowsingOptionClosed, // and then OK
    BrowsingOptionKeyThenOK, // Start, Word Help Opt, Alt+U (Use Puzzle's key, under the panel), OK
    OptionClosedThenUse, // Start, Word Help Opt, OK, then Use Puzzle
    InUse, // Start, Use Puzzle: the Across list has the focus
    DownThenExit, // in use, a Down clue selected, then the Exit button takes the focus
    GivenUp, // in use, View Puzzle Words answered Yes
    GivenUpOption // and then the Word Help side button: the option panel over the buttons
};

// The commands whose state the table reads, and the two frames, which are offered while they
// are enabled and no panel lies over them.
const QStringList &crosswordCommands()
{
    static const QStringList names { "side 1", "side 2", "side 3", "side 4", "side 5", "mOPL",
        "mOChk", "mOW", "mOWH", "mOUse", "mONew", "mOS", "mON", "mOEnd", "mOExit", "Frame1",
        "Frame3D1" };
    return names;
}

} // namespace

class TestForm25Checking : public QObject, private Form25Fixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The check counts every word once and shows the counts; wrong words play the incorrect
    // sound. The results go as soon as a list gets the focus back or a key is typed; the
    // colours stay.
    void checkShowsCounts()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List1"), 1);
        fillGrid(QStringLiteral("CAT|.#O|XOE"));
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        settle();
        QCOMPARE(game().correctCount(), qint16(2));
        QCOMPARE(game().wrongCount(), qint16(1));
        QCOMPARE(game().blankCount(), qint16(1));
        QCOMPARE(control<Panel3D>(w, "Panel3D19")->caption(), QStringLiteral("Correct = 2"));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->caption(), QStringLiteral("Wrong = 1"));
        QCOMPARE(control<Panel3D>(w, "Panel3D21")->caption(), QStringLiteral("Blank = 1"));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->foreColor(), colorOf(LightRed));
        QCOMPARE(control<Panel3D>(w, "Panel3D21")->foreColor(), colorOf(LightMagenta));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D15", 0))->shownText(), QStringLiteral("50%"));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D15", 1))->shownText(), QStringLiteral("25%"));
        QVERIFY(!control<Panel3D>(w, arrayName("Panel3D15", 0))->isVisible());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(env->host.soundNames(), QStringList { QStringLiteral("Default.wa1") });
        QCOMPARE(control<QLabel>(w, arrayName("Label3", 26))->palette().color(QPalette::WindowText),
            colorOf(LightRed));
        QCOMPARE(cellBack(13), colorOf(LightMagenta));
        // The selected word has its highlight back and its list the focus, which clears the
        // result panels.
        QCOMPARE(cellBack(27), colorOf(LightCyan));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        QCOMPARE(game().checkShown(), qint16(1));
        QVERIFY(!control<Panel3D>(w, "Panel3D19")->isVisible());

        // Checked from the menu while the list keeps the focus, the results stay up until a
        // key is typed.
        control<QAction>(w, "mOChk")->trigger();
        settle();
        QCOMPARE(game().checkShown(), qint16(9));
        QVERIFY(control<Panel3D>(w, "Panel3D19")->isVisible());
        type(QStringLiteral("w"));
        QCOMPARE(game().checkShown(), qint16(1));
        QVERIFY(!control<Panel3D>(w, "Panel3D19")->isVisible());
        QCOMPARE(control<QLabel>(w, arrayName("Label3", 26))->palette().color(QPalette::WindowText),
            colorOf(LightRed));
    }

    // A solved puzzle is celebrated and ends the game: the texts in bright blue, the correct
    // sound, the face for two to three seconds, then the buttons of the stage between puzzles.
    void solvedPuzzleEndsGame()
    {
        QVERIFY(open());
        startAndUse();
        fillGrid(QStringLiteral("CAT|O#O|WOE"));
        const QDateTime before = env->host.now();
        GridWatcher watcher(&env->host, control<Panel3D>(w, "Panel3D27"));
        control<Panel3D>(w, arrayName("Panel3D7", 0))->installEventFilter(&watcher);
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        settle();
        control<Panel3D>(w, arrayName("Panel3D7", 0))->removeEventFilter(&watcher);
        QVERIFY(before.secsTo(env->host.now()) >= 3);
        // The face stands in place of the grid for two to three seconds on the clock.
        QVERIFY(watcher.faceUpWhileHidden);
        const qint64 faceMs = watcher.hiddenAt.msecsTo(watcher.shownAt);
        QVERIFY2(faceMs >= 2000 && faceMs <= 3000, qPrintable(QString::number(faceMs)));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->caption(), QStringLiteral("Puzzle Is Correct"));
        QCOMPARE(control<Panel3D>(w, "Panel3D21")->caption(), QStringLiteral("Very Well Done"));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->foreColor(), colorOf(BrightBlue));
        QCOMPARE(
            control<Panel3D>(w, arrayName("Panel3D15", 0))->shownText(), QStringLiteral("100%"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D15", 0))->foreColor(), colorOf(White));
        QCOMPARE(PrintFontColor, QString());
        QCOMPARE(game().playState(), qint16(1));
        QVERIFY(!control<Panel3D>(w, "Panel3D19")->isVisible()
            && !control<Panel3D>(w, "Panel3D27")->isVisible());
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D7", 0))->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        QVERIFY(control<QPushButton>(w, "Command1")->isEnabled()
            && control<QAction>(w, "mON")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled()
            && !control<QAction>(w, "mOEnd")->isEnabled());
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QStringLiteral("&Word Help Op"));
        QVERIFY(control<QGroupBox>(w, "Frame1")->isEnabled()
            && control<QAction>(w, "mOPL")->isEnabled());
        QCOMPARE(env->host.soundNames(), QStringList { QStringLiteral("Default.wa1") });
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("Next Puzzle Button"));
    }

    // In each state of the window every side-toolbar button and menu item is offered, shown and
    // checked as the window's rules say: the Word Help side button exactly while the Word Help
    // button is (so not while browsing, nor after the Exit button dropped a Down clue), and the
    // Word Help Option mark exactly while the option panel is open, however often it was
    // opened. Each offered side button does its command; one not offered does nothing.
    void commandsFollowState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<bool>("optionMark");
        QTest::addColumn<int>("press");
        const QStringList between { "side 2", "side 4", "side 5", "mOPL", "mOW", "mOS", "mOExit",
            "Frame1", "Frame3D1" };
        const QStringList browsing { "side 4", "side 5", "mOW", "mOUse", "mONew", "mOExit" };
        const QStringList panel { "side 2", "side 4", "side 5", "mOW", "mOExit" };
        const QStringList inUse { "side 1", "side 2", "side 3", "side 4", "side 5", "mOChk", "mOWH",
            "mOEnd", "mOExit" };
        const QStringList exitFocus { "side 1", "side 3", "side 4", "side 5", "mOChk", "mOEnd",
            "mOExit" };
        const QStringList givenUp { "side 2", "side 4", "side 5", "mOPL", "mOW", "mON", "mOExit",
            "Frame1", "Frame3D1" };
        const struct
        {
            const char *name;
            CrosswordState state;
            QStringList offered;
            bool mark;
        } states[] = {
            { "loaded", CrosswordState::Loaded, between, false },
            { "browsing", CrosswordState::Browsing, browsing, false },
            { "option panel from the menu", CrosswordState::OptionFromMenu, panel, true },
            { "option panel from the menu, then Word Help", CrosswordState::OptionFromMenuThenSide,
                panel, true },
            { "option panel opened twice, then OK", CrosswordState::OptionClosed, between, false },
            { "option panel while browsing", CrosswordState::BrowsingOption,
                { "side 4", "side 5", "mOW", "mOExit" }, true },
            { "option panel while browsing, OK", CrosswordState::BrowsingOptionClosed, browsing,
                false },
            { "option panel while browsing, Use Puzzle's key, OK",
                CrosswordState::BrowsingOptionKeyThenOK, browsing, false },
            { "option panel while browsing, OK, Use Puzzle", CrosswordState::OptionClosedThenUse,
                inUse, false },
            { "puzzle in use", CrosswordState::InUse, inUse, false },
            { "Down clue dropped by the Exit button", CrosswordState::DownThenExit, exitFocus,
                false },
            { "given up", CrosswordState::GivenUp, givenUp, false },
            { "given up, option panel from the Word Help button", CrosswordState::GivenUpOption,
                panel + QStringList { "mOPL" }, true },
        };
        for (const auto &st : states)
            for (int side = 1; side <= 5; ++side)
                QTest::addRow("%s, side %d", st.name, side)
                    << int(st.state) << st.offered << st.mark << side;
    }
    void commandsFollowState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, offered);
        QFETCH(bool, optionMark);
        QFETCH(int, press);
        QVERIFY(open());
        const auto pressSide = [this](int index) {
            clickToolbarButton(sideToolbar(w), index);
            settle();
        };
        const auto click = [this](const char *name) {
            QTest::mouseClick(control<QPushButton>(w, name), Qt::LeftButton);
            settle();
        };
        switch (CrosswordState(state)) {
        case CrosswordState::Loaded:
            break;
        case CrosswordState::Browsing:
            click("Command1");
            break;
        case CrosswordState::OptionFromMenu:
        case CrosswordState::OptionFromMenuThenSide:
        case CrosswordState::OptionClosed:
            control<QAction>(w, "mOW")->trigger();
            settle();
            if (CrosswordState(state) != CrosswordState::OptionFromMenu)
                pressSide(2);
            if (CrosswordState(state) == CrosswordState::OptionClosed)
                click("Command7");
            break;
        case CrosswordState::BrowsingOption:
        case CrosswordState::BrowsingOptionClosed:
        case CrosswordState::BrowsingOptionKeyThenOK:
        case CrosswordState::OptionClosedThenUse:
            click("Command1");
            click("Command10");
            if (CrosswordState(state) == CrosswordState::BrowsingOptionKeyThenOK) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
                endAccessKeyPresses();
                settle();
            }
            if (CrosswordState(state) != CrosswordState::BrowsingOption)
                click("Command7");
            if (CrosswordState(state) == CrosswordState::OptionClosedThenUse)
                click("Command5");
            break;
        case CrosswordState::InUse:
        case CrosswordState::DownThenExit:
        case CrosswordState::GivenUp:
        case CrosswordState::GivenUpOption:
            startAndUse();
            if (CrosswordState(state) == CrosswordState::DownThenExit) {
                clickItem(control<QListWidget>(w, "List2"), 0);
                control<QPushButton>(w, "Command2")->setFocus();
                settle();
            }
            if (CrosswordState(state) == CrosswordState::GivenUp
                || CrosswordState(state) == CrosswordState::GivenUpOption) {
                env->host.answers << MsgAnswer::Yes;
                control<QAction>(w, "mOEnd")->trigger();
                settle();
            }
            if (CrosswordState(state) == CrosswordState::GivenUpOption)
                click("Command4");
            break;
        }
        QStringList shown;
        for (const QString &name : crosswordCommands()) {
            if (name.startsWith(QLatin1String("Frame"))) {
                const QWidget *frame = control<QGroupBox>(w, name);
                if (frame->isEnabled() && frame->isVisible() && !coveredByPanel(frame))
                    shown << name;
                continue;
            }
            const QAction *a = name.startsWith(QLatin1String("side"))
                ? toolbarButton(sideToolbar(w), name.mid(5).toInt())
                : control<QAction>(w, name);
            if (a->isEnabled() && a->isVisible())
                shown << name;
        }
        shown.sort();
        offered.sort();
        QCOMPARE(shown.join(u' '), offered.join(u' '));
        QCOMPARE(control<QAction>(w, "mOW")->isChecked(), optionMark);
        QCOMPARE(control<Panel3D>(w, "Panel3D23")->isVisible(), optionMark);

        const int boxes = int(env->host.boxes.size());
        const bool panelOpen = control<Panel3D>(w, "Panel3D23")->isVisible();
        const qint16 helpsLeft = game().wordHelpsLeft();
        env->host.answers << MsgAnswer::No;
        pressSide(press);
        if (!offered.contains(QStringLiteral("side %1").arg(press))) {
            QCOMPARE(env->host.boxes.size(), boxes);
            QCOMPARE(control<Panel3D>(w, "Panel3D23")->isVisible(), panelOpen);
            QCOMPARE(control<QAction>(w, "mOW")->isChecked(), panelOpen);
            QCOMPARE(game().wordHelpsLeft(), helpsLeft);
            QVERIFY(w->isVisible() && env->host.helpTopics.isEmpty());
            return;
        }
        switch (press) {
        case 1: // the check counted the empty grid's words
            QVERIFY(game().blankCount() > 0);
            break;
        case 2:
            if (game().playState() == 0) {
                QCOMPARE(env->host.lastTitle(), QStringLiteral("Word Help"));
                QCOMPARE(game().wordHelpsLeft(), helpsLeft);
            } else {
                QVERIFY(control<Panel3D>(w, "Panel3D23")->isVisible());
                QVERIFY(control<QAction>(w, "mOW")->isChecked());
            }
            break;
        case 3:
            QCOMPARE(env->host.lastTitle(), QStringLiteral("View Puzzle Words"));
            break;
        case 4:
            QCOMPARE(env->host.helpTopics, QList<int> { 2002 });
            break;
        case 5:
            QVERIFY(!w->isVisible());
            break;
        }
    }

    // A button or frame that the Word Help Option panel or the message panel lies over takes no
    // access key and no click: the puzzle, its level, the panels and the focus stay as they were
    // (the covered Next loaded another puzzle, Use Puzzle began the puzzle behind the panel, the
    // Level frame chose Level 2 under a Level 1 puzzle, Exit closed the window).
    void coveredControlsTakeNoKeyOrClick_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("under");
        const struct
        {
            const char *name;
            CrosswordState state;
            QList<std::pair<char, const char *>> keys;
        } states[] = {
            { "given up, option panel", CrosswordState::GivenUpOption,
                { { 'N', "Command1" }, { 'X', "Command2" }, { 'W', "Command4" },
                    { 'L', "Option3D2_1" }, { 'P', "Option3D1_0" } } },
            { "option panel while browsing", CrosswordState::BrowsingOption,
                { { 'U', "Command5" }, { 'N', "Command6" }, { 'A', "Command11" },
                    { 'W', "Command10" }, { 'X', "Command2" } } },
            { "browsing after the option panel", CrosswordState::BrowsingOptionClosed,
                { { 'L', "Option3D2_1" }, { 'P', "Option3D1_0" }, { 'X', "Command2" } } },
        };
        for (const auto &st : states)
            for (const auto &[key, under] : st.keys)
                QTest::addRow("%s, Alt+%c", st.name, key)
                    << int(st.state) << int(key) << QString::fromLatin1(under);
    }
    void coveredControlsTakeNoKeyOrClick()
    {
        QFETCH(int, state);
        QFETCH(int, key);
        QFETCH(QString, under);
        QVERIFY(open());
        switch (CrosswordState(state)) {
        case CrosswordState::GivenUpOption:
            startAndUse();
            env->host.answers << MsgAnswer::Yes;
            sideToolbar(w)->buttonClicked(3);
            settle();
            sideToolbar(w)->buttonClicked(2);
            break;
        case CrosswordState::BrowsingOption:
        case CrosswordState::BrowsingOptionClosed:
            QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(w, "Command10"), Qt::LeftButton);
            if (CrosswordState(state) == CrosswordState::BrowsingOptionClosed)
                QTest::mouseClick(control<QPushButton>(w, "Command7"), Qt::LeftButton);
            break;
        default:
            QFAIL("no such state");
        }
        settle();
        QWidget *covered = control<QWidget>(w, under);
        QVERIFY(covered->isVisible() && coveredByPanel(covered));
        const auto seen = [this] {
            const QListWidget *across = control<QListWidget>(w, "List1");
            return QStringList { w->isVisible() ? "open" : "closed",
                QString::number(Form25TestSeam::puzzleNumber(game())),
                QString::number(Form25TestSeam::puzzlesShownCount(game(), 0)),
                QString::number(Form25TestSeam::puzzleLevel(game())),
                QString::number(game().playState()),
                across->count() ? across->item(0)->text() : QString(),
                control<Panel3D>(w, "Panel3D16")->isVisible() ? "message" : "no message",
                control<Panel3D>(w, "Panel3D23")->isVisible() ? "option" : "no option",
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                control<QRadioButton>(w, "Option3D2_1")->isChecked() ? "Level 2" : "Level 1",
                control<QRadioButton>(w, "Option3D1_0")->isChecked() ? "Gospel" : "Any" };
        };
        const QStringList before = seen();
        press(Qt::Key(key), Qt::AltModifier);
        endAccessKeyPresses();
        settle();
        QCOMPARE(seen(), before);
        // A click there goes to the panel (or a button of its own), not to the control under it.
        auto *button = qobject_cast<QAbstractButton *>(covered);
        QVERIFY(button);
        QSignalSpy pressed(button, &QAbstractButton::pressed);
        QTest::mouseClick(
            w->windowHandle(), Qt::LeftButton, {}, covered->mapTo(w, covered->rect().center()));
        settle();
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(seen().mid(0, 6), before.mid(0, 6));
        QCOMPARE(seen().mid(9), before.mid(9));
    }

    // Start, Word Help Opt, OK, then Alt+L and Right: the Level frame under the message panel
    // takes neither, so the puzzle taken into use stays on its own Level 1 grid and the check
    // counts its four words.
    void levelKeyUnderMessagePanelKeepsThePuzzle()
    {
        QVERIFY(open());
        for (const char *name : { "Command1", "Command10", "Command7" })
            QTest::mouseClick(control<QPushButton>(w, name), Qt::LeftButton);
        settle();
        press(Qt::Key_L, Qt::AltModifier);
        endAccessKeyPresses();
        press(Qt::Key_Right);
        QTest::mouseClick(control<QPushButton>(w, "Command5"), Qt::LeftButton);
        settle();
        QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        settle();
        QCOMPARE(Form25TestSeam::puzzleLevel(game()), qint16(0));
        QCOMPARE(Form25TestSeam::gridColumns(game()), qint16(13));
        QVERIFY(control<QRadioButton>(w, "Option3D2_0")->isChecked());
        QCOMPARE(control<QListWidget>(w, "List1")->count(), 2);
        QCOMPARE(control<Panel3D>(w, "Panel3D19")->caption(), QStringLiteral("Correct = 0"));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->caption(), QStringLiteral("Wrong = 0"));
        QCOMPARE(control<Panel3D>(w, "Panel3D21")->caption(), QStringLiteral("Blank = 4"));
        QCOMPARE(cellBack(14), colorOf(Block));
    }

    // Check before any puzzle only sets the status text.
    void checkWithoutPuzzle()
    {
        QVERIFY(open());
        frameStatusBar(w)->setPanelText(ChromeWindow::StatusTextPanel, QStringLiteral("x"));
        Form25TestSeam::check(w);
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Crossword Puzzles"));
        QVERIFY(env->host.sounds.isEmpty());
        QVERIFY(!control<Panel3D>(w, "Panel3D19")->isVisible());
    }

    // The Word Help Option panel sets the limit from 0 to 6 in a cycle; OK closes it.
    void wordHelpOptionPanel()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "Command10"), Qt::LeftButton);
        QVERIFY(control<Panel3D>(w, "Panel3D23")->isVisible());
        QVERIFY(control<QAction>(w, "mOW")->isChecked());
        QVERIFY(!control<QAction>(w, "mOPL")->isEnabled()
            && !control<QAction>(w, "mOUse")->isEnabled()
            && !control<QPushButton>(w, "Command3")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command7"));
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(control<QPushButton>(w, "Command8"), Qt::LeftButton);
        QCOMPARE(game().wordHelpLimit(), qint16(0));
        QCOMPARE(control<Panel3D>(w, "Panel3D24")->caption(), QStringLiteral("0"));
        QTest::mouseClick(control<QPushButton>(w, "Command9"), Qt::LeftButton);
        QCOMPARE(game().wordHelpLimit(), qint16(6));
        QCOMPARE(game().wordHelpsLeft(), qint16(6));
        QTest::mouseClick(control<QPushButton>(w, "Command7"), Qt::LeftButton);
        QVERIFY(!control<Panel3D>(w, "Panel3D23")->isVisible());
        QVERIFY(!control<QAction>(w, "mOW")->isChecked());
        QVERIFY(
            control<QAction>(w, "mOUse")->isEnabled() && !control<QAction>(w, "mOPL")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command5"));
    }

    // Word Help asks with the helps left, writes the selected answer and moves on; with none
    // left it says so and disables itself.
    void wordHelpWithinLimit()
    {
        QVERIFY(open());
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        setWordHelpLimit(1);
        QTest::mouseClick(control<QPushButton>(w, "Command5"), Qt::LeftButton);
        settle();
        clickItem(control<QListWidget>(w, "List1"), 0);
        env->host.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(control<QPushButton>(w, "Command4"), Qt::LeftButton);
        settle();
        const MessageBoxSpec ask = env->host.boxes.last().spec;
        QCOMPARE(ask.title, QStringLiteral("Word Help"));
        QCOMPARE(ask.text,
            QStringLiteral("Are you sure you really\rwant to see this word?\r"
                           "You have 1 Help left!"));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Critical);
        QCOMPARE(ask.defaultButton, 2);
        QCOMPARE(letters({ 0, 1, 2 }), QStringLiteral("CAT"));
        QCOMPARE(game().wordHelpsLeft(), qint16(0));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List1")), 1);

        QTest::mouseClick(control<QPushButton>(w, "Command4"), Qt::LeftButton);
        settle();
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"));
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled()
            && !control<QAction>(w, "mOWH")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List1"));
        QCOMPARE(letters({ 26, 27, 28 }), QStringLiteral("..."));
    }

    // Word Help on a Down clue: Yes writes the answer and moves the Down list on by one clue;
    // No writes nothing and leaves the selection where it was.
    void wordHelpOnDownClue_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("row");
        QTest::newRow("yes") << MsgAnswer::Yes << 2;
        QTest::newRow("no") << MsgAnswer::No << 1;
    }
    void wordHelpOnDownClue()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(int, row);
        QVERIFY(open());
        startAndUseFullTables();
        clickItem(control<QListWidget>(w, "List2"), 1); // Down word 2 in cells 1 and 19
        env->host.answers.enqueue(answer);
        QTest::mouseClick(control<QPushButton>(w, "Command4"), Qt::LeftButton);
        settle();
        QCOMPARE(letters({ 1, 19 }),
            answer == MsgAnswer::Yes ? fullTablesAnswer(2) : QStringLiteral(".."));
        QCOMPARE(game().wordHelpsLeft(), qint16(answer == MsgAnswer::Yes ? 2 : 3));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), row);
        QCOMPARE(game().selectedClueIndex(), qint16(row + 1));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Crossword Puzzles"));
    }

    // Giving up checks first, asks, and on Yes fills every answer in blue on white cells and
    // ends the puzzle; on No nothing is written.
    void giveUpFillsEveryAnswer()
    {
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List1"), 0);
        fillGrid(QStringLiteral("CXT|.#.|..."));
        env->host.answers.enqueue(MsgAnswer::No);
        Form25TestSeam::giveUp(w);
        settle();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("View Puzzle Words"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Are you giving up and\rdo you really want "
                           "to see\rall of the puzzle words?"));
        QCOMPARE(letters({ 0, 1, 2 }), QStringLiteral("CXT"));
        QCOMPARE(game().playState(), qint16(0));
        QVERIFY(control<Panel3D>(w, "Panel3D19")->isVisible());

        // Given up from the side toolbar while the entry has the focus.
        type(QStringLiteral("c"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3D1"));
        env->host.answers.enqueue(MsgAnswer::Yes);
        sideToolbar(w)->buttonClicked(3);
        QCOMPARE(game().playState(), qint16(2));
        settle();
        QCOMPARE(letters({ 0, 1, 2, 13, 15, 26, 27, 28 }), QStringLiteral("CATOOWOE"));
        for (int c : { 0, 1, 2, 13, 15, 26, 27, 28 }) {
            QCOMPARE(cellBack(c), colorOf(White));
            QCOMPARE(
                control<QLabel>(w, arrayName("Label3", c))->palette().color(QPalette::WindowText),
                colorOf(Blue));
        }
        QCOMPARE(cellBack(14), colorOf(Block));
        QCOMPARE(PrintFontColor, QString());
        QVERIFY(!control<QPushButton>(w, "Command3D1")->isVisible()
            && !control<QLabel>(w, "Label9")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D19")->isVisible());
        QCOMPARE(game().giveUpMarker(), qint16(0));
        QCOMPARE(game().activeList(), qint16(0));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        QCOMPARE(game().playState(), qint16(1)); // given up (2), then Start/Next got the focus
        QVERIFY(
            !control<QAction>(w, "mOEnd")->isEnabled() && control<QAction>(w, "mON")->isEnabled());
    }

    // A check with a Down clue selected gives the Down list the focus back with that clue still
    // selected and highlighted, whether the focus had left the list or not.
    void checkKeepsDownSelection_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Check button") << false;
        QTest::newRow("Check menu item") << true;
    }
    void checkKeepsDownSelection()
    {
        QFETCH(bool, fromMenu);
        QVERIFY(open());
        startAndUse();
        clickItem(control<QListWidget>(w, "List2"), 0);
        fillGrid(QStringLiteral("CA.|O#.|W.."));
        if (fromMenu)
            control<QAction>(w, "mOChk")->trigger();
        else
            QTest::mouseClick(control<QPushButton>(w, "Command3"), Qt::LeftButton);
        settle();
        QCOMPARE(game().blankCount(), qint16(3));
        QCOMPARE(QApplication::focusWidget(), control<QListWidget>(w, "List2"));
        QCOMPARE(Form25TestSeam::selectedRow(control<QListWidget>(w, "List2")), 0);
        QCOMPARE(game().selectedDirection(), qint16(2));
        QCOMPARE(game().selectedClueIndex(), qint16(1));
        for (int c : { 0, 13, 26 })
            QCOMPARE(cellBack(c), colorOf(LightCyan));
        QCOMPARE(cellBack(15), colorOf(LightMagenta));
    }

    // A check, or View Puzzle Words, asked for while a check lets events through does not run
    // inside it: one check, one incorrect sound, no question.
    void noCheckInsideARunningCheck_data()
    {
        QTest::addColumn<bool>("giveUp");
        QTest::newRow("check") << false;
        QTest::newRow("view puzzle words") << true;
    }
    void noCheckInsideARunningCheck()
    {
        QFETCH(bool, giveUp);
        QVERIFY(open());
        startAndUse();
        fillGrid(QStringLiteral("KAT|O#O|WOE"));
        // Waiting in the queue, it runs when the check processes pending events.
        QMetaObject::invokeMethod(
            w,
            [this, giveUp] {
                if (giveUp)
                    Form25TestSeam::giveUp(w);
                else
                    Form25TestSeam::check(w);
            },
            Qt::QueuedConnection);
        const QDateTime before = env->host.now();
        Form25TestSeam::check(w);
        settle();
        QCOMPARE(env->host.soundNames(), QStringList { QStringLiteral("Default.wa1") });
        QVERIFY(env->host.boxes.isEmpty());
        QVERIFY(before.secsTo(env->host.now()) <= 4);
        QCOMPARE(game().wrongCount(), qint16(2));
        QCOMPARE(game().playState(), qint16(0));
        QCOMPARE(control<Panel3D>(w, "Panel3D20")->caption(), QStringLiteral("Wrong = 2"));
        // Once the check is over, the next one runs in full.
        Form25TestSeam::check(w);
        QCOMPARE(env->host.soundNames().size(), 2);
    }
};

QTEST_MAIN(TestForm25Checking)
#include "tst_form25_checking.moc"
