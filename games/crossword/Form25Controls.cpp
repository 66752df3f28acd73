#include "Form25.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "Form25Design.h"
#include "Panel3D.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

// The crossword window's construction: its controls, menus, tab order and event bindings. Its
// steps are in Form25.cpp and Form25Checking.cpp.

using namespace pastimo;
using namespace CrosswordColors;
using namespace Form25Design;

// ---------------------------------------------------------------------------------------------
// The smiling face's shapes

CrosswordShape::CrosswordShape(
    const QString &objectName, qint64 fillColor, int borderWidth, bool circle, QWidget *parent)
    : QWidget(parent)
    , m_fill(colorFromNumber(fillColor))
    , m_border(borderWidth)
    , m_circle(circle)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CrosswordShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (m_circle) {
        const qreal side = qMin(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    if (m_border > 0) {
        p.setPen(QPen(Qt::black, m_border));
        box.adjust(m_border / 2.0, m_border / 2.0, -m_border / 2.0, -m_border / 2.0);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(m_fill);
    p.drawEllipse(box);
}

// ---------------------------------------------------------------------------------------------
// Construction

Form25::Form25()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(Caption);
    createControls();
    createMenus();
    applyTabOrder();
    connectControls();
    // The designed size is the inside the window has in the smaller screen display (12000 by
    // 9000 twips with the menu bar), where its panel stands whole between the toolbars and the
    // status bar; the elastic layout stretches the controls from it in the full screen display.
    resize(twipsToPixels(Cordane1::SmallerDisplayWidth),
        twipsToPixels(Cordane1::SmallerDisplayHeight));
}

void Form25::createControls()
{
    // The panel is as wide as the smaller display leaves between the side toolbars: its edge
    // lies 45 twips right of the activity panel's.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 0, 0, 10740, 7316 });
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel1, { 195, 208, 10500, 6900 });

    // The clue text and the word entry.
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D1, { 90, 80, 7330, 497 });
    // Label5 is a hidden copy of the clue that measures where the entry stands.
    Label5 = makeLabel(
        QStringLiteral("Label5"), Panel3D2, { 60, 90, 1500, 450 }, {}, msSansSerifFont(9.75, true));
    Label9 = makeLabel(
        QStringLiteral("Label9"), Panel3D2, { 60, 60, 7200, 375 }, {}, msSansSerifFont(9.75, true));
    for (QLabel *l : { Label5, Label9 })
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label5->hide();
    Command3D1 = makeButton(QStringLiteral("Command3D1"), Panel3D2, { 1000, 60, 700, 375 },
        QString(), controlFont(QStringLiteral("Arial"), 10, true));
    // The entry is named for what it is; the letters it shows are read after the name.
    Command3D1->setAccessibleName(QStringLiteral("Word entry"));
    Command3D1->raise();

    // The grid frame, the celebration panel behind the container, and the container.
    Panel3D7[1] = makePanel(QStringLiteral("Panel3D7_1"), Panel3D1, { 90, 544, 7335, 4561 });
    Panel3D7[1]->setBevelOuter(Panel3D::Bevel::Inset);
    createFace(Panel3D7[1]);
    Panel3D7[0] = makePanel(QStringLiteral("Panel3D7_0"), Panel3D7[1], { 150, 200, 7035, 4161 });
    Panel3D7[0]->setBevelOuter(Panel3D::Bevel::None);
    Panel3D7[0]->setBackColor(color(Black));
    createGrid(Panel3D7[0]);

    // The clue lists.
    Panel3D3[2] = makePanel(QStringLiteral("Panel3D3_2"), Panel3D1, { 90, 5121, 5175, 1730 });
    Panel3D3[3] = makePanel(QStringLiteral("Panel3D3_3"), Panel3D1, { 5245, 5121, 5175, 1730 });
    const QStringList listCaptions { QStringLiteral("Across"), QStringLiteral("Down") };
    for (int i = 0; i < 2; ++i) {
        Label1[i] = makeLabel(arrayName(QStringLiteral("Label1"), i), Panel3D3[2 + i],
            { 75, 95, 2000, 330 }, listCaptions[i], msSansSerifFont(9.75, true));
        (i == 0 ? List1 : List2)
            = makeList(i == 0 ? QStringLiteral("List1") : QStringLiteral("List2"), Panel3D3[2 + i],
                { 75, 465, 5010, 1200 }, listCaptions[i], msSansSerifFont(8.25, true));
    }

    Panel3D3[0] = makePanel(QStringLiteral("Panel3D3_0"), Panel3D1, { 7410, 80, 3015, 5014 });
    createRightColumn(Panel3D3[0]);

    for (int i = 0; i < 7; ++i) {
        if (!Panel3D3[i])
            Panel3D3[i] = makePanel(QStringLiteral("Panel3D3_%1").arg(i), Panel3D1, { 0, 0, 0, 0 });
    }
    setBackColor(Frame1, color(DesignPanelColor));
}

