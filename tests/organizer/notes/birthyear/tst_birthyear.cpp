// The birth-year file and the cost table: the year list, the record of a year, the fixed
// 500-character texts, typed years, the counter colour, the copy text, the price table and the
// files that ship with the program.
#include "BirthYear.h"
#include "FailingWrites.h"
#include "FakeHost.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace BirthYear;

namespace {

// One record as the file keeps it: two texts padded with blanks, then the filler.
QByteArray recordBytes(const QByteArray &serious, const QByteArray &lighter)
{
    return serious.leftJustified(500, ' ') + lighter.leftJustified(500, ' ')
        + QByteArray(100, '\0');
}

QDir content()
{
    return QDir(qEnvironmentVariable("PASTIMO_CONTENT_DIR"));
}

} // namespace

class TestBirthYear : public QObject
{
    Q_OBJECT

private slots:
    // The year list holds 1900 to 2025, four digits each, in order.
    void yearList()
    {
        const QStringList years = yearTexts();
        QCOMPARE(years.size(), 126);
        QCOMPARE(years.first(), QStringLiteral("1900"));
        QCOMPARE(years.at(5), QStringLiteral("1905"));
        QCOMPARE(years.at(100), QStringLiteral("2000"));
        QCOMPARE(years.last(), QStringLiteral("2025"));
    }

