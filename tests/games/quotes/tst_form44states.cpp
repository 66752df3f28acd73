// The famous quotes window state by state: in each state a user reaches (at load, after a mode
// change, playing in each mode, after a Check, after the clock ran out, between quotes), every
// side-toolbar button and menu item is on, off, shown and marked as the game stands, a press of
// each live one does its step and a press of each one that is off changes nothing; drags end
// with the quote, View Errors goes with the Word Entry keys, the Display Option panel gives back
// what it held when a quote starts, and the window's texts are whole in both displays.
#include "ActivityRegistry.h"
#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Form44.h"
#include "Form44Fixture.h"
#include "Form44TestSeam.h"
#include "Found.h"
#include "HostTypes.h"
#include "Panel3D.h"
#include "Startfrm.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

// Every side-toolbar button (side1 .. side6) and menu item of the window.
const QStringList AllCommands = QStringLiteral(
    "side1 side2 side3 side4 side5 side6 mOOpt mOOpt1 mOOpt2 mOOpt3 mOOpt3A3 mOOpt3A4 mOOpt3A35 "
    "mOOpt3A5 mOOpt3A6 mOOpt3All mODOpt mOP mOPUp mOPLow mOM mOMClick mOMDrag mOW mOW1 mOW2 "
    "mOW3 mOW4 mOChk mOCon mORep mOEr mOT mOS mON mOE mOSO mOExit mH")
                                    .split(QLatin1Char(' '));
// Menu items that only open their submenu.
const QStringList Submenus = { QStringLiteral("mOOpt"), QStringLiteral("mOOpt3"),
    QStringLiteral("mOP"), QStringLiteral("mOM"), QStringLiteral("mOW") };

// Groups of commands, as the states' rows name them.
const QString Always = QStringLiteral("side4 side5 side6 mOP mOPUp mOSO mOExit mH");
const QString Modes
    = QStringLiteral("mOOpt mOOpt1 mOOpt2 mOOpt3 mOOpt3A3 mOOpt3A4 mOOpt3A35 mOOpt3A5 mOOpt3A6 "
                     "mOOpt3All");
const QString Words = QStringLiteral("mOW mOW1 mOW2 mOW3 mOW4");
const QString Mode = QStringLiteral("mOM mOMClick mOMDrag");

