// The focus back, as a user meets it: in every window that lays a preview, an options panel or a
// report over itself, and after its message boxes, closing it by Esc, by its button with the
// mouse or by its button from the keyboard leaves a control of the window with the focus (the one
// that had it before, where the row names it), and the next key acts at once: each further Esc
// closes the next thing open in the window, and the last one leaves the window. The rows are the
// windows' panels and boxes, written out: one that does not open fails its row.
#include "ControlEvents.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "PlannerFiles.h"
#include "WindowChrome.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// A day of the planner (today) and an item of the to-do list, so that both have something to
// print and copy.
void giveEntries(const Program &p)
{
    PlannerFiles::PlannerDayRecord day;
    day.SlotTime[0] = QStringLiteral("9:00 AM");
    day.SlotText[0] = QStringLiteral("Dentist");
    day.SavedMarker = QString::fromLatin1(PlannerFiles::SavedMarkerText);
    const QDate today = p.host.clock.date();
    PlannerFiles::writeDayRecord(today.year(), PlannerFiles::DayRecordNumber(today), day);
    p.env.writeFile(QStringLiteral("TODOActv.FIL"), "\"Milk\"\r\n\"\"\r\n\"\"\r\n");
}

// What a row opens in a window, and what is open under it.
struct FocusPlace
{
    const char *row;
    int code; // the window, by the main window's toolbar button
    // The steps that open it, in turn: "click:Name" a click on a button, "menu:Name" a menu
    // command.
    const char *opening;
    // What shows then: a panel by its name, "Name=Caption" a button showing that caption, or
    // "message" a message box that the last step shows.
    const char *shows;
    const char *closer; // the button that closes it (none for a message box)
    // The control that has the focus back; empty where any control of the window may.
    const char *focusBack;
    // What stays open below it, the innermost first, each as "Panel>Control": the next Esc
    // closes that panel and the control has the focus then. The Esc after the last leaves the
    // window, where the window's Esc leaves it.
    const char *below;
    // Whether Esc closes it (a window without a cancel key has none), and whether Esc leaves
    // the window once nothing is open in it.
    bool escCloses = true;
    bool escLeaves = true;
};

const FocusPlace FocusPlaces[] = {
    { "planner day preview", ToolbarButtons::DailyPlanner, "click:Command7", "SSPanel80",
        "SSCommand80_2", "Command7", "" },
    { "planner day preview from the menu", ToolbarButtons::DailyPlanner, "menu:mOP", "SSPanel80",
        "SSCommand80_2", "", "" },
    { "planner enlarged preview", ToolbarButtons::DailyPlanner, "click:Command7 click:SSCommand1",
        "SSCommand1=Normal", "SSCommand1", "SSCommand80_2", "SSPanel80>Command7" },
    { "planner preview's copy message", ToolbarButtons::DailyPlanner,
        "click:Command7 click:SSCommand80_3", "message", "", "SSCommand80_2",
        "SSPanel80>Command7" },
    { "planner month view", ToolbarButtons::DailyPlanner, "click:Command4", "SSPanel3", "Command5",
        "Command4", "" },
    { "planner month printout", ToolbarButtons::DailyPlanner, "click:Command4 click:Command6",
        "SSPanel80", "SSCommand80_2", "Command6", "SSPanel3>Command4" },
    { "planner enlarged month printout", ToolbarButtons::DailyPlanner,
        "click:Command4 click:Command6 click:SSCommand1", "SSCommand1=Normal", "SSCommand1",
        "SSCommand80_2", "SSPanel80>Command6 SSPanel3>Command4" },
    { "planner grid background selector", ToolbarButtons::DailyPlanner,
        "click:Command4 menu:mOGrid", "SSPanel7", "Command16_3", "VSGd1", "SSPanel3>Command4" },
    { "planner calendar options", ToolbarButtons::DailyPlanner, "menu:mOCal", "SSPanel6",
        "Command14", "", "" },
    { "planner copy message", ToolbarButtons::DailyPlanner, "menu:mECopy", "message", "", "", "" },
    { "to-do list preview", ToolbarButtons::ToDoList, "click:Command1_4", "SSPanel80",
        "SSCommand80_2", "Command1_4", "" },
    { "to-do worksheet preview", ToolbarButtons::ToDoList, "menu:mOW", "SSPanel80", "SSCommand80_2",
        "", "" },
    { "to-do enlarged preview", ToolbarButtons::ToDoList, "click:Command1_4 click:SSCommand1",
        "SSCommand1=Normal", "SSCommand1", "SSCommand80_2", "SSPanel80>Command1_4" },
    { "to-do preview's copy message", ToolbarButtons::ToDoList,
        "click:Command1_4 click:SSCommand80_3", "message", "", "SSCommand80_2",
        "SSPanel80>Command1_4" },
    { "to-do grid background selector", ToolbarButtons::ToDoList, "menu:mOBC", "SSPanel4",
        "Command16_3", "", "" },
    { "thoughts preview", ToolbarButtons::GeneralThoughts, "click:Command1 click:Command2",
        "SSPanel80", "SSCommand80_2", "Command2", "" },
    { "thoughts search", ToolbarButtons::GeneralThoughts, "click:Command4", "Panel3D3", "Command6",
        "Command1", "" },
    { "birth year chart", ToolbarButtons::BirthyearInformation, "click:Command1", "Panel3D7",
        "Command1", "Command1", "" },
    { "birth year grid background selector", ToolbarButtons::BirthyearInformation,
        "click:Command1 menu:mOBC", "SSPanel4", "Command16_3", "", "Panel3D7>Command1" },
    { "birth year input message without a year", ToolbarButtons::BirthyearInformation,
        "click:Command6", "message", "", "Combo1", "" },
    { "matching game report", ToolbarButtons::MatchingGame1, "click:Command4", "Panel3D18",
        "Command5", "Command4", "" },
    { "quotes display options", ToolbarButtons::FamousQuotes, "click:Command5", "Panel3D25",
        "Command6", "Command5", "" },
    { "calendar maker enlarged page", ToolbarButtons::CalendarMaker, "click:SSCommand1",
        "SSCommand1=Normal", "SSCommand1", "", "" },
    { "crossword word help option", ToolbarButtons::CrosswordPuzzles, "click:Command4", "Panel3D23",
        "Command7", "Command4", "", false, false },
};

