#pragma once

// The frame every activity and tool window carries: the main window's place and size, the top
// toolbar with the hand-over to the next activity, the side toolbars, the status bar with its
// restore panel, the right-click options menu, panel colours kept in the settings files, the
// background picture, help, the web site and the sound settings command.
//
// A window of the family derives from ChromeWindow, hands it the window's own row of the chrome
// (its static chromeParams(), kept beside the window) and builds its own controls on face(). Its
// registration line, registerChromeWindow, adds the row to the table of chrome windows. The
// chrome runs its steps around the window's own event steps:
//
//   Show()        loads the window when it is not loaded (SetUpWindowChrome, then Form_Load),
//                 shows it, runs the activation rule and hides the main window (Form_GotFocus).
//   activation    Form_Activate() runs by the rule of pastimo::ActivationTracker. The default
//                 runs ActivateChrome(); a window that does its own work in between overrides
//                 it and calls ActivateChromeLayout(), its work, ActivateChromeShow().
//   resize        RestoreTopToolbarLayout (where the table says so), then Form_Resize(), when
//                 the size changes and whenever the window comes into sight, also at the size
//                 it had before.
//   Unload()      Form_QueryUnload, the panel-colour question while colours changed,
//                 Form_Unload(), hides the window and ReturnToMainWindow(). The close box does
//                 the same. A window never calls ReturnToMainWindow itself.
//
// A window's widgets outlive unloading, as its fields do: Form_Load gives the controls whose
// state the window changes while it runs their designed state again (captions, enabled and
// visible states, check marks). The chrome does so for its own controls at every load.
//
// Commands are bound as member functions. A menu command is one line, its item and its step
// together:
// addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"), &Window::mOE_Click).
// The table row gives each side-toolbar button its index, tool-tip and picture; the window
// hands the frame its commands in one call in its set-up,
// bindCommands<Window>({ { 1, mOChk }, { 2, &Window::mOWH_Click }, ... }, &Window::mOExit_Click):
// a button given its menu item's QAction shows that item's enabled, checked and visible state
// and triggers it; a button given a member function keeps a state of its own, which the window
// sets (a button whose state differs from every menu item's). The Exit command runs
// from ExitActivity whatever its menu item's state. A misspelled or missing command does not
// compile; a table button left without one is reported by checkNames, as are panels and
// controls the table names that do not exist: at first showing, as a warning, which fails the
// smoke test.
//
// The right-click options menu mO comes up over every control of a window whose table row
// offers it (attached at each load, walking the window's controls); a control that must not
// offer it is marked with keepOptionsPopupOff in the window's set-up.

#include "ActivationTracker.h"
#include "ActivityRegistry.h"
#include "ElasticLayout.h"
#include "SettingsFiles.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>

class QAction;
class QLabel;
class QMenu;

namespace pastimo {
class StatusBar;
class Toolbar;
} // namespace pastimo

// Which top-toolbar button is the window's own.
enum class OwnButtonRule {
    Fixed, // ownButton
    ByMatchLevel, // 6 while MatchLevel is 1, otherwise 7; disabled at load
    ByThoughtMode // 10 while ThoughtMode is 0, otherwise 11; disabled at activation
};

// One stored panel colour: its record, the panel whose colour is stored, the other panels that
// take the same colour, and the colour used when the record holds no colour.
struct PanelColorSlot
{
    SettingsFiles::Record record;
    QString storedPanel;
    QStringList alsoPanels;
    qint64 fallback = 0;
    // The fallback is given to the stored panel only (the others keep their designed colour).
    bool fallbackToStoredPanelOnly = false;
};

// The panel colours a window offers in one of its modes, and the question asked before saving.
struct PanelColorSet
{
    QList<PanelColorSlot> colorSlots;
    QString saveQuestion;
};

// The picture of a side-toolbar button: drawn for the side toolbar, or shared with the top
// toolbar's button of the same command (Help, Exit, Sound, Family Names).
enum class SidePicture {
    None,
    Palette, // panel colour
    TextColor,
    Grid, // grid background
    Check,
    Eye, // view, display option
    Bulb, // help display, word help
    Eraser, // clear, delete
    Copy,
    Printer,
    Worksheet,
    Magnifier, // search
    Font,
    CalendarPage,
    InsertRow,
    Dot,
    Help,
    Exit,
    Sound,
    FamilyNames
};

