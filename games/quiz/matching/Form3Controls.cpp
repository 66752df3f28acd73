// The matching game window's construction: its controls, menus and event bindings.
#include "Form3.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "Form12.h"
#include "Form3Design.h"
#include "Host.h"
#include "MatchingLayout.h"
#include "Panel3D.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace pastimo;
using namespace Cordane1;
using namespace Form3Design;

// ---------------------------------------------------------------------------------------------
// Construction

Form3::Form3()
    : ChromeWindow(chromeParams())
{
    // The steps run in this order because each needs the last: recordDesignPlaces reads the
    // geometry of controls that createControls made, createMenus hands option buttons to its
    // items, and connectControls binds the controls and menu items made by both.
    setWindowTitle(LevelTwoCaption);
    createControls();
    recordDesignPlaces();
    createMenus();
    connectControls();
    // The designed inside: 11910 by 8805 twips below the menu bar; the elastic layout stretches
    // the controls from it in the full screen display.
    resize(twipsToPixels(11910), twipsToPixels(8805) + menuBar()->sizeHint().height());
}

void Form3::createControls()
{
    Label1 = makeLabel(QStringLiteral("Label1"), face(), {});
    Label1->hide();
    // Label1 and Frame1 hold the system's colours, whatever the background around them.
    setBackColor(Label1, QApplication::palette().color(QPalette::Window));

    // The numbers given to placed and place are twips: left, top, width, height. Board, control
    // panel and report are all children of SSPanel1, and Qt stacks later-created siblings on top,
    // so the report made last lies above the board when shown.
    SSPanel1 = placed(makePanel(QStringLiteral("SSPanel1"), face(), {}), 855, 990, 9825, 7315);
    SSPanel1->setFont(msSansSerifFont());
    SSPanel1->hide();
    createBoard();
    createControlPanel();
    createReport();
}

void Form3::recordDesignPlaces()
{
    // The window's own controls; the insides of the report grid are the grid's to place.
    m_designPlaces.insert(SSPanel1, SSPanel1->geometry());
    // findChildren searches every level below SSPanel1, so the controls inside panels and frames
    // are recorded too; SSPanel1 itself is not among its own children and is inserted above.
    for (QWidget *control : SSPanel1->findChildren<QWidget *>()) {
        // Unnamed widgets are skipped, and so is anything whose parent or grandparent is a scroll
        // area, such as the grid's headers, viewport and scroll bars; Grid1 itself is named and
        // sits in Panel3D18, so its place is kept.
        if (control->objectName().isEmpty() || !control->parentWidget()
            || qobject_cast<QAbstractScrollArea *>(control->parentWidget()->parentWidget())
            || qobject_cast<QAbstractScrollArea *>(control->parentWidget()))
            continue;
        m_designPlaces.insert(control, control->geometry());
    }
}

