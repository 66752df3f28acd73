// The planner's printouts and the table printout: titles, headers, columns and page breaks at
// the positions worked out from the page width, titles and headers fitted to the paper at large
// sizes; and Auto Size.

#include "AutoSize.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "PlannerPrintouts.h"
#include "PrintDocument.h"
#include "PrintFont.h"
#include "PrintedText.h"

#include <QTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

using printed::printedRun;

double centreOf(const PrintTextRun *r)
{
    return r->x + r->width / 2.0;
}

void setFont(double size)
{
    PrintFontName = QStringLiteral("Times New Roman");
    PrintFontSize = size;
    PrintFontBold = PrintFontItalic = PrintFontUnderline = PrintFontStrikethru = false;
    PrintFontColor = QStringLiteral("0");
}

QList<QStringList> monthRows(int days, int perDay)
{
    QList<QStringList> rows;
    for (int d = 1; d <= days; ++d)
        for (int i = 0; i < perDay; ++i)
            rows << QStringList { i == 0 ? QStringLiteral("%1 Fri").arg(d) : QString(),
                QStringLiteral("9:%1 AM").arg(i, 2, 10, QLatin1Char('0')),
                QStringLiteral("Entry %1-%2").arg(d).arg(i) };
    return rows;
}

// A test's program folder with the print font at the given size.
struct Env : TestEnvironment
{
    explicit Env(double size = 14) { setFont(size); }
};

} // namespace

class TestPrintouts : public QObject
{
    Q_OBJECT
private slots:
    // The month printout: title two points larger and centred, the date line with a two-digit
    // day, the headers at W/17, W/5 and W/1.6, the cells at W/30, centred on W/5 and at W/3.3,
    // and the grid lines.
    void monthPage()
    {
        Env env;
        PrintDocument doc;
        QList<QStringList> rows
            = { { QStringLiteral("5 Mon"), QStringLiteral("9:30 AM"), QStringLiteral("Dentist") } };
        PlannerPrintouts::RenderGridPrintout(
            doc, QDate(2007, 3, 20), rows, true, QDate(2007, 3, 5));
        QCOMPARE(doc.pageCount(), 1);
        const double w = doc.pageWidth();
        const PrintTextRun *title
            = printedRun(doc, QStringLiteral("Monthly Calendar For March, 2007"));
        QCOMPARE(title->fontSize, 16.0);
        QCOMPARE(title->y, doc.marginTop() + 300);
        QVERIFY(qAbs(centreOf(title) - w / 2) < 0.5);
        const PrintTextRun *date = printedRun(doc, QStringLiteral("As of  March 05, 2007"));
        QCOMPARE(date->fontSize, 12.0);
        QCOMPARE(date->y, title->y + title->height);
        const PrintTextRun *day = printedRun(doc, QStringLiteral("Day"));
        const PrintTextRun *time = printedRun(doc, QStringLiteral("Time"));
        const PrintTextRun *appt = printedRun(doc, QStringLiteral("Appointment/Activity"));
        QCOMPARE(day->y, date->y + date->height + 10);
        QCOMPARE(time->y, day->y);
        QVERIFY(qAbs(centreOf(day) - w / 17) < 0.5);
        QVERIFY(qAbs(centreOf(time) - w / 5) < 0.5);
        QVERIFY(qAbs(centreOf(appt) - w / 1.6) < 0.5);
        // The 25 places' blanks would pass the column's separator: the label stands alone.
        const PrintTextRun *label = printedRun(doc, QStringLiteral("5 Mon"));
        QCOMPARE(label->x, w / 30);
        QCOMPARE(label->y, day->y + day->height + 10);
        QVERIFY(qAbs(centreOf(printedRun(doc, QStringLiteral("9:30 AM"))) - w / 5) < 0.5);
        QCOMPARE(printedRun(doc, QStringLiteral("Dentist"))->x, w / 3.3);
        // Frame (3), line under the date (1), separators (2), line under the headers and the
        // bottom border (2).
        QCOMPARE(doc.page(0).lines.size(), 8);
        const double a = doc.pageHeight() - doc.marginBottom();
        QCOMPARE(doc.page(0).lines[3].y1, date->y + date->height);
        QCOMPARE(doc.page(0).lines[4].x1, w / 8.5);
        QCOMPARE(doc.page(0).lines[4].y2, a);

        PlannerPrintouts::RenderGridPrintout(
            doc, QDate(2007, 3, 20), rows, false, QDate(2007, 3, 5));
        QVERIFY(doc.page(0).lines.isEmpty());
    }

