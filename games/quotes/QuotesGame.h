#pragma once

#include "QuotesWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Palette numbers of the classic 16-colour palette the boards use.
namespace QuotePalette {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int White = 15;
} // namespace QuotePalette

// Panel modes, kept in the shared ActivityMode while the window is open.
namespace PanelMode {
inline constexpr int TwoPanels = 0;
inline constexpr int OnePanel = 1;
inline constexpr int WordEntry = 3;
// One call of the View Errors step with this value fills its grid.
inline constexpr int FillErrorsGrid = 99;
} // namespace PanelMode

// One word box or loose word on a board: its text, colours (palette numbers), visibility, tag
// and place in twips.
struct WordBox
{
    QString caption;
    int fore = QuotePalette::Black;
    int back = QuotePalette::White;
    bool visible = false;
    QString tag;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Which control the last step wants to hold the focus.
enum class QuoteFocus { None, StartButton, CheckButton, FirstKey, DisplayOptionOk, ReportClose };

// The step the Start button takes next: start a quote, end the one being played, or go on to the
// next one. With the Check button's step it is the game state (ready, playing, continue, over).
enum class StartStep { Start, End, Next };
// The step the Check button takes: check the boards, continue after a check that found them
// incomplete, or open the performance report once the quote is over.
enum class CheckStep { Check, Continue, Report };
// What the report panel lists.
enum class ReportView { PerformanceReport, HallOfFame };
// The window's Cancel button, which Esc presses while it shows: Exit, the Display Option's OK
// or the report's Close.
enum class CancelButton { Exit, DisplayOptionOk, ReportClose };

// What the famous quotes window shows besides the boards: the two buttons' steps, enabled and
// visible states, and panel texts, named after the controls and menu items that show them. The
// window gives the buttons their captions and the menu items their check marks. A plain
// view-model: the game fills it in its steps, the window reads it (QuotesGame::controls()).
struct QuotesControls
{
    StartStep Command1 = StartStep::Start;
    bool Command1Enabled = true;
    CheckStep Command3 = CheckStep::Check;
    bool Command3Enabled = false;
    bool Command5Enabled = true;
    bool Frame3D1Enabled = true; // timer options
    bool Frame3D2Enabled = true; // words per box
    bool Frame3D3Enabled = true; // click or drag
    bool Option3D1OffEnabled = true;
    bool Option3D3ClickEnabled = true;
    bool Option3D3DragEnabled = true;
    int PlaceOption = 1; // the selected Mode option: 0 Click, 1 Drag, -1 none

    bool mOOptEnabled = true; // Game Options
    bool mOWEnabled = true;
    bool mOTEnabled = true;
    bool mODOptEnabled = true;
    bool mOMEnabled = true;
    bool mOMClickEnabled = true;
    bool mOPLowEnabled = true;
    bool mOChkEnabled = false; // also side button 2, which follows the Check menu item
    bool mORepEnabled = false;
    bool mOErVisible = false;
    bool SideShowErrorsEnabled = true; // side button 3

    CancelButton Cancel = CancelButton::Exit;
    bool DisplayOptionVisible = false; // Panel3D25
    QString QuoteNumberText = QStringLiteral("1"); // Panel3D26
    bool ReportPanelVisible = false; // Panel3D12
    ReportView Report = ReportView::PerformanceReport;
    bool Command9Visible = false;
    bool Command10Visible = false;
    bool ErrorsPanelVisible = false; // Panel3D7
    bool Command19Visible = false;
    bool KeyboardVisible = false; // Panel3D6
    bool ClockPanelVisible = false; // Panel3D5
    QString ClockLabel; // Label7
    int ClockFlood = 0;
    int ClockFontSize = 0; // 0: as designed
    bool ScorePanelsVisible = false; // Panel3D16 to Panel3D18
    QString CorrectText, WrongText, BlankText;
    bool HintVisible = false; // Panel3D23
    QString HintText = QStringLiteral("Selected Word(s) Displayed Here");
    QString SelectionText; // Panel3D10
    int SelectionFontSize = 18;
    QString CountHeading = QStringLiteral("# Moves"); // Panel3D11
    QString CountText = QStringLiteral("0"); // Panel3D13
    QString ScoreHeading = QStringLiteral("Accuracy"); // Panel3D14
    QString ScoreText = QStringLiteral("0"); // Panel3D15
    bool ScoreFloodShown = false; // Panel3D15 shows a flood bar
    int ScoreFlood = 0;
    QString Attribution; // Label4, Label5
    bool AttributionVisible = false;
    int UpperAttributionTop = 0;
    int LowerAttributionTop = 0;
    int CaptionQuote = 0; // the quote the window's caption names; 0 none
};

// The rules and state of the famous quotes activity without any widget: the quote order, the
// boards a quote is built into, placing by click and drag, typing in Word Entry, checking,
// the clock, the performance report and the offer to the hall of fame. The window holds one,
// turns its events into these calls and shows the boards and controls as they stand; what the
// game needs of the window it asks through QuotesWindow.
//
// The rules are defined in five files: QuotesGame.cpp (loading, the quote order, Start, Next and
// End), QuotesModes.cpp (the panel modes), QuotesBoard.cpp (the boards and placing words on
// them), QuotesEntry.cpp (Word Entry typing) and QuotesEvaluation.cpp (checking, the clock, the
// report and the hall of fame).
class QuotesGame
{
public:
    // The panel mode lives in a mode word the window shares with the rest of the program.
    QuotesGame(QuotesWindow &window, qint16 &modeWord);
    QuotesGame(const QuotesGame &) = delete;
    QuotesGame &operator=(const QuotesGame &) = delete;

