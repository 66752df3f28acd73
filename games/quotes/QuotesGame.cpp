// The famous quotes game: loading and closing, the quote order and the Display Option panel,
// and Start, Next and End.
#include "QuotesGame.h"

#include "HallOfFame.h"
#include "QuoteTable.h"
#include "QuotesHelpers.h"
#include "Random.h"
#include "TextConversion.h"

#include <utility>

using namespace pastimo;
using namespace QuotePalette;
using QuotesHelpers::twips;

QuotesGame::QuotesGame(QuotesWindow &window, qint16 &modeWord)
    : ActivityMode(modeWord)
    , m_window(window)
{
}

QuoteFocus QuotesGame::takeFocusRequest()
{
    return std::exchange(focusRequest, QuoteFocus::None);
}

// ---------------------------------------------------------------------------------------------
// Load and unload

void QuotesGame::Load()
{
    // Unloading left the controls as the last quote left them: a new loading starts again.
    ui = QuotesControls();
    ShowErrorsOff = 0; // Show Errors is on
    TimerRunning = false;
    SetTimerOption(0);
    SetWordsPerBox(2);
    SetQuoteOrder(0);
    LoadQuoteTable();
    mOOpt1_Click();
}

void QuotesGame::Unload()
{
    ResetQuoteState();
    ReleaseQuoteTable();
    TwoPanelsBoardHeight = 0;
    OnePanelBoardHeight = 0;
    ActivityMode = 0;
}

// ---------------------------------------------------------------------------------------------
// Quote table and order

void QuotesGame::LoadQuoteTable()
{
    for (int i = 0; i < QuoteCount; ++i) {
        QuoteWordsList[i + 1] = QString::fromLatin1(QuoteTable[i].QuoteWords);
        QuoteWordCountList[i + 1] = QString::fromLatin1(QuoteTable[i].QuoteWordCount);
        QuoteAttributionList[i + 1] = QString::fromLatin1(QuoteTable[i].QuoteAttribution);
    }
    m_window.pumpEvents();
}

void QuotesGame::ReleaseQuoteTable()
{
    QuoteWordsList.fill(QString());
    QuoteWordCountList.fill(QString());
}

void QuotesGame::SetQuoteOrder(int order)
{
    QuoteOrder = qint16(order);
    if (order == 0)
        QuoteNumber = 0;
    if (order == 1) {
        QuoteShown.fill(0);
        QuotesShownCount = 0;
        Randomize();
    }
    if (order == 2 && QuoteNumber == 0)
        QuoteNumber = 1;
}

void QuotesGame::ChooseQuoteForStart()
{
    if (QuotesShownCount == QuoteCount) {
        QuoteShown.fill(0);
        QuotesShownCount = 0;
        if (QuoteOrder == 1)
            m_window.tell(QuotesMessage::AllQuotesShown);
    }
    ChooseNextQuote();
    if (QuoteOrder != 2 && QuoteNumber == QuoteCount + 1)
        QuoteNumber = 1;
}

void QuotesGame::ChooseNextQuote()
{
    if (QuoteOrder == 1) {
        do
            QuoteNumber = qint16(RandomInt(QuoteCount));
        while (QuoteShown[QuoteNumber] != 0);
        QuoteShown[QuoteNumber] = 1;
        ++QuotesShownCount;
    } else if (QuoteOrder == 0) {
        ++QuoteNumber;
    }
}

void QuotesGame::Command7_Click()
{
    if (!selectEnabled())
        return;
    if (++QuoteNumber > QuoteCount)
        QuoteNumber = 1;
    ui.QuoteNumberText = QString::number(QuoteNumber);
}

void QuotesGame::Command8_Click()
{
    if (!selectEnabled())
        return;
    if (--QuoteNumber < 1)
        QuoteNumber = QuoteCount;
    ui.QuoteNumberText = QString::number(QuoteNumber);
}