void Form3::createBoard()
{
    Panel3D1 = placed(makePanel(QStringLiteral("Panel3D1"), SSPanel1, {}), 230, 90, 9375, 7140);
    // The board is built in the Level 2 layout, matching the Level 2 caption the constructor sets;
    // each card's rectangle comes from this list by index.
    const auto cards = MatchingLayout::levelTwoCards();
    for (int i = 0; i < CardCount; ++i) {
        // The word of a matched card lies under its face.
        Label2[i] = makeLabel(arrayName(QStringLiteral("Label2"), i), Panel3D1, {});
        Label2[i]->setAlignment(Qt::AlignCenter);

        // Made after its Label2, so each card panel lies above the word that shares its rectangle.
        Panel3D6[i] = makePanel(
            arrayName(QStringLiteral("Panel3D6"), i), Panel3D1, {}, {}, msSansSerifFont(12, true));
        // Accessible names count from 1, so card index 0 is "Card 1".
        Panel3D6[i]->setAccessibleName(QStringLiteral("Card %1").arg(i + 1));

        Image2[i] = makePicture(arrayName(QStringLiteral("Image2"), i), Panel3D6[i], {});
        Image2[i]->setScaledContents(true);
        Image2[i]->hide();

        const QString back = MatchingGame::cardBackCaption(i);
        cmdCommand[i] = makeButton(arrayName(QStringLiteral("cmdCommand"), i), Panel3D6[i], {},
            back, msSansSerifFont(13.5, true));
        // The spoken name takes the back caption without its first character, while the panel
        // above is named by its 1-based number.
        cmdCommand[i]->setAccessibleName(QStringLiteral("Card %1").arg(back.mid(1)));
        setCardBack(i, back);
        place(Panel3D6[i], cards[i]);
        // The button and the picture are children of the card panel, so their places are relative
        // to it: the button keeps 75 twips on the left and 80 on the right, and a card 1000 wide
        // puts the 480-wide picture at left (1000 - 480) / 2 = 260.
        place(cmdCommand[i], 75, 81, cards[i].width() - 155, 537);
        place(Image2[i], (cards[i].width() - 480) / 2, (MatchingLayout::CardHeight - 515) / 2, 480,
            515);
        // The word is a sibling of the card panel under Panel3D1, so it is placed in board
        // coordinates: the card's own left and width, 190 twips below the card's top.
        place(Label2[i], cards[i].left(), cards[i].top() + 190, cards[i].width(), 231);
    }
}

