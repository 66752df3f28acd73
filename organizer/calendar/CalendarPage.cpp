#include "CalendarPage.h"

#include "Compat.h"
#include "Host.h"
#include "PrintDocument.h"
#include "PrintFont.h"

#include <QLocale>

#include <algorithm>

using namespace pastimo;

namespace CalendarPage {

namespace {

const QString PageFont = QStringLiteral("Times New Roman");
const char *const WeekdayHeaders[7] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
// Room left between the title's line and the table below it, twips.
constexpr double TitleGap = 120;
// The table keeps this clear of the paper's edges, twips.
constexpr double PaperClearance = 360;
// An entry line keeps this clear of its cell's right side (as the day numbers do), and half of
// it of the cell's bottom, twips.
constexpr double EntryPad = 60;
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
    table.fontSize = 24;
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

    int day = 0;
    for (int w = 0; w < layout.WeekRows; ++w) {
        for (int d = 0; d < 7; ++d) {
            if (layout.dayAt(w, d) <= 0)
                continue;
            ++day;
            const double x = pageWidth / CalendarMonth::columnDivisor(d) + table.left - centredLeft;
            const double y = table.rowTop(w)
                + (DesignHeight / CalendarMonth::rowDivisor(layout.WeekRows, w) - design.rowTop(w));
            const double room = table.cellLeft(d) + table.columnWidth - EntryPad - x;
            const double height = table.rowTop(w) + table.rowHeight - EntryPad / 2 - y;

            // The lines up to the last that holds a text.
            QStringList lines;
            for (int line = 1; line <= CalendarMonth::LinesPerDay; ++line)
                lines << month.entry(day, line).trimmed();
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            const auto fits = [&] {
                qsizetype count = 0;
                for (const QString &text : std::as_const(lines))
                    count += doc.wrapText(text, room).size();
                return double(count) * doc.textHeight() <= height;
            };
            doc.setFontSize(size);
            for (double s = size; s > MinEntrySize && !fits();) {
                s = std::max(MinEntrySize, s - 0.5);
                doc.setFontSize(s);
            }
            doc.setCurrentY(y);
            for (const QString &text : std::as_const(lines)) {
                doc.setCurrentX(x);
                doc.printWrapped(text, room);
            }
        }
    }
    doc.setFontSize(size);
}

} // namespace CalendarPage
