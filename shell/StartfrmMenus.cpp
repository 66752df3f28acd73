// The main window's menus, toolbar handlers and activation step.
#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "PaintingHold.h"
#include "ProgramFolder.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

using namespace pastimo;
using namespace Cordane1;

namespace {

std::function<void()> &endProgram()
{
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

QMenu *addMenu(QMenuBar *bar, const QString &caption, const QString &name)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Title"));
    return menu;
}

// The property that ties a menu item to the window it opens (its ToolbarButtonIndex).
constexpr const char *WindowIndexProperty = "windowIndex";

} // namespace

void Startfrm::setEndProgram(std::function<void()> end)
{
    endProgram() = std::move(end);
}

void Startfrm::createMenus()
{
    mO = addMenu(menuBar(), QStringLiteral("&Options"), QStringLiteral("mO"));
    mOBack = makeMenuItem(mO, QStringLiteral("mOBack"), QStringLiteral("&Background Color"));
    mOP = mO->addMenu(QStringLiteral("&Program Display"));
    mOP->setObjectName(QStringLiteral("mOP"));
    mOPF = makeMenuItem(mOP, QStringLiteral("mOPF"), QStringLiteral("&Full Screen Display"));
    mOPS = makeMenuItem(mOP, QStringLiteral("mOPS"), QStringLiteral("&Smaller Screen Display"));
    mOPF->setCheckable(true);
    mOPS->setCheckable(true);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mORC = makeMenuItem(mO, QStringLiteral("mORC"), QStringLiteral("&Customize Toolbar"));
    mORB = makeMenuItem(mO, QStringLiteral("mORB"), QStringLiteral("&Remove Toolbar"));
    mORD = makeMenuItem(mO, QStringLiteral("mORD"), QStringLiteral("&Restore Toolbar"));
    mORD->setVisible(false);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    mOE = makeMenuItem(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"));

    connect(mO, &QMenu::aboutToShow, this, &Startfrm::mO_Click);
    connect(mOP, &QMenu::aboutToShow, this, &Startfrm::mOP_Click);
    connect(mOBack, &QAction::triggered, this, [this] { mOBack_Click(); });
    connect(mOPF, &QAction::triggered, this, [this] { mOPF_Click(); });
    connect(mOPS, &QAction::triggered, this, [this] { mOPS_Click(); });
    connect(mORC, &QAction::triggered, this, [this] { mORC_Click(); });
    connect(mORB, &QAction::triggered, this, [this] { mORB_Click(); });
    connect(mORD, &QAction::triggered, this, [this] { mORD_Click(); });
    connect(mOE, &QAction::triggered, this, [this] { mOE_Click(); });

    createActivityMenus();
    createHelpMenu();

    connect(Toolbar1, &Toolbar::buttonClicked, this, &Startfrm::Toolbar1_ButtonClick);
    connect(Toolbar1, &Toolbar::layoutChanged, this, &Startfrm::Toolbar1_Change);
    updateAvailability();
}

QAction *Startfrm::activityItem(QMenu *menu, const QString &caption, const QString &name, int index,
    void (Startfrm::*handler)())
{
    QAction *a = makeMenuItem(menu, name, caption);
    a->setProperty(WindowIndexProperty, index);
    connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return a;
}

void Startfrm::createActivityMenus()
{
    using namespace ToolbarButtons;
    mA = addMenu(menuBar(), QStringLiteral("&Activities"), QStringLiteral("mA"));
    mAC = activityItem(mA, QStringLiteral("&Crossword Puzzles"), QStringLiteral("mAC"),
        CrosswordPuzzles, &Startfrm::mAC_Click);
    mAQ = activityItem(mA, QStringLiteral("&Famous Quotes"), QStringLiteral("mAQ"), FamousQuotes,
        &Startfrm::mAQ_Click);
    mAH = activityItem(
        mA, QStringLiteral("&Hangman"), QStringLiteral("mAH"), HangmanGame, &Startfrm::mAH_Click);
    mAK = activityItem(mA, QStringLiteral("&Knowledge Tic-Tac-Toe"), QStringLiteral("mAK"),
        KnowledgeTicTacToe, &Startfrm::mAK_Click);
    mAG1 = activityItem(mA, QStringLiteral("Matching Game Level &1"), QStringLiteral("mAG1"),
        MatchingGame1, &Startfrm::mAG1_Click);
    mAG2 = activityItem(mA, QStringLiteral("Matching Game Level &2"), QStringLiteral("mAG2"),
        MatchingGame2, &Startfrm::mAG2_Click);
    mAW = activityItem(mA, QStringLiteral("&Word Scrambler"), QStringLiteral("mAW"), WordScrambler,
        &Startfrm::mAW_Click);

    mT = addMenu(menuBar(), QStringLiteral("&Veskel"), QStringLiteral("mT"));
    mTB = activityItem(mT, QStringLiteral("&Birthyear Information"), QStringLiteral("mTB"),
        BirthyearInformation, &Startfrm::mTB_Click);
    makeMenuSeparator(mT, QStringLiteral("mTSeparator1"));
    mTG = activityItem(mT, QStringLiteral("&General Thoughts"), QStringLiteral("mTG"),
        GeneralThoughts, &Startfrm::mTG_Click);
    mTH = activityItem(mT, QStringLiteral("&Humorous Thoughts"), QStringLiteral("mTH"),
        HumorousThoughts, &Startfrm::mTH_Click);
    makeMenuSeparator(mT, QStringLiteral("mTSeparator2"));
    mTP = activityItem(mT, QStringLiteral("&The Daily Planner"), QStringLiteral("mTP"),
        DailyPlanner, &Startfrm::mTP_Click);
    mTMaker = activityItem(mT, QStringLiteral("To &Do List"), QStringLiteral("mTMaker"), ToDoList,
        &Startfrm::mTMaker_Click);
    makeMenuSeparator(mT, QStringLiteral("mTSeparator3"));
    mTDate = activityItem(mT, QStringLiteral("Date F&unction"), QStringLiteral("mTDate"),
        DateFunction, &Startfrm::mTDate_Click);
    makeMenuSeparator(mT, QStringLiteral("mTSeparator4"));
    mTCal = activityItem(mT, QStringLiteral("&Calendar Maker"), QStringLiteral("mTCal"),
        CalendarMaker, &Startfrm::mTCal_Click);

    mU = addMenu(menuBar(), QStringLiteral("&Utilities"), QStringLiteral("mU"));
    mUBC = makeMenuItem(mU, QStringLiteral("mUBC"), QStringLiteral("&Background Color"));
    connect(mUBC, &QAction::triggered, this, [this] { mUBC_Click(); });
    mUF = activityItem(mU, QStringLiteral("&Family Names Entry"), QStringLiteral("mUF"),
        FamilyNamesEntry, &Startfrm::mUF_Click);
    mUSd = activityItem(mU, QStringLiteral("&Sound Information"), QStringLiteral("mUSd"),
        SoundInformation, &Startfrm::mUSd_Click);

    // Whether a window is there is looked at again each time a menu opens.
    for (QMenu *menu : { mA, mT, mU })
        connect(menu, &QMenu::aboutToShow, this, &Startfrm::updateAvailability);
}

void Startfrm::createHelpMenu()
{
    mH = addMenu(menuBar(), QStringLiteral("&Help"), QStringLiteral("mH"));
    mHI = makeMenuItem(mH, QStringLiteral("mHI"), QStringLiteral("&Program Overview"));
    makeMenuSeparator(mH, QStringLiteral("mHSeparator1"));
    mHA = activityItem(mH, QStringLiteral("&About Pastimo"), QStringLiteral("mHA"),
        ToolbarButtons::AboutWindow, &Startfrm::mHA_Click);
    makeMenuSeparator(mH, QStringLiteral("mHSeparator2"));
    mHWeb = makeMenuItem(mH, QStringLiteral("mHWeb"), AppSettings::webItemCaption());
    makeMenuSeparator(mH, QStringLiteral("mHSeparator3"));
    mHVISTA = makeMenuItem(
        mH, QStringLiteral("mHVISTA"), QStringLiteral("&VISTA Compatibility Issues"));
    connect(mHI, &QAction::triggered, this, [this] { mHI_Click(); });
    // F1 opens the program overview, the main window's help topic.
    onHelpKey(this, [this] { mHI_Click(); });
    connect(mHWeb, &QAction::triggered, this, [this] { mHWeb_Click(); });
    connect(mHVISTA, &QAction::triggered, this, [this] { mHVISTA_Click(); });
    connect(mH, &QMenu::aboutToShow, this, &Startfrm::mH_Click);
}

void Startfrm::updateAvailability()
{
    for (QMenu *menu : { mA, mT, mU, mH })
        for (QAction *item : menu->actions()) {
            const QVariant index = item->property(WindowIndexProperty);
            if (index.isValid())
                item->setEnabled(ActivityRegistry::isRegistered(index.toInt()));
        }
    if (m_toolbarHeld)
        return;
    for (int i = ToolbarButtons::CrosswordPuzzles; i <= ToolbarButtons::Count; ++i)
        ToolbarButtons::setButtonEnabled(*Toolbar1, i, true);
}

// Disables or enables toolbar buttons 2 to 20, counting with WorkValue; enabling leaves the
// buttons of windows that are not there disabled.
void Startfrm::setToolbarButtonsEnabled(bool enabled)
{
    m_toolbarHeld = !enabled;
    for (WorkValue = ToolbarButtons::CrosswordPuzzles; WorkValue <= ToolbarButtons::Count;
         ++WorkValue)
        ToolbarButtons::setButtonEnabled(*Toolbar1, WorkValue, enabled);
}

namespace {
// Marks a display-mode item as the chosen one; false when it already was. The check mark is
// kept by the program, not toggled by the click itself.
bool chooseDisplayItem(QAction *item, QAction *other)
{
    const bool already = item->property("chosen").toBool();
    item->setProperty("chosen", true);
    other->setProperty("chosen", false);
    item->setChecked(true);
    other->setChecked(false);
    return !already;
}

// Puts the check mark on the item of the current display mode; the other item is left as it is.
void markDisplayItem(QAction *full, QAction *smaller)
{
    QAction *item = DisplayMode == SmallerDisplay ? smaller : full;
    item->setProperty("chosen", true);
    item->setChecked(true);
}
} // namespace

void Startfrm::mO_Click()
{
    QCoreApplication::processEvents();
    markDisplayItem(mOPF, mOPS);
}

void Startfrm::mOP_Click()
{
    markDisplayItem(mOPF, mOPS);
}

// Stores a display mode and runs the load step again, unless that mode's item is checked.
// The load step turns the busy pointer on and no activation step follows it, so the pointer is
// restored here.
void Startfrm::mOPF_Click()
{
    if (!chooseDisplayItem(mOPF, mOPS))
        return;
    if (!SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, QStringLiteral("No")))
        ShowSettingsNotSaved(SettingsFiles::GColor3, this);
    Form_Load();
    if (isVisible()) {
        const QScopedValueRollback settingDisplay(m_settingDisplay, true);
        showMaximized();
        awaitWindowManager();
    }
    RestorePointer();
}

