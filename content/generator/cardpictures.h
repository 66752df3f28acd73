// The matching game's pictures: the 50 card faces "MCard1.png" to "MCard50.png" (fruit,
// animals and everyday things, each in its own colours and shape, clear at card size) and the
// match notice "MNotice.png".
#pragma once

#include <QImage>
#include <QString>

namespace contentgen {

inline constexpr int CardPictureCount = 50;
inline constexpr int CardPictureSize = 64;

// Card picture n (1 to 50) on a transparent ground.
QImage cardPicture(int n);
// The notice shown after a match: two cards with a tick and "Match!".
QImage matchNoticePicture();

} // namespace contentgen
