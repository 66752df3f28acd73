#include "TrialDice.h"

#include "ControlEvents.h"
#include "Controls.h"
#include "Panel3D.h"

#include <QLabel>
#include <QPushButton>

using namespace pastimo;

TrialDice::TrialDice()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(QStringLiteral("Trial Dice"));
    // Twips rectangles: left, top, width, height. The objectName is the control's own name.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 1200, 900, 4800, 2400 });
    Label1 = makeLabel(QStringLiteral("Label1"), SSPanel1, { 240, 240, 4320, 600 }, {},
        controlFont(QStringLiteral("Arial"), 14, true));
    Label1->setAccessibleName(QStringLiteral("Last roll"));
    Label2 = makeLabel(QStringLiteral("Label2"), SSPanel1, { 240, 960, 4320, 450 });
    Label2->setAccessibleName(QStringLiteral("Total"));
    Command1 = makeButton(
        QStringLiteral("Command1"), SSPanel1, { 240, 1680, 1500, 450 }, QStringLiteral("&Roll"));
    Command2 = makeButton(
        QStringLiteral("Command2"), SSPanel1, { 3060, 1680, 1500, 450 }, QStringLiteral("E&xit"));

    // The Options menu mO is the chrome's; each command is one line: its item, named and
    // captioned, and the step it runs.
    QAction *mOR
        = addMenuCommand(mO, QStringLiteral("mOR"), QStringLiteral("&Roll"), &TrialDice::mOR_Click);
    QAction *mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &TrialDice::mOExit_Click);

    onClick(Command1, [this] { Command1_Click(); });
    onGotFocus(Command1, [this] { Command1_GotFocus(); });
    onClick(Command2, [this] { mOExit_Click(); });
    // The side buttons stand for their menu items; the Exit command is the window's.
    bindCommands<TrialDice>({ { 1, mOR }, { 2, mOExit } }, &TrialDice::mOExit_Click);
}

void TrialDice::Form_Load()
{
    // Unloading keeps the fields: a new loading starts a new game.
    m_logic.Reset();
    showGame();
}

void TrialDice::Command1_Click()
{
    m_logic.Roll();
    showGame();
}

void TrialDice::Command1_GotFocus()
{
    setStatusText(QStringLiteral("Click Roll to roll the die"));
}

void TrialDice::mOR_Click()
{
    Command1_Click();
}

void TrialDice::mOExit_Click()
{
    Unload();
}

void TrialDice::showGame()
{
    Label1->setText(m_logic.Face == DiceGame::NotRolled
            ? QString()
            : QStringLiteral("You rolled %1").arg(m_logic.Face));
    Label2->setText(QStringLiteral("Total %1 in %2 rolls").arg(m_logic.Total).arg(m_logic.Rolls));
}
