// The famous quotes window's controls: the boards with their word labels, the Word Entry keys,
// the control strip and the panels that open over the boards.
#include "Form44.h"

#include "Colors.h"
#include "Controls.h"
#include "DialogFace.h"
#include "Panel3D.h"
#include "TableGrid.h"
#include "Twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace pastimo;

namespace {

// A frame filling its panel.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent)
{
    // Converts the parent's current size from pixels to twips, because makeFrame takes a twips
    // rectangle. The frame therefore covers the parent from its origin at the size the parent has
    // when this runs.
    return makeFrame(name, parent,
        { 0, 0, pixelsToTwips(parent->width()), pixelsToTwips(parent->height()) }, caption);
}

} // namespace

WordLabel::WordLabel(const QString &name, QWidget *parent)
    : QLabel(parent)
{
    // The object name lets each word label be found by name, like the other controls.
    setObjectName(name);
}

void WordLabel::mousePressEvent(QMouseEvent *event)
{
    // Only the left button reports. The base handler still runs for every button, so QLabel's own
    // handling is unchanged.
    if (event->button() == Qt::LeftButton)
        emit pressed(event->globalPosition().toPoint());
    QLabel::mousePressEvent(event);
}

void WordLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Checks the buttons held, not the button that changed. A move is reported for as long as the
    // left button stays down, including after the pointer has left the label.
    if (event->buttons() & Qt::LeftButton)
        emit moved(event->globalPosition().toPoint());
    QLabel::mouseMoveEvent(event);
}

void WordLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release gives two things. The global point lets the window find the control under the
    // pointer. The inside flag is tested in the label's own coordinates against its rect, so it is
    // false when a press ends off the label, as after a drag.
    if (event->button() == Qt::LeftButton)
        emit released(
            event->globalPosition().toPoint(), rect().contains(event->position().toPoint()));
    QLabel::mouseReleaseEvent(event);
}

