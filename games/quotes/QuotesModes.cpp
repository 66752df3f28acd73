// The famous quotes game's panel modes: One Panel, Two Panels and Word Entry with its length
// options, what a switch resets and arranges, the directions on the empty boards, and the
// options and menus open in each state.
#include "QuotesGame.h"

using namespace QuotePalette;

namespace {

// Row captions for the Word Entry length options, matched index by index with WordLengthValues:
// row 2, "3 to 5 Letter Words", pairs with 35.
const char *const WordLengthCaptions[6] = { "3 Letters or Less", "4 Letters or Less",
    "3 to 5 Letter Words", "5 Letters or More", "6 Letters or Less", "All Words" };
// The length option codes stored in WordLengthOption; a row picks its code by index, so the two
// tables must stay the same length and order.
const int WordLengthValues[6] = { 1, 2, 35, 5, 6, 9 };

} // namespace

// Clears the quote state and then puts the boards back to their first look: Start step on the
// Start button, report and errors panels hidden, quote number 1. Each mode choice calls it before
// it sets the new ActivityMode.
void QuotesGame::ResetBoardsForMode()
{
    ResetQuoteState();
    ui.Command1 = StartStep::Start;
    ui.ReportPanelVisible = false;
    ui.QuoteNumberText = QStringLiteral("1");
    ui.ErrorsPanelVisible = false;
}

// Zeroes or empties every field of a quote in progress, ActivityMode included, so a caller must
// assign the mode after the reset. It ends by telling the window, so the shared values the game
// borrows are emptied after the game's own fields.
void QuotesGame::ResetQuoteState()
{
    OptionCaption.clear();
    // Zeroed here: the mode choices set ActivityMode again only after this reset, and
    // ArrangeForPanelMode reads it.
    ActivityMode = 0;
    QuoteNumber = 0;
    QuoteOrder = 0;
    QuotesShownCount = 0;
    QuoteShown.fill(0);
    QuoteText.clear();
    TimerAnswer.clear();
    BoxText.fill(QString());
    ShuffledBoxText.fill(QString());
    EntryBoxFlag.fill(0);
    BoxCount = 0;
    LastBoxIndex = 0;
    WordsPerBox = 0;
    EntryBoxCount = 0;
    WordLengthOption = 0;
    HofRecordNumber = 0;
    QuoteRevealed = 0;
    EndingQuote = 0;
    AskTimerQuestion = 0;
    CountingDown = 0;
    TimerMinutes = 0;
    TimerSeconds = 0;
    DragSource = 0;
    DragIndex = 0;
    PlaceMode = 0;
    MoveCount = 0;
    MoveScore = 0;
    SelectionTextColor = 0;
    SelectionTextSaved = 0;
    CurrentEntryBox = 0;
    SavedSelectionText.clear();
    TimerOption = 0;
    TimedOut = 0;
    WrongCount = 0;
    BlankCount = 0;
    EntryErrorCount = 0;
    QuoteResultState = 0;
    ReportCount = 0;
    ResultText.clear();
    ClockText.clear();
    LastTimeText.clear();
    LastAccuracyText.clear();
    for (auto &row : ReportTable)
        row.fill(QString());
    TimerRunning = false;
    ui.CaptionQuote = 0;
    m_window.quoteStateReset();
}

