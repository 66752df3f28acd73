// Files grown far past their layout: a 200 MB planner year file and a 200 MB calendar month file
// (sparse, zero bytes after their records). The time of a round: the planner window shown at a
// day, its month view and back, and a month of the calendar maker loaded (whose entries may fill
// 16 MB). That each reads only as far as its layout goes (a year's 431 records; the month's
// entries) is tested by tst_hugefiles.
#include "CalendarMonth.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "PlannerFiles.h"
#include "Startfrm.h"
#include "Zcalandar1.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace PlannerFiles;

namespace {
constexpr qint64 HugeSize = 200LL * 1024 * 1024;

void growSparse(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(HugeSize));
}
} // namespace

class BenchHugeFiles : public QObject
{
    Q_OBJECT
private slots:
    void plannerYearFile()
    {
        TestEnvironment env;
        env.host.clock = QDateTime(QDate(2007, 3, 5), QTime(9, 0), Qt::UTC);
        Cordane1::DisplayMode = Cordane1::SmallerDisplay;
        PlannerDayRecord day;
        day.SavedMarker = QStringLiteral("Full");
        day.SlotText[0] = QStringLiteral("Dentist");
        QVERIFY(writeDayRecord(2007, DayRecordNumber(QDate(2007, 3, 5)), day));
        growSparse(env.folder() + QStringLiteral("/ 2007.Cal"));
        Startfrm::instance()->show();
        Zcalandar1 *w = Zcalandar1::instance();
        QBENCHMARK
        {
            // Opening the window shows the day; the month view walks the month.
            w->Show();
            QCoreApplication::processEvents();
            w->findChild<QAction *>(QStringLiteral("mOV"))->trigger();
            QCoreApplication::processEvents();
            w->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
            w->Unload();
        }
        QCOMPARE(QFileInfo(env.folder() + QStringLiteral("/ 2007.Cal")).size(), HugeSize);
        Zcalandar1::destroyInstance();
        Startfrm::destroyInstance();
    }

    void calendarMonthFile()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("200706.Fil"), "\"Dentist 3 pm\"\r\n");
        growSparse(env.folder() + QStringLiteral("/200706.Fil"));
        QBENCHMARK
        {
            CalendarMonth month;
            QVERIFY(month.LoadMonthFile(QStringLiteral("200706")));
            QCOMPARE(month.entry(1, 1), QStringLiteral("Dentist 3 pm"));
        }
    }
};

QTEST_MAIN(BenchHugeFiles)
#include "bench_hugefiles.moc"
