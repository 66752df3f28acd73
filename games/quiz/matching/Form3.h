#pragma once

#include "MatchingGame.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QHash>
#include <QRect>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace pastimo {
class TableGrid;
class Panel3D;
} // namespace pastimo

// The matching game window: a memory game of 10 pairs (Level 1) or 18 pairs (Level 2) of
// cards showing family names, built-in words or pictures, for one to four players.
class Form3 : public ChromeWindow, public pastimo::SingleInstance<Form3>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form3Chrome.cpp).
    static ChromeWindowParams chromeParams();

    static constexpr int CardCount = MatchingGame::MaxCards;

private:
    friend class pastimo::SingleInstance<Form3>;
    // The tests' one way in besides the controls: the game, and a card's click.
    friend struct Form3TestSeam;
    Form3();

    // --- Event steps ------------------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    void Command1_Click(); // Exit
    void Command2_Click(); // Start
    void Command4_Click(); // Performance Report
    void Command5_Click(); // Close the report
    void cmdCommand_Click(int index);
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void Option3D3_Click(int index);

    // --- Procedures -------------------------------------------------------------------------
    void SetPlayers(int index);
    void SetExchangeMode(int index);
    void SetWordSource(int index);
    void EnableOptionMenus(bool enabled);
    void SetStatusColor();
    void ShowCardFace(int index);
    void ShowTries();
    void ShowAccuracy();
    void FocusStartButton();
    void ToggleReportMenu();
    void CheckPlayersMenu();
    void CheckExchangeMenu();

    // The menu commands.
    void mOC_Click();
    void mONames_Click();
    void mOSO_Click();
    void mOExit_Click();

    // The game's rules and state.
    MatchingGame m_logic;

    // --- Controls ---------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr;
    std::array<pastimo::Panel3D *, CardCount> Panel3D6 {};
    std::array<QPushButton *, CardCount> cmdCommand {};
    std::array<QLabel *, CardCount> Image2 {};
    std::array<QLabel *, CardCount> Label2 {};
    pastimo::Panel3D *Panel3D10 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr; // status
    pastimo::Panel3D *Panel3D4 = nullptr; // turn message
    std::array<pastimo::Panel3D *, 5> Panel3D3 {}; // players 1 to 4, accuracy
    std::array<pastimo::Panel3D *, 4> Panel3D9 {}; // scores
    pastimo::Panel3D *Panel3D11 = nullptr; // accuracy gauge
    pastimo::Panel3D *Panel3D5 = nullptr;
    QGroupBox *SSFrame1 = nullptr;
    QWidget *Frame1 = nullptr;
    std::array<QRadioButton *, 4> Option3D1 {};
    pastimo::Panel3D *Panel3D7 = nullptr;
    pastimo::Panel3D *Panel3D8 = nullptr;
    std::array<QGroupBox *, 3> Frame3D1 {}; // 1 Exchange, 2 Files
    std::array<QRadioButton *, 3> Option3D2 {};
    std::array<QRadioButton *, 3> Option3D3 {};
    pastimo::Panel3D *Panel3D19 = nullptr; // match notice
    QLabel *Image1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    pastimo::Panel3D *Panel3D18 = nullptr; // performance report
    pastimo::TableGrid *Grid1 = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *Label1 = nullptr;

    QAction *mOC = nullptr;
    QAction *mONames = nullptr;
    QMenu *mOEx = nullptr;
    QAction *mOExNone = nullptr;
    QAction *mOExSome = nullptr;
    QAction *mOExAll = nullptr;
    QMenu *mON = nullptr;
    QAction *mONCom = nullptr;
    QAction *mONFam = nullptr;
    QAction *mONPic = nullptr;
    QMenu *mOP = nullptr;
    std::array<QAction *, 4> mOPn {}; // mOP1 to mOP4
    QAction *mOPR = nullptr;
    QAction *mOS = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;

    void createControls();
    void createBoard();
    void createControlPanel();
    void createReport();
    void createMenus();
    void connectControls();
    void recordDesignPlaces();
    void applyDesignState();
    void SetupLevelOne();
    void LayoutLevelOneControls();
    void SetupLevelTwo();
    void layoutActivation();
    void placePlayerPanels();
    void ResetScoreboard();
    void showMatch();
    void showMiss();
    void passTurn();
    void endGame();
    void setGameToolsEnabled(bool enabled);
    void setTopGameToolsEnabled(bool enabled);
    void mOPR_Click();
    void selectOption(QRadioButton *option);
    void showPicture(int position, int picture);
    // A card's back: its caption shows the card's access key underlined.
    void setCardBack(int position, const QString &caption);
    // Alt and a card's letter or digit turn that card, unless a menu or a control of the window
    // has that access key (those come first); true when a card took the key.
    bool pressCardByAccessKey(int keyCode);
    // A card turned face down again tells a screen reader nothing of its face.
    void hideCardFace(int position);
    void showMatchNotice();
    QPushButton *cancelButton() const;

    bool m_choosingByCode = false;
    QPushButton *m_cancel = nullptr;
    // Every control's designed place, which each loading starts from (the levels, the activation
    // and the elastic layout move and size them while the window is open).
    QHash<QWidget *, QRect> m_designPlaces;
};
