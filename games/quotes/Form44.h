#pragma once

#include "QuotesGame.h"
#include "QuotesWindow.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <QLabel>

#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace pastimo {
class TableGrid;
class Panel3D;
} // namespace pastimo

// A word box or loose word of the boards: a label that reports the mouse, so that words can be
// clicked and dragged.
class WordLabel : public QLabel
{
    Q_OBJECT
public:
    WordLabel(const QString &name, QWidget *parent);

signals:
    void pressed(const QPoint &globalPos);
    void moved(const QPoint &globalPos);
    void released(const QPoint &globalPos, bool inside);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The famous quotes window: a quotation rebuilt from word boxes by clicking, dragging or typing.
// Its rules are the member m_logic; the window shows the game's state and answers what the game
// asks of it (QuotesWindow).
class Form44 : public ChromeWindow, public QuotesWindow, public pastimo::SingleInstance<Form44>
{
    Q_OBJECT
public:
    // The window's row of the chrome (Form44Chrome.cpp).
    static ChromeWindowParams chromeParams();

private:
    friend class pastimo::SingleInstance<Form44>;
    // The tests' one way in besides the controls: the game, and the activity clock, which they
    // move themselves.
    friend struct Form44TestSeam;
    Form44();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Resize() override;
    void applyPanelColor(int slot, const QColor &color, bool fallback = false) override;

    // --- Controls ---------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel1 = nullptr;
    pastimo::Panel3D *Panel3D28 = nullptr;
    pastimo::Panel3D *Panel3D19 = nullptr;
    pastimo::Panel3D *Panel3D1 = nullptr; // upper board
    pastimo::Panel3D *Panel3D20 = nullptr;
    pastimo::Panel3D *Panel3D2 = nullptr; // lower board
    pastimo::Panel3D *Panel3D3 = nullptr;
    pastimo::Panel3D *Panel3D4 = nullptr;
    pastimo::Panel3D *Panel3D5 = nullptr; // the clock
    pastimo::Panel3D *Panel3D6 = nullptr; // Word Entry keys
    pastimo::Panel3D *Panel3D7 = nullptr; // View Errors
    pastimo::Panel3D *Panel3D8 = nullptr;
    pastimo::Panel3D *Panel3D9 = nullptr;
    pastimo::Panel3D *Panel3D10 = nullptr; // selection and result
    pastimo::Panel3D *Panel3D11 = nullptr;
    pastimo::Panel3D *Panel3D12 = nullptr; // report
    pastimo::Panel3D *Panel3D13 = nullptr;
    pastimo::Panel3D *Panel3D14 = nullptr;
    pastimo::Panel3D *Panel3D15 = nullptr;
    pastimo::Panel3D *Panel3D16 = nullptr;
    pastimo::Panel3D *Panel3D17 = nullptr;
    pastimo::Panel3D *Panel3D18 = nullptr;
    pastimo::Panel3D *Panel3D22 = nullptr;
    pastimo::Panel3D *Panel3D23 = nullptr; // hint
    pastimo::Panel3D *Panel3D25 = nullptr; // Display Option
    pastimo::Panel3D *Panel3D26 = nullptr;
    pastimo::Panel3D *Panel3D27 = nullptr;
    std::array<WordLabel *, QuotesGame::LabelCount> Label1Boxes {};
    std::array<WordLabel *, QuotesGame::LabelCount> Label2Words {};
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Text1 = nullptr;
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
    std::array<QPushButton *, 34> Command13 {};
    QPushButton *Command14 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command17 = nullptr;
    QPushButton *Command18 = nullptr;
    QPushButton *Command19 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    QGroupBox *Frame3D2 = nullptr;
    QGroupBox *Frame3D3 = nullptr;
    std::array<QRadioButton *, 2> Option3D1 {};
    std::array<QRadioButton *, 4> Option3D2 {};
    std::array<QRadioButton *, 2> Option3D3 {};
    std::array<QRadioButton *, 3> Option3D4 {};
    pastimo::TableGrid *Grid1 = nullptr;
    pastimo::TableGrid *Grid2 = nullptr;
    QTimer *Timer1 = nullptr;

