#include "panelpictures.h"

#include "paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace contentgen {

namespace {

constexpr int W = PanelPictureWidth;
constexpr int H = PanelPictureHeight;

QImage ground(std::initializer_list<QColor> colours)
{
    QImage image(W, H, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, W, H);
    addStops(g, colours);
    p.fillRect(image.rect(), g);
    return image;
}

// A wooden letter tile, turned by a small angle, with its letter and a point value.
void tile(QPainter &p, QPointF centre, double side, double angle, QChar letter, int points)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF box(-side / 2, -side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(box.translated(side * 0.06, side * 0.08), side * 0.12, side * 0.12);
    QLinearGradient wood(box.topLeft(), box.bottomRight());
    wood.setColorAt(0, QColor(250, 228, 180));
    wood.setColorAt(1, QColor(222, 184, 120));
    p.setBrush(wood);
    p.setPen(QPen(QColor(160, 118, 60), side * 0.03));
    p.drawRoundedRect(box, side * 0.12, side * 0.12);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(side * 0.6));
    p.setFont(f);
    p.setPen(QColor(70, 45, 20));
    p.drawText(box.adjusted(0, -side * 0.04, 0, 0), Qt::AlignCenter, QString(letter));
    f.setPixelSize(int(side * 0.2));
    p.setFont(f);
    p.drawText(box.adjusted(0, 0, -side * 0.1, -side * 0.06), Qt::AlignRight | Qt::AlignBottom,
        QString::number(points));
    p.restore();
}

} // namespace

QImage letterTilesPicture()
{
    QImage image = ground({ QColor(255, 236, 179), QColor(255, 204, 128), QColor(244, 160, 96) });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Soft sunlight in one corner.
    QRadialGradient sun(QPointF(W * 0.85, H * 0.12), W * 0.5);
    sun.setColorAt(0, QColor(255, 255, 230, 170));
    sun.setColorAt(1, QColor(255, 255, 230, 0));
    p.fillRect(image.rect(), sun);

    const QString letters = QStringLiteral("SCRAMBLEWORDPUZZLELETTERS");
    const int values[26]
        = { 1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10 };
    Random r(1906);
    const double side = 46;
    int k = 0;
    for (double y = side * 0.7; y < H; y += side * 1.55) {
        for (double x = side * 0.7 + (int(y) % 2) * side * 0.5; x < W; x += side * 1.7) {
            const QChar letter = letters.at(k++ % letters.size());
            const QPointF at(x + r.range(-10, 10), y + r.range(-8, 8));
            tile(p, at, side * r.range(0.85, 1.1), r.range(-18, 18), letter,
                values[letter.unicode() - 'A']);
        }
    }
    return image;
}

QImage thinkingFacePicture()
{
    QImage image = ground({ QColor(200, 230, 255), QColor(150, 200, 245), QColor(110, 160, 225) });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Question marks of many sizes drifting across the ground.
    Random r(2010);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    for (int i = 0; i < 60; ++i) {
        f.setPixelSize(int(r.range(24, 70)));
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, int(r.range(70, 150))));
        p.save();
        p.translate(r.range(0, W), r.range(0, H));
        p.rotate(r.range(-25, 25));
        p.drawText(QPointF(0, 0), QStringLiteral("?"));
        p.restore();
    }

    // Thinking faces: a round face, eyes looking up, a sideways mouth and a hand at the chin.
    auto face = [&p](QPointF c, double radius) {
        QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
        g.setColorAt(0, QColor(255, 236, 120));
        g.setColorAt(1, QColor(245, 190, 40));
        p.setPen(QPen(QColor(170, 120, 20), radius * 0.04));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 20));
        for (double dx : { -0.32, 0.3 })
            p.drawEllipse(c + QPointF(radius * dx, -radius * 0.22), radius * 0.09, radius * 0.13);
        p.setPen(QPen(QColor(60, 40, 20), radius * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(
            c + QPointF(-radius * 0.5, -radius * 0.5), c + QPointF(-radius * 0.15, -radius * 0.58));
        p.drawLine(
            c + QPointF(radius * 0.15, -radius * 0.62), c + QPointF(radius * 0.5, -radius * 0.5));
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-radius * 0.3, radius * 0.42));
        mouth.cubicTo(c + QPointF(-radius * 0.05, radius * 0.35),
            c + QPointF(radius * 0.15, radius * 0.38), c + QPointF(radius * 0.35, radius * 0.3));
        p.drawPath(mouth);
        p.setPen(QPen(QColor(170, 120, 20), radius * 0.04));
        p.setBrush(QColor(250, 205, 70));
        p.drawEllipse(c + QPointF(radius * 0.05, radius * 0.86), radius * 0.3, radius * 0.2);
    };
    face(QPointF(W * 0.16, H * 0.22), 52);
    face(QPointF(W * 0.86, H * 0.78), 60);
    face(QPointF(W * 0.5, H * 0.5), 90);
    return image;
}

} // namespace contentgen
