#include "QuotesGame.h"

#include "CompatCore.h"
#include "HallOfFame.h"
#include "QuoteTable.h"

#include <cmath>

using namespace pastimo;
using namespace QuotePalette;

namespace {

const QString StartCaption = QStringLiteral("&Start");
const QString EndCaption = QStringLiteral("&End");
const QString NextCaption = QStringLiteral("&Next");
const QString CheckCaption = QStringLiteral("&Check");
const QString ContinueCaption = QStringLiteral("&Cont.");
const QString ReportCaption = QStringLiteral("Perf&Rp");
const QString PerformanceReport = QStringLiteral("Performance Report");
const QString HallOfFameCaption = QStringLiteral("Hall of Fame");
const QString SelectedWordsHint = QStringLiteral("Selected Word(s) Displayed Here");
const QString OptionGuard = QStringLiteral("2");

// Whole twips from a single-precision value, halves to the even number, as the runtime stores it.
int twips(double value)
{
    return int(std::nearbyint(float(value)));
}

int ansiLength(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return int(text.size()) - i;
}

const char *const WordLengthCaptions[6] = { "3 Letters or Less", "4 Letters or Less",
    "3 to 5 Letter Words", "5 Letters or More", "6 Letters or Less", "All Words" };
const int WordLengthValues[6] = { 1, 2, 35, 5, 6, 9 };

} // namespace

QuotesGame::QuotesGame()
    : ActivityMode(m_ownMode)
{
}

QuotesGame::QuotesGame(qint16 &modeWord)
    : ActivityMode(modeWord)
{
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
    processEvents();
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
            tell(Message::AllQuotesShown);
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
}

void QuotesGame::Command8_Click()
{
    if (!selectEnabled())
        return;
    if (--QuoteNumber < 1)
        QuoteNumber = QuoteCount;
}

void QuotesGame::Command5_Click()
{
    if (ui.DisplayOptionVisible) {
        Command6_Click();
        return;
    }
    ui.mODOptChecked = !ui.mODOptChecked;
    ui.DisplayOptionVisible = true;
    ui.ReportPanelVisible = false;
    ui.mORepChecked = false;
    SetControlsForState(false);
    ui.Command3Enabled = false;
    ui.Frame3D2Enabled = false;
    focusRequest = QuoteFocus::DisplayOptionOk;
}

void QuotesGame::Command6_Click()
{
    ui.mODOptChecked = !ui.mODOptChecked;
    if (ui.Command1 != StartCaption)
        ui.Command3Enabled = true;
    ui.DisplayOptionVisible = false;
    SetControlsForState(true);
    if (ActivityMode != PanelMode::WordEntry)
        ui.Frame3D2Enabled = true;
    if (ActivityMode == PanelMode::TwoPanels)
        ui.mOMEnabled = true;
    EnableOptionMenus(true);
}

// ---------------------------------------------------------------------------------------------
// Start, Next and End

void QuotesGame::SetWordsPerBox(int option)
{
    WordsPerBox = qint16(option + 1);
}

double QuotesGame::Val(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    int j = i;
    if (j < text.size() && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+')))
        ++j;
    while (j < text.size() && (text.at(j).isDigit() || text.at(j) == QLatin1Char('.')))
        ++j;
    bool ok = false;
    const double v = text.mid(i, j - i).toDouble(&ok);
    return ok ? v : 0.0;
}

QuotesGame::TimerStart QuotesGame::timerStartFor(const QString &answer)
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
    if (ui.Command1 == EndCaption)
        endQuote();
    else
        startQuote();
}

