// The row tooltip of a list grid: " Row " & row & ": " & the named column's text & " ".
#include "GridRowTooltip.h"
#include "GridRowTooltipTestSeam.h"
#include "TableGrid.h"

#include <QtTest>

class TestGridRowTooltip : public QObject
{
    Q_OBJECT
private slots:
    // A row is named by its number and the text of the window's column; an empty cell leaves
    // the colon and two blanks; the header row and rows past the end have no tip.
    void tipNamesRowAndColumn()
    {
        pastimo::TableGrid grid(QStringLiteral("VSGd1"));
        grid.setCols(3);
        grid.setRows(3);
        grid.setTextMatrix(1, 0, QStringLiteral(" 3rd"));
        grid.setTextMatrix(1, 1, QStringLiteral("9:00 AM"));
        grid.setTextMatrix(2, 1, QStringLiteral("Call Grandma"));
        const GridRowTooltip *byDay = GridRowTooltip::attach(&grid, 0);
        QCOMPARE(GridRowTooltipTestSeam::tipForRow(byDay, 1), QStringLiteral(" Row 1:  3rd "));
        QCOMPARE(GridRowTooltipTestSeam::tipForRow(byDay, 2), QStringLiteral(" Row 2:  "));
        QVERIFY(GridRowTooltipTestSeam::tipForRow(byDay, 0).isEmpty());
        QVERIFY(GridRowTooltipTestSeam::tipForRow(byDay, 3).isEmpty());
        QCOMPARE(GridRowTooltipTestSeam::tipForRow(GridRowTooltip::attach(&grid, 1), 2),
            QStringLiteral(" Row 2: Call Grandma "));
        QCOMPARE(GridRowTooltip::text(12, QStringLiteral("x")), QStringLiteral(" Row 12: x "));
    }
};

QTEST_MAIN(TestGridRowTooltip)
#include "tst_gridrowtooltip.moc"
