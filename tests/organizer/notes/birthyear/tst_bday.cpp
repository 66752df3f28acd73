// The Birthyear Information window: picking and typing a year, the texts under their headings,
// editing one side at a time with the counter, the save prompts on every way out, a failed
// save, the cost chart, the colours and the grid background, and the copy.
#include "ActivityRegistry.h"
#include "Bday.h"
#include "BdayTestSeam.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "Found.h"
#include "FrameControls.h"
#include "GridBackgroundReading.h"
#include "GridBackgroundSelector.h"
#include "GridRowTooltip.h"
#include "GridRowTooltipTestSeam.h"
#include "OrganizerColors.h"
#include "Panel3D.h"
#include "Pasting.h"
#include "ScreenReader.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "TableGrid.h"
#include "TextConversion.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

namespace {

QByteArray recordBytes(const QByteArray &serious, const QByteArray &lighter)
{
    return serious.leftJustified(500, ' ') + lighter.leftJustified(500, ' ')
        + QByteArray(100, '\0');
}

const QString SaveTitle = QStringLiteral("Input/Edit Information");

} // namespace

class TestBday : public QObject, private WindowFinders<Bday>
{
    Q_OBJECT
private:
    TestEnvironment *env = nullptr;

    [[nodiscard]] bool open()
    {
        w = Bday::instance();
        return openOverMain(w);
    }
    QComboBox *yearBox() const { return find<QComboBox>("Combo1"); }
    QPlainTextEdit *editBox() const { return find<QPlainTextEdit>("Text1"); }
    TableGrid *costGrid() const { return find<TableGrid>("Grid1"); }
    // Types a year into the year box and presses Enter.
    void typeYear(const QString &year)
    {
        yearBox()->lineEdit()->selectAll();
        QTest::keyClick(yearBox(), Qt::Key_Delete);
        QTest::keyClicks(yearBox(), year);
        QTest::keyClick(yearBox(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Picks a year from the list, as a click in the opened list does.
    void pickYear(const QString &year)
    {
        const int row = yearBox()->findText(year);
        QVERIFY(row >= 0);
        yearBox()->setCurrentIndex(row);
        emit yearBox()->activated(row);
        QCoreApplication::processEvents();
    }
    // Alt and a letter, on the control with the focus, with the pressed button let go at once.
    void altKey(Qt::Key key)
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : w, key, Qt::AltModifier);
        endAccessKeyPresses();
        runPendingFocusSteps(w);
    }
    void click(QPushButton *button)
    {
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Opens the Input/Edit panel on a side and types at the end of its text.
    void typeOnSide(QPushButton *side, const QString &text)
    {
        click(button("Command6"));
        click(side);
        editBox()->setFocus();
        editBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editBox(), text);
        QCoreApplication::processEvents();
    }
    // Leaves the Input/Edit panel by one of the ways a user has.
    void leaveInputBy(const QString &way)
    {
        if (way == QLatin1String("Close"))
            click(button("Command5"));
        else if (way == QLatin1String("Close item"))
            item("mOCl")->trigger();
        else if (way == QLatin1String("Esc"))
            QTest::keyClick(editBox(), Qt::Key_Escape);
        else if (way == QLatin1String("Five Year Cost Chart"))
            click(button("Command1"));
        else if (way == QLatin1String("Five Year Cost Chart item"))
            item("mOF")->trigger();
        else if (way == QLatin1String("Alt+F"))
            altKey(Qt::Key_F);
        else if (way == QLatin1String("close box"))
            w->close();
        else if (way == QLatin1String("side Exit"))
            clickToolbarButton(sideToolbar(w), 6);
        else if (way == QLatin1String("top Exit"))
            clickToolbarButton(topToolbar(w), ToolbarButtons::Exit);
        else if (way == QLatin1String("Main Menu"))
            clickToolbarButton(topToolbar(w), ToolbarButtons::MainMenu);
        else if (way == QLatin1String("Daily Planner"))
            clickToolbarButton(topToolbar(w), ToolbarButtons::DailyPlanner);
        else if (way == QLatin1String("year box entered"))
            yearBox()->setFocus();
        else if (way == QLatin1String("year picked"))
            pickYear(QStringLiteral("1900"));
        else if (way == QLatin1String("year typed, Enter"))
            typeYear(QStringLiteral("1900"));
        else
            QFAIL(qPrintable(way));
        QCoreApplication::processEvents();
        runPendingFocusSteps(w);
    }
    // What is wrong with the places of the chart's columns: empty when they lie side by side
    // from the grid's left edge, none scrolled away, and end at its right edge.
    QString columnsOutOfPlace() const
    {
        TableGrid *grid = costGrid();
        const int width = grid->viewport()->width();
        int x = 0;
        for (int c = 0; c < grid->cols(); ++c) {
            if (grid->columnViewportPosition(c) != x || grid->columnWidth(c) <= 0)
                return QStringLiteral("column %1 at %2, %3 wide; expected at %4 (grid %5 wide)")
                    .arg(c)
                    .arg(grid->columnViewportPosition(c))
                    .arg(grid->columnWidth(c))
                    .arg(x)
                    .arg(width);
            x += grid->columnWidth(c);
        }
        return x == width ? QString()
                          : QStringLiteral("columns end at %1, grid %2 wide").arg(x).arg(width);
    }
    // The chart's texts, headers and prices, that their columns show cut.
    QStringList cutChartTexts() const
    {
        TableGrid *grid = costGrid();
        const QHeaderView *header = grid->horizontalHeader();
        const int headerMargin
            = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin
            = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        QStringList cut;
        for (int c = 0; c < grid->cols(); ++c) {
            const int width = grid->columnWidth(c);
            const QString heading = grid->textMatrix(0, c);
            if (header->fontMetrics().horizontalAdvance(heading) + 2 * headerMargin > width)
                cut << heading;
            for (int r = 1; r < grid->rows(); ++r) {
                const QString text = grid->textMatrix(r, c);
                if (grid->fontMetrics().horizontalAdvance(text) + 2 * cellMargin > width)
                    cut << QStringLiteral("%1 (row %2)").arg(text).arg(r);
            }
        }
        return cut;
    }
    QByteArray record(int year) const
    {
        return env->readFile(QStringLiteral("Bhday1.FIL")).mid((year - 1900) * 1100, 1100);
    }
    QString settings(const SettingsFiles::Record &r) const
    {
        return RTrim(SettingsFiles::readText(r));
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(0xC0C0C0));
        QByteArray file = recordBytes("First year of the century.", "The Brownie camera.");
        for (int y = 1901; y < 2025; ++y)
            file += y == 1969 ? recordBytes("Moon landing.   ", "Woodstock.")
                              : QByteArray(1100, '\0');
        file += recordBytes(QByteArray(500, 's'), "Last year.");
        env->writeFile(QStringLiteral("Bhday1.FIL"), file);
        QByteArray cost;
        for (int k = 1; k <= 105; ++k)
            cost += "\"" + QByteArray::number(k * 1.5, 'f', 2) + "\"\r\n";
        env->writeFile(QStringLiteral("Cost1.Fil"), cost);
    }
    void cleanup()
    {
        ActivityRegistry::clear();
        Bday::destroyInstance();
        Startfrm::destroyInstance();
        delete env;
        env = nullptr;
        w = nullptr;
    }

