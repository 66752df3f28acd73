// The word scrambler window's construction: its controls, menus and event bindings.
#include "Form6.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Form6Design.h"
#include "Host.h"
#include "Panel3D.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;
using namespace Form6Design;

// ---------------------------------------------------------------------------------------------
// Construction

Form6::Form6()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(QStringLiteral("Word Scrambler Activity"));
    // Order matters. connectControls and applyTabOrder read the control pointers, which stay null
    // until createControls has run, and the menu actions that createMenus makes.
    createControls();
    createMenus();
    connectControls();
    applyTabOrder();
    // The designed size is the inside the window has in the smaller screen display (12000 by
    // 9000 twips with the menu bar), where its panel stands whole between the toolbars and the
    // status bar; the elastic layout stretches the controls from it in the full screen display.
    resize(twipsToPixels(SmallerDisplayWidth), twipsToPixels(SmallerDisplayHeight));
}

// Builds the control tree from rectangles placed within each parent. SSPanel1 fills the face, and
// Panel3D4 sits inset in it with Image2 stretched across its inside. The play area goes on
// Panel3D4, and Panel3D5 at its bottom takes both the options area and the score board.
void Form6::createControls()
{
    Image3 = makePicture(QStringLiteral("Image3"), face(), { 1665, 1057, 1320, 1110 });

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 0, 0, 9870, 7305 });
    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), SSPanel1, { 175, 115, 9510, 7075 });
    Panel3D4->setBevelOuter(Panel3D::Bevel::Inset);
    Image2 = makePicture(QStringLiteral("Image2"), Panel3D4, { 60, 70, 9390, 6945 });
    Image2->setScaledContents(true);
    Label1 = makeLabel(QStringLiteral("Label1"), Panel3D4, { 270, 264, 495, 476 });
    // Label1 only carries the system window colour and stays hidden. The chrome settings name it
    // as the system colour label, so its object name must stay "Label1".
    setBackColor(Label1, QApplication::palette().color(QPalette::Window));
    Label1->hide();

    createPlayArea(Panel3D4);
    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), Panel3D4, { 765, 4860, 8010, 2179 });
    // The options area and the score board share Panel3D5 as their parent, so their rectangles are
    // both measured from its corner.
    createOptionsArea(Panel3D5);
    createScoreBoard(Panel3D5);

    // The timer is only created and named here. Its timeout is bound in connectControls, and
    // neither an interval nor a start is set in this file.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Lays out the play area. The scrambled word is at the top, with the two attempt boxes below it,
