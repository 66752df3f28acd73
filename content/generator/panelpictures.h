// The word scrambler's panel pictures "Ap1.bmp" and "Hmm.bmp", one of which lies behind the game
// panels: letter tiles on a warm ground, and a thinking face among question marks.
#pragma once

#include <QImage>

namespace contentgen {

inline constexpr int PanelPictureWidth = 640;
inline constexpr int PanelPictureHeight = 472;

// "Ap1.bmp": scattered letter tiles on a warm, sunny ground.
QImage letterTilesPicture();
// "Hmm.bmp": a thinking face with question marks around it on a cool blue ground.
QImage thinkingFacePicture();

} // namespace contentgen