// How a user closes what is open.
enum class Way { Escape, Mouse, Keyboard };

QString wayName(Way way)
{
    switch (way) {
    case Way::Escape:
        return QStringLiteral("Esc");
    case Way::Mouse:
        return QStringLiteral("mouse");
    case Way::Keyboard:
        return QStringLiteral("keyboard");
    }
    return {};
}

// Whether a row's thing shows: a panel shown, or a button showing its caption.
bool showing(QWidget *w, const QString &what)
{
    const QStringList parts = what.split(u'=');
    auto *c = w->findChild<QWidget *>(parts.first());
    if (!c)
        return false;
    if (parts.size() == 2) {
        auto *b = qobject_cast<QPushButton *>(c);
        return b && b->isVisible() && b->text() == parts.last();
    }
    return c->isVisible();
}

// What is wrong with the focus of a window, empty when nothing is: a control of the window that
// is shown, enabled and not behind a panel has it (`expected` when named), and has the keys
// (the window is the active one).
QString focusProblem(QWidget *w, const QString &expected)
{
    const QWidget *focused = w->focusWidget();
    if (!focused)
        return QStringLiteral("no control of %1 has the focus").arg(w->objectName());
    if (!focused->isVisible() || !focused->isEnabled() || coveredByPanel(focused))
        return QStringLiteral("%1 has the focus, but is hidden, off or behind a panel")
            .arg(focused->objectName());
    if (!expected.isEmpty() && focused->objectName() != expected)
        return QStringLiteral("%1 has the focus, not %2").arg(focused->objectName(), expected);
    if (QApplication::focusWidget() != focused)
        return QStringLiteral("%1 has the window's focus, but the keys go to %2")
            .arg(focused->objectName(),
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                            : QStringLiteral("nothing"));
    return {};
}

// Waits (with a bound) until the focus is as it should be; what is wrong then.
QString focusSoon(QWidget *w, const QString &expected)
{
    settle();
    (void)shownSoon([&] { return focusProblem(w, expected).isEmpty(); });
    return focusProblem(w, expected);
}

} // namespace

