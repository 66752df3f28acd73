#include "Zcalandar1.h"

#include "CalendarOptions.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "Host.h"
#include "MonthView.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "PlannerClipboard.h"
#include "PlannerPrintouts.h"
#include "PrintFont.h"
#include "PrintPreviewPanel.h"
#include "SpellingCheck.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "Twips.h"
#include "Zcalandar1Design.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;
using namespace Zcalandar1Design;

// The colour handler is not a child widget, so the window deletes it itself.
Zcalandar1::~Zcalandar1()
{
    delete colors;
}

Zcalandar1::Zcalandar1()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(caption());
    createMenus();
    createControls();
    createOrganizerParts();
    connectControls();
    resize(twipsToPixels(12000), twipsToPixels(9000));
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Zcalandar1::Form_Load()
{
    SSPanel3->hide();
    SSPanel80->hide();
    SSPanel7->hide();
    SSPanel6->hide();
    mOV->setChecked(false);
    mOGrid->setEnabled(false);
    // Calendar options that were open when the window closed hold no side button any more.
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, false);
    mEPaste->setEnabled(false);
    m_dayCopied = false;
    m_toldUnreadable.clear();
    for (QMenu *menu : { mO, mE1 }) {
        menu->setEnabled(true);
        menu->menuAction()->setEnabled(true);
    }
    Panel3D1->setEnabled(true);

    m_logic.MarkClean();
    // The design colours first: a record that holds no colour leaves them, whatever the last
    // opening showed. Text3 is never recoloured.
    applyDesignPanelColors();
    applyTextColor(Text3->palette().color(QPalette::Text));
    colors->LoadPanelColors();
    SSPanel5->setCaption(DailyPlanner::ClockText(host().now().time()));
    setCalendarDate(host().now().date());
    LoadDay();
    m_logic.MarkClean();
    spelling->LoadAutoCorrectList();
    SSPanel80->LoadGuideLinesSetting();
    MonthView1->setBackColor(backColor(Label2));
    CalendarOptions = CalendarDisplayOptions::read();
    runPendingEvents();
    ShowSelectedDate();
    // Rows of a day that could not be read stay closed to typing.
    if (m_logic.dayLoaded())
        EnableEntryRows();
    colors->windowLoaded();
    Combo1->clear();
    Combo1->addItems(DailyPlanner::TimePickerTimes());
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    Timer1->start();
}

void Zcalandar1::Form_Activate()
{
    ActivateChromeLayout();
    SSPanel80->CapturePreviewSize();
    SelectCalendarOptionButtons();
    ApplyCalendarOptions();
    runPendingEvents();
    ActivateChromeShow();
    showCaptionInStatus();
}

bool Zcalandar1::Form_QueryUnload()
{
    // The close box asks the same questions as Exit, so unsaved rows are never dropped.
    if (m_exiting)
        return false;
    Combo1->hide();
    WorkValue = 0;
    if (m_logic.entriesDirty() == 1 && !AskSaveBeforeExit())
        return true;
    const bool cancelled = parkedAnswer() == MsgAnswer::Cancel;
    WorkValue = 0;
    return cancelled;
}

void Zcalandar1::Form_Unload()
{
    Timer1->stop();
    colors->AskSavePanelColorsIfChanged();
}

// ---------------------------------------------------------------------------------------------
// Days

void Zcalandar1::setCalendarDate(const QDate &date)
{
    m_settingCalendar = true;
    MonthView1->setSelectedDate(date);
    m_settingCalendar = false;
}

void Zcalandar1::setRows(const DailyPlanner::DayRows &rows)
{
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setText(rows.times[r]);
        Text2[r]->setText(rows.texts[r]);
    }
}

DailyPlanner::DayRows Zcalandar1::currentRows() const
{
    DailyPlanner::DayRows rows;
    for (int r = 0; r < Rows; ++r) {
        rows.times[r] = Text1[r]->text();
        rows.texts[r] = Text2[r]->text();
    }
    return rows;
}

void Zcalandar1::LoadDay()
{
    Combo1->hide();
    if (!m_logic.LoadDay(MonthView1->selectedDate())) {
        ClearDayRows();
        DisableDayActions();
        RefuseUnreadDay();
        return;
    }
    setRows(m_logic.rowsToShow());
    EnableEntryRows();
    mEPaste->setEnabled(m_dayCopied);
    // A day that was read offers its commands again, also after one that could not be read.
    EnableDayActions();
    setClearCommandsEnabled(m_logic.loadedDaySaved());
    runPendingEvents();
    ShowSelectedDate();
}

