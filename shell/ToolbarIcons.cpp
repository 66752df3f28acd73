/*
 * Draws the 20 toolbar pictures in code, with shapes, paths and text in a frame whose coordinates
 * lie within about 0 to 32. paint chooses a drawing by button index and wraps it in save and
 * restore, so each drawing can change pen, brush and transform freely without leaking them to the
 * caller. pixmap and icon pass that same paint call to the drawnPixmap and drawnIcon helpers; icon
 * also keeps each result in a static cache. The Paint helpers set the pen style and font that
 * every drawing shares.
 */
#include "ToolbarIcons.h"

#include "DrawnIcon.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace ToolbarIcons {

void Paint::setPen(QPainter &p, const QColor &color, qreal width)
{
    // Round caps and joins soften the ends and corners of the short strokes these small pictures
    // are made of.
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Paint::drawText(QPainter &p, const QRectF &box, const QString &text, qreal pixelSize,
    const QColor &color, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // qRound then qMax keeps the pixel size a positive whole number: 5.5 becomes 6, and anything
    // under 0.5 becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    p.setFont(f);
    // The pen is replaced with a plain one in the text colour, so callers set their own pen again
    // after drawing text.
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

namespace {

using namespace Paint;

// A sheet of paper with a coloured band at the top, the face of the organizer pictures.
void drawPage(QPainter &p, const QRectF &r, const QColor &band)
{
    setPen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(band);
    // The band is 7 units tall with the same rounded corners, drawn over the top of the page, so
    // its bottom corners are rounded over the paper too.
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), 7), 2, 2);
}

void house(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(245, 225, 180));
    p.drawRect(QRectF(7, 15, 18, 14));
    // The roof comes after the wall so that its base at y 16 covers the wall's top edge at y 15.
    p.setBrush(Red);
    p.drawPolygon(QPolygonF({ QPointF(3, 16), QPointF(16, 4), QPointF(29, 16) }));
    p.setBrush(Wood);
    p.drawRect(QRectF(14, 20, 6, 9));
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(QRectF(9, 18, 4, 4));
}

void crosswordGrid(QPainter &p)
{
    // A 4 by 4 grid with black squares, as on a crossword.
    const bool black[4][4] = { { 0, 0, 0, 1 }, { 0, 1, 0, 0 }, { 0, 0, 0, 1 }, { 1, 0, 0, 0 } };
    setPen(p, Outline, 1.2);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            p.setBrush(black[row][col] ? Outline : Paper);
            // Cells are 6.5 units from (3, 3), so the grid spans 3 to 29; the top row's fourth
            // cell is black, which is why only the first three hold letters.
            p.drawRect(QRectF(3 + col * 6.5, 3 + row * 6.5, 6.5, 6.5));
        }
    drawText(p, QRectF(3, 3, 6.5, 6.5), QStringLiteral("A"), 5.5, Sky);
    drawText(p, QRectF(9.5, 3, 6.5, 6.5), QStringLiteral("B"), 5.5, Sky);
    drawText(p, QRectF(16, 3, 6.5, 6.5), QStringLiteral("C"), 5.5, Sky);
}

void quoteMarks(QPainter &p)
{
    // A speech bubble with large quotation marks.
    setPen(p, Outline);
    p.setBrush(QColor(225, 240, 255));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 3, 28, 20), 6, 6);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({ QPointF(8, 21), QPointF(6, 29), QPointF(15, 22) }));
    // Uniting the bubble and tail into one path draws a single outline, with no line across where
    // the tail joins the bubble.
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Sky);
    // Each mark is a dot with a curled tail hanging from its right side; the two marks sit 10
    // units apart.
    for (qreal x : { 8.5, 18.5 }) {
        p.drawEllipse(QRectF(x, 8, 6, 6));
        QPainterPath comma;
        comma.moveTo(x + 6, 11);
        comma.quadTo(x + 6, 18, x + 1, 19.5);
        comma.lineTo(x + 1, 17.5);
        comma.quadTo(x + 3.5, 16, x + 3, 12);
        comma.closeSubpath();
        p.drawPath(comma);
    }
}

