#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

// The pictures of the 20 top-toolbar buttons, drawn at run time so that they are sharp at every
// size: each shows what its button does (a house for the main menu, a crossword grid, ...).
namespace ToolbarIcons {

// Draws the picture of a button (ToolbarButtonIndex 1 to 20) into the square 0,0 - 32,32 of
// the painter's coordinates; any other index draws nothing.
void paint(QPainter &painter, int index);
// The picture at a size in pixels, on a transparent ground.
QPixmap pixmap(int index, int size);
// The button's icon, with the picture drawn at the sizes toolbars and lists use.
QIcon icon(int index);

// The colours and strokes every drawn button picture shares (top and side toolbars).
namespace Paint {
inline const QColor Outline(40, 40, 40);
inline const QColor Paper(250, 250, 245);
inline const QColor Wood(150, 95, 45);
inline const QColor Sky(40, 110, 200);
inline const QColor Red(205, 40, 40);
inline const QColor Yellow(250, 205, 40);
inline const QColor Green(40, 150, 60);

// A round-capped outline pen.
void setPen(QPainter &p, const QColor &color, qreal width = 1.5);
// Text centred in a box, in the pictures' sans-serif face.
void drawText(QPainter &p, const QRectF &box, const QString &text, qreal pixelSize,
    const QColor &color, bool bold = true);
} // namespace Paint

} // namespace ToolbarIcons
