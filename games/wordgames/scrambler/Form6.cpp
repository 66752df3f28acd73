/*
 * Runs the scrambler game window over the ScramblerGame in m_logic, which keeps the words,
 * attempts, scores and countdown while this code shows them. Form_Load returns the controls to
 * their designed state, sets the options and reads the word file. Form_Activate lays out the gauge
 * and score panels, and calls Unload when loading failed. Start/Next goes through PickAndShowWord,
 * keys reach the open attempt box through Command3D1_KeyPress, and CheckWord colours the boxes and
 * reopens the options. PrintFontColor doubles as a one-shot guard against the click that a
 * program-made option selection raises, and AttemptColorCode must be set before any Color method
 * reads it.
 */
#include "Form6.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Form6Design.h"
#include "Host.h"
#include "Panel3D.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "StatusBar.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;
using namespace Form6Design;

// ---------------------------------------------------------------------------------------------
// The attempt boxes

namespace {

// The highlighted box is pale yellow with a blue border; a spent box is grey, its letters
// struck through.
void applyAttemptLook(QPushButton *box)
{
    // All three properties are read on each call, so a box's look depends only on their current
    // values, whatever order the setters ran in. A box with no colour property shows black text.
    const bool highlighted = box->property("highlighted").toBool();
    const bool spent = box->property("spent").toBool();
    const QColor text = box->property("textColor").value<QColor>();
    QString look = QStringLiteral("color: %1;")
                       .arg(text.isValid() ? text.name() : QStringLiteral("#000000"));
    // Highlight wins over spent for the colours, but the strike-through below follows spent alone,
    // so a highlighted spent box is yellow with struck letters.
    if (highlighted)
        look += QStringLiteral("background-color: #ffffc8; border: 2px solid #3060c0;");
    else if (spent)
        look += QStringLiteral("background-color: #d8d8d8; border: 1px solid #808080;");
    else
        look += QStringLiteral("background-color: #f4f4f4; border: 1px solid #808080;");
    box->setStyleSheet(look);
    QFont f = box->font();
    f.setStrikeOut(spent);
    box->setFont(f);
}

// An attempt box shows what is typed into it and is read as that; while it shows nothing it
// is read by what it is for, its description ("First attempt").
void showAttempt(QPushButton *box, const QString &text)
{
    box->setText(text);
    box->setAccessibleName(text.isEmpty() ? box->accessibleDescription() : QString());
}

} // namespace

void Form6::setHighlighted(QPushButton *box, bool on)
{
    box->setProperty("highlighted", on);
    applyAttemptLook(box);
}

void Form6::setSpent(QPushButton *box, bool on)
{
    box->setProperty("spent", on);
    applyAttemptLook(box);
}