void Form44::createControls()
{
    Label3 = new QLabel(face());
    // The chrome's systemColorLabel names this label by its object name, so the name must stay
    // "Label3".
    Label3->setObjectName(QStringLiteral("Label3"));
    // It lends the system colour that a stored "Default" stands for, whatever background the
    // window's face takes.
    setBackColor(Label3, QGuiApplication::palette().color(QPalette::Button));
    Label3->hide();

    // The width 10035 is the value the header keeps as DesignInfoPanelWidth.
    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 1890, 1305, 10035, 7335 });
    SSPanel1->setFont(msSansSerifFont());
    Panel3D28 = makePanel(QStringLiteral("Panel3D28"), SSPanel1, { 230, 90, 9570, 7123 });
    Panel3D28->setBevelOuter(Panel3D::Bevel::None);
    // The overlays are created last so that, as later siblings under Panel3D28, they are drawn
    // above the boards and the control strip where they overlap.
    createBoards(Panel3D28);
    createControlStrip(Panel3D28);
    createOverlays(Panel3D28);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks once a second. The timer is only set up here and is not started.
    Timer1->setInterval(1000);

    // The drag outline is a child of the window face rather than of either board, so it can follow
    // the pointer across both boards. Being transparent to the mouse, it lets presses and releases
    // reach the widgets beneath it. It stays hidden until a drag begins.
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
    // The lower board's holder starts at 3030, 15 twips above the upper holder's bottom edge at
    // 3045.
    Panel3D20 = makePanel(QStringLiteral("Panel3D20"), parent, { 0, 3030, 9570, 3062 });
    Panel3D2 = makePanel(QStringLiteral("Panel3D2"), Panel3D20, { 60, 64, 9435, 2933 });
    Panel3D2->setBevelOuter(Panel3D::Bevel::Inset);
    // Image3 fills the lower board and is created before the word labels, so the labels stack
    // above it.
    Image3 = new QLabel(Panel3D2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, Panel3D2->width(), Panel3D2->height());

    QFont wordFont = msSansSerifFont(8.25, true);
    // Each index gets a pair of labels: index i of Label1Boxes on the upper board and index i of
    // Label2Words on the lower one.
    for (int i = 0; i < QuotesGame::LabelCount; ++i) {
        for (int board = 0; board < 2; ++board) {
            auto *l = new WordLabel(arrayName(QStringLiteral("Label%1").arg(board + 1), i),
                board == 0 ? static_cast<QWidget *>(Panel3D1) : Panel3D2);
            l->setAlignment(Qt::AlignCenter);
            // The label at DirectionsIndex is drawn differently from the word labels: it has no
            // fill, no box frame and a larger font, so it reads as text over the board.
            l->setAutoFillBackground(i != QuotesGame::DirectionsIndex);
            l->setFont(i == QuotesGame::DirectionsIndex ? msSansSerifFont(10, true) : wordFont);
            if (i != QuotesGame::DirectionsIndex)
                l->setFrameShape(QFrame::Box);
            // The window places the boxes itself, stretched with the panel.
            l->setProperty("elasticSkip", true);
            // Every word label starts hidden and is shown only when the boards are drawn from the
            // game's state.
            l->hide();
            (board == 0 ? Label1Boxes : Label2Words)[i] = l;
        }
    }
    Label4 = new QLabel(Panel3D1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(Panel3D2);
    Label5->setObjectName(QStringLiteral("Label5"));
    // Label4 and Label5, one per board, are also placed by the window rather than stretched, and
    // start hidden.
    for (QLabel *l : { Label4, Label5 }) {
        l->setProperty("elasticSkip", true);
        l->setFont(msSansSerifFont(9.75, true));
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }

    // The View Errors panel lies inside the upper board and starts hidden. Its grid and Close
    // button come with it when it is shown.
    Panel3D7 = makePanel(QStringLiteral("Panel3D7"), Panel3D1, { 120, 1300, 9200, 1434 }, {});
    Panel3D7->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Grid2 = new TableGrid(QStringLiteral("Grid2"), Panel3D7);
    Grid2->setGeometry(twipsRect(60, 240, 7900, 1130));
    Grid2->setAccessibleName(QStringLiteral("View Errors"));
    Command18 = makeButton(
        QStringLiteral("Command18"), Panel3D7, { 8050, 600, 1060, 400 }, QStringLiteral("&Close"));
    Panel3D7->hide();

    createKeyboard(Panel3D1);
}