    static constexpr int QuoteCount = 42;
    static constexpr int LabelCount = 67; // Label1 and Label2 0..66; 66 holds the directions
    static constexpr int DirectionsIndex = 66;
    static constexpr int ReportRows = 100;
    static constexpr QChar WordBoxMarker = QChar(0xA7); // the section sign, code 167
    // Design sizes in twips.
    static constexpr int DesignBoardWidth = 9435;
    static constexpr int DesignUpperFrameHeight = 3045;
    static constexpr int DesignLowerFrameHeight = 3062;
    static constexpr int DesignInfoPanelHeight = 7335;

    // --- The window's load, activation and unload ----------------------------------------------
    // The start options of every opening: One Panel, three words a box, quotes in order, the
    // timer off, Show Errors on, the quote table loaded.
    void Load();
    // Closing: the quote state reset, the table released, the boards measured again next time.
    void Unload();
    // The boards measured at the first activation of the window's loading.
    void LayoutBoards();
    int upperFrameHeightForMode() const;

    // --- Quote order and the Display Option panel ----------------------------------------------
    void SetQuoteOrder(int order);
    bool selectEnabled() const { return QuoteOrder >= 2; }
    void Command7_Click(); // Increase
    void Command8_Click(); // Decrease
    void Command5_Click(); // opens the Display Option panel
    void Command6_Click(); // closes it

    // --- Start, Next and End ---------------------------------------------------------------
    // The Start/Next/End button and its menu items.
    void Command1_Click();
    void SetWordsPerBox(int option);
    // Esc on the Start button: Exit is the Cancel button again.
    void Command1_KeyPress(int keyAscii);

    // --- Panel modes -----------------------------------------------------------------------
    void mOOpt1_Click(); // One Panel
    void mOOpt2_Click(); // Two Panels
    // A Word Entry length option, by its row (0 "3 Letters or Less" .. 5 "All Words").
    void ChooseWordLengthOption(int row);
    // A panel mode can be chosen before a quote and after it, never while one is played.
    bool modeCanBeChosen() const { return ui.Command1 != StartStep::End; }
    // The placing mode's option or menu item: 0 Click, 1 Drag, selected and set.
    void ChoosePlaceMode(int mode);

    // --- Placing ---------------------------------------------------------------------------
    void Label2_Click(int index);
    void Label1_Click(int index);
    // Mouse button down on a box (upper) or a loose word (lower); true when a drag begins.
    bool Label1_MouseDown(int index);
    bool Label2_MouseDown(int index);
    void Label1_DragDrop(int index);
    void Label2_DragDrop(int index);
    // A drop outside the boxes: on the upper board, on the lower board (or its picture).
    void DropOnUpperBoard();
    void DropOnLowerBoard();
    // A drag that leaves for a place where nothing can be dropped: nothing is held any more.
    void CancelDrag();

    // --- Word Entry ------------------------------------------------------------------------
    static QString keyCaption(int index);
    void Command13_Click(int index);
    // A key of the real keyboard on a focused on-screen key (its key code and Shift, as KeyDown
    // gets them).
    void Command13_KeyDown(int keyCode, int shift);
    void Command14_Click(); // BackSpace
    void Command15_Click(); // Clear Word
    void Command16_Click(); // previous entry box
    void Command17_Click(); // next entry box
    // The Start button takes the focus: the report closes, and after an End with entry errors
    // the keys come back.
    void Command1_GotFocus();
    // Typing on the Start button while a check that found errors has hidden the keys: the user
    // is to continue first (Alt, shift 4, opens menus instead).
    bool typingWaitsForContinue(int shift) const;
    void MsgResumeContinue();

