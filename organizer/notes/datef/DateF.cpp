#include "DateF.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DateFunction.h"
#include "Host.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "PrintJob.h"
#include "TextConversion.h"
#include "Twips.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <utility>

using namespace pastimo;

namespace {

const QString Caption = QStringLiteral("Date Function");

// The boxes laid over the lists, as designed (twips in SSPanel2).
const QRect Text1Design { 60, 64, 890, 322 };
const QRect Text2Design { 1315, 64, 390, 322 };
const QRect Text3Design { 2075, 64, 615, 322 };

void runPendingEvents()
{
    QCoreApplication::processEvents();
}

// Shows the list's entry that reads `text` (none changes when it has no such entry); its click
// step does not run, as only the user's choice runs it.
void setListText(QComboBox *list, const QString &text)
{
    const int row = list->findText(text);
    if (row >= 0)
        list->setCurrentIndex(row);
}

// A box laid over a list takes the width asked for, short of the list's arrow: the style's
// arrow may be wider than the one the widths were designed around.
void layBoxOverList(QLineEdit *box, const DropDownList *list, int width)
{
    box->resize(qMin(width, list->arrowLeft() - box->x()), box->height());
}

} // namespace

DateF::DateF()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(Caption);
    createControls();
    createMenus();
    connectControls();
    resize(twipsToPixels(11865), twipsToPixels(8700) + menuBar()->sizeHint().height());
}

void DateF::createControls()
{
    Label4 = makeLabel(QStringLiteral("Label4"), face(), { 705, 4080, 405, 405 });
    Label4->setAutoFillBackground(true);
    setBackColor(Label4, palette().color(QPalette::Button));
    Label4->hide();

    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 1320, 840, 9825, 7200 });
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D1, { 60, 60, 9705, 7080 });
    Label2->setAutoFillBackground(true);
    describeShownText(Label2, QStringLiteral("Panel background"));

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), Panel3D1, { 3060, 756, 3750, 3250 });
    MonthView1 = new QCalendarWidget(SSPanel1);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setGeometry(twipsRect(135, 120, 2730, 2370));
    MonthView1->setMinimumDate(QDate(DateFunction::FirstYear, 1, 1));
    MonthView1->setMaximumDate(QDate(DateFunction::CalendarLastYear, 12, 31));
    MonthView1->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    MonthView1->setFirstDayOfWeek(Qt::Sunday);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setAccessibleName(QStringLiteral("Month calendar"));
    nameCalendarParts(MonthView1);
    passRightClicksToCalendar(MonthView1);
    // The calendar takes the room its day names and days need in today's fonts ("Mon" and
    // "Wed" are wider than a seventh of the designed width), staying inside its panel, which
    // centres it at each activation.
    const QSize needed = MonthView1->minimumSizeHint().boundedTo(SSPanel1->size());
    MonthView1->resize(MonthView1->size().expandedTo(needed));

    SSPanel2 = makePanel(QStringLiteral("SSPanel2"), Panel3D1, { 3430, 4109, 3015, 483 });
    auto dropDown = [this](const QString &name, const QRect &twips, const QString &purpose) {
        auto *list = new DropDownList(SSPanel2);
        // A list is read by what it is for; the entry it shows (its box's text, below) is its
        // value.
        nameList(list, purpose);
        list->setObjectName(name);
        list->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        list->setFont(defaultControlFont());
        list->setMaxVisibleItems(12);
        return list;
    };
    Combo1 = dropDown(QStringLiteral("Combo1"), { 60, 64, 1155, 315 }, QStringLiteral("Month"));
    Combo1->addItems(DateFunction::monthNames());
    Combo2 = dropDown(QStringLiteral("Combo2"), { 1315, 64, 660, 315 }, QStringLiteral("Day"));
    Combo2->addItems(DateFunction::dayTexts());
    Combo3 = dropDown(QStringLiteral("Combo3"), { 2075, 64, 885, 315 }, QStringLiteral("Year"));

    // The month and day boxes only show the choice; the year box takes a typed year.
    Text1 = makeTextBox(QStringLiteral("Text1"), SSPanel2, Text1Design);
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("Month"));
    Text2 = makeTextBox(QStringLiteral("Text2"), SSPanel2, Text2Design);
    Text2->setReadOnly(true);
    Text2->setAccessibleName(QStringLiteral("Day"));
    Text3 = makeTextBox(QStringLiteral("Text3"), SSPanel2, Text3Design);
    Text3->setMaxLength(4);
    Text3->setAccessibleName(QStringLiteral("Year"));
    for (QLineEdit *box : { Text1, Text2, Text3 }) {
        box->raise();
        // A right click on a box offers the window's Options menu, not an edit menu of its own.
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }

    SSPanel3 = makePanel(QStringLiteral("SSPanel3"), Panel3D1, { 3430, 4827, 3015, 901 });
    Label3 = makeLabel(QStringLiteral("Label3"), SSPanel3, { 75, 108, 2865, 741 }, {},
        controlFont(QStringLiteral("Times New Roman"), 27.75));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAutoFillBackground(true);
    setBackColor(Label3, palette().color(QPalette::Button));
    describeShownText(Label3, QStringLiteral("Weekday"));

    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D1, { 2945, 6147, 1575, 402 }, QStringLiteral("&Print"));
    Command1 = makeButton(
        QStringLiteral("Command1"), Panel3D1, { 5390, 6147, 1575, 402 }, QStringLiteral("E&xit"));

    // Tab goes year box, lists, calendar, buttons.
    setTabOrder(Text3, Combo1);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Combo3);
    setTabOrder(Combo3, MonthView1);
    setTabOrder(MonthView1, Command2);
    setTabOrder(Command2, Command1);
    setTabStop(Text1, false);
    setTabStop(Text2, false);
}