void QuotesGame::ResetForNewQuote()
{
    ui.DisplayOptionVisible = false;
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
    ui.Command3 = CheckCaption;
    ui.mOConVisible = false;
    ui.mOChkVisible = true;
    ui.mOChkEnabled = true;
    ui.SideCheckEnabled = true;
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
    windowHourglass(true);
    ui.Command1 = EndCaption;
    ui.HintVisible = true;
    EntryErrorCount = 0;
    EntryBoxCount = 0;
    MoveCount = 0;
    MoveScore = 0;
    ui.CountText.clear();
    ui.ScoreText = QStringLiteral("0");
    for (int i = 0; i < 66; ++i)
        Label1[i].tag.clear();
    HideBoards();

    if (TimerOption == 2) {
        ui.ClockLabel.clear();
        ui.ClockFlood = 0;
        if (Val(TimerAnswer) <= 9)
            TimerAnswer = QStringLiteral("0");
        if (AskTimerQuestion == 9) {
            windowHourglass(false);
            TimerAnswer = askTimerAnswer(TimerAnswer);
        }
        AskTimerQuestion = 0;
        const TimerStart t = timerStartFor(TimerAnswer);
        if (t.abandoned) {
            SetTimerOption(0);
            CountingDown = 0;
            ui.Command3Enabled = false;
            ui.Command5Enabled = true;
            ui.mOChkEnabled = false;
            ui.SideCheckEnabled = false;
            ui.mOOptEnabled = true;
            ui.Command1 = NextCaption;
            ui.HintVisible = false;
            focusRequest = QuoteFocus::StartButton;
            windowHourglass(false);
            return;
        }
        CountingDown = t.countDown ? 1 : 0;
        TimerMinutes = qint16(t.minutes);
        TimerSeconds = t.seconds;
        if (t.countDown)
            ui.ClockFlood = 100;
    }

    ShuffledBoxText.fill(QString());
    BoxText.fill(QString());
    ChooseQuoteForStart();
    ui.Caption = QStringLiteral("Famous Quotes - Quote ") + QString::number(QuoteNumber);

    QuoteText = QuoteWordsList[QuoteNumber];
    SplitQuote(int(Val(QuoteWordCountList[QuoteNumber])));
    HofRecordNumber = qint16(HallOfFame::recordNumber(QuoteNumber, WordsPerBox));
    if (ActivityMode == PanelMode::WordEntry)
        WordsPerBox = 1;
    GroupWords(WordsPerBox);

    if (ActivityMode == PanelMode::WordEntry)
        MakeWordBoxes();
    else
        ShuffleBoxes();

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
    ui.SideCheckEnabled = true;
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

    ui.Attribution
        = QStringLiteral("   ") + QuoteAttributionList[QuoteNumber] + QStringLiteral("    ");
    ui.AttributionVisible = true;
    const int boardHeight = upperFrameHeightForMode() - 145;
    ui.LowerAttributionTop = twips(boardHeight * 0.85);
    ui.UpperAttributionTop
        = twips(boardHeight * (ActivityMode == PanelMode::WordEntry ? 0.65 : 0.85));
    processEvents();
    windowHourglass(false);
}

void QuotesGame::SplitQuote(int wordCount)
{
    const QStringList parts = QuoteText.split(QLatin1Char('*'));
    BoxCount = qint16(wordCount);
    for (int k = 1; k <= wordCount && k <= 101; ++k)
        BoxText[k - 1] = k < parts.size() ? parts[k] : QString();
}

void QuotesGame::GroupWords(int n)
{
    if (n <= 1)
        return;
    const int words = BoxCount;
    std::array<QString, 101> grouped;
    int boxes = 0;
    for (int j = 0; j * n <= words; ++j) {
        QStringList parts;
        for (int w = j * n; w < j * n + n; ++w)
            parts << (w < words ? BoxText[w] : QString());
        const QString box = parts.join(QLatin1Char(' '));
        if (box.trimmed().isEmpty())
            continue; // a last box of blanks only
        grouped[boxes++] = box;
    }
    BoxText = grouped;
    BoxCount = qint16(boxes);
}

QuotesGame::BoxLayout QuotesGame::boxLayout() const
{
    BoxLayout l;
    const int n = ActivityMode == PanelMode::WordEntry ? 1 : WordsPerBox;
    static const int divisors[5] = { 7, 7, 4, 3, 2 };
    const int d = divisors[qBound(1, n, 4)];
    l.width = twips(double(BoardWidth) / d - 100);
    l.perLine = d;
    l.left = 100;
    l.firstTop = (ActivityMode == PanelMode::TwoPanels
                     && (QuoteNumber == 7 || QuoteNumber == 16 || QuoteNumber == 35))
        ? 345
        : 800;
    if (ActivityMode == PanelMode::WordEntry) {
        l.width = twips(double(BoardWidth) / 5 - 100);
        l.perLine = 5;
        l.firstTop = 100;
        l.left = 175;
        l.step = 15;
    }
    l.height = twips(InfoPanelHeight * 0.035);
    if (QuoteNumber == 42) {
        if (n == 1) {
            l.width = twips(BoardWidth * 0.192);
            l.perLine = 5;
        } else if (n == 2) {
            l.width = twips(BoardWidth * 0.322);
            l.perLine = 3;
        }
    }
    return l;
}

bool QuotesGame::isEntryWord(const QString &word, int lengthOption)
{
    const int L = ansiLength(word);
    const QString w = word.mid(word.size() - L);
    auto endsWithAny = [&w](const char *marks) {
        for (const char *m = marks; *m; ++m)
            if (w.endsWith(QLatin1Char(*m)))
                return true;
        return false;
    };
    switch (lengthOption) {
    case 1:
        return L <= 3 || (L == 4 && (w.startsWith(QLatin1Char('(')) || endsWithAny(":.,;")));
    case 2:
        return L <= 4 || (L == 5 && endsWithAny(";-,"));
    case 35:
        return (L >= 3 && L <= 5) || (L == 6 && endsWithAny(";,."));
    case 5:
        return L >= 5 && !(L == 5 && endsWithAny("-;,"));
    case 6:
        return L <= 6 || (L == 7 && endsWithAny(".;,"));
    case 9:
        return true;
    default:
        return false;
    }
}

