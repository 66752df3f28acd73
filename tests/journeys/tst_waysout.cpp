// Journeys out of the program's windows and into their boxes, as a user moves through it: every
// way out of every window with and without unsaved changes, and every modal window and the help
// window from each place that opens them. The rows are fixed tables of what a user finds: the
// windows, the buttons and menu items that leave them and open their boxes, and the help topic
// each one shows; a window that lost one of them fails its row instead of dropping it.
#include "FakeDrives.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "Panel3D.h"
#include "PlannerFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// Data to back up, so the organizer windows offer their backup command: a saved day of the
// planner and an item of the to-do list.
void giveBackupData(const Program &p)
{
    PlannerFiles::PlannerDayRecord day;
    day.SlotText[0] = QStringLiteral("Dentist");
    day.SavedMarker = QString::fromLatin1(PlannerFiles::SavedMarkerText);
    const QDate today = p.host.clock.date();
    PlannerFiles::writeDayRecord(today.year(), PlannerFiles::DayRecordNumber(today), day);
    p.env.writeFile(QStringLiteral("TODOActv.FIL"), "\"Milk\"\r\n\"\"\r\n\"\"\r\n");
}

// The ways out of a chrome window.
enum class Route { ExitMenu, SideExit, CloseBox, Escape, MainMenuButton, ExitButton, HandOver };

QString routeName(Route r)
{
    switch (r) {
    case Route::ExitMenu:
        return QStringLiteral("Exit menu");
    case Route::SideExit:
        return QStringLiteral("side Exit");
    case Route::CloseBox:
        return QStringLiteral("close box");
    case Route::Escape:
        return QStringLiteral("Esc");
    case Route::MainMenuButton:
        return QStringLiteral("top Main Menu");
    case Route::ExitButton:
        return QStringLiteral("top Exit");
    case Route::HandOver:
        return QStringLiteral("top hand-over");
    }
    return {};
}

// What a user changes before leaving a window.
enum class Change { None, PanelColor, Entries };

QString changeName(Change c)
{
    switch (c) {
    case Change::None:
        return QStringLiteral("unchanged");
    case Change::PanelColor:
        return QStringLiteral("panel colour changed");
    case Change::Entries:
        return QStringLiteral("entries changed");
    }
    return {};
}

// The windows whose Esc key, with nothing else open in them, leaves the window (the others
// have no cancel button and their Esc does nothing).
bool escapeLeaves(const QString &window)
{
    static const QStringList leaving { QStringLiteral("Form6"), QStringLiteral("Form44"),
        QStringLiteral("Form9"), QStringLiteral("Form3"), QStringLiteral("Zcalandar1"),
        QStringLiteral("Calendar"), QStringLiteral("ToDo1"), QStringLiteral("Form10"),
        QStringLiteral("Bday") };
    return leaving.contains(window);
}

// The windows that keep entries of the user's, and the step that changes one.
bool hasEntries(const QString &window)
{
    return window == QLatin1String("Zcalandar1") || window == QLatin1String("ToDo1");
}

// The answer a message box gives for a button it shows.
bool offers(const MessageBoxSpec &box, MsgAnswer answer)
{
    switch (box.buttons) {
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::OKCancel:
        return answer == MsgAnswer::OK || answer == MsgAnswer::Cancel;
    case MsgButtons::RetryCancel:
        return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    default:
        return answer == MsgAnswer::OK;
    }
}

