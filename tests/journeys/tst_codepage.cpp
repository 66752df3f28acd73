// Text the user types into the windows whose entries are saved in Windows-1252 files keeps only
// what the code page holds, as it is typed: after saving, the file holds exactly what the
// window showed, never a "?" for a character it could not keep.
#include "Ansi.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

const QString Typed = QStringLiteral("Zo\u00EB \u03A9\u03BC\u03AD\u03B3\u03B1 \u6771\u4EAC "
                                     "\U0001F389 \u20AC5");
// What a box held to the code page keeps of it.
const QString Kept = QStringLiteral("Zo\u00EB    \u20AC5");

void click(QWidget *window, const char *name)
{
    auto *button = control<QPushButton>(window, QString::fromLatin1(name));
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void typeInto(QWidget *window, const char *name, const QString &text)
{
    auto *box = control<QWidget>(window, QString::fromLatin1(name));
    QVERIFY2(box->isVisible() && box->isEnabled(), name);
    box->setFocus();
    typeText(box, text);
    settle();
}

// Opens a window from the main window, ready for typed keys; nullptr when it is not.
ChromeWindow *openForTyping(Program &p, int code)
{
    ChromeWindow *w = openFromMain(p, code);
    return w && takesKeys(w) ? w : nullptr;
}

} // namespace

class TestCodePage : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Each entry, typed into, saved by the window's own command: the file holds what the
    // window kept, character for character.
    void typedTextIsSavedAsShown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kept");
        QTest::newRow("planner row") << "planner row"
                                     << " 2007.Cal" << Kept;
        QTest::newRow("to-do item and item name") << "to-do item"
                                                  << "TODOActv.FIL" << Kept;
        QTest::newRow("to-do item name") << "to-do item"
                                         << "TODONAME.FIL" << Kept;
        QTest::newRow("to-do grid editor") << "to-do grid"
                                           << "TODOActv.FIL" << Kept;
        QTest::newRow("calendar maker entry") << "calendar entry"
                                              << "200706.Fil" << Kept;
        QTest::newRow("birth-year text") << "birth-year text"
                                         << "Bhday1.FIL" << Kept;
        // A family name holds 8 characters.
        QTest::newRow("family name") << "family name"
                                     << "FNames.Fil" << Kept.left(8);
    }
    void typedTextIsSavedAsShown()
    {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QFETCH(QString, kept);
        Program &p = program();
        QString shown;
        if (entry == QLatin1String("planner row")) {
            ChromeWindow *w = openForTyping(p, ToolbarButtons::DailyPlanner);
            QVERIFY(w);
            typeInto(w, "Text2_0", Typed);
            shown = control<QLineEdit>(w, "Text2_0")->text();
            click(w, "Command1");
        } else if (entry == QLatin1String("to-do item") || entry == QLatin1String("to-do grid")) {
            ChromeWindow *w = openForTyping(p, ToolbarButtons::ToDoList);
            QVERIFY(w);
            const bool inGrid = entry == QLatin1String("to-do grid");
            typeInto(w, "Text1_0", inGrid ? QStringLiteral("Milk") : Typed);
            shown = control<QLineEdit>(w, "Text1_0")->text();
            click(w, "Command1_2");
            if (inGrid) {
                // The item's cell, edited in the grid.
                auto *grid = control<QTableWidget>(w, "VSGd1");
                const QModelIndex cell = grid->model()->index(0, 1);
                QVERIFY(cell.isValid());
                const QRect at = grid->visualRect(cell);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center());
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at.center());
                settle();
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(editor);
                editor->selectAll();
                typeText(editor, Typed);
                shown = editor->text();
                QTest::keyClick(editor, Qt::Key_Return);
                settle();
                QCOMPARE(grid->model()->index(0, 1).data().toString(), shown);
            }
            click(w, "Command1_5");
        } else if (entry == QLatin1String("calendar entry")) {
            ChromeWindow *w = openForTyping(p, ToolbarButtons::CalendarMaker);
            QVERIFY(w);
            typeInto(w, "Text1_0", Typed);
            shown = control<QLineEdit>(w, "Text1_0")->text();
            click(w, "Command2");
        } else if (entry == QLatin1String("birth-year text")) {
            ChromeWindow *w = openForTyping(p, ToolbarButtons::BirthyearInformation);
            QVERIFY(w);
            auto *year = control<QComboBox>(w, "Combo1");
            year->setFocus();
            year->lineEdit()->selectAll();
            typeText(year->lineEdit(), QStringLiteral("1950"));
            settle();
            click(w, "Command6");
            click(w, "Command2");
            // The year's text is replaced: all of it selected first.
            QTest::keyClick(control<QWidget>(w, "Text1"), Qt::Key_A, Qt::ControlModifier);
            typeInto(w, "Text1", Typed);
            shown = control<QPlainTextEdit>(w, "Text1")->toPlainText();
            click(w, "Command4");
        } else {
            const auto modal = runOpeningModal(
                [&] { QVERIFY(clickButton(topToolbar(p.main), ToolbarButtons::FamilyNamesEntry)); },
                [&](QWidget *names) {
                    QVERIFY(takesKeys(names));
                    typeInto(names, "Text1_0", Typed);
                    shown = control<QLineEdit>(names, "Text1_0")->text();
                    for (int i = 1; i < 18; ++i)
                        typeInto(names, qPrintable(QStringLiteral("Text1_%1").arg(i)), "A");
                    click(names, "Command1");
                });
            QVERIFY(modal);
        }
        QCOMPARE(shown, kept);
        // What the program wrote, read as the program reads its files.
        const QByteArray bytes = p.env.readFile(file);
        QVERIFY2(bytes.contains(toAnsi(kept)), bytes.left(200).constData());
        QVERIFY(fromAnsi(toAnsi(kept)) == kept);
        QVERIFY(!p.host.sounds.isEmpty()); // the refused characters were told by a beep
    }
};

QTEST_MAIN(TestCodePage)
#include "tst_codepage.moc"
