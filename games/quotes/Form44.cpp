#include "Form44.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "PaintNow.h"
#include "Panel3D.h"
#include "QuotesMessages.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString Caption = QStringLiteral("Famous Quotes");

} // namespace

QColor Form44::paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

// ---------------------------------------------------------------------------------------------
// Construction

Form44::Form44()
    : ChromeWindow(chromeParams())
    , m_logic(*this, Cordane1::ActivityMode)
{
    setWindowTitle(Caption);
    createControls();
    createMenus();
    connectControls();
    resize(twipsToPixels(12600), twipsToPixels(9600) + menuBar()->sizeHint().height());
}

void Form44::createMenus()
{
    auto submenu = [](QMenu *menu, const QString &name, const QString &caption) {
        QMenu *m = menu->addMenu(caption);
        m->setObjectName(name + QStringLiteral("Menu"));
        m->menuAction()->setObjectName(name);
        return m;
    };
    // Check marks follow the game's state, never the choice itself.
    mOOptMenu = submenu(mO, QStringLiteral("mOOpt"), QStringLiteral("&Game Options"));
    mOOpt1 = addCheckableMenuCommand(
        mOOptMenu, QStringLiteral("mOOpt1"), QStringLiteral("&One Panel"), &Form44::mOOpt1_Click);
    mOOpt2 = addCheckableMenuCommand(
        mOOptMenu, QStringLiteral("mOOpt2"), QStringLiteral("&Two Panels"), &Form44::mOOpt2_Click);
    mOOpt3Menu = submenu(mOOptMenu, QStringLiteral("mOOpt3"), QStringLiteral("&Word Entry"));
    mOOpt3Menu->menuAction()->setCheckable(true);
    const char *const lengthNames[6]
        = { "mOOpt3A3", "mOOpt3A4", "mOOpt3A35", "mOOpt3A5", "mOOpt3A6", "mOOpt3All" };
    const char *const lengthCaptions[6] = { "&3 Letters or Less", "&4 Letters or Less",
        "3 to 5 &Letter Words", "&5 Letters or More", "&6 Letters or Less", "&All Words" };
    for (int i = 0; i < 6; ++i)
        mOOpt3Items[i] = addCheckableMenuCommand(mOOpt3Menu, QString::fromLatin1(lengthNames[i]),
            QString::fromLatin1(lengthCaptions[i]), &Form44::chooseWordLength, i);
    makeMenuSeparator(mO, QStringLiteral("mO6"));
    mODOpt = addCheckableMenuCommand(
        mO, QStringLiteral("mODOpt"), QStringLiteral("&Display Option"), &Form44::mODOpt_Click);
    mOPMenu = submenu(mO, QStringLiteral("mOP"), QStringLiteral("Panel C&olor"));
    mOPUp = addMenuCommand(mOPMenu, QStringLiteral("mOPUp"), QStringLiteral("&Upper Panel"),
        &Form44::choosePanelColor, 0);
    mOPLow = addMenuCommand(mOPMenu, QStringLiteral("mOPLow"), QStringLiteral("&Lower Panel"),
        &Form44::choosePanelColor, 1);
    makeMenuSeparator(mO, QStringLiteral("mO5"));
    mOMMenu = submenu(mO, QStringLiteral("mOM"), QStringLiteral("&Mode"));
    mOMClick = addCheckableMenuCommand(
        mOMMenu, QStringLiteral("mOMClick"), QStringLiteral("&Click"), &Form44::mOM_Click, 0);
    mOMDrag = addCheckableMenuCommand(
        mOMMenu, QStringLiteral("mOMDrag"), QStringLiteral("&Drag"), &Form44::mOM_Click, 1);
    mOWMenu = submenu(mO, QStringLiteral("mOW"), QStringLiteral("&Words"));
    for (int i = 0; i < 4; ++i)
        mOWItems[i] = addCheckableMenuCommand(mOWMenu, QStringLiteral("mOW%1").arg(i + 1),
            QStringLiteral("&%1").arg(i + 1), &Form44::mOW_Click, i);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOChk = addMenuCommand(
        mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), &Form44::mOChk_Click);
    mOCon = addMenuCommand(
        mO, QStringLiteral("mOCon"), QStringLiteral("&Continue"), &Form44::mOChk_Click);
    mORep = addCheckableMenuCommand(
        mO, QStringLiteral("mORep"), QStringLiteral("Performance &Report"), &Form44::mOChk_Click);
    mOEr = addCheckableMenuCommand(
        mO, QStringLiteral("mOEr"), QStringLiteral("Show &Errors"), &Form44::mOEr_Click);
    mOT = addCheckableMenuCommand(
        mO, QStringLiteral("mOT"), QStringLiteral("&Timer"), &Form44::mOT_Click);
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOS = addMenuCommand(
        mO, QStringLiteral("mOS"), QStringLiteral("&Start"), &Form44::startButtonClick);
    mON = addMenuCommand(
        mO, QStringLiteral("mON"), QStringLiteral("&Next"), &Form44::startButtonClick);
    mOE = addMenuCommand(
        mO, QStringLiteral("mOE"), QStringLiteral("&End"), &Form44::startButtonClick);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOSO
        = addMenuCommand(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"), &Form44::mOSO_Click);
    makeMenuSeparator(mO, QStringLiteral("mO7"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &Form44::mOExit_Click);

    // Check is one command, offered or not as a whole: its menu item follows it, and side
    // button 2 stands for it. The menu item alone is hidden while the check goes on as Continue
    // (its own item then), when the side button continues. Show Errors keeps a state of its own
    // on the side toolbar (refresh): it is off there after another panel mode until the next
    // Start, while its menu item is back at once.
    m_check = new QAction(QStringLiteral("Check"), this);
    onClick(m_check, [this] { mOChk_Click(); });
    connect(m_check, &QAction::enabledChanged, mOChk, &QAction::setEnabled);
    bindCommands<Form44>({ { 1, mODOpt }, { 2, m_check }, { 3, &Form44::mOEr_Click }, { 4, mOSO },
                             { 5, mH }, { 6, mOExit } },
        &Form44::mOExit_Click);
}

void Form44::connectControls()
{
    onClick(Command1, [this] { startButtonClick(); });
    onGotFocus(Command1, [this] { Command1_GotFocus(); });
    onKeyDown(Command1, [this](int &keyCode, int shift) { Command1_KeyDown(keyCode, shift); });
    onClick(Command2, [this] { mOExit_Click(); });
    onClick(Command3, [this] { mOChk_Click(); });
    onClick(Command4, [this] { reportStep([this] { m_logic.Command4_Click(); }); });
    onClick(Command5, [this] { mODOpt_Click(); });
    onClick(Command6, [this] { displayOptionStep([this] { m_logic.Command6_Click(); }); });
    onClick(Command7, [this] { run([this] { m_logic.Command7_Click(); }); });
    onClick(Command8, [this] { run([this] { m_logic.Command8_Click(); }); });
    onClick(Command9, [this] { run([this] { m_logic.Command9_Click(); }); });
    onClick(Command10, [this] { run([this] { m_logic.Command10_Click(); }); });
    onClick(Command14, [this] { run([this] { m_logic.Command14_Click(); }); });
    onClick(Command15, [this] { run([this] { m_logic.Command15_Click(); }); });
    onClick(Command16, [this] { run([this] { m_logic.Command16_Click(); }); });
    onClick(Command17, [this] { run([this] { m_logic.Command17_Click(); }); });
    onClick(Command18, [this] { run([this] { m_logic.Command18_Click(); }); });
    onClick(Command19, [this] { run([this] { m_logic.Command19_Click(); }); });
    for (int i = 0; i < 34; ++i) {
        onClick(Command13[i], [this, i] { run([this, i] { m_logic.Command13_Click(i); }); });
        onKeyDown(Command13[i], [this](int &keyCode, int shift) { keyDown(keyCode, shift); });
    }
    for (int i = 0; i < 2; ++i)
        onClick(Option3D1[i], [this, i] {
            if (!m_rendering)
                run([this, i] { m_logic.SetTimerOption(i); });
        });
    for (int i = 0; i < 4; ++i)
        onClick(Option3D2[i], [this, i] {
            if (!m_rendering)
                run([this, i] { m_logic.SetWordsPerBox(i); });
        });
    for (int i = 0; i < 2; ++i)
        onClick(Option3D3[i], [this, i] {
            if (!m_rendering)
                run([this, i] { choosePlaceMode(i); });
        });
    for (int i = 0; i < 3; ++i)
        onClick(Option3D4[i], [this, i] {
            if (!m_rendering)
                run([this, i] { m_logic.SetQuoteOrder(i); });
        });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    connectEscape();
    connectWords();
}

void Form44::connectEscape()
{
    // Esc presses the Cancel button of the moment while it shows. A hidden one (the Display
    // Option's OK after a Start hid the panel, the report's Close after the report went) takes
    // no key, nor does Exit while the drag panel shows: the key goes to the focused control.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        const QuotesControls &ui = m_logic.controls();
        if (ui.Cancel == CancelButton::DisplayOptionOk && ui.DisplayOptionVisible) {
            displayOptionStep([this] { m_logic.Command6_Click(); });
        } else if (ui.Cancel == CancelButton::ReportClose && ui.ReportPanelVisible) {
            reportStep([this] { m_logic.Command4_Click(); });
        } else if (ui.Cancel == CancelButton::Exit && !Panel3D27->isVisible()) {
            mOExit_Click();
        } else if (QApplication::focusWidget() == Command1) {
            int keyAscii = 27;
            Command1_KeyPress(keyAscii);
        }
    });
}

