// Journeys into the program's windows, as a user moves through it: from the main window to every
// window, and from every window to every other through its top toolbar, also when the window
// manager's activations arrive late. The rows are fixed tables of what a user finds: the
// windows and the buttons and menu items that open them; a window that lost one of them fails
// its row instead of dropping it.
#include "ActivationTracker.h"
#include "Cordane1.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// Whether the window a code opens carries out top-toolbar button 16 (family names) or 17 (sound
// settings) itself; elsewhere the button is disabled.
bool handlesItself(int code, int button)
{
    using namespace ToolbarButtons;
    const bool matching = code == MatchingGame1 || code == MatchingGame2;
    if (button == FamilyNamesEntry)
        return matching;
    return button == SoundInformation
        && (matching || code == WordScrambler || code == HangmanGame || code == FamousQuotes
            || code == KnowledgeTicTacToe);
}

// The help topic of the window a code opens.
int helpTopicOf(int code)
{
    for (const HelpPlace &place : HelpPlaces)
        if (place.code == code)
            return place.topic;
    return -1;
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

class TestJourneys : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Every Activities, Veskel and Utilities item, About and the help of the main window, and
    // every top-toolbar button opens exactly its window (shown alone and active, the main
    // window hidden) or its modal window above the main window, which then closes and gives the
    // main window back.
    void fromTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code"); // what the item opens; 0: the background colour question
        using namespace ToolbarButtons;
        const struct
        {
            const char *row;
            const char *item;
            int code;
        } items[] = {
            { "Activities > Crossword Puzzles", "mAC", CrosswordPuzzles },
            { "Activities > Famous Quotes", "mAQ", FamousQuotes },
            { "Activities > Hangman", "mAH", HangmanGame },
            { "Activities > Knowledge Tic-Tac-Toe", "mAK", KnowledgeTicTacToe },
            { "Activities > Matching Game Level 1", "mAG1", MatchingGame1 },
            { "Activities > Matching Game Level 2", "mAG2", MatchingGame2 },
            { "Activities > Word Scrambler", "mAW", WordScrambler },
            { "Veskel > Birthyear Information", "mTB", BirthyearInformation },
            { "Veskel > General Thoughts", "mTG", GeneralThoughts },
            { "Veskel > Humorous Thoughts", "mTH", HumorousThoughts },
            { "Veskel > The Daily Planner", "mTP", DailyPlanner },
            { "Veskel > To Do List", "mTMaker", ToDoList },
            { "Veskel > Date Function", "mTDate", DateFunction },
            { "Veskel > Calendar Maker", "mTCal", CalendarMaker },
            { "Utilities > Background Color", "mUBC", 0 },
            { "Utilities > Family Names Entry", "mUF", FamilyNamesEntry },
            { "Utilities > Sound Information", "mUSd", SoundInformation },
            { "Help > About", "mHA", AboutWindow },
            { "Help > Program Overview", "mHI", Help },
        };
        for (const auto &i : items)
            QTest::newRow(i.row) << QString::fromLatin1(i.item) << i.code;
        for (int key = CrosswordPuzzles; key <= Exit; ++key)
            QTest::addRow("top %s", qPrintable(buttonName(key))) << QString() << key;
    }
    void fromTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        Program &p = program();
        Outcome acted { QStringLiteral("the step was not taken") };
        const auto act = [&] {
            acted = item.isEmpty() ? clickButton(topToolbar(p.main), code)
                                   : chooseMenuItem(p.main, item);
        };
        using namespace ToolbarButtons;
        if (code >= CrosswordPuzzles && code <= CalendarMaker) {
            const auto modal = runOpeningModal(act);
            VERIFY_STEP(acted);
            QVERIFY2(!modal, qPrintable(modal ? modal->name : QString()));
            const QString problem = checkChromeWindow(p, code);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            VERIFY_STEP(closeBox(shownChromeWindow()));
        } else if (code == FamilyNamesEntry || code == SoundInformation || code == AboutWindow) {
            const auto modal = runOpeningModal(act);
            VERIFY_STEP(acted);
            QVERIFY2(modal, "no modal window opened");
            QVERIFY2(modal->closeBoxFailed.isEmpty(), qPrintable(modal->closeBoxFailed));
            QCOMPARE(modal->name, windowNameFor(code));
            QVERIFY(modal->active);
            QCOMPARE(modal->windowsBehind, QStringList { QStringLiteral("Startfrm") });
            for (int key = CrosswordPuzzles; key <= Exit; ++key)
                QVERIFY2(toolbarButton(topToolbar(p.main), key)->isEnabled(),
                    qPrintable(buttonName(key)));
        } else if (code == WebSite) {
            act();
            VERIFY_STEP(acted);
            QCOMPARE(p.host.openedUrls.size(), 1);
        } else if (code == Help) {
            act();
            VERIFY_STEP(acted);
            const QString problem = checkHelp(p, p.main, 1000);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        } else if (code == Exit) {
            // No keeps the program running; Yes ends it.
            p.host.answers << MsgAnswer::No;
            act();
            VERIFY_STEP(acted);
            QCOMPARE(p.host.lastTitle(), QStringLiteral("Exit"));
            QCOMPARE(p.endRequests, 0);
            const QString problem = checkMainWindow(p);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            p.host.answers << MsgAnswer::Yes;
            act();
            QCOMPARE(p.endRequests, 1);
            return;
        } else {
            // Background Color asks first; Cancel changes nothing.
            p.host.answers << MsgAnswer::Cancel;
            act();
            VERIFY_STEP(acted);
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
        // Only the window's own button is disabled, and 16 and 17 where it does not carry
        // them out (the matching game's other level and the other thoughts are hand-overs).
        const bool ownButton = button == from;
        const bool enabled = button == MainMenu
            || (!ownButton && button != FamilyNamesEntry && button != SoundInformation)
            || handlesItself(from, button);
        QCOMPARE(toolbarButton(topToolbar(w), button)->isEnabled(), enabled);
        const int boxes = int(p.host.boxes.size());
        Outcome acted { QStringLiteral("the step was not taken") };
        const auto act = [&] { acted = clickButton(topToolbar(w), button); };

        QString problem;
        if (!enabled || button == WebSite || button == FamilyNamesEntry
            || button == SoundInformation) {
            const auto modal = runOpeningModal(act);
            VERIFY_STEP(acted);
            if (enabled && button != WebSite) {
                QVERIFY2(modal, "no modal window opened");
                QVERIFY2(modal->closeBoxFailed.isEmpty(), qPrintable(modal->closeBoxFailed));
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
            const QString inFront = checkInFrontAgain(w);
            QVERIFY2(inFront.isEmpty(), qPrintable(inFront));
            // A code the window carries out itself is no hand-over: the web site's stays
            // pending (the main window treats it as nothing), a disabled button sets none.
            QCOMPARE(Cordane1::NextActivity, qint16(button == WebSite ? WebSite : 0));
        } else if (button == Help) {
            act();
            VERIFY_STEP(acted);
            problem = checkHelp(p, w, helpTopicOf(from));
        } else if (button == MainMenu || button == Exit) {
            act();
            VERIFY_STEP(acted);
            problem = checkMainWindow(p);
        } else {
            const auto modal = runOpeningModal(act);
            VERIFY_STEP(acted);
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
        VERIFY_STEP(clickButton(topToolbar(from), code));
        QVERIFY(late.posted);
        QString problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        QCOMPARE(ActivationTracker::instance().lastOwnWindow(), w);

        VERIFY_STEP(clickButton(topToolbar(w), other));
        problem = checkChromeWindow(p, other);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(Cordane1::NextActivity, qint16(0));
    }
};

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
