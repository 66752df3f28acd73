// The Date Function's rules without widgets: the weekday of any date of the range, the day
// that gives way when month and year disagree, the walk down of a picked day, the year box,
// and the printout's lines.
#include "DateFunction.h"

#include <QtTest>

class TestDateFunction : public QObject
{
    Q_OBJECT
private slots:
    void weekdayAcrossTheRange_data();
    void weekdayAcrossTheRange();
    void listsHoldTheirEntries();
    void monthNamesAreExact();
    void correctedDay_data();
    void correctedDay();
    void walkDown_data();
    void walkDown();
    void walkDownStopsWithoutAUsableYear_data();
    void walkDownStopsWithoutAUsableYear();
    void yearEntry_data();
    void yearEntry();
    void withYearKeepsAValidDay();
    void printoutLines();
};

// The weekday shown for a date is the calendar's weekday, from the first to the last day.
void TestDateFunction::weekdayAcrossTheRange_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("first day") << QDate(1753, 1, 1) << "Monday";
    QTest::newRow("1900 no leap day before") << QDate(1900, 2, 28) << "Wednesday";
    QTest::newRow("1900 no leap day after") << QDate(1900, 3, 1) << "Thursday";
    QTest::newRow("2000 leap day") << QDate(2000, 2, 29) << "Tuesday";
    QTest::newRow("June 18, 2007") << QDate(2007, 6, 18) << "Monday";
    QTest::newRow("last day") << QDate(2500, 12, 31) << "Friday";
}

void TestDateFunction::weekdayAcrossTheRange()
{
    QFETCH(QDate, date);
    QFETCH(QString, weekday);
    // The date as the boxes hold it forms the same date again.
    const QDate formed
        = DateFunction::formDate(DateFunction::monthNumber(DateFunction::monthText(date)),
            DateFunction::dayText(date), DateFunction::yearText(date));
    QCOMPARE(formed, date);
    QCOMPARE(DateFunction::weekdayText(formed), weekday);
    QCOMPARE(DateFunction::weekdayText(formed),
        QLocale(QLocale::English).dayName(date.dayOfWeek(), QLocale::LongFormat));
}

// The year list runs 1753 to 2500 (748 entries) and the day list 1 to 31.
void TestDateFunction::listsHoldTheirEntries()
{
    const QStringList years = DateFunction::yearTexts();
    QCOMPARE(years.size(), 748);
    QCOMPARE(years.first(), QStringLiteral("1753"));
    QCOMPARE(years.last(), QStringLiteral("2500"));
    const QStringList days = DateFunction::dayTexts();
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.first(), QStringLiteral("1"));
    QCOMPARE(days.last(), QStringLiteral("31"));
}

// Only a month name written exactly as the list has it names a month.
void TestDateFunction::monthNamesAreExact()
{
    QCOMPARE(DateFunction::monthNumber(QStringLiteral("January")), 1);
    QCOMPARE(DateFunction::monthNumber(QStringLiteral("December")), 12);
    QCOMPARE(DateFunction::monthNumber(QStringLiteral("february")), 0);
    QCOMPARE(DateFunction::monthNumber(QStringLiteral("Feb")), 0);
    QCOMPARE(DateFunction::monthNumber(QString()), 0);
}

// When month and year disagree with the day, the day gives way.
void TestDateFunction::correctedDay_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("expected");
    QTest::newRow("April 31") << 4 << 31 << "2007" << 30;
    QTest::newRow("November 31") << 11 << 31 << "2007" << 30;
    QTest::newRow("June 30 stays") << 6 << 30 << "2007" << 30;
    QTest::newRow("January 31 stays") << 1 << 31 << "2007" << 31;
    QTest::newRow("February 31 leap") << 2 << 31 << "2008" << 29;
    QTest::newRow("February 30 common") << 2 << 30 << "2007" << 28;
    QTest::newRow("February 29 common") << 2 << 29 << "2007" << 28;
    QTest::newRow("February 29 in 2100") << 2 << 29 << "2100" << 28;
    QTest::newRow("February 29 in 2000") << 2 << 29 << "2000" << 29;
    QTest::newRow("February 29 in 1900") << 2 << 29 << "1900" << 28;
    QTest::newRow("February 28 stays") << 2 << 28 << "2007" << 28;
    QTest::newRow("partly typed year") << 2 << 31 << "20" << 29;
    QTest::newRow("letters for a year") << 2 << 10 << "ab" << 10;
}

