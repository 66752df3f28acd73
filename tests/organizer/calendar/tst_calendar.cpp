// The Calendar Maker window: the month drawn at opening with its file's entries, typing and
// saving, the save question on every way out and on a change of day, Cancel keeping the
// month on show, deleting a month, the refused double quote, the preview's size, Auto Size,
// the entry font, printing and copying.
#include "ActivityRegistry.h"
#include "Calendar.h"
#include "CalendarTestSeam.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "Found.h"
#include "FrameControls.h"
#include "MonthView.h"
#include "Panel3D.h"
#include "PrintPreview.h"
#include "PrintedText.h"
#include "RecordedPage.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

const QString June = QStringLiteral("200706.Fil");
const QString July = QStringLiteral("200707.Fil");
// Ten short lines a day stay readable: no smaller than this, points.
const double ReadableSize = 5;
// The question asked before typed entries would be left behind.
const QString SaveQuestion = QStringLiteral("Save changes made to data before next action?");

// A month file whose days hold the given lines.
QByteArray monthFile(const QMap<int, QStringList> &days)
{
    QByteArray bytes;
    for (int d = 1; d <= 31; ++d)
        for (int k = 0; k < 10; ++k)
            bytes += '"' + days.value(d).value(k).toLatin1() + "\"\r\n";
    return bytes;
}

// A month file whose day `day` holds the given lines.
QByteArray monthFile(int day, const QStringList &lines)
{
    return monthFile(QMap<int, QStringList> { { day, lines } });
}

// A month as the report of lines running into the next week had it: day 16's first line of 116
// characters holds a word of 65 letters, and it has ten lines; day 5 and day 30 (in the last
// week) ten short lines each; day 20 one.
QMap<int, QStringList> crowdedMonth()
{
    QMap<int, QStringList> days;
    days[16] << QStringLiteral("C16L1 ") + QStringLiteral("Abcdefghijklm").repeated(5)
            + QStringLiteral(" then the drive to the lake house for picnics");
    for (int k = 2; k <= 10; ++k)
        days[16] << QStringLiteral("C16L%1").arg(k);
    for (int k = 1; k <= 10; ++k) {
        days[5] << QStringLiteral("D5L%1").arg(k);
        days[30] << QStringLiteral("D30L%1").arg(k);
    }
    days[20] << QStringLiteral("Lunch");
    return days;
}

// A month file with all ten lines of every day filled, each line of two words that name it.
QByteArray fullMonthFile(QStringList *entered)
{
    QByteArray bytes;
    for (int d = 1; d <= 31; ++d)
        for (int k = 1; k <= 10; ++k) {
            const QString text = QStringLiteral("D%1L%2a D%1L%2b").arg(d).arg(k);
            *entered << text;
            bytes += '"' + text.toLatin1() + "\"\r\n";
        }
    return bytes;
}

QPageLayout paper(QPageLayout::Orientation orientation, const QMarginsF &millimetres)
{
    return QPageLayout(
        QPageSize(QPageSize::Letter), orientation, millimetres, QPageLayout::Millimeter);
}

} // namespace

