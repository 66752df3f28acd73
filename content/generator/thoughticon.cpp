#include "thoughticon.h"

#include <QPainter>
#include <QPainterPath>

namespace contentgen {

QImage humorousThoughtsIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Laid out on a 64-unit square.
    p.scale(size / 64.0, size / 64.0);

    // The thought bubble: a round cloud with two small puffs trailing to the lower left.
    const QColor outline(40, 60, 110);
    p.setPen(QPen(outline, 2.2));
    p.setBrush(QColor(250, 252, 255));
    p.drawEllipse(QRectF(1, 52, 7, 7));
    p.drawEllipse(QRectF(6, 42, 10, 10));
    p.drawEllipse(QRectF(12, 2, 50, 46));

    // The laughing face inside it.
    const QRectF face(20, 7, 36, 36);
    QRadialGradient shine(face.center() - QPointF(6, 7), 24);
    shine.setColorAt(0, QColor(255, 245, 140));
    shine.setColorAt(1, QColor(250, 196, 30));
    p.setPen(QPen(QColor(170, 110, 0), 1.6));
    p.setBrush(shine);
    p.drawEllipse(face);

    // Eyes shut with laughter.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(27, 17, 8, 6), 0, 180 * 16);
    p.drawArc(QRectF(41, 17, 8, 6), 0, 180 * 16);

    // A wide open smile.
    QPainterPath mouth;
    mouth.moveTo(27, 28);
    mouth.quadTo(38, 29, 49, 28);
    mouth.quadTo(47, 39, 38, 39);
    mouth.quadTo(29, 39, 27, 28);
    p.setPen(QPen(QColor(70, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 30, 40));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 120));
    p.drawEllipse(QRectF(33, 33, 10, 5));
    return image;
}

} // namespace contentgen