// A button of the side toolbar Toolbar2 and its picture. The command it runs is bound by the
// window (ChromeWindow::bindCommands).
struct SideToolbarButton
{
    int index;
    QString toolTip; // empty: no tool-tip (the accessible name is then `accessibleName`)
    SidePicture picture = SidePicture::None;
    QString accessibleName = {};
};

// What a side-toolbar button runs, as a window binds it: the menu item the button stands for
// (the button then shows the item's enabled, checked and visible state and triggers it), or a
// step of the window's own, for a button whose state differs from every menu item's (the window
// then sets the button's state itself).
template <class Window> struct SideCommand
{
    SideCommand(int index, QAction *menuItem)
        : index(index)
        , menuItem(menuItem)
    {
    }
    SideCommand(int index, void (Window::*step)())
        : index(index)
        , step(step)
    {
    }
    int index;
    QAction *menuItem = nullptr;
    void (Window::*step)() = nullptr;
};

// Everything that differs between the windows of the family: a window's row of the chrome. Each
// window declares its own (a static chromeParams() beside the window); the rows of the windows
// registered are allChromeWindowParams().
struct ChromeWindowParams
{
    QString windowName; // the window's class name, which is its objectName
    int ownButton = 0; // ToolbarButtonIndex, with OwnButtonRule::Fixed; 0 when it has none
    OwnButtonRule ownButtonRule = OwnButtonRule::Fixed;
    bool handlesFamilyNames = false; // top-toolbar button 16 handled in the window
    bool handlesSoundInformation = false; // top-toolbar button 17 handled in the window
    int helpContextId = 0;
    int printPreviewHelpContextId = 0; // used while printPreviewShown(); 0 when none
    bool restoreLayoutOnResize = false;
    bool restoreLayoutOnActivation = false;
    bool clearsNextActivityAtLoad = false;
    bool gameWindow = false; // "Click Start to begin this activity" at load; else caption
    // Placement.
    QString infoPanel; // objectName of the InfoPanel
    QString backgroundImage; // objectName of the BackgroundImage (created by the chrome)
    int activationOffset = 130; // InfoPanel moved down by this at activation, twips
    int leftOffset = 30; // InfoPanel this far left of the middle at activation, twips
    int panelClickOffset = -30; // InfoPanel moved down by this after a status-bar click, twips
    bool pictureAlwaysShown = false; // the image is made visible at every activation
    // Panel colours; empty for windows without them.
    QString systemColorLabel; // objectName of the control whose background is the system colour
    QList<PanelColorSet> colorSets; // index chosen by panelColorSet()
    // The colour question carries the question icon (else the information icon), and the
    // colour command writes "Panel Color" to panel 1 and the caption after it.
    bool colorQuestionIcon = false;
    bool colorShowsStatus = true;
    // The side toolbar; the window binds each button's command and its Exit command.
    QList<SideToolbarButton> sideButtons;
    // The frame attaches the right-click options menu to the window's controls (the calendar
    // maker has none; the planner, the to-do list and the thoughts pop theirs up themselves).
    bool optionsPopup = true;
    int sideStripButtons = 1; // blank buttons of Toolbar3
    bool soundShowsStatus = true; // the Sound command writes "Sound Information" to panel 1
};

// The picture of a side-toolbar button (empty for SidePicture::None).
QIcon sideToolbarIcon(SidePicture picture);

// Where a modal window of `size` (pixels, as it is shown) is placed: centred across the main
// window as it is shown and `belowMiddle` twips below its middle. In twips, worked out in
// floating point: left = MainWidth / 2 + the main window's left - the window's width / 2,
// top = MainHeight / 2 + the main window's top - the window's height / 2 + belowMiddle; then
// the nearest pixel.
QPoint centredBelowMainMiddle(const QSize &size, int belowMiddle);

// The table of the chrome windows: the row of each window registered (registerChromeWindow), once,
// in the order of their registration. The rows are kept when the openers are cleared
// (ActivityRegistry::clear): tests and tools walk the program's windows by them.
const QList<ChromeWindowParams> &allChromeWindowParams();
// Adds a window's row to the table; a row of the same window name takes the place of the old one.
void addChromeWindowParams(const ChromeWindowParams &params);

