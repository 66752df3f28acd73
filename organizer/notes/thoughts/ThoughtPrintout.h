#pragma once

#include <QString>
#include <QStringList>

namespace pastimo {
class PrintDocument;
}

// The printout of the thoughts window: the thought alone on the page in the shared print font,
// each line centred between the side margins and the whole block centred between the top and
// bottom margins. No title, date or footer.
namespace ThoughtPrintout {

// The lines of a thought as they are printed: a carriage return ends a line, two in a row
// leave an empty line, one at the very end adds none.
QStringList printedLines(const QString &thought);

// Draws the thought on a new document in the shared print font. A line wider than the space
// between the margins is broken at blanks, a word wider than that space between its letters,
// and its pieces start at the left margin. A thought taller than the space between the top and
// bottom margins starts at the top margin and goes on over further pages.
void Render(pastimo::PrintDocument &document, const QString &thought);

} // namespace ThoughtPrintout
