// The planner's clipboard texts, line by line.

#include "PlannerClipboard.h"

#include <QTest>

class TestPlannerClipboard : public QObject
{
    Q_OBJECT
private slots:
    // A day copies 17 lines ending in CR: title, empty line, header and all 14 rows, each
    // padded to 9 and 46 characters around a TAB.
    void day()
    {
        PlannerPrintouts::DayRows rows;
        rows.times[5] = QStringLiteral("9:30 AM");
        rows.texts[5] = QStringLiteral("Dentist");
        const QString text = PlannerClipboard::dayText(QDate(2009, 3, 5), rows);
        QVERIFY(text.endsWith(QLatin1Char('\r')));
        QVERIFY(!text.contains(QLatin1Char('\n')));
        const QStringList lines = text.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines[0], QStringLiteral("Appointments/Activities For March 5, 2009"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral(" Time                            Appointment/Activity"));
        QCOMPARE(lines[3],
            QString(9, QLatin1Char(' ')) + QLatin1Char('\t') + QString(46, QLatin1Char(' ')));
        QCOMPARE(lines[8], QStringLiteral("9:30 AM  \tDentist") + QString(39, QLatin1Char(' ')));
        QCOMPARE(lines[17], QString());
    }

    // A field longer than its width is copied without blanks.
    void dayLongField()
    {
        PlannerPrintouts::DayRows rows;
        rows.times[0] = QStringLiteral("10:30 AM and on");
        rows.texts[0] = QString(50, QLatin1Char('x'));
        const QStringList lines
            = PlannerClipboard::dayText(QDate(2007, 1, 1), rows).split(QLatin1Char('\r'));
        QCOMPARE(lines[3], QStringLiteral("10:30 AM and on\t") + QString(50, QLatin1Char('x')));
    }

    // The month copy: two title lines ending CR LF, the header, then each row filled with
    // blanks to 500 and 1600 twips around its TABs, lines ending CR.
    void month()
    {
        const QList<QStringList> rows
            = { { QStringLiteral("5 Mon"), QStringLiteral("9:30 AM"), QStringLiteral("Dentist") },
                  { QString(), QStringLiteral("1:00 PM"), QStringLiteral("Lunch") } };
        // Every character 100 twips wide.
        const auto width = [](const QString &s) { return 100.0 * double(s.size()); };
        const QString text = PlannerClipboard::monthText(QStringLiteral("March 2007"), rows, width);
        QVERIFY(text.startsWith(QStringLiteral("Month Calendar For March 2007\r\n\r\n")));
        const QStringList lines = text.mid(int(qstrlen("Month Calendar For March 2007\r\n\r\n")))
                                      .split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0],
            QStringLiteral("  Day") + QString(18, QLatin1Char(' ')) + QStringLiteral("Time")
                + QString(24, QLatin1Char(' ')) + QStringLiteral("Appointment/Activity"));
        QCOMPARE(lines[1], QStringLiteral("5 Mon\t9:30 AM   \tDentist"));
        QCOMPARE(lines[2], QStringLiteral("     \t1:00 PM   \tLunch"));
        QCOMPARE(lines[3], QString());
        // A width that never grows still ends.
        const QString stuck = PlannerClipboard::monthText(
            QStringLiteral("X"), rows, [](const QString &) { return 0.0; });
        QVERIFY(stuck.size() < 2000);
    }
};

QTEST_GUILESS_MAIN(TestPlannerClipboard)
#include "tst_plannerclipboard.moc"
