/*
 * Runs the matching game's card window: a board of cards turned by clicks or access keys, option
 * groups for players, face exchange and word source, a scoreboard, a performance report, and menus
 * and toolbar buttons for colours, names and sounds. The game's rules are in m_logic; this code
 * passes each click and command to it and shows the outcome as captions, colours, pictures and
 * enabled states. Form_Load restores the designed state and lays out level one or two, and
 * Form_Activate places the controls again for the stretched window through MatchingLayout, then
 * offers "Family" once the names file holds names. WorkString and WorkValue carry one-shot flags
 * between methods: OptionGuard swallows one word-source click, and KeepReportMenu keeps the report
 * item's state through one EnableOptionMenus call.
 */
#include "Form3.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "FamilyNamesFile.h"
#include "Form12.h"
#include "Form3Design.h"
#include "Host.h"
#include "MatchingLayout.h"
#include "PaintNow.h"
#include "Panel3D.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "TableGrid.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <cmath>

using namespace pastimo;
using namespace Cordane1;
using namespace Form3Design;

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form3::applyDesignState()
{
    // The controls the window changes while it runs get their designed state again.
    setWindowTitle(LevelTwoCaption);
    SSPanel1->hide();
    // Every control recorded in m_designPlaces gets back its designed geometry, which undoes the
    // moves of a previous opening.
    for (auto it = m_designPlaces.cbegin(); it != m_designPlaces.cend(); ++it)
        it.key()->setGeometry(it.value());
    // The level-two caption is short; LayoutLevelOneControls lengthens it for level one.
    Option3D3[2]->setText(QStringLiteral("Pict (Icons)"));
    Option3D3[2]->setAccessibleName(QStringLiteral("Pict (Icons)"));

    for (int i = 0; i < CardCount; ++i) {
        Label2[i]->clear();
        Label2[i]->show();
        Panel3D6[i]->show();
        Panel3D6[i]->setCaption(QString());
        setCardBack(i, MatchingGame::cardBackCaption(i));
        cmdCommand[i]->show();
        cmdCommand[i]->setEnabled(true);
        Image2[i]->hide();
        // The label goes below its sibling controls, so the card's panel and button cover it.
        Label2[i]->lower();
    }

    Panel3D19->hide();
    Panel3D18->hide();
    Panel3D2->setCaption(QString());
    Panel3D4->setCaption(QString());
    Panel3D4->setForeColor(Qt::black);
    Panel3D2->setFont(msSansSerifFont(18, false));
    Panel3D11->setFloodPercent(0);
    for (Panel3D *p : Panel3D9)
        p->setCaption(QString());
    Command1->setText(QStringLiteral("E&xit"));
    Command1->setAccessibleName(QStringLiteral("Exit"));
    m_cancel = Command1;
    for (QWidget *w : { static_cast<QWidget *>(Frame3D1[1]), static_cast<QWidget *>(Frame3D1[2]),
             static_cast<QWidget *>(SSFrame1), Frame1, static_cast<QWidget *>(Command2),
             static_cast<QWidget *>(Command4) })
        w->setEnabled(true);
    mOS->setEnabled(true);
    setGameToolsEnabled(true);
    mOPR->setChecked(false);
    {
        // The rollback sets m_choosingByCode for this block only and restores its earlier value
        // when the block ends.
        const QScopedValueRollback guard(m_choosingByCode, true);
        Option3D1[0]->setChecked(true);
        Option3D2[0]->setChecked(true);
        Option3D3[1]->setChecked(true);
    }
    // "Family" waits for the activation's test of the names file.
    Option3D3[0]->setEnabled(false);
    mONFam->setEnabled(false);
    // The notice picture is loaded from the program folder.
    Image1->setPixmap(readPicture(ProgramFolder::resolve(QStringLiteral("MNotice.png"))));
}

