#pragma once

// The whole program as a user meets it: started as main() starts it (the content files, every
// registered window, the main window loaded and shown), with the fake host answering the
// questions and the program's own help window. The steps below act as a user does: a click on
// a toolbar button, a menu command, a key, the window manager's close box. Like the user's input
// they are made of (UserInput.h), they fail no test themselves: each says why it could not be
// taken, and the journey fails there with the reason (VERIFY_STEP).

#include "FakeHost.h"
#include "QtHost.h"
#include "UserInput.h"
#include "WindowSteps.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;
#include <memory>
#include <optional>

class ChromeWindow;
class QAction;
class Startfrm;
struct ChromeWindowParams;

namespace pastimo {
class Toolbar;
}

namespace journey {

using userInput::Outcome;

// The fake host with the real help window: help opens the program's help window as it does for
// a user, and the topic is recorded. With `realDialogs` set, the colour, font, print, page setup
// and PDF file dialogs are the program's own as well, shown as it shows them to a user, and a
// printer is there unless `noPrinter` is set (the print dialog can then print into a file).
class JourneyHost : public FakeHost
{
public:
    bool realDialogs = false;

    void showHelp(int contextId, QWidget *parent = nullptr) override;
    std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent = nullptr) override;
    std::optional<pastimo::FontChoice> chooseFont(
        const pastimo::FontChoice &initial, QWidget *parent = nullptr) override;
    pastimo::PrintOutcome printOnPrinter(const pastimo::PrintDocument &document,
        QWidget *parent = nullptr,
        pastimo::PrinterChoice choice = pastimo::PrinterChoice::InDialog) override;
    QString choosePdfFile(const QString &suggested, QWidget *parent = nullptr) override;
    std::optional<QPageLayout> pageSetup(
        const QPageLayout &layout, QWidget *parent = nullptr) override;

private:
    pastimo::QtHost m_real;
};

// The files of the program folder and their bytes, to tell what a step wrote.
using FolderSnapshot = QMap<QString, QByteArray>;
FolderSnapshot snapshot(const TestEnvironment &env);
// The names of the files that differ between two snapshots (added, removed or changed).
QStringList changedFiles(const FolderSnapshot &before, const FolderSnapshot &after);