void Startfrm::mOPS_Click()
{
    if (!chooseDisplayItem(mOPS, mOPF))
        return;
    if (!SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, QStringLiteral("Yes")))
        ShowSettingsNotSaved(SettingsFiles::GColor3, this);
    Form_Load();
    if (isVisible()) {
        const QScopedValueRollback settingDisplay(m_settingDisplay, true);
        showNormal();
        awaitWindowManager(smallerBounds());
    }
    RestorePointer();
}

void Startfrm::mORC_Click()
{
    Toolbar1->customize();
}

void Startfrm::mORB_Click()
{
    mORD->setVisible(true);
    mORB->setVisible(false);
    mORC->setVisible(false);
    Toolbar1->hide();
    placeReminderPanel();
    if (!SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QStringLiteral("OFF")))
        ShowSettingsNotSaved(SettingsFiles::GColor1, this);
    TopToolbarRemoved = TopToolbarRemovedMark;
}

void Startfrm::mORD_Click()
{
    TopToolbarRemoved = ToolbarsShown;
    mORD->setVisible(false);
    mORB->setVisible(true);
    ToolbarButtons::restoreLayout(*Toolbar1);
    QCoreApplication::processEvents();
    Toolbar1->show();
    Form_GotFocus();
    QCoreApplication::processEvents();
    mORC->setVisible(true);
    placeReminderPanel();
    if (!SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QString()))
        ShowSettingsNotSaved(SettingsFiles::GColor1, this);
    TopToolbarRemoved = ToolbarsShown;
}