    // The window opens with the 126 years listed, no year chosen, empty texts and headings,
    // and the copy and selector items disabled.
    void opensEmpty()
    {
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Birthyear Information"));
        QCOMPARE(yearBox()->count(), 126);
        QCOMPARE(yearBox()->itemText(0), QStringLiteral("1900"));
        QCOMPARE(yearBox()->itemText(125), QStringLiteral("2025"));
        QCOMPARE(yearBox()->currentText(), QString());
        QCOMPARE(panel("Panel3D5")->caption(), QString());
        QCOMPARE(label("Label5")->text(), QString());
        QVERIFY(!item("mUCopy")->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 4)->isEnabled());
        QVERIFY(!item("mOBC")->isEnabled());
        QVERIFY(!toolbarButton(sideToolbar(w), 1)->isEnabled());
        QVERIFY(!panel("Panel3D7")->isVisible());
        QVERIFY(!panel("Panel3D8")->isVisible());
        QVERIFY(ChromeTestSeam::checkNames(w).isEmpty());
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Birthyear Information"));
    }

    // Records 1 and 126 show under their headings; a year with no record shows empty texts,
    // and the copy is enabled all the same.
    void showsYears()
    {
        QVERIFY(open());
        pickYear(QStringLiteral("1900"));
        QCOMPARE(panel("Panel3D5")->caption(), QStringLiteral("On The More Serious Side Of 1900"));
        QCOMPARE(panel("Panel3D6")->caption(), QStringLiteral("On The Lighter Side Of 1900"));
        QCOMPARE(label("Label5")->text(), QStringLiteral("First year of the century."));
        QCOMPARE(label("Label6")->text(), QStringLiteral("The Brownie camera."));
        typeYear(QStringLiteral("2025"));
        QCOMPARE(BdayTestSeam::shownYear(w), 2025);
        QCOMPARE(label("Label5")->text(), QString(500, QLatin1Char('s')));
        QCOMPARE(label("Label6")->text(), QStringLiteral("Last year."));
        typeYear(QStringLiteral("1950"));
        QCOMPARE(panel("Panel3D5")->caption(), QStringLiteral("On The More Serious Side Of 1950"));
        QCOMPARE(label("Label5")->text(), QString());
        QCOMPARE(label("Label6")->text(), QString());
        QVERIFY(item("mUCopy")->isEnabled());
        QVERIFY(env->host.boxes.isEmpty());
    }

    // Enter on a year outside 1900..2025, or on text that is no plain year, loads nothing.
    void refusesTypedYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1899") << "1899";
        QTest::newRow("2026") << "2026";
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "19x5";
    }
    void refusesTypedYears()
    {
        QFETCH(QString, typed);
        QVERIFY(open());
        pickYear(QStringLiteral("1969"));
        typeYear(typed);
        QCOMPARE(BdayTestSeam::shownYear(w), 1969);
        QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing."));
        QCOMPARE(yearBox()->currentText(), typed);
        QCOMPARE(yearBox()->count(), 126);
        QVERIFY(env->host.boxes.isEmpty());
    }

    // The counter is blue at 480 characters and red at 481; at 500 the box takes no more.
    void counterAndLimit()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1950"));
        typeOnSide(button("Command2"), QString(480, QLatin1Char('a')));
        QCOMPARE(label("Label2")->text(), QStringLiteral("480"));
        QCOMPARE(label("Label2")->palette().color(QPalette::WindowText), colorFromNumber(0x800000));
        QTest::keyClicks(editBox(), QStringLiteral("b"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("481"));
        QCOMPARE(label("Label2")->palette().color(QPalette::WindowText), colorFromNumber(0x000080));
        QTest::keyClicks(editBox(), QString(30, QLatin1Char('c')));
        QCOMPARE(label("Label2")->text(), QStringLiteral("500"));
        QCOMPARE(editBox()->toPlainText().size(), 500);
        QCOMPARE(label("Label5")->text(), editBox()->toPlainText());
        // A line break takes two of the 500 characters.
        editBox()->setPlainText(QString(499, QLatin1Char('d')));
        QTest::keyClick(editBox(), Qt::Key_Return);
        QCOMPARE(editBox()->toPlainText(), QString(499, QLatin1Char('d')));
    }

    // Typing before a side is chosen is refused with a message.
    void sideFirst()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        click(button("Command6"));
        QCOMPARE(label("Label3")->text(), QStringLiteral("1969"));
        QCOMPARE(ChromeTestSeam::statusText(w), SaveTitle);
        QVERIFY(!item("mUCopy")->isEnabled());
        editBox()->setFocus();
        QTest::keyClicks(editBox(), QStringLiteral("x"));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), SaveTitle);
        QCOMPARE(
            env->host.lastText(), QStringLiteral("First select 'Side' to input or edit data!"));
        QCOMPARE(editBox()->toPlainText(), QString());
        QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing."));
        QCOMPARE(BdayTestSeam::inputDirty(w), qint16(0));
    }

    // Input/Edit without a year in the box asks for one first.
    void inputNeedsAYear()
    {
        QVERIFY(open());
        click(button("Command6"));
        QCOMPARE(env->host.lastText(), QStringLiteral("First Select Year for Input or Editing!"));
        QVERIFY(!panel("Panel3D8")->isVisible());
    }

    // Both sides edited in one visit are stored by one save, as the record layout says.
    void oneSaveStoresBothSides()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command2"), QStringLiteral(" Apollo 11."));
        click(button("Command3"));
        QCOMPARE(editBox()->toPlainText(), QStringLiteral("Woodstock."));
        editBox()->moveCursor(QTextCursor::End);
        QTest::keyClicks(editBox(), QStringLiteral(" Sesame Street."));
        QVERIFY(button("Command4")->isEnabled());
        click(button("Command4"));
        QVERIFY(env->host.boxes.isEmpty());
        QCOMPARE(BdayTestSeam::inputDirty(w), qint16(0));
        QCOMPARE(
            record(1969), recordBytes("Moon landing. Apollo 11.", "Woodstock. Sesame Street."));
        // Closing after the save asks nothing; the texts stay shown.
        click(button("Command5"));
        QVERIFY(env->host.boxes.isEmpty());
        QVERIFY(!panel("Panel3D8")->isVisible());
        QVERIFY(item("mUCopy")->isEnabled());
    }

    // Closing the panel with unsaved input asks: Cancel keeps it open, Yes saves, No drops.
    void closeAsks()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command2"), QStringLiteral("!"));
        env->host.answers << MsgAnswer::Cancel << MsgAnswer::Yes;
        click(button("Command5"));
        QCOMPARE(env->host.lastTitle(), SaveTitle);
        QCOMPARE(env->host.lastText(), QStringLiteral("Save Input or Changes made to 1969?"));
        QVERIFY(panel("Panel3D8")->isVisible());
        click(button("Command5"));
        QVERIFY(!panel("Panel3D8")->isVisible());
        QCOMPARE(record(1969), recordBytes("Moon landing.!", "Woodstock."));
    }

    // Picking another year with unsaved input asks (title "Quillmere"); No drops the input
    // and the new year shows.
    void yearChangeAsks()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command3"), QStringLiteral("?"));
        env->host.answers << MsgAnswer::No;
        pickYear(QStringLiteral("1900"));
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Quillmere"));
        QCOMPARE(env->host.boxes[0].spec.buttons, MsgButtons::YesNo);
        QCOMPARE(BdayTestSeam::shownYear(w), 1900);
        QVERIFY(!panel("Panel3D8")->isVisible());
        QCOMPARE(record(1969), recordBytes("Moon landing.", "Woodstock."));
    }

    // Every way out of the Input/Edit panel with unsaved input asks once: the panel's own ways
    // and the window's ("Input/Edit Information": Yes, No, Cancel), a year chosen ("Quillmere":
    // Yes, No). Cancel leaves the window, the panel and its input as they were and does nothing
    // the way out would have done (no chart, no jump, Input/Edit still off); a Close then asks
    // again. Yes saves and goes on; No goes on unsaved, and the texts shown are the stored ones.
    void unsavedInputOnEveryWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        // Where the way leads once answered Yes or No: "browsing" (the panel closed), "chart",
        // "closed" (the window), "editing" (the panel stays open) or "year" (1900 shown).
        QTest::addColumn<QString>("then");
        struct Way
        {
            const char *name;
            const char *then;
            bool quillmere;
        };
        const Way ways[] = { { "Close", "browsing", false }, { "Close item", "browsing", false },
            { "Esc", "browsing", false }, { "Five Year Cost Chart", "chart", false },
            { "Five Year Cost Chart item", "chart", false }, { "Alt+F", "chart", false },
            { "close box", "closed", false }, { "side Exit", "closed", false },
            { "top Exit", "closed", false }, { "Main Menu", "closed", false },
            { "Daily Planner", "closed", false }, { "year box entered", "editing", true },
            { "year picked", "year", true }, { "year typed, Enter", "year", true } };
        const QList<QPair<const char *, MsgAnswer>> answers { { "Cancel", MsgAnswer::Cancel },
            { "Yes", MsgAnswer::Yes }, { "No", MsgAnswer::No } };
        for (const Way &way : ways)
            for (const auto &[answerName, answer] : answers)
                if (!way.quillmere || answer != MsgAnswer::Cancel)
                    QTest::addRow("%s, %s", way.name, answerName)
                        << QString::fromLatin1(way.name) << int(answer)
                        << (way.quillmere ? QStringLiteral("Quillmere") : SaveTitle)
                        << QString::fromLatin1(way.then);
    }
    void unsavedInputOnEveryWayOut()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, then);
        // The planner is there to be handed over to (it opens nothing here).
        int plannerOpened = 0;
        ActivityRegistry::registerWindow(
            ToolbarButtons::DailyPlanner, [&plannerOpened] { ++plannerOpened; });
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command2"), QStringLiteral("!"));
        const QByteArray stored = env->readFile(QStringLiteral("Bhday1.FIL"));
        env->host.answers << MsgAnswer(answer);
        leaveInputBy(way);
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), title);
        QCOMPARE(env->host.lastText(), QStringLiteral("Save Input or Changes made to 1969?"));
        QCOMPARE(env->host.boxes[0].spec.buttons,
            title == SaveTitle ? MsgButtons::YesNoCancel : MsgButtons::YesNo);

        if (MsgAnswer(answer) == MsgAnswer::Cancel) {
            QVERIFY(ChromeTestSeam::isLoaded(w));
            QVERIFY(panel("Panel3D8")->isVisible());
            QVERIFY(!panel("Panel3D7")->isVisible());
            QCOMPARE(button("Command1")->text(), QStringLiteral("&Five Year Cost Chart"));
            QCOMPARE(editBox()->toPlainText(), QStringLiteral("Moon landing.!"));
            QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing.!"));
            QCOMPARE(BdayTestSeam::inputDirty(w), qint16(1));
            QVERIFY(!button("Command6")->isEnabled());
            QVERIFY(!(item("mOI")->isVisible() && item("mOI")->isEnabled()));
            QVERIFY(!item("mOBC")->isEnabled());
            QVERIFY(!item("mUCopy")->isEnabled());
            QCOMPARE(NextActivity, qint16(0));
            QCOMPARE(plannerOpened, 0);
            QCOMPARE(env->readFile(QStringLiteral("Bhday1.FIL")), stored);
            // Closing the panel still asks; No closes it and shows the stored text again.
            env->host.answers << MsgAnswer::No;
            click(button("Command5"));
            QCOMPARE(env->host.boxes.size(), 2);
            QVERIFY(!panel("Panel3D8")->isVisible());
            QVERIFY(button("Command6")->isEnabled());
            QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing."));
            QCOMPARE(env->readFile(QStringLiteral("Bhday1.FIL")), stored);
            return;
        }

        const bool yes = MsgAnswer(answer) == MsgAnswer::Yes;
        if (yes)
            QCOMPARE(record(1969), recordBytes("Moon landing.!", "Woodstock."));
        else
            QCOMPARE(env->readFile(QStringLiteral("Bhday1.FIL")), stored);
        if (then == QLatin1String("closed")) {
            QVERIFY(!ChromeTestSeam::isLoaded(w));
            QCOMPARE(plannerOpened, way == QLatin1String("Daily Planner") ? 1 : 0);
            return;
        }
        QVERIFY(ChromeTestSeam::isLoaded(w));
        QCOMPARE(BdayTestSeam::inputDirty(w), qint16(0));
        QCOMPARE(panel("Panel3D8")->isVisible(), then == QLatin1String("editing"));
        QCOMPARE(panel("Panel3D7")->isVisible(), then == QLatin1String("chart"));
        QCOMPARE(button("Command6")->isEnabled(),
            then == QLatin1String("browsing") || then == QLatin1String("year"));
        if (then == QLatin1String("year")) {
            QCOMPARE(BdayTestSeam::shownYear(w), 1900);
            QCOMPARE(label("Label5")->text(), QStringLiteral("First year of the century."));
            return;
        }
        // What is shown of 1969 is what its record holds.
        const QString shown
            = yes ? QStringLiteral("Moon landing.!") : QStringLiteral("Moon landing.");
        QCOMPARE(label("Label5")->text(), shown);
        if (then == QLatin1String("editing"))
            QCOMPARE(editBox()->toPlainText(), shown);
        if (then == QLatin1String("chart")) {
            QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Five Year Cost Chart"));
            QVERIFY(!item("mUCopy")->isEnabled());
            QVERIFY(item("mOBC")->isEnabled());
        }
    }

    // Text put into the box without a key (dropped here from another program) is input as
    // typed text is: with a side chosen it shows in that side and Close asks about it; before
    // a side is chosen it is refused with the same message as a key.
    void inputWithoutAKey_data()
    {
        QTest::addColumn<bool>("sideChosen");
        QTest::newRow("side chosen") << true;
        QTest::newRow("no side yet") << false;
    }
    void inputWithoutAKey()
    {
        QFETCH(bool, sideChosen);
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        click(button("Command6"));
        if (sideChosen)
            click(button("Command3"));
        dropText(editBox()->viewport(), QPoint(5, 5), QStringLiteral("ZZ"));
        QCoreApplication::processEvents();
        if (!sideChosen) {
            QCOMPARE(env->host.boxes.size(), 1);
            QCOMPARE(
                env->host.lastText(), QStringLiteral("First select 'Side' to input or edit data!"));
            QCOMPARE(editBox()->toPlainText(), QString());
            QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing."));
            QCOMPARE(label("Label6")->text(), QStringLiteral("Woodstock."));
            QCOMPARE(BdayTestSeam::inputDirty(w), qint16(0));
            return;
        }
        QVERIFY(editBox()->toPlainText().contains(QStringLiteral("ZZ")));
        QCOMPARE(label("Label6")->text(), editBox()->toPlainText());
        QVERIFY(button("Command4")->isEnabled());
        env->host.answers << MsgAnswer::Cancel;
        click(button("Command5"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save Input or Changes made to 1969?"));
        QVERIFY(panel("Panel3D8")->isVisible());
        QCOMPARE(BdayTestSeam::inputDirty(w), qint16(1));
    }

    // Saving after editing one side keeps the other side exactly as it was stored: a text with
    // lone line feeds and carriage returns that fills its 500 characters is not turned into
    // CR LF (one character longer each) and then cut.
    void untouchedSideKeepsItsStoredText()
    {
        QByteArray serious;
        for (int i = 0; i < 100; ++i)
            serious += i % 2 ? "Peace\r" : "Moon\n";
        serious = serious.left(497) + "END";
        QCOMPARE(serious.size(), 500);
        QByteArray file = env->readFile(QStringLiteral("Bhday1.FIL"));
        file.replace((1969 - 1900) * 1100, 1100, recordBytes(serious, "Woodstock."));
        env->writeFile(QStringLiteral("Bhday1.FIL"), file);
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command3"), QStringLiteral("!"));
        click(button("Command4"));
        QCOMPARE(record(1969), recordBytes(serious, "Woodstock.!"));
    }

    // Saving after editing one side keeps the other side byte for byte, zero bytes inside or
    // after its text included; a side of a year never written (zero bytes) is stored as
    // blanks, as any empty text is.
    void untouchedSideKeepsItsZeroBytes_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QByteArray>("serious");
        QTest::addColumn<QByteArray>("lighter");
        QTest::addColumn<bool>("editSerious");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray inside = QByteArray("Wood\0stock.", 11).leftJustified(500, ' ');
        const QByteArray after = QByteArray("Woodstock.").leftJustified(500, '\0');
        QTest::newRow("zero byte inside the lighter side")
            << 1969 << QByteArray("Moon landing.").leftJustified(500, ' ') << inside << true
            << QByteArray("Moon landing.!").leftJustified(500, ' ') + inside
                + QByteArray(100, '\0');
        QTest::newRow("zero byte inside the serious side")
            << 1969 << inside << QByteArray("Moon landing.").leftJustified(500, ' ') << false
            << inside + QByteArray("Moon landing.!").leftJustified(500, ' ')
                + QByteArray(100, '\0');
        QTest::newRow("zero bytes after the text")
            << 1969 << QByteArray("Moon landing.").leftJustified(500, ' ') << after << true
            << QByteArray("Moon landing.!").leftJustified(500, ' ') + after + QByteArray(100, '\0');
        QTest::newRow("year never written")
            << 1950 << QByteArray(500, '\0') << QByteArray(500, '\0') << true
            << recordBytes("!", "");
    }
    void untouchedSideKeepsItsZeroBytes()
    {
        QFETCH(int, year);
        QFETCH(QByteArray, serious);
        QFETCH(QByteArray, lighter);
        QFETCH(bool, editSerious);
        QFETCH(QByteArray, expected);
        QByteArray file = env->readFile(QStringLiteral("Bhday1.FIL"));
        file.replace((year - 1900) * 1100, 1100, serious + lighter + QByteArray(100, '\0'));
        env->writeFile(QStringLiteral("Bhday1.FIL"), file);
        QVERIFY(open());
        typeYear(QString::number(year));
        typeOnSide(button(editSerious ? "Command2" : "Command3"), QStringLiteral("!"));
        click(button("Command4"));
        QCOMPARE(record(year), expected);
    }

    // A screen reader reads the year list as what it is, "Birth Year", before and after a year
    // is chosen, and the year it shows as its value, kept current.
    void yearListIsNamed()
    {
        QVERIFY(open());
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(yearBox());
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Birth Year"));
        QCOMPARE(reader->text(QAccessible::Value), QString());
        QCOMPARE(reader->role(), QAccessible::ComboBox);
        typeYear(QStringLiteral("1950"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Birth Year"));
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("1950"));
        pickYear(QStringLiteral("1900"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Birth Year"));
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("1900"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(yearBox()->lineEdit())->text(QAccessible::Name),
            QStringLiteral("Birth Year"));
    }

    // A side holding Windows-1252 characters beyond ASCII (a non-breaking space, 0xA0; an
    // e acute, 0xE9) keeps every one of them when the user adds to it and saves; what is typed
    // is added as typed, a line break as CR LF; the other side stays byte for byte.
    void editedSideKeepsItsCharacters_data()
    {
        QTest::addColumn<bool>("editSerious");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("serious");
        QTest::addColumn<QByteArray>("lighter");
        QTest::newRow("serious side")
            << true << QStringLiteral(" X") << QByteArray("Moon\xA0landing, Pel\xE9. X")
            << QByteArray("Wood\xA0stock.");
        QTest::newRow("lighter side")
            << false << QStringLiteral(" X") << QByteArray("Moon\xA0landing, Pel\xE9.")
            << QByteArray("Wood\xA0stock. X");
        QTest::newRow("line break typed")
            << true << QStringLiteral("\nX") << QByteArray("Moon\xA0landing, Pel\xE9.\r\nX")
            << QByteArray("Wood\xA0stock.");
    }
    void editedSideKeepsItsCharacters()
    {
        QFETCH(bool, editSerious);
        QFETCH(QString, typed);
        QFETCH(QByteArray, serious);
        QFETCH(QByteArray, lighter);
        QByteArray file = env->readFile(QStringLiteral("Bhday1.FIL"));
        file.replace(
            (1969 - 1900) * 1100, 1100, recordBytes("Moon\xA0landing, Pel\xE9.", "Wood\xA0stock."));
        env->writeFile(QStringLiteral("Bhday1.FIL"), file);
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("Wood\u00A0stock."));
        click(button("Command6"));
        click(button(editSerious ? "Command2" : "Command3"));
        editBox()->setFocus();
        editBox()->moveCursor(QTextCursor::End);
        for (const QChar ch : typed) {
            if (ch == QLatin1Char('\n'))
                QTest::keyClick(editBox(), Qt::Key_Return);
            else
                QTest::keyClicks(editBox(), QString(ch));
        }
        click(button("Command4"));
        QCOMPARE(record(1969), recordBytes(serious, lighter));
    }

    // A right-button release over the window's surface, its background picture (the strip
    // beside the side toolbar) or any control the window lists brings up the Options menu, the
    // Input/Edit panel's text box included; over the year list and the grid background
    // selector it does not.
    void optionsMenuOnRightClick()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        click(button("Command6"));
        const QStringList offering
            = QStringLiteral("Face Image1 Command1 Command2 Command3 Command4 Command5 Command6 "
                             "Command7 Grid1 Label1 Label2 Label3 Label4 Label5 Label6 Label7_0 "
                             "Label7_1 Label7_2 Panel3D1 Panel3D2 Panel3D3 Panel3D4 Panel3D5 "
                             "Panel3D6 Panel3D7 Panel3D8 Text1")
                  .split(u' ');
        const auto rightClick = [this](const QString &name) {
            QWidget *target = name == QLatin1String("Face") ? w->face() : control<QWidget>(w, name);
            // A text box or a grid takes the mouse on its viewport.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
                target = area->viewport();
            QTest::mouseRelease(target, Qt::RightButton, {}, QPoint(2, 2));
            const bool shown = optionsMenu(w)->isVisible();
            optionsMenu(w)->hide();
            return shown;
        };
        for (const QString &name : offering)
            QVERIFY2(rightClick(name), qPrintable(name));
        for (const QString &name : QStringLiteral("Combo1 SSPanel4 Shape2 Image3_0 Image3_15 "
                                                  "Command16_0 Command16_3")
                                       .split(u' '))
            QVERIFY2(!rightClick(name), qPrintable(name));
        // The text box offers the Options menu, not an edit menu of its own.
        QCOMPARE(editBox()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // Help, from the menu, the side toolbar and the top toolbar, shows the birth-year topic,
    // 2001.
    void helpTopic()
    {
        QVERIFY(open());
        helpCommand(w)->trigger();
        toolbarButton(sideToolbar(w), 5)->trigger();
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::Help);
        QCOMPARE(env->host.helpTopics, (QList<int> { 2001, 2001, 2001 }));
        QVERIFY(w->isVisible());
    }

    // A save that fails is reported, the input stays unsaved, and the window stays open.
    void failedSave()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command2"), QStringLiteral("!"));
        const QByteArray before = env->readFile(QStringLiteral("Bhday1.FIL"));
        {
            FailingWrites guard(FailingWrites::AtCommit);
            click(button("Command4"));
            QCOMPARE(env->host.lastTitle(), SaveTitle);
            // Says what failed (the write), without a guess at why.
            QCOMPARE(env->host.lastText(),
                QStringLiteral("The texts of 1969 could not be written to \"Bhday1.FIL\"; they "
                               "have not been saved. They are still shown, so you can save "
                               "again."));
            QCOMPARE(BdayTestSeam::inputDirty(w), qint16(1));
            env->host.answers << MsgAnswer::Yes;
            w->close();
            QCoreApplication::processEvents();
            QVERIFY(ChromeTestSeam::isLoaded(w));
        }
        QCOMPARE(env->readFile(QStringLiteral("Bhday1.FIL")), before);
        click(button("Command4"));
        QCOMPARE(BdayTestSeam::inputDirty(w), qint16(0));
        QCOMPARE(record(1969), recordBytes("Moon landing.!", "Woodstock."));
    }

    // A typed year not yet loaded is loaded when Input/Edit opens, so the save goes to the
    // year the panel names.
    void inputLoadsTypedYear()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        yearBox()->lineEdit()->selectAll();
        QTest::keyClicks(yearBox(), QStringLiteral("1900"));
        click(button("Command6"));
        QCOMPARE(BdayTestSeam::shownYear(w), 1900);
        QCOMPARE(label("Label3")->text(), QStringLiteral("1900"));
        QCOMPARE(label("Label5")->text(), QStringLiteral("First year of the century."));
    }

    // Alt+I from the year box, on a year typed there (loaded with Enter or not yet loaded),
    // opens the Input/Edit panel on that year, and it stays open as the focus leaves the box.
    void inputFromTheYearBox_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("loaded with Enter") << true;
        QTest::newRow("not loaded") << false;
    }
    void inputFromTheYearBox()
    {
        QFETCH(bool, enter);
        QVERIFY(open());
        yearBox()->setFocus();
        if (enter) {
            typeYear(QStringLiteral("1969"));
        } else {
            QTest::keyClicks(yearBox(), QStringLiteral("1969"));
            QCOMPARE(BdayTestSeam::shownYear(w), 0);
        }
        altKey(Qt::Key_I);
        QVERIFY(panel("Panel3D8")->isVisible());
        QCOMPARE(QApplication::focusWidget(), button("Command5"));
        QCOMPARE(label("Label3")->text(), QStringLiteral("1969"));
        QCOMPARE(label("Label5")->text(), QStringLiteral("Moon landing."));
    }

    // The chart shows the years and the prices of the table in their cells, covers the texts,
    // enables the selector and blocks the colour side buttons with a beep.
    void costChart()
    {
        QVERIFY(open());
        QCOMPARE(costGrid()->textMatrix(0, 0), QStringLiteral("Year"));
        QCOMPARE(costGrid()->textMatrix(0, 2), QStringLiteral("Gallon of Milk"));
        QCOMPARE(costGrid()->textMatrix(2, 0), QStringLiteral("1905"));
        QCOMPARE(costGrid()->textMatrix(21, 0), QStringLiteral("2000"));
        QCOMPARE(costGrid()->textMatrix(1, 1), QStringLiteral("$1.50"));
        QCOMPARE(costGrid()->textMatrix(1, 2), QStringLiteral("$33.00")); // field 22
        QCOMPARE(costGrid()->textMatrix(21, 5), QStringLiteral("$157.50")); // field 105
        const auto *tips = costGrid()->findChild<GridRowTooltip *>();
        VERIFY_FOUND(tips, "the row tool-tips of Grid1");
        QCOMPARE(GridRowTooltipTestSeam::tipForRow(tips, 3), QStringLiteral(" Row 3: 1910 "));
        typeYear(QStringLiteral("1969"));
        click(button("Command1"));
        QVERIFY(panel("Panel3D7")->isVisible());
        // All 21 years show without scrolling.
        QCOMPARE(costGrid()->verticalScrollBar()->maximum(), 0);
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Close Cost Chart"));
        QCOMPARE(ChromeTestSeam::statusText(w), QStringLiteral("Five Year Cost Chart"));
        QVERIFY(item("mOBC")->isEnabled());
        QVERIFY(!item("mUCopy")->isEnabled());
        QVERIFY(!button("Command6")->isEnabled());
        ChromeTestSeam::SideToolbarButtonClick(w, 2);
        QCOMPARE(env->host.sounds, QStringList({ QStringLiteral("<beep>") }));
        QVERIFY(env->host.boxes.isEmpty());
        QTest::keyClick(costGrid(), Qt::Key_Escape);
        QVERIFY(!panel("Panel3D7")->isVisible());
        QVERIFY(item("mUCopy")->isEnabled());
        QVERIFY(!item("mOBC")->isEnabled());
    }

    // The chart's columns take the grid's whole width, in both displays, and each shows its
    // header and its prices whole, as the window is resized: while the chart shows, and while
    // it is closed, opened again afterwards. The widest price of the table stands in every cell.
    void chartColumnsFollowTheWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("chartShown");
        QTest::newRow("smaller, chart shown") << int(SmallerDisplay) << true;
        QTest::newRow("smaller, chart opened after") << int(SmallerDisplay) << false;
        QTest::newRow("full, chart shown") << int(FullScreenDisplay) << true;
        QTest::newRow("full, chart opened after") << int(FullScreenDisplay) << false;
    }
    void chartColumnsFollowTheWindow()
    {
        QFETCH(int, mode);
        QFETCH(bool, chartShown);
        DisplayMode = qint16(mode);
        QByteArray cost;
        for (int k = 1; k <= 105; ++k)
            cost += "\"169000\"\r\n";
        env->writeFile(QStringLiteral("Cost1.Fil"), cost);
        QVERIFY(open());
        QCOMPARE(costGrid()->textMatrix(21, 5), QStringLiteral("$169,000.00"));
        click(button("Command1"));
        QVERIFY(costGrid()->isVisible());
        QCOMPARE(columnsOutOfPlace(), QString());
        QCOMPARE(cutChartTexts(), QStringList());
        const int designed = costGrid()->width();
        int gridBefore = designed;
        int windowBefore = w->width();
        for (const QSize size : { QSize(1400, 1000), QSize(900, 700), QSize(1100, 800) }) {
            if (!chartShown)
                click(button("Command1"));
            w->resize(size);
            QTRY_COMPARE(w->size(), size);
            if (!chartShown)
                click(button("Command1"));
            QTRY_COMPARE(columnsOutOfPlace(), QString());
            QCOMPARE(cutChartTexts(), QStringList());
            // The grid follows the window in the full display only.
            if (mode == SmallerDisplay)
                QCOMPARE(costGrid()->width(), designed);
            else
                QCOMPARE(costGrid()->width() > gridBefore, size.width() > windowBefore);
            gridBefore = costGrid()->width();
            windowBefore = size.width();
        }
    }

    // The grid background selector lies in the window's main panel, beside the chart: closing
    // the chart (its button, or a year picked) leaves it open with its preview on the grid;
    // its Cancel, by Esc, then takes the preview away.
    void selectorOutlivesTheChart_data()
    {
        QTest::addColumn<bool>("byYear");
        QTest::newRow("Close Cost Chart") << false;
        QTest::newRow("year picked") << true;
    }
    void selectorOutlivesTheChart()
    {
        QFETCH(bool, byYear);
        for (int i = 1; i <= 16; ++i) {
            QImage picture(16, 12, QImage::Format_RGB32);
            picture.fill(QColor(i * 15, 0, 0));
            QVERIFY(picture.save(env->folder() + QStringLiteral("/WP%1.jpg").arg(i)));
        }
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        click(button("Command1"));
        item("mOBC")->trigger();
        auto *selector = find<GridBackgroundSelector>("SSPanel4");
        QVERIFY(selector->isVisible());
        QTest::mouseClick(find<QLabel>("Image3_6"), Qt::LeftButton);
        QVERIFY(showsPicture(costGrid()));
        if (byYear)
            pickYear(QStringLiteral("1900"));
        else
            click(button("Command1"));
        QVERIFY(!panel("Panel3D7")->isVisible());
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Five Year Cost Chart"));
        QVERIFY(selector->isVisible());
        QVERIFY(showsPicture(costGrid()));
        QCOMPARE(selector->pendingGridPicture(), QStringLiteral("WP7"));
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        QVERIFY(!selector->isVisible());
        QVERIFY(!showsPicture(costGrid()));
        QVERIFY(ChromeTestSeam::isLoaded(w));
    }

    // A panel that closes gives the focus back to the button that opened it: the Input/Edit
    // panel, closed by its Close, Alt+C or Esc, to "Input/Edit Information"; the cost chart,
    // closed while its grid has the focus, to its own button. The chart opened over the
    // Input/Edit panel takes the focus to its own button, as Input/Edit Information goes off.
    void panelsGiveFocusBack_data()
    {
        QTest::addColumn<int>("opening"); // Alt and this letter open the panel
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("focused");
        const auto row
            = [](const char *name, Qt::Key opening, const char *closing, const char *focused) {
                  QTest::newRow(name) << int(opening) << QString::fromLatin1(closing)
                                      << QString::fromLatin1(focused);
              };
        row("Input/Edit, Alt+C", Qt::Key_I, "Alt+C", "Command6");
        row("Input/Edit, Close", Qt::Key_I, "Close", "Command6");
        row("Input/Edit, Esc", Qt::Key_I, "Esc", "Command6");
        row("Input/Edit, then the chart", Qt::Key_I, "Alt+F", "Command1");
        row("chart, Alt+C", Qt::Key_F, "Alt+C", "Command1");
        row("chart, Esc", Qt::Key_F, "Esc", "Command1");
        row("chart, Close Cost Chart item", Qt::Key_F, "menu", "Command1");
    }
    void panelsGiveFocusBack()
    {
        QFETCH(int, opening);
        QFETCH(QString, closing);
        QFETCH(QString, focused);
        QVERIFY(open());
        yearBox()->setFocus();
        pickYear(QStringLiteral("1969"));
        const bool chart = opening == Qt::Key_F;
        altKey(Qt::Key(opening));
        QVERIFY(panel(chart ? "Panel3D7" : "Panel3D8")->isVisible());
        // The focus in the chart's grid.
        if (chart)
            costGrid()->setFocus();
        if (closing == QLatin1String("Alt+C"))
            altKey(Qt::Key_C);
        else if (closing == QLatin1String("Alt+F"))
            altKey(Qt::Key_F);
        else if (closing == QLatin1String("Close"))
            click(button("Command5"));
        else if (closing == QLatin1String("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            item("mOC")->trigger();
        runPendingFocusSteps(w);
        QVERIFY(!panel("Panel3D8")->isVisible());
        QCOMPARE(panel("Panel3D7")->isVisible(), closing == QLatin1String("Alt+F"));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    // With the focus in the year box, the cost chart opened by Alt+F and closed by Esc, Alt+C or
    // its menu item leaves the focus there: the year typed next goes into the box, and Enter
    // loads it rather than opening the chart again. While the chart shows, its button answers C,
    // and Alt+F does nothing.
    void chartLeavesTheFocusInTheYearBox_data()
    {
        QTest::addColumn<QString>("closing");
        for (const char *closing : { "Esc", "Alt+C", "menu" })
            QTest::newRow(closing) << QString::fromLatin1(closing);
    }
    void chartLeavesTheFocusInTheYearBox()
    {
        QFETCH(QString, closing);
        QVERIFY(open());
        pickYear(QStringLiteral("1969"));
        yearBox()->setFocus();
        runPendingFocusSteps(w);
        QVERIFY(yearBox()->hasFocus());
        altKey(Qt::Key_F);
        QVERIFY(panel("Panel3D7")->isVisible());
        QVERIFY(yearBox()->hasFocus());
        altKey(Qt::Key_F);
        QVERIFY(panel("Panel3D7")->isVisible());
        QCOMPARE(yearBox()->currentText(), QStringLiteral("1969"));
        if (closing == QLatin1String("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (closing == QLatin1String("Alt+C"))
            altKey(Qt::Key_C);
        else
            item("mOC")->trigger();
        runPendingFocusSteps(w);
        QVERIFY(!panel("Panel3D7")->isVisible());
        QVERIFY(yearBox()->hasFocus());
        yearBox()->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1900"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(BdayTestSeam::shownYear(w), 1900);
        QVERIFY(!panel("Panel3D7")->isVisible());
        QCOMPARE(button("Command1")->text(), QStringLiteral("&Five Year Cost Chart"));
        QVERIFY(env->host.boxes.isEmpty());
    }

    // While the cost chart covers the texts, a screen reader reads neither text nor heading, but
    // the chart; once the chart is closed, the texts and headings again.
    void chartHidesTheTextsFromScreenReaders()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        const QList<QWidget *> under { panel("Panel3D5"), label("Label5"), panel("Panel3D6"),
            label("Label6") };
        const QStringList all { QStringLiteral("Panel3D5"), QStringLiteral("Label5"),
            QStringLiteral("Panel3D6"), QStringLiteral("Label6") };
        QCOMPARE(screenreader::readOf(w, under), all);
        click(button("Command1"));
        QCOMPARE(screenreader::readOf(w, under), QStringList());
        QVERIFY(screenreader::shownControls(w).contains(costGrid()));
        click(button("Command1"));
        QCOMPARE(screenreader::readOf(w, under), all);
    }

    void inputPanelHidesWhatItCoversFromScreenReaders_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("read");
        const QStringList serious { QStringLiteral("Panel3D5"), QStringLiteral("Label5") };
        const QStringList lighter { QStringLiteral("Panel3D6"), QStringLiteral("Label6") };
        for (const int mode : { int(SmallerDisplay), int(FullScreenDisplay) }) {
            const QString display
                = mode == SmallerDisplay ? QStringLiteral("smaller ") : QStringLiteral("full ");
            QTest::newRow(qPrintable(display + "Alt+I")) << mode << "Alt+I" << serious;
            QTest::newRow(qPrintable(display + "Serious Side")) << mode << "Command2" << serious;
            QTest::newRow(qPrintable(display + "Lighter Side")) << mode << "Command3" << lighter;
            QTest::newRow(qPrintable(display + "Close")) << mode << "Command5" << serious + lighter;
        }
    }
    // The Input/Edit panel hides from a screen reader what it hides from the eye: opened over
    // the middle of both texts it hides the lighter text's heading and the start of that text,
    // and the lighter text is not read; placed over one side, that side is not read; closed,
    // both sides are read again. What the panel holds is read all the while it shows.
    void inputPanelHidesWhatItCoversFromScreenReaders()
    {
        QFETCH(int, mode);
        QFETCH(QString, step);
        QFETCH(QStringList, read);
        DisplayMode = qint16(mode);
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        const QList<QWidget *> texts { panel("Panel3D5"), label("Label5"), panel("Panel3D6"),
            label("Label6") };
        altKey(Qt::Key_I);
        QVERIFY(panel("Panel3D8")->isVisible());
        if (step != QLatin1String("Alt+I"))
            click(button(qPrintable(step)));
        QCOMPARE(screenreader::readOf(w, texts), read);
        for (QWidget *heading : { panel("Panel3D5"), panel("Panel3D6") })
            QCOMPARE(QAccessible::queryAccessibleInterface(heading)->state().invisible,
                !read.contains(heading->objectName()));
        const QList<QWidget *> input { editBox(), button("Command2"), button("Command3"),
            button("Command4"), button("Command5") };
        QCOMPARE(screenreader::readOf(w, input).size(),
            panel("Panel3D8")->isVisible() ? input.size() : 0);
    }

    // Opening the chart with unsaved input runs the panel's close, which asks first.
    void chartClosesInput()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        typeOnSide(button("Command2"), QStringLiteral("!"));
        env->host.answers << MsgAnswer::No;
        click(button("Command1"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save Input or Changes made to 1969?"));
        QVERIFY(!panel("Panel3D8")->isVisible());
        QVERIFY(panel("Panel3D7")->isVisible());
    }

    // The copy puts the shown year's texts on the clipboard and says so.
    void copy()
    {
        QVERIFY(open());
        typeYear(QStringLiteral("1969"));
        item("mUCopy")->trigger();
        QCOMPARE(env->host.clipboard,
            QStringLiteral("What was Happening During the Year 1969\r\nOn The More Serious Side "
                           "of 1969\r\nMoon landing.\r\n\r\nOn The Lighter Side of 1969\r\n"
                           "Woodstock.\r\n"));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Copy Option"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("Selected Data has been copied to the Windows Clipboard."));
    }

    // Stored colours are applied at load; a stored "Default" grid stays "Default" at a save
    // that changed only the text colour, and the panel record keeps "Default" too.
    void colors()
    {
        QVERIFY(SettingsFiles::writeText(
            SettingsFiles::BirthyearPanelColor, QStringLiteral("Default")));
        QVERIFY(SettingsFiles::writeText(
            SettingsFiles::BirthyearGridBackground, QStringLiteral("Default")));
        QVERIFY(open());
        QCOMPARE(backColor(panel("Panel3D1")), backColor(label("Label9")));
        QCOMPARE(find<GridBackgroundSelector>("SSPanel4")->gridBackgroundSetting(),
            QStringLiteral("Default"));
        env->host.colorAnswers.enqueue(colorFromNumber(255));
        item("mOTC")->trigger();
        QCOMPARE(label("Label6")->palette().color(QPalette::WindowText), colorFromNumber(255));
        env->host.answers << MsgAnswer::Yes;
        item("mOE")->trigger();
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(settings(SettingsFiles::BirthyearPanelColor), QStringLiteral("Default"));
        QCOMPARE(settings(SettingsFiles::BirthyearTextColor), QStringLiteral("255"));
        QCOMPARE(settings(SettingsFiles::BirthyearGridBackground), QStringLiteral("Default"));
    }

    // Without stored colours the panel is light grey and the texts black; a panel colour from
    // the dialog equal to the text colour is taken, as the panel only frames the texts.
    void designedColors()
    {
        QVERIFY(open());
        QCOMPARE(backColor(panel("Panel3D1")), colorFromNumber(0xC0C0C0));
        QCOMPARE(label("Label5")->palette().color(QPalette::WindowText), QColor(Qt::black));
        env->host.answers << MsgAnswer::Yes;
        env->host.colorAnswers.enqueue(QColor(Qt::black));
        item("mOCol")->trigger();
        QCOMPARE(backColor(panel("Panel3D1")), QColor(Qt::black));
        QCOMPARE(BdayTestSeam::colors(w).colorsDirty(), qint16(1));
    }
};

QTEST_MAIN(TestBday)
#include "tst_bday.moc"