void QuotesGame::MakeWordBoxes()
{
    EntryBoxCount = 0;
    EntryBoxFlag.fill(0);
    for (int i = 0; i <= BoxCount && i < LabelCount - 1; ++i) {
        const QString w = i < BoxCount ? BoxText[i] : QString();
        if (i == BoxCount) {
            Label1[i].caption.clear();
            break;
        }
        if (isEntryWord(w, WordLengthOption)) {
            Label1[i].caption = QString(ansiLength(w), WordBoxMarker);
            EntryBoxFlag[i] = 1;
            ++EntryBoxCount;
        } else {
            Label1[i].caption = w.toUpper();
        }
    }
    ui.CountText = QString::number(EntryBoxCount);
}

void QuotesGame::ShuffleBoxes()
{
    Randomize();
    std::array<bool, 102> taken {};
    for (int k = 0; k < BoxCount; ++k) {
        int r = 0;
        do {
            r = RandomInt(BoxCount);
            if (r == BoxCount)
                r = 0;
        } while (taken[r]);
        ShuffledBoxText[r] = BoxText[k];
        taken[r] = true;
    }
}

void QuotesGame::AvoidOwnPlace(std::array<WordBox, LabelCount> &labels)
{
    const int n = BoxCount;
    if (n < 1)
        return;
    if (labels[n - 1].caption == BoxText[n - 1])
        std::swap(labels[n - 1].caption, labels[0].caption);
    for (int i = 0; i < n; ++i)
        if (labels[i].caption == BoxText[i] && i < n - 1)
            std::swap(labels[i].caption, labels[i + 1].caption);
}

void QuotesGame::LayoutBoards()
{
    if (TwoPanelsBoardHeight != 0)
        return;
    TwoPanelsBoardHeight = DesignUpperFrameHeight;
    OnePanelBoardHeight = DesignLowerFrameHeight + DesignUpperFrameHeight - 15;
}

int QuotesGame::upperFrameHeightForMode() const
{
    const bool single = ActivityMode != PanelMode::TwoPanels;
    const int h = single ? OnePanelBoardHeight : TwoPanelsBoardHeight;
    return h > 0 ? h : DesignUpperFrameHeight;
}

