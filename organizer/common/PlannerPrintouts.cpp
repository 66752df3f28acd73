#include "PlannerPrintouts.h"

#include "Cordane1.h"
#include "PrintDocument.h"
#include "PrintFitting.h"
#include "PrintFont.h"

#include <QLocale>

#include <algorithm>

using namespace pastimo;

namespace PlannerPrintouts {

namespace {

// The headers of one time column and its text column.
struct DayColumns
{
    double timeCentre;
    double textCentre; // the "Appointment/Activity" header
    double textLeft;
    // Where the headers may stand: the time header up to the text column, the text header
    // from the text column's left edge to its right end.
    PrintFitting::Room timeRoom;
    PrintFitting::Room textRoom;
};

// Title, an empty line, the headers underlined, at the printout's size; returns with the
// fonts as the rows use them. The title and the headers keep to the paper and clear of each
// other at any size.
void printDayHead(
    PrintDocument &doc, double size, const QString &title, const QList<DayColumns> &pairs)
{
    const double w = doc.pageWidth();
    doc.setFontSize(size + 2);
    doc.printText(QString());
    PrintFitting::printTitle(doc, title, w / 2.0, PrintFitting::titleRoom(doc));
    doc.setFontSize(size - 2);
    doc.printText(QString());
    doc.setFontUnderline(true);
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontSize(size);
    QList<PrintFitting::Header> headers;
    for (const DayColumns &p : pairs)
        headers << PrintFitting::Header { QStringLiteral("Time"), p.timeCentre, p.timeRoom }
                << PrintFitting::Header { QStringLiteral("Appointment/Activity"), p.textCentre,
                       p.textRoom };
    PrintFitting::printRow(doc, headers);
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontUnderline(false);
    doc.setFontUnderline(Cordane1::PrintFontUnderline);
    doc.setFontStrikethru(Cordane1::PrintFontStrikethru);
}

// Kept clear between a text and the next column, twips.
constexpr double CellGap = 120;
// The least room a text is given, twips.
constexpr double MinRoom = 720;

// The room of a time centred on `centre` that stays clear of `left` and `right`, and within
// the room the printout keeps to.
PrintFitting::Room centredRoom(
    double centre, double left, double right, const PrintFitting::Room &kept)
{
    const double half
        = std::max(MinRoom, 2 * std::min(centre - left, right - centre) - CellGap) / 2;
    return PrintFitting::within({ centre - half, centre + half }, kept);
}

// Where a free text starting at `from` ends: at the right margin, or, when the margin leaves
// less than an inch, an inch on (not past the paper's edge less 100 twips); never past the
// room the printout keeps to.
double rightEnd(const PrintDocument &doc, double from, const PrintFitting::Room &kept)
{
    return std::min(kept.right,
        std::max(
            doc.pageWidth() - doc.marginRight(), std::min(doc.pageWidth() - 100, from + 1440)));
}

struct DayCell
{
    QString text;
    double at; // the centre of a centred text, the left edge of another
    PrintFitting::Room room;
    bool centred;
};

// One line of the day: its cells side by side from the same Y, each wrapped within its room at
// its size (smaller than the printout's when a word of it would not fit; a time shrinks rather
// than break), the next line below the tallest. A line that would pass the bottom margin goes
// to a new page, unless it stands at the top of its page already; a line taller than a page
// prints smaller, so that it fits.
void printDayLine(PrintDocument &doc, const QList<DayCell> &cells)
{
    QList<PrintFitting::Cell> fitted;
    for (const DayCell &c : cells)
        fitted << PrintFitting::Cell { c.text, PrintFitting::roomWidth(c.room), c.centred };
    const double bottom = doc.pageHeight() - doc.marginBottom();
    double height = 0;
    QList<double> sizes = PrintFitting::rowSizes(doc, fitted, PrintFitting::Unbounded, &height);
    if (doc.currentY() > doc.marginTop() && doc.currentY() + height > bottom) {
        doc.newPage();
        doc.setCurrentY(doc.marginTop());
    }
    if (doc.currentY() + height > bottom)
        sizes = PrintFitting::rowSizes(doc, fitted, bottom - doc.currentY());
    const double chosen = doc.fontSize();
    const double y = doc.currentY();
    double below = y;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const DayCell &c = cells[i];
        doc.setFontSize(sizes[i]);
        doc.setCurrentY(y);
        if (c.centred) {
            PrintFitting::printCentred(doc, c.text, c.at, c.room);
        } else {
            doc.setCurrentX(c.at);
            doc.printWrapped(c.text, PrintFitting::roomWidth(c.room));
        }
        below = std::max(below, doc.currentY());
    }
    doc.setFontSize(chosen);
    doc.setCurrentY(below);
}

// The day in one column at `size`, its words within `kept`.
void layOutDayOneColumn(PrintDocument &document, const QDate &shown, const DayRows &day,
    double size, const PrintFitting::Room &kept)
{
    document.setFontSize(size);
    const double w = document.pageWidth();
    DayColumns one { w / 10, w / 3, w / 6, {}, {} };
    const double textEnd = rightEnd(document, one.textLeft, kept);
    one.timeRoom = PrintFitting::within(
        { PrintFitting::PaperEdge, one.textLeft - PrintFitting::HeaderGap }, kept);
    one.textRoom = { one.textLeft, std::min(textEnd, w - PrintFitting::PaperEdge) };
    printDayHead(document, size, dayTitle(shown).trimmed(), { one });
    const PrintFitting::Room timeRoom = centredRoom(one.timeCentre, 0, one.textLeft, kept);
    const PrintFitting::Room textRoom { one.textLeft, textEnd };
    for (int i = 0; i < Rows; ++i) {
        if (day.times[i].isEmpty() && day.texts[i].isEmpty())
            continue;
        printDayLine(document,
            { { day.times[i], one.timeCentre, timeRoom, true },
                { day.texts[i], one.textLeft, textRoom, false } });
    }
}

// The day in two column pairs at `size`, its words within `kept`.
void layOutDayTwoColumns(PrintDocument &document, const QDate &shown, const DayRows &day,
    double size, const PrintFitting::Room &kept)
{
    document.setFontSize(size);
    const double w = document.pageWidth();
    DayColumns left { w / 20, w / 3.55, w / 9, {}, {} };
    DayColumns right { w / 1.85, w / 1.3, w / 1.65, {}, {} };
    // The right-hand times stand in a column as wide on the left of their centre as on the
    // right; the left-hand texts end before it.
    const double rightTimesLeft = 2 * right.timeCentre - right.textLeft;
    const double rightTextEnd = rightEnd(document, right.textLeft, kept);
    left.timeRoom = PrintFitting::within(
        { PrintFitting::PaperEdge, left.textLeft - PrintFitting::HeaderGap }, kept);
    left.textRoom = { left.textLeft, rightTimesLeft - PrintFitting::HeaderGap };
    right.timeRoom = { rightTimesLeft, right.textLeft - PrintFitting::HeaderGap };
    right.textRoom = { right.textLeft, std::min(rightTextEnd, w - PrintFitting::PaperEdge) };
    printDayHead(document, size, dayTitle(shown), { left, right });
    const PrintFitting::Room leftTimeRoom = centredRoom(left.timeCentre, 0, left.textLeft, kept);
    const PrintFitting::Room leftTextRoom { left.textLeft, rightTimesLeft - CellGap };
    const PrintFitting::Room rightTimeRoom
        = centredRoom(right.timeCentre, rightTimesLeft, right.textLeft, kept);
    const PrintFitting::Room rightTextRoom { right.textLeft, rightTextEnd };
    for (int j = 0; j < 7; ++j) {
        if (day.times[j].isEmpty() && day.texts[j].isEmpty() && day.times[j + 7].isEmpty()
            && day.texts[j + 7].isEmpty())
            continue;
        printDayLine(document,
            { { day.times[j], left.timeCentre, leftTimeRoom, true },
                { day.texts[j], left.textLeft, leftTextRoom, false },
                { day.times[j + 7], right.timeCentre, rightTimeRoom, true },
                { day.texts[j + 7], right.textLeft, rightTextRoom, false } });
    }
}

} // namespace

