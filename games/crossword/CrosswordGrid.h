#pragma once

#include <array>
#include <functional>

// The crossword grid's layout for its two levels: cell positions and sizes, the letter labels
// inside the cells, and the grid container sized to the cells and centred in the grid frame.
// Every figure is in twips.
namespace CrosswordGrid {

inline constexpr int CellCount = 144;
inline constexpr int Rows = 8;
// Neighbouring cells overlap by one border.
inline constexpr int CellOverlap = 15;
// The least room kept between the grid and the grid frame's edges.
inline constexpr int FrameMargin = 120;

// The columns and the last cell of a level (0 = Level 1, 1 = Level 2).
int columnsOf(int level);
int lastCellOf(int level);
// 1 lays out Level 2; any other value Level 1.
int normalizedLevel(int level);

struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

struct Layout
{
    int level = 0;
    int columns = 13;
    int lastCellIndex = 103;
    // The container's size the cells are computed from (frame less 300 by 400).
    int computeWidth = 0;
    int computeHeight = 0;
    // The container as laid out around the cells with their outer borders, centred in the frame.
    Rect container;
    std::array<Rect, CellCount> cells;
    // Letter label of each cell, relative to its cell.
    std::array<Rect, CellCount> labels;
};

// How a cell control keeps a size set in twips: the size it reports afterwards.
using SizeAdjust = std::function<int(double twips)>;
// Screen controls keep whole pixels: the nearest multiple of 15 twips.
int wholePixels(double twips);

// Lays out the 144 cells for a level in a grid frame of the given size. Cells go row by row;
// each advance steps by the cell size less the overlap. At Level 1 the cells are square, as
// wide as the columns allow unless the eight rows would then not stand inside the frame, and
// cells 104 to 143 continue in rows 9 to 12, outside the container.
Layout layOut(int level, int frameWidth, int frameHeight, const SizeAdjust &adjust = wholePixels);

} // namespace CrosswordGrid
