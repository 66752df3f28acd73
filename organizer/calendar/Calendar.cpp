/*
 * A calendar-maker window that draws one month as a printable page in a preview, shows the
 * selected day's entry lines for typing, and reads, saves and deletes that month's entry file
 * through m_logic. The constructor builds the controls and menus and then wires them up. Form_Load
 * resets the window and draws today's month. DrawCalendar is the single path that redraws the
 * page: it lays out the month, draws the table, and then either prints the entries already held or
 * loads the month file. Choosing another day in the month control is handled after the click
 * finishes, and any unsaved entries are offered for saving first. The font commands change both
 * the page's entry font and the entry lines and then redraw.
 */
#include "Calendar.h"

#include "AutoSize.h"
#include "CalendarPage.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "PrintFont.h"
#include "PrintJob.h"
#include "PrintPreview.h"
#include "Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The panel that holds every control of the window, in twips.
constexpr int PanelWidth = 10650;
constexpr int PanelHeight = 7200;
// The preview at its designed size, and the two small buttons over its top edge.
const QRect PreviewRect { 120, 120, 5100, 6960 };
// The size buttons are 1260 by 360 twips and sit right-aligned 300 twips inside the preview's
// right edge (see createControls).
constexpr int SizeButtonWidth = 1260;
constexpr int SizeButtonHeight = 360;

// The line Auto Size fits into one day's column.
constexpr int AutoSizeLetters = 18;

// The title of the window's own error and information boxes: a failed save, a failed delete and a
// refused quote.
const QString MessageTitle = QStringLiteral("Calendar Maker");

// A text box's back colour is the colour behind its text.
QColor boxColor(const QLineEdit *box)
{
    // Text1_LostFocus compares this colour with the focus yellow to find which lines to reset.
    return box->palette().color(QPalette::Base);
}

