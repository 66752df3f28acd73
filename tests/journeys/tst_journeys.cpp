// Journeys through the whole program, as a user moves through it: from the main window to every
// window, from every window to every other through its top toolbar, every way out of every
// window with and without unsaved changes, and every modal window and the help window from each
// place that opens them. The rows come from the program's own window table and registrations,
// so a window added to them is covered here without new test code.
#include "ActivationTracker.h"
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "PlannerFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

QString buttonName(int index)
{
    return QStringLiteral("%1 %2").arg(index).arg(ToolbarButtons::toolTip(index));
}

// The codes of the main window that open a chrome window (2 to 15).
QList<int> chromeCodes()
{
    QList<int> codes;
    for (int c = ToolbarButtons::CrosswordPuzzles; c <= ToolbarButtons::CalendarMaker; ++c)
        if (!windowNameFor(c).isEmpty())
            codes << c;
    return codes;
}

// Each chrome window once, with the code the main window opens it by.
QList<int> oneCodePerWindow()
{
    QList<int> codes;
    for (const ChromeWindowParams &p : allChromeWindowParams())
        codes << openerIndex(p);
    return codes;
}

// The table row of the window a code opens.
const ChromeWindowParams &paramsOf(int code)
{
    const QString name = windowNameFor(code);
    for (const ChromeWindowParams &p : allChromeWindowParams())
        if (p.windowName == name)
            return p;
    return allChromeWindowParams().first();
}

// The row name of a chrome window: its name and what the main window opened it as.
QString windowLabel(int code)
{
    return QStringLiteral("%1 (%2)").arg(windowNameFor(code), ToolbarButtons::toolTip(code));
}

// The window of a code is shown alone, as the active window; the main window is hidden.
QString checkChromeWindow(const Program &p, int code)
{
    const QString want = windowNameFor(code);
    (void)shownSoon([&] {
        const ChromeWindow *shown = shownChromeWindow();
        return shown && shown->objectName() == want && !p.main->isVisible();
    });
    ChromeWindow *w = shownChromeWindow();
    if (!w)
        return QStringLiteral("%1 expected, shown: %2").arg(want, shownWindowNames().join(u' '));
    if (w->objectName() != want || w->ownToolbarButton() != code)
        return QStringLiteral("%1 (own button %2) shown, %3 expected")
            .arg(w->objectName())
            .arg(w->ownToolbarButton())
            .arg(windowLabel(code));
    if (p.main->isVisible())
        return QStringLiteral("the main window is still shown beside %1").arg(want);
    if (shownWindows().size() != 1)
        return QStringLiteral("more windows are shown: %1").arg(shownWindowNames().join(u' '));
    if (!activeSoon(w))
        return QStringLiteral("%1 is not the active window").arg(want);
    if (const QStringList misread = misreadTexts(w); !misread.isEmpty())
        return misread.join(QLatin1String("; "));
    checkSideButtons(QStringLiteral("opening ") + want);
    return {};
}

// The main window is back alone with its menu, as the active window (`afterTop`: in front
// again after a window above it closed).
QString checkMainWindow(const Program &p, bool afterTop = false)
{
    (void)shownSoon(
        [] { return shownWindowNames() == QStringList { QStringLiteral("Startfrm") }; });
    if (!p.main->isVisible())
        return QStringLiteral("the main window is not shown; shown: %1")
            .arg(shownWindowNames().join(u' '));
    if (shownWindowNames() != QStringList { QStringLiteral("Startfrm") })
        return QStringLiteral("more windows are shown: %1").arg(shownWindowNames().join(u' '));
    if (!(afterTop ? inFrontAgain(p.main) : activeSoon(p.main)))
        return QStringLiteral("the main window is not the active window");
    if (p.main->windowTitle() != QLatin1String("Pastimo"))
        return QStringLiteral("the main window's caption is %1").arg(p.main->windowTitle());
    return {};
}