void Form25::createFace(QWidget *parent)
{
    Panel3D27 = makePanel(QStringLiteral("Panel3D27"), parent, { 810, 576, 6060, 3489 });
    Panel3D27->setBackColor(color(0xFF0000));
    Panel3D27->setBevelOuter(Panel3D::Bevel::None);
    struct ShapeDef
    {
        qint64 fill;
        int border;
        bool circle;
        int l, t, w, h;
    };
    const ShapeDef defs[6] = { { 0x00FFFF, 2, true, 150, 144, 5595, 3204 },
        { 0x000000, 1, false, 2050, 937, 575, 385 }, { 0x000000, 1, false, 3195, 924, 575, 385 },
        { 0x000000, 1, false, 1755, 1400, 2340, 1586 },
        { 0x00FFFF, 0, false, 1620, 1400, 2685, 548 },
        { 0x00FFFF, 0, false, 1845, 1487, 2160, 1240 } };
    for (int i = 0; i < 6; ++i) {
        Shapes[i] = new CrosswordShape(QStringLiteral("Shape%1").arg(i + 1), defs[i].fill,
            defs[i].border, defs[i].circle, Panel3D27);
        place(Shapes[i], defs[i].l, defs[i].t, defs[i].w, defs[i].h);
    }
}

void Form25::createGrid(QWidget *parent)
{
    for (int i = 0; i < CellCount; ++i) {
        auto *cell = makePanel(arrayName(QStringLiteral("Panel3D14"), i), parent,
            { 0, 0, 1500, 450 }, {}, controlFont(QStringLiteral("Arial"), 6.75, false));
        cell->setAccessibleName(QStringLiteral("Grid cell %1").arg(i + 1));
        cell->setCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setWordWrap(false);
        cell->setBackColor(color(White));
        // A plain one-pixel border: with the cells overlapping by a border, the borders of
        // neighbours fall on one line and draw the grid.
        cell->setFrameShape(QFrame::Box);
        cell->setFrameShadow(QFrame::Plain);
        cell->setLineWidth(1);
        cell->setForeColor(Qt::black);
        auto *letter = makeLabel(arrayName(QStringLiteral("Label3"), i), cell, { 0, 0, 1500, 450 },
            {}, controlFont(QStringLiteral("Arial"), 12, true));
        // The letter lies on its cell: a click on it is a click on the cell.
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        Panel3D14[i] = cell;
        Label3[i] = letter;
    }
}

