// What a screen reader hears of the flexible grid and of the month view's days: only the
// control with the keyboard focus reads as focused (a grid's or a calendar's current cell
// only while that grid has the focus), and every cell reads its text, place, header and
// selection.
#include "FakeHost.h"
#include "FlexGrid.h"
#include "FocusReading.h"
#include "MonthView.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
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
    FlexGrid *grid = nullptr;
    MonthView *month = nullptr;

    QTableView *days() const { return dayGrid(month->calendars().first()); }
    QWidget *control(const QString &name) const
    {
        if (name == QLatin1String("button"))
            return exitButton;
        if (name == QLatin1String("text box"))
            return box;
        if (name == QLatin1String("grid"))
            return grid;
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
        grid = new FlexGrid(QStringLiteral("VSGd1"), window);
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
        for (QWidget *w : { static_cast<QWidget *>(exitButton), static_cast<QWidget *>(box),
                 static_cast<QWidget *>(grid), static_cast<QWidget *>(month) })
            layout->addWidget(w);
        window->resize(500, 700);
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

    // With the focus on a button, a text box, the grid or the calendar's days, only that
    // control (and its current cell) reads as focused; the grid's and the calendar's current
    // cells read as focused while their table has the focus.
    void onlyTheFocusedControlReadsFocused_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("currentCell");
        QTest::newRow("button") << QStringLiteral("button") << QString();
        QTest::newRow("text box") << QStringLiteral("text box") << QString();
        QTest::newRow("grid") << QStringLiteral("grid") << QStringLiteral("R2C2");
        QTest::newRow("calendar days") << QStringLiteral("calendar days") << QStringLiteral("9");
    }
    void onlyTheFocusedControlReadsFocused()
    {
        QFETCH(QString, focus);
        QFETCH(QString, currentCell);
        // Each control has had the focus once, so every current cell is set.
        for (const char *name : { "grid", "calendar days", "text box", "button" }) {
            control(QLatin1String(name))->setFocus();
            QCoreApplication::processEvents();
        }
        QWidget *target = control(focus);
        target->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), target);

        const QStringList strays = focusreading::focusedBesidesTheFocus(window);
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", "))));
        bool cellRead = currentCell.isEmpty();
        for (QAccessibleInterface *part : focusreading::focusedParts(window))
            if (part->role() == QAccessible::Cell && part->text(QAccessible::Name) == currentCell)
                cellRead = true;
        QVERIFY2(cellRead, "the current cell does not read as focused");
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
