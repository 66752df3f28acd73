// Text the user types into the windows whose entries are saved in Windows-1252 files keeps only
// what the code page holds, as it is typed: after saving, the file holds exactly what the
// window showed, never a "?" for a character it could not keep. Of a text pasted or dropped
// into an entry, what the code page lacks is taken out first and the entry's length limit is
// counted after, so every character that fits is kept.
#include "Ansi.h"
#include "Controls.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "Pasting.h"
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

// Whether a step was taken; one that was not fails the case, saying why, and the helper that
// took it gives back nothing, on which the case stops.
bool stepTaken(const userInput::Outcome &step)
{
    if (!step)
        QTest::qFail(qPrintable(step.why), __FILE__, __LINE__);
    return bool(step);
}

void click(QWidget *window, const char *name)
{
    auto *button = control<QPushButton>(window, QString::fromLatin1(name));
    QVERIFY2(button->isVisible() && button->isEnabled(), name);
    VERIFY_STEP(userInput::mouseClick(button, Qt::LeftButton));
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
    return w && keepsFocus(w) ? w : nullptr;
}

// Pastes as the user does, with Ctrl+V on the box.
void pasteInto(QWidget *box, const QString &text)
{
    pasteWithKeys(box, text);
    settle();
}

// Drags a text in from another program and drops it at the end of a one-line box.
void dropInto(QLineEdit *box, const QString &text)
{
    dropText(box, QPoint(box->width() - 4, box->height() / 2), text);
    settle();
}

// Types into a box as a keyboard does; into a multi-line box a line break is the Enter key.
void typeLines(QWidget *box, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            VERIFY_STEP(userInput::keyClick(box, Qt::Key_Return));
        typeText(box, lines.at(i));
    }
    settle();
}

// What a box shows, one-line or multi-line.
QString shownText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    return plainTextOf(qobject_cast<QPlainTextEdit *>(box));
}

// Opens the to-do window and the editor of the grid's first item cell, all of its text
// selected; nullptr when it does not open.
QLineEdit *openItemCellEditor(ChromeWindow *w)
{
    auto *grid = control<QTableWidget>(w, "VSGd1");
    const QRect at = grid->visualRect(grid->model()->index(0, 1));
    if (!stepTaken(userInput::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center()))
        || !stepTaken(userInput::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at.center())))
        return nullptr;
    settle();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (editor)
        editor->selectAll();
    return editor;
}

