// Checking a quote in the famous quotes game: the evaluation with its result word and accuracy,
// Continue, the clock, Show Errors, the View Errors grid, the performance report and the hall of
// fame.
#include "QuotesGame.h"

#include "HallOfFame.h"
#include "HostTypes.h"
#include "QuotesHelpers.h"
#include "TextConversion.h"

#include <cmath>

using namespace QuotePalette;

// ---------------------------------------------------------------------------------------------
// Reminders

void QuotesGame::MsgResumeContinue()
{
    m_window.beep();
    m_window.tell(QuotesMessage::ResumeContinue);
}

void QuotesGame::MsgResumeNext()
{
    m_window.beep();
    m_window.tell(QuotesMessage::ResumeNext);
}

void QuotesGame::MsgCloseViewErrors()
{
    m_window.beep();
    m_window.tell(QuotesMessage::CloseViewErrors);
}

// ---------------------------------------------------------------------------------------------
// Check, Continue and the report button

void QuotesGame::Command3_Click()
{
    // Check has nothing to check until a quote is out: before the first Start, after a Start
    // the timer question abandoned, and between quotes.
    if (ui.Command3 == CheckStep::Check && ui.Command1 != StartStep::End)
        return;
    if (ui.ErrorsPanelVisible) {
        MsgCloseViewErrors();
        return;
    }
    ui.HintVisible = false;
    if (ui.Command3 == CheckStep::Continue) {
        continueAfterCheck();
        return;
    }
    if (ui.Command3 == CheckStep::Report) {
        if (ui.ReportPanelVisible)
            Command4_Click();
        else
            openReport();
        return;
    }
    qint16 correct = 0;
    EvaluateQuote(correct);
    if (WrongCount > 0)
        m_window.play(QuotesSound::Incorrect);
    DragSource = 0;
    EndAllDrags();
    if (ActivityMode == PanelMode::WordEntry)
        ui.KeyboardVisible = false;
}

// Continue: the boxes checked right turn black again, the blank ones lose their marking, and
// the user places or types on.
void QuotesGame::continueAfterCheck()
{
    ui.Command3 = CheckStep::Check;
    ui.mOChkEnabled = true;
    ui.mORepEnabled = false;
    ShowScorePanels(false);
    for (int i = 0; i < BoxCount; ++i) {
        if (Label1[i].fore == Blue)
            Label1[i].fore = Black;
        if (Label1[i].back == LightMagenta)
            Label1[i].back = ActivityMode == PanelMode::WordEntry ? White : LightCyan;
    }
    if (ui.SelectionText.isEmpty())
        ui.HintVisible = true;
    if (ActivityMode == PanelMode::WordEntry) {
        ui.KeyboardVisible = true;
        Label1[CurrentEntryBox].back = LightCyan;
        focusRequest = QuoteFocus::FirstKey;
    }
}

// The performance report opens over the boards; in Two Panels it offers the hall of fame.
void QuotesGame::openReport()
{
    if (ActivityMode == PanelMode::WordEntry)
        ui.KeyboardVisible = false;
    ui.Report = ReportView::PerformanceReport;
    ui.Command10Visible = false;
    ui.ReportPanelVisible = true;
    // Esc closes the report.
    ui.Cancel = CancelButton::ReportClose;
    focusRequest = QuoteFocus::ReportClose;
    ui.Command9Visible = ActivityMode == PanelMode::TwoPanels;
}

void QuotesGame::EvaluateQuote(qint16 &correctCount)
{
    const bool entry = ActivityMode == PanelMode::WordEntry;
    WrongCount = 0;
    BlankCount = 0;
    markBoxes(correctCount, entry);
    int errors = 0;
    if (ActivityMode == PanelMode::OnePanel)
        errors = pastimo::ValInt(ui.ScoreText);
    if (EntryErrorCount > 0)
        ui.ScoreText = QString::number(EntryErrorCount);

    const bool complete = correctCount == BoxCount || (entry && BlankCount == 0 && WrongCount == 0);
    if (complete) {
        MoveScore = qint16(qMax(0, completedAccuracy(errors, entry)));
        evaluationComplete();
    } else {
        checkIncomplete(correctCount, entry);
    }
    correctCount = 0;
    if (entry)
        SelectFirstEntryBox();
}

