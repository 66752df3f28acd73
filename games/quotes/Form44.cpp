#include "Form44.h"

#include "Compat.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FlexGrid.h"
#include "Host.h"
#include "Panel3D.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString Caption = QStringLiteral("Famous Quotes");

QColor paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

// A frame filling its panel.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent)
{
    return makeFrame(name, parent,
        { 0, 0, pixelsToTwips(parent->width()), pixelsToTwips(parent->height()) }, caption);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

WordLabel::WordLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
}

void WordLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->globalPosition().toPoint());
    QLabel::mousePressEvent(event);
}

void WordLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit moved(event->globalPosition().toPoint());
    QLabel::mouseMoveEvent(event);
}

void WordLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit released(
            event->globalPosition().toPoint(), rect().contains(event->position().toPoint()));
    QLabel::mouseReleaseEvent(event);
}

Form44::Form44()
    : ChromeWindow(ChromeWindowId::Form44)
{
    setWindowTitle(Caption);
    createControls();
    createMenus();
    connectControls();
    resize(twipsToPixels(12600), twipsToPixels(9600) + menuBar()->sizeHint().height());
}

void Form44::createControls()
{
    Label3 = new QLabel(face());
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAutoFillBackground(true);
    Label3->hide();

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 1890, 1305, 10035, 7335 });
    SSPanel1->setFont(msSansSerifFont());
    Panel3D28 = makePanel(QStringLiteral("Panel3D28"), SSPanel1, { 230, 90, 9570, 7123 });
    Panel3D28->setBevelOuter(Panel3D::Bevel::None);
    createBoards(Panel3D28);
    createControlStrip(Panel3D28);
    createOverlays(Panel3D28);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    m_dragGhost = new QLabel(face());
    m_dragGhost->setObjectName(QStringLiteral("DragOutline"));
    m_dragGhost->setAlignment(Qt::AlignCenter);
    m_dragGhost->setFrameShape(QFrame::Box);
    m_dragGhost->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragGhost->setAutoFillBackground(true);
    setBackColor(m_dragGhost, paletteColor(QuotePalette::LightGreen));
    m_dragGhost->hide();
}

void Form44::createBoards(QWidget *parent)
{
    Panel3D19 = makePanel(QStringLiteral("Panel3D19"), parent, { 0, 0, 9570, 3045 });
    Text1 = new QLabel(Panel3D19);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), Panel3D19, { 60, 64, 9435, 2917 });
    Panel3D1->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D20 = makePanel(QStringLiteral("Panel3D20"), parent, { 0, 3030, 9570, 3062 });
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D20, { 60, 64, 9435, 2933 });
    Panel3D2->setBevelOuter(Panel3D::Bevel::Inset);
    Image3 = new QLabel(Panel3D2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, Panel3D2->width(), Panel3D2->height());

    QFont wordFont = msSansSerifFont(8.25, true);
    for (int i = 0; i < LabelCount; ++i) {
        for (int board = 0; board < 2; ++board) {
            auto *l = new WordLabel(arrayName(QStringLiteral("Label%1").arg(board + 1), i),
                board == 0 ? static_cast<QWidget *>(Panel3D1) : Panel3D2);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(i != DirectionsIndex);
            l->setFont(i == DirectionsIndex ? msSansSerifFont(10, true) : wordFont);
            if (i != DirectionsIndex)
                l->setFrameShape(QFrame::Box);
            // The window places the boxes itself, stretched with the panel.
            l->setProperty("elasticSkip", true);
            l->hide();
            (board == 0 ? Label1Boxes : Label2Words)[i] = l;
        }
    }
    Label4 = new QLabel(Panel3D1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(Panel3D2);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel *l : { Label4, Label5 }) {
        l->setProperty("elasticSkip", true);
        l->setFont(msSansSerifFont(9.75, true));
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }

    Panel3D7 = makePanel(QStringLiteral("Panel3D7"), Panel3D1, { 120, 1300, 9200, 1434 }, {});
    Panel3D7->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Grid2 = new FlexGrid(QStringLiteral("Grid2"), Panel3D7);
    Grid2->setGeometry(twipsRect(60, 240, 7900, 1130));
    Command18 = makeButton(
        QStringLiteral("Command18"), Panel3D7, { 8050, 600, 1060, 400 }, QStringLiteral("&Close"));
    Panel3D7->hide();

    createKeyboard(Panel3D1);
}

void Form44::createKeyboard(QWidget *parent)
{
    Panel3D6 = makePanel(QStringLiteral("Panel3D6"), parent, { 2265, 4496, 5415, 1434 });
    int left = 60;
    for (int i = 0; i < 34; ++i) {
        const bool letter = i < 26;
        const int width = letter ? 300 : (i < 30 ? 230 : 215);
        int top = 60;
        if (i == 16)
            left = 60;
        if (i >= 16)
            top = 480;
        Command13[i] = makeButton(QStringLiteral("Command13_%1").arg(i), Panel3D6,
            { left, top, width, 403 }, keyCaption(i));
        Command13[i]->setFont(msSansSerifFont(9.75, true));
        left += width + 30;
    }
    Command14 = makeButton(QStringLiteral("Command14"), Panel3D6, { 60, 930, 1200, 403 },
        QStringLiteral("&BackSpace"));
    Command15 = makeButton(QStringLiteral("Command15"), Panel3D6, { 1300, 930, 1200, 403 },
        QStringLiteral("C&lear Word"));
    Command16
        = makeButton(QStringLiteral("Command16"), Panel3D6, { 2540, 930, 1200, 403 }, QString());
    Command16->setAccessibleName(QStringLiteral("Previous word"));
    Command17
        = makeButton(QStringLiteral("Command17"), Panel3D6, { 3780, 930, 1200, 403 }, QString());
    Command17->setAccessibleName(QStringLiteral("Next word"));
    Command19 = makeButton(QStringLiteral("Command19"), parent, { 7800, 4700, 1300, 403 },
        QStringLiteral("&View Errors"));
    Command19->hide();
    Panel3D6->hide();
}