QString monthName(int month)
{
    return QLocale::c().standaloneMonthName(month, QLocale::LongFormat);
}

QString dayTitle(const QDate &date)
{
    return QStringLiteral("Appointments/Activities For %1 %2, %3")
        .arg(monthName(date.month()))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

TablePrintout::Layout monthLayout(const QDate &shown, const QDate &today, bool gridLines)
{
    using namespace TablePrintout;
    Layout layout;
    layout.title = QStringLiteral("Monthly Calendar For %1, %2")
                       .arg(monthName(shown.month()))
                       .arg(shown.year(), 4, 10, QLatin1Char('0'));
    layout.dateLine
        = QStringLiteral("As of  ") + QLocale::c().toString(today, QStringLiteral("MMMM dd, yyyy"));
    layout.columns = { { QStringLiteral("Day"), { 17 }, Masked25, { 30 } },
        { QStringLiteral("Time"), { 5 }, Centred, { 5 } },
        { QStringLiteral("Appointment/Activity"), { 1.6 }, Left, { 3.3 } } };
    layout.separators = { { 8.5 }, { 3.5 } };
    layout.gridLines = gridLines;
    layout.startSize = MonthSize;
    return layout;
}

void RenderGridPrintout(PrintDocument &document, const QDate &shown,
    const QList<QStringList> &monthRows, bool gridLines, const QDate &today)
{
    PrintFont::BeginPrintout(document, true);
    TablePrintout::PrintTableRows(document, monthLayout(shown, today, gridLines), monthRows);
    document.endDoc();
    Cordane1::RestorePointer();
}

void RenderDayOneColumn(PrintDocument &document, const QDate &shown, const DayRows &day)
{
    PrintFont::BeginPrintout(document, false);
    const PrintFitting::Room kept = PrintFitting::keptRoom(document, [&](PrintDocument &atStart) {
        layOutDayOneColumn(atStart, shown, day, DaySize, PrintFitting::Anywhere);
    });
    layOutDayOneColumn(document, shown, day, float(Cordane1::PrintFontSize), kept);
    document.endDoc();
}

void RenderDayTwoColumns(PrintDocument &document, const QDate &shown, const DayRows &day)
{
    PrintFont::BeginPrintout(document, false);
    const PrintFitting::Room kept = PrintFitting::keptRoom(document, [&](PrintDocument &atStart) {
        layOutDayTwoColumns(atStart, shown, day, DaySize, PrintFitting::Anywhere);
    });
    layOutDayTwoColumns(document, shown, day, float(Cordane1::PrintFontSize), kept);
    document.endDoc();
    Cordane1::RestorePointer();
}

} // namespace PlannerPrintouts
