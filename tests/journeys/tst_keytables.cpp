// Keys through the whole program, as a user types them: Enter on every button each window shows,
// given the focus, presses that button; every access key of every window acts: a control of the
// window that has it first (the one nearest the focus), otherwise the menu of the menu bar; and
// the Esc that ends the menu bar's keyboard mode does only that, in every window with one.
// The rows are the windows' designed buttons and keys, written out: a button or key that a
// window wrongly leaves off fails its row.
#include "ControlEvents.h"
#include "FrameControls.h"
#include "JourneyFixture.h"
#include "PlannerFiles.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// What each window offers as it opens, by the code the main window opens it with (0: the main
// window itself): the buttons that Enter can press, the access keys of its controls and menus,
// and those of its buttons whose focus step gives the focus to another control (none of the
// windows has one today), which Enter then cannot press.
struct KeyPlace
{
    int code;
    const char *buttons;
    const char *keys;
    const char *handFocusOn = "";
};
const KeyPlace KeyPlaces[] = {
    { 0, "", "AHOUV" },
    { ToolbarButtons::CrosswordPuzzles, "Command1 Command2 Command4", "LOPSWX" },
    { ToolbarButtons::WordScrambler, "Command2 Command3 Command3D1 Command3D2", "DEOPSTVX" },
    { ToolbarButtons::HangmanGame, "Command1 Command2", "HOSWX" },
    { ToolbarButtons::FamousQuotes, "Command1 Command2 Command5", "DMOSTWX" },
    { ToolbarButtons::KnowledgeTicTacToe, "Command1 Command2", "LOQSTX" },
    { ToolbarButtons::MatchingGame1,
        "Command1 Command2 Command4 cmdCommand_0 cmdCommand_1 cmdCommand_2 cmdCommand_3 "
        "cmdCommand_4 cmdCommand_5 cmdCommand_6 cmdCommand_7 cmdCommand_8 cmdCommand_9 "
        "cmdCommand_10 cmdCommand_11 cmdCommand_12 cmdCommand_13 cmdCommand_14 cmdCommand_15 "
        "cmdCommand_16 cmdCommand_17 cmdCommand_18 cmdCommand_19",
        "EFOPRSX" },
    { ToolbarButtons::DailyPlanner, "Command1 Command2 Command4 Command7 Command8", "EKOPSUVX" },
    { ToolbarButtons::CalendarMaker,
        "Command1 Command2 Command3 Command4 SSCommand1 SSCommand2 cmdPrint", "EFOPSX" },
    { ToolbarButtons::ToDoList, "Command1_0 Command1_4 Command6", "EKOPUX" },
    { ToolbarButtons::GeneralThoughts, "Command1 Command3 Command4", "EOSX" },
    { ToolbarButtons::DateFunction, "Command1 Command2", "OPX" },
    { ToolbarButtons::BirthyearInformation, "Command1 Command6 Command7", "EFIOX" },
    { ToolbarButtons::FamilyNamesEntry, "Command1 Command2", "OSX" },
    { ToolbarButtons::SoundInformation, "Command1 Command2 Command3 Command4", "CINOSTWX" },
    { ToolbarButtons::AboutWindow, "Command1", "" },
};

// A row's name for the window: its toolbar button's tip, which is known before the program
// registers its windows (the data functions run before that).
QString codeName(int code)
{
    return code == 0 ? QStringLiteral("Main window") : ToolbarButtons::toolTip(code);
}

// What a window is in before its menu bar takes the keyboard.
enum class Before { Opened, WordInPlay, CalendarOptionsOpen };

