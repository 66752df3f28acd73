// The to-do list's logic: the grid file and the item-name file byte for byte, the rules of the
// name list, the date cells in every century, and the clipboard text.

#include "FailingWrites.h"
#include "FakeHost.h"
#include "ToDoCopy.h"
#include "ToDoDates.h"
#include "ToDoFiles.h"

#include <QtTest>

using namespace ToDoFiles;

namespace {

QByteArray line(const char *text)
{
    return QByteArray("\"") + text + "\"\r\n";
}

QByteArray line(const QString &text)
{
    return line(text.toLatin1().constData());
}

// Widths of a font in which every character is 100 twips wide.
double fixedWidth(const QString &text)
{
    return 100.0 * text.size();
}

} // namespace

class TestToDoFiles : public QObject
{
    Q_OBJECT
private slots:
    // A grid with items in rows 1 and 499 (one with a comma) is written as 1,500 quoted lines,
    // the empty rows between included, and reads back identically.
    void gridRoundTrip()
    {
        TestEnvironment env;
        QList<ToDoRow> rows = emptyGrid();
        rows[0] = { QStringLiteral("Milk, eggs"), QStringLiteral("Sunday - Dec 13, 26"), {} };
        rows[498] = { QStringLiteral("Call Anne"), {}, QStringLiteral("Monday - Dec 14, 26") };
        QVERIFY(writeGrid(rows));
        const QByteArray bytes = env.readFile(QStringLiteral("TODOActv.FIL"));
        QCOMPARE(bytes.count("\r\n"), 1500);
        QVERIFY(bytes.startsWith(line("Milk, eggs") + line("Sunday - Dec 13, 26") + line("")));
        QCOMPARE(bytes.mid(498 * 3 * 0 + bytes.indexOf(line("Call Anne"))),
            line("Call Anne") + line("") + line("Monday - Dec 14, 26") + line("") + line("")
                + line(""));
        QCOMPARE(*readGrid(), rows);
    }

    // The file is found whatever the case of its name; a short file gives empty rows after its
    // end, and a missing file gives no grid at all.
    void gridReading()
    {
        TestEnvironment env;
        QVERIFY(!readGrid());
        env.writeFile(QStringLiteral("todoactv.fil"), line("Bread") + line("") + line(""));
        const std::optional<QList<ToDoRow>> rows = readGrid();
        QVERIFY(rows);
        QCOMPARE(rows->size(), 500);
        QCOMPARE(rows->at(0).ItemText, QStringLiteral("Bread"));
        QCOMPARE(rows->at(1), ToDoRow());
    }

    // A file longer than its layout gives its first 500 rows and is left as it is; an item is
    // cut to its 25 characters as it is read, a date cell keeps what the user typed into it.
    void longGridFile()
    {
        TestEnvironment env;
        const QString longItem = QStringLiteral("Paint the fence before the summer");
        const QString typed = QStringLiteral("when the weather allows it, not before");
        QByteArray file = line(longItem) + line(typed) + line("");
        for (int r = 2; r <= 600; ++r)
            file += line(QString::number(r)) + line("") + line("");
        env.writeFile(QStringLiteral("TODOActv.FIL"), file);
        const std::optional<QList<ToDoRow>> rows = readGrid();
        QVERIFY(rows);
        QCOMPARE(rows->size(), 500);
        QCOMPARE(rows->at(0).ItemText, longItem.left(25));
        QCOMPARE(rows->at(0).ToDoDate, typed);
        QCOMPARE(rows->at(499).ItemText, QStringLiteral("500"));
        QCOMPARE(env.readFile(QStringLiteral("TODOActv.FIL")), file);
    }

    // A failed save leaves the old file byte for byte and says so.
    void failedSaveKeepsOldFile()
    {
        TestEnvironment env;
        const QByteArray before = line("Old item") + line("") + line("");
        env.writeFile(QStringLiteral("TODOActv.FIL"), before);
        QList<ToDoRow> rows = emptyGrid();
        rows[0].ItemText = QStringLiteral("New item");
        {
            FailingWrites guard(40);
            QVERIFY(!writeGrid(rows));
        }
        QCOMPARE(env.readFile(QStringLiteral("TODOActv.FIL")), before);
    }

    // A double quote never reaches a field.
    void quotesTakenOut()
    {
        QCOMPARE(withoutQuotes(QStringLiteral("a \"big\" day")), QStringLiteral("a big day"));
    }

