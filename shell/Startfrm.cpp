#include "Startfrm.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DateFormats.h"
#include "DialogFace.h"
#include "Host.h"
#include "ProgramFolder.h"
#include "SettingsFiles.h"
#include "Splash1.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "Twips.h"
#include "WindowManagerWait.h"
#include "WindowWithdrawal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace pastimo;
using namespace Cordane1;

namespace {

// Designed places of the reminder panel, in twips.
constexpr int PanelLeft = 180;
constexpr int PanelWidth = 2850;
constexpr int PanelHeight = 1560;
constexpr int PanelGap = 300;

// The bounds of the smaller display on a screen: 12000 by 9000 twips, centred. Sizes are those
// of the window's inside: frame widths differ between desktops, and every window sizes itself
// from these.
QRect smallerDisplayBounds(const QScreen *screen)
{
    const int w = twipsToPixels(SmallerDisplayWidth);
    const int h = twipsToPixels(SmallerDisplayHeight);
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    return { area.left() + area.width() / 2 - w / 2, area.top() + area.height() / 2 - h / 2, w, h };
}

// Whether a window manager places the program's windows (it carries out a maximize request);
// the headless platforms have none.
bool windowManaged()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
} // namespace

Startfrm::Startfrm()
{
    setObjectName(QStringLiteral("Startfrm"));
    setWindowTitle(QStringLiteral("Pastimo"));
    createControls();
    createMenus();
}

void Startfrm::createControls()
{
    Toolbar1 = new Toolbar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setButtons(ToolbarButtons::definitions());
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    auto *face = new QWidget(this);
    face->setObjectName(QStringLiteral("Face"));
    face->setAutoFillBackground(true);
    setCentralWidget(face);

    // A label left at the default background colour: the system colour.
    Label1 = makeLabel(QStringLiteral("Label1"), face, {});
    Label1->hide();

    // The reminder panel; its designed size holds its texts in the small dialog font.
    const QFont small = msSansSerifFont(8);
    SSPanel2 = makePanel(QStringLiteral("SSPanel2"), face,
        { PanelLeft, PanelGap, PanelWidth, PanelHeight }, {}, small);
    SSPanel2->setAccessibleName(QStringLiteral("Daily Planner Reminder"));
    Label5 = makeLabel(
        QStringLiteral("Label5"), SSPanel2, { 0, 0, PanelWidth, PanelHeight }, {}, small);
    auto *caption
        = makeLabel(QStringLiteral("SSPanel2Caption"), SSPanel2, { 60, 45, PanelWidth - 120, 210 },
            QStringLiteral("Daily Planner Reminder"), msSansSerifFont(8, true));
    caption->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(QStringLiteral("Label2"), SSPanel2, { 90, 270, 1770, 210 }, {}, small);
    Label4 = makeLabel(
        QStringLiteral("Label4"), SSPanel2, { PanelWidth - 990, 270, 900, 210 }, {}, small);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = makeLabel(QStringLiteral("Label3"), SSPanel2, { 90, 495, PanelWidth - 180, 600 },
        QStringLiteral("Today you have an appointment or activity listed in The Daily Planner."),
        small);
    Label3->setWordWrap(true);

    Command2 = makeButton(QStringLiteral("Command2"), SSPanel2,
        { 240, PanelHeight - 405, 1050, 330 }, QStringLiteral("&View"), small);
    onClick(Command2, [this] { Command2_Click(); });
    Command3 = makeButton(QStringLiteral("Command3"), SSPanel2,
        { PanelWidth - 1290, PanelHeight - 405, 1050, 330 }, QStringLiteral("&Close"), small);
    onClick(Command3, [this] { Command3_Click(); });
    SSPanel2->hide();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &Startfrm::Timer2_Timer);
}

QColor Startfrm::systemColor() const
{
    // The colour the platform gives a label of its own: Label1 lies on the window's face, whose
    // background colour it would take on through its palette.
    return QApplication::palette(Label1).color(QPalette::Window);
}

void Startfrm::setBackgroundColor(const QColor &color)
{
    setBackColor(centralWidget(), color);
}

