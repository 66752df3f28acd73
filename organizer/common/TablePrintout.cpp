#include "TablePrintout.h"

#include "Cordane1.h"
#include "PrintDocument.h"
#include "PrintFitting.h"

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

// One laying out of the table: its size and the room its words keep to.
struct Pass
{
    double size;
    PrintFitting::Room kept;
};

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

void printPageHeader(PrintDocument &doc, const Layout &layout, const Pass &pass, double bottom)
{
    const double w = doc.pageWidth();
    const double size = pass.size;
    const double top = doc.marginTop() + 300;
    doc.setCurrentY(top);
    if (layout.gridLines) {
        doc.drawLine(100, top, w - 100, top);
        doc.drawLine(100, top, 100, bottom);
        doc.drawLine(w - 100, top, w - 100, bottom);
    }
    // The title and the date line keep within the frame and the margins, the headers within
    // their columns, at any size; a title made smaller keeps the date line smaller still.
    doc.setFontSize(size + layout.titleSizeDelta);
    const double titleSize
        = PrintFitting::printTitle(doc, layout.title, w / 2.0, PrintFitting::titleRoom(doc));
    doc.setFontSize(std::min(
        size + layout.dateSizeDelta, titleSize - (layout.titleSizeDelta - layout.dateSizeDelta)));
    PrintFitting::printTitle(doc, layout.dateLine, w / 2.0, PrintFitting::titleRoom(doc));
    if (layout.gridLines) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        for (const XPos &s : layout.separators)
            doc.drawLine(s.at(doc), y, s.at(doc), bottom);
    }
    doc.setCurrentY(doc.currentY() + layout.gapAboveHeaders);
    doc.setFontSize(size);
    QList<PrintFitting::Header> headers;
    for (const Column &c : layout.columns) {
        const double centre = c.headerCentre.at(doc);
        const auto [left, right] = columnBounds(doc, layout, centre);
        headers << PrintFitting::Header { c.header, centre,
            PrintFitting::within(
                { left + PrintFitting::HeaderGap / 2, right - PrintFitting::HeaderGap / 2 },
                pass.kept) };
    }
    PrintFitting::printRow(doc, headers);
    if (layout.gridLines) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        doc.drawLine(100, bottom, w - 100, bottom);
    }
    doc.setCurrentY(doc.currentY() + layout.gapBelowHeaders);
}

// The room of a cell: between the lines on either side of its position, centred on it for a
// centred cell, and within the room the printout keeps to.
PrintFitting::Room cellRoom(
    const PrintDocument &doc, const Layout &layout, const Pass &pass, const Column &column)
{
    const double at = column.cell.at(doc);
    const auto [left, right] = columnBounds(doc, layout, at);
    PrintFitting::Room room;
    if (column.align == Centred) {
        const double width = std::max(2 * std::min(at - left, right - at) - CellGap, MinCellRoom);
        room = { at - width / 2, at + width / 2 };
    } else {
        room = { at, at + std::max(right - CellGap / 2 - at, MinCellRoom) };
    }
    return PrintFitting::within(room, pass.kept);
}

// A 25-character cell is written in its 25 places, padded with blanks, when they fit in its
// column; otherwise its text alone, which wraps within the column like any other cell's.
bool paddedFits(const PrintDocument &doc, const Layout &layout, const Pass &pass,
    const Column &column, const QString &text)
{
    return column.align == Masked25
        && doc.textWidth(masked25(text))
        <= PrintFitting::roomWidth(cellRoom(doc, layout, pass, column));
}

// A row's cells with the widths of their columns.
QList<PrintFitting::Cell> rowCells(
    const PrintDocument &doc, const Layout &layout, const Pass &pass, const QStringList &cells)
{
    QList<PrintFitting::Cell> row;
    for (int c = 0; c < layout.columns.size(); ++c)
        row << PrintFitting::Cell { cells.value(c),
            PrintFitting::roomWidth(cellRoom(doc, layout, pass, layout.columns[c])) };
    return row;
}

void printCell(PrintDocument &doc, const Layout &layout, const Pass &pass, const QStringList &cells,
    int c, double size)
{
    const Column &column = layout.columns[c];
    const QString text = cells.value(c);
    const PrintFitting::Room room = cellRoom(doc, layout, pass, column);
    const double at = column.cell.at(doc);
    const double chosen = doc.fontSize();
    doc.setFontSize(size);
    if (column.align == Centred) {
        PrintFitting::printCentred(doc, text, at, room);
    } else {
        // Each line starts at the cell's place, or, where the printout keeps its words further
        // in, as far in as its first letter must stand (blanks before it leave no ink).
        const QStringList lines = paddedFits(doc, layout, pass, column, text)
            ? QStringList { masked25(text) }
            : doc.wrapText(text, PrintFitting::roomWidth(room));
        for (const QString &line : lines) {
            qsizetype blanks = 0;
            while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
                ++blanks;
            doc.setCurrentX(std::max(at, room.left - doc.textWidth(line.left(blanks))));
            doc.printText(line);
        }
    }
    doc.setFontSize(chosen);
}

// The rows laid out at the pass's size, within the room it keeps to.
void printRows(
    PrintDocument &doc, const Layout &layout, const QList<QStringList> &rows, const Pass &pass)
{
    doc.setFontSize(pass.size);
    int rowsOnPage = 0;
    const auto headerIfPageTop = [&](double bottom) {
        if (doc.currentY() <= doc.marginTop() + 400) {
            printPageHeader(doc, layout, pass, bottom);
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
        const QList<PrintFitting::Cell> fitted = rowCells(doc, layout, pass, cells);
        // A row of one line starts a new page at the limit; a row that wraps to more lines
        // also when its last line would pass the bottom of the frame.
        double height = 0;
        QList<double> sizes = PrintFitting::rowSizes(doc, fitted, PrintFitting::Unbounded, &height);
        const bool passesBottom
            = height > doc.textHeight() + 0.5 && doc.currentY() + height > bottom;
        if ((doc.currentY() >= limit || passesBottom) && rowsOnPage > 0) {
            doc.newPage();
            doc.setCurrentY(0);
            continue; // the same row again, after the new page's header
        }
        // The first row of a page, taller than the room under the page header, prints smaller.
        if (doc.currentY() + height > bottom)
            sizes = PrintFitting::rowSizes(doc, fitted, bottom - doc.currentY());
        const double rowY = doc.currentY();
        double nextY = rowY;
        for (int c = 0; c < layout.columns.size(); ++c) {
            doc.setCurrentY(rowY);
            printCell(doc, layout, pass, cells, c, sizes[c]);
            nextY = std::max(nextY, doc.currentY());
        }
        doc.setCurrentY(nextY);
        ++rowsOnPage;
        ++r;
    }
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
    const PrintFitting::Room kept = PrintFitting::keptRoom(doc, [&](PrintDocument &atStart) {
        printRows(atStart, layout, rows, { layout.startSize, PrintFitting::Anywhere });
    });
    printRows(doc, layout, rows, { float(Cordane1::PrintFontSize), kept });
}

} // namespace TablePrintout
