#pragma once

#include "CrosswordGame.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QPointer>
#include <QVariant>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace pastimo {
class Panel3D;
}

// One of the shapes that draw the smiling face: a filled oval, with or without a border.
class CrosswordShape : public QWidget
{
    Q_OBJECT
public:
    CrosswordShape(
        const QString &objectName, qint64 fillColor, int borderWidth, bool circle, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    int m_border;
    bool m_circle;
};

// The crossword puzzle window. It holds the game (rules and state, no widgets) as a member,
// shows what the game holds and changes it only through the game's named steps.
class Form25 : public ChromeWindow, public pastimo::SingleInstance<Form25>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form25Chrome.cpp).
    static ChromeWindowParams chromeParams();

    // The chrome's steps of the window: loading, activation, unloading.
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    friend class pastimo::SingleInstance<Form25>;
    friend struct Form25TestSeam;

    // --- Event steps of the window, bound to its controls and menu commands ---------------
    void Command1_Click();
    void Command1_GotFocus();
    void Command1_LostFocus();
    void Command2_Click();
    void Command2_GotFocus();
    void Command3_Click();
    void Command3_GotFocus();
    void Command4_Click();
    void Command4_GotFocus();
    void Command5_Click();
    void Command5_GotFocus();
    void Command6_Click();
    void Command7_Click();
    void Command7_GotFocus();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Option3D2_Click(int index);

    void List1_Click();
    void List2_Click();
    void List1_GotFocus();
    void List2_GotFocus();
    void List1_KeyPress(int keyAscii);
    void List2_KeyPress(int keyAscii);
    // A click on a cell or on its letter.
    void Panel3D14_Click(int index);

    void Command3D1_Click();
    void Command3D1_GotFocus();
    void Command3D1_KeyPress(int keyAscii);
    void Command3D1_KeyDown(int keyCode, int shift);

    // --- Procedures -----------------------------------------------------------------------
    // Clears the window state and the shared words the window uses.
    void ResetPuzzleState();
    // Lays the grid out for a level: 1 is Level 2, any other value Level 1.
    void SetPuzzleLevel(const QVariant &level);
    void LoadRandomPuzzle();
    void SelectWordAtCell(int index);
    void HighlightSelectedWord();
    void WarnNotStarted();
    void DeselectClueLists();
    void FocusWordEntry();
    void FocusUsePuzzle();
    void EnterWordKey(int key);
    void PlaceWordInGrid();
    void ResetAfterPuzzle();
    void DisableAllTabStops();
    void SetListTabStops();
    void SetCommandTabStops();
    void SetResultPanelsVisible();
    // Takes the check results off the window when they are up.
    void ClearCheckDisplay();
    void ToggleWordHelpOptionCheck();

    // The selected row of a clue list, or -1.
    static int selectedRow(const QListWidget *list);

    // The menu commands.
    void mOPL1_Click();
    void mOPL2_Click();
    void mOChk_Click();
    void mOW_Click();
    void mOWH_Click();
    void mOUse_Click();
    void mONew_Click();
    void mOS_Click();
    void mON_Click();
    void mOEnd_Click();
    void mOExit_Click();

    // --- Controls -------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr;
    std::array<pastimo::Panel3D *, 7> Panel3D3 {};
    pastimo::Panel3D *Panel3D4 = nullptr;
    std::array<pastimo::Panel3D *, 2> Panel3D7 {};
    pastimo::Panel3D *Panel3D8 = nullptr;
    pastimo::Panel3D *Panel3D11 = nullptr;
    pastimo::Panel3D *Panel3D12 = nullptr;
    std::array<pastimo::Panel3D *, CrosswordGame::CellCount> Panel3D14 {};
    std::array<pastimo::Panel3D *, 3> Panel3D15 {};
    pastimo::Panel3D *Panel3D16 = nullptr;
    pastimo::Panel3D *Panel3D19 = nullptr;
    pastimo::Panel3D *Panel3D20 = nullptr;
    pastimo::Panel3D *Panel3D21 = nullptr;
    pastimo::Panel3D *Panel3D23 = nullptr;
    pastimo::Panel3D *Panel3D24 = nullptr;
    pastimo::Panel3D *Panel3D27 = nullptr;
    std::array<CrosswordShape *, 6> Shapes {}; // Shape1 to Shape6
    std::array<QLabel *, CrosswordGame::CellCount> Label3 {};
    std::array<QLabel *, 4> Label1 {};
    QLabel *Label5 = nullptr;
    QLabel *Label9 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *Command3D1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command11 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    std::array<QRadioButton *, 2> Option3D1 {};
    std::array<QRadioButton *, 2> Option3D2 {};

    QAction *mOBP = nullptr;
    QAction *mOBPSeparator = nullptr;
    QMenu *mOPLMenu = nullptr;
    QAction *mOPL = nullptr; // the "Puzzle &Level" submenu's item
    QAction *mOPL1 = nullptr;
    QAction *mOPL2 = nullptr;
    QAction *mOChk = nullptr;
    QAction *mOW = nullptr;
    QAction *mOWH = nullptr;
    QAction *mOUse = nullptr;
    QAction *mONew = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOEnd = nullptr;
    QAction *mOExit = nullptr;
    // The Word Help command: whether it is offered, which the Word Help button, its menu item
    // and side button 2 follow.
    QAction *m_wordHelp = nullptr;

    Form25();
    void createControls();
    void createRightColumn(QWidget *parent);
    void createMessagePanel(QWidget *parent);
    void createWordHelpPanel(QWidget *parent);
    void createInfoPanel(QWidget *parent);
    void createGrid(QWidget *parent);
    void createFace(QWidget *parent);
    void createMenus();
    void applyTabOrder();
    void connectControls();
    void applyDesignState();

    // Shows the cells of the game in the cell panels and letter labels.
    void showCells();
    // A square reads as what it is: a black square, or the words through it and its letter
    // ("1 Across, 1 Down, letter C", "3 Across, empty"), and what its colour marks.
    void readCell(int index);
    // The entry button's caption: the typed word, which a screen reader reads after the
    // button's name.
    void setEntryCaption(const QString &word);
    void ListClick(int direction);
    void ListGotFocus(int direction);
    QListWidget *listOf(int direction) const;
    // Selects a clue (a position from 0; the same position again selects nothing new).
    void selectRow(QListWidget *list, int row);
    bool shown(const QWidget *control) const;
    void showCheckResults(const CrosswordGame::CheckOutcome &outcome);
    void hideCheckResults();
    bool checkSolvedPath();

    CrosswordGame m_logic;
    bool m_checkRunning = false;
    std::array<CrosswordCell, CrosswordGame::CellCount> m_shownCells;
    std::array<bool, CrosswordGame::CellCount> m_cellShownOnce {};
};
