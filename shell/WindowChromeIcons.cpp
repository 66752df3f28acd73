// The pictures of the side-toolbar buttons, drawn at run time like those of the top toolbar:
// each shows what its menu command does, as the window table names it. Commands that match a
// top-toolbar button (help, exit, sound, family names) use that button's picture.
#include "DrawnIcon.h"
#include "ToolbarButtons.h"
#include "ToolbarIcons.h"
#include "WindowChrome.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace ToolbarIcons::Paint;

using Picture = SidePicture;

// Draws a rounded paper sheet. The copy, printer, worksheet and calendar pictures start from it
// and then paint over it, so whatever is drawn later covers it.
void page(QPainter &p, const QRectF &r)
{
    setPen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(r, 2, 2);
}

void palette(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(235, 205, 160));
    QPainterPath board;
    board.addEllipse(QRectF(3, 5, 26, 22));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(17, 17, 7, 6));
    // Subtracting the thumb ellipse from the board leaves a real hole in the path, so the icon's
    // background shows through instead of a painted-over spot.
    p.drawPath(board.subtracted(thumb));
    const QColor dabs[] = { Red, Yellow, Green, Sky };
    const QPointF at[] = { { 9, 12 }, { 15, 9 }, { 22, 11 }, { 9, 19 } };
    // The bound of 4 must match both the dabs and at arrays; each dab i takes colour dabs[i] at
    // point at[i].
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 2.8, 2.8);
    }
}

void textColor(QPainter &p)
{
    drawText(p, QRectF(4, 1, 24, 22), QStringLiteral("A"), 20, Outline);
    setPen(p, Outline, 1);
    p.setBrush(Red);
    p.drawRect(QRectF(5, 24, 22, 5));
}

void grid(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(QRectF(4, 4, 24, 24));
    setPen(p, Outline, 1);
    // For i = 1 to 3, the lines fall at 10, 16 and 22. That splits the 24-pixel square from 4 to
    // 28 into four 6-pixel columns and rows.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(4 + 6 * i, 4), QPointF(4 + 6 * i, 28));
        p.drawLine(QPointF(4, 4 + 6 * i), QPointF(28, 4 + 6 * i));
    }
}

void check(QPainter &p)
{
    setPen(p, Green, 4);
    p.drawPolyline(QPolygonF({ QPointF(5, 17), QPointF(12, 25), QPointF(27, 7) }));
}

void eye(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(Paper);
    QPainterPath lid;
    lid.moveTo(3, 16);
    // The two quadratic curves run from the left corner (3,16) to the right one (29,16) and back,
    // bending toward 16,3 and 16,29, which closes the lid shape. The iris and then the pupil are
    // drawn over it, in that order, so each sits on the one before.
    lid.quadTo(16, 3, 29, 16);
    lid.quadTo(16, 29, 3, 16);
    p.drawPath(lid);
    p.setBrush(Sky);
    p.drawEllipse(QPointF(16, 16), 5, 5);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(16, 16), 2, 2);
}

void bulb(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(Yellow);
    p.drawEllipse(QRectF(8, 3, 16, 16));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(12, 19, 8, 8));
    setPen(p, Outline, 1);
    p.drawLine(QPointF(12, 22), QPointF(20, 22));
    p.drawLine(QPointF(12, 25), QPointF(20, 25));
}

void eraser(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(QColor(240, 150, 170));
    p.drawPolygon(QPolygonF({ QPointF(4, 20), QPointF(16, 8), QPointF(28, 16), QPointF(16, 28) }));
    p.setBrush(Sky);
    // The second polygon shares the corners (4,20) and (16,28) with the first, so it repaints only
    // the lower end of the eraser as a band of another colour.
    p.drawPolygon(QPolygonF({ QPointF(4, 20), QPointF(10, 14), QPointF(22, 22), QPointF(16, 28) }));
}

void copy(QPainter &p)
{
    page(p, QRectF(4, 3, 16, 20));
    // The second sheet is drawn after the first so that it overlaps it. The ruled lines at y = 14,
    // 18 and 22 stay within its x range of 12 to 28, so they appear only on the front sheet.
    page(p, QRectF(12, 9, 16, 20));
    setPen(p, Outline, 1);
    for (int y = 14; y <= 24; y += 4)
        p.drawLine(QPointF(15, y), QPointF(25, y));
}

void printer(QPainter &p)
{
    page(p, QRectF(9, 3, 14, 10));
    setPen(p, Outline);
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    // The order gives the depth. The body covers the lower part of the top sheet, and the lower
    // sheet, from y 19 to 29, is drawn over the body's bottom edge.
    page(p, QRectF(9, 19, 14, 10));
    p.setBrush(Green);
    p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
}

