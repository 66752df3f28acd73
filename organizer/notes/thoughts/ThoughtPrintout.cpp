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

// Breaks a line at blanks into pieces no wider than `room` (a single word wider than that
// stands alone).
QList<Piece> pieces(const PrintDocument &document, const QString &line, double room)
{
    if (document.textWidth(line) <= room)
        return { { line, false } };
    QList<Piece> result;
    QString current;
    for (const QString &word : line.split(QLatin1Char(' '))) {
        const QString tried = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && document.textWidth(tried) > room) {
            result << Piece { current, true };
            current = word;
        } else {
            current = tried;
        }
    }
    result << Piece { current, true };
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

    const double height = all.size() * document.textHeight();
    document.setCurrentY(
        (document.pageHeight() + document.marginTop() - document.marginBottom()) / 2 - height / 2);
    for (const Piece &piece : std::as_const(all)) {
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