    // Only a four-digit year from 1900 to 2025 is taken; it gives its record number.
    void typedYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("record");
        QTest::newRow("1900") << "1900" << 1;
        QTest::newRow("1999") << "1999" << 100;
        QTest::newRow("2000") << "2000" << 101;
        QTest::newRow("2025") << "2025" << 126;
        QTest::newRow("blanks around") << " 1950 " << 51;
        QTest::newRow("1899") << "1899" << 0;
        QTest::newRow("2026") << "2026" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("three digits") << "195" << 0;
        QTest::newRow("trailing letter") << "1950x" << 0;
        QTest::newRow("fraction") << "1950.5" << 0;
        QTest::newRow("sign") << "+1950" << 0;
    }
    void typedYears()
    {
        QFETCH(QString, text);
        QFETCH(int, record);
        const std::optional<int> year = parseYear(text);
        QCOMPARE(year ? recordNumber(*year) : 0, record);
    }

    // Records 1 and 126 are read at their places; a record past the end of the file, or a gap
    // of zero bytes, reads as two empty texts; trailing blanks are not shown.
    void readsRecords()
    {
        TestEnvironment env;
        QByteArray file = recordBytes("Serious 1900  ", "Lighter 1900");
        file += QByteArray(1100 * 124, '\0'); // years never written
        file += recordBytes(QByteArray(500, 'x'), "Lighter 2025");
        env.writeFile(QStringLiteral("Bhday1.FIL"), file);

        QCOMPARE(readYear(1900).SeriousSide, QStringLiteral("Serious 1900"));
        QCOMPARE(readYear(1900).LighterSide, QStringLiteral("Lighter 1900"));
        QCOMPARE(readYear(2025).SeriousSide, QString(500, QLatin1Char('x')));
        QCOMPARE(readYear(2025).LighterSide, QStringLiteral("Lighter 2025"));
        QCOMPARE(readYear(1950).SeriousSide, QString());
        QCOMPARE(readYear(1950).LighterSide, QString());
        QCOMPARE(readYear(1899).SeriousSide, QString());

        env.writeFile(QStringLiteral("Bhday1.FIL"), recordBytes("Only 1900", ""));
        QCOMPARE(readYear(2000).SeriousSide, QString());
        QCOMPARE(readYear(2000).LighterSide, QString());
    }

    // A save writes both texts, padded or cut to 500 characters, with line breaks as CR LF and
    // letters in Windows-1252; a year before it in an empty file reads as empty.
    void writesRecords()
    {
        TestEnvironment env;
        QVERIFY(
            writeYear(1902, { QStringLiteral("Pelée\nerupted"), QString(600, QLatin1Char('y')) }));
        const QByteArray file = env.readFile(QStringLiteral("Bhday1.FIL"));
        QCOMPARE(file.size(), 3 * 1100);
        const QByteArray record = file.mid(2 * 1100);
        QCOMPARE(record.left(500),
            QByteArray("Pel\xe9"
                       "e\r\nerupted")
                .leftJustified(500, ' '));
        QCOMPARE(record.mid(500, 500), QByteArray(500, 'y'));
        QCOMPARE(readYear(1902).SeriousSide, QStringLiteral("Pelée\nerupted"));
        QCOMPARE(readYear(1900).SeriousSide, QString());
        QVERIFY(!writeYear(1899, {}));
        QVERIFY(!writeYear(0, {}));
    }

    // A save that cannot be written says so and leaves the file as it was.
    void failedWriteKeepsFile()
    {
        TestEnvironment env;
        const QByteArray before = recordBytes("Kept", "Kept too");
        env.writeFile(QStringLiteral("Bhday1.FIL"), before);
        {
            FailingWrites guard(600);
            QVERIFY(!writeYear(1900, { QStringLiteral("New"), QStringLiteral("New") }));
        }
        QCOMPARE(env.readFile(QStringLiteral("Bhday1.FIL")), before);
    }

    // The counter is blue up to 480 stored characters and red above; a line break counts two.
    void counter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<qint64>("color");
        QTest::newRow("empty") << QString() << 0 << CounterBlue;
        QTest::newRow("480") << QString(480, QLatin1Char('a')) << 480 << CounterBlue;
        QTest::newRow("481") << QString(481, QLatin1Char('a')) << 481 << CounterRed;
        QTest::newRow("line break")
            << (QString(479, QLatin1Char('a')) + QLatin1Char('\n')) << 481 << CounterRed;
    }
    void counter()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(qint64, color);
        QCOMPARE(storedLength(text), length);
        QCOMPARE(counterColor(storedLength(text)), color);
    }

    // The copy names the year in three lines and keeps each text's line breaks as CR LF.
    void copyText()
    {
        QCOMPARE(clipboardText(QStringLiteral(" 1969 "), QStringLiteral("Moon\nlanding"),
                     QStringLiteral("Woodstock")),
            QStringLiteral("What was Happening During the Year 1969\r\n"
                           "On The More Serious Side of 1969\r\n"
                           "Moon\r\nlanding\r\n"
                           "\r\n"
                           "On The Lighter Side of 1969\r\n"
                           "Woodstock\r\n"));
    }

    // The chart's years, headers and widths.
    void chartLayout()
    {
        QCOMPARE(costYearText(1), QStringLiteral("1900"));
        QCOMPARE(costYearText(2), QStringLiteral("1905"));
        QCOMPARE(costYearText(3), QStringLiteral("1910"));
        QCOMPARE(costYearText(21), QStringLiteral("2000"));
        QCOMPARE(costHeader(0), QStringLiteral("Year"));
        QCOMPARE(costHeader(5), QStringLiteral("A New Home"));
        double total = 0;
        for (int c = 0; c <= 5; ++c)
            total += costColumnShare(c);
        QCOMPARE(total, 0.965);
        QCOMPARE(costColumn(21), 2);
        QCOMPARE(costRow(21), 1);
        QCOMPARE(costColumn(104), 5);
        QCOMPARE(costRow(104), 21);
    }

    // The columns take a grid's whole width, in the proportions of their shares, each within a
    // pixel of its share.
    void chartColumnWidths_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : { 543, 622, 885, 1000, 7, 0 })
            QTest::addRow("%d", width) << width;
    }
    void chartColumnWidths()
    {
        QFETCH(int, width);
        const QList<int> widths = costColumnWidths(width);
        QCOMPARE(widths.size(), 6);
        int sum = 0;
        for (int c = 0; c < widths.size(); ++c) {
            QVERIFY(widths[c] >= 0);
            QVERIFY2(qAbs(widths[c] - width * costColumnShare(c) / 0.965) <= 1.0,
                qPrintable(QStringLiteral("column %1: %2").arg(c).arg(widths[c])));
            sum += widths[c];
        }
        QCOMPARE(sum, width);
    }

    // Prices show as dollars with thousands separators and cents; other text as it stands.
    void prices_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half") << "0.5"
                              << "$0.50";
        QTest::newRow("blanks") << " 1.25 "
                                << "$1.25";
        QTest::newRow("thousands") << "169000"
                                   << "$169,000.00";
        QTest::newRow("text") << "n/a"
                              << "n/a";
    }
    void prices()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QCOMPARE(currencyText(field), shown);
    }

    // The table is read in order, quoted or not; fields past the 105th are left out, and a
    // missing or empty file gives none.
    void costFields()
    {
        TestEnvironment env;
        QCOMPARE(readCostFields(), QStringList());
        env.writeFile(QStringLiteral("Cost1.Fil"), QByteArray());
        QCOMPARE(readCostFields(), QStringList());
        QByteArray bytes = "\"0.07\",0.09\r\n";
        for (int i = 3; i <= 110; ++i)
            bytes += QByteArray::number(i) + "\r\n";
        env.writeFile(QStringLiteral("Cost1.Fil"), bytes);
        const QStringList fields = readCostFields();
        QCOMPARE(fields.size(), 105);
        QCOMPARE(fields.first(), QStringLiteral("0.07"));
        QCOMPARE(fields.at(1), QStringLiteral("0.09"));
        QCOMPARE(fields.last(), QStringLiteral("105"));
    }

    // The shipped "Bhday1.FIL" has both texts for every year from 1900 to 2025, each in
    // readable Windows-1252 text; the shipped "Cost1.Fil" has 105 prices, each run rising
    // overall from 1900 to 2000.
    void shippedFiles()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PASTIMO_CONTENT_DIR"), "PASTIMO_CONTENT_DIR not set");
        QFile years(content().filePath(QStringLiteral("Bhday1.FIL")));
        QVERIFY(years.open(QIODevice::ReadOnly));
        const QByteArray bytes = years.readAll();
        QCOMPARE(bytes.size(), 126 * 1100);
        for (int r = 0; r < 126; ++r) {
            const BirthYearRecord record = decodeRecord(bytes.mid(r * 1100, 1100));
            for (const QString &text : { record.SeriousSide, record.LighterSide }) {
                QVERIFY2(text.size() > 100, qPrintable(QString::number(1900 + r)));
                QVERIFY2(!text.contains(QLatin1Char('\n')), qPrintable(QString::number(1900 + r)));
            }
            QVERIFY(bytes.mid(r * 1100 + 1000, 100) == QByteArray(100, '\0'));
        }

        TestEnvironment env;
        QFile cost(content().filePath(QStringLiteral("Cost1.Fil")));
        QVERIFY(cost.open(QIODevice::ReadOnly));
        env.writeFile(QStringLiteral("Cost1.Fil"), cost.readAll());
        const QStringList fields = readCostFields();
        QCOMPARE(fields.size(), 105);
        for (int item = 0; item < 5; ++item) {
            bool ok1 = false;
            bool ok2 = false;
            const double first = fields.at(item * 21).toDouble(&ok1);
            const double last = fields.at(item * 21 + 20).toDouble(&ok2);
            QVERIFY(ok1 && ok2 && first > 0 && last > first);
            for (int r = 0; r < 21; ++r)
                QVERIFY(!currencyText(fields.at(item * 21 + r)).isEmpty());
        }
    }
};

QTEST_MAIN(TestBirthYear)
#include "tst_birthyear.moc"