void setBoxColor(QLineEdit *box, const QColor &color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

// Lets the page be painted; the user's clicks and keys wait until the step is over.
void runPendingEvents()
{
    // Leaving user input out means a click or key cannot start another handler in the middle of
    // the step that called this.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// createMenus must run before connectControls, because bindCommands binds the side buttons to the
// menu actions it creates.
Calendar::Calendar()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(QLatin1String(Caption));
    createControls();
    createMenus();
    connectControls();
    // The designed size, from which the full-screen display stretches the controls.
    resize(twipsToPixels(12000), twipsToPixels(9000) + menuBar()->sizeHint().height());
}

// All rectangles here are in twips. Label1 stays hidden and only holds the system button colour;
// Form_Load copies it to the panel, Label2 and the frame.
void Calendar::createControls()
{
    // Its colour is the system colour, which the panel takes.
    Label1 = makeLabel(QStringLiteral("Label1"), face(), { 0, 0, 300, 300 });
    Label1->setAutoFillBackground(true);
    setBackColor(Label1, palette().color(QPalette::Button));
    Label1->hide();

    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), face(), { 300, 300, PanelWidth, PanelHeight });
    Panel3D1->setAccessibleName(QStringLiteral("Calendar Maker"));
    Label2 = makeLabel(
        QStringLiteral("Label2"), Panel3D1, { 60, 60, PanelWidth - 120, PanelHeight - 120 });
    // Label2 covers the panel inset by 60 twips on each side, 10530 by 7080 twips, and is lowered
    // below every other control at the end.
    describeShownText(Label2, QStringLiteral("Panel background"));

    vp = new PrintPreview(QStringLiteral("vp"), Panel3D1);
    vp->setGeometry(
        twipsRect(PreviewRect.x(), PreviewRect.y(), PreviewRect.width(), PreviewRect.height()));
    vp->setAccessibleName(QStringLiteral("Calendar page"));
    // With the preview at 120 + 5100, buttonsRight is 4920, so Auto Size starts at 3660 and
    // Enlarge at 4920 - 2520 - 60 = 2340, leaving a 60-twip gap between them.
    const int buttonsRight = PreviewRect.x() + PreviewRect.width() - 300;
    SSCommand1 = makeButton(QStringLiteral("SSCommand1"), Panel3D1,
        { buttonsRight - 2 * SizeButtonWidth - 60, 100, SizeButtonWidth, SizeButtonHeight },
        QStringLiteral("Enlarge"));
    SSCommand2 = makeButton(QStringLiteral("SSCommand2"), Panel3D1,
        { buttonsRight - SizeButtonWidth, 100, SizeButtonWidth, SizeButtonHeight },
        QStringLiteral("Auto Size"));

    // right works out to 5340 and column to 8910, so the month control is 8910 - 120 - 5340 = 3450
    // twips wide.
    const int right = PreviewRect.x() + PreviewRect.width() + 120; // the right-hand side
    const int column = PanelWidth - 1740; // the buttons' column beside the month control
    MonthView1 = new MonthView(QStringLiteral("MonthView1"), Panel3D1);
    MonthView1->setShowWeekNumbers(false);
    MonthView1->setStartOfWeek(1);
    MonthView1->move(twipsToPixels(right), twipsToPixels(120));
    MonthView1->resize(twipsToPixels(column - 120 - right), MonthView1->height());

    SSFrame1 = makeFrame(
        QStringLiteral("SSFrame1"), Panel3D1, { column, 120, 1620, 900 }, "Calendar Numbers");
    const QString alignCaptions[2]
        = { QStringLiteral("Align Left"), QStringLiteral("Align Right") };
    // The two options stand below the frame's title, 300 twips apart, as the other windows'
    // option pairs in frames of this height do.
    for (int i = 0; i < 2; ++i)
        SSOption1[i] = makeOption(arrayName(QStringLiteral("SSOption1"), i), SSFrame1,
            { 120, 300 + i * 300, 1440, 240 }, alignCaptions[i]);
    // The option's index also serves as NumberAlignment: SelectNumberAlignment stores 0 for Align
    // Left and 1 for Align Right.
    SSOption1[0]->setChecked(true);
    Command3 = makeButton(
        QStringLiteral("Command3"), Panel3D1, { column, 1110, 1620, 390 }, "Data &Font");
    cmdPrint
        = makeButton(QStringLiteral("cmdPrint"), Panel3D1, { column, 1590, 1620, 390 }, "&Print");
    Command1
        = makeButton(QStringLiteral("Command1"), Panel3D1, { column, 2070, 1620, 390 }, "E&xit");

    // wide is 10650 - 120 - 5340 = 5190 twips. It is shared by the date label and the entry lines,
    // and, less 1740, by the Enter Data button, which gives 3450.
    const int wide = PanelWidth - 120 - right;
    Label3 = makeLabel(QStringLiteral("Label3"), Panel3D1, { right, 2640, wide, 360 }, {},
        controlFont(QStringLiteral("Arial"), 10, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAutoFillBackground(true);
    Label3->setFrameShape(QFrame::Panel);
    Label3->setFrameShadow(QFrame::Sunken);
    describeShownText(Label3, QStringLiteral("Shown date"));

    // Each entry line's top is at 3060 + 330·i, and each line is 315 high, so 15 twips separate
    // neighbouring lines.
    for (int i = 0; i < CalendarMonth::LinesPerDay; ++i) {
        Text1[i] = makeTextBox(
            arrayName(QStringLiteral("Text1"), i), Panel3D1, { right, 3060 + i * 330, wide, 315 });
        Text1[i]->setAccessibleName(QStringLiteral("Entry line %1").arg(i + 1));
        // As long as the month file reader takes a line.
        Text1[i]->setMaxLength(CalendarMonth::EntryWidth);
        holdToCodePage(Text1[i]);
    }
    // Its colour is the entry lines' colour when they do not have the focus.
    Text2 = makeTextBox(QStringLiteral("Text2"), Panel3D1, { right, 3060, 300, 315 });
    // Text2 is never shown or tabbed to; its Base colour is what Text1_LostFocus restores to
    // unfocused lines.
    Text2->hide();
    setTabStop(Text2, false);

    Command4 = makeButton(QStringLiteral("Command4"), Panel3D1,
        { right, PanelHeight - 600, wide - 1740, 420 }, "&Enter Data on Calendar && Save");
    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D1, { column, PanelHeight - 600, 1620, 420 }, "&Save");

    Label2->lower();
    // The entry lines keep their creation order, and the chain continues from the last one through
    // the buttons, the month control and the options to the size buttons.
    setTabOrder(Text1[CalendarMonth::LinesPerDay - 1], Command4);
    setTabOrder(Command4, Command2);
    setTabOrder(Command2, MonthView1);
    setTabOrder(MonthView1, SSOption1[0]);
    setTabOrder(SSOption1[0], SSOption1[1]);
    setTabOrder(SSOption1[1], Command3);
    setTabOrder(Command3, cmdPrint);
    setTabOrder(cmdPrint, Command1);
    setTabOrder(Command1, SSCommand1);
    setTabOrder(SSCommand1, SSCommand2);
}

