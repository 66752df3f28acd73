// Every printout of the organizer at the largest font sizes its font dialog offers, printed as a
// user prints it from the window the program opens: every text lies on the paper, no word comes
// nearer the paper's edges than the printout's words come at the size its window starts from,
// the titles and column headers are printed whole on one line at a size that can still be read,
// and no two texts print over each other.
#include "Cordane1.h"
#include "FrameControls.h"
#include "PlannerFiles.h"
#include "PrintDocument.h"
#include "PrintPreviewPanel.h"
#include "PrintedText.h"
#include "StartedProgram.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace pastimo;
using namespace PlannerFiles;

namespace {

// The day the program runs on: a month and a weekday of the longest names.
const QDate Today(2026, 9, 30);

enum class Printout {
    DayOneColumn,
    DayTwoColumns,
    Month,
    ToDoList,
    Worksheet,
    Thoughts,
    CalendarMaker,
    DateFunction
};

// Fourteen appointments, each 45 characters at most as the box takes them, each word its own.
QStringList appointments()
{
    QStringList texts;
    for (int r = 0; r < 14; ++r)
        texts << QStringLiteral("Dentist%1 visit%1 at%1 the%1 Elm%1 Road%1 clinic%1")
                     .arg(QChar(u'A' + r));
    return texts;
}

void writePlannerDay()
{
    PlannerDayRecord day;
    day.SavedMarker = QStringLiteral("Full");
    const QStringList texts = appointments();
    for (int r = 0; r < 14; ++r) {
        day.SlotTime[r] = QStringLiteral("%1:30 PM").arg(r % 2 ? 10 : 9);
        day.SlotText[r] = texts[r];
    }
    QVERIFY(writeDayRecord(Today.year(), DayRecordNumber(Today), day));
}

QByteArray quoted(const QString &text)
{
    return "\"" + text.toLatin1() + "\"\r\n";
}

// Three to-do items with their dates, then the empty rows of the grid.
QByteArray toDoFile()
{
    QByteArray bytes;
    for (int r = 0; r < 500; ++r) {
        const bool item = r < 3;
        bytes += quoted(item ? QStringLiteral("Renew%1 the library%1 books%1").arg(r) : QString());
        bytes += quoted(item ? QStringLiteral("Wednesday - Sep 30, 26") : QString());
        bytes += quoted(item ? QStringLiteral("Thursday - Dec 31, 26") : QString());
    }
    return bytes;
}

// A month of the calendar maker with entries on its first day, on a Saturday and a Sunday (the
// outer columns of the page) and on the day shown.
void writeCalendarMonth(StartedProgram &program)
{
    QByteArray bytes;
    for (int day = 1; day <= 31; ++day)
        for (int line = 1; line <= 10; ++line) {
            const bool entry = (day == 1 || day == 5 || day == 6 || day == 30) && line <= 2;
            bytes += quoted(entry
                    ? QStringLiteral("Visit%1 the%1 Elm%1 Road%1 clinic%1").arg(day * 10 + line)
                    : QString());
        }
    program.env.writeFile(QStringLiteral("202609.Fil"), bytes);
}

// A word may stand this much nearer an edge than the kept margin: letters' side bearings differ
// from size to size and letter to letter, twips (a point).
constexpr double InkSlack = 20;

QWidget *openThroughToolbar(StartedProgram &program, int button)
{
    toolbarButton(topToolbar(program.main), button)->trigger();
    settle();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != program.main && w->inherits("ChromeWindow"))
            return w;
    return nullptr;
}

// The printer font the user chooses in the font dialog.
void answerFont(StartedProgram &program, double size)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(size);
    program.env.host.fontAnswers << FontChoice { font, Qt::black };
}

// Letter paper on its side, with margins of an inch, as the page-setup dialog answers.
void answerLandscape(StartedProgram &program)
{
    program.env.host.pageSetupAnswers << QPageLayout(QPageSize(QPageSize::Letter),
        QPageLayout::Landscape, QMarginsF(25.4, 25.4, 25.4, 25.4), QPageLayout::Millimeter);
}

