#include "ThoughtPrintout.h"

#include "PrintDocument.h"
#include "PrintFont.h"

using namespace pastimo;

namespace ThoughtPrintout {

QStringList printedLines(const QString &thought)
{
    QStringList lines = thought.split(QLatin1Char('\r'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

struct Piece
{
    QString text;
    bool fromLeftMargin = false;
};

// A line as it is printed: whole when it fits between the margins, else broken as every
// printout breaks a text (at blanks, and a word wider than the room between its letters), its
// pieces starting at the left margin.
QList<Piece> pieces(const PrintDocument &document, const QString &line, double room)
{
    if (document.textWidth(line) <= room)
        return { { line, false } };
    QList<Piece> result;
    for (const QString &piece : document.wrapText(line, room))
        result << Piece { piece, true };
    return result;
}

} // namespace

void Render(PrintDocument &document, const QString &thought)
{
    PrintFont::BeginPrintout(document);
    const double pageWidth = document.pageWidth();
    const double room = pageWidth - document.marginLeft() - document.marginRight();
    QList<Piece> all;
    for (const QString &line : printedLines(thought))
        all << pieces(document, line, room);

    // The block is centred between the top and bottom margins when it fits there; a taller one
    // starts at the top margin and goes on over as many pages as it needs, each from the top
    // margin, a line passing the bottom margin going to the next page.
    const double lineHeight = document.textHeight();
    const double top = document.marginTop();
    const double bottom = document.pageHeight() - document.marginBottom();
    const double height = all.size() * lineHeight;
    document.setCurrentY(height <= bottom - top
            ? (document.pageHeight() + top - document.marginBottom()) / 2 - height / 2
            : top);
    for (const Piece &piece : std::as_const(all)) {
        // A page takes at least one line, however tall (half a twip spares a block that just
        // fits the rounding of the sums).
        if (document.currentY() + lineHeight > bottom + 0.5 && document.currentY() > top) {
            document.newPage();
            document.setCurrentY(top);
        }
        double x = (pageWidth + document.marginLeft() - document.marginRight()) / 2
            - document.textWidth(piece.text) / 2;
        if (piece.fromLeftMargin || x < document.marginLeft())
            x = document.marginLeft();
        document.setCurrentX(x);
        document.printText(piece.text);
    }
    document.endDoc();
}

} // namespace ThoughtPrintout