// The windows with a menu bar, as each opens (and in the states where its Esc does most), the
// menu a key opens there (0: Alt pressed alone instead), and what the window's own Esc does:
// the windows with an Esc of their own close (the planner's with its Calendar Options open
// closes them and keeps the options), the others have none.
struct MenuModePlace
{
    int code;
    Before before;
    char menu;
    bool escCloses;
};
const MenuModePlace MenuModePlaces[] = {
    { 0, Before::Opened, 'O', false },
    { ToolbarButtons::CrosswordPuzzles, Before::Opened, 'O', false },
    { ToolbarButtons::WordScrambler, Before::Opened, 'O', true },
    { ToolbarButtons::WordScrambler, Before::WordInPlay, 'O', true },
    { ToolbarButtons::HangmanGame, Before::Opened, 'O', false },
    { ToolbarButtons::FamousQuotes, Before::Opened, 'O', true },
    { ToolbarButtons::KnowledgeTicTacToe, Before::Opened, 'O', true },
    { ToolbarButtons::MatchingGame1, Before::Opened, 'O', true },
    { ToolbarButtons::DailyPlanner, Before::Opened, 'O', true },
    { ToolbarButtons::DailyPlanner, Before::CalendarOptionsOpen, 'U', false },
    { ToolbarButtons::CalendarMaker, Before::Opened, 'O', true },
    { ToolbarButtons::ToDoList, Before::Opened, 'O', true },
    { ToolbarButtons::GeneralThoughts, Before::Opened, 'O', true },
    { ToolbarButtons::DateFunction, Before::Opened, 'O', false },
    { ToolbarButtons::BirthyearInformation, Before::Opened, 'O', true },
    { ToolbarButtons::FamilyNamesEntry, Before::Opened, 'O', true },
    { ToolbarButtons::SoundInformation, Before::Opened, 'O', true },
};

QString beforeName(Before before)
{
    switch (before) {
    case Before::Opened:
        return QStringLiteral("as opened");
    case Before::WordInPlay:
        return QStringLiteral("word in play");
    case Before::CalendarOptionsOpen:
        return QStringLiteral("Calendar Options open");
    }
    return {};
}

// Opens a window as the user does and runs `inside` on it while it is open and takes the keys:
// the main window, a chrome window from the main window's toolbar, or a modal window from its
// toolbar button or menu item (closed afterwards when `inside` left it open). Not taken, saying
// why, when the window did not open or did not become the active window.
Outcome withWindow(Program &p, int code, const std::function<void(QWidget *)> &inside)
{
    using namespace ToolbarButtons;
    if (code == 0) {
        // Back from a modal window, the user brings the main window to the front by clicking
        // it.
        if (QApplication::activeWindow() != p.main)
            if (Outcome clicked = clickToFront(p.main); !clicked)
                return clicked;
        if (!keepsFocus(p.main))
            return { QStringLiteral("the main window does not keep the focus (%1)")
                         .arg(userInput::focusReport()) };
        inside(p.main);
        return {};
    }
    const QString want = windowNameFor(code);
    const auto notActive = [&want] {
        return Outcome { QStringLiteral("%1 did not open as the active window (shown: %2; %3)")
                             .arg(want, shownWindowNames().join(u' '), userInput::focusReport()) };
    };
    if (code >= CrosswordPuzzles && code <= CalendarMaker) {
        if (Outcome clicked = clickButton(topToolbar(p.main), code); !clicked)
            return clicked;
        ChromeWindow *w = shownChromeWindow();
        if (!w || w->objectName() != want || !keepsFocus(w))
            return notActive();
        inside(w);
        return {};
    }
    bool active = false;
    Outcome opening;
    const auto seen = runOpeningModal(
        [&] {
            opening = code == AboutWindow ? chooseMenuItem(p.main, QStringLiteral("mHA"))
                                          : clickButton(topToolbar(p.main), code);
        },
        [&](QWidget *modal) {
            active = keepsFocus(modal);
            if (active)
                inside(modal);
        });
    if (!opening)
        return opening;
    if (seen && !seen->closeBoxFailed.isEmpty())
        return { seen->closeBoxFailed };
    if (!seen || seen->name != want || !active)
        return notActive();
    return {};
}

