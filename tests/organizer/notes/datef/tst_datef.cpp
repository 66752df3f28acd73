// The Date Function window: today at load, the day giving way to month and year chosen from the
// lists, typed years out of range, the calendar, the printout and the panel colour.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Cordane1.h"
#include "DateF.h"
#include "FakeHost.h"
#include "FrameControls.h"
#include "MonthView.h"
#include "PrintDocument.h"
#include "RecordFile.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

class TestDateF : public QObject, private WindowFinders<DateF>
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;

    void open(const QSize &mainSize = QSize(900, 680))
    {
        Startfrm *main = Startfrm::instance();
        main->setGeometry(QRect(QPoint(40, 30), mainSize));
        main->show();
        QCoreApplication::processEvents();
        w = DateF::instance();
        w->Show();
        QCoreApplication::processEvents();
    }
    // Picks an entry of a list as the user does.
    void pick(const char *listName, const QString &text)
    {
        auto *list = find<DropDownList>(listName);
        const int row = list->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        list->setCurrentIndex(row);
        emit list->activated(row);
        QCoreApplication::processEvents();
    }
    // The month, day and year boxes and the weekday, as the user reads them.
    QString shown() const
    {
        return find<QLineEdit>("Text1")->text() + QLatin1Char(' ')
            + find<QLineEdit>("Text2")->text() + QLatin1Char(' ') + find<QLineEdit>("Text3")->text()
            + QLatin1Char(' ') + find<QLabel>("Label3")->text();
    }
    void choose(const QDate &date)
    {
        find<QCalendarWidget>("MonthView1")->setSelectedDate(date);
        QCoreApplication::processEvents();
    }
    QPoint spotOn(QWidget *control) const { return ::spotOn(w, control); }
    // The centre of the cell of a day of the month the calendar shows (7 to 22), in the
    // window's coordinates.
    QPoint daySpot(int day) const
    {
        return dayCellCentre(w, find<QCalendarWidget>("MonthView1"), day);
    }
    // The points of a list's drop-down arrow mark, as the image shows the list: the dark ones
    // of its arrow part, inside the list's frame.
    static QList<QPoint> arrowMark(const QImage &image, const QRect &arrow)
    {
        QList<QPoint> mark;
        const QRect inside = arrow.intersected(image.rect().adjusted(2, 2, -2, -2));
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    mark << QPoint(x, y);
        return mark;
    }
    QByteArray record91() const
    {
        const QByteArray bytes = env->readFile(QStringLiteral("GColor3.Fil"));
        return bytes.mid(90 * 20, 20);
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        env->host.clock = QDateTime(QDate(2007, 6, 18), QTime(9, 30), Qt::UTC);
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
    }
    void cleanup()
    {
        ActivityRegistry::clear();
        DateF::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // At load the window shows today in the boxes, the calendar and the weekday label; the
    // year list holds 1753 to 2500 and the panel is light cyan without a stored colour.
    void loadShowsToday()
    {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Date Function"));
        QCOMPARE(shown(), QStringLiteral("June 18 2007 Monday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2007, 6, 18));
        QCOMPARE(find<DropDownList>("Combo3")->count(), 748);
        QCOMPARE(find<DropDownList>("Combo3")->itemText(0), QStringLiteral("1753"));
        QCOMPARE(find<DropDownList>("Combo3")->itemText(747), QStringLiteral("2500"));
        QCOMPARE(backColor(find<QLabel>("Label2")), colorFromNumber(0xFFFF00));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // When month and year disagree with the day, the day gives way and the weekday follows.
    void dayGivesWay()
    {
        open();
        pick("Combo2", QStringLiteral("31"));
        QCOMPARE(shown(), QStringLiteral("June 30 2007 Saturday"));
        pick("Combo1", QStringLiteral("May"));
        pick("Combo2", QStringLiteral("31"));
        pick("Combo1", QStringLiteral("April"));
        QCOMPARE(shown(), QStringLiteral("April 30 2007 Monday"));
        pick("Combo1", QStringLiteral("February"));
        QCOMPARE(shown(), QStringLiteral("February 28 2007 Wednesday"));
        pick("Combo3", QStringLiteral("2008"));
        pick("Combo2", QStringLiteral("29"));
        QCOMPARE(shown(), QStringLiteral("February 29 2008 Friday"));
        pick("Combo3", QStringLiteral("2007"));
        QCOMPARE(shown(), QStringLiteral("February 28 2007 Wednesday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2007, 2, 28));
        // 2000 is a leap year, 2100 is not; 29 can be picked again once back in 2000.
        pick("Combo3", QStringLiteral("2000"));
        pick("Combo2", QStringLiteral("29"));
        QCOMPARE(shown(), QStringLiteral("February 29 2000 Tuesday"));
        pick("Combo3", QStringLiteral("2100"));
        QCOMPARE(shown(), QStringLiteral("February 28 2100 Sunday"));
        pick("Combo3", QStringLiteral("2000"));
        QCOMPARE(shown(), QStringLiteral("February 28 2000 Monday"));
        pick("Combo2", QStringLiteral("31"));
        QCOMPARE(shown(), QStringLiteral("February 29 2000 Tuesday"));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // An opening list shows the corrected day as its own text (it follows its box at once).
    void openingListShowsTheCorrectedDay()
    {
        open();
        pick("Combo1", QStringLiteral("February"));
        pick("Combo2", QStringLiteral("31"));
        QCOMPARE(find<DropDownList>("Combo2")->currentText(), QStringLiteral("28"));
        find<DropDownList>("Combo2")->showPopup();
        QCOMPARE(find<DropDownList>("Combo2")->currentText(), QStringLiteral("28"));
        find<DropDownList>("Combo2")->hidePopup();
    }

    // A screen reader reads each list by what it is ("Month", "Day", "Year"), whatever it
    // shows, and the entry its box shows as its value, kept current through picks,
    // corrections, typed years, the calendar and a new opening; a year still being typed
    // leaves the year list at the last whole year.
    void listsNamedByWhatTheyAre()
    {
        open();
        const auto read = [this](const char *name, QAccessible::Text text) {
            return QAccessible::queryAccessibleInterface(find<DropDownList>(name))->text(text);
        };
        const auto names = [&] {
            return read("Combo1", QAccessible::Name) + u' ' + read("Combo2", QAccessible::Name)
                + u' ' + read("Combo3", QAccessible::Name);
        };
        const auto values = [&] {
            return read("Combo1", QAccessible::Value) + u' ' + read("Combo2", QAccessible::Value)
                + u' ' + read("Combo3", QAccessible::Value);
        };
        const QString listNames = QStringLiteral("Month Day Year");
        QCOMPARE(names(), listNames);
        QCOMPARE(values(), QStringLiteral("June 18 2007"));
        pick("Combo2", QStringLiteral("31"));
        QCOMPARE(values(), QStringLiteral("June 30 2007"));
        pick("Combo1", QStringLiteral("February"));
        QCOMPARE(values(), QStringLiteral("February 28 2007"));
        find<QLineEdit>("Text3")->selectAll();
        QTest::keyClicks(find<QLineEdit>("Text3"), QStringLiteral("2008"));
        QCOMPARE(values(), QStringLiteral("February 28 2008"));
        find<QLineEdit>("Text3")->selectAll();
        QTest::keyClicks(find<QLineEdit>("Text3"), QStringLiteral("19"));
        QCOMPARE(values(), QStringLiteral("February 28 2008"));
        choose(QDate(2026, 12, 15));
        QCOMPARE(values(), QStringLiteral("December 15 2026"));
        QCOMPARE(names(), listNames);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        open();
        QCOMPARE(shown(), QStringLiteral("June 18 2007 Monday"));
        QCOMPARE(values(), QStringLiteral("June 18 2007"));
        QCOMPARE(names(), listNames);
        // The boxes laid over the lists are named alike.
        const std::pair<const char *, const char *> boxes[]
            = { { "Text1", "Month" }, { "Text2", "Day" }, { "Text3", "Year" } };
        for (const auto &[box, name] : boxes)
            QCOMPARE(QAccessible::queryAccessibleInterface(find<QLineEdit>(box))
                         ->text(QAccessible::Name),
                QString::fromLatin1(name));
    }

    // A right-button release over the window's surface, its background picture (the strip
    // beside the side toolbar) or any control the window lists brings up the Options menu;
    // over the three lists it does not.
    void optionsMenuOnRightClick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offers");
        for (const char *name :
            { "Face", "Image1", "Command1", "Command2", "Label2", "Label3", "Label4", "MonthView1",
                "Panel3D1", "SSPanel1", "SSPanel2", "SSPanel3", "Text1", "Text2", "Text3" })
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char *name : { "Combo1", "Combo2", "Combo3" })
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void optionsMenuOnRightClick()
    {
        QFETCH(QString, name);
        QFETCH(bool, offers);
        open();
        QWidget *target = name == QLatin1String("Face") ? w->face() : control<QWidget>(w, name);
        QVERIFY(!optionsMenu(w)->isVisible());
        QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(optionsMenu(w)->isVisible(), offers);
        optionsMenu(w)->hide();
        // A left-button release offers nothing.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!optionsMenu(w)->isVisible());
    }

    // A right click as the user makes it (the button pressed and let go over the window) on
    // the window's surface, its background picture, any control the window lists, a day of the
    // calendar or the boxes laid over the lists brings up the Options menu and nothing else
    // (no edit menu of a box); on a list's arrow it brings up nothing.
    void optionsMenuOnRightButtonPressAndRelease_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("offers");
        for (const char *place : { "Face", "Image1", "Command1", "Command2", "Label2", "Label3",
                 "MonthView1", "MonthView1 day", "MonthView1 chosen day", "Panel3D1", "SSPanel1",
                 "SSPanel2", "SSPanel3", "Text1", "Text2", "Text3" })
            QTest::newRow(place) << QString::fromLatin1(place) << true;
        for (const char *place : { "Combo1", "Combo2", "Combo3" })
            QTest::newRow(place) << QString::fromLatin1(place) << false;
    }
    void optionsMenuOnRightButtonPressAndRelease()
    {
        QFETCH(QString, place);
        QFETCH(bool, offers);
        // The background picture shows where a picture is the background setting.
        if (place == QLatin1String("Image1"))
            BackgroundSetting = QStringLiteral("WP3");
        open();
        QPoint at;
        if (place == QLatin1String("MonthView1 day"))
            at = daySpot(20);
        else if (place == QLatin1String("MonthView1 chosen day"))
            at = daySpot(18);
        else
            at = spotOn(place == QLatin1String("Face") ? w->face() : control<QWidget>(w, place));
        QVERIFY2(at.x() >= 0, "nowhere to click");
        QVERIFY(!QApplication::activePopupWidget());
        QTest::mousePress(w->windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(w->windowHandle(), Qt::RightButton, {}, at);
        QWidget *popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
        QCOMPARE(popup, offers ? optionsMenu(w) : nullptr);
        // The right click leaves the chosen date as it was.
        QCOMPARE(shown(), QStringLiteral("June 18 2007 Monday"));
    }

    // Each list's drop-down arrow shows whole beside the box laid over it, in the full screen
    // display and in the smaller one, also when the window was last shown in the full screen
    // display.
    void listArrowsShowWhole_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QSize>("beforeSize");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("mainSize");
        // The main window: the smaller display's, and maximized on three screens.
        const QSize smaller(800, 600);
        const QSize large(1280, 994);
        const QSize medium(1024, 738);
        const QSize small(800, 570);
        QTest::newRow("smaller") << -1 << QSize() << int(SmallerDisplay) << smaller;
        QTest::newRow("full screen 800x600") << -1 << QSize() << int(FullScreenDisplay) << small;
        QTest::newRow("full screen 1280x1024") << -1 << QSize() << int(FullScreenDisplay) << large;
        QTest::newRow("full screen 1024x768") << -1 << QSize() << int(FullScreenDisplay) << medium;
        QTest::newRow("smaller after full screen 1280x1024")
            << int(FullScreenDisplay) << large << int(SmallerDisplay) << smaller;
        QTest::newRow("smaller after full screen 1024x768")
            << int(FullScreenDisplay) << medium << int(SmallerDisplay) << smaller;
        QTest::newRow("full screen after smaller")
            << int(SmallerDisplay) << smaller << int(FullScreenDisplay) << medium;
    }
    void listArrowsShowWhole()
    {
        QFETCH(int, before);
        QFETCH(QSize, beforeSize);
        QFETCH(int, mode);
        QFETCH(QSize, mainSize);
        if (before >= 0) {
            DisplayMode = qint16(before);
            open(beforeSize);
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }
        DisplayMode = qint16(mode);
        open(mainSize);
        const std::pair<const char *, const char *> lists[]
            = { { "Combo1", "Text1" }, { "Combo2", "Text2" }, { "Combo3", "Text3" } };
        for (const auto &[listName, boxName] : lists) {
            auto *list = find<DropDownList>(listName);
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.subControls = QStyle::SC_All;
            const QRect arrow = list->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
            // The list is tall enough for the style's arrow part.
            QVERIFY2(arrow.width() >= 12 && arrow.height() >= 12, listName);
            const QImage alone = list->grab().toImage();
            const QList<QPoint> mark = arrowMark(alone, arrow);
            QRect markBounds;
            for (const QPoint &p : mark)
                markBounds |= QRect(p, QSize(1, 1));
            QVERIFY2(markBounds.width() >= 6 && markBounds.height() >= 3, listName);
            // In the window, with its box laid over it, the list shows all of its arrow.
            const QImage inWindow = find<Panel3D>("SSPanel2")->grab(list->geometry()).toImage();
            for (const QPoint &p : mark)
                QVERIFY2(inWindow.pixel(p) == alone.pixel(p),
                    qPrintable(QStringLiteral("%1 arrow hidden by %2 at %3,%4")
                                   .arg(QLatin1String(listName), QLatin1String(boxName))
                                   .arg(p.x())
                                   .arg(p.y())));
        }
    }

    // Help, from the menu and from the top toolbar, shows the date function's topic, 2004.
    void helpTopic()
    {
        open();
        helpCommand(w)->trigger();
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::Help);
        QCOMPARE(env->host.helpTopics, (QList<int> { 2004, 2004 }));
        QVERIFY(w->isVisible());
    }

    // The calendar's day grid is read as the month and year it shows, as a month calendar.
    void calendarIsNamed()
    {
        open();
        auto *grid = pastimo::dayGrid(find<QCalendarWidget>("MonthView1"));
        QVERIFY(grid);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("June 2007"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("Month calendar"));
        pick("Combo3", QStringLiteral("2010"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("June 2010"));
    }

    // A typed year acts at its fourth character; years out of range are refused with a message.
    void typedYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1999") << "1999"
                              << ""
                              << "June 18 1999 Friday";
        QTest::newRow("1753") << "1753"
                              << ""
                              << "June 18 1753 Monday";
        QTest::newRow("1752") << "1752"
                              << "Minimum Year"
                              << "June 18 1753 Monday";
        QTest::newRow("2501") << "2501"
                              << "Maximum Year"
                              << "June 18 2500 Friday";
        QTest::newRow("letters") << "abcd"
                                 << "Minimum Year"
                                 << "June 18 1753 Monday";
        QTest::newRow("two digits") << "20"
                                    << ""
                                    << "June 18 20 Monday";
    }
    void typedYears()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        open();
        find<QLineEdit>("Text3")->selectAll();
        QTest::keyClicks(find<QLineEdit>("Text3"), typed);
        QCoreApplication::processEvents();
        QCOMPARE(this->shown(), shown);
        QCOMPARE(env->host.lastTitle(), title);
        if (title == QLatin1String("Minimum Year"))
            QCOMPARE(env->host.lastText(), QStringLiteral("Lower value cannot be less then 1753!"));
        if (title == QLatin1String("Maximum Year"))
            QCOMPARE(env->host.lastText(), QStringLiteral("Upper value cannot be more then 2500!"));
        QCOMPARE(env->host.boxes.size(), title.isEmpty() ? 0 : 1);
    }

    // With a partly typed year, a picked day or month takes the chosen date's year first: the
    // boxes, the weekday and the calendar agree on a whole date.
    void partlyTypedYearGivesWayToAPick()
    {
        open();
        find<QLineEdit>("Text3")->selectAll();
        QTest::keyClicks(find<QLineEdit>("Text3"), QStringLiteral("20"));
        pick("Combo2", QStringLiteral("31"));
        QCOMPARE(shown(), QStringLiteral("June 30 2007 Saturday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2007, 6, 30));
        find<QLineEdit>("Text3")->selectAll();
        QTest::keyClicks(find<QLineEdit>("Text3"), QStringLiteral("20"));
        pick("Combo1", QStringLiteral("February"));
        QCOMPARE(shown(), QStringLiteral("February 28 2007 Wednesday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2007, 2, 28));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // The calendar's month arrows move the chosen date with the page, the day kept as far as
    // the month has it; past December 2500 the year is brought back with its message.
    void monthArrowsMoveTheDate()
    {
        open();
        auto *next = find<QCalendarWidget>("MonthView1")
                         ->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"));
        auto *previous = find<QCalendarWidget>("MonthView1")
                             ->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
        QVERIFY(next && previous);
        choose(QDate(2007, 1, 31));
        QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), QStringLiteral("February 28 2007 Wednesday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2007, 2, 28));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), QStringLiteral("January 28 2007 Sunday"));
        QVERIFY(env->host.boxes.isEmpty());

        choose(QDate(2500, 12, 10));
        QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Maximum Year"));
        QCOMPARE(shown(), QStringLiteral("January 10 2500 Sunday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2500, 1, 10));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->yearShown(), 2500);
        QCOMPARE(find<QCalendarWidget>("MonthView1")->monthShown(), 1);
    }

    // A day clicked in the calendar fills the boxes; past 2500 the year is brought back.
    void calendarChoosesTheDate()
    {
        open();
        choose(QDate(1753, 1, 1));
        QCOMPARE(shown(), QStringLiteral("January 1 1753 Monday"));
        choose(QDate(2500, 12, 31));
        QCOMPARE(shown(), QStringLiteral("December 31 2500 Friday"));
        QVERIFY(env->host.boxes.isEmpty());
        choose(QDate(2501, 1, 1));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Maximum Year"));
        QCOMPARE(shown(), QStringLiteral("January 1 2500 Friday"));
        QCOMPARE(find<QCalendarWidget>("MonthView1")->selectedDate(), QDate(2500, 1, 1));
    }

    // The printout goes straight to the default printer, without the print dialog: the title
    // and the date line centred in 24 points, then the product and the day of printing at the
    // left edge in 6 points, in the font the printer takes for the design's "MS Sans Serif";
    // the status text comes back afterwards.
    void printout()
    {
        open();
        choose(QDate(2007, 6, 18));
        env->host.clock = QDateTime(QDate(2008, 3, 4), QTime(10, 0), Qt::UTC);
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.printJobs, 1);
        QCOMPARE(env->host.printDialogs, 0);
        QCOMPARE(env->host.printedPages.size(), 1);
        const PrintDocument doc = env->host.printedDocuments.last();
        QCOMPARE(doc.pageCount(), 1);
        const QList<PrintTextRun> lines = doc.page(0).texts;
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].text, QStringLiteral("Calandar Function Printout"));
        QCOMPARE(lines[1].text, QStringLiteral("Monday - June 18, 2007"));
        QCOMPARE(lines[2].text, QStringLiteral("Pastimo"));
        QCOMPARE(lines[3].text, QStringLiteral("Printed on 03-04-2008"));
        QCOMPARE(lines[0].fontSize, 24.0);
        QCOMPARE(lines[3].fontSize, 6.0);
        QVERIFY(lines[0].y > doc.marginTop());
        for (int i = 1; i < 4; ++i)
            QVERIFY(lines[i].y > lines[i - 1].y);
        const double middle = (doc.pageWidth() + doc.marginLeft() - doc.marginRight()) / 2;
        QVERIFY(qAbs(lines[0].x + lines[0].width / 2 - middle) < 1);
        QVERIFY(qAbs(lines[1].x + lines[1].width / 2 - middle) < 1);
        QCOMPARE(lines[2].x, doc.marginLeft());
        QCOMPARE(lines[3].x, doc.marginLeft());
        QCOMPARE(PrintFontSize, 24.0);
        QCOMPARE(PrintFontName, QStringLiteral("Times New Roman"));
        QCOMPARE(lines[0].fontName, QStringLiteral("Times New Roman"));
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Date Function"));
        // Printing again gives the same lines.
        item("mOPrint")->trigger();
        QCOMPARE(env->host.printJobs, 2);
        QCOMPARE(env->host.printedDocuments.last().page(0).texts.size(), 4);
        QCOMPARE(env->host.printedDocuments.last().page(0).texts[1].y, lines[1].y);
    }

    // A printer without Times New Roman prints in Courier.
    void printerFontFallsBack()
    {
        env->host.refusedPrinterFonts << QStringLiteral("Times New Roman");
        open();
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(PrintFontName, QStringLiteral("Courier"));
        QCOMPARE(
            env->host.printedDocuments.last().page(0).texts[0].fontName, QStringLiteral("Courier"));
    }

    // With no printer the printout goes into a PDF file the user names, as every printout
    // does; a file that exists is replaced only after asking.
    void printingWithoutAPrinter()
    {
        env->host.noPrinter = true;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("date.pdf"));
        open();
        env->host.pdfFileAnswers << path;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.pdfFileOffers.size(), 1);
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(env->host.boxes.isEmpty());
        QFile::resize(path, 10);
        env->host.pdfFileAnswers << path;
        env->host.answers << MsgAnswer::No;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Print to PDF File"));
        QCOMPARE(QFileInfo(path).size(), 10);
        env->host.pdfFileAnswers << path;
        env->host.answers << MsgAnswer::Yes;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(QFileInfo(path).size() > 10);
        QCOMPARE(env->host.printJobs, 0);
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Date Function"));
    }

    // The system colour chosen and saved at Exit is stored as "Default" in record 91, and a
    // stored "Default" with blanks gives the system colour at the next load.
    void panelColorDefaultSaved()
    {
        open();
        env->host.answers << MsgAnswer::No << MsgAnswer::Yes;
        item("mOColor")->trigger();
        QCOMPARE(env->host.boxes[0].spec.title, QStringLiteral("Panel Color"));
        QCOMPARE(env->host.boxes[0].spec.text,
            QStringLiteral("Select New Color or Use System Default Color?\r\r"
                           "Yes = Color Selection Panel will appear.\r"
                           "No = Current System Default Color will be selected."));
        QCOMPARE(backColor(find<QLabel>("Label2")), backColor(find<QLabel>("Label3")));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(
            env->host.lastText(), QStringLiteral("Save changes made to Panel and or Text Color?"));
        QVERIFY(!w->isVisible());
        QCOMPARE(record91(),
            QByteArray("\x07\x00"
                       "Default",
                9)
                .append(11, '\0'));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DateFunctionPanelColor),
            QStringLiteral("Default"));
    }

    // A colour from the dialog, saved at Exit, is stored as its number and shown at next load;
    // answering No at Exit keeps the stored colour.
    void panelColorChosen()
    {
        open();
        env->host.answers << MsgAnswer::Yes << MsgAnswer::Yes;
        env->host.colorAnswers << QColor(0x12, 0x34, 0x56);
        item("mOColor")->trigger();
        item("mOExit")->trigger();
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DateFunctionPanelColor),
            QString::number(0x563412));
        w->Show();
        QCOMPARE(backColor(find<QLabel>("Label2")), QColor(0x12, 0x34, 0x56));
        env->host.answers << MsgAnswer::Yes << MsgAnswer::No;
        env->host.colorAnswers << QColor(Qt::red);
        item("mOColor")->trigger();
        item("mOExit")->trigger();
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DateFunctionPanelColor),
            QString::number(0x563412));
    }
};

QTEST_MAIN(TestDateF)
#include "tst_datef.moc"