void Form44::createControlStrip(QWidget *parent)
{
    Panel3D10 = makePanel(QStringLiteral("Panel3D10"), parent, { 0, 6075, 3315, 1048 },
        QStringLiteral("Selected Word(s) Displayed Here"));
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), Panel3D10, { 60, 60, 3195, 300 });
    Panel3D17 = makePanel(QStringLiteral("Panel3D17"), Panel3D10, { 60, 370, 3195, 300 });
    Panel3D18 = makePanel(QStringLiteral("Panel3D18"), Panel3D10, { 60, 680, 3195, 300 });
    for (Panel3D *p : { Panel3D16, Panel3D17, Panel3D18 }) {
        p->setFont(msSansSerifFont(9.75, true));
        p->setForeColor(paletteColor(QuotePalette::Blue));
    }
    Panel3D23 = makePanel(QStringLiteral("Panel3D23"), Panel3D10, { 0, 0, 3315, 1048 });
    Panel3D23->setForeColor(paletteColor(QuotePalette::Blue));
    Panel3D23->setFont(msSansSerifFont(9.75, true));

    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), parent, { 3300, 6075, 6270, 1048 });
    Panel3D11 = makePanel(
        QStringLiteral("Panel3D11"), Panel3D3, { 60, 64, 1005, 918 }, QStringLiteral("# Moves"));
    Panel3D11->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D13 = makePanel(QStringLiteral("Panel3D13"), Panel3D11, { 60, 220, 885, 220 });
    Panel3D13->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D14 = makePanel(
        QStringLiteral("Panel3D14"), Panel3D11, { 60, 450, 885, 200 }, QStringLiteral("Accuracy"));
    Panel3D14->setBevelOuter(Panel3D::Bevel::None);
    Panel3D15 = makePanel(QStringLiteral("Panel3D15"), Panel3D11, { 60, 660, 885, 220 });
    Panel3D15->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D15->setFloodColor(paletteColor(QuotePalette::Blue));

    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), Panel3D3, { 1050, 64, 960, 918 });
    Frame3D2 = frame(QStringLiteral("Frame3D2"), QStringLiteral("&Words"), Panel3D8);
    for (int i = 0; i < 4; ++i)
        Option3D2[i] = makeOption(QStringLiteral("Option3D2_%1").arg(i), Frame3D2,
            { i % 2 == 0 ? 90 : 480, i < 2 ? 300 : 600, 390, 240 }, QString::number(i + 1));

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), Panel3D3, { 1995, 64, 1560, 918 });
    Command3 = makeButton(
        QStringLiteral("Command3"), Panel3D4, { 45, 60, 720, 390 }, QStringLiteral("&Check"));
    Command1 = makeButton(
        QStringLiteral("Command1"), Panel3D4, { 795, 60, 720, 390 }, QStringLiteral("&Start"));
    Command5 = makeButton(
        QStringLiteral("Command5"), Panel3D4, { 45, 470, 720, 390 }, QStringLiteral("&D. Opt."));
    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D4, { 795, 470, 720, 390 }, QStringLiteral("E&xit"));

    Panel3D22 = makePanel(QStringLiteral("Panel3D22"), Panel3D3, { 3540, 64, 870, 918 });
    Frame3D3 = frame(QStringLiteral("Frame3D3"), QStringLiteral("&Mode"), Panel3D22);
    Option3D3[0] = makeOption(
        QStringLiteral("Option3D3_0"), Frame3D3, { 60, 300, 780, 240 }, QStringLiteral("Click"));
    Option3D3[1] = makeOption(
        QStringLiteral("Option3D3_1"), Frame3D3, { 60, 600, 780, 240 }, QStringLiteral("Drag"));

    Panel3D9 = makePanel(QStringLiteral("Panel3D9"), Panel3D3, { 4395, 64, 1800, 918 });
    Frame3D1 = frame(QStringLiteral("Frame3D1"), QStringLiteral("&Timer"), Panel3D9);
    // The clock stays readable while the timer options are off during a quote.
    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), Panel3D9, { 60, 240, 900, 560 });
    Panel3D5->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D5->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D5->setFloodShowPercent(false);
    Panel3D5->setFloodColor(paletteColor(QuotePalette::LightCyan));
    Label7 = new QLabel(Panel3D5);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(0, 0, Panel3D5->width(), Panel3D5->height());
    Label7->setAttribute(Qt::WA_TranslucentBackground);
    Option3D1[1] = makeOption(
        QStringLiteral("Option3D1_1"), Frame3D1, { 1020, 270, 720, 240 }, QStringLiteral("On"));
    Option3D1[0] = makeOption(
        QStringLiteral("Option3D1_0"), Frame3D1, { 1020, 570, 720, 240 }, QStringLiteral("Off"));
}

