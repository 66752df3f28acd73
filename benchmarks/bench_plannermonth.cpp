// The planner's month view of a month whose 31 days are full (14 entries each): the year file
// read once, the 434 rows laid into the grid and the panel shown. Budget: 20 ms.
#include "Cordane1.h"
#include "FakeHost.h"
#include "PlannerFiles.h"
#include "Startfrm.h"
#include "TableGrid.h"
#include "Zcalandar1.h"

#include <QAction>
#include <QtTest>

using namespace PlannerFiles;

class BenchPlannerMonth : public QObject
{
    Q_OBJECT
private slots:
    void fullMonth()
    {
        TestEnvironment env;
        env.host.clock = QDateTime(QDate(2007, 3, 5), QTime(9, 0), Qt::UTC);
        Cordane1::DisplayMode = Cordane1::SmallerDisplay;
        for (int d = 1; d <= 31; ++d) {
            PlannerDayRecord day;
            day.SavedMarker = QStringLiteral("Full");
            for (int i = 0; i < Slots; ++i) {
                day.SlotTime[i] = QStringLiteral("%1:30 PM").arg(i % 12 + 1);
                day.SlotText[i] = QStringLiteral("Appointment number %1 of the day").arg(i);
            }
            QVERIFY(writeDayRecord(2007, DayRecordNumber(QDate(2007, 3, d)), day));
        }
        Startfrm::instance()->show();
        Zcalandar1 *w = Zcalandar1::instance();
        w->Show();
        QCoreApplication::processEvents();
        QBENCHMARK
        {
            w->findChild<QAction *>(QStringLiteral("mOV"))->trigger();
            QCoreApplication::processEvents();
            // Closed without reloading the day, so every round opens the view afresh.
            w->findChild<QAction *>(QStringLiteral("mOV"))->setChecked(false);
            w->findChild<QWidget *>(QStringLiteral("SSPanel3"))->hide();
        }
        QCOMPARE(w->findChild<pastimo::TableGrid *>(QStringLiteral("VSGd1"))->rows(), 31 * 14 + 1);
        Zcalandar1::destroyInstance();
        Startfrm::destroyInstance();
    }
};

QTEST_MAIN(BenchPlannerMonth)
#include "bench_plannermonth.moc"
