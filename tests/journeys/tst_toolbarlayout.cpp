// Journeys through the top toolbar as the user customizes it on the main window: every window
// that carries it, opened before a change and opened again after it, shows the toolbar as the
// main window has it then (its buttons, their order, whether it is removed), in both displays.
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "ToolbarCustomizeDialog.h"
#include "WindowChrome.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace journey;
using namespace pastimo;

namespace {

// What the user changes on the main window between the two openings of a window.
enum class Change {
    RemoveButton, // Customize Toolbar: "Crossword Puzzles" taken off, OK
    Reorder, // Customize Toolbar: "Exit" moved up three places, OK
    Reset, // from a customized layout, Customize Toolbar: Reset, OK
    RemoveToolbar, // Options > Remove Toolbar
    RestoreToolbar // from a removed toolbar, Options > Restore Toolbar
};

// A top toolbar as the user sees it: hidden, or its buttons' names from left to right.
QStringList shownButtons(Toolbar *toolbar)
{
    if (!toolbar->isVisibleTo(toolbar->window()))
        return { QStringLiteral("(toolbar removed)") };
    QList<QWidget *> buttons;
    for (QAction *a : toolbar->actions())
        if (QWidget *w = toolbar->widgetForAction(a); w && w->isVisibleTo(toolbar))
            buttons << w;
    std::sort(buttons.begin(), buttons.end(),
        [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    QStringList names;
    for (const QWidget *w : std::as_const(buttons))
        names << w->accessibleName();
    return names;
}

// Steps taken in the toolbar's customize dialog while it is open: a button of the toolbar
// list picked, then the dialog's buttons pressed, OK last.
struct DialogSteps
{
    QString pick; // a button's name in the toolbar list; empty: nothing picked
    QStringList press; // objectNames of the dialog's buttons
};

// Options > Customize Toolbar on the main window, with the steps taken in its dialog; empty when
// they were taken, otherwise what could not be done.
QString customize(Program &p, const DialogSteps &steps)
{
    QString problem = QStringLiteral("the dialog did not open");
    whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<ToolbarCustomizeDialog *>(modal);
        if (!dialog) {
            problem = QStringLiteral("%1 opened instead of the dialog").arg(modal->objectName());
            return;
        }
        problem.clear();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("ShownList"));
        if (!steps.pick.isEmpty()) {
            const QList<QListWidgetItem *> found = list->findItems(steps.pick, Qt::MatchExactly);
            if (found.size() != 1) {
                problem = QStringLiteral("the toolbar list holds %1 \"%2\"")
                              .arg(found.size())
                              .arg(steps.pick);
            } else {
                list->scrollToItem(found.first());
                userInput::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(found.first()).center());
                if (list->currentItem() != found.first())
                    problem = QStringLiteral("a click on \"%1\" left \"%2\" picked")
                                  .arg(steps.pick,
                                      list->currentItem() ? list->currentItem()->text()
                                                          : QStringLiteral("nothing"));
            }
        }
        for (qsizetype i = 0; i < steps.press.size() && problem.isEmpty(); ++i) {
            auto *button = dialog->findChild<QPushButton *>(steps.press[i]);
            if (!button || !button->isEnabled())
                problem = QStringLiteral("step %1: %2 is %3")
                              .arg(i + 1)
                              .arg(steps.press[i],
                                  button ? QStringLiteral("disabled") : QStringLiteral("missing"));
            else
                userInput::mouseClick(button, Qt::LeftButton);
        }
        if (dialog->isVisible()) {
            if (problem.isEmpty())
                problem = QStringLiteral("the dialog stayed open after its steps");
            dialog->reject();
        }
    });
    if (!chooseMenuItem(p.main, QStringLiteral("mORC")))
        return QStringLiteral("Options > Customize Toolbar could not be chosen");
    return problem;
}

const DialogSteps RemoveCrossword { QStringLiteral("Crossword Puzzles"),
    { QStringLiteral("RemoveButton"), QStringLiteral("OkButton") } };
const DialogSteps ExitUpThree { QStringLiteral("Exit"),
    { QStringLiteral("MoveUpButton"), QStringLiteral("MoveUpButton"),
        QStringLiteral("MoveUpButton"), QStringLiteral("OkButton") } };
const DialogSteps ResetLayout { {}, { QStringLiteral("ResetButton"), QStringLiteral("OkButton") } };
// A customized layout to start from: "Word Scrambler" taken off, "Hangman" moved up.
const DialogSteps RemoveScrambler { QStringLiteral("Word Scrambler"),
    { QStringLiteral("RemoveButton"), QStringLiteral("OkButton") } };
const DialogSteps HangmanUp { QStringLiteral("Hangman"),
    { QStringLiteral("MoveUpButton"), QStringLiteral("OkButton") } };

} // namespace

