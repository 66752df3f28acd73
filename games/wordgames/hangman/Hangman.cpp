/*
 * Builds and runs the Hangman window: panels, letter buttons, options, gallows, figure and grave
 * are placed from designed twip positions, and clicks, typed keys and menus are wired to the
 * game's handlers. Start or Next resets the board and asks the game logic in m_logic for a word,
 * then each letter, clicked or typed, goes through GuessLetter, which runs one guess at a time and
 * replays letters typed meanwhile. guessOnce shows each result, handing misses to showMiss and
 * finished words to WordWon or WordLost, which animate the figure and reopen the options through
 * EnableAfterWord. Every pause pumps window events, and each step checks the window's load count,
 * so an unload during a pause ends the running sequence.
 */
#include "Hangman.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "Panel3D.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <cmath>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString Caption = QStringLiteral("Hangman");
const QString StartCaption = QStringLiteral("&Start");
const QString NextCaption = QStringLiteral("&Next");
const QString WelcomeText = QStringLiteral("Welcome to Hangman Click Start to Begin");
const QString ThankYouDesignText = QStringLiteral("Another Good Person Goes Free");
const QString ContinueText = QStringLiteral("Click Next To Continue");

// Palette colours the game shows its texts in.
constexpr int Black = 0;
// Indices into the QBColor palette that paletteColor turns into colours for banners, letters and
// slots.
constexpr int Blue = 1;
constexpr int Red = 4;

// Where the figure hangs at each word's start, and the rope's end then (twips).
constexpr int FigureTop = 465;
constexpr int RopeStart = 210;
// The figure's place as designed.
constexpr int DesignFigureLeft = 1490;
constexpr int DesignFigureTop = 548;

// The figure area's designed size.
constexpr int FigureAreaWidth = 4020;
constexpr int FigureAreaHeight = 5129;

// The letter slots' and letter buttons' places (twips).
constexpr int SlotLefts[HangmanGame::SlotCount]
    = { 300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315 };
// Thirteen left edges, used for both rows of letter buttons through i % 13: letter 13, N, sits at
// 75 on the second row.
constexpr int ButtonLefts[13]
    = { 75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030 };

QColor paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

// Converts a twip rectangle to pixels before placing the widget.
void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

QFont boldFont(qreal points)
{
    return controlFont(QStringLiteral("MS Sans Serif"), points, true);
}

// One shape of the figure: its part, name, kind, fill and box inside the figure panel.
struct FigureShapeDef
{
    int part;
    int number; // ShapeN
    HangmanShape::Kind kind;
    QRgb fill;
    int border;
    int l, t, w, h;
};

constexpr QRgb Skin = 0xF8D8B0;
constexpr QRgb Shirt = 0x2040A0;
constexpr QRgb Trousers = 0x404040;
constexpr QRgb Dark = 0x000000;
constexpr QRgb Mouth = 0xB00000;