void Calendar::createMenus()
{
    // Each returned action is one that connectControls binds a side button to.
    mODel = addMenuCommand(mO, QStringLiteral("mODel"),
        QStringLiteral("&Delete this Month's Entries and File"), &Calendar::mODel_Click);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOCopy = addMenuCommand(
        mO, QStringLiteral("mOCopy"), QStringLiteral("&Copy"), &Calendar::mOCopy_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOprint = addMenuCommand(
        mO, QStringLiteral("mOprint"), QStringLiteral("&Print"), &Calendar::mOprint_Click);
    mOPrtSet = addMenuCommand(mO, QStringLiteral("mOPrtSet"), QStringLiteral("Printer &Setup"),
        &Calendar::mOPrtSet_Click);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOE = addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("E&xit"), &Calendar::mOE_Click);
}

void Calendar::connectControls()
{
    // Side button 3 prints as the Print button and menu item do.
    bindCommands<Calendar>({ { 1, mODel }, { 2, mOCopy }, { 3, mOprint }, { 4, mH }, { 5, mOE } },
        &Calendar::mOE_Click);

    // SSCommand1's caption doubles as the preview's state; isEnlarged reads it.
    onClick(SSCommand1, [this] { TogglePreviewSize(); });
    onClick(SSCommand2, [this] { AutoSizePrintFont(); });
    onClick(Command3, [this] { Command3_Click(); });
    // i is captured by value, so each option reports its own index.
    for (int i = 0; i < 2; ++i)
        onClick(SSOption1[i], [this, i] { SelectNumberAlignment(i); });
    onClick(cmdPrint, [this] { cmdPrint_Click(); });
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command4, [this] { Command4_Click(); });

    // The first flag ignores changes made by setMonthViewDate. The second folds repeated signals
    // into one deferred handling.
    connect(MonthView1, &MonthView::selectionChanged, this, [this] {
        if (m_settingMonthView || m_selectionQueued)
            return;
        // Handled once the click is over: the release of the button that picked the day
        // would otherwise pick it again after a question answered Cancel.
        m_selectionQueued = true;
        // The date is read when the deferred call runs, so it is the latest selection rather than
        // the one that queued it.
        later(this, [this] {
            m_selectionQueued = false;
            const QDate date = MonthView1->selectedDate();
            MonthSelectionChanged(date, date);
        });
    });
    connect(MonthView1, &MonthView::dateClicked, this,
        [this](const QDate &date) { MonthDateClicked(date); });

    for (int i = 0; i < CalendarMonth::LinesPerDay; ++i) {
        // textChanged also fires on setText; Text1_Change's early returns keep the lines filled
        // from memory from counting as typing.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        onGotFocus(Text1[i], [this, i] { Text1_GotFocus(i); });
        onLostFocus(Text1[i], [this, i] { Text1_LostFocus(i); });
        // Key codes come by reference, so a handler that sets one to 0 swallows the key.
        onKeyDown(Text1[i], [this, i](int &keyCode, int) { Text1_KeyDown(i, keyCode); });
        onKeyPress(Text1[i], [this, i](int &keyAscii) { Text1_KeyPress(i, keyAscii); });
    }
    onWindowKeyDown(this, [this](int &keyCode, int) { Form_KeyDown(keyCode); });
    onWindowKeyPress(this, [this](int &keyAscii) { Form_KeyPress(keyAscii); });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, keys and leaving

