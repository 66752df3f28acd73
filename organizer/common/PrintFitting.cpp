#include "PrintFitting.h"

#include "PrintDocument.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace pastimo;

namespace PrintFitting {

namespace {

// Sizes are lowered in half points, and never below a point.
constexpr double SizeStep = 0.5;
constexpr double SmallestSize = 1;

bool allFit(const PrintDocument &doc, const QList<Header> &headers)
{
    return std::all_of(headers.begin(), headers.end(),
        [&](const Header &h) { return doc.textWidth(h.text) <= roomWidth(h.room); });
}

// The size at which every header fits its room: the document's when they do, else the largest
// smaller one in half points. Widths grow with the size, so the first guess is the size scaled
// by the tightest room, stepped down while the rounding of the font still leaves one too wide.
// Leaves the document at that size.
double fittingSize(PrintDocument &doc, const QList<Header> &headers)
{
    const double chosen = doc.fontSize();
    if (allFit(doc, headers))
        return chosen;
    double scale = 1;
    for (const Header &h : headers)
        if (const double width = doc.textWidth(h.text); width > 0)
            scale = std::min(scale, roomWidth(h.room) / width);
    double size = std::max(SmallestSize, std::floor(chosen * scale / SizeStep) * SizeStep);
    doc.setFontSize(size);
    while (size > SmallestSize && !allFit(doc, headers)) {
        size = std::max(SmallestSize, size - SizeStep);
        doc.setFontSize(size);
    }
    return size;
}

// The left edge of something `width` wide centred on `centre`, moved into its room as far as
// it can be.
double leftEdgeIn(double centre, double width, const Room &room)
{
    return std::max(std::min(centre - width / 2.0, room.right - width), room.left);
}

// The left edge of a header centred on its place, moved into its room as far as it can be.
double placed(const PrintDocument &doc, const Header &h)
{
    return leftEdgeIn(h.centre, doc.textWidth(h.text), h.room);
}

double widestWord(const PrintDocument &doc, const QStringList &words)
{
    double widest = 0;
    for (const QString &word : words)
        widest = std::max(widest, doc.textWidth(word));
    return widest;
}

} // namespace

double wordSize(PrintDocument &document, const QString &text, double room, bool whole)
{
    const double chosen = document.fontSize();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double widest = widestWord(document, words);
    if (widest <= room)
        return chosen;
    const double smallest
        = whole ? SmallestSize : std::min(chosen, std::max(ReadableSize, chosen / 4));
    double size = std::max(smallest, std::floor(chosen * room / widest / SizeStep) * SizeStep);
    document.setFontSize(size);
    while (size > smallest && widestWord(document, words) > room) {
        size = std::max(smallest, size - SizeStep);
        document.setFontSize(size);
    }
    document.setFontSize(chosen);
    return size;
}

namespace {

// How far down a row reaches at the document's size, and the sizes of its cells.
double rowHeight(PrintDocument &doc, const QList<Cell> &cells, QList<double> &sizes)
{
    const double size = doc.fontSize();
    double height = doc.textHeight();
    sizes.clear();
    for (const Cell &c : cells) {
        sizes << wordSize(doc, c.text, c.room, c.whole);
        doc.setFontSize(sizes.last());
        height = std::max(height, double(doc.wrapText(c.text, c.room).size()) * doc.textHeight());
        doc.setFontSize(size);
    }
    return height;
}

} // namespace

QList<double> rowSizes(
    PrintDocument &document, const QList<Cell> &cells, double tallest, double *height)
{
    const double chosen = document.fontSize();
    QList<double> sizes;
    double reach = rowHeight(document, cells, sizes);
    // Down in half points while the row is too tall (the wrapping makes the height grow
    // unevenly with the size, so each size is tried).
    for (double size = chosen; reach > tallest && size > SmallestSize;) {
        size = std::max(SmallestSize, size - SizeStep);
        document.setFontSize(size);
        reach = rowHeight(document, cells, sizes);
    }
    document.setFontSize(chosen);
    if (height)
        *height = reach;
    return sizes;
}

double roomWidth(const Room &room)
{
    return std::max(0.0, room.right - room.left);
}

Room within(const Room &room, const Room &kept)
{
    return { std::max(room.left, kept.left), std::min(room.right, kept.right) };
}

Room titleRoom(const PrintDocument &document)
{
    const double w = document.pageWidth();
    return { std::max(document.marginLeft(), PaperEdge),
        std::min(w - document.marginRight(), w - PaperEdge) };
}

namespace {

// How far out the room reaches past the words' ends, so that sums rounded otherwise still find
// each word within it, twips.
constexpr double KeptSlack = 1;

// Where a text's letters stand across the page: from its first letter to the end of its last,
// the blanks around it left out.
Room wordsOf(const PrintTextRun &run)
{
    const QString inked = run.text.trimmed();
    const QFontMetricsF fm(
        PrintDocument::layoutFont(run.fontName, run.fontSize, run.bold, run.italic, false, false));
    const double left = run.x + fm.horizontalAdvance(run.text.left(run.text.indexOf(inked)));
    return { left, left + fm.horizontalAdvance(inked) };
}

} // namespace

Room keptRoom(const PrintDocument &document, const std::function<void(PrintDocument &)> &layOut)
{
    PrintDocument atStart = document;
    atStart.startDoc();
    layOut(atStart);
    Room kept = titleRoom(document);
    for (int p = 0; p < atStart.pageCount(); ++p)
        for (const PrintTextRun &run : atStart.page(p).texts) {
            if (run.text.trimmed().isEmpty())
                continue;
            const Room words = wordsOf(run);
            kept.left = std::min(kept.left, words.left - KeptSlack);
            kept.right = std::max(kept.right, words.right + KeptSlack);
        }
    return kept;
}

int printCentred(PrintDocument &document, const QString &text, double centre, const Room &room)
{
    const QStringList lines = document.wrapText(text, roomWidth(room));
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, document.textWidth(line));
    const double moved = leftEdgeIn(centre, widest, room) + widest / 2.0;
    for (const QString &line : lines) {
        document.setCurrentX(moved - document.textWidth(line) / 2.0);
        document.printText(line);
    }
    return int(lines.size());
}

double printTitle(PrintDocument &document, const QString &text, double centre, const Room &room)
{
    return printRow(document, { { text, centre, room } });
}

double printRow(PrintDocument &document, const QList<Header> &headers)
{
    const double chosen = document.fontSize();
    const double size = fittingSize(document, headers);
    const double y = document.currentY();
    double below = y;
    for (const Header &h : headers) {
        document.setCurrentY(y);
        document.setCurrentX(placed(document, h));
        document.printText(h.text);
        below = std::max(below, document.currentY());
    }
    document.setCurrentY(below);
    document.setFontSize(chosen);
    return size;
}

} // namespace PrintFitting