void Zcalandar1::RefuseUnreadDay()
{
    // Rows of a day that was not read could never be saved as that day: they take no typing
    // and no paste until a day is read. A year file that is there but cannot be read is named
    // once per opening of the window, so the user knows why.
    for (int r = 0; r < Rows; ++r) {
        releaseFocus(Text1[r]);
        releaseFocus(Text2[r]);
        Text1[r]->setEnabled(false);
        Text2[r]->setEnabled(false);
    }
    mEPaste->setEnabled(false);
    ShowSelectedDate();
    if (m_logic.yearFileUnreadable()) {
        const QString name = PlannerFiles::PlannerYearFile(m_logic.selectedYear());
        if (!m_toldUnreadable.contains(name)) {
            m_toldUnreadable.insert(name);
            ShowUnreadableFile(name, this);
        }
    }
    if (Command2->isVisible())
        giveFocus(Command2);
}

void Zcalandar1::SelectCalendarDay()
{
    const QDate clicked = MonthView1->selectedDate();
    if (clicked == m_logic.loadedDate())
        return;
    if (m_logic.entriesDirty() == 1 && !AskSaveBeforeNextAction()) {
        // The rows could not be saved: the day they belong to stays shown.
        setCalendarDate(m_logic.loadedDate());
        return;
    }
    LoadDay();
    if (Command4->isEnabled())
        giveFocus(Command4);
}

void Zcalandar1::ShowSelectedDate()
{
    SSPanel4->setCaption(DailyPlanner::DateCaption(MonthView1->selectedDate()));
}

void Zcalandar1::Timer1_Timer()
{
    SSPanel5->setCaption(DailyPlanner::ClockText(host().now().time()));
}

void Zcalandar1::setClearCommandsEnabled(bool enabled)
{
    // Clear never acts on the rows hidden behind the month view.
    const bool on = enabled && !mOV->isChecked();
    Command3->setEnabled(on);
    mOClr->setEnabled(on);
}

void Zcalandar1::setSaveCommandsEnabled(bool enabled)
{
    // Rows that are not a day read from its file are never saved over that day, nor rows hidden
    // behind the month view.
    const bool canSave = enabled && m_logic.dayLoaded() && !mOV->isChecked();
    Command1->setEnabled(canSave);
    mOS->setEnabled(canSave);
}

void Zcalandar1::DisableDayActions()
{
    for (QWidget *w : { Command4, Command1, Command3 })
        w->setEnabled(false);
    for (QAction *a : { mOCopy, mECopy, mOClr, mOS, mOV })
        a->setEnabled(false);
}

void Zcalandar1::EnableDayActions()
{
    Command4->setEnabled(true);
    for (QAction *a : { mOCopy, mOV })
        a->setEnabled(true);
    setClearCommandsEnabled(true);
    // The calendar options keep the Edit menu's Copy off while they show.
    mECopy->setEnabled(!SSPanel6->isVisible());
    setSaveCommandsEnabled(true);
}

void Zcalandar1::DisableEntryRows()
{
    if (!Text1[0]->isEnabled())
        return;
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Data Entry"),
                          QStringLiteral("Please select a Day before entering data!") },
        this);
    for (int r = 0; r < Rows; ++r) {
        releaseFocus(Text1[r]);
        releaseFocus(Text2[r]);
        Text1[r]->setEnabled(false);
        Text2[r]->setEnabled(false);
    }
    if (Command2->isVisible())
        giveFocus(Command2);
}

void Zcalandar1::EnableEntryRows()
{
    if (Text1[0]->isEnabled())
        return;
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setEnabled(true);
        Text2[r]->setEnabled(true);
    }
    giveFocus(Command2);
}

void Zcalandar1::ClearDayRows()
{
    setRows({});
}

void Zcalandar1::CopyDayEntries()
{
    bool any = false;
    for (int r = 0; r < Rows; ++r) {
        CopiedTimes[r] = Text1[r]->text();
        CopiedTexts[r] = Text2[r]->text();
        any = any || !CopiedTimes[r].isEmpty() || !CopiedTexts[r].isEmpty();
    }
    m_dayCopied = any;
    mEPaste->setEnabled(any && m_logic.dayLoaded());
    if (!any)
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1,
                              QStringLiteral("Copy all entries for pasteing to another day"),
                              QStringLiteral("No Entries to Copy have been found!") },
            this);
}

