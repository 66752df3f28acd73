// The platform's key handling in every window: Enter presses the focused button, an access key
// always acts (a control of the window first, the one nearest the focus, then the menu bar), the
// Esc that ends the menu bar's keyboard mode does only that, and a text box held to the
// Windows-1252 code page refuses what the code page cannot hold.
#include "ControlEvents.h"
#include "Controls.h"
#include "FakeHost.h"
#include "Panel3D.h"
#include "WindowSteps.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace pastimo;

namespace {

// A window like the program's: a menu bar with "&Veskel" and "&Options", a button "&View" on
// the surface, and a panel with "&OK" and "&Increase" and a text box.
struct Window
{
    std::unique_ptr<QMainWindow> top = std::make_unique<QMainWindow>();
    QWidget *face = new QWidget;
    QMenuBar *bar = top->menuBar();
    QMenu *veskel = makeMenu(bar, QStringLiteral("mT"), QStringLiteral("&Veskel"));
    QMenu *options = makeMenu(bar, QStringLiteral("mO"), QStringLiteral("&Options"));
    QPushButton *view = makeButton(QStringLiteral("Command2"), face, { 0, 0, 1200, 450 }, "&View");
    QWidget *panel = makePanel(QStringLiteral("Panel3D23"), face, { 2000, 0, 3000, 3000 });
    QPushButton *ok = makeButton(QStringLiteral("Command7"), panel, { 100, 100, 1200, 450 }, "&OK");
    QPushButton *increase
        = makeButton(QStringLiteral("Command8"), panel, { 100, 700, 1200, 450 }, "&Increase");
    QLineEdit *text = makeTextBox(QStringLiteral("Text1"), panel, { 100, 1300, 2000, 300 });
    QPushButton *other
        = makeButton(QStringLiteral("Command9"), face, { 0, 1000, 1200, 450 }, "&Increase more");

