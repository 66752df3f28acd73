// The program's readers on 200 MB files in the place of their small ones (a file copied wrongly,
// a disk gone bad): the time each takes and how far it makes the process's peak memory grow. The
// files are sparse (zero bytes, which take no disk) or made of repeated lines. That every reader
// takes no more of a file than its layout holds is tested by tst_hugefiles.
#include "BirthYear.h"
#include "FakeHost.h"
#include "FamilyNamesFile.h"
#include "HallOfFame.h"
#include "ToDoFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

constexpr qint64 FileSize = 200 * 1024 * 1024;

// A field of /proc/self/status, in KiB.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Starts the peak memory afresh at what the process holds now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A file of the given size: zero bytes (sparse), or a line repeated to that size.
void makeFile(const TestEnvironment &env, const QString &name, const QByteArray &line = {})
{
    const QString path = env.folder() + QLatin1Char('/') + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (line.isEmpty()) {
        QVERIFY(file.resize(FileSize));
        return;
    }
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += line;
    for (qint64 written = 0; written < FileSize; written += block.size())
        QCOMPARE(file.write(block), block.size());
    file.close();
    QVERIFY(QFile::resize(path, FileSize));
}

// Runs a reader once and reports its time and the growth of the peak memory.
template <typename Step> void measure(const char *what, Step step)
{
    const qint64 before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    step();
    const qint64 ms = timer.elapsed();
    const qint64 grownKb = statusKb("VmHWM:") - before;
    qInfo("%s: %lld ms, peak memory +%lld KiB", what, ms, grownKb);
}

qint64 sizeOf(const TestEnvironment &env, const char *name)
{
    return QFileInfo(env.folder() + QLatin1Char('/') + QLatin1String(name)).size();
}

} // namespace

class BenchBigFiles : public QObject
{
    Q_OBJECT
private slots:
    // The to-do grid: 500 rows of long lines (each item cut to its 25 characters), then the
    // item names.
    void toDoFiles()
    {
        TestEnvironment env;
        makeFile(env, QStringLiteral("TODOActv.FIL"),
            "\"" + QByteArray(1000, 'x') + "\"\r\n\"" + QByteArray(40000, 'y') + "\"\r\n");
        makeFile(env, QStringLiteral("TODONAME.FIL"), "\"Buy milk for the week\"\r\n");
        measure("to-do grid", [] {
            const auto rows = ToDoFiles::readGrid();
            QVERIFY(rows && rows->size() == ToDoFiles::ItemRows);
            QCOMPARE(rows->at(0).ItemText.size(), ToDoFiles::MaxItemLength);
        });
        measure("item names", [] {
            ToDoFiles::ItemNameList names;
            names.load();
            QCOMPARE(names.entries().size(), ToDoFiles::MaxNames);
        });
        QCOMPARE(sizeOf(env, "TODOActv.FIL"), FileSize);
    }

    // The cost table: 105 prices out of millions of lines.
    void costTable()
    {
        TestEnvironment env;
        makeFile(env, QStringLiteral("Cost1.Fil"), "\"1.25\"\r\n");
        measure("cost table", [] { QCOMPARE(BirthYear::readCostFields().size(), 105); });
    }

    // The record files: the hall of fame's view, the family names and a birth year read, and a
    // birth year saved (the file keeps its length: what lies past the years is carried over).
    void recordFiles()
    {
        TestEnvironment env;
        makeFile(env, QLatin1String(HallOfFame::FileName));
        makeFile(env, QLatin1String(FamilyNamesFile::FileName));
        makeFile(env, QLatin1String(BirthYear::FileName));
        measure("hall of fame view", [] {
            QList<QStringList> rows;
            QVERIFY(HallOfFame::viewRows(rows));
        });
        measure("family names", [] { QCOMPARE(FamilyNamesFile::readNames().size(), 18); });
        measure("birth year", [] { QVERIFY(BirthYear::readYear(1969).SeriousSide.isEmpty()); });
        measure("birth year saved", [] {
            QVERIFY(BirthYear::writeYear(1969, { QStringLiteral("Moon landing."), {} }));
        });
        QCOMPARE(sizeOf(env, BirthYear::FileName), FileSize);
        QCOMPARE(BirthYear::readYear(1969).SeriousSide, QStringLiteral("Moon landing."));
    }
};

QTEST_MAIN(BenchBigFiles)
#include "bench_bigfiles.moc"
