// The crossword window's checking, word help and giving up.
#include "Form25.h"

#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Form25Design.h"
#include "Host.h"
#include "Panel3D.h"
#include "Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

using namespace pastimo;
using namespace Cordane1;
using namespace CrosswordColors;
using namespace Form25Design;

// ---------------------------------------------------------------------------------------------
// Checking

void Form25::Command3_Click()
{
    // The check lets pending events through while it runs; a check asked for meanwhile (by the
    // button, the menu, the side toolbar or View Puzzle Words) does not start inside it.
    if (m_checkRunning)
        return;
    // The flag is set before anything else so that a re-entrant call returns at once; the scope
    // guard clears it on every way out, including the path where nothing is checked.
    m_checkRunning = true;
    const auto checkDone = qScopeGuard([this] { m_checkRunning = false; });
    // The title's size is stored before the check enlarges it, so that showCheckResults can put it
    // back in the smaller display.
    m_logic.rememberTitleFontSize(float(Panel3D12->font().pointSizeF()));
    // The check runs only when the game reports a nonzero checkShown(); otherwise only the status
    // caption is restored below.
    if (m_logic.checkShown() != 0) {
        setStatusText(QStringLiteral("Checking Puzzle"));
        ShowHourglass();
        // SetResultPanelsVisible reads WorkValue: it is 0 while the check runs and goes back to -1
        // once the results are taken down.
        WorkValue = 0;
        SetResultPanelsVisible();
        QFont title = Panel3D12->font();
        // The title is 14 points in the full screen display and 11 points otherwise.
        title.setPointSizeF(DisplayMode == FullScreenDisplay ? 14 : 11);
        Panel3D12->setFont(title);
        Panel3D12->setForeColor(color(Black));
        Panel3D12->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        Panel3D12->setCaption(QStringLiteral("Correct Wrong Blank"));
        // The three bars start empty and are filled by showCheckResults from the outcome.
        for (Panel3D *bar : Panel3D15) {
            bar->show();
            bar->setFloodPercent(0);
        }
        showCheckResults(m_logic.checkGrid());
    }
    showCaptionInStatus();
}