void gallows(QPainter &p)
{
    setPen(p, Wood, 2.5);
    p.drawLine(QPointF(4, 29), QPointF(20, 29));
    p.drawLine(QPointF(9, 29), QPointF(9, 3));
    p.drawLine(QPointF(8, 3), QPointF(24, 3));
    // A short diagonal brace joins the post and the beam near their corner.
    p.drawLine(QPointF(9, 9), QPointF(15, 3));
    setPen(p, QColor(120, 100, 60), 1.2);
    // The rope hangs from the beam to y 8, where the figure's head starts; the head's centre is
    // (23, 11) and the body runs down to y 21.
    p.drawLine(QPointF(23, 3), QPointF(23, 8));
    setPen(p, Outline, 1.5);
    p.setBrush(Paper);
    p.drawEllipse(QRectF(20, 8, 6, 6));
    p.drawLine(QPointF(23, 14), QPointF(23, 21));
    p.drawLine(QPointF(23, 16), QPointF(19.5, 19));
    p.drawLine(QPointF(23, 16), QPointF(26.5, 19));
    p.drawLine(QPointF(23, 21), QPointF(20, 26));
    p.drawLine(QPointF(23, 21), QPointF(26, 26));
}

void ticTacToe(QPainter &p)
{
    setPen(p, Outline, 1.5);
    // Lines at 11.5 and 20.5 split the span 3 to 29 into three cells each way; the X marks fill
    // the top-left and centre cells, the O marks three corners.
    for (qreal v : { 11.5, 20.5 }) {
        p.drawLine(QPointF(v, 3), QPointF(v, 29));
        p.drawLine(QPointF(3, v), QPointF(29, v));
    }
    setPen(p, Red, 2.2);
    p.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 9.5));
    p.drawLine(QPointF(9.5, 4.5), QPointF(4.5, 9.5));
    p.drawLine(QPointF(13.5, 13.5), QPointF(18.5, 18.5));
    p.drawLine(QPointF(18.5, 13.5), QPointF(13.5, 18.5));
    setPen(p, Sky, 2.2);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(22.5, 4.5, 5, 5));
    p.drawEllipse(QRectF(22.5, 22.5, 5, 5));
    p.drawEllipse(QRectF(4.5, 22.5, 5, 5));
}

// Two playing cards, one face down and one showing the level's number.
void cards(QPainter &p, const QString &level)
{
    setPen(p, Outline);
    p.save();
    // Each card is drawn around its own centre: translate to the centre, rotate, and draw the
    // rectangle from (-8, -12), so the tilt turns the card in place; restore undoes both before
    // the next card.
    p.translate(12, 17);
    p.rotate(-14);
    p.setBrush(Sky);
    p.drawRoundedRect(QRectF(-8, -12, 16, 22), 2.5, 2.5);
    setPen(p, QColor(170, 205, 245), 1);
    p.drawRoundedRect(QRectF(-5.5, -9.5, 11, 17), 1.5, 1.5);
    p.restore();
    // The face-up card comes second so that it overlaps the face-down one.
    p.save();
    p.translate(20, 16);
    p.rotate(10);
    setPen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(-8, -12, 16, 22), 2.5, 2.5);
    // The number is drawn in the rotated frame, so it tilts with its card.
    drawText(p, QRectF(-8, -12, 16, 22), level, 14, Red);
    p.restore();
}