void Form44::createKeyboard(QWidget *parent)
{
    Panel3D6 = makePanel(QStringLiteral("Panel3D6"), parent, { 2265, 4496, 5415, 1434 });
    int left = 60;
    // Lays out the 34 keys in two rows. Keys 0–25 are 300 wide, 26–29 are 230 and 30–33 are 215,
    // each followed by a 30 gap. In the first row, key 15 lands at 60 + 15·330 = 5010 and ends at
    // 5310. The second row restarts at 60. Letters 16–25 end with left at 3360, keys 26–29 sit at
    // 3360, 3620, 3880 and 4140, and keys 30–33 at 4400, 4645, 4890 and 5135. The last key ends at
    // 5350, inside the panel's 5415.
    for (int i = 0; i < 34; ++i) {
        const bool letter = i < 26;
        const int width = letter ? 300 : (i < 30 ? 230 : 215);
        int top = 60;
        if (i == 16)
            left = 60;
        if (i >= 16)
            top = 480;
        // Each key's caption comes from QuotesGame::keyCaption for the same index.
        Command13[i] = makeButton(QStringLiteral("Command13_%1").arg(i), Panel3D6,
            { left, top, width, 403 }, QuotesGame::keyCaption(i));
        Command13[i]->setFont(msSansSerifFont(9.75, true));
        left += width + 30;
    }
    // The bottom row: editing keys, moving between the boxes, and View Errors, which belongs to
    // the keys and goes with them.
    Command14 = makeButton(QStringLiteral("Command14"), Panel3D6, { 60, 930, 1020, 403 },
        QStringLiteral("&BackSpace"));
    Command15 = makeButton(QStringLiteral("Command15"), Panel3D6, { 1110, 930, 1020, 403 },
        QStringLiteral("C&lear Word"));
    // The previous and next word keys have no caption, so their accessible names give screen
    // readers something to read.
    Command16
        = makeButton(QStringLiteral("Command16"), Panel3D6, { 2160, 930, 1020, 403 }, QString());
    Command16->setAccessibleName(QStringLiteral("Previous word"));
    Command17
        = makeButton(QStringLiteral("Command17"), Panel3D6, { 3210, 930, 1020, 403 }, QString());
    Command17->setAccessibleName(QStringLiteral("Next word"));
    Command19 = makeButton(QStringLiteral("Command19"), Panel3D6, { 4260, 930, 1095, 403 },
        QStringLiteral("&View Errors"));
    // View Errors starts hidden, and so does the whole key panel.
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
    // The three word lines stack at 60, 370 and 680, each 300 high, in the same bold blue.
    for (Panel3D *p : { Panel3D16, Panel3D17, Panel3D18 }) {
        p->setFont(msSansSerifFont(9.75, true));
        p->setForeColor(paletteColor(QuotePalette::Blue));
    }
    // The hint panel covers all of Panel3D10 and is created after the three word lines, so when
    // shown it sits over them.
    Panel3D23 = makePanel(QStringLiteral("Panel3D23"), Panel3D10, { 0, 0, 3315, 1048 });
    Panel3D23->setForeColor(paletteColor(QuotePalette::Blue));
    Panel3D23->setFont(msSansSerifFont(9.75, true));

    Panel3D3 = makePanel(QStringLiteral("Panel3D3"), parent, { 3300, 6075, 6270, 1048 });
    Panel3D11 = makePanel(
        QStringLiteral("Panel3D11"), Panel3D3, { 60, 64, 1005, 918 }, QStringLiteral("# Moves"));
    Panel3D11->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Inside the # Moves panel, Panel3D13 is the inset count box at 220. Panel3D14 is a flat
    // Accuracy caption at 450, and Panel3D15 is a blue-flooded inset bar at 660.
    Panel3D13 = makePanel(QStringLiteral("Panel3D13"), Panel3D11, { 60, 220, 885, 220 });
    Panel3D13->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D14 = makePanel(
        QStringLiteral("Panel3D14"), Panel3D11, { 60, 450, 885, 200 }, QStringLiteral("Accuracy"));
    Panel3D14->setBevelOuter(Panel3D::Bevel::None);
    Panel3D15 = makePanel(QStringLiteral("Panel3D15"), Panel3D11, { 60, 660, 885, 220 });
    Panel3D15->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D15->setFloodColor(paletteColor(QuotePalette::Blue));

    // The Words options stand two by two, each as wide as its button and number need; the
    // frame takes the room from the timer's, which has more than it needs.
    Panel3D8 = makePanel(QStringLiteral("Panel3D8"), Panel3D3, { 1050, 64, 1110, 918 });
    Frame3D2 = frame(QStringLiteral("Frame3D2"), QStringLiteral("&Words"), Panel3D8);
    // Placement of the four Words options: index 0 at (45, 300), 1 at (555, 300), 2 at (45, 600)
    // and 3 at (555, 600). Their captions are "1" to "4".
    for (int i = 0; i < 4; ++i)
        Option3D2[i] = makeOption(QStringLiteral("Option3D2_%1").arg(i), Frame3D2,
            { i % 2 == 0 ? 45 : 555, i < 2 ? 300 : 600, 480, 240 }, QString::number(i + 1));

    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), Panel3D3, { 2145, 64, 1560, 918 });
    // The buttons form two rows: Check and Start above, D. Opt. and Exit below, in columns at 45
    // and 795.
    Command3 = makeButton(
        QStringLiteral("Command3"), Panel3D4, { 45, 60, 720, 390 }, QStringLiteral("&Check"));
    Command1 = makeButton(
        QStringLiteral("Command1"), Panel3D4, { 795, 60, 720, 390 }, QStringLiteral("&Start"));
    Command5 = makeButton(
        QStringLiteral("Command5"), Panel3D4, { 45, 470, 720, 390 }, QStringLiteral("&D. Opt."));
    Command2 = makeButton(
        QStringLiteral("Command2"), Panel3D4, { 795, 470, 720, 390 }, QStringLiteral("E&xit"));

    Panel3D22 = makePanel(QStringLiteral("Panel3D22"), Panel3D3, { 3690, 64, 870, 918 });
    Frame3D3 = frame(QStringLiteral("Frame3D3"), QStringLiteral("&Mode"), Panel3D22);
    // Index 0 of Option3D3 is Click and index 1 is Drag.
    Option3D3[0] = makeOption(
        QStringLiteral("Option3D3_0"), Frame3D3, { 60, 300, 780, 240 }, QStringLiteral("Click"));
    Option3D3[1] = makeOption(
        QStringLiteral("Option3D3_1"), Frame3D3, { 60, 600, 780, 240 }, QStringLiteral("Drag"));

    createTimerOptions(Panel3D3);
}