// each in its own frame panel. The help line and the information line come next. The picture sits
// on the left and the words-used gauge on the right.
void Form6::createPlayArea(QWidget *parent)
{
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), parent, { 2295, 100, 4950, 975 },
        ScrambledWordCaption, controlFont(QStringLiteral("Arial"), 20, true));
    // Keeps the scrambled word on one line however narrow the panel gets.
    Panel3D1->setWordWrap(false);

    const QFont attemptFont = controlFont(QStringLiteral("Arial"), 18, true);
    Panel3D15 = makePanel(QStringLiteral("Panel3D15"), parent, { 2310, 1115, 4905, 863 });
    Command3D1 = makeButton(QStringLiteral("Command3D1"), Panel3D15, { 90, 117, 4715, 623 },
        FirstAttemptCaption, attemptFont);
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), parent, { 2310, 1960, 4905, 863 });
    Command3D2 = makeButton(QStringLiteral("Command3D2"), Panel3D16, { 90, 117, 4715, 623 },
        SecondAttemptCaption, attemptFont);
    Command3D1->setAccessibleDescription(QStringLiteral("First attempt"));
    Command3D2->setAccessibleDescription(QStringLiteral("Second attempt"));
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        // Enter on an attempt box clicks it: the attempt is checked.
        b->setAutoDefault(true);
        // The starting black is set through setTextColor, so the box's "textColor" property holds
        // it from the start like every later colour.
        setTextColor(b, paletteColor(Black));
    }

    const QFont lineFont = controlFont(QStringLiteral("MS Sans Serif"), 12, true);
    Panel3D2
        = makePanel(QStringLiteral("Panel3D2"), parent, { 765, 2860, 8010, 969 }, {}, lineFont);
    describeShownText(Panel3D2, QStringLiteral("Help line"));
    Panel3D3
        = makePanel(QStringLiteral("Panel3D3"), parent, { 765, 3860, 8010, 969 }, {}, lineFont);
    describeShownText(Panel3D3, QStringLiteral("Information line"));
    // Both lines share the design colour and the inset bevel. Only the help line then gets white
    // text; the information line keeps its default colour.
    for (Panel3D *line : { Panel3D2, Panel3D3 }) {
        line->setBackColor(color(DesignLineColor));
        line->setBevelOuter(Panel3D::Bevel::Inset);
    }
    Panel3D2->setForeColor(Qt::white);

    Panel3D19 = makePanel(QStringLiteral("Panel3D19"), parent, { 765, 1115, 1560, 1708 });
    Panel3D7 = makePanel(QStringLiteral("Panel3D7"), Panel3D19, { 90, 106, 1380, 1497 });
    Panel3D7->setBackColor(Qt::white);
    Image1 = makePicture(
        QStringLiteral("Image1"), Panel3D7, { 60, 60, 1260, 1377 }, QStringLiteral("Correct"));
    // The face is drawn at the label's size when it is created. The scaled contents then let it
    // follow later resizes without redrawing.
    Image1->setPixmap(smilingFace(Image1->size()));
    Image1->setScaledContents(true);
    // Panel3D20 is made after Panel3D7 in the same parent and overlaps its top, so the "Type=>"
    // caption is drawn over the picture. It has no bevel.
    Panel3D20 = makePanel(QStringLiteral("Panel3D20"), Panel3D19, { 120, 180, 1365, 450 },
        QStringLiteral("Type=>"), controlFont(QStringLiteral("MS Sans Serif"), 12, true));
    Panel3D20->setBevelOuter(Panel3D::Bevel::None);

    Panel3D17 = makePanel(QStringLiteral("Panel3D17"), parent, { 7200, 1115, 1560, 1708 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Panel3D17->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Gauge1 = makePanel(QStringLiteral("Gauge1"), Panel3D17, { 300, 531, 975, 788 });
    Gauge1->setBevelOuter(Panel3D::Bevel::Inset);
    // The gauge fills upward in blue on white as words get used, and its own percent figure is
    // turned off.
    Gauge1->setFloodType(Panel3D::Flood::BottomToTop);
    Gauge1->setFloodShowPercent(false);
    // The bar shows no figure (Label2 below it does): it is read by what it stands for.
    Gauge1->setAccessibleName(QStringLiteral("Words used"));
    Gauge1->setFloodColor(paletteColor(Blue));
    Gauge1->setBackColor(Qt::white);
    // Label2 starts at "0%" and is the only place the words-used figure shows.
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D17, { 330, 1352, 900, 274 },
        QStringLiteral("0%"), controlFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label2->setAlignment(Qt::AlignCenter);
    describeShownText(Label2, QStringLiteral("Words used"));
}

void Form6::createOptionsArea(QWidget *parent)
{
    const QFont frameFont = controlFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Panel3D6[1] and Panel3D6[2] are backing panels. The timer and level frames are later
    // siblings placed over them, so they paint on top.
    Panel3D6[1]
        = makePanel(arrayName(QStringLiteral("Panel3D6"), 1), parent, { 90, 81, 2625, 1127 });
    Panel3D6[2]
        = makePanel(arrayName(QStringLiteral("Panel3D6"), 2), parent, { 90, 1197, 2625, 906 });

    Frame3D1[1] = makeFrame(arrayName(QStringLiteral("Frame3D1"), 1), parent,
        { 180, 195, 2445, 933 }, QStringLiteral("&Timer"), frameFont);
    Option3D2[0] = makeOption(arrayName(QStringLiteral("Option3D2"), 0), Frame3D1[1],
        { 90, 282, 555, 259 }, QStringLiteral("Off"));
    Option3D2[1] = makeOption(arrayName(QStringLiteral("Option3D2"), 1), Frame3D1[1],
        { 90, 587, 555, 259 }, QStringLiteral("On"));
    // Panel3D13 sits inside the timer frame beside the Off and On buttons. It floods left to right
    // in light green, with Label3 centred on it for the seconds.
    Panel3D13 = makePanel(QStringLiteral("Panel3D13"), Frame3D1[1], { 930, 195, 1245, 652 });
    describeShownText(Panel3D13, QStringLiteral("Time left"));
    Panel3D13->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D13->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D13->setFloodShowPercent(false);
    Panel3D13->setFloodColor(paletteColor(LightGreen));
    Label3 = makeLabel(QStringLiteral("Label3"), Panel3D13, { 150, 123, 960, 370 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label3->setAlignment(Qt::AlignCenter);
    describeShownText(Label3, QStringLiteral("Seconds left"));
    // The seconds stay readable while the timer's frame is disabled during a word.
    QPalette seconds = Label3->palette();
    seconds.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    Label3->setPalette(seconds);

    Frame3D1[2] = makeFrame(arrayName(QStringLiteral("Frame3D1"), 2), parent,
        { 180, 1303, 2460, 722 }, QStringLiteral("&Difficulty Level"), frameFont);
    // The six buttons at their designed places; each digit stands close to its own button
    // (makeCompact), so that it fits beside it and farther from the next one.
    const int levelLefts[6] = { 30, 420, 810, 1215, 1605, 2025 };
    const int levelWidths[6] = { 375, 375, 375, 360, 360, 360 };
    // For example, i = 3 gives a button at left 1215, width 360, with caption "4" and accessible
    // name "Level 4". The last three buttons are 15 narrower than the first three.
    for (int i = 0; i < 6; ++i) {
        Option3D3[i] = makeOption(arrayName(QStringLiteral("Option3D3"), i), Frame3D1[2],
            { levelLefts[i], 317, levelWidths[i], 259 }, QString::number(i + 1));
        Option3D3[i]->setAccessibleName(QStringLiteral("Level %1").arg(i + 1));
        makeCompact(Option3D3[i]);
    }

    Panel3D6[0]
        = makePanel(arrayName(QStringLiteral("Panel3D6"), 0), parent, { 2700, 81, 1530, 2012 });
    // Panel3D6[0] holds the Check, Start and Exit buttons and both check boxes. Command2 starts
    // with StartCaption, the same caption as the mOS menu command.
    Command1 = makeButton(
        QStringLiteral("Command1"), Panel3D6[0], { 115, 141, 1290, 476 }, QStringLiteral("&Check"));
    Command2
        = makeButton(QStringLiteral("Command2"), Panel3D6[0], { 115, 669, 615, 599 }, StartCaption);
    Command3 = makeButton(
        QStringLiteral("Command3"), Panel3D6[0], { 790, 669, 615, 599 }, QStringLiteral("E&xit"));
    Check3D1 = makeCheck(QStringLiteral("Check3D1"), Panel3D6[0], { 130, 1320, 1300, 290 },
        QStringLiteral("H&elp Display"));
    Check3D2 = makeCheck(QStringLiteral("Check3D2"), Panel3D6[0], { 130, 1614, 1305, 295 },
        QStringLiteral("&View Panels"));

    Panel3D6[3]
        = makePanel(arrayName(QStringLiteral("Panel3D6"), 3), parent, { 4215, 81, 1635, 2012 });
    Frame3D1[0] = makeFrame(arrayName(QStringLiteral("Frame3D1"), 0), Panel3D6[3],
        { 105, 106, 1425, 933 }, QStringLiteral("&Players"), frameFont);
    // The four rectangles form a two-by-two grid, with columns at 200 and 800 and rows at 282 and
    // 587. Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
    const QRect playerRects[4] = { { 200, 282, 405, 311 }, { 800, 282, 420, 311 },
        { 200, 587, 435, 311 }, { 800, 587, 405, 311 } };
    for (int i = 0; i < 4; ++i) {
        Option3D1[i] = makeOption(arrayName(QStringLiteral("Option3D1"), i), Frame3D1[0],
            playerRects[i], QString::number(i + 1));
        // For example, i = 0 reads "1 player" and i = 2 reads "3 players".
        Option3D1[i]->setAccessibleName(
            i == 0 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(i + 1));
    }
    Frame1 = makeFrame(QStringLiteral("Frame1"), Panel3D6[3], { 105, 1074, 1425, 845 },
        QStringLiteral("P&layer Option "), frameFont);
    // Only Frame1 gets the design frame colour; the other frames keep their default background.
    setBackColor(Frame1, color(DesignFrameColor));
    Option3D4[0] = makeOption(arrayName(QStringLiteral("Option3D4"), 0), Frame1,
        { 60, 270, 1290, 264 }, QStringLiteral("Until Wrong"));
    Option3D4[1] = makeOption(arrayName(QStringLiteral("Option3D4"), 1), Frame1,
        { 60, 523, 1320, 264 }, QStringLiteral("Next Player"));
}

// Builds the score board on Panel3D6[4], which shows the turn as its caption. Four caption panels
// sit in a two-by-two grid, each with a score panel Panel3D8[i] inside. The accuracy bar is laid
// in the second caption panel.
void Form6::createScoreBoard(QWidget *parent)
{
    Panel3D6[4] = makePanel(arrayName(QStringLiteral("Panel3D6"), 4), parent,
        { 5830, 81, 2085, 2012 }, {}, controlFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    describeShownText(Panel3D6[4], QStringLiteral("Turn"));
    Panel3D6[4]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D6[4]->setWordWrap(false);
    const QPoint places[4] = { { 90, 493 }, { 1035, 493 }, { 90, 1198 }, { 1035, 1198 } };
    const QString captions[4] = { QStringLiteral("Score"), QStringLiteral("Accuracy"),
        QStringLiteral("Player 3"), QStringLiteral("Player 4") };
    // Index i sets the place, the caption and the name suffix together. For example, i = 2 gives a
    // panel at (90, 1198) captioned "Player 3", with a score panel described as "Score of player
    // 3".
    for (int i = 0; i < 4; ++i) {
        Panel3D10[i] = makePanel(arrayName(QStringLiteral("Panel3D10"), i), Panel3D6[4],
            { places[i].x(), places[i].y(), 960, 722 }, captions[i]);
        Panel3D10[i]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Panel3D10[i]->setWordWrap(false);
        Panel3D8[i] = makePanel(
            arrayName(QStringLiteral("Panel3D8"), i), Panel3D10[i], { 210, 370, 495, 229 });
        describeShownText(Panel3D8[i], QStringLiteral("Score of player %1").arg(i + 1));
        Panel3D8[i]->setBevelOuter(Panel3D::Bevel::Inset);
        Panel3D8[i]->setWordWrap(false);
    }
    // Panel3D18 lies inside Panel3D10[1] over much of Panel3D8[1]. raise keeps the bar on top of
    // that score panel.
    Panel3D18 = makePanel(QStringLiteral("Panel3D18"), Panel3D10[1], { 105, 352, 750, 264 });
    Panel3D18->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D18->setFloodType(Panel3D::Flood::LeftToRight);
    // The accuracy is read as the figure it shows ("60%"), kept current by the panel.
    describeShownText(Panel3D18, QStringLiteral("Accuracy"));
    Panel3D18->setFloodColor(paletteColor(Blue));
    Panel3D18->raise();
}

void Form6::createMenus()
{
    // Each submenu gets the object name name + "Menu", and its menu action gets the bare name. The
    // action is what mOPl, mOPO and mOL keep, so a submenu can be reached by either name.
    auto submenu = [this](const QString &name, const QString &caption) {
        QMenu *menu = mO->addMenu(caption);
        menu->setObjectName(name + QStringLiteral("Menu"));
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"), &Form6::mOC_Click);
    makeMenuSeparator(mO, QStringLiteral("mO5"));
    QMenu *players = submenu(QStringLiteral("mOPl"), QStringLiteral("&Players"));
    mOPl = players->menuAction();
    // The handler gets the zero-based index while the name and caption count from one. For
    // example, i = 0 makes "mOPl1" with caption "&1" and calls mOPl_Click(0).
    for (int i = 0; i < 4; ++i)
        mOPlN[i] = addCheckableMenuCommand(players, QStringLiteral("mOPl%1").arg(i + 1),
            QStringLiteral("&%1").arg(i + 1), &Form6::mOPl_Click, i);
    QMenu *playerOption = submenu(QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    mOPO = playerOption->menuAction();
    mOPOUntil = addCheckableMenuCommand(playerOption, QStringLiteral("mOPOUntil"),
        QStringLiteral("&Until Wrong"), &Form6::mOPOUntil_Click);
    mOPONext = addCheckableMenuCommand(playerOption, QStringLiteral("mOPONext"),
        QStringLiteral("&Next Player"), &Form6::mOPONext_Click);
    QMenu *levels = submenu(QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    mOL = levels->menuAction();
    for (int i = 0; i < 6; ++i)
        mOLN[i] = addCheckableMenuCommand(levels, QStringLiteral("mOL%1").arg(i + 1),
            QStringLiteral("&%1").arg(i + 1), &Form6::mOL_Click, i);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOChk = addMenuCommand(
        mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), &Form6::mOChk_Click);
    mOT = addCheckableMenuCommand(
        mO, QStringLiteral("mOT"), QStringLiteral("&Timer"), &Form6::mOT_Click);
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOHD = addCheckableMenuCommand(
        mO, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"), &Form6::mOHD_Click);
    mOV = addCheckableMenuCommand(
        mO, QStringLiteral("mOV"), QStringLiteral("&View Panels"), &Form6::mOV_Click);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOS = addMenuCommand(mO, QStringLiteral("mOS"), StartCaption, &Form6::mOS_Click);
    mON = addMenuCommand(mO, QStringLiteral("mON"), NextCaption, &Form6::mON_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOSO = addMenuCommand(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"), &Form6::mOSO_Click);
    makeMenuSeparator(mO, QStringLiteral("mO7"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &Form6::mOExit_Click);
    // The numbers match the side buttons in chromeParams, so each side button runs its menu
    // command: for example, 4 "View Panels" runs mOV and 7 "Exit" runs mOExit.
    bindCommands<Form6>({ { 1, mOC }, { 2, mOChk }, { 3, mOHD }, { 4, mOV }, { 5, mOSO }, { 6, mH },
                            { 7, mOExit } },
        &Form6::mOExit_Click);
}

void Form6::connectControls()
{
    // Each binding calls its handler through a lambda. The option lambdas capture the loop index
    // by value, so each button passes its own index.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command3D1, [this] { Command3D1_Click(); });
    onClick(Command3D2, [this] { Command3D2_Click(); });
    // Every key but Enter (which clicks the box) and Tab is a typed character; Space too, so
    // it does not press the box.
    for (QPushButton *box : { Command3D1, Command3D2 }) {
        onKeyPress(box, [this, box](int &keyAscii) {
            // Escape also passes through untouched, so the window's key handler below can click
            // Exit.
            if (keyAscii == 13 || keyAscii == 9 || keyAscii == 27)
                return;
            const int key = keyAscii;
            // The key is zeroed before it is handed on, so the box itself never acts on it. For
            // example, typing 'a' on the first box calls Command3D1_KeyPress(97) and leaves 0
            // behind.
            keyAscii = 0;
            // Command3D2_KeyPress forwards to Command3D1_KeyPress, so both boxes end in the same
            // typing handler.
            box == Command3D1 ? Command3D1_KeyPress(key) : Command3D2_KeyPress(key);
        });
    }
    onClick(Check3D1, [this] { Check3D1_Click(); });
    onClick(Check3D2, [this] { Check3D2_Click(); });
    for (int i = 0; i < 4; ++i)
        onClick(Option3D1[i], [this, i] { Option3D1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        onClick(Option3D2[i], [this, i] { Option3D2_Click(i); });
        onClick(Option3D4[i], [this, i] { Option3D4_Click(i); });
    }
    for (int i = 0; i < 6; ++i)
        onClick(Option3D3[i], [this, i] { Option3D3_Click(i); });
    connect(Timer1, &QTimer::timeout, this, &Form6::Timer1_Timer);
    // Exit is the window's cancel button: Escape clicks it.
    onWindowKeyDown(this, [this](int &keyCode, int) {
        if (keyCode == 27) {
            // Zeroing the key code keeps Escape from being handled any further once Exit has been
            // clicked.
            keyCode = 0;
            Command3->click();
        }
    });
}

void Form6::applyTabOrder()
{
    // The focus moves from the buttons and check boxes to the attempt boxes, then through the
    // players, the player option, the timer and the levels. Panels and labels are left out.
    QList<QWidget *> order { Command2, Command1, Command3, Check3D1, Check3D2, Command3D1,
        Command3D2 };
    for (QRadioButton *o : Option3D1)
        order << o;
    order << Option3D4[0] << Option3D4[1] << Option3D2[0] << Option3D2[1];
    for (QRadioButton *o : Option3D3)
        order << o;
    // Each widget is chained to the next. The 21 widgets (7 + 4 + 4 + 6) take 20 calls, and an
    // empty or one-item list makes none.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}