void QuotesGame::Command5_Click()
{
    if (ui.DisplayOptionVisible) {
        Command6_Click();
        return;
    }
    ui.DisplayOptionVisible = true;
    // Esc closes the panel.
    ui.Cancel = CancelButton::DisplayOptionOk;
    ui.ReportPanelVisible = false;
    SetControlsForState(false);
    ui.Command3Enabled = false;
    ui.Frame3D2Enabled = false;
    focusRequest = QuoteFocus::DisplayOptionOk;
}

void QuotesGame::Command6_Click()
{
    ui.Cancel = CancelButton::Exit;
    closeDisplayOption();
}

// The panel hidden and the controls it switched off given back. A Start that hides the panel
// leaves OK the Cancel button: hidden, it takes no Esc, so Esc does not leave in the middle of
// the quote.
void QuotesGame::closeDisplayOption()
{
    if (!ui.DisplayOptionVisible)
        return;
    if (ui.Command1 != StartStep::Start)
        ui.Command3Enabled = true;
    ui.DisplayOptionVisible = false;
    SetControlsForState(true);
    if (ActivityMode != PanelMode::WordEntry)
        ui.Frame3D2Enabled = true;
    // The Mode menu comes back with its option group, in One Panel as in Two Panels.
    if (ActivityMode != PanelMode::WordEntry)
        ui.mOMEnabled = true;
    EnableOptionMenus(true);
}

void QuotesGame::Command1_KeyPress(int keyAscii)
{
    if (keyAscii == 27)
        ui.Cancel = CancelButton::Exit;
}

// ---------------------------------------------------------------------------------------------
// Start, Next and End

void QuotesGame::SetWordsPerBox(int option)
{
    WordsPerBox = qint16(option + 1);
}

QuotesHelpers::TimerStart QuotesHelpers::timerStartFor(const QString &answer)
{
    TimerStart t;
    if (answer.isEmpty()) {
        t.abandoned = true;
        return t;
    }
    double s = Val(answer);
    if (s < 10)
        return t;
    t.countDown = true;
    if (s > 300)
        s = 300;
    if (s == 60) {
        t.minutes = 1;
        t.seconds = 1;
    } else if (s < 60) {
        t.seconds = int(std::nearbyint(s + 1));
    } else {
        t.minutes = int(std::floor(s / 60));
        t.seconds = int(std::nearbyint(s - 60.0 * t.minutes + 1));
    }
    return t;
}

void QuotesGame::Command1_Click()
{
    if (ui.ErrorsPanelVisible) {
        MsgCloseViewErrors();
        return;
    }
    ui.SideShowErrorsEnabled = true;
    ResetForNewQuote();
    QuoteResultState = 0;
    TimerSeconds = 0;
    TimerMinutes = 0;
    EndingQuote = 0;
    QuoteRevealed = 0;
    ShowScorePanels(false);
    ResetCheckButton();
    if (ui.Command1 == StartStep::End)
        endQuote();
    else
        startQuote();
}

void QuotesGame::ResetForNewQuote()
{
    closeDisplayOption();
    Label1[DirectionsIndex].visible = false;
    Label2[DirectionsIndex].visible = false;
    if (ActivityMode == PanelMode::WordEntry)
        ui.Command19Visible = false;
    ui.mOOptEnabled = false;
}

void QuotesGame::ResetCheckButton()
{
    ui.ScoreFlood = 0;
    ui.Command5Enabled = false;
    ui.SelectionText.clear();
    ui.ReportPanelVisible = false;
    ui.Command3 = CheckStep::Check;
    ui.mOChkEnabled = true;
    ui.mORepEnabled = false;
}

void QuotesGame::ShowScorePanels(bool on)
{
    ui.ScorePanelsVisible = on;
}

void QuotesGame::HideBoards()
{
    Randomize();
    for (int i = 0; i < LabelCount; ++i) {
        Label2[i].fore = Black;
        Label1[i].visible = false;
        Label2[i].visible = false;
        Label1[i].back = LightCyan;
        Label2[i].back = White;
    }
}

void QuotesGame::startQuote()
{
    prepareStart();
    if (TimerOption == 2 && !startClock())
        return;
    buildQuote();
    placeBoxes();
    enterPlay();
    showAttribution();
    m_window.pumpEvents();
    m_window.showBusy(false);
}