void Form25::createRightColumn(QWidget *column)
{
    Panel3D11 = makePanel(QStringLiteral("Panel3D11"), column, { 90, 176, 2820, 1041 });
    Frame3D1 = makeFrame(QStringLiteral("Frame3D1"), Panel3D11, { 60, 40, 2700, 960 },
        QStringLiteral("&Puzzle Subjects"));
    // A subject chosen changes nothing (its click runs no step): every puzzle comes from the one
    // built-in set, whatever the subject shown.
    const QString subjects[2]
        = { QStringLiteral("Gospel Related"), QStringLiteral("Puzzles on Any Subject") };
    for (int i = 0; i < 2; ++i)
        Option3D1[i] = makeOption(arrayName(QStringLiteral("Option3D1"), i), Frame3D1,
            { 150, 300 + i * 300, 2500, 285 }, subjects[i]);

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), column, { 90, 1264, 2820, 943 });
    Frame1 = makeFrame(
        QStringLiteral("Frame1"), Panel3D4, { 60, 40, 2700, 860 }, QStringLiteral("Puzzle &Level"));
    for (int i = 0; i < 2; ++i)
        Option3D2[i] = makeOption(arrayName(QStringLiteral("Option3D2"), i), Frame1,
            { 200 + i * 1250, 420, 1150, 285 }, QStringLiteral("Level %1").arg(i + 1));

    createInfoPanel(column);

    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), column, { 90, 3660, 2820, 1212 });
    Command3 = makeButton(
        QStringLiteral("Command3"), Panel3D8, { 115, 101, 1090, 995 }, QStringLiteral("&Check"));
    Command4 = makeButton(
        QStringLiteral("Command4"), Panel3D8, { 1260, 101, 1415, 288 }, WordHelpOptionCaption);
    Command1
        = makeButton(QStringLiteral("Command1"), Panel3D8, { 1260, 414, 675, 678 }, StartCaption);
    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D8, { 2000, 414, 675, 678 }, QStringLiteral("E&xit"));

    createMessagePanel(column);
    createWordHelpPanel(column);
}

void Form25::createInfoPanel(QWidget *column)
{
    Panel3D12 = makePanel(QStringLiteral("Panel3D12"), column, { 90, 2305, 2820, 1254 });
    Panel3D12->setFont(msSansSerifFont(13.5, true));
    const qint64 barColors[3] = { 0x8000, 0xFF, 0xFF00FF };
    const int barLefts[3] = { 465, 1215, 1920 };
    for (int i = 0; i < 3; ++i) {
        Panel3D15[i] = makePanel(
            QStringLiteral("Panel3D15_%1").arg(i), Panel3D12, { barLefts[i], 144, 495, 780 });
        Panel3D15[i]->setBevelOuter(Panel3D::Bevel::Inset);
        Panel3D15[i]->setFloodType(Panel3D::Flood::BottomToTop);
        Panel3D15[i]->setFloodColor(color(barColors[i]));
        Panel3D15[i]->setFont(msSansSerifFont(8.25, true));
    }
    const int tops[3] = { 30, 404, 793 };
    Panel3D *results[3];
    for (int i = 0; i < 3; ++i) {
        results[i] = makePanel(
            QStringLiteral("Panel3D%1").arg(19 + i), Panel3D12, { 130, tops[i], 2545, 390 });
        results[i]->setBevelOuter(Panel3D::Bevel::None);
        results[i]->setFont(msSansSerifFont(13.5, true));
        results[i]->setWordWrap(false);
    }
    Panel3D19 = results[0];
    Panel3D20 = results[1];
    Panel3D21 = results[2];
}

void Form25::createMessagePanel(QWidget *column)
{
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), column, { 75, 85, 2850, 4864 });
    Panel3D16->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D16->setFont(msSansSerifFont(8.25, true));
    Panel3D16->setWordWrap(false);
    Panel3D3[4] = makePanel(QStringLiteral("Panel3D3_4"), Panel3D16, { 15, 2830, 2820, 660 });
    Panel3D3[5] = makePanel(QStringLiteral("Panel3D3_5"), Panel3D16, { 15, 3560, 2820, 660 });
    Command5 = makeButton(QStringLiteral("Command5"), Panel3D16, { 45, 2900, 1365, 510 },
        QStringLiteral("&Use Puzzle"), msSansSerifFont(8.25, true));
    Command6 = makeButton(QStringLiteral("Command6"), Panel3D16, { 1440, 2900, 1365, 510 },
        QStringLiteral("&Next Puzzle"), msSansSerifFont(8.25, true));
    Command10 = makeButton(QStringLiteral("Command10"), Panel3D16, { 45, 3630, 1365, 510 },
        QStringLiteral("&Word Help Opt"), msSansSerifFont(8.25, true));
    Command11 = makeButton(QStringLiteral("Command11"), Panel3D16, { 1440, 3630, 1365, 510 },
        QStringLiteral("Exit &Activity"), msSansSerifFont(8.25, true));
}