void Startfrm::Toolbar1_Change()
{
    ToolbarButtons::saveLayout(*Toolbar1);
}

void Startfrm::Toolbar1_ButtonClick(int index)
{
    using namespace ToolbarButtons;
    switch (index) {
    case CrosswordPuzzles:
        return mAC_Click();
    case FamousQuotes:
        return mAQ_Click();
    case HangmanGame:
        return mAH_Click();
    case KnowledgeTicTacToe:
        return mAK_Click();
    case MatchingGame1:
        return mAG1_Click();
    case MatchingGame2:
        return mAG2_Click();
    case WordScrambler:
        return mAW_Click();
    case BirthyearInformation:
        return mTB_Click();
    case GeneralThoughts:
        return mTG_Click();
    case HumorousThoughts:
        return mTH_Click();
    case DailyPlanner:
        return mTP_Click();
    case ToDoList:
        return mTMaker_Click();
    case DateFunction:
        return mTDate_Click();
    case CalendarMaker:
        return mTCal_Click();
    case FamilyNamesEntry:
        return mUF_Click();
    case SoundInformation:
        return mUSd_Click();
    case WebSite:
        return mHWeb_Click();
    case Help:
        return mHI_Click();
    case Exit:
        return mOE_Click();
    default: // button 1, the main menu, is the main window itself
        return;
    }
}

