// Journeys that watch where the program's windows stand and how their controls answer, as a
// user moves through it: the smaller display chosen after start, chains of activities and a
// modal window over the first window opened, each while the window manager's late answers
// arrive; and the controls as the mouse, the keys and a screen reader meet them (the hidden main
// window's toolbar, the boxes a key opens, the Options menu on a right click, the one focused
// control, the drop-down lists).
#include "Cordane1.h"
#include "FocusReading.h"
#include "FrameControls.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QScreen>
#include <QtTest>

using namespace journey;
using namespace pastimo;

namespace {

// The full screen display: the main window maximized, as wide as the screen's free area.
bool inFullScreenBounds(const QWidget *w)
{
    return w->isMaximized()
        && w->frameGeometry().width() == w->screen()->availableGeometry().width();
}

// The first window a user opens after start and a modal window it offers, with the share of
// the main window's width and height the modal window takes (0: its own designed size).
struct FirstWindowModal
{
    const char *row;
    int code;
    const char *item; // a menu item, or empty for the side button
    int sideButton;
    const char *modal;
    double widthShare;
    double heightShare;
};
const FirstWindowModal FirstWindowModals[] = {
    { "Form6 > side 5 Sound", ToolbarButtons::WordScrambler, "", 5, "Form2", 0, 0 },
    { "Hangman > side 2 Sound", ToolbarButtons::HangmanGame, "", 2, "Form2", 0, 0 },
    { "Form44 > side 4 Sound", ToolbarButtons::FamousQuotes, "", 4, "Form2", 0, 0 },
    { "Form9 > side 2 Sound", ToolbarButtons::KnowledgeTicTacToe, "", 2, "Form2", 0, 0 },
    { "Form3 > menu Family Names Entry", ToolbarButtons::MatchingGame1, "mONames", 0, "Form12",
        0.44, 0.67 },
    { "Zcalandar1 > menu Restore", ToolbarButtons::DailyPlanner, "mUR", 0, "Backup1", 0.6, 0.712 },
    { "ToDo1 > menu Restore", ToolbarButtons::ToDoList, "mUR", 0, "Backup1", 0.6, 0.712 },
};

// Where each shown control of a window stands, in the window, with its name for the report.
using ControlPlaces = QMap<QWidget *, QRect>;
ControlPlaces controlPlaces(QWidget *window)
{
    ControlPlaces places;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (c->isVisible())
            places.insert(c, QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
    return places;
}
// The controls shown both times that stand elsewhere the second time.
QStringList movedControls(const ControlPlaces &before, const ControlPlaces &after)
{
    QStringList moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend() || *now == it.value())
            continue;
        moved << QStringLiteral("%1 %2 from %3,%4 to %5,%6")
                     .arg(QString::fromLatin1(it.key()->metaObject()->className()),
                         it.key()->objectName())
                     .arg(it.value().x())
                     .arg(it.value().y())
                     .arg(now->x())
                     .arg(now->y());
    }
    return moved;
}

} // namespace

