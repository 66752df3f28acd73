#include "WindowChrome.h"

#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "KeyboardFocus.h"
#include "PaintingHold.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "Twips.h"
#include "WindowManagerWait.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QStatusBar>
#include <cmath>

using namespace pastimo;
using namespace Cordane1;

namespace {

QWidget *mainWindow()
{
    return Startfrm::instance();
}

// The main window's inside as it is shown, which every window takes its size and place from.
QRect mainBounds()
{
    return Startfrm::instance()->shownGeometry();
}

bool isPictureSetting()
{
    return !backgroundPictureFile().isEmpty();
}

int roundTwips(double twips)
{
    return int(std::lround(twips));
}

} // namespace

QPoint centredBelowMainMiddle(const QSize &size, int belowMiddle)
{
    const QPoint main = mainBounds().topLeft();
    const double left
        = MainWidth / 2.0 + pixelsToTwips(main.x()) - pixelsToTwips(size.width()) / 2.0;
    const double top = MainHeight / 2.0 + pixelsToTwips(main.y())
        - pixelsToTwips(size.height()) / 2.0 + belowMiddle;
    return { qRound(left / twipsPerPixel), qRound(top / twipsPerPixel) };
}

// ---------------------------------------------------------------------------------------------
// Construction

ChromeWindow::ChromeWindow(const ChromeWindowParams &params, QWidget *parent)
    : QMainWindow(parent)
    , m_params(params)
{
    setObjectName(m_params.windowName);
    createFrame();
}

ChromeWindow::~ChromeWindow()
{
    ActivationTracker::instance().forget(this);
}

void ChromeWindow::createFrame()
{
    m_face = new QWidget(this);
    m_face->setObjectName(QStringLiteral("Face"));
    m_face->setAutoFillBackground(true);
    setCentralWidget(m_face);

    m_backgroundImage = new QLabel(m_face);
    m_backgroundImage->setObjectName(m_params.backgroundImage);
    m_backgroundImage->setScaledContents(true);
    m_backgroundImage->setProperty("elasticSkip", true);
    m_backgroundImage->hide();

    Toolbar1 = new Toolbar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setButtons(ToolbarButtons::definitions());
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    connect(Toolbar1, &Toolbar::buttonClicked, this, &ChromeWindow::TopToolbarButtonClick);

    Toolbar2 = new Toolbar(QStringLiteral("Toolbar2"), this);
    QList<Toolbar::ButtonDef> side;
    for (const SideToolbarButton &b : m_params.sideButtons)
        side.append({ b.index, b.toolTip, sideToolbarIcon(b.picture), b.accessibleName });
    Toolbar2->setButtons(side);
    addToolBar(Qt::LeftToolBarArea, Toolbar2);
    connect(Toolbar2, &Toolbar::buttonClicked, this, &ChromeWindow::SideToolbarButtonClick);

    // The right-hand strip: blank buttons that do nothing.
    Toolbar3 = new Toolbar(QStringLiteral("Toolbar3"), this);
    QList<Toolbar::ButtonDef> blanks;
    for (int i = 1; i <= m_params.sideStripButtons; ++i)
        blanks.append({ i, QString(), QIcon() });
    Toolbar3->setButtons(blanks);
    for (int i = 1; i <= m_params.sideStripButtons; ++i)
        Toolbar3->button(i)->setEnabled(false);
    addToolBar(Qt::RightToolBarArea, Toolbar3);

    StatusBar1 = new StatusBar(QStringLiteral("StatusBar1"), this);
    StatusBar1->addPanel(QStringLiteral("StatusTextPanel"), QString(), QString(), true);
    StatusBar1->addPanel(QStringLiteral("RestoreTopToolbarPanel"),
        QLatin1String(ChromeTexts::RestoreTopToolbar),
        QLatin1String(ChromeTexts::RestoreTopToolbar));
    StatusBar1->addPanel(QStringLiteral("RestoreSideToolbarsPanel"),
        QLatin1String(ChromeTexts::RestoreSideToolbars),
        QLatin1String(ChromeTexts::RestoreSideToolbars));
    StatusBar1->setPanelVisible(RestoreTopToolbarPanel, false);
    StatusBar1->setPanelVisible(RestoreSideToolbarsPanel, false);
    // The restore panels act on a click: a screen reader can press them while they are shown.
    StatusBar1->setPanelActsOnClick(RestoreTopToolbarPanel);
    StatusBar1->setPanelActsOnClick(RestoreSideToolbarsPanel);
    setStatusBar(StatusBar1);
    connect(StatusBar1, &StatusBar::panelClick, this, &ChromeWindow::RestoreToolbarsPanelClick);

    mO = menuBar()->addMenu(QStringLiteral("&Options"));
    mO->setObjectName(QStringLiteral("mO"));
    mH = menuBar()->addAction(QStringLiteral("&Help"));
    mH->setObjectName(QStringLiteral("mH"));
    connect(mH, &QAction::triggered, this, &ChromeWindow::mH_Click);
    // F1 opens the window's help topic, as its Help command does.
    onHelpKey(this, [this] { mH_Click(); });

    vsElasticLight1 = new ElasticLayout(m_face, this);
}

