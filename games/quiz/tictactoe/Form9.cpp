/*
 * Runs a quiz version of tic-tac-toe: each square carries a topic, and the player on turn takes a
 * square only by answering a question drawn for it. Form_Load resets the controls, loads the
 * question files and selects the default options. Start opens the board. SSPanel1_Click draws and
 * shows a question. CheckAnswer (multiple choice), or Panel3D7_Click followed by Command4_Click
 * (the players judge their own answer), then scores it into m_logic, and CheckForWinner ends the
 * game. The game's phase is read back from the controls themselves: the Start button's enabled
 * state, the current square's inset bevel and the question panel's idle caption.
 */
#include "Form9.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "Host.h"
#include "Panel3D.h"
#include "Random.h"
#include "StatusBar.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using namespace pastimo;
using namespace Cordane1;

namespace {

// Shown on the window's title bar.
const QString Caption = QStringLiteral("Tic-Tac-Toe");
// Panel3D3 showing exactly this caption means no question is open; Panel3D4_Click and
// Panel3D7_Click test for it, so it must be restored whenever a question is closed or cleared.
const QString QuestionIdle = QStringLiteral("Questions Will Be Displayed in This Panel");
const QString ResultIdle = QStringLiteral("Additional Information Displayed Here");
const QString ShowAnswerPrompt
    = QStringLiteral("(Click Here or Press D to Display Correct Answer)");
const QString CorrectAnswerIs = QStringLiteral("The Correct Answer Is:");
// Carriage return, used as the line break inside panel captions.
const QChar CR = QChar(13);
// The four pieces are spread over answer panels A to D, so the idle text reads across the
// two-by-two block.
const char *const AnswerIdle[4] = { "Possible", "Answers Will", "Be Displayed", "Here" };
// Question texts this long are shown on the label over the question panel.
constexpr int LongQuestion = 255;
constexpr qint16 LoadErrorFlag = 19;

// Maps a colour index through QBColor and colorFromNumber, so callers pass small indices rather
// than QColor values.
QColor paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

// Every bold face here is MS Sans Serif, and only the point size varies.
QFont boldFont(qreal points)
{
    return msSansSerifFont(points, true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

Form9::Form9()
    : ChromeWindow(chromeParams())
{
    // createControls must run before createMenus, because the option menu commands are bound to
    // the option buttons it creates. connectControls runs last, once every control exists.
    setWindowTitle(Caption);
    createControls();
    createMenus();
    connectControls();
    // The designed size is the inside the window has in the smaller screen display (12000 by
    // 9000 twips with the menu bar), where its panel stands whole between the toolbars and the
    // status bar; the elastic layout stretches the controls from it in the full screen display.
    resize(twipsToPixels(SmallerDisplayWidth), twipsToPixels(SmallerDisplayHeight));
}

void Form9::createControls()
{
    // Frame1 is never shown; its background holds the colour that normalBack() hands out as the
    // plain background of every panel.
    Frame1 = new QFrame(face());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(QStringLiteral("System colour"));
    setBackColor(Frame1, QApplication::palette().color(QPalette::Button));
    Frame1->hide();
    Image2
        = makePicture(QStringLiteral("Image2"), face(), { 0, 0, 0, 0 }, QStringLiteral("Picture"));
    Image2->hide();

    // Everything visible hangs from Panel3D1 inside SSPanel5; the rectangles are in twips,
    // relative to the parent.
    SSPanel5 = makePanel(QStringLiteral("SSPanel5"), face(), { 0, 0, 9990, 7335 });
    SSPanel5->setFont(msSansSerifFont());
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel5, { 150, 65, 9690, 7205 });
    createBoard(Panel3D1);
    createQuestionArea(Panel3D1);
    createOptions(Panel3D1);
}

void Form9::createBoard(QWidget *parent)
{
    for (int i = 0; i < 9; ++i) {
        // Column is i % 3 and row is i / 3. Steps of 1275 across and 885 down, against sizes of
        // 1290 by 900, make neighbours overlap by 15 twips so their borders merge. For example,
        // square 5 is column 2, row 1: left 150 + 2550 = 2700, top 150 + 885 = 1035.
        SSPanel1[i] = makePanel(QStringLiteral("SSPanel1_%1").arg(i), parent,
            { 150 + (i % 3) * 1275, 150 + (i / 3) * 885, 1290, 900 });
        SSPanel1[i]->setFont(boldFont(9.75));
        SSPanel1[i]->setBevelWidth(3);
        SSPanel1[i]->setCursor(Qt::PointingHandCursor);
    }
    SSPanel2 = makePanel(QStringLiteral("SSPanel2"), parent, { 150, 2910, 3840, 450 });
    SSPanel2->setFont(boldFont(9.75));
    SSPanel2->setBevelOuter(Panel3D::Bevel::Inset);

    SSPanel3 = makePanel(QStringLiteral("SSPanel3"), parent, { 150, 3480, 3840, 330 });
    SSPanel3->setCaption(QStringLiteral("Wins"));
    SSPanel3->setFont(boldFont(8.25));
    // The order X, O, Cat matches the index that showCounters passes to winCount.
    const QStringList marks { QStringLiteral("X"), QStringLiteral("O"), QStringLiteral("Cat") };
    for (int i = 0; i < 3; ++i) {
        Label3[i] = makeLabel(arrayName(QStringLiteral("Label3"), i), parent, {}, marks[i]);
        Label3[i]->setFont(boldFont(9.75));
        Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each caption sits 660 twips left of its counter. For example, i = 2 puts "Cat" at 2710
        // and its counter at 3370.
        Label3[i]->setGeometry(twipsRect(150 + i * 1280, 3870, 600, 360));
        Label1[i]
            = makeLabel(arrayName(QStringLiteral("Label1"), i), parent, {}, QStringLiteral("0"));
        describeShownText(Label1[i], QStringLiteral("Wins of %1").arg(marks[i]));
        Label1[i]->setFont(boldFont(9.75));
        Label1[i]->setFrameShape(QFrame::Panel);
        Label1[i]->setFrameShadow(QFrame::Sunken);
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setGeometry(twipsRect(810 + i * 1280, 3870, 600, 360));
    }
    // Only X's caption and counter get palette entry 1, the same entry showSquares and showTurn
    // use for X.
    setForeColor(Label3[0], paletteColor(1));
    setForeColor(Label1[0], paletteColor(1));

    Command2 = makeButton(
        QStringLiteral("Command2"), parent, { 390, 4350, 1500, 420 }, QStringLiteral("&Start"));
    Command1 = makeButton(
        QStringLiteral("Command1"), parent, { 2250, 4350, 1500, 420 }, QStringLiteral("E&xit"));
}

void Form9::createQuestionArea(QWidget *parent)
{
    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), parent, { 4140, 150, 5400, 1560 });
    Panel3D3->setFont(boldFont(9.75));
    Panel3D3->setBevelOuter(Panel3D::Bevel::Inset);
    // Label2 stands in for the caption of Panel3D3 when a question is LongQuestion characters or
    // more; plain text keeps question text from being read as markup.
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D3, {});
    Label2->setFont(boldFont(8.25));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(twipsRect(90, 0, 5220, 300));
    Label2->hide();

    Panel3D7 = makePanel(QStringLiteral("Panel3D7"), parent, { 4140, 1770, 5400, 840 });
    Panel3D7->setFont(boldFont(8.25));
    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), parent, { 4140, 2670, 5400, 690 });
    Panel3D5->setFont(boldFont(8.25));

    for (int i = 0; i < 4; ++i) {
        // All four answer panels start at the origin; Form_Activate places them at run time from
        // the game panel's size.
        Panel3D4[i] = makePanel(QStringLiteral("Panel3D4_%1").arg(i), parent, { 0, 0, 4170, 1020 });
        Panel3D4[i]->setFont(boldFont(9.75));
        Panel3D4[i]->setCursor(Qt::PointingHandCursor);
    }
    const QStringList judgements { QStringLiteral("&Yes"), QStringLiteral("&No") };
    for (int i = 0; i < 2; ++i) {
        // Yes and No stay hidden until Panel3D7_Click reveals them for a self-judged answer.
        Command4[i] = makeButton(QStringLiteral("Command4_%1").arg(i), parent,
            { 3345 + i * 1650, 5300, 1350, 450 }, judgements[i]);
        Command4[i]->hide();
    }
}

