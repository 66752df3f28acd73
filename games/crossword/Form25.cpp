/*
 * Runs the crossword window: loading puts every control back to its design state, activation lays
 * out the Level 1 grid, Start or Next draws a random puzzle and fills the Across (List1) and Down
 * (List2) clue lists, Use Puzzle starts play, and picking a clue or a numbered square selects a
 * word whose typed letters build up in the entry button Command3D1 until a click places them in
 * the grid. Puzzle state lives in m_logic; the window only mirrors it, and showCells copies the
 * logic's cells onto the squares after each change. WorkValue being non-zero is what keeps the
 * three check result panels visible.
 */
#include "Form25.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "CrosswordGrid.h"
#include "Form25Design.h"
#include "Host.h"
#include "Panel3D.h"
#include "Random.h"
#include "SendKeys.h"
#include "StatusBar.h"
#include "TextConversion.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace pastimo;
using namespace Cordane1;
using namespace CrosswordColors;

using namespace Form25Design;

// The crossword window's steps; its controls are built in Form25Controls.cpp, its checking,
// word help and giving up are in Form25Checking.cpp.

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form25::applyDesignState()
{
    // Unloading removed what the window showed: a new loading starts from the design.
    Command1->setText(StartCaption);
    // Command4_GotFocus compares the button's text with this caption to choose its focus text, so
    // the reset caption also resets that text.
    Command4->setText(WordHelpOptionCaption);
    // Command3 and Command4 are left out: Command3 is disabled just below until Use Puzzle enables
    // it.
    for (QPushButton *b : { Command1, Command2, Command5, Command6, Command7, Command8, Command9,
             Command10, Command11, Command3D1 })
        b->setEnabled(true);
    for (QPushButton *b : { Command1, Command2, Command3, Command4, Command5, Command6, Command7,
             Command8, Command9, Command10, Command11, Command3D1 })
        setTabStop(b, true);
    Command3->setEnabled(false);
    setEntryCaption(QString());
    Command3D1->hide();
    for (QListWidget *list : { List1, List2 }) {
        clearList(list);
        list->setEnabled(true);
        setTabStop(list, true);
    }
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    {
        // Both level options are blocked, so checking the first one emits no toggle from either
        // button during the reset.
        const QSignalBlocker b0(Option3D2[0]), b1(Option3D2[1]);
        Option3D2[0]->setChecked(true);
    }
    Label9->setText(QString());
    Label9->show();
    Label5->setText(QString());
    Panel3D12->setCaption(InformationPanel);
    Panel3D12->setCaptionAlignment(Qt::AlignCenter);
    Panel3D12->setForeColor(color(Blue));
    Panel3D16->hide();
    Panel3D23->hide();
    Panel3D24->setCaption(QStringLiteral("3"));
    Panel3D27->hide();
    Panel3D27->setCaption(QString());
    Panel3D7[0]->show();
    SSPanel1->hide();

    mOBP->setVisible(false);
    mOBPSeparator->setVisible(false);
    // Every menu item is first made visible and enabled; the next lines then disable or hide the
    // ones that belong to later stages.
    for (QAction *a : { mOPL, mOPL1, mOPL2, mOChk, mOW, mOUse, mONew, mOS, mON, mOEnd, mOExit }) {
        a->setEnabled(true);
        a->setVisible(true);
    }
    // Check, Use Puzzle, New Puzzle and End stay off until a puzzle is offered (Command1_Click) or
    // taken (Command5_Click).
    for (QAction *a : { mOChk, mOUse, mONew, mOEnd })
        a->setEnabled(false);
    // mOWH and mON are swapped in later: Command1_Click shows mON in place of mOS, and
    // Command5_Click shows mOWH in place of mOW.
    mOWH->setVisible(false);
    mON->setVisible(false);
    mOPL1->setChecked(true);
    mOPL2->setChecked(false);
    mOW->setChecked(false);
    m_wordHelp->setEnabled(true);
}

