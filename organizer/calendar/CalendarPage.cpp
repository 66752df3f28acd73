#include "CalendarPage.h"

#include "Compat.h"
#include "Host.h"
#include "PrintDocument.h"
#include "PrintFont.h"

#include <QLocale>

using namespace pastimo;

namespace CalendarPage {

namespace {

const QString PageFont = QStringLiteral("Times New Roman");
const char *const WeekdayHeaders[7] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
// Room left between the title's line and the table below it, twips.
constexpr double TitleGap = 120;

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

int DrawMonthTable(PrintDocument &doc, const CalendarMonth::Layout &layout, int numberAlignment)
{
    const int weekRows = layout.WeekRows;
    PrintTable table;
    table.columnWidths = QList<double>(7, ColumnWidth);
    table.rowHeights = QList<double>(weekRows + 1, WeekRowHeight);
    table.rowHeights[0] = HeaderHeight;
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
    const int top = CalendarMonth::tableTop(weekRows);
    doc.setCurrentY(top - TitleGap - doc.textHeight());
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
    doc.setFontSize(float(font.font.pointSizeF()));
    doc.setFontBold(font.font.bold());
    doc.setFontItalic(font.font.italic());
    doc.setFontUnderline(font.font.underline());
    doc.setFontStrikethru(font.font.strikeOut());
    doc.setTextColor(font.color);

    int day = 0;
    for (int w = 0; w < layout.WeekRows; ++w) {
        for (int d = 0; d < 7; ++d) {
            if (layout.dayAt(w, d) <= 0)
                continue;
            ++day;
            doc.setCurrentY(doc.pageHeight() / CalendarMonth::rowDivisor(layout.WeekRows, w));
            for (int line = 1; line <= CalendarMonth::LinesPerDay; ++line) {
                const QString text = month.entry(day, line).trimmed();
                if (!text.isEmpty())
                    doc.setCurrentX(doc.pageWidth() / CalendarMonth::columnDivisor(d));
                doc.printText(text);
            }
        }
    }
}

} // namespace CalendarPage
