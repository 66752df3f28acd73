#pragma once

#include "ScramblerGame.h"
#include "WindowChrome.h"

#include <QPushButton>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

namespace pastimo {
class Panel3D;
}

// An attempt box of the word scrambler: a button that shows the letters typed on it. Enter
// clicks it (the attempt is checked); every other key, Space included, is a typed character.
class AttemptButton : public QPushButton
{
    Q_OBJECT
public:
    AttemptButton(const QString &objectName, const QString &caption, QWidget *parent);

    // The box taking the typing is highlighted; a box whose attempt was wrong is marked spent.
    bool highlighted() const { return m_highlight; }
    void setHighlighted(bool on);
    bool spent() const { return m_spent; }
    void setSpent(bool on);
    void setTextColor(const QColor &color);

signals:
    // The runtime's key code of the typed character (Backspace 8, Tab 9).
    void keyTyped(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void applyLook();
    bool m_highlight = false;
    bool m_spent = false;
    QColor m_text = Qt::black;
};

// The word scrambler window.
class Form6 : public ChromeWindow, public ScramblerGame
{
    Q_OBJECT
public:
    // The one instance, created on first use and kept.
    static Form6 *instance();
    // Drops the one instance (tests start each case with a new window).
    static void destroyInstance();

    // The window's own values.
    qint16 HelpDisplayOn = 0;
    qint16 PanelsHidden = 0;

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
    AttemptButton *Command3D1 = nullptr;
    AttemptButton *Command3D2 = nullptr;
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

public slots:
    void mOC_Click();
    void mOChk_Click();
    void mOHD_Click();
    void mOV_Click();
    void mOSO_Click();
    void mOExit_Click();
    void mOT_Click();
    void mOS_Click();
    void mON_Click();

private:
    Form6();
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
    // A menu choice of an option: the button is selected under the guard, then the setter runs.
    void mirrorOption(QRadioButton *button, const std::function<void()> &setter);
    void showScore(int player);
    void setTurnLine(const QString &text);
};