void Form44::createOverlays(QWidget *parent)
{
    Panel3D25 = makePanel(QStringLiteral("Panel3D25"), parent, { 3300, 3175, 3555, 2900 },
        QStringLiteral("Display Option"));
    Panel3D25->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Frame1 = makeFrame(
        QStringLiteral("Frame1"), Panel3D25, { 120, 260, 3315, 1500 }, QStringLiteral("&Qutoes"));
    const char *const orders[3]
        = { "In Order (1, 2, 3, ...)", "In Random Order (5, 2, 11, ...)", "Select:" };
    for (int i = 0; i < 3; ++i)
        Option3D4[i] = makeOption(QStringLiteral("Option3D4_%1").arg(i), Frame1,
            { 120, 280 + 380 * i, i == 2 ? 1100 : 3100, 300 }, QString::fromLatin1(orders[i]));
    Panel3D26 = makePanel(
        QStringLiteral("Panel3D26"), Frame1, { 1260, 1040, 600, 330 }, QStringLiteral("1"));
    Panel3D26->setBevelOuter(Panel3D::Bevel::Inset);
    Command7 = makeButton(
        QStringLiteral("Command7"), Frame1, { 1950, 960, 1200, 230 }, QStringLiteral("&Increase"));
    Command8 = makeButton(
        QStringLiteral("Command8"), Frame1, { 1950, 1210, 1200, 230 }, QStringLiteral("&Decrease"));
    Command6 = makeButton(
        QStringLiteral("Command6"), Panel3D25, { 1180, 2000, 1200, 420 }, QStringLiteral("&OK"));
    Panel3D25->hide();

    Panel3D27 = makePanel(QStringLiteral("Panel3D27"), parent, { 6345, 129, 1965, 2256 });
    Panel3D27->hide();

    Panel3D12 = makePanel(QStringLiteral("Panel3D12"), parent, { 1140, 645, 7305, 4898 },
        QStringLiteral("Performance Report"));
    Panel3D12->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D12->setFont(msSansSerifFont(9.75, true));
    Grid1 = new FlexGrid(QStringLiteral("Grid1"), Panel3D12);
    Grid1->setGeometry(twipsRect(120, 300, 7065, 3900));
    Grid1->setFont(msSansSerifFont());
    // Five columns sharing the grid's width equally.
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Command10 = makeButton(QStringLiteral("Command10"), Panel3D12, { 240, 4320, 2000, 420 },
        QStringLiteral("&Delete All Entries"));
    Command4 = makeButton(
        QStringLiteral("Command4"), Panel3D12, { 2650, 4320, 2000, 420 }, QStringLiteral("&Close"));
    Command9 = makeButton(QStringLiteral("Command9"), Panel3D12, { 5060, 4320, 2000, 420 },
        QStringLiteral("&View Hall of Fame"));
    Panel3D12->hide();
}