// Every box compared with its words: right in blue, blank in light magenta, wrong in light red.
// In Word Entry a box once typed right stays right without being compared again, and a box
// typed wrong counts once as an entry error.
void QuotesGame::markBoxes(qint16 &correctCount, bool entry)
{
    for (int i = 0; i < BoxCount; ++i) {
        WordBox &box = Label1[i];
        if (entry && box.tag == QLatin1String("1")) {
            box.fore = Blue;
            ++correctCount;
        } else if (box.caption.toUpper() == BoxText[i].toUpper()) {
            if (!entry) {
                box.fore = Blue;
                ++correctCount;
            } else if (EntryBoxFlag[i] > 0) {
                box.fore = Blue;
                ++correctCount;
                EntryBoxFlag[i] = 0;
                box.tag = QStringLiteral("1");
            }
        } else if (box.caption.isEmpty()) {
            ++BlankCount;
            box.back = LightMagenta;
        } else if (entry && box.caption.startsWith(WordBoxMarker)) {
            ++BlankCount;
            if (EndingQuote == 1) {
                box.fore = LightMagenta;
                box.back = White;
            } else {
                box.back = LightMagenta;
            }
        } else {
            if (entry && EntryBoxFlag[i] == 1) {
                ++EntryErrorCount;
                EntryBoxFlag[i] = 2;
            }
            box.fore = LightRed;
            ++WrongCount;
        }
    }
}

// The accuracy of a completed quote: the move accuracy in Two Panels; in One Panel the moves
// without errors over all moves; in Word Entry the boxes typed right the first time.
int QuotesGame::completedAccuracy(int errors, bool entry) const
{
    if (ActivityMode == PanelMode::OnePanel) {
        // No move made: nothing to divide by.
        return MoveCount > 0
            ? int(std::floor((double(MoveCount - errors) / MoveCount + 0.005) * 100))
            : 0;
    }
    if (!entry)
        return MoveScore;
    if (EntryErrorCount == 0 && WrongCount == 0 && BlankCount == 0 && TimedOut == 0)
        return 100;
    if (EntryBoxCount <= 0)
        return 0;
    const int right = qMax(0, EntryBoxCount - EntryErrorCount);
    return int(std::floor((double(right) / EntryBoxCount + 0.005) * 100));
}

// A check that found the quote incomplete: the counts are shown and the Check button becomes
// Continue (at the End of a quote the counts only).
void QuotesGame::checkIncomplete(qint16 correctCount, bool entry)
{
    if (EndingQuote == 1) {
        if (TimedOut == 1 && WrongCount == 0)
            m_window.beep();
    } else {
        SavedSelectionText = ui.SelectionText;
        SelectionTextSaved = 1;
        ui.Option3D1OffEnabled = true;
        ui.Command3 = CheckStep::Continue;
        if (entry)
            focusRequest = QuoteFocus::FirstKey;
    }
    ShowScorePanels(true);
    ui.CorrectText = QStringLiteral("Correct = ") + QString::number(correctCount);
    ui.WrongText = QStringLiteral("Wrong = ") + QString::number(WrongCount);
    ui.BlankText = QStringLiteral("Blank = ") + QString::number(BlankCount);
    EndingQuote = 0;
}

void QuotesGame::evaluationComplete()
{
    const bool entry = ActivityMode == PanelMode::WordEntry;
    TimerRunning = false;
    ui.Command5Enabled = true;
    ui.Option3D1OffEnabled = true;
    ui.Command1Enabled = true;
    ui.Frame3D1Enabled = true;
    if (!entry)
        ui.Frame3D2Enabled = true;
    ui.mOOptEnabled = true;
    EnableOptionMenus(true);
    ui.SelectionFontSize = 24;
    SelectionTextColor = 1;
    if (MoveScore == 100)
        ResultText = QStringLiteral("Perfect!");
    else if (MoveScore >= 71)
        ResultText = QStringLiteral("Well Done!");
    else
        ResultText = QStringLiteral("Correct!");
    if (entry) {
        ui.KeyboardVisible = false;
        Label1[CurrentEntryBox].back = White;
    }
    ui.SelectionText = ResultText;
    m_window.showState();
    m_window.play(QuotesSound::Correct);
    ui.Command1 = StartStep::Next;
    QuoteResultState = 1;
    AddReportLine();
    if (TimerOption == 2 && CountingDown == 0)
        CheckHallOfFame();
    if (entry) {
        ui.ScoreText = QString::number(EntryErrorCount);
        EntryErrorCount = 0;
    }
    focusRequest = QuoteFocus::StartButton;
}

// ---------------------------------------------------------------------------------------------
// The performance report

QString QuotesHelpers::accuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QStringLiteral("100%");
    return QString::number(accuracy).rightJustified(4, QLatin1Char(' ')) + QLatin1Char('%');
}

