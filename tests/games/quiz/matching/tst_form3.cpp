// The matching game window: both levels' boards, the Family option that waits for names, a
// game from Start to its end for one and for two players, misses with and without exchange,
// refused clicks, the performance report, what is offered during and after a game, and the
// family names and sound windows opened from the game.
#include "ActivationTracker.h"
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "FamilyNamesFile.h"
#include "Form12.h"
#include "Form2.h"
#include "Form3.h"
#include "Form3TestSeam.h"
#include "FrameControls.h"
#include "OnScreen.h"
#include "Panel3D.h"
#include "ScreenReader.h"
#include "Startfrm.h"
#include "StatusBar.h"
#include "TableGrid.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;
using namespace onscreen;

namespace {

QStringList familyNames()
{
    return { "Anna", "Bob", "Carlotta", "Dan", "Eve", "Frank", "Gus", "Hal", "Ida", "Jo", "Kim",
        "Lee", "Max", "Ned", "Olga", "Pat", "Quin", "Rosalind" };
}

// The access keys on the cards' backs, card 0 first.
const QString CardKeys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");

// The states the matching game's commands are read in.
enum class MatchState { Loaded, Playing, GameOver };

// The matching game's commands whose state the table reads: the five side-toolbar buttons, the
// top toolbar's Family Names Entry and Sound Information, the Options menu's items and
// submenus and the items of the submenus.
const QStringList &matchCommands()
{
    static const QStringList names { "side 1", "side 2", "side 3", "side 4", "side 5", "top 16",
        "top 17", "mOC", "mONames", "mOEx", "mOExNone", "mOExSome", "mOExAll", "mON", "mONCom",
        "mONFam", "mONPic", "mOP", "mOP1", "mOP2", "mOP3", "mOP4", "mOPR", "mOS", "mOSO",
        "mOExit" };
    return names;
}

} // namespace