void Startfrm::loadAndShow()
{
    Form_Load();
    {
        const QScopedValueRollback settingDisplay(m_settingDisplay, true);
        if (DisplayMode == FullScreenDisplay)
            showMaximized();
        else
            show();
    }
    Timer2->start();
    Timer2_Timer();
}

void Startfrm::Form_Load()
{
    // The resizes that setting the window's state and size causes are part of the display mode
    // being set, not a change by the user: the resize step does not switch modes on them.
    const QScopedValueRollback settingDisplay(m_settingDisplay, true);
    m_loaded = true;
    ShowHourglass();
    Toolbar1->button(ToolbarButtons::MainMenu)->setEnabled(false);
    QCoreApplication::processEvents();
    QDir::setCurrent(ProgramFolder::path());
    HelpFile = QDir(ProgramFolder::path()).filePath(QStringLiteral("Pastimo.chm"));

    const QString mode = SettingsFiles::readText(SettingsFiles::DisplayModeRecord);
    DisplayMode = mode.left(3) == QLatin1String("Yes") ? SmallerDisplay : FullScreenDisplay;
    setWindowStateFromMode();

    Toolbar1->button(ToolbarButtons::MainMenu)->setEnabled(false);
    QCoreApplication::processEvents();
    CheckScreenSize();
    MainHeight = pixelsToTwips(height());
    MainWidth = pixelsToTwips(width());
    LoadStartupSettings();
    showSplashOnce();

    const QStringList sounds = SettingsFiles::readTexts(SettingsFiles::SWR2,
        { SettingsFiles::CorrectSoundRecord.number, SettingsFiles::IncorrectSoundRecord.number,
            SettingsFiles::WelcomeExitSoundRecord.number });
    CorrectSound = sounds.value(0);
    IncorrectSound = sounds.value(1);
    WelcomeExitSound = sounds.value(2);

    QPalette pal = SSPanel2->palette();
    pal.setColor(QPalette::Window, systemColor());
    SSPanel2->setPalette(pal);
    CheckTodaysPlannerEntries();
    FirstActivationMarker = -556;
}

void Startfrm::setWindowStateFromMode()
{
    // What the window asked for at its latest showing gives way to the display set now: the
    // window manager's answer to leaving the maximized state is no state it failed to give.
    m_askedMaximized = false;
    m_askedBounds = QRect();
    if (DisplayMode == SmallerDisplay) {
        // A move or resize of the maximized window (the return from an activity window moves
        // it) clears the widget's own maximized mark, and hiding and showing it can leave the
        // platform window's record behind the window manager's, while the window manager keeps
        // the window maximized. The platform window is told the state the window has, then
        // asked to leave it, so that the request reaches the window manager in every case.
        constexpr Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (QWindow *handle = windowHandle(); handle && (handle->windowStates() & large)) {
            handle->setWindowStates(handle->windowStates());
            handle->setWindowStates(handle->windowStates() & ~large);
        }
        setWindowState(windowState() & ~large);
    } else {
        // A window manager keeps the bounds the window had before it was maximized and puts
        // them back when the window leaves that state, also late, after the program has sized
        // the window for the smaller display: those bounds are the smaller display's, so that
        // the window never comes back as wide as the screen. Without a window manager a
        // maximize request is not carried out: the window then covers the screen's free area
        // by itself.
        if (const QScreen *screen = this->screen()) {
            if (!windowManaged())
                setGeometry(screen->availableGeometry());
            else if (!(windowState() & Qt::WindowMaximized))
                setGeometry(smallerDisplayBounds(screen));
        }
        setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    }
}

void Startfrm::showSplashOnce()
{
    if (SplashShown != 0)
        return;
    Splash1::instance()->showForStartup();
    QCoreApplication::processEvents();
    SplashShown = SplashShownMark;
}