void Form25::Form_Load()
{
    // The design state comes first, so a window loaded again after an unload starts from the same
    // controls as the first time.
    applyDesignState();
    Option3D1[1]->setChecked(true);
    ResetPuzzleState();
    m_logic.startSession();
    WorkValue = 0;
    // With WorkValue at zero this hides the three result panels.
    SetResultPanelsVisible();
    for (Panel3D *bar : Panel3D15)
        bar->hide();
    for (int i = 0; i < CellCount; ++i) {
        Label3[i]->setAlignment(Qt::AlignCenter);
        setForeColor(Label3[i], color(Blue));
        Label3[i]->setAutoFillBackground(false);
        Label3[i]->move(Label3[i]->x(), twipsToPixels(130));
        // Level 1 uses only cells 0 to 103 (its last cell is 103), so the squares beyond are
        // hidden until Level 2 shows them.
        if (i > 103)
            Panel3D14[i]->hide();
    }
    Panel3D16->setCaption(QStringLiteral("\r\rThere are several\rdiferent puzzles available\r"
                                         "for the Subject and\rLevel currently selected.\r"
                                         "Please select the\rAppropriate Command\rButton Below\r"
                                         "to Continue."));
    // Every information panel, including each member of Panel3D3, takes Frame1's background
    // colour.
    const QColor frameColor = backColor(Frame1);
    QList<QWidget *> panels { Panel3D1, Panel3D2, SSPanel1, Panel3D4, Panel3D8, Panel3D11,
        Panel3D16, Panel3D23, Panel3D12, Panel3D19, Panel3D20, Panel3D21, Panel3D24 };
    for (Panel3D *p : Panel3D3)
        panels << p;
    for (QWidget *p : panels)
        setBackColor(p, frameColor);
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
}

void Form25::Form_Activate()
{
    ActivateChromeLayout();
    // Each activation lays the grid out again for Level 1, sized from the outer frame as it is
    // now.
    SetPuzzleLevel(0);
    // Centres Panel3D27 within the outer grid frame, using that frame's size after the layout.
    Panel3D27->move(Panel3D7[1]->width() / 2 - Panel3D27->width() / 2,
        Panel3D7[1]->height() / 2 - Panel3D27->height() / 2);
    ActivateChromeShow();
    // Focus goes to Start only when the button can be seen within the window.
    if (shown(Command1))
        giveFocus(Command1);
    RestorePointer();
}

void Form25::Form_Unload()
{
    ResetPuzzleState();
    // Clears the "S" that Command1_Click stores in PrintFontColor.
    PrintFontColor.clear();
}

void Form25::ResetPuzzleState()
{
    // Clears the window's own mode and WorkValue, then the logic's puzzle state.
    ActivityMode = 0;
    WorkValue = 0;
    m_logic.ResetPuzzleState();
}

void Form25::Command2_Click()
{
    Unload();
}

void Form25::Command11_Click()
{
    ResetPuzzleState();
    Unload();
}

void Form25::mOExit_Click()
{
    Unload();
}

void Form25::Command2_GotFocus()
{
    // Leaving for Exit while a Down clue (index 0 to 49) is selected drops that selection,
    // repaints the squares, and turns Word Help off.
    if (m_logic.activeList() == Down && m_logic.downListIndex() >= 0
        && m_logic.downListIndex() <= 49) {
        deselectListItem(List2, m_logic.downListIndex());
        m_logic.dropDownSelection();
        showCells();
        releaseFocus(Command4);
        m_wordHelp->setEnabled(false);
    }
    Panel3D12->setCaption(QStringLiteral("Exit Button"));
}

// ---------------------------------------------------------------------------------------------
// Menus, options and focus texts

void Form25::mOPL1_Click()
{
    Option3D2[0]->setChecked(true);
}

void Form25::mOPL2_Click()
{
    Option3D2[1]->setChecked(true);
}

void Form25::mOChk_Click()
{
    Command3_Click();
}

void Form25::mOW_Click()
{
    Command10_Click();
}

void Form25::mOWH_Click()
{
    Command4_Click();
}

void Form25::mOUse_Click()
{
    // Both menu items are disabled before the button handler runs, which disables them again as
    // well.
    mONew->setEnabled(false);
    mOUse->setEnabled(false);
    Command5_Click();
}