// A modeless window is shown and the call returns at once; one that cannot be shown leaves
// the main window as it was.
void Startfrm::openActivity(int index)
{
    ActivityRegistry::open(index);
}

// The family names and sound settings windows are modal: the toolbar waits while they are open.
void Startfrm::openModalTool(int index)
{
    setToolbarButtonsEnabled(false);
    ActivityRegistry::open(index);
    setToolbarButtonsEnabled(true);
}

void Startfrm::mAC_Click()
{
    openActivity(ToolbarButtons::CrosswordPuzzles);
}

void Startfrm::mAQ_Click()
{
    openActivity(ToolbarButtons::FamousQuotes);
}

void Startfrm::mAH_Click()
{
    openActivity(ToolbarButtons::HangmanGame);
}

void Startfrm::mAK_Click()
{
    openActivity(ToolbarButtons::KnowledgeTicTacToe);
}

void Startfrm::mAG1_Click()
{
    MatchLevel = 1;
    openActivity(ToolbarButtons::MatchingGame1);
}

void Startfrm::mAG2_Click()
{
    MatchLevel = 0;
    openActivity(ToolbarButtons::MatchingGame2);
}

void Startfrm::mAW_Click()
{
    openActivity(ToolbarButtons::WordScrambler);
}

void Startfrm::mTB_Click()
{
    openActivity(ToolbarButtons::BirthyearInformation);
}

void Startfrm::mTG_Click()
{
    ThoughtMode = 0;
    openActivity(ToolbarButtons::GeneralThoughts);
}