class TestForm3 : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    Form3 *w = nullptr;

    [[nodiscard]] bool open(qint16 level)
    {
        MatchLevel = level;
        w = Form3::instance();
        return openOverMain(w);
    }
    void click(QAbstractButton *b)
    {
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    void start() { click(control<QPushButton>(w, "Command2")); }
    void turn(int a, int b)
    {
        click(control<QPushButton>(w, arrayName("cmdCommand", a)));
        click(control<QPushButton>(w, arrayName("cmdCommand", b)));
    }
    // Two cards of the board that match, and two that do not.
    QPair<int, int> pairOf(int first) const
    {
        for (int j = 0; j < Form3TestSeam::game(w).cardCount(); ++j)
            if (j != first
                && Form3TestSeam::game(w).cardFaces()[j]
                    == Form3TestSeam::game(w).cardFaces()[first]
                && Form3TestSeam::cardMatched(Form3TestSeam::game(w))[j]
                    != MatchingGame::MatchedMark)
                return { first, j };
        return { -1, -1 };
    }
    QPair<int, int> missPair() const
    {
        for (int j = 1; j < Form3TestSeam::game(w).cardCount(); ++j)
            if (Form3TestSeam::game(w).cardFaces()[j] != Form3TestSeam::game(w).cardFaces()[0])
                return { 0, j };
        return { -1, -1 };
    }
    // Matches every remaining pair, in card order.
    void matchAll()
    {
        for (int i = 0; i < Form3TestSeam::game(w).cardCount(); ++i) {
            if (Form3TestSeam::cardMatched(Form3TestSeam::game(w))[i] == MatchingGame::MatchedMark)
                continue;
            const auto p = pairOf(i);
            turn(p.first, p.second);
        }
    }

    // The commands offered now (enabled and visible, an item of a submenu only while its
    // submenu is), and the menu items that carry a check mark.
    QStringList offeredCommands() const
    {
        QStringList offered;
        for (const QString &name : matchCommands()) {
            bool on = false;
            if (name.startsWith(QLatin1String("side"))) {
                const QAction *b = toolbarButton(sideToolbar(w), name.mid(5).toInt());
                on = b->isEnabled() && b->isVisible();
            } else if (name.startsWith(QLatin1String("top"))) {
                on = toolbarButton(topToolbar(w), name.mid(4).toInt())->isEnabled();
            } else if (auto *menu = w->findChild<QMenu *>(name)) {
                on = menu->menuAction()->isEnabled();
            } else {
                const QAction *item = control<QAction>(w, name);
                on = item->isEnabled() && item->isVisible();
                for (QObject *holder : item->associatedObjects())
                    if (auto *menu = qobject_cast<QMenu *>(holder); menu && menu != optionsMenu(w))
                        on = on && menu->menuAction()->isEnabled();
            }
            if (on)
                offered << name;
        }
        return offered;
    }
    QStringList checkedCommands() const
    {
        QStringList checked;
        for (const QString &name : matchCommands())
            if (auto *item = w->findChild<QAction *>(name); item && item->isChecked())
                checked << name;
        return checked;
    }
    QString status() const { return control<Panel3D>(w, "Panel3D2")->caption(); }
    bool menuEnabled(const char *name) const
    {
        return control<QMenu>(w, name)->menuAction()->isEnabled();
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        // The two modal windows the game opens through the program's registry.
        ActivityRegistry::registerWindow(
            ToolbarButtons::FamilyNamesEntry, [] { Form12::showModal(); });
        ActivityRegistry::registerWindow(
            ToolbarButtons::SoundInformation, [] { Form2::showModal(); });
        CorrectSound = QStringLiteral("10");
        IncorrectSound = QStringLiteral("10");
    }
    void cleanup()
    {
        Form3::destroyInstance();
        Form12::destroyInstance();
        Startfrm::destroyInstance();
        ActivityRegistry::clear();
        delete env;
        env = nullptr;
    }

    // Level 1: 20 cards in 4 rows of 5 above the control panel, the others hidden; Level 2:
    // 36 cards in a ring round the control panel. Each card's back shows its access key.
    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<int>("ownButton");
        QTest::newRow("level 1") << 1 << "Matching Game - Level 1" << 20 << "Pictures (Icons)" << 6;
        QTest::newRow("level 2") << 0 << "Matching Game - Level 2" << 36 << "Pict (Icons)" << 7;
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(int, cards);
        QFETCH(QString, pictures);
        QFETCH(int, ownButton);
        QVERIFY(open(qint16(level)));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(ChromeTestSeam::statusText(w), QString("Click Start to begin this activity"));
        QCOMPARE(control<QRadioButton>(w, arrayName("Option3D3", 2))->text(), pictures);
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 2))->isChecked());
        QVERIFY(control<QAction>(w, "mONPic")->isChecked()
            && control<QAction>(w, "mOExNone")->isChecked()
            && control<QAction>(w, "mOP1")->isChecked());
        QVERIFY(!toolbarButton(topToolbar(w), ownButton)->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), ToolbarButtons::FamilyNamesEntry)->isEnabled());
        const QRect panel(control<Panel3D>(w, "Panel3D10")->mapTo(w, QPoint()),
            control<Panel3D>(w, "Panel3D10")->size());
        for (int i = 0; i < Form3::CardCount; ++i) {
            QCOMPARE(control<Panel3D>(w, arrayName("Panel3D6", i))->isVisible(), i < cards);
            QCOMPARE(control<QPushButton>(w, arrayName("cmdCommand", i))->text(),
                QStringLiteral("&") + CardKeys[i]);
            if (i >= cards)
                continue;
            const QRect card(control<Panel3D>(w, arrayName("Panel3D6", i))->mapTo(w, QPoint()),
                control<Panel3D>(w, arrayName("Panel3D6", i))->size());
            // (The ring's third row reaches a twelfth of a pixel under the panel's top.)
            QVERIFY2(card.intersected(panel).height() <= 1, qPrintable(QString::number(i)));
            if (level == 1 && i >= 5)
                QVERIFY(card.top()
                    > control<Panel3D>(w, arrayName("Panel3D6", i - 5))->mapTo(w, QPoint()).y());
        }
        if (level == 1) {
            QVERIFY(panel.top()
                > control<Panel3D>(w, arrayName("Panel3D6", 19))->mapTo(w, QPoint()).y());
        } else {
            // The control panel stands inside the ring: cards left, right, above and below it.
            QVERIFY(
                control<Panel3D>(w, arrayName("Panel3D6", 27))
                    ->mapTo(w, QPoint(control<Panel3D>(w, arrayName("Panel3D6", 27))->width(), 0))
                    .x()
                <= panel.left());
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D6", 28))->mapTo(w, QPoint()).x()
                > panel.right());
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D6", 14))->mapTo(w, QPoint()).y()
                < panel.top());
        }
    }

    // Closed and opened again at the other level, the window lays out the new level from its
    // design: the same info panel, every card of the level shown, the game state cleared.
    void reopenAtOtherLevel()
    {
        DisplayMode = FullScreenDisplay; // the controls stretch with the window
        QVERIFY(open(1));
        const QSize panel = control<Panel3D>(w, "SSPanel1")->size();
        start();
        click(control<QPushButton>(w, "Command1"));
        QVERIFY(!w->isVisible());
        MatchLevel = 0;
        w->Show();
        settle();
        QCOMPARE(w->windowTitle(), QString("Matching Game - Level 2"));
        QCOMPARE(control<Panel3D>(w, "SSPanel1")->size(), panel);
        for (int i = 0; i < Form3::CardCount; ++i)
            QVERIFY(control<Panel3D>(w, arrayName("Panel3D6", i))->isVisible()
                && control<QPushButton>(w, arrayName("cmdCommand", i))->isVisible());
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(
            control<QRadioButton>(w, arrayName("Option3D3", 2))->text(), QString("Pict (Icons)"));
        QVERIFY(!Form3TestSeam::game(w).gameInProgress());
        QVERIFY(control<Panel3D>(w, "Panel3D10")->geometry().top()
            > control<Panel3D>(w, arrayName("Panel3D6", 14))->geometry().top());
    }

    void levelTwoAfterLevelOne_data()
    {
        QTest::addColumn<int>("display");
        QTest::newRow("smaller display") << int(SmallerDisplay);
        QTest::newRow("full screen display") << int(FullScreenDisplay);
    }
    // A Level 2 game opened after a Level 1 game lays its controls out as the first Level 2
    // game did: nothing that Level 1 widened ("Pictures (Icons)", "Sometimes") stays wider.
    void levelTwoAfterLevelOne()
    {
        QFETCH(int, display);
        DisplayMode = qint16(display);
        const auto places = [this] {
            QHash<QString, QRect> at;
            for (const QWidget *c : control<Panel3D>(w, "SSPanel1")->findChildren<QWidget *>())
                if (!c->objectName().isEmpty() && c->isVisibleTo(w))
                    at.insert(c->objectName(), c->geometry());
            return at;
        };
        QVERIFY(open(0));
        const QHash<QString, QRect> first = places();
        click(control<QPushButton>(w, "Command1"));
        QVERIFY(open(1));
        click(control<QPushButton>(w, "Command1"));
        QVERIFY(open(0));
        const QHash<QString, QRect> again = places();
        QCOMPARE(again.keys().size(), first.keys().size());
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            QString where;
            QDebug(&where) << it.key() << it.value() << again.value(it.key());
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(where));
        }
    }

    // "Family" stays disabled while the names file holds no names; saving names through the
    // window's toolbar button offers it at once, and leaves nothing pending for the main window.
    void familyOption()
    {
        QVERIFY(open(1));
        QVERIFY(!control<QRadioButton>(w, arrayName("Option3D3", 0))->isEnabled());
        QVERIFY(!control<QAction>(w, "mONFam")->isEnabled());
        QTimer::singleShot(0, [] {
            Form12 *names = Form12::instance();
            QVERIFY(QTest::qWaitForWindowActive(names));
            const QStringList list = familyNames();
            for (int i = 0; i < 18; ++i)
                control<QLineEdit>(names, arrayName("Text1", i))->setText(list[i]);
            control<QPushButton>(names, "Command1")->click();
        });
        toolbarButton(topToolbar(w), ToolbarButtons::FamilyNamesEntry)->trigger();
        settle();
        QCOMPARE(FamilyNamesFile::readName(18), QString("Rosalind"));
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 0))->isEnabled());
        QVERIFY(control<QAction>(w, "mONFam")->isEnabled());
        QCOMPARE(NextActivity, qint16(0));
        control<QAction>(w, "mONFam")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D3", 0))->isChecked());
        QVERIFY(control<QAction>(w, "mONFam")->isChecked()
            && !control<QAction>(w, "mONPic")->isChecked());
        QCOMPARE(Form3TestSeam::game(w).cardSource(), qint16(MatchingGame::FamilySource));
    }

    // One player with pictures: a refused click, a miss shown for two seconds, then every
    // pair; the game ends with "GAME", the tries, the accuracy and a report row, and offers
    // the options again (colour, names and sound stay off until the window is opened again).
    void singlePlayerGame()
    {
        QVERIFY(open(1));
        start();
        QCOMPARE(Form3TestSeam::game(w).picturesDealt(), qint16(1));
        QCOMPARE(status(), QString("Start"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("Exit"));
        for (int i = 0; i < 20; ++i)
            QVERIFY(control<QLabel>(w, arrayName("Image2", i))->pixmap().width() > 0);

        // During the game the menu offers only Exit, the side toolbar only Help and Exit.
        QVERIFY(!menuEnabled("mOEx") && !menuEnabled("mON") && !menuEnabled("mOP"));
        QVERIFY(!control<QAction>(w, "mOPR")->isEnabled()
            && !control<QAction>(w, "mOS")->isEnabled()
            && !control<QAction>(w, "mOC")->isEnabled());
        QVERIFY(!control<QAction>(w, "mOSO")->isEnabled()
            && !control<QAction>(w, "mONames")->isEnabled()
            && control<QAction>(w, "mOExit")->isEnabled());
        for (int b : { 1, 2, 3 })
            QVERIFY(!toolbarButton(sideToolbar(w), b)->isEnabled());
        QVERIFY(toolbarButton(sideToolbar(w), 4)->isEnabled());
        QVERIFY(!toolbarButton(topToolbar(w), ToolbarButtons::SoundInformation)->isEnabled());
        // A new activation with one player keeps the options closed while the game runs.
        ActivationTracker::instance().forget(w);
        ActivationTracker::instance().windowActivated(w);
        QVERIFY(!menuEnabled("mOEx") && !control<QAction>(w, "mOPR")->isEnabled());

        const auto miss = missPair();
        click(control<QPushButton>(w, arrayName("cmdCommand", miss.first)));
        QCOMPARE(status(), QString("Again"));
        QVERIFY(!control<QPushButton>(w, arrayName("cmdCommand", miss.first))->isVisible());
        env->host.sounds.clear();
        const QDateTime before = env->host.now();
        Form3TestSeam::cmdCommand_Click(
            w, miss.first); // the same card again, as its access key would
        QCOMPARE(env->host.sounds, QStringList({ "<beep>" }));
        QCOMPARE(status(), QString("Select"));
        QCOMPARE(Form3TestSeam::turnStep(Form3TestSeam::game(w)), qint16(1));
        click(control<QPushButton>(w, arrayName("cmdCommand", miss.second)));
        QCOMPARE(status(), QString("Select"));
        QVERIFY(before.secsTo(env->host.now()) >= 2);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D9", 0))->caption(), QString("1"));
        QVERIFY(control<QPushButton>(w, arrayName("cmdCommand", miss.first))->isVisible()
            && control<QPushButton>(w, arrayName("cmdCommand", miss.second))->isVisible());

        matchAll();
        QCOMPARE(status(), QString("GAME"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D9", 0))->caption(), QString(" 11"));
        QCOMPARE(control<Panel3D>(w, "Panel3D11")->shownText(), QStringLiteral("91%"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("E&xit"));
        QVERIFY(control<QPushButton>(w, "Command2")->isEnabled()
            && control<QPushButton>(w, "Command4")->isEnabled()
            && control<QAction>(w, "mOPR")->isEnabled());
        QVERIFY(menuEnabled("mOEx") && menuEnabled("mON") && menuEnabled("mOP"));
        QVERIFY(!control<QAction>(w, "mOC")->isEnabled()
            && !control<QAction>(w, "mOSO")->isEnabled()
            && !control<QAction>(w, "mONames")->isEnabled());
        for (int b : { 1, 2, 3 })
            QVERIFY(!toolbarButton(sideToolbar(w), b)->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), ToolbarButtons::FamilyNamesEntry)->isEnabled());
        QCOMPARE(
            Form3TestSeam::game(w).reportRows(), QList<QStringList>({ { "1", " 11", "   91%" } }));

        // The report opens from its button and closes with Esc.
        click(control<QPushButton>(w, "Command4"));
        QVERIFY(control<Panel3D>(w, "Panel3D18")->isVisible());
        QVERIFY(control<QAction>(w, "mOPR")->isChecked());
        QCOMPARE(control<TableGrid>(w, "Grid1")->textMatrix(0, 0), QString("Attempt No."));
        QCOMPARE(control<TableGrid>(w, "Grid1")->textMatrix(0, 1), QString("No. of Tries"));
        QCOMPARE(control<TableGrid>(w, "Grid1")->textMatrix(0, 2), QString("Accuracy"));
        QCOMPARE(control<TableGrid>(w, "Grid1")->rows(), 9);
        QCOMPARE(control<TableGrid>(w, "Grid1")->textMatrix(1, 2), QString("   91%"));
        QTest::keyClick(w, Qt::Key_Escape);
        settle();
        QVERIFY(!control<Panel3D>(w, "Panel3D18")->isVisible());
        QVERIFY(!control<QAction>(w, "mOPR")->isChecked());
        QVERIFY(w->isVisible());
        control<QAction>(w, "mOPR")->trigger();
        QVERIFY(control<Panel3D>(w, "Panel3D18")->isVisible());
        control<QAction>(w, "mOPR")->trigger();
        QVERIFY(!control<Panel3D>(w, "Panel3D18")->isVisible());
    }

    void reportClosesBackToItsButton_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Close") << "Close";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("Performance Report item") << "mOPR";
    }
    // However the Performance Report is closed, the focus goes back to "Perf. Report" that
    // opened it, and a screen reader reads the report no more.
    void reportClosesBackToItsButton()
    {
        QFETCH(QString, closing);
        QVERIFY(open(1));
        auto *report = control<QPushButton>(w, "Command4");
        auto *close = control<QPushButton>(w, "Command5");
        click(report);
        QVERIFY(control<Panel3D>(w, "Panel3D18")->isVisible());
        QCOMPARE(QApplication::focusWidget(), close);
        if (closing == QLatin1String("Esc")) {
            QTest::keyClick(close, Qt::Key_Escape);
        } else if (closing == QLatin1String("Close")) {
            click(close);
        } else if (closing == QLatin1String("Alt+C")) {
            QTest::keyClick(close, Qt::Key_C, Qt::AltModifier);
            endAccessKeyPresses();
        } else {
            control<QAction>(w, "mOPR")->trigger();
        }
        settle();
        runPendingFocusSteps(w);
        QVERIFY(!control<Panel3D>(w, "Panel3D18")->isVisible());
        QVERIFY(!control<QAction>(w, "mOPR")->isChecked());
        QCOMPARE(QApplication::focusWidget(), report);
        QVERIFY(!screenreader::shownControls(w).contains(control<TableGrid>(w, "Grid1")));
    }

    // Starting a game from the menu with the report open closes it; the focus that left with it
    // is not handed on to a neighbour of the report's button, which the game disables (Start,
    // then Exit), yet stays in the window: a card of the new game has it.
    void startClosesTheReport()
    {
        QVERIFY(open(1));
        click(control<QPushButton>(w, "Command4"));
        control<QAction>(w, "mOS")->trigger();
        settle();
        QVERIFY(!control<Panel3D>(w, "Panel3D18")->isVisible());
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled());
        runPendingFocusSteps(w);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused && focused->window() == w && focused->isEnabled()
                && focused->objectName().startsWith(QLatin1String("cmdCommand_")),
            qPrintable(focused ? focused->objectName() : QStringLiteral("no control")));
    }

    void reportColumnsFitBesideTheScrollBar_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<int>("games");
        // The main window maximized on a 1024x768 screen and on a 1280x1024 one, and a
        // restored one.
        for (const QRect &main :
            { QRect(0, 0, 1024, 738), QRect(0, 0, 1280, 994), QRect(40, 30, 900, 680) })
            for (int games : { 1, 10 })
                QTest::addRow("%dx%d, %d games", main.width(), main.height(), games)
                    << main << games;
    }
    // The report's three columns are equal and fit beside the grid's scroll bar when the rows
    // need it, and fill the grid without it: the Accuracy column never runs under the bar.
    void reportColumnsFitBesideTheScrollBar()
    {
        QFETCH(QRect, main);
        QFETCH(int, games);
        DisplayMode = FullScreenDisplay;
        MatchLevel = 1;
        w = Form3::instance();
        QVERIFY(openOverMain(w, main));
        for (int g = 0; g < games; ++g) {
            start();
            matchAll();
        }
        QCOMPARE(Form3TestSeam::game(w).reportRows().size(), games);
        click(control<QPushButton>(w, "Command4"));
        auto *grid = control<TableGrid>(w, "Grid1");
        QTRY_VERIFY(grid->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(grid->rows(), qMax(9, games + 1));
        const int room = grid->viewport()->width();
        const QHeaderView *header = grid->horizontalHeader();
        QVERIFY(grid->verticalScrollBar()->isVisible() || games < 8);
        QCOMPARE(header->sectionViewportPosition(2) + header->sectionSize(2), room);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(header->sectionSize(c) - room / 3) <= 1,
                qPrintable(QStringLiteral("column %1: %2 of %3")
                               .arg(c)
                               .arg(header->sectionSize(c))
                               .arg(room)));
    }

    // The accuracy gauge of one player is read as the figure it shows, kept current from the
    // load through a miss to the end of the game, and described as the accuracy.
    void accuracyIsReadAsShown()
    {
        QVERIFY(open(1));
        QAccessibleInterface *gauge
            = QAccessible::queryAccessibleInterface(control<Panel3D>(w, "Panel3D11"));
        QVERIFY(gauge);
        QCOMPARE(gauge->text(QAccessible::Description), QString("Accuracy"));
        QCOMPARE(gauge->text(QAccessible::Name), QString("0%"));
        start();
        const auto miss = missPair();
        turn(miss.first, miss.second);
        // One try of ten pairs: tries / pairs, 10 percent.
        QCOMPARE(gauge->text(QAccessible::Name), QString("10%"));
        matchAll();
        // Ten pairs in eleven tries.
        QCOMPARE(gauge->text(QAccessible::Name), QString("91%"));
        QCOMPARE(gauge->text(QAccessible::Description), QString("Accuracy"));
        // The scoreboard beside it reads what it shows as well.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(control<Panel3D>(w, arrayName("Panel3D3", 4)))
                ->text(QAccessible::Name),
            QString("Accuracy"));
    }

    // With "Always" a miss swaps the two cards' faces (pictures too) without a beep of its
    // own; with "None" nothing changes.
    void exchange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("always") << 2 << true;
    }
    void exchange()
    {
        QFETCH(int, mode);
        QFETCH(bool, swapped);
        QVERIFY(open(1));
        click(control<QRadioButton>(w, arrayName("Option3D2", mode)));
        QCOMPARE(Form3TestSeam::game(w).exchangeMode(), qint16(mode + 1));
        start();
        const auto miss = missPair();
        const QString a = Form3TestSeam::game(w).cardFaces()[miss.first];
        const QString b = Form3TestSeam::game(w).cardFaces()[miss.second];
        env->host.sounds.clear();
        turn(miss.first, miss.second);
        QCOMPARE(Form3TestSeam::game(w).cardFaces()[miss.first], swapped ? b : a);
        QCOMPARE(Form3TestSeam::game(w).cardFaces()[miss.second], swapped ? a : b);
        QCOMPARE(env->host.sounds.size(), 1); // the incorrect-answer beep only
        QCOMPARE(status(), QString("Select"));
        // Turned up again, the card shows (and names) the picture it holds now.
        click(control<QPushButton>(w, arrayName("cmdCommand", miss.first)));
        QCOMPARE(control<QLabel>(w, arrayName("Image2", miss.first))->accessibleName(),
            "Picture " + (swapped ? b : a));
    }

    // With "Always" the players cannot watch the exchange: while "Exchanging" shows, the screen
    // shows both cards of the miss face down, as they lie afterwards, and no longer their faces.
    void exchangeIsNotSeen_data()
    {
        QTest::addColumn<int>("source"); // the Files option: 1 built-in words, 2 pictures
        QTest::newRow("words") << 1;
        QTest::newRow("pictures") << 2;
    }
    void exchangeIsNotSeen()
    {
        QFETCH(int, source);
        QVERIFY(open(1));
        click(control<QRadioButton>(w, arrayName("Option3D3", source)));
        click(control<QRadioButton>(w, arrayName("Option3D2", 2)));
        start();
        const auto miss = missPair();
        QImage faceUp;
        QImage exchanging;
        env->host.onPause = [&] {
            QImage &shot = status() == QLatin1String("Exchanging") ? exchanging : faceUp;
            if (shot.isNull() && status() != QLatin1String("Select"))
                shot = onScreen(w);
        };
        turn(miss.first, miss.second);
        env->host.onPause = nullptr;
        QVERIFY(!faceUp.isNull() && !exchanging.isNull());
        const QImage faceDown = onScreen(w);
        for (int c : { miss.first, miss.second }) {
            const QRect card = areaOf(w, control<Panel3D>(w, arrayName("Panel3D6", c)));
            // The face shown during the miss differs from the back, so the test can tell them.
            QVERIFY(faceUp.copy(card) != faceDown.copy(card));
            QVERIFY2(exchanging.copy(card) == faceDown.copy(card),
                qPrintable(QStringLiteral("card %1 is not face down").arg(c)));
        }
    }

    // Menu mirrors select their option and move the check marks.
    void menuMirrors()
    {
        QVERIFY(open(0));
        control<QAction>(w, "mOExSome")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D2", 1))->isChecked());
        QCOMPARE(Form3TestSeam::game(w).exchangeMode(), qint16(2));
        QVERIFY(control<QAction>(w, "mOExSome")->isChecked()
            && !control<QAction>(w, "mOExNone")->isChecked());
        control<QAction>(w, "mOP3")->trigger();
        QVERIFY(control<QRadioButton>(w, arrayName("Option3D1", 2))->isChecked());
        QVERIFY(!control<QPushButton>(w, "Command4")->isEnabled()
            && !control<QAction>(w, "mOPR")->isEnabled());
        QVERIFY(
            control<QAction>(w, "mOP3")->isChecked() && !control<QAction>(w, "mOP1")->isChecked());
        QCOMPARE(control<Panel3D>(w, "Panel3D4")->caption(), QString("Player 1 Starts"));
        control<QAction>(w, "mOP1")->trigger();
        QVERIFY(control<QPushButton>(w, "Command4")->isEnabled()
            && control<QAction>(w, "mOPR")->isEnabled());
        control<QAction>(w, "mONCom")->trigger();
        QCOMPARE(Form3TestSeam::game(w).cardSource(), qint16(MatchingGame::ComputerSource));
    }

    // Two players at Level 2 with family names: the one who matches turns again, a miss
    // passes the turn; 9 pairs each is "It's a Tie".
    void twoPlayersTie()
    {
        QVERIFY(FamilyNamesFile::writeNames(familyNames()));
        QVERIFY(open(0));
        click(control<QRadioButton>(w, arrayName("Option3D3", 0)));
        click(control<QRadioButton>(w, arrayName("Option3D1", 1)));
        start();
        QCOMPARE(Form3TestSeam::game(w).cardCount(), 36);
        for (int i = 0; i < 36; ++i)
            QVERIFY(familyNames().contains(Form3TestSeam::game(w).cardFaces()[i]));
        QCOMPARE(control<Panel3D>(w, "Panel3D4")->caption(), QString("Player 1 Starts"));

        int matched = 0;
        auto matchOne = [&] {
            for (int i = 0; i < 36; ++i)
                if (Form3TestSeam::cardMatched(Form3TestSeam::game(w))[i]
                    != MatchingGame::MatchedMark) {
                    const auto p = pairOf(i);
                    turn(p.first, p.second);
                    ++matched;
                    return;
                }
        };
        for (int k = 0; k < 9; ++k)
            matchOne();
        QCOMPARE(control<Panel3D>(w, "Panel3D4")->caption(), QString("Player 1 Select Again"));
        // A miss by player 1 passes the turn to player 2, whose panel alone is enabled.
        int a = -1, b = -1;
        for (int i = 0; i < 36 && b < 0; ++i)
            for (int j = i + 1; j < 36; ++j)
                if (Form3TestSeam::cardMatched(Form3TestSeam::game(w))[i] != 9
                    && Form3TestSeam::cardMatched(Form3TestSeam::game(w))[j] != 9
                    && Form3TestSeam::game(w).cardFaces()[i]
                        != Form3TestSeam::game(w).cardFaces()[j]) {
                    a = i;
                    b = j;
                    break;
                }
        turn(a, b);
        QCOMPARE(control<Panel3D>(w, "Panel3D4")->caption(), QString("Player 2 Select"));
        QVERIFY(control<Panel3D>(w, arrayName("Panel3D3", 1))->isEnabled()
            && !control<Panel3D>(w, arrayName("Panel3D3", 0))->isEnabled());
        for (int k = 0; k < 9; ++k)
            matchOne();
        QCOMPARE(status(), QString("GAME"));
        QCOMPARE(control<Panel3D>(w, "Panel3D4")->caption(), QString("It's a Tie"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D9", 0))->caption(), QString(" 9"));
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D9", 1))->caption(), QString(" 9"));
        // Several players keep the report closed.
        QVERIFY(!control<QAction>(w, "mOPR")->isEnabled()
            && !control<QPushButton>(w, "Command4")->isEnabled());
        QVERIFY(menuEnabled("mOP"));
        // A matched word card shows its word in blue, and its word label names it too.
        const QString word = control<Panel3D>(w, arrayName("Panel3D6", 0))->caption();
        QVERIFY2(familyNames().contains(word), qPrintable(word));
        QCOMPARE(control<QLabel>(w, arrayName("Label2", 0))->text(), word);
        QCOMPARE(control<Panel3D>(w, arrayName("Panel3D6", 0))->foreColor(), QColor(0, 0, 255));
    }

    // During a game Alt and the letter or digit on a card's back press that card (the button
    // then clicks itself as a pressed key does).
    void accessKeys()
    {
        QVERIFY(open(0));
        start();
        QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
        QVERIFY(control<QPushButton>(w, arrayName("cmdCommand", 1))->isDown());
        QTest::keyClick(w, Qt::Key_0, Qt::AltModifier);
        QVERIFY(control<QPushButton>(w, arrayName("cmdCommand", 35))->isDown());
    }

    // The menus' and buttons' access keys come before the cards' (Alt+O opens the Options
    // menu, Alt+H the help, Alt+S presses Start); a key that no enabled menu or button has
    // turns its card: Alt+S once Start is disabled by the game.
    void accessKeysOfMenusAndButtonsFirst()
    {
        QVERIFY(open(0));
        QPushButton *cardS = control<QPushButton>(w, arrayName("cmdCommand", 'S' - 'A'));
        QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(env->host.helpTopics, QList<int>({ 2006 }));
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QVERIFY(control<QPushButton>(w, "Command2")->isDown());
        QVERIFY(!cardS->isDown());
        start();
        QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
        QVERIFY(cardS->isDown());
        QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        QVERIFY(optionsMenu(w)->isVisible());
        QVERIFY(!control<QPushButton>(w, arrayName("cmdCommand", 'O' - 'A'))->isDown());
    }

    // Face-down cards tell a screen reader nothing of their faces: not after the deal, and not
    // after a miss turns them back; a card face up tells its picture or word.
    void faceDownCardsTellNothing_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("pictures") << 2;
        QTest::newRow("words") << 1;
    }
    void faceDownCardsTellNothing()
    {
        QFETCH(int, source);
        IncorrectSound = QStringLiteral("99");
        QVERIFY(open(1));
        click(control<QRadioButton>(w, arrayName("Option3D3", source)));
        start();
        // What a screen reader hears of a card's face: its face panel and its picture.
        auto told = [this](int card) {
            QStringList names;
            for (QWidget *part : { control<QWidget>(w, arrayName("Panel3D6", card)),
                     control<QWidget>(w, arrayName("Image2", card)) })
                names << QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name);
            return names.join(QString()).trimmed();
        };
        for (int i = 0; i < Form3TestSeam::game(w).cardCount(); ++i)
            QVERIFY2(told(i).isEmpty(), qPrintable(told(i)));
        const auto miss = missPair();
        click(control<QPushButton>(w, arrayName("cmdCommand", miss.first)));
        const QString face = Form3TestSeam::game(w).cardFaces()[miss.first];
        QCOMPARE(told(miss.first), source == 2 ? "Picture " + face : face);
        click(control<QPushButton>(w, arrayName("cmdCommand", miss.second)));
        QVERIFY(control<QPushButton>(w, arrayName("cmdCommand", miss.first))->isVisible());
        QCOMPARE(told(miss.first), QString());
        QCOMPARE(told(miss.second), QString());
    }

    // At load, during a game and after its end, every side-toolbar button and menu item is
    // offered and checked as the game's rules say: Panel Color, Family Names Entry and Sound
    // (menu items and side buttons 1 to 3) are off from Start until the window is opened again,
    // also after the game has ended; the top toolbar's Family Names Entry and Sound
    // Information come back at the end. Each offered side button does its command; one not
    // offered does nothing.
    void commandsFollowState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("press");
        const QStringList always { "side 4", "side 5", "mOExit" };
        const QStringList options { "mOEx", "mOExNone", "mOExSome", "mOExAll", "mON", "mONCom",
            "mONPic", "mOP", "mOP1", "mOP2", "mOP3", "mOP4", "mOPR", "mOS" };
        const QStringList tools { "side 1", "side 2", "side 3", "mOC", "mONames", "mOSO" };
        const QStringList top { "top 16", "top 17" };
        const struct
        {
            const char *name;
            MatchState state;
            QStringList offered;
        } states[] = {
            { "loaded", MatchState::Loaded, always + options + tools + top },
            { "playing", MatchState::Playing, always },
            { "game over", MatchState::GameOver, always + options + top },
        };
        for (const auto &st : states)
            for (int side = 1; side <= 5; ++side)
                QTest::addRow("%s, side %d", st.name, side) << int(st.state) << st.offered << side;
    }
    void commandsFollowState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, offered);
        QFETCH(int, press);
        QVERIFY(open(1));
        if (state != int(MatchState::Loaded))
            start();
        if (state == int(MatchState::GameOver)) {
            matchAll();
            QCOMPARE(status(), QString("GAME"));
        }
        QStringList shown = offeredCommands();
        shown.sort();
        offered.sort();
        QCOMPARE(shown, offered);
        QCOMPARE(checkedCommands(), QStringList({ "mOExNone", "mONPic", "mOP1" }));

        const int boxes = int(env->host.boxes.size());
        QString modal;
        QTimer::singleShot(0, w, [&modal] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                modal = m->objectName();
                m->close();
            }
        });
        env->host.answers << MsgAnswer::Cancel;
        clickToolbarButton(sideToolbar(w), press);
        settle();
        if (!offered.contains(QStringLiteral("side %1").arg(press))) {
            QCOMPARE(env->host.boxes.size(), boxes);
            QCOMPARE(modal, QString());
            QVERIFY(w->isVisible() && env->host.helpTopics.isEmpty());
            return;
        }
        switch (press) {
        case 1:
            QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
            break;
        case 2:
            QCOMPARE(modal, QStringLiteral("Form12"));
            break;
        case 3:
            QCOMPARE(modal, QStringLiteral("Form2"));
            break;
        case 4:
            QCOMPARE(env->host.helpTopics, QList<int> { 2006 });
            break;
        case 5:
            QVERIFY(!w->isVisible());
            break;
        }
    }

    // Cards do nothing before the first Start.
    void noGameBeforeStart()
    {
        QVERIFY(open(1));
        click(control<QPushButton>(w, arrayName("cmdCommand", 3)));
        QVERIFY(control<QPushButton>(w, arrayName("cmdCommand", 3))->isVisible());
        QCOMPARE(env->host.sounds, QStringList({ "<beep>" }));
    }

    // The sound settings opened from the game keep the game's ActivityMode and leave nothing
    // pending; closing the window gives the level back.
    void soundAndUnload()
    {
        QVERIFY(open(1));
        ActivityMode = 88;
        QTimer::singleShot(0, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        control<QAction>(w, "mOSO")->trigger();
        settle();
        QCOMPARE(ActivityMode, qint16(88));
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
        ActivityMode = 0;
        click(control<QPushButton>(w, "Command1"));
        QVERIFY(!w->isVisible());
        QCOMPARE(MatchLevel, qint16(0));
        QVERIFY(Startfrm::instance()->isVisible());
    }

    // The panel colour question carries the question icon; the status bar reads "Panel Color"
    // while it is asked and the caption afterwards.
    void panelColorQuestion()
    {
        QVERIFY(open(1));
        QString during;
        env->host.onMessageBox
            = [&](const MessageBoxSpec &) { during = ChromeTestSeam::statusText(w); };
        env->host.answers << MsgAnswer::Cancel;
        control<QAction>(w, "mOC")->trigger();
        env->host.onMessageBox = nullptr;
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Panel Color"));
        QCOMPARE(env->host.boxes.last().spec.icon, MsgIcon::Question);
        QCOMPARE(during, QStringLiteral("Panel Color"));
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
    }
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