void Form3::Form_Load()
{
    // The designed places are set in the design's own size; the stretching of the full screen
    // display is applied to them afterwards.
    vsElasticLight1->setEnabled(false);
    applyDesignState();
    WorkString.clear();

    // The game opens at the chosen level before any layout asks it about players or sources.
    m_logic.openAtLevel(MatchLevel);
    LoadPanelColors();

    // Label1's back colour serves as the system colour for the card panels.
    const QColor system = backColor(Label1);
    for (int i = 0; i < CardCount; ++i) {
        Panel3D6[i]->setBackColor(system);
        // Level one uses only the first twenty cards, widened to 1590 twips, with buttons of 1445
        // and pictures moved to x 545; the remaining cards and their labels are hidden.
        if (MatchLevel == 1 && i < 20) {
            Panel3D6[i]->resize(px(1590), Panel3D6[i]->height());
            cmdCommand[i]->resize(px(1445), cmdCommand[i]->height());
            Image2[i]->move(px(545), Image2[i]->y());
        } else if (MatchLevel == 1) {
            Panel3D6[i]->hide();
            Label2[i]->hide();
        }
        setForeColor(Label2[i], colorFromNumber(QBColor(9)));
        Label2[i]->resize(Panel3D6[i]->width(), Label2[i]->height());
        // On level two each word label sits 190 twips below its card's top; on level one
        // SetupLevelOne does this after placing the cards.
        if (MatchLevel != 1)
            Label2[i]->move(Panel3D6[i]->x(), Panel3D6[i]->y() + px(190));
    }

    // The window opens with the first players choice and the first exchange choice.
    SetPlayers(0);
    SetExchangeMode(0);
    Panel3D3[0]->show();

    // OptionGuard marks the click that setChecked brings about as the code's own, so
    // Option3D3_Click clears the guard and returns, and SetWordSource runs once, directly.
    WorkString = OptionGuard;
    Option3D3[2]->setChecked(true); // its click only uses up the guard
    SetWordSource(2);

    if (MatchLevel == 1)
        SetupLevelOne();
    else
        SetupLevelTwo();

    // Frame1's back colour serves as the control colour for the scoreboard panels.
    const QColor control = backColor(Frame1);
    for (Panel3D *p : { Panel3D2, Panel3D4, Panel3D5, Panel3D7, Panel3D8, Panel3D11 })
        p->setBackColor(control);
    for (Panel3D *p : Panel3D3)
        p->setBackColor(control);
    for (Panel3D *p : Panel3D9)
        p->setBackColor(control);
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    // Stretching comes on again after the designed layout is done, except in the smaller display
    // mode.
    vsElasticLight1->setEnabled(DisplayMode != SmallerDisplay);
}

void Form3::SetupLevelOne()
{
    // Five columns of four rows: card i = 5r + c sits at 275 + 1790c, 275 + 775r twips, so card 7
    // (row 1, column 2) goes to 3855, 1050.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const int i = 5 * r + c;
            place(Panel3D6[i], 275 + 1790 * c, 275 + 775 * r, tw(Panel3D6[i]->width()),
                MatchingLayout::CardHeight);
            Label2[i]->move(Panel3D6[i]->x(), Panel3D6[i]->y() + px(190));
        }
    }
    setWindowTitle(LevelOneCaption);
    LayoutLevelOneControls();
}

// Level one sets the side panels, buttons and option frames to fixed designed places and sizes in
// twips.
void Form3::LayoutLevelOneControls()
{
    place(Panel3D7, 3400, 260, 2460, 1145);
    place(Panel3D8, 3400, 1475, 2460, 1075);
    Panel3D5->move(px(6130), px(260));
    place(Command4, 6290, 1060, 2600, 600);
    place(Command2, 6130, 1745, 1400, 790);
    place(Command1, 7630, 1745, 1400, 790);
    Frame3D1[1]->resize(px(2315), Frame3D1[1]->height());
    Frame3D1[2]->resize(px(2315), px(930));
    Option3D3[2]->setText(QStringLiteral("Pictures (Icons)"));
    Option3D3[2]->setAccessibleName(QStringLiteral("Pictures (Icons)"));
    Option3D3[2]->resize(px(2000), Option3D3[2]->height());
}

void Form3::SetupLevelTwo()
{
    // On level two the control panel keeps an offset of 3145 by 1975 twips from the board's
    // corner.
    Panel3D10->move(Panel3D1->x() + px(3145), Panel3D1->y() + px(1975));
}

void Form3::Form_Activate()
{
    ActivateChromeLayout();
    layoutActivation();

    // "Family" is offered once the names file holds names.
    if (FamilyNamesFile::hasNames()) {
        Option3D3[0]->setEnabled(true);
        mONFam->setEnabled(true);
    }
    ActivateChromeShow();
    RestorePointer();
}