void Form44::createMenus()
{
    auto submenu = [](QMenu *menu, const QString &name, const QString &caption) {
        QMenu *m = menu->addMenu(caption);
        m->setObjectName(name + QStringLiteral("Menu"));
        m->menuAction()->setObjectName(name);
        return m;
    };
    mOOptMenu = submenu(mO, QStringLiteral("mOOpt"), QStringLiteral("&Game Options"));
    mOOpt1 = makeMenuItem(mOOptMenu, QStringLiteral("mOOpt1"), QStringLiteral("&One Panel"));
    mOOpt2 = makeMenuItem(mOOptMenu, QStringLiteral("mOOpt2"), QStringLiteral("&Two Panels"));
    mOOpt3Menu = submenu(mOOptMenu, QStringLiteral("mOOpt3"), QStringLiteral("&Word Entry"));
    const char *const lengthNames[6]
        = { "mOOpt3A3", "mOOpt3A4", "mOOpt3A35", "mOOpt3A5", "mOOpt3A6", "mOOpt3All" };
    const char *const lengthCaptions[6] = { "&3 Letters or Less", "&4 Letters or Less",
        "3 to 5 &Letter Words", "&5 Letters or More", "&6 Letters or Less", "&All Words" };
    for (int i = 0; i < 6; ++i)
        mOOpt3Items[i] = makeMenuItem(mOOpt3Menu, QString::fromLatin1(lengthNames[i]),
            QString::fromLatin1(lengthCaptions[i]));
    mO->addSeparator()->setObjectName(QStringLiteral("mO6"));
    mODOpt = makeMenuItem(mO, QStringLiteral("mODOpt"), QStringLiteral("&Display Option"));
    mOPMenu = submenu(mO, QStringLiteral("mOP"), QStringLiteral("Panel C&olor"));
    mOPUp = makeMenuItem(mOPMenu, QStringLiteral("mOPUp"), QStringLiteral("&Upper Panel"));
    mOPLow = makeMenuItem(mOPMenu, QStringLiteral("mOPLow"), QStringLiteral("&Lower Panel"));
    mO->addSeparator()->setObjectName(QStringLiteral("mO5"));
    mOMMenu = submenu(mO, QStringLiteral("mOM"), QStringLiteral("&Mode"));
    mOMClick = makeMenuItem(mOMMenu, QStringLiteral("mOMClick"), QStringLiteral("&Click"));
    mOMDrag = makeMenuItem(mOMMenu, QStringLiteral("mOMDrag"), QStringLiteral("&Drag"));
    mOWMenu = submenu(mO, QStringLiteral("mOW"), QStringLiteral("&Words"));
    for (int i = 0; i < 4; ++i)
        mOWItems[i] = makeMenuItem(
            mOWMenu, QStringLiteral("mOW%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1));
    mO->addSeparator()->setObjectName(QStringLiteral("mO2"));
    mOChk = makeMenuItem(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"));
    mOCon = makeMenuItem(mO, QStringLiteral("mOCon"), QStringLiteral("&Continue"));
    mORep = makeMenuItem(mO, QStringLiteral("mORep"), QStringLiteral("Performance &Report"));
    mOEr = makeMenuItem(mO, QStringLiteral("mOEr"), QStringLiteral("Show &Errors"));
    mOT = makeMenuItem(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"));
    mO->addSeparator()->setObjectName(QStringLiteral("mO4"));
    mOS = makeMenuItem(mO, QStringLiteral("mOS"), QStringLiteral("&Start"));
    mON = makeMenuItem(mO, QStringLiteral("mON"), QStringLiteral("&Next"));
    mOE = makeMenuItem(mO, QStringLiteral("mOE"), QStringLiteral("&End"));
    mO->addSeparator()->setObjectName(QStringLiteral("mO3"));
    mOSO = makeMenuItem(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    mO->addSeparator()->setObjectName(QStringLiteral("mO7"));
    mOExit = makeMenuItem(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));

    // Check marks follow the game's state, never the choice itself.
    QList<QAction *> checkable { mOOpt1, mOOpt2, mODOpt, mOMClick, mOMDrag, mORep, mOEr, mOT,
        mOOptMenu->menuAction() };
    for (QAction *a : mOOpt3Items)
        checkable << a;
    for (QAction *a : mOWItems)
        checkable << a;
    for (QAction *a : checkable)
        a->setCheckable(true);
    mOOptMenu->menuAction()->setCheckable(false);
    mOOpt3Menu->menuAction()->setCheckable(true);

    onClick(mOOpt1, [this] { run([this] { mOOpt1_Click(); }); });
    onClick(mOOpt2, [this] { run([this] { mOOpt2_Click(); }); });
    for (int i = 0; i < 6; ++i)
        onClick(mOOpt3Items[i], [this, i] { run([this, i] { chooseWordLength(i); }); });
    onClick(mODOpt, [this] { mODOpt_Click(); });
    onClick(mOPUp, [this] { choosePanelColor(0); });
    onClick(mOPLow, [this] { choosePanelColor(1); });
    onClick(mOMClick, [this] {
        run([this] {
            ui.PlaceOption = 0;
            SetPlaceMode(0);
        });
    });
    onClick(mOMDrag, [this] {
        run([this] {
            ui.PlaceOption = 1;
            SetPlaceMode(1);
        });
    });
    for (int i = 0; i < 4; ++i)
        onClick(mOWItems[i], [this, i] { run([this, i] { SetWordsPerBox(i); }); });
    onClick(mOChk, [this] { mOChk_Click(); });
    onClick(mOCon, [this] { mOChk_Click(); });
    onClick(mORep, [this] { mOChk_Click(); });
    onClick(mOEr, [this] { mOEr_Click(); });
    onClick(mOT, [this] { run([this] { mOT_Click(); }); });
    for (QAction *a : { mOS, mON, mOE })
        onClick(a, [this] { startButtonClick(); });
    onClick(mOSO, [this] { mOSO_Click(); });
    onClick(mOExit, [this] { mOExit_Click(); });
}

void Form44::connectControls()
{
    onClick(Command1, [this] { startButtonClick(); });
    onGotFocus(Command1, [this] { Command1_GotFocus(); });
    onKeyDown(Command1, [this](int &keyCode, int shift) { Command1_KeyDown(keyCode, shift); });
    onClick(Command2, [this] { mOExit_Click(); });
    onClick(Command3, [this] { mOChk_Click(); });
    onClick(Command4, [this] { run([this] { Command4_Click(); }); });
    onClick(Command5, [this] { run([this] { Command5_Click(); }); });
    onClick(Command6, [this] { run([this] { Command6_Click(); }); });
    onClick(Command7, [this] { run([this] { Command7_Click(); }); });
    onClick(Command8, [this] { run([this] { Command8_Click(); }); });
    onClick(Command9, [this] { run([this] { Command9_Click(); }); });
    onClick(Command10, [this] { run([this] { Command10_Click(); }); });
    onClick(Command14, [this] { run([this] { Command14_Click(); }); });
    onClick(Command15, [this] { run([this] { Command15_Click(); }); });
    onClick(Command16, [this] { run([this] { Command16_Click(); }); });
    onClick(Command17, [this] { run([this] { Command17_Click(); }); });
    onClick(Command18, [this] { run([this] { Command18_Click(); }); });
    onClick(Command19, [this] { run([this] { Command19_Click(); }); });
    for (int i = 0; i < 34; ++i) {
        onClick(Command13[i], [this, i] { run([this, i] { Command13_Click(i); }); });
        onKeyDown(Command13[i], [this](int &keyCode, int shift) { keyDown(keyCode, shift); });
    }
    for (int i = 0; i < 2; ++i)
        onClick(Option3D1[i], [this, i] {
            if (!m_rendering)
                run([this, i] { SetTimerOption(i); });
        });
    for (int i = 0; i < 4; ++i)
        onClick(Option3D2[i], [this, i] {
            if (!m_rendering)
                run([this, i] { SetWordsPerBox(i); });
        });
    for (int i = 0; i < 2; ++i)
        onClick(Option3D3[i], [this, i] {
            if (m_rendering)
                return;
            run([this, i] {
                ui.PlaceOption = i;
                SetPlaceMode(i);
            });
        });
    for (int i = 0; i < 3; ++i)
        onClick(Option3D4[i], [this, i] {
            if (!m_rendering)
                run([this, i] { SetQuoteOrder(i); });
        });
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (!TimerRunning) {
            Timer1->stop();
            return;
        }
        // The clock's end runs the End step, which reports through the status text.
        if (CountingDown == 1 && TimerMinutes == 0 && TimerSeconds == 1)
            showCaptionInStatus();
        run([this] { Timer1_Timer(); });
    });

    // Esc: the Cancel button of the moment. While the drag panel shows there is none, and the
    // key goes to the control that has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (ui.DisplayOptionVisible) {
            run([this] { Command6_Click(); });
        } else if (ui.ReportPanelVisible) {
            run([this] { Command4_Click(); });
        } else if (Panel3D27->isVisible()) {
            int keyAscii = 27;
            if (QApplication::focusWidget() == Command1)
                Command1_KeyPress(keyAscii);
        } else {
            mOExit_Click();
        }
    });

    for (auto *labels : { &Label1Boxes, &Label2Words })
        for (WordLabel *l : *labels) {
            connect(l, &WordLabel::pressed, this, [this, l](QPoint p) { wordPressed(l, p); });
            connect(l, &WordLabel::moved, this, [this](QPoint p) {
                if (m_dragging)
                    moveDrag(p);
            });
            connect(l, &WordLabel::released, this,
                [this, l](QPoint p, bool inside) { wordReleased(l, p, inside); });
        }

    QList<QWidget *> popup { face(), Command1, Command2, Command3, Command4, Command5, Command6,
        Command7, Command8, Command9, Command10, Command14, Command15, Command16, Command17,
        Command18, Command19, Frame1, Frame3D1, Frame3D2, Frame3D3, Grid1, Grid2, Image3,
        backgroundImage(), Label7, Panel3D1, Panel3D2, Panel3D3, Panel3D4, Panel3D5, Panel3D6,
        Panel3D7, Panel3D8, Panel3D9, Panel3D10, Panel3D11, Panel3D12, Panel3D13, Panel3D14,
        Panel3D15, Panel3D16, Panel3D17, Panel3D18, Panel3D19, Panel3D20, Panel3D22, Panel3D23,
        Panel3D25, Panel3D26, Panel3D27, Panel3D28, SSPanel1 };
    for (QPushButton *b : Command13)
        popup << b;
    for (QLabel *l : Label1Boxes)
        popup << l;
    for (QLabel *l : Label2Words)
        popup << l;
    for (QRadioButton *o : Option3D1)
        popup << o;
    for (QRadioButton *o : Option3D2)
        popup << o;
    for (QRadioButton *o : Option3D3)
        popup << o;
    for (QRadioButton *o : Option3D4)
        popup << o;
    attachOptionsPopup(popup);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form44::applyDesignState()
{
    // Unloading left the controls as the last quote left them: a new loading starts again.
    ui = QuotesControls();
    for (QLabel *l : Label1Boxes)
        l->hide();
    for (QLabel *l : Label2Words)
        l->hide();
    Panel3D20->show();
    Toolbar2->button(3)->setToolTip(QString());
    Toolbar2->button(3)->setText(QStringLiteral("Show Errors"));
}

