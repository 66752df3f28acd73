// The Calendar Maker's page: the title centred above the table, the table's place by the
// number of weeks, the colours of the header, the Sundays and the shown day, the day numbers'
// alignment, and the entry lines under each day's number.
#include "CalendarPage.h"
#include "Cordane1.h"
#include "PrintDocument.h"
#include "PrintedText.h"

#include <QtTest>

using namespace pastimo;

namespace {

// The table's sizes on a letter page, twips: columns of 1.12 inches, a header row of half an
// inch, week rows of 1.55 inches; the table centred on the page, 8.5 inches wide.
const double ColumnWidth = 1.12 * 1440;
const double HeaderHeight = 720;
const double WeekRowHeight = 2232;
const double TableLeft = (12240 - 7 * ColumnWidth) / 2;
// One long entry under nine empty lines stays readable on letter paper: no smaller than this,
// points.
const double ReadableSize = 5;

} // namespace

class TestCalendarPage : public QObject
{
    Q_OBJECT
private:
    // The page of a month as the window draws it.
    static PrintDocument draw(const QDate &date, int alignment = CalendarPage::AlignLeft,
        const CalendarMonth *month = nullptr)
    {
        PrintDocument doc;
        const CalendarMonth::Layout layout = CalendarMonth::ShowCalendarDate(date);
        doc.startDoc();
        CalendarPage::DrawMonthTable(doc, layout, alignment);
        if (month)
            CalendarPage::PrintEntries(doc, layout, *month);
        doc.endDoc();
        return doc;
    }
    // A text of the first page; one it does not print fails the case (PrintedText.h).
    static const PrintTextRun *run(
        const PrintDocument &doc, const QString &text, const CallSite &at = CallSite::current())
    {
        return printed::printedRun(doc, text, 0, at);
    }
    static double tableTop(const PrintDocument &doc)
    {
        double top = 1e9;
        for (const PrintLine &l : doc.page(0).lines)
            top = std::min(top, std::min(l.y1, l.y2));
        return top;
    }

private slots:
    void init()
    {
        Cordane1::PrintFontName = QStringLiteral("Times New Roman");
        Cordane1::PrintFontSize = 9;
        Cordane1::PrintFontBold = false;
        Cordane1::PrintFontItalic = false;
        Cordane1::PrintFontUnderline = false;
        Cordane1::PrintFontStrikethru = false;
        Cordane1::PrintFontColor = QStringLiteral("0");
    }

