#pragma once

// Auto Size: the largest whole point size, reached in steps of one point from the size the
// preview's font has, at which a test line of `letters` letters "n" is not wider than the page
// (the page margins are set to 0 first, and stay 0).
//
//     PrintFontSize = AutoSize::fit(preview->document(), 114, [] { qApp->processEvents(); });

#include <functional>

namespace pastimo {
class PrintDocument;
}

namespace AutoSize {

// The sizes the stepping keeps to, so it always ends.
inline constexpr double MinSize = 1;
inline constexpr double MaxSize = 500;

// Steps a size from `start`: up while the line fits with room, then down until it fits, at
// most two passes, never outside MinSize..MaxSize and never on after a step that changes
// nothing. `width(size)` measures the test line; `between` runs after each step.
double stepSize(double start, double pageWidth, const std::function<double(double)> &width,
    const std::function<void()> &between = {});

// The document's margins set to 0, then its font size stepped for the test line; the whole
// part of the size reached is returned and left as the document's font size.
int fit(pastimo::PrintDocument &document, int letters, const std::function<void()> &between = {});

} // namespace AutoSize