// Opens the printout in its window and prints it twice: at the size its window starts from,
// then at the given size, through the preview panel's "&Page Setup" (on its side), "Printer
// &Font" and "&Print" (the calendar maker's "Printer &Setup", "Data &Font" and "&Print"). The
// date function prints at once, at its own size, once.
void print(StartedProgram &program, Printout printout, double size, bool landscape)
{
    const auto click = [](QWidget *w, const char *name) {
        QTest::mouseClick(control<QPushButton>(w, QLatin1String(name)), Qt::LeftButton);
        settle();
    };
    const auto printTwice = [&](QWidget *w) {
        auto *panel = control<PrintPreviewPanel>(w, QStringLiteral("SSPanel80"));
        QVERIFY(panel->isVisible());
        if (landscape) {
            answerLandscape(program);
            QTest::mouseClick(panel->command(1), Qt::LeftButton);
            settle();
        }
        QTest::mouseClick(panel->command(4), Qt::LeftButton);
        settle();
        answerFont(program, size);
        QTest::mouseClick(panel->command(0), Qt::LeftButton);
        settle();
        QCOMPARE(Cordane1::PrintFontSize, size);
        QTest::mouseClick(panel->command(4), Qt::LeftButton);
    };
    switch (printout) {
    case Printout::DayOneColumn:
    case Printout::DayTwoColumns:
    case Printout::Month: {
        QWidget *w = openThroughToolbar(program, ToolbarButtons::DailyPlanner);
        QVERIFY(w);
        if (printout == Printout::Month) {
            click(w, "Command4");
            click(w, "Command6");
        } else {
            click(w, "Command7");
        }
        if (printout == Printout::DayTwoColumns) {
            QTest::mouseClick(control<QWidget>(w, QStringLiteral("Option83_1")), Qt::LeftButton);
            settle();
        }
        printTwice(w);
        break;
    }
    case Printout::ToDoList:
    case Printout::Worksheet: {
        QWidget *w = openThroughToolbar(program, ToolbarButtons::ToDoList);
        QVERIFY(w);
        control<QAction>(w, QLatin1String(printout == Printout::Worksheet ? "mOW" : "mOPrt"))
            ->trigger();
        settle();
        printTwice(w);
        break;
    }
    case Printout::Thoughts: {
        QWidget *w = openThroughToolbar(program, ToolbarButtons::GeneralThoughts);
        QVERIFY(w);
        click(w, "Command1");
        click(w, "Command2");
        printTwice(w);
        break;
    }
    case Printout::CalendarMaker: {
        QWidget *w = openThroughToolbar(program, ToolbarButtons::CalendarMaker);
        QVERIFY(w);
        if (landscape) {
            answerLandscape(program);
            control<QAction>(w, QStringLiteral("mOPrtSet"))->trigger();
            settle();
        }
        click(w, "cmdPrint");
        answerFont(program, size);
        click(w, "Command3");
        click(w, "cmdPrint");
        break;
    }
    case Printout::DateFunction: {
        QWidget *w = openThroughToolbar(program, ToolbarButtons::DateFunction);
        QVERIFY(w);
        click(w, "Command2");
        break;
    }
    }
}

// The texts of a page, with how often each stands there.
QHash<QString, int> textsOf(const PrintDocument &doc, int page)
{
    QHash<QString, int> texts;
    for (const PrintTextRun &run : doc.page(page).texts)
        ++texts[run.text];
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Printout)