void Form44::Form_Load()
{
    applyDesignState();
    ShowErrorsOff = 0; // Show Errors is on, its menu item checked
    LoadPanelColors();
    Timer1->stop();
    TimerRunning = false;
    SetTimerOption(0);
    SetWordsPerBox(2);
    SetQuoteOrder(0);
    LoadQuoteTable();
    mOOpt1_Click();
    const QColor face = backColor(Frame1);
    for (Panel3D *p :
        { SSPanel1, Panel3D3, Panel3D4, Panel3D5, Panel3D6, Panel3D7, Panel3D8, Panel3D9, Panel3D10,
            Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18,
            Panel3D19, Panel3D20, Panel3D22, Panel3D23, Panel3D25, Panel3D26 })
        p->setBackColor(face);
    Grid1->setPalette(Text1->palette());
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    refresh();
}

void Form44::Form_Activate()
{
    ActivateChromeLayout();
    LayoutBoards();
    Grid1->setCols(5);
    ActivateChromeShow();
    refresh();
    if (ui.Command1 == QLatin1String("&Start") && Command1->isVisibleTo(this))
        giveFocus(Command1);
    RestorePointer();
}

void Form44::Form_Resize()
{
    if (ui.Command1 == QLatin1String("&Start") && Command1->isVisibleTo(this))
        giveFocus(Command1);
}

void Form44::Form_Unload()
{
    Timer1->stop();
    if (m_dragging)
        cancelDrag();
    ResetQuoteState();
    ReleaseQuoteTable();
    TwoPanelsBoardHeight = 0;
    OnePanelBoardHeight = 0;
    ActivityMode = 0;
    CorrectSoundTest = 0;
}

// ---------------------------------------------------------------------------------------------
// Commands

void Form44::run(const std::function<void()> &step)
{
    focusRequest = QuoteFocus::None;
    step();
    refresh();
    applyFocus();
}

void Form44::startButtonClick()
{
    showCaptionInStatus();
    run([this] { Command1_Click(); });
}

void Form44::mODOpt_Click()
{
    run([this] { Command5_Click(); });
}

void Form44::mOChk_Click()
{
    run([this] { Command3_Click(); });
}

void Form44::mOEr_Click()
{
    run([this] { QuotesGame::mOEr_Click(); });
}

void Form44::mOSO_Click()
{
    ShowSoundInformation();
}

void Form44::mOExit_Click()
{
    WorkValue = 0;
    Unload();
}

void Form44::choosePanelColor(int slot)
{
    ChoosePanelColor(slot);
    if (ActivityMode == PanelMode::WordEntry)
        giveFocus(Command13[0]);
}

void Form44::processEvents()
{
    refresh();
    QCoreApplication::processEvents();
}

void Form44::windowHourglass(bool on)
{
    on ? ShowHourglass() : RestorePointer();
}

void Form44::UpdateShowErrorsTooltip()
{
    ui.ShowErrorsToolTip
        = ui.mOErChecked ? QStringLiteral("Show Errors - OFF") : QStringLiteral("Show Errors - ON");
    Toolbar2->button(3)->setToolTip(ui.ShowErrorsToolTip);
}

// ---------------------------------------------------------------------------------------------
// Showing the state

void Form44::refresh()
{
    if (m_dragging && DragSource == 0)
        cancelDrag();
    renderBoards();
    renderControls();
    renderMenus();
    renderGrids();
    if (TimerRunning && !Timer1->isActive())
        Timer1->start();
    else if (!TimerRunning && Timer1->isActive())
        Timer1->stop();
}

