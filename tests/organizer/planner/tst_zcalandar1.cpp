// The Daily Planner window: today's day at load, typing and the time picker, Save, Clear and
// Exit with their questions, moving between days, the month view, copy and paste of a day,
// the keys, and the backup menu.
#include "ActivityRegistry.h"
#include "BackupMenu.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "FileAccess.h"
#include "FocusReading.h"
#include "Found.h"
#include "FrameControls.h"
#include "GridBackgroundSelector.h"
#include "InSight.h"
#include "MonthView.h"
#include "MonthViewReading.h"
#include "Panel3D.h"
#include "PlannerFiles.h"
#include "PlannerPrintouts.h"
#include "PrintDocument.h"
#include "PrintPreviewPanel.h"
#include "PrintedText.h"
#include "QuotedFile.h"
#include "SettingsFiles.h"
#include "SpellDialogSteps.h"
#include "SpellingCheck.h"
#include "SpellingEngineTestSeam.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "WindowControls.h"
#include "WindowSteps.h"
#include "Zcalandar1.h"
#include "Zcalandar1TestSeam.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

using namespace pastimo;
using namespace Cordane1;
using namespace PlannerFiles;

namespace {

const QDate Today(2007, 6, 18);

// Stores a day as the planner does, with texts in the given rows.
void storeDay(const QDate &date, const QMap<int, QPair<QString, QString>> &rows)
{
    PlannerDayRecord day;
    day.SavedMarker = QStringLiteral("Full");
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        day.SlotTime[it.key()] = it.value().first;
        day.SlotText[it.key()] = it.value().second;
    }
    QVERIFY(writeDayRecord(date.year(), DayRecordNumber(date), day));
}

// A planner day written byte by byte as the year file lays it out: for each given row a time
// in bytes 10 x row and a text in bytes 140 + 50 x row (Windows-1252, padded with blanks to 10
// and 50), the marker "Full" and six blanks at byte 840, then 50 zero bytes.
QByteArray dayRecordBytes(const QMap<int, QPair<QByteArray, QByteArray>> &rows)
{
    QByteArray record = QByteArray(850, ' ') + QByteArray(50, '\0');
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        record.replace(10 * it.key(), it.value().first.size(), it.value().first);
        record.replace(140 + 50 * it.key(), it.value().second.size(), it.value().second);
    }
    record.replace(840, 4, "Full");
    return record;
}

// A day from elsewhere whose entries are wider than the boxes let anyone type (8 characters a
// time, 45 a text): a time of 10 characters and texts of 50, 46 and 48 (the last with a leading
// blank), one with the Windows-1252 letter e acute; each text ends in a word of its own.
const QMap<int, QPair<QByteArray, QByteArray>> WideDay {
    { 0, { "10:45 a.m.", "Caf\xE9 with Ann, then the dentist at Elm Road, ZEBRA" } },
    { 2, { "Noon.Break", "Renew library books and return the DVDs QUOKKA" } },
    { 5, { "", " Parents evening at school, bring the form OTTER" } },
};

// The year file holding the wide day as today's record (June 18, record 186).
QByteArray wideDayYearFile()
{
    return QByteArray((DayRecordNumber(Today) - 1) * 900, '\0') + dayRecordBytes(WideDay);
}

// An appointment of 44 characters in wide capitals, its words unique to its row.
QString wideEntry(int row)
{
    QStringList words;
    for (int k = 0; k < 5; ++k)
        words << QStringLiteral("MW%1M%2WMW").arg(QChar(u'A' + k)).arg(QChar(u'A' + row));
    return words.join(QLatin1Char(' '));
}

// The paper in the given orientation with margins in millimetres.
QPageLayout paper(QPageLayout::Orientation orientation, const QMarginsF &millimetres)
{
    return QPageLayout(
        QPageSize(QPageSize::Letter), orientation, millimetres, QPageLayout::Millimeter);
}

PlannerDayRecord storedDay(const QDate &date)
{
    return readDay(date);
}

// Counts the files saved while it lives, and lets every save through.
class CountingSaves : public SaveFilter
{
public:
    CountingSaves() { setSaveFilter(this); }
    ~CountingSaves() override { setSaveFilter(nullptr); }
    bool allowOpen() override
    {
        ++saves;
        return true;
    }
    std::unique_ptr<QIODevice> wrap(QIODevice *) override { return nullptr; }
    bool allowCommit() override { return true; }
    int saves = 0;
};

// A day of June 2007 with an entry, which the month view lists.
const QDate EntryDay(2007, 6, 3);

// The menu items and buttons whose states the state table lists, in its order.
const char *const MenuNames[] = { "mO", "mOGrid", "mOC", "mOTC", "mOV", "mOClr", "mOP", "mOS",
    "mOSpell", "mOCal", "mOE", "mE1", "mECopy", "mECopyDay", "mEPaste" };
const char *const ButtonNames[]
    = { "Command1", "Command3", "Command4", "Command7", "Command8", "Command2", "Text1_0" };

// What a user finds in each state of the planner: the side buttons 1 to 10, the menu items and
// the buttons and rows ('1' on, '0' off, 'C' on and checked), and what a press of each side
// button and of Options > Save does ("-": the control is off).
struct PlannerState
{
    const char *name;
    const char *side;
    const char *menus;
    const char *buttons;
    QStringList presses; // side buttons 1 to 10, then mOS
};

const QList<PlannerState> &plannerStates()
{
    // The effects: the panels showing after the press, the titles of the boxes it showed, help
    // opened, the colour dialog shown, a file saved, the rows changed, the window closed.
    static const QList<PlannerState> states {
        { "load", "0111011111", "101110111111110", "1011111",
            { "-", "Panel Color, colour dialog", "colour dialog", "month", "-", "Copy", "Print",
                "options", "help 2003", "closed", "Save, saved" } },
        { "day loaded", "0111111111", "101111111111111", "1111111",
            { "-", "Panel Color, colour dialog", "colour dialog", "month",
                "Clear Entries, rows changed", "Copy Option", "preview", "options", "help 2003",
                "closed", "saved" } },
        { "month view", "111C011111", "1111C0101111111", "0011111",
            { "month, selector", "month, Panel Color, colour dialog", "month, colour dialog",
                "none", "-", "month, Copy Option", "month, preview", "month, options",
                "month, help 2003", "closed", "-" } },
        { "failed day load", "0110001111", "101100101111010", "0001110",
            { "-", "Panel Color, colour dialog", "colour dialog", "-", "-", "-", "Print", "options",
                "help 2003", "closed", "-" } },
        { "unreadable year file", "0110001111", "101100101111010", "0001110",
            { "-", "Panel Color, colour dialog", "colour dialog", "-", "-", "-", "Print", "options",
                "help 2003", "closed", "-" } },
        { "calendar options", "0000000111", "001111111111011", "1111111",
            { "-", "-", "-", "-", "-", "-", "-", "saved", "options, help 2003", "closed", "-" } },
        { "after calendar options", "0111111111", "101111111111111", "1111111",
            { "-", "Panel Color, colour dialog", "colour dialog", "month",
                "Clear Entries, rows changed", "Copy Option", "preview", "options", "help 2003",
                "closed", "saved" } },
        { "month view after calendar options", "111C011111", "1111C0101111111", "0011111",
            { "month, selector", "month, Panel Color, colour dialog", "month, colour dialog",
                "none", "-", "month, Copy Option", "month, preview", "month, options",
                "month, help 2003", "closed", "-" } },
    };
    return states;
}

} // namespace

