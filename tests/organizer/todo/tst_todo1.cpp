// The to-do window: loading and saving the grid, the save question, item entry with the
// remembered names, grid editing, the row commands, sorting and the date cells.

#include "BackupMenu.h"
#include "ChromeTestSeam.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "FocusReading.h"
#include "Found.h"
#include "FrameControls.h"
#include "GridBackgroundReading.h"
#include "MonthView.h"
#include "SettingsFiles.h"
#include "ToDo1.h"
#include "ToDo1Fixture.h"
#include "ToDo1TestSeam.h"
#include "ToDoGrid.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The states the to-do window's commands are read in, each reached as a user reaches it.
enum class ToDoState {
    Loaded, // the window opened
    RowPicked, // a click on the item cell of row 2
    ReopenedAfterPick, // row 2 picked, the Options menu opened and left, the window closed and
                       // opened again
    RowInserted // row 2 picked and Insert New Row pressed on the side toolbar
};

// The commands of the to-do window whose state the table reads: the nine side-toolbar buttons
// ("side 1" to "side 9"), the menu items and the two buttons that follow row 1.
const QStringList &toDoCommands()
{
    static const QStringList names { QStringLiteral("side 1"), QStringLiteral("side 2"),
        QStringLiteral("side 3"), QStringLiteral("side 4"), QStringLiteral("side 5"),
        QStringLiteral("side 6"), QStringLiteral("side 7"), QStringLiteral("side 8"),
        QStringLiteral("side 9"), QStringLiteral("mOBC"), QStringLiteral("mOTC"),
        QStringLiteral("mOC"), QStringLiteral("mODel"), QStringLiteral("mOCl"),
        QStringLiteral("mOIN"), QStringLiteral("mOW"), QStringLiteral("mOPrt"),
        QStringLiteral("mOS"), QStringLiteral("mOSpell"), QStringLiteral("mOEx"),
        QStringLiteral("mECopy"), QStringLiteral("mUB"), QStringLiteral("mUR"),
        QStringLiteral("Command1_5"), QStringLiteral("Command1_6") };
    return names;
}

} // namespace

class TestToDo1 : public QObject, private ToDo1Fixture
{
    Q_OBJECT
private:
    // Right-clicks a cell and chooses a command of the menu that pops up, as the user does.
    bool chooseFromPopup(int row, int col, QAction *command)
    {
        bool chosen = false;
        QObject looking; // a look still pending when this returns is dropped with it
        std::function<void()> choose = [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(0, &looking, choose);
                return;
            }
            chosen = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
        };
        QTimer::singleShot(0, &looking, choose);
        const QRect rect = grid()->visualRect(grid()->model()->index(row - 1, col));
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, rect.center());
        QCoreApplication::processEvents();
        return chosen;
    }

    // Opens the window on a grid file and takes it to a state as a user does.
    [[nodiscard]] bool reach(const QByteArray &file, ToDoState state)
    {
        if (!file.isEmpty())
            env->writeFile(QStringLiteral("TODOActv.FIL"), file);
        if (!open())
            return false;
        if (state == ToDoState::Loaded)
            return true;
        clickCell(2, 1);
        if (state == ToDoState::ReopenedAfterPick) {
            openMenu(optionsMenu(w));
            optionsMenu(w)->hide();
            w->Unload();
            return open();
        }
        if (state == ToDoState::RowInserted)
            return pressSide(4);
        return true;
    }
    // Opens a menu of the menu bar as the user does (its opening step runs).
    void openMenu(QMenu *menu)
    {
        emit menu->aboutToShow();
        emit menu->aboutToHide();
    }
    // A click on a side-toolbar button; false when it is not on the screen.
    bool pressSide(int index)
    {
        QAction *b = sideToolbar(w)->button(index);
        QWidget *widget = b ? sideToolbar(w)->widgetForAction(b) : nullptr;
        if (!widget || !widget->isVisible())
            return false;
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
        return true;
    }
    // What a command shows now: the side buttons as the toolbar shows them, the menu items as
    // their menu shows them once opened.
    QStringList offeredCommands()
    {
        QStringList offered;
        for (int i = 1; i <= 9; ++i)
            if (toolbarButton(sideToolbar(w), i)->isEnabled()
                && toolbarButton(sideToolbar(w), i)->isVisible())
                offered << QStringLiteral("side %1").arg(i);
        for (QMenu *menu : { optionsMenu(w), control<QMenu>(w, "mE1"), control<QMenu>(w, "mU") })
            openMenu(menu);
        for (const QString &name : toDoCommands()) {
            if (name.startsWith(QLatin1String("side")))
                continue;
            if (auto *item = w->findChild<QAction *>(name)) {
                if (item->isEnabled() && item->isVisible())
                    offered << name;
            } else if (control<QWidget>(w, name)->isEnabled()) {
                offered << name;
            }
        }
        return offered;
    }