class TestCalendar : public QObject, private WindowFinders<Calendar>
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;

    [[nodiscard]] bool open()
    {
        w = Calendar::instance();
        return openOverMain(w, { 40, 30, 800, 600 });
    }
    void type(int index, const QString &text) { QTest::keyClicks(line(index), text); }
    QLineEdit *line(int index) const
    {
        return control<QLineEdit>(w, arrayName(QStringLiteral("Text1"), index));
    }
    void choose(const QDate &date)
    {
        find<MonthView>("MonthView1")->setSelectedDate(date);
        QCoreApplication::processEvents();
    }
    // Clicks a day of the shown month in the month control, as the user does.
    void clickDay(int day)
    {
        auto *view = find<MonthView>("MonthView1")
                         ->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(view);
        const QAbstractItemModel *model = view->model();
        for (int r = 1; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                const bool early = r < 3 && day > 20; // the last days of the month before
                const bool late = r > 4 && day < 15; // the first days of the month after
                if (model->data(index).toInt() == day && !early && !late) {
                    QTest::mouseClick(
                        view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    QCoreApplication::processEvents();
                    return;
                }
            }
        QFAIL("no such day");
    }
    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < 10; ++i)
            texts << line(i)->text();
        return texts;
    }
    // A text of the preview's first page, nullptr when it does not print it.
    const PrintTextRun *pageText(const QString &text) const
    {
        return printed::textRun(find<PrintPreview>("vp")->document(), text);
    }
    // A text the first page must print: one it does not print fails the case (PrintedText.h).
    const PrintTextRun *pageRun(const QString &text, const CallSite &at = CallSite::current()) const
    {
        return printed::printedRun(find<PrintPreview>("vp")->document(), text, 0, at);
    }
    bool fileExists(const QString &name) const
    {
        return QFile::exists(QDir(env->folder()).filePath(name));
    }
    // The lines of a saved file, without their quotes and line ends.
    QStringList fileLines(const QString &name) const
    {
        QStringList out;
        for (const QByteArray &line : env->readFile(name).split('\n'))
            if (line.size() >= 3)
                out << QString::fromLatin1(line.mid(1, line.size() - 3));
        return out;
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        env->host.clock = QDateTime(QDate(2007, 6, 15), QTime(9, 30), Qt::UTC);
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
    }
    void cleanup()
    {
        ActivityRegistry::clear();
        destroyAllInstances();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // Opening draws today's month with today highlighted, reads its file and shows today's
    // lines; the window's own, family-names and sound buttons are off.
    void opensOnToday()
    {
        env->writeFile(June,
            monthFile(
                15, { QStringLiteral("Dentist 3 pm"), QString(), QStringLiteral("Call Mum") }));
        // The date function window is there, as in the program: its button is offered.
        ActivityRegistry::registerWindow(14, [] {});
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Calendar Maker"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Calendar Maker"));
        QCOMPARE(find<QLabel>("Label3")->text(), QStringLiteral("Friday - June 15, 2007"));
        QCOMPARE(backColor(find<QLabel>("Label3")), QColor(192, 255, 192));
        QCOMPARE(find<MonthView>("MonthView1")->selectedDate(), QDate(2007, 6, 15));
        QCOMPARE(CalendarTestSeam::weekRows(w), qint16(5));
        QCOMPARE(CalendarTestSeam::shownDay(w), 15);
        QCOMPARE(lines().mid(0, 4),
            QStringList({ QStringLiteral("Dentist 3 pm"), QString(), QStringLiteral("Call Mum"),
                QString() }));
        QVERIFY(pageText(QStringLiteral("June 2007")));
        QCOMPARE(qRound(pageRun(QStringLiteral("Dentist 3 pm"))->x), 8638);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        QCOMPARE(PrintFontSize, 9.0);
        for (int b : { 15, 16, 17 })
            QVERIFY(!toolbarButton(topToolbar(w), b)->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), 14)->isEnabled());
        QVERIFY(!CalendarTestSeam::month(w).savePending());
        QVERIFY(env->host.boxes.isEmpty());
    }

    // A screen reader reads the month control by the month and year it shows, kept current as
    // the user moves to another month, as a month calendar.
    void monthControlIsNamed()
    {
        QVERIFY(open());
        auto *grid = find<MonthView>("MonthView1")
                         ->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(grid);
        const auto read = [](QObject *part, QAccessible::Text text = QAccessible::Name) {
            QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(part);
            return reading ? reading->text(text) : QStringLiteral("(nothing to read)");
        };
        QWidget *next = find<MonthView>("MonthView1")
                            ->findChild<QWidget *>(QStringLiteral("qt_calendar_nextmonth"));
        QWidget *previous = find<MonthView>("MonthView1")
                                ->findChild<QWidget *>(QStringLiteral("qt_calendar_prevmonth"));
        VERIFY_FOUND(next, "qt_calendar_nextmonth");
        VERIFY_FOUND(previous, "qt_calendar_prevmonth");
        grid->setFocus();
        QCOMPARE(read(QApplication::focusWidget()), QStringLiteral("June 2007"));
        QCOMPARE(read(grid, QAccessible::Description), QStringLiteral("Month calendar"));
        QCOMPARE(read(find<MonthView>("MonthView1")->calendars().first()),
            QStringLiteral("Month calendar"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(read(grid), QStringLiteral("July 2007"));
        QCOMPARE(read(previous), QStringLiteral("Previous month"));
    }

    // Every tab stop of the window reads by a name; the calendar page's area is read as the
    // calendar page, and a frame in the highlight colour shows while it has the focus.
    void everyTabStopIsNamedAndShowsFocus()
    {
        QVERIFY(open());
        auto *preview = find<PrintPreview>("vp");
        const QColor highlight = preview->palette().color(QPalette::Highlight);
        const auto edgeColour = [preview] {
            const QImage shot = preview->grab().toImage();
            return QColor(shot.pixel(0, shot.height() / 2));
        };
        QWidget *first = QApplication::focusWidget();
        QVERIFY(first);
        QWidget *page = nullptr;
        QStringList nameless;
        for (int stops = 0; stops < 80; ++stops) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            const QString name
                = QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
            if (name.isEmpty())
                nameless << focused->objectName() + u'/' + focused->metaObject()->className();
            if (preview->isAncestorOf(focused)) {
                page = focused;
                QCOMPARE(name, QStringLiteral("Calendar page"));
                QCOMPARE(edgeColour(), highlight);
            }
            QTest::keyClick(focused, Qt::Key_Tab);
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() == first)
                break;
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
        QVERIFY2(page, "the calendar page is no tab stop");
        QVERIFY(!page->hasFocus());
        QVERIFY(edgeColour() != highlight);
    }

    // "Enter Data on Calendar & Save" puts the typed line on the page and writes it as line
    // 141 of the month file (day 15, line 1); an empty month file is 1,240 bytes.
    void enterAndSave()
    {
        QVERIFY(open());
        QVERIFY(!fileExists(June));
        type(0, QStringLiteral("Dentist 3 pm"));
        QVERIFY(CalendarTestSeam::month(w).savePending());
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(env->readFile(June).size(), 1240 + 12);
        QCOMPARE(fileLines(June).value(140), QStringLiteral("Dentist 3 pm"));
        QCOMPARE(qRound(pageRun(QStringLiteral("Dentist 3 pm"))->y), 7652);
        QVERIFY(!CalendarTestSeam::month(w).savePending());

        line(0)->clear();
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->readFile(June), QByteArray("\"\"\r\n").repeated(310));
        QVERIFY(env->host.boxes.isEmpty());
    }

    void saveQuestionOnLeaving_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<bool>("saved");
        for (const char *way : { "Exit", "menu Exit", "Esc", "close box", "toolbar" }) {
            QTest::addRow("%s, Cancel", way)
                << QString::fromLatin1(way) << MsgAnswer::Cancel << true << false;
            QTest::addRow("%s, No", way)
                << QString::fromLatin1(way) << MsgAnswer::No << false << false;
            QTest::addRow("%s, Yes", way)
                << QString::fromLatin1(way) << MsgAnswer::Yes << false << true;
        }
    }
    // Typed entries are never dropped unasked: every way out asks first; Cancel keeps the
    // window, No leaves without saving, Yes saves and leaves.
    void saveQuestionOnLeaving()
    {
        QFETCH(QString, way);
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, staysOpen);
        QFETCH(bool, saved);
        QVERIFY(open());
        type(2, QStringLiteral("Piano lesson"));
        env->host.answers.enqueue(answer);
        if (way == QLatin1String("Exit"))
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        else if (way == QLatin1String("menu Exit"))
            item("mOE")->trigger();
        else if (way == QLatin1String("Esc"))
            QTest::keyClick(line(2), Qt::Key_Escape);
        else if (way == QLatin1String("close box"))
            w->close();
        else
            toolbarButton(topToolbar(w), 1)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Save Option"));
        QCOMPARE(env->host.lastText(), SaveQuestion);
        QCOMPARE(env->host.boxes[0].spec.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(env->host.boxes[0].spec.icon, MsgIcon::Question);
        QCOMPARE(ChromeTestSeam::isLoaded(w), staysOpen);
        QCOMPARE(fileExists(June), saved);
        if (saved)
            QCOMPARE(fileLines(June).value(142), QStringLiteral("Piano lesson"));
        if (staysOpen) {
            QCOMPARE(line(2)->text(), QStringLiteral("Piano lesson"));
            QCOMPARE(NextActivity, qint16(0));
        }
    }

    // Leaving with nothing typed asks nothing.
    void leavingWithoutChanges()
    {
        env->writeFile(June, monthFile(15, { QStringLiteral("x") }));
        QVERIFY(open());
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // A save that cannot be written is reported and nothing is lost: the file stays as it
    // was, and leaving asks again; Cancel keeps the window, No leaves.
    void failedSave()
    {
        const QByteArray before = monthFile(15, { QStringLiteral("old") });
        env->writeFile(June, before);
        QVERIFY(open());
        line(0)->setText(QStringLiteral("new"));
        {
            FailingWrites guard(FailingWrites::AtOpen);
            QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        }
        QCOMPARE(env->readFile(June), before);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastText(),
            QStringLiteral("The calendar entries could not be saved in the file 200706.Fil.\r"
                           "They are still on the calendar; please try again."));
        QCOMPARE(CalendarTestSeam::monthSavePending(CalendarTestSeam::month(w)), qint16(1));
        QCOMPARE(env->host.pointers.last(), Pointer::Default);

        env->host.answers.enqueue(MsgAnswer::Cancel);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->host.lastText(), SaveQuestion);
        env->host.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->readFile(June), before);
    }

    // A month file that is there but cannot be read (a failing disk, a folder in its place) is
    // named when the month is drawn, once however often its days are chosen, and saving the
    // month never replaces it: the save says why, and the file stays byte for byte as it was.
    void unreadableMonthFileIsNeverSavedOver_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("the disk fails part-way through the file") << false;
        QTest::newRow("a folder stands where the file should be") << true;
    }
    void unreadableMonthFileIsNeverSavedOver()
    {
        QFETCH(bool, folder);
        const QByteArray before = monthFile(15, { QStringLiteral("Dentist 3 pm") });
        if (folder)
            QVERIFY(QDir(env->folder()).mkdir(June));
        else
            env->writeFile(June, before);
        {
            FailingReads guard(June, 100);
            QVERIFY(open());
            clickDay(16);
        }
        const QString told = QStringLiteral(
            "The file \"200706.Fil\" could not be read. Your changes will not be saved over it.");
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastText(), told);

        type(0, QStringLiteral("Piano lesson"));
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 2);
        QVERIFY(env->host.lastText().startsWith(told));
        QCOMPARE(CalendarTestSeam::monthSavePending(CalendarTestSeam::month(w)), qint16(1));
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 3);
        QVERIFY(env->host.lastText().startsWith(told));
        if (folder)
            QVERIFY(QFileInfo(env->folder() + QLatin1Char('/') + June).isDir());
        else
            QCOMPARE(env->readFile(June), before);
    }

    // Choosing another day with typed entries asks first, in another month or the same one;
    // Cancel keeps the page, the entries and the month control on the day shown, and a later
    // Save writes that month's file only.
    void changeOfDayAsks()
    {
        QVERIFY(open());
        type(0, QStringLiteral("Dentist 3 pm"));
        env->host.answers.enqueue(MsgAnswer::Cancel);
        choose(QDate(2007, 7, 4));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastText(), SaveQuestion);
        QCOMPARE(CalendarTestSeam::shownDate(w), QDate(2007, 6, 15));
        QCOMPARE(find<MonthView>("MonthView1")->selectedDate(), QDate(2007, 6, 15));
        QCOMPARE(find<QLabel>("Label3")->text(), QStringLiteral("Friday - June 15, 2007"));
        QCOMPARE(line(0)->text(), QStringLiteral("Dentist 3 pm"));
        // The click reported after the selection leaves the month in memory alone.
        emit find<MonthView>("MonthView1")->dateClicked(QDate(2007, 7, 4));
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!fileExists(July));
        QCOMPARE(fileLines(June).value(140), QStringLiteral("Dentist 3 pm"));

        // Saved: another day of the month asks nothing and reads the file again.
        choose(QDate(2007, 6, 14));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(find<QLabel>("Label3")->text(), QStringLiteral("Thursday - June 14, 2007"));
        QCOMPARE(line(0)->text(), QString());
        QVERIFY(pageText(QStringLiteral("Dentist 3 pm")));

        // Typed on the 14th, then the 16th chosen: asked; No drops the typing.
        type(0, QStringLiteral("Swim"));
        env->host.answers.enqueue(MsgAnswer::No);
        choose(QDate(2007, 6, 16));
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(CalendarTestSeam::shownDay(w), 16);
        QVERIFY(!pageText(QStringLiteral("Swim")));
        QCOMPARE(fileLines(June).value(130), QString());

        // Typed on the 16th, then July chosen: Yes saves June, then July is shown.
        type(9, QStringLiteral("Picnic"));
        env->host.answers.enqueue(MsgAnswer::Yes);
        choose(QDate(2007, 7, 4));
        QCOMPARE(env->host.boxes.size(), 3);
        QCOMPARE(fileLines(June).value(159), QStringLiteral("Picnic"));
        QCOMPARE(find<QLabel>("Label3")->text(), QStringLiteral("Wednesday - July 4, 2007"));
        QCOMPARE(lines(), QStringList(10, QString()));
        QVERIFY(!pageText(QStringLiteral("Picnic")));
        QVERIFY(pageText(QStringLiteral("July 2007")));
        QVERIFY(!fileExists(July));
        QCOMPARE(CalendarTestSeam::month(w).monthKeyInMemory(), QStringLiteral("200707"));
    }

    // A day clicked with typed entries asks once; after Cancel the month control shows the day
    // on the page again, and a second click asks again.
    void clickOnADayAsksOnce()
    {
        QVERIFY(open());
        type(0, QStringLiteral("Dentist 3 pm"));
        env->host.answers.enqueue(MsgAnswer::Cancel);
        clickDay(21);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(find<MonthView>("MonthView1")->selectedDate(), QDate(2007, 6, 15));
        QCOMPARE(CalendarTestSeam::shownDate(w), QDate(2007, 6, 15));
        QCOMPARE(line(0)->text(), QStringLiteral("Dentist 3 pm"));
        env->host.answers.enqueue(MsgAnswer::No);
        clickDay(21);
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(CalendarTestSeam::shownDate(w), QDate(2007, 6, 21));
        QCOMPARE(line(0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), find<QPushButton>("cmdPrint"));
    }

    // The delete question names the month on show; No keeps everything, Yes removes the file
    // and shows the month without entries, and typing is stored again afterwards.
    void deleteMonth()
    {
        env->writeFile(June, monthFile(15, { QStringLiteral("Dentist 3 pm") }));
        QVERIFY(open());
        env->host.answers.enqueue(MsgAnswer::No);
        item("mODel")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Save Option"));
        QCOMPARE(
            env->host.lastText(), QStringLiteral("Delete June 2007 calendar entries and file?"));
        QCOMPARE(env->host.boxes[0].spec.buttons, MsgButtons::YesNo);
        QCOMPARE(env->host.boxes[0].spec.defaultButton, 2);
        QVERIFY(fileExists(June));
        QCOMPARE(line(0)->text(), QStringLiteral("Dentist 3 pm"));

        env->host.answers.enqueue(MsgAnswer::Yes);
        ChromeTestSeam::SideToolbarButtonClick(w, 1);
        QCOMPARE(env->host.boxes.size(), 2);
        QVERIFY(!fileExists(June));
        QCOMPARE(lines(), QStringList(10, QString()));
        QVERIFY(!pageText(QStringLiteral("Dentist 3 pm")));
        QVERIFY(pageText(QStringLiteral("June 2007")));
        QCOMPARE(CalendarTestSeam::month(w).monthLoaded(), qint16(99));

        type(1, QStringLiteral("Again"));
        QCOMPARE(CalendarTestSeam::month(w).entry(15, 2), QStringLiteral("Again"));
        line(1)->clear();
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->readFile(June).size(), 1240);
    }

    // A typed double quote is refused with a message (the file could not read it back); one
    // in a pasted text is taken out the same way.
    void doubleQuoteRefused()
    {
        QVERIFY(open());
        type(0, QStringLiteral("say \"hi\""));
        QCOMPARE(line(0)->text(), QStringLiteral("say hi"));
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Calendar Maker"));
        QVERIFY(env->host.lastText().contains(QStringLiteral("double quotation marks")));
        line(1)->setText(QStringLiteral("a \"b\""));
        QCOMPARE(line(1)->text(), QStringLiteral("a b"));
        QCOMPARE(env->host.boxes.size(), 3);
        QCOMPARE(CalendarTestSeam::month(w).entry(15, 2), QStringLiteral("a b"));
    }

    // Enter moves to the next line, from the tenth back to the first, and types no line
    // break; the line with the focus is yellow and gets its colour back when left.
    void entryLineKeys()
    {
        QVERIFY(open());
        line(8)->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(line(8)->palette().color(QPalette::Base), QColor(255, 255, 0));
        QTest::keyClick(line(8), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), line(9));
        QCOMPARE(line(8)->palette().color(QPalette::Base),
            find<QLineEdit>("Text2")->palette().color(QPalette::Base));
        QTest::keyClick(line(9), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), line(0));
        QCOMPARE(line(9)->text(), QString());
    }

    // Enlarge widens the preview over the panel; Esc brings it back to its place; a second
    // Esc closes the window.
    void enlargeAndEsc()
    {
        QVERIFY(open());
        const QRect normal = find<PrintPreview>("vp")->geometry();
        QCOMPARE(CalendarTestSeam::previewNormalWidth(w), pixelsToTwips(normal.width()));
        QTest::mouseClick(find<QPushButton>("SSCommand1"), Qt::LeftButton);
        QCOMPARE(find<QPushButton>("SSCommand1")->text(), QStringLiteral("Normal"));
        QCOMPARE(find<PrintPreview>("vp")->x(), twipsToPixels(90));
        QCOMPARE(find<PrintPreview>("vp")->width(),
            find<Panel3D>("Panel3D1")->width() - twipsToPixels(190));
        QCOMPARE(find<QPrintPreviewWidget>("vp_view")->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QTest::keyClick(find<QPushButton>("Command1"), Qt::Key_Escape);
        QCOMPARE(find<QPushButton>("SSCommand1")->text(), QStringLiteral("Enlarge"));
        QCOMPARE(find<PrintPreview>("vp")->geometry(), normal);
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QTest::keyClick(find<QPushButton>("Command1"), Qt::Key_Escape);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
    }

    // Opened again after leaving enlarged, the preview is back at its normal size and the
    // entry lines in their designed font.
    void reopened()
    {
        QVERIFY(open());
        const QRect normal = find<PrintPreview>("vp")->geometry();
        QTest::mouseClick(find<QPushButton>("SSCommand1"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>("SSCommand2"), Qt::LeftButton);
        QCOMPARE(line(0)->font().family(), QStringLiteral("Times New Roman"));
        item("mOE")->trigger();
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        w->Show();
        QCoreApplication::processEvents();
        QCOMPARE(find<QPushButton>("SSCommand1")->text(), QStringLiteral("Enlarge"));
        QCOMPARE(find<PrintPreview>("vp")->geometry(), normal);
        QCOMPARE(line(0)->font(), defaultControlFont());
        QCOMPARE(PrintFontSize, 9.0);
    }

    // Auto Size finds the largest size at which 18 letters "n" fit a seventh of the page,
    // gives it to the entry lines and redraws the page in it.
    void autoSize()
    {
        env->writeFile(June, monthFile(15, { QStringLiteral("Dentist 3 pm") }));
        QVERIFY(open());
        PrintFontSize = 20;
        QTest::mouseClick(find<QPushButton>("SSCommand2"), Qt::LeftButton);
        QCOMPARE(PrintFontSize, 9.0);
        QCOMPARE(line(0)->font().pointSizeF(), 9.0);
        QCOMPARE(line(0)->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(pageRun(QStringLiteral("Dentist 3 pm"))->fontSize, 9.0);
        PrintFontSize = 2;
        QTest::mouseClick(find<QPushButton>("SSCommand2"), Qt::LeftButton);
        QCOMPARE(PrintFontSize, 9.0);
    }

    // "Data Font" takes the chosen font for the entries and the entry lines; Cancel keeps it.
    void dataFont()
    {
        env->writeFile(June, monthFile(15, { QStringLiteral("Dentist 3 pm") }));
        QVERIFY(open());
        env->host.fontAnswers.enqueue(std::nullopt);
        QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(12);
        arial.setBold(true);
        env->host.fontAnswers.enqueue(FontChoice { arial, QColor(0, 0, 128) });
        QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
        QCOMPARE(PrintFontName, QStringLiteral("Arial"));
        QCOMPARE(PrintFontSize, 12.0);
        QCOMPARE(line(0)->font().family(), QStringLiteral("Arial"));
        QVERIFY(line(0)->font().bold());
        const PrintTextRun *entry = pageRun(QStringLiteral("Dentist 3 pm"));
        QCOMPARE(entry->fontName, QStringLiteral("Arial"));
        QCOMPARE(entry->color, QColor(0, 0, 128));
        QVERIFY(entry->bold);
    }

    // Align Right and Align Left redraw the page with the numbers on that side.
    void numberAlignment()
    {
        QVERIFY(open());
        const double leftEdge = pageRun(QStringLiteral("15"))->x;
        QTest::mouseClick(find<QRadioButton>("SSOption1_1"), Qt::LeftButton);
        QCOMPARE(CalendarTestSeam::numberAlignment(w), qint16(1));
        QVERIFY(pageRun(QStringLiteral("15"))->x > leftEdge + 1000);
        QTest::mouseClick(find<QRadioButton>("SSOption1_0"), Qt::LeftButton);
        QCOMPARE(pageRun(QStringLiteral("15"))->x, leftEdge);
    }

    void alignOptionsInTheirFrame_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("main");
        QTest::newRow("smaller display") << int(SmallerDisplay) << QRect(40, 30, 800, 600);
        QTest::newRow("full screen") << int(FullScreenDisplay) << QRect(0, 0, 1280, 980);
    }
    // In either display both "Calendar Numbers" options lie wholly inside their frame, below
    // its title and clear of its border.
    void alignOptionsInTheirFrame()
    {
        QFETCH(int, mode);
        QFETCH(QRect, main);
        DisplayMode = qint16(mode);
        w = Calendar::instance();
        QVERIFY(openOverMain(w, main));
        const auto *frame = find<QGroupBox>("SSFrame1");
        QStyleOptionGroupBox title;
        title.initFrom(frame);
        title.text = frame->title();
        title.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &title, QStyle::SC_GroupBoxLabel, frame);
        for (const char *name : { "SSOption1_0", "SSOption1_1" }) {
            const QRect option = find<QRadioButton>(name)->geometry();
            QVERIFY2(frame->contentsRect().contains(option), name);
            QVERIFY2(option.top() > label.bottom(), name);
        }
    }

    // Print sends the page to the printer; Copy puts it on the clipboard and says so; the
    // help (side button or F1) is topic 3080.
    void printCopyHelp()
    {
        QVERIFY(open());
        QTest::mouseClick(find<QPushButton>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(env->host.printJobs, 1);
        QCOMPARE(env->host.printedPages.size(), 1);
        ChromeTestSeam::SideToolbarButtonClick(w, 3);
        QCOMPARE(env->host.printJobs, 2);
        item("mOCopy")->trigger();
        QVERIFY(!env->host.clipboardImage.isNull());
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Copy Option"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Current Calendar has been copied to the Windows Clipboard."));
        ChromeTestSeam::SideToolbarButtonClick(w, 4);
        QTest::keyClick(line(0), Qt::Key_F1);
        QCOMPARE(env->host.helpTopics, QList<int>({ 3080, 3080 }));
        QVERIFY(ChromeTestSeam::checkNames(w).isEmpty());
    }

    // A month whose days hold all ten lines prints every word once, each day's lines within
    // its cell: none over the next week's numbers, none below the table, none off the paper;
    // in portrait and in landscape, for months of five and six weeks.
    void fullMonthPrintsWhole_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("five weeks, portrait") << QDate(2007, 8, 15) << "200708.Fil" << false;
        QTest::newRow("six weeks, portrait") << QDate(2007, 9, 15) << "200709.Fil" << false;
        QTest::newRow("five weeks, landscape") << QDate(2007, 8, 15) << "200708.Fil" << true;
        QTest::newRow("six weeks, landscape") << QDate(2007, 9, 15) << "200709.Fil" << true;
    }
    void fullMonthPrintsWhole()
    {
        QFETCH(QDate, month);
        QFETCH(QString, file);
        QFETCH(bool, landscape);
        QStringList entered;
        env->writeFile(file, fullMonthFile(&entered));
        entered = entered.mid(0, month.daysInMonth() * 10);
        QVERIFY(open());
        if (landscape) {
            env->host.pageSetupAnswers << paper(QPageLayout::Landscape, { 25.4, 25.4, 25.4, 25.4 });
            find<QAction>("mOPrtSet")->trigger();
        }
        choose(month);
        QTest::mouseClick(find<QPushButton>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        const PrintDocument &doc = env->host.printedDocuments[0];
        QCOMPARE(doc.orientation(), landscape ? 1 : 0);
        VERIFY_NONE(printed::wordsNotPrintedOnce(doc, entered));
        VERIFY_NONE(printed::overlappingTexts(doc));
        VERIFY_NONE(printed::textsOffThePaper(doc));
        double tableBottom = 0;
        for (const PrintLine &l : doc.page(0).lines)
            tableBottom = std::max({ tableBottom, l.y1, l.y2 });
        for (const PrintTextRun &run : doc.page(0).texts) {
            QVERIFY2(printed::inkRect(run).bottom() < tableBottom, qPrintable(run.text));
            QVERIFY(run.fontSize >= ReadableSize);
        }
    }

    void entriesStayInTheirCells_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QDate>("month");
        const struct
        {
            const char *name;
            QMarginsF millimetres;
            QDate month;
        } setups[] = {
            { "10 mm margins", { 10, 10, 10, 10 }, QDate(2007, 6, 16) },
            { "one-inch margins, six weeks", { 25.4, 25.4, 25.4, 25.4 }, QDate(2007, 9, 16) },
            { "40 mm left, 5 mm right", { 40, 15, 5, 20 }, QDate(2007, 6, 16) },
        };
        for (const QPageSize::PageSizeId size : { QPageSize::A4, QPageSize::Letter })
            for (const auto orientation : { QPageLayout::Portrait, QPageLayout::Landscape })
                for (const auto &setup : setups)
                    QTest::addRow("%s %s, %s", size == QPageSize::A4 ? "A4" : "Letter",
                        orientation == QPageLayout::Portrait ? "portrait" : "landscape", setup.name)
                        << QPageLayout(QPageSize(size), orientation, setup.millimetres,
                               QPageLayout::Millimeter)
                        << setup.month;
    }
    // In every page set-up each day's lines print inside its own cell, below its own number
    // (read from the printout as it is painted): a long word breaks within the cell, a day whose
    // lines do not fit shrinks only as far as it must, and a day that fits keeps the size chosen
    // with "Data Font".
    void entriesStayInTheirCells()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(QDate, month);
        const QMap<int, QStringList> days = crowdedMonth();
        env->writeFile(
            month.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".Fil"), monthFile(days));
        QVERIFY(open());
        choose(month);
        env->host.pageSetupAnswers << layout;
        item("mOPrtSet")->trigger();
        QFont times(QStringLiteral("Times New Roman"));
        times.setPointSizeF(9);
        env->host.fontAnswers.enqueue(FontChoice { times, QColor(Qt::black) });
        QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>("cmdPrint"), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        const RecordedPage page = RecordedPage::of(env->host.printedDocuments[0], 0);

        // The table's column and row borders.
        const RecordedPage::Borders borders = page.borders();
        const QList<double> &xs = borders.xs;
        const QList<double> &ys = borders.ys;
        QCOMPARE(xs.size(), 8);
        QCOMPARE(ys.size(), 2 + (month.month() == 9 ? 6 : 5));
        const auto cellAt = [&](const QPointF &p) {
            for (int c = 0; c + 1 < xs.size(); ++c)
                for (int r = 1; r + 1 < ys.size(); ++r)
                    if (p.x() >= xs[c] && p.x() < xs[c + 1] && p.y() >= ys[r] && p.y() < ys[r + 1])
                        return QRectF(QPointF(xs[c], ys[r]), QPointF(xs[c + 1], ys[r + 1]));
            return QRectF();
        };

        // The day numbers, in their cells; then every other text of the weeks, in a numbered
        // cell, within it and below its number.
        QMap<int, QRectF> cellOfDay;
        QList<QPair<QRectF, QRectF>> numbered; // a cell and its number's ink
        for (const RecordedPage::Text &t : page.texts)
            if (t.points == 24 && t.box.top() > ys[1]) {
                cellOfDay[t.text.toInt()] = cellAt(t.box.center());
                numbered << qMakePair(cellAt(t.box.center()), t.ink);
            }
        QCOMPARE(cellOfDay.size(), month.daysInMonth());
        QHash<int, QList<RecordedPage::Text>> inCell; // by day
        for (const RecordedPage::Text &t : page.texts) {
            if (t.points == 24 || t.box.bottom() <= ys[1])
                continue;
            const QRectF cell = cellAt(t.box.topLeft());
            const auto number = std::find_if(numbered.cbegin(), numbered.cend(),
                [&](const QPair<QRectF, QRectF> &n) { return n.first == cell; });
            QVERIFY2(number != numbered.cend(), qPrintable(t.text));
            QVERIFY2(cell.contains(t.box), qPrintable(t.text));
            QVERIFY2(t.box.top() >= number->second.bottom(), qPrintable(t.text));
            inCell[cellOfDay.key(cell)] << t;
        }

        for (auto day = days.cbegin(); day != days.cend(); ++day) {
            const QList<RecordedPage::Text> lines = inCell.value(day.key());
            QVERIFY(!lines.isEmpty());
            QString printed;
            for (const RecordedPage::Text &t : lines) {
                printed += t.text;
                QCOMPARE(t.points, lines.first().points);
            }
            QCOMPARE(printed.remove(QLatin1Char(' ')),
                day.value().join(QString()).remove(QLatin1Char(' ')));
            const double size = lines.first().points;
            const QRectF cell = cellOfDay[day.key()];
            if (day.value().size() == 1) {
                QCOMPARE(size, 9.0);
            } else if (day.key() != 16) {
                // Ten short lines shrink, but half a point larger they would not fit.
                QVERIFY(size < 9);
                const QFontMetricsF larger(PrintDocument::layoutFont(
                    QStringLiteral("Times New Roman"), size + 0.5, false, false, false, false));
                QVERIFY(10 * larger.lineSpacing() > cell.bottom() - lines.first().box.top());
            } else {
                // Shrunk to fit its broken lines, the day leaves less than two lines free.
                QVERIFY(size < 9);
                QVERIFY(cell.bottom() - lines.last().box.bottom() < 2 * lines.last().box.height());
            }
        }
    }

    // A left margin taken in Printer Setup moves the table and its entry lines together, and
    // the dialog opens on it again.
    void printerSetupMargins()
    {
        env->writeFile(June, monthFile(15, { QStringLiteral("Dentist") }));
        QVERIFY(open());
        const double tableLeft = find<PrintPreview>("vp")->document().page(0).lines.first().x1;
        const double entryLeft = pageRun(QStringLiteral("Dentist"))->x;
        env->host.pageSetupAnswers << paper(QPageLayout::Portrait, { 60, 25.4, 12, 25.4 });
        find<QAction>("mOPrtSet")->trigger();
        QVERIFY(qAbs(env->host.pageSetupOffers[0].margins(QPageLayout::Millimeter).left() - 25.4)
            < 0.1);
        const double moved
            = find<PrintPreview>("vp")->document().page(0).lines.first().x1 - tableLeft;
        QVERIFY(moved > 100);
        QVERIFY(qAbs(pageRun(QStringLiteral("Dentist"))->x - entryLeft - moved) < 1);
        find<QAction>("mOPrtSet")->trigger();
        QVERIFY(
            qAbs(env->host.pageSetupOffers[1].margins(QPageLayout::Millimeter).left() - 60) < 0.1);
    }

    // Printer Setup takes the new paper, then sizes the entry font to it and redraws.
    void printerSetup()
    {
        QVERIFY(open());
        PrintFontSize = 14;
        env->host.pageSetupAnswers.enqueue(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
        item("mOPrtSet")->trigger();
        QCOMPARE(find<PrintPreview>("vp")->orientation(), 1);
        // A seventh of 11 inches takes 12-point letters "n".
        QCOMPARE(PrintFontSize, 12.0);
        QVERIFY(pageText(QStringLiteral("June 2007")));
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