void Zcalandar1::PasteDayEntries()
{
    for (int r = 0; r < Rows; ++r) {
        if (!CopiedTimes[r].trimmed().isEmpty())
            Text1[r]->setText(CopiedTimes[r]);
        if (!CopiedTexts[r].trimmed().isEmpty())
            Text2[r]->setText(CopiedTexts[r]);
    }
    m_logic.MarkDirty();
    EnableDayActions();
}

void Zcalandar1::EscapeKeyChain()
{
    if (SSPanel80->EscapeKey())
        return;
    if (SSPanel7->isVisible()) {
        SSPanel7->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
        return;
    }
    if (SSPanel3->isVisible()) {
        CloseMonthView();
        return;
    }
    if (SSPanel6->isVisible()) {
        CloseCalendarOptions();
        return;
    }
    ExitPlanner();
}

// ---------------------------------------------------------------------------------------------
// Rows

void Zcalandar1::PlaceTimePicker(int row)
{
    setBoxBackColor(Text1[row], FocusHighlight);
    PickerRow = qint16(row);
    const QRect box = Text1[row]->geometry();
    // The picker is a little wider than the box, so its button shows just right of it (the
    // box may be stretched with the window).
    const int offset = qMax(1, box.width() * 15 / TimeWidth);
    Combo1->setGeometry(
        box.left() + offset, box.top(), box.width() * PickerWidth / TimeWidth, box.height());
    Combo1->setCurrentIndex(-1);
    Combo1->raise();
    Combo1->show();
    Text1[row]->raise();
}

void Zcalandar1::TimePickerClick(int index)
{
    if (index < 0)
        return;
    Text1[PickerRow]->setText(Combo1->itemText(index));
    giveFocus(Text2[PickerRow]);
    m_logic.MarkDirty();
    EnableDayActions();
}

void Zcalandar1::ScanRows()
{
    RowsHaveData = currentRows().hasData() ? 1 : 0;
}

void Zcalandar1::ShowSaveFailed()
{
    // What failed, the write, and what it left: a year file that could not be read is named as
    // such, since no save goes over it.
    const QString name = PlannerFiles::PlannerYearFile(m_logic.loadedYear());
    host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Save"),
                          notSavedText(name,
                              QStringLiteral("Writing the file \"%1\" failed, so the entries for "
                                             "%2 were not saved.\r"
                                             "They are still shown, and the file is as it was.")
                                  .arg(name, DailyPlanner::DateCaption(m_logic.loadedDate()))) },
        this);
}

void Zcalandar1::SaveDayClick()
{
    Combo1->hide();
    if (!m_logic.dayLoaded())
        return;
    ScanRows();
    MsgAnswer answer = MsgAnswer::Yes;
    if (RowsHaveData == 0)
        answer = host().messageBox(
            { MsgIcon::Information, MsgButtons::YesNo, 2, QStringLiteral("Save"),
                QStringLiteral("There are currently No Entries to Save!\r"
                               "Save anyway?") },
            this);
    if (answer != MsgAnswer::No) {
        if (m_logic.SaveLoadedDay(currentRows()) == DailyPlanner::SaveResult::Saved)
            setClearCommandsEnabled(true);
        else
            ShowSaveFailed();
    }
    WorkValue = 0;
}

void Zcalandar1::ClearEntriesClick()
{
    setStatusText(QStringLiteral("Clear Entries"));
    Combo1->hide();
    ScanRows();
    if (RowsHaveData == 0) {
        host().messageBox(
            { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Clear Entries"),
                QStringLiteral("There are currently No Entries to Clear!") },
            this);
        return;
    }
    const MsgAnswer answer = host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Clear Entries"),
            QStringLiteral("Clear all Entries for ") + SSPanel4->caption() + QLatin1Char('?') },
        this);
    if (answer == MsgAnswer::Yes) {
        ClearDayRows();
        m_logic.MarkDirty();
    }
    showCaptionInStatus();
}