    void tableByWeeks_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("title");
        QTest::newRow("4 weeks") << QDate(2015, 2, 10) << 4 << 2000.0 << "February 2015";
        QTest::newRow("5 weeks") << QDate(2007, 6, 15) << 5 << 2000.0 << "June 2007";
        QTest::newRow("6 weeks") << QDate(2016, 1, 1) << 6 << 1100.0 << "January 2016";
    }
    // The table starts at 2,000 twips, or at 1,100 for six weeks; its header row is half an
    // inch and each week 1.55 inches; the title sits centred in the line above it.
    void tableByWeeks()
    {
        QFETCH(QDate, date);
        QFETCH(int, rows);
        QFETCH(double, top);
        QFETCH(QString, title);
        const PrintDocument doc = draw(date);
        QCOMPARE(tableTop(doc), top);
        double bottom = 0;
        for (const PrintLine &l : doc.page(0).lines)
            bottom = std::max(bottom, std::max(l.y1, l.y2));
        QCOMPARE(bottom, top + HeaderHeight + rows * WeekRowHeight);
        const PrintTextRun *shownTitle = run(doc, title);
        QVERIFY(shownTitle->bold && shownTitle->italic);
        QCOMPARE(shownTitle->fontSize, 26.0);
        QVERIFY(qAbs(shownTitle->x + shownTitle->width / 2 - 12240 / 2.0) < 1);
        QVERIFY(shownTitle->y > 0);
        QVERIFY(shownTitle->y + shownTitle->height < top);
        QVERIFY(run(doc, QStringLiteral("Sun")));
        QVERIFY(run(doc, QString::number(date.daysInMonth())));
    }

    // The header row is light yellow, the Sundays light orange, the shown day light green;
    // other days white (read from the page drawn as a picture).
    void coloursOnThePicture()
    {
        // June 2007: the 15th is a Friday in the third week; the 17th is a Sunday.
        const PrintDocument doc = draw(QDate(2007, 6, 15));
        const QImage page = doc.renderPage(0, 96);
        // The pixel in the middle-bottom of a cell (clear of its number).
        auto cell = [&](int row, int column) {
            const double x = TableLeft + (column + 0.5) * ColumnWidth;
            const double y
                = row == 0 ? 2000 + 600 : 2000 + HeaderHeight + row * WeekRowHeight - 200;
            return page.pixelColor(int(x / 15), int(y / 15));
        };
        QCOMPARE(cell(0, 3), QColor(255, 255, 192));
        QCOMPARE(cell(0, 0), QColor(255, 255, 192));
        QCOMPARE(cell(3, 0), QColor(255, 224, 192));
        QCOMPARE(cell(3, 5), QColor(192, 255, 192));
        QCOMPARE(cell(3, 4), QColor(Qt::white));
        QCOMPARE(cell(1, 0), QColor(255, 224, 192));
        // The title's ink is black, centred over the page.
        bool ink = false;
        for (int x = 300; x < 516 && !ink; ++x)
            for (int y = 60; y < 132 && !ink; ++y)
                ink = page.pixelColor(x, y).lightness() < 80;
        QVERIFY(ink);
    }

    // A shown Sunday is light green too; the shown day's number is bold.
    void shownSunday()
    {
        const PrintDocument doc = draw(QDate(2007, 6, 17));
        const QImage page = doc.renderPage(0, 96);
        const double x = TableLeft + 0.5 * ColumnWidth;
        const double y = 2000 + HeaderHeight + 4 * WeekRowHeight - 200;
        QCOMPARE(page.pixelColor(int(x / 15), int(y / 15)), QColor(192, 255, 192));
        QVERIFY(run(doc, QStringLiteral("17"))->bold);
        QVERIFY(!run(doc, QStringLiteral("16"))->bold);
        QVERIFY(run(doc, QStringLiteral("16"))->italic);
    }

    // "Align Right" puts the day numbers at their cells' right edge, "Align Left" at the left.
    void numberAlignment()
    {
        const PrintDocument l = draw(QDate(2007, 6, 15), CalendarPage::AlignLeft);
        const PrintDocument r = draw(QDate(2007, 6, 15), CalendarPage::AlignRight);
        // The 1st is a Friday: column 5.
        const double cellLeft = TableLeft + 5 * ColumnWidth;
        QVERIFY(qAbs(run(l, QStringLiteral("1"))->x - cellLeft - 60) < 1);
        const PrintTextRun *one = run(r, QStringLiteral("1"));
        QVERIFY(qAbs(one->x + one->width - (cellLeft + ColumnWidth - 60)) < 1);
    }

    // Each day's lines start under its number, one line each in the print font; blank lines
    // keep their place, blanks around a text are dropped; a long text wraps within its cell,
    // and a day whose ten lines would not fit its cell takes a smaller size, so that its tenth
    // line still ends within the cell.
    void entryLines()
    {
        CalendarMonth month;
        month.EntryTyped(15, 1, QStringLiteral("  Dentist 3 pm  "));
        month.EntryTyped(15, 2, QStringLiteral("   "));
        month.EntryTyped(15, 3, QStringLiteral("Call Mum"));
        month.EntryTyped(1, 1, QStringLiteral("First"));
        const QString longEntry = QStringLiteral("A very long entry that runs far past its cell");
        month.EntryTyped(30, 10, longEntry);
        const PrintDocument doc = draw(QDate(2007, 6, 15), CalendarPage::AlignLeft, &month);
        const PrintTextRun *dentist = run(doc, QStringLiteral("Dentist 3 pm"));
        QCOMPARE(qRound(dentist->x), 8638); // Friday
        QCOMPARE(qRound(dentist->y), 7652); // third week of five
        QCOMPARE(dentist->fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(dentist->fontSize, 9.0);
        const PrintTextRun *call = run(doc, QStringLiteral("Call Mum"));
        QCOMPARE(call->y, dentist->y + 2 * dentist->height);
        QCOMPARE(qRound(run(doc, QStringLiteral("First"))->y), 3187);

        // Day 30, a Saturday in the fifth week: its cell ends at the table's right and bottom.
        const double cellRight = TableLeft + 7 * ColumnWidth;
        const double cellBottom = 2000 + HeaderHeight + 5 * WeekRowHeight;
        QStringList pieces;
        double firstY = 1e9;
        for (const PrintTextRun &r : doc.page(0).texts) {
            if (qRound(r.x) != 10243 || r.y < 12000)
                continue;
            pieces << r.text;
            firstY = std::min(firstY, r.y);
            QVERIFY(r.x + r.width <= cellRight);
            QVERIFY(r.y + r.height <= cellBottom);
            QVERIFY(r.fontSize < 9 && r.fontSize >= ReadableSize);
        }
        QVERIFY(pieces.size() > 1);
        QCOMPARE(pieces.join(QLatin1Char(' ')), longEntry);
        // Nine empty lines stand above it, in the day's smaller size.
        const PrintTextRun *first = run(doc, pieces.first());
        QVERIFY(qAbs(firstY - (15840 / 1.3065 + 9 * first->height)) < 0.01);
    }

    // A day whose lines cannot fit its cell at any size (ten lines of 32,767 letters, as many
    // as an entry line holds) prints from its first letter at the smallest size, within its
    // cell, and leaves the rest off the page; the day beside it keeps the chosen size.
    void overfullDayIsCutAtItsCell()
    {
        CalendarMonth month;
        for (int line = 1; line <= 10; ++line)
            month.EntryTyped(15, line, QString(32767, QLatin1Char('a' + line)));
        month.EntryTyped(14, 1, QStringLiteral("Swim"));
        PrintDocument doc;
        doc.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
        const CalendarMonth::Layout layout = CalendarMonth::ShowCalendarDate(QDate(2007, 6, 15));
        doc.startDoc();
        CalendarPage::DrawMonthTable(doc, layout, CalendarPage::AlignLeft);
        const int drawn = int(doc.page(0).texts.size());
        CalendarPage::PrintEntries(doc, layout, month);
        doc.endDoc();
        QCOMPARE(run(doc, QStringLiteral("Swim"))->fontSize, 9.0);
        // June 15th, 2007: a Friday (column 5) in the third week of five, between the sixth
        // and seventh column borders and below the fourth row border.
        QList<double> xs;
        QList<double> ys;
        for (const PrintLine &l : doc.page(0).lines)
            l.x1 == l.x2 ? xs << l.x1 : ys << l.y1;
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        QCOMPARE(xs.size(), 8);
        QCOMPARE(ys.size(), 7);
        const QRectF cell(QPointF(xs[5], ys[3]), QPointF(xs[6], ys[4]));
        QString printed;
        for (const PrintTextRun &r : doc.page(0).texts.mid(drawn)) {
            if (r.text == QLatin1String("Swim"))
                continue;
            QVERIFY(cell.contains(QRectF(r.x, r.y, r.width, r.height)));
            QCOMPARE(r.fontSize, 1.0);
            printed += r.text;
        }
        QVERIFY(printed.size() > 100);
        QVERIFY(QString(32767, QLatin1Char('b')).startsWith(printed));
    }
};

QTEST_MAIN(TestCalendarPage)
#include "tst_calendarpage.moc"