    // A row that would start at or below the new-page limit goes to the next page after that
    // page's header; every row is printed once, in order.
    void pageBreaks()
    {
        Env env;
        PrintDocument doc;
        const QList<QStringList> rows = monthRows(31, 14);
        PlannerPrintouts::RenderGridPrintout(doc, QDate(2007, 3, 1), rows, true, QDate(2007, 3, 5));
        QVERIFY(doc.pageCount() > 5);
        QStringList printed;
        const double a = doc.pageHeight() - doc.marginBottom();
        for (int p = 0; p < doc.pageCount(); ++p) {
            const QString title = QStringLiteral("Monthly Calendar For March, 2007");
            VERIFY_FOUND(printed::textRun(doc, title, p),
                QStringLiteral("\"%1\" on page %2").arg(title).arg(p + 1));
            PrintDocument measure;
            measure.setFontSize(14);
            const double limit = a - 2 * measure.textWidth(QStringLiteral("P"));
            for (const PrintTextRun &r : doc.page(p).texts) {
                if (r.text.startsWith(QLatin1String("Entry"))) {
                    printed << r.text;
                    QVERIFY(r.y < limit);
                }
            }
        }
        QCOMPARE(printed.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(printed[i], rows[i][2]);
    }

    // A font so large that the page header fills the page still prints every row, one a page
    // (its text broken within its column).
    void hugeFontEnds()
    {
        Env env(200);
        PrintDocument doc;
        PlannerPrintouts::RenderGridPrintout(
            doc, QDate(2007, 3, 1), monthRows(3, 1), true, QDate(2007, 3, 5));
        QCOMPARE(doc.pageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            QString text; // the text column, its pieces joined
            for (const PrintTextRun &r : doc.page(p).texts)
                if (qAbs(r.x - doc.pageWidth() / 3.3) < 0.5)
                    text += r.text;
            QCOMPARE(text.remove(QLatin1Char(' ')), QStringLiteral("Entry%1-0").arg(p + 1));
        }
    }

    // A month without entries prints the header with its one empty row.
    void emptyMonth()
    {
        Env env;
        PrintDocument doc;
        PlannerPrintouts::RenderGridPrintout(
            doc, QDate(2008, 2, 1), { QStringList { "", "", "" } }, false, QDate(2007, 3, 5));
        QCOMPARE(doc.pageCount(), 1);
        for (const QString &text : { QStringLiteral("Monthly Calendar For February, 2008"),
                 QStringLiteral("Appointment/Activity") })
            VERIFY_FOUND(printed::textRun(doc, text), QStringLiteral("\"%1\"").arg(text));
    }

    // The day in one column: title of that day's year, headers at W/10 and W/3, a line for
    // each filled row, the text at W/6.
    void dayOneColumn()
    {
        Env env;
        PrintDocument doc;
        PlannerPrintouts::DayRows day;
        day.times[3] = QStringLiteral("9:30 AM");
        day.texts[3] = QStringLiteral("Dentist");
        day.texts[10] = QStringLiteral("Call home");
        PlannerPrintouts::RenderDayOneColumn(doc, QDate(2009, 3, 5), day);
        const double w = doc.pageWidth();
        const PrintTextRun *title
            = printedRun(doc, QStringLiteral("Appointments/Activities For March 5, 2009"));
        QCOMPARE(title->fontSize, 16.0);
        QVERIFY(qAbs(centreOf(title) - w / 2) < 0.5);
        const PrintTextRun *time = printedRun(doc, QStringLiteral("Time"));
        QVERIFY(time->underline);
        QVERIFY(qAbs(centreOf(time) - w / 10) < 0.5);
        QVERIFY(
            qAbs(centreOf(printedRun(doc, QStringLiteral("Appointment/Activity"))) - w / 3) < 0.5);
        const PrintTextRun *dentist = printedRun(doc, QStringLiteral("Dentist"));
        QCOMPARE(dentist->x, w / 6);
        QVERIFY(!dentist->underline);
        QCOMPARE(printedRun(doc, QStringLiteral("9:30 AM"))->y, dentist->y);
        const PrintTextRun *call = printedRun(doc, QStringLiteral("Call home"));
        QCOMPARE(call->y, dentist->y + dentist->height);
        QCOMPARE(doc.page(0).texts.size(), 1 + 2 + 3);
    }

    // The day in two columns: rows 3 and 10 share one line, left and right; a line is printed
    // when only the right pair is filled.
    void dayTwoColumns()
    {
        Env env;
        PrintDocument doc;
        PlannerPrintouts::DayRows day;
        day.texts[3] = QStringLiteral("Left");
        day.texts[10] = QStringLiteral("Right");
        day.times[12] = QStringLiteral("5:00 PM");
        PlannerPrintouts::RenderDayTwoColumns(doc, QDate(2007, 3, 5), day);
        const double w = doc.pageWidth();
        const PrintTextRun *left = printedRun(doc, QStringLiteral("Left"));
        const PrintTextRun *right = printedRun(doc, QStringLiteral("Right"));
        QCOMPARE(left->x, w / 9);
        QCOMPARE(right->x, w / 1.65);
        QCOMPARE(left->y, right->y);
        const PrintTextRun *five = printedRun(doc, QStringLiteral("5:00 PM"));
        QVERIFY(qAbs(centreOf(five) - w / 1.85) < 0.5);
        QCOMPARE(five->y, left->y + left->height);
        int times = 0;
        for (const PrintTextRun &r : doc.page(0).texts)
            times += r.text == QLatin1String("Time");
        QCOMPARE(times, 2);
    }

    // A title wider than the room between the margins prints at the largest size, in half
    // points, at which it fits there, centred on the page; the day's headers keep the size
    // chosen while they fit their columns, "Time" moved in to end before the texts and to start
    // no nearer the paper's edge than the day's time stands at ten points (the size the day's
    // preview starts from), and otherwise shrink together to the largest size at which each
    // fits. The month's headers keep within their columns.
    void titleAndHeadersFit_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("titleShrinks");
        QTest::addColumn<bool>("headersShrink");
        QTest::newRow("14 pt") << 14.0 << false << false;
        QTest::newRow("36 pt") << 36.0 << true << true;
        QTest::newRow("40 pt") << 40.0 << true << true;
        QTest::newRow("72 pt") << 72.0 << true << true;
    }
    void titleAndHeadersFit()
    {
        QFETCH(double, size);
        QFETCH(bool, titleShrinks);
        QFETCH(bool, headersShrink);
        Env env(size);
        PrintDocument doc;
        PlannerPrintouts::DayRows day;
        day.times[0] = QStringLiteral("9:30 AM");
        day.texts[0] = QStringLiteral("Dentist");
        PlannerPrintouts::RenderDayOneColumn(doc, QDate(2026, 12, 16), day);
        const double w = doc.pageWidth();
        const PrintTextRun *title
            = printedRun(doc, QStringLiteral("Appointments/Activities For December 16, 2026"));
        const double room = w - doc.marginLeft() - doc.marginRight();
        QVERIFY(title->width <= room);
        QVERIFY(qAbs(centreOf(title) - w / 2) < 0.5);
        if (titleShrinks) {
            QVERIFY(title->fontSize < size + 2);
            PrintDocument measure;
            measure.setFontSize(title->fontSize + 0.5);
            QVERIFY(measure.textWidth(title->text) > room);
        } else {
            QCOMPARE(title->fontSize, size + 2);
        }
        const PrintTextRun *time = printedRun(doc, QStringLiteral("Time"));
        const PrintTextRun *appt = printedRun(doc, QStringLiteral("Appointment/Activity"));
        QCOMPARE(time->fontSize, appt->fontSize);
        QCOMPARE(time->y, appt->y);
        PrintDocument atTen;
        atTen.setFontSize(10);
        const double timeLeft = w / 10 - atTen.textWidth(QStringLiteral("9:30 AM")) / 2;
        QVERIFY(time->x >= timeLeft - 1); // a twip to spare for rounding
        QVERIFY(time->x + time->width <= w / 6 - 120);
        QVERIFY(appt->x >= w / 6);
        QVERIFY(appt->x + appt->width <= w - doc.marginRight());
        if (headersShrink) {
            QVERIFY(time->fontSize < size);
            PrintDocument measure;
            measure.setFontSize(time->fontSize + 0.5);
            QVERIFY(measure.textWidth(time->text) > w / 6 - 120 - timeLeft
                || measure.textWidth(appt->text) > w - doc.marginRight() - w / 6);
        } else {
            QCOMPARE(time->fontSize, size);
        }

        // The month's date line stays four points below its title, however small the title
        // has to be; each header stands between the lines of its column.
        PlannerPrintouts::RenderGridPrintout(doc, QDate(2026, 9, 1),
            { { QStringLiteral("30 Wed"), QStringLiteral("9:30 AM"), QStringLiteral("Dentist") } },
            true, QDate(2026, 9, 30));
        const PrintTextRun *monthTitle
            = printedRun(doc, QStringLiteral("Monthly Calendar For September, 2026"));
        const PrintTextRun *date = printedRun(doc, QStringLiteral("As of  September 30, 2026"));
        QVERIFY(monthTitle->width <= room);
        QCOMPARE(date->fontSize, std::min(size - 2, monthTitle->fontSize - 4));
        const QList<double> lines { 100, w / 8.5, w / 3.5, w - 100 };
        const QStringList headers { QStringLiteral("Day"), QStringLiteral("Time"),
            QStringLiteral("Appointment/Activity") };
        for (int c = 0; c < 3; ++c) {
            const PrintTextRun *h = printedRun(doc, headers[c]);
            QVERIFY2(h->x > lines[c] && h->x + h->width < lines[c + 1], qPrintable(h->text));
        }
    }