void Form25::mONew_Click()
{
    Command6_Click();
}

void Form25::mOS_Click()
{
    Command1_Click();
}

void Form25::mON_Click()
{
    Command1_Click();
}

// The check mark of Word Help Option shows whether the option panel is open. It is set from the
// panel after each opening and closing (not inverted), so the Word Help button opening the
// panel a second time cannot leave it showing the opposite.
void Form25::ToggleWordHelpOptionCheck()
{
    mOW->setChecked(!Panel3D23->isHidden());
}

void Form25::Option3D2_Click(int index)
{
    SetPuzzleLevel(index);
}

void Form25::Command3_GotFocus()
{
    Panel3D12->setCaption(QStringLiteral("Check Button"));
}

void Form25::Command4_GotFocus()
{
    // Before Use Puzzle the button offers the Word Help option; after it Command5_Click gives it
    // the Word Help caption.
    Panel3D12->setCaption(Command4->text() == WordHelpOptionCaption
            ? QStringLiteral("Word Help Option")
            : QStringLiteral("Word Help"));
}

void Form25::DisableAllTabStops()
{
    for (QPushButton *b : { Command1, Command2, Command3, Command4, Command5, Command6, Command7,
             Command8, Command9, Command10, Command11 })
        setTabStop(b, false);
    // After words are given up the two frames keep their state; otherwise they lose focus and are
    // disabled along with the tab stops.
    if (m_logic.playState() != CrosswordGame::WordsGivenUp) {
        releaseFocus(Frame3D1);
        releaseFocus(Frame1);
        Frame3D1->setEnabled(false);
        Frame1->setEnabled(false);
    }
    setTabStop(List1, false);
    setTabStop(List2, false);
}

void Form25::SetListTabStops()
{
    for (QWidget *w : { static_cast<QWidget *>(List1), static_cast<QWidget *>(List2),
             static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3) })
        setTabStop(w, true);
}

void Form25::SetCommandTabStops()
{
    for (QPushButton *b : { Command1, Command2, Command3, Command4 })
        setTabStop(b, true);
}

void Form25::SetResultPanelsVisible()
{
    // The three result panels are shown exactly while WorkValue is non-zero.
    for (Panel3D *p : { Panel3D19, Panel3D20, Panel3D21 })
        p->setVisible(WorkValue != 0);
}

void Form25::ClearCheckDisplay()
{
    // The panels are hidden only when clearCheckShown returns true.
    if (m_logic.clearCheckShown())
        hideCheckResults();
}

void Form25::hideCheckResults()
{
    WorkValue = 0;
    SetResultPanelsVisible();
}

// ---------------------------------------------------------------------------------------------
// Grid layout

void Form25::SetPuzzleLevel(const QVariant &level)
{
    ShowHourglass();
    // The layout works in twips, so the outer frame's pixel size is converted first.
    const int frameWidth = pixelsToTwips(Panel3D7[1]->width());
    const int frameHeight = pixelsToTwips(Panel3D7[1]->height());
    // The inner container is first given the frame size less 300 by 400 twips, the same size the
    // layout computes cells from; it is placed exactly at the end.
    Panel3D7[0]->resize(twipsToPixels(frameWidth - 300), twipsToPixels(frameHeight - 400));
    // Any value other than 1 selects Level 1 (index 0), matching CrosswordGrid::normalizedLevel.
    const int chosen = level.toInt() == 1 ? 1 : 0;
    m_logic.applyLevel(chosen);
    clearList(List1);
    clearList(List2);
    // Both frames stay hidden during the relayout and are shown again, outer first, once every
    // cell is placed.
    Panel3D7[0]->hide();
    Panel3D7[1]->hide();

    // With a 4000 by 3000 twip frame at Level 2: 3700 / 18 = 205.6 rounds to 210 twips wide, 2600
    // / 8 = 325 rounds to 330 high, and the container is 18 × (210 − 15) + 15 = 3525 twips wide.
    const CrosswordGrid::Layout layout = CrosswordGrid::layOut(chosen, frameWidth, frameHeight);
    mOPL2->setChecked(chosen == 1);
    mOPL1->setChecked(chosen != 1);
    m_logic.clearCellsForLevel();
    for (int i = 0; i < CellCount; ++i) {
        // Cells 104 to 143 are enabled only at Level 2, and all 144 squares are shown there; at
        // Level 1 their visibility is not changed here.
        if (i > 103)
            Panel3D14[i]->setEnabled(chosen == 1);
        if (chosen == 1)
            Panel3D14[i]->show();
        const CrosswordGrid::Rect &c = layout.cells[i];
        place(Panel3D14[i], c.left, c.top, c.width, c.height);
        const CrosswordGrid::Rect &l = layout.labels[i];
        place(Label3[i], l.left, l.top, l.width, l.height);
    }
    showCells();
    // Only the level's columns and eight rows lie inside the container.
    place(Panel3D7[0], layout.container.left, layout.container.top, layout.container.width,
        layout.container.height);
    m_logic.clearSelection();
    Panel3D7[1]->show();
    Panel3D7[0]->show();
    RestorePointer();
}