void letterTiles(QPainter &p)
{
    // Wooden letter tiles, out of order.
    const struct
    {
        qreal x, y, angle;
        const char *letter;
    } tiles[]
        = { { 9, 10, -12, "W" }, { 22, 11, 10, "O" }, { 11, 23, 8, "R" }, { 23, 23, -8, "D" } };
    for (const auto &t : tiles) {
        p.save();
        // Each tile is rotated about its own centre, as with the cards, and its letter turns with
        // it.
        p.translate(t.x, t.y);
        p.rotate(t.angle);
        setPen(p, QColor(110, 70, 30), 1.2);
        p.setBrush(QColor(235, 195, 130));
        p.drawRoundedRect(QRectF(-6, -6, 12, 12), 1.5, 1.5);
        drawText(p, QRectF(-6, -6, 12, 12), QString::fromLatin1(t.letter), 8.5, Outline);
        p.restore();
    }
}

void cake(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(240, 170, 200));
    p.drawRoundedRect(QRectF(4, 16, 24, 12), 2, 2);
    p.setBrush(Paper);
    QPainterPath icing;
    icing.moveTo(4, 17);
    for (int i = 0; i < 4; ++i)
        icing.quadTo(7 + i * 6, 23, 10 + i * 6, 17);
    // The path closes back along y 15 so the icing covers the cake's top edge.
    icing.lineTo(28, 15);
    icing.lineTo(4, 15);
    icing.closeSubpath();
    p.drawPath(icing);
    p.setBrush(Wood);
    p.drawRect(QRectF(2, 27.5, 28, 2));
    // Each candle is drawn with its own outline and then its flame without one; the pen must be
    // set again in each pass because the flame clears it.
    for (qreal x : { 9.0, 16.0, 23.0 }) {
        setPen(p, Outline, 1);
        p.setBrush(QColor(120, 170, 240));
        p.drawRect(QRectF(x - 1.2, 8, 2.4, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 20));
        QPainterPath flame;
        flame.moveTo(x, 2.5);
        flame.quadTo(x + 2.5, 6, x, 7.5);
        flame.quadTo(x - 2.5, 6, x, 2.5);
        p.drawPath(flame);
    }
}

void lightBulb(QPainter &p)
{
    setPen(p, QColor(230, 170, 0), 1.2);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(16, 12);
        // Rotation is in degrees, clockwise on screen, so -90 points straight up; the five rays
        // fall at -170, -130, -90, -50 and -10 degrees, each from 12 to 15 units out from (16,
        // 12).
        p.rotate(-90 + (i - 2) * 40);
        p.drawLine(QPointF(12, 0), QPointF(15, 0));
        p.restore();
    }
    setPen(p, Outline);
    p.setBrush(Yellow);
    QPainterPath bulb;
    bulb.moveTo(12, 22);
    bulb.cubicTo(12, 17, 7, 16, 7, 11);
    // A start of 180 with a sweep of -180 runs from the left point over the top to the right
    // point, giving the round upper half of the bulb.
    bulb.arcTo(QRectF(7, 3, 18, 17), 180, -180);
    bulb.cubicTo(25, 16, 20, 17, 20, 22);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(160, 160, 160));
    // Three bands under the glass make the screw base, the last one narrower.
    p.drawRect(QRectF(12, 22, 8, 3));
    p.drawRect(QRectF(12, 25, 8, 3));
    p.drawRect(QRectF(14, 28, 4, 1.5));
}

void smile(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(Yellow);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Outline);
    p.drawEllipse(QRectF(10, 10, 3.5, 4.5));
    p.drawEllipse(QRectF(18.5, 10, 3.5, 4.5));
    setPen(p, Outline, 2);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree; from -20 through a further -140 degrees the arc
    // runs along the lower part of the face, making the smile.
    p.drawArc(QRectF(8.5, 9, 15, 14), -20 * 16, -140 * 16);
}

void plannerPage(QPainter &p)
{
    // A page of the daily planner: rings at the top, ruled time lines.
    drawPage(p, QRectF(5, 5, 22, 25), QColor(90, 150, 220));
    setPen(p, QColor(120, 120, 120), 1.4);
    p.setBrush(Qt::NoBrush);
    for (qreal x : { 10.0, 16.0, 22.0 })
        p.drawLine(QPointF(x, 2), QPointF(x, 8));
    setPen(p, QColor(150, 170, 200), 1);
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(8, 15 + i * 3.3), QPointF(24, 15 + i * 3.3));
    setPen(p, Red, 1);
    p.drawLine(QPointF(12, 13), QPointF(12, 28));
}