void Form44::renderBoards()
{
    const bool single = ActivityMode != PanelMode::TwoPanels;
    const int upper = upperFrameHeightForMode();
    Panel3D19->setGeometry(scaledRect(0, 0, 9570, upper));
    Panel3D1->setGeometry(scaledRect(60, 64, 9435, upper - 145));
    Panel3D20->setVisible(!single);
    UpperFrameHeight = upper;

    for (int board = 0; board < 2; ++board) {
        const auto &model = board == 0 ? Label1 : Label2;
        const auto &labels = board == 0 ? Label1Boxes : Label2Words;
        for (int i = 0; i < LabelCount; ++i) {
            QLabel *l = labels[i];
            const WordBox &b = model[i];
            if (l->text() != displayText(b.caption))
                l->setText(displayText(b.caption));
            if (i == DirectionsIndex) {
                l->adjustSize();
                QWidget *parent = l->parentWidget();
                l->move(parent->width() / 2 - l->width() / 2, scaledRect(0, b.top, 0, 0).y());
            } else {
                l->setGeometry(scaledRect(b.left, b.top, b.width, b.height));
                setBackColor(l, paletteColor(b.back));
                l->setAccessibleName(b.caption.isEmpty()
                        ? QStringLiteral("%1 %2").arg(board == 0 ? "Word box" : "Word").arg(i + 1)
                        : b.caption);
            }
            if (i != DirectionsIndex)
                setForeColor(l, paletteColor(b.fore));
            l->setVisible(b.visible);
        }
    }
    colorDirections();
    for (QLabel *l : { Label4, Label5 }) {
        l->setText(ui.Attribution);
        l->adjustSize();
        l->move(l->parentWidget()->width() / 2 - l->width() / 2,
            scaledRect(0, l == Label4 ? ui.UpperAttributionTop : ui.LowerAttributionTop, 0, 0).y());
        l->setVisible(ui.AttributionVisible && !(l == Label5 && single));
    }
    Panel3D6->move(Panel3D19->width() / 2 - Panel3D6->width() / 2, Panel3D6->y());
    Panel3D6->move(Panel3D6->x(), Panel3D1->height() - Panel3D6->height() - twipsToPixels(60));
    Panel3D7->move(Panel3D7->x(), Panel3D1->height() - Panel3D7->height() - twipsToPixels(60));
    Command19->move(Panel3D6->x() + Panel3D6->width() + twipsToPixels(60),
        Panel3D6->y() + Panel3D6->height() - Command19->height());
}

// The directions stand on the board itself, whose colour the user chooses: they take their
// designed colour where it reads on the board, black or white where it does not.
void Form44::colorDirections()
{
    for (int board = 0; board < 2; ++board) {
        QLabel *l = (board == 0 ? Label1Boxes : Label2Words)[DirectionsIndex];
        const WordBox &b = (board == 0 ? Label1 : Label2)[DirectionsIndex];
        setForeColor(l, readableTextColor(paletteColor(b.fore), backColor(l->parentWidget())));
    }
}

void Form44::applyPanelColor(int slot, const QColor &color, bool fallback)
{
    ChromeWindow::applyPanelColor(slot, color, fallback);
    colorDirections();
}

void Form44::renderControls()
{
    setWindowTitle(ui.Caption);
    Command1->setText(ui.Command1);
    Command1->setAccessibleName(plainCaption(ui.Command1));
    Command1->setEnabled(ui.Command1Enabled);
    Command3->setText(ui.Command3);
    Command3->setAccessibleName(plainCaption(ui.Command3));
    Command3->setEnabled(ui.Command3Enabled);
    Command5->setEnabled(ui.Command5Enabled);
    Frame3D1->setEnabled(ui.Frame3D1Enabled);
    Frame3D2->setEnabled(ui.Frame3D2Enabled);
    Frame3D3->setEnabled(ui.Frame3D3Enabled);
    Option3D1[0]->setEnabled(ui.Option3D1OffEnabled);
    Option3D3[0]->setEnabled(ui.Option3D3ClickEnabled);
    Option3D3[1]->setEnabled(ui.Option3D3DragEnabled);

    // The option buttons show the values; setting them raises no click.
    const QScopedValueRollback<bool> rendering(m_rendering, true);
    auto select = [](auto &buttons, int index) {
        for (int i = 0; i < int(buttons.size()); ++i) {
            buttons[i]->setAutoExclusive(false);
            buttons[i]->setChecked(i == index);
            buttons[i]->setAutoExclusive(true);
        }
    };
    select(Option3D1, TimerOption == 2 ? 1 : 0);
    select(Option3D2, WordsPerBox - 1);
    select(Option3D3, ui.PlaceOption);
    select(Option3D4, QuoteOrder);
    Command7->setEnabled(selectEnabled());
    Command8->setEnabled(selectEnabled());
    Panel3D26->setEnabled(selectEnabled());
    Panel3D26->setCaption(QString::number(qMax<int>(QuoteNumber, 0)));
    if (ActivityMode != PanelMode::TwoPanels && QuoteOrder != 2 && ui.Command1 == "&Start")
        Panel3D26->setCaption(QStringLiteral("1"));

    Panel3D25->setVisible(ui.DisplayOptionVisible);
    Panel3D25->raise();
    Panel3D12->setCaption(ui.ReportPanelCaption);
    Panel3D12->setVisible(ui.ReportPanelVisible);
    Panel3D12->raise();
    Command9->setText(ui.Command9);
    Command9->setAccessibleName(plainCaption(ui.Command9));
    Command9->setVisible(ui.Command9Visible);
    Command10->setVisible(ui.Command10Visible);
    // The View Errors panel lies over the keys while it is open.
    Panel3D6->setVisible(ui.KeyboardVisible);
    Panel3D6->raise();
    Panel3D7->setCaption(QStringLiteral("VIEW ERRORS"));
    Panel3D7->setVisible(ui.ErrorsPanelVisible);
    Panel3D7->raise();
    Command19->setVisible(ui.Command19Visible);
    Command19->raise();
    Command16->setText(ui.PreviousWordKey);
    Command17->setText(ui.NextWordKey);

    Panel3D5->setVisible(ui.ClockPanelVisible);
    Panel3D5->setFloodPercent(ui.ClockFlood);
    Label7->setText(ui.ClockLabel);
    if (ui.ClockFontSize > 0)
        Label7->setFont(msSansSerifFont(ui.ClockFontSize, true));

    Panel3D10->setCaption(ui.SelectionText);
    Panel3D10->setFont(msSansSerifFont(ui.SelectionFontSize, true));
    Panel3D10->setForeColor(paletteColor(SelectionTextColor == 1 ? QuotePalette::Blue : 0));
    for (Panel3D *p : { Panel3D16, Panel3D17, Panel3D18 })
        p->setVisible(ui.ScorePanelsVisible);
    Panel3D16->setCaption(ui.CorrectText);
    Panel3D17->setCaption(ui.WrongText);
    Panel3D18->setCaption(ui.BlankText);
    Panel3D23->setCaption(ui.HintText);
    Panel3D23->setVisible(ui.HintVisible);
    Panel3D23->raise();

    Panel3D11->setCaption(ui.CountHeading);
    Panel3D13->setCaption(ui.CountText);
    Panel3D14->setCaption(ui.ScoreHeading);
    Panel3D15->setCaption(ui.ScoreText);
    Panel3D15->setFloodType(
        ui.ScoreFloodShown ? Panel3D::Flood::LeftToRight : Panel3D::Flood::None);
    Panel3D15->setFloodPercent(ui.ScoreFlood);

    Toolbar2->button(1)->setEnabled(ui.SideDisplayOptionEnabled);
    Toolbar2->button(2)->setEnabled(ui.SideCheckEnabled);
    Toolbar2->button(3)->setEnabled(ui.SideShowErrorsEnabled);
    if (ActivityMode == PanelMode::OnePanel)
        UpdateShowErrorsTooltip();
}