    void nameLookUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("other case") << QStringLiteral("MILK") << true;
        QTest::newRow("trailing blanks") << QStringLiteral("milk  ") << true;
        QTest::newRow("leading blanks count") << QStringLiteral(" milk") << false;
        QTest::newRow("blank equals the empty entry") << QStringLiteral("   ") << true;
        QTest::newRow("new name") << QStringLiteral("Bread") << false;
    }
    // A name is remembered whatever its case and trailing blanks; a blank text never is new.
    void nameLookUp()
    {
        QFETCH(QString, text);
        QFETCH(bool, remembered);
        TestEnvironment env;
        env.writeFile(QStringLiteral("TODONAME.FIL"), line("Milk") + line("Apples"));
        ItemNameList names;
        names.load();
        QCOMPARE(names.contains(text), remembered);
    }

    // Adding to an empty list writes one line; removing the only name leaves one empty line
    // whose place the next name takes; a name twice in the list loses only its first copy,
    // compared without case and blanks.
    void nameFile()
    {
        TestEnvironment env;
        ItemNameList names;
        names.load();
        QVERIFY(names.entries().isEmpty());
        QVERIFY(names.add(QStringLiteral("Milk")).written);
        QCOMPARE(env.readFile(QStringLiteral("TODONAME.FIL")), line("Milk"));
        names.remove(QStringLiteral("milk "));
        QCOMPARE(env.readFile(QStringLiteral("TODONAME.FIL")), line(""));
        names.load();
        QCOMPARE(names.entries(), QStringList { QString() });
        names.add(QStringLiteral("Bread"));
        names.add(QStringLiteral("Tea"));
        names.add(QStringLiteral("bread"));
        QCOMPARE(env.readFile(QStringLiteral("TODONAME.FIL")),
            line("Bread") + line("Tea") + line("bread"));
        names.remove(QStringLiteral(" BREAD"));
        QCOMPARE(names.entries(), (QStringList { QStringLiteral("Tea"), QStringLiteral("bread") }));
        // "TODONAME.Fil" and "TODONAME.FIL" are one file.
        QCOMPARE(QDir(env.folder())
                     .entryList(QDir::Files)
                     .filter(QStringLiteral("todoname"), Qt::CaseInsensitive)
                     .size(),
            1);
    }

    // The drop-down list shows the names trimmed, in alphabetical order without regard to case.
    void shownNames()
    {
        TestEnvironment env;
        env.writeFile(
            QStringLiteral("TODONAME.FIL"), line("avocado") + line(" Bread") + line("Apples"));
        ItemNameList names;
        names.load();
        QCOMPARE(names.shownNames(),
            (QStringList {
                QStringLiteral("Apples"), QStringLiteral("avocado"), QStringLiteral("Bread") }));
    }

    // A corrected item replaces its old name in the list and the file; a correction that is
    // remembered already only takes the old name away.
    void correctedName()
    {
        TestEnvironment env;
        env.writeFile(QStringLiteral("TODONAME.FIL"), line("Buy mlik") + line("Tea"));
        ItemNameList names;
        names.load();
        QVERIFY(names.replace(QStringLiteral("Buy mlik"), QStringLiteral("Buy milk")).changed);
        QCOMPARE(env.readFile(QStringLiteral("TODONAME.FIL")), line("Buy milk") + line("Tea"));
        names.replace(QStringLiteral("Teh"), QStringLiteral("tea"));
        QCOMPARE(
            names.entries(), (QStringList { QStringLiteral("Buy milk"), QStringLiteral("Tea") }));
        names.replace(QStringLiteral("Buy milk"), QStringLiteral("TEA"));
        QCOMPARE(names.entries(), QStringList { QStringLiteral("Tea") });
        QCOMPARE(env.readFile(QStringLiteral("TODONAME.FIL")), line("Tea"));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("this century")
            << QStringLiteral("Sunday - Dec 13, 26") << QDate(2026, 12, 13);
        QTest::newRow("last century")
            << QStringLiteral("Monday - Dec 13, 26") << QDate(1926, 12, 13);
        QTest::newRow("1999") << QStringLiteral("Friday - Dec 31, 99") << QDate(1999, 12, 31);
        QTest::newRow("2099") << QStringLiteral("Thursday - Dec 31, 99") << QDate(2099, 12, 31);
        QTest::newRow("short date") << QStringLiteral("12/13/2026") << QDate(2026, 12, 13);
        QTest::newRow("after a dash") << QStringLiteral("due - 3/1/2031") << QDate(2031, 3, 1);
        QTest::newRow("no date") << QStringLiteral("soon") << QDate();
        QTest::newRow("empty") << QString() << QDate();
    }
    // A date cell stands for its real day: the weekday of the display form chooses the
    // century; a typed short date is read too; other texts are no date.
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const std::optional<QDate> read = ToDoDates::cellDate(text, QDate(2026, 12, 13));
        QCOMPARE(read.value_or(QDate()), date);
    }

    // The display form of a day.
    void displayForm()
    {
        QCOMPARE(
            ToDoDates::displayText(QDate(2026, 12, 13)), QStringLiteral("Sunday - Dec 13, 26"));
        QCOMPARE(ToDoDates::displayText(QDate(2031, 3, 1)), QStringLiteral("Saturday - Mar 1, 31"));
        QCOMPARE(
            ToDoDates::displayText(QDate(2000, 1, 5)), QStringLiteral("Wednesday - Jan 5, 00"));
    }

    // The copy text: four leading lines, then one line per row with an item, lined up with
    // blanks to P1 and P2 and separated by tabs; a row with dates and no item is left out.
    void copyText()
    {
        QList<ToDoRow> rows = emptyGrid();
        rows[0] = { QStringLiteral("  Milk "), {}, {} };
        rows[1] = { {}, QStringLiteral("Sunday - Dec 13, 26"), {} };
        rows[2] = { QStringLiteral("Call Anne"), QStringLiteral("Sunday - Dec 13, 26"),
            QStringLiteral("Mon") };
        const ToDoCopy::Positions p = ToDoCopy::columnPositions(rows, fixedWidth);
        QCOMPARE(p.p1, 2110); // 21 letters n, and 10
        QCOMPARE(p.p2, 2110 + 1900 + 40); // the widest to-do date is wider than "Projected Date"
        const QStringList lines
            = ToDoCopy::copyText(QStringLiteral("Date: December 13, 2026"), rows, fixedWidth)
                  .split(QChar(13));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("To Do List"));
        QCOMPARE(lines[1], QStringLiteral("\nDate: December 13, 2026"));
        QCOMPARE(lines[2], QStringLiteral("\n"));
        QCOMPARE(lines[3],
            QStringLiteral("\n           To Do Item                           To Do Date        "
                           "                    Actual Date"));
        QCOMPARE(lines[4],
            QStringLiteral("Milk") + QString(18, QLatin1Char(' ')) + QChar(9)
                + QString(19, QLatin1Char(' ')) + QChar(9) + QChar(9));
        QCOMPARE(lines[5],
            QStringLiteral("Call Anne") + QString(13, QLatin1Char(' ')) + QChar(9)
                + QStringLiteral("Sunday - Dec 13, 26") + QChar(9) + QStringLiteral("Mon")
                + QChar(9));
        QCOMPARE(lines[6], QString());
    }

    // A font that measures a blank 0 wide (or hardly wider) cannot keep the copy padding for
    // ever: the lines come out with the blanks that add width, and no more than a few hundred.
    void copyPaddingEnds_data()
    {
        QTest::addColumn<double>("blankWidth");
        QTest::newRow("blank 0 wide") << 0.0;
        QTest::newRow("blank a thousandth of a twip wide") << 0.001;
    }
    void copyPaddingEnds()
    {
        QFETCH(double, blankWidth);
        QList<ToDoRow> rows = emptyGrid();
        rows[0] = { QStringLiteral("Milk"), QStringLiteral("Sunday - Dec 13, 26"), {} };
        const ToDoCopy::TextWidth width = [blankWidth](const QString &text) {
            double w = 0;
            for (const QChar c : text)
                w += c == QLatin1Char(' ') ? blankWidth : 100;
            return w;
        };
        const QStringList lines = ToDoCopy::copyText(QString(), rows, width).split(QChar(13));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[4].startsWith(QStringLiteral("Milk")));
        QVERIFY(lines[4].size() < 1100);
    }
};

QTEST_MAIN(TestToDoFiles)
#include "tst_todofiles.moc"