void DateF::createMenus()
{
    mOColor = addMenuCommand(
        mO, QStringLiteral("mOColor"), QStringLiteral("Panel C&olor"), &DateF::mOColor_Click);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOPrint = addMenuCommand(
        mO, QStringLiteral("mOPrint"), QStringLiteral("&Print"), &DateF::mOprint_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &DateF::mOExit_Click);
}

void DateF::connectControls()
{
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    // Each list shows the entry of the box laid over it, so that its value is what the user
    // sees; a year still being typed leaves the year list at the last whole year.
    const std::pair<QLineEdit *, QComboBox *> boxes[]
        = { { Text1, Combo1 }, { Text2, Combo2 }, { Text3, Combo3 } };
    for (const auto &[box, list] : boxes)
        connect(box, &QLineEdit::textChanged, list,
            [list = list](const QString &text) { setListText(list, text); });
    // An opening list shows the current choice.
    Combo1->onDropDown = [this] { setListText(Combo1, Text1->text()); };
    Combo2->onDropDown = [this] { setListText(Combo2, Text2->text()); };
    Combo3->onDropDown = [this] { setListText(Combo3, Text3->text()); };
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(MonthView1, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_settingCalendar)
            MonthView1_SelChange();
    });
    // The month arrows and the calendar's month and year choices move the chosen date with the
    // page, the day kept as far as the month has it; the selection change does the rest.
    connect(MonthView1, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate chosen = chosenDate();
        if (m_settingCalendar || (chosen.year() == year && chosen.month() == month))
            return;
        const QDate first(year, month, 1);
        MonthView1->setSelectedDate(first.addDays(qMin(chosen.day(), first.daysInMonth()) - 1));
    });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    bindCommands<DateF>({ { 1, mOColor } }, &DateF::mOExit_Click);
    // The three lists offer no Options menu; the window's surface, its picture and the other
    // controls do.
    keepOptionsPopupOff({ Combo1, Combo2, Combo3 });
}

