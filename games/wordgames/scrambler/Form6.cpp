#include "Form6.h"

#include "Compat.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "Host.h"
#include "Panel3D.h"
#include "ProgramFolder.h"
#include "StatusBar.h"
#include "Toolbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QTimer>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString Caption = QStringLiteral("Word Scrambler");
const QString StartCaption = QStringLiteral("&Start");
const QString NextCaption = QStringLiteral("&Next");
const QString FirstAttemptCaption = QStringLiteral("First Attempt");
const QString SecondAttemptCaption = QStringLiteral("Second Attempt");
const QString ScrambledWordCaption = QStringLiteral("Scrambled Word");
const QString InformationPanel = QStringLiteral("Information Panel");
const QString OptionClickGuard = QStringLiteral("1");
const QString SecondsPrompt
    = QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter "
                     "number of Seconds (Between 3 and 30).");

// ActivityMode while the word file could not be read: the window closes at its activation.
constexpr qint16 LoadErrorFlag = 19;

// Palette colours of the attempt boxes and the information line.
constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int Red = 4;
constexpr int LightGreen = 10;
constexpr int LightRed = 12;
constexpr int Yellow = 14;

// Designed colours: the frames and small panels, the two text lines, the attempt frames.
const qint64 DesignFrameColor = 0xE6D8AD;
const qint64 DesignLineColor = 0x800000;
const qint64 OpenAttemptFrame = 0xFFFFFF;
const qint64 ClosedAttemptFrame = 0xC0C0C0;

QColor color(qint64 number)
{
    return colorFromNumber(number);
}

QColor paletteColor(int index)
{
    return colorFromNumber(QBColor(index));
}

void placeTop(QWidget *w, double twips)
{
    w->move(w->x(), twipsToPixels(int(std::lround(twips))));
}

