#pragma once

#include "CalendarMonth.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QDate>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pastimo {
class MonthView;
class Panel3D;
class PrintPreview;
} // namespace pastimo

// The Calendar Maker window: a month drawn as a printable wall-calendar page, with up to ten
// lines of text on each day, kept in one file per month.
class Calendar : public ChromeWindow, public pastimo::SingleInstance<Calendar>
{
    Q_OBJECT
public:
    // The window's row of the chrome (CalendarChrome.cpp).
    static ChromeWindowParams chromeParams();

    static constexpr const char *Caption = "Calendar Maker";
    static constexpr const char *SaveQuestion = "Save changes made to data before next action?";
    static constexpr const char *Copied
        = "Current Calendar has been copied to the Windows Clipboard.";

private:
    friend class pastimo::SingleInstance<Calendar>;
    // The tests' one way in besides the controls: the month, the shown date and the page's
    // layout values.
    friend struct CalendarTestSeam;
    Calendar();

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;

    // --- The page ---------------------------------------------------------------------------
    // Draws the whole page for ShownDate; reads the month's file first when the month has
    // not been read yet.
    void DrawCalendar();
    // Prints every day's entry lines on the page; when the month has just been read it also
    // puts the shown day's lines into the entry lines.
    void FillCalendarCells();
    void AutoSizePrintFont();
    void TogglePreviewSize();
    void SelectNumberAlignment(int index);
    void Command3_Click();

    // --- The entries and the month file ---------------------------------------------------
    void LoadMonthFile();
    // Writes the month in memory to its file; false (after telling the user) when it could
    // not be written.
    bool SaveMonthFile();
    // "Save changes made to data before next action?": the answer stays in WorkValue. True
    // when the caller may go on (No, or Yes and the month was saved).
    bool AskSaveMonth();
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();
    void MonthSelectionChanged(const QDate &first, const QDate &last);
    void MonthDateClicked(const QDate &date);
    void Text1_Change(int index);
    void Text1_GotFocus(int index);
    void Text1_LostFocus(int index);
    void Text1_KeyDown(int index, int &keyCode);
    void Text1_KeyPress(int index, int &keyAscii);

    void Form_KeyDown(int &keyCode);
    void Form_KeyPress(int &keyAscii);

    // The menu commands.
    void mODel_Click();
    void mOCopy_Click();
    void cmdPrint_Click();
    void mOprint_Click();
    void mOPrtSet_Click();
    void mOE_Click();

    // --- State -------------------------------------------------------------------------------
    QDate ShownDate;
    int ShownDay = 0;
    qint16 WeekRows = 0;
    qint16 NumberAlignment = 0;
    // The preview's normal place, taken at every activation (twips).
    int PreviewNormalWidth = 0;
    int PreviewNormalLeft = 0;

    // --- Controls ----------------------------------------------------------------------------
    QLabel *Label1 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr;
    QLabel *Label2 = nullptr;
    pastimo::PrintPreview *vp = nullptr;
    pastimo::MonthView *MonthView1 = nullptr;
    QLabel *Label3 = nullptr;
    std::array<QLineEdit *, CalendarMonth::LinesPerDay> Text1 {};
    QLineEdit *Text2 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    std::array<QRadioButton *, 2> SSOption1 {};
    QPushButton *SSCommand1 = nullptr;
    QPushButton *SSCommand2 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *Command1 = nullptr;
    QAction *mODel = nullptr;
    QAction *mOCopy = nullptr;
    QAction *mOprint = nullptr;
    QAction *mOPrtSet = nullptr;
    QAction *mOE = nullptr;

    void createControls();
    void createMenus();
    void connectControls();
    // The entry lines take the shared print font.
    void applyPrintFontToEntryLines();
    // The month control shows a date without the selection handling running.
    void setMonthViewDate(const QDate &date);
    void bringPreviewToFront();
    bool isEnlarged() const;
    // Tells the user a typed double quote was refused.
    void refuseQuote();

    CalendarMonth m_logic;
    CalendarMonth::Layout m_layout;
    bool m_settingMonthView = false;
    // The month file last told to be unreadable since the window opened: every day clicked
    // reads the month again, and the user hears of the file once.
    QString m_toldUnreadable;
    bool m_selectionQueued = false;
    bool m_refusingQuote = false;
};