void Form25::setEntryCaption(const QString &word)
{
    Command3D1->setText(word);
    Command3D1->setAccessibleDescription(word);
}

void Form25::showCells()
{
    // Each attribute is written to a square only when it differs from the copy kept in
    // m_shownCells, except on a cell's first pass, when every attribute is written.
    for (int i = 0; i < CellCount; ++i) {
        const CrosswordCell &cell = m_logic.cells()[i];
        CrosswordCell &was = m_shownCells[i];
        const bool first = !m_cellShownOnce[i];
        if (first || cell.number != was.number)
            Panel3D14[i]->setCaption(cell.number);
        if (first || cell.back != was.back) {
            Panel3D14[i]->setBackColor(color(cell.back));
            QPalette pal = Label3[i]->palette();
            pal.setColor(QPalette::Window, color(cell.back));
            Label3[i]->setPalette(pal);
        }
        if (first || cell.letter != was.letter)
            Label3[i]->setText(cell.letter);
        if (first || cell.letterColor != was.letterColor)
            setForeColor(Label3[i], color(cell.letterColor));
        // The copy is updated after the comparison, so the next pass compares against what is on
        // screen now.
        was = cell;
        m_cellShownOnce[i] = true;
    }
    // A square's reading also names the words through it, which follow the other squares'
    // numbers: every square is read again.
    for (int i = 0; i < CellCount; ++i)
        readCell(i);
}

void Form25::readCell(int index)
{
    const CrosswordCell &cell = m_logic.cells()[index];
    QString name;
    // A square's accessible name is built in the order word numbers, then letter; a square
    // numbered 5 Across and 3 Down holding A reads "5 Across, 3 Down, letter A".
    if (cell.back == Block) {
        name = QStringLiteral("Black square");
    } else {
        const CrosswordGame::CellWords words = m_logic.wordsAtCell(index);
        QStringList parts;
        if (!words.across.isEmpty())
            parts << words.across + QStringLiteral(" Across");
        if (!words.down.isEmpty())
            parts << words.down + QStringLiteral(" Down");
        // A white square with no word through it falls back to "White square" before its letter
        // part.
        if (parts.isEmpty())
            parts << QStringLiteral("White square");
        parts << (cell.letter.isEmpty() ? QStringLiteral("empty")
                                        : QStringLiteral("letter ") + cell.letter);
        name = parts.join(QStringLiteral(", "));
    }
    // What the colours of the square and its letter mark: the selected word, or a word the
    // check found wrong or not filled in.
    const bool lettered = !cell.letter.isEmpty();
    QString marked;
    // The marks are checked in order: the selected word's cyan background wins over a red letter,
    // which wins over magenta marking.
    if (cell.back == LightCyan)
        marked = QStringLiteral("Selected word");
    else if (lettered && cell.letterColor == LightRed)
        marked = QStringLiteral("Wrong word");
    else if (cell.back == LightMagenta || (lettered && cell.letterColor == LightMagenta))
        marked = QStringLiteral("Word not filled in");
    Panel3D *square = Panel3D14[index];
    // Name and description are written only when they differ from the current ones.
    if (square->accessibleName() != name)
        square->setAccessibleName(name);
    if (square->accessibleDescription() != marked)
        square->setAccessibleDescription(marked);
}

