// What a screen reader hears of the table grid, of the month view's days, of a list box and
// of the other controls that hold parts of their own: one control at a time reads as focused (a
// grid's, a calendar's or a list's current cell only while that grid or list has the focus, and
// then the cell alone, not the tables around it; a text box of many lines, not the area inside
// it; the typing box of a drop-down list one types in, not the list too), and every cell reads
// its text, place, header and selection.
#include "Controls.h"
#include "FakeHost.h"
#include "FocusReading.h"
#include "MonthView.h"
#include "TableGrid.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using namespace pastimo;

class TestTableReading : public QObject
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;
    QWidget *window = nullptr;
    QPushButton *exitButton = nullptr;
    QLineEdit *box = nullptr;
    TableGrid *grid = nullptr;
    MonthView *month = nullptr;
    QListWidget *list = nullptr;
    QPlainTextEdit *notes = nullptr;
    QComboBox *years = nullptr;

    QTableView *days() const { return dayGrid(month->calendars().first()); }
    QWidget *control(const QString &name) const
    {
        if (name == QLatin1String("button"))
            return exitButton;
        if (name == QLatin1String("text box"))
            return box;
        if (name == QLatin1String("grid"))
            return grid;
        if (name == QLatin1String("list"))
            return list;
        if (name == QLatin1String("notes"))
            return notes;
        if (name == QLatin1String("years"))
            return years;
        return days();
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        env->host.clock = QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
        window = new QWidget;
        auto *layout = new QVBoxLayout(window);
        exitButton = new QPushButton(QStringLiteral("Exit"), window);
        box = new QLineEdit(window);
        box->setAccessibleName(QStringLiteral("Appointment"));
        grid = new TableGrid(QStringLiteral("VSGd1"), window);
        grid->setAccessibleName(QStringLiteral("To do grid"));
        grid->setCols(3);
        grid->setRows(5);
        const QStringList headers { QStringLiteral("Day"), QStringLiteral("Time"),
            QStringLiteral("Appointment") };
        for (int c = 0; c < 3; ++c) {
            grid->setTextMatrix(0, c, headers[c]);
            for (int r = 1; r < 5; ++r)
                grid->setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
        }
        grid->setCurrentCell(1, 2); // grid row 2, column 2
        month = new MonthView(QStringLiteral("MonthView1"), window);
        month->setSelectedDate(QDate(2026, 12, 9));
        list = new QListWidget(window);
        list->setAccessibleName(QStringLiteral("Suggestions"));
        list->addItems({ QStringLiteral("word"), QStringLiteral("ward"), QStringLiteral("wore") });
        list->setCurrentRow(1);
        notes = new QPlainTextEdit(QStringLiteral("Milk\nBread"), window);
        notes->setAccessibleName(QStringLiteral("Notes"));
        years = new QComboBox(window);
        nameList(years, QStringLiteral("Birth Year"));
        years->setEditable(true);
        years->lineEdit()->setAccessibleName(QStringLiteral("Birth Year"));
        years->addItems({ QStringLiteral("1950"), QStringLiteral("1951") });
        for (QWidget *w : { static_cast<QWidget *>(exitButton), static_cast<QWidget *>(box),
                 static_cast<QWidget *>(grid), static_cast<QWidget *>(month),
                 static_cast<QWidget *>(list), static_cast<QWidget *>(notes),
                 static_cast<QWidget *>(years) })
            layout->addWidget(w);
        window->resize(500, 1000);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        delete env;
        env = nullptr;
    }

    // With the focus on a button, a text box, the grid, the calendar's days or the list, one
    // part of the window reads as focused: that control, or the current cell of the grid, the
    // calendar or the list while it has the focus (not the table or list around it, nor the
    // calendar that hands its focus on to its days).
    void onlyTheFocusedControlReadsFocused_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << QStringLiteral("button") << int(QAccessible::Button)
                                << QStringLiteral("Exit");
        QTest::newRow("text box") << QStringLiteral("text box") << int(QAccessible::EditableText)
                                  << QStringLiteral("Appointment");
        QTest::newRow("grid") << QStringLiteral("grid") << int(QAccessible::Cell)
                              << QStringLiteral("R2C2");
        QTest::newRow("calendar days")
            << QStringLiteral("calendar days") << int(QAccessible::Cell) << QStringLiteral("9");
        QTest::newRow("list") << QStringLiteral("list") << int(QAccessible::ListItem)
                              << QStringLiteral("ward");
        QTest::newRow("text box of many lines")
            << QStringLiteral("notes") << int(QAccessible::EditableText) << QStringLiteral("Notes");
        QTest::newRow("drop-down list one types in")
            << QStringLiteral("years") << int(QAccessible::EditableText)
            << QStringLiteral("Birth Year");
    }
    void onlyTheFocusedControlReadsFocused()
    {
        QFETCH(QString, focus);
        QFETCH(int, role);
        QFETCH(QString, name);
        // Each control has had the focus once, so every current cell is set.
        for (const char *c :
            { "grid", "calendar days", "list", "notes", "years", "text box", "button" }) {
            control(QLatin1String(c))->setFocus();
            QCoreApplication::processEvents();
        }
        QWidget *target = control(focus);
        target->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), target);

        const QString fault = focusreading::focusFault(window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QAccessibleInterface *focused = focusreading::focusedParts(window).first();
        QCOMPARE(int(focused->role()), role);
        QCOMPARE(focused->text(QAccessible::Name), name);
    }

    // The list reads as a list of its items, each read by its text, place and selection and
    // found again at its own index; toggling an item selects it as a click does, and an item
    // taken out of the list moves the texts up in what is read.
    void listItemsReadTextPlaceAndSelection()
    {
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(list);
        QVERIFY(reading);
        QCOMPARE(reading->role(), QAccessible::List);
        QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("Suggestions"));
        QCOMPARE(reading->childCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(reading->indexOfChild(reading->child(i)), i);
        QAccessibleInterface *item = reading->child(1);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("ward"));
        QCOMPARE(item->parent(), reading);
        const QRect shown = list->visualItemRect(list->item(1));
        QCOMPARE(item->rect(), QRect(list->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
        QVERIFY(item->state().selected);
        QAccessibleInterface *first = reading->child(0);
        QVERIFY(!first->state().selected);
        QVERIFY(first->actionInterface());
        first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(first->state().selected);
        QVERIFY(!item->state().selected);

        delete list->takeItem(0);
        QCOMPARE(reading->childCount(), 2);
        QCOMPARE(reading->child(0)->text(QAccessible::Name), QStringLiteral("ward"));
    }

    // The grid reads as a table of 4 rows and 3 columns: a cell reads its text, its place on
    // the screen, its column header and its selection; every child is found again at its own
    // index; a row taken out of the grid moves the texts up in what is read.
    void cellsReadTextPlaceHeaderAndSelection()
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("To do grid"));
        QCOMPARE(table->tableInterface()->rowCount(), 4);
        QCOMPARE(table->tableInterface()->columnCount(), 3);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(1, 2);
        QVERIFY(cell && cell->tableCellInterface());
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("R2C2"));
        QCOMPARE(cell->parent(), table);
        const QRect shown = grid->visualRect(grid->model()->index(1, 2));
        QCOMPARE(cell->rect(), QRect(grid->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        const QList<QAccessibleInterface *> headers
            = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Appointment"));
        QCOMPARE(headers.first()->role(), QAccessible::ColumnHeader);
        QVERIFY(cell->tableCellInterface()->rowHeaderCells().isEmpty());
        QVERIFY(cell->state().selected);
        QVERIFY(!table->tableInterface()->cellAt(0, 0)->state().selected);
        QCOMPARE(table->tableInterface()->selectedCellCount(), 1);

        QCOMPARE(table->childCount(), 5 * 4);
        for (int i = 0; i < table->childCount(); ++i)
            QCOMPARE(table->indexOfChild(table->child(i)), i);

        grid->removeRow(0);
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        QCOMPARE(
            table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("R2C0"));
    }
};

QTEST_MAIN(TestTableReading)
#include "tst_tablereading.moc"
