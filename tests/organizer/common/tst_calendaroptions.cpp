// The calendar display options: their four integer records and what they do to the month
// control.

#include "CalendarOptions.h"
#include "FakeHost.h"
#include "MonthView.h"
#include "MonthViewReading.h"
#include "Twips.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTest>
#include <QtEndian>

using namespace pastimo;

class TestCalendarOptions : public QObject
{
    Q_OBJECT
private slots:
    // A file without records 14 to 17 reads as four zeros.
    void missingRecordsReadZero()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("SWR2.fil"), QByteArray(60, 'a'));
        const CalendarDisplayOptions o = CalendarDisplayOptions::read();
        QCOMPARE(o.MonthsShownOption, qint16(0));
        QCOMPARE(o.WeekNumbersOption, qint16(0));
        QCOMPARE(o.FirstDayOfWeek, qint16(0));
        QCOMPARE(o.TodayDateOption, qint16(0));
    }

    // The four values land little-endian at bytes 260, 280, 300 and 320; every other byte of
    // the file (the sound records, the rest of records 14 to 17) stays as it was.
    void writesAtOffsetsOnly()
    {
        TestEnvironment env;
        QByteArray before(400, '\0');
        for (int i = 0; i < before.size(); ++i)
            before[i] = char(0x20 + i % 90);
        env.writeFile(QStringLiteral("SWR2.fil"), before);
        const CalendarDisplayOptions o { 1, 0, 7, 1 };
        QVERIFY(o.write());
        const QByteArray after = env.readFile(QStringLiteral("SWR2.fil"));
        QCOMPARE(after.size(), before.size());
        const int offsets[4] = { 260, 280, 300, 320 };
        const qint16 values[4] = { 1, 0, 7, 1 };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(qFromLittleEndian<qint16>(after.constData() + offsets[i]), values[i]);
        for (int i = 0; i < after.size(); ++i) {
            if ((i >= 260 && i < 262) || (i >= 280 && i < 282) || (i >= 300 && i < 302)
                || (i >= 320 && i < 322))
                continue;
            QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
        }
        const CalendarDisplayOptions back = CalendarDisplayOptions::read();
        QCOMPARE(back.FirstDayOfWeek, qint16(7));
        QCOMPARE(back.TodayDateOption, qint16(1));
    }

    // A new file gets the four records, zero-filled behind each integer.
    void writesNewFile()
    {
        TestEnvironment env;
        QVERIFY((CalendarDisplayOptions { 0, 1, 2, 0 }).write());
        const QByteArray bytes = env.readFile(QStringLiteral("SWR2.fil"));
        QCOMPARE(bytes.size(), 340);
        QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 280), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 300), qint16(2));
        QCOMPARE(bytes.left(260), QByteArray(260, '\0'));
    }

    // Months and week numbers set the month control's count, week numbers and left position
    // together; a value without a meaning in either leaves all three as the control had them.
    // The control starts in the other layout, so each setting is seen to change; where nothing
    // may change it starts in the layout it is to keep.
    void monthLayout_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("weekNumbers");
        QTest::addColumn<int>("left");
        QTest::newRow("two, none") << 1 << 1 << true << 2 << false << 400;
        QTest::newRow("one, none") << 0 << 1 << true << 1 << false << 400;
        QTest::newRow("two, shown") << 1 << 0 << true << 2 << true << 100;
        QTest::newRow("one, shown") << 0 << 0 << true << 1 << true << 100;
        QTest::newRow("bad months") << 5 << 0 << false << 2 << false << 400;
        QTest::newRow("bad weeks") << 0 << -1 << false << 1 << true << 100;
    }
    void monthLayout()
    {
        QFETCH(int, months);
        QFETCH(int, weeks);
        QFETCH(bool, valid);
        QFETCH(int, shown);
        QFETCH(bool, weekNumbers);
        QFETCH(int, left);
        TestEnvironment env;
        QWidget panel;
        panel.resize(600, 500);
        MonthView view(QStringLiteral("MonthView1"), &panel);
        // The options of the layout expected; the control starts in the other one.
        const int monthsOption = shown == 2 ? 1 : 0;
        const int weeksOption = weekNumbers ? 0 : 1;
        CalendarDisplayOptions start;
        start.MonthsShownOption = qint16(valid ? 1 - monthsOption : monthsOption);
        start.WeekNumbersOption = qint16(valid ? 1 - weeksOption : weeksOption);
        start.apply(view, 7500);
        CalendarDisplayOptions o;
        o.MonthsShownOption = qint16(months);
        o.WeekNumbersOption = qint16(weeks);
        o.apply(view, 7500);
        QCOMPARE(view.calendars().size(), shown);
        QCOMPARE(weekNumbersShown(&view), weekNumbers);
        QCOMPARE(view.x(), twipsToPixels(left));
    }

    // Applying the options shapes the month control: two months without week numbers at
    // left 400, weeks from Saturday, today's date shown; an unknown first day leaves the week
    // as it was; the control is centred in its panel.
    void appliesToMonthView()
    {
        TestEnvironment env;
        QWidget panel;
        panel.resize(600, 500);
        MonthView view(QStringLiteral("MonthView1"), &panel);
        CalendarDisplayOptions o { 1, 1, 7, 1 };
        o.apply(view, 7500);
        const QLabel *today = todayLabel(&view);
        QVERIFY(today);
        QCOMPARE(view.calendars().size(), 2);
        QCOMPARE(view.calendars()[0]->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QCOMPARE(pixelsToTwips(view.x()), 390); // 400 twips is 26 whole pixels
        QCOMPARE(view.calendars()[1]->firstDayOfWeek(), Qt::Saturday);
        QVERIFY(!today->isHidden());
        QCOMPARE(today->text(), QStringLiteral("Today: 6/18/2007"));
        QVERIFY(qAbs(pixelsToTwips(view.y()) - (7500 / 2 - view.heightTwips() / 2)) < 30);

        o = { 0, 0, 0, 0 };
        o.apply(view, 7500);
        QCOMPARE(view.calendars().size(), 1);
        QCOMPARE(view.calendars()[0]->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        QCOMPARE(pixelsToTwips(view.x()), 90);
        QCOMPARE(view.calendars()[0]->firstDayOfWeek(), Qt::Saturday);
        QVERIFY(today->isHidden());
        o.FirstDayOfWeek = 1;
        o.apply(view, 7500);
        QCOMPARE(view.calendars()[0]->firstDayOfWeek(), Qt::Sunday);
    }

    // The month control selects a clicked date and keeps it when it shows two months.
    void monthViewSelection()
    {
        TestEnvironment env;
        MonthView view(QStringLiteral("MonthView1"));
        QCOMPARE(view.selectedDate(), QDate(2007, 6, 18));
        view.setMonthRows(2);
        QCOMPARE(view.calendars()[1]->monthShown(), 7);
        view.setSelectedDate(QDate(2007, 7, 4));
        QCOMPARE(view.calendars()[0]->monthShown(), 6);
        QCOMPARE(view.calendars()[1]->selectedDate(), QDate(2007, 7, 4));
        QCOMPARE(view.month(), 7);
        view.setSelectedDate(QDate(2008, 1, 2));
        QCOMPARE(view.calendars()[0]->monthShown(), 1);
        QCOMPARE(view.calendars()[0]->selectedDate(), QDate(2008, 1, 2));
        QCOMPARE(view.calendars()[1]->monthShown(), 2);
    }
};

QTEST_MAIN(TestCalendarOptions)
#include "tst_calendaroptions.moc"