void Form3::createControlPanel()
{
    Panel3D10 = placed(makePanel(QStringLiteral("Panel3D10"), SSPanel1, {}), 585, 1578, 3075, 4911);

    Panel3D2 = placed(makePanel(QStringLiteral("Panel3D2"), Panel3D10, {}), 90, 81, 2895, 741);
    Panel3D2->setFont(msSansSerifFont(18, false));
    Panel3D2->setBevelOuter(Panel3D::Bevel::Inset);

    Panel3D4 = placed(makePanel(QStringLiteral("Panel3D4"), Panel3D10, {}), 90, 805, 2895, 1706);
    Panel3D4->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D4->setFont(msSansSerifFont(9.75, true));
    // The four player panels form two columns (left 90 and 1440) and two rows (top 435 and 1014)
    // inside the turn message panel.
    const QPointF playerPlaces[4] = { { 90, 435 }, { 1440, 435 }, { 90, 1014 }, { 1440, 1014 } };
    for (int i = 0; i < 4; ++i) {
        Panel3D3[i] = placed(makePanel(QStringLiteral("Panel3D3_%1").arg(i), Panel3D4, {}),
            playerPlaces[i].x(), playerPlaces[i].y(), 1365, 601);
        Panel3D3[i]->setCaption(QStringLiteral("Player %1").arg(i + 1));
        Panel3D3[i]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Panel3D3[i]->setFont(msSansSerifFont(8.25, true));
        // Each score box sits inside its own player panel, at the same place in every one.
        Panel3D9[i] = placed(makePanel(QStringLiteral("Panel3D9_%1").arg(i), Panel3D3[i], {}, {},
                                 msSansSerifFont(8.25, true)),
            330, 306, 660, 209);
        Panel3D9[i]->setBevelOuter(Panel3D::Bevel::Inset);
        // The turn message's colour is its own, not its player panels'.
        Panel3D3[i]->setForeColor(Qt::black);
        Panel3D9[i]->setForeColor(Qt::black);
    }
    // The fifth entry is the accuracy panel; its name continues the index pattern so that
    // Panel3D3[4] matches "Panel3D3_4".
    Panel3D3[4]
        = placed(makePanel(QStringLiteral("Panel3D3_4"), Panel3D4, {}), 765, 113, 1365, 596);
    Panel3D3[4]->setCaption(QStringLiteral("Accuracy"));
    Panel3D3[4]->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D3[4]->setFont(msSansSerifFont(8.25, true));
    Panel3D3[4]->setForeColor(Qt::black);
    Panel3D11 = placed(
        makePanel(QStringLiteral("Panel3D11"), Panel3D3[4], {}, {}, msSansSerifFont(8.25, true)),
        180, 274, 1005, 241);
    Panel3D11->setBevelOuter(Panel3D::Bevel::Inset);
    // The gauge fills from the left, as a bar that grows with its value.
    Panel3D11->setFloodType(Panel3D::Flood::LeftToRight);
    describeShownText(Panel3D11, QStringLiteral("Accuracy"));

    Panel3D5 = placed(makePanel(QStringLiteral("Panel3D5"), Panel3D10, {}), 90, 2496, 2895, 790);
    Frame1 = makeFrame(QStringLiteral("Frame1"), Panel3D5, {});
    setBackColor(Frame1, QApplication::palette().color(QPalette::Button));
    Frame1->hide();
    SSFrame1 = placed(
        makeFrame(QStringLiteral("SSFrame1"), Panel3D5, {}, QStringLiteral("Number of &Players")),
        75, 81, 2745, 628);
    // The four player buttons, captioned 1 to 4, stand about 630 twips apart in one row.
    const int playerLefts[4] = { 175, 800, 1430, 2060 };
    for (int i = 0; i < 4; ++i)
        Option3D1[i] = placed(
            makeOption(QStringLiteral("Option3D1_%1").arg(i), SSFrame1, {}, QString::number(i + 1)),
            playerLefts[i], 279, 465, 241);

    Panel3D7 = placed(makePanel(QStringLiteral("Panel3D7"), Panel3D10, {}), 90, 3269, 1425, 1208);
    // Frame3D1 index 0 is never made here, so only entries 1 and 2 hold frames.
    Frame3D1[1]
        = placed(makeFrame(QStringLiteral("Frame3D1_1"), Panel3D7, {}, QStringLiteral("&Exchange")),
            75, 81, 1290, 1063);
    // The three stand 45 twips left of their design (135, 130, 130), so that "Sometimes" reads
    // whole in the frame at Level 2 in this program's fonts.
    Option3D2[0]
        = placed(makeOption(QStringLiteral("Option3D2_0"), Frame3D1[1], {}, QStringLiteral("None")),
            90, 241, 735, 295);
    Option3D2[1] = placed(
        makeOption(QStringLiteral("Option3D2_1"), Frame3D1[1], {}, QStringLiteral("Sometimes")), 85,
        494, 1095, 295);
    Option3D2[2] = placed(
        makeOption(QStringLiteral("Option3D2_2"), Frame3D1[1], {}, QStringLiteral("Always")), 85,
        751, 915, 290);

    Panel3D8 = placed(makePanel(QStringLiteral("Panel3D8"), Panel3D10, {}), 1500, 3269, 1485, 1208);
    Frame3D1[2]
        = placed(makeFrame(QStringLiteral("Frame3D1_2"), Panel3D8, {}, QStringLiteral("&Files")),
            75, 81, 1350, 1014);
    // The Files options are made top to bottom as index 1, 0, 2, so index 1 "Computer" is the top
    // one; the Files To Use menu keeps that order too.
    Option3D3[1] = placed(
        makeOption(QStringLiteral("Option3D3_1"), Frame3D1[2], {}, QStringLiteral("Computer")), 75,
        275, 1065, 236);
    Option3D3[0] = placed(
        makeOption(QStringLiteral("Option3D3_0"), Frame3D1[2], {}, QStringLiteral("Family")), 75,
        515, 1005, 236);
    Option3D3[2] = placed(
        makeOption(QStringLiteral("Option3D3_2"), Frame3D1[2], {}, QStringLiteral("Pict (Icons)")),
        75, 760, 1215, 241);
    // The match notice, made after the Files frame, covers nearly all of Panel3D8 (1365 by 1143 of
    // 1485 by 1208) and so hides that frame while shown; it starts hidden.
    Panel3D19 = placed(makePanel(QStringLiteral("Panel3D19"), Panel3D8, {}), 15, 17, 1365, 1143);
    Panel3D19->setAccessibleName(QStringLiteral("A Match"));
    Image1 = placed(makePicture(QStringLiteral("Image1"), Panel3D19, {}), 83, 121, 1200, 900);
    Image1->setScaledContents(true);
    Panel3D19->hide();

    // The three buttons share one row at top 4498: Report at 90, Start at 1620, Exit at 2310.
    Command4 = placed(
        makeButton(QStringLiteral("Command4"), Panel3D10, {}, QStringLiteral("Perf. &Report")), 90,
        4498, 1485, 354);
    Command2
        = placed(makeButton(QStringLiteral("Command2"), Panel3D10, {}, QStringLiteral("&Start")),
            1620, 4498, 645, 354);
    Command1
        = placed(makeButton(QStringLiteral("Command1"), Panel3D10, {}, QStringLiteral("E&xit")),
            2310, 4498, 645, 354);
    // Exit is the cancel button, so Esc clicks it through cancelButton.
    m_cancel = Command1;
}

