#pragma once

#include "ScramblerGame.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QPushButton>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace pastimo {
class Panel3D;
}

// The word scrambler window.
class Form6 : public ChromeWindow, public pastimo::SingleInstance<Form6>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form6Chrome.cpp).
    static ChromeWindowParams chromeParams();

private:
    friend class pastimo::SingleInstance<Form6>;
    // The tests' one way in besides the controls: the game, the View Panels value, the clock's
    // tick and the panel picture's step.
    friend struct Form6TestSeam;
    Form6();

    // --- Event steps of the window --------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D1_KeyPress(int keyAscii);
    void Command3D2_KeyPress(int keyAscii) { Command3D1_KeyPress(keyAscii); }
    void Check3D1_Click();
    void Check3D2_Click();
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void Option3D3_Click(int index);
    void Option3D4_Click(int index);
    void Timer1_Timer();

    // --- Procedures -----------------------------------------------------------------------
    void InitActivity();
    void ResetToStart();
    void ClearGameState();
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetLevel(int index);
    void SetPlayerOption(int index);
    void SetOptionTabStops(bool on);
    void FocusStartButton();
    void ClearPlayerMenuChecks();
    void ClearLevelMenuChecks();
    void LoadPanelPicture();
    void PickAndShowWord();
    void CheckWord(int player);
    void ShowWordsUsed();
    void ColorFirstAttempt();
    void ColorSecondAttempt();
    void ColorInfoLine();

    // The menu commands.
    void mOC_Click();
    void mOChk_Click();
    void mOHD_Click();
    void mOV_Click();
    void mOSO_Click();
    void mOExit_Click();
    void mOT_Click();
    void mOS_Click();
    void mON_Click();
    // The option menu items: each selects its option button and runs the option's setter.
    void mOPl_Click(int index);
    void mOPOUntil_Click();
    void mOPONext_Click();
    void mOL_Click(int index);

    // The game: the level lists, the word out, the attempts, players, scores and countdown.
    ScramblerGame m_logic;

    // The window's own values.
    qint16 HelpDisplayOn = 0;
    qint16 PanelsHidden = 0;
    // The colour number the attempt boxes and the information line are next painted in.
    qint16 AttemptColorCode = 0;

    // --- Controls -------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr;
    pastimo::Panel3D *Panel3D3 = nullptr;
    pastimo::Panel3D *Panel3D4 = nullptr;
    pastimo::Panel3D *Panel3D5 = nullptr;
    std::array<pastimo::Panel3D *, 5> Panel3D6 {};
    pastimo::Panel3D *Panel3D7 = nullptr;
    std::array<pastimo::Panel3D *, 4> Panel3D8 {};
    std::array<pastimo::Panel3D *, 4> Panel3D10 {};
    pastimo::Panel3D *Panel3D13 = nullptr;
    pastimo::Panel3D *Panel3D15 = nullptr;
    pastimo::Panel3D *Panel3D16 = nullptr;
    pastimo::Panel3D *Panel3D17 = nullptr;
    pastimo::Panel3D *Panel3D18 = nullptr;
    pastimo::Panel3D *Panel3D19 = nullptr;
    pastimo::Panel3D *Panel3D20 = nullptr;
    pastimo::Panel3D *Gauge1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QPushButton *Command3D1 = nullptr;
    QPushButton *Command3D2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QCheckBox *Check3D1 = nullptr;
    QCheckBox *Check3D2 = nullptr;
    std::array<QGroupBox *, 3> Frame3D1 {};
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 4> Option3D1 {};
    std::array<QRadioButton *, 2> Option3D2 {};
    std::array<QRadioButton *, 6> Option3D3 {};
    std::array<QRadioButton *, 2> Option3D4 {};
    QTimer *Timer1 = nullptr;

    QAction *mOC = nullptr;
    QAction *mOPl = nullptr;
    std::array<QAction *, 4> mOPlN {}; // mOPl1 .. mOPl4
    QAction *mOPO = nullptr;
    QAction *mOPOUntil = nullptr;
    QAction *mOPONext = nullptr;
    QAction *mOL = nullptr;
    std::array<QAction *, 6> mOLN {}; // mOL1 .. mOL6
    QAction *mOChk = nullptr;
    QAction *mOT = nullptr;
    QAction *mOHD = nullptr;
    QAction *mOV = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;

    void createControls();
    void createPlayArea(QWidget *parent);
    void createOptionsArea(QWidget *parent);
    void createScoreBoard(QWidget *parent);
    void createMenus();
    void connectControls();
    void applyTabOrder();
    void applyDesignState();
    void applyColorGroups();
    void placeScorePanels();
    void askTimerSeconds();
    void passTurnShown();
    void enableOptions(bool on);
    void returnFocus();
    void stopTimer();
    // Selects an option button from code: its click finds the guard and only clears it.
    void selectOption(QRadioButton *button);
    void showScore(int player);
    // The attempt boxes' look, kept as their properties "highlighted", "spent" and "textColor":
    // the box taking the typing is highlighted; a box whose attempt was wrong is spent.
    void setHighlighted(QPushButton *box, bool on);
    void setSpent(QPushButton *box, bool on);
    void setTextColor(QPushButton *box, const QColor &color);
    void setTurnLine(const QString &text);
};