void Form6::setTextColor(QPushButton *box, const QColor &color)
{
    box->setProperty("textColor", color);
    applyAttemptLook(box);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form6::applyDesignState()
{
    // Unloading left the controls as the last game did: a new loading starts from the design.
    const QSignalBlocker b1(Check3D1), b2(Check3D2);
    // While b1 and b2 live, these two check boxes emit no signals, so resetting them raises no
    // toggle handling during the load.
    Check3D1->setChecked(false);
    Check3D2->setChecked(true);
    mOHD->setChecked(false);
    mOV->setChecked(true);
    Panel3D2->setCaption(QString());
    Panel3D13->hide();
    Panel3D17->show();
    Panel3D19->show();
    Panel3D20->show();
    // Its designed place beside the First Attempt box, in proportion to the side panel.
    placeTop(Panel3D20, 180.0 / 1708.0 * pixelsToTwips(Panel3D19->height()));
    // Every button and check box becomes a tab stop here; PickAndShowWord takes some of them out
    // while a word is out.
    for (QPushButton *b : { Command1, Command2, Command3 })
        setTabStop(b, true);
    for (QCheckBox *c : { Check3D1, Check3D2 })
        setTabStop(c, true);
    // No word is out after loading, so Check starts disabled and Start/Next enabled.
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    for (QGroupBox *f : Frame3D1)
        f->setEnabled(true);
    for (QAction *a : { mOC, mOPl, mOL, mOT, mOHD, mOV, mOS, mON, mOSO, mOExit })
        a->setEnabled(true);
    // The player-order menu and the Check menu item stay off until SetPlayers finds several
    // players or a word is drawn.
    mOPO->setEnabled(false);
    mOChk->setEnabled(false);
    // Both attempt frames start closed; PickAndShowWord opens the first one.
    Panel3D15->setBackColor(color(ClosedAttemptFrame));
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
}

void Form6::Form_Load()
{
    // The design state comes first, because InitActivity's option setters then adjust the controls
    // to the chosen options.
    applyDesignState();
    setWindowTitle(Caption);
    ResetToStart();
    // InitActivity can flag a load error. The load still finishes, and Form_Activate then unloads
    // the window.
    InitActivity();
    HelpDisplayOn = 0;
    PanelsHidden = 0;
    Check3D2->setChecked(true);
    LoadPanelPicture();
    LoadPanelColors();
    applyColorGroups();
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
}

void Form6::applyColorGroups()
{
    // Every frame-coloured control takes Frame1's colour as it stands at the time of the call.
    const QColor frameColor = backColor(Frame1);
    for (Panel3D *p : Panel3D6)
        p->setBackColor(frameColor);
    // The option frames lie on those panels (not inside them): they take the panels' colour,
    // so that their texts, disabled ones included, are given colours that read on it.
    for (QGroupBox *f : Frame3D1)
        setBackColor(f, frameColor);
    // Only Panel3D1 and Panel3D5 take the system colour.
    const QColor system = systemColor();
    Panel3D1->setBackColor(system);
    Panel3D5->setBackColor(system);
    for (Panel3D *p : { Panel3D13, Panel3D17, Panel3D18, Panel3D19, Panel3D20 })
        p->setBackColor(frameColor);
    setBackColor(Label2, frameColor);
    // There are four entries in each group, one per player.
    for (int i = 0; i < 4; ++i) {
        Panel3D8[i]->setBackColor(frameColor);
        Panel3D10[i]->setBackColor(frameColor);
    }
}

void Form6::Form_Activate()
{
    ActivateChromeLayout();
    // The gauge is centred in Panel3D17 in twips and then shifted 30 to the right. With an
    // 1800-twip panel and a 600-twip gauge, left = 900 - 300 + 30 = 630.
    const double gaugeLeft
        = pixelsToTwips(Panel3D17->width()) / 2.0 - pixelsToTwips(Gauge1->width()) / 2.0 + 30;
    Gauge1->move(twipsToPixels(int(std::lround(gaugeLeft))), Gauge1->y());
    // Label2 keeps the gauge's left edge and width. Its top sits 0.965 of the gauge's height below
    // the gauge's top, over the gauge's lower edge.
    Label2->setGeometry(Gauge1->x(),
        twipsToPixels(
            int(std::lround(pixelsToTwips(Gauge1->y()) + 0.965 * pixelsToTwips(Gauge1->height())))),
        Gauge1->width(), Label2->height());
    placeScorePanels();
    // Frame1 is usable only with several players and no word out.
    Frame1->setEnabled(m_logic.playerCount() > 1 && m_logic.wordOut() == 0);
    ActivateChromeShow();
    FocusStartButton();
    RestorePointer();
    // The loading error was already shown during the load; the window is unloaded only now, after
    // activation.
    if (ActivityMode == LoadErrorFlag)
        Unload();
}

void Form6::Form_Unload()
{
    // The timer stops first, so no tick runs against the cleared game.
    stopTimer();
    ClearGameState();
    ActivityMode = 0;
    HelpDisplayOn = 0;
    PanelsHidden = 0;
}

void Form6::Command3_Click()
{
    Unload();
}

void Form6::mOExit_Click()
{
    Unload();
}

void Form6::mOC_Click()
{
    ChoosePanelColor();
}

void Form6::mOSO_Click()
{
    ShowSoundInformation();
}

void Form6::ResetToStart()
{
    // This is the state before the first word: Start's menu item shows and Next's hides.
    // Command2_Click swaps them.
    mON->setVisible(false);
    mOS->setVisible(true);
    Command2->setText(StartCaption);
    mOChk->setEnabled(false);
    Panel3D7->hide();
}

void Form6::ClearGameState()
{
    m_logic.ClearGameState();
    AttemptColorCode = 0;
    PrintFontColor.clear();
    WorkString.clear();
    WorkValue = 0;
}

void Form6::InitActivity()
{
    ClearGameState();
    // Each option is selected under the guard and its setter is then called directly, so the
    // setter runs once from here and not again from the click. The clear after the last one drops
    // any guard that no click consumed.
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D1[0]);
    SetPlayers(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D2[0]);
    SetTimerOption(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D3[0]);
    SetLevel(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D4[0]);
    SetPlayerOption(0);
    stopTimer();
    PrintFontColor.clear();
    // The round state is started only after all four options are set.
    m_logic.StartRoundState();

    // A file that cannot be opened, or that holds no word a round can play, cannot be played.
    if (!m_logic.ReadWordFile() || m_logic.totalWordCount() == 0) {
        ShowLoadingError();
        ActivityMode = LoadErrorFlag;
        return;
    }
}

