#include "icon.h"

#include "paint.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace contentgen {

namespace {

// Everything below is laid out on a 256-unit square and scaled to the size asked for.
constexpr double Unit = 256.0;

void drawBase(QPainter &p)
{
    const QRectF base(10, 10, 236, 236);
    QLinearGradient g(base.topLeft(), base.bottomLeft());
    g.setColorAt(0, QColor(58, 140, 204));
    g.setColorAt(1, QColor(30, 76, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(base, 48, 48);

    // A faint crossword grid in the background.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(base, 48, 48);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 34), 2.0));
    for (double v = 10 + 236.0 / 6; v < 246; v += 236.0 / 6) {
        p.drawLine(QPointF(v, 10), QPointF(v, 246));
        p.drawLine(QPointF(10, v), QPointF(246, v));
    }
    // A soft sheen over the upper half.
    QLinearGradient sheen(0, 10, 0, 128);
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(10, 10, 236, 118), sheen);
    p.restore();
}

// A blurred dark copy of a shape, drawn under it.
void drawShadow(QPainter &p, const QPainterPath &shape, double scale)
{
    const int size = int(std::lround(Unit * scale));
    QImage shadow(size, size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.scale(scale, scale);
        s.translate(3, 7);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(6, 20, 46, 120));
        s.drawPath(shape);
    }
    blur(shadow, std::max(1, int(std::lround(8 * scale))));
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, shadow);
    p.restore();
}

QPainterPath tileShape()
{
    QTransform turn;
    turn.translate(112, 112);
    turn.rotate(-7);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(-74, -74, 148, 148), 20, 20);
    return turn.map(tile);
}

void drawTile(QPainter &p, double scale)
{
    drawShadow(p, tileShape(), scale);
    p.save();
    p.translate(112, 112);
    p.rotate(-7);
    const QRectF tile(-74, -74, 148, 148);
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0, QColor(255, 250, 234));
    g.setColorAt(1, QColor(238, 222, 186));
    p.setPen(QPen(QColor(206, 182, 132), 3.0));
    p.setBrush(g);
    p.drawRoundedRect(tile, 20, 20);

    // The letter P, drawn as strokes so that it looks the same whatever fonts are installed.
    const double stroke = 26;
    const double left = -30;
    const double top = -50;
    const double bottom = 54;
    const double bowlBottom = 8;
    const double bowlRadius = (bowlBottom - top) / 2;
    QPainterPath bowl(QPointF(left, top));
    bowl.lineTo(left + 18, top);
    bowl.arcTo(QRectF(left + 18 - bowlRadius, top, 2 * bowlRadius, 2 * bowlRadius), 90, -180);
    bowl.lineTo(left, bowlBottom);
    const QColor ink(26, 48, 92);
    p.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    p.drawLine(QPointF(left, top - stroke / 2), QPointF(left, bottom));
    p.restore();
}

QPainterPath dieShape()
{
    QTransform turn;
    turn.translate(186, 186);
    turn.rotate(14);
    QPainterPath die;
    die.addRoundedRect(QRectF(-40, -40, 80, 80), 16, 16);
    return turn.map(die);
}

void drawDie(QPainter &p, double scale)
{
    drawShadow(p, dieShape(), scale);
    p.save();
    p.translate(186, 186);
    p.rotate(14);
    const QRectF die(-40, -40, 80, 80);
    QLinearGradient g(die.topLeft(), die.bottomRight());
    g.setColorAt(0, QColor(244, 112, 74));
    g.setColorAt(1, QColor(200, 58, 36));
    p.setPen(QPen(QColor(160, 42, 26), 2.5));
    p.setBrush(g);
    p.drawRoundedRect(die, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 240));
    for (int k = -1; k <= 1; ++k)
        p.drawEllipse(QPointF(20.0 * k, 20.0 * k), 8.5, 8.5);
    p.restore();
}

} // namespace

QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double scale = size / Unit;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    drawBase(p);
    drawTile(p, scale);
    drawDie(p, scale);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace contentgen