void Form3::layoutActivation()
{
    // SSPanel1's size in twips is the room that the activation lays the window out in.
    const double w = tw(SSPanel1->width());
    const double h = tw(SSPanel1->height());
    // The board takes 95.3% of that width and keeps its position and height.
    place(Panel3D1, tw(Panel3D1->x()), tw(Panel3D1->y()), 0.953 * w, tw(Panel3D1->height()));
    placePlayerPanels();
    // With more than one player the report stays off; with one player and no game running the
    // options come back; during a game nothing changes here.
    if (m_logic.matchPlayerCount() > 1) {
        Command4->setEnabled(false);
        mOPR->setEnabled(false);
    } else if (!m_logic.gameInProgress()) {
        // During a game the options stay as Start left them.
        Command4->setEnabled(true);
        EnableOptionMenus(true);
        WorkValue = 0;
    }
    // Queued events run before the level's layout is measured.
    QCoreApplication::processEvents();

    if (m_logic.level() == 1) {
        // The design is read from the controls' current twips geometry, and MatchingLayout works
        // out every place of level one from it and the room w by h.
        MatchingLayout::Design design;
        design.boardLeft = tw(Panel3D1->x());
        design.cardHeight = tw(Panel3D6[0]->height());
        design.turnMessage = twipsGeometry(Panel3D4).size();
        design.players = twipsGeometry(Panel3D5).size();
        design.status = twipsGeometry(Panel3D2).size();
        design.notice = twipsGeometry(Panel3D19);
        design.noticePicture = twipsGeometry(Image1).size();
        const MatchingLayout::LevelOne l = MatchingLayout::levelOne(w, h, design);
        place(Panel3D1, l.board);
        place(Panel3D10, l.controlPanel);
        place(Panel3D4, l.turnMessage);
        place(Panel3D5, l.players);
        place(Panel3D2, l.status);
        place(Panel3D7, l.exchange);
        Frame3D1[1]->resize(px(l.optionFrames.width()), px(l.optionFrames.height()));
        Frame3D1[2]->resize(px(l.optionFrames.width()), px(l.optionFrames.height()));
        place(Panel3D8, l.source);
        place(Command1, l.exit);
        place(Command2, l.start);
        place(Command4, l.report);
        place(Panel3D19, l.notice);
        Image1->move(px(l.noticePicture.x()), px(l.noticePicture.y()));
        // Only the twenty level-one cards are placed; their labels are hidden, and each card's
        // button is inset 75 twips on both sides, so it is 150 twips narrower than its card.
        for (int i = 0; i < 20; ++i) {
            Label2[i]->hide();
            place(Panel3D6[i], l.cards[i]);
            place(cmdCommand[i], 75, tw(cmdCommand[i]->y()), l.cards[i].width() - 150,
                tw(cmdCommand[i]->height()));
        }
    } else {
        const QPointF at
            = MatchingLayout::levelTwoControlPanel(tw(Panel3D1->width()), tw(Panel3D1->height()));
        Panel3D10->move(px(at.x()), px(at.y()));
    }
    for (int k = 0; k < CardCount; ++k) {
        // A picture never stands out of its card, whatever the stretching made of it.
        const int room = Panel3D6[k]->height() - 4;
        if (Image2[k]->height() > room)
            Image2[k]->resize(room * Image2[k]->width() / qMax(1, Image2[k]->height()), room);
        // The card's button and picture are both centred in the card.
        for (QWidget *inside :
            { static_cast<QWidget *>(cmdCommand[k]), static_cast<QWidget *>(Image2[k]) })
            inside->move((Panel3D6[k]->width() - inside->width()) / 2,
                (Panel3D6[k]->height() - inside->height()) / 2);
    }
    // An option whose caption needs more room than designed takes it, within its frame.
    for (QRadioButton *o : { Option3D1[0], Option3D1[1], Option3D1[2], Option3D1[3], Option3D2[0],
             Option3D2[1], Option3D2[2], Option3D3[0], Option3D3[1], Option3D3[2] }) {
        // The room runs from the option's left edge to its parent's right edge less 4 pixels; the
        // width grows towards the size hint up to that room and does not shrink below the current
        // width.
        const int room = o->parentWidget()->width() - o->x() - 4;
        o->resize(qMax(o->width(), qMin(o->sizeHint().width(), room)), o->height());
    }
    // The control panel and the report panel stay above the board.
    Panel3D10->raise();
    Panel3D18->raise();
    QCoreApplication::processEvents();
}