void Form6::LoadPanelPicture()
{
    QString name;
    // With no name in WorkString the picture is drawn at random: a draw of 1 picks "hmm", anything
    // else "Ap1". Otherwise it alternates, so "Ap1" gives "Hmm" and any other name gives "Ap1".
    if (WorkString.isEmpty()) {
        Randomize();
        WorkValue = RandomInt(2);
        name = WorkValue == 1 ? QStringLiteral("hmm") : QStringLiteral("Ap1");
    } else {
        name = WorkString == QLatin1String("Ap1") ? QStringLiteral("Hmm") : QStringLiteral("Ap1");
    }
    PrintFontColor = name;
    const QString file = PrintFontColor + QStringLiteral(".bmp");
    const QPixmap picture = readPicture(ProgramFolder::resolve(file));
    if (picture.isNull()) {
        // The shared print font colour must not keep the picture's name.
        Image2->setPixmap(QPixmap());
        PrintFontColor.clear();
        return;
    }
    Image2->setPixmap(picture);
    PrintFontColor.clear();
    // WorkString is cleared only after a successful load; a failed load leaves it as it was.
    WorkString.clear();
}

// ---------------------------------------------------------------------------------------------
// Options

void Form6::selectOption(QRadioButton *button)
{
    PrintFontColor = OptionClickGuard;
    // A button that is on already raises no click, so none would consume the guard.
    if (button->isChecked())
        PrintFontColor.clear();
    else
        button->setChecked(true);
}

void Form6::Option3D1_Click(int index)
{
    // A click raised by selectOption finds the guard, clears it and stops, so the setter it would
    // call has already run only once. A later click by the user runs the setter normally.
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetPlayers(index);
}

void Form6::Option3D2_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetTimerOption(index);
}

void Form6::Option3D3_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetLevel(index);
}

void Form6::Option3D4_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetPlayerOption(index);
}

// A menu choice of an option: the button is selected under the guard, then the setter runs.
void Form6::mOPl_Click(int index)
{
    selectOption(Option3D1[index]);
    SetPlayers(index);
}

void Form6::mOPOUntil_Click()
{
    selectOption(Option3D4[0]);
    SetPlayerOption(0);
}

void Form6::mOPONext_Click()
{
    selectOption(Option3D4[1]);
    SetPlayerOption(1);
}

void Form6::mOL_Click(int index)
{
    selectOption(Option3D3[index]);
    SetLevel(index);
}

void Form6::mOT_Click()
{
    SetTimerOption(mOT->isChecked() ? 0 : 1);
}

void Form6::SetTimerOption(int index)
{
    m_logic.SetTimerOption(index);
    // The countdown panel shows only when the game reports timer option 2 after taking the index.
    // The seconds label is cleared either way.
    Panel3D13->setVisible(m_logic.timerOption() == 2);
    Label3->clear();
    // Index 1 checks the menu item and selects the second button; any other index selects the
    // first.
    mOT->setChecked(index == 1);
    // Selecting the button runs this once more with the same index, which selects nothing new.
    Option3D2[index == 1 ? 1 : 0]->setChecked(true);
}