void Form25::showCheckResults(const CrosswordGame::CheckOutcome &outcome)
{
    // The cells are redrawn first, so the grid shows the check's colours while the bars are up.
    showCells();
    Panel3D15[0]->setFloodPercent(outcome.correctBar);
    Panel3D15[1]->setFloodPercent(outcome.wrongBar);
    Panel3D15[2]->setFloodPercent(outcome.blankBar);
    // The correct bar's figure colour changes only when the outcome sets it; otherwise it keeps
    // its colour from the last check.
    if (outcome.correctFigureSet)
        Panel3D15[0]->setForeColor(color(outcome.correctFigureWhite ? White : Black));

    // Any wrong letter plays the incorrect sound. The bars stay up one second when nothing is
    // wrong or blank, and two seconds otherwise.
    if (m_logic.wrongCount() > 0)
        PlayIncorrectSound();
    if (m_logic.wrongCount() == 0 && m_logic.blankCount() == 0)
        WaitOneSecond();
    else
        WaitTwoSeconds();
    for (Panel3D *bar : Panel3D15)
        bar->hide();
    // The stored title size is restored only in the smaller display; in the full screen display
    // the 14-point size stays.
    if (DisplayMode == SmallerDisplay) {
        QFont title = Panel3D12->font();
        title.setPointSizeF(m_logic.savedTitleFontSize());
        Panel3D12->setFont(title);
    }
    Panel3D12->setForeColor(color(Blue));
    Panel3D12->setCaptionAlignment(Qt::AlignCenter);
    Panel3D12->setCaption(QString());
    // Pending events run here so the cleared title repaints; this is also where a second check
    // could arrive, which m_checkRunning turns away.
    QCoreApplication::processEvents();
    // Each result panel is emptied before it is shown, so it appears blank and then takes its new
    // count.
    Panel3D19->setCaption(QString());
    Panel3D19->show();
    Panel3D19->setCaption(QStringLiteral("Correct = ") + QString::number(m_logic.correctCount()));

    // A solved grid takes its own path, which also resets the window; the wrong and blank counts
    // are shown only when something is left to fix.
    if (checkSolvedPath())
        return;

    Panel3D20->setForeColor(color(LightRed));
    Panel3D21->setForeColor(color(LightMagenta));
    Panel3D20->setCaption(QString());
    Panel3D20->show();
    Panel3D20->setCaption(QStringLiteral("Wrong = ") + QString::number(m_logic.wrongCount()));
    Panel3D21->setCaption(QString());
    Panel3D21->show();
    Panel3D21->setCaption(QStringLiteral("Blank = ") + QString::number(m_logic.blankCount()));
    WaitTwoSeconds();
    RestorePointer();
    WorkValue = -1;
    SetResultPanelsVisible();
    m_logic.markCheckResultsShown();
    m_logic.finishEntry();
    // A zero direction means no word is selected, so no list is refocused.
    if (m_logic.selectedDirection() == 0)
        return;
    HighlightSelectedWord();
    if (m_logic.selectedDirection() == Down) {
        // The Down clue stays selected, as an Across clue does: the check moves nothing on.
        giveFocus(List2);
        // The Down index is used only within 0 to 49. The Across index below is checked only for
        // being non-negative.
        if (m_logic.downListIndex() >= 0 && m_logic.downListIndex() <= 49)
            selectRow(List2, m_logic.downListIndex());
    } else if (m_logic.selectedDirection() == Across) {
        giveFocus(List1);
        if (m_logic.acrossListIndex() >= 0)
            selectRow(List1, m_logic.acrossListIndex());
    }
    RestorePointer();
}

bool Form25::checkSolvedPath()
{
    // A puzzle counts as solved only when both the wrong and the blank counts are zero.
    if (m_logic.wrongCount() != 0 || m_logic.blankCount() != 0)
        return false;
    Label9->setText(QString());
    Panel3D20->setForeColor(color(BrightBlue));
    Panel3D21->setForeColor(color(BrightBlue));
    Panel3D20->setCaption(QString());
    Panel3D20->show();
    Panel3D20->setCaption(QStringLiteral("Puzzle Is Correct"));
    Panel3D21->setCaption(QString());
    Panel3D21->show();
    Panel3D21->setCaption(QStringLiteral("Very Well Done"));
    // Clearing PrintFontColor decides which menu items Command7_Click enables when the Word Help
    // panel is closed.
    PrintFontColor.clear();
    PlayCorrectSound();
    Panel3D27->show();
    Panel3D27->setCaption(QString(7, QLatin1Char(' ')));
    // Hiding the grid container uncovers the face panel beneath it in the grid frame. It stays
    // uncovered for three seconds (two plus one).
    Panel3D7[0]->hide();
    QCoreApplication::processEvents();
    WaitTwoSeconds();
    WaitOneSecond();
    QCoreApplication::processEvents();
    Panel3D7[0]->show();
    ResetAfterPuzzle();
    // ResetAfterPuzzle restores the controls first; the game is then marked not started, and the
    // result panels and the face are taken away.
    m_logic.markNotStarted();
    for (QWidget *w : { static_cast<QWidget *>(Panel3D19), static_cast<QWidget *>(Panel3D20),
             static_cast<QWidget *>(Panel3D21), static_cast<QWidget *>(Panel3D27) })
        w->hide();
    QCoreApplication::processEvents();
    RestorePointer();
    giveFocus(Command1);
    m_logic.finishEntry();
    return true;
}

