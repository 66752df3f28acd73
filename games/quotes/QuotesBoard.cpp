// The famous quotes boards: a quote split into words and grouped into boxes, their layout and
// shuffle, and placing the words by click and by drag in Two Panels and One Panel.
#include "QuotesGame.h"

#include "QuotesHelpers.h"
#include "Random.h"

using namespace pastimo;
using namespace QuotePalette;
using QuotesHelpers::ansiLength;
using QuotesHelpers::twips;

// ---------------------------------------------------------------------------------------------
// Building the boards

void QuotesGame::SplitQuote(int wordCount)
{
    // parts[0] is the empty text before the first "*", so word k is parts[k]. For quote 4 with
    // count 10, BoxText[0] is "My" and BoxText[9] is "me.". A count larger than the words present
    // leaves the extra boxes blank.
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
    // Groups of n consecutive words are joined by blanks: 10 words with n = 3 give words 0-2, 3-5,
    // 6-8, then "me." followed by two blanks. When n divides the count, the last pass (j x n equal
    // to the count) is all blanks and is skipped.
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
    // n is bounded to 1..4, so element 0 is never read: 7 boxes a line for single words, 4 for
    // pairs, 3 for threes and 2 for fours.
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
    // Quote 42 overrides width and line count for one and two words per box in every mode;
    // WordEntry uses n = 1, so its five boxes a line take the wider width too.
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

bool QuotesHelpers::isEntryWord(const QString &word, int lengthOption)
{
    // L is the word's length as ansiLength counts it, and w is its last L characters. Each option
    // tests that length and the trailing punctuation; any other option returns false, so
    // MakeWordBoxes then blanks no word.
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
    // Runs one past the last word so the box after them is cleared, and stays below LabelCount -
    // 1. An entry word becomes a run of WordBoxMarker as long as the word, and CountText starts at
    // the number of such boxes.
    for (int i = 0; i <= BoxCount && i < LabelCount - 1; ++i) {
        const QString w = i < BoxCount ? BoxText[i] : QString();
        if (i == BoxCount) {
            Label1[i].caption.clear();
            break;
        }
        if (QuotesHelpers::isEntryWord(w, WordLengthOption)) {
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
            // A draw equal to BoxCount is folded to 0, and draws repeat until a slot not yet taken
            // turns up, so each box goes to its own slot of ShuffledBoxText. With no boxes nothing
            // is drawn.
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
    // With BoxText A B C and labels A B C: the last box matches and swaps with the first, giving C
    // B A. The pass then finds B still in place at index 1 and swaps it rightwards, giving C A B.
    // The last index is not tested by the pass.
    if (labels[n - 1].caption == BoxText[n - 1])
        std::swap(labels[n - 1].caption, labels[0].caption);
    for (int i = 0; i < n; ++i)
        if (labels[i].caption == BoxText[i] && i < n - 1)
            std::swap(labels[i].caption, labels[i + 1].caption);
}

void QuotesGame::LayoutBoards()
{
    // Runs once, since a nonzero TwoPanelsBoardHeight marks the heights as set. One Panel's board
    // takes both design frame heights less 15.
    if (TwoPanelsBoardHeight != 0)
        return;
    TwoPanelsBoardHeight = DesignUpperFrameHeight;
    OnePanelBoardHeight = DesignLowerFrameHeight + DesignUpperFrameHeight - 15;
}

int QuotesGame::upperFrameHeightForMode() const
{
    const bool single = ActivityMode != PanelMode::TwoPanels;
    const int h = single ? OnePanelBoardHeight : TwoPanelsBoardHeight;
    // Before LayoutBoards has run, both modes fall back to the design height of the upper frame.
    return h > 0 ? h : DesignUpperFrameHeight;
}

// ---------------------------------------------------------------------------------------------
// Placing words

bool QuotesGame::quoteOver() const
{
    return !ResultText.isEmpty() || QuoteRevealed == 1 || QuoteResultState == 9;
}

bool QuotesGame::continueState() const
{
    return ui.Command3 == CheckStep::Continue;
}

bool QuotesGame::countdownOver() const
{
    return CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 0;
}

void QuotesGame::closingColor(WordBox &box)
{
    // Emptied boxes turn light cyan; Label1_MouseDown refuses to start a drag from a light cyan
    // box.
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
    // The box and the selection swap captions: the box takes what was selected and the selection
    // takes the box's word, at 18 points up to 15 characters and 14 above.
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
    // A loose word emptied by the swap is hidden, and a click here counts a move only in Two
    // Panels with Click mode.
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
    // In Two Panels a move counts when the click picked a word up into the selection; in One Panel
    // it counts when the click put a word down into the box.
    if (ActivityMode == PanelMode::TwoPanels) {
        if (!ui.SelectionText.isEmpty())
            CountMove(BoxCount, MoveCount, index);
    } else if (!box.caption.isEmpty()) {
        CountMove(BoxCount, MoveCount, index);
    }
    closingColor(box);
}

int QuotesHelpers::moveAccuracy(int boxes, int moves)
{
    if (moves <= 0)
        return 0;
    // Accuracy is boxes per move in percent: 20 boxes in 25 moves gives floor((0.8 + 0.005) x 100)
    // = 80. Fewer moves than boxes would pass 100, so the ratio is inverted: 20 boxes in 16 moves
    // gives floor(0.805 x 100) = 80.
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
        MoveScore = qint16(QuotesHelpers::moveAccuracy(boxes, moves));
        ui.ScoreFlood = MoveScore;
    }
    // In One Panel Click mode, a box clicked into a word other than its own raises the error count
    // kept in MoveScore and ScoreText, turns red and plays Incorrect. The drag paths pass -1 and
    // skip this.
    if (ActivityMode == PanelMode::OnePanel && PlaceMode == 0 && index >= 0
        && Label1[index].caption != BoxText[index]) {
        Label1[index].fore = LightRed;
        ++MoveScore;
        ui.ScoreText = QString::number(MoveScore);
        m_window.play(QuotesSound::Incorrect);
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
    // Dragging starts only in Drag mode and from a box holding a word; DragSource 1 and DragIndex
    // tell Label1_DragDrop where the drag began.
    if (Label1[index].back == LightCyan || PlaceMode == 0)
        return false;
    // The revealed or checked quote stays as it is.
    if (quoteOver()) {
        MsgResumeNext();
        return false;
    }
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
    if (quoteOver()) {
        MsgResumeNext();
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
    // A drop onto a box of the same caption, the source itself included, ends the drag with no
    // move counted.
    if (source.caption == target.caption) {
        ResetUpperHighlight();
        ResetLowerHighlight();
        DragSource = 0;
        EndAllDrags();
        return;
    }
    // While ButtonHeldOverBox is 1 the drop is ignored and DragSource stays set.
    if (ButtonHeldOverBox == 1)
        return;
    if (DragSource == 1)
        dropBoxOnBox(source, target, index);
    else
        dropWordOnBox(source, target);
    DragSource = 0;
    EndAllDrags();
}

// An upper box dropped on another: the two swap their words; a word moved out of its place
// counts as an error, shown at once in One Panel while Show Errors is on.
void QuotesGame::dropBoxOnBox(WordBox &source, WordBox &target, int index)
{
    source.back = White;
    // The error test compares the word being dropped with the target place's own word, before the
    // swap.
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
            m_window.play(QuotesSound::Incorrect);
        }
    }
}

// A loose word dropped on an upper box: it fills the box, and the words the box held take its
// place below (or the loose word goes).
void QuotesGame::dropWordOnBox(WordBox &source, WordBox &target)
{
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

void QuotesGame::CancelDrag()
{
    DragSource = 0;
    ResetUpperHighlight();
    ResetLowerHighlight();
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
    // A drag under way is cancelled: nothing is dropped (the window lets go of a drag once the
    // source is cleared), and the word or box that was dragged loses its highlight.
    if (DragSource != 0) {
        ResetUpperHighlight();
        ResetLowerHighlight();
    }
    DragSource = 0;
}

void QuotesGame::TakeBackMove()
{
    // MoveCount stays at zero or above, and with zero moves moveAccuracy gives 0.
    if (MoveCount > 0)
        --MoveCount;
    ui.CountText = QString::number(MoveCount);
    MoveScore = qint16(QuotesHelpers::moveAccuracy(BoxCount, MoveCount));
    ui.ScoreFlood = MoveScore;
}

void QuotesGame::ChoosePlaceMode(int mode)
{
    ui.PlaceOption = mode;
    SetPlaceMode(mode);
}

void QuotesGame::SetPlaceMode(int mode)
{
    ui.HintVisible = true;
    if (mode == 0) {
        ui.HintText = QStringLiteral("Selected Word(s) Displayed Here");
        PlaceMode = 0;
        EndAllDrags();
        // Click mode ends any drag and clears only the first highlighted loose word it finds.
        for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
            if (Label2[i].back == LightGreen) {
                Label2[i].back = White;
                break;
            }
        return;
    }
    PlaceMode = 1;
    ui.HintText
        = QStringLiteral("Drag And Drop") + QLatin1Char('\r') + QStringLiteral("Mode Is Activated");
    DragSource = 0;
    // The selection is handed back only while the Start button reads End.
    if (ui.SelectionText.isEmpty() || ui.Command1 != StartStep::End)
        return;
    handBackSelection();
}

// Switching to Drag while a quote is played: the words in the selection go back to the first
// empty place, a loose word's in Two Panels (taking the move back), a box's in One Panel.
void QuotesGame::handBackSelection()
{
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i) {
        // TakeBackMove undoes the move that was counted when the word was picked up into the
        // selection; the One Panel branch counts nothing back.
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
