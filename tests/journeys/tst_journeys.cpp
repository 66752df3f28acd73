// Journeys through the whole program, as a user moves through it: from the main window to every
// window, from every window to every other through its top toolbar, every way out of every
// window with and without unsaved changes, and every modal window and the help window from each
// place that opens them. The rows are fixed tables of what a user finds: the windows, the
// buttons and menu items that open them and leave them, and the help topic each one shows; a
// window that lost one of them fails its row instead of dropping it.
#include "ActivationTracker.h"
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FocusReading.h"
#include "FrameControls.h"
#include "Journey.h"
#include "PlannerFiles.h"
#include "ScreenReader.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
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
        codes << c;
    return codes;
}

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
    if (w->objectName() != want || ChromeTestSeam::ownToolbarButton(w) != code)
        return QStringLiteral("%1 (own button %2) shown, %3 expected")
            .arg(w->objectName())
            .arg(ChromeTestSeam::ownToolbarButton(w))
            .arg(windowLabel(code));
    if (p.main->isVisible())
        return QStringLiteral("the main window is still shown beside %1").arg(want);
    if (shownWindows().size() != 1)
        return QStringLiteral("more windows are shown: %1").arg(shownWindowNames().join(u' '));
    if (!activeSoon(w))
        return QStringLiteral("%1 is not the active window").arg(want);
    if (const QStringList misread = misreadTexts(w); !misread.isEmpty())
        return misread.join(QLatin1String("; "));
    if (const QStringList nameless = screenreader::namelessControls(w); !nameless.isEmpty())
        return QStringLiteral("%1 reads controls without a name: %2")
            .arg(want, nameless.join(QLatin1String(", ")));
    checkAfterStep(QStringLiteral("opening ") + want);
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
// `palette`); false when the step did not take.
bool makeChange(Program &p, ChromeWindow *w, Change change, int palette)
{
    switch (change) {
    case Change::None:
        return true;
    case Change::PanelColor: {
        if (!palette)
            return false;
        p.host.answers << MsgAnswer::Yes;
        p.host.colorAnswers << QColor(0x33, 0x99, 0x66);
        const bool clicked = clickButton(sideToolbar(w), palette);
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

// Leaves a window by a route (its side Exit is button `sideExit`); false when the route is not
// there to take.
bool leave(ChromeWindow *w, Route route, int handOverTo, int sideExit)
{
    switch (route) {
    case Route::ExitMenu:
        return chooseMenuItem(w, exitMenuItem(w));
    case Route::SideExit:
        return sideExit && clickButton(sideToolbar(w), sideExit);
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

// Where a window stands and how large it is, for a report.
QString placeOf(const QWidget *w)
{
    return QStringLiteral("%1 at %2,%3 %4x%5%6")
        .arg(w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->isMaximized() ? QLatin1String(" maximized") : QLatin1String(""));
}

// The smaller display's bounds: 12000 by 9000 twips (800 by 600 pixels) centred on the screen
// (within the frame a window manager puts around it).
bool inSmallerDisplayBounds(const QWidget *w)
{
    const QPoint off = w->geometry().center() - w->screen()->geometry().center();
    return w->size() == QSize(800, 600) && qAbs(off.x()) <= 40 && qAbs(off.y()) <= 40;
}

// The full screen display: the main window maximized, as wide as the screen's free area.
bool inFullScreenBounds(const QWidget *w)
{
    return w->isMaximized()
        && w->frameGeometry().width() == w->screen()->availableGeometry().width();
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

// The help each window shows: the code the main window opens it by, its help topic, and the
// index of its side-toolbar Help button (0: it has none).
struct HelpPlace
{
    int code;
    int topic;
    int sideHelp;
};
const HelpPlace HelpPlaces[] = {
    { ToolbarButtons::CrosswordPuzzles, 2002, 4 },
    { ToolbarButtons::FamousQuotes, 2020, 5 },
    { ToolbarButtons::HangmanGame, 2005, 3 },
    { ToolbarButtons::KnowledgeTicTacToe, 2008, 3 },
    { ToolbarButtons::MatchingGame1, 2006, 4 },
    { ToolbarButtons::MatchingGame2, 2006, 4 },
    { ToolbarButtons::WordScrambler, 2010, 6 },
    { ToolbarButtons::BirthyearInformation, 2001, 5 },
    { ToolbarButtons::GeneralThoughts, 2007, 6 },
    { ToolbarButtons::HumorousThoughts, 2007, 6 },
    { ToolbarButtons::DailyPlanner, 2003, 9 },
    { ToolbarButtons::ToDoList, 2009, 8 },
    { ToolbarButtons::DateFunction, 2004, 0 },
    { ToolbarButtons::CalendarMaker, 3080, 4 },
};

// The help topic of the window a code opens.
int helpTopicOf(int code)
{
    for (const HelpPlace &place : HelpPlaces)
        if (place.code == code)
            return place.topic;
    return -1;
}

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

// The first window a user opens after start and a modal window it offers, with the share of
// the main window's width and height the modal window takes (0: its own designed size).
struct FirstWindowModal
{
    const char *row;
    int code;
    const char *item; // a menu item, or empty for the side button
    int sideButton;
    const char *modal;
    double widthShare;
    double heightShare;
};
const FirstWindowModal FirstWindowModals[] = {
    { "Form6 > side 5 Sound", ToolbarButtons::WordScrambler, "", 5, "Form2", 0, 0 },
    { "Hangman > side 2 Sound", ToolbarButtons::HangmanGame, "", 2, "Form2", 0, 0 },
    { "Form44 > side 4 Sound", ToolbarButtons::FamousQuotes, "", 4, "Form2", 0, 0 },
    { "Form9 > side 2 Sound", ToolbarButtons::KnowledgeTicTacToe, "", 2, "Form2", 0, 0 },
    { "Form3 > menu Family Names Entry", ToolbarButtons::MatchingGame1, "mONames", 0, "Form12",
        0.44, 0.67 },
    { "Zcalandar1 > menu Restore", ToolbarButtons::DailyPlanner, "mUR", 0, "Backup1", 0.6, 0.712 },
    { "ToDo1 > menu Restore", ToolbarButtons::ToDoList, "mUR", 0, "Backup1", 0.6, 0.712 },
};

// Where each shown control of a window stands, in the window, with its name for the report.
using ControlPlaces = QMap<QWidget *, QRect>;
ControlPlaces controlPlaces(QWidget *window)
{
    ControlPlaces places;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (c->isVisible())
            places.insert(c, QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
    return places;
}
// The controls shown both times that stand elsewhere the second time.
QStringList movedControls(const ControlPlaces &before, const ControlPlaces &after)
{
    QStringList moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend() || *now == it.value())
            continue;
        moved << QStringLiteral("%1 %2 from %3,%4 to %5,%6")
                     .arg(QString::fromLatin1(it.key()->metaObject()->className()),
                         it.key()->objectName())
                     .arg(it.value().x())
                     .arg(it.value().y())
                     .arg(now->x())
                     .arg(now->y());
    }
    return moved;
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
        (void)takeFocusReadingFaults();
    }
    // In every window and every state a journey reached, no side-toolbar button offered a
    // command its window would not run then (its menu item disabled), and a screen reader heard
    // one control at a time as focused.
    void cleanup()
    {
        const QStringList faults = takeSideButtonFaults() + takeFocusReadingFaults();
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
            p.host.answers << MsgAnswer::No;
            act();
            QVERIFY(acted);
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
        // Only the window's own button is disabled, and 16 and 17 where it does not carry
        // them out (the matching game's other level and the other thoughts are hand-overs).
        const bool ownButton = button == from;
        const bool enabled = button == MainMenu
            || (!ownButton && button != FamilyNamesEntry && button != SoundInformation)
            || handlesItself(from, button);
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
            problem = checkHelp(p, w, helpTopicOf(from));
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
        QVERIFY2(makeChange(p, w, Change(change), palette), "the change could not be made");
        QVERIFY(activeSoon(w));

        const FolderSnapshot before = snapshot(p.env);
        const int boxes = int(p.host.boxes.size());
        if (answer)
            p.host.answers << *answer;
        const int target = handOverTarget(code);
        QVERIFY2(leave(w, Route(route), target, sideExit), "the way out is not there");

        const bool escapeStays = Route(route) == Route::Escape && !escapeLeaves(w->objectName());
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
                if (p.host.helpTopics.last() != topic) {
                    helpProblem = QStringLiteral("%1 shows help topic %2, not %3")
                                      .arg(window->objectName())
                                      .arg(p.host.helpTopics.last())
                                      .arg(topic);
                    if (QWidget *help = helpWindow())
                        closeBox(help);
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
        // A window without a help topic (the backup window): F1 there shows nothing.
        if (topic == 0) {
            QCOMPARE(helpProblem, QStringLiteral("%1 shows no help").arg(modal));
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
            const bool acted = how == QLatin1String("menu")
                ? chooseMenuItem(p.main, QStringLiteral("mHI"))
                : clickButton(topToolbar(p.main), ToolbarButtons::Help);
            QVERIFY(acted);
            const QString problem = checkHelp(p, p.main, topic);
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
            QCOMPARE(sideToolbar(w)->button(sideHelp)->toolTip(), QStringLiteral("Help"));
            QVERIFY(clickButton(sideToolbar(w), sideHelp));
        } else {
            pressKey(w, Qt::Key_F1);
        }
        const QString problem = checkHelp(p, w, topic);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The smaller display, chosen after a start in the full screen display, gives the main
    // window 12000 by 9000 twips (800 by 600 pixels) centred on the screen, and keeps them when
    // the window manager's late answers arrive; a window opened after it takes the same bounds.
    void smallerDisplayAfterStart()
    {
        m_session.end();
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        const QPoint centre = p.main->screen()->geometry().center();
        const auto centred = [&](const QWidget *w) {
            const QPoint off = w->geometry().center() - centre;
            return w->size() == QSize(800, 600) && qAbs(off.x()) <= 40 && qAbs(off.y()) <= 40;
        };
        QVERIFY(chooseMenuItem(p.main, QStringLiteral("mOPS")));
        // The place is read once the window manager has answered the choice (until then the
        // window stands where it was asked to, not yet where the window manager put it).
        QVERIFY(QTest::qWaitFor(
            [&] { return !StartfrmTestSeam::awaitingWindowManager(p.main); }, 10000));
        QVERIFY2(shownSoon([&] { return centred(p.main); }),
            qPrintable(QStringLiteral("the main window is at %1,%2 %3x%4")
                           .arg(p.main->x())
                           .arg(p.main->y())
                           .arg(p.main->width())
                           .arg(p.main->height())));
        QVERIFY(!QTest::qWaitFor([&] { return !centred(p.main); }, headless() ? 0 : 1000));
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::SmallerDisplay));

        ChromeWindow *w = openFromMain(p, ToolbarButtons::CrosswordPuzzles);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QVERIFY(shownSoon([&] { return centred(w); }));
        closeBox(w);
        const QString problem = checkMainWindow(p);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(centred(p.main));
        // The journeys after this one start in the full screen display again.
        m_session.end();
    }

    // Whichever window hands over, the next one takes the main window's place and size, and the
    // main window comes back to the place of the window that closes: chains of two activities,
    // the first opened from the main window's toolbar and the second from the first one's, in
    // both displays, every window once the second of a chain. The windows keep that place when
    // the window manager's late answers arrive, and nothing in a chain changes the display or
    // stores one.
    void chainsOfActivities_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        using namespace ToolbarButtons;
        const QList<int> codes = chromeCodes();
        // The smaller display's rows first: the journeys after these find the full one again.
        for (const bool smaller : { true, false }) {
            const char *display = smaller ? "smaller display" : "full screen display";
            for (qsizetype i = 0; i < codes.size(); ++i) {
                // The first window of a chain is another one, half the table away.
                int first = codes[(i + codes.size() / 2) % codes.size()];
                if (windowNameFor(first) == windowNameFor(codes[i]))
                    first = codes[(i + codes.size() / 2 + 1) % codes.size()];
                QTest::addRow("%s: %s > %s", display, qPrintable(windowLabel(first)),
                    qPrintable(windowLabel(codes[i])))
                    << smaller << first << codes[i];
            }
            for (const auto &[first, second] : { std::pair { FamousQuotes, WordScrambler },
                     std::pair { HangmanGame, DateFunction } })
                QTest::addRow("%s: %s > %s", display, qPrintable(windowLabel(first)),
                    qPrintable(windowLabel(second)))
                    << smaller << int(first) << int(second);
        }
    }
    void chainsOfActivities()
    {
        QFETCH(bool, smaller);
        QFETCH(int, first);
        QFETCH(int, second);
        const qint16 display = smaller ? Cordane1::SmallerDisplay : Cordane1::FullScreenDisplay;
        const QString stored = smaller ? QStringLiteral("Yes") : QStringLiteral("No");
        (void)program();
        if (Cordane1::DisplayMode != display)
            m_session.restart(
                [&] { (void)SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, stored); });
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, display);
        const auto inItsPlace = [&](const QWidget *w) {
            return smaller ? inSmallerDisplayBounds(w) : inFullScreenBounds(w);
        };
        QVERIFY2(shownSoon([&] { return inItsPlace(p.main); }), qPrintable(placeOf(p.main)));
        const QRect place = p.main->geometry();
        // A window stands in the main window's place, and stays there.
        const auto keepsPlace = [&](const QWidget *w) {
            const auto there = [&] { return w->isVisible() && w->geometry() == place; };
            return shownSoon(there)
                && !QTest::qWaitFor([&] { return !there(); }, headless() ? 0 : 500);
        };
        const auto report = [&](const QWidget *w) {
            return QStringLiteral("%1, the main window's place %2,%3 %4x%5")
                .arg(placeOf(w))
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        };

        QVERIFY(clickButton(topToolbar(p.main), first));
        QString problem = checkChromeWindow(p, first);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        QVERIFY2(keepsPlace(w), qPrintable(report(w)));

        QVERIFY(clickButton(topToolbar(w), second));
        problem = checkChromeWindow(p, second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        w = shownChromeWindow();
        QVERIFY2(keepsPlace(w), qPrintable(report(w)));

        QVERIFY(clickButton(topToolbar(w), ToolbarButtons::Exit));
        problem = checkMainWindow(p);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(keepsPlace(p.main) && inItsPlace(p.main), qPrintable(report(p.main)));
        QCOMPARE(Cordane1::DisplayMode, display);
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord), stored);
    }

    // The first window opened after start in the full screen display keeps every control where
    // it stood when one of its modal windows has opened and closed, and the modal window takes
    // its size and place from the main window as it was shown (the first window's own bounds),
    // not from the bounds a window manager gives the hidden main window for leaving the
    // maximized state.
    void firstWindowAroundAModal_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("sideButton");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<double>("widthShare");
        QTest::addColumn<double>("heightShare");
        for (const FirstWindowModal &row : FirstWindowModals)
            QTest::newRow(row.row)
                << row.code << QString::fromLatin1(row.item) << row.sideButton
                << QString::fromLatin1(row.modal) << row.widthShare << row.heightShare;
    }
    void firstWindowAroundAModal()
    {
        QFETCH(int, code);
        QFETCH(QString, item);
        QFETCH(int, sideButton);
        QFETCH(QString, modal);
        QFETCH(double, widthShare);
        QFETCH(double, heightShare);
        m_session.end();
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        // The user clicks once the main window is shown as large as the screen allows.
        QVERIFY(shownSoon([&] {
            return p.main->frameGeometry().width() == p.main->screen()->availableGeometry().width();
        }));
        QVERIFY(clickButton(topToolbar(p.main), code));
        const QString problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        // The window manager's answers to the hidden main window arrive meanwhile.
        const ControlPlaces before = controlPlaces(w);
        const auto stayPut = [&] {
            (void)QTest::qWaitFor(
                [&] { return !movedControls(before, controlPlaces(w)).isEmpty(); },
                headless() ? 0 : 500);
            return movedControls(before, controlPlaces(w));
        };
        const QStringList movedAtOnce = stayPut();
        QVERIFY2(movedAtOnce.isEmpty(), qPrintable(movedAtOnce.join(QLatin1String("; "))));
        const QRect shown = w->geometry();

        QRect modalBounds;
        int modalBorder = 0;
        bool acted = false;
        const auto seen = runOpeningModal(
            [&] {
                acted = item.isEmpty() ? clickButton(sideToolbar(w), sideButton)
                                       : chooseMenuItem(w, item);
            },
            [&](QWidget *window) {
                modalBounds = window->geometry();
                modalBorder = modalBounds.x() - window->frameGeometry().x();
            });
        QVERIFY2(acted, "the place that opens the window is not there");
        QVERIFY2(seen, "no modal window opened");
        QCOMPARE(seen->name, modal);
        // Centred across the window it came from (placed by its outer corner, its inside stands
        // right of the centre by its frame's left border, and by up to a pixel more where the
        // centre falls on a half pixel); as large as its share of that window.
        const QString where = QStringLiteral("%1 stands at %2,%3 %4x%5 over %6,%7 %8x%9")
                                  .arg(modal)
                                  .arg(modalBounds.x())
                                  .arg(modalBounds.y())
                                  .arg(modalBounds.width())
                                  .arg(modalBounds.height())
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(shown.width())
                                  .arg(shown.height());
        QVERIFY2(qAbs(modalBounds.center().x() - shown.center().x() - modalBorder) <= 1,
            qPrintable(where));
        if (widthShare > 0) {
            QVERIFY2(qAbs(modalBounds.width() - qRound(shown.width() * widthShare)) <= 1,
                qPrintable(where));
            QVERIFY2(qAbs(modalBounds.height() - qRound(shown.height() * heightShare)) <= 1,
                qPrintable(where));
        }

        QVERIFY(inFrontAgain(w));
        const QStringList moved = stayPut();
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String("; "))));
        QCOMPARE(w->geometry(), shown);
        // The journeys after this one start from a program of their own.
        m_session.end();
    }

    // A screen reader reaches the hidden main window's toolbar too. Pressed there while an
    // activity window is shown, a button does nothing: no window opens past the questions the
    // shown window asks before it hands over (the planner's unsaved rows).
    void hiddenMainToolbarIsInert()
    {
        Program &p = program();
        ChromeWindow *w = openFromMain(p, ToolbarButtons::DailyPlanner);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        Toolbar *hidden = topToolbar(p.main);
        QWidget *button = hidden->widgetForAction(hidden->button(ToolbarButtons::CalendarMaker));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
        QVERIFY(read && read->actionInterface());
        read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press holds the button down and clicks it a moment later.
        auto *pressed = qobject_cast<QAbstractButton *>(button);
        QVERIFY(pressed);
        QVERIFY(QTest::qWaitFor([&] { return !pressed->isDown(); }));
        settle();
        QCOMPARE(shownWindowNames(), QStringList { w->objectName() });
        QCOMPARE(Cordane1::NextActivity, qint16(0));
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
        // The windows whose Options menu is their right-click popup (the planner, the to-do
        // list and the thoughts window have popups of their own, the calendar maker none).
        using namespace ToolbarButtons;
        for (int code : { CrosswordPuzzles, WordScrambler, HangmanGame, FamousQuotes,
                 KnowledgeTicTacToe, MatchingGame1, DateFunction, BirthyearInformation })
            QTest::addRow("%s", qPrintable(windowNameFor(code)))
                << code << without.value(windowNameFor(code));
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

    // One control at a time reads as focused, in every window: as it opens, as the Tab key
    // takes the focus from control to control through the whole window, and as each control
    // that takes the focus gets it (as a click gives it).
    void oneFocusedControlInEveryWindow_data()
    {
        QTest::addColumn<int>("code");
        for (int code : chromeCodes())
            QTest::newRow(qPrintable(windowLabel(code))) << code;
    }
    void oneFocusedControlInEveryWindow()
    {
        QFETCH(int, code);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QStringList faults;
        const auto look = [&faults, w](const QString &step) {
            const QString fault = focusreading::focusFault(w);
            if (!fault.isEmpty())
                faults << step + QStringLiteral(": ") + fault;
        };
        look(QStringLiteral("opened"));
        QList<QWidget *> reached;
        for (int i = 0; i < 60; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != w || reached.contains(focus))
                break;
            reached << focus;
            pressKey(w, Qt::Key_Tab);
            look(QStringLiteral("Tab from ") + focus->objectName());
        }
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (QApplication::activeModalWidget() || !w->isVisible())
                break;
            if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::ClickFocus)
                || c->focusProxy())
                continue;
            c->setFocus(Qt::MouseFocusReason);
            settle();
            look(QStringLiteral("focus given to ") + c->objectName());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(";\n"))));
        if (w->isVisible())
            closeBox(w);
    }

    // A screen reader reads each drop-down list by what it is; the entry it shows is its value,
    // and choosing another entry leaves the name as it was.
    void listsAreReadByWhatTheyAre_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        using namespace ToolbarButtons;
        QTest::newRow("date function month") << int(DateFunction) << "Combo1"
                                             << "Month";
        QTest::newRow("date function day") << int(DateFunction) << "Combo2"
                                           << "Day";
        QTest::newRow("date function year") << int(DateFunction) << "Combo3"
                                            << "Year";
        QTest::newRow("birth year") << int(BirthyearInformation) << "Combo1"
                                    << "Birth Year";
        QTest::newRow("planner time") << int(DailyPlanner) << "Combo1"
                                      << "Time picker";
        QTest::newRow("to-do names") << int(ToDoList) << "Combo1"
                                     << "Remembered item names";
    }
    void listsAreReadByWhatTheyAre()
    {
        QFETCH(int, code);
        QFETCH(QString, list);
        QFETCH(QString, name);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        auto *box = control<QComboBox>(w, list);
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reading);
        QCOMPARE(reading->text(QAccessible::Name), name);
        if (box->count() > 1) {
            box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
            QCOMPARE(reading->text(QAccessible::Name), name);
            QCOMPARE(reading->text(QAccessible::Value),
                box->isEditable() ? box->lineEdit()->text() : box->currentText());
        }
        closeBox(w);
    }
};

QTEST_MAIN(TestJourneys)
#include "tst_journeys.moc"