void Zcalandar1::ExitPlanner()
{
    Combo1->hide();
    WorkValue = 0;
    if (m_logic.entriesDirty() == 1 && !AskSaveBeforeExit())
        return;
    if (parkedAnswer() == MsgAnswer::Cancel)
        return;
    WorkValue = 0;
    colors->AskSavePanelColorsIfChanged();
    WorkValue = 0;
    m_exiting = true;
    Unload();
    m_exiting = false;
    UnloadedByExit = 9;
}

bool Zcalandar1::AskSaveBeforeExit()
{
    parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Daily Planner"),
            QStringLiteral("Save changes/entries before exiting?") },
        this));
    if (parkedAnswer() == MsgAnswer::Yes) {
        if (m_logic.SaveLoadedDay(currentRows()) != DailyPlanner::SaveResult::Saved) {
            ShowSaveFailed();
            parkAnswer(MsgAnswer::Cancel);
            return false;
        }
    } else if (parkedAnswer() == MsgAnswer::No) {
        m_logic.MarkClean();
    }
    return true;
}

bool Zcalandar1::AskSaveBeforeNextAction()
{
    parkAnswer(host().messageBox(
        { MsgIcon::Question, MsgButtons::YesNo, 1, QStringLiteral("Daily Planner"),
            QStringLiteral("Save changes/entries before next action?") },
        this));
    if (parkedAnswer() == MsgAnswer::Yes) {
        if (m_logic.SaveLoadedDay(currentRows()) != DailyPlanner::SaveResult::Saved) {
            ShowSaveFailed();
            WorkValue = 0;
            return false;
        }
    } else {
        m_logic.MarkClean();
    }
    WorkValue = 0;
    ClearDayRows();
    runPendingEvents();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Month view

void Zcalandar1::ShowMonthView()
{
    setStatusText(QStringLiteral("View Month"));
    if (m_logic.entriesDirty() == 1 && !AskSaveBeforeNextAction()) {
        showCaptionInStatus();
        return;
    }
    Combo1->hide();
    if (mOV->isChecked()) {
        CloseMonthView();
        return;
    }
    const QDate shown = MonthView1->selectedDate();
    VSGd1->setRows(2);
    VSGd1->clearContents();
    VSGd1->setCols(3);
    SSPanel3->setCaption(DailyPlanner::MonthTitle(shown.year(), shown.month()));
    const int width = pixelsToTwips(VSGd1->viewport()->width());
    VSGd1->setColWidth(0, qRound(0.156 * width));
    VSGd1->setColWidth(1, qRound(0.2 * width));
    VSGd1->setColWidth(2, qRound(0.64 * width));
    for (int c = 0; c < 3; ++c)
        VSGd1->setFixedAlignment(c, Qt::AlignCenter);
    VSGd1->setColAlignment(0, Qt::AlignCenter);
    VSGd1->setColAlignment(1, Qt::AlignCenter);
    VSGd1->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    VSGd1->setTextMatrix(0, 0, QStringLiteral("Day"));
    VSGd1->setTextMatrix(0, 1, QStringLiteral("Time"));
    VSGd1->setTextMatrix(0, 2, QStringLiteral("Appointment/Activity"));

    const QList<QStringList> rows
        = DailyPlanner::ReadMonthRows(shown.year(), shown.month()).value_or(QList<QStringList>());
    VSGd1->setRows(int(rows.size()) + 2);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            VSGd1->setTextMatrix(r + 1, c, rows[r][c]);
    if (VSGd1->rows() > 2)
        VSGd1->setRows(VSGd1->rows() - 1);
    // The header's first cell is current: no entry row is marked.
    VSGd1->setCurrentCell(-1, -1);

    mOGrid->setEnabled(true);
    SSPanel3->raise();
    SSPanel3->show();
    mOV->setChecked(true);
    // Clear and Save (menu items and buttons) would act on the rows hidden behind the view;
    // closing it loads the day again, which sets them.
    setClearCommandsEnabled(false);
    setSaveCommandsEnabled(false);
    giveFocus(VSGd1);
}

void Zcalandar1::CloseMonthView()
{
    mOV->setChecked(false);
    mOClr->setEnabled(true);
    mOS->setEnabled(true);
    if (SSPanel7->isVisible())
        SSPanel7->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
    releaseFocus(SSPanel3);
    LoadDay();
    // The focus goes back to the button that opens the month, as it left with the panel.
    closePanel(SSPanel3, Command4);
    mOGrid->setEnabled(false);
    showCaptionInStatus();
}

QList<QStringList> Zcalandar1::monthViewRows() const
{
    QList<QStringList> rows;
    for (int r = 1; r < VSGd1->rows(); ++r)
        rows << QStringList { VSGd1->textMatrix(r, 0), VSGd1->textMatrix(r, 1),
            VSGd1->textMatrix(r, 2) };
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Print preview, copies, popup

QFont Zcalandar1::printReferenceFont() const
{
    // The time boxes are designed in "MS Sans Serif", which the printer font starts from
    // whatever face stands in for it on screen.
    QFont font = Text1[0]->font();
    font.setFamily(QStringLiteral("MS Sans Serif"));
    return font;
}

void Zcalandar1::Command7_Click()
{
    PrintMode = 2;
    Combo1->hide();
    Check83->hide();
    Option83_0->show();
    Option83_1->show();
    ScanRows();
    const bool any = RowsHaveData == 1;
    RowsHaveData = 0;
    // The preview renders the one-column day when it opens.
    m_settingOption = true;
    Option83_0->setChecked(true);
    m_settingOption = false;
    SSPanel80->setGeometry(Panel3D1->geometry());
    SSPanel80->OpenPrintPreview(printReferenceFont(), PlannerPrintouts::DaySize, any);
}

void Zcalandar1::Command6_Click()
{
    PrintMode = 0;
    Option83_0->hide();
    Option83_1->hide();
    Check83->move(Check83->x(), twipsToPixels(360));
    Check83->show();
    Check83->setChecked(true);
    GridLinesOff = 0;
    SSPanel80->setGeometry(Panel3D1->geometry());
    SSPanel80->OpenPrintPreview(printReferenceFont(), PlannerPrintouts::MonthSize, true);
}

void Zcalandar1::RenderPreview()
{
    const QDate shown = MonthView1->selectedDate();
    if (PrintMode == 0) {
        PlannerPrintouts::RenderGridPrintout(
            SSPanel80->document(), shown, monthViewRows(), GridLinesOff == 0, host().now().date());
    } else {
        PlannerPrintouts::DayRows day;
        const DailyPlanner::DayRows rows = currentRows();
        day.times = rows.times;
        day.texts = rows.texts;
        if (PrintMode == 2)
            PlannerPrintouts::RenderDayOneColumn(SSPanel80->document(), shown, day);
        else
            PlannerPrintouts::RenderDayTwoColumns(SSPanel80->document(), shown, day);
    }
    SSPanel80->refresh();
}

void Zcalandar1::ShowPopupMenu()
{
    if (SSPanel80->isVisible() || SSPanel6->isVisible())
        return;
    mOCopy->setVisible(mECopy->isEnabled() && PopupSource == 2);
    PopupSource = 0;
    mO->exec(QCursor::pos());
    if (UnloadedByExit != 9)
        mOCopy->setVisible(false);
    UnloadedByExit = 0;
}

bool Zcalandar1::printPreviewShown() const
{
    return SSPanel80 && SSPanel80->isVisible();
}

bool Zcalandar1::sideToolbarBlocked() const
{
    if (printPreviewShown()) {
        host().beep();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Menu commands

void Zcalandar1::mOGrid_Click()
{
    SSPanel7->move(Panel3D1->geometry().right() - SSPanel7->width() - twipsToPixels(120),
        Panel3D1->y() + twipsToPixels(600));
    SSPanel7->raise();
    SSPanel7->OpenGridBackgroundSelector();
}

void Zcalandar1::mOC_Click()
{
    colors->ChoosePanelColor();
}

void Zcalandar1::mOTC_Click()
{
    colors->ChooseTextColor();
}

void Zcalandar1::mOV_Click()
{
    ShowMonthView();
}

void Zcalandar1::mOClr_Click()
{
    ClearEntriesClick();
}

void Zcalandar1::mECopy_Click()
{
    // The month view copies its grid when the month has entries (its first row then has a day
    // label); otherwise the shown day's rows are copied when any holds a time or a text.
    const bool month = SSPanel3->isVisible();
    RowsHaveData = 0;
    if (month)
        RowsHaveData = VSGd1->textMatrix(1, 0).trimmed().isEmpty() ? 0 : 1;
    else
        ScanRows();
    if (RowsHaveData != 1) {
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy"),
                              QStringLiteral("There are currently No Entries to Copy!") },
            this);
        return;
    }
    RowsHaveData = 0;
    if (month) {
        host().setClipboardText(PlannerClipboard::monthText(
            SSPanel3->caption(), monthViewRows(), PlannerClipboard::fontWidth(font())));
    } else {
        PlannerPrintouts::DayRows day;
        const DailyPlanner::DayRows rows = currentRows();
        day.times = rows.times;
        day.texts = rows.texts;
        host().setClipboardText(PlannerClipboard::dayText(MonthView1->selectedDate(), day));
    }
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QStringLiteral("Data has been copied to the Windows Clipboard.") },
        this);
}

