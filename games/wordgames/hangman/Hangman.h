#pragma once

#include "HangmanGame.h"
#include "SingleInstance.h"
#include "WindowChrome.h"

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pastimo {
class Panel3D;
}

// A shape of the gallows, the figure or the grave: a filled rectangle or oval, with or without
// a black border. Clicks pass through it to the panel it lies on.
class HangmanShape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, Oval };
    HangmanShape(
        const QString &objectName, Kind kind, const QColor &fill, int border, QWidget *parent);
    QColor fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_fill;
    int m_border;
};

// The hangman window.
class Hangman : public ChromeWindow, public pastimo::SingleInstance<Hangman>
{
    Q_OBJECT
public:
    // The window's row of the chrome (HangmanChrome.cpp).
    static ChromeWindowParams chromeParams();

    // How long the two animations take (their step counts are fixed).
    static constexpr int DropSteps = 4518;
    static constexpr int DropMilliseconds = 2000;
    static constexpr int WalkSteps = 3600;
    static constexpr int WalkMilliseconds = 2500;

private:
    friend class pastimo::SingleInstance<Hangman>;
    // The tests' one way in besides the controls: the game, the word drawn, the level's used
    // words, and where the figure and the rope stand.
    friend struct HangmanTestSeam;
    Hangman();

    // --- Event steps of the window --------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // Exit: the colour question (while colours changed) comes with the unload.
    void Command1_Click();
    // Start/Next: a new word.
    void Command2_Click();
    // One letter guess, from the letter button A + index or the keyboard; letters typed while
    // it runs are guessed after it, in the order typed.
    void GuessLetter(int index);
    // A typed character: a small letter a to z guesses that letter. Typed while a guess
    // runs (the keyboard waits through its pauses), it is kept for when that guess ends.
    void Form_KeyPress(int keyAscii);
    void Option3D1_Click(int index);
    void SSOption1_Click(int index);
    void mOW1_Click(int index);
    // A click on the level banner hides it.
    void SSPanel15_Click();

    // --- Procedures -----------------------------------------------------------------------
    void FillWordLists();
    void ClearWordLists();
    // The "Word Usage" notice: every word of the level (1..5) was given out, and its cycle
    // begins again.
    void ShowWordUsageReset(int level);
    void PromptForLetter();
    void WordLost();
    void WordWon();
    void EnableAfterWord();
    void ClearWordLevelChecks();

    // --- Panel colours ----------------------------------------------------------------------
    // A panel colour equal to the gallows' colour would hide the gallows.
    bool panelColorConflicts(int slot, const QColor &candidate) const override;
    void applyPanelColor(int slot, const QColor &color, bool fallback = false) override;

    // The menu commands.
    void mOC_Click();
    void mOSND_Click();
    void mOE_Click();
    void mOS_Click();
    void mON_Click();
    void mOHO_Click();
    void mOHR_Click();

    // The game: word lists, cycles, guesses and counters.
    HangmanGame m_logic;

    // --- Controls -------------------------------------------------------------------------
    pastimo::Panel3D *SSPanel19 = nullptr; // the InfoPanel
    pastimo::Panel3D *Panel3D1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    pastimo::Panel3D *SSPanel15 = nullptr; // LevelBanner
    pastimo::Panel3D *Panel3D6 = nullptr;
    pastimo::Panel3D *SSPanel16 = nullptr; // GuessedLetterPanel
    std::array<QPushButton *, HangmanGame::LetterCount> SSCommand1 {};
    std::array<pastimo::Panel3D *, HangmanGame::SlotCount> SSPanel3 {};
    pastimo::Panel3D *Panel3D13 = nullptr;
    QGroupBox *Frame3D1 = nullptr;
    std::array<QRadioButton *, 6> Option3D1 {};
    pastimo::Panel3D *SSPanel11 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> SSOption1 {};
    pastimo::Panel3D *SSPanel9 = nullptr;
    pastimo::Panel3D *SSPanel12 = nullptr;
    pastimo::Panel3D *SSPanel13 = nullptr;
    pastimo::Panel3D *SSPanel14 = nullptr;
    pastimo::Panel3D *SSPanel8 = nullptr; // GuessBanner
    pastimo::Panel3D *SSPanel7 = nullptr;
    pastimo::Panel3D *SSPanel2_1 = nullptr; // the base, SSPanel2 (1)
    pastimo::Panel3D *SSPanel1 = nullptr; // FigurePanel
    pastimo::Panel3D *SSPanel18 = nullptr; // the rope's strip
    HangmanShape *Line1 = nullptr; // the rope
    pastimo::Panel3D *SSPanel10 = nullptr; // the thank-you panel
    pastimo::Panel3D *SSPanel4 = nullptr; // the grave
    pastimo::Panel3D *SSPanel5 = nullptr;
    pastimo::Panel3D *SSPanel6 = nullptr;
    std::array<HangmanShape *, 3> Gallows {}; // Shape1 to Shape3
    std::array<HangmanShape *, 16> FigureShapes {}; // Shape5 to Shape20
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;

    QMenu *mOWMenu = nullptr;
    QMenu *mOHMenu = nullptr;
    QAction *mOC = nullptr;
    QAction *mOW = nullptr;
    std::array<QAction *, 6> mOW1 {};
    QAction *mOH = nullptr;
    QAction *mOHO = nullptr;
    QAction *mOHR = nullptr;
    QAction *mOS = nullptr;
    QAction *mON = nullptr;
    QAction *mOSND = nullptr;
    QAction *mOE = nullptr;

    // The shapes of a figure part (1..9).
    QList<HangmanShape *> partShapes(int part) const;
    // The rope's end, in twips below the top of its strip.
    int ropeEnd() const { return m_ropeEnd; }
    // The figure panel's place, in twips inside the figure area.
    QPoint figurePosition() const { return { m_figureLeft, m_figureTop }; }

    void createControls();
    void createLetterBoard(QWidget *parent);
    void createOptions(QWidget *parent);
    void createFigureArea(QWidget *parent);
    void createGrave(QWidget *parent);
    void createMenus();
    void connectControls();
    void applyDesignState();

    // Selects an option button from code; its click handling runs even when it was selected.
    void selectOption(QRadioButton *option, const std::function<void()> &handler);
    void setBanner(int paletteColor, const QString &text);
    void setGuessColor(int paletteColor);
    QPointF figureScale() const;
    void moveFigure(int left, int top);
    void setRopeEnd(int y);
    void setLetterButtonColor(int index, int paletteColor);

    // Processes pending events; false when the window was closed meanwhile (or opened anew),
    // so that the running step stops without touching it.
    bool pump(int load);
    bool stillOpen(int load) const;
    // Moves on over a fixed number of steps, paced by the clock over the given time, with
    // pending events processed after each step; false when the window was closed.
    bool animate(int steps, int milliseconds, int load, const std::function<void(int)> &step);
    void showMiss(const HangmanMissPass &pass, int load, bool &stopped);
    // The steps of one guess.
    void guessOnce(int index);

    // Letters typed while a guess of the opening `m_guessLoad` runs (-1: none runs), waiting
    // for their turn.
    int m_guessLoad = -1;
    QList<int> m_typedAhead;

    int m_figureLeft = 0;
    int m_figureTop = 0;
    int m_ropeEnd = 0;
    int m_keyShift = 0; // Shift, Ctrl and Alt of the key being typed
};
