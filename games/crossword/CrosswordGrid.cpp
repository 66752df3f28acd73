#include "CrosswordGrid.h"

#include <algorithm>
#include <cmath>

namespace CrosswordGrid {

namespace {

// Whole twips, halves to the even neighbour, as an integer property takes a fractional value.
int nearestTwip(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

int normalizedLevel(int level)
{
    return level == 1 ? 1 : 0;
}

int columnsOf(int level)
{
    return normalizedLevel(level) == 1 ? 18 : 13;
}

int lastCellOf(int level)
{
    return normalizedLevel(level) == 1 ? 143 : 103;
}

int wholePixels(double twips)
{
    return int(std::lround(twips / 15.0)) * 15;
}

Layout layOut(int level, int frameWidth, int frameHeight, const SizeAdjust &adjust)
{
    Layout out;
    out.level = normalizedLevel(level);
    out.columns = columnsOf(out.level);
    out.lastCellIndex = lastCellOf(out.level);
    out.computeWidth = frameWidth - 300;
    out.computeHeight = frameHeight - 400;

    double cellWidth = double(out.computeWidth) / out.columns;
    // Level 1 cells are square: their height comes from the width as well. A frame stretched
    // more in width than in height (a wide screen in the full screen display) would then give
    // eight rows taller than the frame: the square is made no larger than lets the eight rows
    // stand inside the frame.
    if (out.level == 0) {
        const double tallest
            = double(frameHeight - 2 * FrameMargin - CellOverlap) / Rows + CellOverlap;
        cellWidth = std::min(cellWidth, tallest);
    }
    const double cellHeight = out.level == 1 ? double(out.computeHeight) / Rows : cellWidth;
    const double labelWidthShare = out.level == 1 ? 0.5 : 0.8;

    int left = 0;
    int top = 0;
    int column = 0;
    int w = 0;
    int h = 0;
    for (int i = 0; i < CellCount; ++i) {
        w = adjust(cellWidth);
        h = adjust(cellHeight);
        out.cells[i] = { left, top, w, h };
        out.labels[i]
            = { adjust(0.2 * w), adjust(0.3 * h), adjust(labelWidthShare * h), adjust(0.8 * h) };
        if (column == out.columns - 1) {
            column = 0;
            left = 0;
            top = nearestTwip(top + h - CellOverlap);
        } else {
            ++column;
            left = nearestTwip(left + w - CellOverlap);
        }
    }

    // The container takes in the outer border of the last column and the last row as well,
    // so the grid is closed on all four sides.
    out.container.width = out.columns * (w - CellOverlap) + CellOverlap;
    out.container.height = Rows * (h - CellOverlap) + CellOverlap;
    out.container.left = nearestTwip(frameWidth / 2.0 - out.container.width / 2.0);
    out.container.top = nearestTwip(frameHeight / 2.0 - out.container.height / 2.0);
    return out;
}

} // namespace CrosswordGrid