void checklist(QPainter &p)
{
    drawPage(p, QRectF(5, 3, 22, 27), QColor(250, 230, 120));
    for (int i = 0; i < 3; ++i) {
        // Rows are 5.5 units apart from y 13, and the first two of the three boxes get a tick.
        const qreal y = 13 + i * 5.5;
        setPen(p, Outline, 1);
        p.setBrush(Paper);
        p.drawRect(QRectF(8, y - 2, 4, 4));
        setPen(p, QColor(120, 120, 120), 1.2);
        p.drawLine(QPointF(14, y), QPointF(24, y));
        if (i < 2) {
            setPen(p, Green, 1.8);
            p.drawLine(QPointF(8.5, y), QPointF(10, y + 1.8));
            p.drawLine(QPointF(10, y + 1.8), QPointF(13, y - 3));
        }
    }
}

// A calendar sheet; with `grid` the days are drawn as a grid of dots.
void calendarSheet(QPainter &p, bool grid)
{
    drawPage(p, QRectF(3, 5, 26, 24), Red);
    setPen(p, Outline, 1.5);
    for (qreal x : { 9.0, 23.0 })
        p.drawLine(QPointF(x, 3), QPointF(x, 8));
    // Without the grid only the page and its two binding rings are drawn, leaving room for other
    // content.
    if (!grid)
        return;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // The grid has 4 rows of 5 days; the day in row 2, column 3 (counted from 0) is red,
            // the marked day.
            p.setBrush(row == 2 && col == 3 ? Red : QColor(110, 110, 110));
            p.drawRect(QRectF(6 + col * 4.5, 14 + row * 3.6, 2.6, 2.2));
        }
}

void calendarQuestion(QPainter &p)
{
    calendarSheet(p, false);
    drawText(p, QRectF(3, 11, 26, 18), QStringLiteral("?"), 16, Sky);
}

void people(QPainter &p)
{
    const auto person = [&p](qreal x, qreal y, qreal scale, const QColor &shirt) {
        setPen(p, Outline, 1.2);
        p.setBrush(QColor(245, 205, 170));
        p.drawEllipse(QPointF(x, y), 4 * scale, 4 * scale);
        p.setBrush(shirt);
        QPainterPath body;
        body.moveTo(x - 8 * scale, y + 15 * scale);
        // The curve bulges upward between the two lower corners and closeSubpath adds the flat
        // bottom, giving the shoulders.
        body.cubicTo(x - 8 * scale, y + 6 * scale, x + 8 * scale, y + 6 * scale, x + 8 * scale,
            y + 15 * scale);
        body.closeSubpath();
        p.drawPath(body);
    };
    // The person further back is drawn first so the one in front at (11, 12) overlaps it.
    person(21, 9, 1.0, Green);
    person(11, 12, 1.0, Sky);
}

void speaker(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(90, 90, 100));
    p.drawPolygon(QPolygonF({ QPointF(3, 12), QPointF(9, 12), QPointF(16, 5), QPointF(16, 27),
        QPointF(9, 20), QPointF(3, 20) }));
    setPen(p, Sky, 2);
    p.setBrush(Qt::NoBrush);
    // Three arcs from -50 to +50 degrees, each on a larger rectangle, make sound waves that widen
    // to the right of the cone.
    p.drawArc(QRectF(12, 10, 10, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(11, 5, 16, 22), -50 * 16, 100 * 16);
    p.drawArc(QRectF(10, 1, 21, 30), -50 * 16, 100 * 16);
}