// Reads ActivityMode, so it must run after the mode is assigned. It first sets what every mode
// shares (counts, score, clock, timer and report table cleared), then branches on Word Entry for
// the count heading and words per box, then on Two Panels for the boards, and ends by drawing the
// directions.
void QuotesGame::ArrangeForPanelMode()
{
    const int mode = ActivityMode;
    closeDisplayOption();
    ui.Option3D3ClickEnabled = true;
    ui.Option3D3DragEnabled = mode != PanelMode::WordEntry;
    ui.mOWEnabled = mode != PanelMode::WordEntry;
    ui.ScoreFloodShown = mode == PanelMode::TwoPanels;
    ui.mORepEnabled = false;
    ui.DisplayOptionVisible = false;
    ui.CountText = QStringLiteral("0");
    ui.ScoreText = QStringLiteral("0");
    MoveScore = 0;
    ui.ClockLabel.clear();
    ui.ClockFlood = 0;
    ui.ScoreFlood = 0;
    ui.Command3Enabled = false;
    ShowScorePanels(false);
    ui.KeyboardVisible = false;
    TimerOption = 1;
    SetTimerOption(0);
    ClearReportTable();
    // Word Entry counts entries one word to a box; the other modes count moves and use the
    // words-per-box setting 2.
    if (mode == PanelMode::WordEntry) {
        ui.CountHeading = QStringLiteral("# Entries");
        WordsPerBox = 1;
        SetWordsPerBox(0);
        ui.Frame3D2Enabled = false;
        // OptionCaption is still empty here after the reset; ChooseWordLengthOption sets it
        // afterwards and writes this hint again with the caption filled in.
        ui.HintText = QStringLiteral("Word Entry Option") + QLatin1Char('\r') + OptionCaption;
        ui.HintVisible = true;
    } else {
        ui.CountHeading = QStringLiteral("# Moves");
        SetWordsPerBox(2);
        ui.Frame3D2Enabled = true;
    }
    if (mode != PanelMode::TwoPanels) {
        arrangeSinglePanel(mode);
    } else {
        Label1[DirectionsIndex].visible = false;
        ui.mOPLowEnabled = true;
        ui.mOMEnabled = true;
        ui.Frame3D3Enabled = true;
    }
    // The errors view belongs to One Panel only, so its menu and side control are turned off in
    // the other two modes.
    ui.mOErVisible = mode == PanelMode::OnePanel;
    if (mode != PanelMode::OnePanel)
        ui.SideShowErrorsEnabled = false;
    ShowBoardDirections();
}

// One Panel and Word Entry: no lower board, errors counted instead of the accuracy.
void QuotesGame::arrangeSinglePanel(int mode)
{
    ui.ScoreFloodShown = false;
    ui.ScoreHeading = QStringLiteral("# Errors");
    ui.mOMClickEnabled = false;
    // Word Entry is typed, so the click option is turned off there as well as dragging.
    if (mode == PanelMode::WordEntry)
        ui.Option3D3ClickEnabled = false;
    for (int i = 0; i < DirectionsIndex; ++i) {
        Label1[i].visible = false;
        Label2[i].visible = false;
    }
    ui.mOPLowEnabled = false;
    ui.mOMEnabled = mode != PanelMode::WordEntry;
    ui.Frame3D3Enabled = mode != PanelMode::WordEntry;
}

// The upper directions are chosen by mode and placed 600, 2015 or 2190 twips down for Two Panels,
// One Panel and Word Entry; the lower board's directions are shown only in Two Panels.
void QuotesGame::ShowBoardDirections()
{
    const QString cr = QStringLiteral("\r");
    QStringList upper;
    if (ActivityMode == PanelMode::WordEntry)
        upper = { QStringLiteral("Depending on words selected,"),
            QStringLiteral("Word Boxes will appear in which"),
            QStringLiteral("you type the correct word, with"),
            QStringLiteral("correct punctuation if required.") };
    else if (ActivityMode == PanelMode::OnePanel)
        upper = { QStringLiteral("In this Panel You Click or Drag"),
            QStringLiteral("the Word Box to"), QStringLiteral(" Where You Desire the Word(s) "),
            QStringLiteral("to be Displayed.") };
    else
        upper = { QStringLiteral("In this Panel You Drag or Click"),
            QStringLiteral("the Word Box From Below to"),
            QStringLiteral("Where You Desire the Word(s)"), QStringLiteral("to be Displayed.") };
    WordBox &up = Label1[DirectionsIndex];
    up.caption = upper.join(cr);
    up.top = ActivityMode == PanelMode::TwoPanels ? 600
        : ActivityMode == PanelMode::OnePanel     ? 2015
                                                  : 2190;
    up.visible = true;
    WordBox &low = Label2[DirectionsIndex];
    low.caption = QStringList { QStringLiteral("In this Panel Word(s) of the Quote"),
        QStringLiteral("Will Appear in Random Order."),
        QStringLiteral("If in Drag Mode, Place the Arrow Over Label and"),
        QStringLiteral("Drag to Desired Box above."),
        QStringLiteral("If in Click Mode, Click Appropriate Box"),
        QStringLiteral("then Click Desired Box Above.") }
                      .join(cr);
    low.top = 600;
    low.visible = ActivityMode == PanelMode::TwoPanels;
}