QStringList names(const QString &list)
{
    return list.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What a press does in a state the rows do not name for it.
const QMap<QString, QString> UsualOutcome {
    { QStringLiteral("side1"), QStringLiteral("panel=options") },
    { QStringLiteral("mODOpt"), QStringLiteral("panel=options") },
    { QStringLiteral("side3"), QStringLiteral("showErrors=off tip=Show Errors - ON") },
    { QStringLiteral("mOEr"), QStringLiteral("showErrors=off tip=Show Errors - ON") },
    { QStringLiteral("side4"), QStringLiteral("sound=1") },
    { QStringLiteral("mOSO"), QStringLiteral("sound=1") },
    { QStringLiteral("side5"), QStringLiteral("help=1") },
    { QStringLiteral("mH"), QStringLiteral("help=1") },
    { QStringLiteral("side6"), QStringLiteral("open=no") },
    { QStringLiteral("mOExit"), QStringLiteral("open=no") },
    { QStringLiteral("mOPUp"), QStringLiteral("title=Panel Color open=yes") },
    { QStringLiteral("mOPLow"), QStringLiteral("title=Panel Color open=yes") },
    { QStringLiteral("mOOpt1"), QStringLiteral("mode=1 start=Start lines=0") },
    { QStringLiteral("mOOpt2"), QStringLiteral("mode=0 start=Start lines=0") },
    { QStringLiteral("mOOpt3A3"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOOpt3A4"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOOpt3A35"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOOpt3A5"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOOpt3A6"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOOpt3All"), QStringLiteral("mode=3 start=Start lines=0") },
    { QStringLiteral("mOMClick"), QStringLiteral("place=Click") },
    { QStringLiteral("mOMDrag"), QStringLiteral("place=Drag") },
    { QStringLiteral("mOW1"), QStringLiteral("words=1") },
    { QStringLiteral("mOW2"), QStringLiteral("words=2") },
    { QStringLiteral("mOW3"), QStringLiteral("words=3") },
    { QStringLiteral("mOW4"), QStringLiteral("words=4") },
    { QStringLiteral("mOT"), QStringLiteral("timer=On") },
    { QStringLiteral("mOS"), QStringLiteral("start=End check=Check") },
    { QStringLiteral("mON"), QStringLiteral("start=End check=Check") },
    { QStringLiteral("mOE"), QStringLiteral("start=Next check=PerfRp lines=1") },
    { QStringLiteral("side2"), QStringLiteral("check=Cont. start=End lines=0") },
    { QStringLiteral("mOChk"), QStringLiteral("check=Cont. start=End lines=0") },
    { QStringLiteral("mORep"), QStringLiteral("panel=report") },
};

// How the side toolbar, the menus and the quote number stand in a state.
struct StateRow
{
    const char *state;
    QString live; // on and shown
    QString hidden; // not shown; every other command is shown and off
    QString checked;
    QString quoteNumber; // Panel3D26
    // What a press does here where it differs from UsualOutcome.
    QMap<QString, QString> outcome = {};
};

const QList<StateRow> &stateRows()
{
    static const QList<StateRow> rows {
        { "at load",
            Always + " " + Modes + " " + Words + " " + Mode + " side1 side3 mODOpt mOEr mOT mOS",
            "mOCon mON mOE", "mOOpt1 mOMDrag mOW3 mOEr", "1" },
        { "Two Panels chosen",
            Always + " " + Modes + " " + Words + " " + Mode + " side1 mODOpt mOPLow mOT mOS",
            "mOCon mOEr mON mOE", "mOOpt2 mOMDrag mOW3 mOEr", "1",
            { { "mOOpt2", "mode=0 start=Start" } } },
        { "Word Entry chosen", Always + " " + Modes + " side1 mODOpt mOT mOS", "mOCon mOEr mON mOE",
            "mOOpt3 mOOpt3All mOMDrag mOW1 mOEr", "1" },
        { "Display Option open", Always + " " + Modes + " side1 side3 mODOpt mOEr mOS",
            "mOCon mON mOE", "mOOpt1 mOMDrag mOW3 mOEr mODOpt side1", "1",
            { { "side1", "panel=-" }, { "mODOpt", "panel=-" },
                { "mOS", "start=End panel=- check=Check" } } },
        { "playing One Panel", Always + " " + Mode + " side2 side3 mOChk mOEr mOE", "mOCon mOS mON",
            "mOOpt1 mOMDrag mOW3 mOEr", "1" },
        { "playing Two Panels", Always + " " + Mode + " side2 side3 mOPLow mOChk mOE",
            "mOCon mOEr mOS mON", "mOOpt2 mOMDrag mOW3 mOEr", "1" },
        { "playing Word Entry", Always + " side2 side3 mOChk mOE", "mOCon mOEr mOS mON",
            "mOOpt3 mOOpt3All mOMDrag mOW1 mOEr", "1" },
        { "after a Check", Always + " " + Mode + " side2 side3 mOCon mOEr mOE", "mOChk mOS mON",
            "mOOpt1 mOMDrag mOW3 mOEr", "1",
            { { "side2", "check=Check start=End" }, { "mOCon", "check=Check start=End" } } },
        { "clock ran out",
            Always + " " + Modes + " " + Words + " " + Mode
                + " side1 side3 mODOpt mOEr mOT mORep mON",
            "mOCon mOS mOE", "mOOpt1 mOMDrag mOW3 mOEr mOT", "1",
            { { "mOT", "timer=Off" }, { "mON", "start=End check=Check lines=1" } } },
        { "quote ended",
            Always + " " + Modes + " " + Words + " " + Mode
                + " side1 side3 mODOpt mOEr mOT mORep mON",
            "mOCon mOS mOE", "mOOpt1 mOMDrag mOW3 mOEr", "1",
            { { "mON", "start=End check=Check lines=1" } } },
    };
    return rows;
}

const StateRow &stateRow(const QString &state)
{
    for (const StateRow &row : stateRows())
        if (QLatin1String(row.state) == state)
            return row;
    qFatal("no state %s", qPrintable(state));
}

} // namespace

class TestForm44States : public QObject, private Form44Fixture
{
    Q_OBJECT

private:
    // Opens the window and takes it into a state of the table.
    void reach(const QString &state)
    {
        QVERIFY(open());
        if (state == QLatin1String("Two Panels chosen")
            || state == QLatin1String("playing Two Panels"))
            press(QStringLiteral("mOOpt2"));
        if (state == QLatin1String("Word Entry chosen")
            || state == QLatin1String("playing Word Entry"))
            press(QStringLiteral("mOOpt3All"));
        if (state == QLatin1String("Display Option open"))
            click(button("Command5"));
        if (state.startsWith(QLatin1String("playing")) || state == QLatin1String("after a Check")
            || state == QLatin1String("quote ended"))
            click(button("Command1"));
        if (state == QLatin1String("after a Check")) {
            click(button("Command3"));
            QCOMPARE(button("Command3")->text(), QStringLiteral("&Cont."));
        }
        if (state == QLatin1String("quote ended"))
            click(button("Command1"));
        if (state == QLatin1String("clock ran out")) {
            startCountdown();
            for (int i = 0; i < 11; ++i)
                tick();
            QCOMPARE(button("Command1")->text(), QStringLiteral("&Next"));
        }
    }

    // What a user sees of the window, by name: the two buttons' steps, the mode, the panel over
    // the boards, the options, the report lines, the boards' texts and what was shown or asked
    // since `boxesBefore` and `promptsBefore`.
    QMap<QString, QString> seen(int boxesBefore, int promptsBefore, int helpBefore)
    {
        QMap<QString, QString> s;
        s[QStringLiteral("open")] = w->isVisible() ? QStringLiteral("yes") : QStringLiteral("no");
        s[QStringLiteral("start")] = plainCaption(button("Command1")->text());
        s[QStringLiteral("check")] = plainCaption(button("Command3")->text());
        s[QStringLiteral("mode")] = QString::number(ActivityMode);
        s[QStringLiteral("title")] = env->host.boxes.size() > boxesBefore
            ? env->host.boxes.last().spec.title
            : QStringLiteral("-");
        s[QStringLiteral("asked")] = QString::number(env->host.inputPrompts.size() - promptsBefore);
        s[QStringLiteral("help")] = QString::number(env->host.helpTopics.size() - helpBefore);
        s[QStringLiteral("sound")] = QString::number(soundModes.size());
        s[QStringLiteral("panel")] = panel("Panel3D25")->isVisible() ? QStringLiteral("options")
            : panel("Panel3D12")->isVisible()                        ? QStringLiteral("report")
            : panel("Panel3D7")->isVisible()                         ? QStringLiteral("errors")
                                                                     : QStringLiteral("-");
        const auto checkedOf = [this](const QString &array, int count, const QStringList &names) {
            for (int i = 0; i < count; ++i)
                if (control<QRadioButton>(w, arrayName(array, i))->isChecked())
                    return names.value(i);
            return QStringLiteral("-");
        };
        s[QStringLiteral("timer")] = checkedOf(
            QStringLiteral("Option3D1"), 2, { QStringLiteral("Off"), QStringLiteral("On") });
        s[QStringLiteral("words")] = checkedOf(QStringLiteral("Option3D2"), 4,
            { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") });
        s[QStringLiteral("place")] = checkedOf(
            QStringLiteral("Option3D3"), 2, { QStringLiteral("Click"), QStringLiteral("Drag") });
        s[QStringLiteral("showErrors")] = command(QStringLiteral("mOEr"))->isChecked()
            ? QStringLiteral("on")
            : QStringLiteral("off");
        s[QStringLiteral("tip")] = command(QStringLiteral("side3"))->toolTip();
        s[QStringLiteral("lines")]
            = QString::number(Form44TestSeam::reportCount(Form44TestSeam::game(w)));
        s[QStringLiteral("result")] = panel("Panel3D10")->caption();
        s[QStringLiteral("moves")] = panel("Panel3D13")->caption();
        s[QStringLiteral("score")] = panel("Panel3D15")->caption();
        QStringList boards;
        for (int i = 0; i < 66; ++i) {
            if (box(i)->isVisible())
                boards << box(i)->text();
            if (word(i)->isVisible())
                boards << QStringLiteral("_") + word(i)->text();
        }
        s[QStringLiteral("boards")] = boards.join(QLatin1Char('|'));
        return s;
    }
    QMap<QString, QString> seen() { return seen(0, 0, 0); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // In every state the side-toolbar buttons and menu items are on exactly when their step acts
    // (Check only while a quote is out, the panel modes never during a quote, the items of a
    // submenu that is off with it), shown and marked as the game stands, and the Display
    // Option's quote number reads 1 until a quote is chosen.
    void commandsFollowTheState_data()
    {
        QTest::addColumn<QString>("state");
        for (const StateRow &row : stateRows())
            QTest::newRow(row.state) << QString::fromLatin1(row.state);
    }
    void commandsFollowTheState()
    {
        QFETCH(QString, state);
        reach(state);
        const StateRow &row = stateRow(state);
        const QStringList live = names(row.live);
        const QStringList hidden = names(row.hidden);
        const QStringList checked = names(row.checked);
        for (const QString &name : AllCommands) {
            QAction *a = command(name);
            QVERIFY2(a->isVisible() == !hidden.contains(name), qPrintable(name));
            if (a->isVisible())
                QVERIFY2(a->isEnabled() == live.contains(name), qPrintable(name));
            QVERIFY2(a->isChecked() == checked.contains(name), qPrintable(name));
        }
        QCOMPARE(panel("Panel3D26")->caption(), row.quoteNumber);
    }

    // A press of each live command does its step; a press of a command that is off (by a
    // screen reader, say) changes nothing at all, the boards included.
    void pressesDoTheirStep_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("outcome"); // "-" for nothing at all
        for (const StateRow &row : stateRows()) {
            const QStringList live = names(row.live);
            const QStringList hidden = names(row.hidden);
            for (const QString &name : AllCommands) {
                if (Submenus.contains(name) || hidden.contains(name))
                    continue;
                const QString outcome = !live.contains(name)
                    ? QStringLiteral("-")
                    : row.outcome.value(name, UsualOutcome.value(name));
                QTest::addRow("%s: %s", row.state, qPrintable(name))
                    << QString::fromLatin1(row.state) << name << outcome;
            }
        }
    }
    void pressesDoTheirStep()
    {
        QFETCH(QString, state);
        QFETCH(QString, command);
        QFETCH(QString, outcome);
        QVERIFY2(!outcome.isEmpty(), "every live command has an outcome");
        reach(state);
        env->host.answers << MsgAnswer::Cancel; // the colour question, where one is asked
        const int boxes = int(env->host.boxes.size());
        const int prompts = int(env->host.inputPrompts.size());
        const int help = int(env->host.helpTopics.size());
        const QMap<QString, QString> before = seen(boxes, prompts, help);
        press(command);
        const QMap<QString, QString> after = seen(boxes, prompts, help);
        if (outcome == QLatin1String("-")) {
            QCOMPARE(after, before);
            return;
        }
        // "key=value key=value", a value running on to the next key ("tip=Show Errors - ON").
        const QRegularExpression pair(QStringLiteral("(\\w+)=(.*?)(?= \\w+=|$)"));
        for (auto it = pair.globalMatch(outcome); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY2(after.contains(m.captured(1)), qPrintable(m.captured(1)));
            QCOMPARE(after.value(m.captured(1)), m.captured(2));
        }
    }

    // A drag held while the countdown runs out, or begun once the quote is over, drops
    // nothing: the revealed quote, the moves and the errors stay as the end left them, and a
    // drag begun after the end is answered with the reminder to click Next.
    void dragsEndWithTheQuote_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("mode");
        QTest::newRow("held as the countdown runs out") << QStringLiteral("countdown") << 1;
        QTest::newRow("begun after End, One Panel") << QStringLiteral("after End") << 1;
        QTest::newRow("begun after End, Two Panels") << QStringLiteral("after End") << 0;
    }
    void dragsEndWithTheQuote()
    {
        QFETCH(QString, when);
        QFETCH(int, mode);
        QVERIFY(open());
        if (mode == 0)
            press(QStringLiteral("mOOpt2"));
        QLabel *from = nullptr;
        const QLabel *to = box(1);
        if (when == QLatin1String("countdown")) {
            startCountdown();
            from = box(0);
            QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
            QTest::mouseMove(from, from->rect().center() + QPoint(5, 5));
            for (int i = 0; i < 11; ++i)
                tick();
            QCOMPARE(button("Command1")->text(), QStringLiteral("&Next"));
        } else {
            click(button("Command1"));
            click(button("Command1")); // End
            from = mode == 0 ? word(0) : box(0);
            QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
            QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Next to Resume Activity"));
        }
        const int boxes = int(env->host.boxes.size());
        const QMap<QString, QString> ended = seen();
        const QPoint over = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
        QTest::mouseMove(from, over);
        QTest::mouseRelease(from, Qt::LeftButton, {}, over);
        settle();
        QCOMPARE(seen(), ended);
        QCOMPARE(env->host.boxes.size(), boxes);
        QVERIFY(!control<QLabel>(w, QStringLiteral("DragOutline"))->isVisible());
    }

    // View Errors belongs to the Word Entry keys: it leaves the errors grid's scroll arrows
    // uncovered, comes back with the keys after the grid is closed, and goes when another mode
    // is chosen, so that the next quote's Check is not held up by an old errors grid.
    void viewErrorsGoesWithTheKeys()
    {
        QVERIFY(open());
        press(QStringLiteral("mOOpt3All"));
        click(button("Command1"));
        for (const char key : { 'q', 'q', 'q' })
            QTest::keyClick(QApplication::focusWidget(), key);
        settle();
        click(button("Command1")); // End, with an entry error
        auto *grid = control<TableGrid>(w, QStringLiteral("Grid2"));
        QVERIFY(panel("Panel3D7")->isVisible());
        // A screen reader reads the grid by its panel's caption.
        QCOMPARE(grid->accessibleName(), QStringLiteral("View Errors"));
        QScrollBar *bar = grid->horizontalScrollBar();
        QVERIFY(bar->isVisible());
        Panel3D *board = panel("Panel3D1");
        const QPoint arrow = board->mapFromGlobal(bar->mapToGlobal(QPoint(bar->width() - 3, 3)));
        QWidget *atArrow = board->childAt(arrow);
        QVERIFY2(atArrow == bar || bar->isAncestorOf(atArrow),
            qPrintable(atArrow ? atArrow->objectName() : QStringLiteral("nothing")));

        click(button("Command18"));
        QVERIFY(button("Command19")->isVisible());
        press(QStringLiteral("mOOpt1"));
        QVERIFY(!button("Command19")->isVisible());
        press(QStringLiteral("mOOpt2"));
        QVERIFY(!button("Command19")->isVisible());
        click(button("Command1"));
        env->host.boxes.clear();
        click(button("Command3"));
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(button("Command3")->text(), QStringLiteral("&Cont."));
    }

    // The Display Option panel closed by a Start or a mode change, or by OK in One Panel, gives
    // back everything it switched off: the Mode option and menu for the quote played, the
    // timer, the Words and D. Opt. before the next.
    void displayOptionGivesBackWhatItHeld_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("Start in Two Panels") << QStringLiteral("start");
        QTest::newRow("Two Panels chosen") << QStringLiteral("mode");
        QTest::newRow("OK in One Panel") << QStringLiteral("ok");
    }
    void displayOptionGivesBackWhatItHeld()
    {
        QFETCH(QString, closedBy);
        QVERIFY(open());
        if (closedBy == QLatin1String("start"))
            press(QStringLiteral("mOOpt2"));
        click(button("Command5"));
        QVERIFY(panel("Panel3D25")->isVisible());
        if (closedBy == QLatin1String("start")) {
            click(button("Command1"));
        } else if (closedBy == QLatin1String("mode")) {
            press(QStringLiteral("mOOpt2"));
            QVERIFY(button("Command5")->isEnabled());
            QVERIFY(control<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled());
            QVERIFY(control<QGroupBox>(w, QStringLiteral("Frame3D2"))->isEnabled());
            QVERIFY(command(QStringLiteral("mOT"))->isEnabled());
            QVERIFY(command(QStringLiteral("mOW"))->isEnabled());
        } else {
            click(button("Command6"));
        }
        QVERIFY(!panel("Panel3D25")->isVisible());
        QVERIFY(control<QGroupBox>(w, QStringLiteral("Frame3D3"))->isEnabled());
        QVERIFY(command(QStringLiteral("mOM"))->isEnabled());
        QVERIFY(command(QStringLiteral("mOMClick"))->isEnabled());
    }

    // "No" to the colour question gives a board the system colour, as a stored "Default" does,
    // not the window's background colour.
    void noToTheColourQuestionGivesTheSystemColour()
    {
        BackgroundSetting = QVariant(qint64(0x800000)); // a dark blue window
        QVERIFY(open());
        env->host.answers << MsgAnswer::No;
        press(QStringLiteral("mOPUp"));
        const QColor system = QGuiApplication::palette().color(QPalette::Button);
        QCOMPARE(backColor(panel("Panel3D1")), system);
        QVERIFY(backColor(panel("Panel3D1")) != colorFromNumber(0x800000));
    }

    // The hall of fame question comes with the result on the screen.
    void hallOfFameAsksWithTheResultShown()
    {
        QVERIFY(open());
        press(QStringLiteral("mOOpt2"));
        click(control<QRadioButton>(w, arrayName(QStringLiteral("Option3D3"), 0))); // Click
        click(control<QRadioButton>(w, arrayName(QStringLiteral("Option3D1"), 1))); // timer on
        env->host.inputAnswers << QStringLiteral("0") << QStringLiteral("Ann");
        click(button("Command1"));
        holdClock();
        for (int i = 0; i < Form44TestSeam::boxCount(Form44TestSeam::game(w)); ++i) {
            const QString text = Form44TestSeam::boxText(Form44TestSeam::game(w))[i];
            QLabel *loose = showing(false, text);
            VERIFY_FOUND(loose, QStringLiteral("the loose word \"%1\"").arg(text));
            click(loose);
            click(box(i));
        }
        QString shownWhenAsked;
        env->host.onInputBox
            = [&](const QString &) { shownWhenAsked = panel("Panel3D10")->caption(); };
        click(button("Command3"));
        env->host.onInputBox = nullptr;
        QCOMPARE(env->host.inputPrompts.size(), 2);
        QCOMPARE(shownWhenAsked, QStringLiteral("Perfect!"));
    }

    // Every button and option shows its whole text, apart from its neighbours, in both displays:
    // at load, in Two Panels, with the Word Entry keys, and with each panel open over the boards.
    void textsWholeAndApart_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("state");
        for (const int display : { int(SmallerDisplay), int(FullScreenDisplay) }) {
            const char *name = display == SmallerDisplay ? "smaller" : "full screen";
            for (const char *state : { "at load", "Two Panels chosen", "playing Word Entry",
                     "Display Option open", "report", "errors" })
                QTest::addRow("%s, %s", name, state) << display << QString::fromLatin1(state);
        }
    }
    void textsWholeAndApart()
    {
        QFETCH(int, display);
        QFETCH(QString, state);
        DisplayMode = qint16(display);
        if (state == QLatin1String("report") || state == QLatin1String("errors")) {
            QVERIFY(open());
            press(QStringLiteral("mOOpt3All"));
            click(button("Command1"));
            QTest::keyClick(QApplication::focusWidget(), 'q');
            settle();
            click(button("Command1")); // End
            if (state == QLatin1String("report")) {
                click(button("Command18"));
                click(button("Command3"));
            }
        } else {
            reach(state);
        }
        QStringList problems;
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisible() || b->text().isEmpty() || b->objectName().isEmpty())
                continue;
            // An option's size hint is what it needs; a push button's holds a minimum width
            // of the style's, so its text and margins are measured instead.
            const int needs = qobject_cast<QPushButton *>(b)
                ? b->fontMetrics().horizontalAdvance(plainCaption(b->text()))
                    + b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                : b->sizeHint().width();
            if (needs > b->width())
                problems << QStringLiteral("%1 cut (%2 of %3)")
                                .arg(b->objectName())
                                .arg(b->width())
                                .arg(needs);
            for (QAbstractButton *other :
                b->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
                if (other != b && other->isVisible() && b->objectName() < other->objectName()
                    && b->geometry().intersects(other->geometry()))
                    problems << b->objectName() + QStringLiteral(" over ") + other->objectName();
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestForm44States)
#include "tst_form44states.moc"
