// Keys typed ahead through the program's hand-overs, as a fast typist types them: the keys of a
// burst go through the X server at once, each to the window that has the keyboard focus as the
// X server takes it in, before the program has done what the keys before it ask. Every key still
// reaches the window the user is taken to, in the order typed: a key typed before the window an
// earlier key opens has come goes to that window, a key typed into a window that a key before it
// hides goes to the window that takes over, and a hidden window acts on none (no menu of the
// hidden main window comes up). Into every activity and back out, by keys and by a click on a
// toolbar button with a key typed at once after it, into and out of the modal windows, and the
// answer to a message box. Under X11 only: headless there is no X server to
// take keys ahead of the program.
#include "ChromeTestSeam.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "Startfrm.h"
#include "WindowChrome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// The longest a modal window waits for the keys typed ahead to act in it (a machine with every
// core busy takes its time).
constexpr int PatienceMs = 10000;

// The menus shown while it watches, in turn, each as "Window/menu": "Startfrm/mO".
class MenuWatch : public QObject
{
public:
    MenuWatch() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *menu = qobject_cast<QMenu *>(watched))
                shown << QStringLiteral("%1/%2").arg(menu->parentWidget()
                        ? menu->parentWidget()->window()->objectName()
                        : QStringLiteral("?"),
                    menu->objectName());
        return false;
    }
};

// What shows, for the reason of a failed check.
QString whatShows(const MenuWatch &menus)
{
    const QWidget *popup = QApplication::activePopupWidget();
    return QStringLiteral("shown: %1; menus shown: %2; open menu: %3; %4")
        .arg(shownWindowNames().join(u' '), menus.shown.join(u' '),
            popup ? popup->objectName() : QStringLiteral("none"), userInput::focusReport());
}

// Closes what a row that failed left open over the windows: a menu, so that the way back to the
// main window finds its windows as it can close them.
void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