class TestPrintSizes : public QObject
{
    Q_OBJECT
private slots:
    void wholeOnThePaper_data()
    {
        QTest::addColumn<Printout>("printout");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("landscape");
        // The title and headers of the first page, each to be printed whole, as often as given.
        QTest::addColumn<QStringList>("headings");
        const QStringList dayHeadings { QStringLiteral("Appointments/Activities For September 30, "
                                                       "2026"),
            QStringLiteral("Time"), QStringLiteral("Appointment/Activity") };
        const struct
        {
            const char *name;
            Printout printout;
            QStringList headings;
        } printouts[] = {
            { "day, one column", Printout::DayOneColumn, dayHeadings },
            { "day, two columns", Printout::DayTwoColumns,
                dayHeadings
                    + QStringList { QStringLiteral("Time"),
                        QStringLiteral("Appointment/Activity") } },
            { "month", Printout::Month,
                { QStringLiteral("Monthly Calendar For September, 2026"),
                    QStringLiteral("As of  September 30, 2026"), QStringLiteral("Day"),
                    QStringLiteral("Time"), QStringLiteral("Appointment/Activity") } },
            { "to-do list", Printout::ToDoList,
                { QStringLiteral("To Do List"),
                    QStringLiteral("As of  Wednesday, September 30, 2026"),
                    QStringLiteral("To Do Item"), QStringLiteral("To Do Date"),
                    QStringLiteral("Actual Date") } },
            { "to-do worksheet", Printout::Worksheet,
                { QStringLiteral("To Do Item Worksheet"), QStringLiteral("Priority"),
                    QStringLiteral("To Do Item"), QStringLiteral("To Do Date"),
                    QStringLiteral("Actual Date") } },
            { "thoughts", Printout::Thoughts, {} },
            { "calendar maker", Printout::CalendarMaker,
                { QStringLiteral("September 2026"), QStringLiteral("Sun"), QStringLiteral("Mon"),
                    QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
                    QStringLiteral("Fri"), QStringLiteral("Sat") } },
        };
        // The largest sizes the font dialog lists, and the largest it takes typed in; the
        // largest also on paper on its side.
        for (const auto &p : printouts) {
            for (const double size : { 36.0, 40.0, 48.0, 72.0, 96.0 })
                QTest::addRow("%s, %g pt", p.name, size)
                    << p.printout << size << false << p.headings;
            QTest::addRow("%s, 96 pt, landscape", p.name)
                << p.printout << 96.0 << true << p.headings;
        }
        QTest::newRow("date function")
            << Printout::DateFunction << 24.0 << false
            << QStringList { QStringLiteral("Calandar Function Printout"),
                   QStringLiteral("Wednesday - September 30, 2026") };
    }
    void wholeOnThePaper()
    {
        QFETCH(Printout, printout);
        QFETCH(double, size);
        QFETCH(bool, landscape);
        QFETCH(QStringList, headings);
        StartedProgram program;
        program.env.host.clock = QDateTime(Today, QTime(10, 15), Qt::UTC);
        writePlannerDay();
        program.env.writeFile(QStringLiteral("TODOActv.FIL"), toDoFile());
        program.env.writeFile(QStringLiteral("Thought1.Fil"),
            quoted(QStringLiteral("Be at war with your vices,*at peace with your neighbors,*and "
                                  "let every new year find you a better man.*- Benjamin "
                                  "Franklin")));
        writeCalendarMonth(program);
        print(program, printout, size, landscape);
        const QList<PrintDocument> &docs = program.env.host.printedDocuments;
        const bool once = printout == Printout::DateFunction;
        QCOMPARE(docs.size(), once ? 1 : 2);
        const PrintDocument &doc = docs.last();
        QCOMPARE(doc.orientation(), landscape ? 1 : 0);

        // No word comes nearer an edge of the paper than the margins the printout keeps at the
        // size its window starts from, measured on the drawn pages: the page margins, or where
        // its words stand nearer the edge at that size. The calendar maker's page is a table
        // drawn alike at every size, whose cells are its entries' room: its margins are the
        // table's lines. The date function prints at its one size, within the page margins.
        const printed::Edges kept = once
            ? printed::Edges { doc.marginLeft(), doc.marginTop(), doc.marginRight(),
                  doc.marginBottom() }
            : printed::keptMargins(docs.first(), printout == Printout::CalendarMaker);
        VERIFY_NONE(printed::wordsPastTheMargins(doc, kept, InkSlack));

        VERIFY_NONE(printed::textsOffThePaper(doc));
        VERIFY_NONE(printed::overlappingTexts(doc));
        // Each title and header stands whole on one line, as often as it is named, at a size
        // still read with ease.
        QHash<QString, int> wanted;
        for (const QString &h : headings)
            ++wanted[h];
        const QHash<QString, int> onPage = textsOf(doc, 0);
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            QVERIFY2(onPage.value(it.key()) == it.value(), qPrintable(it.key()));
        for (const PrintTextRun &run : doc.page(0).texts)
            if (wanted.contains(run.text))
                QVERIFY2(run.fontSize >= 10, qPrintable(run.text));
        // Every appointment and item is printed, each of its words once, and every time whole.
        if (printout == Printout::DayOneColumn || printout == Printout::DayTwoColumns
            || printout == Printout::Month) {
            VERIFY_NONE(printed::wordsNotPrintedOnce(doc, appointments()));
            const QHash<QString, int> words = printed::printedWords(doc);
            QCOMPARE(words.value(QStringLiteral("9:30")), 7);
            QCOMPARE(words.value(QStringLiteral("10:30")), 7);
            QCOMPARE(words.value(QStringLiteral("PM")), 14);
        }
    }
};

QTEST_MAIN(TestPrintSizes)
#include "tst_printsizes.moc"