void Calendar::Form_Load()
{
    // Clearing m_toldUnreadable makes an unreadable month file be reported again on each opening
    // of the window.
    m_selectionQueued = false;
    m_toldUnreadable.clear();
    // The preview opens at its normal size, the entry lines in their designed font.
    if (isEnlarged())
        TogglePreviewSize();
    // A plain palette removes the focus yellow and any text colour left from Data Font or Auto
    // Size.
    for (QLineEdit *line : Text1) {
        line->setPalette(QPalette());
        line->setFont(defaultControlFont());
    }

    // setMonthViewDate raises m_settingMonthView, so setting today's date does not trigger the
    // selection handling.
    ShownDate = host().now().date();
    setMonthViewDate(ShownDate);
    // All three surfaces take the hidden Label1's system colour, set in createControls.
    setBackColor(Panel3D1, backColor(Label1));
    setBackColor(Label2, backColor(Label1));
    setBackColor(SSFrame1, backColor(Label1));

    // The entry font starts as Times New Roman 9 in the entry lines' colour; the entry lines
    // keep their own font until "Data Font" or "Auto Size" is used.
    PrintFontName = QStringLiteral("Times New Roman");
    PrintFontBold = false;
    PrintFontItalic = false;
    PrintFontSize = 9;
    // The colour is stored as the decimal text of its colour number.
    PrintFontColor = QString::number(numberFromColor(Text1[0]->palette().color(QPalette::Text)));

    // Entries from any earlier opening are dropped and the lines emptied before the page is drawn.
    m_logic.ForgetMonth();
    for (QLineEdit *line : Text1)
        line->setText(QString());
    DrawCalendar();
    setBackColor(Label3, CalendarPage::shownDayColor());
    runPendingEvents();
}

void Calendar::Form_Activate()
{
    ActivateChromeLayout();
    ActivateChromeShow();
    if (Command1->isEnabled())
        giveFocus(Command1);
    // The size buttons sit 100 twips down normally and 75 in full-screen display.
    const int top = twipsToPixels(DisplayMode != FullScreenDisplay ? 100 : 75);
    SSCommand1->move(SSCommand1->x(), top);
    SSCommand2->move(SSCommand2->x(), top);
    // An enlarged preview is no normal size to come back to.
    if (!isEnlarged()) {
        // TogglePreviewSize uses these twip values to put an enlarged preview back; in full-screen
        // they hold the stretched size.
        PreviewNormalWidth = pixelsToTwips(vp->width());
        PreviewNormalLeft = pixelsToTwips(vp->x());
    }
    runPendingEvents();
    RestorePointer();
}

// The result is true when leaving must be stopped. It is false with nothing pending, or after Yes
// saved or No discarded; Cancel or a failed save returns true and resets WorkValue.
bool Calendar::Form_QueryUnload()
{
    // However the window is left, typed entries are offered for saving first.
    if (!m_logic.savePending())
        return false;
    if (AskSaveMonth())
        return false;
    WorkValue = 0;
    return true;
}

void Calendar::Form_KeyDown(int &keyCode)
{
    if (keyCode == 112) { // F1
        keyCode = 0;
        mH_Click();
    }
}

void Calendar::Form_KeyPress(int &keyAscii)
{
    // Escape first shrinks an enlarged preview, and leaves only when the preview is at its normal
    // size.
    if (keyAscii != 27)
        return;
    keyAscii = 0;
    if (isEnlarged())
        TogglePreviewSize();
    else
        mOE_Click();
}

void Calendar::mOE_Click()
{
    Unload();
}

void Calendar::Command1_Click()
{
    // The save question is asked on the way out (Form_QueryUnload).
    Unload();
}

void Calendar::mOCopy_Click()
{
    // After copying the page and telling the user, focus goes back to Exit.
    vp->copyPageAction();
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QLatin1String(Copied) },
        this);
    giveFocus(Command1);
}

// ---------------------------------------------------------------------------------------------
// The page

void Calendar::DrawCalendar()
{
    // ShownDay comes from the layout and indexes the entries that the entry lines show.
    m_layout = CalendarMonth::ShowCalendarDate(ShownDate);
    Label3->setText(CalendarPage::dateLabelText(ShownDate));
    ShownDay = m_layout.ShownDay;

    PrintDocument &doc = vp->document();
    doc.clear();
    doc.startDoc();
    // DrawMonthTable returns the number of week rows it drew.
    WeekRows = qint16(CalendarPage::DrawMonthTable(doc, m_layout, NumberAlignment));
    runPendingEvents();
    // Entries already held are printed as they are; otherwise the month file is read, and
    // LoadMonthFile fills the cells itself once it succeeds.
    if (m_logic.monthLoaded() != CalendarMonth::NotLoaded)
        FillCalendarCells();
    else
        LoadMonthFile();
    m_logic.MonthDrawn();
    doc.endDoc();
    vp->refresh();
}

