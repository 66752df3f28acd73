#pragma once

// The to-do list as text for the clipboard: the title, the window's date line, an empty line,
// the column header and one line per row that has an item. The item and to-do date columns are
// lined up for a font: blanks follow each until the line's width reaches the column position,
// then a tab. The header and item lines end with a carriage return alone.

#include "ToDoFiles.h"

#include <QList>
#include <QString>
#include <functional>

namespace ToDoCopy {

// The width of a text in twips in the font the columns are lined up for.
using TextWidth = std::function<double(const QString &)>;

// The column positions: P1 after the widest item (at least 21 letters "n") and 10 twips,
// P2 after the widest to-do date (at least "Projected Date") and 40 twips more; whole twips.
struct Positions
{
    int p1 = 0;
    int p2 = 0;
};
Positions columnPositions(const QList<ToDoRow> &rows, const TextWidth &width);

QString copyText(const QString &dateLine, const QList<ToDoRow> &rows, const TextWidth &width);

} // namespace ToDoCopy
