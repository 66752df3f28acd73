#pragma once

#include <QRect>

namespace pastimo {

// Twips (1/1440 inch) to screen pixels at 96 dpi, 15 twips a pixel, and back.
constexpr int twipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}
constexpr int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

// A rectangle given in twips, in pixels.
constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}

} // namespace pastimo