    QMenu *mOOptMenu = nullptr;
    QAction *mOOpt1 = nullptr;
    QAction *mOOpt2 = nullptr;
    QMenu *mOOpt3Menu = nullptr;
    std::array<QAction *, 6> mOOpt3Items {}; // mOOpt3A3 .. mOOpt3All
    QAction *mODOpt = nullptr;
    QMenu *mOPMenu = nullptr;
    QAction *mOPUp = nullptr;
    QAction *mOPLow = nullptr;
    QMenu *mOMMenu = nullptr;
    QAction *mOMClick = nullptr;
    QAction *mOMDrag = nullptr;
    QMenu *mOWMenu = nullptr;
    std::array<QAction *, 4> mOWItems {}; // mOW1 .. mOW4
    QAction *mOChk = nullptr;
    QAction *mOCon = nullptr;
    QAction *mORep = nullptr;
    QAction *mOEr = nullptr;
    QAction *mOT = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOE = nullptr;
    QAction *mOSO = nullptr;
    QAction *mOExit = nullptr;
    // The Check command: whether it is offered, which the Check menu item and side button 2
    // follow.
    QAction *m_check = nullptr;

    // Runs a step of the game, then shows the boards and controls as they stand.
    void run(const std::function<void()> &step);
    // Shows the game's state in the controls.
    void refresh();
    // The Start/Next/End button, as the button, its menu items and the clock run it.
    void startButtonClick();
    // One tick of the activity clock.
    void Timer1_Timer();
    // The menu commands and what the side toolbar runs.
    void mODOpt_Click();
    void mOChk_Click();
    void mOEr_Click();
    void mOSO_Click();
    void mOExit_Click();
    void mOT_Click();
    void mOW_Click(int index);
    void mOM_Click(int mode);
    // What the game asks of the window.
    pastimo::MsgAnswer tell(QuotesMessage message) override;
    QString ask(QuotesQuestion question, const QString &offered) override;
    void beep() override;
    void play(QuotesSound sound) override;
    void showBusy(bool on) override;
    void pumpEvents() override;
    void showState() override;
    void quoteStateReset() override;
    // The game's commands that the window shows with menu marks and captions of its own.
    void mOOpt1_Click();
    void mOOpt2_Click();
    void chooseWordLength(int row);
    void choosePlaceMode(int mode);
    void markPanelMode(QAction *item, int lengthRow = -1);
    void markPlaceMode(int mode);
    void displayOptionStep(const std::function<void()> &step);
    void reportStep(const std::function<void()> &step);

    void createControls();
    void createBoards(QWidget *parent);
    void createControlStrip(QWidget *parent);
    void createTimerOptions(QWidget *parent);
    void createKeyboard(QWidget *parent);
    void createOverlays(QWidget *parent);
    void createMenus();
    void connectControls();
    void connectEscape();
    void connectWords();
    void applyDesignState();
    void renderBoards();
    void renderAttribution();
    void colorDirections();
    void renderControls();
    void renderButtons();
    void renderOptions();
    void renderPanels();
    void renderMenus();
    void renderGrids();
    void applyFocus();
    QRect scaledRect(int left, int top, int width, int height) const;
    // A colour of the classic 16-colour palette the boards use.
    static QColor paletteColor(int index);
    static constexpr int DesignInfoPanelWidth = 10035;
    void choosePanelColor(int slot);
    void UpdateShowErrorsTooltip();
    void wordPressed(WordLabel *label, const QPoint &globalPos);
    void wordReleased(WordLabel *label, const QPoint &globalPos, bool inside);
    void keyDown(int &keyCode, int shift);
    // The Start/Next/End button's own focus and key steps.
    void Command1_GotFocus();
    void Command1_KeyDown(int &keyCode, int shift);
    void Command1_KeyPress(int &keyAscii);
    // Drag of a box or loose word with the mouse, within the window.
    void beginDrag(QLabel *source, const QPoint &globalPos);
    void moveDrag(const QPoint &globalPos);
    void finishDrag(const QPoint &globalPos);
    void cancelDrag();
    QWidget *controlAt(const QPoint &globalPos) const;
    int boxIndex(const QObject *o) const;
    int wordIndex(const QObject *o) const;

    QLabel *m_dragGhost = nullptr;
    QPointer<QLabel> m_dragSourceLabel;
    // The word or box a press began on that may become a click when let go: not one whose press
    // began a drag or was answered with a message.
    QPointer<QLabel> m_pressed;
    // Messages shown so far, so that a step can tell whether it showed one.
    int m_messagesShown = 0;
    bool m_dragging = false;
    // The game's rules and state; the window turns its events into calls on it.
    QuotesGame m_logic;
    // Set while the controls show the game's state: option buttons selected then run nothing.
    bool m_rendering = false;
};
