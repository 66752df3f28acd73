#pragma once

#include <QIcon>
#include <QPixmap>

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

} // namespace ToolbarIcons