// Makes a change the window asks about when it is left (a panel colour through the side button
// `palette`); not taken, saying why, when the step did not take.
Outcome makeChange(Program &p, ChromeWindow *w, Change change, int palette)
{
    const Outcome notThere { QStringLiteral("the change could not be made") };
    switch (change) {
    case Change::None:
        return {};
    case Change::PanelColor: {
        if (!palette)
            return notThere;
        p.host.answers << MsgAnswer::Yes;
        p.host.colorAnswers << QColor(0x33, 0x99, 0x66);
        if (Outcome clicked = clickButton(sideToolbar(w), palette); !clicked)
            return clicked;
        return p.host.answers.isEmpty() && p.host.colorAnswers.isEmpty() ? Outcome {} : notThere;
    }
    case Change::Entries:
        if (w->objectName() == QLatin1String("Zcalandar1")) {
            auto *slot = w->findChild<QLineEdit *>(QStringLiteral("Text2_0"));
            if (!slot || !slot->isEnabled())
                return notThere;
            if (Outcome typed = userInput::keyClicks(slot, QStringLiteral("Dentist")); !typed)
                return typed;
        } else {
            auto *entry = w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
            auto *add = w->findChild<QPushButton *>(QStringLiteral("Command1_2"));
            if (!entry || !add)
                return notThere;
            if (Outcome typed = userInput::keyClicks(entry, QStringLiteral("Milk")); !typed)
                return typed;
            if (Outcome clicked = userInput::mouseClick(add, Qt::LeftButton); !clicked)
                return clicked;
        }
        settle();
        return {};
    }
    return notThere;
}

// Leaves a window by a route (its side Exit is button `sideExit`); not taken, saying why, when
// the route is not there to take.
Outcome leave(ChromeWindow *w, Route route, int handOverTo, int sideExit)
{
    switch (route) {
    case Route::ExitMenu:
        return chooseMenuItem(w, exitMenuItem(w));
    case Route::SideExit:
        if (!sideExit)
            return { QStringLiteral("%1 has no side Exit").arg(w->objectName()) };
        return clickButton(sideToolbar(w), sideExit);
    case Route::CloseBox:
        return closeBox(w);
    case Route::Escape:
        return pressEscape(w);
    case Route::MainMenuButton:
        return clickButton(topToolbar(w), ToolbarButtons::MainMenu);
    case Route::ExitButton:
        return clickButton(topToolbar(w), ToolbarButtons::Exit);
    case Route::HandOver:
        return clickButton(topToolbar(w), handOverTo);
    }
    return { QStringLiteral("no such route") };
}

// The side-toolbar buttons each window is left or changed by: the code the main window opens it
// by (one per window), its side Exit and its panel-colour button (0: it has none).
struct SidePlace
{
    int code;
    int sideExit;
    int palette;
};
const SidePlace SidePlaces[] = {
    { ToolbarButtons::CrosswordPuzzles, 5, 0 },
    { ToolbarButtons::FamousQuotes, 6, 0 },
    { ToolbarButtons::HangmanGame, 4, 1 },
    { ToolbarButtons::KnowledgeTicTacToe, 4, 1 },
    { ToolbarButtons::MatchingGame1, 5, 1 },
    { ToolbarButtons::WordScrambler, 7, 1 },
    { ToolbarButtons::BirthyearInformation, 6, 2 },
    { ToolbarButtons::GeneralThoughts, 7, 2 },
    { ToolbarButtons::DailyPlanner, 10, 2 },
    { ToolbarButtons::ToDoList, 9, 3 },
    { ToolbarButtons::DateFunction, 0, 1 },
    { ToolbarButtons::CalendarMaker, 5, 0 },
};