void Startfrm::LoadStartupSettings()
{
    QVariant setting = SettingsFiles::readTyped(SettingsFiles::BackgroundRecord);
    if (!setting.isValid() || setting.toString().isEmpty())
        setting = QVariant(qint64(16711680));
    else if (setting.typeId() == QMetaType::QString
        && RTrim(setting.toString()) == QLatin1String("Def"))
        setting = QVariant(numberFromColor(systemColor()));
    BackgroundSetting = setting;
    // A "WP" picture value is not a colour number: the window keeps its colour.
    if (setting.typeId() != QMetaType::QString)
        setBackgroundColor(colorFromNumber(setting.toLongLong()));

    const QString toolbar = RTrim(SettingsFiles::readText(SettingsFiles::TopToolbarRecord));
    if (toolbar == QLatin1String("OFF")) {
        Toolbar1->hide();
        mORB->setVisible(false);
        mORD->setVisible(true);
        TopToolbarRemoved = TopToolbarRemovedMark;
    } else {
        mORB->setVisible(true);
        mORD->setVisible(false);
        TopToolbarRemoved = ToolbarsShown;
    }
    placeReminderPanel();
}

void Startfrm::CheckScreenSize()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(800, 600);
    const int screenWidth = pixelsToTwips(size.width());
    const int screenHeight = pixelsToTwips(size.height());
    if (screenWidth < 9945 || screenHeight < 7590) {
        host().messageBox(
            { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Program Display Option"),
                QStringLiteral("Monitor Resolution Settings (Screen Area) and Program "
                               "Size requirements are at least 800 by 600 or Higher.")
                    + QLatin1Char('\r')
                    + QStringLiteral("If you do not set your screen resolution to "
                                     "this setting or higher this program will not "
                                     "function properly!") },
            this);
        mOPF_Click();
    } else if (DisplayMode == SmallerDisplay) {
        // Size and place in one request. The resize step lets events run, and a window manager's
        // answer to leaving the maximized state can come in there: it gives the window the
        // bounds it kept for that state, and a place asked for after it would keep that size.
        setGeometry(smallerDisplayBounds(screen));
    }
}

void Startfrm::CheckTodaysPlannerEntries()
{
    if (ReminderChecked)
        return;
    ReminderChecked = 1;
    const QDate today = host().now().date();
    m_reminderDate = today;
    Label2->setText(formatLongDate(today));
    TodaysRecordNumber = PlannerFiles::DayRecordNumber(today);
    pastimo::ReadOutcome found = pastimo::ReadOutcome::Missing;
    TodaysDayRecord = PlannerFiles::readDay(today, &found);
    // A year file that cannot be read gives no reminder; the user is told why.
    if (found == pastimo::ReadOutcome::Unreadable)
        ShowUnreadableFile(PlannerFiles::PlannerYearFile(today.year()), this);
    if (TodaysDayRecord.hasEntries())
        ReminderPending = 1;
}

void Startfrm::placeReminderPanel()
{
    // The panel lies on the window's face, which begins below the toolbar when it is shown, so
    // the same gap places it below the toolbar or below the menu bar.
    SSPanel2->move(twipsToPixels(PanelLeft), twipsToPixels(PanelGap));
}

void Startfrm::SaveBackgroundSetting()
{
    if (BackgroundIsDefault == 1)
        BackgroundSetting = QStringLiteral("Def");
    if (!SettingsFiles::writeTyped(SettingsFiles::BackgroundRecord, BackgroundSetting))
        ShowSettingsNotSaved(SettingsFiles::Tamsel3, this);
}

void Startfrm::Form_Resize()
{
    if (!m_loaded)
        return;
    const Qt::WindowStates state = windowState();
    // Only a change the user made switches the display mode (and is stored as the user's
    // choice): the program's own setting of a mode, and the window manager's answers to it,
    // pass by.
    if (!m_settingDisplay) {
        if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))
            && DisplayMode == FullScreenDisplay && isVisible())
            mOPS_Click();
        if ((state & Qt::WindowMaximized) && DisplayMode == SmallerDisplay)
            mOPF_Click();
    }
    MainHeight = pixelsToTwips(height());
    MainWidth = pixelsToTwips(width());
    placeReminderPanel();
    QCoreApplication::processEvents();
}