// ---------------------------------------------------------------------------------------------
// Puzzle selection and loading

void Form25::LoadRandomPuzzle()
{
    ShowHourglass();
    // Steps run in order: lists and cells are cleared and repainted, the puzzle cycle restarts
    // with a notice once complete, then a number is drawn, its tables loaded, the Down list filled
    // into List2 and the Across list into List1, and the squares numbered and shaded before the
    // final repaint.
    clearList(List1);
    clearList(List2);
    Randomize();
    m_logic.clearForNewPuzzle();
    showCells();
    // The notice is shown only when restartCycleIfComplete returns true, before the next number is
    // drawn.
    if (m_logic.restartCycleIfComplete())
        ShowAllDisplayedNotice(NoticeKind);
    m_logic.drawPuzzleNumber();
    m_logic.loadPuzzleTables();
    List2->addItems(m_logic.listItems(Down));
    List1->addItems(m_logic.listItems(Across));
    m_logic.numberAndShade();
    showCells();
    // A new puzzle starts with an empty entry.
    m_logic.clearEntry();
    RestorePointer();
}

void Form25::FocusUsePuzzle()
{
    Panel3D16->show();
    giveFocus(Command5);
}

void Form25::Command1_Click()
{
    showCaptionInStatus();
    // Command1_Click stores "S" in PrintFontColor; Form_Unload clears it.
    PrintFontColor = QStringLiteral("S");
    mOPL->setEnabled(false);
    mONew->setEnabled(true);
    mOUse->setEnabled(true);
    for (QListWidget *list : { List1, List2 }) {
        list->setEnabled(true);
        clearList(list);
    }
    m_wordHelp->setEnabled(false);
    Label9->hide();
    // The notice about several puzzles is shown and Use Puzzle takes focus before the random
    // puzzle is loaded.
    FocusUsePuzzle();
    m_logic.clearSelection();
    LoadRandomPuzzle();
    m_logic.offerPuzzle();
    // The button turns into Next, and the menu swaps Start for Next to match.
    Command1->setText(NextCaption);
    mOS->setVisible(false);
    mON->setVisible(true);
    releaseFocus(Command1);
    // Start and Next are disabled while a puzzle is offered, leaving Use Puzzle and New Puzzle to
    // choose.
    Command1->setEnabled(false);
    mON->setEnabled(false);
    releaseFocus(Command3);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    // The level frames are disabled, so the level cannot change while a puzzle is offered.
    Frame3D1->setEnabled(false);
    Frame1->setEnabled(false);
    Panel3D12->setCaption(InformationPanel);
    WorkValue = 0;
    SetResultPanelsVisible();
}

void Form25::Command6_Click()
{
    LoadRandomPuzzle();
    RestorePointer();
}

void Form25::Command5_Click()
{
    mOEnd->setEnabled(true);
    mONew->setEnabled(false);
    mOUse->setEnabled(false);
    mON->setEnabled(false);
    mOW->setVisible(false);
    mOWH->setVisible(true);
    // From here Command4 is Word Help, and its focus text changes with the caption.
    Command4->setText(WordHelpCaption);
    // Word help is turned on only when giveWordHelps returns true.
    if (m_logic.giveWordHelps())
        m_wordHelp->setEnabled(true);
    releaseFocus(Panel3D16);
    Panel3D16->hide();
    Command3->setEnabled(true);
    mOChk->setEnabled(true);
    Panel3D12->setCaption(QStringLiteral("Start"));
    m_logic.startPlaying();
    Label9->show();
    for (QWidget *w : { static_cast<QWidget *>(Command2), static_cast<QWidget *>(Command3),
             static_cast<QWidget *>(List1), static_cast<QWidget *>(List2) })
        setTabStop(w, true);
    // Focusing the Across list runs ListGotFocus for Across, which with no Down clue chosen
    // selects the first Across clue.
    giveFocus(List1);
    m_logic.forgetDownClue();
}

