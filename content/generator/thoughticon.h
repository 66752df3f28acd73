// The icon of the humorous thoughts window ("2.ico"): a laughing face in a thought bubble.
#pragma once

#include <QImage>

namespace contentgen {

// The icon drawn at size x size pixels, with a transparent surround.
QImage humorousThoughtsIcon(int size);

} // namespace contentgen
