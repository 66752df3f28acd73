#include "CalendarPage.h"

#include "Colors.h"
#include "Host.h"
#include "PrintDocument.h"
#include "PrintFont.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace pastimo;

namespace CalendarPage {

namespace {

const QString PageFont = QStringLiteral("Times New Roman");
const char *const WeekdayHeaders[7] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
// Room left between the title's line and the table below it, twips.
constexpr double TitleGap = 120;
// The table keeps this clear of the paper's edges, twips.
constexpr double PaperClearance = 360;
// The size of the day numbers, points.
constexpr double NumberSize = 24;
// The smallest size a day's lines are made to fit their cell in, points (the smallest the page
// prints).
constexpr double SmallestEntrySize = 1;
// The page the divisors were made for: letter paper in portrait, the table centred on it.
constexpr double DesignWidth = 12240;
constexpr double DesignHeight = 15840;

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QColor headerColor()
{
    return colorFromNumber(0xC0FFFF);
}

QColor sundayColor()
{
    return colorFromNumber(0xC0E0FF);
}

QColor shownDayColor()
{
    return colorFromNumber(0xC0FFC0);
}

QString titleText(const QDate &date)
{
    return english().toString(date, QStringLiteral("MMMM yyyy"));
}

QString dateLabelText(const QDate &date)
{
    return english().toString(date, QStringLiteral("dddd - MMMM d, yyyy"));
}

TableGeometry tableGeometry(const PrintDocument &doc, int weekRows)
{
    const double w = doc.pageWidth();
    TableGeometry g;
    g.columnWidth = ColumnWidth * w / DesignWidth;
    g.top = CalendarMonth::tableTop(weekRows);
    const double rows = std::max(1, weekRows);
    g.rowHeight = std::min(
        WeekRowHeight, (doc.pageHeight() - PaperClearance - g.top - g.headerHeight) / rows);
    const double total = 7 * g.columnWidth;
    const double edge = std::min(PaperClearance, (w - total) / 2);
    const double centred
        = doc.marginLeft() + (w - doc.marginLeft() - doc.marginRight() - total) / 2;
    g.left = std::clamp(centred, edge, w - edge - total);
    return g;
}

int DrawMonthTable(PrintDocument &doc, const CalendarMonth::Layout &layout, int numberAlignment)
{
    const int weekRows = layout.WeekRows;
    const TableGeometry geometry = tableGeometry(doc, weekRows);
    PrintTable table;
    table.left = geometry.left;
    table.columnWidths = QList<double>(7, geometry.columnWidth);
    table.rowHeights = QList<double>(weekRows + 1, geometry.rowHeight);
    table.rowHeights[0] = geometry.headerHeight;
    table.fontName = PageFont;
    table.fontSize = NumberSize;
    table.italic = true;
    table.bold = false;
    table.textColor = Qt::black;
    table.alignment
        = (numberAlignment == AlignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;

    table.cells.resize(weekRows + 1);
    for (auto &row : table.cells)
        row.resize(7);
    for (int c = 0; c < 7; ++c) {
        PrintTable::Cell &header = table.cells[0][c];
        header.text = QString::fromLatin1(WeekdayHeaders[c]);
        header.bold = true;
        header.italic = false;
        header.alignment = Qt::AlignCenter;
    }
    for (int w = 0; w < weekRows; ++w)
        for (int d = 0; d < 7; ++d)
            if (const int day = layout.dayAt(w, d))
                table.cells[w + 1][d].text = QString::number(day);
    // The Sunday column, then the header row over it, then the shown day over both.
    for (int r = 1; r <= weekRows; ++r)
        table.cells[r][0].background = sundayColor();
    for (int c = 0; c < 7; ++c)
        table.cells[0][c].background = headerColor();
    PrintTable::Cell &shown = table.cells[layout.row + 1][layout.column];
    shown.bold = true;
    shown.background = shownDayColor();

    // The title, centred, in the line above the table.
    doc.setFontName(PageFont);
    doc.setTextColor(Qt::black);
    doc.setFontSize(26);
    doc.setFontBold(true);
    doc.setFontItalic(true);
    doc.setFontStrikethru(false);
    doc.setFontUnderline(false);
    const QString title = titleText(layout.date);
    const double top = geometry.top;
    doc.setCurrentY(std::max(0.0, top - TitleGap - doc.textHeight()));
    doc.setCurrentX(doc.pageWidth() / 2 - doc.textWidth(title) / 2);
    doc.printText(title);

    doc.setCurrentY(top);
    doc.addTable(table);
    return weekRows;
}

namespace {

// Where one day's lines go, twips: the left edge of each line, the top of the first, the width
// a line may take and the lowest a line may reach.
struct DayBox
{
    double x = 0;
    double top = 0;
    double room = 0;
    double bottom = 0;
};

// How far below its row's top a day number's ink reaches, twips: the cell's padding above it,
// its font's ascent and what of its digits reaches below their baseline, bold or not.
double numberInkBottom()
{
    double reach = 0;
    for (const bool bold : { false, true }) {
        const QFontMetricsF fm(
            PrintDocument::layoutFont(PageFont, NumberSize, bold, true, false, false));
        reach = std::max(
            reach, fm.ascent() + fm.tightBoundingRect(QStringLiteral("0123456789")).bottom());
    }
    return PrintTable::CellPad / 2 + reach;
}

// The lines of a day up to the last that holds a text, blanks around each removed.
QStringList dayLines(const CalendarMonth &month, int day)
{
    QStringList lines;
    for (int line = 1; line <= CalendarMonth::LinesPerDay; ++line)
        lines << month.entry(day, line).trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// How many lines of the current size stand in the box, one under the other.
int linesInBox(const PrintDocument &doc, const DayBox &box)
{
    return std::max(0, int(std::floor((box.bottom - box.top) / doc.textHeight() + 1e-9)));
}

// Whether the day's lines, broken to the box's width, all stand in the box at `size`.
bool fitsAt(PrintDocument &doc, double size, const QStringList &lines, const DayBox &box)
{
    doc.setFontSize(size);
    const int limit = linesInBox(doc, box);
    int used = 0;
    for (const QString &text : lines) {
        const QStringList pieces = doc.wrapText(text, box.room, limit - used + 1);
        used += int(pieces.size());
        if (used > limit)
            return false;
        // A line holds one letter at least, which may still be wider than the room.
        for (const QString &piece : pieces)
            if (doc.textWidth(piece) > box.room)
                return false;
    }
    return true;
}

// The size a day's lines print in: the chosen one when they fit in the box, otherwise the
// largest smaller one at which they do, in the twentieths of a point that the page's fonts
// step by, and never below the smallest size the page prints.
double fittingSize(PrintDocument &doc, double chosen, const QStringList &lines, const DayBox &box)
{
    if (fitsAt(doc, chosen, lines, box))
        return chosen;
    constexpr double steps = 20;
    int fits = int(SmallestEntrySize * steps);
    int tooBig = int(std::ceil(chosen * steps));
    if (tooBig <= fits || !fitsAt(doc, fits / steps, lines, box))
        return fits / steps;
    while (tooBig - fits > 1) {
        const int size = (fits + tooBig) / 2;
        (fitsAt(doc, size / steps, lines, box) ? fits : tooBig) = size;
    }
    return fits / steps;
}

// Prints the day's lines in the box at the document's current size, each broken to the box's
// width; what does not fit in the box is left out.
void printDay(PrintDocument &doc, const QStringList &lines, const DayBox &box)
{
    int left = linesInBox(doc, box);
    doc.setCurrentY(box.top);
    for (const QString &text : lines) {
        for (const QString &piece : doc.wrapText(text, box.room, left)) {
            if (doc.textWidth(piece) > box.room)
                return;
            doc.setCurrentX(box.x);
            doc.printText(piece);
            --left;
        }
        if (left <= 0)
            return;
    }
}

} // namespace

void PrintEntries(
    PrintDocument &doc, const CalendarMonth::Layout &layout, const CalendarMonth &month)
{
    const FontChoice font = PrintFont::choice();
    doc.setFontName(font.font.family());
    doc.setFontBold(font.font.bold());
    doc.setFontItalic(font.font.italic());
    doc.setFontUnderline(font.font.underline());
    doc.setFontStrikethru(font.font.strikeOut());
    doc.setTextColor(font.color);
    const double size = float(font.font.pointSizeF());

    const TableGeometry table = tableGeometry(doc, layout.WeekRows);
    // The column divisors place the lines in a table centred on the page; the row divisors
    // just under the day numbers of the designed rows, which a lower row keeps.
    const double pageWidth = doc.pageWidth();
    const double centredLeft = (pageWidth - 7 * table.columnWidth) / 2;
    const TableGeometry design { 0, double(CalendarMonth::tableTop(layout.WeekRows)) };
    const double underNumber = numberInkBottom();

    int day = 0;
    for (int w = 0; w < layout.WeekRows; ++w) {
        for (int d = 0; d < 7; ++d) {
            if (layout.dayAt(w, d) <= 0)
                continue;
            ++day;
            DayBox box;
            box.x = pageWidth / CalendarMonth::columnDivisor(d) + table.left - centredLeft;
            box.top = table.rowTop(w)
                + std::max(underNumber,
                    DesignHeight / CalendarMonth::rowDivisor(layout.WeekRows, w)
                        - design.rowTop(w));
            box.room = table.cellLeft(d) + table.columnWidth - PrintTable::CellPad - box.x;
            box.bottom = table.rowTop(w) + table.rowHeight - PrintTable::CellPad / 2;
            const QStringList lines = dayLines(month, day);
            doc.setFontSize(fittingSize(doc, size, lines, box));
            printDay(doc, lines, box);
        }
    }
    doc.setFontSize(size);
}

} // namespace CalendarPage
