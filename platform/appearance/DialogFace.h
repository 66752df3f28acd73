#pragma once

#include <QFont>

namespace pastimo {

// The dialog face "MS Sans Serif": a sans-serif face of Arial's metrics stands in, so text fits
// the room the windows' layouts give it.
QFont msSansSerifFont(qreal points = 8.25, bool bold = false);

} // namespace pastimo