class TestZcalandar1 : public QObject, private WindowFinders<Zcalandar1>
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;

    void open(const QSize &size = QSize(900, 680))
    {
        Startfrm *main = Startfrm::instance();
        main->setGeometry(QRect(QPoint(40, 30), size));
        main->show();
        QCoreApplication::processEvents();
        w = Zcalandar1::instance();
        w->Show();
        QCoreApplication::processEvents();
    }
    void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        runPendingFocusSteps(w);
        QTest::keyClicks(box, text);
    }
    void pressEnter(QWidget *box)
    {
        QTest::keyClick(box, Qt::Key_Return);
        runPendingFocusSteps(w);
    }
    void choose(const QDate &date)
    {
        calendar()->setSelectedDate(date);
        QCoreApplication::processEvents();
    }
    // A key as the user presses it: to the control that has the focus, or to the window.
    void press(Qt::Key key)
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : static_cast<QWidget *>(w), key);
        runPendingFocusSteps(w);
    }
    // The day grid of a month of the calendar (0: the first).
    QTableView *monthGrid(int month) const { return dayGrid(calendar()->calendars().at(month)); }
    // The centre of a day's cell in a month the calendar shows (0: the first), in its day
    // grid's coordinates: the first cell from the top that shows the day's number, which is the
    // month's own day for the days 7 to 22; no point when the month shows no such day.
    QPoint daySpot(int day, int month = 0) const
    {
        return dayCellCentre(calendar()->calendars().at(month), day);
    }
    // A click on a day of a month the calendar shows (0: the first).
    void clickDay(int day, int month = 0)
    {
        const QPoint at = daySpot(day, month);
        QVERIFY2(at.x() >= 0, "day not shown");
        QTest::mouseClick(monthGrid(month)->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    QPoint spotOn(QWidget *control) const { return ::spotOn(w, control); }
    QList<QWidget *> popupsOfRightClick(const QPoint &at) { return ::popupsOfRightClick(w, at); }
    // Opens the print preview of the shown day (Print), or of its month (View Entire Month,
    // then the month view's Print).
    void previewPrint(bool month)
    {
        if (month) {
            QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
            QTest::mouseClick(find<QPushButton>("Command6"), Qt::LeftButton);
        } else {
            QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
        }
    }
    QAction *side(int b) const { return toolbarButton(sideToolbar(w), b); }
    void clickSide(int b)
    {
        clickToolbarButton(sideToolbar(w), b);
        QCoreApplication::processEvents();
    }
    static QChar stateOf(bool enabled, bool checked)
    {
        return QLatin1Char(checked ? 'C' : enabled ? '1' : '0');
    }
    QString sideStates() const
    {
        QString s;
        for (int b = 1; b <= 10; ++b)
            s += stateOf(side(b)->isEnabled(), side(b)->isChecked());
        return s;
    }
    QString menuStates() const
    {
        QString s;
        for (const char *name : MenuNames) {
            const QString n = QLatin1String(name);
            if (auto *menu = w->findChild<QMenu *>(n)) {
                s += stateOf(menu->isEnabled() && menu->menuAction()->isEnabled(), false);
                continue;
            }
            const QAction *item = w->findChild<QAction *>(n);
            if (!item)
                qFatal("no menu item %s", name);
            s += stateOf(item->isEnabled(), item->isChecked());
        }
        return s;
    }
    QString buttonStates() const
    {
        QString s;
        for (const char *name : ButtonNames)
            s += stateOf(control<QWidget>(w, QLatin1String(name))->isEnabled(), false);
        return s;
    }
    // Brings the planner into one of the states of plannerStates().
    void enterState(const QString &state)
    {
        if (state == QLatin1String("unreadable year file")) {
            // A named pipe in the year file's place, which an open would wait on for ever.
            const QByteArray pipe = QFile::encodeName(env->folder() + QStringLiteral("/ 2007.Cal"));
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            open();
            return;
        }
        storeDay(EntryDay, { { 2, { "9:00 AM", "Dentist" } } });
        open();
        if (state == QLatin1String("load"))
            return;
        choose(EntryDay);
        auto *copyDay = w->findChild<QAction *>(QStringLiteral("mECopyDay"));
        VERIFY_FOUND(copyDay, "mECopyDay");
        copyDay->trigger();
        if (state == QLatin1String("failed day load")) {
            QVERIFY(QDir(env->folder()).mkdir(QStringLiteral(" 2008.Cal")));
            choose(QDate(2008, 2, 29));
        }
        if (state.startsWith(QLatin1String("month view")))
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command4")), Qt::LeftButton);
        if (state.contains(QLatin1String("calendar options")))
            clickSide(8);
        if (state.contains(QLatin1String("after calendar options")))
            QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command14")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // What a press did, as plannerStates() lists it.
    QString effectOf(const std::function<void()> &press)
    {
        CountingSaves saved;
        const QStringList rowsBefore = texts();
        env->host.boxes.clear();
        env->host.helpTopics.clear();
        env->host.colorAnswers.clear();
        env->host.colorAnswers << std::nullopt;
        env->host.answers.clear();
        env->host.answers << MsgAnswer::Yes;
        press();
        QCoreApplication::processEvents();
        QStringList e;
        if (!ChromeTestSeam::isLoaded(w)) {
            e << QStringLiteral("closed");
        } else {
            const char *panels[][2] = { { "SSPanel3", "month" }, { "SSPanel6", "options" },
                { "SSPanel7", "selector" }, { "SSPanel80", "preview" } };
            for (const auto &panel : panels)
                if (control<QWidget>(w, QLatin1String(panel[0]))->isVisible())
                    e << QLatin1String(panel[1]);
        }
        for (const FakeHost::Box &box : env->host.boxes)
            e << box.spec.title;
        for (int topic : env->host.helpTopics)
            e << QStringLiteral("help %1").arg(topic);
        if (env->host.colorAnswers.isEmpty())
            e << QStringLiteral("colour dialog");
        if (saved.saves > 0)
            e << QStringLiteral("saved");
        if (ChromeTestSeam::isLoaded(w) && texts() != rowsBefore)
            e << QStringLiteral("rows changed");
        return e.isEmpty() ? QStringLiteral("none") : e.join(QStringLiteral(", "));
    }

    QStringList texts() const
    {
        QStringList list;
        for (int r = 0; r < Zcalandar1::Rows; ++r)
            list << textBox(r)->text();
        return list;
    }
    QLineEdit *timeBox(int row) const
    {
        return control<QLineEdit>(w, arrayName(QStringLiteral("Text1"), row));
    }
    QLineEdit *textBox(int row) const
    {
        return control<QLineEdit>(w, arrayName(QStringLiteral("Text2"), row));
    }
    MonthView *calendar() const { return find<MonthView>("MonthView1"); }
    // Every month of the calendar shows whole inside the calendar's panel: its title bar, its
    // weekday row and six week rows, none cut; the date is selected in one of them, its cell on
    // show in the panel; the today footer, when shown, lies inside the panel too.
    void verifyMonthsWhole(const QDate &date) const
    {
        const auto *panel = find<Panel3D>("SSPanel1");
        const QRect inPanel = panel->rect();
        const auto panelRect = [&](const QWidget *part, const QRect &rect) {
            return QRect(part->mapTo(panel, rect.topLeft()), rect.size());
        };
        QVERIFY2(inPanel.contains(panelRect(calendar(), calendar()->rect())),
            qPrintable(QStringLiteral("calendar %1x%2 at %3,%4 in a panel of %5x%6")
                           .arg(calendar()->width())
                           .arg(calendar()->height())
                           .arg(calendar()->x())
                           .arg(calendar()->y())
                           .arg(panel->width())
                           .arg(panel->height())));
        QLabel *today = todayLabel(calendar());
        VERIFY_FOUND(today, "the calendar's label of today");
        if (!today->isHidden())
            QVERIFY(inPanel.contains(panelRect(today, today->rect())));
        int selectedIn = 0;
        for (QCalendarWidget *month : calendar()->calendars()) {
            QVERIFY(month->isVisible());
            QVERIFY(calendar()->rect().contains(month->geometry()));
            auto *bar = month->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
            QVERIFY(bar && bar->isVisible());
            QVERIFY(bar->height() >= bar->sizeHint().height());
            auto *view = dayGrid(month);
            QVERIFY(view);
            const QAbstractItemModel *model = view->model();
            QCOMPARE(model->rowCount(), 7);
            const int rowHeight = view->fontMetrics().height();
            for (int r = 0; r < 7; ++r) {
                const QRect cell = view->visualRect(model->index(r, model->columnCount() - 1));
                QVERIFY2(view->viewport()->rect().contains(cell),
                    qPrintable(QStringLiteral("row %1 of %2 cut: %3 high in a grid %4 high")
                                   .arg(r)
                                   .arg(month->monthShown())
                                   .arg(cell.height())
                                   .arg(view->viewport()->height())));
                QVERIFY(cell.height() >= rowHeight);
            }
            if (month->selectedDate() != date)
                continue;
            ++selectedIn;
            const QModelIndexList selected = view->selectionModel()->selectedIndexes();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(model->data(selected.first()).toInt(), date.day());
            const QRect cell = view->visualRect(selected.first());
            QVERIFY(view->viewport()->rect().contains(cell));
            QVERIFY(inPanel.contains(panelRect(view->viewport(), cell)));
        }
        QCOMPARE(selectedIn, 1);
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        env->host.clock = QDateTime(Today, QTime(9, 5), Qt::UTC);
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
    }
    void cleanup()
    {
        SpellingEngineTestSeam::setDictionaryFolders({});
        BackupMenu::clearUtility();
        ActivityRegistry::clear();
        Zcalandar1::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // At load today's stored day fills the rows, the caption and clock show the day and time,
    // the picker holds its 31 times and Clear is offered for a saved day.
    void loadShowsToday()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } }, { 3, { "", "Call the bank" } } });
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Daily Planner"));
        QCOMPARE(find<Panel3D>("SSPanel4")->caption(), QStringLiteral("June 18, 2007"));
        QCOMPARE(find<Panel3D>("SSPanel5")->caption(), QStringLiteral("9:05 AM"));
        QCOMPARE(timeBox(0)->text(), QStringLiteral("9:00 AM"));
        QCOMPARE(textBox(0)->text(), QStringLiteral("Dentist"));
        QCOMPARE(textBox(3)->text(), QStringLiteral("Call the bank"));
        QCOMPARE(find<QComboBox>("Combo1")->count(), 31);
        QVERIFY(!find<QComboBox>("Combo1")->isVisible());
        QVERIFY(find<QPushButton>("Command3")->isEnabled() && item("mOClr")->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 5)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), 12)->isEnabled());
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        // A day never saved shows empty rows and offers no Clear.
        choose(QDate(2007, 6, 19));
        QCOMPARE(texts(), QStringList(14, QString()));
        QVERIFY(!find<QPushButton>("Command3")->isEnabled() && !item("mOClr")->isEnabled());
        QVERIFY(env->host.boxes.isEmpty());
    }

    // A day is saved only when its marker is "Full" followed by blanks: "Full" followed by
    // zero bytes shows empty rows and offers no Clear.
    void markerFollowedByZerosIsNotSaved()
    {
        PlannerDayRecord day;
        day.SavedMarker = QStringLiteral("Full");
        day.SlotText[0] = QStringLiteral("Dentist");
        QByteArray record = day.encode();
        record.replace(844, 6, QByteArray(6, '\0'));
        env->writeFile(QStringLiteral(" 2007.Cal"),
            QByteArray((DayRecordNumber(Today) - 1) * 900, '\0') + record);
        open();
        QCOMPARE(texts(), QStringList(14, QString()));
        QVERIFY(!find<QPushButton>("Command3")->isEnabled() && !item("mOClr")->isEnabled());
    }

    // Showing a day of a year without a file leaves an empty file of that year; other days and
    // the month view of that year write nothing more into it.
    void lookingCreatesAnEmptyFile()
    {
        open();
        const QString path = env->folder() + QStringLiteral("/ 2009.Cal");
        QVERIFY(!QFile::exists(path));
        choose(QDate(2009, 3, 4));
        QVERIFY(QFileInfo(path).isFile());
        choose(QDate(2009, 3, 5));
        item("mOV")->trigger();
        button("Command5")->click();
        QCOMPARE(env->readFile(QStringLiteral(" 2009.Cal")), QByteArray());
        QCOMPARE(texts(), QStringList(14, QString()));
    }

    // Enter moves time to text and text to the next time, from the last text to the first
    // time; it types nothing and marks nothing changed, while any other key does.
    void enterMovesThroughTheRows()
    {
        open();
        timeBox(4)->setFocus();
        runPendingFocusSteps(w);
        pressEnter(timeBox(4));
        QCOMPARE(QApplication::focusWidget(), textBox(4));
        pressEnter(textBox(4));
        QCOMPARE(QApplication::focusWidget(), timeBox(5));
        textBox(13)->setFocus();
        runPendingFocusSteps(w);
        pressEnter(textBox(13));
        QCOMPARE(QApplication::focusWidget(), timeBox(0));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        QVERIFY(timeBox(0)->text().isEmpty() && textBox(13)->text().isEmpty());
        type(textBox(2), QStringLiteral("x"));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
    }

    // Entering a time box shows the picker there; picking "12:30 PM" fills the box, moves to
    // the row's text and marks the day changed; entering a text box hides the picker.
    void timePicker()
    {
        open();
        timeBox(5)->setFocus();
        runPendingFocusSteps(w);
        QVERIFY(find<QComboBox>("Combo1")->isVisible());
        QCOMPARE(find<QComboBox>("Combo1")->y(), timeBox(5)->y());
        QCOMPARE(backColor(timeBox(5)), QColor(255, 255, 0));
        const int index = find<QComboBox>("Combo1")->findText(QStringLiteral("12:30 PM"));
        QCOMPARE(index, 11);
        emit find<QComboBox>("Combo1")->activated(index);
        runPendingFocusSteps(w);
        QCOMPARE(timeBox(5)->text(), QStringLiteral("12:30 PM"));
        QCOMPARE(QApplication::focusWidget(), textBox(5));
        QVERIFY(!find<QComboBox>("Combo1")->isVisible());
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
        QCOMPARE(backColor(timeBox(5)), backColor(find<QLineEdit>("Text3")));
    }

    // Save writes the rows as the loaded day's record and clears the change flag; an empty day
    // asks first: No writes nothing, Yes writes a blank saved day.
    void save()
    {
        open();
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Save"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("There are currently No Entries to Save!\rSave anyway?"));
        QCOMPARE(env->host.boxes.last().spec.defaultButton, 2);
        QCOMPARE(env->readFile(QStringLiteral(" 2007.Cal")), QByteArray());
        env->host.answers << MsgAnswer::Yes;
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(storedDay(Today).isSaved());
        QVERIFY(find<QPushButton>("Command3")->isEnabled());

        type(textBox(1), QStringLiteral("Lunch with Sam   "));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(storedDay(Today).SlotText[1], QStringLiteral("Lunch with Sam"));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        QCOMPARE(env->readFile(QStringLiteral(" 2007.Cal")).size(), 186 * 900);
    }

    // A stored day whose entries fill their fields, wider than typing allows, shows them whole;
    // Save with nothing edited leaves the year file's bytes as they were, and Save after
    // editing another row changes that row's text alone.
    void storedEntriesWiderThanTypingStayWhole()
    {
        const QByteArray before = wideDayYearFile();
        env->writeFile(QStringLiteral(" 2007.Cal"), before);
        open();
        for (auto it = WideDay.begin(); it != WideDay.end(); ++it) {
            QCOMPARE(timeBox(it.key())->text(), QString::fromLatin1(it.value().first));
            QCOMPARE(textBox(it.key())->text(), QString::fromLatin1(it.value().second));
        }
        QCOMPARE(textBox(0)->text().size(), 50);

        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(env->readFile(QStringLiteral(" 2007.Cal")), before);

        type(textBox(4), QStringLiteral("Lunch with Sam"));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QByteArray after = before;
        after.replace((DayRecordNumber(Today) - 1) * 900 + 140 + 50 * 4, 14, "Lunch with Sam");
        QCOMPARE(env->readFile(QStringLiteral(" 2007.Cal")), after);
    }

    // Typing and pasting keep to the boxes' limits, 8 characters a time and 45 a text; into a
    // row whose stored text is longer nothing typed or pasted goes, and the stored text stays,
    // until the user has shortened it below the limit.
    void typingKeepsToTheLimits()
    {
        env->writeFile(QStringLiteral(" 2007.Cal"), wideDayYearFile());
        open();
        type(timeBox(7), QStringLiteral("12:30 PM and on"));
        QCOMPARE(timeBox(7)->text(), QStringLiteral("12:30 PM"));
        type(textBox(7), QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('b')));
        QCOMPARE(textBox(7)->text(), QString(30, QLatin1Char('a')) + QString(15, QLatin1Char('b')));
        const QString pasted = QStringLiteral("Pasted ") + QString(50, QLatin1Char('p'));
        QApplication::clipboard()->setText(pasted);
        textBox(8)->setFocus();
        runPendingFocusSteps(w);
        QTest::keyClick(textBox(8), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textBox(8)->text(), pasted.left(45));

        const QString stored = QString::fromLatin1(WideDay.value(0).second);
        textBox(0)->setFocus();
        runPendingFocusSteps(w);
        for (int at : { 0, 20, 50 }) {
            textBox(0)->setCursorPosition(at);
            QTest::keyClicks(textBox(0), QStringLiteral("xy"));
            QTest::keyClick(textBox(0), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(textBox(0)->text(), stored);
        }
        textBox(0)->setCursorPosition(50);
        for (int k = 0; k < 7; ++k)
            QTest::keyClick(textBox(0), Qt::Key_Backspace);
        QTest::keyClicks(textBox(0), QStringLiteral("xyz"));
        QCOMPARE(textBox(0)->text(), stored.left(43) + QStringLiteral("xy"));
    }

    // A paste in place of all of a stored text longer than anyone may type (50 characters)
    // keeps 45, as typing does; the save writes those 45 and fills the field with blanks.
    void pasteInPlaceOfAWideText()
    {
        env->writeFile(QStringLiteral(" 2007.Cal"), wideDayYearFile());
        open();
        QCOMPARE(textBox(0)->text().size(), 50);
        const QString pasted = QStringLiteral("0123456789").repeated(6);
        textBox(0)->setFocus();
        runPendingFocusSteps(w);
        QTest::keyClick(textBox(0), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(textBox(0), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textBox(0)->text(), pasted.left(45));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        const QByteArray file = env->readFile(QStringLiteral(" 2007.Cal"));
        QCOMPARE(file.mid((DayRecordNumber(Today) - 1) * 900 + 140, 50),
            pasted.left(45).toLatin1() + QByteArray(5, ' '));
    }

    // The day's printout and the month's print every stored entry whole, to its last word.
    void storedEntriesPrintWhole_data()
    {
        QTest::addColumn<bool>("month");
        QTest::newRow("day") << false;
        QTest::newRow("month") << true;
    }
    void storedEntriesPrintWhole()
    {
        QFETCH(bool, month);
        env->writeFile(QStringLiteral(" 2007.Cal"), wideDayYearFile());
        open();
        previewPrint(month);
        QVERIFY(find<PrintPreviewPanel>("SSPanel80")->isVisible());
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        VERIFY_NONE(printed::wordsNotPrintedOnce(
            env->host.printedDocuments[0], { QStringLiteral("ZEBRA QUOKKA OTTER") }));
    }

    // A save that fails is reported, the rows stay unsaved, and a day change stays on the day
    // whose rows could not be saved.
    void failedSaveKeepsTheRows()
    {
        storeDay(Today, { { 0, { "8:00 AM", "Old entry" } } });
        open();
        const QByteArray before = env->readFile(QStringLiteral(" 2007.Cal"));
        type(textBox(0), QStringLiteral(" changed"));
        {
            FailingWrites guard(FailingWrites::AtCommit);
            QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
            QCOMPARE(env->host.lastTitle(), QStringLiteral("Save"));
            QCOMPARE(env->host.lastText(),
                QStringLiteral("Writing the file \" 2007.Cal\" failed, so the entries for June "
                               "18, 2007 were not saved.\rThey are still shown, and the file is "
                               "as it was."));
            QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));

            env->host.answers << MsgAnswer::Yes;
            choose(QDate(2007, 6, 20));
            QCOMPARE(env->host.boxes[1].spec.text,
                QStringLiteral("Save changes/entries before next action?"));
            QCOMPARE(env->host.boxes.size(), 3);
            QCOMPARE(calendar()->selectedDate(), Today);
            QCOMPARE(textBox(0)->text(), QStringLiteral("Old entry changed"));
            QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));

            // Exit: Yes whose save fails keeps the window open.
            env->host.answers << MsgAnswer::Yes;
            button("Command2")->click();
            QVERIFY(ChromeTestSeam::isLoaded(w));
        }
        QCOMPARE(env->readFile(QStringLiteral(" 2007.Cal")), before);
    }

    // A click on another date whose save question fails asks once, reports the failure once,
    // and stays on the day whose rows could not be saved.
    void failedSaveOnADateClickAsksOnce()
    {
        storeDay(Today, { { 0, { "8:00 AM", "Old entry" } } });
        open();
        type(textBox(0), QStringLiteral(" changed"));
        FailingWrites guard(FailingWrites::AtCommit);
        env->host.answers << MsgAnswer::Yes;
        clickDay(20);
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.boxes[0].spec.text,
            QStringLiteral("Save changes/entries before next action?"));
        QCOMPARE(env->host.boxes[1].spec.title, QStringLiteral("Save"));
        QCOMPARE(calendar()->selectedDate(), Today);
        QCOMPARE(calendar()->calendars().first()->selectedDate(), Today);
        QCOMPARE(textBox(0)->text(), QStringLiteral("Old entry changed"));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
    }

    // With unsaved rows another date asks; Yes stores them in the day shown until then, No
    // drops them; the date already shown asks nothing.
    void dayChangeAsks_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("Yes") << MsgAnswer::Yes;
        QTest::newRow("No") << MsgAnswer::No;
    }
    void dayChangeAsks()
    {
        QFETCH(MsgAnswer, answer);
        open();
        type(textBox(2), QStringLiteral("Pick up Tom"));
        choose(Today);
        QVERIFY(env->host.boxes.isEmpty());
        env->host.answers << answer;
        choose(QDate(2007, 7, 4));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Daily Planner"));
        QCOMPARE(env->host.boxes.last().spec.buttons, MsgButtons::YesNo);
        QCOMPARE(find<Panel3D>("SSPanel4")->caption(), QStringLiteral("July 4, 2007"));
        QCOMPARE(texts(), QStringList(14, QString()));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        QCOMPARE(storedDay(Today).SlotText[2],
            answer == MsgAnswer::Yes ? QStringLiteral("Pick up Tom") : QString());
        QVERIFY(!storedDay(QDate(2007, 7, 4)).isSaved());
    }

    // Clear with nothing to clear only says so; otherwise it asks, and Yes blanks the rows,
    // which the next day change offers to save as the cleared day.
    void clear()
    {
        open();
        clickToolbarButton(sideToolbar(w), 5);
        Zcalandar1TestSeam::mOClr_Click(w);
        QCOMPARE(env->host.lastText(), QStringLiteral("There are currently No Entries to Clear!"));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Clear Entries"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Clear Entries"));

        storeDay(Today, { { 6, { "3:00 PM", "Piano" } } });
        choose(QDate(2007, 6, 1));
        choose(Today);
        env->host.answers << MsgAnswer::Cancel << MsgAnswer::Yes;
        button("Command3")->click();
        QCOMPARE(env->host.lastText(), QStringLiteral("Clear all Entries for June 18, 2007?"));
        QCOMPARE(textBox(6)->text(), QStringLiteral("Piano"));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        button("Command3")->click();
        QVERIFY(textBox(6)->text().isEmpty() && timeBox(6)->text().isEmpty());
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Daily Planner"));
        env->host.answers << MsgAnswer::Yes;
        choose(QDate(2007, 6, 2));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes/entries before next action?"));
        QVERIFY(storedDay(Today).isSaved());
        QVERIFY(storedDay(Today).SlotText[6].isEmpty());
    }

    // Exit with unsaved rows: Cancel keeps the window and rows, No closes without saving, Yes
    // saves and closes. Without changes it closes at once.
    void exitAsks_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("Cancel") << MsgAnswer::Cancel;
        QTest::newRow("No") << MsgAnswer::No;
        QTest::newRow("Yes") << MsgAnswer::Yes;
    }
    void exitAsks()
    {
        QFETCH(MsgAnswer, answer);
        open();
        type(textBox(0), QStringLiteral("Book club"));
        env->host.answers << answer;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes/entries before exiting?"));
        QCOMPARE(env->host.boxes.last().spec.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(ChromeTestSeam::isLoaded(w), answer == MsgAnswer::Cancel);
        QCOMPARE(textBox(0)->text(), QStringLiteral("Book club"));
        QCOMPARE(storedDay(Today).SlotText[0],
            answer == MsgAnswer::Yes ? QStringLiteral("Book club") : QString());
    }

    // The close box asks the same question, so unsaved rows are not dropped.
    void closeBoxAsks()
    {
        open();
        type(textBox(0), QStringLiteral("Book club"));
        env->host.answers << MsgAnswer::Cancel;
        w->close();
        QVERIFY(ChromeTestSeam::isLoaded(w));
        env->host.answers << MsgAnswer::Yes;
        w->close();
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(storedDay(Today).SlotText[0], QStringLiteral("Book club"));
    }

    // A top-toolbar jump whose exit is cancelled leaves the planner open, its status text and
    // no pending jump.
    void cancelledToolbarExit()
    {
        open();
        type(textBox(0), QStringLiteral("Book club"));
        env->host.answers << MsgAnswer::Cancel;
        ChromeTestSeam::TopToolbarButtonClick(w, 2);
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QCOMPARE(NextActivity, qint16(0));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Daily Planner"));
    }

    // The month view lists every slot with a text, the day label on each day's first row;
    // rows have their tip; Esc closes the view and then starts Exit.
    void monthView()
    {
        storeDay(
            QDate(2007, 6, 3), { { 2, { "9:00 AM", "Dentist" } }, { 8, { "", "Call Grandma" } } });
        storeDay(QDate(2007, 6, 22), { { 0, { "7:00 PM", "Choir" } }, { 1, { "8:00 PM", "" } } });
        open();
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QVERIFY(find<Panel3D>("SSPanel3")->isVisible());
        QCOMPARE(find<Panel3D>("SSPanel3")->caption(), QStringLiteral("June 2007"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("View Month"));
        QVERIFY(
            item("mOV")->isChecked() && !item("mOS")->isEnabled() && !item("mOClr")->isEnabled());
        QVERIFY(item("mOGrid")->isEnabled() && toolbarButton(sideToolbar(w), 1)->isEnabled());
        QCOMPARE(find<TableGrid>("VSGd1")->rows(), 4);
        const QList<QStringList> expected { { " 3rd", "9:00 AM", "Dentist" },
            { "", "", "Call Grandma" }, { " 22nd", "7:00 PM", "Choir" } };
        QCOMPARE(Zcalandar1TestSeam::monthViewRows(w), expected);
        QCOMPARE(
            find<TableGrid>("VSGd1")->textMatrix(0, 2), QStringLiteral("Appointment/Activity"));

        press(Qt::Key_Escape);
        QVERIFY(!find<Panel3D>("SSPanel3")->isVisible());
        QVERIFY(!item("mOV")->isChecked() && item("mOS")->isEnabled());
        QVERIFY(!item("mOGrid")->isEnabled());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Daily Planner"));
        QVERIFY(ChromeTestSeam::isLoaded(w));
        press(Qt::Key_Escape);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
    }

    // An empty month shows the header and one empty row; unsaved rows are offered for saving
    // before the month opens.
    void emptyMonthAndUnsavedRows()
    {
        open();
        type(textBox(0), QStringLiteral("Swim"));
        env->host.answers << MsgAnswer::No;
        item("mOV")->trigger();
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes/entries before next action?"));
        QCOMPARE(find<TableGrid>("VSGd1")->rows(), 2);
        QCOMPARE(Zcalandar1TestSeam::monthViewRows(w), QList<QStringList>({ { "", "", "" } }));
        item("mOV")->trigger();
        QVERIFY(!find<Panel3D>("SSPanel3")->isVisible());
        QCOMPARE(texts(), QStringList(14, QString()));
    }

    // Copy and paste of a day: the copy merges into the target, keeping its rows where the copy
    // is blank, and marks it changed; copying an empty day says so.
    void copyAndPasteDay()
    {
        storeDay(Today, { { 0, { "8:00 AM", "Walk" } } });
        storeDay(QDate(2007, 6, 19), { { 4, { "4:00 PM", "Keep me" } } });
        open();
        QVERIFY(!item("mEPaste")->isEnabled());
        item("mECopyDay")->trigger();
        QVERIFY(item("mEPaste")->isEnabled());
        choose(QDate(2007, 6, 19));
        item("mEPaste")->trigger();
        QCOMPARE(textBox(0)->text(), QStringLiteral("Walk"));
        QCOMPARE(textBox(4)->text(), QStringLiteral("Keep me"));
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
        env->host.answers << MsgAnswer::No;
        choose(QDate(2007, 6, 25));
        QCOMPARE(env->host.boxes.size(), 1);
        item("mECopyDay")->trigger();
        QCOMPARE(env->host.lastText(), QStringLiteral("No Entries to Copy have been found!"));
        QCOMPARE(
            env->host.lastTitle(), QStringLiteral("Copy all entries for pasteing to another day"));
        QVERIFY(!item("mEPaste")->isEnabled());
    }

    // Edit > Copy puts the shown day, or the open month view, on the clipboard and says so; an
    // empty day and a month without entries say there is nothing to copy and leave the clipboard
    // as it was.
    void clipboardCopy()
    {
        storeDay(QDate(2007, 6, 3), { { 5, { "9:30 AM", "Dentist" } } });
        open();
        env->host.clipboard = QStringLiteral("kept");
        const auto copy = [&](const QString &title, const QString &text) {
            env->host.boxes.clear();
            item("mECopy")->trigger();
            QCOMPARE(env->host.boxes.size(), 1);
            QCOMPARE(env->host.boxes[0].spec.icon, MsgIcon::Information);
            QCOMPARE(env->host.boxes[0].spec.buttons, MsgButtons::OKOnly);
            QCOMPARE(env->host.lastTitle(), title);
            QCOMPARE(env->host.lastText(), text);
        };
        const QString nothing = QStringLiteral("There are currently No Entries to Copy!");
        const QString copied = QStringLiteral("Data has been copied to the Windows Clipboard.");

        copy(QStringLiteral("Copy"), nothing);
        QCOMPARE(env->host.clipboard, QStringLiteral("kept"));

        choose(QDate(2007, 6, 3));
        copy(QStringLiteral("Copy Option"), copied);
        const QStringList day = env->host.clipboard.split(QLatin1Char('\r'));
        QCOMPARE(day.size(), 18);
        QCOMPARE(day[0], QStringLiteral("Appointments/Activities For June 3, 2007"));
        QCOMPARE(day[8], QStringLiteral("9:30 AM  \tDentist") + QString(39, QLatin1Char(' ')));

        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QVERIFY(find<Panel3D>("SSPanel3")->isVisible());
        copy(QStringLiteral("Copy Option"), copied);
        QVERIFY(env->host.clipboard.startsWith(QStringLiteral("Month Calendar For June 2007\r\n")));
        QVERIFY(env->host.clipboard.contains(QStringLiteral("\tDentist\r")));
        const QString june = env->host.clipboard;

        QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
        choose(QDate(2007, 7, 2));
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(find<Panel3D>("SSPanel3")->caption(), QStringLiteral("July 2007"));
        copy(QStringLiteral("Copy"), nothing);
        QCOMPARE(env->host.clipboard, june);
    }

    // Without a dictionary the spelling check says so once and changes nothing, instead of
    // passing every word and saying that none was misspelled.
    void missingDictionary()
    {
        SpellingEngineTestSeam::setDictionaryFolders(
            { env->folder() + QStringLiteral("/no-dictionary") });
        open();
        type(textBox(0), QStringLiteral("Dentsit apointment"));
        env->host.boxes.clear();
        QTest::mouseClick(find<QPushButton>("Command8"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.boxes[0].spec.icon, MsgIcon::Exclamation);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Spelling Check"));
        QCOMPARE(env->host.lastText(), QString::fromLatin1(SpellingCheck::NoDictionary));
        QCOMPARE(textBox(0)->text(), QStringLiteral("Dentsit apointment"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Daily Planner"));
    }

    // What goes into the spelling dialog's "Change to" box (typed, or committed by an input
    // method) keeps to the code page: a character it lacks is refused with a beep; a box left
    // without a word changes nothing (the user types one); Change then puts exactly the box's
    // word into the appointment, and Save stores it so.
    void changeToKeepsToTheCodePage_data() { spelldialog::addChangeToCases(); }
    void changeToKeepsToTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, composed);
        QFETCH(QString, kept);
        QVERIFY2(systemSpellingEngine()->isAvailable(), "the en_US dictionary is not installed");
        open();
        type(textBox(0), QStringLiteral("Meet Jonh"));
        spelldialog::Seen seen;
        const QString instead = QStringLiteral("John");
        spelldialog::answerWith(seen, text, composed, instead, env->host);
        QTest::mouseClick(find<QPushButton>("Command8"), Qt::LeftButton);
        QVERIFY(seen.shown);
        QCOMPARE(seen.changeTo, kept);
        QTEST(seen.beeps, "beeps");
        QCOMPARE(seen.changeLive, !kept.isEmpty());
        const QString entry = QStringLiteral("Meet ") + (kept.isEmpty() ? instead : kept);
        QCOMPARE(textBox(0)->text(), entry);
        QCOMPARE(env->host.lastText(), QString::fromLatin1(SpellingCheck::SomethingChanged));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(storedDay(Today).SlotText[0], entry);
    }

    // A screen reader hears which word the spelling dialog questions and in which entry: the
    // box that shows the entry with the word in red reads as the word and the entry, is
    // described as what it is for, and one control of the dialog reads as focused.
    void spellingDialogReadsTheQuestionedWord()
    {
        QVERIFY2(systemSpellingEngine()->isAvailable(), "the en_US dictionary is not installed");
        open();
        type(textBox(0), QStringLiteral("Meet Jonh tomorow"));
        QList<spelldialog::Heard> heard;
        spelldialog::listen(heard, 2);
        QTest::mouseClick(find<QPushButton>("Command8"), Qt::LeftButton);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].name, QStringLiteral("\"Jonh\" in \"Meet Jonh tomorow\""));
        QCOMPARE(heard[1].name, QStringLiteral("\"tomorow\" in \"Meet Jonh tomorow\""));
        for (const spelldialog::Heard &h : std::as_const(heard)) {
            QCOMPARE(h.description, QStringLiteral("Not in dictionary"));
            QVERIFY2(h.focusFault.isEmpty(), qPrintable(h.focusFault));
        }
    }

    // A screen reader hears one control at a time as focused: after a day clicked in the
    // calendar (the focus then on View Month), with the focus on a row, Print or Exit, or on the
    // month view's Close, neither the calendar's day nor the month grid's current cell reads as
    // focused beside the control that has the focus; with the focus on the calendar's days or
    // on the month grid, their current cell alone reads as focused, not the tables around it.
    void onlyTheFocusedControlReadsFocused_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("monthView");
        QTest::newRow("View Month after a day") << QStringLiteral("Command4") << false;
        QTest::newRow("a row") << QStringLiteral("Text2_3") << false;
        QTest::newRow("Print") << QStringLiteral("Command7") << false;
        QTest::newRow("Exit") << QStringLiteral("Command2") << false;
        QTest::newRow("the calendar's days") << QStringLiteral("qt_calendar_calendarview") << false;
        QTest::newRow("the month view's Close") << QStringLiteral("Command5") << true;
        QTest::newRow("the month grid") << QStringLiteral("VSGd1") << true;
    }
    void onlyTheFocusedControlReadsFocused()
    {
        QFETCH(QString, focus);
        QFETCH(bool, monthView);
        storeDay(
            Today.addDays(2), { { 0, { QStringLiteral("9:00 AM"), QStringLiteral("Dentist") } } });
        open();
        const QPoint day = daySpot(Today.addDays(2).day());
        QVERIFY(day.x() >= 0);
        QTest::mouseClick(monthGrid(0)->viewport(), Qt::LeftButton, {}, day);
        runPendingFocusSteps(w);
        QCOMPARE(textBox(0)->text(), QStringLiteral("Dentist"));
        if (monthView) {
            QTest::mouseClick(button("Command4"), Qt::LeftButton);
            auto *grid = find<TableGrid>("VSGd1");
            QVERIFY(grid->isVisible());
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
        }
        QWidget *target = focus == QLatin1String("qt_calendar_calendarview")
            ? monthGrid(0)
            : find<QWidget>(qPrintable(focus));
        if (focus != QLatin1String("Command4"))
            target->setFocus();
        runPendingFocusSteps(w);
        QCOMPARE(QApplication::focusWidget(), target);
        const QString fault = focusreading::focusFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QList<QAccessibleInterface *> focused = focusreading::focusedParts(w);
        if (qobject_cast<QTableView *>(target))
            QCOMPARE(focused.first()->role(), QAccessible::Cell);
    }

    // In the full screen display the month calendar grows with its stretched panel and stays
    // inside it, with one month or two; in the smaller display it keeps its natural size.
    void calendarGrowsWithPanel()
    {
        open();
        QCOMPARE(calendar()->scale(), 1.0);
        w->Unload();
        DisplayMode = FullScreenDisplay;
        open(QSize(1280, 1000));
        QVERIFY2(calendar()->scale() > 1.3, qPrintable(QString::number(calendar()->scale())));
        for (int months : { 1, 2 }) {
            // One month or two, as the options panel chooses them.
            find<QRadioButton>(months == 1 ? "SSOption2_0" : "SSOption2_1")->click();
            QCOMPARE(calendar()->calendars().size(), months);
            QVERIFY(calendar()->geometry().right() < find<Panel3D>("SSPanel1")->width());
            QVERIFY(calendar()->y() >= 0
                && calendar()->geometry().bottom() < find<Panel3D>("SSPanel1")->height());
        }
    }

    // With two months in the full screen display both months' headers are drawn alike, in the
    // grown calendar's font and bold: two months kept from the last time, and two chosen in the
    // options panel after one.
    void twoMonthHeadersAlike_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("two months stored") << true;
        QTest::newRow("two months chosen") << false;
    }
    void twoMonthHeadersAlike()
    {
        QFETCH(bool, stored);
        if (stored) {
            QByteArray options(17 * 20, '\0');
            options[260] = 1;
            env->writeFile(QStringLiteral("SWR2.fil"), options);
        }
        DisplayMode = FullScreenDisplay;
        open(QSize(1280, 1000));
        if (!stored)
            find<QRadioButton>("SSOption2_1")->click();
        QCOMPARE(calendar()->calendars().size(), 2);
        QVERIFY(calendar()->scale() > 1.2);
        const qreal grown = calendar()->font().pointSizeF();
        QList<QSize> headers;
        for (QCalendarWidget *month : calendar()->calendars())
            for (const char *name : { "qt_calendar_monthbutton", "qt_calendar_yearbutton" }) {
                auto *button = month->findChild<QToolButton *>(QLatin1String(name));
                QVERIFY(button);
                QCOMPARE(button->font().pointSizeF(), grown);
                QVERIFY(button->font().bold());
                headers << button->size();
            }
        QCOMPARE(headers.at(2).height(), headers.at(0).height());
        QCOMPARE(headers.at(3), headers.at(1));
    }

    // Each month of the calendar is whole, and the selected day on show inside the calendar's
    // panel, with every choice of the display options, in both displays: after the choice in
    // the options panel, and when the window opens again with the choice stored.
    void calendarMonthsWhole_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("months"); // the option buttons' indexes
        QTest::addColumn<int>("weekNumbers");
        QTest::addColumn<int>("firstDay");
        QTest::addColumn<int>("today");
        const struct
        {
            const char *name;
            int display;
            QSize size;
        } displays[] = { { "smaller", 9, QSize(900, 680) }, { "full 1280", 0, QSize(1280, 1000) },
            { "full 1920", 0, QSize(1920, 1040) } };
        const int firstDays[] = { 0, 1, 6 }; // Sunday, Monday, Saturday
        int n = 0;
        for (const auto &d : displays)
            for (int months : { 0, 1 })
                for (int weeks : { 0, 1 })
                    for (int today : { 0, 1 }) {
                        const int first = firstDays[n++ % 3];
                        QTest::addRow("%s, %s, weeks %s, day %d, today %s", d.name,
                            months ? "two months" : "one month", weeks ? "off" : "on", first,
                            today ? "on" : "off")
                            << d.display << d.size << months << weeks << first << today;
                    }
    }
    void calendarMonthsWhole()
    {
        QFETCH(int, display);
        QFETCH(QSize, size);
        QFETCH(int, months);
        QFETCH(int, weekNumbers);
        QFETCH(int, firstDay);
        QFETCH(int, today);
        DisplayMode = qint16(display);
        open(size);
        // The last day of a month of six weeks.
        choose(QDate(2007, 12, 31));
        item("mOCal")->trigger();
        const auto pick = [&](const char *group, int index) {
            control<QRadioButton>(w, arrayName(QLatin1String(group), index))->click();
        };
        // The number of months last, as a user who only picks two months does.
        pick("SSOption3", weekNumbers);
        pick("SSOption4", firstDay);
        pick("SSOption5", today);
        pick("SSOption2", months);
        QTest::mouseClick(find<QPushButton>("Command14"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(calendar()->calendars().size(), months + 1);
        QCOMPARE(weekNumbersShown(calendar()), weekNumbers == 0);
        const QLabel *todayShown = todayLabel(calendar());
        VERIFY_FOUND(todayShown, "the calendar's label of today");
        QCOMPARE(!todayShown->isHidden(), today == 1);
        verifyMonthsWhole(QDate(2007, 12, 31));
        if (QTest::currentTestFailed())
            return;
        // The next month's last day: in the second month when two show.
        choose(QDate(2008, 1, 31));
        verifyMonthsWhole(QDate(2008, 1, 31));
        if (QTest::currentTestFailed())
            return;

        w->Unload();
        w->Show();
        QCoreApplication::processEvents();
        QCOMPARE(calendar()->calendars().size(), months + 1);
        choose(QDate(2007, 12, 31));
        verifyMonthsWhole(QDate(2007, 12, 31));
    }

    // Closing the month view, by its Close button, by Alt+C or by Esc, gives the focus back to
    // View Month, which opened it.
    void monthViewGivesFocusBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("Esc") << "Esc";
    }
    void monthViewGivesFocusBack()
    {
        QFETCH(QString, way);
        open();
        auto *viewMonth = find<QPushButton>("Command4");
        QTest::mouseClick(viewMonth, Qt::LeftButton);
        runPendingFocusSteps(w);
        QVERIFY(find<Panel3D>("SSPanel3")->isVisible());
        QVERIFY(QApplication::focusWidget() != viewMonth);
        if (way == QLatin1String("Close")) {
            QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
        } else if (way == QLatin1String("Alt+C")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            endAccessKeyPresses();
        } else {
            press(Qt::Key_Escape);
        }
        runPendingFocusSteps(w);
        QVERIFY(!find<Panel3D>("SSPanel3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), viewMonth);
    }

    // A screen reader reads each month of the calendar by the month and year it shows, kept
    // current, as a month calendar, and its arrows by what they do.
    void calendarIsNamed()
    {
        open();
        find<QRadioButton>("SSOption2_1")->click();
        const auto read = [](QObject *part, QAccessible::Text text = QAccessible::Name) {
            QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(part);
            return reading ? reading->text(text) : QStringLiteral("(nothing to read)");
        };
        QCOMPARE(read(monthGrid(0)), QStringLiteral("June 2007"));
        QCOMPARE(read(monthGrid(1)), QStringLiteral("July 2007"));
        QCOMPARE(read(monthGrid(0), QAccessible::Description), QStringLiteral("Month calendar"));
        for (QCalendarWidget *month : calendar()->calendars()) {
            QCOMPARE(read(month), QStringLiteral("Month calendar"));
            const std::pair<const char *, const char *> parts[] = { { "qt_calendar_prevmonth",
                                                                        "Previous month" },
                { "qt_calendar_nextmonth", "Next month" }, { "qt_calendar_yearedit", "Year" } };
            for (const auto &[name, reads] : parts) {
                QWidget *part = month->findChild<QWidget *>(QLatin1String(name));
                VERIFY_FOUND(part, name);
                QCOMPARE(read(part), QString::fromLatin1(reads));
            }
        }
        // The calendar takes the focus on its day grid, which names the month it shows.
        monthGrid(0)->setFocus();
        QCOMPARE(read(QApplication::focusWidget()), QStringLiteral("June 2007"));
        QTest::keyClick(monthGrid(0), Qt::Key_PageDown);
        QCOMPARE(read(monthGrid(0)), QStringLiteral("July 2007"));
        QCOMPARE(read(monthGrid(1)), QStringLiteral("August 2007"));
    }

    // With two months shown, only the month that holds the selected day shows a day selected,
    // before and after a day of the other month is clicked.
    void oneMonthShowsTheSelection()
    {
        open();
        find<QRadioButton>("SSOption2_1")->click();
        const auto selected = [&](int month) {
            return monthGrid(month)->selectionModel()->selectedIndexes().size();
        };
        QCOMPARE(selected(0), 1);
        QCOMPARE(selected(1), 0);
        // The 15th appears once on a month's page: July 15, 2007 in the second month.
        clickDay(15, 1);
        QCOMPARE(calendar()->selectedDate(), QDate(2007, 7, 15));
        QCOMPARE(selected(0), 0);
        QCOMPARE(selected(1), 1);
    }

    // A right click as the user makes it (the button pressed and let go over the window) on a
    // day of the calendar, on the chosen day or on a day of the second month brings up the
    // Options menu once and leaves the day as it was: no other day is loaded, no save question
    // is asked for the unsaved rows, and the rows, the date and its caption stay.
    void optionsMenuOnRightClickOnADay_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("month"); // the month the day is clicked in, 0 the first
        QTest::addColumn<int>("day");
        QTest::newRow("a day") << 1 << 0 << 20;
        QTest::newRow("the chosen day") << 1 << 0 << 18;
        QTest::newRow("a day of the second month") << 2 << 1 << 9;
        QTest::newRow("the chosen day of two months") << 2 << 0 << 18;
    }
    void optionsMenuOnRightClickOnADay()
    {
        QFETCH(int, months);
        QFETCH(int, month);
        QFETCH(int, day);
        if (months == 2) {
            // Two months, as the calendar options kept them from the last time.
            QByteArray options(17 * 20, '\0');
            options[260] = 1;
            env->writeFile(QStringLiteral("SWR2.fil"), options);
        }
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        QCOMPARE(calendar()->calendars().size(), months);
        type(textBox(1), QStringLiteral("Call Ann"));
        const QPoint at = daySpot(day, month);
        QVERIFY2(at.x() >= 0, "day not shown");
        QCOMPARE(popupsOfRightClick(monthGrid(month)->viewport()->mapTo(w, at)),
            QList<QWidget *> { optionsMenu(w) });
        QCOMPARE(calendar()->selectedDate(), Today);
        QCOMPARE(Zcalandar1TestSeam::logic(w).loadedDate(), Today);
        QCOMPARE(find<Panel3D>("SSPanel4")->caption(), QStringLiteral("June 18, 2007"));
        QCOMPARE(textBox(0)->text(), QStringLiteral("Dentist"));
        QCOMPARE(textBox(1)->text(), QStringLiteral("Call Ann"));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // A right click as the user makes it on the window's surface or on any control that offers
    // the Options menu (the calendar's header among them, and the month view's panel, grid and
    // Close button while the month view is open) brings up the Options menu once, not once more
    // for each panel that holds the control.
    void optionsMenuOnceOnRightClick_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("monthView");
        for (const char *place : { "Face", "Label2", "Panel3D1", "SSPanel1", "MonthView1",
                 "Command1", "Command2", "Command3", "Command4" })
            QTest::newRow(place) << QString::fromLatin1(place) << false;
        for (const char *place : { "SSPanel3", "VSGd1", "Command5" })
            QTest::newRow(place) << QString::fromLatin1(place) << true;
    }
    void optionsMenuOnceOnRightClick()
    {
        QFETCH(QString, place);
        QFETCH(bool, monthView);
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        if (monthView)
            QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        // The calendar's header (its days are clicked in the test below), the grid's inside.
        QWidget *target = place == QLatin1String("Face") ? w->face()
            : place == QLatin1String("MonthView1")       ? calendar()->calendars().first()
            : place == QLatin1String("VSGd1")            ? find<QTableView>("VSGd1")->viewport()
                                                         : control<QWidget>(w, place);
        QVERIFY(target->isEnabled());
        const QPoint at = spotOn(target);
        QVERIFY2(at.x() >= 0, "nowhere to click");
        QCOMPARE(popupsOfRightClick(at), QList<QWidget *> { optionsMenu(w) });
    }

    // The calendar options show at once on the calendar and are stored, as four 2-byte
    // integers at the start of records 14 to 17 of "SWR2.fil", when the panel closes (Esc);
    // the side buttons come back as they were.
    void calendarOptions()
    {
        open();
        item("mOCal")->trigger();
        QVERIFY(find<Panel3D>("SSPanel6")->isVisible());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Calendar Display Options"));
        QVERIFY(!optionsMenu(w)->isEnabled() && !toolbarButton(sideToolbar(w), 4)->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 8)->isEnabled());
        find<QRadioButton>("SSOption2_1")->click();
        find<QRadioButton>("SSOption3_1")->click();
        find<QRadioButton>("SSOption4_1")->click();
        find<QRadioButton>("SSOption5_1")->click();
        QCOMPARE(calendar()->calendars().size(), 2);
        QVERIFY(!weekNumbersShown(calendar()));
        for (QCalendarWidget *month : calendar()->calendars())
            QCOMPARE(month->firstDayOfWeek(), Qt::Monday);
        const QLabel *today = todayLabel(calendar());
        VERIFY_FOUND(today, "the calendar's label of today");
        QVERIFY(!today->isHidden());
        QTest::keyClick(find<QPushButton>("Command14"), Qt::Key_Escape);
        QVERIFY(!find<Panel3D>("SSPanel6")->isVisible() && ChromeTestSeam::isLoaded(w));
        const QByteArray file = env->readFile(QStringLiteral("SWR2.fil"));
        QCOMPARE(file.mid(260, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(file.mid(280, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(file.mid(300, 2), QByteArray("\x02\x00", 2));
        QCOMPARE(file.mid(320, 2), QByteArray("\x01\x00", 2));
        QVERIFY(optionsMenu(w)->isEnabled() && toolbarButton(sideToolbar(w), 4)->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 1)->isEnabled());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Daily Planner"));
    }

    // A day picked on the calendar while its options are open gives side button 5 the state of
    // the other Clear commands once the options close: a day without entries offers no Clear.
    void dayPickedDuringCalendarOptions()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        QVERIFY(toolbarButton(sideToolbar(w), 5)->isEnabled());
        clickToolbarButton(sideToolbar(w), 8);
        QVERIFY(find<Panel3D>("SSPanel6")->isVisible());
        clickDay(19);
        QVERIFY(!toolbarButton(sideToolbar(w), 5)->isEnabled());
        QTest::mouseClick(find<QPushButton>("Command14"), Qt::LeftButton);
        QVERIFY(!find<Panel3D>("SSPanel6")->isVisible());
        QVERIFY(!find<QPushButton>("Command3")->isEnabled() && !item("mOClr")->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 5)->isEnabled());
    }

    // Leaving the planner while its calendar options are open takes nothing away from the next
    // opening: side buttons 2 to 7 are offered again (Clear for a day with entries).
    void exitDuringCalendarOptions()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        clickToolbarButton(sideToolbar(w), 8);
        QVERIFY(find<Panel3D>("SSPanel6")->isVisible());
        clickToolbarButton(sideToolbar(w), 10);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        w->Show();
        QVERIFY(!find<Panel3D>("SSPanel6")->isVisible());
        for (int b = 2; b <= 7; ++b)
            QVERIFY2(toolbarButton(sideToolbar(w), b)->isEnabled(), qPrintable(QString::number(b)));
    }

    // The print preview lies over the planner: while it shows, the Options and Edit menus and
    // the controls under it are out of reach (no shortcut and no Tab gets there), and Calendar
    // Display Options cannot open behind it; closing it gives everything back.
    void previewCoversTheWindow()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        type(textBox(1), QStringLiteral("Lunch"));
        QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
        QVERIFY(find<PrintPreviewPanel>("SSPanel80")->isVisible());
        QVERIFY(!optionsMenu(w)->menuAction()->isEnabled()
            && !find<QMenu>("mE1")->menuAction()->isEnabled());
        for (QWidget *c : std::initializer_list<QWidget *> { find<QPushButton>("Command1"),
                 find<QPushButton>("Command3"), find<QPushButton>("Command4"), timeBox(0),
                 calendar() })
            QVERIFY(!c->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(!find<Panel3D>("SSPanel3")->isVisible());
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(1));
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!find<Panel3D>("Panel3D1")->isAncestorOf(QApplication::focusWidget()));
        }
        clickToolbarButton(sideToolbar(w), 8);
        QVERIFY(!find<Panel3D>("SSPanel6")->isVisible());

        find<PrintPreviewPanel>("SSPanel80")->ClosePrintPreview();
        QVERIFY(optionsMenu(w)->menuAction()->isEnabled()
            && find<QMenu>("mE1")->menuAction()->isEnabled());
        QVERIFY(find<QPushButton>("Command1")->isEnabled()
            && find<QPushButton>("Command4")->isEnabled() && timeBox(0)->isEnabled());
    }

    // Page Setup works on the printout's own margins: the dialog opens on the inch in use, a
    // top margin of 60 mm taken there moves the day printout down by the difference, on the
    // preview and on paper, and the dialog and the printout keep it when the preview is opened
    // again.
    void pageSetupMargins()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open();
        QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
        const QString title = PlannerPrintouts::dayTitle(Today);
        const auto titleY = [&](const PrintDocument &doc) {
            for (const PrintTextRun &run : doc.page(0).texts)
                if (run.text == title)
                    return run.y;
            return -1.0;
        };
        const double before = titleY(find<PrintPreviewPanel>("SSPanel80")->document());
        env->host.pageSetupAnswers << paper(QPageLayout::Portrait, { 25.4, 60, 25.4, 25.4 });
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(1), Qt::LeftButton);
        QCOMPARE(env->host.pageSetupOffers.size(), 1);
        const QMarginsF offered = env->host.pageSetupOffers[0].margins(QPageLayout::Millimeter);
        QVERIFY2(qAbs(offered.top() - 25.4) < 0.1 && qAbs(offered.left() - 25.4) < 0.1,
            qPrintable(QString::number(offered.top())));
        const double moved = (60 - 25.4) / 25.4 * 1440;
        QVERIFY(
            qAbs(titleY(find<PrintPreviewPanel>("SSPanel80")->document()) - before - moved) < 1);
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(4), Qt::LeftButton);
        QVERIFY(qAbs(titleY(env->host.printedDocuments.last()) - before - moved) < 1);

        // Kept: the dialog (cancelled) shows 60 mm, and so does a preview opened again.
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(1), Qt::LeftButton);
        QVERIFY(
            qAbs(env->host.pageSetupOffers[1].margins(QPageLayout::Millimeter).top() - 60) < 0.1);
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(2), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
        QVERIFY(
            qAbs(titleY(find<PrintPreviewPanel>("SSPanel80")->document()) - before - moved) < 1);
    }

    // Every word of long appointments is printed once, on the paper, and no two texts print
    // over each other: beside each other in two columns, at 20 points in one column (over two
    // pages when every row is long), and in the month printout in landscape after Auto Size.
    void longEntriesPrintWhole_data()
    {
        QTest::addColumn<bool>("month");
        QTest::addColumn<bool>("twoColumns");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("size"); // 0: the size the preview opens with; -1: Auto Size
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("two columns, row 9") << false << true << false << 0.0 << QList<int> { 9 };
        QTest::newRow("two columns, left beside right")
            << false << true << false << 0.0 << QList<int> { 2, 9 };
        QTest::newRow("one column, 20 pt") << false << false << false << 20.0 << QList<int> { 4 };
        QTest::newRow("one column, 20 pt, every row")
            << false << false << false << 20.0
            << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
        QTest::newRow("month, landscape, Auto Size")
            << true << false << true << -1.0 << QList<int> { 0, 5 };
    }
    void longEntriesPrintWhole()
    {
        QFETCH(bool, month);
        QFETCH(bool, twoColumns);
        QFETCH(bool, landscape);
        QFETCH(double, size);
        QFETCH(QList<int>, rows);
        QMap<int, QPair<QString, QString>> day;
        QStringList entered;
        for (int r : rows) {
            day.insert(r, { QStringLiteral("10:30 AM"), wideEntry(r) });
            entered << wideEntry(r);
        }
        storeDay(Today, day);
        open();
        previewPrint(month);
        QVERIFY(find<PrintPreviewPanel>("SSPanel80")->isVisible());
        if (twoColumns)
            QTest::mouseClick(find<QWidget>("Option83_1"), Qt::LeftButton);
        if (landscape) {
            env->host.pageSetupAnswers << paper(QPageLayout::Landscape, { 25.4, 25.4, 25.4, 25.4 });
            QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(1), Qt::LeftButton);
        }
        if (size > 0) {
            QFont font(QStringLiteral("Times New Roman"));
            font.setPointSizeF(size);
            env->host.fontAnswers << FontChoice { font, Qt::black };
            QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(0), Qt::LeftButton);
        } else if (size < 0) {
            QTest::mouseClick(find<QPushButton>("SSCommand2"), Qt::LeftButton);
        }
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printedDocuments.size(), 1);
        const PrintDocument &doc = env->host.printedDocuments[0];
        QCOMPARE(doc.orientation(), landscape ? 1 : 0);
        VERIFY_NONE(printed::wordsNotPrintedOnce(doc, entered));
        VERIFY_NONE(printed::overlappingTexts(doc));
        VERIFY_NONE(printed::textsOffThePaper(doc));
    }

    // In the smaller display (a window of 800 x 600) the preview of the day and of the month
    // lies within the window: each of its buttons can be reached, and "&Print" prints.
    void previewInTheSmallerDisplay()
    {
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        open(QSize(800, 600));
        QCOMPARE(w->size(), QSize(800, 600));
        const auto buttons = [this] {
            QList<QWidget *> list { find<QPushButton>("SSCommand1"),
                find<QPushButton>("SSCommand2") };
            for (int i = 0; i < 5; ++i)
                list << find<PrintPreviewPanel>("SSPanel80")->command(i);
            return list;
        };
        previewPrint(false);
        QCOMPARE(insight::outOfSight(buttons()), QStringList());
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(4), Qt::LeftButton);
        QCOMPARE(env->host.printJobs, 1);
        QTest::mouseClick(find<PrintPreviewPanel>("SSPanel80")->command(2), Qt::LeftButton);
        previewPrint(true);
        QCOMPARE(insight::outOfSight(buttons()), QStringList());
    }

    // A chosen panel colour leaves the system colour's reference (Label2) alone, so "No"
    // afterwards shows the system colour again, and Exit stores it as "Default".
    void systemPanelColorAfterAChoice()
    {
        open();
        const QColor system = backColor(find<QLabel>("Label2"));
        const QColor teal(0, 128, 128);
        env->host.answers << MsgAnswer::Yes;
        env->host.colorAnswers << teal;
        item("mOC")->trigger();
        QCOMPARE(find<Panel3D>("Panel3D1")->backColor(), teal);
        QCOMPARE(backColor(find<QLabel>("Label2")), system);
        env->host.answers << MsgAnswer::No;
        item("mOC")->trigger();
        QCOMPARE(find<Panel3D>("Panel3D1")->backColor(), system);
        QCOMPARE(find<Panel3D>("SSPanel4")->backColor(), system);
        env->host.answers << MsgAnswer::Yes;
        item("mOE")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(
            SettingsFiles::readText(SettingsFiles::PlannerPanelColor), QStringLiteral("Default"));
    }

    // Reopened in the same run, the planner starts from its design colours: records that hold
    // no colour leave the panels and the text as designed, not as the last opening left them.
    void invalidColorRecordsGiveDesignColors()
    {
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::PlannerPanelColor, QStringLiteral("8421376")));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerTextColor, QStringLiteral("255")));
        open();
        const QColor designPanel = backColor(find<QLabel>("Label2"));
        const QColor designText = find<QLineEdit>("Text3")->palette().color(QPalette::Text);
        QCOMPARE(find<Panel3D>("Panel3D1")->backColor(), QColor(0, 128, 128));
        QCOMPARE(timeBox(0)->palette().color(QPalette::Text), QColor(255, 0, 0));
        item("mOE")->trigger();
        QVERIFY(!ChromeTestSeam::isLoaded(w));

        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerPanelColor, QStringLiteral("zzz")));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerTextColor, QStringLiteral("zzz")));
        w->Show();
        QCoreApplication::processEvents();
        QCOMPARE(find<Panel3D>("Panel3D1")->backColor(), designPanel);
        QCOMPARE(timeBox(0)->palette().color(QPalette::Text), designText);
        QCOMPARE(textBox(13)->palette().color(QPalette::Text), designText);
    }

    // F1 opens the planner's help topic.
    void helpKey()
    {
        open();
        QTest::keyClick(find<QPushButton>("Command2"), Qt::Key_F1);
        QCOMPARE(env->host.helpTopics, QList<int>({ 2003 }));
    }

    // A year file that cannot be read: the user is told once, with the one wording; the rows
    // are blank and take no typing, so nothing typed there is lost; the day commands are off
    // until a readable day is picked.
    void unreadableDay()
    {
        open();
        QVERIFY(QDir(env->folder()).mkdir(QStringLiteral(" 2008.Cal")));
        choose(QDate(2008, 2, 29));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("File Error"));
        QCOMPARE(env->host.lastText(), unreadableFileText(QStringLiteral(" 2008.Cal")));
        QCOMPARE(find<Panel3D>("SSPanel4")->caption(), QStringLiteral("February 29, 2008"));
        QVERIFY(!find<QPushButton>("Command1")->isEnabled()
            && !find<QPushButton>("Command4")->isEnabled());
        type(textBox(0), QStringLiteral("Leap"));
        QVERIFY(textBox(0)->text().isEmpty());
        QVERIFY(!timeBox(0)->isEnabled() && !textBox(13)->isEnabled());
        QVERIFY(!find<QPushButton>("Command1")->isEnabled() && !item("mOS")->isEnabled());
        QCOMPARE(Zcalandar1TestSeam::logic(w).entriesDirty(), qint16(0));
        choose(QDate(2008, 3, 1));
        QCOMPARE(env->host.boxes.size(), 1);
        choose(Today);
        QCOMPARE(env->host.boxes.size(), 1);
        QVERIFY(find<QPushButton>("Command1")->isEnabled() && textBox(0)->isEnabled());
    }

    // In every state the side buttons, the menu items and the buttons are on exactly where
    // their step would act: no side button acts behind the month view or after a day that
    // could not be read where its menu item may not, and the grid background button stays off
    // after the calendar options close unless the month view shows its grid.
    void controlsFollowTheState_data()
    {
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QString>("buttons");
        for (const PlannerState &state : plannerStates())
            QTest::newRow(state.name)
                << QString::fromLatin1(state.side) << QString::fromLatin1(state.menus)
                << QString::fromLatin1(state.buttons);
    }
    void controlsFollowTheState()
    {
        QFETCH(QString, side);
        QFETCH(QString, menus);
        QFETCH(QString, buttons);
        enterState(QString::fromLatin1(QTest::currentDataTag()));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sideStates(), side);
        QCOMPARE(menuStates(), menus);
        QCOMPARE(buttonStates(), buttons);
        // The popup's Copy item never shows in the menu bar.
        auto *copy = w->findChild<QAction *>(QStringLiteral("mOCopy"));
        VERIFY_FOUND(copy, "mOCopy");
        QVERIFY(!copy->isVisible());
    }

    // In every state a press of each side button that is on, and of Options > Save, does what
    // its command does there; a button that is off does nothing.
    void eachControlActs_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("effect");
        for (const PlannerState &state : plannerStates())
            for (int c = 0; c < state.presses.size(); ++c)
                QTest::addRow("%s, %s", state.name,
                    c < 10 ? qPrintable(QStringLiteral("side %1").arg(c + 1)) : "mOS")
                    << QString::fromLatin1(state.name) << c + 1 << state.presses[c];
    }
    void eachControlActs()
    {
        QFETCH(QString, state);
        QFETCH(int, control);
        QFETCH(QString, effect);
        enterState(state);
        if (QTest::currentTestFailed())
            return;
        if (control <= 10) {
            QCOMPARE(side(control)->isEnabled(), effect != QLatin1String("-"));
            if (effect == QLatin1String("-")) {
                const QString unchanged = effectOf([] {});
                QCOMPARE(effectOf([&] { clickSide(control); }), unchanged);
                return;
            }
            QCOMPARE(effectOf([&] { clickSide(control); }), effect);
            return;
        }
        auto *save = w->findChild<QAction *>(QStringLiteral("mOS"));
        VERIFY_FOUND(save, "mOS");
        const bool reachable = save->isEnabled() && optionsMenu(w)->isEnabled();
        QCOMPARE(reachable, effect != QLatin1String("-"));
        if (reachable)
            QCOMPARE(effectOf([&] { save->trigger(); }), effect);
    }

    // A named pipe, a folder or a file that fails as it is read, in the year file's place: the
    // planner opens at once, tells once that the file could not be read, takes no typing into
    // rows it could not save, closes without a question (nothing typed is dropped), and leaves
    // the file as it was.
    void yearFileFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("named pipe") << QStringLiteral("pipe");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("read error") << QStringLiteral("read error");
    }
    void yearFileFaults()
    {
        QFETCH(QString, fault);
        const QString name = QStringLiteral(" 2007.Cal");
        const QString path = env->folder() + QLatin1Char('/') + name;
        std::unique_ptr<FailingReads> failing;
        if (fault == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(env->folder()).mkdir(name));
        } else {
            storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
            failing = std::make_unique<FailingReads>(name);
        }
        const QByteArray before = fault == QLatin1String("read error") ? env->readFile(name) : "";
        // The program starts (its reminder reads today's day), then the planner opens.
        Startfrm::instance()->loadAndShow();
        QCoreApplication::processEvents();
        w = Zcalandar1::instance();
        w->Show();
        QCoreApplication::processEvents();
        // The main window's reminder and the planner each say so, once, in the one wording.
        QCOMPARE(env->host.boxes.size(), 2);
        for (const FakeHost::Box &box : env->host.boxes) {
            QCOMPARE(box.spec.title, QStringLiteral("File Error"));
            QCOMPARE(box.spec.text, unreadableFileText(name));
        }
        QVERIFY(!textBox(0)->isEnabled());
        type(textBox(0), QStringLiteral("Dentist at 3"));
        QVERIFY(textBox(0)->text().isEmpty());
        choose(QDate(2007, 6, 19));
        choose(Today);
        QCOMPARE(env->host.boxes.size(), 2);
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->host.boxes.size(), 2);
        failing.reset();
        if (fault == QLatin1String("read error"))
            QCOMPARE(env->readFile(name), before);
        else
            QVERIFY(!QFileInfo(path).isFile());
    }

    // A year file that turns unreadable after the day was read: the typed entry is kept, Save
    // and Exit say the file could not be read (not a guess at a folder that cannot be written
    // to), Exit stays open, and only No to its question lets the entry go.
    void yearFileTurnsUnreadable()
    {
        const QString name = QStringLiteral(" 2007.Cal");
        storeDay(Today, { { 0, { "9:00 AM", "Dentist" } } });
        const QByteArray before = env->readFile(name);
        open();
        type(textBox(1), QStringLiteral("Lunch"));
        FailingReads failing(name);
        auto *save = w->findChild<QAction *>(QStringLiteral("mOS"));
        VERIFY_FOUND(save, "mOS");
        save->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Save"));
        QCOMPARE(env->host.lastText(), unreadableFileText(name));
        env->host.answers << MsgAnswer::Yes;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(env->host.boxes.size(), 3);
        QCOMPARE(
            env->host.boxes[1].spec.text, QStringLiteral("Save changes/entries before exiting?"));
        QCOMPARE(env->host.lastText(), unreadableFileText(name));
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QCOMPARE(textBox(1)->text(), QStringLiteral("Lunch"));
        env->host.answers << MsgAnswer::No;
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->readFile(name), before);
    }

    // A year file far longer than a year's 431 records: its days and its months are read as
    // they are stored, and reading it changes nothing; a save keeps every byte beyond the day.
    void oversizedYearFile()
    {
        const QString name = QStringLiteral(" 2007.Cal");
        storeDay(EntryDay, { { 2, { "9:00 AM", "Dentist" } } });
        storeDay(QDate(2007, 12, 31), { { 13, { "11:00 PM", "New Year" } } });
        QFile file(env->folder() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(3 * 1024 * 1024 - 4));
        QVERIFY(file.write("tail") == 4);
        file.close();
        const QByteArray before = env->readFile(name);
        open();
        choose(EntryDay);
        QCOMPARE(textBox(2)->text(), QStringLiteral("Dentist"));
        choose(QDate(2007, 12, 31));
        QCOMPARE(textBox(13)->text(), QStringLiteral("New Year"));
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        QCOMPARE(Zcalandar1TestSeam::monthViewRows(w),
            QList<QStringList>({ { " 31st", "11:00 PM", "New Year" } }));
        QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(env->readFile(name), before);
        QVERIFY(env->host.boxes.isEmpty());

        type(textBox(0), QStringLiteral("Party"));
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        const QByteArray after = env->readFile(name);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(storedDay(QDate(2007, 12, 31)).SlotText[0], QStringLiteral("Party"));
        const qint64 day = qint64(DayRecordNumber(QDate(2007, 12, 31)) - 1) * 900;
        QCOMPARE(after.left(day), before.left(day));
        QCOMPARE(after.mid(day + 900), before.mid(day + 900));
    }

    // Every planner control the panel colour is for takes it: the calendar options panel, the
    // months of the calendar and the preview's option buttons too; the grid background selector
    // keeps its own.
    void panelColorReachesEveryTarget()
    {
        open();
        const QColor teal(0, 128, 128);
        const QColor selector = backColor(control<QWidget>(w, QStringLiteral("SSPanel7")));
        env->host.answers << MsgAnswer::Yes;
        env->host.colorAnswers << teal;
        auto *colors = w->findChild<QAction *>(QStringLiteral("mOC"));
        VERIFY_FOUND(colors, "mOC");
        colors->trigger();
        for (const char *name : { "Panel3D1", "SSPanel1", "SSPanel3", "SSPanel4", "SSPanel5",
                 "SSPanel6", "SSPanel80", "Option81", "Option82_0", "Option82_1", "Option83_0",
                 "Option83_1", "Panel3D80_0", "Frame80_0", "Panel3d82" })
            QVERIFY2(backColor(control<QWidget>(w, QLatin1String(name))) == teal, name);
        // The option buttons show it behind their captions, not only hold it.
        for (const char *name : { "Option81", "Option82_0", "Option83_1" }) {
            const QImage drawn = control<QWidget>(w, QLatin1String(name))->grab().toImage();
            QVERIFY2(drawn.pixelColor(drawn.width() - 2, 1) == teal, name);
        }
        for (QCalendarWidget *month : calendar()->calendars())
            QCOMPARE(month->palette().color(QPalette::Base), teal);
        QCOMPARE(backColor(control<QWidget>(w, QStringLiteral("SSPanel7"))), selector);
        // Two months shown later take it too.
        find<QRadioButton>("SSOption2_1")->click();
        QCOMPARE(calendar()->calendars().size(), 2);
        QCOMPARE(calendar()->calendars().last()->palette().color(QPalette::Base), teal);
    }

    // Without the backup utility both items are disabled. With it, backup is offered for a
    // year whose file holds data, hands over the year, and asks first about unsaved rows; a
    // restore asks too, then starts the planner afresh on today.
    void backupMenu()
    {
        open();
        emit find<QMenu>("mU")->aboutToShow();
        QVERIFY(!item("mUB")->isEnabled() && !item("mUR")->isEnabled());

        QList<QList<int>> handed;
        BackupMenu::registerUtility([&] {
            handed << QList<int> { BackupCategory, BackupMode, int(WorkValue) };
        });
        emit find<QMenu>("mU")->aboutToShow();
        QVERIFY(!item("mUB")->isEnabled() && item("mUR")->isEnabled());
        storeDay(QDate(2008, 1, 2), {});
        choose(QDate(2008, 5, 6));
        emit find<QMenu>("mU")->aboutToShow();
        QVERIFY(item("mUB")->isEnabled());

        type(textBox(0), QStringLiteral("Garden"));
        env->host.answers << MsgAnswer::Yes;
        item("mUB")->trigger();
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes/entries before next action?"));
        QCOMPARE(handed, QList<QList<int>>({ { 32, 0, 2008 } }));
        QCOMPARE(textBox(0)->text(), QStringLiteral("Garden"));

        type(textBox(1), QStringLiteral("Tools"));
        env->host.answers << MsgAnswer::No;
        item("mUR")->trigger();
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(handed.last(), QList<int>({ 33, 99, 2008 }));
        QCOMPARE(calendar()->selectedDate(), Today);
        QCOMPARE(find<QComboBox>("Combo1")->count(), 31);
        QCOMPARE(storedDay(QDate(2008, 5, 6)).SlotText[1], QString());
    }
};

QTEST_MAIN(TestZcalandar1)
#include "tst_zcalandar1.moc"