void Form6::SetLevel(int index)
{
    m_logic.SetLevel(index);
    Panel3D1->setCaption(ScrambledWordCaption);
    Panel3D2->setCaption(QString());
    // Each Color call reads AttemptColorCode, so the code is set just before it: light green for
    // the info line, then black for both attempt boxes.
    AttemptColorCode = LightGreen;
    ColorInfoLine();
    Panel3D3->setCaption(InformationPanel);
    // Both boxes go back to plain, neither spent nor highlighted, and show their captions again.
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setSpent(b, false);
        setHighlighted(b, false);
    }
    AttemptColorCode = Black;
    ColorFirstAttempt();
    ColorSecondAttempt();
    showAttempt(Command3D1, FirstAttemptCaption);
    showAttempt(Command3D2, SecondAttemptCaption);
    Panel3D7->hide();
    ClearLevelMenuChecks();
    mOLN[index]->setChecked(true);
    ShowWordsUsed();
    // currentLevel is 1-based (PickAndShowWord selects button currentLevel - 1), so index 0 shows
    // "Level 1".
    Panel3D17->setCaption(QStringLiteral("Level %1\rWords Used").arg(m_logic.currentLevel()));
}

void Form6::SetPlayerOption(int index)
{
    m_logic.SetPlayerOption(index);
    // Index 1 checks mOPONext; any other value checks mOPOUntil.
    mOPOUntil->setChecked(index != 1);
    mOPONext->setChecked(index == 1);
    FocusStartButton();
}

void Form6::ClearPlayerMenuChecks()
{
    for (QAction *a : mOPlN)
        a->setChecked(false);
}

void Form6::ClearLevelMenuChecks()
{
    for (QAction *a : mOLN)
        a->setChecked(false);
}

void Form6::SetPlayers(int index)
{
    m_logic.SetPlayers(index);
    Panel3D7->hide();
    ClearPlayerMenuChecks();
    // The accuracy bar empties whenever the number of players is set.
    Panel3D18->setFloodPercent(0);
    Command2->setText(StartCaption);
    mON->setVisible(false);
    mOS->setVisible(true);
    Panel3D1->setCaption(ScrambledWordCaption);
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setTextColor(b, paletteColor(Black));
        setSpent(b, false);
        setHighlighted(b, false);
    }
    showAttempt(Command3D1, FirstAttemptCaption);
    showAttempt(Command3D2, SecondAttemptCaption);
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());

    Panel3D10[0]->setEnabled(true);
    // The third and fourth panels hide first. The multi-player loop below shows panels up to the
    // player count, so with three players the fourth stays hidden.
    for (int i : { 2, 3 }) {
        Panel3D10[i]->hide();
        Panel3D8[i]->hide();
    }
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    // With one player the second score lies empty under the accuracy bar: hidden, so that a
    // screen reader reads no second player's score inside Accuracy.
    Panel3D8[1]->setVisible(m_logic.playerCount() > 1);
    placeScorePanels();
    // The player-order controls work only with several players.
    Frame1->setEnabled(m_logic.playerCount() > 1);
    Option3D4[0]->setEnabled(m_logic.playerCount() > 1);
    Option3D4[1]->setEnabled(m_logic.playerCount() > 1);
    // With one player, the first two panels become Score and Accuracy and the accuracy bar shows.
    // With more players they name players, and only player 1's panel is enabled.
    if (m_logic.playerCount() == 1) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[0]->show();
        Panel3D10[1]->show();
        Panel3D10[1]->setEnabled(true);
        Panel3D18->show();
        mOPlN[0]->setChecked(true);
        mOPO->setEnabled(false);
    } else {
        mOPO->setEnabled(true);
        for (int i = 0; i < m_logic.playerCount(); ++i)
            Panel3D10[i]->show();
        // mOPlN is indexed by count - 1, so three players check the third item.
        mOPlN[m_logic.playerCount() - 1]->setChecked(true);
        Panel3D10[1]->setEnabled(false);
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D18->hide();
    }
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
    setTurnLine(m_logic.playerCount() > 1 ? QStringLiteral("Player 1 Starts") : QString());
}