void Zcalandar1::mOP_Click()
{
    setStatusText(QStringLiteral("Print"));
    if (SSPanel3->isVisible())
        Command6_Click();
    else
        Command7_Click();
    if (!SSPanel80->isVisible())
        showCaptionInStatus();
}

void Zcalandar1::mOCal_Click()
{
    if (SSPanel6->isVisible())
        CloseCalendarOptions();
    else
        OpenCalendarOptions();
}

// ---------------------------------------------------------------------------------------------
// Calendar display options

void Zcalandar1::SelectCalendarOptionButtons()
{
    const auto select = [](auto &buttons, int index) {
        if (index >= 0 && index < int(buttons.size()))
            buttons[index]->setChecked(true);
    };
    // Each selection runs its group's handler, which applies the choice.
    select(SSOption2, CalendarOptions.MonthsShownOption);
    select(SSOption3, CalendarOptions.WeekNumbersOption);
    select(SSOption4, CalendarOptions.FirstDayOfWeek - 1);
    select(SSOption5, CalendarOptions.TodayDateOption);
}

void Zcalandar1::SelectCalendarOption(int group, int index)
{
    switch (group) {
    case 2:
        CalendarOptions.MonthsShownOption = qint16(index);
        break;
    case 3:
        CalendarOptions.WeekNumbersOption = qint16(index);
        break;
    case 4:
        CalendarOptions.FirstDayOfWeek = qint16(index + 1);
        break;
    default:
        CalendarOptions.TodayDateOption = qint16(index);
        break;
    }
    ApplyCalendarOptions();
}