// The picture shown when a word is solved: a smiling face.
QPixmap smilingFace(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(size.width(), size.height()) * 0.86;
    const QRectF face((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    p.setPen(QPen(QColor(120, 90, 0), side / 30));
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(face);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const qreal eye = side / 11;
    p.drawEllipse(QPointF(face.left() + side * 0.34, face.top() + side * 0.37), eye, eye * 1.3);
    p.drawEllipse(QPointF(face.left() + side * 0.66, face.top() + side * 0.37), eye, eye * 1.3);
    QPainterPath smile;
    smile.moveTo(face.left() + side * 0.25, face.top() + side * 0.6);
    smile.quadTo(face.center().x(), face.top() + side * 0.92, face.left() + side * 0.75,
        face.top() + side * 0.6);
    p.setPen(QPen(Qt::black, side / 18, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return pixmap;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The attempt boxes

namespace {

// The highlighted box is pale yellow with a blue border; a spent box is grey, its letters
// struck through.
void applyAttemptLook(QPushButton *box)
{
    const bool highlighted = box->property("highlighted").toBool();
    const bool spent = box->property("spent").toBool();
    const QColor text = box->property("textColor").value<QColor>();
    QString look = QStringLiteral("color: %1;")
                       .arg(text.isValid() ? text.name() : QStringLiteral("#000000"));
    if (highlighted)
        look += QStringLiteral("background-color: #ffffc8; border: 2px solid #3060c0;");
    else if (spent)
        look += QStringLiteral("background-color: #d8d8d8; border: 1px solid #808080;");
    else
        look += QStringLiteral("background-color: #f4f4f4; border: 1px solid #808080;");
    box->setStyleSheet(look);
    QFont f = box->font();
    f.setStrikeOut(spent);
    box->setFont(f);
}

} // namespace

void Form6::setHighlighted(QPushButton *box, bool on)
{
    box->setProperty("highlighted", on);
    applyAttemptLook(box);
}

void Form6::setSpent(QPushButton *box, bool on)
{
    box->setProperty("spent", on);
    applyAttemptLook(box);
}

void Form6::setTextColor(QPushButton *box, const QColor &color)
{
    box->setProperty("textColor", color);
    applyAttemptLook(box);
}

// ---------------------------------------------------------------------------------------------
// Construction

Form6::Form6()
    : ChromeWindow(ChromeWindowId::Form6)
{
    setWindowTitle(QStringLiteral("Word Scrambler Activity"));
    createControls();
    createMenus();
    connectControls();
    applyTabOrder();
    // The designed inside: 11910 by 8205 twips below the menu bar.
    resize(twipsToPixels(11910), twipsToPixels(8205) + menuBar()->sizeHint().height());
}

void Form6::createControls()
{
    Image3 = makePicture(QStringLiteral("Image3"), face(), { 1665, 1057, 1320, 1110 });

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), face(), { 0, 0, 9870, 7305 });
    Panel3D4 = makePanel(QStringLiteral("Panel3D4"), SSPanel1, { 175, 115, 9510, 7075 });
    Panel3D4->setBevelOuter(Panel3D::Bevel::Inset);
    Image2 = makePicture(QStringLiteral("Image2"), Panel3D4, { 60, 70, 9390, 6945 });
    Image2->setScaledContents(true);
    Label1 = makeLabel(QStringLiteral("Label1"), Panel3D4, { 270, 264, 495, 476 });
    setBackColor(Label1, QApplication::palette().color(QPalette::Window));
    Label1->hide();

    createPlayArea(Panel3D4);
    Panel3D5 = makePanel(QStringLiteral("Panel3D5"), Panel3D4, { 765, 4860, 8010, 2179 });
    createOptionsArea(Panel3D5);
    createScoreBoard(Panel3D5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void Form6::createPlayArea(QWidget *parent)
{
    Panel3D1 = makePanel(QStringLiteral("Panel3D1"), parent, { 2295, 100, 4950, 975 },
        ScrambledWordCaption, controlFont(QStringLiteral("Arial"), 20, true));
    Panel3D1->setWordWrap(false);

    const QFont attemptFont = controlFont(QStringLiteral("Arial"), 18, true);
    Panel3D15 = makePanel(QStringLiteral("Panel3D15"), parent, { 2310, 1115, 4905, 863 });
    Command3D1 = makeButton(QStringLiteral("Command3D1"), Panel3D15, { 90, 117, 4715, 623 },
        FirstAttemptCaption, attemptFont);
    Panel3D16 = makePanel(QStringLiteral("Panel3D16"), parent, { 2310, 1960, 4905, 863 });
    Command3D2 = makeButton(QStringLiteral("Command3D2"), Panel3D16, { 90, 117, 4715, 623 },
        SecondAttemptCaption, attemptFont);
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        // Enter on an attempt box clicks it: the attempt is checked.
        b->setAutoDefault(true);
        setTextColor(b, paletteColor(Black));
    }

    const QFont lineFont = controlFont(QStringLiteral("MS Sans Serif"), 12, true);
    Panel3D2
        = makePanel(QStringLiteral("Panel3D2"), parent, { 765, 2860, 8010, 969 }, {}, lineFont);
    describeShownText(Panel3D2, QStringLiteral("Help line"));
    Panel3D3
        = makePanel(QStringLiteral("Panel3D3"), parent, { 765, 3860, 8010, 969 }, {}, lineFont);
    describeShownText(Panel3D3, QStringLiteral("Information line"));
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
    Image1->setPixmap(smilingFace(Image1->size()));
    Image1->setScaledContents(true);
    Panel3D20 = makePanel(QStringLiteral("Panel3D20"), Panel3D19, { 120, 180, 1365, 450 },
        QStringLiteral("Type=>"), controlFont(QStringLiteral("MS Sans Serif"), 12, true));
    Panel3D20->setBevelOuter(Panel3D::Bevel::None);

    Panel3D17 = makePanel(QStringLiteral("Panel3D17"), parent, { 7200, 1115, 1560, 1708 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Panel3D17->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Gauge1 = makePanel(QStringLiteral("Gauge1"), Panel3D17, { 300, 531, 975, 788 });
    Gauge1->setAccessibleName(QStringLiteral("Words used"));
    Gauge1->setBevelOuter(Panel3D::Bevel::Inset);
    Gauge1->setFloodType(Panel3D::Flood::BottomToTop);
    Gauge1->setFloodShowPercent(false);
    Gauge1->setFloodColor(paletteColor(Blue));
    Gauge1->setBackColor(Qt::white);
    Label2 = makeLabel(QStringLiteral("Label2"), Panel3D17, { 330, 1352, 900, 274 },
        QStringLiteral("0%"), controlFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    Label2->setAlignment(Qt::AlignCenter);
}

void Form6::createOptionsArea(QWidget *parent)
{
    const QFont frameFont = controlFont(QStringLiteral("MS Sans Serif"), 8.25, true);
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
    Panel3D13 = makePanel(QStringLiteral("Panel3D13"), Frame3D1[1], { 930, 195, 1245, 652 });
    describeShownText(Panel3D13, QStringLiteral("Time left"));
    Panel3D13->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D13->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D13->setFloodShowPercent(false);
    Panel3D13->setFloodColor(paletteColor(LightGreen));
    Label3 = makeLabel(QStringLiteral("Label3"), Panel3D13, { 150, 123, 960, 370 }, {},
        controlFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label3->setAlignment(Qt::AlignCenter);
    // The seconds stay readable while the timer's frame is disabled during a word.
    QPalette seconds = Label3->palette();
    seconds.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    Label3->setPalette(seconds);

    Frame3D1[2] = makeFrame(arrayName(QStringLiteral("Frame3D1"), 2), parent,
        { 180, 1303, 2460, 722 }, QStringLiteral("&Difficulty Level"), frameFont);
    // Six buttons of the platform's own size share the frame's width evenly.
    for (int i = 0; i < 6; ++i) {
        Option3D3[i] = makeOption(arrayName(QStringLiteral("Option3D3"), i), Frame3D1[2],
            { 30 + i * 400, 317, 400, 259 }, QString::number(i + 1));
        Option3D3[i]->setAccessibleName(QStringLiteral("Level %1").arg(i + 1));
    }

    Panel3D6[0]
        = makePanel(arrayName(QStringLiteral("Panel3D6"), 0), parent, { 2700, 81, 1530, 2012 });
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
    const QRect playerRects[4] = { { 200, 282, 405, 311 }, { 800, 282, 420, 311 },
        { 200, 587, 435, 311 }, { 800, 587, 405, 311 } };
    for (int i = 0; i < 4; ++i) {
        Option3D1[i] = makeOption(arrayName(QStringLiteral("Option3D1"), i), Frame3D1[0],
            playerRects[i], QString::number(i + 1));
        Option3D1[i]->setAccessibleName(
            i == 0 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(i + 1));
    }
    Frame1 = makeFrame(QStringLiteral("Frame1"), Panel3D6[3], { 105, 1074, 1425, 845 },
        QStringLiteral("P&layer Option "), frameFont);
    setBackColor(Frame1, color(DesignFrameColor));
    Option3D4[0] = makeOption(arrayName(QStringLiteral("Option3D4"), 0), Frame1,
        { 60, 270, 1290, 264 }, QStringLiteral("Until Wrong"));
    Option3D4[1] = makeOption(arrayName(QStringLiteral("Option3D4"), 1), Frame1,
        { 60, 523, 1320, 264 }, QStringLiteral("Next Player"));
}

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
    Panel3D18 = makePanel(QStringLiteral("Panel3D18"), Panel3D10[1], { 105, 352, 750, 264 });
    describeShownText(Panel3D18, QStringLiteral("Accuracy"));
    Panel3D18->setBevelOuter(Panel3D::Bevel::Inset);
    Panel3D18->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D18->setFloodColor(paletteColor(Blue));
    Panel3D18->raise();
}

void Form6::createMenus()
{
    auto submenu = [this](const QString &name, const QString &caption) {
        QMenu *menu = mO->addMenu(caption);
        menu->setObjectName(name + QStringLiteral("Menu"));
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    mOC = makeMenuItem(mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"));
    makeMenuSeparator(mO, QStringLiteral("mO5"));
    QMenu *players = submenu(QStringLiteral("mOPl"), QStringLiteral("&Players"));
    mOPl = players->menuAction();
    for (int i = 0; i < 4; ++i)
        mOPlN[i] = makeMenuItem(
            players, QStringLiteral("mOPl%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1));
    QMenu *playerOption = submenu(QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    mOPO = playerOption->menuAction();
    mOPOUntil
        = makeMenuItem(playerOption, QStringLiteral("mOPOUntil"), QStringLiteral("&Until Wrong"));
    mOPONext
        = makeMenuItem(playerOption, QStringLiteral("mOPONext"), QStringLiteral("&Next Player"));
    QMenu *levels = submenu(QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    mOL = levels->menuAction();
    for (int i = 0; i < 6; ++i)
        mOLN[i] = makeMenuItem(
            levels, QStringLiteral("mOL%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1));
    makeMenuSeparator(mO, QStringLiteral("mO1"));
    mOChk = makeMenuItem(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"));
    mOT = makeMenuItem(mO, QStringLiteral("mOT"), QStringLiteral("&Timer"));
    makeMenuSeparator(mO, QStringLiteral("mO4"));
    mOHD = makeMenuItem(mO, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"));
    mOV = makeMenuItem(mO, QStringLiteral("mOV"), QStringLiteral("&View Panels"));
    makeMenuSeparator(mO, QStringLiteral("mO3"));
    mOS = makeMenuItem(mO, QStringLiteral("mOS"), StartCaption);
    mON = makeMenuItem(mO, QStringLiteral("mON"), NextCaption);
    makeMenuSeparator(mO, QStringLiteral("mO2"));
    mOSO = makeMenuItem(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"));
    makeMenuSeparator(mO, QStringLiteral("mO7"));
    mOExit = makeMenuItem(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"));

    QList<QAction *> checked { mOPOUntil, mOPONext, mOT, mOHD, mOV };
    for (QAction *a : mOPlN)
        checked << a;
    for (QAction *a : mOLN)
        checked << a;
    for (QAction *a : checked)
        a->setCheckable(true);
    for (int i = 0; i < 4; ++i)
        onClick(mOPlN[i], [this, i] { mirrorOption(Option3D1[i], [this, i] { SetPlayers(i); }); });
    for (int i = 0; i < 6; ++i)
        onClick(mOLN[i], [this, i] { mirrorOption(Option3D3[i], [this, i] { SetLevel(i); }); });
    onClick(mOPOUntil, [this] { mirrorOption(Option3D4[0], [this] { SetPlayerOption(0); }); });
    onClick(mOPONext, [this] { mirrorOption(Option3D4[1], [this] { SetPlayerOption(1); }); });
    onClick(mOC, [this] { mOC_Click(); });
    onClick(mOChk, [this] { mOChk_Click(); });
    onClick(mOT, [this] { mOT_Click(); });
    onClick(mOHD, [this] { mOHD_Click(); });
    onClick(mOV, [this] { mOV_Click(); });
    onClick(mOS, [this] { mOS_Click(); });
    onClick(mON, [this] { mON_Click(); });
    onClick(mOSO, [this] { mOSO_Click(); });
    onClick(mOExit, [this] { mOExit_Click(); });
    bindCommands<Form6>({ { 1, mOC }, { 2, mOChk }, { 3, mOHD }, { 4, mOV }, { 5, mOSO }, { 6, mH },
                            { 7, mOExit } },
        &Form6::mOExit_Click);
}

void Form6::connectControls()
{
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command3D1, [this] { Command3D1_Click(); });
    onClick(Command3D2, [this] { Command3D2_Click(); });
    // Every key but Enter (which clicks the box) and Tab is a typed character; Space too, so
    // it does not press the box.
    for (QPushButton *box : { Command3D1, Command3D2 }) {
        onKeyPress(box, [this, box](int &keyAscii) {
            if (keyAscii == 13 || keyAscii == 9 || keyAscii == 27)
                return;
            const int key = keyAscii;
            keyAscii = 0;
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
            keyCode = 0;
            Command3->click();
        }
    });
}

void Form6::applyTabOrder()
{
    QList<QWidget *> order { Command2, Command1, Command3, Check3D1, Check3D2, Command3D1,
        Command3D2 };
    for (QRadioButton *o : Option3D1)
        order << o;
    order << Option3D4[0] << Option3D4[1] << Option3D2[0] << Option3D2[1];
    for (QRadioButton *o : Option3D3)
        order << o;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// ---------------------------------------------------------------------------------------------
// Load, activation, unload

void Form6::applyDesignState()
{
    // Unloading left the controls as the last game did: a new loading starts from the design.
    const QSignalBlocker b1(Check3D1), b2(Check3D2);
    Check3D1->setChecked(false);
    Check3D2->setChecked(true);
    mOHD->setChecked(false);
    mOV->setChecked(true);
    Panel3D2->setCaption(QString());
    Panel3D13->hide();
    Panel3D17->show();
    Panel3D19->show();
    Panel3D20->show();
    // Its designed place beside the First Attempt box, in proportion to the side panel.
    placeTop(Panel3D20, 180.0 / 1708.0 * pixelsToTwips(Panel3D19->height()));
    for (QPushButton *b : { Command1, Command2, Command3 })
        setTabStop(b, true);
    for (QCheckBox *c : { Check3D1, Check3D2 })
        setTabStop(c, true);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    for (QGroupBox *f : Frame3D1)
        f->setEnabled(true);
    for (QAction *a : { mOC, mOPl, mOL, mOT, mOHD, mOV, mOS, mON, mOSO, mOExit })
        a->setEnabled(true);
    mOPO->setEnabled(false);
    mOChk->setEnabled(false);
    Panel3D15->setBackColor(color(ClosedAttemptFrame));
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
}

void Form6::Form_Load()
{
    applyDesignState();
    setWindowTitle(Caption);
    ResetToStart();
    InitActivity();
    HelpDisplayOn = 0;
    PanelsHidden = 0;
    Check3D2->setChecked(true);
    LoadPanelPicture();
    LoadPanelColors();
    applyColorGroups();
    PrintFontUnderline = false;
    PrintFontStrikethru = false;
}

void Form6::applyColorGroups()
{
    const QColor frameColor = backColor(Frame1);
    for (Panel3D *p : Panel3D6)
        p->setBackColor(frameColor);
    // The option frames lie on those panels (not inside them): they take the panels' colour,
    // so that their texts, disabled ones included, are given colours that read on it.
    for (QGroupBox *f : Frame3D1)
        setBackColor(f, frameColor);
    const QColor system = systemColor();
    Panel3D1->setBackColor(system);
    Panel3D5->setBackColor(system);
    for (Panel3D *p : { Panel3D13, Panel3D17, Panel3D18, Panel3D19, Panel3D20 })
        p->setBackColor(frameColor);
    setBackColor(Label2, frameColor);
    for (int i = 0; i < 4; ++i) {
        Panel3D8[i]->setBackColor(frameColor);
        Panel3D10[i]->setBackColor(frameColor);
    }
}

void Form6::Form_Activate()
{
    ActivateChromeLayout();
    const double gaugeLeft
        = pixelsToTwips(Panel3D17->width()) / 2.0 - pixelsToTwips(Gauge1->width()) / 2.0 + 30;
    Gauge1->move(twipsToPixels(int(std::lround(gaugeLeft))), Gauge1->y());
    Label2->setGeometry(Gauge1->x(),
        twipsToPixels(
            int(std::lround(pixelsToTwips(Gauge1->y()) + 0.965 * pixelsToTwips(Gauge1->height())))),
        Gauge1->width(), Label2->height());
    placeScorePanels();
    Frame1->setEnabled(m_logic.PlayerCount > 1 && m_logic.WordOut == 0);
    ActivateChromeShow();
    FocusStartButton();
    RestorePointer();
    if (ActivityMode == LoadErrorFlag)
        Unload();
}

void Form6::Form_Unload()
{
    stopTimer();
    ClearGameState();
    ActivityMode = 0;
    HelpDisplayOn = 0;
    PanelsHidden = 0;
}

void Form6::Command3_Click()
{
    Unload();
}

void Form6::mOExit_Click()
{
    Unload();
}

void Form6::mOC_Click()
{
    ChoosePanelColor();
}

void Form6::mOSO_Click()
{
    ShowSoundInformation();
}

void Form6::ResetToStart()
{
    mON->setVisible(false);
    mOS->setVisible(true);
    Command2->setText(StartCaption);
    mOChk->setEnabled(false);
    Panel3D7->hide();
}

void Form6::ClearGameState()
{
    m_logic.ClearGameState();
    PrintFontColor.clear();
    WorkString.clear();
    WorkValue = 0;
}

void Form6::InitActivity()
{
    ClearGameState();
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D1[0]);
    SetPlayers(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D2[0]);
    SetTimerOption(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D3[0]);
    SetLevel(0);
    PrintFontColor = OptionClickGuard;
    selectOption(Option3D4[0]);
    SetPlayerOption(0);
    stopTimer();
    PrintFontColor.clear();
    m_logic.StartRoundState();

    // A file that cannot be opened, or that holds no word a round can play, cannot be played.
    if (!m_logic.ReadWordFile() || m_logic.totalWordCount() == 0) {
        ShowLoadingError();
        ActivityMode = LoadErrorFlag;
        return;
    }
    m_logic.CurrentWordCount = m_logic.LevelWordCount[0];
}

void Form6::LoadPanelPicture()
{
    QString name;
    if (WorkString.isEmpty()) {
        Randomize();
        WorkValue = RandomInt(2);
        name = WorkValue == 1 ? QStringLiteral("hmm") : QStringLiteral("Ap1");
    } else {
        name = WorkString == QLatin1String("Ap1") ? QStringLiteral("Hmm") : QStringLiteral("Ap1");
    }
    PrintFontColor = name;
    const QString file = PrintFontColor + QStringLiteral(".bmp");
    QPixmap picture;
    if (!ProgramFolder::exists(file) || !picture.load(ProgramFolder::resolve(file))) {
        // The shared print font colour must not keep the picture's name.
        Image2->setPixmap(QPixmap());
        PrintFontColor.clear();
        return;
    }
    Image2->setPixmap(picture);
    PrintFontColor.clear();
    WorkString.clear();
}

// ---------------------------------------------------------------------------------------------
// Options

void Form6::selectOption(QRadioButton *button)
{
    PrintFontColor = OptionClickGuard;
    // A button that is on already raises no click, so none would consume the guard.
    if (button->isChecked())
        PrintFontColor.clear();
    else
        button->setChecked(true);
}

void Form6::mirrorOption(QRadioButton *button, const std::function<void()> &setter)
{
    selectOption(button);
    setter();
}

void Form6::Option3D1_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetPlayers(index);
}

void Form6::Option3D2_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetTimerOption(index);
}

void Form6::Option3D3_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetLevel(index);
}

void Form6::Option3D4_Click(int index)
{
    if (PrintFontColor == OptionClickGuard) {
        PrintFontColor.clear();
        return;
    }
    SetPlayerOption(index);
}

void Form6::mOT_Click()
{
    SetTimerOption(mOT->isChecked() ? 0 : 1);
}

void Form6::SetTimerOption(int index)
{
    m_logic.SetTimerOption(index);
    Panel3D13->setVisible(m_logic.TimerOption == 2);
    Label3->clear();
    mOT->setChecked(index == 1);
    // Selecting the button runs this once more with the same index, which selects nothing new.
    Option3D2[index == 1 ? 1 : 0]->setChecked(true);
}

void Form6::SetLevel(int index)
{
    m_logic.SetLevel(index);
    Panel3D1->setCaption(ScrambledWordCaption);
    Panel3D2->setCaption(QString());
    m_logic.AttemptColorCode = LightGreen;
    ColorInfoLine();
    Panel3D3->setCaption(InformationPanel);
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setSpent(b, false);
        setHighlighted(b, false);
    }
    m_logic.AttemptColorCode = Black;
    ColorFirstAttempt();
    ColorSecondAttempt();
    Command3D1->setText(FirstAttemptCaption);
    Command3D2->setText(SecondAttemptCaption);
    Panel3D7->hide();
    ClearLevelMenuChecks();
    mOLN[index]->setChecked(true);
    ShowWordsUsed();
    Panel3D17->setCaption(QStringLiteral("Level %1\rWords Used").arg(m_logic.CurrentLevel));
}

void Form6::SetPlayerOption(int index)
{
    m_logic.SetPlayerOption(index);
    mOPOUntil->setChecked(index != 1);
    mOPONext->setChecked(index == 1);
    FocusStartButton();
}

void Form6::ClearPlayerMenuChecks()
{
    for (QAction *a : mOPlN)
        a->setChecked(false);
}

void Form6::ClearLevelMenuChecks()
{
    for (QAction *a : mOLN)
        a->setChecked(false);
}

void Form6::SetPlayers(int index)
{
    m_logic.SetPlayers(index);
    Panel3D7->hide();
    ClearPlayerMenuChecks();
    Panel3D18->setFloodPercent(0);
    Command2->setText(StartCaption);
    mON->setVisible(false);
    mOS->setVisible(true);
    Panel3D1->setCaption(ScrambledWordCaption);
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setTextColor(b, paletteColor(Black));
        setSpent(b, false);
        setHighlighted(b, false);
    }
    Command3D1->setText(FirstAttemptCaption);
    Command3D2->setText(SecondAttemptCaption);
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());

    Panel3D10[0]->setEnabled(true);
    for (int i : { 2, 3 }) {
        Panel3D10[i]->hide();
        Panel3D8[i]->hide();
    }
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    placeScorePanels();
    Frame1->setEnabled(m_logic.PlayerCount > 1);
    Option3D4[0]->setEnabled(m_logic.PlayerCount > 1);
    Option3D4[1]->setEnabled(m_logic.PlayerCount > 1);
    if (m_logic.PlayerCount == 1) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[0]->show();
        Panel3D10[1]->show();
        Panel3D10[1]->setEnabled(true);
        Panel3D18->show();
        mOPlN[0]->setChecked(true);
        mOPO->setEnabled(false);
    } else {
        mOPO->setEnabled(true);
        for (int i = 0; i < m_logic.PlayerCount; ++i)
            Panel3D10[i]->show();
        mOPlN[m_logic.PlayerCount - 1]->setChecked(true);
        Panel3D10[1]->setEnabled(false);
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D18->hide();
    }
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
    setTurnLine(m_logic.PlayerCount > 1 ? QStringLiteral("Player 1 Starts") : QString());
}

void Form6::placeScorePanels()
{
    const double pw = pixelsToTwips(Panel3D6[4]->width());
    const double ph = pixelsToTwips(Panel3D6[4]->height());
    const double aw = pixelsToTwips(Panel3D10[0]->width());
    const double ah = pixelsToTwips(Panel3D10[0]->height());
    auto at = [](Panel3D *p, double left, double top) {
        p->move(twipsToPixels(int(std::lround(left))), twipsToPixels(int(std::lround(top))));
    };
    if (m_logic.PlayerCount <= 1) {
        const double left = 0.27 * pw;
        const double top = 0.14 * ph;
        at(Panel3D10[0], left, top);
        at(Panel3D10[1], left, top + ah + 15);
        return;
    }
    const double left = 0.045 * pw;
    const double top = 0.2 * pw;
    at(Panel3D10[0], left, top);
    at(Panel3D10[1], left + aw - 15, top);
    at(Panel3D10[2], left, top + ah - 15);
    at(Panel3D10[3], left + aw - 15, top + ah - 15);
}

void Form6::setTurnLine(const QString &text)
{
    Panel3D6[4]->setCaption(text);
}

void Form6::SetOptionTabStops(bool on)
{
    for (QWidget *w : { static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command3),
             static_cast<QWidget *>(Check3D1), static_cast<QWidget *>(Check3D2) })
        setTabStop(w, on);
}

void Form6::FocusStartButton()
{
    if (Command2->isVisible() && Command2->isEnabled())
        giveFocus(Command2);
}

// ---------------------------------------------------------------------------------------------
// Help Display and View Panels

void Form6::Check3D1_Click()
{
    if (Check3D1->isChecked()) {
        mOHD->setChecked(true);
        Panel3D2->setCaption(m_logic.CurrentAttempt == 2
                ? m_logic.PickedHelpText
                : QStringLiteral("Help Information will be Displayed Here."));
        HelpDisplayOn = 1;
    } else {
        mOHD->setChecked(false);
        Panel3D2->setCaption(QStringLiteral("Help Not Selected"));
        HelpDisplayOn = 0;
    }
    returnFocus();
}

void Form6::Check3D2_Click()
{
    if (Check3D2->isChecked()) {
        mOV->setChecked(true);
        Panel3D17->show();
        Panel3D19->show();
        PanelsHidden = 0;
    } else {
        mOV->setChecked(false);
        Panel3D17->hide();
        Panel3D19->hide();
        Panel3D7->hide();
        PanelsHidden = 1;
    }
    returnFocus();
}

void Form6::mOHD_Click()
{
    Check3D1->setChecked(!mOHD->isChecked());
}

void Form6::mOV_Click()
{
    Check3D2->setChecked(!mOV->isChecked());
}

void Form6::returnFocus()
{
    if (m_logic.CurrentAttempt == 1)
        giveFocus(Command3D1);
    else if (m_logic.CurrentAttempt == 2)
        giveFocus(Command3D2);
    else
        FocusStartButton();
}

// ---------------------------------------------------------------------------------------------
// A word: Start/Next, typing, checking, the countdown

void Form6::mOS_Click()
{
    Command2_Click();
}

void Form6::mON_Click()
{
    Command2_Click();
}

void Form6::mOChk_Click()
{
    Command1_Click();
}

void Form6::enableOptions(bool on)
{
    for (QGroupBox *f : Frame3D1)
        f->setEnabled(on);
    for (QAction *a : { mOT, mOPl, mOL })
        a->setEnabled(on);
}

void Form6::Command2_Click()
{
    if (m_logic.WordOut == 1 || !Command2->isEnabled())
        return;
    showCaptionInStatus();
    Panel3D20->show();
    if (PanelsHidden == 0)
        Panel3D7->hide();
    placeTop(Panel3D20, 0.11 * pixelsToTwips(Panel3D19->height()));
    Frame1->setEnabled(false);
    if (m_logic.PlayerCount > 1)
        setTurnLine(QStringLiteral("Player %1").arg(m_logic.CurrentPlayer));
    enableOptions(false);
    mOPO->setEnabled(false);
    mOS->setVisible(false);
    mON->setVisible(true);
    PickAndShowWord();
}

void Form6::PickAndShowWord()
{
    for (QPushButton *b : { Command3D1, Command3D2 }) {
        setSpent(b, false);
        setTextColor(b, paletteColor(Black));
    }
    m_logic.AttemptColorCode = Black;
    setHighlighted(Command3D1, true);
    setHighlighted(Command3D2, false);
    Command3D1->setText(QString());
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());
    Command3D2->setText(SecondAttemptCaption);

    Randomize();
    const ScramblerGame::StartOutcome outcome = m_logic.StartWord();
    if (outcome.levelChanged) {
        ShowWordsUsed();
        selectOption(Option3D3[m_logic.CurrentLevel - 1]);
        SetLevel(m_logic.CurrentLevel - 1);
        // The level's fresh display leaves the first attempt box as a new word needs it.
        setHighlighted(Command3D1, true);
    }
    Panel3D1->setCaption(m_logic.ScrambledWord);
    Panel3D15->setBackColor(color(OpenAttemptFrame));
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
    Command2->setEnabled(false);
    mON->setEnabled(false);
    Command1->setEnabled(true);
    mOChk->setEnabled(true);
    Command3D1->setText(QString());
    if (outcome.askSeconds)
        askTimerSeconds();
    giveFocus(Command3D1);
    if (m_logic.TimerActive > 0) {
        m_logic.StartCountdown();
        Timer1->start(1000);
        Panel3D13->setFloodPercent(100);
        Label3->clear();
    } else {
        Panel3D13->setCaption(QString());
    }
    m_logic.AttemptColorCode = LightGreen;
    ColorInfoLine();
    Panel3D3->setCaption(m_logic.PlayerCount > 1
            ? QStringLiteral("Player %1 Please Type First Attempt").arg(m_logic.CurrentPlayer)
            : QStringLiteral("Please Type First Attempt"));
    Command2->setText(NextCaption);
    ShowWordsUsed();
    SetOptionTabStops(false);
}

void Form6::askTimerSeconds()
{
    const QString answer = host().inputBox(
        SecondsPrompt, QStringLiteral("Timer Option"), QString(), { -1, -1 }, this);
    if (!m_logic.TakeSecondsAnswer(answer)) {
        selectOption(Option3D2[0]);
        SetTimerOption(0);
        return;
    }
    host().beep();
    Panel3D13->setFloodPercent(100);
}

void Form6::Timer1_Timer()
{
    if (m_logic.WordOut != 1 || m_logic.TimerActive <= 0) {
        stopTimer();
        return;
    }
    const ScramblerGame::Tick tick = m_logic.CountdownTick();
    Label3->setText(tick.secondsText);
    if (tick.gaugePercent >= 0)
        Panel3D13->setFloodPercent(tick.gaugePercent);
    if (tick.checkDue)
        CheckWord(m_logic.CurrentPlayer);
}

void Form6::stopTimer()
{
    Timer1->stop();
}

void Form6::Command3D1_KeyPress(int keyAscii)
{
    // Letters go to an attempt only while a word is out.
    if (keyAscii == 9 || m_logic.WordOut != 1)
        return;
    const ScramblerGame::TypeResult result = m_logic.TypeLetter(keyAscii);
    if (result == ScramblerGame::TypeResult::Nothing)
        return;
    if (m_logic.CurrentAttempt == 2)
        Panel3D3->setCaption(QString());
    if (result == ScramblerGame::TypeResult::Beep)
        host().beep();
    if (result != ScramblerGame::TypeResult::Changed)
        return;
    (m_logic.CurrentAttempt == 1 ? Command3D1 : Command3D2)->setText(m_logic.TypedAttempt);
}

void Form6::Command3D1_Click()
{
    if (m_logic.WordOut != 1)
        return;
    Command3D1->setText(m_logic.TypedAttempt);
    CheckWord(m_logic.CurrentPlayer);
}

void Form6::Command3D2_Click()
{
    if (m_logic.WordOut != 1)
        return;
    Command3D2->setText(m_logic.TypedAttempt);
    CheckWord(m_logic.CurrentPlayer);
}

void Form6::Command1_Click()
{
    if (m_logic.WordOut != 1)
        return;
    CheckWord(m_logic.CurrentPlayer);
}

void Form6::showScore(int player)
{
    Panel3D8[player - 1]->show();
    Panel3D8[player - 1]->setCaption(Str(m_logic.PlayerScores[player - 1]));
}

void Form6::CheckWord(int player)
{
    const qint16 attempt = m_logic.CurrentAttempt;
    const ScramblerGame::CheckOutcome outcome
        = m_logic.CheckWord(Command3D1->text(), Command3D2->text());
    QPushButton *open = attempt == 1 ? Command3D1 : Command3D2;

    if (outcome.result == ScramblerGame::CheckResult::Correct) {
        m_logic.AttemptColorCode = Blue;
        attempt == 1 ? ColorFirstAttempt() : ColorSecondAttempt();
        m_logic.AttemptColorCode = Yellow;
        ColorInfoLine();
        if (PanelsHidden == 0) {
            Panel3D7->setCaption(QString());
            Panel3D7->show();
        }
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        Panel3D20->hide();
        mOChk->setEnabled(false);
        if (m_logic.PlayerCount > 1 && m_logic.PlayerOption == 0)
            setTurnLine(QStringLiteral("Player %1 Again").arg(player));
        Command1->setEnabled(false);
        stopTimer();
        Command2->setEnabled(true);
        SetOptionTabStops(true);
        mON->setEnabled(true);
        FocusStartButton();
        enableOptions(true);
        if (m_logic.PlayerCount == 1 && m_logic.PossiblePoints > 0)
            Panel3D18->setFloodPercent(m_logic.accuracyPercent());
        showScore(player);
        repaint();
        PlayCorrectSound();
        if (m_logic.PlayerOption == 1)
            passTurnShown();
        else if (m_logic.PlayerCount > 1) {
            Frame1->setEnabled(true);
            mOPO->setEnabled(true);
        }
        return;
    }

    m_logic.AttemptColorCode = LightRed;
    ColorInfoLine();
    if (outcome.result == ScramblerGame::CheckResult::WrongFirst) {
        m_logic.AttemptColorCode = Red;
        ColorFirstAttempt();
        Panel3D3->setCaption(QStringLiteral("Incorrect - Please Type Second Attempt"));
        Panel3D15->setBackColor(color(ClosedAttemptFrame));
        Panel3D16->setBackColor(color(OpenAttemptFrame));
        setSpent(Command3D1, true);
        repaint();
        PlayIncorrectSound();
        setHighlighted(Command3D1, false);
        if (HelpDisplayOn == 1)
            Panel3D2->setCaption(m_logic.PickedHelpText);
        if (m_logic.TimerActive > 0)
            Panel3D13->setFloodPercent(100);
        setHighlighted(Command3D2, true);
        Command3D2->setText(QString());
        placeTop(Panel3D20, 0.62 * pixelsToTwips(Panel3D19->height()));
        giveFocus(Command3D2);
        return;
    }

    if (m_logic.PlayerCount == 1 && m_logic.PossiblePoints > 0)
        Panel3D18->setFloodPercent(m_logic.accuracyPercent());
    m_logic.AttemptColorCode = Red;
    ColorSecondAttempt();
    setHighlighted(open, false);
    setSpent(Command3D2, true);
    Panel3D16->setBackColor(color(ClosedAttemptFrame));
    Panel3D3->setCaption(QStringLiteral("SORRY - Both Attempts Incorrect"));
    Panel3D2->setCaption(QStringLiteral("Correct word is: ") + m_logic.PickedWord);
    Panel3D20->hide();
    repaint();
    PlayIncorrectSound();
    stopTimer();
    Command1->setEnabled(false);
    mOChk->setEnabled(false);
    enableOptions(true);
    Command2->setEnabled(true);
    mON->setEnabled(true);
    SetOptionTabStops(true);
    FocusStartButton();
    passTurnShown();
}

void Form6::passTurnShown()
{
    if (m_logic.PlayerCount <= 1)
        return;
    Frame1->setEnabled(true);
    mOPO->setEnabled(true);
    setTurnLine(QStringLiteral("Player %1").arg(m_logic.CurrentPlayer));
    for (int i = 0; i < 4; ++i)
        Panel3D10[i]->setEnabled(i + 1 == m_logic.CurrentPlayer);
    Panel3D8[m_logic.CurrentPlayer - 1]->setEnabled(true);
}

void Form6::ShowWordsUsed()
{
    Label2->setText(QStringLiteral("%1%").arg(m_logic.wordsUsedPercent()));
    Gauge1->setFloodPercent(int(ScramblerGame::leadingNumber(Label2->text())));
}

void Form6::ColorFirstAttempt()
{
    setTextColor(Command3D1, paletteColor(m_logic.AttemptColorCode));
}

void Form6::ColorSecondAttempt()
{
    setTextColor(Command3D2, paletteColor(m_logic.AttemptColorCode));
}

void Form6::ColorInfoLine()
{
    Panel3D3->setForeColor(paletteColor(m_logic.AttemptColorCode));
}