void Form6::placeScorePanels()
{
    // Positions are worked out in twips from Panel3D6[4]'s size and converted back to pixels. With
    // one player the two panels stack at 27% of the width and 14% of the height, the second 15
    // twips below the first's bottom. For example, pw 3000 and ph 2000 give left 810 and top 280.
    const double pw = pixelsToTwips(Panel3D6[4]->width());
    const double ph = pixelsToTwips(Panel3D6[4]->height());
    const double aw = pixelsToTwips(Panel3D10[0]->width());
    const double ah = pixelsToTwips(Panel3D10[0]->height());
    auto at = [](Panel3D *p, double left, double top) {
        p->move(twipsToPixels(int(std::lround(left))), twipsToPixels(int(std::lround(top))));
    };
    if (m_logic.playerCount() <= 1) {
        const double left = 0.27 * pw;
        const double top = 0.14 * ph;
        at(Panel3D10[0], left, top);
        at(Panel3D10[1], left, top + ah + 15);
        return;
    }
    // With several players the panels form a two-by-two grid whose neighbours overlap by 15 twips.
    // Panels 2 and 3 are placed even while hidden.
    const double left = 0.045 * pw;
    const double top = 0.2 * pw;
    at(Panel3D10[0], left, top);
    at(Panel3D10[1], left + aw - 15, top);
    at(Panel3D10[2], left, top + ah - 15);
    at(Panel3D10[3], left + aw - 15, top + ah - 15);
}

void Form6::setTurnLine(const QString &text)
{
    Panel3D6[4]->setCaption(text);
}

void Form6::SetOptionTabStops(bool on)
{
    // Command2 is left out, so Start/Next keeps its tab stop while a word is out.
    for (QWidget *w : { static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command3),
             static_cast<QWidget *>(Check3D1), static_cast<QWidget *>(Check3D2) })
        setTabStop(w, on);
}

void Form6::FocusStartButton()
{
    // Focus moves only when Start/Next can take it.
    if (Command2->isVisible() && Command2->isEnabled())
        giveFocus(Command2);
}

// ---------------------------------------------------------------------------------------------
// Help Display and View Panels

void Form6::Check3D1_Click()
{
    if (Check3D1->isChecked()) {
        mOHD->setChecked(true);
        // The help text appears only on the second attempt; before that a placeholder shows.
        Panel3D2->setCaption(m_logic.currentAttempt() == 2
                ? m_logic.pickedHelpText()
                : QStringLiteral("Help Information will be Displayed Here."));
        // HelpDisplayOn lets CheckWord put the help text up when a first attempt fails.
        HelpDisplayOn = 1;
    } else {
        mOHD->setChecked(false);
        Panel3D2->setCaption(QStringLiteral("Help Not Selected"));
        HelpDisplayOn = 0;
    }
    // Focus goes back to the open attempt box, so typing can continue.
    returnFocus();
}

void Form6::Check3D2_Click()
{
    if (Check3D2->isChecked()) {
        mOV->setChecked(true);
        Panel3D17->show();
        Panel3D19->show();
        PanelsHidden = 0;
    } else {
        mOV->setChecked(false);
        Panel3D17->hide();
        Panel3D19->hide();
        // Hiding the panels also hides Panel3D7. PanelsHidden keeps Command2_Click and CheckWord
        // from showing it again.
        Panel3D7->hide();
        PanelsHidden = 1;
    }
    returnFocus();
}

void Form6::mOHD_Click()
{
    Check3D1->setChecked(!mOHD->isChecked());
}

void Form6::mOV_Click()
{
    Check3D2->setChecked(!mOV->isChecked());
}

void Form6::returnFocus()
{
    if (m_logic.currentAttempt() == 1)
        giveFocus(Command3D1);
    else if (m_logic.currentAttempt() == 2)
        giveFocus(Command3D2);
    else
        FocusStartButton();
}

// ---------------------------------------------------------------------------------------------
// A word: Start/Next, typing, checking, the countdown

void Form6::mOS_Click()
{
    Command2_Click();
}

void Form6::mON_Click()
{
    Command2_Click();
}

