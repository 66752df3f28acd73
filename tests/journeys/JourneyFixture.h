#pragma once

// What the journeys through every window share: the test object's program session with the
// checks after each journey, the windows the main window opens and the help each one shows, and
// the checks of where a step left the program.

#include "Journey.h"
#include "ToolbarButtons.h"

#include <QList>
#include <QObject>
#include <QString>

class ChromeWindow;
class QWidget;

namespace journey {

// The test object of a journey test: one program for all its journeys, as a user's session is
// one; each journey starts from the main window, and a journey that leaves the program where it
// cannot get back there fails, and the program starts anew for the next.
class JourneyFixture : public QObject
{
    Q_OBJECT

public:
    static void initMain() { choosePlatform(); }

protected:
    ProgramSession m_session;
    Program &program() { return m_session.program(); }

private slots:
    // The cases are planned from the program's windows, which are known once it has started
    // (their registrations give their rows).
    void initTestCase();
    // Back at the main window for the next journey; no side-toolbar button or screen-reader
    // reading went wrong on the way there.
    void init();
    // The program can get back to its start from where the journey left it (a journey that
    // leaves it where it cannot fails, naming what it left, and the next one starts a new
    // program). In every window and every state a journey reached, and on the way back, no
    // side-toolbar button offered a command its window would not run then (its menu item
    // disabled), and a screen reader heard one control at a time as focused.
    void cleanup();
    void cleanupTestCase();
};

// The row name of a top-toolbar button: its index and its tool tip.
QString buttonName(int index);
// The codes of the main window that open a chrome window (2 to 15).
QList<int> chromeCodes();
// The row name of a chrome window: its name and what the main window opened it as.
QString windowLabel(int code);
// The window of a code is shown alone, as the active window; the main window is hidden.
QString checkChromeWindow(const Program &p, int code);
// The main window is back alone with its menu, as the active window (`afterTop`: in front
// again after a window above it closed).
QString checkMainWindow(const Program &p, bool afterTop = false);
// The help window shows a topic above the window that asked for it and can take the focus; it
// then closes and the window that asked is active again.
QString checkHelp(const Program &p, QWidget *asking, int topic);
// Opens a chrome window from the main window's toolbar and waits until it is in front; nullptr
// when it does not show, or another window stays in front, and then `why` (when given) says so.
ChromeWindow *openFromMain(Program &p, int code, QString *why = nullptr);
// The window a hand-over from a window goes to: the first other activity.
int handOverTarget(int code);

// The help each window shows: the code the main window opens it by, its help topic, and the
// index of its side-toolbar Help button (0: it has none).
struct HelpPlace
{
    int code;
    int topic;
    int sideHelp;
};
inline constexpr HelpPlace HelpPlaces[] = {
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

// An activity and the keys of the main window's menu that open it.
struct ActivityKeys
{
    int code;
    const char *opening;
    const char *menu; // the main window's menu those keys open
};
inline constexpr ActivityKeys Activities[] = {
    { ToolbarButtons::CrosswordPuzzles, "Alt+A C", "mA" },
    { ToolbarButtons::FamousQuotes, "Alt+A F", "mA" },
    { ToolbarButtons::HangmanGame, "Alt+A H", "mA" },
    { ToolbarButtons::KnowledgeTicTacToe, "Alt+A K", "mA" },
    { ToolbarButtons::MatchingGame1, "Alt+A 1", "mA" },
    { ToolbarButtons::MatchingGame2, "Alt+A 2", "mA" },
    { ToolbarButtons::WordScrambler, "Alt+A W", "mA" },
    { ToolbarButtons::BirthyearInformation, "Alt+V B", "mT" },
    { ToolbarButtons::GeneralThoughts, "Alt+V G", "mT" },
    { ToolbarButtons::HumorousThoughts, "Alt+V H", "mT" },
    { ToolbarButtons::DailyPlanner, "Alt+V T", "mT" },
    { ToolbarButtons::ToDoList, "Alt+V D", "mT" },
    { ToolbarButtons::DateFunction, "Alt+V U", "mT" },
    { ToolbarButtons::CalendarMaker, "Alt+V C", "mT" },
};

} // namespace journey
