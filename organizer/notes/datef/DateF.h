#pragma once

#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QComboBox>
#include <QDate>
#include <QRect>

#include <functional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace pastimo {
class Panel3D;
}

// A drop-down list that tells its window before it opens (the runtime's DropDown event).
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override;
};

// One line of the date printout as it was laid out: its text, size and place in device pixels
// of the printable area.
struct PrintedLine
{
    QString text;
    qreal points = 0;
    int x = 0;
    int y = 0;
};

// The Date Function window: the weekday of any date from 1753 to 2500.
class DateF : public ChromeWindow, public pastimo::SingleInstance<DateF>
{
    Q_OBJECT
public:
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

    // Draws the printout on a page whose printable area starts at the painter's origin and is
    // `pageWidth` device pixels wide; returns the lines as laid out.
    QList<PrintedLine> drawPrintout(QPainter &painter, int pageWidth);
    // The lines of the last printout.
    const QList<PrintedLine> &lastPrintout() const { return m_lastPrintout; }

    // Sends one page to the printer: it calls the drawing step with a painter and the page's
    // printable width. The program prints on the system's printer (a PDF file when there is
    // none); tests put a stand-in here.
    using PageDrawer = std::function<void(QPainter &, int pageWidth)>;
    std::function<void(const PageDrawer &)> printPage;

    // --- Controls ---------------------------------------------------------------------------
    pastimo::Panel3D *Panel3D1 = nullptr;
    QLabel *Label2 = nullptr;
    pastimo::Panel3D *SSPanel1 = nullptr;
    QCalendarWidget *MonthView1 = nullptr;
    pastimo::Panel3D *SSPanel2 = nullptr;
    DropDownList *Combo1 = nullptr;
    QLineEdit *Text1 = nullptr;
    DropDownList *Combo2 = nullptr;
    QLineEdit *Text2 = nullptr;
    DropDownList *Combo3 = nullptr;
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

public slots: // commands the window table names
    void mOColor_Click();
    void mOprint_Click();
    void mOExit_Click();

private:
    friend class pastimo::SingleInstance<DateF>;
    DateF();
    void createControls();
    void createMenus();
    void connectControls();
    // Sets the calendar's date from code (no selection-changed handling follows).
    void setCalendarDate(const QDate &date);
    // The boxes and the weekday label show the calendar's date.
    void showDateInBoxes();
    static void printOnSystemPrinter(QWidget *parent, const PageDrawer &draw);

    bool m_settingCalendar = false;
    QList<PrintedLine> m_lastPrintout;
};