void Form44::connectWords()
{
    for (auto *labels : { &Label1Boxes, &Label2Words })
        for (WordLabel *l : *labels) {
            connect(l, &WordLabel::pressed, this, [this, l](QPoint p) { wordPressed(l, p); });
            connect(l, &WordLabel::moved, this, [this](QPoint p) {
                if (m_dragging)
                    moveDrag(p);
            });
            connect(l, &WordLabel::released, this,
                [this, l](QPoint p, bool inside) { wordReleased(l, p, inside); });
        }
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form44::applyDesignState()
{
    // Unloading left the controls as the last quote left them: a new loading starts again.
    for (QLabel *l : Label1Boxes)
        l->hide();
    for (QLabel *l : Label2Words)
        l->hide();
    Panel3D20->show();
    Toolbar2->button(3)->setToolTip(QString());
    markPanelMode(mOOpt1);
    markPlaceMode(1);
    mODOpt->setChecked(false);
    mORep->setChecked(false);
    Command16->setText(QString());
    Command17->setText(QString());
}

void Form44::Form_Load()
{
    applyDesignState();
    LoadPanelColors();
    Timer1->stop();
    m_logic.Load();
    markPanelMode(mOOpt1);
    markPlaceMode(1);
    const QColor face = backColor(Frame1);
    for (Panel3D *p :
        { SSPanel1, Panel3D3, Panel3D4, Panel3D5, Panel3D6, Panel3D7, Panel3D8, Panel3D9, Panel3D10,
            Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18,
            Panel3D19, Panel3D20, Panel3D22, Panel3D23, Panel3D25, Panel3D26 })
        p->setBackColor(face);
    Grid1->setPalette(Text1->palette());
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    refresh();
}

void Form44::Form_Activate()
{
    ActivateChromeLayout();
    m_logic.LayoutBoards();
    Grid1->setCols(5);
    ActivateChromeShow();
    refresh();
    if (m_logic.controls().Command1 == StartStep::Start && Command1->isVisibleTo(this))
        giveFocus(Command1);
    RestorePointer();
}

void Form44::Form_Resize()
{
    if (m_logic.controls().Command1 == StartStep::Start && Command1->isVisibleTo(this))
        giveFocus(Command1);
}

void Form44::Form_Unload()
{
    Timer1->stop();
    if (m_dragging)
        cancelDrag();
    m_logic.Unload();
    CorrectSoundTest = 0;
}

// ---------------------------------------------------------------------------------------------
// What the game asks of the window

pastimo::MsgAnswer Form44::tell(QuotesMessage message)
{
    ++m_messagesShown;
    return QuotesMessages::tell(message);
}

QString Form44::ask(QuotesQuestion question, const QString &offered)
{
    return QuotesMessages::ask(question, offered);
}

void Form44::beep()
{
    QuotesMessages::beep();
}

void Form44::play(QuotesSound sound)
{
    // What the sound is about (a word marked wrong, the result) is shown before it plays; the
    // sound player paints the window before it blocks.
    refresh();
    QuotesMessages::play(sound);
}

void Form44::showBusy(bool on)
{
    on ? ShowHourglass() : RestorePointer();
}

void Form44::pumpEvents()
{
    refresh();
    QCoreApplication::processEvents();
}

void Form44::showState()
{
    refresh();
    paintWindowNow(this);
}

void Form44::quoteStateReset()
{
    // The Word Entry option's caption and the option-click guard were kept in shared values.
    PrintFontColor.clear();
    WorkString.clear();
    ThoughtMode = 0;
    WorkValue = 0;
}

// ---------------------------------------------------------------------------------------------
// Commands

void Form44::run(const std::function<void()> &step)
{
    m_logic.clearFocusRequest();
    step();
    refresh();
    applyFocus();
}

void Form44::startButtonClick()
{
    showCaptionInStatus();
    run([this] { m_logic.Command1_Click(); });
}

void Form44::Timer1_Timer()
{
    if (!m_logic.timerRunning()) {
        Timer1->stop();
        return;
    }
    // The clock's end runs the End step, which reports through the status text.
    if (m_logic.countingDown() == 1 && m_logic.timerMinutes() == 0 && m_logic.timerSeconds() == 1)
        showCaptionInStatus();
    run([this] { m_logic.Timer1_Timer(); });
}

void Form44::mODOpt_Click()
{
    displayOptionStep([this] { m_logic.Command5_Click(); });
}

void Form44::mOChk_Click()
{
    reportStep([this] { m_logic.Command3_Click(); });
}

void Form44::mOEr_Click()
{
    run([this] { m_logic.mOEr_Click(); });
}

void Form44::mOT_Click()
{
    run([this] { m_logic.mOT_Click(); });
}

// The Words and Mode items act only while their menu is on, as their option groups do.
void Form44::mOW_Click(int index)
{
    if (m_logic.controls().mOWEnabled)
        run([this, index] { m_logic.SetWordsPerBox(index); });
}

void Form44::mOM_Click(int mode)
{
    if (m_logic.controls().mOMEnabled && (mode == 1 || m_logic.controls().mOMClickEnabled))
        run([this, mode] { choosePlaceMode(mode); });
}

void Form44::mOSO_Click()
{
    ShowSoundInformation();
}

void Form44::mOExit_Click()
{
    WorkValue = 0;
    Unload();
}

void Form44::mOOpt1_Click()
{
    if (!m_logic.modeCanBeChosen())
        return;
    run([this] {
        m_logic.mOOpt1_Click();
        markPanelMode(mOOpt1);
        markPlaceMode(1);
    });
}

void Form44::mOOpt2_Click()
{
    // Two Panels chosen again changes nothing, the placing mode included.
    if (m_logic.activityMode() == PanelMode::TwoPanels || !m_logic.modeCanBeChosen())
        return;
    run([this] {
        m_logic.mOOpt2_Click();
        markPanelMode(mOOpt2);
        markPlaceMode(1);
    });
}

void Form44::chooseWordLength(int row)
{
    if (!m_logic.modeCanBeChosen())
        return;
    run([this, row] {
        m_logic.ChooseWordLengthOption(row);
        // The option's caption is kept in the shared PrintFontColor while the window is open.
        PrintFontColor = m_logic.optionCaption();
        markPanelMode(mOOpt3Menu->menuAction(), row);
        Command16->setText(QStringLiteral(" <-- &Word"));
        Command17->setText(QStringLiteral(" Wo&rd -->"));
    });
}

void Form44::choosePlaceMode(int mode)
{
    m_logic.ChoosePlaceMode(mode);
    markPlaceMode(mode);
}

// Exactly one panel mode carries its mark: One Panel, Two Panels or Word Entry with the chosen
// length option.
void Form44::markPanelMode(QAction *item, int lengthRow)
{
    mOOpt1->setChecked(item == mOOpt1);
    mOOpt2->setChecked(item == mOOpt2);
    mOOpt3Menu->menuAction()->setChecked(item == mOOpt3Menu->menuAction());
    for (int i = 0; i < 6; ++i)
        mOOpt3Items[i]->setChecked(i == lengthRow);
}

// The Mode menu marks the placing mode chosen last; Word Entry, which places nothing, leaves it.
void Form44::markPlaceMode(int mode)
{
    mOMClick->setChecked(mode == 0);
    mOMDrag->setChecked(mode == 1);
}

// D. Opt. (or its menu item and side button) and OK: the menu item's mark is inverted at each
// opening and closing through them; a panel that a Start hides keeps the mark as it is. Opening
// the panel closes the report and takes the report's mark off.
void Form44::displayOptionStep(const std::function<void()> &step)
{
    run(step);
    mODOpt->setChecked(!mODOpt->isChecked());
    if (m_logic.controls().DisplayOptionVisible)
        mORep->setChecked(false);
}

// Perf&Rp and the report's Close: the report's menu item is inverted as they open and close the
// report; a report that another step hides keeps the mark as it is.
void Form44::reportStep(const std::function<void()> &step)
{
    const bool wasOpen = m_logic.controls().ReportPanelVisible;
    run(step);
    if (m_logic.controls().ReportPanelVisible != wasOpen)
        mORep->setChecked(!mORep->isChecked());
}

void Form44::choosePanelColor(int slot)
{
    ChoosePanelColor(slot);
    if (m_logic.activityMode() == PanelMode::WordEntry)
        giveFocus(Command13[0]);
}

void Form44::UpdateShowErrorsTooltip()
{
    Toolbar2->button(3)->setToolTip(m_logic.showErrorsOff() == 0
            ? QStringLiteral("Show Errors - OFF")
            : QStringLiteral("Show Errors - ON"));
}

// ---------------------------------------------------------------------------------------------
// Focus

void Form44::applyFocus()
{
    switch (m_logic.takeFocusRequest()) {
    case QuoteFocus::StartButton:
        giveFocus(Command1);
        break;
    case QuoteFocus::CheckButton:
        giveFocus(Command3);
        break;
    case QuoteFocus::FirstKey:
        // With the keys hidden (a Check that found errors hides them under the focus), the
        // focus passes on to the Start button.
        giveFocus(
            m_logic.controls().KeyboardVisible ? static_cast<QWidget *>(Command13[0]) : Command1);
        break;
    case QuoteFocus::DisplayOptionOk:
        giveFocus(Command6);
        break;
    case QuoteFocus::ReportClose:
        giveFocus(Command4);
        break;
    case QuoteFocus::None:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

int Form44::boxIndex(const QObject *o) const
{
    for (int i = 0; i < QuotesGame::DirectionsIndex; ++i)
        if (Label1Boxes[i] == o)
            return i;
    return -1;
}

int Form44::wordIndex(const QObject *o) const
{
    for (int i = 0; i < QuotesGame::DirectionsIndex; ++i)
        if (Label2Words[i] == o)
            return i;
    return -1;
}

QWidget *Form44::controlAt(const QPoint &globalPos) const
{
    return childAt(mapFromGlobal(globalPos));
}

void Form44::beginDrag(QLabel *source, const QPoint &globalPos)
{
    m_dragging = true;
    m_dragSourceLabel = source;
    m_dragGhost->setText(source->text());
    m_dragGhost->setFont(source->font());
    m_dragGhost->resize(source->size());
    m_dragGhost->raise();
    moveDrag(globalPos);
    m_dragGhost->show();
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void Form44::moveDrag(const QPoint &globalPos)
{
    const QPoint p = face()->mapFromGlobal(globalPos);
    m_dragGhost->move(p - QPoint(m_dragGhost->width() / 2, m_dragGhost->height() / 2));
    QWidget *over = controlAt(globalPos);
    // An upper box dragged over the lower board, or anything over the control strip, ends the
    // drag there.
    const bool overLower
        = over && (over == Panel3D2 || over == Image3 || Panel3D2->isAncestorOf(over));
    const bool overStrip = over
        && (over == Panel3D10 || over == Panel3D3 || Panel3D10->isAncestorOf(over)
            || Panel3D3->isAncestorOf(over));
    if ((overLower && m_logic.dragSource() == 1) || overStrip)
        run([this] { m_logic.CancelDrag(); });
}

void Form44::finishDrag(const QPoint &globalPos)
{
    m_dragGhost->hide();
    QWidget *target = controlAt(globalPos);
    cancelDrag();
    if (m_logic.dragSource() == 0)
        return;
    const int box = boxIndex(target);
    const int word = wordIndex(target);
    if (box >= 0 && Label1Boxes[box]->isVisible())
        run([this, box] { m_logic.Label1_DragDrop(box); });
    else if (word >= 0)
        run([this, word] { m_logic.Label2_DragDrop(word); });
    else if (target && (target == Panel3D2 || Panel3D2->isAncestorOf(target)))
        run([this] { m_logic.DropOnLowerBoard(); });
    else
        run([this] { m_logic.DropOnUpperBoard(); });
}

void Form44::cancelDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragGhost->hide();
    QApplication::restoreOverrideCursor();
}

void Form44::wordPressed(WordLabel *label, const QPoint &globalPos)
{
    const int box = boxIndex(label);
    const int word = wordIndex(label);
    if (box < 0 && word < 0)
        return;
    const int messagesBefore = m_messagesShown;
    bool dragging = false;
    run([&] {
        dragging = box >= 0 ? m_logic.Label1_MouseDown(box) : m_logic.Label2_MouseDown(word);
    });
    // A press that began a drag ends in a drop (or nothing, once the drag was cancelled), and a
    // press answered with a message ends there: neither is a click when the button is let go.
    m_pressed = dragging || m_messagesShown != messagesBefore ? nullptr : label;
    if (dragging)
        beginDrag(label, globalPos);
}

void Form44::wordReleased(WordLabel *label, const QPoint &globalPos, bool inside)
{
    const int box = boxIndex(label);
    const int word = wordIndex(label);
    if (m_dragging)
        finishDrag(globalPos);
    else if (m_pressed == label && inside)
        run([this, box, word] {
            box >= 0 ? m_logic.Label1_Click(box) : m_logic.Label2_Click(word);
        });
    m_pressed = nullptr;
}

void Form44::keyDown(int &keyCode, int shift)
{
    if (keyCode == 9 || keyCode == 0)
        return; // Tab moves on among the keys
    const int code = keyCode;
    // The blank still presses the key when it is let go; that click is swallowed.
    if (code != 32)
        keyCode = 0;
    run([this, code, shift] { m_logic.Command13_KeyDown(code, shift); });
}

void Form44::Command1_GotFocus()
{
    const bool reportOpen = m_logic.controls().ReportPanelVisible;
    run([this] { m_logic.Command1_GotFocus(); });
    // The report closes as the Display Option closes it, its menu mark with it.
    if (reportOpen)
        mORep->setChecked(false);
}

void Form44::Command1_KeyDown(int &keyCode, int shift)
{
    // Keys that move the focus, press the button or only modify another key type nothing.
    static const QList<int> passed { 9, 13, 16, 17, 18, 27, 32 };
    if (passed.contains(keyCode))
        return;
    // Typing on with the keys hidden by a Check that found errors: Continue comes first.
    if (m_logic.typingWaitsForContinue(shift)) {
        keyCode = 0;
        run([this] { m_logic.MsgResumeContinue(); });
    }
}

void Form44::Command1_KeyPress(int &keyAscii)
{
    if (keyAscii != 27)
        return;
    // The drag panel goes, and Exit is the Cancel button again.
    Panel3D27->hide();
    run([this, keyAscii] { m_logic.Command1_KeyPress(keyAscii); });
}