void Calendar::FillCalendarCells()
{
    runPendingEvents();
    CalendarPage::PrintEntries(vp->document(), m_layout, m_logic);
    if (m_logic.monthLoaded() != CalendarMonth::NotLoaded)
        return;
    for (int k = 0; k < CalendarMonth::LinesPerDay; ++k)
        Text1[k]->setText(m_logic.entry(ShownDay, k + 1));
}

bool Calendar::isEnlarged() const
{
    // The caption is the preview's only size state, so it must match the texts TogglePreviewSize
    // writes.
    return SSCommand1->text() == QLatin1String("Normal");
}

void Calendar::bringPreviewToFront()
{
    vp->raise();
    SSCommand1->raise();
    SSCommand2->raise();
}

void Calendar::TogglePreviewSize()
{
    // Enlarged, the preview runs from 90 twips to 100 twips short of the panel's right edge,
    // covering the right-hand controls.
    if (!isEnlarged()) {
        SSCommand1->setText(QStringLiteral("Normal"));
        vp->setGeometry(
            twipsToPixels(90), vp->y(), Panel3D1->width() - twipsToPixels(190), vp->height());
        vp->setZoom(PrintPreview::ZoomEnlarged);
    } else {
        SSCommand1->setText(QStringLiteral("Enlarge"));
        vp->setGeometry(twipsToPixels(PreviewNormalLeft), vp->y(),
            twipsToPixels(PreviewNormalWidth), vp->height());
        vp->setZoom(PrintPreview::ZoomNormal);
    }
    // The preview is raised so it lies over the controls it covers, with the size buttons raised
    // above it to stay clickable.
    bringPreviewToFront();
    runPendingEvents();
}

void Calendar::AutoSizePrintFont()
{
    // The test line is measured in the entry font, whatever the page drew last.
    PrintDocument &doc = vp->document();
    const FontChoice font = PrintFont::choice();
    doc.setFontName(font.font.family());
    doc.setFontBold(font.font.bold());
    doc.setFontItalic(font.font.italic());
    // The test line of 18 letters is fitted to doc.pageWidth() / 7, one day's column of a
    // seven-day week.
    const QString line(AutoSizeLetters, QLatin1Char('n'));
    const double size = AutoSize::stepSize(
        font.font.pointSizeF(), doc.pageWidth() / 7,
        [&](double s) {
            doc.setFontSize(s);
            // Each trial size is set on the document and the line's width is measured, passed
            // through float before it is returned.
            return double(float(doc.textWidth(line)));
        },
        [] { runPendingEvents(); });
    doc.setFontSize(size);
    // Only whole points are kept as the entry size; a fitted 11.6 becomes 11.
    PrintFontSize = std::floor(size);
    bringPreviewToFront();
    applyPrintFontToEntryLines();
    DrawCalendar();
}

void Calendar::applyPrintFontToEntryLines()
{
    // The entry lines take both the font and the text colour of the current entry-font choice.
    const FontChoice font = PrintFont::choice();
    for (QLineEdit *line : Text1) {
        line->setFont(font.font);
        QPalette p = line->palette();
        p.setColor(QPalette::Text, font.color);
        line->setPalette(p);
    }
}

void Calendar::Command3_Click()
{
    const std::optional<FontChoice> chosen = host().chooseFont(PrintFont::choice(), this);
    // A cancelled font dialog changes nothing.
    if (!chosen)
        return;
    PrintFont::take(*chosen);
    applyPrintFontToEntryLines();
    DrawCalendar();
}

void Calendar::SelectNumberAlignment(int index)
{
    NumberAlignment = qint16(index);
    DrawCalendar();
}

void Calendar::cmdPrint_Click()
{
    // tellPrintFailure receives the print result along with this window.
    tellPrintFailure(vp->printAction(), this);
}

void Calendar::mOprint_Click()
{
    cmdPrint_Click();
}

