#pragma once

#include "DiceGame.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

class QLabel;
class QPushButton;

namespace pastimo {
class Panel3D;
}

// The trial window: a die to roll, the last face and the running total.
class TrialDice : public ChromeWindow, public pastimo::SingleInstance<TrialDice>
{
    Q_OBJECT
public:
    // The window's row of the chrome: it is none of the program's windows, so it brings its own.
    static ChromeWindowParams chromeParams();

    void Form_Load() override;
    void Command1_Click();
    void Command1_GotFocus();

    pastimo::Panel3D *SSPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // The menu commands.
    void mOR_Click();
    void mOExit_Click();

private:
    friend class pastimo::SingleInstance<TrialDice>;
    TrialDice();
    void showGame();
    DiceGame m_logic; // the logic is a member
};