private slots:
    void init() { startCase(); }
    void cleanup() { endCase(); }

    // The grid and the names come from their files; with row 1 empty the grid counts as empty,
    // so Save and Clear Grid are not offered although row 7 holds an item; today's date is
    // shown.
    void loadsFiles()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ {}, {}, {}, {}, {}, {}, { QStringLiteral("Paint fence") } }));
        env->writeFile(QStringLiteral("TODONAME.Fil"),
            namesFile({ QStringLiteral(" Paint fence "), QStringLiteral("apples") }));
        QVERIFY(open());
        QCOMPARE(grid()->rows(), 501);
        QCOMPARE(ToDo1TestSeam::cell(w, 0, 1), QStringLiteral("To Do Item"));
        QCOMPARE(ToDo1TestSeam::cell(w, 7, 1), QStringLiteral("Paint fence"));
        QCOMPARE(nameBox()->count(), 2);
        QCOMPARE(nameBox()->itemText(0), QStringLiteral("apples"));
        QVERIFY(!button(5)->isEnabled());
        QVERIFY(!button(6)->isEnabled());
        QCOMPARE(control<QLabel>(w, "Label7")->text(), QStringLiteral("Date: December 13, 2026"));
        QCOMPARE(w->windowTitle(), QStringLiteral("To Do List"));
    }

    // An empty grid offers neither Save nor Clear Grid; saving without a change writes nothing.
    void untouchedSaveWritesNothing()
    {
        QVERIFY(open());
        QVERIFY(!button(5)->isEnabled());
        QVERIFY(!control<QAction>(w, "mOS")->isEnabled());
        ToDo1TestSeam::mOS_Click(w);
        QVERIFY(!QFile::exists(env->folder() + QStringLiteral("/TODOActv.FIL")));
    }

    // Typing the letter a with Apples and avocado remembered opens the list at Apples; the
    // entry box keeps the single letter; a typed double quote never stays in the box.
    void typeAheadAndQuotes()
    {
        env->writeFile(QStringLiteral("TODONAME.FIL"),
            namesFile({ QStringLiteral("avocado"), QStringLiteral("Apples") }));
        QVERIFY(open());
        entry()->setFocus();
        QTest::keyClicks(entry(), QStringLiteral("a"));
        QCOMPARE(nameBox()->currentText(), QStringLiteral("Apples"));
        QCOMPARE(entry()->text(), QStringLiteral("a"));
        QTest::keyClicks(entry(), QStringLiteral("b\"c"));
        QCOMPARE(entry()->text(), QStringLiteral("abc"));
        // Pasted text loses its quotes too.
        entry()->clear();
        entry()->insert(QStringLiteral("x\"y"));
        emit entry()->textEdited(entry()->text());
        QCOMPARE(entry()->text(), QStringLiteral("xy"));
    }

    // Add places the item in the first empty row whatever row is picked, remembers a new name
    // (not one remembered in another case) and marks the grid changed; Exit then asks, and Yes
    // writes the file.
    void addAndSave()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile(
                { { QStringLiteral("A") }, { QStringLiteral("B") }, { QStringLiteral("C") } }));
        env->writeFile(QStringLiteral("TODONAME.FIL"), namesFile({ QStringLiteral("Milk") }));
        QVERIFY(open());
        clickCell(10, 1);
        QTest::keyClicks(entry(), QStringLiteral("MILK"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        QCOMPARE(ToDo1TestSeam::cell(w, 4, 1), QStringLiteral("MILK"));
        QCOMPARE(entry()->text(), QString());
        QCOMPARE(
            env->readFile(QStringLiteral("TODONAME.FIL")), namesFile({ QStringLiteral("Milk") }));
        QTest::keyClicks(entry(), QStringLiteral("Bread"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        QCOMPARE(ToDo1TestSeam::cell(w, 5, 1), QStringLiteral("Bread"));
        QCOMPARE(env->readFile(QStringLiteral("TODONAME.FIL")),
            namesFile({ QStringLiteral("Milk"), QStringLiteral("Bread") }));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));

        env->host.answers << MsgAnswer::Yes;
        control<QAction>(w, "mOEx")->trigger();
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Save changes made to To Do Grid before exiting?"));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("To Do List"));
        QVERIFY(!w->isVisible());
        QCOMPARE(env->readFile(QStringLiteral("TODOActv.FIL")),
            gridFile({ { QStringLiteral("A") }, { QStringLiteral("B") }, { QStringLiteral("C") },
                { QStringLiteral("MILK") }, { QStringLiteral("Bread") } }));
    }

    // Cancel keeps the window with its changes; No closes without writing.
    void exitQuestion()
    {
        QVERIFY(open());
        QTest::keyClicks(entry(), QStringLiteral("Tea"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        env->host.answers << MsgAnswer::Cancel;
        control<QAction>(w, "mOEx")->trigger();
        QVERIFY(w->isVisible());
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        env->host.answers << MsgAnswer::No;
        control<QAction>(w, "mOEx")->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(!QFile::exists(env->folder() + QStringLiteral("/TODOActv.FIL")));
    }

    // A save that fails leaves the old file as it was, says so, keeps the grid marked changed
    // and keeps the window open after Exit's Yes.
    void failedSaveKeepsOldFile()
    {
        const QByteArray before = gridFile({ { QStringLiteral("Old") } });
        env->writeFile(QStringLiteral("TODOActv.FIL"), before);
        QVERIFY(open());
        QTest::keyClicks(entry(), QStringLiteral("New"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        {
            FailingWrites guard(100);
            env->host.answers << MsgAnswer::Yes;
            control<QAction>(w, "mOEx")->trigger();
        }
        QVERIFY(w->isVisible());
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Critical);
        QVERIFY(env->host.lastText().contains(QStringLiteral("could not be saved")));
        QCOMPARE(env->readFile(QStringLiteral("TODOActv.FIL")), before);
        QVERIFY(ToDo1TestSeam::SaveToDoGrid(w));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
    }

    // A to-do file that is there but cannot be read (a failing disk, a folder in its place, a
    // symbolic link in its place that loops back on itself) is named when the window opens, and
    // the user's save never replaces it: it says why, the grid keeps its changes, and the file
    // stays byte for byte as it was.
    void unreadableFileIsNeverSavedOver_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::newRow("the disk fails part-way through the file") << QStringLiteral("file");
        QTest::newRow("a folder stands where the file should be") << QStringLiteral("folder");
        QTest::newRow("a symbolic link loop stands where the file should be")
            << QStringLiteral("link loop");
    }
    void unreadableFileIsNeverSavedOver()
    {
        QFETCH(QString, inPlace);
        const QString name = QStringLiteral("TODOActv.FIL");
        const QString path = env->folder() + QLatin1Char('/') + name;
        const QByteArray before = gridFile({ { QStringLiteral("Old"), QStringLiteral("x") } });
        if (inPlace == QLatin1String("folder"))
            QVERIFY(QDir(env->folder()).mkdir(name));
        else if (inPlace == QLatin1String("link loop"))
            QVERIFY(QFile::link(name, path));
        else
            env->writeFile(name, before);
        {
            FailingReads guard(name, 40);
            QVERIFY(open());
        }
        const QString told = QStringLiteral(
            "The file \"TODOActv.FIL\" could not be read. Your changes will not be saved over it.");
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastText(), told);
        QCOMPARE(items(), QStringList());

        QTest::keyClicks(entry(), QStringLiteral("New"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        env->host.answers << MsgAnswer::Yes;
        control<QAction>(w, "mOEx")->trigger();
        QCOMPARE(env->host.boxes.size(), 3);
        QCOMPARE(env->host.boxes[1].spec.text,
            QStringLiteral("Save changes made to To Do Grid before exiting?"));
        QCOMPARE(env->host.lastText(), told);
        QVERIFY(w->isVisible());
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        QCOMPARE(items(), QStringList { QStringLiteral("New") });
        if (inPlace == QLatin1String("folder"))
            QVERIFY(QFileInfo(path).isDir());
        else if (inPlace == QLatin1String("link loop"))
            QCOMPARE(QFileInfo(path).symLinkTarget(), path);
        else
            QCOMPARE(env->readFile(name), before);
    }

    // Delete answered Yes on row 5 of 7 filled rows leaves 6 filled rows in rows 1 to 6 and
    // 501 rows; No leaves the row and takes its red colour away.
    void deleteRow()
    {
        QList<QStringList> rows;
        for (int i = 1; i <= 7; ++i)
            rows << QStringList { QStringLiteral("Item %1").arg(i) };
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        clickCell(5, 1);
        QVERIFY(button(3)->isEnabled());
        env->host.answers << MsgAnswer::No;
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Delete Row"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Delete Activity and Dates for - \rItem 5, without dates?"));
        QCOMPARE(env->host.boxes.last().spec.defaultButton, 2);
        QCOMPARE(grid()->item(4, 1)->background().style(), Qt::NoBrush);
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));

        clickCell(5, 1);
        env->host.answers << MsgAnswer::Yes;
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(items(),
            (QStringList { QStringLiteral("Item 1"), QStringLiteral("Item 2"),
                QStringLiteral("Item 3"), QStringLiteral("Item 4"), QStringLiteral("Item 6"),
                QStringLiteral("Item 7") }));
        QCOMPARE(grid()->rows(), 501);
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        QCOMPARE(ToDo1TestSeam::logic(w).selectedRow(), ToDoList::NoRow);
    }

    // A screen reader hears one control at a time as focused: with a date cell picked (the
    // calendar shown, the focus on Print), then with the focus on Exit or the entry box, neither
    // the grid's current cell nor the calendar's day reads as focused beside the control that
    // has the focus; with the focus on the grid, its current cell alone reads as focused.
    void onlyTheFocusedControlReadsFocused_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("Print after a date") << QStringLiteral("Command1_4");
        QTest::newRow("Exit") << QStringLiteral("Command1_0");
        QTest::newRow("entry box") << QStringLiteral("Text1_0");
        QTest::newRow("grid") << QStringLiteral("VSGd1");
    }
    void onlyTheFocusedControlReadsFocused()
    {
        QFETCH(QString, focus);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Paint") }));
        QVERIFY(open());
        QTest::keyClick(grid(), Qt::Key_Right);
        clickCell(1, 2);
        QVERIFY(monthView()->isVisible());
        dayGrid(monthView()->calendars().first())->setFocus();
        QCoreApplication::processEvents();
        emit monthView()->dateClicked(QDate(2026, 12, 18));
        settle();
        QCOMPARE(QApplication::focusWidget(), button(4));
        if (focus != QLatin1String("Command1_4")) {
            control<QWidget>(w, focus)->setFocus();
            settle();
        }
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(w, focus));
        const QString fault = focusreading::focusFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // After the delete question on row 25 the grid shows no red cell; under a background
    // picture the current cell is then row 1, column 1 (the grid is built anew on the picture),
    // on a plain background it stays on the row, whether the answer was Yes or No.
    void currentCellAfterDeleteQuestion_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("item25");
        QTest::newRow("picture, Yes")
            << QStringLiteral("WP3") << MsgAnswer::Yes << 1 << QStringLiteral("Item 26");
        QTest::newRow("picture, No")
            << QStringLiteral("WP3") << MsgAnswer::No << 1 << QStringLiteral("Item 25");
        QTest::newRow("lower-case picture, No")
            << QStringLiteral("wp3") << MsgAnswer::No << 1 << QStringLiteral("Item 25");
        QTest::newRow("colour, Yes")
            << QStringLiteral("255") << MsgAnswer::Yes << 25 << QStringLiteral("Item 26");
        QTest::newRow("colour, No")
            << QStringLiteral("255") << MsgAnswer::No << 25 << QStringLiteral("Item 25");
    }
    void currentCellAfterDeleteQuestion()
    {
        QFETCH(QString, background);
        QFETCH(MsgAnswer, answer);
        QFETCH(int, currentRow);
        QFETCH(QString, item25);
        QImage picture(16, 12, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 120));
        QVERIFY(picture.save(env->folder() + QStringLiteral("/WP3.jpg")));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::ToDoGridBackground, background));
        QStringList list;
        for (int i = 1; i <= 30; ++i)
            list << QStringLiteral("Item %1").arg(i);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile(list));
        QVERIFY(open());
        QCOMPARE(showsPicture(grid()), background != QLatin1String("255"));
        clickCell(25, 1);
        env->host.answers << answer;
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Delete Row"));
        QCOMPARE(ToDo1TestSeam::currentRow(w), currentRow);
        QCOMPARE(ToDo1TestSeam::currentCol(w), 1);
        QCOMPARE(ToDo1TestSeam::cell(w, 25, 1), item25);
        QCOMPARE(showsPicture(grid()), background != QLatin1String("255"));
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 1; c <= 3; ++c)
                if (const QTableWidgetItem *cell = grid()->item(r, c))
                    QCOMPARE(cell->background().style(), Qt::NoBrush);
        QVERIFY(!button(3)->isEnabled());
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(0));
    }

    // Delete Item fm Grid deletes the row the user picked, row 3 of three, when it is chosen
    // from the grid's right-click menu or from the Options menu after the Edit menu was opened.
    void deleteFromMenusTakesPickedRow_data()
    {
        QTest::addColumn<bool>("popup");
        QTest::newRow("right-click menu") << true;
        QTest::newRow("Options menu after Edit") << false;
    }
    void deleteFromMenusTakesPickedRow()
    {
        QFETCH(bool, popup);
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("Buy milk") }, { QStringLiteral("Call Bob") },
                { QStringLiteral("Paint fence"), QStringLiteral("12/20/2026") } }));
        QVERIFY(open());
        clickCell(3, 1);
        env->host.answers << MsgAnswer::Yes;
        if (popup) {
            QVERIFY(chooseFromPopup(3, 1, control<QAction>(w, "mODel")));
        } else {
            control<QMenu>(w, "mE1")->popup(w->mapToGlobal(QPoint(20, 20)));
            QCoreApplication::processEvents();
            control<QMenu>(w, "mE1")->hide();
            optionsMenu(w)->popup(w->mapToGlobal(QPoint(20, 20)));
            QCoreApplication::processEvents();
            control<QAction>(w, "mODel")->trigger();
            optionsMenu(w)->hide();
        }
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Delete Row"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Delete Activity and Dates for - \rPaint fence, 12/20/2026?"));
        QCOMPARE(items(), (QStringList { QStringLiteral("Buy milk"), QStringLiteral("Call Bob") }));
    }

    // Insert at row 3 moves the rows below down and does not mark the grid changed; with an
    // item in row 500 it refuses, so no item is ever pushed off the grid.
    void insertRow()
    {
        QList<QStringList> rows;
        for (int i = 1; i <= 4; ++i)
            rows << QStringList { QStringLiteral("Item %1").arg(i) };
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        clickCell(3, 1);
        control<QAction>(w, "mOIN")->trigger();
        QCOMPARE(items(),
            (QStringList { QStringLiteral("Item 1"), QStringLiteral("Item 2"), QString(),
                QStringLiteral("Item 3"), QStringLiteral("Item 4") }));
        QCOMPARE(grid()->rows(), 501);
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));

        ToDo1TestSeam::setCell(w, 500, 1, QStringLiteral("Last"));
        clickCell(1, 1);
        control<QAction>(w, "mOIN")->trigger();
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Insert New Row"));
        QCOMPARE(ToDo1TestSeam::cell(w, 500, 1), QStringLiteral("Last"));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Item 1"));
    }

    // Add tells the user when all 500 rows hold an item, and keeps the typed text.
    void addToFullGrid()
    {
        QList<QStringList> rows;
        for (int i = 1; i <= 500; ++i)
            rows << QStringList { QStringLiteral("Item %1").arg(i) };
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile(rows));
        QVERIFY(open());
        QTest::keyClicks(entry(), QStringLiteral("One more"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        QVERIFY(env->host.lastText().contains(QStringLiteral("All 500 rows")));
        QCOMPARE(entry()->text(), QStringLiteral("One more"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
    }

    // Clear Grid: Cancel changes nothing, Yes leaves 500 empty rows and the headers.
    void clearGrid()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile({ { QStringLiteral("A") } }));
        QVERIFY(open());
        env->host.answers << MsgAnswer::Cancel;
        control<QAction>(w, "mOCl")->trigger();
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("A"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Do you really want To Clear the Grid?"));
        env->host.answers << MsgAnswer::Yes;
        control<QAction>(w, "mOCl")->trigger();
        QVERIFY(items().isEmpty());
        QCOMPARE(grid()->rows(), 501);
        QCOMPARE(ToDo1TestSeam::cell(w, 0, 3), QStringLiteral("Actual Date"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
    }

    // A cell edited in place keeps to 25 characters and never takes a double quote; a new item
    // joins the remembered names, an edited date does not.
    void editInPlace()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile({ { QStringLiteral("A") } }));
        QVERIFY(open());
        ToDo1TestSeam::setCurrentCell(w, 2, 1);
        grid()->setFocus();
        QTest::keyClick(grid(), 'W');
        QTest::keyClicks(
            QApplication::focusWidget(), QStringLiteral("ash \"the\" car and the bike today"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(ToDo1TestSeam::cell(w, 2, 1), QStringLiteral("Wash the car and the bike"));
        QCOMPARE(env->readFile(QStringLiteral("TODONAME.FIL")),
            namesFile({ QStringLiteral("Wash the car and the bike") }));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        ToDo1TestSeam::setCurrentCell(w, 2, 2);
        grid()->setFocus();
        QTest::keyClick(grid(), 's');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("oon"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(ToDo1TestSeam::cell(w, 2, 2), QStringLiteral("soon"));
        QCOMPARE(nameBox()->count(), 1);
    }

    // A text pasted into a cell's editor or into the entry box keeps what the to-do file can
    // hold: the characters the code page lacks go, with the beep the user hears when typing one
    // (a paste that loses nothing is silent), and a line break becomes a blank, so a field stays
    // one line of the file; the cell's text is saved so.
    void pasteKeepsToWhatTheFileHolds_data()
    {
        QTest::addColumn<int>("col"); // the cell's column; 0: the entry box
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QByteArray>("line"); // the cell's line in the to-do file, after Save
        const QString outside = QStringLiteral("Buy \u2603 \u03A9mega");
        const QString kept = QStringLiteral("Buy  mega");
        QTest::newRow("item cell") << 1 << outside << kept << 1 << QByteArray("\"Buy  mega\"");
        QTest::newRow("date cell") << 2 << outside << kept << 1 << QByteArray("\"Buy  mega\"");
        QTest::newRow("entry box") << 0 << outside << kept << 1 << QByteArray();
        QTest::newRow("item cell, euro sign")
            << 1 << QStringLiteral("Pay \u20AC5") << QStringLiteral("Pay \u20AC5") << 0
            << QByteArray("\"Pay \x80"
                          "5\"");
        QTest::newRow("item cell, lines")
            << 1 << QStringLiteral("Milk\r\nEggs\nTea") << QStringLiteral("Milk Eggs Tea") << 0
            << QByteArray("\"Milk Eggs Tea\"");
        QTest::newRow("entry box, lines") << 0 << QStringLiteral("Milk\r\nEggs")
                                          << QStringLiteral("Milk Eggs") << 0 << QByteArray();
    }
    void pasteKeepsToWhatTheFileHolds()
    {
        QFETCH(int, col);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        QFETCH(QByteArray, line);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Milk") }));
        QVERIFY(open());
        QApplication::clipboard()->setText(pasted);
        QLineEdit *box = entry();
        if (col > 0) {
            ToDo1TestSeam::setCurrentCell(w, 1, col);
            grid()->setFocus();
            QTest::keyClick(grid(), Qt::Key_F2);
            box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(box);
        } else {
            box->setFocus();
        }
        box->selectAll();
        env->host.sounds.clear();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), kept);
        QCOMPARE(env->host.sounds.count(QStringLiteral("<beep>")), beeps);
        if (col == 0)
            return;
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(ToDo1TestSeam::cell(w, 1, col), kept);
        QTest::mouseClick(button(5), Qt::LeftButton); // &Save
        const QByteArray file = env->readFile(QStringLiteral("TODOActv.FIL"));
        QCOMPARE(file.count("\r\n"), 1500);
        QCOMPARE(file.split('\n').value(col - 1), line + '\r');
    }

    // A click on an empty To Do Date cell of a row with an item writes today, shows the
    // calendar at 0.7 of the panel's width and marks the grid changed; a day clicked in the
    // calendar replaces it; a cell with a date shows its day in the calendar.
    void dateCells()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("Paint"), {}, QStringLiteral("Friday - Dec 31, 99") } }));
        QVERIFY(open());
        clickCell(1, 2);
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 2), QStringLiteral("Sunday - Dec 13, 26"));
        QVERIFY(monthView()->isVisible());
        QCOMPARE(pixelsToTwips(monthView()->x()),
            twipsToPixels(
                int(float(pixelsToTwips(control<QWidget>(w, "Panel3D1")->width())) * 0.7f))
                * 15);
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        emit monthView()->dateClicked(QDate(2026, 12, 2));
        emit monthView()->dateClicked(QDate(2026, 12, 9));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 2), QStringLiteral("Wednesday - Dec 9, 26"));
        clickCell(1, 3);
        QCOMPARE(monthView()->selectedDate(), QDate(1999, 12, 31));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 3), QStringLiteral("Friday - Dec 31, 99"));
        QCOMPARE(pixelsToTwips(monthView()->x()),
            twipsToPixels(
                int(float(pixelsToTwips(control<QWidget>(w, "Panel3D1")->width())) * 0.33f))
                * 15);
        clickCell(1, 1);
        QVERIFY(!monthView()->isVisible());
    }

    // A right click as the user makes it on the window's surface or on a control that offers
    // the Options menu brings up the menu once, not once more for each panel that holds the
    // control.
    void optionsMenuOnceOnRightClick_data()
    {
        QTest::addColumn<QString>("place");
        for (const char *place : { "Face", "Label7", "Panel3D1", "Panel3D2_1", "Panel3D2_3",
                 "Command1_0", "Command1_2", "Command1_3", "VSGd1" })
            QTest::newRow(place) << QString::fromLatin1(place);
    }
    void optionsMenuOnceOnRightClick()
    {
        QFETCH(QString, place);
        env->writeFile(QStringLiteral("TODOActv.FIL"), itemsFile({ QStringLiteral("Paint") }));
        QVERIFY(open());
        // The grid is clicked on its inside.
        QWidget *target = place == QLatin1String("Face") ? w->face()
            : place == QLatin1String("VSGd1")            ? grid()->viewport()
                                                         : control<QWidget>(w, place);
        const QPoint at = spotOn(target);
        QVERIFY2(at.x() >= 0, "nowhere to click");
        QCOMPARE(popupsOfRightClick(at), QList<QWidget *> { optionsMenu(w) });
    }

    // A right click as the user makes it (the button pressed and let go over the window) on a
    // day of the calendar or on its chosen day brings up the Options menu once and puts no date
    // into the picked cell: the cell keeps its date, the grid stays unchanged and the calendar
    // keeps its day.
    void optionsMenuOnRightClickOnADay_data()
    {
        QTest::addColumn<int>("day");
        QTest::newRow("a day") << 20;
        QTest::newRow("the chosen day") << 31;
    }
    void optionsMenuOnRightClickOnADay()
    {
        QFETCH(int, day);
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("Paint"), QStringLiteral("Friday - Dec 31, 99") } }));
        QVERIFY(open());
        clickCell(1, 2);
        QVERIFY(monthView()->isVisible());
        QCOMPARE(monthView()->selectedDate(), QDate(1999, 12, 31));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
        const QPoint at = daySpot(day);
        QVERIFY2(at.x() >= 0, "day not shown");
        QCOMPARE(popupsOfRightClick(at), QList<QWidget *> { optionsMenu(w) });
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 2), QStringLiteral("Friday - Dec 31, 99"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
        QCOMPARE(monthView()->selectedDate(), QDate(1999, 12, 31));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // The Options menu opened over the calendar of a picked date cell (by a right click on a
    // day or on the calendar's header, or from the menu bar while the calendar has the focus)
    // keeps the pick: Delete Item fm Grid and Insert New Row are live in the menu, and after
    // Esc the Delete button and the Insert side button are still live and act on the picked
    // row 2.
    void optionsMenuOverCalendarKeepsThePick_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("way");
        QTest::newRow("To Do Date, right click on a day") << 2 << QStringLiteral("day");
        QTest::newRow("Actual Date, right click on a day") << 3 << QStringLiteral("day");
        QTest::newRow("To Do Date, right click on the header") << 2 << QStringLiteral("header");
        QTest::newRow("To Do Date, menu bar") << 2 << QStringLiteral("menu bar");
    }
    void optionsMenuOverCalendarKeepsThePick()
    {
        QFETCH(int, col);
        QFETCH(QString, way);
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("Buy milk") },
                { QStringLiteral("Call Bob"), QStringLiteral("Friday - Dec 18, 26"),
                    QStringLiteral("Monday - Dec 21, 26") },
                { QStringLiteral("Paint fence") } }));
        QVERIFY(open());
        clickCell(2, col);
        QVERIFY(monthView()->isVisible());
        QVERIFY(button(3)->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 4)->isEnabled());

        QMenu *menu = optionsMenu(w);
        auto *del = control<QAction>(w, "mODel");
        auto *insert = control<QAction>(w, "mOIN");
        bool shown = false;
        bool liveInMenu = false;
        QObject looking;
        std::function<void()> look = [&] {
            if (QApplication::activePopupWidget() != menu) {
                QTimer::singleShot(0, &looking, look);
                return;
            }
            shown = true;
            liveInMenu = del->isEnabled() && insert->isEnabled();
            QTest::keyClick(menu, Qt::Key_Escape);
        };
        QTimer::singleShot(0, &looking, look);
        QCalendarWidget *month = monthView()->calendars().first();
        if (way == QLatin1String("menu bar")) {
            dayGrid(month)->setFocus();
            QCoreApplication::processEvents();
            menu->exec(w->mapToGlobal(QPoint(20, 20)));
        } else {
            QWidget *bar = month->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
            VERIFY_FOUND(bar, "qt_calendar_navigationbar");
            const QPoint at = way == QLatin1String("day") ? daySpot(15) : spotOn(bar);
            QVERIFY2(at.x() >= 0, "nowhere to click");
            QTest::mousePress(w->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(w->windowHandle(), Qt::RightButton, {}, at);
        }
        QCoreApplication::processEvents();
        settle();
        QVERIFY(shown);
        QVERIFY(liveInMenu);
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        QVERIFY(button(3)->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 4)->isEnabled());
        QVERIFY(insert->isEnabled());

        env->host.answers << MsgAnswer::Yes;
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Delete Activity and Dates for - \rCall Bob, Friday - Dec 18, 26 and "
                           "Monday - Dec 21, 26?"));
        QCOMPARE(
            items(), (QStringList { QStringLiteral("Buy milk"), QStringLiteral("Paint fence") }));
    }

    // A date cell of a row without an item asks for an item first and picks the item cell of
    // the first row without one; with text in the entry box the date is filled and the text
    // dropped.
    void dateBeforeItem()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile({ { QStringLiteral("A") } }));
        QVERIFY(open());
        clickCell(4, 2);
        QCOMPARE(env->host.lastText(), QStringLiteral("Please, enter an Item before any dates."));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Item Grid"));
        QCOMPARE(ToDo1TestSeam::currentRow(w), 2);
        QCOMPARE(ToDo1TestSeam::currentCol(w), 1);
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        QVERIFY(ToDo1TestSeam::cell(w, 4, 2).isEmpty());

        QTest::keyClicks(entry(), QStringLiteral("typed"));
        clickCell(4, 2);
        QCOMPARE(ToDo1TestSeam::cell(w, 4, 2), QStringLiteral("Sunday - Dec 13, 26"));
        QCOMPARE(entry()->text(), QString());
    }

    // After three items are added, a date cell of the empty fourth row asks for an item, then
    // picks that row's item cell: it becomes the first row shown, "Delete Item from Grid" is
    // offered (and asks "Delete This Row?"), no date is written and the calendar stays hidden.
    void dateOfEmptyRowPicksItsItemCell_data()
    {
        QTest::addColumn<int>("col");
        QTest::newRow("To Do Date") << 2;
        QTest::newRow("Actual Date") << 3;
    }
    void dateOfEmptyRowPicksItsItemCell()
    {
        QFETCH(int, col);
        QVERIFY(open());
        const QStringList added { QStringLiteral("Buy milk"), QStringLiteral("Call Bob"),
            QStringLiteral("Paint fence") };
        for (const QString &item : added) {
            QTest::keyClicks(entry(), item);
            QTest::mouseClick(button(2), Qt::LeftButton);
        }
        QCOMPARE(items(), added);
        QCOMPARE(grid()->rowAt(0) + 1, 1);
        const int boxes = int(env->host.boxes.size());

        clickCell(4, col);
        QCOMPARE(env->host.boxes.size(), boxes + 1);
        QCOMPARE(env->host.lastText(), QStringLiteral("Please, enter an Item before any dates."));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Item Grid"));
        QCOMPARE(grid()->rowAt(0) + 1, 4);
        QCOMPARE(ToDo1TestSeam::currentRow(w), 4);
        QCOMPARE(ToDo1TestSeam::currentCol(w), 1);
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        QVERIFY(button(3)->isEnabled());
        QVERIFY(control<QAction>(w, "mODel")->isEnabled());
        QVERIFY(!monthView()->isVisible());
        QCOMPARE(ToDo1TestSeam::gridRows(w).at(3), ToDoRow());
        QCOMPARE(items(), added);

        env->host.answers << MsgAnswer::No;
        QTest::mouseClick(button(3), Qt::LeftButton);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Delete Row"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Delete This Row?"));
        QCOMPARE(items(), added);
    }

    // Sorting by the To Do Date puts 1999 before 2031 (the two-digit years do not decide);
    // rows without item and date go to the bottom; sorting by item leaves no empty row above.
    void dateSort()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("Later"), QStringLiteral("Saturday - Mar 1, 31") }, {},
                { QStringLiteral("Earlier"), QStringLiteral("Friday - Dec 31, 99") },
                { QStringLiteral("Typed"), QStringLiteral("6/1/2030") },
                { QStringLiteral("apple") } }));
        QVERIFY(open());
        ToDo1TestSeam::SortGrid(w, 2, true);
        QCOMPARE(items(),
            (QStringList { QStringLiteral("Earlier"), QStringLiteral("Typed"),
                QStringLiteral("Later"), QStringLiteral("apple") }));
        QCOMPARE(ToDo1TestSeam::cell(w, 2, 2), QStringLiteral("Saturday - Jun 1, 30"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
        ToDo1TestSeam::SortGrid(w, 2, false);
        QCOMPARE(items().first(), QStringLiteral("Later"));
        QCOMPARE(items().last(), QStringLiteral("apple"));
        ToDo1TestSeam::SortGrid(w, 1, true);
        QCOMPARE(items(),
            (QStringList { QStringLiteral("apple"), QStringLiteral("Earlier"),
                QStringLiteral("Later"), QStringLiteral("Typed") }));
        QCOMPARE(grid()->rows(), 501);
    }

    // Tab and Shift+Tab leave the grid for the next control, also from an open cell editor, so
    // the entry box is reached with a cell still picked: Enter there puts two blanks and the
    // text into that cell.
    void tabLeavesTheGrid()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("A") }, { QStringLiteral("B") } }));
        QVERIFY(open());
        clickCell(2, 1);
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        QTest::keyClick(grid(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid());
        ToDo1TestSeam::setCurrentCell(w, 3, 1);
        grid()->setFocus();
        QTest::keyClick(grid(), 'C');
        QVERIFY(grid()->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!grid()->isEditing());
        QVERIFY(!grid()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(QApplication::focusWidget() != grid());
        QCOMPARE(ToDo1TestSeam::cell(w, 3, 1), QStringLiteral("C"));

        clickCell(1, 1);
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        for (int i = 0; i < 3 && QApplication::focusWidget() != entry(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), entry());
        QCOMPARE(ToDo1TestSeam::logic(w).gridPickState(), qint16(1));
        QTest::keyClicks(entry(), QStringLiteral("Milk"));
        QTest::keyClick(entry(), Qt::Key_Return);
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("  Milk"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
    }

    // The Delete key on a picked cell empties that cell only.
    void deleteKeyOnPickedCell()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ { QStringLiteral("A"), QStringLiteral("Sunday - Dec 13, 26") } }));
        QVERIFY(open());
        clickCell(1, 2);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 2), QString());
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("A"));
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
    }

    // Choosing a remembered name fills the entry box and offers Delete Item fm File, which
    // forgets the name; with a picked cell, the name goes into that cell instead.
    void nameList()
    {
        env->writeFile(QStringLiteral("TODONAME.FIL"),
            namesFile({ QStringLiteral("Milk"), QStringLiteral("Tea") }));
        env->writeFile(QStringLiteral("TODOActv.FIL"), gridFile({ { QStringLiteral("A") } }));
        QVERIFY(open());
        emit nameBox()->activated(0);
        QCOMPARE(entry()->text(), QStringLiteral("Milk"));
        QVERIFY(button(1)->isEnabled());
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(
            env->readFile(QStringLiteral("TODONAME.FIL")), namesFile({ QStringLiteral("Tea") }));
        QVERIFY(!button(1)->isEnabled());
        clickCell(1, 1);
        emit nameBox()->activated(0);
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QStringLiteral("Tea"));
        QCOMPARE(entry()->text(), QString());
        QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(1));
    }

    // The entry box leaves the name list's drop-down arrow whole, in the smaller display and in
    // the full screen display on small and large screens, also when the window was last shown in
    // the other display; in the smaller display the box keeps the width it was designed with.
    void entryLeavesTheListArrowWhole_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QRect>("beforeMain");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("main");
        // The main window: the smaller display's, and maximized on three screens.
        const QRect smaller(0, 0, 800, 600);
        const QRect small(0, 30, 800, 570);
        const QRect medium(0, 30, 1024, 738);
        const QRect large(0, 30, 1280, 994);
        QTest::newRow("smaller") << -1 << QRect() << int(SmallerDisplay) << smaller;
        QTest::newRow("full screen 800x600") << -1 << QRect() << int(FullScreenDisplay) << small;
        QTest::newRow("full screen 1024x768") << -1 << QRect() << int(FullScreenDisplay) << medium;
        QTest::newRow("full screen 1280x1024") << -1 << QRect() << int(FullScreenDisplay) << large;
        QTest::newRow("smaller after full screen 1280x1024")
            << int(FullScreenDisplay) << large << int(SmallerDisplay) << smaller;
        QTest::newRow("smaller after full screen 800x600")
            << int(FullScreenDisplay) << small << int(SmallerDisplay) << smaller;
        QTest::newRow("full screen after smaller")
            << int(SmallerDisplay) << smaller << int(FullScreenDisplay) << medium;
    }
    void entryLeavesTheListArrowWhole()
    {
        QFETCH(int, before);
        QFETCH(QRect, beforeMain);
        QFETCH(int, mode);
        QFETCH(QRect, main);
        if (before >= 0) {
            DisplayMode = qint16(before);
            QVERIFY(open(beforeMain));
            QTest::mouseClick(button(0), Qt::LeftButton);
            QTRY_VERIFY(!w->isVisible());
        }
        DisplayMode = qint16(mode);
        QVERIFY(open(main));
        QStyleOptionComboBox option;
        option.initFrom(nameBox());
        option.subControls = QStyle::SC_All;
        const QRect arrow = nameBox()->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, nameBox());
        QVERIFY(arrow.width() >= 12 && arrow.height() >= 12);
        // The arrow's glyph: the dark pixels of the list drawn alone.
        const QImage alone = nameBox()->grab().toImage();
        const QRect inside = arrow.intersected(alone.rect().adjusted(2, 2, -2, -2));
        QList<QPoint> mark;
        QRect markBounds;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(alone.pixel(x, y)) < 200) {
                    mark << QPoint(x, y);
                    markBounds |= QRect(x, y, 1, 1);
                }
        QVERIFY(markBounds.width() >= 6 && markBounds.height() >= 3);
        // In the window, with the entry box laid over the list, all of the glyph shows.
        const QImage inWindow = nameBox()->parentWidget()->grab(nameBox()->geometry()).toImage();
        for (const QPoint &p : mark)
            QVERIFY2(inWindow.pixel(p) == alone.pixel(p),
                qPrintable(QStringLiteral("arrow hidden at %1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(entry()->geometry().right() < nameBox()->x() + arrow.left());
        if (mode == SmallerDisplay)
            QCOMPARE(entry()->width(),
                qMin(twipsToPixels(2490), nameBox()->x() + arrow.left() - entry()->x()));
    }

    // The Utilities items stay disabled until the program has a backup utility; with one, the
    // backup item needs an item in any row, unsaved changes are offered first (Cancel stops),
    // and a restore reads the grid again.
    void utilities()
    {
        env->writeFile(QStringLiteral("TODOActv.FIL"),
            gridFile({ {}, {}, {}, {}, {}, {}, { QStringLiteral("Row seven") } }));
        QVERIFY(open());
        emit control<QMenu>(w, "mU")->aboutToShow();
        QVERIFY(!control<QAction>(w, "mUB")->isEnabled());
        QVERIFY(!control<QAction>(w, "mUR")->isEnabled());
        int shown = 0;
        BackupMenu::registerUtility([&shown] { ++shown; });
        emit control<QMenu>(w, "mU")->aboutToShow();
        QVERIFY(control<QAction>(w, "mUB")->isEnabled());
        QVERIFY(control<QAction>(w, "mUR")->isEnabled());
        QTest::keyClicks(entry(), QStringLiteral("Unsaved"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        env->host.answers << MsgAnswer::Cancel;
        control<QAction>(w, "mUB")->trigger();
        QCOMPARE(shown, 0);
        env->host.answers << MsgAnswer::No;
        control<QAction>(w, "mUB")->trigger();
        QCOMPARE(shown, 1);
        QCOMPARE(BackupCategory, qint16(30));
        env->host.answers << MsgAnswer::No;
        control<QAction>(w, "mUR")->trigger();
        QCOMPARE(shown, 2);
        QCOMPARE(BackupMode, qint16(99));
        QCOMPARE(ToDo1TestSeam::cell(w, 1, 1), QString());
        QCOMPARE(ToDo1TestSeam::cell(w, 7, 1), QStringLiteral("Row seven"));
        BackupMenu::clearUtility();
    }

    // In each state of the window every side-toolbar button, menu item and the Save and Clear
    // Grid buttons are offered exactly as the window's rules say: Insert New Row only while a
    // row is picked (not at a new opening), Copy, Save and Clear Grid only while row 1 holds an
    // item (a grid whose row 1 is empty counts as empty). Each offered side button does its
    // command when pressed (Insert leaves the grid unmarked); a button not offered does nothing.
    void commandsFollowState_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("press"); // the side button pressed in that state
        const QByteArray rows13 = gridFile({ { QStringLiteral("Buy milk") },
            { QStringLiteral("Call Bob") }, { QStringLiteral("Paint fence") } });
        const QByteArray row7
            = gridFile({ {}, {}, {}, {}, {}, {}, { QStringLiteral("Row seven") } });
        const QStringList always { QStringLiteral("side 1"), QStringLiteral("side 2"),
            QStringLiteral("side 3"), QStringLiteral("side 6"), QStringLiteral("side 7"),
            QStringLiteral("side 8"), QStringLiteral("side 9"), QStringLiteral("mOBC"),
            QStringLiteral("mOTC"), QStringLiteral("mOC"), QStringLiteral("mOW"),
            QStringLiteral("mOPrt"), QStringLiteral("mOSpell"), QStringLiteral("mOEx"),
            QStringLiteral("mUR") };
        const QStringList rowOne { QStringLiteral("side 5"), QStringLiteral("mOCl"),
            QStringLiteral("mOS"), QStringLiteral("mECopy"), QStringLiteral("mUB"),
            QStringLiteral("Command1_5"), QStringLiteral("Command1_6") };
        const QStringList picked { QStringLiteral("side 4"), QStringLiteral("mODel"),
            QStringLiteral("mOIN") };
        struct State
        {
            const char *name;
            QByteArray file;
            ToDoState state;
            QStringList offered;
        };
        const QList<State> states {
            { "loaded, empty grid", {}, ToDoState::Loaded, always },
            { "loaded, an item in row 7 only", row7, ToDoState::Loaded,
                always + QStringList { QStringLiteral("mUB") } },
            { "loaded, items in rows 1 to 3", rows13, ToDoState::Loaded, always + rowOne },
            { "row 2 picked", rows13, ToDoState::RowPicked, always + rowOne + picked },
            { "opened again after a pick", rows13, ToDoState::ReopenedAfterPick, always + rowOne },
            { "after Insert New Row", rows13, ToDoState::RowInserted, always + rowOne },
        };
        for (const State &st : states)
            for (int side = 1; side <= 9; ++side)
                QTest::addRow("%s, side %d", st.name, side)
                    << st.file << int(st.state) << st.offered << side;
    }
    void commandsFollowState()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, state);
        QFETCH(QStringList, offered);
        QFETCH(int, press);
        int backups = 0;
        BackupMenu::registerUtility([&backups] { ++backups; });
        QVERIFY(reach(file, ToDoState(state)));
        QStringList shown = offeredCommands();
        shown.sort();
        offered.sort();
        QCOMPARE(shown, offered);

        const QList<ToDoRow> before = ToDo1TestSeam::gridRows(w);
        const qint16 dirty = ToDo1TestSeam::logic(w).gridDirty();
        const int boxes = int(env->host.boxes.size());
        env->host.clipboard.clear();
        env->host.colorAnswers << QColor(0, 0, 255);
        env->host.answers << MsgAnswer::Cancel;
        const bool live = offered.contains(QStringLiteral("side %1").arg(press));
        QVERIFY(pressSide(press));
        BackupMenu::clearUtility();
        auto *preview = control<QWidget>(w, "SSPanel80");
        if (!live) {
            QCOMPARE(env->host.boxes.size(), boxes);
            QCOMPARE(ToDo1TestSeam::gridRows(w), before);
            QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), dirty);
            QVERIFY(w->isVisible() && !preview->isVisible());
            QVERIFY(env->host.clipboard.isEmpty() && env->host.helpTopics.isEmpty());
            return;
        }
        switch (press) {
        case 1:
            QVERIFY(control<QWidget>(w, "SSPanel4")->isVisible());
            break;
        case 2:
            QVERIFY(env->host.colorAnswers.isEmpty());
            QCOMPARE(grid()->palette().color(QPalette::Text), QColor(0, 0, 255));
            break;
        case 3:
            QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
            break;
        case 4: {
            QList<ToDoRow> inserted = before;
            inserted.insert(1, ToDoRow());
            inserted.removeLast();
            QCOMPARE(ToDo1TestSeam::gridRows(w), inserted);
            QCOMPARE(ToDo1TestSeam::logic(w).gridDirty(), qint16(0));
            QVERIFY(!toolbarButton(sideToolbar(w), 4)->isEnabled());
            break;
        }
        case 5:
            QVERIFY(env->host.clipboard.contains(QStringLiteral("Buy milk")));
            QCOMPARE(env->host.lastTitle(), QStringLiteral("Copy Option"));
            break;
        case 6:
            QVERIFY(preview->isVisible());
            QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Print To Do Worksheet"));
            break;
        case 7:
            if (before.first().ItemText.isEmpty() && before[6].ItemText.isEmpty())
                QCOMPARE(env->host.lastText(),
                    QStringLiteral("There are currently No Entries to Print!"));
            else
                QVERIFY(preview->isVisible());
            break;
        case 8:
            QCOMPARE(env->host.helpTopics, QList<int> { 2009 });
            break;
        case 9:
            QVERIFY(!w->isVisible());
            QCOMPARE(env->host.boxes.size(), boxes);
            break;
        }
        QCOMPARE(backups, 0);
    }

    // Esc leaves through Exit; F1 opens help topic 2009.
    void keys()
    {
        QVERIFY(open());
        QTest::keyClick(button(0), Qt::Key_F1);
        QCOMPARE(env->host.helpTopics.last(), 2009);
        QTest::keyClick(button(0), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestToDo1)
#include "tst_todo1.moc"