void Calendar::mOPrtSet_Click()
{
    // Page setup can change the page width, so Auto Size refits the font before the page is
    // redrawn again.
    vp->pageSetupAction();
    vp->refresh();
    runPendingEvents();
    AutoSizePrintFont();
    DrawCalendar();
}

// ---------------------------------------------------------------------------------------------
// The entries and the month file

void Calendar::LoadMonthFile()
{
    // found stays Missing unless the read reports otherwise. Only an Unreadable file is reported,
    // and only once per file name until the next Form_Load.
    ReadOutcome found = ReadOutcome::Missing;
    if (!m_logic.LoadMonthFile(CalendarMonth::monthKey(ShownDate), &found)) {
        const QString name = CalendarMonth::monthFileName(m_logic.monthKeyInMemory());
        if (found == ReadOutcome::Unreadable && name != m_toldUnreadable) {
            m_toldUnreadable = name;
            ShowUnreadableFile(name, this);
        }
        return;
    }
    runPendingEvents();
    FillCalendarCells();
}

bool Calendar::SaveMonthFile()
{
    // The hourglass covers only the save itself. On failure the message names the file and the
    // entries stay in memory.
    ShowHourglass();
    const bool saved = m_logic.SaveMonthFile();
    RestorePointer();
    if (!saved) {
        host().messageBox(
            { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, MessageTitle,
                notSavedText(CalendarMonth::monthFileName(m_logic.monthKeyInMemory()),
                    QStringLiteral("The calendar entries could not be saved in the file %1.")
                            .arg(CalendarMonth::monthFileName(m_logic.monthKeyInMemory()))
                        + QLatin1Char('\r')
                        + QStringLiteral("They are still on the calendar; please try again.")) },
            this);
    }
    runPendingEvents();
    return saved;
}

bool Calendar::AskSaveMonth()
{
    // The answer is parked and then read back. The result is true after No (entries discarded) or
    // a successful Yes save, and false on Cancel or a failed save.
    parkAnswer(host().messageBox({ MsgIcon::Question, MsgButtons::YesNoCancel, 1,
                                     QStringLiteral("Save Option"), QLatin1String(SaveQuestion) },
        this));
    switch (parkedAnswer()) {
    case MsgAnswer::No:
        m_logic.DiscardChanges();
        return true;
    case MsgAnswer::Yes:
        return SaveMonthFile();
    default:
        return false;
    }
}

void Calendar::Command4_Click()
{
    // The page is redrawn before saving, so the entries just entered appear on it.
    m_logic.RequestSave();
    DrawCalendar();
    SaveMonthFile();
}

void Calendar::Command2_Click()
{
    // The entries in memory are those of the month on the page.
    m_logic.AttachToMonth(CalendarMonth::monthKey(ShownDate));
    // The month attached just above is the one written.
    SaveMonthFile();
}

void Calendar::MonthDateClicked(const QDate &date)
{
    // Only a completed switch of months changes whose entries are in memory: the selection
    // handling has done so before the click is reported, or has kept the month on Cancel.
    if (CalendarMonth::monthKey(date) == CalendarMonth::monthKey(ShownDate))
        m_logic.AttachToMonth(CalendarMonth::monthKey(date));
}

void Calendar::setMonthViewDate(const QDate &date)
{
    // The flag is held only around the call, so MonthSelectionChanged ignores this programmatic
    // change.
    m_settingMonthView = true;
    MonthView1->setSelectedDate(date);
    m_settingMonthView = false;
}

void Calendar::MonthSelectionChanged(const QDate &, const QDate &last)
{
    // Only the last date of the selection is used; an invalid one is ignored.
    if (m_settingMonthView || !last.isValid())
        return;
    // Typed entries are offered for saving before another day is read, in this month or
    // another; Cancel keeps the page, the entries and the month control as they were.
    if (m_logic.savePending() && !AskSaveMonth()) {
        // On Cancel or a failed save, the control returns to the shown date and memory stays
        // attached to the shown month.
        WorkValue = 0;
        setMonthViewDate(ShownDate);
        m_logic.AttachToMonth(CalendarMonth::monthKey(ShownDate));
        return;
    }
    // The page, memory and lines are emptied before ShownDate changes, so DrawCalendar reads the
    // new month's file. Focus then goes to Print.
    vp->document().clear();
    m_logic.ForgetMonth();
    for (QLineEdit *line : Text1)
        line->setText(QString());
    ShownDate = last;
    DrawCalendar();
    giveFocus(cmdPrint);
}