class TestTypeAhead : public JourneyFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!userInput::canTypeAhead())
            QSKIP("keys are typed ahead through an X server's test extension: run under X11");
        (void)program();
    }

    void intoAnActivity_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("menu");
        for (const ActivityKeys &a : Activities)
            QTest::addRow("%s: %s Alt+O", qPrintable(buttonName(a.code)), a.opening)
                << a.code << QString::fromLatin1(a.opening) << QString::fromLatin1(a.menu);
    }
    // From the main window, the keys that open an activity and Alt+O at once: the activity
    // opens, and the Alt+O typed before it came opens its Options menu, not the main window's.
    void intoAnActivity()
    {
        QFETCH(int, code);
        QFETCH(QString, opening);
        QFETCH(QString, menu);
        Program &p = program();
        const auto closing = qScopeGuard(closeMenus);
        MenuWatch menus;
        const QString want = windowNameFor(code);
        const auto opened = [&] {
            ChromeWindow *w = shownChromeWindow();
            return w && w->objectName() == want && ChromeTestSeam::ownToolbarButton(w) == code
                && !p.main->isVisible() && optionsOpenIn(w);
        };
        const Outcome typed = userInput::typeAhead(opening + QStringLiteral(" Alt+O"), opened);
        QVERIFY2(typed,
            qPrintable(QStringLiteral("%1: %2 with its Options menu open expected; %3")
                           .arg(typed.why, want, whatShows(menus))));
        QCOMPARE(menus.shown,
            QStringList({ QStringLiteral("Startfrm/") + menu, want + QStringLiteral("/mO") }));
        VERIFY_STEP(leaveOptionsMenu(shownChromeWindow()));
    }

    void outOfAnActivity_data()
    {
        QTest::addColumn<int>("code");
        for (const ActivityKeys &a : Activities)
            QTest::addRow("%s: Alt+X Alt+O", qPrintable(buttonName(a.code))) << a.code;
    }
    // From an activity open and settled, its Exit's Alt+X and Alt+O at once: the activity closes,
    // and the Alt+O typed into it before it closed opens the main window's Options menu, in the
    // main window that has come back in front.
    void outOfAnActivity()
    {
        QFETCH(int, code);
        Program &p = program();
        const auto closing = qScopeGuard(closeMenus);
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QVERIFY(keepsFocus(w));
        MenuWatch menus;
        const auto back = [&] {
            return !w->isVisible() && shownWindows() == QList<QWidget *> { p.main }
            && optionsOpenIn(p.main);
        };
        const Outcome typed = userInput::typeAhead(QStringLiteral("Alt+X Alt+O"), back);
        QVERIFY2(typed,
            qPrintable(QStringLiteral("%1: the main window with its Options menu open expected; %2")
                           .arg(typed.why, whatShows(menus))));
        QCOMPARE(menus.shown, QStringList { QStringLiteral("Startfrm/mO") });
        VERIFY_STEP(leaveOptionsMenu(p.main));
        QCOMPARE(p.host.boxes.size(), 0);
    }

    void keyAtOnceAfterAClick_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("into");
        for (const ActivityKeys &a : Activities) {
            QTest::addRow("%s: its button, Alt+O", qPrintable(buttonName(a.code)))
                << a.code << true;
            QTest::addRow("%s: its Exit button, Alt+O", qPrintable(buttonName(a.code)))
                << a.code << false;
        }
    }
    // A click on a toolbar button that hands over to another window (the main window's button of
    // an activity, or the activity's Exit), and Alt+O typed at once after the click, while the
    // window clicked is being hidden and the next has not come: the Alt+O opens the Options menu
    // of the window the click leads to.
    void keyAtOnceAfterAClick()
    {
        QFETCH(int, code);
        QFETCH(bool, into);
        Program &p = program();
        const auto closing = qScopeGuard(closeMenus);
        QWidget *from = p.main;
        if (!into) {
            QString why;
            from = openFromMain(p, code, &why);
            QVERIFY2(from, qPrintable(why));
            QVERIFY(keepsFocus(from));
        }
        pastimo::Toolbar *toolbar = topToolbar(from);
        QWidget *button
            = toolbar->widgetForAction(toolbarButton(toolbar, into ? code : ToolbarButtons::Exit));
        QVERIFY(button);
        const auto arrived = [&]() -> QWidget * {
            if (!into)
                return !from->isVisible() && shownWindows() == QList<QWidget *> { p.main }
                    ? p.main
                    : nullptr;
            ChromeWindow *w = shownChromeWindow();
            return w && ChromeTestSeam::ownToolbarButton(w) == code && !p.main->isVisible()
                ? w
                : nullptr;
        };
        MenuWatch menus;
        VERIFY_STEP(userInput::mouseClick(button, Qt::LeftButton));
        const Outcome typed = userInput::typeAhead(
            QStringLiteral("Alt+O"), [&] { return optionsOpenIn(arrived()); });
        QVERIFY2(typed,
            qPrintable(
                QStringLiteral("%1: %2 with its Options menu open expected; %3")
                    .arg(typed.why, into ? windowNameFor(code) : QStringLiteral("the main window"),
                        whatShows(menus))));
        VERIFY_STEP(leaveOptionsMenu(arrived()));
    }

    void modalWindows_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::addColumn<QString>("keys");
        // What the keys leave: the modal window open with its Options menu open (closed by the
        // journey), or the modal window closed and the main window's Options menu open.
        QTest::addColumn<bool>("leaveOpen");
        QTest::newRow("sound settings: Alt+U S Alt+O") << "Form2"
                                                       << "Alt+U S Alt+O" << true;
        QTest::newRow("family names: Alt+U F Alt+O") << "Form12"
                                                     << "Alt+U F Alt+O" << true;
        QTest::newRow("sound settings: Alt+U S Alt+X Alt+O") << "Form2"
                                                             << "Alt+U S Alt+X Alt+O" << false;
        QTest::newRow("family names: Alt+U F Alt+X Alt+O") << "Form12"
                                                           << "Alt+U F Alt+X Alt+O" << false;
    }
    // From the main window, the keys that open a modal window from the Utilities menu and keys
    // for the modal window at once: the modal window opens and takes them: its Options menu
    // opens (not the main window's behind it), or its Exit closes it and the Alt+O after it opens
    // the main window's Options menu.
    void modalWindows()
    {
        QFETCH(QString, modal);
        QFETCH(QString, keys);
        QFETCH(bool, leaveOpen);
        Program &p = program();
        const auto closing = qScopeGuard(closeMenus);
        MenuWatch menus;
        QString inModal;
        Outcome typed;
        bool opened = false;
        QString shownThen;
        Outcome left;
        const auto seen = runOpeningModal(
            [&] {
                typed = userInput::typeAhead(keys, [&] {
                    return opened && !QApplication::activeModalWidget()
                        && (leaveOpen || optionsOpenIn(p.main));
                });
                shownThen = whatShows(menus);
                // The main window's menu is left before the step that opened the modal window
                // ends.
                if (!leaveOpen)
                    left = typed ? leaveOptionsMenu(p.main) : typed;
                closeMenus();
            },
            [&](QWidget *window) {
                // The modal window's own loop runs here, while it is open.
                opened = true;
                const bool done = leaveOpen
                    ? QTest::qWaitFor([window] { return optionsOpenIn(window); }, PatienceMs)
                    : QTest::qWaitFor([window] { return !window->isVisible(); }, PatienceMs);
                if (!done)
                    inModal = QStringLiteral("%1 expected; %2")
                                  .arg(leaveOpen ? QStringLiteral("its Options menu open")
                                                 : QStringLiteral("it closed by its Exit"),
                                      whatShows(menus));
                else if (const Outcome escaped = leaveOpen ? leaveOptionsMenu(window) : Outcome {};
                         !escaped)
                    inModal = QStringLiteral("Esc did not close its Options menu: ") + escaped.why;
            });
        QVERIFY2(seen, qPrintable(whatShows(menus)));
        QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
        QCOMPARE(seen->name, modal);
        QVERIFY2(inModal.isEmpty(), qPrintable(inModal));
        QVERIFY2(typed,
            qPrintable(QStringLiteral("%1: %2; %3")
                           .arg(typed.why,
                               leaveOpen ? QStringLiteral("the modal window closed expected")
                                         : QStringLiteral("the main window with its Options "
                                                          "menu open expected"),
                               shownThen)));
        QCOMPARE(menus.shown,
            QStringList({ QStringLiteral("Startfrm/mU"),
                leaveOpen ? modal + QStringLiteral("/mO") : QStringLiteral("Startfrm/mO") }));
        QVERIFY2(left,
            qPrintable(QStringLiteral("Esc, Esc did not leave the main window's Options menu: ")
                + left.why));
    }

    void outOfAModalWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("modal");
        QTest::newRow("sound settings: Alt+X Alt+O") << "mUSd"
                                                     << "Form2";
        QTest::newRow("family names: Alt+X Alt+O") << "mUF"
                                                   << "Form12";
    }
    // From a modal window open and settled, its Exit's Alt+X and Alt+O at once: it closes, and
    // the Alt+O typed into it before it closed opens the main window's Options menu.
    void outOfAModalWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, modal);
        Program &p = program();
        const auto closing = qScopeGuard(closeMenus);
        MenuWatch menus;
        bool settled = false;
        Outcome back;
        QString shownThen;
        Outcome left;
        Outcome chosen;
        const auto seen = runOpeningModal([&] { chosen = chooseMenuItem(p.main, item); },
            [&](QWidget *window) {
                settled = keepsFocus(window);
                if (!settled)
                    return;
                menus.shown.clear();
                back = userInput::typeAhead(QStringLiteral("Alt+X Alt+O"),
                    [&] { return !window->isVisible() && optionsOpenIn(p.main); });
                shownThen = whatShows(menus);
                // The menu is left before the modal window's own loop ends, where the menu
                // command that opened the window ends as well.
                left = back ? leaveOptionsMenu(p.main) : back;
                closeMenus();
            });
        VERIFY_STEP(chosen);
        QVERIFY2(seen, qPrintable(whatShows(menus)));
        QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
        QCOMPARE(seen->name, modal);
        QVERIFY2(settled,
            qPrintable(QStringLiteral("%1 does not keep the focus (%2)")
                           .arg(modal, userInput::focusReport())));
        QVERIFY2(back,
            qPrintable(QStringLiteral("%1: the main window with its Options menu open expected; %2")
                           .arg(back.why, shownThen)));
        QCOMPARE(menus.shown, QStringList { QStringLiteral("Startfrm/mO") });
        QVERIFY2(left,
            qPrintable(QStringLiteral("Esc, Esc did not leave the main window's Options menu: ")
                + left.why));
    }

    void answerToAMessageBox_data()
    {
        QTest::addColumn<int>("code"); // 0: the main window
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("main window, Exit: Alt+O X N Alt+O")
            << 0 << "Alt+O X N Alt+O"
            << "Do you wish to Exit Pastimo?" << QStringList { "Startfrm/mO", "Startfrm/mO" };
        QTest::newRow("To Do list changed, Exit: Alt+X N Alt+O")
            << int(ToolbarButtons::ToDoList) << "Alt+X N Alt+O"
            << "Save changes made to To Do Grid before exiting?" << QStringList { "Startfrm/mO" };
    }
    // From the main window, its Exit from the Options menu, or from the To Do list with an item
    // added, its Exit; the answer No to the question Exit asks, and Alt+O, at once: the question
    // comes up and takes the No typed before it came, nothing is saved, the program goes on in
    // the main window, and the Alt+O opens the main window's Options menu.
    void answerToAMessageBox()
    {
        QFETCH(int, code);
        QFETCH(QString, keys);
        QFETCH(QString, question);
        QFETCH(QStringList, menus);
        Program &p = program();
        const auto closing = qScopeGuard([&p] {
            p.host.answerBox = nullptr;
            closeMenus();
        });
        if (code) {
            ChromeWindow *w = openFromMain(p, code);
            QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
            auto *entry = control<QLineEdit>(w, "Text1_0");
            VERIFY_STEP(userInput::mouseClick(entry, Qt::LeftButton));
            VERIFY_STEP(userInput::keyClicks(entry, QStringLiteral("Milk")));
            VERIFY_STEP(
                userInput::mouseClick(control<QPushButton>(w, "Command1_2"), Qt::LeftButton));
            settle();
            QVERIFY(keepsFocus(w));
        }
        const FolderSnapshot before = snapshot(p.env);
        MenuWatch watch;
        QString answered = QStringLiteral("no box came up");
        // The box as the program shows it, answered only by the keys typed ahead.
        p.host.answerBox = answeredByKeys(&answered, PatienceMs);
        const Outcome back = userInput::typeAhead(keys, [&] {
            return !p.host.boxes.isEmpty() && !QApplication::activeModalWidget()
                && shownWindows() == QList<QWidget *> { p.main } && optionsOpenIn(p.main);
        });
        QVERIFY2(p.host.boxes.size() == 1,
            qPrintable(QStringLiteral("one question expected, %1 asked; %2")
                           .arg(p.host.boxes.size())
                           .arg(whatShows(watch))));
        QCOMPARE(p.host.lastText(), question);
        QCOMPARE(answered, QStringLiteral("&No"));
        QCOMPARE(p.host.boxesLeftOpen, 0);
        QCOMPARE(p.endRequests, 0);
        QCOMPARE(changedFiles(before, snapshot(p.env)), QStringList());
        QVERIFY2(back,
            qPrintable(QStringLiteral("%1: the main window with its Options menu open expected; %2")
                           .arg(back.why, whatShows(watch))));
        QCOMPARE(watch.shown, menus);
        VERIFY_STEP(leaveOptionsMenu(p.main));
    }
};

QTEST_MAIN(TestTypeAhead)
#include "tst_typeahead.moc"