void Form3::createReport()
{
    Panel3D18 = placed(makePanel(QStringLiteral("Panel3D18"), SSPanel1, {}), 2565, 950, 5370, 3704);
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    Panel3D18->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D18->setFont(msSansSerifFont(12, true));
    // Grid1 is owned by Panel3D18 through Qt's parent, and is placed with place after its own
    // setup rather than through placed.
    Grid1 = new TableGrid(QStringLiteral("Grid1"), Panel3D18);
    Grid1->setFont(msSansSerifFont(9.75, false));
    Grid1->setAccessibleName(QStringLiteral("Performance Report"));
    // Three equal columns fill the room beside the scroll bar, shown while the rows grow beyond
    // the panel or not: no column runs under it, at any size of the display.
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stretch gives every column an equal share of the header's width, which follows the grid as
    // the display is resized.
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    place(Grid1, 225, 660, 4920, 2378);
    Command5 = placed(makeButton(QStringLiteral("Command5"), Panel3D18, {},
                          QStringLiteral("&Close"), msSansSerifFont(12, true)),
        2130, 3193, 1095, 376);
    Panel3D18->hide();
}

void Form3::createMenus()
{
    // Each menu command runs the Form3 member given to it; the items that mirror option buttons
    // instead carry the button they select.
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"), &Form3::mOC_Click);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mONames = addMenuCommand(mO, QStringLiteral("mONames"), QStringLiteral("Family &Names Entry"),
        &Form3::mONames_Click);
    makeMenuSeparator(mO, QStringLiteral("mO6"));
    // The items that mirror an option button select it; the button's handling does the rest.
    mOEx = makeMenu(mO, QStringLiteral("mOEx"), QStringLiteral("&Exhange Functions"));
    mOExNone = addCheckableMenuCommand(mOEx, QStringLiteral("mOExNone"), QStringLiteral("&None"),
        &Form3::selectOption, Option3D2[0]);
    mOExSome = addCheckableMenuCommand(mOEx, QStringLiteral("mOExSome"),
        QStringLiteral("&SomeTimes"), &Form3::selectOption, Option3D2[1]);
    mOExAll = addCheckableMenuCommand(mOEx, QStringLiteral("mOExAll"),
        QStringLiteral("&All The Time"), &Form3::selectOption, Option3D2[2]);
    mON = makeMenu(mO, QStringLiteral("mON"), QStringLiteral("&Files To Use"));
    mONCom = addCheckableMenuCommand(mON, QStringLiteral("mONCom"),
        QStringLiteral("&Computer Selected"), &Form3::selectOption, Option3D3[1]);
    mONFam = addCheckableMenuCommand(mON, QStringLiteral("mONFam"), QStringLiteral("&Family Names"),
        &Form3::selectOption, Option3D3[0]);
    mONPic = addCheckableMenuCommand(mON, QStringLiteral("mONPic"),
        QStringLiteral("&Pictures (Icons)"), &Form3::selectOption, Option3D3[2]);
    mOP = makeMenu(mO, QStringLiteral("mOP"), QStringLiteral("Number Of &Players"));
    // The player items are captioned &1 to &4 and mirror Option3D1 in the same order as the
    // buttons.
    for (int i = 0; i < 4; ++i)
        mOPn[i] = addCheckableMenuCommand(mOP, QStringLiteral("mOP%1").arg(i + 1),
            QStringLiteral("&%1").arg(i + 1), &Form3::selectOption, Option3D1[i]);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    // Checkable, with its check kept in line with the report panel's visibility.
    mOPR = addCheckableMenuCommand(
        mO, QStringLiteral("mOPR"), QStringLiteral("Performance &Report"), &Form3::mOPR_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    // Start from the menu calls Command2_Click directly, without the visible-and-enabled test that
    // the Enter key applies to Command2.
    mOS = addMenuCommand(
        mO, QStringLiteral("mOS"), QStringLiteral("&Start"), &Form3::Command2_Click);
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOSO = addMenuCommand(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"), &Form3::mOSO_Click);
    makeMenuSeparator(mO, QStringLiteral("mO5"));
    mOExit = addMenuCommand(
        mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), &Form3::mOExit_Click);
}