    // Auto Size: the largest whole size at which 76 (month) or 114 (day) letters "n" fit the
    // page width, whether it starts below or above; the margins are 0 afterwards.
    void autoSize_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<double>("start");
        QTest::newRow("76 up") << 76 << 8.0;
        QTest::newRow("76 down") << 76 << 40.0;
        QTest::newRow("114 up") << 114 << 10.0;
        QTest::newRow("114 down") << 114 << 72.0;
    }
    void autoSize()
    {
        QFETCH(int, letters);
        QFETCH(double, start);
        PrintDocument doc;
        doc.setFontSize(start);
        const int size = AutoSize::fit(doc, letters);
        QCOMPARE(doc.marginLeft(), 0.0);
        QCOMPARE(doc.marginBottom(), 0.0);
        const QString line(letters, QLatin1Char('n'));
        doc.setFontSize(size);
        QVERIFY(doc.textWidth(line) <= doc.pageWidth());
        doc.setFontSize(size + 1);
        QVERIFY(doc.textWidth(line) > doc.pageWidth());
        QVERIFY(size > 5 && size < 30);
    }

    // The stepping always ends: a width that never changes, or a line that never fits.
    void autoSizeEnds()
    {
        QCOMPARE(AutoSize::stepSize(10, 1000, [](double) { return 10.0; }), AutoSize::MaxSize);
        QCOMPARE(AutoSize::stepSize(10, 1000, [](double) { return 5000.0; }), AutoSize::MinSize);
        QCOMPARE(AutoSize::stepSize(10, 1000, [](double s) { return s * 100; }), 10.0);
    }

    // The printer font is seeded from the reference box: the dialog face gives Times New Roman
    // at the default size; another face is kept when the printer takes it; a refused face
    // falls back to Times New Roman, and without a printer to Courier.
    void seedPrintFont()
    {
        TestEnvironment env;
        PrintFontSize = 22;
        QFont dialogFace(QStringLiteral("MS Sans Serif"));
        dialogFace.setBold(true);
        PrintFont::SeedPrintFont(dialogFace, 10);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        QCOMPARE(PrintFontSize, 10.0);
        QVERIFY(PrintFontBold);
        PrintFontSize = 22;
        PrintFont::SeedPrintFont(QFont(QStringLiteral("Arial")), 14);
        QCOMPARE(PrintFontName, QStringLiteral("Arial"));
        QCOMPARE(PrintFontSize, 22.0);
        env.host.refusedPrinterFonts << QStringLiteral("Arial");
        PrintFont::SeedPrintFont(QFont(QStringLiteral("Arial")), 14);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        env.host.noPrinter = true;
        PrintFont::SeedPrintFont(QFont(QStringLiteral("MS Sans Serif")), 14);
        QCOMPARE(PrintFontName, QStringLiteral("Courier"));
    }
};

QTEST_MAIN(TestPrintouts)
#include "tst_printouts.moc"