void Form25::ResetAfterPuzzle()
{
    Command1->setEnabled(true);
    mOEnd->setEnabled(false);
    mOW->setVisible(true);
    mOWH->setVisible(false);
    mON->setEnabled(true);
    giveFocus(Command1);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    // Putting back the option caption makes the next Command4_Click open the option panel instead
    // of asking for a word.
    Command4->setText(WordHelpOptionCaption);
    // Through its enabledChanged connections, enabling m_wordHelp also enables the Word Help
    // button and its menu item.
    m_wordHelp->setEnabled(true);
    mOPL->setEnabled(true);
    mOW->setEnabled(true);
    WorkValue = -1;
    SetResultPanelsVisible();
    // With no active list and both lists off the tab order, only the command buttons are reached
    // by Tab until a puzzle is started.
    m_logic.setActiveList(0);
    SetCommandTabStops();
    setTabStop(List1, false);
    setTabStop(List2, false);
    releaseFocus(Command3);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    mONew->setEnabled(false);
    mOUse->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Word help and giving up

void Form25::Command10_Click()
{
    // While the option panel is up, this button acts as its OK and closes it.
    if (!Panel3D23->isHidden()) {
        Command7_Click();
        return;
    }
    DisableAllTabStops();
    // These menu items stay disabled while the panel is open; Command7_Click enables them again.
    for (QAction *a : { mOPL, mON, mOS, mONew, mOUse })
        a->setEnabled(false);
    Command3->setEnabled(false);
    mOChk->setEnabled(false);
    Panel3D23->show();
    ToggleWordHelpOptionCheck();
    // Only the panel's three buttons remain tab stops, and Command7_GotFocus keeps it so.
    for (QPushButton *b : { Command7, Command8, Command9 })
        setTabStop(b, true);
    giveFocus(Command7);
}

void Form25::Command4_Click()
{
    // The caption chooses the case: the option caption opens the settings panel, and unlike
    // Command10_Click it leaves the level menu enabled.
    if (Command4->text() == WordHelpOptionCaption) {
        DisableAllTabStops();
        for (QAction *a : { mON, mOS, mONew, mOUse })
            a->setEnabled(false);
        for (QPushButton *b : { Command7, Command8, Command9 })
            setTabStop(b, true);
        Command3->setEnabled(false);
        mOChk->setEnabled(false);
        Panel3D23->show();
        ToggleWordHelpOptionCheck();
        giveFocus(Command7);
        showCaptionInStatus();
        return;
    }

    // The request is noted before the remaining count is tested.
    m_logic.noteWordHelpAsked();
    if (m_logic.wordHelpsLeft() < 1) {
        host().messageBox({ MsgIcon::Critical, MsgButtons::OKOnly, 1, QStringLiteral("Word Help"),
                              QStringLiteral("Sorry!  All of your Word Helps\r"
                                             "have been used for this puzzle!") },
            this);
        // With no helps left, the focus goes back to the active list. Disabling m_wordHelp then
        // turns off the button and the menu item with it.
        giveFocus(m_logic.activeList() == Across ? List1 : List2);
        releaseFocus(Command4);
        m_wordHelp->setEnabled(false);
        return;
    }
    setStatusText(QStringLiteral("Word Help"));
    const QString text = QStringLiteral("Are you sure you really\rwant to see this word?\r")
        + CrosswordGame::helpsLeftLine(m_logic.wordHelpsLeft());
    const MsgAnswer answer = host().messageBox(
        { MsgIcon::Critical, MsgButtons::YesNo, 2, QStringLiteral("Word Help"), text }, this);
    if (answer != MsgAnswer::Yes) {
        // No leaves the selection where it was, in either list.
        giveFocus(m_logic.activeList() == Across ? List1 : List2);
        showCaptionInStatus();
        return;
    }
    // A help is spent only after Yes.
    m_logic.useWordHelp();
    setEntryCaption(QString());
    // Any direction other than Across takes the Down answer of the selected clue.
    const QString word = m_logic
                             .clueAnswer(m_logic.selectedDirection() == Across ? Across : Down,
                                 m_logic.selectedClueIndex())
                             .toUpper();
    setEntryCaption(word);
    // Placing the word moves on to the next clue, once, in either direction.
    PlaceWordInGrid();
    showCaptionInStatus();
}

void Form25::Command7_Click()
{
    SetCommandTabStops();
    // An empty PrintFontColor, as checkSolvedPath and mOEnd_Click leave it, enables Start, Next
    // and the level menu. Otherwise Use Puzzle and Next Puzzle are enabled.
    if (PrintFontColor.isEmpty()) {
        mOS->setEnabled(true);
        mON->setEnabled(true);
        mOPL->setEnabled(true);
    } else {
        mONew->setEnabled(true);
        mOUse->setEnabled(true);
    }
    setTabStop(Command5, true);
    setTabStop(Command6, true);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    releaseFocus(Panel3D23);
    Panel3D23->hide();
    ToggleWordHelpOptionCheck();
    // The focus goes to Use Puzzle when the message panel is shown, and to the Word Help button
    // otherwise.
    giveFocus(!Panel3D16->isHidden() ? Command5 : Command4);
}

void Form25::Command7_GotFocus()
{
    DisableAllTabStops();
    for (QPushButton *b : { Command7, Command8, Command9 })
        setTabStop(b, true);
}

void Form25::Command8_Click()
{
    // The game holds the limit; the panel only shows the value the game reports after the change.
    m_logic.increaseWordHelpLimit();
    Panel3D24->setCaption(QString::number(m_logic.wordHelpLimit()));
}

void Form25::Command9_Click()
{
    m_logic.decreaseWordHelpLimit();
    Panel3D24->setCaption(QString::number(m_logic.wordHelpLimit()));
}

void Form25::mOEnd_Click()
{
    if (m_checkRunning)
        return;
    // When the check finds the puzzle solved, checkSolvedPath has already reset the window, and
    // the test below returns without asking.
    Command3_Click();
    // The check is a step of its own: the focus it gave back is handled before the question.
    runPendingFocusSteps(this);
    m_logic.beginShowingAllWords();
    if (m_logic.wrongCount() == 0 && m_logic.blankCount() == 0)
        return;
    PlayIncorrectSound();
    parkAnswer(host().messageBox(
        { MsgIcon::Critical, MsgButtons::YesNo, 2, QStringLiteral("View Puzzle Words"),
            QStringLiteral("Are you giving up and\rdo you really want to "
                           "see\rall of the puzzle words?") },
        this));
    if (parkedAnswer() != MsgAnswer::Yes) {
        giveFocus(m_logic.savedActiveList() == Across ? List1 : List2);
        return;
    }
    ShowHourglass();
    PrintFontColor.clear();
    m_logic.beginGivingUp();
    releaseFocus(Command3D1);
    Command3D1->hide();
    Label9->hide();
    // Each direction fills slots from 1 up to one less than its slot count, and stops at the first
    // clue with no answer. For example, with 10 Across slots and answers only in slots 1–4, four
    // words are placed.
    for (int direction : { Across, Down }) {
        const int last = direction == Across ? AcrossSlots - 1 : DownSlots - 1;
        for (int slot = 1; slot <= last && !m_logic.clueAnswer(direction, slot).isEmpty(); ++slot) {
            m_logic.selectClueSlot(direction, slot);
            setEntryCaption(m_logic.clueAnswer(direction, slot).toUpper());
            PlaceWordInGrid();
        }
    }
    // The entry is shown just long enough to clear its caption, then hidden again.
    Command3D1->show();
    setEntryCaption(QString());
    Command3D1->hide();
    QCoreApplication::processEvents();
    ResetAfterPuzzle();
    for (Panel3D *p : { Panel3D19, Panel3D20, Panel3D21 })
        p->hide();
    // Giving up is ended only after the window is reset and the result panels are hidden.
    m_logic.endGivingUp();
    RestorePointer();
}
