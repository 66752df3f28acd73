#pragma once

#include "AnswerChoices.h"
#include "QuestionBank.h"
#include "SingleInstance.h"
#include "TicTacToeBoard.h"
#include "WindowChrome.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pastimo {
class Panel3D;
}

// The knowledge tic-tac-toe window.
class Form9 : public ChromeWindow, public pastimo::SingleInstance<Form9>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form9Chrome.cpp).
    static ChromeWindowParams chromeParams();

private:
    friend class pastimo::SingleInstance<Form9>;
    // The tests' one way in besides the controls: the board, the question on show, the option
    // state the steps keep, and a square dealt a topic of their choosing.
    friend struct Form9TestSeam;
    Form9();

    // --- Event steps of the window --------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // --- The game -------------------------------------------------------------------------
    void Command2_Click(); // Start
    void Command1_Click(); // Exit
    void SSPanel1_Click(int index); // a square
    void Panel3D4_Click(int index); // an answer panel
    void Panel3D7_Click(); // the correct-answer panel
    void Command4_Click(int index); // Yes, No
    // The answer keys A to D while the Exit button has the focus.
    void Command1_KeyDown(int keyCode, int shift);
    void CheckAnswer(int index);
    void CheckForWinner();
    void DealTopics();

    // --- Options --------------------------------------------------------------------------
    void Option3D3_Click(int index); // answer mode
    void Option3D1_Click(int index); // question level
    void Option3D2_Click(int index); // topic dealing
    void EnableDifficultyFrame();
    void ResetQuizOptions();
    void ResetGameState();

    // --- Messages -------------------------------------------------------------------------
    void ShowLevelExhaustedNotice(int tenTimesLevel);
    void ShowClickToContinue();
    void ShowSelectYesNo();

    // The menu commands.
    void mOC_Click();
    void mOSO_Click();
    void mOExit_Click();

    // --- State ----------------------------------------------------------------------------
    TicTacToeBoard m_logic;
    QuestionBank Bank;
    AnswerChoices Choices;
    qint16 AnswerClicks = 0;
    qint16 QuestionShown = 0;
    qint16 AnswerJudged = 0;
    qint16 ComputerTopic = 0;
    qint16 QuestionLevel = 0;
    qint16 ComputerSelectsLevel = 0;
    qint16 AnswerMode = 0;
    qint16 QuestionTypeCode = 0;

    // --- Controls -------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel5 = nullptr; // the panel that holds everything
    pastimo::Panel3D *Panel3D1 = nullptr; // the game panel
    std::array<pastimo::Panel3D *, 9> SSPanel1 {}; // the squares
    pastimo::Panel3D *SSPanel2 = nullptr; // whose turn, or the result
    pastimo::Panel3D *SSPanel3 = nullptr; // "Wins"
    std::array<QLabel *, 3> Label1 {}; // win counters
    std::array<QLabel *, 3> Label3 {}; // "X", "O", "Cat"
    pastimo::Panel3D *Panel3D3 = nullptr; // question
    QLabel *Label2 = nullptr; // a long question
    std::array<pastimo::Panel3D *, 4> Panel3D4 {}; // answers A to D
    pastimo::Panel3D *Panel3D5 = nullptr; // result
    pastimo::Panel3D *Panel3D7 = nullptr; // correct answer (mode None)
    pastimo::Panel3D *Panel3D12 = nullptr;
    pastimo::Panel3D *Panel3D13 = nullptr;
    pastimo::Panel3D *SSPanel4 = nullptr;
    QGroupBox *Frame3D3 = nullptr; // "&Question Difficulty"
    QGroupBox *Frame3D1 = nullptr; // "Question &Level"
    QGroupBox *SSFrame1 = nullptr; // "Question &Topics"
    std::array<QRadioButton *, 2> Option3D3 {};
    std::array<QRadioButton *, 5> Option3D1 {};
    std::array<QRadioButton *, 2> Option3D2 {};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<QPushButton *, 2> Command4 {};
    QFrame *Frame1 = nullptr; // holds the system colour
    QLabel *Image2 = nullptr;

    QAction *mOC = nullptr;
    QAction *mOI = nullptr;
    QAction *mOBP = nullptr;
    QMenu *mOQ1Menu = nullptr;
    QAction *mOQ1 = nullptr;
    QAction *mOQ1M = nullptr;
    QAction *mOQ1N = nullptr;
    QMenu *mOQ2Menu = nullptr;
    QAction *mOQ2 = nullptr;
    std::array<QAction *, 5> mOQ2Items {}; // mOQ210, mOQ220, mOQ230, mOQ240, mOQ2Com
    QMenu *mOTMenu = nullptr;
    QAction *mOT = nullptr;
    QAction *mOTO = nullptr;
    QAction *mOTB = nullptr;
    QAction *mOS = nullptr;
    QAction *mOY = nullptr;
    QAction *mONo = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;

    void createControls();
    void createBoard(QWidget *parent);
    void createQuestionArea(QWidget *parent);
    void createOptions(QWidget *parent);
    void createMenus();
    void connectControls();
    void applyDesignState();
    bool loadQuestionFiles();

    // Board display.
    void showSquares();
    void showTurn();
    void showCounters();
    QColor normalBack() const;
    void releaseSquare();
    void reopenOptions();
    void setOptionsEnabled(bool enabled);
    void showQuestion();
    // Draws a question for the square; false when none can be asked in this answer mode.
    bool drawQuestion(int square);
    void abandonQuestion();
    bool questionOpen() const;
    void setAnswerLook(int slot, int back, int fore, bool emphasis);
    void check(QAction *checked, std::initializer_list<QAction *> group);
    void selectOption(QRadioButton *option);

    bool m_noDropShown = false;
};