void worksheet(QPainter &p)
{
    page(p, QRectF(6, 3, 20, 26));
    setPen(p, Outline, 1);
    // There are five rows, at y = 9, 13, 17, 21 and 25. Each has a 3-pixel box whose top sits 2
    // pixels above the row line, then a line beside the box.
    for (int y = 9; y <= 25; y += 4) {
        p.drawRect(QRectF(9, y - 2, 3, 3));
        p.drawLine(QPointF(14, y), QPointF(23, y));
    }
}

void magnifier(QPainter &p)
{
    setPen(p, Outline, 3);
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    setPen(p, Outline, 2);
    p.setBrush(QColor(200, 230, 250));
    p.drawEllipse(QPointF(13, 13), 8, 8);
}

void font(QPainter &p)
{
    drawText(p, QRectF(0, 2, 20, 26), QStringLiteral("A"), 22, Outline);
    drawText(p, QRectF(14, 8, 18, 22), QStringLiteral("a"), 16, Sky);
}

void calendar(QPainter &p)
{
    page(p, QRectF(4, 5, 24, 23));
    setPen(p, Outline);
    p.setBrush(Red);
    p.drawRect(QRectF(4, 5, 24, 6));
    setPen(p, Outline, 1);
    // The 3 by 4 day boxes fall at x = 7, 12.5, 18 and 23.5 and at y = 14, 18.5 and 23, below the
    // red header band.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(7 + 5.5 * c, 14 + 4.5 * r, 2.5, 2.5));
}

void insertRow(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(3, 4, 18, 24));
    setPen(p, Outline, 1);
    for (int y = 10; y <= 22; y += 6)
        p.drawLine(QPointF(3, y), QPointF(21, y));
    // A green plus centred at 25,16 is drawn to the right of the ruled sheet.
    setPen(p, Green, 3);
    p.drawLine(QPointF(25, 10), QPointF(25, 22));
    p.drawLine(QPointF(19, 16), QPointF(31, 16));
}

void dot(QPainter &p)
{
    setPen(p, Outline);
    p.setBrush(Sky);
    p.drawEllipse(QPointF(16, 16), 8, 8);
}

void paint(QPainter &p, Picture picture)
{
    // Antialiasing is set once here, before any picture draws, so every picture function inherits
    // it.
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Palette:
        palette(p);
        break;
    case Picture::TextColor:
        textColor(p);
        break;
    case Picture::Grid:
        grid(p);
        break;
    case Picture::Check:
        check(p);
        break;
    case Picture::Eye:
        eye(p);
        break;
    case Picture::Bulb:
        bulb(p);
        break;
    case Picture::Eraser:
        eraser(p);
        break;
    case Picture::Copy:
        copy(p);
        break;
    case Picture::Printer:
        printer(p);
        break;
    case Picture::Worksheet:
        worksheet(p);
        break;
    case Picture::Magnifier:
        magnifier(p);
        break;
    case Picture::Font:
        font(p);
        break;
    case Picture::CalendarPage:
        calendar(p);
        break;
    case Picture::InsertRow:
        insertRow(p);
        break;
    case Picture::Dot:
        dot(p);
        break;
    // These cases draw nothing, because sideToolbarIcon returns before it ever makes a drawn
    // picture for them.
    case Picture::None:
    case Picture::Help:
    case Picture::Exit:
    case Picture::Sound:
    case Picture::FamilyNames:
        break;
    }
}

} // namespace

QIcon sideToolbarIcon(SidePicture picture)
{
    // Pictures shared with the top toolbar reuse that toolbar's icon. None yields a null QIcon, so
    // the button shows no picture.
    switch (picture) {
    case SidePicture::None:
        return {};
    case SidePicture::Help:
        return ToolbarIcons::icon(ToolbarButtons::Help);
    case SidePicture::Exit:
        return ToolbarIcons::icon(ToolbarButtons::Exit);
    case SidePicture::Sound:
        return ToolbarIcons::icon(ToolbarButtons::SoundInformation);
    case SidePicture::FamilyNames:
        return ToolbarIcons::icon(ToolbarButtons::FamilyNamesEntry);
    default:
        break;
    }
    // The function-local cache lives for the whole program run and is keyed by the enum's int
    // value. Each drawn picture is therefore made on its first request only, and later calls
    // return the stored icon.
    static QHash<int, QIcon> made;
    auto it = made.find(int(picture));
    // On a miss, insert returns an iterator to the new entry, so the single return below serves
    // both the hit and the miss. The lambda captures picture by value.
    if (it == made.end())
        it = made.insert(int(picture),
            pastimo::drawnIcon([picture](QPainter &painter) { paint(painter, picture); }));
    return it.value();
}