// The status texts of panel 1 that the frame writes.
namespace ChromeTexts {
inline constexpr const char *ClickStart = "Click Start to begin this activity";
inline constexpr const char *Loading = "Loading";
inline constexpr const char *FamilyNamesEntry = "Family Names Entry";
inline constexpr const char *SoundInformation = "Sound Information";
inline constexpr const char *LaunchingWebSite = "Launching Web Site";
inline constexpr const char *PanelColor = "Panel Color";
inline constexpr const char *RestoreTopToolbar = "Click to Restore Top Toolbar";
inline constexpr const char *RestoreSideToolbars = "Click to Restore Side Toolbars";
} // namespace ChromeTexts

// The windows of the family name the elastic layout without its namespace.
using pastimo::ElasticLayout;

// An activity or tool window with the chrome. Public is what the rest of the program calls: the
// registry shows a window, the main window's hand-over unloads it, the organizer's preview panel
// draws on its face. The window's own event steps and the chrome steps a window runs are for the
// windows of the family (protected); the chrome's own steps are private. Tests reach the frame's
// state beyond its controls through ChromeTestSeam (tests/support).
class ChromeWindow : public QMainWindow, public pastimo::ActivatableWindow
{
    Q_OBJECT
public:
    ~ChromeWindow() override;

    // --- Life cycle -------------------------------------------------------------------------
    // Shows the window modeless, loading it first when it is not loaded.
    void Show();
    // Unloads the window: it is hidden, its fields are kept, the main window comes back.
    void Unload();

    // The window's surface below the toolbars; the window's controls go here.
    QWidget *face() const { return m_face; }

    // The status bar panels.
    static constexpr int StatusTextPanel = 1;
    static constexpr int RestoreTopToolbarPanel = 2;
    static constexpr int RestoreSideToolbarsPanel = 3;

protected:
    // --- Status bar --------------------------------------------------------------------------
    QString statusText() const;
    void setStatusText(const QString &text);

    // The window's row of the chrome: its chromeParams().
    explicit ChromeWindow(const ChromeWindowParams &params, QWidget *parent = nullptr);

    const ChromeWindowParams &params() const { return m_params; }
    bool isLoaded() const { return m_loaded; }
    // Counts the loadings of this window (a new loading can begin inside Unload when the main
    // window reopens the same window).
    int loadCount() const { return m_loadCount; }

    // --- The window's own event steps ---------------------------------------------------------
    virtual void Form_Load() { }
    // Runs the activation chrome; override to put the window's own work in between.
    void Form_Activate() override;
    // Returns true to cancel the unload (only the close box and Unload() ask).
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_Unload() { }
    virtual void Form_Resize() { }
    // Hides the main window; a window that overrides it calls the base.
    virtual void Form_GotFocus();

    // --- Chrome steps a window runs ---------------------------------------------------------
    // The activation chrome's first half: the top toolbar's layout restored (where the table
    // says), the own button of a window whose own button follows ThoughtMode enabled by it, and
    // the InfoPanel placed (PlaceInfoPanel with the activation offset).
    void ActivateChromeLayout();
    // Its second half: the background picture sized to the main window and shown where the
    // setting names a picture (or the table shows it always), the InfoPanel shown, and the
    // window's caption in panel 1 for a window that is not a game.
    void ActivateChromeShow();
    // Both halves, one after the other: the activation chrome of a window with no work between.
    void ActivateChrome();
    virtual void SideToolbarButtonClick(int index);
    void OpenHelp();
    // The "&Help" command: OpenHelp.
    virtual void mH_Click();
    // Marks a control that must not pop up the options menu: where the table offers it, the
    // frame attaches PopupOptionsMenu to the mouse-up of the window surface and of every other
    // control when the window loads (not to the inner parts of Qt's own widgets, whose clicks
    // reach their control).
    static void keepOptionsPopupOff(QWidget *control);
    static void keepOptionsPopupOff(const QList<QWidget *> &controls);
    // Panel 1 shows the window's caption again.
    void showCaptionInStatus();
    // The Sound menu command: the sound settings window, modal; ActivityMode is kept.
    void ShowSoundInformation();