    Window()
    {
        makeMenuItem(veskel, QStringLiteral("mTP"), QStringLiteral("&The Daily Planner"));
        makeMenuItem(options, QStringLiteral("mOE"), QStringLiteral("E&xit"));
        top->setCentralWidget(face);
        top->resize(500, 300);
    }
    bool showActive()
    {
        top->show();
        top->activateWindow();
        return QTest::qWaitForWindowActive(top.get());
    }
};

void typeAlt(QWidget *target, Qt::Key key)
{
    QTest::keyClick(target, key, Qt::AltModifier);
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    // Enter presses the button that has the focus, in a window and in a dialog (there rather
    // than the dialog's default button); Enter in a text box presses nothing in a window; a
    // window's or a control's own Enter step that takes the key keeps it.
    void enterPressesTheFocusedButton()
    {
        Window w;
        QVERIFY(w.showActive());
        QSignalSpy viewed(w.view, &QPushButton::clicked);
        QSignalSpy oked(w.ok, &QPushButton::clicked);
        w.view->setFocus();
        QTest::keyClick(w.view, Qt::Key_Return);
        QCOMPARE(viewed.size(), 1);
        QTest::keyClick(w.view, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(viewed.size(), 2);
        w.text->setFocus();
        QTest::keyClick(w.text, Qt::Key_Return);
        QCOMPARE(viewed.size() + oked.size(), 2);

        // The control's own KeyPress takes Enter: the button is not pressed.
        onKeyPress(w.ok, [](int &keyAscii) {
            if (keyAscii == 13)
                keyAscii = 0;
        });
        w.ok->setFocus();
        QTest::keyClick(w.ok, Qt::Key_Return);
        QCOMPARE(oked.size(), 0);
        // Nor when the window's own key step takes it.
        onWindowKeyPress(w.top.get(), [](int &keyAscii) {
            if (keyAscii == 13)
                keyAscii = 0;
        });
        w.view->setFocus();
        QTest::keyClick(w.view, Qt::Key_Return);
        QCOMPARE(viewed.size(), 2);

        // A disabled button cannot be pressed.
        QDialog dialog;
        QPushButton *save = makeButton(QStringLiteral("Command1"), &dialog, { 0, 0, 1200, 450 });
        QPushButton *exit = makeButton(QStringLiteral("Command2"), &dialog, { 0, 600, 1200, 450 });
        save->setDefault(true);
        QSignalSpy saved(save, &QPushButton::clicked);
        QSignalSpy exited(exit, &QPushButton::clicked);
        dialog.show();
        exit->setFocus();
        QTest::keyClick(exit, Qt::Key_Return);
        QCOMPARE(exited.size(), 1);
        QCOMPARE(saved.size(), 0);
    }

    // An access key always acts: a button of the window that has it is pressed, also when a
    // menu of the menu bar has the same key (the reminder's "&View" and "&Veskel"); among
    // buttons with the same key the one in the panel with the focus (the Word Help Option
    // panel's "&OK" and "&Options"); a key only a menu has opens that menu; a key of a hidden or
    // disabled button leaves it to the menu.
    void accessKeysAlwaysAct()
    {
        Window w;
        QVERIFY(w.showActive());
        QSignalSpy viewPressed(w.view, &QPushButton::pressed);
        QSignalSpy okPressed(w.ok, &QPushButton::pressed);
        QSignalSpy increasePressed(w.increase, &QPushButton::pressed);
        QSignalSpy otherPressed(w.other, &QPushButton::pressed);
        QSignalSpy viewClicked(w.view, &QPushButton::clicked);

        w.text->setFocus();
        typeAlt(w.text, Qt::Key_V);
        QCOMPARE(viewPressed.size(), 1);
        QVERIFY(!w.veskel->isVisible());
        // Shown down for a moment, then clicked once.
        QVERIFY(w.view->isDown());
        QCOMPARE(viewClicked.size(), 0);
        endAccessKeyPresses();
        QVERIFY(!w.view->isDown());
        QCOMPARE(viewClicked.size(), 1);
        QCOMPARE(viewPressed.size(), 1);

        typeAlt(w.text, Qt::Key_O);
        QCOMPARE(okPressed.size(), 1);
        QVERIFY(!w.options->isVisible());

        // The same key on two buttons: the focus's panel first, then the next in the tab order.
        typeAlt(w.text, Qt::Key_I);
        QCOMPARE(increasePressed.size(), 1);
        QCOMPARE(otherPressed.size(), 0);
        endAccessKeyPresses();
        QVERIFY(!w.increase->isDown()); // the press ends in its click
        w.view->setFocus();
        typeAlt(w.view, Qt::Key_I);
        QCOMPARE(increasePressed.size() + otherPressed.size(), 2);

        // Without an answering control the menu bar has the key.
        w.panel->hide();
        w.view->setFocus();
        typeAlt(w.view, Qt::Key_O);
        QTRY_VERIFY(w.options->isVisible());
        w.options->hide();
        w.view->setEnabled(false);
        typeAlt(w.top->focusWidget() ? w.top->focusWidget() : w.top.get(), Qt::Key_V);
        QTRY_VERIFY(w.veskel->isVisible());
        w.veskel->hide();
        QCOMPARE(viewPressed.size(), 1);
        endAccessKeyPresses();
        QVERIFY(!w.ok->isDown() && !w.increase->isDown() && !w.other->isDown());
    }

    // A label's access key gives the focus to the control it names; a frame's to its selected
    // option.
    void accessKeysOfLabelsAndFrames()
    {
        Window w;
        QLabel *label
            = makeLabel(QStringLiteral("Label1"), w.face, { 0, 2000, 1000, 300 }, "&Name:");
        QLineEdit *name = makeTextBox(QStringLiteral("Text2"), w.face, { 1000, 2000, 1000, 300 });
        label->setBuddy(name);
        QGroupBox *frame = makeFrame(QStringLiteral("Frame1"), w.face, { 0, 2500, 2000, 1500 },
            QStringLiteral("Puzzle &Level"));
        QRadioButton *one
            = makeOption(QStringLiteral("Option3D2_0"), frame, { 100, 300, 900, 300 });
        QRadioButton *two
            = makeOption(QStringLiteral("Option3D2_1"), frame, { 1000, 300, 900, 300 });
        two->setChecked(true);
        QVERIFY(w.showActive());
        w.view->setFocus();
        typeAlt(w.view, Qt::Key_N);
        QVERIFY(name->hasFocus());
        typeAlt(name, Qt::Key_L);
        QVERIFY(two->hasFocus());
        QVERIFY(!one->isChecked());
    }

    // A control hidden behind a panel takes no access key and no click: a button, a frame and a
    // label's control under a panel laid over them whole; the key goes to a menu of the same key
    // or nowhere, a click to the panel. A panel over part of a control leaves it its key, and
    // once the panel is hidden the controls under it act again.
    void coveredControlsTakeNoKeyOrClick()
    {
        Window w;
        QGroupBox *frame = makeFrame(QStringLiteral("Frame1"), w.face, { 0, 1800, 1800, 900 },
            QStringLiteral("Puzzle &Level"));
        QRadioButton *level
            = makeOption(QStringLiteral("Option3D2_0"), frame, { 100, 300, 900, 300 });
        QLabel *label
            = makeLabel(QStringLiteral("Label1"), w.face, { 0, 2900, 600, 300 }, "&Name:");
        QLineEdit *name = makeTextBox(QStringLiteral("Text2"), w.face, { 600, 2900, 1200, 300 });
        label->setBuddy(name);
        // The cover lies over "&View", "&Increase more", the frame and the label, and holds a
        // button of its own.
        Panel3D *cover = makePanel(QStringLiteral("Panel3D16"), w.face, { 0, 0, 1950, 3300 });
        QPushButton *coverButton = makeButton(
            QStringLiteral("Command10"), cover, { 100, 3000, 900, 250 }, "&Word Help Opt");
        QVERIFY(w.showActive());
        QVERIFY(coveredByPanel(w.view) && coveredByPanel(level) && coveredByPanel(name));
        QVERIFY(!coveredByPanel(coverButton) && !coveredByPanel(w.ok));
        QSignalSpy viewPressed(w.view, &QPushButton::pressed);
        QSignalSpy viewClicked(w.view, &QPushButton::clicked);
        QSignalSpy otherPressed(w.other, &QPushButton::pressed);
        QSignalSpy coverPressed(coverButton, &QPushButton::pressed);

        // The keys of the covered frame and label, and of the second "&Increase", of no menu.
        w.ok->setFocus();
        for (Qt::Key key : { Qt::Key_L, Qt::Key_N }) {
            typeAlt(w.ok, key);
            QVERIFY(w.ok->hasFocus());
        }
        w.view->setFocus();
        typeAlt(w.view, Qt::Key_I);
        QVERIFY(w.increase->isDown());
        endAccessKeyPresses();
        QCOMPARE(viewPressed.size() + otherPressed.size(), 0);
        // Enter on the covered button that kept the focus presses nothing either, and the
        // letters typed in a covered text box that has the focus go nowhere.
        QTest::keyClick(w.view, Qt::Key_Return);
        QCOMPARE(viewClicked.size(), 0);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("ab"));
        QCOMPARE(name->text(), QString());
        // A click where the button lies goes to the panel over it.
        const QPoint onView = w.view->mapTo(w.top.get(), w.view->rect().center());
        QTest::mouseClick(w.top->windowHandle(), Qt::LeftButton, {}, onView);
        QCOMPARE(viewClicked.size(), 0);
        // The cover's own button has its key.
        typeAlt(w.view, Qt::Key_W);
        endAccessKeyPresses();
        QCOMPARE(coverPressed.size(), 1);

        // Over part of the button only, the cover leaves it its key and its click.
        cover->setGeometry(w.view->x() + w.view->width() / 2, 0, w.face->width(), 10);
        QVERIFY(!coveredByPanel(w.view));
        typeAlt(w.ok, Qt::Key_V);
        endAccessKeyPresses();
        QCOMPARE(viewClicked.size(), 1);

        // The cover hidden, the frame and the label answer again.
        cover->hide();
        typeAlt(w.ok, Qt::Key_L);
        QVERIFY(level->hasFocus());
        typeAlt(level, Qt::Key_N);
        QVERIFY(name->hasFocus());
        QTest::mouseClick(w.top->windowHandle(), Qt::LeftButton, {}, onView);
        QCOMPARE(viewClicked.size(), 2);

        // Covered again, "&View" leaves its key to the menu "&Veskel".
        cover->setGeometry(0, 0, w.face->width(), w.face->height());
        cover->show();
        typeAlt(w.ok, Qt::Key_V);
        QTRY_VERIFY(w.veskel->isVisible());
        endAccessKeyPresses();
        QCOMPARE(viewClicked.size(), 2);
        w.veskel->hide();
    }

    void escEndingMenuBarKeyboardMode_data()
    {
        QTest::addColumn<bool>("menuOpened");
        QTest::addColumn<bool>("controlFocused");
        QTest::newRow("menu opened by its key, closed by Esc") << true << true;
        QTest::newRow("Alt pressed alone") << false << true;
        QTest::newRow("menu opened, no control focused") << true << false;
        QTest::newRow("Alt alone, no control focused") << false << false;
    }
    // An Esc that ends the menu bar's keyboard mode does only that: no key step of the window
    // or of the control with the focus sees it, and the control has the focus back (or, where
    // none had it, the menu bar keeps it not: a letter typed then opens no menu); the next Esc
    // is the window's and the control's again.
    void escEndingMenuBarKeyboardMode()
    {
        QFETCH(bool, menuOpened);
        QFETCH(bool, controlFocused);
        Window w;
        w.panel->hide(); // its "&OK" would take Alt+O
        QStringList seen;
        onWindowKeyDown(w.top.get(), [&](int &code, int) {
            if (code == 27)
                seen << QStringLiteral("window KeyDown");
        });
        onWindowKeyPress(w.top.get(), [&](int &ascii) {
            if (ascii == 27)
                seen << QStringLiteral("window KeyPress");
        });
        onKeyDown(w.view, [&](int &code, int) {
            if (code == 27)
                seen << QStringLiteral("control KeyDown");
        });
        onKeyPress(w.view, [&](int &ascii) {
            if (ascii == 27)
                seen << QStringLiteral("control KeyPress");
        });
        QVERIFY(w.showActive());
        if (controlFocused)
            w.view->setFocus(Qt::MouseFocusReason);
        else if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        // Typed on the window as the keyboard types: to the open menu, else to the focus.
        QWindow *keyboard = w.top->windowHandle();
        if (menuOpened) {
            QTest::keyClick(keyboard, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(w.options->isVisible());
            QTest::keyClick(keyboard, Qt::Key_Escape);
            QVERIFY(!w.options->isVisible());
        } else {
            QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keyboard, Qt::Key_Alt);
        }
        // The menu bar holds the keyboard, the closed menu's title (or the first) marked.
        QVERIFY(w.bar->hasFocus());
        QCOMPARE(w.bar->activeAction(), (menuOpened ? w.options : w.veskel)->menuAction());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(w.bar->activeAction(), nullptr);
        QCOMPARE(QApplication::focusWidget(), controlFocused ? w.view : nullptr);
        QCOMPARE(seen, QStringList());
        QTest::keyClick(keyboard, Qt::Key_O);
        QVERIFY(!w.options->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        if (controlFocused)
            QCOMPARE(seen,
                QStringList({ "window KeyDown", "window KeyPress", "control KeyDown",
                    "control KeyPress" }));
        else
            QCOMPARE(seen, QStringList({ "window KeyDown", "window KeyPress" }));
    }

    // A text box held to the code page keeps what Windows-1252 holds: a typed character it
    // lacks is refused with a beep, and of a pasted text only what it holds stays (one beep).
    void textHeldToTheCodePage()
    {
        FakeHost fake;
        QWidget top;
        QLineEdit *line = makeTextBox(QStringLiteral("Text1"), &top, { 0, 0, 3000, 300 });
        holdToCodePage(line);
        auto *box = new QPlainTextEdit(&top);
        box->setGeometry(0, 30, 200, 60);
        holdToCodePage(box);
        top.show();
        const QString typed = QStringLiteral("Zo\u00EB \u03A9\u03BC\u03AD\u03B3\u03B1 \u6771\u4EAC "
                                             "\U0001F389 \u20AC5");
        const QString kept = QStringLiteral("Zo\u00EB    \u20AC5");
        typeText(line, typed);
        QCOMPARE(line->text(), kept);
        QCOMPARE(fake.sounds.size(), 8); // one beep a refused key
        typeText(box, typed);
        QCOMPARE(box->toPlainText(), kept);
        QCOMPARE(fake.sounds.size(), 16);

        line->clear();
        line->insert(typed);
        QCOMPARE(line->text(), kept);
        QCOMPARE(line->cursorPosition(), kept.size());
        box->clear();
        box->insertPlainText(QStringLiteral("a\n") + typed);
        QCOMPARE(box->toPlainText(), QStringLiteral("a\n") + kept);
        QCOMPARE(fake.sounds.size(), 18);
        QCOMPARE(fake.sounds.last(), QStringLiteral("<beep>"));
        // What the code page holds comes through untouched, without a beep.
        const QString western = QStringLiteral("\u00C6sop's \u201Cna\u00EFve\u201D caf\u00E9 "
                                               "\u2013 \u0153uvre \u2122");
        line->setText(western);
        box->setPlainText(western);
        QCOMPARE(line->text(), western);
        QCOMPARE(box->toPlainText(), western);
        QCOMPARE(fake.sounds.size(), 18);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