// The boards emptied and the counts at 0 for the quote about to be played.
void QuotesGame::prepareStart()
{
    m_window.showBusy(true);
    ui.Command1 = StartStep::End;
    ui.HintVisible = true;
    EntryErrorCount = 0;
    EntryBoxCount = 0;
    MoveCount = 0;
    MoveScore = 0;
    ui.CountText.clear();
    ui.ScoreText = QStringLiteral("0");
    for (int i = 0; i < DirectionsIndex; ++i)
        Label1[i].tag.clear();
    HideBoards();
}

// With the timer on: the timer question when it is due, and the clock's start value. False when
// the user cancelled the question, which abandons the Start.
bool QuotesGame::startClock()
{
    ui.ClockLabel.clear();
    ui.ClockFlood = 0;
    if (Val(TimerAnswer) <= 9)
        TimerAnswer = QStringLiteral("0");
    if (AskTimerQuestion == 9) {
        m_window.showBusy(false);
        TimerAnswer = m_window.ask(QuotesQuestion::TimerAnswer, TimerAnswer);
    }
    AskTimerQuestion = 0;
    const QuotesHelpers::TimerStart t = QuotesHelpers::timerStartFor(TimerAnswer);
    if (t.abandoned) {
        abandonStart();
        return false;
    }
    CountingDown = t.countDown ? 1 : 0;
    TimerMinutes = qint16(t.minutes);
    TimerSeconds = t.seconds;
    if (t.countDown)
        ui.ClockFlood = 100;
    return true;
}

// A cancelled timer question: the timer is off and the window waits for Next.
void QuotesGame::abandonStart()
{
    SetTimerOption(0);
    CountingDown = 0;
    ui.Command3Enabled = false;
    ui.Command5Enabled = true;
    ui.mOChkEnabled = false;
    ui.mOOptEnabled = true;
    ui.Command1 = StartStep::Next;
    ui.HintVisible = false;
    focusRequest = QuoteFocus::StartButton;
    m_window.showBusy(false);
}

// The next quote chosen, split into its words, grouped into boxes and shuffled (or, in Word
// Entry, made into boxes to type).
void QuotesGame::buildQuote()
{
    ShuffledBoxText.fill(QString());
    BoxText.fill(QString());
    ChooseQuoteForStart();
    ui.CaptionQuote = QuoteNumber;
    ui.QuoteNumberText = QString::number(QuoteNumber);

    QuoteText = QuoteWordsList[QuoteNumber];
    SplitQuote(ValInt(QuoteWordCountList[QuoteNumber]));
    HofRecordNumber = qint16(HallOfFame::recordNumber(QuoteNumber, WordsPerBox));
    if (ActivityMode == PanelMode::WordEntry)
        WordsPerBox = 1;
    GroupWords(WordsPerBox);

    if (ActivityMode == PanelMode::WordEntry)
        MakeWordBoxes();
    else
        ShuffleBoxes();
}

// The boxes laid out line by line on the upper board, and in Two Panels the loose words in the
// same places on the lower board.
void QuotesGame::placeBoxes()
{
    const BoxLayout layout = boxLayout();
    int left = layout.left;
    int top = layout.firstTop;
    int onLine = 0;
    for (int i = 0; i < BoxCount; ++i) {
        ++onLine;
        WordBox &box = Label1[i];
        box.left = left;
        box.top = top;
        box.width = layout.width;
        box.height = layout.height;
        if (ActivityMode == PanelMode::OnePanel) {
            box.caption = ShuffledBoxText[i];
            box.back = White;
        } else if (ActivityMode == PanelMode::WordEntry) {
            box.back = White;
        } else {
            box.caption.clear();
        }
        box.fore = Black;
        box.visible = true;
        if (ActivityMode == PanelMode::TwoPanels) {
            WordBox &word = Label2[i];
            word.left = left;
            word.top = top;
            word.width = layout.width;
            word.height = layout.height;
            word.visible = true;
            word.caption = ShuffledBoxText[i];
            word.fore = Black;
        }
        left += layout.width + layout.step;
        if (onLine == layout.perLine) {
            onLine = 0;
            top += layout.height + 40;
            left = layout.left;
        }
    }
}