void Form44::renderMenus()
{
    mOOptMenu->menuAction()->setEnabled(ui.mOOptEnabled);
    mOOpt1->setChecked(ui.PanelModeChecked == 1);
    mOOpt2->setChecked(ui.PanelModeChecked == 2);
    mOOpt3Menu->menuAction()->setChecked(ui.PanelModeChecked == 3);
    for (int i = 0; i < 6; ++i)
        mOOpt3Items[i]->setChecked(ui.WordLengthChecked == i);
    mODOpt->setEnabled(ui.mODOptEnabled);
    mODOpt->setChecked(ui.mODOptChecked);
    mOPLow->setEnabled(ui.mOPLowEnabled);
    mOMMenu->menuAction()->setEnabled(ui.mOMEnabled);
    mOMClick->setEnabled(ui.mOMClickEnabled);
    mOMClick->setChecked(ui.mOMClickChecked);
    mOMDrag->setChecked(ui.mOMDragChecked);
    mOWMenu->menuAction()->setEnabled(ui.mOWEnabled);
    for (int i = 0; i < 4; ++i)
        mOWItems[i]->setChecked(WordsPerBox == i + 1);
    mOChk->setVisible(ui.mOChkVisible);
    mOChk->setEnabled(ui.mOChkEnabled);
    mOCon->setVisible(ui.mOConVisible);
    mORep->setEnabled(ui.mORepEnabled);
    mORep->setChecked(ui.mORepChecked);
    mOEr->setVisible(ui.mOErVisible);
    mOEr->setChecked(ui.mOErChecked);
    mOT->setEnabled(ui.mOTEnabled);
    mOT->setChecked(TimerOption == 2);
    mOS->setVisible(ui.Command1 == QLatin1String("&Start"));
    mON->setVisible(ui.Command1 == QLatin1String("&Next"));
    mOE->setVisible(ui.Command1 == QLatin1String("&End"));
}