QMenu *ChromeWindow::addWindowMenu(const QString &caption, const QString &name)
{
    auto *menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menuBar()->insertMenu(mH, menu);
    return menu;
}

QWidget *ChromeWindow::infoPanel() const
{
    return m_params.infoPanel.isEmpty() ? nullptr : findChild<QWidget *>(m_params.infoPanel);
}

QWidget *ChromeWindow::systemColorLabel() const
{
    return m_params.systemColorLabel.isEmpty() ? nullptr
                                               : findChild<QWidget *>(m_params.systemColorLabel);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

QStringList ChromeWindow::checkNames() const
{
    QStringList problems;
    QStringList controls { m_params.infoPanel, m_params.backgroundImage,
        m_params.systemColorLabel };
    for (const PanelColorSet &set : m_params.colorSets)
        for (const PanelColorSlot &slot : set.colorSlots)
            controls << slot.storedPanel << slot.alsoPanels;
    for (const QString &name : std::as_const(controls)) {
        if (!name.isEmpty() && name != objectName() && !findChild<QWidget *>(name))
            problems << QStringLiteral("no control is named %1").arg(name);
    }
    for (const SideToolbarButton &b : m_params.sideButtons)
        if (!Toolbar2->defaultAction(b.index) && !m_sideSteps.contains(b.index))
            problems << QStringLiteral("the side-toolbar button %1 runs no command").arg(b.index);
    problems.removeDuplicates();
    return problems;
}

void ChromeWindow::Show()
{
    // Keys typed while the window loads are for it.
    const KeyboardFocus::KeysWait keysWait;
    if (!m_namesChecked) {
        // A misspelled name would only fail when its command is used: report it at once.
        m_namesChecked = true;
        for (const QString &problem : checkNames())
            qWarning("%s: %s", qPrintable(objectName()), qPrintable(problem));
    }
    if (!m_loaded) {
        m_loaded = true;
        ++m_loadCount;
        resetActivation();
        // A new loading: the first control to take the focus runs its focus handling.
        forgetFocus(this);
        SetUpWindowChrome();
        Form_Load();
        if (!m_loaded) // the load step gave up (a loading error closes the activity)
            return;
        attachOptionsPopup();
    }
    // A window coming into sight for the first time is painted once, when its activation has
    // placed everything: the activation's steps let events run, which would otherwise paint
    // each step. (Later showings keep painting as they go: turning painting off and on again
    // touches every control, which costs a window shown before more than it saves.)
    const bool comingIntoSight = !isVisible();
    const bool firstShowing = !m_shownBefore && comingIntoSight;
    m_shownBefore = true;
    PaintingHold hold(firstShowing ? this : nullptr);
    const int resizeSteps = m_resizeSteps;
    show();
    // The resize step runs whenever the window comes into sight, as it does when its size
    // changes: a window shown again at the size it had is given no resize by the platform, and
    // its toolbar would keep the layout of its last showing.
    if (comingIntoSight && m_resizeSteps == resizeSteps && m_loaded && isVisible())
        ResizeStep();
    activateWindow();
    ActivationTracker::instance().windowActivated(this);
    hold.release();
    if (m_loaded && isVisible())
        Form_GotFocus();
}

void ChromeWindow::Unload()
{
    if (!m_loaded || m_unloading)
        return;
    // Keys typed while the window closes are for the window the user comes to next.
    const KeyboardFocus::KeysWait keysWait;
    if (Form_QueryUnload())
        return;
    m_unloading = true;
    // Changed panel colours are offered for saving however the window closes.
    AskSavePanelColorsIfChanged();
    Form_Unload();
    m_loaded = false;
    m_unloading = false;
    hide();
    resetActivation();
    ReturnToMainWindow();
}

void ChromeWindow::Form_Activate()
{
    ActivateChrome();
}

void ChromeWindow::Form_GotFocus()
{
    HideMainWindowOnFocus();
}

void ChromeWindow::closeEvent(QCloseEvent *event)
{
    // The unload step hides the window itself; the main window may already have opened the
    // next window (perhaps this one again) when it returns.
    event->ignore();
    Unload();
}

void ChromeWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_loaded)
        ResizeStep();
}