void Form25::createWordHelpPanel(QWidget *column)
{
    Panel3D23 = makePanel(QStringLiteral("Panel3D23"), column, { 75, 81, 2865, 4869 });
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    Panel3D23->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D23->setFont(msSansSerifFont(9.75, true));
    const QString texts[2] = { WordHelpText1, WordHelpText2 };
    const int tops[2] = { 420, 1700 };
    const int heights[2] = { 1200, 1650 };
    for (int i = 0; i < 2; ++i) {
        Label1[2 + i] = makeLabel(arrayName(QStringLiteral("Label1"), 2 + i), Panel3D23,
            { 150, tops[i], 2565, heights[i] }, texts[i]);
        Label1[2 + i]->setWordWrap(true);
        Label1[2 + i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Panel3D3[1] = makePanel(QStringLiteral("Panel3D3_1"), Panel3D23, { 45, 3420, 2775, 600 });
    Panel3D3[6] = makePanel(QStringLiteral("Panel3D3_6"), Panel3D23, { 45, 4110, 2775, 600 });
    Command9 = makeButton(QStringLiteral("Command9"), Panel3D23, { 90, 3510, 1005, 420 },
        QStringLiteral("&Decrease"), msSansSerifFont(9.75, true));
    Panel3D24 = makePanel(QStringLiteral("Panel3D24"), Panel3D23, { 1140, 3510, 585, 420 });
    Panel3D24->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D24->setFont(msSansSerifFont(12, true));
    Command8 = makeButton(QStringLiteral("Command8"), Panel3D23, { 1770, 3510, 1005, 420 },
        QStringLiteral("&Increase"), msSansSerifFont(9.75, true));
    Command7 = makeButton(QStringLiteral("Command7"), Panel3D23, { 915, 4185, 1035, 450 },
        QStringLiteral("&OK"), msSansSerifFont(9.75, true));
}

void Form25::createMenus()
{
    mOBP = makeMenuItem(mO, QStringLiteral("mOBP"), QStringLiteral("&Background Picture"), true);
    mOBPSeparator = makeMenuSeparator(mO, QStringLiteral("mOBPSeparator"));
    mOPLMenu = makeMenu(mO, QStringLiteral("mOPLMenu"), QStringLiteral("Puzzle &Level"));
    mOPL = mOPLMenu->menuAction();
    mOPL->setObjectName(QStringLiteral("mOPL"));
    mOPL1 = addCheckableMenuCommand(
        mOPLMenu, QStringLiteral("mOPL1"), QStringLiteral("Level &1"), &Form25::mOPL1_Click);
    mOPL2 = addCheckableMenuCommand(
        mOPLMenu, QStringLiteral("mOPL2"), QStringLiteral("Level &2"), &Form25::mOPL2_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator1"));
    mOChk = addMenuCommand(
        mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), &Form25::mOChk_Click);
    mOW = addCheckableMenuCommand(
        mO, QStringLiteral("mOW"), QStringLiteral("&Word Help Option"), &Form25::mOW_Click);
    mOWH = addMenuCommand(
        mO, QStringLiteral("mOWH"), QStringLiteral("&Word Help"), &Form25::mOWH_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator2"));
    mOUse = addMenuCommand(
        mO, QStringLiteral("mOUse"), QStringLiteral("&Use Puzzle"), &Form25::mOUse_Click);
    mONew = addMenuCommand(
        mO, QStringLiteral("mONew"), QStringLiteral("&Next Puzzle"), &Form25::mONew_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator3"));
    mOS = addMenuCommand(mO, QStringLiteral("mOS"), StartCaption, &Form25::mOS_Click);
    mON = addMenuCommand(mO, QStringLiteral("mON"), NextCaption, &Form25::mON_Click);
    mOEnd = addMenuCommand(
        mO, QStringLiteral("mOEnd"), QStringLiteral("&View Puzzle Words"), &Form25::mOEnd_Click);
    makeMenuSeparator(mO, QStringLiteral("mOSeparator4"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &Form25::mOExit_Click);

    // Word Help is one command, offered or not as a whole: the Word Help button and its menu
    // item follow it, and side button 2 stands for it. The menu item alone is hidden between
    // puzzles (a hidden item reads as off), when the button and the side button open the option
    // panel.
    m_wordHelp = new QAction(QStringLiteral("Word Help"), this);
    onClick(m_wordHelp, [this] { Command4_Click(); });
    connect(m_wordHelp, &QAction::enabledChanged, Command4, &QWidget::setEnabled);
    connect(m_wordHelp, &QAction::enabledChanged, mOWH, &QAction::setEnabled);
    bindCommands<Form25>(
        { { 1, mOChk }, { 2, m_wordHelp }, { 3, mOEnd }, { 4, mH }, { 5, mOExit } },
        &Form25::mOExit_Click);
}

void Form25::applyTabOrder()
{
    const QList<QWidget *> order { Command2, Command1, Command3, Command4, Command5, Command6,
        Command7, Command8, Command9, Command10, Command11, List2, List1, Option3D2[1],
        Option3D2[0], Option3D1[1], Option3D1[0], Command3D1 };
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void Form25::connectControls()
{
    const std::array<QPushButton *, 11> commands { Command1, Command2, Command3, Command4, Command5,
        Command6, Command7, Command8, Command9, Command10, Command11 };
    const std::array<void (Form25::*)(), 11> clicks { &Form25::Command1_Click,
        &Form25::Command2_Click, &Form25::Command3_Click, &Form25::Command4_Click,
        &Form25::Command5_Click, &Form25::Command6_Click, &Form25::Command7_Click,
        &Form25::Command8_Click, &Form25::Command9_Click, &Form25::Command10_Click,
        &Form25::Command11_Click };
    for (size_t i = 0; i < commands.size(); ++i)
        onClick(commands[i], [this, click = clicks[i]] { (this->*click)(); });
    onClick(Command3D1, [this] { Command3D1_Click(); });
    onClick(List1, [this] { List1_Click(); });
    onClick(List2, [this] { List2_Click(); });
    for (int i = 0; i < 2; ++i) {
        onClick(Option3D2[i], [this, i] { Option3D2_Click(i); });
        onGotFocus(
            Option3D1[i], [this] { Panel3D12->setCaption(QStringLiteral("Puzzle Subjects")); });
        onGotFocus(Option3D2[i], [this] { Panel3D12->setCaption(QStringLiteral("Puzzle Level")); });
    }
    for (int i = 0; i < CellCount; ++i)
        onClick(Panel3D14[i], [this, i] { Panel3D14_Click(i); });

    onGotFocus(Command1, [this] { Command1_GotFocus(); });
    onLostFocus(Command1, [this] { Command1_LostFocus(); });
    onGotFocus(Command2, [this] { Command2_GotFocus(); });
    onGotFocus(Command3, [this] { Command3_GotFocus(); });
    onGotFocus(Command4, [this] { Command4_GotFocus(); });
    onGotFocus(Command5, [this] { Command5_GotFocus(); });
    onGotFocus(Command7, [this] { Command7_GotFocus(); });
    onGotFocus(List1, [this] { List1_GotFocus(); });
    onGotFocus(List2, [this] { List2_GotFocus(); });
    onGotFocus(Command3D1, [this] { Command3D1_GotFocus(); });

    // A key typed in a clue list goes to the word entry; Tab in the Across list moves to the
    // Down list, in the Down list it moves on among the tab stops. Esc types nothing here.
    onKeyPress(List1, [this](int &key) {
        if (key == 27)
            return;
        List1_KeyPress(key);
        key = 0;
    });
    onKeyPress(List2, [this](int &key) {
        if (key == 9 || key == 27)
            return;
        List2_KeyPress(key);
        key = 0;
    });
    // The word entry takes every key; the blank and Enter, which add nothing to the word, then
    // press it, as on every button, so a word is typed and placed from the keyboard; Tab moves
    // on. Shift with an arrow moves among the clues.
    onKeyDown(Command3D1, [this](int &code, int shift) {
        if (code == 38 || code == 40)
            Command3D1_KeyDown(code, shift);
        if (code != 32 && code != 13 && code != 9)
            code = 0;
    });
    onKeyPress(Command3D1, [this](int &key) {
        if (key == 9 || key == 13 || key == 27)
            return;
        Command3D1_KeyPress(key);
        if (key != 32)
            key = 0;
    });
}
