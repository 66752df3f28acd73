#include "PlannerPrintouts.h"

#include "Cordane1.h"
#include "PrintDocument.h"
#include "PrintFont.h"

#include <QLocale>

using namespace pastimo;

namespace PlannerPrintouts {

namespace {

void printCentred(PrintDocument &doc, const QString &text, double centre)
{
    doc.setCurrentX(centre - doc.textWidth(text) / 2.0);
    doc.printText(text);
}

struct DayColumns
{
    double timeCentre;
    double textCentre; // the "Appointment/Activity" header
    double textLeft;
};

// Title, an empty line, the headers underlined; returns with the fonts as the rows use them.
void printDayHead(PrintDocument &doc, const QString &title, const QList<DayColumns> &pairs)
{
    const double size = float(Cordane1::PrintFontSize);
    const double w = doc.pageWidth();
    doc.setFontSize(size + 2);
    doc.printText(QString());
    printCentred(doc, title, w / 2.0);
    doc.setFontSize(size - 2);
    doc.printText(QString());
    doc.setFontUnderline(true);
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontSize(size);
    const double headerY = doc.currentY();
    for (const DayColumns &p : pairs) {
        doc.setCurrentY(headerY);
        printCentred(doc, QStringLiteral("Time"), p.timeCentre);
        doc.setCurrentY(headerY);
        printCentred(doc, QStringLiteral("Appointment/Activity"), p.textCentre);
    }
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontUnderline(false);
    doc.setFontUnderline(Cordane1::PrintFontUnderline);
    doc.setFontStrikethru(Cordane1::PrintFontStrikethru);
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
    const double w = document.pageWidth();
    const DayColumns one { w / 10, w / 3, w / 6 };
    printDayHead(document, dayTitle(shown).trimmed(), { one });
    for (int i = 0; i < Rows; ++i) {
        if (day.times[i].isEmpty() && day.texts[i].isEmpty())
            continue;
        const double y = document.currentY();
        printCentred(document, day.times[i], one.timeCentre);
        document.setCurrentY(y);
        document.setCurrentX(one.textLeft);
        document.printText(day.texts[i]);
    }
    document.endDoc();
}

void RenderDayTwoColumns(PrintDocument &document, const QDate &shown, const DayRows &day)
{
    PrintFont::BeginPrintout(document, false);
    const double w = document.pageWidth();
    const DayColumns left { w / 20, w / 3.55, w / 9 };
    const DayColumns right { w / 1.85, w / 1.3, w / 1.65 };
    printDayHead(document, dayTitle(shown), { left, right });
    for (int j = 0; j < 7; ++j) {
        if (day.times[j].isEmpty() && day.texts[j].isEmpty() && day.times[j + 7].isEmpty()
            && day.texts[j + 7].isEmpty())
            continue;
        const double y = document.currentY();
        double below = y;
        const auto cell = [&](const QString &text, double x, bool centred) {
            document.setCurrentY(y);
            if (centred) {
                printCentred(document, text, x);
            } else {
                document.setCurrentX(x);
                document.printText(text);
            }
            below = document.currentY();
        };
        cell(day.times[j], left.timeCentre, true);
        cell(day.texts[j], left.textLeft, false);
        cell(day.times[j + 7], right.timeCentre, true);
        cell(day.texts[j + 7], right.textLeft, false);
        document.setCurrentY(below);
    }
    document.endDoc();
    Cordane1::RestorePointer();
}

} // namespace PlannerPrintouts