// The move menu is always turned off here. The report menu follows on only once the Start button
// has left its Start step, and the word menu only in modes numbered below Word Entry.
void QuotesGame::SetControlsForState(bool on)
{
    ui.mOMEnabled = false;
    if (ui.Command1 != StartStep::Start)
        ui.mORepEnabled = on;
    ui.mOTEnabled = on;
    // Word Entry keeps its word menu off, since its words come from the length option instead.
    if (ActivityMode < PanelMode::WordEntry)
        ui.mOWEnabled = on;
    ui.Command5Enabled = on;
    ui.Frame3D1Enabled = on;
    if (ActivityMode == PanelMode::TwoPanels)
        ui.Frame3D3Enabled = on;
}

void QuotesGame::EnableOptionMenus(bool on)
{
    if (ActivityMode < PanelMode::WordEntry)
        ui.mOWEnabled = on;
    ui.mOTEnabled = on;
    ui.mODOptEnabled = on;
}

// Does nothing when modeCanBeChosen refuses. Otherwise resets the boards, sets One Panel, arranges
// for it and selects place mode 1; it runs even when One Panel is already the mode, so choosing it
// again starts the boards afresh.
void QuotesGame::mOOpt1_Click()
{
    if (!modeCanBeChosen())
        return;
    ResetBoardsForMode();
    ActivityMode = PanelMode::OnePanel;
    ArrangeForPanelMode();
    ui.PlaceOption = 1;
    SetPlaceMode(1);
    ui.Command1 = StartStep::Start;
    focusRequest = QuoteFocus::StartButton;
    ui.AttributionVisible = false;
    ui.mOMClickEnabled = true;
}

void QuotesGame::mOOpt2_Click()
{
    // Choosing Two Panels while already in it changes nothing, unlike One Panel, which is applied
    // again.
    if (ActivityMode == PanelMode::TwoPanels || !modeCanBeChosen())
        return;
    ResetBoardsForMode();
    ui.PlaceOption = -1;
    ActivityMode = PanelMode::TwoPanels;
    ArrangeForPanelMode();
    ui.ScoreFloodShown = true;
    ui.ScoreHeading = QStringLiteral("Accuracy");
    // Hides all word boxes on both boards, as arrangeSinglePanel does for the other modes; the Two
    // Panels branch of ArrangeForPanelMode leaves them as they were.
    for (int i = 0; i < DirectionsIndex; ++i) {
        Label1[i].visible = false;
        Label2[i].visible = false;
    }
    ui.AttributionVisible = false;
    ui.mOMClickEnabled = true;
    ui.Option3D3ClickEnabled = true;
    ui.PlaceOption = 1;
    SetPlaceMode(1);
    focusRequest = QuoteFocus::StartButton;
}

int QuotesGame::wordLengthValue(int row)
{
    // The row is clamped to 0..5 first: row 7 gives row 5 and code 9, and a negative row gives row
    // 0 and code 1.
    return WordLengthValues[qBound(0, row, 5)];
}

QString QuotesGame::wordLengthCaption(int row)
{
    return QString::fromLatin1(WordLengthCaptions[qBound(0, row, 5)]);
}

// Enters Word Entry with the option at this row. The attribution is hidden and pending events run
// before the reset; the mode, place mode 0 and the ended drags are in place before
// ArrangeForPanelMode reads them; the option and caption are stored only after it, and the hint is
// written again to show them.
void QuotesGame::ChooseWordLengthOption(int row)
{
    if (!modeCanBeChosen())
        return;
    // Entering Word Entry.
    ui.AttributionVisible = false;
    m_window.pumpEvents();
    ResetBoardsForMode();
    ui.PlaceOption = -1;
    ActivityMode = PanelMode::WordEntry;
    PlaceMode = 0;
    EndAllDrags();
    ArrangeForPanelMode();
    focusRequest = QuoteFocus::StartButton;
    // The chosen option.
    WordLengthOption = qint16(wordLengthValue(row));
    OptionCaption = wordLengthCaption(row);
    ShowScorePanels(false);
    ui.HintText = QStringLiteral("Word Entry Option") + QLatin1Char('\r') + OptionCaption;
    ui.HintVisible = true;
}