    // --- Checking, clock and report ----------------------------------------------------------
    void Command3_Click();
    void Timer1_Timer();
    void SetTimerOption(int index);
    void mOT_Click();
    void mOEr_Click();
    void Command4_Click(); // closes the report
    void Command9_Click(); // Hall of Fame / Performance Report
    void Command10_Click(); // delete all hall of fame entries
    void Command18_Click(); // closes View Errors
    void Command19_Click(); // View Errors
    // The View Errors grid: "CORRECT:" and "YOUR ENTRIES:" rows.
    QList<QStringList> errorsGridRows() const;
    // The rows the report grid shows now (report or hall of fame), heading row first.
    QList<QStringList> gridRows() const;

    // --- What the window shows ---------------------------------------------------------------
    const QuotesControls &controls() const { return ui; }
    // The control the steps since the last call want to hold the focus; none is asked for
    // after it.
    QuoteFocus takeFocusRequest();
    // The control asked for so far, left in place for takeFocusRequest.
    QuoteFocus focusRequested() const { return focusRequest; }
    // A step of the window begins: no control is asked for the focus yet.
    void clearFocusRequest() { focusRequest = QuoteFocus::None; }

    // ActivityMode: 0 Two Panels, 1 One Panel, 3 Word Entry (99 for one call of View Errors).
    qint16 activityMode() const { return ActivityMode; }
    // The caption of the chosen Word Entry length option ("All Words").
    const QString &optionCaption() const { return OptionCaption; }
    qint16 quoteOrder() const { return QuoteOrder; }
    qint16 wordsPerBox() const { return WordsPerBox; }
    qint16 timerOption() const { return TimerOption; }
    qint16 countingDown() const { return CountingDown; }
    qint16 timerMinutes() const { return TimerMinutes; }
    qint32 timerSeconds() const { return TimerSeconds; }
    bool timerRunning() const { return TimerRunning; } // Timer1 enabled, one second apart
    const std::array<WordBox, LabelCount> &label1() const { return Label1; } // upper boxes
    const std::array<WordBox, LabelCount> &label2() const { return Label2; } // lower words
    qint16 dragSource() const { return DragSource; }
    qint16 selectionTextColor() const { return SelectionTextColor; }
    qint16 showErrorsOff() const { return ShowErrorsOff; }

private:
    // The tests' one way in besides the game's operations: a quote of their own words, and
    // the readers below of state the window does not show.
    friend struct Form44TestSeam;
    qint16 quoteNumber() const { return QuoteNumber; }
    qint16 quotesShownCount() const { return QuotesShownCount; }
    const std::array<QString, 101> &boxText() const { return BoxText; }
    qint16 boxCount() const { return BoxCount; }
    qint16 entryBoxCount() const { return EntryBoxCount; }
    qint16 wordLengthOption() const { return WordLengthOption; }
    qint16 placeMode() const { return PlaceMode; }
    qint16 moveCount() const { return MoveCount; }
    qint16 currentEntryBox() const { return CurrentEntryBox; }
    qint16 wrongCount() const { return WrongCount; }
    qint16 reportCount() const { return ReportCount; }

    // Quote order.
    void LoadQuoteTable();
    void ReleaseQuoteTable();
    // The choice step of Start: a new random cycle (with its notice), the next quote, 43 -> 1.
    void ChooseQuoteForStart();
    void ChooseNextQuote();
    // Closes the Display Option panel, when it is open, as its OK button does, leaving the
    // Cancel button as it is.
    void closeDisplayOption();

    // Start, in its steps.
    void startQuote();
    void prepareStart();
    bool startClock();
    void abandonStart();
    void buildQuote();
    void placeBoxes();
    void enterPlay();
    void showAttribution();
    void endQuote();
    void HideBoards();
    void ResetForNewQuote();
    void ResetCheckButton();
    void ShowScorePanels(bool on);
    void showCorrectBoxes();
    // Splits QuoteText into BoxText and sets BoxCount to the number of words.
    void SplitQuote(int wordCount);
    // Groups the words of BoxText by n words per box, in place.
    void GroupWords(int n);
    // Lays the boxes out for the current mode (box width, boxes per line, first top, margin).
    struct BoxLayout
    {
        int width = 0;
        int height = 0;
        int perLine = 0;
        int firstTop = 0;
        int left = 0;
        int step = 50; // gap between boxes on a line
    };
    BoxLayout boxLayout() const;
    void MakeWordBoxes();
    void ShuffleBoxes();
    void AvoidOwnPlace(std::array<WordBox, LabelCount> &labels);

    // Panel modes.
    static int wordLengthValue(int row);
    static QString wordLengthCaption(int row);
    void ResetBoardsForMode();
    void ArrangeForPanelMode();
    void arrangeSinglePanel(int mode);
    void ShowBoardDirections();
    void SetControlsForState(bool on);
    void EnableOptionMenus(bool on);
    // The window's reset of the quote state (also run when it closes).
    void ResetQuoteState();
    void SetPlaceMode(int mode);