    // --- Panel colours ------------------------------------------------------------------------
    // The colour command: asks, then takes the system colour or a colour from the dialog, for
    // one slot of the current colour set (in a set of two: 0 the upper panel, 1 the lower).
    void ChoosePanelColor(int slot = 0);
    void LoadPanelColors();
    // The records SavePanelColors writes, each with its text: "Default" or the colour number.
    SettingsFiles::TextValues panelColorValues();
    // The colour set of the window's current mode (a window with a set per mode chooses it).
    virtual int panelColorSet() const { return 0; }
    // Whether a colour chosen for a slot would hide what must stay visible on it (a figure or a
    // text); such a colour is refused with the "Color Conflict" message.
    virtual bool panelColorConflicts(int, const QColor &) const { return false; }
    // Gives a slot's panels a colour; `fallback` when the fallback colour is applied.
    virtual void applyPanelColor(int slot, const QColor &color, bool fallback = false);
    // The system colour: the background of the SystemColorLabel.
    QColor systemColor() const;

    // --- Hooks for the windows' own states --------------------------------------------------
    // Help context 1014 is used while this is true (print preview shown).
    virtual bool printPreviewShown() const { return false; }
    // The side toolbar ignores clicks while this is true.
    virtual bool sideToolbarBlocked() const { return false; }

    // --- Controls of the frame ----------------------------------------------------------------
    // A menu inserted before "&Help".
    QMenu *addWindowMenu(const QString &caption, const QString &name);
    QLabel *backgroundImage() const { return m_backgroundImage; }

    // The frame's controls, named by their objectNames (tests find them by these names).
    pastimo::Toolbar *Toolbar1 = nullptr;
    pastimo::Toolbar *Toolbar2 = nullptr;
    pastimo::Toolbar *Toolbar3 = nullptr;
    pastimo::StatusBar *StatusBar1 = nullptr;
    ElasticLayout *vsElasticLight1 = nullptr;
    QMenu *mO = nullptr; // "&Options", also the right-click popup
    QAction *mH = nullptr; // "&Help", a menu-bar command of its own

    // Window variables of the panel colours.
    qint16 ColorsDirty = 0;
    qint16 PanelColorIsDefault = 0;
    QString PanelColorBuffer;

    // Binds the window's commands, once, in its set-up: each side-toolbar button of its table
    // to the menu item it stands for (or to a step of its own), and its Exit command, which
    // ExitActivity runs (top-toolbar buttons 1 to 15 and 20) whatever the state of its menu
    // item. A misspelled or missing command does not compile.
    //   bindCommands<Window>({ { 1, mOChk }, { 2, &Window::mOWH_Click }, { 3, mOEnd },
    //       { 4, mH }, { 5, mOExit } }, &Window::mOExit_Click);
    template <class Window>
    void bindCommands(const QList<SideCommand<Window>> &sideButtons, void (Window::*exit)())
    {
        static_assert(std::is_base_of_v<ChromeWindow, Window>, "a command of a chrome window");
        for (const SideCommand<Window> &command : sideButtons) {
            if (command.menuItem)
                bindSideButton(command.index, command.menuItem);
            else
                bindSideButton(command.index, boundStep(command.step));
        }
        m_exitCommand = boundStep(exit);
    }

    // A menu command in one line, as Qt's addAction(text, receiver, &Window::step) makes one:
    // the item, named by its menu name (its objectName, which tests and the chrome's checks
    // find) and captioned, is added at the end of `menu` and runs the window's `step` when it is
    // chosen, with `args` (taken now: an index, a control). A misspelled step does not compile.
    //   mOE = addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"),
    //       &Window::mOE_Click);
    //   mOW1[i] = addMenuCommand(mOWMenu, arrayName(QStringLiteral("mOW1"), i), levels[i],
    //       &Window::mOW1_Click, i);
    template <class Window, class... Params, class... Args>
    QAction *addMenuCommand(QMenu *menu, const QString &name, const QString &caption,
        void (Window::*step)(Params...), Args... args)
    {
        return addMenuCommandItem(menu, name, caption, false, boundStep(step, args...));
    }
    // The same with a check mark; choosing the item leaves its mark as it was, for the step to
    // set.
    template <class Window, class... Params, class... Args>
    QAction *addCheckableMenuCommand(QMenu *menu, const QString &name, const QString &caption,
        void (Window::*step)(Params...), Args... args)
    {
        return addMenuCommandItem(menu, name, caption, true, boundStep(step, args...));
    }