void TestDateFunction::correctedDay()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, year);
    QFETCH(int, expected);
    QCOMPARE(DateFunction::correctedDay(month, day, year), expected);
}

// A picked day the month lacks walks down to the month's last day.
void TestDateFunction::walkDown_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("date");
    QTest::newRow("February 31, 2007") << 2 << 31 << "2007" << QDate(2007, 2, 28);
    QTest::newRow("February 31, 2008") << 2 << 31 << "2008" << QDate(2008, 2, 29);
    QTest::newRow("February 30, 2000") << 2 << 30 << "2000" << QDate(2000, 2, 29);
    QTest::newRow("February 29, 1900") << 2 << 29 << "1900" << QDate(1900, 2, 28);
    QTest::newRow("September 31") << 9 << 31 << "2500" << QDate(2500, 9, 30);
    QTest::newRow("a day the month has") << 3 << 15 << "1753" << QDate(1753, 3, 15);
}

void TestDateFunction::walkDown()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, year);
    QFETCH(QDate, date);
    const DateFunction::DayPick pick = DateFunction::walkDownDay(month, day, year);
    QCOMPARE(pick.date, date);
    QCOMPARE(pick.day, date.day());
}

// A year box without a usable year ends the walk at day 1 with no date, never looping on.
void TestDateFunction::walkDownStopsWithoutAUsableYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::newRow("two digits") << "20";
    QTest::newRow("three digits") << "200";
    QTest::newRow("letters") << "abcd";
    QTest::newRow("empty") << "";
    QTest::newRow("before 1753") << "1752";
    QTest::newRow("digits then letters") << "20x7";
}

void TestDateFunction::walkDownStopsWithoutAUsableYear()
{
    QFETCH(QString, year);
    const DateFunction::DayPick pick = DateFunction::walkDownDay(2, 31, year);
    QVERIFY(!pick.date.isValid());
    QCOMPARE(pick.day, 31);
}

// A typed year acts at its fourth character: below 1753 and above 2500 are refused.
void TestDateFunction::yearEntry_data()
{
    using E = DateFunction::YearEntry;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry");
    QTest::newRow("empty") << "" << int(E::Incomplete);
    QTest::newRow("two digits") << "20" << int(E::Incomplete);
    QTest::newRow("three digits") << "200" << int(E::Incomplete);
    QTest::newRow("1752") << "1752" << int(E::BelowMinimum);
    QTest::newRow("1753") << "1753" << int(E::Accept);
    QTest::newRow("2500") << "2500" << int(E::Accept);
    QTest::newRow("2501") << "2501" << int(E::AboveMaximum);
    QTest::newRow("9999") << "9999" << int(E::AboveMaximum);
    QTest::newRow("four letters") << "abcd" << int(E::BelowMinimum);
    QTest::newRow("digits then letters") << "20ab" << int(E::BelowMinimum);
    QTest::newRow("leading digits count") << "199x" << int(E::BelowMinimum);
}

void TestDateFunction::yearEntry()
{
    QFETCH(QString, text);
    QFETCH(int, entry);
    QCOMPARE(int(DateFunction::classifyYear(text)), entry);
}

// Moving a date to the limit year keeps its day, February 29 becoming the 28th.
void TestDateFunction::withYearKeepsAValidDay()
{
    QCOMPARE(DateFunction::withYear(QDate(2600, 5, 17), 2500), QDate(2500, 5, 17));
    QCOMPARE(DateFunction::withYear(QDate(2504, 2, 29), 2500), QDate(2500, 2, 28));
    QCOMPARE(DateFunction::withYear(QDate(1600, 2, 29), 1753), QDate(1753, 2, 28));
}

// The printout's title, date line and footer lines read as the user expects them.
void TestDateFunction::printoutLines()
{
    QCOMPARE(DateFunction::printTitle(), QStringLiteral("Calandar Function Printout"));
    QCOMPARE(
        DateFunction::printDateLine(QDate(2007, 6, 18)), QStringLiteral("Monday - June 18, 2007"));
    QCOMPARE(
        DateFunction::printDateLine(QDate(1753, 1, 1)), QStringLiteral("Monday - January 1, 1753"));
    QCOMPARE(DateFunction::printProductLine(), QStringLiteral("Pastimo"));
    QCOMPARE(
        DateFunction::printedOnLine(QDate(2007, 6, 8)), QStringLiteral("Printed on 06-08-2007"));
}

QTEST_GUILESS_MAIN(TestDateFunction)
#include "tst_datefunction.moc"