void Form25::Command1_GotFocus()
{
    // Before the first puzzle the button is Start and shows the information caption; afterwards it
    // is Next.
    Panel3D12->setCaption(
        Command1->text() == StartCaption ? InformationPanel : QStringLiteral("Next Puzzle Button"));
    m_logic.leaveWordsGivenUp();
}

void Form25::Command1_LostFocus()
{
    for (Panel3D *p : { Panel3D19, Panel3D20, Panel3D21 })
        p->hide();
}

void Form25::Command5_GotFocus()
{
    DisableAllTabStops();
    // While a puzzle is offered only Use Puzzle, New Puzzle and Command10 and Command11 stay in
    // the tab order.
    for (QPushButton *b : { Command5, Command6, Command10, Command11 })
        setTabStop(b, true);
}

// ---------------------------------------------------------------------------------------------
// Clue lists

QListWidget *Form25::listOf(int direction) const
{
    // Any direction other than Across gives the Down list.
    return direction == Across ? List1 : List2;
}

void Form25::List1_Click()
{
    ListClick(Across);
}

void Form25::List2_Click()
{
    ListClick(Down);
}

void Form25::ListClick(int direction)
{
    QListWidget *list = listOf(direction);
    ClearCheckDisplay();
    Command3D1->show();
    setEntryCaption(QString());
    const int row = selectedRow(list);
    const QString item = row >= 0 ? list->item(row)->text() : QString();
    // Only an item whose text begins with a positive number is a clue; anything else, including no
    // selection, clears the clue title and caption.
    if (!(Val(item) > 0)) {
        Panel3D12->setCaption(QString());
        Label9->setText(QString());
        return;
    }
    Panel3D12->setCaption(CrosswordGame::clueTitle(item, direction));
    m_logic.clearEntry();
    const QString caption = CrosswordGame::clueCaption(item);
    Label9->setText(caption);
    // The hidden copy sizes itself to the caption; the entry then stands just after the colon.
    // The caption's thirty trailing blanks are not measured: their width differs from font to
    // font, and in a font with narrow blanks the entry would cover the end of the clue.
    Label5->setText(caption);
    Label5->resize(Label5->fontMetrics().horizontalAdvance(caption), Label5->height());
    // The entry starts EntryGap after the clue text measured without its trailing blanks, from
    // Label9's left edge.
    const int textEnd
        = Label9->x() + Label9->fontMetrics().horizontalAdvance(RTrim(caption)) + EntryGap;
    // List rows count from 0 while the logic's clue slots count from 1.
    const QString answer = m_logic.clueAnswer(direction, row + 1);
    const int width = CrosswordGame::entryButtonWidth(answer, direction, DisplayMode);
    // entryButtonWidth gives the width in twips, so it is converted before the button is sized.
    Command3D1->setGeometry(textEnd, Command3D1->y(), twipsToPixels(width), Command3D1->height());
    Command3D1->show();
    m_logic.selectClue(direction, row, answer);
    HighlightSelectedWord();
    m_logic.setActiveList(direction);
}

void Form25::List1_GotFocus()
{
    ListGotFocus(Across);
}

void Form25::List2_GotFocus()
{
    ListGotFocus(Down);
}

void Form25::ListGotFocus(int direction)
{
    QListWidget *list = listOf(direction);
    m_logic.setActiveList(direction);
    // Focusing one list deselects the other list's current item.
    if (direction == Across)
        deselectListItem(List2, m_logic.downListIndex());
    else
        deselectListItem(List1, m_logic.acrossListIndex());
    // Before play begins, focusing a list only warns and returns.
    if (m_logic.playState() == CrosswordGame::NotStarted) {
        WarnNotStarted();
        return;
    }
    ListClick(direction);
    if (direction == Across) {
        // With no Down clue chosen yet, the first Across clue is selected, the logic starts at the
        // first clues, and an Enter key is sent.
        if (m_logic.downListIndex() == CrosswordGame::NoDownClue) {
            selectRow(List1, 0);
            m_logic.startAtFirstClues();
            SendKeys(QStringLiteral("{Enter}"));
        }
    } else if (m_logic.takeMoveToDownList()) {
        selectRow(List2, 0);
    }
    m_logic.setSelectedDirection(direction);
    // Focusing the Across list removes all tab stops; focusing the Down list restores them for
    // both lists, Exit and Check.
    if (direction == Across)
        DisableAllTabStops();
    else
        SetListTabStops();
    if (m_logic.wordHelpsLeft() > 0)
        m_wordHelp->setEnabled(true);
    (void)list;
}

