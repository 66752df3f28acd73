// The planner's days without widgets: the year file read and written byte for byte, which day
// a save writes, the change flag, and the month list.
#include "DailyPlanner.h"
#include "FailingWrites.h"
#include "FakeHost.h"

#include <QDir>
#include <QtTest>

#include <algorithm>

using namespace PlannerFiles;

namespace {

// A field as the planner's year file stores it: the text, blank-padded to the width.
QByteArray padded(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// One 900-byte record in the stored layout: times at 0, 10, ..., texts at 140, 190, ...,
// the marker at 840, and the tail (blanks, as a record written by another program may hold).
QByteArray fixtureRecord(
    const QList<QPair<QByteArray, QByteArray>> &entries, const QByteArray &marker, char tail = ' ')
{
    QByteArray bytes;
    for (int i = 0; i < Slots; ++i)
        bytes += padded(i < entries.size() ? entries[i].first : QByteArray(), 10);
    for (int i = 0; i < Slots; ++i)
        bytes += padded(i < entries.size() ? entries[i].second : QByteArray(), 50);
    bytes += padded(marker, 10);
    bytes += QByteArray(50, tail);
    return bytes;
}

// A year file holding the given records, zero bytes between them.
QByteArray yearFile(const QMap<int, QByteArray> &records)
{
    QByteArray bytes;
    for (auto it = records.begin(); it != records.end(); ++it) {
        const qsizetype offset = qsizetype(it.key() - 1) * 900;
        if (bytes.size() < offset + 900)
            bytes.append(QByteArray(offset + 900 - bytes.size(), '\0'));
        bytes.replace(offset, 900, it.value());
    }
    return bytes;
}

DailyPlanner::DayRows rowsWith(int row, const QString &time, const QString &text)
{
    DailyPlanner::DayRows rows;
    rows.times[row] = time;
    rows.texts[row] = text;
    return rows;
}

} // namespace

class TestDailyPlanner : public QObject
{
    Q_OBJECT
private slots:
    // The year 2007 is read from " 2007.Cal"; a file named "2007.Cal" is not the planner's.
    void yearFileNameHasALeadingBlank()
    {
        TestEnvironment env;
        QCOMPARE(PlannerYearFile(2007), QStringLiteral(" 2007.Cal"));
        env.writeFile(QStringLiteral("2007.Cal"),
            yearFile({ { 11, fixtureRecord({ { "9:00 AM", "Wrong file" } }, "Full") } }));
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 1, 1)));
        QVERIFY(!planner.loadedDaySaved());
        QVERIFY(planner.rowsToShow().texts[0].isEmpty());

        env.writeFile(QStringLiteral(" 2007.Cal"),
            yearFile({ { 11, fixtureRecord({ { "9:00 AM", "New Year walk" } }, "Full") } }));
        QVERIFY(planner.LoadDay(QDate(2007, 1, 1)));
        QCOMPARE(planner.rowsToShow().texts[0], QStringLiteral("New Year walk"));
        QCOMPARE(planner.rowsToShow().times[0], QStringLiteral("9:00 AM"));
    }

    // A record in the stored layout is shown as stored and written back unchanged, blank tail
    // included; trailing blanks of a field go, leading blanks stay.
    void storedRecordRoundTrips()
    {
        TestEnvironment env;
        const QByteArray record = fixtureRecord(
            { { "8:30 AM", "Breakfast" }, { "", "" }, { " 10:00 AM", "  Indented note" },
                { "", "Caf\xe9 with Ren\xe9" } },
            "Full");
        const QByteArray before = yearFile({ { 51, record }, { 431, fixtureRecord({}, "Full") } });
        env.writeFile(QStringLiteral(" 2007.Cal"), before);
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 1, 5)));
        const DailyPlanner::DayRows rows = planner.rowsToShow();
        QCOMPARE(rows.times[2], QStringLiteral(" 10:00 AM"));
        QCOMPARE(rows.texts[2], QStringLiteral("  Indented note"));
        QCOMPARE(rows.texts[3], QStringLiteral("Caf\u00e9 with Ren\u00e9"));
        QVERIFY(rows.texts[1].isEmpty());
        QCOMPARE(planner.SaveLoadedDay(rows), DailyPlanner::SaveResult::Saved);
        QCOMPARE(env.readFile(QStringLiteral(" 2007.Cal")), before);
    }

    // Only the exact marker "Full" (trailing blanks aside, but not zero bytes) means the day
    // was saved.
    void savedMarker_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Full") << QByteArray("Full") << true;
        QTest::newRow("full") << QByteArray("full") << false;
        QTest::newRow("FULL") << QByteArray("FULL") << false;
        QTest::newRow("blank Full") << QByteArray(" Full") << false;
        QTest::newRow("blanks") << QByteArray() << false;
        QTest::newRow("Full and zeros") << QByteArray("Full\0\0\0\0\0\0", 10) << false;
    }
    void savedMarker()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, saved);
        TestEnvironment env;
        env.writeFile(QStringLiteral(" 2007.Cal"),
            yearFile({ { 13, fixtureRecord({ { "9:00 AM", "Dentist" } }, marker) } }));
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 3, 1)));
        QCOMPARE(planner.loadedDaySaved(), saved);
        QCOMPARE(planner.rowsToShow().texts[0], saved ? QStringLiteral("Dentist") : QString());
    }

    // Saving January 5 (record 51) into an empty year makes a file of 45,900 bytes whose first
    // 50 records are zero bytes; February 29 is record 292, bytes 261,900 to 262,799.
    void recordPlaces_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("record");
        QTest::newRow("January 5") << QDate(2007, 1, 5) << 51;
        QTest::newRow("February 29") << QDate(2008, 2, 29) << 292;
        QTest::newRow("October 1") << QDate(2007, 10, 1) << 321;
        QTest::newRow("December 31") << QDate(2007, 12, 31) << 431;
    }
    void recordPlaces()
    {
        QFETCH(QDate, date);
        QFETCH(int, record);
        TestEnvironment env;
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(date));
        QCOMPARE(planner.loadedRecord(), qint16(record));
        QCOMPARE(planner.SaveLoadedDay(rowsWith(0, "9:00 AM", "Errands  ")),
            DailyPlanner::SaveResult::Saved);
        const QByteArray file = env.readFile(PlannerYearFile(date.year()));
        QCOMPARE(file.size(), record * 900);
        QCOMPARE(file.left((record - 1) * 900), QByteArray((record - 1) * 900, '\0'));
        const QByteArray day = file.mid((record - 1) * 900);
        QCOMPARE(day.left(10), QByteArray("9:00 AM   "));
        QCOMPARE(day.mid(140, 50), padded("Errands", 50));
        QCOMPARE(day.mid(840, 10), QByteArray("Full      "));
        QCOMPARE(day.mid(850), QByteArray(50, '\0'));
    }

    // An empty day that is saved gets the marker with blank rows; a text longer than its field
    // is cut to it.
    void savedRowsAreFittedToTheirFields()
    {
        TestEnvironment env;
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 6, 18)));
        QCOMPARE(planner.SaveLoadedDay({}), DailyPlanner::SaveResult::Saved);
        QVERIFY(planner.LoadDay(QDate(2007, 6, 18)));
        QVERIFY(planner.loadedDaySaved());
        QVERIFY(!planner.rowsToShow().hasData());
        QCOMPARE(planner.SaveLoadedDay(rowsWith(13, QString(12, 'T'), QString(60, 'x'))),
            DailyPlanner::SaveResult::Saved);
        const QByteArray day = env.readFile(PlannerYearFile(2007)).mid((186 - 1) * 900);
        QCOMPARE(day.mid(130, 10), QByteArray(10, 'T'));
        QCOMPARE(day.mid(790, 50), QByteArray(50, 'x'));
    }

    // Showing a day, or a month, of a year without a file leaves an empty file of that year and
    // writes nothing more until a save; an empty year file holds no data to back up.
    void lookingCreatesAnEmptyFile()
    {
        TestEnvironment env;
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2009, 4, 2)));
        QVERIFY(!planner.loadedDaySaved());
        QVERIFY(QFileInfo(env.folder() + QStringLiteral("/ 2009.Cal")).isFile());
        QCOMPARE(env.readFile(QStringLiteral(" 2009.Cal")), QByteArray());
        QVERIFY(!DailyPlanner::YearFileHasData(2009));
        const std::optional<QList<QStringList>> month = DailyPlanner::ReadMonthRows(2011, 4);
        QVERIFY(month.has_value() && month->isEmpty());
        QVERIFY(QFileInfo(env.folder() + QStringLiteral("/ 2011.Cal")).isFile());
        QCOMPARE(env.readFile(QStringLiteral(" 2011.Cal")), QByteArray());
        QCOMPARE(
            planner.SaveLoadedDay(rowsWith(0, {}, "Plant beans")), DailyPlanner::SaveResult::Saved);
        QCOMPARE(env.readFile(QStringLiteral(" 2009.Cal")).size(), 24 * 900);
        QVERIFY(DailyPlanner::YearFileHasData(2009));
    }

    // A write that fails leaves the year file byte for byte as it was and the rows unsaved.
    void failedSaveKeepsFileAndFlag()
    {
        TestEnvironment env;
        const QByteArray before
            = yearFile({ { 51, fixtureRecord({ { "8:00 AM", "Old entry" } }, "Full") } });
        env.writeFile(QStringLiteral(" 2007.Cal"), before);
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 1, 5)));
        planner.MarkDirty();
        {
            FailingWrites guard(100);
            QCOMPARE(planner.SaveLoadedDay(rowsWith(0, "8:00 AM", "New entry")),
                DailyPlanner::SaveResult::Failed);
        }
        QCOMPARE(planner.entriesDirty(), qint16(1));
        QCOMPARE(env.readFile(QStringLiteral(" 2007.Cal")), before);
    }

    // A day whose file cannot be read is not loaded: its rows are never marked changed and
    // never saved, so the unread day cannot be overwritten; the next day that reads is loaded.
    void unreadableDayIsNeverSaved()
    {
        TestEnvironment env;
        DailyPlanner planner;
        QVERIFY(planner.LoadDay(QDate(2007, 1, 5)));
        QVERIFY(QDir(env.folder()).mkdir(QStringLiteral(" 2008.Cal")));
        QVERIFY(!planner.LoadDay(QDate(2008, 1, 5)));
        QVERIFY(!planner.dayLoaded());
        planner.MarkDirty();
        QCOMPARE(planner.entriesDirty(), qint16(0));
        QCOMPARE(
            planner.SaveLoadedDay(rowsWith(0, {}, "Lost?")), DailyPlanner::SaveResult::NoDayLoaded);
        QCOMPARE(env.readFile(QStringLiteral(" 2007.Cal")), QByteArray());
        QVERIFY(!planner.LoadDay(QDate()));
        QVERIFY(planner.LoadDay(QDate(2007, 1, 6)));
        planner.MarkDirty();
        QCOMPARE(planner.entriesDirty(), qint16(1));
    }

    // The month list walks a month from its first to its last record by its step: days 1, 2,
    // ... in order, each at its own record (day x 10 + month to September, then 320, 360 or
    // 400 + day); February always runs to day 29. Every record around the month is a saved day
    // here, so a record off the walk would be listed too.
    void monthWalkVisitsEveryDay_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("days");
        const int table[12][5]
            = { { 1, 11, 311, 10, 31 }, { 2, 12, 292, 10, 29 }, { 3, 13, 313, 10, 31 },
                  { 4, 14, 304, 10, 30 }, { 5, 15, 315, 10, 31 }, { 6, 16, 306, 10, 30 },
                  { 7, 17, 317, 10, 31 }, { 8, 18, 318, 10, 31 }, { 9, 19, 309, 10, 30 },
                  { 10, 321, 351, 1, 31 }, { 11, 361, 390, 1, 30 }, { 12, 401, 431, 1, 31 } };
        for (const auto &m : table)
            QTest::addRow("%d", m[0]) << m[0] << m[1] << m[2] << m[3] << m[4];
    }
    void monthWalkVisitsEveryDay()
    {
        QFETCH(int, month);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, step);
        QFETCH(int, days);
        TestEnvironment env;
        QMap<int, QByteArray> records;
        for (int n = std::max(1, first - step); n <= last + step; ++n)
            records[n] = fixtureRecord({ { "", QByteArray::number(n) } }, "Full");
        env.writeFile(QStringLiteral(" 2008.Cal"), yearFile(records));
        const auto rows = DailyPlanner::ReadMonthRows(2008, month);
        QVERIFY(rows);
        QStringList visited;
        for (const QStringList &row : *rows)
            visited << row[2];
        QStringList walk;
        const int base = month <= 9 ? month : (month - 10) * 40 + 320;
        int day = 1;
        for (int n = first; n <= last; n += step, ++day) {
            QCOMPARE(n, month <= 9 ? day * 10 + base : base + day);
            walk << QString::number(n);
        }
        QCOMPARE(day - 1, days);
        QCOMPARE(visited, walk);
    }

    // The month list labels each day: " 1st", " 2nd", " 3rd", " 11th", " 12th", " 13th",
    // " 21st", " 22nd", ...
    void dayOrdinalLabel_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("label");
        const QList<QPair<int, const char *>> cases { { 1, " 1st" }, { 2, " 2nd" }, { 3, " 3rd" },
            { 4, " 4th" }, { 11, " 11th" }, { 12, " 12th" }, { 13, " 13th" }, { 21, " 21st" },
            { 22, " 22nd" }, { 23, " 23rd" }, { 30, " 30th" }, { 31, " 31st" } };
        for (const auto &c : cases)
            QTest::addRow("%d", c.first) << c.first << QString::fromLatin1(c.second);
    }
    void dayOrdinalLabel()
    {
        QFETCH(int, day);
        QFETCH(QString, label);
        TestEnvironment env;
        // January's day d is record d x 10 + 1.
        env.writeFile(QStringLiteral(" 2007.Cal"),
            yearFile({ { day * 10 + 1, fixtureRecord({ { "9:00 AM", "Dentist" } }, "Full") } }));
        const auto rows = DailyPlanner::ReadMonthRows(2007, 1);
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().first(), label);
    }

    // The month list: a row per slot with a text, the day label on the day's first row only;
    // a time without a text is left out, a text without a time is listed; a saved blank day
    // and an unsaved day give nothing.
    void monthRows()
    {
        TestEnvironment env;
        QList<QPair<QByteArray, QByteArray>> day3(14);
        day3[2] = { "9:00 AM", "Dentist" };
        day3[5] = { "1:00 PM", "" };
        day3[8] = { "", "Call Grandma" };
        env.writeFile(QStringLiteral(" 2007.Cal"),
            yearFile({ { 33, fixtureRecord(day3, "Full") },
                { 43, fixtureRecord({ { "9:00 AM", "Not saved" } }, "") },
                { 53, fixtureRecord({}, "Full") },
                { 223, fixtureRecord({ { "7:00 PM", "Choir" } }, "Full") },
                { 13, fixtureRecord({ { "7:00 PM", "April is not March" } }, "Full", '\0') } }));
        const auto rows = DailyPlanner::ReadMonthRows(2007, 3);
        QVERIFY(rows);
        const QList<QStringList> expected { { " 1st", "7:00 PM", "April is not March" },
            { " 3rd", "9:00 AM", "Dentist" }, { "", "", "Call Grandma" },
            { " 22nd", "7:00 PM", "Choir" } };
        QCOMPARE(*rows, expected);
        QVERIFY(DailyPlanner::ReadMonthRows(2007, 4)->isEmpty());
    }

    // February of a year that is not a leap year has no 29th record; in a leap year it is listed.
    void februaryTwentyNinth()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral(" 2008.Cal"),
            yearFile({ { 292, fixtureRecord({ { "", "Leap day party" } }, "Full") } }));
        const auto rows = DailyPlanner::ReadMonthRows(2008, 2);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().first(), QStringLiteral(" 29th"));
        QVERIFY(DailyPlanner::ReadMonthRows(2007, 2)->isEmpty());
    }

    // The texts the window shows: the date caption, the clock and the 31 picker times.
    void texts()
    {
        QCOMPARE(DailyPlanner::DateCaption(QDate(2007, 1, 15)), QStringLiteral("January 15, 2007"));
        QCOMPARE(DailyPlanner::MonthTitle(2007, 3), QStringLiteral("March 2007"));
        QCOMPARE(DailyPlanner::ClockText(QTime(9, 5)), QStringLiteral("9:05 AM"));
        QCOMPARE(DailyPlanner::ClockText(QTime(12, 0)), QStringLiteral("12:00 PM"));
        QCOMPARE(DailyPlanner::ClockText(QTime(0, 30)), QStringLiteral("12:30 AM"));
        QCOMPARE(DailyPlanner::ClockText(QTime(23, 59)), QStringLiteral("11:59 PM"));
        const QStringList times = DailyPlanner::TimePickerTimes();
        QCOMPARE(times.size(), 31);
        QCOMPARE(times.first(), QStringLiteral("7:00 AM"));
        QCOMPARE(times[10], QStringLiteral("12:00 PM"));
        QCOMPARE(times[11], QStringLiteral("12:30 PM"));
        QCOMPARE(times.last(), QStringLiteral("10:00 PM"));
    }
};

QTEST_MAIN(TestDailyPlanner)
#include "tst_dailyplanner.moc"