void Form3::placePlayerPanels()
{
    // Places are fractions of the turn message panel's size: with several players, panels 0 to 3
    // form a two-by-two grid starting 3% in and 25% down, the rows overlapping by one pixel; with
    // one player, panel 0 sits at 26.5% and 16% and panel 4 just below it.
    const double w = tw(Panel3D4->width());
    const double h = tw(Panel3D4->height());
    if (m_logic.matchPlayerCount() > 1) {
        Panel3D3[0]->move(px(0.03 * w), px(0.25 * h));
        Panel3D3[1]->move(Panel3D3[1]->x(), Panel3D3[0]->y());
        Panel3D3[2]->move(Panel3D3[0]->x(), Panel3D3[0]->y() + Panel3D3[0]->height() - 1);
        Panel3D3[3]->move(Panel3D3[3]->x(), Panel3D3[2]->y());
        Panel3D3[4]->hide();
    } else {
        Panel3D3[0]->move(px(0.265 * w), px(0.16 * h));
        Panel3D3[4]->move(Panel3D3[0]->x(), Panel3D3[0]->y() + Panel3D3[0]->height() - 1);
        Panel3D3[4]->show();
    }
}

void Form3::Form_Unload()
{
    // The game state and the shared flags are cleared, and MatchLevel goes back to 0 for the next
    // opening.
    m_logic.ResetMatchState();
    WorkString.clear();
    WorkValue = 0;
    MatchLevel = 0;
}

// ---------------------------------------------------------------------------------------------
// Options

void Form3::Option3D1_Click(int index)
{
    SetPlayers(index);
}

void Form3::Option3D2_Click(int index)
{
    SetExchangeMode(index);
}

void Form3::Option3D3_Click(int index)
{
    // A click that arrives while the guard is set only clears the guard, so the word source is
    // left as it is.
    if (WorkString == OptionGuard) {
        WorkString.clear();
        return;
    }
    SetWordSource(index);
}

void Form3::SetPlayers(int index)
{
    m_logic.setPlayerCount(index);
    Panel3D11->setFloodPercent(0);
    // The panels and scores of players 2 to 4 are hidden first, and only those that the new count
    // needs are shown again further down.
    for (int i = 1; i <= 3; ++i) {
        Panel3D3[i]->hide();
        Panel3D9[i]->hide();
    }
    placePlayerPanels();
    if (m_logic.matchPlayerCount() == 1) {
        Command4->setEnabled(true);
        EnableOptionMenus(true);
    } else {
        Command4->setEnabled(false);
        mOPR->setEnabled(false);
    }
    // With one player, the first panel counts tries instead of naming a player.
    Panel3D3[0]->setCaption(m_logic.matchPlayerCount() == 1 ? QStringLiteral("No. of Tries")
                                                            : QStringLiteral("Player 1"));
    Panel3D9[0]->hide();
    CheckPlayersMenu();
    mOPn[m_logic.matchPlayerCount() - 1]->setChecked(true);
    for (int i = 1; i < m_logic.matchPlayerCount(); ++i)
        Panel3D3[i]->show();
    Panel3D4->setCaption(
        m_logic.matchPlayerCount() > 1 ? QStringLiteral("Player 1 Starts") : QString());
    // The panels of players 2 to 4 start out disabled; passTurn enables the current player's
    // panel.
    for (int i = 1; i <= 3; ++i)
        Panel3D3[i]->setEnabled(false);
}

void Form3::SetExchangeMode(int index)
{
    m_logic.setExchangeMode(index);
    CheckExchangeMenu();
    // index 0, 1 and 2 check mOExNone, mOExSome and mOExAll, in that order.
    const std::array<QAction *, 3> items { mOExNone, mOExSome, mOExAll };
    items[index]->setChecked(true);
}

void Form3::SetWordSource(int index)
{
    m_logic.setWordSource(index);
    mONFam->setChecked(false);
    mONCom->setChecked(false);
    mONPic->setChecked(false);
    // index 0, 1 and 2 check mONFam, mONCom and mONPic, in that order, matching the Option3D3
    // buttons.
    const std::array<QAction *, 3> items { mONFam, mONCom, mONPic };
    items[index]->setChecked(true);
}

void Form3::EnableOptionMenus(bool enabled)
{
    mOEx->menuAction()->setEnabled(enabled);
    mON->menuAction()->setEnabled(enabled);
    mOP->menuAction()->setEnabled(enabled);
    // KeepReportMenu in WorkValue leaves the report item as it is; WorkValue is cleared after
    // every call, so the flag lasts for one call only.
    if (WorkValue != KeepReportMenu)
        mOPR->setEnabled(enabled);
    WorkValue = 0;
}

void Form3::ToggleReportMenu()
{
    mOPR->setChecked(!mOPR->isChecked());
}

void Form3::CheckPlayersMenu()
{
    for (QAction *a : mOPn)
        a->setChecked(false);
}

