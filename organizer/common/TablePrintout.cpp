#include "TablePrintout.h"

#include "Cordane1.h"
#include "PrintDocument.h"

using namespace pastimo;

namespace TablePrintout {

namespace {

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
        if (doc.currentY() >= limit && rowsOnPage > 0) {
            doc.newPage();
            doc.setCurrentY(0);
            continue; // the same row again, after the new page's header
        }
        const double rowY = doc.currentY();
        const QStringList &cells = rows[r];
        double nextY = rowY;
        for (qsizetype c = 0; c < layout.columns.size(); ++c) {
            const Column &column = layout.columns[c];
            const QString text = cells.value(c);
            doc.setCurrentY(rowY);
            switch (column.align) {
            case Left:
                doc.setCurrentX(column.cell.at(doc));
                doc.printText(text);
                break;
            case Masked25:
                doc.setCurrentX(column.cell.at(doc));
                doc.printText(masked25(text));
                break;
            case Centred:
                printCentred(doc, text, column.cell.at(doc));
                break;
            }
            nextY = doc.currentY();
        }
        doc.setCurrentY(nextY);
        ++rowsOnPage;
        ++r;
    }
}

} // namespace TablePrintout