class TestPlacesAndControls : public JourneyFixture
{
    Q_OBJECT

private slots:
    // The smaller display, chosen after a start in the full screen display, gives the main
    // window 12000 by 9000 twips (800 by 600 pixels) centred on the screen, and keeps them when
    // the window manager's late answers arrive; a window opened after it takes the same bounds.
    void smallerDisplayAfterStart()
    {
        m_session.end();
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        const QPoint centre = p.main->screen()->geometry().center();
        const auto centred = [&](const QWidget *w) {
            const QPoint off = w->geometry().center() - centre;
            return w->size() == QSize(800, 600) && qAbs(off.x()) <= 40 && qAbs(off.y()) <= 40;
        };
        VERIFY_STEP(chooseMenuItem(p.main, QStringLiteral("mOPS")));
        // The place is read once the window manager has answered the choice (until then the
        // window stands where it was asked to, not yet where the window manager put it).
        QVERIFY(mainWindowAnswered(p.main));
        QVERIFY2(shownSoon([&] { return centred(p.main); }),
            qPrintable(QStringLiteral("the main window is at %1,%2 %3x%4")
                           .arg(p.main->x())
                           .arg(p.main->y())
                           .arg(p.main->width())
                           .arg(p.main->height())));
        // Every later answer of the window manager in, the window is still there.
        QVERIFY(windowManagerCaughtUp());
        QVERIFY(centred(p.main));
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::SmallerDisplay));

        ChromeWindow *w = openFromMain(p, ToolbarButtons::CrosswordPuzzles);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QVERIFY(shownSoon([&] { return centred(w); }));
        VERIFY_STEP(closeBox(w));
        const QString problem = checkMainWindow(p);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(mainWindowAnswered(p.main));
        QVERIFY(shownSoon([&] { return centred(p.main); }));
        // The journeys after this one start in the full screen display again.
        m_session.end();
    }

    // Whichever window hands over, the next one takes the main window's place and size, and the
    // main window comes back to the place of the window that closes: chains of two activities,
    // the first opened from the main window's toolbar and the second from the first one's, in
    // both displays, every window once the second of a chain. The windows keep that place when
    // the window manager's late answers arrive, and nothing in a chain changes the display or
    // stores one.
    void chainsOfActivities_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        using namespace ToolbarButtons;
        const QList<int> codes = chromeCodes();
        // The smaller display's rows first: the journeys after these find the full one again.
        for (const bool smaller : { true, false }) {
            const char *display = smaller ? "smaller display" : "full screen display";
            for (qsizetype i = 0; i < codes.size(); ++i) {
                // The first window of a chain is another one, half the table away.
                int first = codes[(i + codes.size() / 2) % codes.size()];
                if (windowNameFor(first) == windowNameFor(codes[i]))
                    first = codes[(i + codes.size() / 2 + 1) % codes.size()];
                QTest::addRow("%s: %s > %s", display, qPrintable(windowLabel(first)),
                    qPrintable(windowLabel(codes[i])))
                    << smaller << first << codes[i];
            }
            for (const auto &[first, second] : { std::pair { FamousQuotes, WordScrambler },
                     std::pair { HangmanGame, DateFunction } })
                QTest::addRow("%s: %s > %s", display, qPrintable(windowLabel(first)),
                    qPrintable(windowLabel(second)))
                    << smaller << int(first) << int(second);
        }
    }
    void chainsOfActivities()
    {
        QFETCH(bool, smaller);
        QFETCH(int, first);
        QFETCH(int, second);
        const qint16 display = smaller ? Cordane1::SmallerDisplay : Cordane1::FullScreenDisplay;
        const QString stored = smaller ? QStringLiteral("Yes") : QStringLiteral("No");
        (void)program();
        if (Cordane1::DisplayMode != display)
            m_session.restart(
                [&] { (void)SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, stored); });
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, display);
        const auto inItsPlace = [&](const QWidget *w) {
            return smaller ? inSmallerDisplayBounds(w) : inFullScreenBounds(w);
        };
        QVERIFY2(shownSoon([&] { return inItsPlace(p.main); }), qPrintable(placeOf(p.main)));
        const QRect place = p.main->geometry();
        // A window stands in the main window's place, and stays there once every answer of the
        // window manager is in.
        const auto keepsPlace = [&](const QWidget *w) {
            const auto there = [&] { return w->isVisible() && w->geometry() == place; };
            return shownSoon(there) && windowManagerCaughtUp() && there();
        };
        const auto report = [&](const QWidget *w) {
            return QStringLiteral("%1, the main window's place %2,%3 %4x%5")
                .arg(placeOf(w))
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        };

        VERIFY_STEP(clickButton(topToolbar(p.main), first));
        QString problem = checkChromeWindow(p, first);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        QVERIFY2(keepsPlace(w), qPrintable(report(w)));

        VERIFY_STEP(clickButton(topToolbar(w), second));
        problem = checkChromeWindow(p, second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        w = shownChromeWindow();
        QVERIFY2(keepsPlace(w), qPrintable(report(w)));

        VERIFY_STEP(clickButton(topToolbar(w), ToolbarButtons::Exit));
        problem = checkMainWindow(p);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(keepsPlace(p.main) && inItsPlace(p.main), qPrintable(report(p.main)));
        QCOMPARE(Cordane1::DisplayMode, display);
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord), stored);
    }

    // The first window opened after start in the full screen display keeps every control where
    // it stood when one of its modal windows has opened and closed, and the modal window takes
    // its size and place from the main window as it was shown (the first window's own bounds),
    // not from the bounds a window manager gives the hidden main window for leaving the
    // maximized state.
    void firstWindowAroundAModal_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("sideButton");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<double>("widthShare");
        QTest::addColumn<double>("heightShare");
        for (const FirstWindowModal &row : FirstWindowModals)
            QTest::newRow(row.row)
                << row.code << QString::fromLatin1(row.item) << row.sideButton
                << QString::fromLatin1(row.modal) << row.widthShare << row.heightShare;
    }
    void firstWindowAroundAModal()
    {
        QFETCH(int, code);
        QFETCH(QString, item);
        QFETCH(int, sideButton);
        QFETCH(QString, modal);
        QFETCH(double, widthShare);
        QFETCH(double, heightShare);
        m_session.end();
        Program &p = program();
        QCOMPARE(Cordane1::DisplayMode, qint16(Cordane1::FullScreenDisplay));
        // The user clicks once the main window is shown as large as the screen allows.
        QVERIFY(shownSoon([&] {
            return p.main->frameGeometry().width() == p.main->screen()->availableGeometry().width();
        }));
        VERIFY_STEP(clickButton(topToolbar(p.main), code));
        const QString problem = checkChromeWindow(p, code);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        ChromeWindow *w = shownChromeWindow();
        // The controls are read again once the window manager's answers (to the hidden main
        // window, to the modal window) are all in.
        const ControlPlaces before = controlPlaces(w);
        const auto stayPut = [&] {
            if (!windowManagerCaughtUp())
                return QStringList { QStringLiteral("the window manager did not answer") };
            return movedControls(before, controlPlaces(w));
        };
        const QStringList movedAtOnce = stayPut();
        QVERIFY2(movedAtOnce.isEmpty(), qPrintable(movedAtOnce.join(QLatin1String("; "))));
        const QRect shown = w->geometry();

        QRect modalBounds;
        int modalBorder = 0;
        Outcome acted { QStringLiteral("the place that opens the window is not there") };
        const auto seen = runOpeningModal(
            [&] {
                acted = item.isEmpty() ? clickButton(sideToolbar(w), sideButton)
                                       : chooseMenuItem(w, item);
            },
            [&](QWidget *window) {
                modalBounds = window->geometry();
                modalBorder = modalBounds.x() - window->frameGeometry().x();
            });
        VERIFY_STEP(acted);
        QVERIFY2(seen, "no modal window opened");
        QVERIFY2(seen->closeBoxFailed.isEmpty(), qPrintable(seen->closeBoxFailed));
        QCOMPARE(seen->name, modal);
        // Centred across the window it came from (placed by its outer corner, its inside stands
        // right of the centre by its frame's left border, and by up to a pixel more where the
        // centre falls on a half pixel); as large as its share of that window.
        const QString where = QStringLiteral("%1 stands at %2,%3 %4x%5 over %6,%7 %8x%9")
                                  .arg(modal)
                                  .arg(modalBounds.x())
                                  .arg(modalBounds.y())
                                  .arg(modalBounds.width())
                                  .arg(modalBounds.height())
                                  .arg(shown.x())
                                  .arg(shown.y())
                                  .arg(shown.width())
                                  .arg(shown.height());
        QVERIFY2(qAbs(modalBounds.center().x() - shown.center().x() - modalBorder) <= 1,
            qPrintable(where));
        if (widthShare > 0) {
            QVERIFY2(qAbs(modalBounds.width() - qRound(shown.width() * widthShare)) <= 1,
                qPrintable(where));
            QVERIFY2(qAbs(modalBounds.height() - qRound(shown.height() * heightShare)) <= 1,
                qPrintable(where));
        }

        const QString inFront = checkInFrontAgain(w);
        QVERIFY2(inFront.isEmpty(), qPrintable(inFront));
        const QStringList moved = stayPut();
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String("; "))));
        QCOMPARE(w->geometry(), shown);
        // The journeys after this one start from a program of their own.
        m_session.end();
    }

    // A screen reader reaches the hidden main window's toolbar too. Pressed there while an
    // activity window is shown, a button does nothing: no window opens past the questions the
    // shown window asks before it hands over (the planner's unsaved rows).
    void hiddenMainToolbarIsInert()
    {
        Program &p = program();
        ChromeWindow *w = openFromMain(p, ToolbarButtons::DailyPlanner);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        pressAsReader(*topToolbar(p.main), ToolbarButtons::CalendarMaker);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownWindowNames(), QStringList { w->objectName() });
        QCOMPARE(Cordane1::NextActivity, qint16(0));
    }

    // A message box that a typed key opens answers Enter typed into it, and opens once: the key
    // that opened it is not handed on to open it again.
    void keyOpenedBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("control"); // the control typed on; empty for the focused one
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("title");
        QTest::newRow("Hangman: a letter before Start")
            << int(ToolbarButtons::HangmanGame) << QString() << QStringLiteral("a")
            << QStringLiteral("Activity Start");
        QTest::newRow("Tic-tac-toe: an answer key before a question")
            << int(ToolbarButtons::KnowledgeTicTacToe) << QStringLiteral("Command1")
            << QStringLiteral("A") << QStringLiteral("Activity Directions");
        QTest::newRow("Calendar maker: a double quote in an entry line")
            << int(ToolbarButtons::CalendarMaker) << QStringLiteral("Text1_0")
            << QStringLiteral("\"") << QStringLiteral("Calendar Maker");
    }
    void keyOpenedBoxes()
    {
        QFETCH(int, code);
        QFETCH(QString, control);
        QFETCH(QString, keys);
        QFETCH(QString, title);
        Program &p = program();
        ChromeWindow *w = openFromMain(p, code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        // Under a window manager the window has the focus once the window manager gave it.
        QVERIFY(keepsFocus(w));
        QWidget *target = control.isEmpty()
            ? (w->focusWidget() ? w->focusWidget() : static_cast<QWidget *>(w))
            : w->findChild<QWidget *>(control);
        QVERIFY2(target && target->isEnabled(), qPrintable(control));
        target->setFocus();
        settle();
        const int leftOpen = p.host.boxesLeftOpen;
        p.host.answerKey = Qt::Key_Return;
        VERIFY_STEP(userInput::keyClicks(target, keys));
        settle();
        p.host.answerKey.reset();
        QCOMPARE(p.host.boxes.size(), 1);
        QCOMPARE(p.host.lastTitle(), title);
        QCOMPARE(p.host.boxesLeftOpen, leftOpen);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A right-button release over a control of a window whose Options menu is its popup brings
    // the menu up there, on every control but the ones listed (the parts of Qt's own widgets
    // aside: their clicks belong to their control).
    void optionsMenuOnRightClick_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("without");
        QStringList bday { QStringLiteral("Text2"), QStringLiteral("Combo1"),
            QStringLiteral("SSPanel4"), QStringLiteral("Shape2") };
        for (int i = 0; i < 16; ++i)
            bday << QStringLiteral("Image3_%1").arg(i);
        for (int i = 0; i < 4; ++i)
            bday << QStringLiteral("Command16_%1").arg(i);
        const QMap<QString, QStringList> without {
            { QStringLiteral("Hangman"),
                { QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Text1"),
                    QStringLiteral("SSPanel18"), QStringLiteral("Line1") } },
            { QStringLiteral("DateF"),
                { QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3") } },
            { QStringLiteral("Bday"), bday },
        };
        // The windows whose Options menu is their right-click popup (the planner, the to-do
        // list and the thoughts window have popups of their own, the calendar maker none).
        using namespace ToolbarButtons;
        for (int code : { CrosswordPuzzles, WordScrambler, HangmanGame, FamousQuotes,
                 KnowledgeTicTacToe, MatchingGame1, DateFunction, BirthyearInformation })
            QTest::addRow("%s", qPrintable(windowNameFor(code)))
                << code << without.value(windowNameFor(code));
    }
    void optionsMenuOnRightClick()
    {
        QFETCH(int, code);
        QFETCH(QStringList, without);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        QStringList silent;
        int offering = 0;
        QList<QWidget *> controls { w->face() };
        controls << w->face()->findChildren<QWidget *>();
        for (QWidget *control : std::as_const(controls)) {
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            VERIFY_STEP(userInput::mouseRelease(control, Qt::RightButton, {}, QPoint(1, 1)));
            if (optionsMenu(w)->isVisible())
                ++offering;
            else
                silent << name;
            optionsMenu(w)->hide();
        }
        silent.sort();
        without.sort();
        QCOMPARE(silent, without);
        QVERIFY(offering > 0);
        VERIFY_STEP(closeBox(w));
    }

    // One control at a time reads as focused, in every window: as it opens, as the Tab key
    // takes the focus from control to control through the whole window, and as each control
    // that takes the focus gets it (as a click gives it).
    void oneFocusedControlInEveryWindow_data()
    {
        QTest::addColumn<int>("code");
        for (int code : chromeCodes())
            QTest::newRow(qPrintable(windowLabel(code))) << code;
    }
    void oneFocusedControlInEveryWindow()
    {
        QFETCH(int, code);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        // The Tab key goes through the window once it has the focus (without it, no control
        // reads as focused and the walk below ends at once).
        QVERIFY(keepsFocus(w));
        QStringList faults;
        const auto look = [&faults, w](const QString &step) {
            const QString fault = focusreading::focusFault(w);
            if (!fault.isEmpty())
                faults << step + QStringLiteral(": ") + fault;
        };
        look(QStringLiteral("opened"));
        QList<QWidget *> reached;
        for (int i = 0; i < 60; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != w || reached.contains(focus))
                break;
            reached << focus;
            VERIFY_STEP(pressKey(w, Qt::Key_Tab));
            look(QStringLiteral("Tab from ") + focus->objectName());
        }
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (QApplication::activeModalWidget() || !w->isVisible())
                break;
            if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::ClickFocus)
                || c->focusProxy())
                continue;
            c->setFocus(Qt::MouseFocusReason);
            settle();
            look(QStringLiteral("focus given to ") + c->objectName());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(";\n"))));
        if (w->isVisible())
            VERIFY_STEP(closeBox(w));
    }

    // A screen reader reads each drop-down list by what it is; the entry it shows is its value,
    // and choosing another entry leaves the name as it was.
    void listsAreReadByWhatTheyAre_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        using namespace ToolbarButtons;
        QTest::newRow("date function month") << int(DateFunction) << "Combo1"
                                             << "Month";
        QTest::newRow("date function day") << int(DateFunction) << "Combo2"
                                           << "Day";
        QTest::newRow("date function year") << int(DateFunction) << "Combo3"
                                            << "Year";
        QTest::newRow("birth year") << int(BirthyearInformation) << "Combo1"
                                    << "Birth Year";
        QTest::newRow("planner time") << int(DailyPlanner) << "Combo1"
                                      << "Time picker";
        QTest::newRow("to-do names") << int(ToDoList) << "Combo1"
                                     << "Remembered item names";
    }
    void listsAreReadByWhatTheyAre()
    {
        QFETCH(int, code);
        QFETCH(QString, list);
        QFETCH(QString, name);
        ChromeWindow *w = openFromMain(program(), code);
        QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
        auto *box = control<QComboBox>(w, list);
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reading);
        QCOMPARE(reading->text(QAccessible::Name), name);
        if (box->count() > 1) {
            box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
            QCOMPARE(reading->text(QAccessible::Name), name);
            QCOMPARE(reading->text(QAccessible::Value),
                box->isEditable() ? box->lineEdit()->text() : box->currentText());
        }
        VERIFY_STEP(closeBox(w));
    }
};

QTEST_MAIN(TestPlacesAndControls)
#include "tst_placesandcontrols.moc"