// The program, started once: the main window shown, every window registered.
class Program
{
public:
    // `beforeStart` runs in the program folder, with the content in it, before the program
    // starts (files a journey needs there at start-up).
    explicit Program(const std::function<void()> &beforeStart = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    TestEnvironment env;
    JourneyHost host;
    Startfrm *main = nullptr;
    // How often Exit asked to end the program (the journeys answer No unless they say Yes).
    int endRequests = 0;

    // Brings the program back to where it started, for the next journey: the main window alone
    // (the windows keep their fields, as in a running program) and the active window, the
    // program folder's files as they were, nothing recorded by the host. Each window it closes
    // is a step checked as the journeys' steps are (checkAfterStep). Says what was left when
    // that cannot be done (a modal window open, a window that does not close or another window
    // shown, a hand-over still pending, a file that cannot be restored, the main window not
    // shown or not the active window), empty when it was done: the program is then to be
    // started anew.
    [[nodiscard]] QString backToStart();

private:
    FolderSnapshot m_start;
};

// One program for all the cases of a test, as a user's session is one: started when a case
// first asks for it, and started anew when a case could not bring it back to its start.
class ProgramSession
{
public:
    Program &program()
    {
        if (!m_program)
            m_program = std::make_unique<Program>();
        return *m_program;
    }
    // Starts the program anew; `beforeStart` runs in its folder first.
    Program &restart(const std::function<void()> &beforeStart)
    {
        m_program.reset();
        m_program = std::make_unique<Program>(beforeStart);
        return *m_program;
    }
    // Between cases: the program back at its start, or ended when it cannot get there, so that
    // the next case starts a new one. What kept it from its start (empty when nothing did, or
    // when no program runs): the case that left it so fails with it.
    [[nodiscard]] QString backToStart()
    {
        if (!m_program)
            return {};
        QString left = m_program->backToStart();
        if (!left.isEmpty())
            end();
        return left;
    }
    void end() { m_program.reset(); }

private:
    std::unique_ptr<Program> m_program;
};

// The index of the main window's top-toolbar button (or menu code) that opens a chrome window
// of the window table: its own button (the first of the two for the matching game and the
// thoughts window).
int openerIndex(const ChromeWindowParams &params);

// The program's windows on the screen now (menus and tool-tips aside).
QList<QWidget *> shownWindows();
QStringList shownWindowNames();
// The one chrome window shown, or nullptr when none or more than one is shown.
ChromeWindow *shownChromeWindow();
// The labels and captioned panels shown in a window that a screen reader does not read as what
// they show: each is named with what it reads and what it shows; empty when every one reads its
// text (a label or panel read by a name of its own reads it only while it shows that name).
QStringList misreadTexts(QWidget *window);
// The help window, when it has been made.
QWidget *helpWindow();

// The side-toolbar buttons of a window that offer a command the window would not run now: a
// button shown enabled while the menu item it stands for is disabled, read as a user reads
// it, once the menus that hold the item have run their opening steps (a menu that decides its
// items as it opens tells there what its command would do now). A button bound to a step of the
// window stands for the window's menu items of its own name ("Word Help": "&Word Help"); one
// without such an item is not judged. Each fault names the window, the button and the item.
QStringList sideButtonFaults(ChromeWindow *window);
// The journeys check every shown window so after each step they take (a click on a toolbar
// button, a menu command, a key, a close box, a modal window opened and closed): the faults
// found since the last call, each with the step after which it showed, once each.
QStringList takeSideButtonFaults();
// Runs the check on the windows shown now, naming the state by the step that led there.
void checkSideButtons(const QString &afterStep);
// The journeys also check after each step that every shown window reads one control at a time
// as focused to a screen reader (FocusReading.h): the faults found since the last call, each
// with the step after which it showed, once each.
QStringList takeFocusReadingFaults();
// Both checks on the windows shown now, after the step named.
void checkAfterStep(const QString &step);

// Waits (on the event loop, with a bound) until a window is the active window: under a window
// manager, when the manager's focus event arrives, a moment after the program asked for it.
// False when it is not the active window in time.
[[nodiscard]] bool activeSoon(QWidget *window);
// Waits (on the event loop, with a bound) until a window is the active window and keeps the
// focus, so that the keys a user types come to it (it types none): under a window manager a
// window shown or brought back becomes active when the manager's focus event arrives, a moment
// later, and a hand-over's other window can still take the focus away and give it back; the
// window keeps the focus once the window manager has caught up with that. False when it does
// not.
[[nodiscard]] bool keepsFocus(QWidget *window);
// Waits (on the event loop, with a bound) until the window manager has dealt with everything the
// program asked of it so far (it answers a question asked now in its turn, after those), and the
// events and steps that came of it have been handled. True at once where there is no window
// manager (headless); false when it did not answer in time.
[[nodiscard]] bool windowManagerCaughtUp();
// Waits (on the event loop, with a bound) until the window manager has answered what the main
// window asked of it (its showing, a display chosen), the seam the main window reports through;
// false when it has not answered in time.
[[nodiscard]] bool mainWindowAnswered(const Startfrm *main);
// Where a window stands and how large it is, for a report: "Name at x,y wxh", and "maximized"
// when it is.
QString placeOf(const QWidget *w);
// Whether a window has the smaller display's bounds: 800 by 600 pixels (12000 by 9000 twips),
// centred on the screen (within the frame a window manager puts around it).
bool inSmallerDisplayBounds(const QWidget *w);
// Whether the journeys run headless (the offscreen platform), where windows change at once;
// under a window manager they change when its events arrive.
bool headless();
// Fails the test function on any warning the program prints, but for the platform's notes.
void failOnWarnings();
// Waits (under a window manager, with a bound) until the windows are as a step left them, or a
// state a step leads to holds: the window system's answers to a step come when they come. False
// when the state does not hold in time (headless it is read at once).
[[nodiscard]] bool shownSoon(const std::function<bool()> &state);
// Runs a step that must not hide a window (a key it must not close on), then waits the whole of
// a bound for a hiding that comes late: until the window manager has caught up with what the
// program asked of it, and as long again as the program's own put-off steps take to come (a
// step left to the event loop's next turn, a button shown pressed for a moment). False when the
// window was hidden at any point from the step on, also when it was shown again at once.
[[nodiscard]] bool staysShownThrough(QWidget *window, const std::function<void()> &step);
// Checks that a window is in front again after a window above it closed, and takes the keys a
// user types: under a window manager, the manager makes it the active window again and it keeps
// the focus (keepsFocus). Headless nothing gives the focus back when a window closes: there no
// other shown window of the program may keep it, and the window takes it, and the keys, when it
// is given back as a window manager gives it. What is wrong, empty when nothing is.
[[nodiscard]] QString checkInFrontAgain(QWidget *window);

// A user's click on a window where it shows nothing that acts on a click (its own face, a page
// of text away from its links), to bring it to the front: under a window manager the manager
// raises it and gives it the focus; headless, where none is, it is made the active window as a
// window manager would. Not taken when the window shows no such spot (nothing is clicked).
[[nodiscard]] Outcome clickToFront(QWidget *window);
// A click on a toolbar button as the mouse gives it; not taken when the button is not on the
// screen. A disabled button takes the click and does nothing.
[[nodiscard]] Outcome clickButton(pastimo::Toolbar *toolbar, int key);
// The close box of a window: the window manager's request to close it.
Outcome closeBox(QWidget *window);
// A message box answered only by the keys a user types (the host's answerBox): each box shown
// is waited for until it closes, up to `patienceMs`, and `answered` then holds the text of the
// button clicked, or what happened instead.
std::function<void(QWidget *)> answeredByKeys(QString *answered, int patienceMs);
// A text box clicked and typed into as a user does: `keys` as one burst through the X server,
// until the box reads `text`; headless, `text` typed on it, over its whole text when `over`
// (through the X server, `keys` select it: "Ctrl+A ...").
[[nodiscard]] Outcome typedInto(
    QLineEdit *box, const QString &keys, const QString &text, bool over = false);
// A key, typed on whatever has the focus in the window.
[[nodiscard]] Outcome pressKey(QWidget *window, Qt::Key key);
// The Esc key, typed on whatever has the focus in the window.
[[nodiscard]] Outcome pressEscape(QWidget *window);
// A window's menu command by its objectName ("mOExit"), as the menu runs it; not taken when the
// window has no such item or it is disabled or hidden.
[[nodiscard]] Outcome chooseMenuItem(QWidget *window, const QString &name);
// The name of a chrome window's Exit item in its Options menu ("E&xit" or "&Exit"), empty when
// it has none.
QString exitMenuItem(const ChromeWindow *window);

// What a modal window that an action opens looked like while it was open.
struct ModalSeen
{
    QString name; // objectName of the modal window
    bool active = false; // it was the active window
    QStringList windowsBehind; // the other windows shown meanwhile
    // Why its close box could not be pressed, empty when it could (the window was then closed
    // from code, so that the action ends).
    QString closeBoxFailed;
};

// Runs `action`; a modal window that it opens is looked at, given `whileOpen` (when set) and
// closed by its close box. Returns what was seen, or nothing when no modal window opened.
std::optional<ModalSeen> runOpeningModal(
    const std::function<void()> &action, const std::function<void(QWidget *)> &whileOpen = {});

// Whether a window is the one active window, with its Options menu open.
bool optionsOpenIn(const QWidget *window);
// Under X11: leaves the open Options menu of a window as a user does, with Esc typed through the
// X server, and once the menu has closed, Esc again, which takes the keyboard from the menu bar.
// Why not, when a key does not act.
[[nodiscard]] Outcome leaveOptionsMenu(const QWidget *window);
// Under X11: the keys a user types reach a window: Alt+O typed through the X server opens its
// Options menu, and Esc, Esc leave it (leaveOptionsMenu). Why not, naming what shows, when they do
// not.
[[nodiscard]] Outcome optionsMenuTakesKeys(const QWidget *window);

// Whether a window the help window belongs to keeps it reachable: the help window is not
// blocked by an open modal window (it belongs to it, through its owner chain), and it can be
// made the active window and keeps the focus (keepsFocus): under a window manager the focus comes
// a moment after the request, and a user closes the help window only once it is in front. Not
// taken, saying why, when it is not so.
[[nodiscard]] Outcome helpReachable();

// The platform the journeys run on: headless, or the X server of the X11 stage
// (PASTIMO_JOURNEYS_PLATFORM=xcb with its DISPLAY), whatever CTest set for the headless run.
// Each journey test calls it from its initMain(), before the application is made.
void choosePlatform();

} // namespace journey
