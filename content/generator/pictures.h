// The background pictures "WP1.jpg" to "WP16.jpg": calm scenes and patterns that text can sit on.
#pragma once

#include <QImage>

namespace contentgen {

inline constexpr int PictureCount = 16;
inline constexpr int PictureWidth = 1024;
inline constexpr int PictureHeight = 768;

// Background picture n (1 to PictureCount), drawn the same way every time.
QImage backgroundPicture(int n);

} // namespace contentgen