    // Runs the window's activation again once a modal window it opened has closed.
    void reactivateAfterModal();
    // The toolbars cannot be switched off by a right click on them.
    QMenu *createPopupMenu() override { return nullptr; }
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct ChromeTestSeam;

    // The names this window hands the chrome that do not resolve: the InfoPanel, the
    // SystemColorLabel and the colour panels when no control has that objectName; and a
    // side-toolbar button of the table that the window bound no command to. Empty when all is
    // well.
    QStringList checkNames() const;
    // The window's own top-toolbar button now (by the table's rule).
    int ownToolbarButton() const;

    // --- The chrome's own steps ---------------------------------------------------------------
    void SetUpWindowChrome();
    // The resize step: RestoreTopToolbarLayout where the table says so, then Form_Resize. It
    // runs when the window's size changes and each time the window comes into sight.
    void ResizeStep();
    void RestoreTopToolbarLayout();
    // Places the InfoPanel. While the top toolbar is in sight, its top is worked out from the
    // heights of the main window, the panel and the status bar and from the toolbar's place, then
    // moved down by `offset` (twips). At activation it is also placed while the toolbar is hidden
    // (centred down the main window, then 300 twips higher) and centred across the main window,
    // then leftOffset twips further left.
    void PlaceInfoPanel(int offset, bool activation);
    void HideMainWindowOnFocus();
    void TopToolbarButtonClick(int index);
    void OpenWebSite();
    // The window's Exit command (bindCommands); without one, Unload().
    void ExitActivity();
    void ReturnToMainWindow();
    void RestoreToolbarsPanelClick(int panel);
    // Right button: the options menu mO pops up at the global position.
    void PopupOptionsMenu(Qt::MouseButton button, const QPoint &globalPos);
    void SavePanelColors();
    void AskSavePanelColors();
    // Asks only while ColorsDirty is 1, then clears it; the Exit commands and the unload call it.
    void AskSavePanelColorsIfChanged();
    QWidget *infoPanel() const;
    QWidget *systemColorLabel() const;

    void createFrame();
    // A step of the window, with its arguments, as a call of no arguments.
    template <class Window, class... Params, class... Args>
    std::function<void()> boundStep(void (Window::*step)(Params...), Args... args)
    {
        static_assert(std::is_base_of_v<ChromeWindow, Window>, "a step of a chrome window");
        auto *window = static_cast<Window *>(this);
        return [window, step, args...] { (window->*step)(args...); };
    }
    QAction *addMenuCommandItem(QMenu *menu, const QString &name, const QString &caption,
        bool checkable, std::function<void()> step);
    void bindSideButton(int index, QAction *menuItem);
    void bindSideButton(int index, std::function<void()> step);
    void attachOptionsPopup();
    void disableButtonsAtLoad();
    QList<QWidget *> slotPanels(const PanelColorSlot &slot, bool includeOthers) const;

    ChromeWindowParams m_params;
    QWidget *m_face = nullptr;
    QLabel *m_backgroundImage = nullptr;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_inExitCommand = false; // ExitActivity is running the window's Exit command
    bool m_namesChecked = false;
    // The window has come into sight before (its first showing holds its painting).
    bool m_shownBefore = false;
    int m_loadCount = 0;
    // Counts the resize steps run, to tell whether a showing brought one.
    int m_resizeSteps = 0;
    // The side-toolbar buttons bound to a step of the window (the others to a menu item).
    QHash<int, std::function<void()>> m_sideSteps;
    std::function<void()> m_exitCommand;
    // Per slot: the last colour choice was the system colour ("Default" is saved for it).
    QList<bool> m_slotIsDefault;
};

// The registration line of a chrome window (app/Registrations.cpp): each of `codes`, the
// top-toolbar buttons that open the window (ToolbarButtonIndex) or a key of its own, opens it
// through its one instance, and its row joins the table of chrome windows.
template <class Window> void registerChromeWindow(std::initializer_list<int> codes)
{
    static_assert(std::is_base_of_v<ChromeWindow, Window>, "a chrome window");
    addChromeWindowParams(Window::chromeParams());
    for (const int code : codes)
        ActivityRegistry::registerWindow(code, [] { Window::instance()->Show(); });
}
