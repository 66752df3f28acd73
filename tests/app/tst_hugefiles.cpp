// The program's readers on files far past their layout (a file copied wrongly, a disk gone bad):
// each takes of the file what its layout holds and no more, so a huge file is never read whole
// into memory and costs what a full file of its kind costs. The files are 1 GiB, sparse (their
// real lines first, zero bytes after them, which take no disk), and the bytes each read takes
// are counted.
#include "BirthYear.h"
#include "CalendarMonth.h"
#include "DailyPlanner.h"
#include "FakeHost.h"
#include "FamilyNamesFile.h"
#include "HallOfFame.h"
#include "PlannerFiles.h"
#include "ToDoFiles.h"

#include <QFile>
#include <QtTest>

#include <deque>
#include <functional>

namespace {

constexpr qint64 HugeSize = 1024LL * 1024 * 1024;

// The bytes of a file of `lines` quoted fields of at most `width` characters: the characters,
// two double quotes and CR LF a line.
constexpr qint64 lineBytes(qint64 lines, qint64 width)
{
    return lines * (width + 4);
}
// A text a grid cell or an entry box takes: at most what its line editor holds.
constexpr qint64 EditorWidth = 32767;

// A device that passes on the reads of a file and adds up the bytes they take.
class CountedDevice : public QIODevice
{
public:
    CountedDevice(QIODevice *file, qint64 *taken)
        : m_file(file)
        , m_taken(taken)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 got = m_file->read(data, maxSize);
        if (got > 0)
            *m_taken += got;
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_file;
    qint64 *m_taken;
};

// The bytes each read of the program's files takes while it lives, one entry a read.
class ReadSizes : public ReadFilter
{
public:
    ReadSizes() { setReadFilter(this); }
    ~ReadSizes() override { setReadFilter(nullptr); }
    ReadSizes(const ReadSizes &) = delete;
    ReadSizes &operator=(const ReadSizes &) = delete;

    std::unique_ptr<QIODevice> wrap(const QString &, QIODevice *file) override
    {
        m_sizes.push_back(0);
        return std::make_unique<CountedDevice>(file, &m_sizes.back());
    }
    int reads() const { return int(m_sizes.size()); }
    qint64 largest() const
    {
        qint64 most = 0;
        for (qint64 size : m_sizes)
            most = qMax(most, size);
        return most;
    }

private:
    std::deque<qint64> m_sizes; // stable places for the devices' counts
};

// A file of the program folder that holds `start` and then zero bytes up to HugeSize; false when
// it cannot be made.
[[nodiscard]] bool makeHuge(
    const TestEnvironment &env, const QString &name, const QByteArray &start = {})
{
    QFile file(env.folder() + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadWrite) && file.write(start) == start.size()
        && file.resize(HugeSize);
}

QByteArray repeated(const QByteArray &line, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += line;
    return bytes;
}

// Runs a reader on its huge file: it finds what the file's start holds (`found`), reads the
// file at least once, takes no more than `bound` bytes in any read, and leaves the file's size
// as it was. Empty when all of that holds, else the first that does not.
[[nodiscard]] QString readHuge(const TestEnvironment &env, const QString &name, qint64 bound,
    const std::function<bool()> &found)
{
    ReadSizes sizes;
    if (!found())
        return name + QStringLiteral(": the reader did not find the file's start");
    if (sizes.reads() == 0)
        return name + QStringLiteral(": never read");
    if (sizes.largest() > bound)
        return QStringLiteral("%1: a read took %2 bytes").arg(name).arg(sizes.largest());
    const qint64 size = QFileInfo(env.folder() + QLatin1Char('/') + name).size();
    if (size != HugeSize)
        return QStringLiteral("%1: its size became %2").arg(name).arg(size);
    return {};
}

} // namespace

