#include "cardpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

namespace contentgen {

namespace {

constexpr double Pi = std::numbers::pi;
const QColor Ink(40, 30, 30);

// Each picture is drawn on a 64 x 64 grid with a dark outline, so it reads at 32 pixels.
using Draw = std::function<void(QPainter &)>;

void outline(QPainter &p, double width = 2.2)
{
    p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void fill(QPainter &p, const QColor &c)
{
    p.setBrush(c);
}

void shape(QPainter &p, const QColor &c, double width = 2.2)
{
    outline(p, width);
    fill(p, c);
}

void dot(QPainter &p, double x, double y, double r, const QColor &c = Ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
}

void line(QPainter &p, double x1, double y1, double x2, double y2, double width = 2.2,
    const QColor &c = Ink)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void leaf(QPainter &p, double x, double y, double angle, double length = 14)
{
    p.save();
    p.translate(x, y);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(length / 2, -length / 3, length, 0);
    path.quadTo(length / 2, length / 3, 0, 0);
    shape(p, QColor(70, 160, 60), 1.6);
    p.drawPath(path);
    p.restore();
}

QPolygonF starPolygon(double cx, double cy, double outer, double inner, int points = 5)
{
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -Pi / 2 + i * Pi / points;
        star << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return star;
}

QPainterPath heartPath(double cx, double cy, double size)
{
    QPainterPath path;
    path.moveTo(cx, cy + size * 0.9);
    path.cubicTo(
        cx - size * 1.4, cy - size * 0.1, cx - size * 0.7, cy - size * 1.1, cx, cy - size * 0.45);
    path.cubicTo(
        cx + size * 0.7, cy - size * 1.1, cx + size * 1.4, cy - size * 0.1, cx, cy + size * 0.9);
    return path;
}

// An animal face: a round head with ears drawn first, eyes and a nose.
void face(QPainter &p, const QColor &c, double cy = 36, double r = 20)
{
    shape(p, c);
    p.drawEllipse(QPointF(32, cy), r + 2, r);
    dot(p, 24, cy - 4, 3);
    dot(p, 40, cy - 4, 3);
    dot(p, 25, cy - 5, 1, Qt::white);
    dot(p, 41, cy - 5, 1, Qt::white);
}

struct Card
{
    const char *name;
    Draw draw;
};

const std::vector<Card> &cards()
{
    static const std::vector<Card> list = {
        { "apple",
            [](QPainter &p) {
                line(p, 32, 20, 34, 8, 3, QColor(110, 70, 30));
                leaf(p, 34, 12, -20);
                shape(p, QColor(220, 30, 40));
                QPainterPath a;
                a.moveTo(32, 20);
                a.cubicTo(48, 8, 62, 24, 54, 44);
                a.cubicTo(48, 60, 38, 58, 32, 55);
                a.cubicTo(26, 58, 16, 60, 10, 44);
                a.cubicTo(2, 24, 16, 8, 32, 20);
                p.drawPath(a);
                dot(p, 20, 28, 3, QColor(255, 190, 190));
            } },
        { "banana",
            [](QPainter &p) {
                shape(p, QColor(250, 215, 40));
                QPainterPath b;
                b.moveTo(10, 16);
                b.cubicTo(12, 46, 34, 58, 56, 48);
                b.cubicTo(54, 44, 52, 44, 50, 44);
                b.cubicTo(34, 48, 20, 38, 16, 14);
                b.closeSubpath();
                p.drawPath(b);
                line(p, 10, 16, 16, 12, 4, QColor(110, 80, 30));
            } },
        { "cherries",
            [](QPainter &p) {
                outline(p, 2.4);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(70, 120, 40), 2.4));
                QPainterPath s;
                s.moveTo(20, 42);
                s.quadTo(26, 20, 40, 10);
                s.moveTo(44, 46);
                s.quadTo(42, 26, 40, 10);
                p.drawPath(s);
                leaf(p, 40, 10, 10);
                shape(p, QColor(200, 20, 50));
                p.drawEllipse(QPointF(19, 46), 11, 11);
                p.drawEllipse(QPointF(45, 48), 11, 11);
                dot(p, 15, 42, 2.5, QColor(255, 170, 180));
                dot(p, 41, 44, 2.5, QColor(255, 170, 180));
            } },
        { "pear",
            [](QPainter &p) {
                line(p, 32, 14, 33, 5, 3, QColor(110, 70, 30));
                shape(p, QColor(170, 210, 60));
                QPainterPath a;
                a.moveTo(32, 12);
                a.cubicTo(42, 12, 40, 28, 48, 36);
                a.cubicTo(58, 50, 46, 60, 32, 60);
                a.cubicTo(18, 60, 6, 50, 16, 36);
                a.cubicTo(24, 28, 22, 12, 32, 12);
                p.drawPath(a);
            } },
        { "orange",
            [](QPainter &p) {
                shape(p, QColor(250, 140, 20));
                p.drawEllipse(QPointF(32, 36), 24, 23);
                leaf(p, 32, 14, -30, 16);
                for (auto [x, y] : { std::pair { 22, 30 }, { 36, 26 }, { 42, 42 }, { 26, 46 } })
                    dot(p, x, y, 1.3, QColor(200, 100, 10));
            } },
        { "lemon",
            [](QPainter &p) {
                shape(p, QColor(255, 235, 60));
                QPainterPath l;
                l.moveTo(6, 34);
                l.cubicTo(14, 12, 50, 12, 58, 34);
                l.cubicTo(50, 56, 14, 56, 6, 34);
                p.drawPath(l);
                dot(p, 22, 28, 2.5, QColor(255, 250, 200));
            } },
        { "grapes",
            [](QPainter &p) {
                line(p, 32, 14, 36, 4, 3, QColor(110, 70, 30));
                leaf(p, 36, 8, 15);
                shape(p, QColor(130, 60, 170), 1.8);
                const double rows[4][3] = { { 22, 32, 42 }, { 26, 38, 0 }, { 32, 0, 0 } };
                int y = 20;
                for (int r = 0; r < 3; ++r, y += 11)
                    for (double x : rows[r])
                        if (x > 0)
                            p.drawEllipse(QPointF(x, y), 7, 7);
                p.drawEllipse(QPointF(26, 53), 6, 6);
                p.drawEllipse(QPointF(38, 53), 6, 6);
            } },
        { "strawberry",
            [](QPainter &p) {
                shape(p, QColor(230, 40, 50));
                QPainterPath s;
                s.moveTo(10, 22);
                s.cubicTo(10, 14, 54, 14, 54, 22);
                s.cubicTo(54, 40, 40, 58, 32, 60);
                s.cubicTo(24, 58, 10, 40, 10, 22);
                p.drawPath(s);
                for (auto [x, y] : { std::pair { 22, 28 }, { 32, 26 }, { 42, 28 }, { 26, 38 },
                         { 38, 38 }, { 32, 48 } })
                    dot(p, x, y, 1.6, QColor(255, 230, 120));
                shape(p, QColor(60, 160, 60), 1.6);
                p.drawPolygon(starPolygon(32, 16, 12, 5, 5));
            } },
        { "watermelon",
            [](QPainter &p) {
                shape(p, QColor(40, 140, 50));
                p.drawPie(QRectF(4, -4, 56, 56), 180 * 16, 180 * 16);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(240, 70, 80));
                p.drawPie(QRectF(9, 1, 46, 46), 180 * 16, 180 * 16);
                for (auto [x, y] :
                    { std::pair { 20, 31 }, { 32, 36 }, { 44, 31 }, { 26, 40 }, { 38, 40 } })
                    dot(p, x, y, 2, Ink);
            } },
        { "pineapple",
            [](QPainter &p) {
                for (int a : { -40, -15, 15, 40 })
                    leaf(p, 32, 22, -90 + a, 18);
                shape(p, QColor(240, 180, 40));
                p.drawEllipse(QRectF(16, 22, 32, 38));
                p.save();
                QPainterPath body;
                body.addEllipse(QRectF(16, 22, 32, 38));
                p.setClipPath(body);
                p.setPen(QPen(QColor(170, 110, 20), 1.4));
                for (int i = -2; i <= 2; ++i) {
                    p.drawLine(QPointF(24 + i * 8, 24), QPointF(40 + i * 8, 58));
                    p.drawLine(QPointF(40 - i * 8, 24), QPointF(24 - i * 8, 58));
                }
                p.restore();
                outline(p);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(16, 22, 32, 38));
            } },
        { "cat",
            [](QPainter &p) {
                shape(p, QColor(250, 160, 60));
                p.drawPolygon(QPolygonF({ { 12, 30 }, { 14, 8 }, { 28, 20 } }));
                p.drawPolygon(QPolygonF({ { 52, 30 }, { 50, 8 }, { 36, 20 } }));
                face(p, QColor(250, 160, 60));
                shape(p, QColor(240, 120, 140), 1.2);
                p.drawPolygon(QPolygonF({ { 29, 40 }, { 35, 40 }, { 32, 44 } }));
                for (int s : { -1, 1 }) {
                    line(p, 32 + s * 8, 44, 32 + s * 24, 40, 1.2);
                    line(p, 32 + s * 8, 46, 32 + s * 24, 48, 1.2);
                }
            } },
        { "dog",
            [](QPainter &p) {
                face(p, QColor(200, 150, 100));
                shape(p, QColor(120, 80, 50));
                p.drawEllipse(QRectF(4, 16, 14, 28));
                p.drawEllipse(QRectF(46, 16, 14, 28));
                shape(p, QColor(240, 220, 190), 1.6);
                p.drawEllipse(QPointF(32, 46), 10, 8);
                dot(p, 32, 42, 4);
                line(p, 32, 46, 32, 50, 1.6);
            } },
        { "fish",
            [](QPainter &p) {
                shape(p, QColor(60, 150, 230));
                p.drawPolygon(QPolygonF({ { 44, 32 }, { 60, 18 }, { 60, 46 } }));
                p.drawEllipse(QRectF(4, 16, 46, 32));
                dot(p, 16, 28, 3.5, Qt::white);
                dot(p, 16, 28, 2);
                p.setPen(QPen(QColor(30, 90, 170), 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(22, 20, 14, 24), -60 * 16, 120 * 16);
            } },
        { "bird",
            [](QPainter &p) {
                shape(p, QColor(230, 60, 60));
                p.drawEllipse(QRectF(8, 18, 42, 36));
                p.drawPolygon(QPolygonF({ { 10, 34 }, { 0, 26 }, { 2, 40 } }));
                shape(p, QColor(250, 190, 40));
                p.drawPolygon(QPolygonF({ { 48, 30 }, { 62, 34 }, { 48, 38 } }));
                shape(p, QColor(180, 30, 40), 1.6);
                p.drawEllipse(QRectF(18, 30, 20, 14));
                dot(p, 40, 29, 3);
                line(p, 26, 54, 24, 62, 2);
                line(p, 34, 54, 36, 62, 2);
            } },
        { "pig",
            [](QPainter &p) {
                shape(p, QColor(250, 170, 190));
                p.drawPolygon(QPolygonF({ { 12, 26 }, { 14, 10 }, { 26, 18 } }));
                p.drawPolygon(QPolygonF({ { 52, 26 }, { 50, 10 }, { 38, 18 } }));
                face(p, QColor(250, 170, 190));
                shape(p, QColor(240, 130, 160), 1.8);
                p.drawEllipse(QPointF(32, 44), 9, 6);
                dot(p, 29, 44, 1.6);
                dot(p, 35, 44, 1.6);
            } },
        { "frog",
            [](QPainter &p) {
                shape(p, QColor(80, 190, 70));
                p.drawEllipse(QPointF(20, 20), 9, 9);
                p.drawEllipse(QPointF(44, 20), 9, 9);
                p.drawEllipse(QRectF(6, 20, 52, 36));
                dot(p, 20, 19, 5, Qt::white);
                dot(p, 44, 19, 5, Qt::white);
                dot(p, 20, 19, 2.5);
                dot(p, 44, 19, 2.5);
                p.setPen(QPen(Ink, 2));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(18, 30, 28, 16), -20 * 16, -140 * 16);
            } },
        { "bear",
            [](QPainter &p) {
                shape(p, QColor(140, 90, 50));
                p.drawEllipse(QPointF(14, 18), 8, 8);
                p.drawEllipse(QPointF(50, 18), 8, 8);
                face(p, QColor(140, 90, 50));
                shape(p, QColor(220, 180, 130), 1.6);
                p.drawEllipse(QPointF(32, 44), 9, 7);
                dot(p, 32, 41, 3.5);
            } },
        { "rabbit",
            [](QPainter &p) {
                shape(p, QColor(235, 235, 240));
                p.drawEllipse(QRectF(16, 0, 11, 30));
                p.drawEllipse(QRectF(37, 0, 11, 30));
                shape(p, QColor(250, 180, 200), 1.2);
                p.drawEllipse(QRectF(19, 5, 5, 20));
                p.drawEllipse(QRectF(40, 5, 5, 20));
                face(p, QColor(235, 235, 240), 40, 18);
                dot(p, 32, 44, 2.5, QColor(240, 120, 150));
            } },
        { "owl",
            [](QPainter &p) {
                shape(p, QColor(150, 110, 70));
                p.drawPolygon(QPolygonF({ { 12, 8 }, { 22, 18 }, { 42, 18 }, { 52, 8 }, { 54, 40 },
                    { 32, 60 }, { 10, 40 } }));
                shape(p, Qt::white, 1.8);
                p.drawEllipse(QPointF(23, 28), 8, 8);
                p.drawEllipse(QPointF(41, 28), 8, 8);
                dot(p, 23, 28, 3.5);
                dot(p, 41, 28, 3.5);
                shape(p, QColor(250, 180, 40), 1.4);
                p.drawPolygon(QPolygonF({ { 28, 36 }, { 36, 36 }, { 32, 44 } }));
            } },
        { "butterfly",
            [](QPainter &p) {
                shape(p, QColor(160, 90, 220));
                p.drawEllipse(QRectF(6, 8, 24, 26));
                p.drawEllipse(QRectF(34, 8, 24, 26));
                shape(p, QColor(240, 120, 200));
                p.drawEllipse(QRectF(10, 32, 20, 20));
                p.drawEllipse(QRectF(34, 32, 20, 20));
                shape(p, Ink, 1);
                p.drawRoundedRect(QRectF(29, 12, 6, 40), 3, 3);
                line(p, 31, 12, 24, 2, 1.6);
                line(p, 33, 12, 40, 2, 1.6);
            } },
        { "snail",
            [](QPainter &p) {
                shape(p, QColor(180, 220, 120));
                QPainterPath b;
                b.moveTo(4, 54);
                b.lineTo(58, 54);
                b.quadTo(60, 42, 54, 40);
                b.lineTo(50, 46);
                b.lineTo(8, 48);
                b.closeSubpath();
                p.drawPath(b);
                line(p, 54, 40, 52, 28, 1.8);
                line(p, 56, 40, 60, 30, 1.8);
                shape(p, QColor(210, 140, 60));
                p.drawEllipse(QPointF(28, 32), 18, 18);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(28, 32), 10, 10);
                p.drawEllipse(QPointF(28, 32), 3.5, 3.5);
            } },
        { "ladybug",
            [](QPainter &p) {
                dot(p, 32, 12, 9);
                shape(p, QColor(230, 30, 30));
                p.drawEllipse(QRectF(8, 14, 48, 46));
                line(p, 32, 16, 32, 58, 2);
                for (auto [x, y] : { std::pair { 20, 28 }, { 44, 28 }, { 18, 44 }, { 46, 44 },
                         { 26, 52 }, { 38, 52 } })
                    dot(p, x, y, 4);
                dot(p, 28, 10, 2, Qt::white);
                dot(p, 36, 10, 2, Qt::white);
            } },
        { "bee",
            [](QPainter &p) {
                shape(p, QColor(200, 230, 255), 1.6);
                p.drawEllipse(QRectF(16, 4, 16, 22));
                p.drawEllipse(QRectF(32, 4, 16, 22));
                shape(p, QColor(255, 200, 20));
                p.drawEllipse(QRectF(8, 20, 48, 32));
                p.save();
                p.setClipRect(QRectF(8, 20, 48, 32));
                p.setPen(Qt::NoPen);
                p.setBrush(Ink);
                for (int x : { 22, 34, 46 })
                    p.drawRect(QRectF(x, 20, 6, 32));
                p.restore();
                outline(p);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(8, 20, 48, 32));
                dot(p, 14, 32, 2.5);
                shape(p, Ink, 1);
                p.drawPolygon(QPolygonF({ { 56, 34 }, { 62, 36 }, { 56, 38 } }));
            } },
        { "turtle",
            [](QPainter &p) {
                shape(p, QColor(150, 200, 110));
                p.drawEllipse(QPointF(54, 38), 8, 7);
                p.drawEllipse(QRectF(12, 44, 10, 12));
                p.drawEllipse(QRectF(40, 44, 10, 12));
                dot(p, 56, 36, 1.8);
                shape(p, QColor(60, 140, 70));
                p.drawChord(QRectF(6, 16, 50, 52), 0, 180 * 16);
                p.setPen(QPen(QColor(30, 90, 40), 1.6));
                p.drawLine(QPointF(31, 18), QPointF(31, 42));
                p.drawLine(QPointF(14, 32), QPointF(48, 32));
                outline(p);
                p.drawLine(QPointF(6, 42), QPointF(56, 42));
            } },
        { "duck",
            [](QPainter &p) {
                shape(p, QColor(255, 220, 50));
                p.drawEllipse(QRectF(6, 30, 46, 26));
                p.drawEllipse(QPointF(40, 22), 12, 12);
                shape(p, QColor(250, 140, 30));
                p.drawEllipse(QRectF(48, 22, 14, 7));
                dot(p, 42, 19, 2.5);
                p.setPen(QPen(QColor(210, 170, 20), 1.8));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(14, 36, 22, 14), 180 * 16, 150 * 16);
            } },
        { "mouse",
            [](QPainter &p) {
                shape(p, QColor(160, 160, 170));
                p.drawEllipse(QPointF(16, 20), 12, 12);
                p.drawEllipse(QPointF(48, 20), 12, 12);
                shape(p, QColor(250, 180, 200), 1.2);
                p.drawEllipse(QPointF(16, 20), 7, 7);
                p.drawEllipse(QPointF(48, 20), 7, 7);
                face(p, QColor(160, 160, 170), 40, 16);
                dot(p, 32, 46, 3, QColor(240, 120, 150));
                for (int s : { -1, 1 })
                    line(p, 32 + s * 5, 47, 32 + s * 20, 46, 1);
            } },
        { "whale",
            [](QPainter &p) {
                shape(p, QColor(70, 110, 190));
                QPainterPath w;
                w.moveTo(4, 38);
                w.cubicTo(4, 14, 46, 14, 50, 36);
                w.lineTo(60, 24);
                w.lineTo(58, 48);
                w.lineTo(50, 42);
                w.cubicTo(42, 56, 4, 56, 4, 38);
                p.drawPath(w);
                dot(p, 16, 34, 2.5);
                p.setPen(QPen(QColor(60, 160, 240), 2.2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(22, 18), QPointF(22, 8));
                p.drawLine(QPointF(22, 12), QPointF(16, 4));
                p.drawLine(QPointF(22, 12), QPointF(28, 4));
            } },
        { "snake",
            [](QPainter &p) {
                QPainterPath s;
                s.moveTo(8, 54);
                s.cubicTo(28, 54, 36, 42, 22, 36);
                s.cubicTo(8, 30, 16, 14, 34, 18);
                s.lineTo(48, 18);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Ink, 11, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(s);
                p.setPen(QPen(QColor(100, 200, 80), 7, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(s);
                shape(p, QColor(100, 200, 80));
                p.drawEllipse(QPointF(50, 18), 9, 7);
                dot(p, 52, 15, 2);
                line(p, 58, 20, 63, 22, 1.4, QColor(220, 30, 30));
            } },
        { "penguin",
            [](QPainter &p) {
                shape(p, QColor(40, 40, 60));
                p.drawEllipse(QRectF(14, 6, 36, 54));
                shape(p, Qt::white, 1.4);
                p.drawEllipse(QRectF(20, 20, 24, 38));
                dot(p, 26, 16, 2.5, Qt::white);
                dot(p, 38, 16, 2.5, Qt::white);
                dot(p, 26, 16, 1.2);
                dot(p, 38, 16, 1.2);
                shape(p, QColor(250, 160, 30), 1.4);
                p.drawPolygon(QPolygonF({ { 28, 20 }, { 36, 20 }, { 32, 26 } }));
                p.drawEllipse(QRectF(20, 56, 10, 6));
                p.drawEllipse(QRectF(34, 56, 10, 6));
            } },
        { "lion",
            [](QPainter &p) {
                shape(p, QColor(200, 110, 30));
                p.drawPolygon(starPolygon(32, 34, 30, 22, 12));
                face(p, QColor(250, 200, 80), 34, 17);
                shape(p, QColor(150, 80, 40), 1.4);
                p.drawPolygon(QPolygonF({ { 28, 38 }, { 36, 38 }, { 32, 42 } }));
                p.setPen(QPen(Ink, 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(26, 38, 12, 8), -10 * 16, -160 * 16);
            } },
        { "house",
            [](QPainter &p) {
                shape(p, QColor(250, 230, 180));
                p.drawRect(QRectF(12, 28, 40, 30));
                shape(p, QColor(200, 50, 40));
                p.drawPolygon(QPolygonF({ { 6, 30 }, { 32, 6 }, { 58, 30 } }));
                shape(p, QColor(130, 80, 40), 1.6);
                p.drawRect(QRectF(27, 40, 11, 18));
                shape(p, QColor(130, 200, 250), 1.6);
                p.drawRect(QRectF(16, 34, 8, 8));
                p.drawRect(QRectF(42, 34, 8, 8));
            } },
        { "tree",
            [](QPainter &p) {
                shape(p, QColor(130, 80, 40));
                p.drawRect(QRectF(27, 40, 10, 20));
                shape(p, QColor(50, 160, 60));
                p.drawEllipse(QPointF(32, 24), 18, 16);
                p.drawEllipse(QPointF(18, 34), 12, 10);
                p.drawEllipse(QPointF(46, 34), 12, 10);
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(32, 30), 16, 10);
                dot(p, 26, 22, 3, QColor(220, 40, 40));
                dot(p, 42, 32, 3, QColor(220, 40, 40));
                dot(p, 20, 36, 3, QColor(220, 40, 40));
            } },
        { "sun",
            [](QPainter &p) {
                for (int i = 0; i < 12; ++i) {
                    const double a = i * Pi / 6;
                    line(p, 32 + 20 * std::cos(a), 32 + 20 * std::sin(a), 32 + 30 * std::cos(a),
                        32 + 30 * std::sin(a), 3.5, QColor(250, 170, 20));
                }
                shape(p, QColor(255, 210, 40));
                p.drawEllipse(QPointF(32, 32), 16, 16);
                dot(p, 27, 29, 2);
                dot(p, 37, 29, 2);
                p.setPen(QPen(Ink, 1.8));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(25, 28, 14, 10), -20 * 16, -140 * 16);
            } },
        { "moon",
            [](QPainter &p) {
                QPainterPath outer;
                outer.addEllipse(QPointF(30, 32), 26, 26);
                QPainterPath inner;
                inner.addEllipse(QPointF(44, 24), 22, 22);
                shape(p, QColor(250, 230, 110));
                p.drawPath(outer.subtracted(inner));
                dot(p, 52, 48, 2.5, QColor(250, 220, 80));
                dot(p, 58, 10, 2, QColor(250, 220, 80));
            } },
        { "star",
            [](QPainter &p) {
                shape(p, QColor(255, 200, 30));
                p.drawPolygon(starPolygon(32, 34, 28, 12));
            } },
        { "heart",
            [](QPainter &p) {
                shape(p, QColor(230, 30, 80));
                p.drawPath(heartPath(32, 30, 24));
                dot(p, 20, 22, 3, QColor(255, 170, 190));
            } },
        { "umbrella",
            [](QPainter &p) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(32, 28), QPointF(32, 52));
                p.drawArc(QRectF(32, 46, 12, 12), 180 * 16, 180 * 16);
                shape(p, QColor(60, 120, 230));
                QPainterPath u;
                u.moveTo(4, 32);
                u.cubicTo(6, 4, 58, 4, 60, 32);
                u.quadTo(53, 26, 46, 32);
                u.quadTo(39, 26, 32, 32);
                u.quadTo(25, 26, 18, 32);
                u.quadTo(11, 26, 4, 32);
                p.drawPath(u);
            } },
        { "car",
            [](QPainter &p) {
                shape(p, QColor(230, 50, 50));
                QPainterPath c;
                c.moveTo(4, 44);
                c.lineTo(4, 32);
                c.lineTo(16, 30);
                c.lineTo(22, 18);
                c.lineTo(44, 18);
                c.lineTo(52, 30);
                c.lineTo(60, 32);
                c.lineTo(60, 44);
                c.closeSubpath();
                p.drawPath(c);
                shape(p, QColor(170, 220, 250), 1.6);
                p.drawPolygon(QPolygonF({ { 20, 30 }, { 25, 21 }, { 32, 21 }, { 32, 30 } }));
                p.drawPolygon(QPolygonF({ { 36, 30 }, { 36, 21 }, { 42, 21 }, { 48, 30 } }));
                shape(p, QColor(50, 50, 60));
                p.drawEllipse(QPointF(17, 46), 7, 7);
                p.drawEllipse(QPointF(47, 46), 7, 7);
                dot(p, 17, 46, 2.5, QColor(200, 200, 200));
                dot(p, 47, 46, 2.5, QColor(200, 200, 200));
            } },
        { "sailboat",
            [](QPainter &p) {
                line(p, 32, 6, 32, 44, 2.4);
                shape(p, Qt::white);
                p.drawPolygon(QPolygonF({ { 34, 8 }, { 56, 42 }, { 34, 42 } }));
                shape(p, QColor(250, 120, 60));
                p.drawPolygon(QPolygonF({ { 30, 14 }, { 30, 42 }, { 12, 42 } }));
                shape(p, QColor(150, 90, 50));
                p.drawPolygon(QPolygonF({ { 6, 46 }, { 58, 46 }, { 50, 56 }, { 14, 56 } }));
                p.setPen(QPen(QColor(60, 140, 230), 2.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(4, 60), QPointF(60, 60));
            } },
        { "balloon",
            [](QPainter &p) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Ink, 1.4));
                QPainterPath s;
                s.moveTo(32, 46);
                s.cubicTo(26, 52, 38, 56, 30, 62);
                p.drawPath(s);
                shape(p, QColor(240, 60, 140));
                p.drawEllipse(QRectF(14, 4, 36, 40));
                p.drawPolygon(QPolygonF({ { 29, 48 }, { 35, 48 }, { 32, 43 } }));
                dot(p, 24, 16, 4, QColor(255, 190, 220));
            } },
        { "kite",
            [](QPainter &p) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Ink, 1.4));
                QPainterPath s;
                s.moveTo(32, 50);
                s.cubicTo(24, 56, 40, 58, 30, 64);
                p.drawPath(s);
                for (auto [x, y] : { std::pair { 28, 56 }, { 34, 60 } }) {
                    shape(p, QColor(250, 200, 40), 1);
                    p.drawEllipse(QPointF(x, y), 3, 2);
                }
                shape(p, QColor(60, 180, 220));
                const QPolygonF k({ { 32, 2 }, { 54, 22 }, { 32, 50 }, { 10, 22 } });
                p.drawPolygon(k);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 80, 80));
                p.drawPolygon(QPolygonF({ { 32, 2 }, { 54, 22 }, { 32, 22 } }));
                p.drawPolygon(QPolygonF({ { 32, 22 }, { 32, 50 }, { 10, 22 } }));
                outline(p, 1.6);
                p.setBrush(Qt::NoBrush);
                p.drawPolygon(k);
                p.drawLine(QPointF(32, 2), QPointF(32, 50));
                p.drawLine(QPointF(10, 22), QPointF(54, 22));
            } },
        { "mug",
            [](QPainter &p) {
                p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(40, 24, 18, 18));
                p.setPen(QPen(QColor(60, 150, 200), 2.5));
                p.drawEllipse(QRectF(40, 24, 18, 18));
                shape(p, QColor(60, 150, 200));
                p.drawRoundedRect(QRectF(10, 16, 34, 42), 5, 5);
                shape(p, Qt::white, 1.2);
                p.drawPath(heartPath(27, 36, 7));
                p.setPen(QPen(QColor(160, 160, 160), 2, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                for (int x : { 20, 30 }) {
                    QPainterPath steam;
                    steam.moveTo(x, 12);
                    steam.cubicTo(x - 4, 8, x + 4, 6, x, 2);
                    p.drawPath(steam);
                }
            } },
        { "key",
            [](QPainter &p) {
                shape(p, QColor(240, 190, 40));
                QPainterPath k;
                k.addEllipse(QPointF(18, 20), 14, 14);
                k.addRect(QRectF(26, 24, 34, 8));
                k.addRect(QRectF(46, 30, 6, 12));
                k.addRect(QRectF(54, 30, 6, 8));
                k.setFillRule(Qt::WindingFill);
                QPainterPath hole;
                hole.addEllipse(QPointF(16, 18), 5, 5);
                p.drawPath(k.simplified().subtracted(hole));
            } },
        { "bell",
            [](QPainter &p) {
                shape(p, QColor(250, 200, 40));
                QPainterPath b;
                b.moveTo(8, 50);
                b.cubicTo(16, 44, 12, 10, 32, 10);
                b.cubicTo(52, 10, 48, 44, 56, 50);
                b.closeSubpath();
                p.drawPath(b);
                p.drawEllipse(QPointF(32, 8), 4, 4);
                dot(p, 32, 54, 6, Ink);
                dot(p, 32, 54, 4, QColor(200, 140, 30));
                shape(p, QColor(220, 40, 40), 1.4);
                p.drawRect(QRectF(12, 42, 40, 5));
            } },
        { "clock",
            [](QPainter &p) {
                shape(p, Qt::white, 3);
                p.drawEllipse(QPointF(32, 32), 27, 27);
                for (int i = 0; i < 12; ++i) {
                    const double a = i * Pi / 6;
                    dot(p, 32 + 22 * std::cos(a), 32 + 22 * std::sin(a), i % 3 ? 1.2 : 2.2);
                }
                line(p, 32, 32, 32, 14, 3);
                line(p, 32, 32, 44, 38, 3);
                dot(p, 32, 32, 3, QColor(220, 40, 40));
            } },
        { "light bulb",
            [](QPainter &p) {
                shape(p, QColor(255, 240, 120));
                QPainterPath b;
                b.moveTo(24, 44);
                b.cubicTo(24, 34, 10, 30, 12, 18);
                b.cubicTo(14, 0, 50, 0, 52, 18);
                b.cubicTo(54, 30, 40, 34, 40, 44);
                b.closeSubpath();
                p.drawPath(b);
                shape(p, QColor(160, 160, 170));
                p.drawRoundedRect(QRectF(23, 44, 18, 14), 2, 2);
                line(p, 23, 49, 41, 49, 1.4);
                line(p, 23, 54, 41, 54, 1.4);
                p.setPen(QPen(QColor(230, 150, 20), 1.6));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(
                    QPolygonF({ { 26, 40 }, { 28, 26 }, { 32, 32 }, { 36, 26 }, { 38, 40 } }));
            } },
        { "book",
            [](QPainter &p) {
                shape(p, QColor(40, 120, 200));
                p.drawRect(QRectF(4, 14, 56, 42));
                shape(p, Qt::white, 1.6);
                p.drawPolygon(QPolygonF({ { 8, 12 }, { 32, 16 }, { 32, 52 }, { 8, 48 } }));
                p.drawPolygon(QPolygonF({ { 56, 12 }, { 32, 16 }, { 32, 52 }, { 56, 48 } }));
                p.setPen(QPen(QColor(150, 150, 160), 1.2));
                for (int y : { 24, 30, 36, 42 }) {
                    p.drawLine(QPointF(12, y - 2), QPointF(28, y + 1));
                    p.drawLine(QPointF(36, y + 1), QPointF(52, y - 2));
                }
            } },
        { "pencil",
            [](QPainter &p) {
                p.translate(32, 32);
                p.rotate(-45);
                shape(p, QColor(250, 200, 40));
                p.drawRect(QRectF(-20, -7, 36, 14));
                shape(p, QColor(240, 150, 160));
                p.drawRoundedRect(QRectF(-30, -7, 10, 14), 3, 3);
                shape(p, QColor(190, 190, 200), 1.6);
                p.drawRect(QRectF(-22, -7, 5, 14));
                shape(p, QColor(240, 210, 170));
                p.drawPolygon(QPolygonF({ { 16, -7 }, { 30, 0 }, { 16, 7 } }));
                dot(p, 27, 0, 2.5);
            } },
        { "gift",
            [](QPainter &p) {
                shape(p, QColor(60, 170, 90));
                p.drawRect(QRectF(8, 26, 48, 32));
                p.drawRect(QRectF(4, 18, 56, 10));
                shape(p, QColor(230, 40, 60), 1.6);
                p.drawRect(QRectF(28, 18, 8, 40));
                p.drawEllipse(QRectF(14, 6, 18, 12));
                p.drawEllipse(QRectF(32, 6, 18, 12));
            } },
        { "flower",
            [](QPainter &p) {
                line(p, 32, 36, 32, 62, 3, QColor(60, 150, 60));
                leaf(p, 32, 52, -150, 16);
                shape(p, QColor(240, 110, 170), 1.8);
                for (int i = 0; i < 6; ++i) {
                    const double a = i * Pi / 3;
                    p.drawEllipse(QPointF(32 + 12 * std::cos(a), 24 + 12 * std::sin(a)), 8, 8);
                }
                shape(p, QColor(255, 210, 40), 1.8);
                p.drawEllipse(QPointF(32, 24), 8, 8);
            } },
    };
    return list;
}

} // namespace

QImage cardPicture(int n)
{
    QImage image(CardPictureSize, CardPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto &list = cards();
    if (n < 1 || n > int(list.size()))
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = CardPictureSize / 64.0;
    p.scale(scale, scale);
    list[n - 1].draw(p);
    return image;
}

QImage matchNoticePicture()
{
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Two cards leaning together, a green tick over them, and the word below.
    for (auto [x, angle] : { std::pair { 26.0, -12.0 }, { 54.0, 12.0 } }) {
        p.save();
        p.translate(x, 22);
        p.rotate(angle);
        shape(p, QColor(255, 250, 235), 1.8);
        p.drawRoundedRect(QRectF(-11, -15, 22, 30), 3, 3);
        shape(p, QColor(230, 40, 70), 1.2);
        p.drawPath(heartPath(0, 0, 7));
        p.restore();
    }
    p.setPen(QPen(QColor(20, 150, 50), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({ { 30, 22 }, { 38, 31 }, { 54, 10 } }));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 90, 170));
    p.drawText(QRectF(0, 40, 80, 20), Qt::AlignCenter, QStringLiteral("Match!"));
    return image;
}

} // namespace contentgen