void Form25::List1_KeyPress(int keyAscii)
{
    // Tab (9) in the Across list moves to the Down list; any other key is kept pending for the
    // entry button.
    if (keyAscii == 9) {
        SetListTabStops();
        m_logic.requestMoveToDownList();
        giveFocus(List2);
        return;
    }
    m_logic.setPendingKey(keyAscii);
    // Command3D1_GotFocus then feeds the pending key in through EnterWordKey(0).
    FocusWordEntry();
}

void Form25::List2_KeyPress(int keyAscii)
{
    m_logic.setPendingKey(keyAscii);
    FocusWordEntry();
}

void Form25::FocusWordEntry()
{
    if (shown(Command3D1))
        giveFocus(Command3D1);
}

void Form25::Panel3D14_Click(int index)
{
    if (m_logic.playState() == CrosswordGame::NotStarted) {
        WarnNotStarted();
        return;
    }
    // Only a square whose caption is a number of 1 or more starts a word.
    if (index >= 0 && index < CellCount && ValInt(Panel3D14[index]->caption()) >= 1)
        SelectWordAtCell(index);
}

void Form25::SelectWordAtCell(int index)
{
    ClearCheckDisplay();
    m_logic.setSelectedDirection(0);
    Command3D1->show();
    setEntryCaption(QString());
    m_logic.clearEntry();
    const int n = ValInt(Panel3D14[index]->caption());
    const CrosswordGame::CellChoice choice = m_logic.chooseWordAtNumber(n);
    if (choice.direction == 0)
        return; // a number that starts no clue selects nothing
    QListWidget *list = listOf(choice.direction);
    // choice.slot counts from 1, so the matching list row is slot − 1.
    m_logic.setSelectedAnswer(m_logic.clueAnswer(choice.direction, choice.slot));
    if (selectedRow(list) == choice.slot - 1)
        ListClick(choice.direction); // the clue was selected already: show it again
    else
        selectRow(list, choice.slot - 1);
    HighlightSelectedWord();
    giveFocus(list);
    // The pending key is cleared, so a later focus of the entry does not type an old key.
    m_logic.setPendingKey(0);
}

void Form25::HighlightSelectedWord()
{
    m_logic.HighlightSelectedWord();
    showCells();
}

void Form25::WarnNotStarted()
{
    host().beep();
    host().messageBox(
        { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Cross Word Activity"),
            QStringLiteral("Please click appropriate\rButton to begin the Activity.") },
        this);
    m_logic.markNotStarted();
    // Focus goes to Command7 if shown, else Use Puzzle if enabled and shown, else Start if
    // enabled; the clue lists are deselected only in the first two cases.
    if (shown(Command7)) {
        giveFocus(Command7);
        DeselectClueLists();
    } else if (Command5->isEnabled() && shown(Command5)) {
        giveFocus(Command5);
        DeselectClueLists();
    } else if (Command1->isEnabled()) {
        giveFocus(Command1);
    }
}

void Form25::DeselectClueLists()
{
    // An empty Across list means no puzzle is loaded, so neither list is touched.
    if (List1->count() == 0)
        return;
    for (int i = 0; i < List1->count(); ++i)
        deselectListItem(List1, i);
    for (int i = 0; i < List2->count(); ++i)
        deselectListItem(List2, i);
}

// ---------------------------------------------------------------------------------------------
// Word entry and placement