void QuotesGame::endQuote()
{
    ui.Command1 = NextCaption;
    if (PlaceMode == 1)
        EndAllDrags();
    ui.HintVisible = false;
    EndingQuote = 1;
    qint16 correct = 0;
    EvaluateQuote(correct);
    if (WrongCount > 0)
        playIncorrectSound();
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
    ui.Command3 = ReportCaption;
    ui.mOChkEnabled = false;
    ui.SideCheckEnabled = false;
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

// ---------------------------------------------------------------------------------------------
// Panel modes

void QuotesGame::ResetBoardsForMode()
{
    ResetQuoteState();
    ui.Command1 = StartCaption;
    ui.ReportPanelVisible = false;
    ui.ErrorsPanelVisible = false;
}

void QuotesGame::ResetQuoteState()
{
    OptionCaption.clear();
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
    ui.Caption = QStringLiteral("Famous Quotes");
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

void QuotesGame::ArrangeForPanelMode()
{
    const int mode = ActivityMode;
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
    ui.PanelModeChecked = 0;
    ui.WordLengthChecked = -1;
    ui.KeyboardVisible = false;
    TimerOption = 1;
    SetTimerOption(0);
    ClearReportTable();
    if (mode == PanelMode::WordEntry) {
        ui.CountHeading = QStringLiteral("# Entries");
        WordsPerBox = 1;
        SetWordsPerBox(0);
        ui.Frame3D2Enabled = false;
        ui.HintText = QStringLiteral("Word Entry Option") + QLatin1Char('\r') + OptionCaption;
        ui.HintVisible = true;
    } else {
        ui.CountHeading = QStringLiteral("# Moves");
        SetWordsPerBox(2);
        ui.Frame3D2Enabled = true;
    }
    if (mode != PanelMode::TwoPanels) {
        ui.ScoreFloodShown = false;
        ui.ScoreHeading = QStringLiteral("# Errors");
        ui.mOMClickEnabled = false;
        if (mode == PanelMode::WordEntry)
            ui.Option3D3ClickEnabled = false;
        for (int i = 0; i < DirectionsIndex; ++i) {
            Label1[i].visible = false;
            Label2[i].visible = false;
        }
        ui.mOPLowEnabled = false;
        ui.mOMEnabled = mode != PanelMode::WordEntry;
        ui.Frame3D3Enabled = mode != PanelMode::WordEntry;
    } else {
        Label1[DirectionsIndex].visible = false;
        ui.mOPLowEnabled = true;
        ui.mOMEnabled = true;
        ui.Frame3D3Enabled = true;
    }
    ui.mOErVisible = mode == PanelMode::OnePanel;
    if (mode != PanelMode::OnePanel)
        ui.SideShowErrorsEnabled = false;
    ShowBoardDirections();
}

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

void QuotesGame::SetControlsForState(bool on)
{
    ui.mOMEnabled = false;
    if (ui.Command1 != StartCaption)
        ui.mORepEnabled = on;
    ui.mOTEnabled = on;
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
    ui.SideDisplayOptionEnabled = on;
}

void QuotesGame::mOOpt1_Click()
{
    ResetBoardsForMode();
    ActivityMode = PanelMode::OnePanel;
    ArrangeForPanelMode();
    ui.PanelModeChecked = 1;
    ui.PlaceOption = 1;
    SetPlaceMode(1);
    ui.Command1 = StartCaption;
    focusRequest = QuoteFocus::StartButton;
    ui.AttributionVisible = false;
    ui.mOMClickEnabled = true;
}

void QuotesGame::mOOpt2_Click()
{
    if (ActivityMode == PanelMode::TwoPanels)
        return;
    ResetBoardsForMode();
    ui.PlaceOption = -1;
    ActivityMode = PanelMode::TwoPanels;
    ArrangeForPanelMode();
    ui.ScoreFloodShown = true;
    ui.ScoreHeading = QStringLiteral("Accuracy");
    for (int i = 0; i < DirectionsIndex; ++i) {
        Label1[i].visible = false;
        Label2[i].visible = false;
    }
    ui.AttributionVisible = false;
    ui.mOMClickEnabled = true;
    ui.PanelModeChecked = 2;
    ui.Option3D3ClickEnabled = true;
    ui.PlaceOption = 1;
    SetPlaceMode(1);
    focusRequest = QuoteFocus::StartButton;
}

int QuotesGame::wordLengthValue(int row)
{
    return WordLengthValues[qBound(0, row, 5)];
}

QString QuotesGame::wordLengthCaption(int row)
{
    return QString::fromLatin1(WordLengthCaptions[qBound(0, row, 5)]);
}

void QuotesGame::ChooseWordLengthOption(int row)
{
    ui.WordLengthChecked = -1;
    // Entering Word Entry.
    ui.AttributionVisible = false;
    processEvents();
    ResetBoardsForMode();
    ui.PlaceOption = -1;
    ActivityMode = PanelMode::WordEntry;
    PlaceMode = 0;
    EndAllDrags();
    ArrangeForPanelMode();
    ui.PreviousWordKey = QStringLiteral(" <-- &Word");
    ui.NextWordKey = QStringLiteral(" Wo&rd -->");
    focusRequest = QuoteFocus::StartButton;
    // The chosen option.
    ui.WordLengthChecked = row;
    ui.PanelModeChecked = 3;
    WordLengthOption = qint16(wordLengthValue(row));
    OptionCaption = wordLengthCaption(row);
    ShowScorePanels(false);
    ui.HintText = QStringLiteral("Word Entry Option") + QLatin1Char('\r') + OptionCaption;
    ui.HintVisible = true;
}

// ---------------------------------------------------------------------------------------------
// Placing words

bool QuotesGame::quoteOver() const
{
    return !ResultText.isEmpty() || QuoteRevealed == 1 || QuoteResultState == 9;
}

bool QuotesGame::continueState() const
{
    return ui.Command3 == ContinueCaption;
}

bool QuotesGame::countdownOver() const
{
    return CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 0;
}

void QuotesGame::closingColor(WordBox &box)
{
    box.back = box.caption.isEmpty() ? LightCyan : White;
}

void QuotesGame::restoreSavedSelection()
{
    ui.HintVisible = false;
    if (SelectionTextSaved == 1) {
        SelectionTextSaved = 0;
        ui.SelectionText = SavedSelectionText;
    }
}

void QuotesGame::placeSelection(WordBox &box)
{
    const QString old = ui.SelectionText;
    ui.SelectionFontSize = box.caption.size() <= 15 ? 18 : 14;
    SelectionTextColor = 0;
    ui.SelectionText = box.caption;
    box.caption = old;
}

void QuotesGame::Label2_Click(int index)
{
    if (index < 0 || index >= DirectionsIndex)
        return;
    WordBox &word = Label2[index];
    if (quoteOver()) {
        MsgResumeNext();
        return;
    }
    if (continueState()) {
        MsgResumeContinue();
        closingColor(word);
        return;
    }
    restoreSavedSelection();
    if (countdownOver()) {
        closingColor(word);
        return;
    }
    placeSelection(word);
    if (word.caption.isEmpty())
        word.visible = false;
    if (ActivityMode == PanelMode::TwoPanels && PlaceMode == 0)
        CountMove(BoxCount, MoveCount, index);
    closingColor(word);
}

void QuotesGame::Label1_Click(int index)
{
    if (index < 0 || index >= DirectionsIndex)
        return;
    WordBox &box = Label1[index];
    if (PlaceMode == 1)
        return;
    if (continueState()) {
        MsgResumeContinue();
        closingColor(box);
        return;
    }
    if (quoteOver()) {
        MsgResumeNext();
        return;
    }
    if (ActivityMode == PanelMode::WordEntry) {
        ChooseEntryBox(index);
        return;
    }
    restoreSavedSelection();
    if (countdownOver()) {
        closingColor(box);
        return;
    }
    box.fore = Black;
    placeSelection(box);
    if (ActivityMode == PanelMode::TwoPanels) {
        if (!ui.SelectionText.isEmpty())
            CountMove(BoxCount, MoveCount, index);
    } else if (!box.caption.isEmpty()) {
        CountMove(BoxCount, MoveCount, index);
    }
    closingColor(box);
}

int QuotesGame::moveAccuracy(int boxes, int moves)
{
    if (moves <= 0)
        return 0;
    int score = int(std::floor((double(boxes) / moves + 0.005) * 100));
    if (score > 100)
        score = int(std::floor((double(moves) / boxes + 0.005) * 100));
    return score;
}

void QuotesGame::CountMove(int boxes, qint16 &moves, int index)
{
    ++moves;
    ui.CountText = QString::number(moves);
    if (ActivityMode == PanelMode::TwoPanels && moves > 0) {
        MoveScore = qint16(moveAccuracy(boxes, moves));
        ui.ScoreFlood = MoveScore;
    }
    if (ActivityMode == PanelMode::OnePanel && PlaceMode == 0 && index >= 0
        && Label1[index].caption != BoxText[index]) {
        Label1[index].fore = LightRed;
        ++MoveScore;
        ui.ScoreText = QString::number(MoveScore);
        playIncorrectSound();
    }
}

bool QuotesGame::Label1_MouseDown(int index)
{
    if (index < 0 || index >= DirectionsIndex)
        return false;
    if (continueState()) {
        MsgResumeContinue();
        return false;
    }
    if (Label1[index].back == LightCyan || PlaceMode == 0)
        return false;
    ResetUpperHighlight();
    ResetLowerHighlight();
    Label1[index].back = LightGreen;
    DragSource = 1;
    DragIndex = qint16(index);
    return true;
}

bool QuotesGame::Label2_MouseDown(int index)
{
    if (index < 0 || index >= DirectionsIndex || PlaceMode == 0)
        return false;
    if (continueState()) {
        MsgResumeContinue();
        return false;
    }
    ResetLowerHighlight();
    Label2[index].back = LightGreen;
    DragSource = 2;
    DragIndex = qint16(index);
    return true;
}

void QuotesGame::Label1_DragDrop(int index)
{
    if (index < 0 || index >= DirectionsIndex || DragSource == 0)
        return;
    WordBox &target = Label1[index];
    WordBox &source = DragSource == 1 ? Label1[DragIndex] : Label2[DragIndex];
    if (source.caption == target.caption) {
        ResetUpperHighlight();
        ResetLowerHighlight();
        DragSource = 0;
        EndAllDrags();
        return;
    }
    if (ButtonHeldOverBox == 1)
        return;
    if (DragSource == 1) {
        source.back = White;
        const bool wrong = source.caption != BoxText[index];
        if (wrong) {
            ++MoveScore;
            ui.ScoreText = QString::number(MoveScore);
        }
        std::swap(source.caption, target.caption);
        source.fore = Black;
        target.fore = Black;
        target.back = White;
        if (source.caption.isEmpty())
            source.back = LightCyan;
        CountMove(BoxCount, MoveCount, -1);
        if (wrong && ActivityMode == PanelMode::OnePanel) {
            if (ShowErrorsOff == 0) {
                target.fore = LightRed;
                playIncorrectSound();
            }
        }
    } else {
        source.back = White;
        const QString held = target.caption;
        target.caption = source.caption;
        target.fore = Black;
        target.back = White;
        if (!held.isEmpty())
            source.caption = held;
        else
            source.visible = false;
        CountMove(BoxCount, MoveCount, -1);
    }
    DragSource = 0;
    EndAllDrags();
}

void QuotesGame::Label2_DragDrop(int)
{
    ResetLowerHighlight();
    DragSource = 0;
}

void QuotesGame::DropOnUpperBoard()
{
    ResetUpperHighlight();
    if (DragSource == 2)
        ResetLowerHighlight();
    DragSource = 0;
}

void QuotesGame::DropOnLowerBoard()
{
    ResetLowerHighlight();
    DragSource = 0;
}

void QuotesGame::ResetUpperHighlight()
{
    for (int i = 0; i < BoxCount; ++i)
        if (Label1[i].back == LightGreen)
            Label1[i].back = White;
}

void QuotesGame::ResetLowerHighlight()
{
    for (int i = 0; i < BoxCount; ++i)
        if (Label2[i].back == LightGreen)
            Label2[i].back = White;
}

void QuotesGame::EndAllDrags()
{
    // Drags are the window's; nothing is held here once the source is cleared.
}

void QuotesGame::TakeBackMove()
{
    if (MoveCount > 0)
        --MoveCount;
    ui.CountText = QString::number(MoveCount);
    MoveScore = qint16(moveAccuracy(BoxCount, MoveCount));
    ui.ScoreFlood = MoveScore;
}

void QuotesGame::SetPlaceMode(int mode)
{
    ui.HintVisible = true;
    if (mode == 0) {
        ui.mOMClickChecked = true;
        ui.mOMDragChecked = false;
        ui.HintText = SelectedWordsHint;
        PlaceMode = 0;
        EndAllDrags();
        for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
            if (Label2[i].back == LightGreen) {
                Label2[i].back = White;
                break;
            }
        return;
    }
    ui.mOMClickChecked = false;
    ui.mOMDragChecked = true;
    PlaceMode = 1;
    ui.HintText
        = QStringLiteral("Drag And Drop") + QLatin1Char('\r') + QStringLiteral("Mode Is Activated");
    DragSource = 0;
    if (ui.SelectionText.isEmpty() || ui.Command1 != EndCaption)
        return;
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i) {
        if (ActivityMode == PanelMode::TwoPanels && Label2[i].caption.isEmpty()
            && Label1[1].visible) {
            Label2[i].visible = true;
            Label2[i].back = White;
            Label2[i].caption = ui.SelectionText;
            ui.SelectionText.clear();
            TakeBackMove();
            return;
        }
        if (ActivityMode == PanelMode::OnePanel && Label1[i].caption.isEmpty()) {
            Label1[i].back = White;
            Label1[i].caption = ui.SelectionText;
            ui.SelectionText.clear();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Word Entry

QString QuotesGame::keyCaption(int index)
{
    static const char *const punctuation[8] = { ",", ";", ".", ":", "'", "-", "(", ")" };
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    if (index >= 26 && index < 34)
        return QString::fromLatin1(punctuation[index - 26]);
    return {};
}

void QuotesGame::ChooseEntryBox(int index)
{
    if (EntryBoxFlag[index] == 0)
        return;
    CurrentEntryBox = qint16(index);
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
        if (Label1[i].back == LightCyan)
            Label1[i].back = White;
    Label1[CurrentEntryBox].back = LightCyan;
}

void QuotesGame::Command13_Click(int index)
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    if (ui.Command1 == NextCaption || SkipNextKeyClick == 99) {
        SkipNextKeyClick = 0;
        return;
    }
    typeKey(index);
}

void QuotesGame::typeKey(int index)
{
    // A quote that left nothing to type, or a box that is a given word, takes no key.
    if (EntryBoxCount <= 0 || CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount
        || EntryBoxFlag[CurrentEntryBox] == 0)
        return;
    const QString key = keyCaption(index);
    if (key.isEmpty())
        return;
    focusRequest = QuoteFocus::None;
    WordBox &box = Label1[CurrentEntryBox];
    if (!box.caption.contains(WordBoxMarker))
        Command15_Click();
    QString b = box.caption;
    const int L = int(b.size());
    bool full = false;
    if (L == 1) {
        b = key;
        full = true;
    } else {
        const int p = int(b.indexOf(WordBoxMarker));
        if (p < 0)
            return;
        b = b.left(p) + key + b.mid(p + 1);
        full = p == L - 1;
    }
    box.caption = b;
    box.fore = Blue;
    if (full)
        HighlightNextEntryBox();
}

void QuotesGame::Command13_KeyDown(int keyCode, int shift)
{
    if (keyCode == 32) {
        SkipNextKeyClick = 99;
        return;
    }
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    int key = -1;
    if (shift == 1) {
        if (keyCode == 48)
            key = 33;
        else if (keyCode == 57)
            key = 32;
        else if (keyCode == 186)
            key = 29;
        else
            return;
    } else if (shift > 0) {
        return;
    } else if (keyCode == 8) {
        Command14_Click();
        return;
    } else if (keyCode >= 65 && keyCode <= 90) {
        key = keyCode - 65;
    } else {
        switch (keyCode) {
        case 188:
            key = 26;
            break;
        case 186:
            key = 27;
            break;
        case 190:
            key = 28;
            break;
        case 222:
            key = 30;
            break;
        case 189:
            key = 31;
            break;
        default:
            return;
        }
    }
    Command13_Click(key);
}

void QuotesGame::Command14_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    if (CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount || EntryBoxFlag[CurrentEntryBox] == 0)
        return;
    WordBox &box = Label1[CurrentEntryBox];
    const int L = ansiLength(box.caption);
    if (L == 1) {
        box.caption = QString(WordBoxMarker);
    } else {
        QString b = box.caption;
        for (int p = int(b.size()) - 1; p >= int(b.size()) - L; --p)
            if (b.at(p) != WordBoxMarker) {
                b[p] = WordBoxMarker;
                break;
            }
        box.caption = b;
    }
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::Command15_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    if (CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount || EntryBoxFlag[CurrentEntryBox] == 0)
        return;
    WordBox &box = Label1[CurrentEntryBox];
    const int L = ansiLength(box.caption);
    box.caption = QString(qMax(1, L), WordBoxMarker);
    if (L > 1)
        focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::HighlightNextEntryBox()
{
    if (BoxCount <= 0 || EntryBoxCount <= 0)
        return;
    Label1[CurrentEntryBox].back = White;
    int tries = 0;
    do {
        if (++CurrentEntryBox > BoxCount - 1)
            CurrentEntryBox = 0;
    } while (EntryBoxFlag[CurrentEntryBox] <= 0 && ++tries <= BoxCount);
    Label1[CurrentEntryBox].back = LightCyan;
}

void QuotesGame::Command16_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    if (BoxCount <= 0 || EntryBoxCount <= 0)
        return;
    Label1[CurrentEntryBox].back = White;
    int tries = 0;
    do {
        if (--CurrentEntryBox < 0)
            CurrentEntryBox = qint16(BoxCount - 1);
    } while (EntryBoxFlag[CurrentEntryBox] <= 0 && ++tries <= BoxCount);
    Label1[CurrentEntryBox].back = LightCyan;
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::Command17_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    HighlightNextEntryBox();
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::SelectFirstEntryBox()
{
    if (ui.Command1 == NextCaption)
        return;
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
        if (Label1[i].back == LightCyan)
            Label1[i].back = White;
    for (int i = 0; i < BoxCount; ++i)
        if (EntryBoxFlag[i] > 0) {
            CurrentEntryBox = qint16(i);
            Label1[i].back = LightCyan;
            return;
        }
}

// ---------------------------------------------------------------------------------------------
// Checking, the clock and the report

void QuotesGame::MsgResumeContinue()
{
    beep();
    tell(Message::ResumeContinue);
}

void QuotesGame::MsgResumeNext()
{
    beep();
    tell(Message::ResumeNext);
}

void QuotesGame::MsgCloseViewErrors()
{
    beep();
    tell(Message::CloseViewErrors);
}

void QuotesGame::Command3_Click()
{
    if (ui.ErrorsPanelVisible) {
        MsgCloseViewErrors();
        return;
    }
    ui.HintVisible = false;
    if (ui.Command3 == ContinueCaption) {
        ui.Command3 = CheckCaption;
        ui.mOConVisible = false;
        ui.mOChkVisible = true;
        ui.mOChkEnabled = true;
        ui.SideCheckEnabled = true;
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
        return;
    }
    if (ui.Command3 == ReportCaption) {
        if (ui.ReportPanelVisible) {
            Command4_Click();
            return;
        }
        ui.mORepChecked = !ui.mORepChecked;
        if (ActivityMode == PanelMode::WordEntry)
            ui.KeyboardVisible = false;
        ui.ReportPanelCaption = PerformanceReport;
        ui.Command9 = QStringLiteral("&View Hall of Fame");
        ui.Command10Visible = false;
        ui.ReportPanelVisible = true;
        focusRequest = QuoteFocus::ReportClose;
        ui.Command9Visible = ActivityMode == PanelMode::TwoPanels;
        return;
    }
    qint16 correct = 0;
    EvaluateQuote(correct);
    if (WrongCount > 0)
        playIncorrectSound();
    DragSource = 0;
    EndAllDrags();
    if (ActivityMode == PanelMode::WordEntry)
        ui.KeyboardVisible = false;
}

void QuotesGame::EvaluateQuote(qint16 &correctCount)
{
    const bool entry = ActivityMode == PanelMode::WordEntry;
    WrongCount = 0;
    BlankCount = 0;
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
    int errors = 0;
    if (ActivityMode == PanelMode::OnePanel)
        errors = int(Val(ui.ScoreText));
    if (EntryErrorCount > 0)
        ui.ScoreText = QString::number(EntryErrorCount);

    const bool complete = correctCount == BoxCount || (entry && BlankCount == 0 && WrongCount == 0);
    if (complete) {
        int accuracy = MoveScore;
        if (ActivityMode == PanelMode::OnePanel) {
            // No move made: nothing to divide by.
            accuracy = MoveCount > 0
                ? int(std::floor((double(MoveCount - errors) / MoveCount + 0.005) * 100))
                : 0;
        } else if (entry) {
            if (EntryErrorCount == 0 && WrongCount == 0 && BlankCount == 0 && TimedOut == 0) {
                accuracy = 100;
            } else if (EntryBoxCount > 0) {
                const int right = qMax(0, EntryBoxCount - EntryErrorCount);
                accuracy = int(std::floor((double(right) / EntryBoxCount + 0.005) * 100));
            } else {
                accuracy = 0;
            }
        }
        MoveScore = qint16(qMax(0, accuracy));
        evaluationComplete();
    } else {
        if (EndingQuote == 1) {
            if (TimedOut == 1 && WrongCount == 0)
                beep();
        } else {
            SavedSelectionText = ui.SelectionText;
            SelectionTextSaved = 1;
            ui.Option3D1OffEnabled = true;
            ui.Command3 = ContinueCaption;
            if (entry)
                focusRequest = QuoteFocus::FirstKey;
            ui.mOChkVisible = false;
            ui.mOConVisible = true;
        }
        ShowScorePanels(true);
        ui.CorrectText = QStringLiteral("Correct = ") + QString::number(correctCount);
        ui.WrongText = QStringLiteral("Wrong = ") + QString::number(WrongCount);
        ui.BlankText = QStringLiteral("Blank = ") + QString::number(BlankCount);
        EndingQuote = 0;
    }
    correctCount = 0;
    if (entry)
        SelectFirstEntryBox();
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
    playCorrectSound();
    ui.Command1 = NextCaption;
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

QString QuotesGame::accuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QStringLiteral("100%");
    return QString::number(accuracy).rightJustified(accuracy < 10 ? 4 : 4, QLatin1Char(' '))
        + QLatin1Char('%');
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
    const QString clock = ClockText.trimmed();
    QString time;
    if (ui.Command1 == NextCaption && CountingDown == 0 && QuoteResultState == 0) {
        time = QStringLiteral("Didn't Finish");
    } else if (CountingDown == 1) {
        if (QuoteResultState == 1) {
            time = clock + QStringLiteral(" Remaining");
            QuoteResultState = 0;
        } else {
            time = TimedOut == 1 ? QStringLiteral("Timed Out") : QStringLiteral("Didn't Finish");
        }
    } else {
        time = TimerOption == 2 ? clock : QStringLiteral("Timer Not Used");
    }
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
    LastAccuracyText = accuracyText(MoveScore);
    LastTimeText = time;
    ui.ScoreFlood = MoveScore;
    // The report keeps its first hundred lines; later lines are not stored.
    if (ReportCount < ReportRows) {
        ++ReportCount;
        ReportTable[ReportCount] = { QString(), QString::number(QuoteNumber), boxes, moves,
            LastAccuracyText, LastTimeText };
    }
    ui.Command3 = ReportCaption;
    ui.mOChkEnabled = false;
    ui.SideCheckEnabled = false;
    ui.mORepEnabled = true;
    ClockText.clear();
}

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
    if (CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 0) {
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
    ui.mOErChecked = !ui.mOErChecked;
    ShowErrorsOff = ui.mOErChecked ? 0 : 1;
}

void QuotesGame::Command4_Click()
{
    if (ui.ErrorsPanelVisible) {
        MsgCloseViewErrors();
        return;
    }
    ui.mORepChecked = !ui.mORepChecked;
    ui.ReportPanelVisible = false;
}

void QuotesGame::Command9_Click()
{
    if (ui.ReportPanelCaption == HallOfFameCaption) {
        ui.ReportPanelCaption = PerformanceReport;
        ui.Command9 = QStringLiteral("&View Hall of Fame");
        ui.Command10Visible = false;
        return;
    }
    ui.ReportPanelCaption = HallOfFameCaption;
    ui.Command9 = QStringLiteral("&View Perf. Report");
    ui.Command10Visible = true;
    fillHallOfFameRows();
}

void QuotesGame::fillHallOfFameRows()
{
    if (!HallOfFame::viewRows(m_hofRows)) {
        m_hofRows.clear();
        tell(Message::HallOfFameUnreadable);
    }
}

void QuotesGame::Command10_Click()
{
    beep();
    if (tell(Message::ConfirmDeleteAll) == 6) {
        if (!HallOfFame::deleteAll())
            tell(Message::HallOfFameUnwritable);
        fillHallOfFameRows();
    }
    focusRequest = QuoteFocus::ReportClose;
}

void QuotesGame::CheckHallOfFame()
{
    if (ActivityMode > PanelMode::TwoPanels)
        return;
    HallOfFame::Entry stored;
    if (!HallOfFame::read(HofRecordNumber, stored)) {
        tell(Message::HallOfFameUnreadable);
        return;
    }
    const int accuracy = int(Val(LastAccuracyText));
    if (!HallOfFame::qualifies(stored, accuracy, LastTimeText))
        return;
    beep();
    const QString name = askHallOfFameName();
    if (name.isEmpty())
        return;
    if (!HallOfFame::write(HofRecordNumber, HallOfFame::recordText(name, accuracy, LastTimeText)))
        tell(Message::HallOfFameUnwritable);
}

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
    if (ui.ReportPanelCaption != HallOfFameCaption)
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

QList<QStringList> QuotesGame::errorsGridRows() const
{
    return m_errorRows;
}