// Sixteen shapes in nine parts, with their boxes in twips inside the figure panel; part 6, for
// example, is shape 11 and shape 13, shown together on one miss.
const FigureShapeDef FigureDefs[16] = {
    { 1, 5, HangmanShape::Kind::Oval, Skin, 2, 510, 36, 720, 939 },
    { 2, 6, HangmanShape::Kind::Oval, Dark, 0, 660, 289, 150, 144 },
    { 2, 7, HangmanShape::Kind::Oval, Dark, 0, 930, 289, 150, 144 },
    { 3, 8, HangmanShape::Kind::Rectangle, Dark, 0, 840, 470, 60, 144 },
    { 4, 9, HangmanShape::Kind::Oval, Mouth, 0, 705, 686, 315, 72 },
    { 5, 10, HangmanShape::Kind::Rectangle, Shirt, 0, 825, 933, 75, 2058 },
    { 6, 11, HangmanShape::Kind::Rectangle, Shirt, 0, 225, 1186, 615, 126 },
    { 7, 12, HangmanShape::Kind::Rectangle, Shirt, 0, 900, 1186, 615, 126 },
    { 6, 13, HangmanShape::Kind::Oval, Skin, 1, 90, 1119, 150, 199 },
    { 7, 14, HangmanShape::Kind::Oval, Skin, 1, 1515, 1119, 150, 199 },
    { 8, 15, HangmanShape::Kind::Rectangle, Trousers, 0, 525, 2864, 300, 126 },
    { 9, 16, HangmanShape::Kind::Rectangle, Trousers, 0, 900, 2864, 300, 126 },
    { 8, 17, HangmanShape::Kind::Rectangle, Trousers, 0, 525, 2991, 75, 866 },
    { 9, 18, HangmanShape::Kind::Rectangle, Trousers, 0, 1125, 2991, 75, 866 },
    { 8, 19, HangmanShape::Kind::Oval, Dark, 0, 270, 3803, 330, 253 },
    { 9, 20, HangmanShape::Kind::Oval, Dark, 0, 1125, 3803, 330, 253 },
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Shapes

HangmanShape::HangmanShape(
    const QString &objectName, Kind kind, const QColor &fill, int border, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_fill(fill)
    , m_border(border)
{
    // Shapes let mouse events through to whatever lies beneath them, so a click on the figure
    // reaches its panel.
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Paints the shape filled, with a black pen of the border width when it has one. The pen is
// centred on the outline, so the box is pulled in by half the border on each side to keep the
// stroke inside the widget: a border of 2 pulls each edge in by 1.
void HangmanShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF box = rect();
    if (m_border > 0) {
        p.setPen(QPen(Qt::black, m_border));
        box.adjust(m_border / 2.0, m_border / 2.0, -m_border / 2.0, -m_border / 2.0);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(m_fill);
    // Only ovals are antialiased; rectangles keep sharp edges.
    if (m_kind == Kind::Oval) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(box);
    } else {
        p.drawRect(box);
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

Hangman::Hangman()
    : ChromeWindow(chromeParams())
{
    setWindowTitle(Caption);
    // Controls are created before the menus and the connections, since connectControls refers to
    // both.
    createControls();
    createMenus();
    connectControls();
    // The designed size is the inside the window has in the smaller screen display (12000 by
    // 9000 twips with the menu bar), where its panel stands whole between the toolbars and the
    // status bar; the elastic layout stretches the controls from it in the full screen display.
    // (An inside of 11910 by 8100 twips below the menu bar is lower than the panel with the
    // toolbars and the status bar, and the stretched panel would be cut at both edges.)
    resize(twipsToPixels(Cordane1::SmallerDisplayWidth),
        twipsToPixels(Cordane1::SmallerDisplayHeight));
}

void Hangman::createControls()
{
    face()->setFont(defaultControlFont());
    Label1 = makeLabel(QStringLiteral("Label1"), face(), { 120, 1011, 255, 451 });
    // The system colours these hidden controls lend keep to the desktop's, whatever background
    // the window's face takes.
    setBackColor(Label1, QGuiApplication::palette().color(QPalette::Button));
    Label1->hide();
    Text1 = makeTextBox(QStringLiteral("Text1"), face(), { 1785, 974, 555, 343 });
    {
        QPalette pal = Text1->palette();
        // FillWordLists later reads this Base colour back to paint the letter slots, so it keeps
        // to the desktop's text background.
        pal.setColor(QPalette::Base, QGuiApplication::palette().color(QPalette::Base));
        Text1->setPalette(pal);
    }
    Text1->hide();

    SSPanel19 = makePanel(QStringLiteral("SSPanel19"), face(), { 1395, 630, 9960, 7335 });
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), SSPanel19, { 225, 100, 9495, 7100 });

    // Thirteen letter slots, hidden until a word is started; guesses fill their captions.
    for (int i = 0; i < HangmanGame::SlotCount; ++i) {
        Panel3D *slot = makePanel(
            QStringLiteral("SSPanel3_%1").arg(i), Panel3D1, { SlotLefts[i], 6338, 465, 669 });
        slot->setBevelOuter(Panel3D::Bevel::Inset);
        slot->setFont(boldFont(18));
        slot->setWordWrap(false);
        describeShownText(slot, QStringLiteral("Letter slot %1").arg(i + 1));
        SSPanel3[i] = slot;
    }
    // The level banner shares the slots' row; clicking it hides it.
    SSPanel15 = makePanel(QStringLiteral("SSPanel15"), Panel3D1, { 300, 6338, 5970, 669 });
    SSPanel15->setFont(boldFont(12));
    SSPanel15->setWordWrap(false);
    SSPanel15->setCursor(Qt::PointingHandCursor);

    // The letter board holds the letter buttons and the large guessed letter above them.
    Panel3D6 = makePanel(QStringLiteral("Panel3D6"), Panel3D1, { 375, 5093, 4410, 1101 });
    createLetterBoard(Panel3D6);

    createOptions(Panel3D1);

    SSPanel9 = makePanel(QStringLiteral("SSPanel9"), Panel3D1, { 300, 1681, 2235, 884 });
    SSPanel13 = makePanel(QStringLiteral("SSPanel13"), Panel3D1, { 2670, 1681, 2175, 884 });
    for (Panel3D *p : { SSPanel9, SSPanel13 }) {
        p->setFont(boldFont(9.75));
        p->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    SSPanel9->setCaption(QStringLiteral("Words Correct"));
    SSPanel13->setCaption(QStringLiteral("Words Wrong"));
    SSPanel12 = makePanel(QStringLiteral("SSPanel12"), SSPanel9, { 330, 343, 1590, 379 });
    SSPanel14 = makePanel(QStringLiteral("SSPanel14"), SSPanel13, { 300, 343, 1590, 379 });
    for (Panel3D *p : { SSPanel12, SSPanel14 }) {
        p->setBevelOuter(Panel3D::Bevel::Inset);
        p->setFont(boldFont(12));
        p->setWordWrap(false);
    }
    describeShownText(SSPanel12, QStringLiteral("Words Correct"));
    describeShownText(SSPanel14, QStringLiteral("Words Wrong"));

    SSPanel8 = makePanel(QStringLiteral("SSPanel8"), Panel3D1, { 300, 2800, 4545, 2167 });
    SSPanel8->setFont(boldFont(13.5));
    SSPanel8->setBevelOuter(Panel3D::Bevel::Inset);

    SSPanel7 = makePanel(
        QStringLiteral("SSPanel7"), Panel3D1, { 5400, 645, FigureAreaWidth, FigureAreaHeight });
    SSPanel7->setBevelOuter(Panel3D::Bevel::Inset);
    createFigureArea(SSPanel7);

    // Command2 is the Start/Next button, Command1 is Exit.
    Command2 = makeButton(QStringLiteral("Command2"), Panel3D1, { 7335, 6123, 730, 843 },
        StartCaption, boldFont(9.75));
    Command1 = makeButton(QStringLiteral("Command1"), Panel3D1, { 8235, 6123, 730, 843 },
        QStringLiteral("E&xit"), boldFont(9.75));
    for (QPushButton *b : { Command1, Command2 }) {
        b->setAutoDefault(true); // Enter presses the button that has the focus
        // A right click on Start or Exit offers no menu, not even their panel's.
        b->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void Hangman::createLetterBoard(QWidget *board)
{
    // The first 13 letters form the top row at 90 twips, the rest the second row at 553; each
    // button shows 'A' plus its index.
    for (int i = 0; i < HangmanGame::LetterCount; ++i) {
        QPushButton *b = makeButton(arrayName(QStringLiteral("SSCommand1"), i), board,
            { ButtonLefts[i % 13], i < 13 ? 90 : 553, 300, 451 }, QString(QChar(u'A' + i)),
            boldFont(9.75));
        // Letters are typed on the keyboard; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        SSCommand1[i] = b;
    }
    // The large guessed letter shown on the letter board while a guess runs.
    SSPanel16 = makePanel(QStringLiteral("SSPanel16"), board, { 60, 72, 4290, 957 });
    SSPanel16->setFont(boldFont(36));
    SSPanel16->setWordWrap(false);
}

void Hangman::createOptions(QWidget *parent)
{
    Panel3D13 = makePanel(QStringLiteral("Panel3D13"), parent, { 300, 322, 2235, 1210 });
    Frame3D1 = makeFrame(QStringLiteral("Frame3D1"), Panel3D13, { 90, 109, 2055, 957 },
        QStringLiteral(" &Word Level"));
    struct OptionDef
    {
        const char *caption;
        int l, t, w;
    };
    // Six word levels; the last, "C.S.", is given its full name for screen readers just below.
    const OptionDef levels[6]
        = { { "1", 225, 313, 405 }, { "2", 840, 313, 405 }, { "3", 1400, 313, 405 },
              { "4", 225, 601, 390 }, { "5", 840, 601, 435 }, { "C.S.", 1400, 596, 615 } };
    for (int i = 0; i < 6; ++i) {
        Option3D1[i] = makeOption(arrayName(QStringLiteral("Option3D1"), i), Frame3D1,
            { levels[i].l, levels[i].t, levels[i].w, 271 }, QLatin1String(levels[i].caption));
    }
    Option3D1[5]->setAccessibleName(QStringLiteral("Computer Selects"));
    // The level captions stand close to their buttons, as the designed widths allow for.
    for (QRadioButton *option : Option3D1)
        makeCompact(option);

    SSPanel11 = makePanel(QStringLiteral("SSPanel11"), parent, { 2670, 322, 2175, 1210 });
    Frame1 = makeFrame(QStringLiteral("Frame1"), SSPanel11, { 90, 109, 1995, 939 },
        QStringLiteral(" &Hangman Display"));
    // The two display orders; SSOption1_Click keeps the menu checks in step with them.
    SSOption1[0] = makeOption(arrayName(QStringLiteral("SSOption1"), 0), Frame1,
        { 165, 290, 1380, 241 }, QStringLiteral("In Order"));
    SSOption1[1] = makeOption(arrayName(QStringLiteral("SSOption1"), 1), Frame1,
        { 165, 614, 1775, 234 }, QStringLiteral("In Random Order"));
}

void Hangman::createFigureArea(QWidget *area)
{
    // Stacked from the back: the rope's strip, the gallows, the figure, the base, the grave
    // and the thank-you panel. The figure falls behind the base and the rope shows above it.
    SSPanel18 = makePanel(QStringLiteral("SSPanel18"), area, { 2280, 397, 165, 4207 });
    SSPanel18->setBevelOuter(Panel3D::Bevel::None);
    // A click on the rope offers no menu, not even its container's.
    SSPanel18->setAttribute(Qt::WA_NoMousePropagation);
    Line1 = new HangmanShape(
        QStringLiteral("Line1"), HangmanShape::Kind::Rectangle, Qt::black, 0, SSPanel18);

    // The gallows from designed twips: the upright, the beam and the short drop at the beam's end.
    const int gallows[3][4]
        = { { 45, 72, 120, 4585 }, { 150, 72, 2265, 163 }, { 2295, 217, 120, 210 } };
    for (int i = 0; i < 3; ++i) {
        Gallows[i] = new HangmanShape(QStringLiteral("Shape%1").arg(i + 1),
            HangmanShape::Kind::Rectangle, colorFromNumber(0), 0, area);
        place(Gallows[i], gallows[i][0], gallows[i][1], gallows[i][2], gallows[i][3]);
    }

    // The figure panel starts at its designed place; moveFigure moves it later, with all its
    // shapes inside.
    SSPanel1 = makePanel(
        QStringLiteral("SSPanel1"), area, { DesignFigureLeft, DesignFigureTop, 1725, 4098 });
    SSPanel1->setBevelOuter(Panel3D::Bevel::None);
    SSPanel1->setFocusPolicy(Qt::ClickFocus); // the game parks the focus here while it plays
    SSPanel1->setAccessibleName(QStringLiteral("Hangman figure"));
    for (int i = 0; i < 16; ++i) {
        const FigureShapeDef &d = FigureDefs[i];
        FigureShapes[i] = new HangmanShape(QStringLiteral("Shape%1").arg(d.number), d.kind,
            QColor::fromRgb(d.fill), d.border, SSPanel1);
        place(FigureShapes[i], d.l, d.t, d.w, d.h);
    }

    // The gallows base, hidden when the word ends; the thank-you panel SSPanel10 is created last
    // and so stacks on top of everything in the area.
    SSPanel2_1 = makePanel(QStringLiteral("SSPanel2_1"), area, { 45, 4658, 3615, 451 });
    createGrave(area);
    SSPanel10 = makePanel(QStringLiteral("SSPanel10"), area, { 735, 1570, 2475, 2293 });
    SSPanel10->setFont(boldFont(13.5));
}

void Hangman::createGrave(QWidget *area)
{
    SSPanel4 = makePanel(QStringLiteral("SSPanel4"), area, { 600, 397, 2910, 4242 });
    SSPanel4->setBevelOuter(Panel3D::Bevel::None);
    SSPanel4->setAccessibleName(QStringLiteral("R. I. P."));
    // A cross above a headstone on a grassy mound.
    auto shape = [this](const QString &name, HangmanShape::Kind kind, QRgb fill, int l, int t,
                     int w, int h) {
        auto *s = new HangmanShape(name, kind, QColor::fromRgb(fill), 0, SSPanel4);
        place(s, l, t, w, h);
        return s;
    };
    // The grass mound and the two bars of the cross, drawn straight onto the grave panel.
    shape(QStringLiteral("Shape4"), HangmanShape::Kind::Oval, 0x507030, 150, 3420, 2610, 1200);
    shape(QStringLiteral("Line3"), HangmanShape::Kind::Rectangle, 0x303030, 1395, 150, 120, 1050);
    shape(QStringLiteral("Line4"), HangmanShape::Kind::Rectangle, 0x303030, 1035, 420, 840, 120);
    SSPanel6 = makePanel(QStringLiteral("SSPanel6"), SSPanel4, { 555, 1290, 1800, 2430 });
    SSPanel6->setBackColor(QColor(0xA0, 0xA0, 0xA0));
    SSPanel5 = makePanel(QStringLiteral("SSPanel5"), SSPanel6, { 180, 540, 1440, 630 });
    SSPanel5->setBevelOuter(Panel3D::Bevel::None);
    SSPanel5->setBackColor(QColor(0xA0, 0xA0, 0xA0));
    SSPanel5->setFont(boldFont(12));
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    // Three grass tufts, each 900 twips right of the one before and 60 twips higher: lefts 450,
    // 1350, 2250 and tops 3900, 3840, 3780.
    for (int i = 0; i < 3; ++i)
        shape(QStringLiteral("Line2_%1").arg(i), HangmanShape::Kind::Rectangle, 0x306020,
            450 + i * 900, 3900 - i * 60, 60, 300);
}

void Hangman::createMenus()
{
    mOC = addMenuCommand(
        mO, QStringLiteral("mOC"), QStringLiteral("Panel &Color"), &Hangman::mOC_Click);
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    // Word Level and Hangman Display are submenus, so disabling their menu actions mOW and mOH
    // greys out the whole submenu.
    mOWMenu = mO->addMenu(QStringLiteral("&Word Level"));
    mOWMenu->setObjectName(QStringLiteral("mOWMenu"));
    mOW = mOWMenu->menuAction();
    mOW->setObjectName(QStringLiteral("mOW"));
    const QStringList levels { QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"),
        QStringLiteral("&4"), QStringLiteral("&5"), QStringLiteral("&Computer Selects") };
    // The six level commands carry their index, so mOW1_Click knows which level was chosen.
    for (int i = 0; i < 6; ++i)
        mOW1[i] = addCheckableMenuCommand(
            mOWMenu, arrayName(QStringLiteral("mOW1"), i), levels[i], &Hangman::mOW1_Click, i);
    mOHMenu = mO->addMenu(QStringLiteral("&Hangman Display"));
    mOHMenu->setObjectName(QStringLiteral("mOHMenu"));
    mOH = mOHMenu->menuAction();
    mOH->setObjectName(QStringLiteral("mOH"));
    mOHO = addCheckableMenuCommand(
        mOHMenu, QStringLiteral("mOHO"), QStringLiteral("In &Order"), &Hangman::mOHO_Click);
    mOHR = addCheckableMenuCommand(
        mOHMenu, QStringLiteral("mOHR"), QStringLiteral("In &Random Order"), &Hangman::mOHR_Click);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOS = addMenuCommand(mO, QStringLiteral("mOS"), StartCaption, &Hangman::mOS_Click);
    mON = addMenuCommand(mO, QStringLiteral("mON"), NextCaption, &Hangman::mON_Click);
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOSND = addMenuCommand(
        mO, QStringLiteral("mOSND"), QStringLiteral("So&und"), &Hangman::mOSND_Click);
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOE = addMenuCommand(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"), &Hangman::mOE_Click);

    bindCommands<Hangman>({ { 1, mOC }, { 2, mOSND }, { 3, mH }, { 4, mOE } }, &Hangman::mOE_Click);
}

void Hangman::connectControls()
{
    // Every letter button passes its own index, so a click and a typed key reach the same
    // GuessLetter path.
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    for (int i = 0; i < HangmanGame::LetterCount; ++i)
        onClick(SSCommand1[i], [this, i] { GuessLetter(i); });
    for (int i = 0; i < 6; ++i)
        onClick(Option3D1[i], [this, i] { Option3D1_Click(i); });
    for (int i = 0; i < 2; ++i)
        onClick(SSOption1[i], [this, i] { SSOption1_Click(i); });
    onClick(SSPanel15, [this] { SSPanel15_Click(); });
    // The window sees every typed key first (its key preview): letters guess, wherever the
    // focus is. A letter typed with Ctrl or Alt is a command, not a guess.
    onWindowKeyDown(this, [this](int &, int shift) { m_keyShift = shift; });
    onWindowKeyPress(this, [this](int &keyAscii) {
        // Bits 2 and 4 of the shift state are tested together; a key-press also does nothing once
        // the window is no longer loaded.
        if (isLoaded() && (m_keyShift & 6) == 0)
            Form_KeyPress(keyAscii);
    });

    // The right-click Options menu is offered everywhere but on the Exit and Start buttons, the
    // typing box and the rope.
    keepOptionsPopupOff({ Command1, Command2, Text1, SSPanel18, Line1 });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Hangman::applyDesignState()
{
    // Unloading left the controls as the last word had them: a new loading starts from the
    // design.
    Command2->setText(StartCaption);
    // Start and Exit, both option frames and all letter buttons are enabled again, with black
    // captions.
    Command2->setEnabled(true);
    Command1->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    for (int i = 0; i < HangmanGame::LetterCount; ++i) {
        SSCommand1[i]->setEnabled(true);
        setLetterButtonColor(i, Black);
    }
    for (QAction *a : { mOC, mOW, mOH, mOS, mON, mOSND, mOE }) {
        a->setEnabled(true);
        a->setVisible(true);
    }
    // Next stays hidden until the first Start, which swaps it in for Start.
    mON->setVisible(false);
    ClearWordLevelChecks();
    // The level menu starts checked at level 1, and neither display order is checked until
    // Form_Load selects one.
    mOW1[0]->setChecked(true);
    mOHO->setChecked(false);
    mOHR->setChecked(false);

    setBanner(Black, WelcomeText);
    SSPanel16->setCaption(QStringLiteral("A"));
    SSPanel16->hide();
    SSPanel15->setCaption(QString());
    SSPanel15->hide();
    SSPanel12->setCaption(QStringLiteral("0"));
    SSPanel14->setCaption(QStringLiteral("0"));
    SSPanel10->setCaption(ThankYouDesignText);
    SSPanel10->hide();
    SSPanel4->hide();
    for (HangmanShape *s : Gallows)
        s->show();
    SSPanel2_1->show();
    for (HangmanShape *s : FigureShapes)
        s->show();
    // The figure goes back to its designed place and the rope to its starting length.
    moveFigure(DesignFigureLeft, DesignFigureTop);
    setRopeEnd(RopeStart);
    SSPanel18->show();
    SSPanel1->show();
}

// Order matters: the design state is restored first, then the saved panel colours and the
// backgrounds that follow them, then both first options are selected so the logic receives level 1
// and in-order display, and only then are the word lists filled.
void Hangman::Form_Load()
{
    applyDesignState();
    LoadPanelColors();
    // These panels take Panel3D1's colour; applyPanelColor repaints the same set when the user
    // picks another colour.
    for (Panel3D *p : { SSPanel1, SSPanel4, SSPanel7, SSPanel18, SSPanel19 })
        setBackColor(p, backColor(Panel3D1));
    const QColor system = systemColor();
    for (Panel3D *p : { Panel3D6, Panel3D13, SSPanel2_1, SSPanel10, SSPanel11, SSPanel12, SSPanel9,
             SSPanel13, SSPanel14, SSPanel15, SSPanel16, SSPanel18, SSPanel8 })
        setBackColor(p, system);
    // The rope's strip keeps its colour but shows only the rope, so that no band of another
    // colour runs above the figure.
    SSPanel18->setAutoFillBackground(false);
    // Selecting the first level and first order runs their handlers either way, so the logic and
    // the menu checks are set on every load.
    selectOption(Option3D1[0], [this] { Option3D1_Click(0); });
    selectOption(SSOption1[0], [this] { SSOption1_Click(0); });
    FillWordLists();
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
    RestorePointer();
}

void Hangman::Form_Activate()
{
    ActivateChrome();
    RestorePointer();
}

void Hangman::Form_Unload()
{
    ClearWordLists();
}

// Hides every letter slot and repaints it in Text1's Base colour before the logic fills its lists.
void Hangman::FillWordLists()
{
    const QColor slotColor = Text1->palette().color(QPalette::Base);
    for (Panel3D *slot : SSPanel3) {
        slot->hide();
        slot->setBackColor(slotColor);
    }
    m_logic.FillWordLists();
}

void Hangman::ClearWordLists()
{
    // Letters still waiting to be typed in are dropped along with the lists.
    m_logic.ClearWordLists();
    m_typedAhead.clear();
    ColorsDirty = 0;
}

void Hangman::ShowWordUsageReset(int level)
{
    const QString label = HangmanGame::levelLabel(level);
    // Tells the user that every word of the level has been used and that the level's words start
    // over.
    host().messageBox(
        { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Word Usage"),
            QStringLiteral("All ") + label + QStringLiteral(" Words have been used!\r")
                + QStringLiteral("The program will begin using ") + label
                + QStringLiteral(" Words again.") },
        this);
}

// ---------------------------------------------------------------------------------------------
// Exit, menus and options

void Hangman::Command1_Click()
{
    Unload();
}

void Hangman::mOE_Click()
{
    Command1_Click();
}

void Hangman::mOC_Click()
{
    ChoosePanelColor(0);
}

void Hangman::mOSND_Click()
{
    ShowSoundInformation();
}

void Hangman::mOS_Click()
{
    // Start and Next are the same command on the Start/Next button.
    Command2_Click();
}

void Hangman::mON_Click()
{
    Command2_Click();
}

void Hangman::selectOption(QRadioButton *option, const std::function<void()> &handler)
{
    // A button that is already checked would not change when checked again, so its handler is
    // called directly.
    if (option->isChecked())
        handler();
    else
        option->setChecked(true);
}

void Hangman::ClearWordLevelChecks()
{
    for (QAction *a : mOW1)
        a->setChecked(false);
}

// Hands the level to the logic, moves the menu check to the same level and shows the level's
// banner text on the slot row.
void Hangman::Option3D1_Click(int index)
{
    m_logic.ChooseWordLevel(index);
    ClearWordLevelChecks();
    mOW1[index]->setChecked(true);
    SSPanel15->setCaption(HangmanGame::levelBannerText(index));
    SSPanel15->show();
}

void Hangman::mOW1_Click(int index)
{
    // The check is set here and again by Option3D1_Click once the level button is selected.
    ClearWordLevelChecks();
    mOW1[index]->setChecked(true);
    selectOption(Option3D1[index], [this, index] { Option3D1_Click(index); });
}

void Hangman::SSOption1_Click(int index)
{
    m_logic.ChooseDisplayOrder(index);
    // The two menu checks mirror the first order button, so exactly one of them is on.
    mOHO->setChecked(SSOption1[0]->isChecked());
    mOHR->setChecked(!SSOption1[0]->isChecked());
}

void Hangman::mOHO_Click()
{
    selectOption(SSOption1[0], [this] { SSOption1_Click(0); });
}

void Hangman::mOHR_Click()
{
    selectOption(SSOption1[1], [this] { SSOption1_Click(1); });
}

void Hangman::SSPanel15_Click()
{
    SSPanel15->hide();
}

bool Hangman::panelColorConflicts(int, const QColor &candidate) const
{
    // A colour equal to the gallows' fill is refused, which keeps the gallows visible against the
    // panels.
    return candidate.rgb() == Gallows[0]->fillColor().rgb();
}

void Hangman::applyPanelColor(int, const QColor &color, bool)
{
    for (Panel3D *p : { Panel3D1, SSPanel1, SSPanel4, SSPanel7, SSPanel18, SSPanel19 })
        setBackColor(p, color);
    // Setting the colour turns the rope strip's fill back on, so it is turned off again, as in
    // Form_Load.
    SSPanel18->setAutoFillBackground(false);
}

// ---------------------------------------------------------------------------------------------
// Small steps of the game's display

void Hangman::setBanner(int color, const QString &text)
{
    SSPanel8->setForeColor(paletteColor(color));
    SSPanel8->setCaption(text);
}

// The banner and the large guessed letter always change colour together.
void Hangman::setGuessColor(int color)
{
    SSPanel8->setForeColor(paletteColor(color));
    SSPanel16->setForeColor(paletteColor(color));
}

void Hangman::setLetterButtonColor(int index, int color)
{
    // A guessed letter's button keeps the style's greyed caption.
    QPalette pal = SSCommand1[index]->palette();
    // Only the active and inactive groups are changed; the disabled group keeps the style's grey
    // for guessed letters.
    pal.setColor(QPalette::Active, QPalette::ButtonText, paletteColor(color));
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, paletteColor(color));
    SSCommand1[index]->setPalette(pal);
}

QPointF Hangman::figureScale() const
{
    // The elastic layout may have stretched the figure area from its designed size; the game's
    // places are designed twips and stretch with it.
    return { SSPanel7->width() / double(twipsToPixels(FigureAreaWidth)),
        SSPanel7->height() / double(twipsToPixels(FigureAreaHeight)) };
}

void Hangman::moveFigure(int left, int top)
{
    // The designed twips are kept, so later moves such as the drop and the walk-off add to twips,
    // not to pixels.
    m_figureLeft = left;
    m_figureTop = top;
    const QPointF scale = figureScale();
    // Pixels are twips divided by twipsPerPixel, then scaled: with 15 twips a pixel and scale 1,
    // left 1490 gives 99.3, rounded to 99.
    SSPanel1->move(int(std::lround(left / double(twipsPerPixel) * scale.x())),
        int(std::lround(top / double(twipsPerPixel) * scale.y())));
}

void Hangman::setRopeEnd(int y)
{
    m_ropeEnd = y;
    // The rope hangs down the middle of its strip.
    const QPointF scale = figureScale();
    // The rope sits 4 scaled pixels from the strip's left, at least 2 pixels wide, and as long as
    // y twips scaled to pixels.
    Line1->setGeometry(int(std::lround(4 * scale.x())), 0, qMax(2, int(std::lround(3 * scale.x()))),
        int(std::lround(y / double(twipsPerPixel) * scale.y())));
}

QList<HangmanShape *> Hangman::partShapes(int part) const
{
    QList<HangmanShape *> shapes;
    for (int i = 0; i < 16; ++i)
        if (FigureDefs[i].part == part)
            shapes << FigureShapes[i];
    return shapes;
}

bool Hangman::stillOpen(int load) const
{
    // True only while the window is loaded and its load count still equals the one a sequence
    // captured when it began.
    return isLoaded() && loadCount() == load;
}

bool Hangman::pump(int load)
{
    // Pending events run here, and they may unload the window; the result tells the caller whether
    // to go on.
    QCoreApplication::processEvents();
    return stillOpen(load);
}

bool Hangman::animate(int steps, int milliseconds, int load, const std::function<void(int)> &step)
{
    // Step i is due milliseconds × (i + 1) / steps after the start, and only the time still
    // missing is paused: for 10 steps over 500 ms, step 3 is due at 200 ms, so 150 ms already
    // spent gives a 50 ms pause and 220 ms gives none.
    const QDateTime start = host().now();
    for (int i = 0; i < steps; ++i) {
        step(i);
        const qint64 due = qint64(milliseconds) * (i + 1) / steps;
        const qint64 spent = start.msecsTo(host().now());
        if (due > spent)
            host().pause(int(due - spent));
        // Returns false as soon as the window has closed, so the caller skips the rest of the
        // word's ending.
        if (!pump(load))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Start/Next and the letter guesses

void Hangman::PromptForLetter()
{
    // Hides the grave, the thank-you panel and every part of the figure, brings back the gallows
    // and base, hangs the figure at its playing top, enables all letters in black and empties and
    // hides the slots.
    SSPanel4->hide();
    SSPanel10->hide();
    for (HangmanShape *s : FigureShapes)
        s->hide();
    for (HangmanShape *s : Gallows)
        s->show();
    SSPanel2_1->show();
    moveFigure(m_figureLeft, FigureTop);
    for (int i = 0; i < HangmanGame::LetterCount; ++i) {
        SSCommand1[i]->setEnabled(true);
        setLetterButtonColor(i, Black);
        if (i < HangmanGame::SlotCount) {
            SSPanel3[i]->setCaption(QString());
            SSPanel3[i]->hide();
        }
    }
    setBanner(Blue, QStringLiteral("Please Click a Letter\ror Type a Letter."));
    m_logic.PromptForLetter();
}

void Hangman::Command2_Click()
{
    // Taken before anything that can run events, so later checks notice an unload or a new load.
    const int load = loadCount();
    showCaptionInStatus();
    // The figure is centred on the gallows: 0.375 × 4020 twips is 1507.5, rounded to 1508.
    moveFigure(int(std::lround(FigureAreaWidth * 0.375)), FigureTop);
    setRopeEnd(RopeStart);
    PromptForLetter();
    mOS->setVisible(false);
    mON->setVisible(true);
    // Next is shown but stays disabled until EnableAfterWord, as do the level and display menus.
    mON->setEnabled(false);
    mOW->setEnabled(false);
    mOH->setEnabled(false);
    SSPanel15->hide();
    SSPanel18->show();
    giveFocus(SSPanel1);
    if (!pump(load))
        return;

    const HangmanGame::StartedWord started = m_logic.StartWord();
    if (started.cycleRestarted)
        ShowWordUsageReset(started.level);
    if (!stillOpen(load)) // the "Word Usage" notice may have been up
        return;
    // Slots are hidden and given blue captions before only the first wordLength of them are shown
    // again.
    for (Panel3D *slot : SSPanel3) {
        slot->hide();
        slot->setForeColor(paletteColor(Blue));
    }
    for (int i = 0; i < m_logic.wordLength() && i < HangmanGame::SlotCount; ++i) {
        SSPanel3[i]->setCaption(QString());
        SSPanel3[i]->show();
    }
    // The options and Next stay locked for the whole word.
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    Command2->setText(NextCaption);
    Command2->setEnabled(false);
}

void Hangman::Form_KeyPress(int keyAscii)
{
    // Only the small letters guess; capitals (Caps Lock, Shift), digits and marks do nothing,
    // before Start as during a word.
    if (keyAscii < 'a' || keyAscii > 'z')
        return;
    // 'a' gives index 0 and 'c' gives index 2.
    const int index = keyAscii - 'a';
    // The keyboard waited while the guess ran: the letter takes its turn after it.
    if (m_guessLoad == loadCount()) {
        m_typedAhead << index;
        return;
    }
    GuessLetter(index);
}

void Hangman::GuessLetter(int index)
{
    const int load = loadCount();
    if (m_guessLoad == load) {
        // A click while a guess runs: the lock refuses it.
        guessOnce(index);
        return;
    }
    // Marks a guess as running for this load; the old value comes back when GuessLetter returns,
    // whichever way it leaves.
    const QScopedValueRollback running(m_guessLoad, load);
    guessOnce(index);
    // The letters typed meanwhile, in order; after a won or lost word the lock refuses them.
    while (!m_typedAhead.isEmpty() && stillOpen(load))
        guessOnce(m_typedAhead.takeFirst());
    // Letters still queued when the window closed are dropped.
    m_typedAhead.clear();
}

void Hangman::guessOnce(int index)
{
    const int load = loadCount();
    // Pumps events before anything else; an out-of-range index or a closed window ends the guess
    // quietly.
    if (index < 0 || index >= HangmanGame::LetterCount || !pump(load))
        return;
    if (m_logic.guessLock() > 0)
        return;
    // The first slot is hidden until a word has been started, so a guess before Start only gets
    // the notice.
    if (SSPanel3[0]->isHidden()) {
        host().messageBox(
            { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Activity Start"),
                QStringLiteral("Please click Start to begin activity.") },
            this);
        return;
    }
    // A letter already guessed, or any letter once the word is complete, is ignored.
    if (!SSCommand1[index]->isEnabled() || m_logic.lettersFound() == m_logic.wordLength())
        return;
    const HangmanGuess guess = m_logic.GuessLetter(index);
    // A null letter means the logic did not take the guess, so the button stays enabled.
    if (guess.letter.isNull())
        return;
    SSCommand1[index]->setEnabled(false);

    setGuessColor(Black);
    SSPanel16->setCaption(guess.letter);
    SSPanel16->show();
    SSPanel16->hide();
    SSPanel16->show();
    if (!pump(load))
        return;
    SSPanel8->setCaption(QStringLiteral("CHECKING\rFOR"));
    // The banner reads "CHECKING FOR" with the letter beside it for a second before the slots are
    // filled.
    WaitOneSecond();

    // Every position of the letter in the word is filled at once.
    for (int p : guess.uncovered)
        SSPanel3[p]->setCaption(guess.letter);
    if (CorrectSound != QLatin1String("99") && guess.found() && !guess.completesWord) {
        setGuessColor(Blue);
        if (!pump(load))
            return;
        // A beep marks a found letter only when it does not complete the word, and not when
        // CorrectSound holds "99".
        host().beep();
        WaitOneSecond();
    }
    if (!pump(load))
        return;

    if (!guess.found()) {
        bool stopped = false;
        // Each miss pass shows one part of the figure; the loop ends early if the window closed or
        // the last pass ended the word.
        for (const HangmanMissPass &pass : guess.misses) {
            showMiss(pass, load, stopped);
            if (stopped)
                return;
        }
    } else {
        setBanner(Blue, QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!"));
        if (guess.completesWord) {
            SSPanel16->hide();
            if (!pump(load))
                return;
            // A completed word ends through WordWon, and the guess stops if the window closed
            // during it.
            WordWon();
            if (!stillOpen(load))
                return;
        }
    }
    SSPanel16->hide();
    // The logic is told the guess is over only after its display has finished.
    m_logic.EndGuess();
}

void Hangman::showMiss(const HangmanMissPass &pass, int load, bool &stopped)
{
    setGuessColor(Red);
    if (!pump(load)) {
        stopped = true;
        return;
    }
    // Below LosingCount wrong guesses the banner says sorry and waits a second; at LosingCount the
    // large letter is hidden and the final message shows without that wait.
    if (pass.wrongCount < HangmanGame::LosingCount) {
        SSPanel8->setCaption(QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!"));
        WaitOneSecond();
    } else {
        SSPanel16->hide();
        if (!pump(load)) {
            stopped = true;
            return;
        }
        SSPanel8->setCaption(QStringLiteral("REALLY SORRY!!!!!\rThe Time Has Come!!!!!"));
    }
    // The pass's part is shown once its message is up.
    for (HangmanShape *s : partShapes(pass.part))
        s->show();
    if (pass.lost) {
        WordLost();
        // stopped is set only when the window closed during WordLost; otherwise guessOnce goes on
        // to end the guess.
        stopped = !stillOpen(load);
    }
}

// ---------------------------------------------------------------------------------------------
// The end of a word

void Hangman::WordLost()
{
    // Counts the loss, fills every empty slot in red with the word's letter and turns that
    // letter's button red, drops the figure, then shows the grave and the continue banner.
    const int load = loadCount();
    PlayIncorrectSound();
    m_logic.CountWordLost();
    SSPanel14->setCaption(QString::number(m_logic.wordsWrong()));
    if (!pump(load))
        return;
    for (int p = 0; p < m_logic.wordLength(); ++p) {
        // Slots holding a found letter keep it and its colour.
        if (!SSPanel3[p]->caption().isEmpty())
            continue;
        const QChar letter = m_logic.currentWord().at(p);
        SSPanel3[p]->setForeColor(paletteColor(Red));
        SSPanel3[p]->setCaption(letter);
        // The button index is the letter's distance from 'A': 'D' gives button 3.
        setLetterButtonColor(letter.unicode() - 'A', Red);
    }
    giveFocus(SSPanel1);
    SSPanel18->show();
    SSPanel18->hide();
    SSPanel18->show();
    if (!pump(load))
        return;
    // The drop: the figure falls out of sight, 2 twips a step, the rope stretching after it.
    const int left = m_figureLeft;
    // After step i the figure's top and the rope's end are both FigureTop + 2i: step 10 puts them
    // at 485 twips.
    if (!animate(DropSteps, DropMilliseconds, load, [this, left](int i) {
            moveFigure(left, FigureTop + 2 * i);
            setRopeEnd(FigureTop + 2 * i);
        }))
        return;
    WaitTwoSeconds();
    // Once the drop has finished, the gallows and base are hidden and the grave stands in their
    // place.
    for (HangmanShape *s : Gallows)
        s->hide();
    SSPanel2_1->hide();
    SSPanel4->show();
    setBanner(Blue, ContinueText);
    EnableAfterWord();
}

// Counts the win, shows the whole figure, walks it off to the right, hides the gallows and base,
// and shows the thank-you panel before the continue banner.
void Hangman::WordWon()
{
    const int load = loadCount();
    setBanner(Blue, QStringLiteral("EXCELLENT!\rYou have Correctly Spelled the Word!"));
    PlayCorrectSound();
    WaitOneSecond();
    SSPanel18->hide();
    SSPanel18->show();
    SSPanel18->hide();
    if (!pump(load) || !pump(load))
        return;
    // The win is counted only after the window was found still open.
    m_logic.CountWordWon();
    SSPanel12->setCaption(QString::number(m_logic.wordsCorrect()));
    for (HangmanShape *s : FigureShapes)
        s->show();
    if (!pump(load))
        return;
    WaitOneSecond();
    // The walk-off: the whole figure walks out to the right, a twip a step.
    const int left = m_figureLeft;
    const int top = m_figureTop;
    // After step i the figure stands i + 1 twips right of where the walk began, at the same top.
    if (!animate(WalkSteps, WalkMilliseconds, load,
            [this, left, top](int i) { moveFigure(left + i + 1, top); }))
        return;
    for (HangmanShape *s : Gallows)
        s->hide();
    SSPanel2_1->hide();
    const int draw = HangmanGame::DrawThankYou();
    // A draw above 3 keeps the thank-you panel's current caption.
    if (draw <= 3)
        SSPanel10->setCaption(HangmanGame::thankYouText(draw));
    SSPanel10->show();
    WaitOneSecond();
    setBanner(Blue, ContinueText);
    EnableAfterWord();
}

// Reopens Next, both option frames and the level and display menus, and gives Next the focus so
// Enter goes on to the next word.
void Hangman::EnableAfterWord()
{
    Command2->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    mON->setEnabled(true);
    mOW->setEnabled(true);
    mOH->setEnabled(true);
    if (Command2->isEnabled())
        giveFocus(Command2);
}
