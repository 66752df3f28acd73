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
    // The window's row of the chrome (TrialDiceChrome.cpp).
    static ChromeWindowParams chromeParams();
    // The key the window is registered and opened by: no top-toolbar button is the trial
    // window's, so it has a key of its own, above the toolbar's twenty.
    static constexpr int RegistryKey = 101;

private:
    friend class pastimo::SingleInstance<TrialDice>;
    // The tests' one way in besides the controls: they read the game there.
    friend struct TrialDiceTestSeam;
    TrialDice(); // only instance() makes the window

    // The window's event steps: the chrome runs Form_Load, the controls and menu items the
    // others.
    void Form_Load() override;
    void Command1_Click();
    void Command1_GotFocus();

    // The menu commands.
    void mOR_Click();
    void mOExit_Click();

    void showGame();

    // The controls, named as the window's design names them; tests find them by these names.
    pastimo::Panel3D *SSPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    DiceGame m_logic; // the logic is a member, named m_logic in every window
};