// Every place a modal window opens from: the window (by the code the main window opens it by;
// 0 the main window; the matching game's rows stand for both its levels), the menu item or the
// button (top toolbar; side toolbar when negative), the modal window and its help topic (0: it has
// none).
struct ModalPlace
{
    const char *row;
    int code;
    const char *item;
    int button;
    const char *modal;
    int topic;
};
const ModalPlace ModalPlaces[] = {
    { "Startfrm > Family Names Entry", 0, "mUF", 0, "Form12", 1005 },
    { "Startfrm > Sound Information", 0, "mUSd", 0, "Form2", 1010 },
    { "Startfrm > About Pastimo", 0, "mHA", 0, "About1", 1000 },
    { "Startfrm > top 16", 0, "", ToolbarButtons::FamilyNamesEntry, "Form12", 1005 },
    { "Startfrm > top 17", 0, "", ToolbarButtons::SoundInformation, "Form2", 1010 },
    { "Form6 > top 17", ToolbarButtons::WordScrambler, "", ToolbarButtons::SoundInformation,
        "Form2", 1010 },
    { "Form6 > side 5 Sound", ToolbarButtons::WordScrambler, "", -5, "Form2", 1010 },
    { "Form6 > menu Sound", ToolbarButtons::WordScrambler, "mOSO", 0, "Form2", 1010 },
    { "Hangman > top 17", ToolbarButtons::HangmanGame, "", ToolbarButtons::SoundInformation,
        "Form2", 1010 },
    { "Hangman > side 2 Sound", ToolbarButtons::HangmanGame, "", -2, "Form2", 1010 },
    { "Hangman > menu Sound", ToolbarButtons::HangmanGame, "mOSND", 0, "Form2", 1010 },
    { "Form44 > top 17", ToolbarButtons::FamousQuotes, "", ToolbarButtons::SoundInformation,
        "Form2", 1010 },
    { "Form44 > side 4 Sound", ToolbarButtons::FamousQuotes, "", -4, "Form2", 1010 },
    { "Form44 > menu Sound", ToolbarButtons::FamousQuotes, "mOSO", 0, "Form2", 1010 },
    { "Form9 > top 17", ToolbarButtons::KnowledgeTicTacToe, "", ToolbarButtons::SoundInformation,
        "Form2", 1010 },
    { "Form9 > side 2 Sound", ToolbarButtons::KnowledgeTicTacToe, "", -2, "Form2", 1010 },
    { "Form9 > menu Sound", ToolbarButtons::KnowledgeTicTacToe, "mOSO", 0, "Form2", 1010 },
    { "Form3 > top 16", ToolbarButtons::MatchingGame1, "", ToolbarButtons::FamilyNamesEntry,
        "Form12", 1005 },
    { "Form3 > top 17", ToolbarButtons::MatchingGame1, "", ToolbarButtons::SoundInformation,
        "Form2", 1010 },
    { "Form3 > side 2 Family Names Entry", ToolbarButtons::MatchingGame1, "", -2, "Form12", 1005 },
    { "Form3 > menu Family Names Entry", ToolbarButtons::MatchingGame1, "mONames", 0, "Form12",
        1005 },
    { "Form3 > side 3 Sound", ToolbarButtons::MatchingGame1, "", -3, "Form2", 1010 },
    { "Form3 > menu Sound", ToolbarButtons::MatchingGame1, "mOSO", 0, "Form2", 1010 },
    { "Zcalandar1 > menu Backup", ToolbarButtons::DailyPlanner, "mUB", 0, "Backup1", 0 },
    { "Zcalandar1 > menu Restore", ToolbarButtons::DailyPlanner, "mUR", 0, "Backup1", 0 },
    { "ToDo1 > menu Backup", ToolbarButtons::ToDoList, "mUB", 0, "Backup1", 0 },
    { "ToDo1 > menu Restore", ToolbarButtons::ToDoList, "mUR", 0, "Backup1", 0 },
};

} // namespace