// A control of the window itself (not of a window it holds) that a user can reach: no panel
// lies over it.
bool own(const QWidget *window, const QWidget *c)
{
    return c->window() == window && c->isVisible() && c->isEnabled() && !c->objectName().isEmpty()
        && !c->objectName().startsWith(QLatin1String("qt_")) && !coveredByPanel(c);
}

int mnemonicKey(const QString &caption)
{
    const QKeySequence k = QKeySequence::mnemonic(caption);
    return k.isEmpty() ? 0 : k[0].key();
}

// The controls of a window that answer an access key: buttons by their own key, labels that
// name a control, frames by their title.
QList<QWidget *> answering(const QWidget *window, int key)
{
    QList<QWidget *> found;
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!own(window, c))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            const QKeySequence s = b->shortcut();
            if (!s.isEmpty() && s[0].key() == key && s[0].keyboardModifiers() == Qt::AltModifier)
                found << c;
        } else if (auto *l = qobject_cast<QLabel *>(c)) {
            if (l->buddy() && l->buddy()->isVisible() && mnemonicKey(l->text()) == key)
                found << c;
        } else if (auto *f = qobject_cast<QGroupBox *>(c)) {
            if (mnemonicKey(f->title()) == key)
                found << c;
        }
    }
    return found;
}

QMenuBar *menuBarOf(const QWidget *window)
{
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->window() == window)
            return bar;
    return nullptr;
}

// What a user sees of a window's controls and menu commands: which are shown and which are
// off, and which are checked.
QStringList whatShows(const QWidget *window)
{
    QStringList shows;
    for (const QWidget *c : window->findChildren<QWidget *>())
        if (c->window() == window && !c->objectName().isEmpty()
            && !c->objectName().startsWith(QLatin1String("qt_")))
            shows << QStringLiteral("%1%2%3").arg(c->objectName(),
                c->isVisible() ? QString() : QStringLiteral(" hidden"),
                c->isEnabled() ? QString() : QStringLiteral(" off"));
    for (const QAction *a : window->findChildren<QAction *>())
        if (!a->objectName().isEmpty())
            shows << QStringLiteral("%1%2%3%4")
                         .arg(a->objectName(),
                             a->isVisible() ? QString() : QStringLiteral(" hidden"),
                             a->isEnabled() ? QString() : QStringLiteral(" off"),
                             a->isChecked() ? QStringLiteral(" checked") : QString());
    return shows;
}

// The control that has the focus, by its kind and name.
QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused
        ? QStringLiteral("%1 %2").arg(focused->metaObject()->className(), focused->objectName())
        : QStringLiteral("none");
}

// The menus of a window's menu bar that an access key opens.
QList<QMenu *> answeringMenus(const QWidget *window, int key)
{
    QList<QMenu *> found;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->window() == window && bar->isVisible())
            for (QAction *a : bar->actions())
                if (a->menu() && a->isVisible() && a->isEnabled() && mnemonicKey(a->text()) == key)
                    found << a->menu();
    return found;
}

QWidget *typingTarget(QWidget *window)
{
    QWidget *focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

// Lets the press of a button by its access key end in its click (the button shows pressed for a
// moment first).
void letPressesEnd()
{
    endAccessKeyPresses();
}

} // namespace

