#pragma once

#include "ActivationTracker.h"
#include "Panel3D.h"
#include "PlannerFiles.h"
#include "SingleInstance.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace pastimo {
class Toolbar;
}

// The main window: menus, the top toolbar, the clock and the daily planner reminder.
class Startfrm : public QMainWindow,
                 public pastimo::ActivatableWindow,
                 public pastimo::SingleInstance<Startfrm>
{
    Q_OBJECT
public:
    // Runs the load step, then shows the window as the load step left it.
    void loadAndShow();

    // The window's inside as the user last saw it, maximized or not. While the window is
    // hidden a window manager may give it the bounds it keeps for leaving the maximized state
    // (openbox does so when it lets go of a hidden window); every window sizes and places
    // itself from this, never from those.
    QRect shownGeometry() const;
    // Whether the window is maximized as the user last saw it.
    bool shownMaximized() const;

    // Showing waits until the window manager has let go of the window's latest hiding, and
    // hiding until it has taken up the latest showing (a hand-over shows the main window and
    // hides it again at once).
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class pastimo::SingleInstance<Startfrm>;
    // The tests' one way in besides the controls: the load and activation steps, the clock's
    // tick, the top toolbar's click, the window's marks, its system colour and the end of the
    // program that Exit runs.
    friend struct StartfrmTestSeam;

    // How Exit ends the program; tests put a recorder in its place.
    static void setEndProgram(std::function<void()> end);

    // Event steps.
    void Form_Load();
    void Form_Activate() override;
    void Form_Resize();
    void Form_GotFocus();
    void Form_LostFocus();
    void Timer2_Timer();
    void Command2_Click();
    void Command3_Click();

    // Menus and menu items.
    void mO_Click();
    void mOP_Click();
    void mOBack_Click();
    void mOPF_Click();
    void mOPS_Click();
    void mORC_Click();
    void mORB_Click();
    void mORD_Click();
    void mOE_Click();
    void mAC_Click();
    void mAQ_Click();
    void mAH_Click();
    void mAK_Click();
    void mAG1_Click();
    void mAG2_Click();
    void mAW_Click();
    void mTB_Click();
    void mTG_Click();
    void mTH_Click();
    void mTP_Click();
    void mTMaker_Click();
    void mTDate_Click();
    void mTCal_Click();
    void mUBC_Click();
    void mUF_Click();
    void mUSd_Click();
    void mH_Click();
    void mHI_Click();
    void mHA_Click();
    void mHWeb_Click();
    void mHVISTA_Click();

    // The top toolbar's click (by ToolbarButtonIndex) and change handlers.
    void Toolbar1_ButtonClick(int index);
    void Toolbar1_Change();

    // Enables each menu item and toolbar button whose window is registered, disables the others.
    void updateAvailability();

    void SaveBackgroundSetting();

    // The system colour that "Def" and "Default" stand for.
    QColor systemColor() const;

    // Window state.
    qint16 FirstActivationMarker = 0;
    qint16 ReminderChecked = 0;
    qint16 ReminderPending = 0;
    qint16 BackgroundIsDefault = 0;
    int TodaysRecordNumber = 0;
    PlannerFiles::PlannerDayRecord TodaysDayRecord;

    // The controls and menus, named as the window's design names them; tests find them by
    // these names.
    pastimo::Toolbar *Toolbar1 = nullptr;
    pastimo::Panel3D *SSPanel2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QTimer *Timer2 = nullptr;

    QMenu *mO = nullptr;
    QAction *mOBack = nullptr;
    QMenu *mOP = nullptr;
    QAction *mOPF = nullptr;
    QAction *mOPS = nullptr;
    QAction *mORC = nullptr;
    QAction *mORB = nullptr;
    QAction *mORD = nullptr;
    QAction *mOE = nullptr;
    QMenu *mA = nullptr;
    QAction *mAC = nullptr;
    QAction *mAQ = nullptr;
    QAction *mAH = nullptr;
    QAction *mAK = nullptr;
    QAction *mAG1 = nullptr;
    QAction *mAG2 = nullptr;
    QAction *mAW = nullptr;
    QMenu *mT = nullptr;
    QAction *mTB = nullptr;
    QAction *mTG = nullptr;
    QAction *mTH = nullptr;
    QAction *mTP = nullptr;
    QAction *mTMaker = nullptr;
    QAction *mTDate = nullptr;
    QAction *mTCal = nullptr;
    QMenu *mU = nullptr;
    QAction *mUBC = nullptr;
    QAction *mUF = nullptr;
    QAction *mUSd = nullptr;
    QMenu *mH = nullptr;
    QAction *mHI = nullptr;
    QAction *mHA = nullptr;
    QAction *mHWeb = nullptr;
    QAction *mHVISTA = nullptr;

    // The help file the load step sets.
    QString HelpFile;

    Startfrm();
    void createControls();
    void createMenus();
    void LoadStartupSettings();
    void CheckScreenSize();
    void CheckTodaysPlannerEntries();
    void placeReminderPanel();
    void showSplashOnce();
    void setBackgroundColor(const QColor &color);
    void setWindowStateFromMode();
    bool resizedWhileHidden(const QEvent *event) const;
    void showOptionsPopup();
    void createActivityMenus();
    void createHelpMenu();
    QAction *activityItem(QMenu *menu, const QString &caption, const QString &name, int index,
        void (Startfrm::*handler)());
    void openActivity(int index);
    void openModalTool(int index);
    void setToolbarButtonsEnabled(bool enabled);
    bool runPendingActivity();
    // Asks the window manager a question it answers after what the program has just asked of it
    // (a showing, a state, a place): until its answer has come in, a state or size it reports is
    // its answer to the program, never the user's choice.
    // `bounds`: the smaller display's, when the program chose that display.
    void awaitWindowManager(const QRect &bounds = {});
    void askWindowManager();
    void windowManagerCaughtUp(int question);
    // Asks once more for the maximized state that the window manager did not give the window.
    void askMaximizedAgain();
    // Asks once more for the smaller display's bounds that the window manager did not give the
    // window.
    void askBoundsAgain();
    // The smaller display's bounds on the window's screen.
    QRect smallerBounds() const;
    // The window manager has not yet answered what the program asked of it: the question is
    // out, or (where the window manager answers no questions) a window shown maximized is not on
    // the screen yet.
    bool awaitingWindowManager() const;
    // The resize step, for a report the program's own setting or the window manager's answer
    // to it made (`programs`: no display mode is switched on it).
    void resizeStep(bool programs);

    QDate m_reminderDate;
    bool m_loaded = false;
    // The inside the window had when it was last hidden, and whether it was maximized; empty
    // before its first hiding.
    QRect m_shownGeometry;
    bool m_shownMaximized = false;
    // True while the program itself sets the window's state and size for a display mode.
    bool m_settingDisplay = false;
    // Whether the program asked for the maximized state at its latest showing or display
    // setting, and whether the window has asked the window manager once more for it since.
    bool m_askedMaximized = false;
    bool m_askedMaximizedAgain = false;
    // The smaller display's bounds while the window manager has still to answer the choice of
    // that display, and whether the window has asked once more for them since.
    QRect m_askedBounds;
    bool m_askedBoundsAgain = false;
    // Where the program put the window at its latest showing, while the window manager has
    // still to answer it; empty otherwise.
    QRect m_placedGeometry;
    // True while a showing or hiding waits for the window manager.
    bool m_waitingForWindowManager = false;
    // The latest question to the window manager, and whether its answer is still to come.
    int m_question = 0;
    bool m_awaitingAnswer = false;
    // True while toolbar buttons 2 to 20 wait for a modal window or the colour question.
    bool m_toolbarHeld = false;
};