void Startfrm::mTH_Click()
{
    ThoughtMode = 1;
    openActivity(ToolbarButtons::HumorousThoughts);
}

void Startfrm::mTP_Click()
{
    SSPanel2->hide();
    openActivity(ToolbarButtons::DailyPlanner);
}

void Startfrm::mTMaker_Click()
{
    openActivity(ToolbarButtons::ToDoList);
}

void Startfrm::mTDate_Click()
{
    openActivity(ToolbarButtons::DateFunction);
}

// The calendar maker restores the pointer in its own activation step.
void Startfrm::mTCal_Click()
{
    ShowHourglass();
    openActivity(ToolbarButtons::CalendarMaker);
}

void Startfrm::mUF_Click()
{
    openModalTool(ToolbarButtons::FamilyNamesEntry);
}

void Startfrm::mUSd_Click()
{
    openModalTool(ToolbarButtons::SoundInformation);
}

void Startfrm::mOBack_Click()
{
    mUBC_Click();
}

void Startfrm::mUBC_Click()
{
    setToolbarButtonsEnabled(false);
    parkAnswer(host().messageBox(
        { MsgIcon::Information, MsgButtons::YesNoCancel, 1, QStringLiteral("Background Color"),
            QStringLiteral("Select New Color or Use System Default Color?\r\r"
                           "Yes = Color Selection Panel will appear.\r"
                           "No = Current System Default Color will be selected.") },
        this));
    if (parkedAnswer() == MsgAnswer::No) {
        const qint64 system = numberFromColor(systemColor());
        BackgroundSetting = system;
        setBackgroundColor(systemColor());
        BackgroundIsDefault = 1;
        SaveBackgroundSetting(); // stores "Def", which names the system colour
        BackgroundSetting = system;
    } else if (parkedAnswer() == MsgAnswer::Yes) {
        const QColor current = centralWidget()->palette().color(QPalette::Window);
        const std::optional<QColor> chosen = host().chooseColor(current, this);
        if (!chosen) {
            setToolbarButtonsEnabled(true);
            return;
        }
        BackgroundSetting = numberFromColor(*chosen);
        setBackgroundColor(*chosen);
        BackgroundIsDefault = 0;
        SaveBackgroundSetting();
    } else {
        setToolbarButtonsEnabled(true);
        return;
    }
    setToolbarButtonsEnabled(true);
    BackgroundIsDefault = 0;
}

void Startfrm::mH_Click()
{
    // The title only opens its menu; whether About is there is looked at again.
    updateAvailability();
}

void Startfrm::mHI_Click()
{
    host().showHelp(1000, this);
}

void Startfrm::mHA_Click()
{
    ActivityRegistry::open(ToolbarButtons::AboutWindow);
}

void Startfrm::mHWeb_Click()
{
    RestorePointer();
    OpenWebPage(AppSettings::webSiteAddress(), plainCaption(AppSettings::webItemCaption()), this);
}

void Startfrm::mHVISTA_Click()
{
    OpenWebPage(AppSettings::installNotesAddress(), plainCaption(mHVISTA->text()), this);
}

void Startfrm::mOE_Click()
{
    const bool sounds = WelcomeExitSound == QLatin1String("Yes");
    if (sounds)
        PlayGoodbyeSound();
    QCoreApplication::processEvents();
    parkAnswer(
        host().messageBox({ MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Exit"),
                              QStringLiteral("Do you wish to Exit Pastimo?") },
            this));
    if (parkedAnswer() == MsgAnswer::Yes) {
        endProgram()();
        return;
    }
    WorkValue = 0;
    if (sounds) {
        PlayWelcomeSound();
        QCoreApplication::processEvents();
    }
}

namespace {
// What the activation step does for a code left in NextActivity: the caption it gives the
// main window (none: unchanged), whether it clears the code first, and the item it runs. The
// windows of the codes not cleared here clear NextActivity in their own load step.
struct PendingActivity
{
    const char *caption;
    bool clearFirst;
    void (Startfrm::*run)();
};
} // namespace