class TestKeyTables : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Enter presses the button that has the focus, in every window, for every button it shows.
    // A button the table says hands the focus on has it no more once given it, and Enter goes
    // to the control that took it, not to the button.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("handsFocusOn");
        for (const KeyPlace &place : KeyPlaces) {
            const QStringList buttons
                = QString::fromLatin1(place.buttons).split(u' ', Qt::SkipEmptyParts);
            const QStringList handing
                = QString::fromLatin1(place.handFocusOn).split(u' ', Qt::SkipEmptyParts);
            for (const QString &name : buttons)
                QTest::addRow("%s %s", qPrintable(codeName(place.code)), qPrintable(name))
                    << place.code << name << handing.contains(name);
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, code);
        QFETCH(QString, button);
        QFETCH(bool, handsFocusOn);
        int clicks = -1;
        bool focused = false;
        QString closeBoxFailed;
        inWindowAsShownFirst(code, [&](QWidget *w) {
            auto *b = w->findChild<QPushButton *>(button);
            if (!b || !b->isVisible() || !b->isEnabled())
                return false;
            b->setFocus(Qt::TabFocusReason);
            settle();
            // The window's own focus, which its focus steps move and the keys follow.
            focused = w->focusWidget() == b;
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            // A window the press opens is closed again.
            const auto opened = runOpeningModal([&] { VERIFY_STEP(pressKey(w, Qt::Key_Return)); });
            clicks = int(clicked.size());
            if (opened)
                closeBoxFailed = opened->closeBoxFailed;
            return true;
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(closeBoxFailed.isEmpty(), qPrintable(closeBoxFailed));
        QVERIFY2(focused != handsFocusOn,
            handsFocusOn ? "the table says the button hands the focus on; it kept it"
                         : "the button's focus step gave the focus to another control");
        QCOMPARE(clicks, handsFocusOn ? 0 : 1);
    }

    // Every access key of every window acts: the control of the window that has it (one, with
    // a button pressed, a named control or a frame's option given the focus), else its menu.
    void everyAccessKeyActs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("key");
        for (const KeyPlace &place : KeyPlaces)
            for (const char letter : QByteArray(place.keys))
                QTest::addRow("%s Alt+%c", qPrintable(codeName(place.code)), letter)
                    << place.code << int(Qt::Key_A + (letter - 'A'));
    }
    void everyAccessKeyActs()
    {
        QFETCH(int, code);
        QFETCH(int, key);
        QString problem = QStringLiteral("not tried");
        inWindowAsShownFirst(code, [&](QWidget *w) {
            if (answering(w, key).isEmpty() && answeringMenus(w, key).isEmpty())
                return false;
            problem = tryAccessKey(w, key);
            return true;
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Where a button and a menu share a key, or two buttons do, the key goes to the control of
    // the panel the user works in: the daily reminder's "&View" (not the "&Veskel" menu), and
    // the crossword's Word Help Option panel's "&OK" (not the "&Options" menu), which closes
    // the panel.
    void accessKeysOfPanels()
    {
        // A planner entry for today brings the reminder up at start-up.
        m_session.restart([] {
            PlannerFiles::PlannerDayRecord day;
            day.SlotText[0] = QStringLiteral("Dentist");
            day.SavedMarker = QString::fromLatin1(PlannerFiles::SavedMarkerText);
            const QDate today = pastimo::host().now().date();
            PlannerFiles::writeDayRecord(today.year(), PlannerFiles::DayRecordNumber(today), day);
        });
        Program &p = program();
        QWidget *reminder = control<QWidget>(p.main, "SSPanel2");
        QVERIFY(shownSoon([reminder] { return reminder->isVisible(); }));
        QVERIFY(keepsFocus(p.main));
        pressAlt(p.main, Qt::Key_V);
        QVERIFY(!control<QMenu>(p.main, "mT")->isVisible());
        letPressesEnd();
        settle();
        QVERIFY(shownSoon([] { return shownWindowNames() == QStringList { "Zcalandar1" }; }));
        QVERIFY(!reminder->isVisible());
        QCOMPARE(p.backToStart(), QString());

        ChromeWindow *w = nullptr;
        VERIFY_STEP(withWindow(p, ToolbarButtons::CrosswordPuzzles,
            [&](QWidget *c) { w = static_cast<ChromeWindow *>(c); }));
        QVERIFY(w);
        VERIFY_STEP(userInput::mouseClick(control<QPushButton>(w, "Command4"), Qt::LeftButton));
        settle();
        QWidget *panel = control<QWidget>(w, "Panel3D23");
        QVERIFY(panel->isVisible());
        QVERIFY(keepsFocus(w));
        auto *ok = control<QPushButton>(w, "Command7");
        QVERIFY(shownSoon([ok] { return ok->hasFocus(); }));
        pressAlt(w, Qt::Key_O);
        QVERIFY(!optionsMenu(w)->isVisible());
        letPressesEnd();
        settle();
        QVERIFY(!panel->isVisible());
    }

    // An Alt chord is never text: with a field focused, Alt and a letter whose control is off,
    // hidden behind a panel or absent leaves the field as it was and shows nothing. The word
    // scrambler's frames are off while a word is out; the thoughts' Next and Print lie under
    // the search panel; the calendar maker has no control of its own under D.
    void altChordsAreNotText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chords");
        using namespace ToolbarButtons;
        QTest::newRow("word scrambler attempt")
            << int(WordScrambler) << QStringList { "Command2" } << "Command3D1"
            << ""
            << "LPTD";
        QTest::newRow("thoughts search text")
            << int(GeneralThoughts) << QStringList { "Command1", "Command4" } << "Text1"
            << "fire"
            << "NP";
        QTest::newRow("calendar maker entry line")
            << int(CalendarMaker) << QStringList {} << "Text1_0"
            << "Dentist"
            << "D";
    }
    void altChordsAreNotText()
    {
        QFETCH(int, code);
        QFETCH(QStringList, clicks);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, chords);
        Program &p = program();
        QString before, after;
        QWidget *focused = nullptr;
        VERIFY_STEP(withWindow(p, code, [&](QWidget *w) {
            for (const QString &name : std::as_const(clicks)) {
                VERIFY_STEP(userInput::mouseClick(control<QPushButton>(w, name), Qt::LeftButton));
                settle();
            }
            auto *box = control<QWidget>(w, field);
            if (!typed.isEmpty()) {
                VERIFY_STEP(userInput::mouseClick(box, Qt::LeftButton));
                VERIFY_STEP(userInput::keyClicks(box, typed));
                settle();
            }
            // The chords come as a user's keys do, to the window with the focus (a window
            // without it answers no access key, and the case would hold without a test).
            if (!keepsFocus(w))
                return;
            focused = QApplication::focusWidget();
            before = shownText(box);
            for (QChar letter : std::as_const(chords)) {
                pressAlt(w, Qt::Key_A + (letter.unicode() - 'A'));
                letPressesEnd();
                settle();
            }
            after = shownText(box);
        }));
        QCOMPARE(focused ? focused->objectName() : QString(), field);
        QVERIFY(typed.isEmpty() || before.endsWith(typed));
        QCOMPARE(after, before);
        QCOMPARE(p.host.boxes.size(), 0);
    }

    void escEndingMenuBarKeyboardMode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("menu");
        QTest::addColumn<bool>("escCloses");
        for (const MenuModePlace &place : MenuModePlaces) {
            const QString row
                = (place.code ? ToolbarButtons::toolTip(place.code) : QStringLiteral("Main window"))
                + u' ' + beforeName(place.before);
            if (place.before == Before::Opened)
                QTest::addRow("%s, Alt", qPrintable(row))
                    << place.code << int(place.before) << 0 << place.escCloses;
            QTest::addRow("%s, Alt+%c Esc", qPrintable(row), place.menu)
                << place.code << int(place.before) << int(Qt::Key_A + (place.menu - 'A'))
                << place.escCloses;
        }
    }
    // An Esc that ends the menu bar's keyboard mode (Alt and a menu's key, Esc closing the menu,
    // or Alt alone) does only that, in every window with a menu bar: the window stays as it
    // was, with the focus where it was, asking and writing nothing. The Esc after it is the
    // window's own again. A window that must stay is watched for the whole of a bound, so that
    // a close that comes late fails too.
    void escEndingMenuBarKeyboardMode()
    {
        QFETCH(int, code);
        QFETCH(int, before);
        QFETCH(int, menu);
        QFETCH(bool, escCloses);
        Program &p = program();
        QStringList shownBefore, shownAfter;
        QString focusBefore, focusAfter;
        QStringList written;
        int asked = -1;
        bool menuOpened = false, menuClosed = false, keyboardHeld = false, keyboardLeft = false;
        bool stayed = false, ownEscDone = false;
        const Outcome opened = withWindow(p, code, [&](QWidget *w) {
            switch (Before(before)) {
            case Before::Opened:
                break;
            case Before::WordInPlay:
                VERIFY_STEP(userInput::mouseClick(
                    control<QPushButton>(w, QStringLiteral("Command2")), Qt::LeftButton));
                settle();
                break;
            case Before::CalendarOptionsOpen:
                VERIFY_STEP(chooseMenuItem(w, QStringLiteral("mOCal")));
                break;
            }
            QMenuBar *bar = menuBarOf(w);
            // The keys come once the window has the focus and keeps it: the window manager's
            // focus moves (the hand-over that opened it hides the main window) end the menu
            // bar's keyboard mode as the user's clicks do.
            if (!bar || !keepsFocus(w))
                return;
            focusBefore = focusName();
            const FolderSnapshot files = snapshot(p.env);
            const int boxes = int(p.host.boxes.size());
            // The keys as the keyboard types them: to an open menu, else to the focus. What each
            // leads to is awaited (the window system answers under a window manager).
            QWindow *keyboard = w->windowHandle();
            if (menu) {
                VERIFY_STEP(userInput::keyClick(keyboard, Qt::Key(menu), Qt::AltModifier));
                const QList<QMenu *> menus = answeringMenus(w, menu);
                QMenu *opened = menus.isEmpty() ? nullptr : menus.first();
                menuOpened = opened && shownSoon([opened] { return opened->isVisible(); });
                VERIFY_STEP(userInput::keyClick(keyboard, Qt::Key_Escape));
                menuClosed = menuOpened && shownSoon([opened] { return !opened->isVisible(); });
            } else {
                VERIFY_STEP(userInput::keyPress(keyboard, Qt::Key_Alt, Qt::AltModifier));
                VERIFY_STEP(userInput::keyRelease(keyboard, Qt::Key_Alt));
            }
            keyboardHeld = shownSoon([bar] { return bar->hasFocus() && bar->activeAction(); });
            // (A menu's opening step may set its items: the window is taken as it is now.)
            shownBefore = whatShows(w);
            // The window stays through the whole bound: a close that comes late fails as well.
            stayed = staysShownThrough(w, [keyboard] {
                VERIFY_STEP(userInput::keyClick(keyboard, Qt::Key_Escape));
                settle();
            });
            keyboardLeft = shownSoon([bar] { return !bar->hasFocus() && !bar->activeAction(); });
            shownAfter = whatShows(w);
            focusAfter = focusName();
            asked = int(p.host.boxes.size()) - boxes;
            written = changedFiles(files, snapshot(p.env));
            if (!stayed)
                return;
            // The next Esc is the window's: it closes, or (the planner's Calendar Options) closes
            // the options and keeps them, or does nothing. A window it must not close stays
            // through the whole bound.
            const auto ownEsc = [keyboard] {
                VERIFY_STEP(userInput::keyClick(keyboard, Qt::Key_Escape));
                settle();
            };
            if (escCloses) {
                ownEsc();
                ownEscDone = shownSoon([&] { return !w->isVisible(); });
            } else if (Before(before) == Before::CalendarOptionsOpen) {
                auto *options = control<QWidget>(w, QStringLiteral("SSPanel6"));
                ownEscDone = staysShownThrough(w, ownEsc) && shownSoon([&] {
                    return !options->isVisible()
                        && changedFiles(files, snapshot(p.env))
                               .contains(QLatin1String(SettingsFiles::SWR2), Qt::CaseInsensitive);
                });
            } else {
                ownEscDone = staysShownThrough(w, ownEsc);
            }
        });
        VERIFY_STEP(opened);
        QVERIFY2(menu == 0 || menuOpened, "the menu did not open");
        QVERIFY2(menu == 0 || menuClosed, "Esc did not close the menu");
        QVERIFY2(keyboardHeld, "the menu bar does not hold the keyboard");
        QVERIFY2(stayed, "the Esc that ended the menu bar's keyboard mode closed the window");
        QVERIFY2(keyboardLeft, "the menu bar still holds the keyboard");
        QCOMPARE(shownAfter, shownBefore);
        QCOMPARE(focusAfter, focusBefore);
        QCOMPARE(asked, 0);
        QCOMPARE(written, QStringList());
        QVERIFY2(ownEscDone,
            escCloses ? "the window's own Esc did not close it"
                      : "the window's own Esc closed it (at once or late), or did not do its part");
    }