void ChromeWindow::ResizeStep()
{
    ++m_resizeSteps;
    if (m_params.restoreLayoutOnResize)
        RestoreTopToolbarLayout();
    Form_Resize();
}

// The got-focus step hides the main window: one that the platform reports while a showing or
// hiding of the main window waits for the window manager runs once the wait has ended, and the
// window's state is looked at then.
void ChromeWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded) {
        runOutsideWindowManagerWait(this, [this] {
            if (isActiveWindow() && m_loaded)
                Form_GotFocus();
        });
    }
}

void ChromeWindow::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    runOutsideWindowManagerWait(this, [this] {
        if (m_loaded)
            Form_GotFocus();
    });
}

// ---------------------------------------------------------------------------------------------
// Load and activation

void ChromeWindow::SetUpWindowChrome()
{
    const QRect main = mainBounds();

    // Elastic layout: the controls stretch in the full screen display only. The designed
    // surface size is the one the window has before it takes the main window's size.
    if (layout())
        layout()->activate();
    vsElasticLight1->setEnabled(DisplayMode != SmallerDisplay);

    // The main window's place and size, in the normal window state.
    setWindowState(
        windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The inside of the window takes the place and size of the main window's inside. (The
    // outer corner would not do: a hidden window that was shown before no longer knows its
    // frame, and a window placed by it stands a title bar higher, or with its title bar off
    // the screen above a maximized main window.)
    setGeometry(main);

    // Background picture or colour.
    m_backgroundImage->setGeometry(0, 0, main.width(), main.height());
    if (isPictureSetting()) {
        const QString file = backgroundPictureFile();
        QPixmap picture;
        if (ProgramFolder::exists(file))
            picture = readPicture(ProgramFolder::resolve(file));
        m_backgroundImage->setPixmap(picture);
    } else {
        // A setting that is no colour number leaves the designed colour.
        const QString number = BackgroundSetting.toString();
        if (isColorNumber(number))
            setBackColor(m_face, colorFromNumber(number.trimmed().toLongLong()));
        m_backgroundImage->setPixmap(QPixmap());
        m_backgroundImage->hide();
    }
    m_backgroundImage->lower();
    QCoreApplication::processEvents();

    // The toolbars the user removed, and their restore panels.
    Toolbar1->setVisible(TopToolbarRemoved != TopToolbarRemovedMark);
    StatusBar1->setPanelVisible(RestoreTopToolbarPanel, TopToolbarRemoved == TopToolbarRemovedMark);
    StatusBar1->setPanelVisible(
        RestoreSideToolbarsPanel, SideToolbarsRemoved == SideToolbarsRemovedMark);

    disableButtonsAtLoad();

    if (m_params.clearsNextActivityAtLoad)
        NextActivity = 0;
    if (m_params.gameWindow)
        setStatusText(QLatin1String(ChromeTexts::ClickStart));

    Toolbar2->setVisible(SideToolbarsRemoved != SideToolbarsRemovedMark);
    Toolbar3->setVisible(SideToolbarsRemoved != SideToolbarsRemovedMark);
}

int ChromeWindow::ownToolbarButton() const
{
    switch (m_params.ownButtonRule) {
    case OwnButtonRule::ByMatchLevel:
        return MatchLevel == 1 ? ToolbarButtons::MatchingGame1 : ToolbarButtons::MatchingGame2;
    case OwnButtonRule::ByThoughtMode:
        return ThoughtMode == 0 ? ToolbarButtons::GeneralThoughts
                                : ToolbarButtons::HumorousThoughts;
    case OwnButtonRule::Fixed:
        break;
    }
    return m_params.ownButton;
}

void ChromeWindow::disableButtonsAtLoad()
{
    // A button whose window is not there stays disabled, as on the main window.
    for (int i = 1; i <= ToolbarButtons::Count; ++i)
        ToolbarButtons::setButtonEnabled(*Toolbar1, i, true);
    // A window that no top-toolbar button opens has no button of its own to disable.
    if (m_params.ownButtonRule != OwnButtonRule::ByThoughtMode && ownToolbarButton() != 0)
        Toolbar1->button(ownToolbarButton())->setEnabled(false);
    if (!m_params.handlesFamilyNames)
        Toolbar1->button(ToolbarButtons::FamilyNamesEntry)->setEnabled(false);
    if (!m_params.handlesSoundInformation)
        Toolbar1->button(ToolbarButtons::SoundInformation)->setEnabled(false);
}

void ChromeWindow::RestoreTopToolbarLayout()
{
    Toolbar1->update();
    ToolbarButtons::restoreLayout(*Toolbar1);
    QCoreApplication::processEvents();
}

void ChromeWindow::ActivateChromeLayout()
{
    if (m_params.restoreLayoutOnActivation)
        RestoreTopToolbarLayout();
    if (m_params.ownButtonRule == OwnButtonRule::ByThoughtMode) {
        ToolbarButtons::setButtonEnabled(
            *Toolbar1, ToolbarButtons::GeneralThoughts, ThoughtMode != 0);
        ToolbarButtons::setButtonEnabled(
            *Toolbar1, ToolbarButtons::HumorousThoughts, ThoughtMode == 0);
    }
    PlaceInfoPanel(m_params.activationOffset, true);
}

void ChromeWindow::ActivateChromeShow()
{
    m_backgroundImage->setGeometry(QRect(QPoint(0, 0), mainBounds().size()));
    QCoreApplication::processEvents();
    if (m_params.pictureAlwaysShown || isPictureSetting()) {
        m_backgroundImage->lower();
        m_backgroundImage->show();
    }
    if (QWidget *panel = infoPanel())
        panel->show();
    if (!m_params.gameWindow)
        showCaptionInStatus();
}

void ChromeWindow::ActivateChrome()
{
    ActivateChromeLayout();
    ActivateChromeShow();
}

void ChromeWindow::PlaceInfoPanel(int offset, bool activation)
{
    QWidget *panel = infoPanel();
    if (!panel || !panel->parentWidget())
        return;
    const QRect main = mainBounds();
    const double mainHeight = pixelsToTwips(main.height());
    const double mainWidth = pixelsToTwips(main.width());
    const double panelHeight = pixelsToTwips(panel->height());
    const double panelWidth = pixelsToTwips(panel->width());

    // Positions are taken in the window's inside below the menu bar, as the toolbar's are.
    const int insideTop = menuBar()->isVisibleTo(this) ? menuBar()->geometry().bottom() + 1 : 0;
    QPoint at = panel->parentWidget()->mapTo(this, panel->pos());
    bool moved = false;

    if (Toolbar1->isVisibleTo(this)) {
        const float half
            = float((mainHeight - panelHeight - pixelsToTwips(StatusBar1->height()) / 2.0f) / 2.0f);
        WorkText = QString::number(half);
        const double t = WorkText.toFloat();
        const double toolbarTop = pixelsToTwips(Toolbar1->y() - insideTop);
        const double toolbarHeight = pixelsToTwips(Toolbar1->height());
        const double top = (t - toolbarHeight) / 2 + toolbarTop + toolbarHeight + offset;
        at.setY(insideTop + twipsToPixels(roundTwips(top)));
        moved = true;
    } else if (activation) {
        const double top = mainHeight / 2 - panelHeight / 2 - 300;
        at.setY(insideTop + twipsToPixels(roundTwips(top)));
        moved = true;
    }
    if (activation) {
        const double left = mainWidth / 2 - panelWidth / 2 - m_params.leftOffset;
        at.setX(twipsToPixels(roundTwips(left)));
        moved = true;
    }
    if (moved)
        panel->move(panel->parentWidget()->mapFrom(this, at));
}

void ChromeWindow::HideMainWindowOnFocus()
{
    QWidget *main = mainWindow();
    if (main->isVisible())
        main->hide();
}

// ---------------------------------------------------------------------------------------------
// Toolbars, help, web site, exit

void ChromeWindow::TopToolbarButtonClick(int index)
{
    if (!ToolbarButtons::isAvailable(index))
        return;
    if ((index == ToolbarButtons::FamilyNamesEntry && !m_params.handlesFamilyNames)
        || (index == ToolbarButtons::SoundInformation && !m_params.handlesSoundInformation))
        return;
    NextActivity = qint16(index);

    if (index <= ToolbarButtons::CalendarMaker || index == ToolbarButtons::Exit) {
        const QString before = statusText();
        const int loading = m_loadCount;
        if (index != ToolbarButtons::Exit)
            setStatusText(QLatin1String(ChromeTexts::Loading));
        ExitActivity();
        // The window's own question was answered Cancel: it stays open, and the jump or the
        // exit is off.
        if (m_loaded && m_loadCount == loading && !m_unloading) {
            NextActivity = 0;
            setStatusText(before);
        }
        return;
    }

    switch (index) {
    case ToolbarButtons::FamilyNamesEntry:
        setStatusText(QLatin1String(ChromeTexts::FamilyNamesEntry));
        ActivityRegistry::open(ToolbarButtons::FamilyNamesEntry);
        // Carried out here, so nothing is left pending for the main window.
        NextActivity = 0;
        showCaptionInStatus();
        reactivateAfterModal();
        break;
    case ToolbarButtons::SoundInformation: {
        setStatusText(QLatin1String(ChromeTexts::SoundInformation));
        // The sound settings window uses ActivityMode for its tests and clears it; the
        // window's own mode comes back afterwards, as with the Sound menu.
        const qint16 mode = ActivityMode;
        ActivityMode = 0;
        ActivityRegistry::open(ToolbarButtons::SoundInformation);
        ActivityMode = mode;
        NextActivity = 0;
        showCaptionInStatus();
        reactivateAfterModal();
        break;
    }
    case ToolbarButtons::WebSite:
        OpenWebSite();
        break;
    case ToolbarButtons::Help:
        mH_Click();
        break;
    default:
        break;
    }
}

void ChromeWindow::reactivateAfterModal()
{
    // Back from a modal window the activation runs again, whether or not the platform reported
    // the modal window's own activation.
    if (m_loaded && isVisible()) {
        resetActivation();
        ActivationTracker::instance().windowActivated(this);
    }
}

QAction *ChromeWindow::addMenuCommandItem(QMenu *menu, const QString &name, const QString &caption,
    bool checkable, std::function<void()> step)
{
    QAction *item = makeMenuItem(menu, name, caption, checkable);
    onClick(item, std::move(step));
    return item;
}

void ChromeWindow::bindSideButton(int index, QAction *menuItem)
{
    Toolbar2->setDefaultAction(index, menuItem);
    m_sideSteps.remove(index);
}

void ChromeWindow::bindSideButton(int index, std::function<void()> step)
{
    Toolbar2->setDefaultAction(index, nullptr);
    m_sideSteps.insert(index, std::move(step));
}

void ChromeWindow::SideToolbarButtonClick(int index)
{
    if (sideToolbarBlocked())
        return;
    if (QAction *menuItem = Toolbar2->defaultAction(index))
        menuItem->trigger();
    else if (const std::function<void()> step = m_sideSteps.value(index))
        step();
}

void ChromeWindow::mH_Click()
{
    OpenHelp();
}

void ChromeWindow::OpenHelp()
{
    const int id = printPreviewShown() && m_params.printPreviewHelpContextId != 0
        ? m_params.printPreviewHelpContextId
        : m_params.helpContextId;
    // The help window opens beside this window, which hides the main window.
    host().showHelp(id, this);
}

void ChromeWindow::OpenWebSite()
{
    setStatusText(QLatin1String(ChromeTexts::LaunchingWebSite));
    OpenWebPage(AppSettings::webSiteAddress(), plainCaption(AppSettings::webItemCaption()), this);
    showCaptionInStatus();
}

void ChromeWindow::ExitActivity()
{
    // A window's Exit command that leads back here would run itself without end; the second
    // entry unloads the window instead and says which command loops, so a test catches it.
    if (!m_exitCommand || m_inExitCommand) {
        if (m_inExitCommand)
            qWarning(
                "%s: the Exit command runs the frame's exit step again", qPrintable(objectName()));
        Unload();
        return;
    }
    m_inExitCommand = true;
    m_exitCommand();
    m_inExitCommand = false;
}

void ChromeWindow::ReturnToMainWindow()
{
    Startfrm *main = Startfrm::instance();
    // Placed by its inside, as this window was. A maximized main window that was hidden can
    // have been given the whole screen by the platform meanwhile; it comes back at this
    // window's size, which is the maximized size the window manager gave, and the next window
    // takes its place from it.
    const bool maximized = main->shownMaximized();
    main->setGeometry(QRect(
        geometry().topLeft(), DisplayMode == FullScreenDisplay ? size() : mainBounds().size()));
    // Placing a window ends its maximized state; a main window that was maximized when it was
    // hidden comes back so, and restoring it from the window manager still switches to the
    // smaller display. (Its own mark can be gone: a window manager takes the state off a
    // hidden window.)
    if (maximized)
        main->setWindowState(main->windowState() | Qt::WindowMaximized);
    main->show();
    main->activateWindow();
    ActivationTracker::instance().windowActivated(main);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------
// Status bar and popup menu

QString ChromeWindow::statusText() const
{
    return StatusBar1->panelText(StatusTextPanel);
}

void ChromeWindow::setStatusText(const QString &text)
{
    StatusBar1->setPanelText(StatusTextPanel, text);
}

void ChromeWindow::showCaptionInStatus()
{
    setStatusText(windowTitle());
}

void ChromeWindow::RestoreToolbarsPanelClick(int panel)
{
    if (StatusBar1->panelText(panel) == QLatin1String(ChromeTexts::RestoreTopToolbar)) {
        TopToolbarRemoved = ToolbarsShown;
        Toolbar1->show();
        RestoreTopToolbarLayout();
        if (!SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QString()))
            ShowSettingsNotSaved(SettingsFiles::GColor1, this);
        StatusBar1->setPanelVisible(RestoreTopToolbarPanel, false);
    } else if (StatusBar1->panelText(panel) == QLatin1String(ChromeTexts::RestoreSideToolbars)) {
        SideToolbarsRemoved = ToolbarsShown;
        Toolbar2->show();
        Toolbar3->show();
        StatusBar1->setPanelVisible(RestoreSideToolbarsPanel, false);
    }
    if (Toolbar1->isVisibleTo(this))
        PlaceInfoPanel(m_params.panelClickOffset, false);
}

void ChromeWindow::PopupOptionsMenu(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void ChromeWindow::keepOptionsPopupOff(QWidget *control)
{
    if (control)
        control->setProperty("pastimoNoOptionsPopup", true);
}

void ChromeWindow::keepOptionsPopupOff(const QList<QWidget *> &controls)
{
    for (QWidget *c : controls)
        keepOptionsPopupOff(c);
}

void ChromeWindow::attachOptionsPopup()
{
    if (!m_params.optionsPopup)
        return;
    const auto attach = [this](QWidget *target) {
        target->setProperty("pastimoOptionsPopup", true);
        target->installEventFilter(this);
    };
    QList<QWidget *> controls { m_face };
    controls << m_face->findChildren<QWidget *>();
    for (QWidget *control : std::as_const(controls)) {
        // The parts Qt's own widgets are made of (scroll bars, headers, a calendar's inside)
        // are unnamed or named "qt_..."; a click on them belongs to their control.
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || control->property("pastimoNoOptionsPopup").toBool())
            continue;
        attach(control);
        // Lists, grids and text boxes receive the mouse on their viewport.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            attach(area->viewport());
    }
}

bool ChromeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && watched->property("pastimoOptionsPopup").toBool()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            PopupOptionsMenu(mouse->button(), mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Sound settings

void ChromeWindow::ShowSoundInformation()
{
    if (m_params.soundShowsStatus)
        setStatusText(QLatin1String(ChromeTexts::SoundInformation));
    const qint16 mode = ActivityMode;
    WorkValue = ActivityMode;
    ActivityMode = 0;
    ActivityRegistry::open(ToolbarButtons::SoundInformation);
    ActivityMode = mode;
    if (m_params.soundShowsStatus)
        showCaptionInStatus();
    reactivateAfterModal();
}