// The timer frame: the clock with its flood bar, and the On and Off options.
void Form44::createTimerOptions(QWidget *parent)
{
    Panel3D9 = makePanel(QStringLiteral("Panel3D9"), parent, { 4545, 64, 1650, 918 });
    Frame3D1 = frame(QStringLiteral("Frame3D1"), QStringLiteral("&Timer"), Panel3D9);
    // The clock stays readable while the timer options are off during a quote.
    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), Panel3D9, { 60, 240, 870, 560 });
    Panel3D5->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D5->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D5->setFloodShowPercent(false);
    Panel3D5->setFloodColor(paletteColor(QuotePalette::LightCyan));
    // Label7 fills the clock panel with a see-through background, so the panel's left-to-right
    // flood shows behind the clock text.
    Label7 = new QLabel(Panel3D5);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(0, 0, Panel3D5->width(), Panel3D5->height());
    Label7->setAttribute(Qt::WA_TranslucentBackground);
    // On is index 1 and Off is index 0, so each index matches a boolean. On is made first because
    // it sits above Off.
    Option3D1[1] = makeOption(
        QStringLiteral("Option3D1_1"), Frame3D1, { 975, 270, 645, 240 }, QStringLiteral("On"));
    Option3D1[0] = makeOption(
        QStringLiteral("Option3D1_0"), Frame3D1, { 975, 570, 645, 240 }, QStringLiteral("Off"));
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
    // The three order options stand at 280, 660 and 1040. The third, "Select:", is narrowed to
    // 1100 so that the number panel at 1260 and the Increase and Decrease buttons fit beside it on
    // the same row.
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
    // The Display Option panel starts hidden over the boards.
    Panel3D25->hide();

    Panel3D27 = makePanel(QStringLiteral("Panel3D27"), parent, { 6345, 129, 1965, 2256 });
    Panel3D27->hide();

    // The Performance Report panel opens over both boards, and its grid takes most of the panel.
    Panel3D12 = makePanel(QStringLiteral("Panel3D12"), parent, { 1140, 645, 7305, 4898 },
        QStringLiteral("Performance Report"));
    Panel3D12->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D12->setFont(msSansSerifFont(9.75, true));
    Grid1 = new TableGrid(QStringLiteral("Grid1"), Panel3D12);
    Grid1->setGeometry(twipsRect(120, 300, 7065, 3900));
    Grid1->setFont(msSansSerifFont());
    Grid1->setAccessibleName(QStringLiteral("Performance Report"));
    // Five columns sharing the grid's width equally.
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Three equal 2000-wide buttons stand across the bottom at 240, 2650 and 5060, with 410
    // between them.
    Command10 = makeButton(QStringLiteral("Command10"), Panel3D12, { 240, 4320, 2000, 420 },
        QStringLiteral("&Delete All Entries"));
    Command4 = makeButton(
        QStringLiteral("Command4"), Panel3D12, { 2650, 4320, 2000, 420 }, QStringLiteral("&Close"));
    Command9 = makeButton(QStringLiteral("Command9"), Panel3D12, { 5060, 4320, 2000, 420 },
        QStringLiteral("&View Hall of Fame"));
    // The report starts hidden.
    Panel3D12->hide();
}