QRect Startfrm::shownGeometry() const
{
    // Until the window manager has answered a showing, the window stands where the program put
    // it; what the window manager reports meanwhile is on its way there.
    if (isVisible() && m_awaitingAnswer && m_placedGeometry.isValid())
        return m_placedGeometry;
    return isVisible() || !m_shownGeometry.isValid() ? geometry() : m_shownGeometry;
}

bool Startfrm::shownMaximized() const
{
    return isVisible() || !m_shownGeometry.isValid() ? isMaximized() : m_shownMaximized;
}

// A window the program shows is taken up by the window manager, which gives it its state
// before it puts it on the screen. Shown again before the window manager has let go of it (see
// setVisible), it is taken up half-way through the letting go and comes up without the
// maximized state, an answer to the showing that must not pass for a restore by the user. Every
// state and size the window manager reports until it has caught up with the showing is its
// answer; should the window still lack the maximized state then (a window manager that was too
// slow to let go, or that never says it has), the window asks once more for it.
void Startfrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        awaitWindowManager();
        m_placedGeometry = geometry();
    }
}

void Startfrm::awaitWindowManager(const QRect &bounds)
{
    m_placedGeometry = QRect();
    m_askedMaximized = isMaximized();
    m_askedMaximizedAgain = false;
    m_askedBounds = bounds;
    m_askedBoundsAgain = false;
    askWindowManager();
}

QRect Startfrm::smallerBounds() const
{
    return smallerDisplayBounds(screen() ? screen() : QGuiApplication::primaryScreen());
}

void Startfrm::askWindowManager()
{
    if (!windowManaged())
        return;
    const int question = ++m_question;
    m_awaitingAnswer = true;
    // Asked from the event loop: a window being shown is put up once its showing returns, and
    // the question must come after it.
    QMetaObject::invokeMethod(
        this,
        [this, question] {
            if (question == m_question && !pastimo::askWindowManagerTurn(this, [this, question] {
                    windowManagerCaughtUp(question);
                }))
                m_awaitingAnswer = false;
        },
        Qt::QueuedConnection);
}

void Startfrm::windowManagerCaughtUp(int question)
{
    if (question != m_question)
        return;
    m_awaitingAnswer = false;
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    if (m_askedMaximized && !m_askedMaximizedAgain)
        askMaximizedAgain();
    else if (m_askedBounds.isValid() && !m_askedBoundsAgain && geometry() != m_askedBounds)
        askBoundsAgain();
}

void Startfrm::askMaximizedAgain()
{
    m_askedMaximizedAgain = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    askWindowManager();
}

// A window manager may answer the leaving of the maximized state after the window was given the
// smaller display's bounds, with the bounds it kept for that state; the window asks once more
// for the bounds chosen.
void Startfrm::askBoundsAgain()
{
    m_askedBoundsAgain = true;
    const QScopedValueRollback settingDisplay(m_settingDisplay, true);
    askWindowManager();
    setGeometry(m_askedBounds);
}

// A window shown again soon after it was hidden (every hand-over) waits until the window manager
// has let go of it, and one hidden soon after it was shown (the main window in a hand-over)
// until the window manager has taken it up: each runs the event loop meanwhile, before the
// showing or hiding begins, so that nothing that runs then finds the window half shown.
void Startfrm::setVisible(bool visible)
{
    if (visible != isVisible() && !m_waitingForWindowManager) {
        const QScopedValueRollback waiting(m_waitingForWindowManager, true);
        if (visible) {
            // Letting go of the window, the window manager moves it (openbox to the bounds it
            // keeps for the window): that is no place the program asked for, and the window
            // comes up where it was placed before the wait.
            const QRect placed = geometry();
            const Qt::WindowStates state = windowState();
            pastimo::awaitWithdrawal(this);
            if (geometry() != placed || windowState() != state) {
                setGeometry(placed);
                setWindowState(state);
            }
        } else {
            pastimo::awaitTakenUp(this);
        }
    }
    QMainWindow::setVisible(visible);
}

bool Startfrm::awaitingWindowManager() const
{
    return m_awaitingAnswer || (m_askedMaximized && isVisible() && !testAttribute(Qt::WA_Mapped));
}