// Carries out the window chosen on another window's top toolbar (codes 2 to 17). A code whose
// window is not there counts as nothing pending, so the main menu comes up instead.
bool Startfrm::runPendingActivity()
{
    // By code, from CrosswordPuzzles on; the table names the window's private steps, so it is
    // the step's own.
    static const PendingActivity PendingActivities[] = {
        { "Crossword Puzzles", true, &Startfrm::mAC_Click },
        { "Famous Quotes", true, &Startfrm::mAQ_Click },
        { "Hangman", true, &Startfrm::mAH_Click },
        { "Tic-Tac-Toe", true, &Startfrm::mAK_Click },
        { "Matching Game - Level 1", false, &Startfrm::mAG1_Click },
        { "Matching Game - Level 2", false, &Startfrm::mAG2_Click },
        { "Word Scrambler", true, &Startfrm::mAW_Click },
        { "Birthyear Information", true, &Startfrm::mTB_Click },
        { "General Thoughts", false, &Startfrm::mTG_Click },
        { "Humorous Thoughts", false, &Startfrm::mTH_Click },
        { "Daily Planner", true, &Startfrm::mTP_Click },
        { "To Do List", true, &Startfrm::mTMaker_Click },
        { "Date Function", true, &Startfrm::mTDate_Click },
        { "Calendar Maker", false, &Startfrm::mTCal_Click },
        { nullptr, true, &Startfrm::mUF_Click },
        { nullptr, true, &Startfrm::mUSd_Click },
    };
    const int code = NextActivity;
    if (code < ToolbarButtons::CrosswordPuzzles || code > ToolbarButtons::SoundInformation
        || !ToolbarButtons::isAvailable(code))
        return false;
    // On the way to another activity window the main window only passes the activation on:
    // the next window takes its place and hides it, so it is not painted meanwhile. A window
    // that does not open leaves it shown, and it is painted then; a question asked on the way
    // (a modal window) ends the hold at once.
    PaintingHold hold(code <= ToolbarButtons::CalendarMaker ? this : nullptr);
    const bool handingOver = hold.holding();
    QCoreApplication::processEvents();
    const PendingActivity &pending = PendingActivities[code - ToolbarButtons::CrosswordPuzzles];
    if (pending.caption)
        setWindowTitle(QString::fromLatin1(pending.caption));
    if (pending.clearFirst)
        NextActivity = 0;
    (this->*pending.run)();
    hold.release();
    // Still in sight: painted now, as its showing was not.
    if (handingOver && isVisible())
        repaint();
    // The family names and sound settings windows are modal and done when they return: their
    // code must not stay pending and open them again at the next activation.
    if (code >= ToolbarButtons::FamilyNamesEntry)
        NextActivity = 0;
    return true;
}

void Startfrm::Form_Activate()
{
    if (runPendingActivity())
        return;
    NextActivity = 0;
    setWindowTitle(QStringLiteral("Pastimo"));
    for (QMenu *menu : { mA, mT, mU })
        menu->menuAction()->setVisible(true);
    QCoreApplication::processEvents();

    if (BackgroundSetting.isValid() && BackgroundSetting.typeId() != QMetaType::QString)
        setBackgroundColor(colorFromNumber(BackgroundSetting.toLongLong()));
    MainWidth = pixelsToTwips(width());
    MainHeight = pixelsToTwips(height());
    Form_GotFocus(); // shows or hides the top toolbar and places the reminder panel
    updateAvailability();
    if (ReminderPending == 1) {
        ReminderPending = 0;
        SSPanel2->show();
    }
    if (WelcomeExitSound == QLatin1String("Yes") && FirstActivationMarker == -556) {
        PlayWelcomeSound();
        FirstActivationMarker = 0;
    }
    QCoreApplication::processEvents();
    FirstActivationMarker = 0;
    RestorePointer();
    QDir::setCurrent(ProgramFolder::path());
}