    // Placing.
    void CountMove(int boxes, qint16 &moves, int index);
    void ResetUpperHighlight();
    void ResetLowerHighlight();
    void EndAllDrags();
    void TakeBackMove();
    bool quoteOver() const;
    void closingColor(WordBox &box);
    void placeSelection(WordBox &box);
    void restoreSavedSelection();
    void dropBoxOnBox(WordBox &source, WordBox &target, int index);
    void dropWordOnBox(WordBox &source, WordBox &target);
    void handBackSelection();
    bool continueState() const;
    bool countdownOver() const;

    // Typing.
    void HighlightNextEntryBox();
    void SelectFirstEntryBox();
    void ChooseEntryBox(int index);
    void typeKey(int index);
    // The highlighted entry box for BackSpace and Clear Word, or nullptr: none is highlighted,
    // or the quote waits for Continue (the reminder is shown).
    WordBox *entryBoxToEdit();
    static int keyIndex(int keyCode, int shift);

    // Checking.
    void EvaluateQuote(qint16 &correctCount);
    void AddReportLine();
    void ShowErrorsGrid();
    void ClearReportTable();
    void MsgResumeNext();
    void MsgCloseViewErrors();
    // The report grid as it stands: rows of five texts, the heading row first.
    QList<QStringList> reportGridRows() const;
    QStringList reportHeadings() const;
    void continueAfterCheck();
    void openReport();
    void markBoxes(qint16 &correctCount, bool entry);
    int completedAccuracy(int errors, bool entry) const;
    void checkIncomplete(qint16 correctCount, bool entry);
    void evaluationComplete();
    QString reportTime();
    void clockRunOut();
    void CheckHallOfFame();
    void fillHallOfFameRows();

    // What the window shows besides the boards.
    QuotesControls ui;

    // The panel mode's word, shared with the rest of the program.
    qint16 &ActivityMode;
    QString OptionCaption;

    // Quote order and the quote table's words, counts and attributions, indexes 1..42; empty
    // until loaded.
    qint16 QuoteNumber = 0;
    qint16 QuoteOrder = 0;
    qint16 QuotesShownCount = 0;
    std::array<qint16, 51> QuoteShown {};
    std::array<QString, 71> QuoteWordsList;
    std::array<QString, 71> QuoteWordCountList;
    std::array<QString, 71> QuoteAttributionList;

    // Boards.
    QString QuoteText;
    std::array<QString, 101> BoxText;
    qint16 BoxCount = 0;
    qint16 LastBoxIndex = 0;
    std::array<QString, 71> ShuffledBoxText;
    std::array<qint16, 71> EntryBoxFlag {};
    qint16 EntryBoxCount = 0;
    qint16 WordsPerBox = 3;
    qint16 WordLengthOption = 0;
    qint16 HofRecordNumber = 0;
    qint16 EndingQuote = 0;
    qint16 QuoteRevealed = 0;
    qint16 TimerOption = 1;
    qint16 AskTimerQuestion = 0;
    QString TimerAnswer;
    qint16 CountingDown = 0;
    qint16 TimerMinutes = 0;
    qint32 TimerSeconds = 0;
    qint32 TwoPanelsBoardHeight = 0;
    qint32 OnePanelBoardHeight = 0;
    bool TimerRunning = false;
    std::array<WordBox, LabelCount> Label1; // upper boxes
    std::array<WordBox, LabelCount> Label2; // lower words
    // Sizes the layout reads, in twips: the designed ones.
    int BoardWidth = DesignBoardWidth; // Panel3D1
    int InfoPanelHeight = DesignInfoPanelHeight; // SSPanel1

    // Placing.
    qint16 MoveCount = 0;
    qint16 MoveScore = 0;
    qint16 PlaceMode = 1;
    qint16 DragSource = 0;
    qint16 DragIndex = 0;
    qint16 ButtonHeldOverBox = 0;
    QString SavedSelectionText;
    qint16 SelectionTextSaved = 0;
    qint16 SelectionTextColor = 0;

    // Word Entry.
    qint16 CurrentEntryBox = 0;
    qint16 SkipNextKeyClick = 0;

    // Checking, clock and report.
    qint16 WrongCount = 0;
    qint16 BlankCount = 0;
    qint16 EntryErrorCount = 0;
    qint16 TimedOut = 0;
    qint16 QuoteResultState = 0;
    QString ResultText;
    QString ClockText;
    qint16 ShowErrorsOff = 0;
    std::array<std::array<QString, 6>, ReportRows + 1> ReportTable;
    qint16 ReportCount = 0;
    QString LastAccuracyText;
    QString LastTimeText;

    // The control the last steps want to hold the focus.
    QuoteFocus focusRequest = QuoteFocus::None;

    QuotesWindow &m_window;
    QList<QStringList> m_hofRows;
    QList<QStringList> m_errorRows;
};
