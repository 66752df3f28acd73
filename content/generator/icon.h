// The program's icon: a crossword letter tile "P" with a die, on a blue rounded square.
#pragma once

#include <QImage>

namespace contentgen {

// The icon drawn at size x size pixels, with a transparent surround.
QImage programIcon(int size);

} // namespace contentgen