void QuotesGame::AddReportLine()
{
    QString boxes, moves;
    if (ActivityMode == PanelMode::TwoPanels) {
        boxes = QString::number(BoxCount);
        moves = QString::number(MoveCount);
    } else if (ActivityMode == PanelMode::OnePanel) {
        boxes = ui.CountText.isEmpty() ? QStringLiteral("0") : ui.CountText;
        moves = ui.ScoreText;
    } else {
        boxes = QString::number(EntryBoxCount);
        moves = QString::number(EntryErrorCount);
    }
    const QString time = reportTime();
    if (time == QLatin1String("Timed Out") || time == QLatin1String("Didn't Finish")) {
        if (ActivityMode == PanelMode::OnePanel) {
            moves = QString::number(WrongCount);
            ui.ScoreText = moves;
        }
        MoveScore = 0;
    }
    QuoteResultState = 9;
    if (ActivityMode != PanelMode::WordEntry && MoveCount == 0)
        MoveScore = 0;
    LastAccuracyText = QuotesHelpers::accuracyText(MoveScore);
    LastTimeText = time;
    ui.ScoreFlood = MoveScore;
    // The report keeps its first hundred lines; later lines are not stored.
    if (ReportCount < ReportRows) {
        ++ReportCount;
        ReportTable[ReportCount] = { QString(), QString::number(QuoteNumber), boxes, moves,
            LastAccuracyText, LastTimeText };
    }
    ui.Command3 = CheckStep::Report;
    ui.mOChkEnabled = false;
    ui.mORepEnabled = true;
    ClockText.clear();
}

// The time column of a report line: the clock as it stopped, the time remaining of a countdown
// completed, or why there is none.
QString QuotesGame::reportTime()
{
    const QString clock = ClockText.trimmed();
    if (ui.Command1 == StartStep::Next && CountingDown == 0 && QuoteResultState == 0)
        return QStringLiteral("Didn't Finish");
    if (CountingDown == 1) {
        if (QuoteResultState == 1) {
            QuoteResultState = 0;
            return clock + QStringLiteral(" Remaining");
        }
        return TimedOut == 1 ? QStringLiteral("Timed Out") : QStringLiteral("Didn't Finish");
    }
    return TimerOption == 2 ? clock : QStringLiteral("Timer Not Used");
}

void QuotesGame::ClearReportTable()
{
    for (int n = 1; n <= ReportRows; ++n) {
        if (ReportTable[n][1].isEmpty())
            break;
        for (int c = 1; c <= 5; ++c)
            ReportTable[n][c].clear();
    }
}

void QuotesGame::Command4_Click()
{
    if (ui.ErrorsPanelVisible) {
        MsgCloseViewErrors();
        return;
    }
    ui.Cancel = CancelButton::Exit;
    ui.ReportPanelVisible = false;
    // The focus goes back to the button that opened the report (Perf&Rp).
    focusRequest = QuoteFocus::CheckButton;
}