void Form6::mOChk_Click()
{
    Command1_Click();
}

void Form6::enableOptions(bool on)
{
    // This covers the option frames plus the timer, player and level menus; callers enable or
    // disable mOPO themselves.
    for (QGroupBox *f : Frame3D1)
        f->setEnabled(on);
    for (QAction *a : { mOT, mOPl, mOL })
        a->setEnabled(on);
}

void Form6::Command2_Click()
{
    // Ignored while a word is out or the button is disabled, so the menu items that call here
    // cannot draw over an open word.
    if (m_logic.wordOut() == 1 || !Command2->isEnabled())
        return;
    showCaptionInStatus();
    Panel3D20->show();
    if (PanelsHidden == 0)
        Panel3D7->hide();
    // Panel3D20 is placed at 11% of the side panel's height, beside the first attempt. CheckWord
    // moves it to 62% for the second attempt.
    placeTop(Panel3D20, 0.11 * pixelsToTwips(Panel3D19->height()));
    Frame1->setEnabled(false);
    if (m_logic.playerCount() > 1)
        setTurnLine(QStringLiteral("Player %1").arg(m_logic.currentPlayer()));
    enableOptions(false);
    mOPO->setEnabled(false);
    mOS->setVisible(false);
    mON->setVisible(true);
    PickAndShowWord();
}

void Form6::PickAndShowWord()
{
    // Both boxes drop the previous word's look before the new draw.
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setSpent(b, false);
        setTextColor(b, paletteColor(Black));
    }
    AttemptColorCode = Black;
    setHighlighted(Command3D1, true);
    setHighlighted(Command3D2, false);
    showAttempt(Command3D1, QString());
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());
    showAttempt(Command3D2, SecondAttemptCaption);

    // The generator is reseeded before StartWord draws.
    Randomize();
    const ScramblerGame::StartOutcome outcome = m_logic.StartWord();
    // When the game has moved to another level, the level buttons and display follow it through
    // the same guarded selection the menus use.
    if (outcome.levelChanged) {
        ShowWordsUsed();
        selectOption(Option3D3[m_logic.currentLevel() - 1]);
        SetLevel(m_logic.currentLevel() - 1);
        // The level's fresh display leaves the first attempt box as a new word needs it.
        setHighlighted(Command3D1, true);
    }
    Panel3D1->setCaption(m_logic.scrambledWord());
    Panel3D15->setBackColor(color(OpenAttemptFrame));
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
    // Start/Next stays disabled until CheckWord ends the word, and Check opens now.
    Command2->setEnabled(false);
    mON->setEnabled(false);
    Command1->setEnabled(true);
    mOChk->setEnabled(true);
    showAttempt(Command3D1, QString());
    // The seconds prompt comes before the timer test, because a rejected answer turns the timer
    // option off.
    if (outcome.askSeconds)
        askTimerSeconds();
    giveFocus(Command3D1);
    if (m_logic.timerActive() > 0) {
        m_logic.StartCountdown();
        // The timer ticks once a second; each tick asks the game for its text, gauge value and
        // whether a check is due.
        Timer1->start(1000);
        Panel3D13->setFloodPercent(100);
        Label3->clear();
    } else {
        Panel3D13->setCaption(QString());
    }
    AttemptColorCode = LightGreen;
    ColorInfoLine();
    Panel3D3->setCaption(m_logic.playerCount() > 1
            ? QStringLiteral("Player %1 Please Type First Attempt").arg(m_logic.currentPlayer())
            : QStringLiteral("Please Type First Attempt"));
    Command2->setText(NextCaption);
    ShowWordsUsed();
    SetOptionTabStops(false);
}

void Form6::askTimerSeconds()
{
    const QString answer = host().inputBox(
        SecondsPrompt, QStringLiteral("Timer Option"), QString(), { -1, -1 }, this);
    // A rejected answer returns the timer option to its first button, index 0.
    if (!m_logic.TakeSecondsAnswer(answer)) {
        selectOption(Option3D2[0]);
        SetTimerOption(0);
        return;
    }
    host().beep();
    Panel3D13->setFloodPercent(100);
}