class TestWaysOut : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Every way out of every window: the Exit menu item, the side-toolbar Exit, the close box,
    // Esc and the top toolbar, with nothing changed (nothing asked, nothing written) or with a
    // change the window asks about (Yes saves it and leaves, No leaves without saving, Cancel
    // keeps the window, through a bound in which a late close would show). The program keeps
    // running and the main window, or the window chosen on the toolbar, comes back.
    void waysOut_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("change");
        QTest::addColumn<std::optional<MsgAnswer>>("answer");
        QTest::addColumn<int>("sideExit");
        QTest::addColumn<int>("palette");
        for (const SidePlace &place : SidePlaces) {
            const QString window = windowNameFor(place.code);
            QList<Route> routes { Route::ExitMenu, Route::CloseBox, Route::Escape,
                Route::MainMenuButton, Route::ExitButton, Route::HandOver };
            if (place.sideExit)
                routes.insert(1, Route::SideExit);
            QList<QPair<Change, std::optional<MsgAnswer>>> changes { { Change::None,
                std::nullopt } };
            if (place.palette)
                changes << qMakePair(Change::PanelColor, std::optional(MsgAnswer::Yes))
                        << qMakePair(Change::PanelColor, std::optional(MsgAnswer::No));
            if (hasEntries(window))
                changes << qMakePair(Change::Entries, std::optional(MsgAnswer::Yes))
                        << qMakePair(Change::Entries, std::optional(MsgAnswer::No))
                        << qMakePair(Change::Entries, std::optional(MsgAnswer::Cancel));
            for (Route route : routes) {
                for (const auto &[change, answer] : changes) {
                    const QString answerName = answer == MsgAnswer::Yes ? QStringLiteral(", Yes")
                        : answer == MsgAnswer::No                       ? QStringLiteral(", No")
                        : answer == MsgAnswer::Cancel                   ? QStringLiteral(", Cancel")
                                                                        : QString();
                    QTest::addRow("%s > %s, %s%s", qPrintable(window), qPrintable(routeName(route)),
                        qPrintable(changeName(change)), qPrintable(answerName))
                        << place.code << int(route) << int(change) << answer << place.sideExit
                        << place.palette;
                }
            }
        }
    }
    void waysOut()
    {
        QFETCH(int, code);
        QFETCH(int, route);
        QFETCH(int, change);
        QFETCH(std::optional<MsgAnswer>, answer);
        QFETCH(int, sideExit);
        QFETCH(int, palette);
        Program &p = program();
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        VERIFY_STEP(makeChange(p, w, Change(change), palette));
        QVERIFY(activeSoon(w));

        const FolderSnapshot before = snapshot(p.env);
        const int boxes = int(p.host.boxes.size());
        if (answer)
            p.host.answers << *answer;
        const int target = handOverTarget(code);
        const bool escapeStays = Route(route) == Route::Escape && !escapeLeaves(w->objectName());
        // A window that must stay (an Esc it has none of, a Cancel) is watched for the whole of
        // a bound, so that a close that comes late fails too.
        const bool mustStay = escapeStays || answer == MsgAnswer::Cancel;
        Outcome there { QStringLiteral("the way out was not taken") };
        const auto wayOut = [&] { there = leave(w, Route(route), target, sideExit); };
        bool stayed = true;
        if (mustStay)
            stayed = staysShownThrough(w, wayOut);
        else
            wayOut();
        VERIFY_STEP(there);
        QVERIFY2(stayed, "the window closed (at once or late)");

        if (answer && !escapeStays) {
            QVERIFY2(p.host.boxes.size() > boxes, "nothing was asked");
            QVERIFY2(offers(p.host.boxes[boxes].spec, *answer),
                qPrintable(QStringLiteral("the question \"%1\" has no such answer")
                               .arg(p.host.boxes[boxes].spec.text)));
            QVERIFY2(p.host.answers.isEmpty(), "the question was not asked");
        } else {
            QVERIFY2(p.host.boxes.size() == boxes,
                qPrintable(QStringLiteral("asked: %1").arg(p.host.lastText())));
            p.host.answers.clear();
        }
        const QStringList written = changedFiles(before, snapshot(p.env));
        if (answer == MsgAnswer::Yes && !escapeStays)
            QVERIFY2(!written.isEmpty(), "Yes saved nothing");
        else
            QVERIFY2(
                written.isEmpty(), qPrintable(QStringLiteral("written: ") + written.join(u' ')));

        QString problem;
        if (escapeStays || answer == MsgAnswer::Cancel) {
            QCOMPARE(shownChromeWindow(), w);
            QVERIFY(!p.main->isVisible());
            QVERIFY(activeSoon(w));
        } else if (Route(route) == Route::HandOver) {
            problem = checkChromeWindow(p, target);
        } else {
            problem = checkMainWindow(p);
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(p.endRequests, 0);
    }

    // Every modal window from each place that opens it: it opens above that window as the
    // active window, its help shows above it and can take the focus, and when it closes the
    // window that opened it is active again.
    void modalWindows_data()
    {
        QTest::addColumn<int>("code"); // 0: the main window
        QTest::addColumn<QString>("item"); // a menu item, or empty for a button
        QTest::addColumn<int>("button"); // top-toolbar button, or side button when negative
        QTest::addColumn<QString>("modal");
        QTest::addColumn<int>("topic"); // 0: the modal window has no help
        // The matching game offers the same places at both levels.
        for (const ModalPlace &place : ModalPlaces) {
            for (const int level : { 1, 2 }) {
                const bool matching = place.code == ToolbarButtons::MatchingGame1;
                if (level == 2 && !matching)
                    continue;
                const QString row = matching
                    ? QString::fromLatin1(place.row).replace(
                        QLatin1String("Form3"), QStringLiteral("Form3 level %1").arg(level))
                    : QString::fromLatin1(place.row);
                QTest::newRow(qPrintable(row))
                    << (level == 2 ? int(ToolbarButtons::MatchingGame2) : place.code)
                    << QString::fromLatin1(place.item) << place.button
                    << QString::fromLatin1(place.modal) << place.topic;
            }
        }
    }
    void modalWindows()
    {
        QFETCH(int, code);
        QFETCH(QString, item);
        QFETCH(int, button);
        QFETCH(QString, modal);
        QFETCH(int, topic);
        Program &p = program();
        if (item == QLatin1String("mUB"))
            giveBackupData(p);
        QWidget *place = p.main;
        if (code) {
            place = openFromMain(p, code);
            QVERIFY2(place, qPrintable(shownWindowNames().join(u' ')));
        }
        Outcome acted { QStringLiteral("nothing was done") };
        QStringList misread;
        QString helpProblem = QStringLiteral("no help was asked for");
        const auto seen = runOpeningModal(
            [&] {
                if (!item.isEmpty())
                    acted = chooseMenuItem(place, item);
                else if (code == 0)
                    acted = clickButton(topToolbar(p.main), button);
                else if (button > 0)
                    acted = clickButton(topToolbar(place), button);
                else
                    acted = clickButton(sideToolbar(place), -button);
            },
            [&](QWidget *window) {
                misread = misreadTexts(window);
                // Its help: the Help menu where it has one, else F1.
                const int asked = int(p.host.helpTopics.size());
                if (!chooseMenuItem(window, QStringLiteral("mH")))
                    VERIFY_STEP(pressKey(window, Qt::Key_F1));
                if (p.host.helpTopics.size() == asked) {
                    helpProblem = QStringLiteral("%1 shows no help").arg(window->objectName());
                    return;
                }
                if (p.host.helpTopics.last() != topic) {
                    helpProblem = QStringLiteral("%1 shows help topic %2, not %3")
                                      .arg(window->objectName())
                                      .arg(p.host.helpTopics.last())
                                      .arg(topic);
                    if (QWidget *help = helpWindow())
                        VERIFY_STEP(closeBox(help));
                    return;
                }
                helpProblem = helpReachable().why;
                if (QWidget *help = helpWindow())
                    VERIFY_STEP(closeBox(help));
                if (helpProblem.isEmpty())
                    if (const QString problem = checkInFrontAgain(window); !problem.isEmpty())
                        helpProblem = problem + QStringLiteral(" after its help closed");
            });
        VERIFY_STEP(acted);
        QVERIFY2(seen, "no modal window opened");
        QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
        QCOMPARE(seen->name, modal);
        QVERIFY(seen->active);
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String("; "))));
        QCOMPARE(seen->windowsBehind, QStringList { place->objectName() });
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(place->isVisible());
        const QString inFront = checkInFrontAgain(place);
        QVERIFY2(inFront.isEmpty(), qPrintable(inFront));
        // A window without a help topic (the backup window): F1 there shows nothing.
        if (topic == 0) {
            QCOMPARE(helpProblem, QStringLiteral("%1 shows no help").arg(modal));
            return;
        }
        QVERIFY2(helpProblem.isEmpty(), qPrintable(helpProblem));
    }

    // After a backup of the to-do list ends ("Backup Complete") the focus is back on the button
    // that started it, and after a restore (its button then off) on Exit: the keys reach the
    // backup window without a Tab first.
    void backupWindowKeepsTheFocus()
    {
        FakeDrives media;
        media.inserted = media.addDisk();
        // The windows made now take the medium: they end with the program, before it goes.
        const auto endProgram = qScopeGuard([this] { m_session.end(); });
        Program &p = m_session.restart({});
        giveBackupData(p);
        QWidget *toDo = openFromMain(p, ToolbarButtons::ToDoList);
        QVERIFY2(toDo, qPrintable(shownWindowNames().join(u' ')));

        struct Operation
        {
            const char *item;
            const char *status;
            const char *focused;
        };
        const Operation operations[] = { { "mUB", "Backup Complete", "SSCommand2" },
            { "mUR", "Restoration Completed", "SSCommand1" } };
        for (const Operation &operation : operations) {
            QString seenStatus;
            QString seenFocus = QStringLiteral("(none)");
            Outcome acted { QStringLiteral("nothing was done") };
            const auto seen = runOpeningModal(
                [&] { acted = chooseMenuItem(toDo, QString::fromLatin1(operation.item)); },
                [&](QWidget *backup) {
                    auto *start = backup->findChild<QPushButton *>(QStringLiteral("SSCommand2"));
                    if (!start || !start->isEnabled())
                        return;
                    p.host.answers << MsgAnswer::Yes;
                    VERIFY_STEP(userInput::mouseClick(start, Qt::LeftButton));
                    settle();
                    const auto *status = backup->findChild<Panel3D *>(QStringLiteral("SSPanel2"));
                    seenStatus = status ? status->caption() : QStringLiteral("not found: SSPanel2");
                    if (QWidget *focused = QApplication::focusWidget();
                        focused && focused->window() == backup)
                        seenFocus = focused->objectName();
                });
            QVERIFY2(acted, qPrintable(QString::fromLatin1(operation.item) + u' ' + acted.why));
            QVERIFY(seen && seen->name == QLatin1String("Backup1"));
            QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
            QCOMPARE(seenStatus, QString::fromLatin1(operation.status));
            QCOMPARE(seenFocus, QString::fromLatin1(operation.focused));
        }
    }

    // The help window from every chrome window, by each way of asking: the Help menu, the top
    // toolbar, the side toolbar and F1. It shows the window's topic above it and can take the
    // focus.
    void helpFromEveryWindow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("sideHelp");
        QTest::addColumn<int>("topic");
        QTest::newRow("Startfrm > Help > Program Overview")
            << 0 << QStringLiteral("menu") << 0 << 1000;
        QTest::newRow("Startfrm > top 19 Help") << 0 << QStringLiteral("top") << 0 << 1000;
        for (const HelpPlace &place : HelpPlaces)
            for (const QString &how : { QStringLiteral("menu"), QStringLiteral("top"),
                     QStringLiteral("side"), QStringLiteral("F1") })
                if (how != QLatin1String("side") || place.sideHelp)
                    QTest::addRow("%s > %s", qPrintable(buttonName(place.code)), qPrintable(how))
                        << place.code << how << place.sideHelp << place.topic;
    }
    void helpFromEveryWindow()
    {
        QFETCH(int, code);
        QFETCH(QString, how);
        QFETCH(int, sideHelp);
        QFETCH(int, topic);
        Program &p = program();
        if (code == 0) {
            VERIFY_STEP(how == QLatin1String("menu")
                    ? chooseMenuItem(p.main, QStringLiteral("mHI"))
                    : clickButton(topToolbar(p.main), ToolbarButtons::Help));
            const QString problem = checkHelp(p, p.main, topic);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        if (how == QLatin1String("menu")) {
            QVERIFY(helpCommand(w)->isEnabled());
            VERIFY_STEP(userInput::asUserAction(w, [w] { helpCommand(w)->trigger(); }));
            settle();
        } else if (how == QLatin1String("top")) {
            VERIFY_STEP(clickButton(topToolbar(w), ToolbarButtons::Help));
        } else if (how == QLatin1String("side")) {
            QCOMPARE(toolbarButton(sideToolbar(w), sideHelp)->toolTip(), QStringLiteral("Help"));
            VERIFY_STEP(clickButton(sideToolbar(w), sideHelp));
        } else {
            VERIFY_STEP(pressKey(w, Qt::Key_F1));
        }
        const QString problem = checkHelp(p, w, topic);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestWaysOut)
#include "tst_waysout.moc"
