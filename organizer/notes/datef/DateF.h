#pragma once

#include "DropDownList.h"
#include "PrintDocument.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QComboBox>
#include <QDate>
#include <QRect>

#include <functional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pastimo {
class Panel3D;
}

// The Date Function window: the weekday of any date from 1753 to 2500.
class DateF : public ChromeWindow, public pastimo::SingleInstance<DateF>
{
    Q_OBJECT
public:
    // The window's row of the chrome (DateFChrome.cpp).
    static ChromeWindowParams chromeParams();

private:
    friend class pastimo::SingleInstance<DateF>;
    DateF();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Text3_Change();
    void ApplyMonthDay();
    void ShowMinimumYear();
    void ShowMaximumYear();
    void MonthView1_SelChange();
    void Command1_Click();
    void Command2_Click();

    // The chosen date: the calendar's date.
    QDate chosenDate() const;

    // The menu commands.
    void mOColor_Click();
    void mOprint_Click();
    void mOExit_Click();

    void createControls();
    void createMenus();
    void connectControls();
    // Sets the calendar's date from code (no selection-changed handling follows).
    void setCalendarDate(const QDate &date);
    // The boxes and the weekday label show the calendar's date.
    void showDateInBoxes();
    void resolveTypedYear();
    void SeedPrintFont();
    void renderPrintout();

    // --- Controls ---------------------------------------------------------------------------
    pastimo::Panel3D *Panel3D1 = nullptr;
    QLabel *Label2 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    QCalendarWidget *MonthView1 = nullptr;
    pastimo::Panel3D *SSPanel2 = nullptr;
    pastimo::DropDownList *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    pastimo::DropDownList *Combo2 = nullptr;
    QLineEdit *Text2 = nullptr;
    pastimo::DropDownList *Combo3 = nullptr;
    QLineEdit *Text3 = nullptr;
    pastimo::Panel3D *SSPanel3 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label4 = nullptr;
    QAction *mOColor = nullptr;
    QAction *mOPrint = nullptr;
    QAction *mOExit = nullptr;

    // The number of the month in Text1, 0 until a month has been read.
    int MonthNumber = 0;
    bool m_settingCalendar = false;
    pastimo::PrintDocument m_printout;
};