void Form9::createOptions(QWidget *parent)
{
    // Three frames side by side, each wide enough for its longest option.
    auto frame = [parent](const QString &panelName, const QString &frameName,
                     const QString &caption, int left, int width, Panel3D **panelOut) {
        *panelOut = makePanel(panelName, parent, { left, 3420, width, 1350 });
        // The group box is inset 45 twips on each side of its panel, hence width - 90.
        return makeFrame(frameName, *panelOut, { 45, 45, width - 90, 1260 }, caption);
    };
    Frame3D3 = frame(QStringLiteral("Panel3D12"), QStringLiteral("Frame3D3"),
        QStringLiteral("&Question Difficulty"), 4140, 1700, &Panel3D12);
    Option3D3[0] = makeOption(QStringLiteral("Option3D3_0"), Frame3D3, { 75, 360, 1520, 285 },
        QStringLiteral("Multiple Choice"));
    Option3D3[1] = makeOption(
        QStringLiteral("Option3D3_1"), Frame3D3, { 75, 750, 1520, 285 }, QStringLiteral("None"));

    Frame3D1 = frame(QStringLiteral("Panel3D13"), QStringLiteral("Frame3D1"),
        QStringLiteral("Question &Level"), 5870, 1850, &Panel3D13);
    for (int i = 0; i < 4; ++i) {
        // A two-by-two grid for levels 1 to 4. For example, i = 3 sits at left 75 + 780 = 855, top
        // 330 + 300 = 630.
        Option3D1[i] = makeOption(QStringLiteral("Option3D1_%1").arg(i), Frame3D1,
            { 75 + (i % 2) * 780, 330 + (i / 2) * 300, 700, 285 }, QString::number(i + 1));
    }
    Option3D1[4] = makeOption(QStringLiteral("Option3D1_4"), Frame3D1, { 75, 930, 1670, 285 },
        QStringLiteral("Computer Selects"));

    SSFrame1 = frame(QStringLiteral("SSPanel4"), QStringLiteral("SSFrame1"),
        QStringLiteral("Question &Topics"), 7750, 1790, &SSPanel4);
    Option3D2[0] = makeOption(
        QStringLiteral("Option3D2_0"), SSFrame1, { 75, 360, 1610, 285 }, QStringLiteral("Once"));
    Option3D2[1] = makeOption(QStringLiteral("Option3D2_1"), SSFrame1, { 75, 750, 1610, 285 },
        QStringLiteral("Between Players"));
}