// The resize step and the got-focus step let events run, the user's input among them, and the
// resize step can switch the display: a report that comes in while a showing or hiding waits for
// the window manager is stepped on once the wait has ended (WindowManagerWait.h).
void Startfrm::resizeStep(bool programs)
{
    const QScopedValueRollback settingDisplay(m_settingDisplay, m_settingDisplay || programs);
    Form_Resize();
}

void Startfrm::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    m_askedMaximized = false;
    m_askedBounds = QRect();
    if (!isMinimized()) {
        m_shownGeometry = geometry();
        m_shownMaximized = isMaximized();
    }
}

// What the window manager does to the hidden window is no size the user sees: the main window
// keeps the size it was shown at until it is shown again.
bool Startfrm::resizedWhileHidden(const QEvent *event) const
{
    return event->spontaneous() && !isVisible() && m_shownGeometry.isValid();
}

void Startfrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!resizedWhileHidden(event)) {
        const bool programs = m_settingDisplay || awaitingWindowManager();
        runOutsideWindowManagerWait(this, [this, programs] { resizeStep(programs); });
    }
}

void Startfrm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A window that the window manager takes up without the maximized state it was shown in
    // asks for that state once more (once: a window manager that keeps it from the window is
    // not asked on and on). Once the window manager has caught up with the showing, a change of
    // the window's state is the user's, whenever it comes.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous()
        && awaitingWindowManager() && m_askedMaximized && !m_askedMaximizedAgain
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        askMaximizedAgain();
        return;
    }
    // Whose change it is, is told now: the window manager's answer may come in before the
    // resize step runs.
    if (event->type() == QEvent::WindowStateChange && !resizedWhileHidden(event)) {
        const bool programs = m_settingDisplay || awaitingWindowManager();
        QTimer::singleShot(0, this, [this, programs] {
            runOutsideWindowManagerWait(this, [this, programs] { resizeStep(programs); });
        });
    }
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        Form_LostFocus();
}

void Startfrm::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    runOutsideWindowManagerWait(this, [this] { Form_GotFocus(); });
}

void Startfrm::Form_GotFocus()
{
    if (TopToolbarRemoved == ToolbarsShown) {
        ToolbarButtons::restoreLayout(*Toolbar1);
        QCoreApplication::processEvents();
        mORC->setVisible(true);
        QCoreApplication::processEvents();
        Toolbar1->show();
        QCoreApplication::processEvents();
    } else if (TopToolbarRemoved == TopToolbarRemovedMark) {
        Toolbar1->hide();
        mORC->setVisible(false);
    }
    // An activity window's status bar may have restored the toolbar meanwhile: the Remove and
    // Restore items follow the toolbar's state.
    if (TopToolbarRemoved == ToolbarsShown || TopToolbarRemoved == TopToolbarRemovedMark) {
        mORB->setVisible(TopToolbarRemoved == ToolbarsShown);
        mORD->setVisible(TopToolbarRemoved == TopToolbarRemovedMark);
    }
    placeReminderPanel();
}

void Startfrm::Form_LostFocus()
{
    FirstActivationMarker = 0;
}

void Startfrm::Timer2_Timer()
{
    const QDateTime now = host().now();
    Label4->setText(formatClockTime(now.time()));
    // The reminder's date follows the calendar when the program runs past midnight.
    if (m_reminderDate.isValid() && now.date() != m_reminderDate) {
        m_reminderDate = now.date();
        Label2->setText(formatLongDate(now.date()));
    }
}

void Startfrm::Command2_Click()
{
    mTP_Click();
    SSPanel2->hide();
}

void Startfrm::Command3_Click()
{
    SSPanel2->hide();
}

void Startfrm::showOptionsPopup()
{
    mO->popup(QCursor::pos());
}

void Startfrm::mouseReleaseEvent(QMouseEvent *event)
{
    // A right click on the window, its face or the reminder panel (passed on to the window by
    // them) offers the Options menu.
    QMainWindow::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        showOptionsPopup();
}