class TestToolbarLayout : public JourneyFixture
{
    Q_OBJECT

private:
    // The program in the display asked for (restarted with its record when the other is on).
    Program &programIn(bool smaller)
    {
        const qint16 display = smaller ? Cordane1::SmallerDisplay : Cordane1::FullScreenDisplay;
        (void)program();
        if (Cordane1::DisplayMode != display) {
            const QString stored = smaller ? QStringLiteral("Yes") : QStringLiteral("No");
            m_session.restart(
                [&] { (void)SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, stored); });
        }
        return program();
    }

    // Opens the window of a code as a user does: by its toolbar button while the main window
    // shows it, otherwise by its menu item.
    static ChromeWindow *open(Program &p, int code)
    {
        if (ChromeWindow *w = openFromMain(p, code))
            return w;
        for (QAction *item : p.main->findChildren<QAction *>())
            if (item->property("windowIndex").toInt() == code
                && chooseMenuItem(p.main, item->objectName())) {
                ChromeWindow *w = shownChromeWindow();
                return w && w->objectName() == windowNameFor(code) ? w : nullptr;
            }
        return nullptr;
    }

    // Closes the window shown with its close box, whatever it asks answered No, and checks that
    // the main window is back.
    static QString backToMain(Program &p, ChromeWindow *w)
    {
        for (int i = 0; i < 4; ++i)
            p.host.answers << MsgAnswer::No;
        closeBox(w);
        p.host.answers.clear();
        return checkMainWindow(p);
    }

private slots:
    // Every window that carries the top toolbar, opened, left for the main window, and opened
    // again after the user changed the toolbar there, shows the toolbar as the main window shows
    // it now: the same buttons in the same order, or no toolbar when it was removed; both
    // displays, each change.
    void windowOpenedAgainShowsMainLayout_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("change");
        const std::pair<Change, const char *> changes[] = {
            { Change::RemoveButton, "button removed" },
            { Change::Reorder, "buttons reordered" },
            { Change::Reset, "layout reset" },
            { Change::RemoveToolbar, "toolbar removed" },
            { Change::RestoreToolbar, "toolbar restored" },
        };
        // One start of the program a display: the smaller display's rows, then the full one's.
        for (const bool smaller : { true, false }) {
            QStringList seen;
            for (const int code : chromeCodes()) {
                // One row a window (the matching game and the thoughts have two buttons).
                if (seen.contains(windowNameFor(code)))
                    continue;
                seen << windowNameFor(code);
                for (const auto &[change, name] : changes)
                    QTest::addRow("%s: %s, %s", smaller ? "smaller display" : "full screen display",
                        qPrintable(windowLabel(code)), name)
                        << smaller << code << int(change);
            }
        }
    }
    void windowOpenedAgainShowsMainLayout()
    {
        QFETCH(bool, smaller);
        QFETCH(int, code);
        QFETCH(int, change);
        Program &p = programIn(smaller);
        Toolbar *mainToolbar = topToolbar(p.main);

        // Where the change starts from: the toolbar shown as designed, or as the row says.
        if (Cordane1::TopToolbarRemoved != 0)
            QVERIFY(chooseMenuItem(p.main, QStringLiteral("mORD")));
        QCOMPARE(customize(p, ResetLayout), QString());
        if (change == int(Change::Reset)) {
            QCOMPARE(customize(p, RemoveScrambler), QString());
            QCOMPARE(customize(p, HangmanUp), QString());
        } else if (change == int(Change::RestoreToolbar)) {
            QCOMPARE(customize(p, ExitUpThree), QString());
            QVERIFY(chooseMenuItem(p.main, QStringLiteral("mORB")));
        }
        const QStringList before = shownButtons(mainToolbar);

        ChromeWindow *w = open(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QString problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(shownButtons(topToolbar(w)), before);
        problem = backToMain(p, w);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        switch (Change(change)) {
        case Change::RemoveButton:
            QCOMPARE(customize(p, RemoveCrossword), QString());
            break;
        case Change::Reorder:
            QCOMPARE(customize(p, ExitUpThree), QString());
            break;
        case Change::Reset:
            QCOMPARE(customize(p, ResetLayout), QString());
            break;
        case Change::RemoveToolbar:
            QVERIFY(chooseMenuItem(p.main, QStringLiteral("mORB")));
            break;
        case Change::RestoreToolbar:
            QVERIFY(chooseMenuItem(p.main, QStringLiteral("mORD")));
            break;
        }
        const QStringList after = shownButtons(mainToolbar);
        QVERIFY2(after != before, qPrintable(after.join(u',')));

        w = open(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(shownButtons(topToolbar(w)), after);
        problem = backToMain(p, w);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestToolbarLayout)
#include "tst_toolbarlayout.moc"