void Form44::renderGrids()
{
    if (ui.ReportPanelVisible) {
        const QList<QStringList> rows = gridRows();
        Grid1->setRows(int(rows.size()));
        Grid1->setCols(5);
        for (int c = 0; c < 5; ++c)
            Grid1->setColAlignment(c, Qt::AlignCenter);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                Grid1->setTextMatrix(r, c, rows[r].value(c));
    }
    if (ui.ErrorsPanelVisible) {
        const QList<QStringList> rows = errorsGridRows();
        const int cols = rows.isEmpty() ? 2 : int(rows[0].size());
        // Row 0 of the grid is its header row: the correct words, the entries below them.
        Grid2->setRows(2);
        Grid2->setCols(cols);
        const int width = pixelsToTwips(Grid2->viewport()->width()) / 5;
        for (int c = 0; c < cols; ++c) {
            Grid2->setColWidth(c, width);
            Grid2->setColAlignment(c, c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        }
        for (int r = 0; r < rows.size() && r < 2; ++r)
            for (int c = 0; c < cols; ++c)
                Grid2->setTextMatrix(r, c, rows[r].value(c));
    }
}

QRect Form44::scaledRect(int left, int top, int width, int height) const
{
    // The elastic layout stretches the info panel in the full screen display; the boards'
    // boxes are placed by their design twips stretched by the same factor.
    const double sx = SSPanel1->width() / double(twipsToPixels(DesignInfoPanelWidth));
    const double sy = SSPanel1->height() / double(twipsToPixels(DesignInfoPanelHeight));
    const QRect r = twipsRect(left, top, width, height);
    const int l = int(std::lround(r.x() * sx));
    const int t = int(std::lround(r.y() * sy));
    return { l, t, int(std::lround((r.x() + r.width()) * sx)) - l,
        int(std::lround((r.y() + r.height()) * sy)) - t };
}

// ---------------------------------------------------------------------------------------------
// Focus

void Form44::applyFocus()
{
    switch (focusRequest) {
    case QuoteFocus::StartButton:
        giveFocus(Command1);
        break;
    case QuoteFocus::CheckButton:
        giveFocus(Command3);
        break;
    case QuoteFocus::FirstKey:
        // With the keys hidden (a Check that found errors hides them under the focus), the
        // focus passes on to the Start button.
        giveFocus(ui.KeyboardVisible ? static_cast<QWidget *>(Command13[0]) : Command1);
        break;
    case QuoteFocus::DisplayOptionOk:
        giveFocus(Command6);
        break;
    case QuoteFocus::ReportClose:
        giveFocus(Command4);
        break;
    case QuoteFocus::None:
        break;
    }
    focusRequest = QuoteFocus::None;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

int Form44::boxIndex(const QObject *o) const
{
    for (int i = 0; i < DirectionsIndex; ++i)
        if (Label1Boxes[i] == o)
            return i;
    return -1;
}

int Form44::wordIndex(const QObject *o) const
{
    for (int i = 0; i < DirectionsIndex; ++i)
        if (Label2Words[i] == o)
            return i;
    return -1;
}

QWidget *Form44::controlAt(const QPoint &globalPos) const
{
    return childAt(mapFromGlobal(globalPos));
}

void Form44::beginDrag(QLabel *source, const QPoint &globalPos)
{
    m_dragging = true;
    m_dragSourceLabel = source;
    m_dragGhost->setText(source->text());
    m_dragGhost->setFont(source->font());
    m_dragGhost->resize(source->size());
    m_dragGhost->raise();
    moveDrag(globalPos);
    m_dragGhost->show();
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void Form44::moveDrag(const QPoint &globalPos)
{
    const QPoint p = face()->mapFromGlobal(globalPos);
    m_dragGhost->move(p - QPoint(m_dragGhost->width() / 2, m_dragGhost->height() / 2));
    QWidget *over = controlAt(globalPos);
    // An upper box dragged over the lower board, or anything over the control strip, ends the
    // drag there.
    const bool overLower
        = over && (over == Panel3D2 || over == Image3 || Panel3D2->isAncestorOf(over));
    const bool overStrip = over
        && (over == Panel3D10 || over == Panel3D3 || Panel3D10->isAncestorOf(over)
            || Panel3D3->isAncestorOf(over));
    if ((overLower && DragSource == 1) || overStrip) {
        run([this] {
            DragSource = 0;
            ResetUpperHighlight();
            ResetLowerHighlight();
        });
    }
}

void Form44::finishDrag(const QPoint &globalPos)
{
    m_dragGhost->hide();
    QWidget *target = controlAt(globalPos);
    cancelDrag();
    if (DragSource == 0)
        return;
    const int box = boxIndex(target);
    const int word = wordIndex(target);
    if (box >= 0 && Label1Boxes[box]->isVisible())
        run([this, box] { Label1_DragDrop(box); });
    else if (word >= 0)
        run([this, word] { Label2_DragDrop(word); });
    else if (target && (target == Panel3D2 || Panel3D2->isAncestorOf(target)))
        run([this] { DropOnLowerBoard(); });
    else
        run([this] { DropOnUpperBoard(); });
}

void Form44::cancelDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragGhost->hide();
    QApplication::restoreOverrideCursor();
}

void Form44::keyDown(int &keyCode, int shift)
{
    if (keyCode == 9 || keyCode == 0)
        return; // Tab moves on among the keys
    const int code = keyCode;
    // The blank still presses the key when it is let go; that click is swallowed.
    if (code != 32)
        keyCode = 0;
    run([this, code, shift] { Command13_KeyDown(code, shift); });
}

void Form44::Command1_GotFocus()
{
    run([this] {
        // The report closes as the Display Option closes it, its menu mark with it.
        if (ui.ReportPanelVisible) {
            ui.ReportPanelVisible = false;
            ui.mORepChecked = false;
        }
        if (ui.Command1 == QLatin1String("&Next") && EntryErrorCount > 0
            && ActivityMode == PanelMode::WordEntry)
            ui.KeyboardVisible = true;
    });
}

void Form44::Command1_KeyDown(int &keyCode, int shift)
{
    // Keys that move the focus, press the button or only modify another key type nothing.
    static const QList<int> passed { 9, 13, 16, 17, 18, 27, 32 };
    if (passed.contains(keyCode))
        return;
    // Typing on with the keys hidden by a Check that found errors: Continue comes first.
    if (!ui.KeyboardVisible && shift != 4 && ActivityMode == PanelMode::WordEntry
        && ui.Command3 == QLatin1String("&Cont.")) {
        keyCode = 0;
        run([this] { MsgResumeContinue(); });
    }
}

void Form44::Command1_KeyPress(int &keyAscii)
{
    if (keyAscii != 27)
        return;
    // The drag panel goes, and Exit is the Cancel button again.
    Panel3D27->hide();
}

void Form44::wordPressed(WordLabel *label, const QPoint &globalPos)
{
    const int box = boxIndex(label);
    const int word = wordIndex(label);
    if (box < 0 && word < 0)
        return;
    m_pressed = label;
    bool dragging = false;
    run([&] { dragging = box >= 0 ? Label1_MouseDown(box) : Label2_MouseDown(word); });
    if (dragging)
        beginDrag(label, globalPos);
}

void Form44::wordReleased(WordLabel *label, const QPoint &globalPos, bool inside)
{
    const int box = boxIndex(label);
    const int word = wordIndex(label);
    if (m_dragging)
        finishDrag(globalPos);
    else if (m_pressed == label && inside)
        run([this, box, word] { box >= 0 ? Label1_Click(box) : Label2_Click(word); });
    m_pressed = nullptr;
}
