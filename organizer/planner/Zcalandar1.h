#pragma once

#include "CalendarOptions.h"
#include "DailyPlanner.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QComboBox>
#include <QSet>
#include <array>

class BackupMenu;
class GridBackgroundSelector;
class OrganizerColors;
class PrintPreviewPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class SpellingCheck;

namespace pastimo {
class TableGrid;
class MonthView;
class Panel3D;
} // namespace pastimo

// The time picker beside a time box: a drop-down list of half-hour times.
class TimePicker : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// The Daily Planner window: a month calendar, the selected day's fourteen timed entries, the
// month list, printouts, clipboard copies, spelling check and backup of the year file.
class Zcalandar1 : public ChromeWindow, public pastimo::SingleInstance<Zcalandar1>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Zcalandar1Chrome.cpp).
    static ChromeWindowParams chromeParams();

    static constexpr int Rows = DailyPlanner::Rows;
    static constexpr const char *Caption = "Daily Planner";

    ~Zcalandar1() override;

private:
    friend class pastimo::SingleInstance<Zcalandar1>;
    // The tests' one way in besides the controls: the logic and the month view's rows.
    friend struct Zcalandar1TestSeam;
    Zcalandar1();

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    // --- Days (the year file routines work through m_logic) -----------------------------------
    void LoadDay();
    void SelectCalendarDay();
    void ShowSelectedDate();
    void Timer1_Timer();
    void DisableDayActions();
    void EnableDayActions();
    void DisableEntryRows();
    void EnableEntryRows();
    void ClearDayRows();
    // After a day could not be read: its rows take no typing, and an unreadable year file is
    // told once per opening.
    void RefuseUnreadDay();
    void CopyDayEntries();
    void PasteDayEntries();
    void EscapeKeyChain();

    // --- Rows ---------------------------------------------------------------------------------
    void PlaceTimePicker(int row);
    void TimePickerClick(int index);
    void SaveDayClick();
    void ClearEntriesClick();
    void ExitPlanner();
    // Both leave their answer in WorkValue; false when the save the user asked for failed
    // (the rows are then kept, unsaved, and the caller stops).
    bool AskSaveBeforeExit();
    bool AskSaveBeforeNextAction();

    // --- Month view ---------------------------------------------------------------------------
    void ShowMonthView();
    void CloseMonthView();

    // --- Print preview and copies -------------------------------------------------------------
    void Command7_Click();
    void Command6_Click();
    void RenderPreview();
    void ShowPopupMenu();

    // --- Calendar display options -------------------------------------------------------------
    void OpenCalendarOptions();
    void CloseCalendarOptions();
    // group 2 months, 3 week numbers, 4 first weekday, 5 today's date; index of the button.
    void SelectCalendarOption(int group, int index);
    void ApplyCalendarOptions();
    // The option buttons show the window's four fields (which applies them).
    void SelectCalendarOptionButtons();

    // The rows as the boxes hold them.
    DailyPlanner::DayRows currentRows() const;
    // The month view's rows (day, time, text) as the grid holds them.
    QList<QStringList> monthViewRows() const;

    bool printPreviewShown() const override;
    bool sideToolbarBlocked() const override;

    // The menu commands.
    void mOGrid_Click();
    void mOC_Click();
    void mOTC_Click();
    void mOV_Click();
    void mOClr_Click();
    void mECopy_Click();
    void mOP_Click();
    void mOCal_Click();
    void mOE_Click();
    void mOSpell_Click();

    // The calendar display options the window holds.
    CalendarDisplayOptions CalendarOptions;

    // The planner's days, the year file and the change flag.
    DailyPlanner m_logic;

    // --- Window state -------------------------------------------------------------------------
    std::array<QString, Rows + 1> CopiedTimes;
    std::array<QString, Rows + 1> CopiedTexts;
    qint16 PopupSource = 0;
    qint16 RowsHaveData = 0;
    qint16 UnloadedByExit = 0;
    qint16 PickerRow = 0;
    qint16 PrintMode = 2;
    qint16 GridLinesOff = 0;

    // --- Controls -----------------------------------------------------------------------------
    pastimo::Panel3D *Panel3D1 = nullptr;
    QLabel *Label2 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::MonthView *MonthView1 = nullptr;
    pastimo::Panel3D *SSPanel4 = nullptr;
    pastimo::Panel3D *SSPanel5 = nullptr;
    QTimer *Timer1 = nullptr;
    std::array<QLineEdit *, Rows> Text1 {};
    std::array<QLineEdit *, Rows> Text2 {};
    TimePicker *Combo1 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *Label1_0 = nullptr;
    QLabel *Label1_1 = nullptr;
    QPushButton *Command1 = nullptr; // &Save
    QPushButton *Command2 = nullptr; // E&xit
    QPushButton *Command3 = nullptr; // Clear &Entries
    QPushButton *Command4 = nullptr; // &View Month
    QPushButton *Command7 = nullptr; // &Print
    QPushButton *Command8 = nullptr; // Spelling Chec&k
    pastimo::Panel3D *SSPanel3 = nullptr; // month view
    pastimo::TableGrid *VSGd1 = nullptr;
    QPushButton *Command5 = nullptr; // &Close
    QPushButton *Command6 = nullptr; // Print &Month
    PrintPreviewPanel *SSPanel80 = nullptr;
    GridBackgroundSelector *SSPanel7 = nullptr;
    QRadioButton *Option83_0 = nullptr;
    QRadioButton *Option83_1 = nullptr;
    QCheckBox *Check83 = nullptr;
    pastimo::Panel3D *SSPanel6 = nullptr; // calendar options
    std::array<QRadioButton *, 2> SSOption2 {};
    std::array<QRadioButton *, 2> SSOption3 {};
    std::array<QRadioButton *, 7> SSOption4 {};
    std::array<QRadioButton *, 2> SSOption5 {};
    QPushButton *Command14 = nullptr;

    QMenu *mE1 = nullptr;
    QMenu *mU = nullptr;
    QAction *mOGrid = nullptr;
    QAction *mOC = nullptr;
    QAction *mOTC = nullptr;
    QAction *mOV = nullptr;
    QAction *mOClr = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOP = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSpell = nullptr;
    QAction *mOCal = nullptr;
    QAction *mOE = nullptr;
    QAction *mECopy = nullptr;
    QAction *mECopyDay = nullptr;
    QAction *mEPaste = nullptr;
    QAction *mUB = nullptr;
    QAction *mUR = nullptr;

    OrganizerColors *colors = nullptr;
    SpellingCheck *spelling = nullptr;
    BackupMenu *backup = nullptr;

    void createControls();
    void createRows(QWidget *parent);
    void createMonthView();
    void createPrintPreview();
    void createMenus();
    void createCalendarOptions();
    void createOrganizerParts();
    void connectControls();
    void connectRows();
    // The calendar shows a date without the day being loaded for it.
    void setCalendarDate(const QDate &date);
    void setRows(const DailyPlanner::DayRows &rows);
    void setClearCommandsEnabled(bool enabled);
    void setSaveCommandsEnabled(bool enabled);
    void resetBoxColors(const std::array<QLineEdit *, Rows> &boxes);
    // Tells the user that the shown day could not be saved.
    void ShowSaveFailed();
    // The reference font of the printer font: the time boxes' design font.
    QFont printReferenceFont() const;
    // Scans the rows: RowsHaveData = 1 when a time or text is not empty.
    void ScanRows();
    void applyTextColor(const QColor &color);
    void applyPanelColorToPanels(const QColor &color);
    // Every panel-colour target in its design colour.
    void applyDesignPanelColors();

    bool m_settingCalendar = false;
    bool m_exiting = false;
    bool m_settingOption = false;
    // A day has been copied for pasting.
    bool m_dayCopied = false;
    // Year files found unreadable and told of since the window loaded.
    QSet<QString> m_toldUnreadable;
    // The months' day grids' design background.
    QColor m_monthDesignColor;
};