void Calendar::mODel_Click()
{
    // The month on the page is the one whose file goes.
    const QString key = CalendarMonth::monthKey(ShownDate);
    // Default button 2 makes No the default for deleting the file.
    parkAnswer(
        host().messageBox({ MsgIcon::Question, MsgButtons::YesNo, 2, QStringLiteral("Save Option"),
                              QStringLiteral("Delete ") + CalendarPage::titleText(ShownDate)
                                  + QStringLiteral(" calendar entries and file?") },
            this));
    if (parkedAnswer() != MsgAnswer::Yes)
        return;
    // If the delete fails, the page and the entries are left untouched.
    if (!CalendarMonth::DeleteMonthFile(key)) {
        host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1, MessageTitle,
                              QStringLiteral("The file %1 could not be deleted; the calendar "
                                             "entries are kept.")
                                  .arg(CalendarMonth::monthFileName(key)) },
            this);
        return;
    }
    // After the file is gone, the page is redrawn. StopTakingEntries is called before the lines
    // are emptied, and MonthDeleted after.
    m_logic.ForgetMonth();
    DrawCalendar();
    runPendingEvents();
    m_logic.StopTakingEntries();
    for (QLineEdit *line : Text1)
        line->setText(QString());
    m_logic.MonthDeleted();
}

// ---------------------------------------------------------------------------------------------
// The entry lines

void Calendar::refuseQuote()
{
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, MessageTitle,
                          QStringLiteral("Calendar entries cannot hold double quotation marks "
                                         "(\"); please use single quotation marks (') instead.") },
        this);
}

void Calendar::Text1_Change(int index)
{
    QLineEdit *line = Text1[index];
    // m_refusingQuote blocks the re-entry caused by setText. The cursor moves back by the number
    // of characters removed: cursor 10 in a 12-character text with 2 quotes ends at 8, never below
    // 0.
    if (line->text().contains(CalendarMonth::RefusedCharacter) && !m_refusingQuote) {
        // A pasted text: the quotes are taken out, as a typed one is refused.
        m_refusingQuote = true;
        const int cursor = line->cursorPosition();
        const QString text = line->text();
        QString kept = text;
        kept.remove(CalendarMonth::RefusedCharacter);
        line->setText(kept);
        line->setCursorPosition(std::max(0, int(cursor - (text.size() - kept.size()))));
        m_refusingQuote = false;
        refuseQuote();
        return;
    }
    // Nothing is recorded before a month is loaded, or when the line already matches the stored
    // entry of ShownDay at 1-based line index + 1.
    if (m_logic.monthLoaded() == CalendarMonth::NotLoaded)
        return;
    const int lineNumber = index + 1;
    if (m_logic.entry(ShownDay, lineNumber) == line->text())
        return;
    m_logic.EntryTyped(ShownDay, lineNumber, line->text());
}

void Calendar::Text1_GotFocus(int index)
{
    // The focused line turns yellow, QB colour 14.
    setBoxColor(Text1[index], colorFromNumber(QBColor(14)));
}

void Calendar::Text1_LostFocus(int)
{
    // Every line still yellow is reset, not only the one that lost focus, to the hidden Text2's
    // colour.
    const QColor yellow = colorFromNumber(QBColor(14));
    for (QLineEdit *line : Text1)
        if (boxColor(line) == yellow)
            setBoxColor(line, boxColor(Text2));
}

void Calendar::Text1_KeyDown(int index, int &keyCode)
{
    if (keyCode != 13)
        return;
    // Enter moves to the next line, wrapping from the last line back to the first.
    giveFocus(Text1[(index + 1) % CalendarMonth::LinesPerDay]);
}

void Calendar::Text1_KeyPress(int, int &keyAscii)
{
    // Enter is swallowed here after KeyDown has moved the focus; a typed double quote is dropped
    // and explained.
    if (keyAscii == 13) {
        keyAscii = 0;
    } else if (keyAscii == '"') {
        keyAscii = 0;
        refuseQuote();
    }
}
