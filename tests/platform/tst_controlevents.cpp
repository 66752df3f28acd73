// Control events as the windows rely on them: focus handling after the current step, the key
// codes, list boxes whose Click follows the selection, and deferred steps that never run on a
// window closed since.
#include "ControlEvents.h"
#include "Controls.h"
#include "Panel3D.h"
#include "QtHost.h"
#include "ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace pastimo;

namespace {

struct Window
{
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    QPushButton *a = makeButton(QStringLiteral("CommandA"), top.get(), { 0, 0, 1200, 450 }, "&A");
    QPushButton *b = makeButton(QStringLiteral("CommandB"), top.get(), { 0, 600, 1200, 450 }, "&B");
    QListWidget *list = makeList(QStringLiteral("List1"), top.get(), { 1500, 0, 2000, 1500 }, "L");
    QStringList log;

    Window()
    {
        top->resize(400, 200);
        list->addItems({ QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") });
    }
    bool showActive()
    {
        top->show();
        top->activateWindow();
        return QTest::qWaitForWindowActive(top.get());
    }
};

} // namespace

class TestControlEvents : public QObject
{
    Q_OBJECT
private slots:
    // Focus given from code runs the control's GotFocus once the current step is over, and the
    // LostFocus of the control that had it, in the order the focus moved.
    void focusFromCodeRunsAfterTheStep()
    {
        Window w;
        onGotFocus(w.a, [&] { w.log << "A got"; });
        onLostFocus(w.a, [&] { w.log << "A lost"; });
        onGotFocus(w.b, [&] { w.log << "B got"; });
        QVERIFY(w.showActive());
        w.list->setFocus();
        w.log.clear();
        giveFocus(w.a);
        giveFocus(w.b);
        w.log << "step over";
        QTRY_COMPARE(w.log, QStringList({ "step over", "A got", "A lost", "B got" }));
        // The control that has the focus gets no second focus handling.
        giveFocus(w.b);
        QCoreApplication::processEvents();
        QCOMPARE(w.log.size(), 4);
    }

    // A hidden or disabled control cannot take the focus; runPendingFocusSteps runs the
    // handling at once.
    void focusRulesAndPendingSteps()
    {
        Window w;
        onGotFocus(w.a, [&] { w.log << "A got"; });
        onGotFocus(w.b, [&] { w.log << "B got"; });
        QVERIFY(w.showActive());
        w.list->setFocus();
        w.log.clear();
        w.b->hide();
        giveFocus(w.b);
        w.b->show();
        w.b->setEnabled(false);
        giveFocus(w.b);
        QVERIFY(!w.b->hasFocus());
        giveFocus(w.a);
        QVERIFY(w.a->hasFocus());
        QVERIFY(w.log.isEmpty());
        runPendingFocusSteps(w.top.get());
        QCOMPARE(w.log, QStringList({ "A got" }));
        QCoreApplication::processEvents();
        QCOMPARE(w.log, QStringList({ "A got" }));
    }

    // The focus coming back after another window (a message box) is no new focus, and going
    // to that window is no LostFocus; forgetFocus makes the next focus count again.
    void returningFocusIsNoNewFocus()
    {
        Window w;
        int got = 0, lost = 0;
        onGotFocus(w.a, [&] { ++got; });
        onLostFocus(w.a, [&] { ++lost; });
        QVERIFY(w.showActive());
        w.a->setFocus(Qt::MouseFocusReason);
        QCOMPARE(got, 1);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.top.get()));
        QTRY_VERIFY(w.a->hasFocus());
        QCOMPARE(got, 1);
        QCOMPARE(lost, 0);
        forgetFocus(w.top.get());
        w.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(lost, 1);
        w.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(got, 2);
    }