class TestFocusBack : public JourneyFixture
{
    Q_OBJECT

private slots:
    void focusBack_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("way");
        for (int i = 0; i < int(std::size(FocusPlaces)); ++i)
            for (Way way : { Way::Escape, Way::Mouse, Way::Keyboard })
                if (way != Way::Escape || FocusPlaces[i].escCloses)
                    QTest::addRow("%s, %s", FocusPlaces[i].row, qPrintable(wayName(way)))
                        << i << int(way);
    }
    // Closing a panel, an enlarged preview or a message box, each way, leaves the focus on a
    // control of the window (the one named), and each next Esc closes the next thing open, the
    // last one leaving the window.
    void focusBack()
    {
        QFETCH(int, place);
        QFETCH(int, way);
        const FocusPlace &row = FocusPlaces[place];
        Program &p = program();
        giveEntries(p);
        ChromeWindow *w = openFromMain(p, row.code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QVERIFY(keepsFocus(w));

        const QString shows = QString::fromLatin1(row.shows);
        const bool message = shows == QLatin1String("message");
        const auto hostAsBefore = qScopeGuard([&p] {
            p.host.answerKey.reset();
            p.host.answerBox = {};
        });
        if (message)
            closeMessageBoxes(p, Way(way));
        const int boxes = int(p.host.boxes.size());
        const QStringList steps = QString::fromLatin1(row.opening).split(u' ', Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            const Outcome taken = takeStep(w, step);
            QVERIFY2(taken,
                qPrintable(QStringLiteral("the step %1 cannot be taken: %2").arg(step, taken.why)));
        }

        if (message) {
            QVERIFY2(p.host.boxes.size() > boxes, "no message box was shown");
            QCOMPARE(p.host.boxesLeftOpen, 0);
            QVERIFY(!QApplication::activeModalWidget());
            const QString inFront = checkInFrontAgain(w);
            QVERIFY2(inFront.isEmpty(), qPrintable(inFront));
        } else {
            QVERIFY2(showing(w, shows), qPrintable(shows + QStringLiteral(" does not show")));
            VERIFY_STEP(closeBy(w, Way(way), QString::fromLatin1(row.closer)));
            QVERIFY2(shownSoon([&] { return !showing(w, shows); }),
                qPrintable(shows + QStringLiteral(" is still open")));
        }
        const QString focus = focusSoon(w, QString::fromLatin1(row.focusBack));
        QVERIFY2(focus.isEmpty(), qPrintable(focus));

        // The next keys act at once: each Esc closes the next thing open, and the last leaves.
        for (const QString &link : QString::fromLatin1(row.below).split(u' ', Qt::SkipEmptyParts)) {
            const QString panel = link.section(u'>', 0, 0);
            QVERIFY2(showing(w, panel), qPrintable(panel + QStringLiteral(" is not open")));
            VERIFY_STEP(pressEscape(w));
            QVERIFY2(shownSoon([&] { return !showing(w, panel); }),
                qPrintable(QStringLiteral("Esc did not close ") + panel));
            const QString after = focusSoon(w, link.section(u'>', 1, 1));
            QVERIFY2(after.isEmpty(), qPrintable(after + QStringLiteral(" after ") + panel));
        }
        if (!row.escLeaves)
            return;
        VERIFY_STEP(pressEscape(w));
        const QString back = checkMainWindow(p);
        QVERIFY2(back.isEmpty(), qPrintable(QStringLiteral("the last Esc: ") + back));
    }

private:
    // A step of a row's opening, as a user takes it; not taken when it is not there to take.
    static Outcome takeStep(QWidget *w, const QString &step)
    {
        const QString name = step.section(u':', 1);
        if (step.startsWith(QLatin1String("menu:")))
            return chooseMenuItem(w, name);
        auto *button = w->findChild<QPushButton *>(name);
        if (!button || !button->isVisible() || !button->isEnabled())
            return { QStringLiteral("%1 is not there to click").arg(name) };
        const Outcome clicked = userInput::mouseClick(button, Qt::LeftButton);
        settle();
        checkAfterStep(QStringLiteral("a click on %1 of %2").arg(name, w->objectName()));
        return clicked;
    }

    // Closes what is open: Esc, a click on its button, or its button given the focus (as Tab
    // gives it) and Enter.
    static Outcome closeBy(QWidget *w, Way way, const QString &closer)
    {
        auto *button = control<QPushButton>(w, closer);
        switch (way) {
        case Way::Escape:
            return pressEscape(w);
        case Way::Mouse: {
            const Outcome clicked = userInput::mouseClick(button, Qt::LeftButton);
            settle();
            checkAfterStep(QStringLiteral("a click on %1 of %2").arg(closer, w->objectName()));
            return clicked;
        }
        case Way::Keyboard:
            button->setFocus(Qt::TabFocusReason);
            settle();
            return pressKey(w, Qt::Key_Return);
        }
        return {};
    }

    // The message boxes shown next come up as the program shows them, and the user closes each:
    // by Esc, by Enter on its default button, or by a click on that button.
    static void closeMessageBoxes(Program &p, Way way)
    {
        switch (way) {
        case Way::Escape:
            p.host.answerKey = Qt::Key_Escape;
            return;
        case Way::Keyboard:
            p.host.answerKey = Qt::Key_Return;
            return;
        case Way::Mouse:
            p.host.answerBox = [](QWidget *shown) {
                auto *box = qobject_cast<QMessageBox *>(shown);
                if (box && box->defaultButton())
                    VERIFY_STEP(userInput::mouseClick(box->defaultButton(), Qt::LeftButton));
            };
            return;
        }
    }
};

QTEST_MAIN(TestFocusBack)
#include "tst_focusback.moc"