QStringList QuotesGame::reportHeadings() const
{
    if (ActivityMode == PanelMode::TwoPanels)
        return { QStringLiteral("Quote No."), QStringLiteral("Word Boxes"),
            QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time") };
    if (ActivityMode == PanelMode::OnePanel)
        return { QStringLiteral("Quote No."), QStringLiteral("No. of Moves"),
            QStringLiteral("Errors"), QStringLiteral("Accuracy"), QStringLiteral("Time") };
    return { QStringLiteral("Quote No."), QStringLiteral("# Entry Boxes"), QStringLiteral("Errors"),
        QStringLiteral("Accuracy"), QStringLiteral("Time") };
}

QList<QStringList> QuotesGame::reportGridRows() const
{
    QList<QStringList> rows { reportHeadings() };
    for (int n = 1; n <= ReportRows && !ReportTable[n][1].isEmpty(); ++n)
        rows << QStringList { ReportTable[n][1], ReportTable[n][2], ReportTable[n][3],
            ReportTable[n][4], ReportTable[n][5] };
    while (rows.size() < 14)
        rows << QStringList { QString(), QString(), QString(), QString(), QString() };
    return rows;
}

QList<QStringList> QuotesGame::gridRows() const
{
    if (ui.Report != ReportView::HallOfFame)
        return reportGridRows();
    QStringList headings = reportHeadings();
    headings[1] = QStringLiteral("Words");
    headings[2] = QStringLiteral("Name");
    QList<QStringList> rows { headings };
    rows << m_hofRows;
    // 42 lines as designed; from the 14th entry on, exactly as many lines as entries.
    while (m_hofRows.size() < 14 && rows.size() < 43)
        rows << QStringList { QString(), QString(), QString(), QString(), QString() };
    return rows;
}

// ---------------------------------------------------------------------------------------------
// The clock and the options of a check

void QuotesGame::Timer1_Timer()
{
    if (!TimerRunning)
        return;
    if (CountingDown == 1) {
        if (--TimerSeconds < 0) {
            TimerSeconds = 59;
            --TimerMinutes;
        }
    } else if (++TimerSeconds == 60) {
        TimerSeconds = 0;
        ++TimerMinutes;
    }
    ui.ClockFontSize = 14;
    ClockText = QLatin1Char(' ') + QString::number(TimerMinutes) + QLatin1Char(':')
        + QString::number(TimerSeconds).rightJustified(2, QLatin1Char('0'));
    ui.ClockLabel = ClockText.mid(1);
    if (TimerSeconds <= 10)
        ui.ClockFlood = int(10 * TimerSeconds);
    if (CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 0)
        clockRunOut();
}

// A countdown at 0:00 ends the quote unless it was completed in its last second; the clock
// stops and the options are free again.
void QuotesGame::clockRunOut()
{
    TimedOut = 1;
    const QString shown = ui.SelectionText;
    if (shown == QLatin1String("Correct!") || shown == QLatin1String("Well Done!")
        || shown == QLatin1String("Perfect!"))
        TimedOut = 0;
    else
        Command1_Click();
    TimerRunning = false;
    ui.Frame3D1Enabled = true;
    if (ActivityMode != PanelMode::WordEntry)
        ui.Frame3D2Enabled = true;
    ui.Command1Enabled = true;
    EnableOptionMenus(true);
    focusRequest = QuoteFocus::StartButton;
}

void QuotesGame::SetTimerOption(int index)
{
    TimerOption = qint16(index + 1);
    AskTimerQuestion = 0;
    CountingDown = 0;
    if (index == 1) {
        ui.ClockPanelVisible = true;
        AskTimerQuestion = 9;
    } else {
        ui.ClockPanelVisible = false;
    }
    ui.ClockLabel.clear();
    ui.ClockFlood = 0;
}

void QuotesGame::mOT_Click()
{
    SetTimerOption(TimerOption == 2 ? 0 : 1);
}

void QuotesGame::mOEr_Click()
{
    ShowErrorsOff = ShowErrorsOff == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// View Errors

void QuotesGame::ShowErrorsGrid()
{
    if (ActivityMode == PanelMode::FillErrorsGrid) {
        // The grid keeps the entries as they stood when the quote ended.
        QStringList correct { QStringLiteral("CORRECT:") };
        QStringList entries { QStringLiteral("YOUR ENTRIES:") };
        for (int i = 0; i < BoxCount; ++i) {
            correct << BoxText[i].toUpper();
            entries << Label1[i].caption;
        }
        m_errorRows = { correct, entries };
        ActivityMode = PanelMode::WordEntry;
    }
    ui.ErrorsPanelVisible = true;
}

void QuotesGame::Command19_Click()
{
    ShowErrorsGrid();
}

void QuotesGame::Command18_Click()
{
    ui.ErrorsPanelVisible = false;
    focusRequest = QuoteFocus::StartButton;
}

QList<QStringList> QuotesGame::errorsGridRows() const
{
    return m_errorRows;
}

// ---------------------------------------------------------------------------------------------
// The hall of fame

void QuotesGame::Command9_Click()
{
    if (ui.Report == ReportView::HallOfFame) {
        ui.Report = ReportView::PerformanceReport;
        ui.Command10Visible = false;
        return;
    }
    ui.Report = ReportView::HallOfFame;
    ui.Command10Visible = true;
    fillHallOfFameRows();
}

void QuotesGame::fillHallOfFameRows()
{
    if (!HallOfFame::viewRows(m_hofRows)) {
        m_hofRows.clear();
        m_window.tell(QuotesMessage::HallOfFameUnreadable);
    }
}

void QuotesGame::Command10_Click()
{
    m_window.beep();
    if (m_window.tell(QuotesMessage::ConfirmDeleteAll) == pastimo::MsgAnswer::Yes) {
        // A failed delete changed nothing: the view stays as it is, and the failure is told
        // once (reading the file again would tell an unreadable file a second time).
        if (HallOfFame::deleteAll())
            fillHallOfFameRows();
        else
            m_window.tell(QuotesMessage::HallOfFameUnwritable);
    }
    focusRequest = QuoteFocus::ReportClose;
}

void QuotesGame::CheckHallOfFame()
{
    if (ActivityMode > PanelMode::TwoPanels)
        return;
    HallOfFame::Entry stored;
    if (!HallOfFame::read(HofRecordNumber, stored)) {
        m_window.tell(QuotesMessage::HallOfFameUnreadable);
        return;
    }
    const int accuracy = pastimo::ValInt(LastAccuracyText);
    if (!HallOfFame::qualifies(stored, accuracy, LastTimeText))
        return;
    m_window.showState();
    m_window.beep();
    const QString name = m_window.ask(QuotesQuestion::HallOfFameName, QString());
    if (name.isEmpty())
        return;
    if (!HallOfFame::write(HofRecordNumber, HallOfFame::recordText(name, accuracy, LastTimeText)))
        m_window.tell(QuotesMessage::HallOfFameUnwritable);
}