void globe(QPainter &p)
{
    setPen(p, Outline, 1.2);
    p.setBrush(QColor(70, 140, 220));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    QPainterPath land;
    land.moveTo(9, 8);
    land.cubicTo(14, 6, 15, 11, 12, 14);
    land.cubicTo(10, 17, 13, 21, 10, 24);
    land.cubicTo(6, 21, 5, 12, 9, 8);
    land.moveTo(19, 11);
    land.cubicTo(24, 9, 27, 13, 25, 18);
    land.cubicTo(23, 22, 19, 19, 20, 16);
    land.cubicTo(18, 15, 17, 12, 19, 11);
    // The land is filled without a pen; the meridian and the two latitude arcs then cross over it.
    p.drawPath(land);
    setPen(p, QColor(230, 240, 255), 0.9);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawArc(QRectF(5, 5, 22, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(5, 17, 22, 10), 20 * 16, 140 * 16);
    setPen(p, Outline, 1.2);
    // The rim is drawn again last so the land and grid lines do not cover the globe's edge.
    p.drawEllipse(QRectF(3, 3, 26, 26));
}

void questionMark(QPainter &p)
{
    setPen(p, QColor(20, 70, 150), 1.2);
    p.setBrush(Sky);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    drawText(p, QRectF(3, 3, 26, 26), QStringLiteral("?"), 20, Qt::white);
}

void exitDoor(QPainter &p)
{
    // An open door with an arrow leading out.
    setPen(p, Outline);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4, 3, 15, 26));
    p.setBrush(Wood);
    // The door panel is drawn over the frame and reaches below it to y 31, so it looks swung open.
    p.drawPolygon(QPolygonF({ QPointF(4, 3), QPointF(12, 6), QPointF(12, 31), QPointF(4, 29) }));
    p.setBrush(Yellow);
    p.drawEllipse(QRectF(9, 17, 2, 2));
    setPen(p, Green, 3);
    p.drawLine(QPointF(16, 16), QPointF(28, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    // The arrowhead's tip at x 31 lies beyond the shaft's end at x 28.
    p.drawPolygon(QPolygonF({ QPointF(31, 16), QPointF(25, 10.5), QPointF(25, 21.5) }));
}

} // namespace

void paint(QPainter &painter, int index)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The cases follow the order of ToolbarButtons::Index, 1 for the main menu to 20 for Exit; any
    // other index draws nothing.
    switch (index) {
    case 1:
        house(painter);
        break;
    case 2:
        crosswordGrid(painter);
        break;
    case 3:
        quoteMarks(painter);
        break;
    case 4:
        gallows(painter);
        break;
    case 5:
        ticTacToe(painter);
        break;
    case 6:
        cards(painter, QStringLiteral("1"));
        break;
    case 7:
        cards(painter, QStringLiteral("2"));
        break;
    case 8:
        letterTiles(painter);
        break;
    case 9:
        cake(painter);
        break;
    case 10:
        lightBulb(painter);
        break;
    case 11:
        smile(painter);
        break;
    case 12:
        plannerPage(painter);
        break;
    case 13:
        checklist(painter);
        break;
    case 14:
        calendarQuestion(painter);
        break;
    case 15:
        calendarSheet(painter, true);
        break;
    case 16:
        people(painter);
        break;
    case 17:
        speaker(painter);
        break;
    case 18:
        globe(painter);
        break;
    case 19:
        questionMark(painter);
        break;
    case 20:
        exitDoor(painter);
        break;
    default:
        break;
    }
    painter.restore();
}

QPixmap pixmap(int index, int size)
{
    // Not cached: each call draws the picture again at the size asked for.
    return pastimo::drawnPixmap([index](QPainter &painter) { paint(painter, index); }, size);
}

QIcon icon(int index)
{
    // Each icon is drawn once, on the first request for its index, and later calls return the
    // stored one; an index with no picture is stored too.
    static QHash<int, QIcon> made;
    auto it = made.find(index);
    if (it == made.end())
        it = made.insert(
            index, pastimo::drawnIcon([index](QPainter &painter) { paint(painter, index); }));
    return it.value();
}

} // namespace ToolbarIcons