class TestHugeFiles : public QObject
{
    Q_OBJECT
private slots:
    // The to-do list's grid (500 items of 25 characters and 1,000 date cells) and its remembered
    // names (5,000 of 25 characters): the first row and the second name.
    void toDoFiles()
    {
        TestEnvironment env;
        QVERIFY(makeHuge(
            env, QStringLiteral("TODOActv.FIL"), "\"Buy milk\"\r\n\"03/05/2007\"\r\n\"\"\r\n"));
        QVERIFY(makeHuge(env, QStringLiteral("TODONAME.FIL"), "\"Buy milk\"\r\n\"Call Anna\"\r\n"));
        QCOMPARE(readHuge(env, QStringLiteral("TODOActv.FIL"),
                     lineBytes(500, 25) + lineBytes(1000, EditorWidth),
                     [] {
                         const auto rows = ToDoFiles::readGrid();
                         return rows && rows->size() == 500
                             && rows->at(0).ItemText == QLatin1String("Buy milk")
                             && rows->at(0).ToDoDate == QLatin1String("03/05/2007");
                     }),
            QString());
        QCOMPARE(readHuge(env, QStringLiteral("TODONAME.FIL"), lineBytes(5000, 25),
                     [] {
                         ToDoFiles::ItemNameList names;
                         names.load();
                         return names.entries().value(1) == QLatin1String("Call Anna");
                     }),
            QString());
    }

    // The birth-year window's cost table: its 105 prices, each a number of at most 32 characters.
    void costTable()
    {
        TestEnvironment env;
        QVERIFY(makeHuge(env, QStringLiteral("Cost1.Fil"), repeated("\"1.25\"\r\n", 105)));
        QCOMPARE(readHuge(env, QStringLiteral("Cost1.Fil"), lineBytes(105, 32),
                     [] {
                         const QStringList prices = BirthYear::readCostFields();
                         return prices.size() == 105 && prices.last() == QLatin1String("1.25");
                     }),
            QString());
    }

    // The record files, each read no further than its records go: a birth year (126 records of
    // 1,100 bytes), the family names (18 of 128), the hall of fame (168 of 40) and a planner
    // year (431 of 900: a day shown, and the whole year for the month view).
    void recordFiles()
    {
        TestEnvironment env;
        QVERIFY(BirthYear::writeYear(1969, { QStringLiteral("Moon landing."), {} }));
        QVERIFY(makeHuge(env, QStringLiteral("Bhday1.FIL")));
        QCOMPARE(readHuge(env, QStringLiteral("Bhday1.FIL"), 126 * 1100,
                     [] {
                         return BirthYear::readYear(1969).SeriousSide
                             == QLatin1String("Moon landing.");
                     }),
            QString());

        QVERIFY(makeHuge(env, QStringLiteral("FNames.Fil"),
            QByteArray("\x04\x00"
                       "Anna",
                6)));
        QCOMPARE(readHuge(env, QStringLiteral("FNames.Fil"), 18 * 128,
                     [] {
                         const QStringList names = FamilyNamesFile::readNames();
                         return names.size() == 18 && names.first() == QLatin1String("Anna");
                     }),
            QString());

        QVERIFY(makeHuge(env, QStringLiteral("QuotHof.Fil")));
        QCOMPARE(readHuge(env, QStringLiteral("QuotHof.Fil"), 168 * 40,
                     [] {
                         QList<QStringList> rows;
                         return HallOfFame::viewRows(rows);
                     }),
            QString());

        const QDate day(2007, 3, 5);
        PlannerFiles::PlannerDayRecord record;
        record.SavedMarker = QStringLiteral("Full");
        record.SlotText[0] = QStringLiteral("Dentist");
        QVERIFY(PlannerFiles::writeDayRecord(2007, PlannerFiles::DayRecordNumber(day), record));
        QVERIFY(makeHuge(env, QStringLiteral(" 2007.Cal")));
        QCOMPARE(readHuge(env, QStringLiteral(" 2007.Cal"), 387900,
                     [&] {
                         const auto month = DailyPlanner::ReadMonthRows(2007, 3);
                         return PlannerFiles::readDay(day).SlotText[0] == QLatin1String("Dentist")
                             && month && !month->isEmpty()
                             && month->first().contains(QLatin1String("Dentist"));
                     }),
            QString());
    }

    // A month of the calendar maker: its first entry, from the 500 entry lines its 50 days of 10
    // lines take.
    void calendarMonth()
    {
        TestEnvironment env;
        QVERIFY(makeHuge(env, QStringLiteral("200706.Fil"), "\"Dentist 3 pm\"\r\n"));
        QCOMPARE(readHuge(env, QStringLiteral("200706.Fil"), lineBytes(500, EditorWidth),
                     [] {
                         CalendarMonth month;
                         return month.LoadMonthFile(QStringLiteral("200706"))
                             && month.entry(1, 1) == QLatin1String("Dentist 3 pm");
                     }),
            QString());
    }
};

QTEST_MAIN(TestHugeFiles)
#include "tst_hugefiles.moc"
