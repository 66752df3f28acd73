#include "TablePrintout.h"

#include "Cordane1.h"
#include "PrintDocument.h"

#include <algorithm>
#include <utility>

using namespace pastimo;

namespace TablePrintout {

namespace {

// The frame's lines stand this far in from the paper's edges, twips.
constexpr double FrameInset = 100;
// Kept clear between a cell's text and the lines on either side of it, twips (half each side).
constexpr double CellGap = 120;
// The least room a cell is given, however the margins place it, twips.
constexpr double MinCellRoom = 720;

void printCentred(PrintDocument &doc, const QString &text, double centre)
{
    doc.setCurrentX(centre - doc.textWidth(text) / 2.0);
    doc.printText(text);
}

void printPageHeader(PrintDocument &doc, const Layout &layout, double bottom)
{
    const double w = doc.pageWidth();
    const double size = float(Cordane1::PrintFontSize);
    const double top = doc.marginTop() + 300;
    doc.setCurrentY(top);
    if (layout.gridLines) {
        doc.drawLine(100, top, w - 100, top);
        doc.drawLine(100, top, 100, bottom);
        doc.drawLine(w - 100, top, w - 100, bottom);
    }
    doc.setFontSize(size + layout.titleSizeDelta);
    printCentred(doc, layout.title, w / 2.0);
    doc.setFontSize(size + layout.dateSizeDelta);
    printCentred(doc, layout.dateLine, w / 2.0);
    if (layout.gridLines) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        for (const XPos &s : layout.separators)
            doc.drawLine(s.at(doc), y, s.at(doc), bottom);
    }
    doc.setCurrentY(doc.currentY() + layout.gapAboveHeaders);
    doc.setFontSize(size);
    const double headerY = doc.currentY();
    for (const Column &c : layout.columns) {
        doc.setCurrentY(headerY);
        printCentred(doc, c.header, c.headerCentre.at(doc));
    }
    if (layout.gridLines) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        doc.drawLine(100, bottom, w - 100, bottom);
    }
    doc.setCurrentY(doc.currentY() + layout.gapBelowHeaders);
}

// Where the column of a cell position ends on either side: the separators beside it, or the
// frame.
std::pair<double, double> columnBounds(const PrintDocument &doc, const Layout &layout, double at)
{
    double left = FrameInset;
    double right = doc.pageWidth() - FrameInset;
    for (const XPos &s : layout.separators) {
        const double x = s.at(doc);
        if (x <= at)
            left = std::max(left, x);
        else
            right = std::min(right, x);
    }
    return { left, right };
}

double cellRoom(const PrintDocument &doc, const Layout &layout, const Column &column)
{
    const double at = column.cell.at(doc);
    const auto [left, right] = columnBounds(doc, layout, at);
    const double room = column.align == Centred ? 2 * std::min(at - left, right - at) - CellGap
                                                : right - CellGap / 2 - at;
    return std::max(room, MinCellRoom);
}

// A 25-character cell is written in its 25 places, padded with blanks, when they fit in its
// column; otherwise its text alone, which wraps within the column like any other cell's.
bool paddedFits(
    const PrintDocument &doc, const Layout &layout, const Column &column, const QString &text)
{
    return column.align == Masked25
        && doc.textWidth(masked25(text)) <= cellRoom(doc, layout, column);
}

int cellLines(const PrintDocument &doc, const Layout &layout, const QStringList &cells, int c)
{
    const Column &column = layout.columns[c];
    return int(doc.wrapText(cells.value(c), cellRoom(doc, layout, column)).size());
}

void printCell(PrintDocument &doc, const Layout &layout, const QStringList &cells, int c)
{
    const Column &column = layout.columns[c];
    const QString text = cells.value(c);
    const double room = cellRoom(doc, layout, column);
    const double at = column.cell.at(doc);
    if (column.align == Centred) {
        doc.printCentredWrapped(text, at, room);
        return;
    }
    doc.setCurrentX(at);
    if (paddedFits(doc, layout, column, text))
        doc.printText(masked25(text));
    else
        doc.printWrapped(text, room);
}

} // namespace

double XPos::at(const PrintDocument &document) const
{
    return divisor > 0 ? document.pageWidth() / divisor : document.marginLeft() + fromLeftMargin;
}

QString masked25(const QString &text)
{
    return text.leftJustified(25, QLatin1Char(' '));
}

void PrintTableRows(PrintDocument &doc, const Layout &layout, const QList<QStringList> &rows)
{
    int rowsOnPage = 0;
    const auto headerIfPageTop = [&](double bottom) {
        if (doc.currentY() <= doc.marginTop() + 400) {
            printPageHeader(doc, layout, bottom);
            rowsOnPage = 0;
        }
    };
    if (rows.isEmpty()) {
        headerIfPageTop(doc.pageHeight() - doc.marginBottom());
        return;
    }
    for (qsizetype r = 0; r < rows.size();) {
        const double bottom = doc.pageHeight() - doc.marginBottom();
        const double limit = bottom - 2.0 * doc.textWidth(QStringLiteral("P"));
        headerIfPageTop(bottom);
        const QStringList &cells = rows[r];
        // A row of one line starts a new page at the limit; a row that wraps to more lines
        // also when its last line would pass the bottom of the frame.
        int lines = 1;
        for (int c = 0; c < layout.columns.size(); ++c)
            lines = std::max(lines, cellLines(doc, layout, cells, c));
        const bool passesBottom = lines > 1 && doc.currentY() + lines * doc.textHeight() > bottom;
        if ((doc.currentY() >= limit || passesBottom) && rowsOnPage > 0) {
            doc.newPage();
            doc.setCurrentY(0);
            continue; // the same row again, after the new page's header
        }
        const double rowY = doc.currentY();
        double nextY = rowY;
        for (int c = 0; c < layout.columns.size(); ++c) {
            doc.setCurrentY(rowY);
            printCell(doc, layout, cells, c);
            nextY = std::max(nextY, doc.currentY());
        }
        doc.setCurrentY(nextY);
        ++rowsOnPage;
        ++r;
    }
}

} // namespace TablePrintout