void Zcalandar1::ApplyCalendarOptions()
{
    // In the full screen display the month control grows with its panel, as the controls
    // around it are stretched, as far as it fits in the panel.
    double scale = 1.0;
    if (DisplayMode == FullScreenDisplay)
        scale = qMax(1.0,
            qMin(SSPanel1->width() / double(twipsToPixels(PanelDesignWidth)),
                SSPanel1->height() / double(twipsToPixels(PanelDesignHeight))));
    for (;;) {
        MonthView1->setScale(scale);
        CalendarOptions.apply(*MonthView1, pixelsToTwips(SSPanel1->height()));
        const bool fits = MonthView1->geometry().right() < SSPanel1->width()
            && MonthView1->height() <= SSPanel1->height();
        if (fits || scale <= 1.0)
            break;
        scale = qMax(1.0, scale - 0.1);
    }
    runPendingEvents();
}

void Zcalandar1::OpenCalendarOptions()
{
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, true);
    setStatusText(QStringLiteral("Calendar Display Options"));
    CalendarOptions = CalendarDisplayOptions::read();
    SelectCalendarOptionButtons();
    mO->setEnabled(false);
    mECopy->setEnabled(false);
    SSPanel6->raise();
    SSPanel6->show();
}

void Zcalandar1::CloseCalendarOptions()
{
    if (!CalendarOptions.write())
        ShowSettingsNotSaved(SettingsFiles::SWR2, this);
    mO->setEnabled(true);
    mECopy->setEnabled(true);
    releaseFocus(SSPanel6);
    SSPanel6->hide();
    // The side buttons come back as the window stands now (the grid button only while the month
    // shows, Clear as the day picked meanwhile gives it).
    for (int b = 1; b <= SideButtonsHeldByOptions; ++b)
        Toolbar2->setButtonHeld(b, false);
    runPendingEvents();
    showCaptionInStatus();
}

void Zcalandar1::mOE_Click()
{
    ExitPlanner();
}

void Zcalandar1::mOSpell_Click()
{
    spelling->RunSpellingCheck();
}