void Form25::EnterWordKey(int key)
{
    // The position is the selected row of the list for the selected direction.
    const int position = selectedRow(m_logic.selectedDirection() == Across ? List1 : List2);
    // Whether check results were shown is read before the key is handled, so the panels can be
    // hidden if the key cleared them.
    const bool resultsShown = m_logic.checkShown() == CrosswordGame::CheckResultsShown;
    switch (m_logic.EnterWordKey(key, position)) {
    case CrosswordGame::EntryKey::Changed:
        setEntryCaption(m_logic.entryWord());
        break;
    case CrosswordGame::EntryKey::Refused:
        host().beep();
        break;
    case CrosswordGame::EntryKey::Unchanged:
        break;
    }
    // A typed letter takes the check results off the window.
    if (resultsShown && m_logic.checkShown() != CrosswordGame::CheckResultsShown)
        hideCheckResults();
}

void Form25::Command3D1_GotFocus()
{
    // A key typed in a clue list is handled now; without one the entry stays as it is.
    if (m_logic.pendingKey() > 0)
        EnterWordKey(0);
    else
        m_logic.setEntryListPosition(
            selectedRow(m_logic.selectedDirection() == Across ? List1 : List2));
}

void Form25::Command3D1_KeyPress(int keyAscii)
{
    EnterWordKey(keyAscii);
}

void Form25::Command3D1_KeyDown(int keyCode, int shift)
{
    // Only Shift (1) with Down arrow (40) or Up arrow (38) moves the clue selection; any other key
    // is left alone.
    if (shift != 1 || (keyCode != 40 && keyCode != 38))
        return;
    QListWidget *list = m_logic.selectedDirection() == Across ? List1 : List2;
    giveFocus(list);
    const int target
        = keyCode == 40 ? m_logic.entryListPosition() + 1 : m_logic.entryListPosition() - 1;
    // The new row must lie within the list; at either end the selection stays where it is.
    if (target < list->count() && target >= 0)
        selectRow(list, target);
}

void Form25::Command3D1_Click()
{
    // A non-empty entry is placed in the grid; with an empty one the click returns to the clue
    // list and clears the entry.
    if (!Command3D1->text().isEmpty()) {
        PlaceWordInGrid();
        return;
    }
    giveFocus(m_logic.selectedDirection() == Across ? List1 : List2);
    m_logic.clearEntry();
}

void Form25::PlaceWordInGrid()
{
    const QString word = Command3D1->text();
    // The word is placed and the squares repainted before the selection moves on.
    m_logic.placeWordCells(word);
    showCells();
    // Unless the words are being given up, the next clue is selected: the next row in the same
    // list, or after the last Across clue the Down list, or after the last Down clue the first
    // Across clue.
    if (m_logic.giveUpMarker() != CrosswordGame::GivingUp) {
        if (m_logic.selectedDirection() == Across) {
            const int row = selectedRow(List1);
            if (row + 1 < List1->count()) {
                selectRow(List1, row + 1);
                giveFocus(List1);
            } else {
                m_logic.requestMoveToDownList();
                giveFocus(List2);
            }
        } else {
            const int row = selectedRow(List2);
            if (row + 1 < List2->count()) {
                selectRow(List2, row + 1);
                giveFocus(List2);
            } else {
                selectRow(List1, 0);
                giveFocus(List1);
            }
        }
    }
    // The entry, its caption and any pending key are cleared after each placement, whatever the
    // direction.
    m_logic.clearEntry();
    setEntryCaption(QString());
    m_logic.setPendingKey(0);
}

// ---------------------------------------------------------------------------------------------
// Lists

int Form25::selectedRow(const QListWidget *list)
{
    return listIndex(list);
}

void Form25::selectRow(QListWidget *list, int row)
{
    // A position outside the list cannot be selected; the same position selects nothing new.
    if (row >= 0)
        setListIndex(list, row);
}

bool Form25::shown(const QWidget *control) const
{
    // A null control counts as not shown; a control counts as shown when it would be visible once
    // this window is, whatever the window's own visibility.
    return control && control->isVisibleTo(this);
}