    // The menu bar taking the focus is no LostFocus and its giving it back no GotFocus: a menu
    // opened by its key, the next menu reached by an arrow, Esc, and Alt alone then Esc. A click
    // on another control while the menu bar holds the keyboard is the LostFocus of the control
    // it came from and the GotFocus of the one clicked.
    void menuBarTakesNoFocusOfItsOwn()
    {
        Window w;
        QMenuBar *bar = makeMenuBar(w.top.get());
        bar->setGeometry(0, 160, 400, 30);
        QMenu *options = makeMenu(bar, QStringLiteral("mO"), QStringLiteral("&Options"));
        makeMenuItem(options, QStringLiteral("mOE"), QStringLiteral("E&xit"));
        QMenu *help = makeMenu(bar, QStringLiteral("mH"), QStringLiteral("&Help"));
        makeMenuItem(help, QStringLiteral("mHC"), QStringLiteral("&Contents"));
        onGotFocus(w.a, [&] { w.log << "A got"; });
        onLostFocus(w.a, [&] { w.log << "A lost"; });
        onGotFocus(w.b, [&] { w.log << "B got"; });
        onLostFocus(w.b, [&] { w.log << "B lost"; });
        QVERIFY(w.showActive());
        w.a->setFocus(Qt::MouseFocusReason);
        w.log.clear();
        QWindow *keyboard = w.top->windowHandle();
        QTest::keyClick(keyboard, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(options->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Right);
        QTRY_VERIFY(help->isVisible());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(bar->hasFocus());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(w.a->hasFocus());
        QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(keyboard, Qt::Key_Alt);
        QVERIFY(bar->hasFocus());
        QTest::keyClick(keyboard, Qt::Key_Escape);
        QVERIFY(w.a->hasFocus());
        QCOMPARE(w.log, QStringList());

        QTest::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(keyboard, Qt::Key_Alt);
        QVERIFY(bar->hasFocus());
        QTest::mouseClick(w.b, Qt::LeftButton);
        QVERIFY(w.b->hasFocus());
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(w.log, QStringList({ "A lost", "B got" }));
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("keyAscii");
        QTest::addColumn<int>("shift");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << 65 << 97 << 0;
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65 << 65
                                 << 1;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r" << 13 << 13 << 0;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8 << 8 << 0;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << 9 << 9 << 0;
        QTest::newRow("shift tab")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "" << 9 << 0 << 1;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b" << 27 << 27 << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << "" << 40 << 0 << 0;
        QTest::newRow("ctrl up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << "" << 38 << 0
                                 << 2;
        QTest::newRow("shifted nine")
            << int(Qt::Key_ParenLeft) << int(Qt::ShiftModifier) << "(" << 57 << 40 << 1;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << "," << 188 << 44 << 0;
        QTest::newRow("e acute") << int(Qt::Key_Eacute) << 0 << QString(QChar(0xE9)) << 0 << 233
                                 << 0;
        QTest::newRow("euro") << int(Qt::Key_unknown) << 0 << QString(QChar(0x20AC)) << 0 << 128
                              << 0;
        QTest::newRow("closing quote")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0x201D)) << 0 << 148 << 0;
        QTest::newRow("y diaeresis capital")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0x0178)) << 0 << 159 << 0;
        QTest::newRow("control U+0081")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0x81)) << 0 << 0 << 0;
        QTest::newRow("outside the code page")
            << int(Qt::Key_unknown) << 0 << QString(QChar(0x65E5)) << 0 << 0 << 0;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << 112 << 0 << 0;
    }

    // Keys reach KeyDown with the runtime's key code and shift state, and KeyPress with the
    // typed character's Windows-1252 code.
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, keyCode);
        QFETCH(int, keyAscii);
        QFETCH(int, shift);
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(keyCodeOf(&e), keyCode);
        QCOMPARE(keyAsciiOf(&e), keyAscii);
        QCOMPARE(shiftOf(&e), shift);
    }

    // KeyDown runs before KeyPress; a key cancelled in KeyPress never reaches the control (a
    // blank does not press the button), and KeyDown's 0 stops the control acting while
    // KeyPress still runs.
    void cancelledKeys()
    {
        Window w;
        int clicks = 0;
        onClick(w.a, [&] { ++clicks; });
        onKeyDown(w.a, [&](int &code, int shift) {
            w.log << QStringLiteral("down %1 %2").arg(code).arg(shift);
            if (code == 39)
                code = 0;
        });
        onKeyPress(w.a, [&](int &ascii) {
            w.log << QStringLiteral("press %1").arg(ascii);
            if (ascii == 32)
                ascii = 0;
        });
        QVERIFY(w.showActive());
        w.a->setFocus();
        QTest::keyClick(w.a, Qt::Key_Space);
        QCOMPARE(clicks, 0);
        QTest::keyClick(w.a, Qt::Key_Right);
        QVERIFY(w.a->hasFocus()); // the arrow did not move on to the next button
        QCOMPARE(w.log, QStringList({ "down 32 0", "press 32", "down 39 0" }));
        QTest::keyClick(w.a, Qt::Key_Return);
        QCOMPARE(w.log.mid(3), QStringList({ "down 13 0", "press 13" }));
    }

    // A list box's Click runs whenever the selection changes, by the user or by code; the same
    // position again, a position outside the list, and emptying it run nothing.
    void listBoxClick()
    {
        Window w;
        int clicks = 0;
        onClick(w.list, [&] { ++clicks; });
        setListIndex(w.list, 1);
        QCOMPARE(clicks, 1);
        QCOMPARE(listIndex(w.list), 1);
        setListIndex(w.list, 1);
        setListIndex(w.list, 7);
        QCOMPARE(clicks, 1);
        deselectListItem(w.list, 1);
        QCOMPARE(clicks, 2);
        QCOMPARE(listIndex(w.list), -1);
        setListIndex(w.list, 2);
        clearList(w.list);
        QCOMPARE(clicks, 3);
        QCOMPARE(w.list->count(), 0);
    }

    // The arrows move a list box's selection from the selected item (the first without one);
    // the right button selects nothing.
    void listBoxKeysAndRightButton()
    {
        Window w;
        QVERIFY(w.showActive());
        w.list->setFocus();
        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(listIndex(w.list), 0);
        QTest::keyClick(w.list, Qt::Key_Down);
        QTest::keyClick(w.list, Qt::Key_Down);
        QTest::keyClick(w.list, Qt::Key_Down);
        QCOMPARE(listIndex(w.list), 2);
        deselectListItem(w.list, 2);
        QTest::keyClick(w.list, Qt::Key_Up);
        QCOMPARE(listIndex(w.list), 0);
        const QRect second = w.list->visualItemRect(w.list->item(1));
        QTest::mouseClick(w.list->viewport(), Qt::RightButton, {}, second.center());
        QCOMPARE(listIndex(w.list), 0);
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(listIndex(w.list), 1);
    }

    // A left click on a panel is its Click; MouseUp reports the button and the place in twips,
    // before the Click. An option button's Click runs when code selects it.
    void clicksAndMouseUp()
    {
        Window w;
        auto *panel = makePanel(QStringLiteral("Panel3D1"), w.top.get(), { 0, 1200, 1500, 600 });
        auto *option = makeOption(QStringLiteral("Option1_0"), w.top.get(), { 0, 2000, 1500, 300 },
            QStringLiteral("&First"));
        onMouseUp(panel, [&](int button, int shift, int x, int y) {
            w.log << QStringLiteral("up %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y);
        });
        onClick(panel, [&] { w.log << "click"; });
        onClick(option, [&] { w.log << "option"; });
        QVERIFY(w.showActive());
        QTest::mouseClick(panel, Qt::RightButton, Qt::ShiftModifier, QPoint(4, 6));
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 2));
        option->setChecked(true);
        QCOMPARE(w.log, QStringList({ "up 2 1 60 90", "up 1 0 150 30", "click", "option" }));
    }

    // A release is the MouseUp of the control it lands on alone, as the user lets go of the
    // button over it: not once more for each panel that holds the control. A part without a
    // MouseUp of its own (a label) leaves the release to its panel.
    void mouseUpOnlyOnTheControlLetGoOver()
    {
        Window w;
        auto *outer = makePanel(QStringLiteral("Panel3D1"), w.top.get(), { 3600, 0, 2300, 2900 });
        auto *inner = makePanel(QStringLiteral("Panel3D2"), outer, { 150, 150, 2000, 2500 });
        auto *button = makeButton(
            QStringLiteral("Command1"), inner, { 150, 150, 1500, 450 }, QStringLiteral("&Go"));
        auto *label = makeLabel(
            QStringLiteral("Label1"), inner, { 150, 900, 1500, 300 }, QStringLiteral("Note"));
        for (QWidget *control : { static_cast<QWidget *>(outer), static_cast<QWidget *>(inner),
                 static_cast<QWidget *>(button) })
            onMouseUp(control, [&w, control](int button, int, int, int) {
                w.log << QStringLiteral("%1 %2").arg(control->objectName()).arg(button);
            });
        QVERIFY(w.showActive());
        for (QWidget *control : { static_cast<QWidget *>(button), static_cast<QWidget *>(label),
                 static_cast<QWidget *>(inner) }) {
            const QPoint at = control->mapTo(w.top.get(), QPoint(5, 5));
            QTest::mousePress(w.top->windowHandle(), Qt::RightButton, {}, at);
            QTest::mouseRelease(w.top->windowHandle(), Qt::RightButton, {}, at);
        }
        QCOMPARE(w.log, QStringList({ "Command1 2", "Panel3D2 2", "Panel3D2 2" }));
    }

    // A disabled control takes no mouse: neither its MouseUp nor its Click runs (a list keeps
    // its selection), and the release is the MouseUp of the enabled panel that holds it. Enabled
    // again, the control takes its own.
    void disabledControlsTakeNoMouse()
    {
        Window w;
        auto *panel = makePanel(QStringLiteral("Panel3D1"), w.top.get(), { 3600, 0, 2300, 2900 });
        auto *button = makeButton(
            QStringLiteral("Command1"), panel, { 150, 150, 1500, 450 }, QStringLiteral("&Go"));
        auto *label = makeLabel(
            QStringLiteral("Label1"), panel, { 150, 900, 1500, 300 }, QStringLiteral("Note"));
        auto *list = makeList(QStringLiteral("List2"), panel, { 150, 1350, 1500, 900 }, "L2");
        list->addItems({ QStringLiteral("one"), QStringLiteral("two") });
        for (QWidget *control : { static_cast<QWidget *>(panel), static_cast<QWidget *>(button),
                 static_cast<QWidget *>(list) })
            onMouseUp(control, [&w, control](int button, int, int, int) {
                w.log << QStringLiteral("%1 %2").arg(control->objectName()).arg(button);
            });
        for (QWidget *control : { static_cast<QWidget *>(button), static_cast<QWidget *>(label),
                 static_cast<QWidget *>(list) }) {
            onClick(control, [&w, control] { w.log << control->objectName() + " click"; });
            control->setEnabled(false);
        }
        QVERIFY(w.showActive());
        const QPoint inList
            = list->viewport()->mapTo(w.top.get(), list->visualItemRect(list->item(1)).center());
        const auto clickAt = [&](const QPoint &at, Qt::MouseButton which) {
            QTest::mousePress(w.top->windowHandle(), which, {}, at);
            QTest::mouseRelease(w.top->windowHandle(), which, {}, at);
        };
        const QList<QPoint> places = { button->mapTo(w.top.get(), QPoint(5, 5)),
            label->mapTo(w.top.get(), QPoint(5, 5)), inList };
        for (const QPoint &at : places) {
            clickAt(at, Qt::LeftButton);
            clickAt(at, Qt::RightButton);
        }
        QCOMPARE(w.log,
            QStringList({ "Panel3D1 1", "Panel3D1 2", "Panel3D1 1", "Panel3D1 2", "Panel3D1 1",
                "Panel3D1 2" }));
        QCOMPARE(listIndex(list), -1);

        w.log.clear();
        button->setEnabled(true);
        clickAt(places[0], Qt::LeftButton);
        QCOMPARE(w.log, QStringList({ "Command1 1", "Command1 click" }));
    }

    // A deferred step runs once the current step is over, but never on a window that has been
    // closed since, even when it was opened again meanwhile.
    void laterNeverRunsOnAClosedWindow()
    {
        Window w;
        QVERIFY(w.showActive());
        int ran = 0;
        later(w.a, [&] { ++ran; });
        QCOMPARE(ran, 0);
        QTRY_COMPARE(ran, 1);
        later(w.a, [&] { ++ran; });
        w.top->hide();
        w.top->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 1);
        // Focus handling left for later goes with the closed window too.
        onGotFocus(w.b, [&] { ++ran; });
        giveFocus(w.b);
        w.top->hide();
        runPendingFocusSteps(w.top.get());
        QCOMPARE(ran, 1);
    }

    // A panel hidden with the focus in it hands the focus back once the step is over, whatever
    // hides it: to the control that had it before (its focus handling runs then), to the one the
    // step gives it to instead, to one that was only turned off meanwhile, else to the first
    // control Tab reaches; a panel hidden with its window hands nothing on (the focus stays where
    // it was, to come back with the window).
    void panelHandsTheFocusBack_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("gotFocus");
        QTest::newRow("hidden") << "hide"
                                << "CommandA"
                                << "A got";
        QTest::newRow("released, then hidden") << "release"
                                               << "CommandA"
                                               << "A got";
        QTest::newRow("closed onto a control of the step's own") << "closePanel B"
                                                                 << "CommandB"
                                                                 << "B got";
        QTest::newRow("the control before turned off while it showed") << "A off"
                                                                       << "CommandA"
                                                                       << "A got";
        QTest::newRow("no control before can take it") << "A and B gone"
                                                       << "List1"
                                                       << "";
        QTest::newRow("hidden with its window") << "window"
                                                << "CommandOK"
                                                << "";
    }
    void panelHandsTheFocusBack()
    {
        QFETCH(QString, closing);
        QFETCH(QString, focused);
        QFETCH(QString, gotFocus);
        Window w;
        auto *panel = new QWidget(w.top.get());
        panel->setGeometry(0, 0, 100, 100);
        QPushButton *ok
            = makeButton(QStringLiteral("CommandOK"), panel, { 0, 0, 1200, 450 }, "&OK");
        panel->hide();
        QVERIFY(w.showActive());
        w.a->setFocus(Qt::MouseFocusReason);
        if (closing == QLatin1String("A off"))
            w.a->setEnabled(false); // Qt passes the focus on to B
        panel->show();
        panel->raise();
        giveFocus(ok);
        runPendingFocusSteps(w.top.get());
        QVERIFY(ok->hasFocus());
        onGotFocus(w.a, [&] { w.log << "A got"; });
        onGotFocus(w.b, [&] { w.log << "B got"; });
        if (closing == QLatin1String("hide")) {
            panel->hide();
        } else if (closing == QLatin1String("release")) {
            releaseFocus(panel);
            panel->hide();
        } else if (closing == QLatin1String("closePanel B")) {
            closePanel(panel, w.b);
        } else if (closing == QLatin1String("A off")) {
            panel->hide();
            w.a->setEnabled(true);
        } else if (closing == QLatin1String("A and B gone")) {
            w.a->hide();
            w.b->setEnabled(false);
            panel->hide();
        } else {
            w.top->hide();
        }
        // Nothing has it during the step (no neighbour took it and ran its focus handling).
        if (closing != QLatin1String("closePanel B") && closing != QLatin1String("window"))
            QVERIFY(!w.top->focusWidget());
        QCoreApplication::processEvents();
        runPendingFocusSteps(w.top.get());
        QWidget *now = w.top->focusWidget();
        QCOMPARE(now ? now->objectName() : QString(), focused);
        QCOMPARE(w.log.join(u','), gotFocus);
    }

    // What a panel hides, a screen reader does not read: a panel under another reads as hidden,
    // with nothing in it, and a button under it is left out of what its panel holds; a control
    // that the panel covers in part is read. With the panel hidden, all are read again.
    void coveredControlsAreNotRead()
    {
        Window w;
        Panel3D *surface = makePanel(QStringLiteral("Panel3D1"), w.top.get(), { 0, 0, 6000, 3000 });
        Panel3D *inner = makePanel(QStringLiteral("Panel3D2"), surface, { 0, 0, 2400, 1500 });
        QPushButton *innerButton
            = makeButton(QStringLiteral("Command1"), inner, { 60, 60, 1200, 450 }, "&One");
        QPushButton *button
            = makeButton(QStringLiteral("Command2"), surface, { 0, 1800, 1200, 450 }, "&Two");
        QLineEdit *text = makeTextBox(QStringLiteral("Text1"), surface, { 2000, 1800, 2000, 300 });
        Panel3D *cover = makePanel(QStringLiteral("Panel3D9"), surface, { 0, 0, 3000, 2700 });
        QVERIFY(w.showActive());
        const QList<QWidget *> controls { inner, innerButton, button, text, cover };
        QCOMPARE(screenreader::readOf(w.top.get(), controls),
            QStringList({ QStringLiteral("Text1"), QStringLiteral("Panel3D9") }));
        QVERIFY(QAccessible::queryAccessibleInterface(inner)->state().invisible);
        cover->hide();
        QCOMPARE(screenreader::readOf(w.top.get(), controls),
            QStringList({ QStringLiteral("Panel3D2"), QStringLiteral("Command1"),
                QStringLiteral("Command2"), QStringLiteral("Text1") }));
        QVERIFY(!QAccessible::queryAccessibleInterface(inner)->state().invisible);
    }

    // A screen reader reads no more than the eye sees: a panel whose caption a panel in front
    // hides reads as hidden with nothing in it, though the rest of it shows; a panel moved out
    // past its container's edges reads as hidden and offers no focus, and a button moved out so
    // is left out of its panel. Back in sight, each is read again.
    void unseenControlsAreNotRead()
    {
        Window w;
        Panel3D *surface = makePanel(QStringLiteral("Panel3D1"), w.top.get(), { 0, 0, 6000, 3000 });
        Panel3D *heading = makePanel(QStringLiteral("Panel3D2"), surface, { 0, 0, 4000, 2400 });
        heading->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setCaption(QStringLiteral("Heading"));
        QLabel *text
            = makeLabel(QStringLiteral("Label1"), heading, { 60, 900, 3800, 1200 }, "Text");
        Panel3D *cover = makePanel(QStringLiteral("Panel3D9"), surface, { 0, 0, 4200, 600 });
        Panel3D *figure = makePanel(QStringLiteral("Panel3D3"), surface, { 4500, 0, 900, 900 });
        figure->setFocusPolicy(Qt::ClickFocus);
        QPushButton *button
            = makeButton(QStringLiteral("Command1"), surface, { 4500, 1200, 900, 450 }, "&Go");
        QVERIFY(w.showActive());
        const QList<QWidget *> controls { heading, text, figure, button };
        QCOMPARE(screenreader::readOf(w.top.get(), controls),
            QStringList({ QStringLiteral("Panel3D3"), QStringLiteral("Command1") }));
        QVERIFY(QAccessible::queryAccessibleInterface(heading)->state().invisible);

        cover->move(0, heading->height() - cover->height());
        figure->move(surface->width() + 10, 0);
        button->move(0, surface->height());
        QCOMPARE(screenreader::readOf(w.top.get(), controls),
            QStringList({ QStringLiteral("Panel3D2"), QStringLiteral("Label1") }));
        const QAccessible::State away = QAccessible::queryAccessibleInterface(figure)->state();
        QVERIFY(away.invisible && !away.focusable);

        figure->move(surface->width() - 5, 0);
        button->move(0, surface->height() - 5);
        QCOMPARE(screenreader::readOf(w.top.get(), controls),
            QStringList({ QStringLiteral("Panel3D2"), QStringLiteral("Label1"),
                QStringLiteral("Panel3D3"), QStringLiteral("Command1") }));
        const QAccessible::State back = QAccessible::queryAccessibleInterface(figure)->state();
        QVERIFY(!back.invisible && back.focusable);
    }

    // The window's own key handlers see a typed key once, before the control's.
    void windowKeyPreview()
    {
        Window w;
        auto *text = makeTextBox(QStringLiteral("Text1"), w.top.get(), { 0, 1200, 1500, 300 });
        onWindowKeyPress(w.top.get(), [&](int &ascii) {
            w.log << QStringLiteral("form %1").arg(ascii);
            if (ascii == 'x')
                ascii = 0;
        });
        onKeyPress(text, [&](int &ascii) { w.log << QStringLiteral("text %1").arg(ascii); });
        QVERIFY(w.showActive());
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("ax"));
        QCOMPARE(w.log, QStringList({ "form 97", "text 97", "form 120" }));
        QCOMPARE(text->text(), QStringLiteral("a"));
    }

    void boxOpenedByAKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    // A message box that the window's key handling opens for a typed key answers Enter, Space
    // and Escape typed into it, and opens once: the containers the key is handed on to after
    // the box closed do not preview it again.
    void boxOpenedByAKey()
    {
        QFETCH(int, key);
        Window w;
        auto *panel = makePanel(QStringLiteral("Panel1"), w.top.get(), { 0, 1200, 3000, 1200 });
        auto *button = makeButton(QStringLiteral("CommandC"), panel, { 60, 60, 1200, 450 }, "C");
        QtHost host;
        QList<MsgAnswer> answers;
        int leftOpen = 0;
        onWindowKeyPress(w.top.get(), [&](int &ascii) {
            if (ascii != 'a')
                return;
            // Types the key into the box once its event loop runs.
            QTimer::singleShot(0, qApp, [&] {
                QPointer<QWidget> box = QApplication::activeModalWidget();
                QVERIFY(box);
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key(key));
                if (box && box->isVisible()) {
                    ++leftOpen;
                    box->close();
                }
            });
            answers << host.messageBox(
                { MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Activity Start"),
                    QStringLiteral("Please click Start to begin activity.") });
        });
        QVERIFY(w.showActive());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_A);
        QCOMPARE(answers, QList<MsgAnswer>({ MsgAnswer::OK }));
        QCOMPARE(leftOpen, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestControlEvents)
#include "tst_controlevents.moc"