// The help window shows a topic above the window that asked for it and can take the focus; it
// then closes and the window that asked is active again.
QString checkHelp(const Program &p, QWidget *asking, int topic)
{
    if (p.host.helpTopics.isEmpty() || p.host.helpTopics.last() != topic)
        return QStringLiteral("help topic %1 was not asked for (asked: %2)")
            .arg(topic)
            .arg(p.host.helpTopics.isEmpty() ? -1 : p.host.helpTopics.last());
    QString why;
    if (!helpReachable(&why))
        return why;
    if (!asking->isVisible())
        return QStringLiteral("%1 closed when it showed its help").arg(asking->objectName());
    closeBox(helpWindow());
    if (!inFrontAgain(asking))
        return QStringLiteral("%1 is not active again after the help window closed")
            .arg(asking->objectName());
    return {};
}

// Opens a chrome window from the main window's toolbar; nullptr when it does not show.
ChromeWindow *openFromMain(Program &p, int code)
{
    if (!clickButton(topToolbar(p.main), code))
        return nullptr;
    ChromeWindow *w = shownChromeWindow();
    return w && w->objectName() == windowNameFor(code) ? w : nullptr;
}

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

const SideToolbarButton *sideButton(const ChromeWindowParams &params, SidePicture picture)
{
    for (const SideToolbarButton &b : params.sideButtons)
        if (b.picture == picture)
            return &b;
    return nullptr;
}

// The answer a message box gives for a button it shows.
bool offers(const MessageBoxSpec &box, int answer)
{
    switch (box.buttons) {
    case MsgButtons::YesNo:
        return answer == vbYes || answer == vbNo;
    case MsgButtons::YesNoCancel:
        return answer == vbYes || answer == vbNo || answer == vbCancel;
    case MsgButtons::OKCancel:
        return answer == vbOK || answer == vbCancel;
    case MsgButtons::RetryCancel:
        return answer == vbRetry || answer == vbCancel;
    default:
        return answer == vbOK;
    }
}

// Makes a change the window asks about when it is left; false when the step did not take.
bool makeChange(Program &p, ChromeWindow *w, Change change)
{
    switch (change) {
    case Change::None:
        return true;
    case Change::PanelColor: {
        const SideToolbarButton *palette
            = sideButton(ChromeTestSeam::params(w), SidePicture::Palette);
        if (!palette)
            return false;
        p.host.answers << vbYes;
        p.host.colorAnswers << QColor(0x33, 0x99, 0x66);
        const bool clicked = clickButton(sideToolbar(w), palette->index);
        return clicked && p.host.answers.isEmpty() && p.host.colorAnswers.isEmpty();
    }
    case Change::Entries:
        if (w->objectName() == QLatin1String("Zcalandar1")) {
            auto *slot = w->findChild<QLineEdit *>(QStringLiteral("Text2_0"));
            if (!slot || !slot->isEnabled())
                return false;
            QTest::keyClicks(slot, QStringLiteral("Dentist"));
        } else {
            auto *entry = w->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
            auto *add = w->findChild<QPushButton *>(QStringLiteral("Command1_2"));
            if (!entry || !add)
                return false;
            QTest::keyClicks(entry, QStringLiteral("Milk"));
            QTest::mouseClick(add, Qt::LeftButton);
        }
        settle();
        return true;
    }
    return false;
}

// Leaves a window by a route; false when the route is not there to take.
bool leave(ChromeWindow *w, Route route, int handOverTo)
{
    const ChromeWindowParams &params = ChromeTestSeam::params(w);
    switch (route) {
    case Route::ExitMenu:
        return chooseMenuItem(w, exitMenuItem(w));
    case Route::SideExit: {
        const SideToolbarButton *exit = sideButton(params, SidePicture::Exit);
        return exit && clickButton(sideToolbar(w), exit->index);
    }
    case Route::CloseBox:
        closeBox(w);
        return true;
    case Route::Escape:
        pressEscape(w);
        return true;
    case Route::MainMenuButton:
        return clickButton(topToolbar(w), ToolbarButtons::MainMenu);
    case Route::ExitButton:
        return clickButton(topToolbar(w), ToolbarButtons::Exit);
    case Route::HandOver:
        return clickButton(topToolbar(w), handOverTo);
    }
    return false;
}