// The clock started when the timer is on, the options locked for the quote, the focus on Check
// or on the first key, and no box left in its own place.
void QuotesGame::enterPlay()
{
    if (TimerOption == 2) {
        ui.ClockPanelVisible = true;
        TimerRunning = true;
    } else {
        TimerRunning = false;
    }
    ui.Frame3D1Enabled = false;
    EnableOptionMenus(false);
    ui.Frame3D2Enabled = false;
    SelectionTextColor = 0;
    ui.Command3Enabled = true;
    ui.mOChkEnabled = true;
    if (ActivityMode == PanelMode::WordEntry) {
        ui.KeyboardVisible = true;
        focusRequest = QuoteFocus::FirstKey;
    } else {
        focusRequest = QuoteFocus::CheckButton;
    }
    TimedOut = 0;
    SelectionTextSaved = 0;
    ResultText.clear();
    if (ActivityMode == PanelMode::OnePanel) {
        AvoidOwnPlace(Label1);
    } else {
        AvoidOwnPlace(Label2);
        if (ActivityMode == PanelMode::WordEntry)
            SelectFirstEntryBox();
    }
    LastBoxIndex = qint16(BoxCount - 1);
}

// Whom the quote is credited to, under the boxes of each board.
void QuotesGame::showAttribution()
{
    ui.Attribution
        = QStringLiteral("   ") + QuoteAttributionList[QuoteNumber] + QStringLiteral("    ");
    ui.AttributionVisible = true;
    const int boardHeight = upperFrameHeightForMode() - 145;
    ui.LowerAttributionTop = twips(boardHeight * 0.85);
    ui.UpperAttributionTop
        = twips(boardHeight * (ActivityMode == PanelMode::WordEntry ? 0.65 : 0.85));
}

void QuotesGame::endQuote()
{
    ui.Command1 = StartStep::Next;
    if (PlaceMode == 1)
        EndAllDrags();
    ui.HintVisible = false;
    EndingQuote = 1;
    qint16 correct = 0;
    EvaluateQuote(correct);
    if (WrongCount > 0)
        m_window.play(QuotesSound::Incorrect);
    if (ActivityMode == PanelMode::WordEntry) {
        if (WrongCount > 0)
            ui.KeyboardVisible = true;
        if (EntryErrorCount > 0) {
            ui.Command19Visible = true;
            ActivityMode = PanelMode::FillErrorsGrid;
            ShowErrorsGrid();
        } else {
            ui.KeyboardVisible = false;
        }
    }
    if (EndingQuote == 1) {
        EndingQuote = 0;
        ResultText.clear();
        return;
    }
    TimerRunning = false;
    ui.Option3D1OffEnabled = true;
    if (ActivityMode != PanelMode::WordEntry)
        ui.Frame3D2Enabled = true;
    ui.Command5Enabled = true;
    ui.mOOptEnabled = true;
    AddReportLine();
    SelectionTextColor = 1;
    showCorrectBoxes();
    QuoteRevealed = 1;
    ui.Command3 = CheckStep::Report;
    ui.mOChkEnabled = false;
    ui.mORepEnabled = true;
    ui.Frame3D1Enabled = true;
    EnableOptionMenus(true);
    ResultText.clear();
}

void QuotesGame::showCorrectBoxes()
{
    for (int i = 0; i < BoxCount; ++i) {
        Label2[i].fore = Blue;
        Label2[i].back = White;
        if (ActivityMode == PanelMode::TwoPanels) {
            Label2[i].caption = BoxText[i];
            Label2[i].visible = true;
        } else if (ActivityMode == PanelMode::OnePanel) {
            Label1[i].caption = BoxText[i];
        } else {
            Label1[i].caption = BoxText[i].toUpper();
        }
    }
}