void DateF::Form_Load()
{
    LoadPanelColors();
    setCalendarDate(host().now().date());
    Combo3->clear();
    Combo3->addItems(DateFunction::yearTexts());
    setListText(Combo3, Text3->text());
    Cordane1::WorkValue = DateFunction::LastYear + 1;
    showDateInBoxes();
    const QColor face = backColor(Label4);
    for (QWidget *panel : { static_cast<QWidget *>(Panel3D1), static_cast<QWidget *>(SSPanel1),
             static_cast<QWidget *>(SSPanel2), static_cast<QWidget *>(SSPanel3) })
        setBackColor(panel, face);
    Cordane1::PrintFontUnderline = false;
    Cordane1::PrintFontStrikethru = false;
}

void DateF::Form_Activate()
{
    ActivateChromeLayout();
    MonthView1->move((SSPanel1->width() - MonthView1->width()) / 2,
        (SSPanel1->height() - MonthView1->height()) / 2);
    if (Cordane1::DisplayMode == Cordane1::FullScreenDisplay) {
        layBoxOverList(Text1, Combo1, int(0.85 * Combo1->width()));
        layBoxOverList(Text2, Combo2, int(0.74 * Combo2->width()));
        layBoxOverList(Text3, Combo3, int(0.8 * Combo3->width()));
    } else {
        // The smaller display shows the boxes as designed. The window keeps its controls from
        // one visit to the next, and a visit in the full screen display widened them: shrunk
        // back with the window, they would cover most of each list's arrow.
        layBoxOverList(Text1, Combo1, twipsToPixels(Text1Design.width()));
        layBoxOverList(Text2, Combo2, twipsToPixels(Text2Design.width()));
        layBoxOverList(Text3, Combo3, twipsToPixels(Text3Design.width()));
    }
    runPendingEvents();
    ActivateChromeShow();
    Cordane1::RestorePointer();
}

void DateF::Form_Unload()
{
    ColorsDirty = 0;
    PanelColorIsDefault = 0;
}

QDate DateF::chosenDate() const
{
    return MonthView1->selectedDate();
}

void DateF::setCalendarDate(const QDate &date)
{
    m_settingCalendar = true;
    MonthView1->setSelectedDate(date);
    MonthView1->setCurrentPage(date.year(), date.month());
    m_settingCalendar = false;
}

void DateF::showDateInBoxes()
{
    const QDate date = chosenDate();
    Text1->setText(DateFunction::monthText(date));
    Text2->setText(DateFunction::dayText(date));
    Label3->setText(DateFunction::weekdayText(date));
    Text3->setText(DateFunction::yearText(date)); // runs the year handling when it changes
}

void DateF::resolveTypedYear()
{
    // A year still being typed gives way to the chosen date's year before a month or a day is
    // picked, so the boxes always name a whole date.
    if (DateFunction::classifyYear(Text3->text()) == DateFunction::YearEntry::Incomplete)
        Text3->setText(DateFunction::yearText(chosenDate()));
}

void DateF::Combo1_Click()
{
    resolveTypedYear();
    Text1->setText(Combo1->currentText());
    runPendingEvents();
    ApplyMonthDay();
    // A year box without a usable year forms no date: the last date stays chosen.
    const QDate date = DateFunction::formDate(MonthNumber, Text2->text(), Text3->text());
    if (date.isValid())
        setCalendarDate(date);
    Label3->setText(DateFunction::weekdayText(chosenDate()));
}

void DateF::Combo3_Click()
{
    Text3->setText(Combo3->currentText());
    runPendingEvents();
    ApplyMonthDay();
    const QDate date = DateFunction::formDate(MonthNumber, Text2->text(), Text3->text());
    if (date.isValid())
        setCalendarDate(date);
    Label3->setText(DateFunction::weekdayText(chosenDate()));
}

void DateF::ApplyMonthDay()
{
    if (const int month = DateFunction::monthNumber(Text1->text()))
        MonthNumber = month;
    if (MonthNumber == 0)
        return;
    const int day = ValInt(Text2->text());
    const int corrected = DateFunction::correctedDay(MonthNumber, day, Text3->text());
    if (corrected != day)
        Text2->setText(QString::number(corrected));
}