// The window a hand-over from a window goes to: the first other activity.
int handOverTarget(int code)
{
    return windowNameFor(code) == windowNameFor(ToolbarButtons::CrosswordPuzzles)
        ? ToolbarButtons::FamousQuotes
        : ToolbarButtons::CrosswordPuzzles;
}

// The order in which a window manager can answer a hand-over's activations: the main window's
// activation arrives late, while the next window runs its activation step and the main window
// is still shown (it is posted when that window is shown), and the next window's own activation
// comes only after the user's next click (it is held back while this object lives).
class LateMainActivation : public QObject
{
public:
    LateMainActivation(const QString &next, QWidget *main)
        : m_next(next)
        , m_main(main)
    {
        qApp->installEventFilter(this);
    }
    bool posted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->objectName() != m_next || !watched->isWidgetType()
            || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        if (event->type() == QEvent::Show && !posted) {
            posted = true;
            QCoreApplication::postEvent(m_main, new QEvent(QEvent::WindowActivate));
        }
        return event->type() == QEvent::WindowActivate;
    }

private:
    QString m_next;
    QWidget *m_main;
};

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

public:
    static void initMain() { choosePlatform(); }

private:
    // One program for all the journeys, as a user's session is one; each journey starts from
    // the main window, and a journey that cannot get back there starts the program anew.
    ProgramSession m_session;
    Program &program() { return m_session.program(); }

