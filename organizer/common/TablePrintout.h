#pragma once

// The table printout: a titled table over as many pages as it needs, every page headed by the
// title, a date line and the column headers, with optional grid lines (a frame, a line under
// the date line, a line under the headers and the column separators). Every position is a
// fraction of the page width W (W / divisor) or a distance from the left margin.
//
//     TablePrintout::Layout layout;                 // the planner's month printout
//     layout.title = "Monthly Calendar For March, 2007";
//     layout.dateLine = "As of  March 05, 2007";
//     layout.columns = { { "Day", 17, TablePrintout::Masked25, 30 },
//                        { "Time", 5, TablePrintout::Centred, 5 },
//                        { "Appointment/Activity", 1.6, TablePrintout::Left, 3.3 } };
//     layout.separators = { 8.5, 3.5 };
//     layout.gridLines = GridLinesOff == 0;
//     layout.startSize = 14;                        // the size the preview starts from
//     PrintFont::BeginPrintout(doc);
//     TablePrintout::PrintTableRows(doc, layout, rows);   // rows: one QStringList per row
//     doc.endDoc();

#include <QList>
#include <QString>
#include <QStringList>

namespace pastimo {
class PrintDocument;
}

namespace TablePrintout {

// A horizontal position: W / divisor, or (divisor 0) the left margin plus an offset.
struct XPos
{
    double divisor = 0;
    double fromLeftMargin = 0;
    double at(const pastimo::PrintDocument &document) const;
};

// How a column's cells stand.
enum CellAlign {
    Left, // left edge at the position
    Centred, // centred on the position
    Masked25 // left edge at the position, the text padded with blanks to 25 characters when
             // they fit in the column
};

struct Column
{
    QString header;
    XPos headerCentre;
    CellAlign align = Left;
    XPos cell;
};

struct Layout
{
    QString title;
    // Printed under the title at the smaller size; an empty text keeps its line empty.
    QString dateLine;
    QList<Column> columns;
    QList<XPos> separators;
    bool gridLines = true;
    double titleSizeDelta = 2;
    double dateSizeDelta = -2;
    // Space added above and below the header row, twips.
    double gapAboveHeaders = 10;
    double gapBelowHeaders = 10;
    // The size the printout's preview starts from, points: at any size its words keep at least
    // as far from the paper's edges as they stand at this one.
    double startSize = 10;
};

// The 25-character field: the text left-aligned and padded with blanks to 25 characters;
// a longer text is kept whole.
QString masked25(const QString &text);

// Prints the rows in order, each at its own Y, starting a new page (with its page header)
// when a row would start at or below the new-page limit (two widths of "P" above the bottom
// margin). Every cell's text stays within its column, between the separators (or the frame) on
// either side of its position: a text too wide for it is wrapped there at its blanks, and
// printed smaller when a word of it is wider than the column (PrintFitting), the same for every
// cell, and its row takes as many lines as its tallest cell; such a row also starts a new page
// when its last line would pass the bottom of the frame. A 25-character cell is padded with
// blanks to its 25 places when they all fit in its column. A page always takes at least one
// row, so a font so large that the page header alone reaches the limit still prints every row,
// one a page; a row taller than the room under the page header prints smaller, so that it
// stays on the page. The title, the date line and the headers keep within the frame and their
// columns at any size (PrintFitting), and no word comes nearer the paper's edges than the
// words come at the start size (PrintFitting::keptRoom). The page header comes with the first
// row; with no rows only the page header is printed. The font size is PrintFontSize.
void PrintTableRows(
    pastimo::PrintDocument &document, const Layout &layout, const QList<QStringList> &rows);

} // namespace TablePrintout