void Form3::CheckExchangeMenu()
{
    for (QAction *a : { mOExNone, mOExSome, mOExAll })
        a->setChecked(false);
}

void Form3::FocusStartButton()
{
    // The focus moves only to a Start button that is visible and enabled.
    if (Command2->isVisible() && Command2->isEnabled())
        Command2->setFocus();
}

// The commands that change what the game relies on (colours, names, sounds) are off from the
// first Start until the window is opened again; only the top toolbar's Family Names Entry and
// Sound Information come back at the end of a game.
void Form3::setGameToolsEnabled(bool enabled)
{
    setTopGameToolsEnabled(enabled);
    mOC->setEnabled(enabled);
    mOSO->setEnabled(enabled);
    mONames->setEnabled(enabled);
}

void Form3::setTopGameToolsEnabled(bool enabled)
{
    // A toolbar without one of the buttons gives no action, and that button is skipped.
    for (int button : { ToolbarButtons::FamilyNamesEntry, ToolbarButtons::SoundInformation })
        if (QAction *a = Toolbar1->button(button))
            a->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Start

void Form3::Command2_Click()
{
    // A Start while a game is running does nothing.
    if (m_logic.gameInProgress())
        return;
    showCaptionInStatus();
    ShowHourglass();
    setGameToolsEnabled(false);
    setForeColor(Panel3D4, colorFromNumber(QBColor(0)));
    Panel3D4->setCaption(
        m_logic.matchPlayerCount() > 1 ? QStringLiteral("Player 1 Starts") : QString());
    QFont plain = Panel3D2->font();
    plain.setBold(false);
    Panel3D2->setFont(plain);
    ResetScoreboard();

    // Names are read only for the family source, one per pair; every other source starts from an
    // empty list.
    const QStringList names = m_logic.cardSource() == MatchingGame::FamilySource
        ? FamilyNamesFile::readNames(m_logic.pairCount())
        : QStringList();
    m_logic.start(names);
    for (int i = 0; i < m_logic.cardCount(); ++i) {
        // When pictures are dealt, each card gets the picture number of its face; otherwise every
        // picture is hidden.
        if (m_logic.picturesDealt() == 1) {
            showPicture(i, m_logic.cardFaces()[i].toInt());
            Image2[i]->show();
        } else {
            Image2[i]->hide();
        }
    }
    // Only the first player's panel is enabled for the opening turn.
    Panel3D3[0]->setEnabled(true);
    RestorePointer();
}

void Form3::ResetScoreboard()
{
    Command1->setText(QStringLiteral("Exit"));
    Panel3D11->setFloodPercent(0);
    // An open report is closed before the scoreboard is cleared.
    if (Panel3D18->isVisible())
        Command5_Click();
    // A game starts: the focus that the closed report gave back leaves the report's button
    // without passing on to its neighbour.
    releaseFocus(Command4);
    Command4->setEnabled(false);
    EnableOptionMenus(false);
    Panel3D3[0]->setCaption(m_logic.matchPlayerCount() == 1 ? QStringLiteral("No. of Tries")
                                                            : QStringLiteral("Player 1"));
    Panel3D9[0]->setCaption(QString());
    m_logic.scoreboardCleared();
    SetStatusColor();
    Panel3D2->setCaption(QStringLiteral("Start"));
    // Every card in use goes back face down with its back caption and an enabled button.
    for (int i = 0; i < m_logic.cardCount(); ++i) {
        setCardBack(i, MatchingGame::cardBackCaption(i));
        cmdCommand[i]->setEnabled(true);
        cmdCommand[i]->show();
        setForeColor(Panel3D6[i], colorFromNumber(QBColor(0)));
        Panel3D6[i]->setCaption(QString());
        Panel3D6[i]->show();
        Label2[i]->clear();
    }
    for (int i = 1; i <= 3; ++i)
        Panel3D3[i]->setEnabled(false);
    for (Panel3D *p : Panel3D9)
        p->setCaption(QString());
    // The option frames and Start stay disabled during the game; endGame enables them again.
    for (QWidget *w : { static_cast<QWidget *>(Frame3D1[1]), static_cast<QWidget *>(Frame3D1[2]),
             Frame1, static_cast<QWidget *>(SSFrame1), static_cast<QWidget *>(Command2) })
        w->setEnabled(false);
    mOS->setEnabled(false);
}

void Form3::showPicture(int position, int picture)
{
    Image2[position]->setPixmap(cardPicture(picture));
    // The picture is named only while the card lies face up.
    Image2[position]->setAccessibleName(
        cmdCommand[position]->isHidden() ? QStringLiteral("Picture %1").arg(picture) : QString());
}

void Form3::hideCardFace(int position)
{
    Image2[position]->setAccessibleName(QString());
    Panel3D6[position]->setAccessibleName(QString());
}

void Form3::setCardBack(int position, const QString &caption)
{
    QPushButton *card = cmdCommand[position];
    card->setText(caption);
    // The caption keeps its underlined key, but the card does not claim the key: the menus'
    // and the buttons' access keys come first, and the window hands a card only the keys
    // nothing else took (pressCardByAccessKey).
    card->setShortcut(QKeySequence());
}

bool Form3::pressCardByAccessKey(int keyCode)
{
    // A to Z give cards 0 to 25, 1 to 9 give 26 to 34 and 0 gives 35; key '3', for example, gives
    // 25 + 3 = 28.
    int position = -1;
    if (keyCode >= 'A' && keyCode <= 'Z')
        position = keyCode - 'A';
    else if (keyCode >= '1' && keyCode <= '9')
        position = 25 + keyCode - '0';
    else if (keyCode == '0')
        position = 35;
    // A key beyond the cards in use, or a card that is hidden or disabled, is not handled and the
    // method returns false.
    if (position < 0 || position >= CardCount)
        return false;
    QPushButton *card = cmdCommand[position];
    if (!card->isVisible() || !card->isEnabled())
        return false;
    // As an access key presses its button.
    pressByAccessKey(card);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Turns

void Form3::SetStatusColor()
{
    Panel3D2->setForeColor(colorFromNumber(QBColor(m_logic.statusColorCode())));
}

void Form3::ShowCardFace(int i)
{
    cmdCommand[i]->hide();
    Panel3D6[i]->setCaption(QStringLiteral("   "));
    Panel3D6[i]->show();
    // On the picture source the caption is a single space and the picture shows the face; every
    // other source shows the face's text.
    Panel3D6[i]->setCaption(m_logic.cardSource() != MatchingGame::PictureSource
            ? m_logic.cardFaces()[i]
            : QStringLiteral(" "));
    if (m_logic.picturesDealt() == 1)
        Image2[i]->setAccessibleName(QStringLiteral("Picture %1").arg(m_logic.cardFaces()[i]));
}

void Form3::ShowTries()
{
    // The game's own count moved on in recordMiss(); this shows it.
    if (m_logic.matchPlayerCount() == 1) {
        Panel3D9[0]->show();
        Panel3D9[0]->setCaption(QString::number(m_logic.matchScores()[0]));
    }
}

void Form3::ShowAccuracy()
{
    // A negative accuracy means there is nothing to show, and the gauge keeps its value.
    const int accuracy = m_logic.measureAccuracy();
    if (accuracy < 0)
        return;
    Panel3D11->setFloodPercent(accuracy);
}

void Form3::cmdCommand_Click(int c)
{
    // Any click hides a match notice that is still showing.
    if (Panel3D19->isVisible())
        Panel3D19->hide();
    // The game judges the click, and each outcome sets its own status caption and colour.
    const MatchingGame::Click outcome = m_logic.cardClick(c);
    switch (outcome) {
    case MatchingGame::Click::NoGame:
        host().beep();
        return;
    case MatchingGame::Click::Refused:
        host().beep();
        SetStatusColor();
        Panel3D2->setCaption(QStringLiteral("Select"));
        ShowAccuracy();
        RestorePointer();
        return;
    case MatchingGame::Click::FirstCard:
        SetStatusColor();
        Panel3D2->setCaption(QStringLiteral("Again"));
        ShowCardFace(c);
        ShowAccuracy();
        RestorePointer();
        return;
    case MatchingGame::Click::Match:
    case MatchingGame::Click::Miss:
        // The keyboard leaves the cards while the pair is judged.
        Command1->setFocus();
        ShowCardFace(c);
        if (outcome == MatchingGame::Click::Match)
            showMatch();
        else
            showMiss();
        return;
    }
}

void Form3::showMatchNotice()
{
    // The notice takes a place worked out from the source panel's size, and its picture is centred
    // in it.
    place(Panel3D19, MatchingLayout::matchNotice(twipsGeometry(Panel3D8).size()));
    Image1->move(
        (Panel3D19->width() - Image1->width()) / 2, (Panel3D19->height() - Image1->height()) / 2);
    // The window is painted before the notice appears, so the turned card shows first.
    paintWindowNow(this);
    Panel3D19->setCaption(QStringLiteral("   "));
    Panel3D19->show();
    Panel3D19->raise();
    Panel3D19->setCaption(QStringLiteral(" "));
}

void Form3::showMatch()
{
    m_logic.matchShown();
    SetStatusColor();
    Panel3D2->setCaption(QStringLiteral("A Match"));
    showMatchNotice();
    // The matched cards lose their buttons; for word sources the word also goes into the card's
    // label, and into its caption when no pictures are dealt.
    for (qint16 c : m_logic.turnCards()) {
        cmdCommand[c]->hide();
        if (m_logic.cardSource() != MatchingGame::PictureSource) {
            Label2[c]->setText(m_logic.turnedFaces()[c]);
            Panel3D6[c]->setForeColor(colorFromNumber(QBColor(9)));
            if (m_logic.picturesDealt() == 0)
                Panel3D6[c]->setCaption(m_logic.turnedFaces()[c]);
        }
    }
    // The scorer is read before recordMatch, so the score shown is that of the player who made the
    // match.
    const int player = m_logic.matchCurrentPlayer() - 1;
    const bool over = m_logic.recordMatch();
    Panel3D9[player]->setCaption(QStringLiteral(" "));
    Panel3D9[player]->show();
    Panel3D9[player]->setCaption(Str(m_logic.matchScores()[player]));
    ShowAccuracy();
    PlayCorrectSound();
    // A match that ends the game goes straight to endGame, without passing the turn.
    if (over) {
        endGame();
        return;
    }
    if (m_logic.matchPlayerCount() > 1)
        Panel3D4->setCaption(
            QStringLiteral("Player %1 Select Again").arg(m_logic.matchCurrentPlayer()));
    passTurn();
}

void Form3::showMiss()
{
    Panel3D2->show();
    ShowNoDropPointer();
    m_logic.recordMiss();
    SetStatusColor();
    Panel3D2->setCaption(QStringLiteral("No Match"));
    ShowTries();
    ShowAccuracy();
    PlayIncorrectSound();
    // Both cards stay up a while: a second after a sound file, two after a beep or silence.
    if (isSoundFile(IncorrectSound))
        WaitOneSecond();
    else
        WaitTwoSeconds();
    RestorePointer();

    // On an exchange the two cards trade faces; with pictures the first card shows the second's
    // picture and the second the first's.
    const bool exchange = m_logic.decideExchange();
    if (exchange) {
        m_logic.exchangeFaces();
        if (m_logic.picturesDealt() == 1) {
            showPicture(m_logic.turnCards()[0], m_logic.turnPictures()[1]);
            showPicture(m_logic.turnCards()[1], m_logic.turnPictures()[0]);
        }
        m_logic.facesExchanging();
        SetStatusColor();
    }
    // Both cards go back face down, captioned with their pair words, and their faces lose their
    // accessible names.
    for (qint16 c : m_logic.turnCards()) {
        setCardBack(c, m_logic.pairWords()[c]);
        cmdCommand[c]->show();
        hideCardFace(c);
    }
    m_logic.turnBackCards();
    if (exchange) {
        // Only the "sometimes" exchange mode beeps before showing "Exchanging".
        if (m_logic.exchangeMode() == MatchingGame::ExchangeSometimes)
            host().beep();
        ShowHourglass();
        m_logic.facesExchanging();
        SetStatusColor();
        Panel3D2->setCaption(QStringLiteral("Exchanging"));
        WaitOneSecond();
    }
    m_logic.selectAwaited();
    SetStatusColor();
    Panel3D2->setCaption(QStringLiteral("Select"));
    RestorePointer();
    passTurn();
}

void Form3::passTurn()
{
    m_logic.passTurn();
    if (m_logic.matchPlayerCount() > 1) {
        // Only the current player's panel is enabled.
        for (int i = 0; i < 4; ++i)
            Panel3D3[i]->setEnabled(i == m_logic.matchCurrentPlayer() - 1);
        // A new caption names the player only when the same player is not selecting again.
        if (m_logic.samePlayerAgain() == 0)
            Panel3D4->setCaption(
                QStringLiteral("Player %1 Select").arg(m_logic.matchCurrentPlayer()));
    }
    ShowAccuracy();
    RestorePointer();
}

void Form3::endGame()
{
    SetStatusColor();
    QFont bold = Panel3D2->font();
    bold.setBold(true);
    Panel3D2->setFont(bold);
    Panel3D2->setCaption(QStringLiteral("GAME"));
    RestorePointer();

    // Only the top toolbar's tools come back here, and the option frames and Start are enabled
    // again for the next game.
    setTopGameToolsEnabled(true);
    setForeColor(Panel3D4, colorFromNumber(QBColor(9)));
    Command1->setText(QStringLiteral("E&xit"));
    Panel3D19->hide();
    for (QWidget *w : { static_cast<QWidget *>(Frame3D1[1]), static_cast<QWidget *>(Frame3D1[2]),
             static_cast<QWidget *>(Option3D2[1]), static_cast<QWidget *>(Option3D2[2]), Frame1,
             static_cast<QWidget *>(SSFrame1), static_cast<QWidget *>(Command2) })
        w->setEnabled(true);
    mOS->setEnabled(true);
    FocusStartButton();
    for (int i = 0; i < 4; ++i) {
        Panel3D9[i]->setEnabled(true);
        Panel3D3[i]->setEnabled(true);
    }

    // With several players the result text replaces the turn message and the report item stays as
    // it is through KeepReportMenu.
    if (m_logic.matchPlayerCount() > 1) {
        Panel3D4->setCaption(m_logic.resultText());
        WorkValue = KeepReportMenu;
        EnableOptionMenus(true);
        WorkValue = 0;
        return;
    }
    // With one player the gauge shows the final accuracy and the report can be opened.
    Panel3D11->setFloodPercent(m_logic.finishSinglePlayerGame());
    Command4->setEnabled(true);
    EnableOptionMenus(true);
}

// ---------------------------------------------------------------------------------------------
// Performance report

void Form3::Command4_Click()
{
    // A second press while the report is showing closes it.
    if (Panel3D18->isVisible()) {
        Command5_Click();
        return;
    }
    ToggleReportMenu();
    // m_cancel is Command5 while the report is open and goes back to Command1 when it closes.
    m_cancel = Command5;
    // The report is 45 twips below the board's top on level one and 430 on level two, and 23.5% of
    // the board's width in from its left edge.
    const double offset = m_logic.level() == 1 ? 45 : 430;
    Panel3D18->move(px(0.235 * tw(Panel3D1->width())), Panel3D1->y() + px(offset));

    // The three columns are equal and share the room beside the scroll bar (createReport).
    Grid1->setCols(3);
    Grid1->setRows(2);
    for (int c = 0; c < 3; ++c) {
        Grid1->setColAlignment(c, Qt::AlignCenter);
        Grid1->setFixedAlignment(c, Qt::AlignCenter);
    }
    Grid1->setTextMatrix(0, 0, QStringLiteral("Attempt No."));
    Grid1->setTextMatrix(0, 1, QStringLiteral("No. of Tries"));
    Grid1->setTextMatrix(0, 2, QStringLiteral("Accuracy"));
    // Nine rows hold the header and eight attempts; every attempt past eight adds one row, so ten
    // attempts give eleven rows.
    Grid1->setRows(9);
    const QList<QStringList> rows = m_logic.reportRows();
    for (int r = 1; r <= rows.size(); ++r) {
        if (r > 8)
            Grid1->setRows(r + 1);
        for (int c = 0; c < 3; ++c)
            Grid1->setTextMatrix(r, c, rows[r - 1][c]);
    }
    Panel3D18->raise();
    Panel3D18->show();
    Command5->setFocus();
}

void Form3::Command5_Click()
{
    ToggleReportMenu();
    // The focus goes back to the report's button, as it left with the panel.
    closePanel(Panel3D18, Command4);
    m_cancel = Command1;
}

// ---------------------------------------------------------------------------------------------
// Commands

void Form3::Command1_Click()
{
    // The Exit button unloads the window in the same way as the Exit menu item.
    mOExit_Click();
}

void Form3::mOExit_Click()
{
    Unload();
}

void Form3::mOC_Click()
{
    ChoosePanelColor();
}

void Form3::mONames_Click()
{
    // The status bar names the names window while it is open, and shows the caption again once it
    // closes.
    ShowHourglass();
    setStatusText(QLatin1String(ChromeTexts::FamilyNamesEntry));
    Form12::showModal();
    showCaptionInStatus();
    // Back from the modal window: the activation offers "Family" once names were saved.
    reactivateAfterModal();
    RestorePointer();
}

void Form3::mOSO_Click()
{
    // The sound window keeps its tests to itself: the game's mode comes back afterwards.
    ShowSoundInformation();
}
