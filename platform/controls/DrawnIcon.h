#pragma once

#include <QIcon>
#include <QPixmap>

#include <functional>

class QPainter;

namespace pastimo {

// Draws a picture into the square 0,0 - 32,32 of the painter's coordinates.
using IconDrawing = std::function<void(QPainter &)>;

// The picture drawn at a size in pixels, on a transparent ground.
QPixmap drawnPixmap(const IconDrawing &draw, int size);

// An icon with the picture drawn at 16, 24, 32 and 48 pixels, the sizes toolbars and lists use.
// Each of those sizes is drawn when it is first asked for (a toolbar only ever asks for one);
// any other size is taken from all four as an icon of pixmaps would, so every size looks as it
// would with all four drawn at once.
QIcon drawnIcon(IconDrawing draw);

} // namespace pastimo
