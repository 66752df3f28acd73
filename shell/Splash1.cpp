/*
 * Shows the startup splash window: a frameless, always-on-top, application-modal widget built once
 * from twip measurements, holding a caption, drawn crossword artwork and a second caption.
 * showForStartup runs the load step, which redraws the artwork only when the configured background
 * picture has changed and centres the window on the primary screen. It then shows the window and
 * runs the focus step, which waits for the window to be in sight, paints it, holds it through two
 * waits and hides it. The one instance lives for the whole run, so later calls reuse it.
 */
#include "Splash1.h"

#include "ActivationTracker.h"
#include "Colors.h"
#include "Cordane1.h"
#include "PaintNow.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>

using namespace pastimo;

namespace {

QFont timesNewRoman(double points, bool italic)
{
    QFont font;
    // The second family is the fallback when the first is not installed; every caption is bold.
    font.setFamilies({ QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif") });
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QLabel *makeCaption(
    QWidget *parent, const QString &name, const QString &text, const QFont &font, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The translucent background lets the white panel behind the caption show through.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colorFromNumber(0xFF0000));
    label->setPalette(pal);
    label->setGeometry(rect);
    return label;
}

// One letter tile of the artwork, in the style of the program's icon.
void drawTile(QPainter &p, const QRectF &cell, QChar letter, const QColor &face)
{
    // Insetting each cell by 1.5 pixels on every side leaves a 3-pixel gap between neighbouring
    // tiles.
    const QRectF tile = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    const double radius = tile.width() * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is drawn first, offset down and right, so the tile painted next covers all but
    // its edge.
    p.drawRoundedRect(tile.translated(1.2, 1.8), radius, radius);
    p.setBrush(face);
    p.setPen(QPen(QColor(0xB8, 0xA8, 0x80), 1));
    p.drawRoundedRect(tile, radius, radius);
    QFont font;
    font.setFamilies({ QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman") });
    font.setBold(true);
    // The letter is sized to 70% of the tile's height, whatever the pitch.
    font.setPixelSize(qRound(tile.height() * 0.7));
    p.setFont(font);
    p.setPen(QColor(0x1B, 0x2A, 0x6B));
    p.drawText(tile, Qt::AlignCenter, QString(letter));
}

// A red die with three pips, like the one on the icon.
void drawDie(QPainter &p, const QPointF &centre, double size)
{
    // save and restore keep the translation and the 14-degree rotation from reaching later
    // drawing.
    p.save();
    p.translate(centre);
    p.rotate(14);
    const QRectF body(-size / 2, -size / 2, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(body.translated(1.2, 1.8), size * 0.2, size * 0.2);
    p.setBrush(QColor(0xD9, 0x4A, 0x32));
    p.setPen(QPen(QColor(0xA8, 0x33, 0x22), 1));
    p.drawRoundedRect(body, size * 0.2, size * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double r = size * 0.1;
    // With i running over -1, 0 and 1, the pips lie on one diagonal at -0.26, 0 and +0.26 of the
    // die's size from its centre.
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(i * size * 0.26, i * size * 0.26), r, r);
    p.restore();
}

} // namespace

QPixmap Splash1::artwork(const QSize &size, const QPixmap &background)
{
    QPixmap pixmap(size);
    // The white fill shows wherever no background picture is drawn.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (!background.isNull()) {
        // Expanding scaling covers the whole area, and the centre is cropped: a 400x200 picture on
        // a 266x118 area scales by 0.665 to 266x133, and 7 rows are cut from the top.
        const QPixmap scaled
            = background.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawPixmap(0, 0, scaled, (scaled.width() - size.width()) / 2,
            (scaled.height() - size.height()) / 2, size.width(), size.height());
    }

    // A small crossword of three of the program's pastimes: PUZZLES across, QUIZ and PLAN down.
    constexpr int columns = 7;
    constexpr int rows = 4;
    // The pitch is the smaller of the width-based and height-based sizes, and 60 pixels of width
    // are kept for the die and margins: 266x118 gives min(206/7, 114/4) = 28.5.
    const double pitch = qMin((size.width() - 60.0) / columns, (size.height() - 4.0) / rows);
    // The grid is pulled left by 0.6 pitch to leave room for the die on its right.
    const QPointF origin(
        (size.width() - pitch * columns) / 2 - pitch * 0.6, (size.height() - pitch * rows) / 2);
    auto cell = [&](int column, int row) {
        return QRectF(origin.x() + column * pitch, origin.y() + row * pitch, pitch, pitch);
    };
    const QColor cream(0xF6, 0xEE, 0xD8);
    const QString across = QStringLiteral("PUZZLES");
    const QString quiz = QStringLiteral("QUIZ");
    const QString plan = QStringLiteral("PLAN");
    for (int row = 0; row < rows; ++row) {
        // Row 1 is left to the across word, whose column 1 is the U of QUIZ and column 4 the L of
        // PLAN, so those shared tiles are drawn once.
        if (row != 1) {
            drawTile(p, cell(1, row), quiz[row], QColor(0xE2, 0xF0, 0xD8));
            drawTile(p, cell(4, row), plan[row], QColor(0xDC, 0xE8, 0xF8));
        }
    }
    for (int column = 0; column < columns; ++column)
        drawTile(p, cell(column, 1), across[column], cream);
    // The die sits 0.9 pitch beyond the last column, 2.6 rows down, just under a tile in size.
    drawDie(
        p, QPointF(origin.x() + pitch * (columns + 0.9), origin.y() + pitch * 2.6), pitch * 0.95);
    return pixmap;
}

Splash1 *Splash1::instance()
{
    // The window is made on the first call and never deleted, so every call gets the same one.
    static Splash1 *splash = new Splash1;
    return splash;
}

Splash1::Splash1()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash1"));
    setWindowTitle(QStringLiteral("Pastimo"));
    ActivationTracker::markOwn(this);
    createControls();
}

void Splash1::createControls()
{
    // The outer panel fills the whole fixed-size window; the white inset panel lies 75 twips
    // inside it.
    setFixedSize(twipsToPixels(4545), twipsToPixels(3090));

    Panel3D7 = new Panel3D(QStringLiteral("Panel3D7"), this);
    Panel3D7->setBackColor(palette().color(QPalette::Window));
    Panel3D7->setGeometry(twipsRect(0, 0, 4545, 3090));

    SSPanel1 = new Panel3D(QStringLiteral("SSPanel1"), Panel3D7);
    SSPanel1->setBevelOuter(Panel3D::Bevel::Inset);
    SSPanel1->setBevelWidth(1);
    SSPanel1->setBackColor(colorFromNumber(0xFFFFFF));
    SSPanel1->setGeometry(twipsRect(75, 75, 4390, 2945));

    Label6 = makeCaption(SSPanel1, QStringLiteral("Label6"), QStringLiteral("Pastimo"),
        timesNewRoman(27.75, true), twipsRect(0, 60, 4365, 975));
    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(300, 645, 3990, 1770));
    // This first artwork has no background; Form_Load replaces it once the configured picture
    // differs from the last one drawn.
    Image1->setPixmap(artwork(Image1->size()));
    Label7 = makeCaption(SSPanel1, QStringLiteral("Label7"), QStringLiteral("Version 5.0"),
        timesNewRoman(21.75, false), twipsRect(0, 2340, 4365, 600));

    // Two one-pixel lines run along the bottom and right inside the white panel; their lengths are
    // taken in twips first, then converted.
    const QRect lines[]
        = { QRect(twipsToPixels(90), twipsToPixels(2830), twipsToPixels(4300 - 90), 1),
              QRect(twipsToPixels(4290), twipsToPixels(90), 1, twipsToPixels(2830 - 90)) };
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(SSPanel1);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setAutoFillBackground(true);
        QPalette pal = Line1[i]->palette();
        pal.setColor(QPalette::Window, colorFromNumber(0xE0E0E0));
        Line1[i]->setPalette(pal);
        Line1[i]->setGeometry(lines[i]);
    }
}

void Splash1::Form_Load()
{
    // Processing events between the steps lets pending work such as painting run while the window
    // is prepared.
    QCoreApplication::processEvents();
    const QString file = Cordane1::backgroundPictureFile();
    // The artwork is drawn again only when its background picture changes.
    if (file != m_pictureFile) {
        m_pictureFile = file;
        QPixmap picture;
        // An empty file name leaves the pixmap null, so the artwork is drawn on plain white.
        if (!file.isEmpty())
            picture = readPicture(ProgramFolder::resolve(file));
        Image1->setPixmap(artwork(Image1->size(), picture));
    }
    QCoreApplication::processEvents();

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800x600 area is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    // On a 1920-pixel-wide screen a 303-pixel window is placed at x = 960 - 151 = 809.
    move(area.left() + area.width() / 2 - width() / 2,
        area.top() + area.height() / 2 - height() / 2);
    QCoreApplication::processEvents();
}

// The window has no control that takes the focus: it gets the focus itself once shown.
void Splash1::Form_GotFocus()
{
    // The window is on the screen and painted before the waits, which process no events: its
    // exposure is awaited (half a second at most), the user's clicks and keys held back.
    (void)awaitInSight(this, 500);
    // repaint paints at once instead of queueing a paint event.
    repaint();
    QCoreApplication::processEvents();
    Cordane1::WaitTwoSeconds();
    Cordane1::WaitTwoSeconds();
    QCoreApplication::processEvents();
    // The window is only hidden, so a later showForStartup can show it again.
    hide();
}

void Splash1::showForStartup()
{
    Form_Load();
    // Modality is set before show() so that it takes effect when the window appears.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    // The focus step is called directly rather than on a focus event, so showForStartup returns
    // only after the splash has been hidden.
    Form_GotFocus();
}
