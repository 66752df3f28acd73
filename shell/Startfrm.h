#pragma once

#include "ActivationTracker.h"
#include "PlannerFiles.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace pastimo {
class Toolbar;
}

// The main window: menus, the top toolbar, the clock and the daily planner reminder.
class Startfrm : public QMainWindow, public pastimo::ActivatableWindow
{
    Q_OBJECT
public:
    static Startfrm *instance();
    // Drops the one instance (tests start each case with a new main window).
    static void destroyInstance();

    // Runs the load step, then shows the window as the load step left it.
    void loadAndShow();

    // Event steps.
    void Form_Load();
    void Form_Activate() override;
    void Form_Resize();
    void Form_GotFocus();
    void Form_LostFocus();
    void Timer2_Timer();
    void Command2_Click();
    void Command3_Click();

    // Menu items the start-up steps use.
    void mOPF_Click();
    void mOPS_Click();
    void mTP_Click();

    void SaveBackgroundSetting();

    // Window state that other steps and tests look at.
    qint16 FirstActivationMarker = 0;
    qint16 ReminderChecked = 0;
    qint16 ReminderPending = 0;
    qint16 BackgroundIsDefault = 0;
    int TodaysRecordNumber = 0;
    PlannerFiles::PlannerDayRecord TodaysDayRecord;

    pastimo::Toolbar *Toolbar1 = nullptr;
    QFrame *SSPanel2 = nullptr;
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

    // The system colour that "Def" and "Default" stand for.
    QColor systemColor() const;
    // The help file the load step sets.
    QString HelpFile;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
    void showOptionsPopup();

    QDate m_reminderDate;
    bool m_loaded = false;
};