void Form6::Timer1_Timer()
{
    // A tick that arrives after the word ended, or with no timer active, stops the timer instead
    // of counting.
    if (m_logic.wordOut() != 1 || m_logic.timerActive() <= 0) {
        stopTimer();
        return;
    }
    const ScramblerGame::Tick tick = m_logic.CountdownTick();
    Label3->setText(tick.secondsText);
    // A negative percent leaves the gauge as it is.
    if (tick.gaugePercent >= 0)
        Panel3D13->setFloodPercent(tick.gaugePercent);
    // When the game says a check is due, the boxes are checked as they stand, for the current
    // player.
    if (tick.checkDue)
        CheckWord(m_logic.currentPlayer());
}

void Form6::stopTimer()
{
    Timer1->stop();
}

void Form6::Command3D1_KeyPress(int keyAscii)
{
    // Letters go to an attempt only while a word is out.
    if (keyAscii == 9 || m_logic.wordOut() != 1)
        return;
    const ScramblerGame::TypeResult result = m_logic.TypeLetter(keyAscii);
    if (result == ScramblerGame::TypeResult::Nothing)
        return;
    // On the second attempt, any key the game takes clears the prompt line. A Beep result also
    // beeps but leaves the box's text, which only a Changed result redraws.
    if (m_logic.currentAttempt() == 2)
        Panel3D3->setCaption(QString());
    if (result == ScramblerGame::TypeResult::Beep)
        host().beep();
    if (result != ScramblerGame::TypeResult::Changed)
        return;
    // The box is chosen by the game's current attempt, so this one handler serves both attempt
    // boxes.
    showAttempt(m_logic.currentAttempt() == 1 ? Command3D1 : Command3D2, m_logic.typedAttempt());
}

void Form6::Command3D1_Click()
{
    if (m_logic.wordOut() != 1)
        return;
    // The typed attempt is shown before checking, because CheckWord reads the boxes' captions.
    showAttempt(Command3D1, m_logic.typedAttempt());
    CheckWord(m_logic.currentPlayer());
}

void Form6::Command3D2_Click()
{
    if (m_logic.wordOut() != 1)
        return;
    showAttempt(Command3D2, m_logic.typedAttempt());
    CheckWord(m_logic.currentPlayer());
}

void Form6::Command1_Click()
{
    if (m_logic.wordOut() != 1)
        return;
    // Check reads the boxes as they already show.
    CheckWord(m_logic.currentPlayer());
}

void Form6::showScore(int player)
{
    // player is 1-based, so its panel is at index player - 1.
    Panel3D8[player - 1]->show();
    Panel3D8[player - 1]->setCaption(Str(m_logic.playerScores()[player - 1]));
}

