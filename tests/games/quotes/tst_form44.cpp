// The famous quotes window: its start state, a quote rebuilt by dragging and by clicking, Word
// Entry at the keyboard, the hall of fame kept across a restart, the display options, the board
// colours, the sound and help commands and closing.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FailingWrites.h"
#include "FakeHost.h"
#include "Form44.h"
#include "Form44Fixture.h"
#include "Form44TestSeam.h"
#include "Found.h"
#include "HallOfFame.h"
#include "Legibility.h"
#include "OnScreen.h"
#include "Panel3D.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace onscreen;

class TestForm44 : public QObject, private Form44Fixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every text of the window reads on its coloured boards and panels, the directions on the
    // green board included, in One Panel and in Two Panels, and after a panel colour is chosen.
    void textsReadOnTheirPanels()
    {
        QVERIFY(open());
        QVERIFY2(legibility::illegibleTexts(w).isEmpty(),
            qPrintable(legibility::illegibleTexts(w).join(QStringLiteral("; "))));
        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        QVERIFY(word(66)->isVisible());
        QVERIFY2(legibility::illegibleTexts(w).isEmpty(),
            qPrintable(legibility::illegibleTexts(w).join(QStringLiteral("; "))));
        env->host.answers.enqueue(MsgAnswer::Yes);
        env->host.colorAnswers.enqueue(QColor(0, 0, 128));
        command(QStringLiteral("mOPLow"))->trigger();
        settle();
        QCOMPARE(backColor(control<Panel3D>(w, "Panel3D2")), QColor(0, 0, 128));
        QVERIFY2(legibility::illegibleTexts(w).isEmpty(),
            qPrintable(legibility::illegibleTexts(w).join(QStringLiteral("; "))));
    }

    // After loading: One Panel, three words a box, Drag, timer off, quotes in order; Start has
    // the focus, Check is off, the directions stand on the board, the boards have their
    // fallback colours and the main window is hidden.
    void opensInItsStartState()
    {
        QVERIFY(open());
        QCOMPARE(w->windowTitle(), QStringLiteral("Famous Quotes"));
        QCOMPARE(
            ChromeTestSeam::statusText(w), QStringLiteral("Click Start to begin this activity"));
        QVERIFY(!Startfrm::instance()->isVisible());
        QCOMPARE(ActivityMode, qint16(1));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 2))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 1))->isChecked());
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 0))->isChecked());
        QVERIFY(command(QStringLiteral("mOOpt1"))->isChecked());
        QVERIFY(command(QStringLiteral("mOW3"))->isChecked());
        QVERIFY(command(QStringLiteral("mOEr"))->isVisible());
        QVERIFY(!command(QStringLiteral("mON"))->isVisible());
        QVERIFY(box(66)->isVisible());
        QCOMPARE(box(66)->text().split(QLatin1Char('\n')).first(),
            QStringLiteral("In this Panel You Click or Drag"));
        QCOMPARE(control<Panel3D>(w, "Panel3D23")->caption(),
            QStringLiteral("Drag And Drop\rMode Is Activated"));
        QCOMPARE(backColor(control<Panel3D>(w, "Panel3D1")), colorFromNumber(0x8000));
        QCOMPARE(backColor(control<Panel3D>(w, "Panel3D2")), colorFromNumber(0x808000));
        QVERIFY(!control<Panel3D>(w, "Panel3D20")->isVisible());
    }

    // One Panel by dragging: every box dragged to its place, a Check gives the result, the
    // report line and the Perf&Rp button; the report shows the line.
    void onePanelByDragging()
    {
        QVERIFY(open());
        click(control<QPushButton>(w, "Command1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Famous Quotes - Quote 1"));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command3"));
        int drags = 0;
        for (int i = 0; i < Form44TestSeam::boxCount(Form44TestSeam::game(w)); ++i) {
            if (box(i)->text() == Form44TestSeam::boxText(Form44TestSeam::game(w))[i])
                continue;
            QLabel *from = nullptr;
            for (int j = i + 1; j < Form44TestSeam::boxCount(Form44TestSeam::game(w)) && !from; ++j)
                if (box(j)->text() == Form44TestSeam::boxText(Form44TestSeam::game(w))[i])
                    from = box(j);
            drag(from, box(i));
            ++drags;
        }
        QCOMPARE(upperBoxesRead(), tableWords(1));
        QVERIFY(drags > 0);
        QCOMPARE(control<Panel3D>(w, "Panel3D13")->caption(), QString::number(drags));
        click(control<QPushButton>(w, "Command3"));
        QCOMPARE(control<Panel3D>(w, "Panel3D10")->caption(), QStringLiteral("Perfect!"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&Next"));
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QStringLiteral("Perf&Rp"));
        QCOMPARE(backColor(box(0)), colorFromNumber(QBColor(15)));
        click(control<QPushButton>(w, "Command3"));
        QVERIFY(control<Panel3D>(w, "Panel3D12")->isVisible());
        QVERIFY(!control<QPushButton>(w, "Command9")->isVisible());
        QCOMPARE(gridText("Grid1", 0, 1), QStringLiteral("No. of Moves"));
        QCOMPARE(gridText("Grid1", 1, 0), QStringLiteral("1"));
        QCOMPARE(gridText("Grid1", 1, 3), QStringLiteral("100%"));
        QCOMPARE(gridText("Grid1", 1, 4), QStringLiteral("Timer Not Used"));
        QCOMPARE(control<TableGrid>(w, "Grid1")->rows(), 14);
        click(control<QPushButton>(w, "Command4"));
        QVERIFY(!control<Panel3D>(w, "Panel3D12")->isVisible());
    }

    // Two Panels by clicks with the clock counting up: the quote completed enters the hall of
    // fame under the name asked for, and the entry is there after the program starts again.
    void twoPanelsHallOfFame()
    {
        QVERIFY(open());
        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        QCOMPARE(ActivityMode, qint16(0));
        QVERIFY(control<Panel3D>(w, "Panel3D20")->isVisible());
        QCOMPARE(control<Panel3D>(w, "Panel3D14")->caption(), QStringLiteral("Accuracy"));
        click(control<QRadioButton>(w, arrayName("Option3D3", 0)));
        QVERIFY(command(QStringLiteral("mOMClick"))->isChecked());
        click(control<QRadioButton>(w, arrayName("Option3D1", 1)));
        QVERIFY(command(QStringLiteral("mOT"))->isChecked());
        env->host.inputAnswers << QStringLiteral("0") << QStringLiteral("Grandpa Joe");
        click(control<QPushButton>(w, "Command1"));
        QCOMPARE(env->host.inputPrompts.size(), 1);
        QVERIFY(control<QTimer>(w, "Timer1")->isActive());
        holdClock();
        for (int i = 0; i < 65; ++i)
            tick();
        QCOMPARE(control<QLabel>(w, "Label7")->text(), QStringLiteral("1:05"));
        for (int i = 0; i < Form44TestSeam::boxCount(Form44TestSeam::game(w)); ++i) {
            const QString text = Form44TestSeam::boxText(Form44TestSeam::game(w))[i];
            QLabel *loose = showing(false, text);
            VERIFY_FOUND(loose, QStringLiteral("the loose word \"%1\"").arg(text));
            click(loose);
            click(box(i));
        }
        QCOMPARE(upperBoxesRead(), tableWords(1));
        QCOMPARE(control<Panel3D>(w, "Panel3D15")->shownText(), QStringLiteral("100%"));
        click(control<QPushButton>(w, "Command3"));
        QCOMPARE(control<Panel3D>(w, "Panel3D10")->caption(), QStringLiteral("Perfect!"));
        QCOMPARE(env->host.inputPrompts.size(), 2);
        QCOMPARE(env->host.inputPrompts[1],
            QStringLiteral("CONGRATULATIONS!\rYou have established yourself as a Hall of Fame "
                           "Inductee for this Quote and   Word Grouping.\r\rPlease enter your "
                           "name below (Up to 8 letters)."));
        QVERIFY(!control<QTimer>(w, "Timer1")->isActive());

        // The program starts again: the window is new, the file is read again.
        Form44::destroyInstance();
        Startfrm::destroyInstance();
        QVERIFY(open());
        command(QStringLiteral("mOOpt2"))->trigger();
        click(control<QPushButton>(w, "Command1"));
        click(control<QPushButton>(w, "Command1")); // End
        click(control<QPushButton>(w, "Command3"));
        QVERIFY(control<QPushButton>(w, "Command9")->isVisible());
        click(control<QPushButton>(w, "Command9"));
        QCOMPARE(control<Panel3D>(w, "Panel3D12")->caption(), QStringLiteral("Hall of Fame"));
        QCOMPARE(control<QPushButton>(w, "Command9")->text(), QStringLiteral("&View Perf. Report"));
        QVERIFY(control<QPushButton>(w, "Command10")->isVisible());
        QCOMPARE(gridText("Grid1", 0, 2), QStringLiteral("Name"));
        QCOMPARE(gridText("Grid1", 1, 0), QStringLiteral("1"));
        QCOMPARE(gridText("Grid1", 1, 1), QStringLiteral("3"));
        QCOMPARE(gridText("Grid1", 1, 2), QStringLiteral("GRANDPA "));
        QCOMPARE(gridText("Grid1", 1, 3), QStringLiteral("100%"));
        QCOMPARE(gridText("Grid1", 1, 4), QStringLiteral("1:05"));
        QCOMPARE(control<TableGrid>(w, "Grid1")->rows(), 43);
    }

    // A screen reader reads the report's table by the caption of its panel: "Performance
    // Report", and "Hall of Fame" while the panel shows the hall of fame.
    void reportTableIsNamedByItsCaption()
    {
        QVERIFY(open());
        press(QStringLiteral("mOOpt2"));
        click(button("Command1"));
        click(button("Command1")); // End
        click(button("Command3")); // Perf&Rp
        QVERIFY(panel("Panel3D12")->isVisible());
        QAccessibleInterface *table
            = QAccessible::queryAccessibleInterface(find<TableGrid>("Grid1"));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(!table->state().invisible);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Performance Report"));
        click(button("Command9"));
        QCOMPARE(panel("Panel3D12")->caption(), QStringLiteral("Hall of Fame"));
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Hall of Fame"));
        click(button("Command9"));
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Performance Report"));
    }

    // Closing the performance report gives the focus back to Perf&Rp, the button that opened it,
    // however the report was opened (the button, its menu item) and closed (Close, Esc, the
    // menu item), in every mode and with the hall of fame on show.
    void reportCloseFocusesItsButton_data()
    {
        QTest::addColumn<QString>("mode"); // the mode menu item, empty for One Panel
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("hallOfFame");
        QTest::addColumn<QString>("closer");
        QTest::newRow("One Panel, Perf&Rp, Close")
            << QString() << "Command3" << false << "Command4";
        QTest::newRow("Two Panels, menu item, Esc") << "mOOpt2"
                                                    << "mORep" << false << "Esc";
        QTest::newRow("Two Panels, hall of fame, Close") << "mOOpt2"
                                                         << "Command3" << true << "Command4";
        QTest::newRow("Word Entry, Perf&Rp, Close") << "mOOpt3All"
                                                    << "Command3" << false << "Command4";
        QTest::newRow("One Panel, Perf&Rp, menu item")
            << QString() << "Command3" << false << "mORep";
    }
    void reportCloseFocusesItsButton()
    {
        QFETCH(QString, mode);
        QFETCH(QString, opener);
        QFETCH(bool, hallOfFame);
        QFETCH(QString, closer);
        QVERIFY(open());
        if (!mode.isEmpty())
            press(mode);
        click(button("Command1"));
        click(button("Command1")); // End
        QPushButton *report = button("Command3");
        QCOMPARE(report->text(), QStringLiteral("Perf&Rp"));
        if (opener.startsWith(QLatin1String("Command")))
            click(button(qPrintable(opener)));
        else
            press(opener);
        QVERIFY(panel("Panel3D12")->isVisible());
        QCOMPARE(QApplication::focusWidget(), button("Command4"));
        if (hallOfFame) {
            click(button("Command9"));
            QCOMPARE(panel("Panel3D12")->caption(), QStringLiteral("Hall of Fame"));
        }
        if (closer == QLatin1String("Esc"))
            pressEscape();
        else if (closer.startsWith(QLatin1String("m")))
            press(closer);
        else
            click(button(qPrintable(closer)));
        QVERIFY(!panel("Panel3D12")->isVisible());
        QCOMPARE(QApplication::focusWidget(), report);
    }

    // A disk that fills part-way through "Delete All Entries" leaves the hall of fame whole:
    // every entry deleted, or (told to the user) none, never some of them.
    void deleteAllIsAllOrNothing_data()
    {
        QTest::addColumn<double>("room"); // in file sizes
        QTest::addColumn<bool>("deleted");
        QTest::newRow("room for half the file") << 0.5 << false;
        QTest::newRow("room for one and a half files") << 1.5 << true;
    }
    void deleteAllIsAllOrNothing()
    {
        QFETCH(double, room);
        QFETCH(bool, deleted);
        const auto record = [](const QString &text) {
            return HallOfFame::encode(text).leftJustified(HallOfFame::RecordLength, '\0');
        };
        QByteArray before;
        QByteArray empty;
        for (int r = 1; r <= HallOfFame::RecordCount; ++r) {
            before += record(QStringLiteral("P%1#90 1:05").arg(r));
            empty += record(HallOfFame::EmptyRecord);
        }
        env->writeFile(QLatin1String(HallOfFame::FileName), before);
        QVERIFY(open());
        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        click(control<QPushButton>(w, "Command1"));
        click(control<QPushButton>(w, "Command1")); // End
        click(control<QPushButton>(w, "Command3"));
        click(control<QPushButton>(w, "Command9"));
        QCOMPARE(control<TableGrid>(w, "Grid1")->rows(), HallOfFame::RecordCount + 1);
        const int boxesBefore = env->host.boxes.size();
        {
            FailingWrites guard(qint64(room * before.size()), FailingWrites::AcrossSaves);
            env->host.answers << MsgAnswer::Yes;
            click(control<QPushButton>(w, "Command10"));
        }
        QCOMPARE(env->readFile(QLatin1String(HallOfFame::FileName)), deleted ? empty : before);
        QCOMPARE(env->host.boxes.size(), boxesBefore + (deleted ? 1 : 2));
        if (!deleted)
            QCOMPARE(env->host.lastText(),
                QStringLiteral("The Hall of Fame file \"QuotHof.Fil\" cannot be written."));
    }

    // Word Entry at the keyboard: the length option enters the mode, the keys type into the
    // light cyan box and move on, and a completed quote gives its result.
    void wordEntryAtTheKeyboard()
    {
        QVERIFY(open());
        command(QStringLiteral("mOOpt3All"))->trigger();
        settle();
        QCOMPARE(ActivityMode, qint16(3));
        QVERIFY(command(QStringLiteral("mOOpt3All"))->isChecked());
        QCOMPARE(control<Panel3D>(w, "Panel3D23")->caption(),
            QStringLiteral("Word Entry Option\rAll Words"));
        QVERIFY(!control<QGroupBox>(w, "Frame3D2")->isEnabled());
        QVERIFY(!control<QRadioButton>(w, arrayName("Option3D3", 0))->isChecked()
            && !control<QRadioButton>(w, arrayName("Option3D3", 1))->isChecked());
        click(control<QPushButton>(w, "Command1"));
        QVERIFY(control<Panel3D>(w, "Panel3D6")->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, arrayName("Command13", 0)));
        QCOMPARE(control<QPushButton>(w, "Command16")->text(), QStringLiteral(" <-- &Word"));
        // All Words: each of quote 1's 28 words is a box to type.
        QCOMPARE(control<Panel3D>(w, "Panel3D13")->caption(), QStringLiteral("28"));
        for (int i = 0; i < Form44TestSeam::boxCount(Form44TestSeam::game(w)); ++i) {
            QCOMPARE(backColor(box(i)), colorFromNumber(QBColor(11)));
            const QString text = Form44TestSeam::boxText(Form44TestSeam::game(w))[i].toUpper();
            for (const QChar c : text) {
                QWidget *focused = QApplication::focusWidget();
                QVERIFY(focused);
                if (c == QLatin1Char(':'))
                    QTest::keyClick(focused, Qt::Key_Colon, Qt::ShiftModifier);
                else
                    QTest::keyClick(focused, c.toLatin1());
            }
            settle();
            QCOMPARE(box(i)->text(), text);
        }
        click(control<QPushButton>(w, "Command3"));
        QCOMPARE(control<Panel3D>(w, "Panel3D10")->caption(), QStringLiteral("Perfect!"));
        QVERIFY(!control<Panel3D>(w, "Panel3D6")->isVisible());
        QCOMPARE(control<Panel3D>(w, "Panel3D11")->caption(), QStringLiteral("# Entries"));
        // Typing once the quote is over changes nothing.
        QTest::mouseClick(control<QPushButton>(w, arrayName("Command13", 0)), Qt::LeftButton);
        QCOMPARE(box(0)->text(), tableWords(1).section(QLatin1Char(' '), 0, 0).toUpper());
    }

    // Word Entry's Start button: typing on it after a Check that found errors asks for
    // Continue; after an End with entry errors, going to it from the report closes the report
    // and brings the keys back.
    void wordEntryStartButtonSteps()
    {
        QVERIFY(open());
        command(QStringLiteral("mOOpt3All"))->trigger();
        settle();
        click(control<QPushButton>(w, "Command1"));
        // A wrong word in the first box.
        const QString correct = Form44TestSeam::boxText(Form44TestSeam::game(w))[0].toUpper();
        for (const QChar c : correct)
            QTest::keyClick(QApplication::focusWidget(), c == QLatin1Char('X') ? 'y' : 'x');
        settle();
        click(control<QPushButton>(w, "Command3"));
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QStringLiteral("&Cont."));
        QVERIFY(!control<Panel3D>(w, "Panel3D6")->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        env->host.boxes.clear();
        QTest::keyClick(QApplication::focusWidget(), 'a');
        settle();
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Activity Directions"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Please Click Continue to Resume Activity"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QStringLiteral("&End"));

        click(control<QPushButton>(w, "Command3")); // Continue
        QVERIFY(control<Panel3D>(w, "Panel3D6")->isVisible());
        click(control<QPushButton>(w, "Command1")); // End, with the entry error
        QVERIFY(control<Panel3D>(w, "Panel3D7")->isVisible());
        click(control<QPushButton>(w, "Command18"));
        click(control<QPushButton>(w, "Command3")); // the report
        QVERIFY(control<Panel3D>(w, "Panel3D12")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D6")->isVisible());
        // Tab to the Start button.
        control<QPushButton>(w, "Command1")->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(!control<Panel3D>(w, "Panel3D12")->isVisible());
        QVERIFY(!command(QStringLiteral("mORep"))->isChecked());
        QVERIFY(control<Panel3D>(w, "Panel3D6")->isVisible());
        // Between quotes, typing on the button asks for nothing.
        env->host.boxes.clear();
        click(control<QPushButton>(w, "Command3"));
        control<QPushButton>(w, "Command1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control<QPushButton>(w, "Command1"), 'a');
        QVERIFY(env->host.boxes.isEmpty());
    }

    // The Word Entry length option is kept in the shared PrintFontColor while the window is
    // open; closing the window empties it and the other shared values the game borrows.
    void closingClearsTheSharedValues()
    {
        ThoughtMode = 1;
        WorkString = QStringLiteral("2");
        QVERIFY(open());
        command(QStringLiteral("mOOpt3A4"))->trigger();
        settle();
        QCOMPARE(PrintFontColor, QStringLiteral("4 Letters or Less"));
        click(control<QPushButton>(w, "Command2"));
        QVERIFY(!w->isVisible());
        QCOMPARE(PrintFontColor, QString());
        QCOMPARE(WorkString, QString());
        QCOMPARE(ThoughtMode, qint16(0));
        QCOMPARE(WorkValue, 0);
    }

    // Esc on the Start button while the drag panel shows hides the panel; with it gone Esc is
    // Exit again.
    void escapeOnStartHidesTheDragPanel()
    {
        QVERIFY(open());
        Panel3D *dragPanel = control<Panel3D>(w, "Panel3D27");
        dragPanel->show();
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(w, "Command1"));
        QTest::keyClick(control<QPushButton>(w, "Command1"), Qt::Key_Escape);
        settle();
        QVERIFY(!dragPanel->isVisible());
        QVERIFY(w->isVisible());
        QTest::keyClick(control<QPushButton>(w, "Command1"), Qt::Key_Escape);
        settle();
        QVERIFY(!w->isVisible());
    }

    // The display options: D. Opt. opens the panel over the boards; Select numbers the quote to
    // play; OK closes it, as does D. Opt. again; the menu item's mark follows.
    void displayOptions()
    {
        QVERIFY(open());
        click(control<QPushButton>(w, "Command5"));
        QVERIFY(control<Panel3D>(w, "Panel3D25")->isVisible());
        QVERIFY(command(QStringLiteral("mODOpt"))->isChecked());
        QVERIFY(!control<QPushButton>(w, "Command7")->isEnabled());
        click(control<QRadioButton>(w, arrayName("Option3D4", 2)));
        QVERIFY(control<QPushButton>(w, "Command7")->isEnabled());
        click(control<QPushButton>(w, "Command8"));
        QCOMPARE(control<Panel3D>(w, "Panel3D26")->caption(), QStringLiteral("42"));
        click(control<QPushButton>(w, "Command6"));
        QVERIFY(!control<Panel3D>(w, "Panel3D25")->isVisible());
        QVERIFY(!command(QStringLiteral("mODOpt"))->isChecked());
        QVERIFY(!control<QPushButton>(w, "Command3")->isEnabled());
        click(control<QPushButton>(w, "Command1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Famous Quotes - Quote 42"));
    }

    // Esc presses the Cancel button of the moment: the Display Option's OK while the panel
    // shows, the report's Close while it shows, Exit while a quote is played. A Start that hides
    // the panel leaves its OK the Cancel button, hidden: Esc then leaves nothing in the middle
    // of the quote.
    void escapeByState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QString>("start"); // Command1 after the key
        QTest::newRow("Display Option open") << "options" << true << "&Start";
        QTest::newRow("Start with the Display Option open") << "options, Start" << true << "&End";
        QTest::newRow("playing") << "playing" << false << "&End";
        QTest::newRow("report open") << "report" << true << "&Next";
    }
    void escapeByState()
    {
        QFETCH(QString, state);
        QFETCH(bool, stays);
        QFETCH(QString, start);
        QVERIFY(open());
        if (state.startsWith(QLatin1String("options")))
            click(control<QPushButton>(w, "Command5"));
        if (state != QLatin1String("options"))
            click(control<QPushButton>(w, "Command1"));
        if (state == QLatin1String("report")) {
            click(control<QPushButton>(w, "Command1")); // End
            click(control<QPushButton>(w, "Command3")); // Perf&Rp
            QVERIFY(control<Panel3D>(w, "Panel3D12")->isVisible());
        }
        pressEscape();
        QCOMPARE(w->isVisible(), stays);
        QVERIFY(!control<Panel3D>(w, "Panel3D25")->isVisible());
        QVERIFY(!control<Panel3D>(w, "Panel3D12")->isVisible());
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), start);
        if (state == QLatin1String("options"))
            QVERIFY(!command("mODOpt")->isChecked());
    }

    // In One Panel by clicks, a word placed in a box where it does not belong turns light red,
    // and the user sees it so while the wrong-answer sound plays.
    void wrongBoxIsSeenDuringTheSound()
    {
        QVERIFY(open());
        click(control<QRadioButton>(w, arrayName("Option3D3", 0))); // Click
        click(control<QPushButton>(w, "Command1"));
        const auto &right = Form44TestSeam::boxText(Form44TestSeam::game(w));
        const QString taken = box(0)->text();
        int target = 1;
        while (right[target] == taken)
            ++target;
        QVERIFY(target < Form44TestSeam::boxCount(Form44TestSeam::game(w)));
        click(box(0)); // the word taken up
        QImage duringSound;
        env->host.onSound = [&] {
            if (duringSound.isNull())
                duringSound = onScreen(w);
        };
        click(box(target)); // and put down where it does not belong
        env->host.onSound = nullptr;
        QCOMPARE(env->host.soundNames().size(), 1);
        QCOMPARE(box(target)->text(), taken);
        QCOMPARE(box(target)->palette().color(QPalette::WindowText), colorFromNumber(QBColor(12)));
        const QRect area = areaOf(w, box(target));
        QVERIFY2(duringSound.copy(area) == onScreen(w).copy(area), "the wrong word is not shown");
    }

    // The count and accuracy panels are read as what they show, with what they count as their
    // description: in Two Panels the accuracy figure over the bar (one move of quote 1's ten
    // boxes is 10%), in One Panel the number of errors.
    void readoutsReadWhatTheyShow()
    {
        QVERIFY(open());
        auto *count = control<Panel3D>(w, "Panel3D13");
        auto *score = control<Panel3D>(w, "Panel3D15");
        QCOMPARE(score->accessibleName(), QStringLiteral("0"));
        QCOMPARE(score->accessibleDescription(), QStringLiteral("Number of errors"));
        QCOMPARE(count->accessibleDescription(), QStringLiteral("Number of moves"));

        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        click(control<QRadioButton>(w, arrayName("Option3D3", 0))); // Click
        click(control<QPushButton>(w, "Command1"));
        QCOMPARE(score->accessibleName(), QStringLiteral("0%"));
        click(word(0)); // a loose word taken up: one move
        QCOMPARE(score->shownText(), QStringLiteral("10%"));
        QCOMPARE(score->accessibleName(), QStringLiteral("10%"));
        QCOMPARE(score->accessibleDescription(), QStringLiteral("Accuracy"));
        QCOMPARE(count->accessibleName(), QStringLiteral("1"));
        QCOMPARE(count->accessibleDescription(), QStringLiteral("Number of moves"));

        click(control<QPushButton>(w, "Command1")); // End
        command(QStringLiteral("mOOpt3All"))->trigger();
        settle();
        QCOMPARE(count->accessibleDescription(), QStringLiteral("Number of entries"));
        QCOMPARE(score->accessibleDescription(), QStringLiteral("Number of errors"));
    }

    // The menu marks: the Mode menu marks the placing mode chosen last, Show Errors loses its mark
    // when switched off, Perf&Rp opens the report with its item marked and Close takes the mark
    // off; D. Opt. marks its item and a Start that hides the panel leaves the mark; Word Entry
    // marks its length option alone and leaves the Mode menu as it was.
    void menuMarks()
    {
        const auto marked = [this](const char *name) { return command(name)->isChecked(); };
        QVERIFY(open());
        QVERIFY(marked("mOOpt1") && marked("mOMDrag") && !marked("mOMClick") && marked("mOEr"));
        click(control<QRadioButton>(w, arrayName("Option3D3", 0)));
        QVERIFY(marked("mOMClick") && !marked("mOMDrag"));
        command(QStringLiteral("mOEr"))->trigger();
        settle();
        QVERIFY(!marked("mOEr"));

        click(control<QPushButton>(w, "Command5"));
        QVERIFY(marked("mODOpt"));
        click(control<QPushButton>(w, "Command1")); // Start hides the panel
        QVERIFY(!control<Panel3D>(w, "Panel3D25")->isVisible());
        QVERIFY(marked("mODOpt"));
        click(control<QPushButton>(w, "Command1")); // End
        click(control<QPushButton>(w, "Command3"));
        QVERIFY(control<Panel3D>(w, "Panel3D12")->isVisible());
        QVERIFY(marked("mORep"));
        click(control<QPushButton>(w, "Command4"));
        QVERIFY(!marked("mORep"));
        click(control<QPushButton>(w, "Command5"));
        QVERIFY(control<Panel3D>(w, "Panel3D25")->isVisible());
        QVERIFY(!marked("mODOpt"));
        click(control<QPushButton>(w, "Command6"));
        QVERIFY(marked("mODOpt"));

        command(QStringLiteral("mOOpt3A35"))->trigger();
        settle();
        QVERIFY(marked("mOOpt3") && marked("mOOpt3A35") && !marked("mOOpt1"));
        auto *lengthsMenu = w->findChild<QMenu *>(QStringLiteral("mOOpt3Menu"));
        VERIFY_FOUND(lengthsMenu, "mOOpt3Menu");
        const QList<QAction *> lengths = lengthsMenu->actions();
        QCOMPARE(std::count_if(
                     lengths.begin(), lengths.end(), [](QAction *a) { return a->isChecked(); }),
            1);
        QVERIFY(marked("mOMClick") && !marked("mOMDrag"));
        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        QVERIFY(marked("mOOpt2") && !marked("mOOpt3") && !marked("mOOpt3A35"));
        QVERIFY(marked("mOMDrag") && !marked("mOMClick"));
    }

    // A board's colour question carries the question icon and leaves the status bar as it
    // was, before, during and after the question.
    void boardColorQuestion()
    {
        QVERIFY(open());
        const QString before = ChromeTestSeam::statusText(w);
        QString during;
        env->host.onMessageBox
            = [&](const MessageBoxSpec &) { during = ChromeTestSeam::statusText(w); };
        env->host.answers << MsgAnswer::Cancel;
        command(QStringLiteral("mOPUp"))->trigger();
        env->host.onMessageBox = nullptr;
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Question);
        QCOMPARE(during, before);
        QCOMPARE(ChromeTestSeam::statusText(w), before);
    }

    // A board colour changed and the window closed by its close box: the question is asked and
    // Yes stores both boards; the sound button keeps the panel mode; help opens topic 2020.
    void coloursSoundAndHelp()
    {
        // The sound settings window finds the shared mode word cleared; the mode comes back.
        QVERIFY(open());
        toolbarButton(topToolbar(w), ToolbarButtons::SoundInformation)->trigger();
        QCOMPARE(soundModes, QList<qint16> { 0 });
        QCOMPARE(ActivityMode, qint16(1));
        command(QStringLiteral("mOOpt2"))->trigger();
        settle();
        env->host.answers << MsgAnswer::Yes;
        env->host.colorAnswers << QColor(255, 0, 0);
        command(QStringLiteral("mOPUp"))->trigger();
        QCOMPARE(backColor(control<Panel3D>(w, "Panel3D1")), QColor(255, 0, 0));
        QVERIFY(control<Panel3D>(w, "Panel3D20")->isVisible());
        toolbarButton(sideToolbar(w), 5)->trigger();
        QVERIFY(env->host.helpTopics.contains(2020));
        env->host.answers << MsgAnswer::Yes;
        w->close();
        settle();
        QVERIFY(!w->isVisible());
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Colors?"));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::QuotesUpperPanelColor),
            QString::number(numberFromColor(QColor(255, 0, 0))));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::QuotesLowerPanelColor),
            QString::number(0x808000));
        QVERIFY(Startfrm::instance()->isVisible());
        QCOMPARE(ActivityMode, qint16(0));
    }
};

QTEST_MAIN(TestForm44)
#include "tst_form44.moc"