void Form9::createMenus()
{
    // The submenu's own action is stored in *item so that setOptionsEnabled can disable a whole
    // submenu through mOQ1 or mOQ2.
    auto submenu = [this](const QString &name, const QString &caption, QAction **item) {
        QMenu *menu = mO->addMenu(caption);
        menu->setObjectName(name + QStringLiteral("Menu"));
        *item = menu->menuAction();
        (*item)->setObjectName(name);
        return menu;
    };
    mOBP = makeMenuItem(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"));
    // Hidden from the start; nothing in this file shows it.
    mOBP->setVisible(false);
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"), &Form9::mOC_Click);
    mOI = makeMenuItem(mO, QStringLiteral("mOI"), QStringLiteral("Panel P&icture"));
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    // Check marks follow the option buttons; a menu choice selects the button.
    mOQ1Menu = submenu(QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"), &mOQ1);
    mOQ1M = addCheckableMenuCommand(mOQ1Menu, QStringLiteral("mOQ1M"),
        QStringLiteral("&Multiple Choice"), &Form9::selectOption, Option3D3[0]);
    mOQ1N = addCheckableMenuCommand(mOQ1Menu, QStringLiteral("mOQ1N"), QStringLiteral("&None"),
        &Form9::selectOption, Option3D3[1]);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOQ2Menu = submenu(QStringLiteral("mOQ2"), QStringLiteral("Question &Level"), &mOQ2);
    const QStringList levelNames { QStringLiteral("mOQ210"), QStringLiteral("mOQ220"),
        QStringLiteral("mOQ230"), QStringLiteral("mOQ240"), QStringLiteral("mOQ2Com") };
    const QStringList levelCaptions { QStringLiteral("&1"), QStringLiteral("&2"),
        QStringLiteral("&3"), QStringLiteral("&4"), QStringLiteral("&Computer Selects") };
    for (int i = 0; i < 5; ++i)
        mOQ2Items[i] = addCheckableMenuCommand(
            mOQ2Menu, levelNames[i], levelCaptions[i], &Form9::selectOption, Option3D1[i]);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOTMenu = submenu(QStringLiteral("mOT"), QStringLiteral("Question &Topics"), &mOT);
    mOTO = addCheckableMenuCommand(mOTMenu, QStringLiteral("mOTO"), QStringLiteral("&Once"),
        &Form9::selectOption, Option3D2[0]);
    mOTB = addCheckableMenuCommand(mOTMenu, QStringLiteral("mOTB"),
        QStringLiteral("&Between Players"), &Form9::selectOption, Option3D2[1]);
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOS = addMenuCommand(
        mO, QStringLiteral("mOS"), QStringLiteral("&Start"), &Form9::Command2_Click);
    // Yes and No on the menu feed the same Command4_Click as the buttons, with index 0 for Yes and
    // 1 for No.
    mOY = addMenuCommand(
        mO, QStringLiteral("mOY"), QStringLiteral("&Yes"), &Form9::Command4_Click, 0);
    mONo = addMenuCommand(
        mO, QStringLiteral("mONo"), QStringLiteral("&No"), &Form9::Command4_Click, 1);
    makeMenuSeparator(mO, QStringLiteral("mO5"));
    mOSO = addMenuCommand(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"), &Form9::mOSO_Click);
    makeMenuSeparator(mO, QStringLiteral("mO6"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &Form9::mOExit_Click);

    bindCommands<Form9>(
        { { 1, mOC }, { 2, mOSO }, { 3, mH }, { 4, mOExit } }, &Form9::mOExit_Click);
}

void Form9::connectControls()
{
    // Exit, the menu Exit and Esc all end in Unload().
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    for (int i = 0; i < 2; ++i) {
        onClick(Command4[i], [this, i] { Command4_Click(i); });
        onClick(Option3D3[i], [this, i] { Option3D3_Click(i); });
        onClick(Option3D2[i], [this, i] { Option3D2_Click(i); });
    }
    for (int i = 0; i < 5; ++i)
        onClick(Option3D1[i], [this, i] { Option3D1_Click(i); });
    for (int i = 0; i < 9; ++i)
        onClick(SSPanel1[i], [this, i] { SSPanel1_Click(i); });
    for (int i = 0; i < 4; ++i)
        onClick(Panel3D4[i], [this, i] { Panel3D4_Click(i); });
    onClick(Panel3D7, [this] {
        // Panel3D7 is disabled in Multiple Choice mode, so clicks there are ignored then.
        if (Panel3D7->isEnabled())
            Panel3D7_Click();
    });
    // The answer keys reach the Exit button, which has the focus while a question is open.
    onKeyDown(Command1, [this](int &keyCode, int shift) { Command1_KeyDown(keyCode, shift); });

    // Esc is the Exit button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut belongs to the window, so Esc exits whichever control has the focus.
    connect(escape, &QShortcut::activated, this, &Form9::Command1_Click);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form9::applyDesignState()
{
    // Unloading removed what the window showed: a new loading starts from the design.
    m_logic.resetToDesign();
    // The counters are cleared along with the board, so a reload starts from zero wins.
    m_logic.resetCounters();
    showSquares();
    showTurn();
    showCounters();
    for (Panel3D *p : SSPanel1) {
        p->setBevelOuter(Panel3D::Bevel::Raised);
        p->setForeColor(paletteColor(0));
    }
    Command2->setEnabled(true);
    mOS->setEnabled(true);
    for (QPushButton *b : Command4)
        b->hide();
    mOY->setVisible(false);
    mONo->setVisible(false);
    mOC->setEnabled(false);
    mOI->setVisible(true);
    Panel3D3->setCaption(QuestionIdle);
    Label2->hide();
    Panel3D5->setCaption(ResultIdle);
    Panel3D5->setForeColor(paletteColor(0));
    Panel3D7->setCaption(QString());
    setOptionsEnabled(true);
    // The no-drop pointer flag is cleared without restoring the pointer; Form_Unload is where a
    // shown pointer is put back.
    m_noDropShown = false;
}

void Form9::Form_Load()
{
    // ResetGameState runs after the design state and before loading, so the question bank is empty
    // when the four files are read.
    applyDesignState();
    ResetGameState();
    setStatusText(QLatin1String(ChromeTexts::ClickStart));
    Randomize();
    LoadPanelColors();
    if (!loadQuestionFiles()) {
        // The activity cannot be played: the window closes and the main window returns.
        ActivityMode = LoadErrorFlag;
        Unload();
        return;
    }
    QuestionLevel = 1;
    // selectOption runs Option3D1_Click whether or not the button was already checked, which sets
    // QuestionLevel to 1 again and checks the matching menu item.
    selectOption(Option3D1[0]);
    selectOption(Option3D2[0]);
    for (Panel3D *p : Panel3D4)
        p->setBackColor(normalBack());
    // This selects Multiple Choice, whose click puts the idle texts on the four answer panels and
    // shows them.
    ResetQuizOptions();
    mOI->setVisible(false);
    // Panel Color is offered, and Panel Picture withdrawn, only once loading has succeeded.
    mOC->setEnabled(true);
    for (Panel3D *p :
        { SSPanel2, SSPanel3, SSPanel4, Panel3D3, Panel3D5, Panel3D7, Panel3D12, Panel3D13 })
        p->setBackColor(normalBack());
    for (Panel3D *p : SSPanel1)
        p->setBackColor(normalBack());
    for (QLabel *l : Label1)
        setBackColor(l, normalBack());
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
}

bool Form9::loadQuestionFiles()
{
    // Bible, TV-Show Biz, History, Anything Goes; the first file that cannot be used ends it.
    for (int topic = TicTacToeBoard::Bible; topic <= TicTacToeBoard::AnythingGoes; ++topic) {
        // Topics are loaded in the order of the TicTacToeBoard values from Bible to AnythingGoes;
        // the first failing load shows the error and skips the rest, leaving the bank partly
        // filled.
        if (Bank.load(topic) != QuestionBank::LoadStatus::Ok) {
            ShowLoadingError();
            return false;
        }
    }
    return true;
}

void Form9::Form_Activate()
{
    ActivateChromeLayout();
    // The answer panels form a two-by-two block whose inner borders coincide.
    const int height = pixelsToTwips(Panel3D1->height());
    const int width = pixelsToTwips(Panel3D1->width());
    // With the designed 9690 by 7205 twips, top0 = int(4863.375) = 4863 and left0 = int(678.3) =
    // 678. Panels of 4170 by 1020 then land at tops 4863, 4863, 5868 and lefts 678, 4833, 678,
    // 4833, overlapping by 15 twips.
    const int top0 = int(height * 0.675);
    const int left0 = int(width * 0.07);
    const int w = pixelsToTwips(Panel3D4[0]->width());
    const int h = pixelsToTwips(Panel3D4[0]->height());
    const int tops[4] = { top0, top0, top0 + h - 15, top0 + h - 15 };
    const int lefts[4] = { left0, left0 + w - 15, left0, left0 + w - 15 };
    for (int i = 0; i < 4; ++i)
        Panel3D4[i]->move(twipsToPixels(lefts[i]), twipsToPixels(tops[i]));
    for (QPushButton *b : Command4)
        b->move(b->x(), twipsToPixels(int(height * 0.735)));
    ActivateChromeShow();
    RestorePointer();
}

void Form9::Form_Unload()
{
    // This clears the bank and all quiz flags; the board captions and colours are left for
    // applyDesignState on the next load.
    ResetGameState();
    CorrectSoundTest = 0;
    if (m_noDropShown)
        RestorePointer();
    m_noDropShown = false;
}

void Form9::ResetGameState()
{
    Bank.clear();
    Choices = AnswerChoices();
    m_logic.forgetMoves();
    AnswerMode = 0;
    QuestionShown = 0;
    // QuestionLevel becomes 0, which no level option sets, so Form_Load has to select a level
    // after loading.
    QuestionLevel = 0;
    ComputerTopic = 0;
    ComputerSelectsLevel = 0;
    AnswerJudged = 0;
    QuestionTypeCode = 0;
    AnswerClicks = 0;
    WorkString.clear();
    WorkText.clear();
    ActivityMode = 0;
    WorkValue = 0;
}

void Form9::ResetQuizOptions()
{
    ComputerSelectsLevel = 0;
    ComputerTopic = 0;
    // Going through selectOption reruns the Multiple Choice handling even when it was already
    // chosen, which resets the answer panels and the question caption.
    selectOption(Option3D3[0]);
    AnswerMode = 0;
    QuestionShown = 0;
}

// ---------------------------------------------------------------------------------------------
// Options

void Form9::selectOption(QRadioButton *o)
{
    // Checking an unchecked button fires its own click handler, so nothing more is done here. A
    // checked button emits no change, so the loops below call the matching handler directly.
    if (!o->isChecked()) {
        o->setChecked(true); // its Click runs
        return;
    }
    // Selecting the selected button runs its handling too.
    for (int i = 0; i < 2; ++i) {
        if (o == Option3D3[i])
            Option3D3_Click(i);
        if (o == Option3D2[i])
            Option3D2_Click(i);
    }
    for (int i = 0; i < 5; ++i) {
        if (o == Option3D1[i])
            Option3D1_Click(i);
    }
}

void Form9::check(QAction *checked, std::initializer_list<QAction *> group)
{
    // Exactly one action in the group ends up checked. If checked is not in the group, every
    // action in it is cleared.
    for (QAction *a : group)
        a->setChecked(a == checked);
}

void Form9::Option3D3_Click(int index)
{
    // The button index is stored as the mode itself, so the order of the buttons must match the
    // AnswerChoices mode values.
    AnswerMode = qint16(index);
    if (index == AnswerChoices::NoChoices) {
        check(mOQ1N, { mOQ1M, mOQ1N });
        for (Panel3D *p : Panel3D4)
            p->hide();
        Panel3D7->setEnabled(true);
        Panel3D7->setCaption(
            QStringLiteral("After Question is Displayed in Panel Above") + CR + ShowAnswerPrompt);
    } else {
        check(mOQ1M, { mOQ1M, mOQ1N });
        for (int i = 0; i < 4; ++i) {
            // Index -1 and colour 0, without emphasis, gives the plain look, which also clears an
            // emphasis left by a wrong answer.
            setAnswerLook(i, -1, 0, false);
            Panel3D4[i]->setCaption(QLatin1String(AnswerIdle[i]));
            Panel3D4[i]->show();
        }
        Panel3D7->setEnabled(false);
    }
    // Changing the mode drops any question on show, so the next answer click is refused until a
    // new square is chosen.
    QuestionShown = 0;
    Label2->hide();
    Panel3D3->setCaption(QuestionIdle);
}

void Form9::Option3D1_Click(int index)
{
    QuestionLevel = qint16(index + 1);
    // Index 4 ("Computer Selects") leaves QuestionLevel at 5, a level no question uses;
    // drawQuestion replaces it at random on each draw because ComputerSelectsLevel is 1.
    ComputerSelectsLevel = index == 4 ? 1 : 0;
    check(
        mOQ2Items[index], { mOQ2Items[0], mOQ2Items[1], mOQ2Items[2], mOQ2Items[3], mOQ2Items[4] });
}

void Form9::Option3D2_Click(int index)
{
    check(index == 0 ? mOTO : mOTB, { mOTO, mOTB });
}

void Form9::EnableDifficultyFrame()
{
    // WorkValue is -1 when options are open and 0 while a question is out, so the difficulty frame
    // follows setOptionsEnabled.
    Frame3D3->setEnabled(WorkValue != 0);
}

void Form9::setOptionsEnabled(bool enabled)
{
    // Only the level frame and the difficulty and level submenus are locked during a question; the
    // topic dealing controls stay usable.
    Frame3D1->setEnabled(enabled);
    mOQ1->setEnabled(enabled);
    mOQ2->setEnabled(enabled);
    WorkValue = enabled ? -1 : 0;
    EnableDifficultyFrame();
}

void Form9::mOC_Click()
{
    ChoosePanelColor();
}

void Form9::mOSO_Click()
{
    ShowSoundInformation();
}

void Form9::mOExit_Click()
{
    Unload();
}

void Form9::Command1_Click()
{
    Unload();
}

// ---------------------------------------------------------------------------------------------
// The board

QColor Form9::normalBack() const
{
    // All the normal backgrounds come from Frame1, so giving Frame1 a new colour changes every
    // later reset.
    return backColor(Frame1);
}

void Form9::showSquares()
{
    for (int i = 0; i < 9; ++i) {
        // The board supplies each caption, either a topic name or a mark, and isTaken decides the
        // font size.
        const QString &caption = m_logic.caption(i);
        SSPanel1[i]->setCaption(caption);
        describeShownText(SSPanel1[i], QStringLiteral("Square %1").arg(i + 1));
        // A mark fills its square; topics are written small enough for two lines.
        SSPanel1[i]->setFont(boldFont(m_logic.isTaken(i) ? 24 : 9.75));
        SSPanel1[i]->setForeColor(
            caption == TicTacToeBoard::MarkX ? paletteColor(1) : paletteColor(0));
    }
}

void Form9::showTurn()
{
    SSPanel2->setCaption(m_logic.turnCaption());
    const QString &turn = m_logic.turnCaption();
    // X's results and turns use palette entry 1, a cat game uses entry 5, and everything else uses
    // entry 0.
    if (turn == TicTacToeBoard::PlayerXWins || turn == TicTacToeBoard::PlayerXTurn)
        SSPanel2->setForeColor(paletteColor(1));
    else if (turn == TicTacToeBoard::CatWins)
        SSPanel2->setForeColor(paletteColor(5));
    else
        SSPanel2->setForeColor(paletteColor(0));
}

void Form9::showCounters()
{
    for (int i = 0; i < 3; ++i)
        Label1[i]->setText(QString::number(m_logic.winCount(i)));
}

void Form9::Command2_Click()
{
    // The Start menu command calls this too, so the disabled button also disables the command.
    if (!Command2->isEnabled())
        return;
    showCaptionInStatus();
    for (Panel3D *p : Panel3D4) {
        p->setCaption(QString());
        p->setBackColor(normalBack());
    }
    Panel3D3->setCaption(QuestionIdle);
    Label2->hide();
    Panel3D7->setCaption(QString());
    // The board is restarted before the squares are redrawn, so showSquares and showTurn read the
    // new game.
    m_logic.start();
    for (Panel3D *p : SSPanel1) {
        p->setBackColor(normalBack());
        p->setBevelOuter(Panel3D::Bevel::Raised);
    }
    showSquares();
    showTurn();
    // While Start is disabled the squares accept clicks; CheckForWinner enables it again when a
    // game ends.
    Command2->setEnabled(false);
    mOS->setEnabled(false);
    AnswerClicks = 0;
}

void Form9::DealTopics()
{
    // New topics go only to free squares, and only those get their background reset, so taken
    // squares keep any colour they were given, such as a winning line's.
    m_logic.dealTopics();
    for (int i = 0; i < 9; ++i) {
        if (!m_logic.isTaken(i))
            SSPanel1[i]->setBackColor(normalBack());
    }
    showSquares();
}

bool Form9::questionOpen() const
{
    // The current square's inset bevel is the flag that a question is out: SSPanel1_Click sets it,
    // and CheckAnswer and releaseSquare raise it again.
    return SSPanel1[m_logic.currentSquare()]->bevelOuter() == Panel3D::Bevel::Inset;
}

void Form9::SSPanel1_Click(int index)
{
    // A click is refused before Start, on a taken square, or while another question is still open.
    if (Command2->isEnabled() || m_logic.isTaken(index) || questionOpen()) {
        ShowClickToContinue();
        return;
    }
    SSPanel1[index]->setBackColor(paletteColor(11));
    SSPanel1[index]->setBevelOuter(Panel3D::Bevel::Inset);
    AnswerClicks = 0;
    // The square is recorded before the draw because abandonQuestion releases the square through
    // currentSquare().
    m_logic.pickSquare(index);
    setOptionsEnabled(false);
    Panel3D5->setCaption(QString());
    if (AnswerMode == AnswerChoices::MultipleChoice) {
        for (int i = 0; i < 4; ++i)
            setAnswerLook(i, -1, 0, false);
    }
    if (!drawQuestion(index)) {
        abandonQuestion();
        return;
    }
    showQuestion();
}

bool Form9::drawQuestion(int square)
{
    // A square with the sixth topic caption lets the computer pick the topic for each draw.
    const bool computerTopic = m_logic.caption(square) == TicTacToeBoard::topicCaption(5);
    // Without choices on show, a level whose every question needs them has nothing to ask:
    // the players are told instead of the draw skipping questions without end.
    if (AnswerMode == AnswerChoices::NoChoices) {
        bool any = false;
        for (int topic = 1; topic <= 4; ++topic) {
            // For a fixed-topic square only that topic is checked; for a computer-topic square all
            // four are checked.
            if (!computerTopic && topic != TicTacToeBoard::topicOfCaption(m_logic.caption(square)))
                continue;
            for (int level = 1; level <= 4; ++level) {
                // With a fixed level only QuestionLevel is checked; with Computer Selects every
                // level from 1 to 4 is checked.
                if (ComputerSelectsLevel == 0 && level != QuestionLevel)
                    continue;
                any = any || Bank.hasQuestionWithoutChoices(topic, level);
            }
        }
        if (!any) {
            host().beep();
            host().messageBox({ MsgIcon::Exclamation, MsgButtons::OKOnly, 1,
                QStringLiteral("Activity Directions"),
                QStringLiteral("The questions of this Topic and Level can only be answered "
                               "from a list of choices.")
                    + CR
                    + QStringLiteral("Please choose Multiple Choice, another Question Level "
                                     "or another Topic.") });
            return false;
        }
    }
    for (;;) {
        // Squares with a fixed topic reset ComputerTopic to 0 on every pass.
        ComputerTopic = computerTopic ? qint16(RandomInt(4)) : 0;
        if (ComputerSelectsLevel == 1)
            QuestionLevel = qint16(RandomInt(4));
        Panel3D5->setForeColor(paletteColor(0));
        if (AnswerMode == AnswerChoices::MultipleChoice) {
            for (Panel3D *p : Panel3D4)
                p->show();
        }
        const int topic = computerTopic ? ComputerTopic
                                        : TicTacToeBoard::topicOfCaption(m_logic.caption(square));
        // In None mode a topic and level without a suitable question are drawn again; the check
        // above ensures such a question exists for at least one topic and level the draw can
        // reach.
        if (AnswerMode == AnswerChoices::NoChoices
            && !Bank.hasQuestionWithoutChoices(topic, QuestionLevel))
            continue;
        const QuestionBank::Pick pick = Bank.pick(topic, QuestionLevel);
        // The bank reports when it started the level over, and the players are told before the
        // question is shown.
        if (pick.levelStartedOver)
            ShowLevelExhaustedNotice(10 * QuestionLevel);
        Choices.build(pick.question.question, pick.question.answers, AnswerMode);
        QuestionTypeCode = qint16(Choices.typeCode);
        // A question that the choice builder marks with SkipQuestionCode is dropped, and the loop
        // draws another.
        if (QuestionTypeCode != AnswerChoices::SkipQuestionCode)
            return true;
    }
}

void Form9::abandonQuestion()
{
    // The square goes back to raised and plain, and the options reopen, so no question is left
    // half open.
    releaseSquare();
    reopenOptions();
    QuestionShown = 0;
}

void Form9::showQuestion()
{
    const QString text = displayText(Choices.questionText);
    // Short questions go on the panel caption itself. Long ones leave the caption empty, which
    // still differs from QuestionIdle, and use the word-wrapped label.
    if (Choices.questionText.size() < LongQuestion) {
        Label2->setText(QString());
        Label2->hide();
        Panel3D3->setCaption(Choices.questionText);
    } else {
        Panel3D3->setCaption(QString());
        // The label's height follows its text; it stands in the middle of the panel.
        Label2->setText(text);
        // 90 twips of margin on each side. The height is capped at the panel's, and the label is
        // centred vertically; for example, a label 60 pixels tall in a panel 104 pixels tall gets
        // top 52 - 30 = 22.
        const int width = Panel3D3->width() - twipsToPixels(180);
        const int height = qMin(Label2->heightForWidth(width), Panel3D3->height());
        Label2->setGeometry(twipsToPixels(90), Panel3D3->height() / 2 - height / 2, width, height);
        Label2->show();
    }
    if (AnswerMode == AnswerChoices::MultipleChoice) {
        for (int i = 0; i < 4; ++i)
            Panel3D4[i]->setCaption(Choices.slotCaption(i));
    } else {
        Panel3D7->setCaption(ShowAnswerPrompt);
    }
    QuestionShown = 1;
    AnswerJudged = 0;
    // The focus goes to Exit so its key handler receives the answer letters A to D.
    giveFocus(Command1);
}

void Form9::releaseSquare()
{
    SSPanel1[m_logic.currentSquare()]->setBackColor(normalBack());
    SSPanel1[m_logic.currentSquare()]->setBevelOuter(Panel3D::Bevel::Raised);
}

void Form9::reopenOptions()
{
    setOptionsEnabled(true);
}

void Form9::CheckForWinner()
{
    // CheckForWinner only colours the squares and refreshes the display; the board's
    // checkForWinner decides the outcome.
    const TicTacToeBoard::CheckResult result = m_logic.checkForWinner();
    switch (result.outcome) {
    case TicTacToeBoard::Outcome::None:
        // With no outcome, Start stays disabled and play continues.
        return;
    case TicTacToeBoard::Outcome::WinX:
    case TicTacToeBoard::Outcome::WinO:
        for (int square : result.line)
            SSPanel1[square]->setBackColor(paletteColor(12));
        break;
    case TicTacToeBoard::Outcome::Cat:
        for (Panel3D *p : SSPanel1)
            p->setBackColor(paletteColor(13));
        break;
    }
    showTurn();
    showCounters();
    // Enabling Start ends the game: SSPanel1_Click then refuses squares until Start is clicked
    // again.
    Command2->setEnabled(true);
    mOS->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Answers

void Form9::setAnswerLook(int slot, int back, int fore, bool emphasis)
{
    Panel3D *p = Panel3D4[slot];
    // A negative back index means the normal background; any other value is a palette index.
    p->setBackColor(back < 0 ? normalBack() : paletteColor(back));
    p->setForeColor(paletteColor(fore));
    // The emphasis marks the correct answer after a wrong choice: a heavier face and bevel.
    p->setProperty("emphasis", emphasis);
    QFont f = p->font();
    f.setUnderline(emphasis);
    p->setFont(f);
    p->setBevelWidth(emphasis ? 3 : 1);
}

void Form9::Command1_KeyDown(int keyCode, int shift)
{
    // Plain or shifted letters; Ctrl and Alt combinations are left to their shortcuts.
    if (keyCode < 65 || keyCode > 68 || (shift & ~1) != 0)
        return;
    // In None mode only D passes; it arrives as index 3, which CheckAnswer treats as revealing the
    // answer.
    if (AnswerMode == AnswerChoices::NoChoices && keyCode != 68)
        return;
    // 65 is 'A', so A to D become answer slots 0 to 3.
    Panel3D4_Click(keyCode - 65);
}

void Form9::Panel3D4_Click(int index)
{
    // No question on show (idle caption) means there is nothing to answer yet.
    if (Panel3D3->caption() == QuestionIdle) {
        ShowClickToContinue();
        return;
    }
    // The count is reset whenever a square is chosen; a second click after judging brings up the
    // reminder in CheckAnswer.
    ++AnswerClicks;
    CheckAnswer(index);
}

void Form9::CheckAnswer(int index)
{
    // In None mode the first D reveals the correct answer. AnswerJudged is set first, so the
    // scoring below never runs in this mode; Yes and No score the answer instead.
    if (AnswerMode == AnswerChoices::NoChoices && AnswerJudged == 0 && index == 3) {
        AnswerJudged = 1;
        Panel3D7_Click();
        return;
    }
    // Once Yes and No are on show, further D presses are ignored until one of them is chosen.
    if (AnswerMode == AnswerChoices::NoChoices && Command4[0]->isVisible())
        return;
    if (AnswerClicks > 1)
        ShowClickToContinue();
    // Each question is judged once: later clicks stop here.
    if (AnswerJudged == 1 || QuestionShown == 0)
        return;
    AnswerJudged = 1;
    SSPanel1[m_logic.currentSquare()]->setBackColor(normalBack());

    if (Choices.isCorrect(index)) {
        CorrectSoundTest = 1;
        // The chosen answer keeps its own emphasis flag while taking the correct-answer colours.
        setAnswerLook(index, 1, 15, Panel3D4[index]->property("emphasis").toBool());
        SSPanel1[m_logic.currentSquare()]->setBevelOuter(Panel3D::Bevel::Raised);
        Panel3D5->setForeColor(paletteColor(1));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
        m_logic.takeSquare();
        showSquares();
        showTurn();
        CheckForWinner();
    } else {
        CorrectSoundTest = 0;
        ShowNoDropPointer();
        m_noDropShown = true;
        // The correct slot is emphasised and the chosen slot recoloured, so a player sees both
        // answers together.
        setAnswerLook(Choices.correctChoice, 1, 15, true);
        setAnswerLook(index, 4, 7, Panel3D4[index]->property("emphasis").toBool());
        Panel3D5->setForeColor(paletteColor(4));
        SSPanel1[m_logic.currentSquare()]->setBevelOuter(Panel3D::Bevel::Raised);
        // A wrong answer leaves the square free and passes the turn to the other player.
        m_logic.passTurn();
        showTurn();
        Panel3D5->setCaption(
            QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + Choices.correctAnswer);
    }
    // With Between Players selected, free squares get new topics after every answer.
    if (Option3D2[1]->isChecked())
        DealTopics();
    reopenOptions();
    if (CorrectSoundTest == 1)
        PlayCorrectSound();
    else
        PlayIncorrectSound();
    CorrectSoundTest = 0;
    // For these two IncorrectSound settings the no-drop pointer is held a further second before
    // being restored.
    if ((IncorrectSound == QLatin1String("99") || IncorrectSound == QLatin1String("10"))
        && m_noDropShown)
        WaitOneSecond();
    RestorePointer();
    m_noDropShown = false;
}

void Form9::Panel3D7_Click()
{
    // This refuses a reveal when no question is shown or when no game is running.
    if (Panel3D3->caption() == QuestionIdle || Command2->isEnabled()) {
        ShowClickToContinue();
        return;
    }
    if (Command4[0]->isVisible()) {
        ShowSelectYesNo();
        return;
    }
    if (AnswerMode == AnswerChoices::NoChoices) {
        mOY->setVisible(true);
        mONo->setVisible(true);
    }
    // Only a question not yet judged shows the correct answer and asks for Yes or No; after
    // Command4_Click sets JudgedCode, clicking here does nothing.
    if (QuestionTypeCode < AnswerChoices::JudgedCode) {
        Panel3D7->setCaption(CorrectAnswerIs + CR + Choices.correctAnswer + CR
            + QStringLiteral("Was Your Answer Correct?"));
        for (QPushButton *b : Command4)
            b->show();
        giveFocus(Command4[0]);
    }
}

void Form9::Command4_Click(int index)
{
    if (AnswerMode == AnswerChoices::NoChoices) {
        mOY->setVisible(false);
        mONo->setVisible(false);
    }
    // JudgedCode marks a question already scored, so a second Yes or No, from the buttons or the
    // menu, cannot score twice.
    if (QuestionTypeCode == AnswerChoices::JudgedCode)
        return;
    QuestionTypeCode = AnswerChoices::JudgedCode;
    for (QPushButton *b : Command4)
        b->hide();
    releaseSquare();
    Panel3D7->setCaption(CorrectAnswerIs + CR + Choices.correctAnswer + CR + QStringLiteral(" "));
    // Yes means the players judged the answer right, and the square is taken as in a correct
    // multiple-choice answer; No passes the turn.
    if (index == 0) {
        PlayCorrectSound();
        m_logic.takeSquare();
        showSquares();
        showTurn();
        CheckForWinner();
    } else {
        PlayIncorrectSound();
        m_logic.passTurn();
        showTurn();
    }
    reopenOptions();
    if (Option3D2[1]->isChecked())
        DealTopics();
    // The focus goes back to Exit, so the letter keys work again for the next question.
    giveFocus(Command1);
}

// ---------------------------------------------------------------------------------------------
// Messages

void Form9::ShowLevelExhaustedNotice(int tenTimesLevel)
{
    // Only the first digit of the text is used; for example, level 3 gives 30, and trimming leaves
    // "3".
    const QString digit = Str(tenTimesLevel).trimmed().left(1);
    ShowAllDisplayedNotice(
        QStringLiteral("Level ") + digit + QStringLiteral(" questions for this Topic"));
}

void Form9::ShowClickToContinue()
{
    host().beep();
    // Before a game the players are pointed to Start; during one, to a topic square.
    const QString word = Command2->isEnabled() ? QStringLiteral("Start") : QStringLiteral("Topic");
    host().messageBox(
        { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Activity Directions"),
            QStringLiteral("Please Click ") + word + QStringLiteral(" to Continue") });
}

void Form9::ShowSelectYesNo()
{
    // Shown when the correct-answer panel is clicked again before Yes or No has been chosen.
    host().beep();
    host().messageBox(
        { MsgIcon::Exclamation, MsgButtons::OKOnly, 1, QStringLiteral("Activity Directions"),
            QStringLiteral("Please select Yes or No to Continue") });
}