void Form6::CheckWord(int player)
{
    // The attempt is read before m_logic.CheckWord, which may move on to the second attempt; open
    // is the box that was being checked.
    const qint16 attempt = m_logic.currentAttempt();
    const ScramblerGame::CheckOutcome outcome
        = m_logic.CheckWord(Command3D1->text(), Command3D2->text());
    QPushButton *open = attempt == 1 ? Command3D1 : Command3D2;

    if (outcome.result == ScramblerGame::CheckResult::Correct) {
        AttemptColorCode = Blue;
        // A correct attempt turns blue and the info line yellow, each code being set just before
        // its Color call.
        attempt == 1 ? ColorFirstAttempt() : ColorSecondAttempt();
        AttemptColorCode = Yellow;
        ColorInfoLine();
        if (PanelsHidden == 0) {
            Panel3D7->setCaption(QString());
            Panel3D7->show();
        }
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        Panel3D20->hide();
        mOChk->setEnabled(false);
        // With option 0, the player who was right keeps the turn. With option 1, passTurnShown
        // below shows the next player.
        if (m_logic.playerCount() > 1 && m_logic.playerOption() == 0)
            setTurnLine(QStringLiteral("Player %1 Again").arg(player));
        Command1->setEnabled(false);
        stopTimer();
        Command2->setEnabled(true);
        SetOptionTabStops(true);
        mON->setEnabled(true);
        FocusStartButton();
        enableOptions(true);
        // The accuracy bar is updated only for one player, and only once the game has points to
        // measure against.
        if (m_logic.playerCount() == 1 && m_logic.possiblePoints() > 0)
            Panel3D18->setFloodPercent(m_logic.accuracyPercent());
        showScore(player);
        PlayCorrectSound();
        if (m_logic.playerOption() == 1)
            passTurnShown();
        else if (m_logic.playerCount() > 1) {
            Frame1->setEnabled(true);
            mOPO->setEnabled(true);
        }
        return;
    }

    AttemptColorCode = LightRed;
    ColorInfoLine();
    // After a wrong first attempt, the first box is struck and un-highlighted, the frames swap,
    // and focus moves to the empty second box.
    if (outcome.result == ScramblerGame::CheckResult::WrongFirst) {
        AttemptColorCode = Red;
        ColorFirstAttempt();
        Panel3D3->setCaption(QStringLiteral("Incorrect - Please Type Second Attempt"));
        Panel3D15->setBackColor(color(ClosedAttemptFrame));
        Panel3D16->setBackColor(color(OpenAttemptFrame));
        setSpent(Command3D1, true);
        PlayIncorrectSound();
        setHighlighted(Command3D1, false);
        if (HelpDisplayOn == 1)
            Panel3D2->setCaption(m_logic.pickedHelpText());
        // The countdown gauge refills for the second attempt.
        if (m_logic.timerActive() > 0)
            Panel3D13->setFloodPercent(100);
        setHighlighted(Command3D2, true);
        showAttempt(Command3D2, QString());
        placeTop(Panel3D20, 0.62 * pixelsToTwips(Panel3D19->height()));
        giveFocus(Command3D2);
        return;
    }

    // Any other result ends the word: the accuracy is updated, the correct word is revealed,
    // Start/Next reopens and the turn is shown passing.
    if (m_logic.playerCount() == 1 && m_logic.possiblePoints() > 0)
        Panel3D18->setFloodPercent(m_logic.accuracyPercent());
    AttemptColorCode = Red;
    ColorSecondAttempt();
    // open un-highlights whichever box was being checked when the word ended.
    setHighlighted(open, false);
    setSpent(Command3D2, true);
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
    Panel3D3->setCaption(QStringLiteral("SORRY - Both Attempts Incorrect"));
    Panel3D2->setCaption(QStringLiteral("Correct word is: ") + m_logic.pickedWord());
    Panel3D20->hide();
    PlayIncorrectSound();
    stopTimer();
    Command1->setEnabled(false);
    mOChk->setEnabled(false);
    enableOptions(true);
    Command2->setEnabled(true);
    mON->setEnabled(true);
    SetOptionTabStops(true);
    FocusStartButton();
    passTurnShown();
}

void Form6::passTurnShown()
{
    // With a single player there is no turn to show.
    if (m_logic.playerCount() <= 1)
        return;
    Frame1->setEnabled(true);
    mOPO->setEnabled(true);
    setTurnLine(QStringLiteral("Player %1").arg(m_logic.currentPlayer()));
    // Only the current player's name panel is enabled.
    for (int i = 0; i < 4; ++i)
        Panel3D10[i]->setEnabled(i + 1 == m_logic.currentPlayer());
    Panel3D8[m_logic.currentPlayer() - 1]->setEnabled(true);
}

void Form6::ShowWordsUsed()
{
    // The gauge reads its value back from Label2's "N%" text, so the label and the gauge show the
    // same figure.
    Label2->setText(QStringLiteral("%1%").arg(m_logic.wordsUsedPercent()));
    Gauge1->setFloodPercent(ValInt(Label2->text()));
}

void Form6::ColorFirstAttempt()
{
    // This reads AttemptColorCode, so callers set the code first; for example, CheckWord sets Blue
    // before colouring a correct attempt.
    setTextColor(Command3D1, paletteColor(AttemptColorCode));
}

void Form6::ColorSecondAttempt()
{
    setTextColor(Command3D2, paletteColor(AttemptColorCode));
}

void Form6::ColorInfoLine()
{
    Panel3D3->setForeColor(paletteColor(AttemptColorCode));
}