// Opens the window of an entry and gives back the entry, with the focus, ready for typing (its
// text, if any, selected); nullptr when it does not open. The family names' window is modal:
// see pastedTextKeepsWhatFits.
QWidget *openEntry(Program &p, const QString &entry)
{
    if (entry.startsWith(QLatin1String("planner"))) {
        ChromeWindow *w = openForTyping(p, ToolbarButtons::DailyPlanner);
        if (!w)
            return nullptr;
        auto *box
            = control<QLineEdit>(w, entry.endsWith(QLatin1String("time")) ? "Text1_0" : "Text2_0");
        box->setFocus();
        box->selectAll();
        return box;
    }
    if (entry == QLatin1String("to-do item") || entry == QLatin1String("to-do grid cell")) {
        ChromeWindow *w = openForTyping(p, ToolbarButtons::ToDoList);
        if (!w)
            return nullptr;
        auto *box = control<QLineEdit>(w, "Text1_0");
        box->setFocus();
        if (entry == QLatin1String("to-do item"))
            return box;
        // An item is added first; its cell is then edited in the grid.
        typeText(box, QStringLiteral("Milk"));
        click(w, "Command1_2");
        return openItemCellEditor(w);
    }
    if (entry == QLatin1String("calendar line")) {
        ChromeWindow *w = openForTyping(p, ToolbarButtons::CalendarMaker);
        if (!w)
            return nullptr;
        auto *box = control<QLineEdit>(w, "Text1_0");
        box->setFocus();
        return box;
    }
    ChromeWindow *w = openForTyping(p, ToolbarButtons::BirthyearInformation);
    if (!w)
        return nullptr;
    auto *year = control<QComboBox>(w, "Combo1");
    year->setFocus();
    year->lineEdit()->selectAll();
    typeText(year->lineEdit(), QStringLiteral("1950"));
    settle();
    click(w, "Command6");
    click(w, "Command2");
    auto *box = control<QPlainTextEdit>(w, "Text1");
    box->setFocus();
    // The year's text is replaced: all of it selected first.
    if (!stepTaken(userInput::keyClick(box, Qt::Key_A, Qt::ControlModifier)))
        return nullptr;
    return box;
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
                VERIFY_STEP(
                    userInput::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center()));
                VERIFY_STEP(
                    userInput::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at.center()));
                settle();
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(editor);
                editor->selectAll();
                typeText(editor, Typed);
                shown = editor->text();
                VERIFY_STEP(userInput::keyClick(editor, Qt::Key_Return));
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
            VERIFY_STEP(
                userInput::keyClick(control<QWidget>(w, "Text1"), Qt::Key_A, Qt::ControlModifier));
            typeInto(w, "Text1", Typed);
            shown = control<QPlainTextEdit>(w, "Text1")->toPlainText();
            click(w, "Command4");
        } else {
            const auto modal = runOpeningModal(
                [&] {
                    VERIFY_STEP(clickButton(topToolbar(p.main), ToolbarButtons::FamilyNamesEntry));
                },
                [&](QWidget *names) {
                    QVERIFY(keepsFocus(names));
                    typeInto(names, "Text1_0", Typed);
                    shown = control<QLineEdit>(names, "Text1_0")->text();
                    for (int i = 1; i < 18; ++i)
                        typeInto(names, qPrintable(QStringLiteral("Text1_%1").arg(i)), "A");
                    click(names, "Command1");
                });
            QVERIFY(modal);
            QVERIFY2(modal->closeBoxFailed.isEmpty(), qPrintable(modal->closeBoxFailed));
        }
        QCOMPARE(shown, kept);
        // What the program wrote, read as the program reads its files.
        const QByteArray bytes = p.env.readFile(file);
        QVERIFY2(bytes.contains(toAnsi(kept)), bytes.left(200).constData());
        QVERIFY(fromAnsi(toAnsi(kept)) == kept);
        QVERIFY(!p.host.sounds.isEmpty()); // the refused characters were told by a beep
    }

    // A text pasted or dropped into an entry keeps every character the code page holds that
    // fits the entry's limit, from the start of the insertion: the other characters are taken
    // out first (with a beep), and the limit is counted after. The limits: the to-do entry box
    // and the grid's item cell 25 characters, a planner time 8 and a planner text 45, a
    // birth-year text 500 (a line break counts as two), a family name 8; a calendar line has
    // no limit of its own.
    void pastedTextKeepsWhatFits_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        const QString a40(40, QLatin1Char('a'));
        const QString a490(490, QLatin1Char('a'));
        QTest::newRow("to-do item: Greek, an emoji and Chinese before words")
            << "to-do item"
            << "Task one " << Mixed << false << "Task one    pasted" << 1;
        QTest::newRow("to-do item: twenty Greek letters before words")
            << "to-do item"
            << "AB" << Greek20 + QStringLiteral(" xyz") << false << "AB xyz" << 1;
        QTest::newRow("to-do item: an emoji goes whole")
            << "to-do item"
            << "Milk" << QStringLiteral(" \U0001F95B and eggs") << false << "Milk  and eggs" << 1;
        QTest::newRow("to-do item: nothing the code page holds")
            << "to-do item"
            << "Milk" << Greek20 + QStringLiteral("\U0001F600") << false << "Milk" << 1;
        QTest::newRow("to-do item: fits exactly")
            << "to-do item"
            << "Task one " << Omega + QStringLiteral("0123456789abcdef") << false
            << "Task one 0123456789abcdef" << 1;
        QTest::newRow("to-do item: dropped")
            << "to-do item"
            << "Task one " << Mixed << true << "Task one    pasted" << 1;
        QTest::newRow("to-do grid cell: Greek, an emoji and Chinese before words")
            << "to-do grid cell"
            << "Task one " << Mixed << false << "Task one    pasted" << 1;
        QTest::newRow("to-do grid cell: twenty Greek letters before words")
            << "to-do grid cell"
            << "AB" << Greek20 + QStringLiteral(" xyz") << false << "AB xyz" << 1;
        QTest::newRow("planner time: fits exactly")
            << "planner time"
            << "9:" << Omega + QStringLiteral("30 am\U0001F600!") << false << "9:30 am!" << 1;
        QTest::newRow("planner time: past the limit")
            << "planner time"
            << "12:" << Omega + QStringLiteral("30 PM and on") << false << "12:30 PM" << 1;
        QTest::newRow("planner text: twenty Greek letters before words")
            << "planner text" << a40 << Greek20 + QStringLiteral(" xyz") << false
            << a40 + QStringLiteral(" xyz") << 1;
        QTest::newRow("planner text: past the limit")
            << "planner text"
            << "Lunch with Sam"
            << Omega + QStringLiteral(" at the Italian place on the corner of Main Street") << false
            << "Lunch with Sam at the Italian place on the co" << 1;
        QTest::newRow("calendar line: Greek, an emoji and Chinese before words")
            << "calendar line"
            << "Task one " << Mixed << false << "Task one    pasted" << 1;
        QTest::newRow("calendar line: a long paste")
            << "calendar line"
            << "AB" << Greek20 + QString(300, QLatin1Char('x')) << false
            << QStringLiteral("AB") + QString(300, QLatin1Char('x')) << 1;
        QTest::newRow("birth-year text: Greek, an emoji and Chinese before words")
            << "birth-year text"
            << "Line one\n"
            << Mixed << false << "Line one\n   pasted" << 1;
        QTest::newRow("birth-year text: past the limit, a line break counting two")
            << "birth-year text" << a490 << Greek20 + QStringLiteral("\n0123456789") << false
            << a490 + QStringLiteral("\n01234567") << 2;
        QTest::newRow("family name: past the limit")
            << "family name"
            << "Jo" << Omega + QStringLiteral("hn Smith") << false << "John Smi" << 1;
    }
    void pastedTextKeepsWhatFits()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(bool, dropped);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        Program &p = program();
        QString shown;
        QStringList sounds;
        const auto insertInto = [&](QWidget *box) {
            typeLines(box, typed);
            const qsizetype before = p.host.sounds.size();
            if (dropped)
                dropInto(qobject_cast<QLineEdit *>(box), pasted);
            else
                pasteInto(box, pasted);
            shown = shownText(box);
            sounds = p.host.sounds.mid(before);
        };
        if (entry == QLatin1String("family name")) {
            const auto modal = runOpeningModal(
                [&] {
                    VERIFY_STEP(clickButton(topToolbar(p.main), ToolbarButtons::FamilyNamesEntry));
                },
                [&](QWidget *names) {
                    QVERIFY(keepsFocus(names));
                    auto *box = control<QLineEdit>(names, "Text1_0");
                    box->setFocus();
                    box->selectAll();
                    insertInto(box);
                });
            QVERIFY(modal);
            QVERIFY2(modal->closeBoxFailed.isEmpty(), qPrintable(modal->closeBoxFailed));
        } else {
            QWidget *box = openEntry(p, entry);
            QVERIFY(box);
            insertInto(box);
            if (entry == QLatin1String("to-do grid cell")) {
                // The cell takes what its editor kept.
                auto *grid = control<QTableWidget>(box->window(), "VSGd1");
                VERIFY_STEP(userInput::keyClick(box, Qt::Key_Return));
                settle();
                QCOMPARE(grid->model()->index(0, 1).data().toString(), kept);
            }
        }
        QCOMPARE(shown, kept);
        QCOMPARE(sounds, QStringList(beeps, QStringLiteral("<beep>")));
    }

    // An item stored as wide as its field (25 characters) is shown whole in the to-do grid and
    // in the editor of its cell; a paste at its end adds nothing, and it stays whole.
    void storedItemShownWhole()
    {
        const QString item = QStringLiteral("Repaint the garden fences");
        QCOMPARE(item.size(), 25);
        QByteArray file = '"' + item.toLatin1() + "\"\r\n\"\"\r\n\"\"\r\n";
        for (int row = 1; row < 500; ++row)
            file += "\"\"\r\n\"\"\r\n\"\"\r\n";
        Program &p = program();
        p.env.writeFile(QStringLiteral("TODOActv.FIL"), file);
        ChromeWindow *w = openForTyping(p, ToolbarButtons::ToDoList);
        QVERIFY(w);
        auto *grid = control<QTableWidget>(w, "VSGd1");
        QCOMPARE(grid->model()->index(0, 1).data().toString(), item);
        QLineEdit *editor = openItemCellEditor(w);
        QVERIFY(editor);
        QCOMPARE(editor->text(), item);
        editor->end(false);
        pasteInto(editor, Omega + QStringLiteral(" today"));
        QCOMPARE(editor->text(), item);
        VERIFY_STEP(userInput::keyClick(editor, Qt::Key_Return));
        settle();
        QCOMPARE(grid->model()->index(0, 1).data().toString(), item);
    }
};

QTEST_MAIN(TestCodePage)
#include "tst_codepage.moc"