private:
    // The text a field or a button that shows what is typed shows.
    static QString shownText(QWidget *box)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->text();
        if (auto *button = qobject_cast<QAbstractButton *>(box))
            return button->text();
        return QString();
    }

    // Runs a case's step in a window opened as the user opens it. The step tells whether the
    // window offers what the case is about; when an earlier case has changed that (it saved a
    // setting that turns a button off), the step runs once more in the program started afresh,
    // where the window opens as it did when the rows were taken. Records a failure when the
    // window does not open or does not offer it even then.
    void inWindowAsShownFirst(int code, const std::function<bool(QWidget *)> &step)
    {
        bool offered = false;
        Outcome opened = withWindow(program(), code, [&](QWidget *w) { offered = step(w); });
        if (opened && !offered) {
            Program &fresh = m_session.restart({});
            QCOMPARE(fresh.backToStart(), QString());
            opened = withWindow(fresh, code, [&](QWidget *w) { offered = step(w); });
        }
        QVERIFY2(opened, qPrintable(codeName(code) + QStringLiteral(": ") + opened.why));
        QVERIFY2(offered, qPrintable(codeName(code) + QStringLiteral(" does not offer it")));
    }

    static void pressAlt(QWidget *window, int key)
    {
        VERIFY_STEP(userInput::keyClick(typingTarget(window), Qt::Key(key), Qt::AltModifier));
    }

    // Types Alt and the key on what has the focus in a window; what the key did, empty when it
    // acted as it should.
    static QString tryAccessKey(QWidget *w, int key)
    {
        const QList<QWidget *> controls = answering(w, key);
        const QList<QMenu *> menus = answeringMenus(w, key);
        QList<QSharedPointer<QSignalSpy>> presses;
        for (QWidget *c : controls)
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                presses << QSharedPointer<QSignalSpy>::create(b, &QAbstractButton::pressed);
        bool menuShown = false;
        QWidget *focusAfter = nullptr;
        const auto opened = runOpeningModal([&] {
            pressAlt(w, key);
            for (QMenu *m : menus)
                if (m->isVisible()) {
                    menuShown = true;
                    m->hide();
                }
            focusAfter = QApplication::focusWidget();
            letPressesEnd();
        });
        settle();
        if (opened && !opened->closeBoxFailed.isEmpty())
            return opened->closeBoxFailed;
        int pressed = 0;
        for (const auto &spy : std::as_const(presses))
            pressed += int(spy->size());
        if (controls.isEmpty())
            return menuShown ? QString() : QStringLiteral("no menu opened");
        if (menuShown)
            return QStringLiteral("a menu opened instead of the control");
        // A label's key gives the focus to the control it names, a frame's to its option.
        int acted = pressed;
        for (QWidget *c : controls) {
            if (auto *l = qobject_cast<QLabel *>(c); l && focusAfter && l->buddy() == focusAfter)
                ++acted;
            if (qobject_cast<QGroupBox *>(c) && !pressed && focusAfter
                && c->isAncestorOf(focusAfter))
                ++acted;
        }
        if (acted != 1)
            return QStringLiteral("%1 of %2 controls acted").arg(acted).arg(controls.size());
        return QString();
    }
};

QTEST_MAIN(TestKeyTables)
#include "tst_keytables.moc"