void Form3::connectControls()
{
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    for (int i = 0; i < CardCount; ++i)
        onClick(cmdCommand[i], [this, i] { cmdCommand_Click(i); });
    // Alt and a letter or digit that no menu or control took turns the card of that key.
    onWindowKeyDown(this, [this](int &keyCode, int shift) {
        // Only a shift state of exactly 4 is tried; once a card took the key, the key code, passed
        // by reference, is set to 0.
        if (shift == 4 && pressCardByAccessKey(keyCode))
            keyCode = 0;
    });
    // An option chosen by the user runs its Click; one set from code (m_choosingByCode) not.
    for (int i = 0; i < 4; ++i)
        onClick(Option3D1[i], [this, i] {
            if (!m_choosingByCode)
                Option3D1_Click(i);
        });
    for (int i = 0; i < 3; ++i) {
        onClick(Option3D2[i], [this, i] {
            if (!m_choosingByCode)
                Option3D2_Click(i);
        });
        onClick(Option3D3[i], [this, i] {
            if (!m_choosingByCode)
                Option3D3_Click(i);
        });
    }

    // The numbers match the side buttons from chromeParams: 1 to mOC, 2 to mONames, 3 to mOSO, 4
    // to mH and 5 to mOExit.
    bindCommands<Form3>({ { 1, mOC }, { 2, mONames }, { 3, mOSO }, { 4, mH }, { 5, mOExit } },
        &Form3::mOExit_Click);

    // Enter is Start, unless a button has the focus; Esc is the cancel button.
    auto *enter = new QAction(this);
    enter->setObjectName(QStringLiteral("EnterKey"));
    enter->setShortcuts({ QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) });
    addAction(enter);
    connect(enter, &QAction::triggered, this, [this] {
        // Any focused, enabled push button of this window is clicked, cards included; a disabled
        // one, a button in another window or no focused button at all falls through to Start, when
        // Start is shown and enabled.
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (focused && focused->window() == this && focused->isEnabled())
            focused->click();
        else if (Command2->isVisible() && Command2->isEnabled())
            Command2->click();
    });
    auto *escape = new QAction(this);
    escape->setObjectName(QStringLiteral("EscapeKey"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(escape);
    connect(escape, &QAction::triggered, this, [this] {
        // Esc does nothing when there is no cancel button or it is disabled.
        if (QPushButton *cancel = cancelButton(); cancel && cancel->isEnabled())
            cancel->click();
    });
}

QPushButton *Form3::cancelButton() const
{
    return m_cancel;
}

// The report item's check mark follows the report's state, which its own steps invert.
void Form3::mOPR_Click()
{
    // Which step runs is chosen by the report panel's visibility, so the item shows the report
    // when hidden and closes it when shown.
    if (Panel3D18->isVisible())
        Command5_Click();
    else
        Command4_Click();
}

void Form3::selectOption(QRadioButton *option)
{
    // A disabled option ignores its menu item, and one already checked is left alone, so choosing
    // the current setting again changes nothing.
    if (option->isEnabled() && !option->isChecked())
        option->setChecked(true);
}