private slots:
    // The cases are planned from the program's windows, which are known once it has started
    // (their registrations give their rows).
    void initTestCase() { (void)program(); }
    void init()
    {
        failOnWarnings();
        m_session.backToStart();
        (void)takeSideButtonFaults();
    }
    // In every window and every state a journey reached, no side-toolbar button offered a
    // command its window would not run then (its menu item disabled).
    void cleanup()
    {
        const QStringList faults = takeSideButtonFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
    void cleanupTestCase() { m_session.end(); }

    // Every Activities, Veskel and Utilities item, About and the help of the main window, and
    // every top-toolbar button opens exactly its window (shown alone and active, the main
    // window hidden) or its modal window above the main window, which then closes and gives the
    // main window back.
    void fromTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        Program &p = program();
        for (QMenu *menu : { control<QMenu>(p.main, "mA"), control<QMenu>(p.main, "mT"),
                 control<QMenu>(p.main, "mU") }) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator() || a->menu())
                    continue;
                QTest::addRow("%s > %s", qPrintable(menu->title().remove(u'&')),
                    qPrintable(a->text().remove(u'&')))
                    << a->objectName() << a->property("windowIndex").toInt();
            }
        }
        const QAction *about = control<QAction>(p.main, "mHA");
        QTest::addRow("Help > About")
            << about->objectName() << about->property("windowIndex").toInt();
        QTest::addRow("Help > Program Overview")
            << control<QAction>(p.main, "mHI")->objectName() << int(ToolbarButtons::Help);
        for (int key = ToolbarButtons::CrosswordPuzzles; key <= ToolbarButtons::Exit; ++key)
            QTest::addRow("top %s", qPrintable(buttonName(key))) << QString() << key;
    }
    void fromTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        Program &p = program();
        bool acted = false;
        const auto act = [&] {
            acted = item.isEmpty() ? clickButton(topToolbar(p.main), code)
                                   : chooseMenuItem(p.main, item);
        };
        using namespace ToolbarButtons;
        if (code >= CrosswordPuzzles && code <= CalendarMaker) {
            const auto modal = runOpeningModal(act);
            QVERIFY(acted);
            QVERIFY2(!modal, qPrintable(modal ? modal->name : QString()));
            const QString problem = checkChromeWindow(p, code);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            closeBox(shownChromeWindow());
        } else if (code == FamilyNamesEntry || code == SoundInformation || code == AboutWindow) {
            const auto modal = runOpeningModal(act);
            QVERIFY(acted);
            QVERIFY2(modal, "no modal window opened");
            QCOMPARE(modal->name, windowNameFor(code));
            QVERIFY(modal->active);
            QCOMPARE(modal->windowsBehind, QStringList { QStringLiteral("Startfrm") });
            for (int key = CrosswordPuzzles; key <= Exit; ++key)
                QVERIFY2(topToolbar(p.main)->button(key)->isEnabled(), qPrintable(buttonName(key)));
        } else if (code == WebSite) {
            act();
            QVERIFY(acted);
            QCOMPARE(p.host.openedUrls.size(), 1);
        } else if (code == Help) {
            act();
            QVERIFY(acted);
            const QString problem = checkHelp(p, p.main, 1000);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else if (code == Exit) {
            // No keeps the program running; Yes ends it.
            p.host.answers << vbNo;
            act();
            QVERIFY(acted);
            QCOMPARE(p.host.lastTitle(), QStringLiteral("Exit"));
            QCOMPARE(p.endRequests, 0);
            const QString problem = checkMainWindow(p);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            p.host.answers << vbYes;
            act();
            QCOMPARE(p.endRequests, 1);
            return;
        } else {
            // Background Color asks first; Cancel changes nothing.
            p.host.answers << vbCancel;
            act();
            QVERIFY(acted);
            QCOMPARE(p.host.lastTitle(), QStringLiteral("Background Color"));
        }
        // The main window came back by its own steps from a chrome window, else it was in
        // front all along below a modal window, a message box or the help window.
        const bool fromChrome = code >= CrosswordPuzzles && code <= CalendarMaker;
        const QString problem = checkMainWindow(p, !fromChrome);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(p.endRequests, 0);
    }

    // From every chrome window, every enabled top-toolbar button hands over to exactly the
    // chosen window (button 1: the main menu), opens its modal window above the window, opens
    // the web site or the window's help, or leaves; a disabled button does nothing.
    void handOver_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button");
        for (int from : chromeCodes())
            for (int button = ToolbarButtons::MainMenu; button <= ToolbarButtons::Exit; ++button)
                QTest::addRow(
                    "%s > top %s", qPrintable(windowLabel(from)), qPrintable(buttonName(button)))
                    << from << button;
    }
    void handOver()
    {
        QFETCH(int, from);
        QFETCH(int, button);
        using namespace ToolbarButtons;
        Program &p = program();
        ChromeWindow *w = openFromMain(p, from);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        const ChromeWindowParams &params = ChromeTestSeam::params(w);
        const bool enabled = button != w->ownToolbarButton()
            && (button != FamilyNamesEntry || params.handlesFamilyNames)
            && (button != SoundInformation || params.handlesSoundInformation);
        QCOMPARE(topToolbar(w)->button(button)->isEnabled(), enabled);
        const int boxes = int(p.host.boxes.size());
        bool acted = false;
        const auto act = [&] { acted = clickButton(topToolbar(w), button); };

        QString problem;
        if (!enabled || button == WebSite || button == FamilyNamesEntry
            || button == SoundInformation) {
            const auto modal = runOpeningModal(act);
            QVERIFY(acted);
            if (enabled && button != WebSite) {
                QVERIFY2(modal, "no modal window opened");
                QCOMPARE(modal->name, windowNameFor(button));
                QVERIFY(modal->active);
                QCOMPARE(modal->windowsBehind, QStringList { w->objectName() });
            } else {
                QVERIFY2(!modal, qPrintable(modal ? modal->name : QString()));
            }
            QCOMPARE(p.host.openedUrls.size(), button == WebSite ? 1 : 0);
            QCOMPARE(p.host.boxes.size(), boxes);
            QCOMPARE(shownChromeWindow(), w);
            QVERIFY(!p.main->isVisible());
            QVERIFY(inFrontAgain(w));
            // A code the window carries out itself is no hand-over: the web site's stays
            // pending (the main window treats it as nothing), a disabled button sets none.
            QCOMPARE(Cordane1::NextActivity, qint16(button == WebSite ? WebSite : 0));
        } else if (button == Help) {
            act();
            QVERIFY(acted);
            problem = checkHelp(p, w, params.helpContextId);
        } else if (button == MainMenu || button == Exit) {
            act();
            QVERIFY(acted);
            problem = checkMainWindow(p);
        } else {
            const auto modal = runOpeningModal(act);
            QVERIFY(acted);
            QVERIFY2(!modal, qPrintable(modal ? modal->name : QString()));
            problem = checkChromeWindow(p, button);
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(p.endRequests, 0);
    }

    // A late activation of the main window, arriving while the next window of a hand-over runs
    // its activation step, changes nothing: that window stays the program's active window, and
    // its own top-toolbar hand-over reaches the chosen window.
    void lateMainActivation_data()
    {
        QTest::addColumn<int>("code");
        for (int code : chromeCodes())
            QTest::addRow("%s", qPrintable(windowLabel(code))) << code;
    }
    void lateMainActivation()
    {
        QFETCH(int, code);
        Program &p = program();
        const int other = handOverTarget(code);
        ChromeWindow *from = openFromMain(p, other);
        QVERIFY2(from, qPrintable(shownWindowNames().join(u' ')));

        LateMainActivation late(windowNameFor(code), p.main);
        QVERIFY(clickButton(topToolbar(from), code));
        QVERIFY(late.posted);
        QString problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        QCOMPARE(ActivationTracker::instance().lastOwnWindow(), w);

        QVERIFY(clickButton(topToolbar(w), other));
        problem = checkChromeWindow(p, other);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(Cordane1::NextActivity, qint16(0));
    }

    // Every way out of every window: the Exit menu item, the side-toolbar Exit, the close box,
    // Esc and the top toolbar, with nothing changed (nothing asked, nothing written) or with a
    // change the window asks about (Yes saves it and leaves, No leaves without saving, Cancel
    // keeps the window). The program keeps running and the main window, or the window chosen on
    // the toolbar, comes back.
    void waysOut_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("answer");
        for (int code : oneCodePerWindow()) {
            const QString window = windowNameFor(code);
            const ChromeWindowParams *params = &paramsOf(code);
            QList<Route> routes { Route::ExitMenu, Route::CloseBox, Route::Escape,
                Route::MainMenuButton, Route::ExitButton, Route::HandOver };
            if (sideButton(*params, SidePicture::Exit))
                routes.insert(1, Route::SideExit);
            QList<QPair<Change, int>> changes { { Change::None, 0 } };
            if (sideButton(*params, SidePicture::Palette))
                changes << qMakePair(Change::PanelColor, int(vbYes))
                        << qMakePair(Change::PanelColor, int(vbNo));
            if (hasEntries(window))
                changes << qMakePair(Change::Entries, int(vbYes))
                        << qMakePair(Change::Entries, int(vbNo))
                        << qMakePair(Change::Entries, int(vbCancel));
            for (Route route : routes) {
                for (const auto &[change, answer] : changes) {
                    const QString answerName = answer == vbYes ? QStringLiteral(", Yes")
                        : answer == vbNo                       ? QStringLiteral(", No")
                        : answer == vbCancel                   ? QStringLiteral(", Cancel")
                                                               : QString();
                    QTest::addRow("%s > %s, %s%s", qPrintable(window), qPrintable(routeName(route)),
                        qPrintable(changeName(change)), qPrintable(answerName))
                        << code << int(route) << int(change) << answer;
                }
            }
        }
    }
    void waysOut()
    {
        QFETCH(int, code);
        QFETCH(int, route);
        QFETCH(int, change);
        QFETCH(int, answer);
        Program &p = program();
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QVERIFY2(makeChange(p, w, Change(change)), "the change could not be made");
        QVERIFY(activeSoon(w));

        const FolderSnapshot before = snapshot(p.env);
        const int boxes = int(p.host.boxes.size());
        if (answer)
            p.host.answers << answer;
        const int target = handOverTarget(code);
        QVERIFY2(leave(w, Route(route), target), "the way out is not there");

        const bool escapeStays = Route(route) == Route::Escape && !escapeLeaves(w->objectName());
        if (answer && !escapeStays) {
            QVERIFY2(p.host.boxes.size() > boxes, "nothing was asked");
            QVERIFY2(offers(p.host.boxes[boxes].spec, answer),
                qPrintable(QStringLiteral("the question \"%1\" has no such answer")
                               .arg(p.host.boxes[boxes].spec.text)));
            QVERIFY2(p.host.answers.isEmpty(), "the question was not asked");
        } else {
            QVERIFY2(p.host.boxes.size() == boxes,
                qPrintable(QStringLiteral("asked: %1").arg(p.host.lastText())));
            p.host.answers.clear();
        }
        const QStringList written = changedFiles(before, snapshot(p.env));
        if (answer == vbYes && !escapeStays)
            QVERIFY2(!written.isEmpty(), "Yes saved nothing");
        else
            QVERIFY2(
                written.isEmpty(), qPrintable(QStringLiteral("written: ") + written.join(u' ')));

        QString problem;
        if (escapeStays || answer == vbCancel) {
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
        using namespace ToolbarButtons;
        Program &p = program();
        for (QAction *a : { control<QAction>(p.main, "mUF"), control<QAction>(p.main, "mUSd"),
                 control<QAction>(p.main, "mHA") })
            QTest::addRow("Startfrm > %s", qPrintable(a->text().remove(u'&')))
                << 0 << a->objectName() << 0 << windowNameFor(a->property("windowIndex").toInt());
        for (int key : { FamilyNamesEntry, SoundInformation })
            QTest::addRow("Startfrm > top %s", qPrintable(buttonName(key)))
                << 0 << QString() << key << windowNameFor(key);
        for (int code : chromeCodes()) {
            ChromeWindow *w = openFromMain(p, code);
            if (!w)
                continue;
            const QString from = windowLabel(code);
            for (int key : { FamilyNamesEntry, SoundInformation })
                if (topToolbar(w)->button(key)->isEnabled())
                    QTest::addRow("%s > top %s", qPrintable(from), qPrintable(buttonName(key)))
                        << code << QString() << key << windowNameFor(key);
            for (const SideToolbarButton &b : ChromeTestSeam::params(w).sideButtons) {
                const int key = b.picture == SidePicture::Sound ? SoundInformation
                    : b.picture == SidePicture::FamilyNames     ? FamilyNamesEntry
                                                                : 0;
                if (!key)
                    continue;
                QTest::addRow("%s > side %s", qPrintable(from), qPrintable(b.toolTip))
                    << code << QString() << -b.index << windowNameFor(key);
                if (QAction *item = sideToolbar(w)->defaultAction(b.index))
                    QTest::addRow(
                        "%s > menu %s", qPrintable(from), qPrintable(item->text().remove(u'&')))
                        << code << item->objectName() << 0 << windowNameFor(key);
            }
            for (const QString &name : { QStringLiteral("mUB"), QStringLiteral("mUR") })
                if (auto *item = w->findChild<QAction *>(name))
                    QTest::addRow(
                        "%s > menu %s", qPrintable(from), qPrintable(item->text().remove(u'&')))
                        << code << name << 0 << QStringLiteral("Backup1");
            closeBox(w);
        }
    }
    void modalWindows()
    {
        QFETCH(int, code);
        QFETCH(QString, item);
        QFETCH(int, button);
        QFETCH(QString, modal);
        Program &p = program();
        if (item == QLatin1String("mUB"))
            giveBackupData(p);
        QWidget *place = p.main;
        if (code) {
            place = openFromMain(p, code);
            QVERIFY2(place, qPrintable(shownWindowNames().join(u' ')));
        }
        bool acted = false;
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
                if (!chooseMenuItem(window, QStringLiteral("mH"))) {
                    pressKey(window, Qt::Key_F1);
                }
                if (p.host.helpTopics.size() == asked) {
                    helpProblem = QStringLiteral("%1 shows no help").arg(window->objectName());
                    return;
                }
                QString why;
                helpProblem = helpReachable(&why) ? QString() : why;
                if (QWidget *help = helpWindow())
                    closeBox(help);
                if (helpProblem.isEmpty() && !inFrontAgain(window))
                    helpProblem = QStringLiteral("%1 is not active again after its help closed")
                                      .arg(window->objectName());
            });
        QVERIFY2(acted, "the place that opens the window is not there");
        QVERIFY2(seen, "no modal window opened");
        QCOMPARE(seen->name, modal);
        QVERIFY(seen->active);
        QVERIFY2(misread.isEmpty(), qPrintable(misread.join(QLatin1String("; "))));
        QCOMPARE(seen->windowsBehind, QStringList { place->objectName() });
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(place->isVisible());
        QVERIFY(inFrontAgain(place));
        // The backup window has no help topic: F1 there shows nothing.
        if (modal == QLatin1String("Backup1")) {
            QCOMPARE(helpProblem, QStringLiteral("Backup1 shows no help"));
            return;
        }
        QVERIFY2(helpProblem.isEmpty(), qPrintable(helpProblem));
    }

    // The help window from every chrome window, by each way of asking: the Help menu, the top
    // toolbar, the side toolbar and F1. It shows the window's topic above it and can take the
    // focus.
    void helpFromEveryWindow_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("how");
        QTest::newRow("Startfrm > Help > Program Overview") << 0 << QStringLiteral("menu");
        QTest::newRow("Startfrm > top 19 Help") << 0 << QStringLiteral("top");
        for (int code : chromeCodes())
            for (const QString &how : { QStringLiteral("menu"), QStringLiteral("top"),
                     QStringLiteral("side"), QStringLiteral("F1") })
                if (how != QLatin1String("side") || sideButton(paramsOf(code), SidePicture::Help))
                    QTest::addRow("%s > %s", qPrintable(windowLabel(code)), qPrintable(how))
                        << code << how;
    }
    void helpFromEveryWindow()
    {
        QFETCH(int, code);
        QFETCH(QString, how);
        Program &p = program();
        if (code == 0) {
            const bool acted = how == QLatin1String("menu")
                ? chooseMenuItem(p.main, QStringLiteral("mHI"))
                : clickButton(topToolbar(p.main), ToolbarButtons::Help);
            QVERIFY(acted);
            const QString problem = checkHelp(p, p.main, 1000);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            return;
        }
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        if (how == QLatin1String("menu")) {
            QVERIFY(helpCommand(w)->isEnabled());
            helpCommand(w)->trigger();
            settle();
        } else if (how == QLatin1String("top")) {
            QVERIFY(clickButton(topToolbar(w), ToolbarButtons::Help));
        } else if (how == QLatin1String("side")) {
            const SideToolbarButton *help
                = sideButton(ChromeTestSeam::params(w), SidePicture::Help);
            QVERIFY(help && clickButton(sideToolbar(w), help->index));
        } else {
            pressKey(w, Qt::Key_F1);
        }
        const QString problem = checkHelp(p, w, ChromeTestSeam::params(w).helpContextId);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A message box that a typed key opens answers Enter typed into it, and opens once: the key
    // that opened it is not handed on to open it again.
    void keyOpenedBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("control"); // the control typed on; empty for the focused one
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("title");
        QTest::newRow("Hangman: a letter before Start")
            << int(ToolbarButtons::HangmanGame) << QString() << QStringLiteral("a")
            << QStringLiteral("Activity Start");
        QTest::newRow("Tic-tac-toe: an answer key before a question")
            << int(ToolbarButtons::KnowledgeTicTacToe) << QStringLiteral("Command1")
            << QStringLiteral("A") << QStringLiteral("Activity Directions");
        QTest::newRow("Calendar maker: a double quote in an entry line")
            << int(ToolbarButtons::CalendarMaker) << QStringLiteral("Text1_0")
            << QStringLiteral("\"") << QStringLiteral("Calendar Maker");
    }
    void keyOpenedBoxes()
    {
        QFETCH(int, code);
        QFETCH(QString, control);
        QFETCH(QString, keys);
        QFETCH(QString, title);
        Program &p = program();
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        // Under a window manager the window has the focus once the window manager gave it.
        QVERIFY(activeSoon(w));
        QWidget *target = control.isEmpty()
            ? (w->focusWidget() ? w->focusWidget() : static_cast<QWidget *>(w))
            : w->findChild<QWidget *>(control);
        QVERIFY2(target && target->isEnabled(), qPrintable(control));
        target->setFocus();
        settle();
        const int leftOpen = p.host.boxesLeftOpen;
        p.host.answerKey = Qt::Key_Return;
        QTest::keyClicks(target, keys);
        settle();
        p.host.answerKey.reset();
        QCOMPARE(p.host.boxes.size(), 1);
        QCOMPARE(p.host.lastTitle(), title);
        QCOMPARE(p.host.boxesLeftOpen, leftOpen);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A right-button release over a control of a window whose Options menu is its popup brings
    // the menu up there, on every control but the ones listed (the parts of Qt's own widgets
    // aside: their clicks belong to their control).
    void optionsMenuOnRightClick_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("without");
        QStringList bday { QStringLiteral("Text2"), QStringLiteral("Combo1"),
            QStringLiteral("SSPanel4"), QStringLiteral("Shape2") };
        for (int i = 0; i < 16; ++i)
            bday << QStringLiteral("Image3_%1").arg(i);
        for (int i = 0; i < 4; ++i)
            bday << QStringLiteral("Command16_%1").arg(i);
        const QMap<QString, QStringList> without {
            { QStringLiteral("Hangman"),
                { QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Text1"),
                    QStringLiteral("SSPanel18"), QStringLiteral("Line1") } },
            { QStringLiteral("DateF"),
                { QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3") } },
            { QStringLiteral("Bday"), bday },
        };
        for (const ChromeWindowParams &params : allChromeWindowParams())
            if (params.optionsPopup)
                QTest::addRow("%s", qPrintable(params.windowName))
                    << openerIndex(params) << without.value(params.windowName);
    }
    void optionsMenuOnRightClick()
    {
        QFETCH(int, code);
        QFETCH(QStringList, without);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QStringList silent;
        int offering = 0;
        QList<QWidget *> controls { w->face() };
        controls << w->face()->findChildren<QWidget *>();
        for (QWidget *control : std::as_const(controls)) {
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            QTest::mouseRelease(control, Qt::RightButton, {}, QPoint(1, 1));
            if (optionsMenu(w)->isVisible())
                ++offering;
            else
                silent << name;
            optionsMenu(w)->hide();
        }
        silent.sort();
        without.sort();
        QCOMPARE(silent, without);
        QVERIFY(offering > 0);
        closeBox(w);
    }
};

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