void DateF::Combo2_Click()
{
    resolveTypedYear();
    Text2->setText(Combo2->currentText());
    const DateFunction::DayPick pick = DateFunction::walkDownDay(
        DateFunction::monthNumber(Text1->text()), Text2->text().toInt(), Text3->text());
    if (pick.date.isValid()) {
        Text2->setText(QString::number(pick.day));
        setCalendarDate(pick.date);
    }
    Label3->setText(DateFunction::weekdayText(chosenDate()));
}

void DateF::Text3_Change()
{
    runPendingEvents();
    switch (DateFunction::classifyYear(Text3->text())) {
    case DateFunction::YearEntry::Incomplete:
        return;
    case DateFunction::YearEntry::BelowMinimum:
        ShowMinimumYear();
        Text3->setText(QString::number(DateFunction::FirstYear));
        break;
    case DateFunction::YearEntry::AboveMaximum:
        ShowMaximumYear();
        Text3->setText(QString::number(DateFunction::LastYear));
        break;
    case DateFunction::YearEntry::Accept:
        break;
    }
    if (Text3->text().size() == 4) {
        setListText(Combo3, Text3->text());
        Combo3_Click();
    }
}

void DateF::ShowMinimumYear()
{
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Minimum Year"),
                          QStringLiteral("Lower value cannot be less then 1753!") },
        this);
    setCalendarDate(DateFunction::withYear(chosenDate(), DateFunction::FirstYear));
}

void DateF::ShowMaximumYear()
{
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Maximum Year"),
                          QStringLiteral("Upper value cannot be more then 2500!") },
        this);
    setCalendarDate(DateFunction::withYear(chosenDate(), DateFunction::LastYear));
}

void DateF::MonthView1_SelChange()
{
    showDateInBoxes();
}

void DateF::Command1_Click()
{
    Unload();
}

void DateF::Command2_Click()
{
    mOprint_Click();
}

void DateF::mOExit_Click()
{
    Command1_Click();
}

void DateF::mOColor_Click()
{
    ChoosePanelColor();
}

void DateF::mOprint_Click()
{
    setStatusText(QStringLiteral("Printing Date"));
    Cordane1::ShowHourglass();
    SeedPrintFont();
    renderPrintout();
    // The print dialog (or the PDF file's) comes with the normal pointer.
    Cordane1::RestorePointer();
    // The page goes straight to the default printer; with none, into a PDF file the user names.
    tellPrintFailure(printDocument(m_printout, this, PrinterChoice::Default), this);
    showCaptionInStatus();
}

void DateF::SeedPrintFont()
{
    // The month box's face, "MS Sans Serif" by design, is a screen face that printers lack:
    // the printer is asked for Times New Roman in its place, then for Courier.
    std::optional<QString> taken = host().printerFontName(QStringLiteral("Times New Roman"));
    if (!taken)
        taken = host().printerFontName(QStringLiteral("Courier"));
    Cordane1::PrintFontName = taken.value_or(QStringLiteral("Courier"));
    Cordane1::PrintFontSize = 24;
}

void DateF::renderPrintout()
{
    // Positions within the page's margins, the printable area.
    PrintDocument &doc = m_printout;
    doc.startDoc();
    doc.setFontName(Cordane1::PrintFontName);
    // The first line starts one small line below the top.
    doc.setFontSize(6);
    doc.printText(QString());
    const double top = doc.currentY();
    doc.setFontSize(24);
    doc.printText(QString());
    doc.setCurrentY(top);
    const double printableWidth = doc.pageWidth() - doc.marginLeft() - doc.marginRight();
    auto centred = [&](const QString &text) {
        doc.setCurrentX(doc.marginLeft() + printableWidth / 2 - doc.textWidth(text) / 2);
        doc.printText(text);
    };
    centred(DateFunction::printTitle());
    doc.printText(QString());
    centred(DateFunction::printDateLine(chosenDate()));
    doc.printText(QString());
    doc.setFontSize(6);
    doc.printText(DateFunction::printProductLine());
    doc.printText(DateFunction::printedOnLine(host().now().date()));
    doc.setFontSize(12);
    doc.endDoc();
}
