// The main window's menus, top toolbar, activation step, background colour, toolbar removal and
// customizing, help, web pages and Exit.
#include "ActivationTracker.h"
#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "Colors.h"
#include "Cordane1.h"
#include "Cordane1TestSeam.h"
#include "FakeHost.h"
#include "Found.h"
#include "FrameControls.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "ToolbarCustomizeDialog.h"
#include "WindowControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>
#include <QtTest>

using namespace Cordane1;
using namespace pastimo;

namespace {

// What a registered test opener saw when it was called.
struct OpenerCall
{
    int index;
    qint16 nextActivity;
    QString caption;
    QList<bool> buttonsEnabled; // toolbar buttons 2 to 20
};

// The captions of a menu's items in order, a separator as "-", a hidden item in brackets.
QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator())
            captions << QStringLiteral("-");
        else if (!a->isVisible())
            captions << QLatin1Char('[') + a->text() + QLatin1Char(']');
        else
            captions << a->text();
    }
    return captions;
}

QList<bool> buttonsEnabled(Startfrm *w)
{
    QList<bool> enabled;
    for (int i = 2; i <= 20; ++i)
        enabled << toolbarButton(topToolbar(w), i)->isEnabled();
    return enabled;
}

QList<int> visibleButtonKeys(const Toolbar *toolbar)
{
    QList<int> keys;
    for (QAction *a : toolbar->actions())
        keys << a->objectName().mid(QStringLiteral("Toolbar1_Button").size()).toInt();
    return keys;
}

// Counts the paint events a window receives.
struct PaintCounter : QObject
{
    explicit PaintCounter(QWidget *window) { window->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class TestStartfrm : public QObject
{
    Q_OBJECT

    TestEnvironment *env = nullptr;
    QList<OpenerCall> calls;
    int endCalls = 0;

    // Starts the main window as the program does and lets its first activation run.
    Startfrm *start()
    {
        Startfrm *w = Startfrm::instance();
        w->loadAndShow();
        QCoreApplication::processEvents();
        ActivationTracker::instance().windowActivated(w);
        return w;
    }

    // The program started again: the main window made anew from the stored settings.
    Startfrm *restart()
    {
        Startfrm::destroyInstance();
        Cordane1TestSeam::ResetGlobals();
        return start();
    }

    // Puts the welcome and goodbye sound files in the program folder.
    void writeSoundFiles()
    {
        for (int i = 1; i <= 8; ++i)
            env->writeFile(QStringLiteral("Start%1.wa1").arg(i), "RIFF");
        for (int i = 1; i <= 11; ++i)
            env->writeFile(QStringLiteral("GEnd%1.wa1").arg(i), "RIFF");
    }

    // Registers a recording opener for each window index given.
    void registerOpeners(std::initializer_list<int> indexes)
    {
        for (int index : indexes)
            ActivityRegistry::registerWindow(index, [this, index] {
                Startfrm *w = Startfrm::instance();
                calls.append({ index, NextActivity, w->windowTitle(), buttonsEnabled(w) });
            });
    }
    void registerAllOpeners()
    {
        registerOpeners({ 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
            ToolbarButtons::AboutWindow });
    }

private slots:
    void init()
    {
        env = new TestEnvironment;
        calls.clear();
        endCalls = 0;
        StartfrmTestSeam::setEndProgram([this] { ++endCalls; });
    }
    void cleanup()
    {
        Startfrm::destroyInstance();
        ActivityRegistry::clear();
        delete env;
        env = nullptr;
    }

    // Every menu holds its items with their exact captions, in order.
    void menuCaptions()
    {
        Startfrm *w = start();
        QStringList titles;
        for (QAction *a : w->menuBar()->actions())
            titles << a->text();
        QCOMPARE(
            titles, QStringList({ "&Options", "&Activities", "&Veskel", "&Utilities", "&Help" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mO")),
            QStringList({ "&Background Color", "&Program Display", "-", "&Customize Toolbar",
                "&Remove Toolbar", "[&Restore Toolbar]", "-", "E&xit" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mOP")),
            QStringList({ "&Full Screen Display", "&Smaller Screen Display" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mA")),
            QStringList(
                { "&Crossword Puzzles", "&Famous Quotes", "&Hangman", "&Knowledge Tic-Tac-Toe",
                    "Matching Game Level &1", "Matching Game Level &2", "&Word Scrambler" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mT")),
            QStringList({ "&Birthyear Information", "-", "&General Thoughts", "&Humorous Thoughts",
                "-", "&The Daily Planner", "To &Do List", "-", "Date F&unction", "-",
                "&Calendar Maker" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mU")),
            QStringList({ "&Background Color", "&Family Names Entry", "&Sound Information" }));
        QCOMPARE(captionsOf(control<QMenu>(w, "mH")),
            QStringList({ "&Program Overview", "-", "&About Pastimo", "-",
                AppSettings::webItemCaption(), "-", "&VISTA Compatibility Issues" }));
        for (QAction *a : { control<QAction>(w, "mOPF"), control<QAction>(w, "mOPS") })
            QVERIFY(!a->isChecked());
    }

    // The toolbar has its 20 buttons with their tool-tips; the main menu button is disabled.
    void toolbarButtons()
    {
        registerAllOpeners();
        Startfrm *w = start();
        const auto *toolbar = control<Toolbar>(w, "Toolbar1");
        const QRegularExpression buttonName(QStringLiteral("^Toolbar1_Button\\d+$"));
        QCOMPARE(toolbar->findChildren<QToolButton *>(buttonName).size(), 20);
        const QStringList tips = { "Main Menu", "Crossword Puzzles", "Famous Quotes", "Hangman",
            "Knowledge Tic-Tac-Toe", "Matching Game 1", "Matching Game 2", "Word Scrambler",
            "Birthyear Information", "General Thoughts", "Humorous Thoughts", "Daily Planner",
            "To Do List", "Date Function", "Calendar Maker", "Family Names Entry",
            "Sound Information", "Web Site", "Help", "Exit" };
        for (int i = 1; i <= 20; ++i) {
            auto *b = toolbar->findChild<QToolButton *>(QStringLiteral("Toolbar1_Button%1").arg(i));
            QVERIFY(b);
            QCOMPARE(b->toolTip(), tips[i - 1]);
            QCOMPARE(b->accessibleName(), tips[i - 1]);
            QCOMPARE(b->isEnabled(), i != 1);
        }
    }

    // A window that is not registered cannot be chosen; once it is, the next menu opening or
    // activation offers it.
    void unregisteredWindowsAreDisabled()
    {
        registerOpeners({ 2 });
        Startfrm *w = start();
        QVERIFY(control<QAction>(w, "mAC")->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), 2)->isEnabled());
        for (QAction *a : { control<QAction>(w, "mAQ"), control<QAction>(w, "mAG1"),
                 control<QAction>(w, "mTCal"), control<QAction>(w, "mUF"),
                 control<QAction>(w, "mUSd"), control<QAction>(w, "mHA") })
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        for (int i = 3; i <= 17; ++i)
            QVERIFY(!toolbarButton(topToolbar(w), i)->isEnabled());
        for (int i = 18; i <= 20; ++i)
            QVERIFY(toolbarButton(topToolbar(w), i)->isEnabled());
        QVERIFY(control<QAction>(w, "mHI")->isEnabled() && control<QAction>(w, "mUBC")->isEnabled()
            && control<QAction>(w, "mHWeb")->isEnabled());

        registerOpeners({ 3, ToolbarButtons::AboutWindow });
        emit control<QMenu>(w, "mA")->aboutToShow();
        QVERIFY(control<QAction>(w, "mAQ")->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), 3)->isEnabled());
        emit control<QMenu>(w, "mH")->aboutToShow();
        QVERIFY(control<QAction>(w, "mHA")->isEnabled());

        registerOpeners({ 12 });
        StartfrmTestSeam::Form_Activate(w);
        QVERIFY(control<QAction>(w, "mTP")->isEnabled());
        QVERIFY(toolbarButton(topToolbar(w), 12)->isEnabled());
    }

    // Each menu item opens its window; the matching game and thoughts items first set the level
    // and the kind of thoughts, the planner item hides the reminder, the calendar item the
    // hourglass.
    void menuItemsOpenTheirWindows()
    {
        registerAllOpeners();
        Startfrm *w = start();
        const QList<QPair<QAction *, int>> items
            = { { control<QAction>(w, "mAC"), 2 }, { control<QAction>(w, "mAQ"), 3 },
                  { control<QAction>(w, "mAH"), 4 }, { control<QAction>(w, "mAK"), 5 },
                  { control<QAction>(w, "mAG1"), 6 }, { control<QAction>(w, "mAG2"), 7 },
                  { control<QAction>(w, "mAW"), 8 }, { control<QAction>(w, "mTB"), 9 },
                  { control<QAction>(w, "mTG"), 10 }, { control<QAction>(w, "mTH"), 11 },
                  { control<QAction>(w, "mTP"), 12 }, { control<QAction>(w, "mTMaker"), 13 },
                  { control<QAction>(w, "mTDate"), 14 }, { control<QAction>(w, "mTCal"), 15 },
                  { control<QAction>(w, "mUF"), 16 }, { control<QAction>(w, "mUSd"), 17 },
                  { control<QAction>(w, "mHA"), ToolbarButtons::AboutWindow } };
        for (const auto &[item, index] : items) {
            calls.clear();
            MatchLevel = ThoughtMode = 5;
            control<Panel3D>(w, "SSPanel2")->show();
            item->trigger();
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].index, index);
            if (index == 6 || index == 7)
                QCOMPARE(MatchLevel, index == 6 ? 1 : 0);
            if (index == 10 || index == 11)
                QCOMPARE(ThoughtMode, index == 10 ? 0 : 1);
            QCOMPARE(control<Panel3D>(w, "SSPanel2")->isVisible(), index != 12);
            if (index == 15)
                QCOMPARE(env->host.pointers.last(), Pointer::Hourglass);
        }
    }

    // Toolbar buttons 2 to 17 run their menu items; 18 opens the web site, 19 the help topic
    // 1000, 20 asks to exit.
    void toolbarButtonsRunTheirItems()
    {
        registerAllOpeners();
        Startfrm *w = start();
        for (int i = 2; i <= 17; ++i) {
            calls.clear();
            const QString name = QStringLiteral("Toolbar1_Button%1").arg(i);
            auto *b = topToolbar(w)->findChild<QToolButton *>(name);
            VERIFY_FOUND(b, name);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls[0].index, i);
        }
        StartfrmTestSeam::Toolbar1_ButtonClick(w, 18);
        QCOMPARE(env->host.openedUrls, QStringList(AppSettings::webSiteAddress()));
        StartfrmTestSeam::Toolbar1_ButtonClick(w, 19);
        QCOMPARE(env->host.helpTopics, QList<int>({ 1000 }));
        env->host.answers.enqueue(MsgAnswer::No);
        StartfrmTestSeam::Toolbar1_ButtonClick(w, 20);
        QCOMPARE(env->host.lastText(), QStringLiteral("Do you wish to Exit Pastimo?"));
        calls.clear();
        StartfrmTestSeam::Toolbar1_ButtonClick(w, 1);
        QVERIFY(calls.isEmpty());
        QCOMPARE(env->host.boxes.size(), 1);
    }

    // The activation step carries out a pending code: it gives the main window the code's
    // caption, clears the code first where the table says so, and runs the code's item without
    // the rest of the step (no welcome sound, no pointer reset).
    void activationTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption"); // empty: unchanged
        QTest::addColumn<bool>("clearedFirst");
        QTest::newRow("2") << 2 << "Crossword Puzzles" << true;
        QTest::newRow("3") << 3 << "Famous Quotes" << true;
        QTest::newRow("4") << 4 << "Hangman" << true;
        QTest::newRow("5") << 5 << "Tic-Tac-Toe" << true;
        QTest::newRow("6") << 6 << "Matching Game - Level 1" << false;
        QTest::newRow("7") << 7 << "Matching Game - Level 2" << false;
        QTest::newRow("8") << 8 << "Word Scrambler" << true;
        QTest::newRow("9") << 9 << "Birthyear Information" << true;
        QTest::newRow("10") << 10 << "General Thoughts" << false;
        QTest::newRow("11") << 11 << "Humorous Thoughts" << false;
        QTest::newRow("12") << 12 << "Daily Planner" << true;
        QTest::newRow("13") << 13 << "To Do List" << true;
        QTest::newRow("14") << 14 << "Date Function" << true;
        QTest::newRow("15") << 15 << "Calendar Maker" << false;
        QTest::newRow("16") << 16 << "" << true;
        QTest::newRow("17") << 17 << "" << true;
    }
    void activationTable()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(bool, clearedFirst);
        registerAllOpeners();
        Startfrm *w = start();
        w->setWindowTitle(QStringLiteral("Before"));
        control<Panel3D>(w, "SSPanel2")->show();
        MatchLevel = ThoughtMode = 5;
        WelcomeExitSound = QStringLiteral("Yes");
        StartfrmTestSeam::setFirstActivationMarker(w, -556);
        env->host.sounds.clear();
        env->host.pointers.clear();

        NextActivity = qint16(code);
        StartfrmTestSeam::Form_Activate(w);

        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].index, code);
        QCOMPARE(calls[0].caption, caption.isEmpty() ? QStringLiteral("Before") : caption);
        QCOMPARE(calls[0].nextActivity, qint16(clearedFirst ? 0 : code));
        QCOMPARE(w->windowTitle(), caption.isEmpty() ? QStringLiteral("Before") : caption);
        const int level = code == 6 ? 1 : code == 7 ? 0 : 5;
        const int thoughts = code == 10 ? 0 : code == 11 ? 1 : 5;
        QCOMPARE(MatchLevel, qint16(level));
        QCOMPARE(ThoughtMode, qint16(thoughts));
        QCOMPARE(control<Panel3D>(w, "SSPanel2")->isVisible(), code != 12);
        QVERIFY(env->host.sounds.isEmpty());
        QVERIFY(!env->host.pointers.contains(Pointer::Default));
        QCOMPARE(StartfrmTestSeam::firstActivationMarker(w), qint16(-556));
    }

    // Codes 16 and 17 open their window modally with toolbar buttons 2 to 20 disabled while it
    // is open; afterwards the buttons are back and the code is no longer pending.
    void modalCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("family names") << 16;
        QTest::newRow("sound settings") << 17;
    }
    void modalCodes()
    {
        QFETCH(int, code);
        registerAllOpeners();
        Startfrm *w = start();
        NextActivity = qint16(code);
        StartfrmTestSeam::Form_Activate(w);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].buttonsEnabled, QList<bool>(19, false));
        QCOMPARE(buttonsEnabled(w), QList<bool>(19, true));
        QCOMPARE(NextActivity, qint16(0));

        // The window's return activates the main window again: nothing opens a second time.
        calls.clear();
        ActivationTracker::instance().forget(w);
        ActivationTracker::instance().windowActivated(w);
        QVERIFY(calls.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Pastimo"));
    }

    // On the way to the next activity window the main window is not painted; when the window
    // does not open, or the code's window is modal, the main window is painted as usual.
    void handOverPaintsMainWindowOnlyWhenItStays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("painted");
        QTest::newRow("next window opens") << 2 << true << false;
        QTest::newRow("window does not open") << 2 << false << true;
        QTest::newRow("modal window") << 16 << false << true;
    }
    void handOverPaintsMainWindowOnlyWhenItStays()
    {
        QFETCH(int, code);
        QFETCH(bool, opens);
        QFETCH(bool, painted);
        Startfrm *w = start();
        // The opened window's own activation handles events, then hides the main window.
        ActivityRegistry::registerWindow(code, [w, opens] {
            QCoreApplication::processEvents();
            if (opens)
                w->hide();
        });
        QCoreApplication::processEvents();
        // Back from an activity window: the main window is shown anew.
        w->hide();
        w->show();
        PaintCounter paints(w);
        NextActivity = qint16(code);
        StartfrmTestSeam::Form_Activate(w);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count > 0, painted);
        QVERIFY(w->updatesEnabled());
    }

    // A question asked on the way to the next window (a box its loading brings up) comes up over
    // the main window painted, not over an empty frame.
    void questionOnTheWayFindsMainWindowPainted()
    {
        Startfrm *w = start();
        bool paintedBehind = false;
        ActivityRegistry::registerWindow(ToolbarButtons::HangmanGame, [w, &paintedBehind] {
            QDialog question;
            question.setModal(true);
            question.show();
            paintedBehind = w->updatesEnabled();
            question.hide();
            w->hide();
        });
        QCoreApplication::processEvents();
        w->hide();
        w->show();
        NextActivity = ToolbarButtons::HangmanGame;
        StartfrmTestSeam::Form_Activate(w);
        QVERIFY(paintedBehind);
        QVERIFY(w->updatesEnabled());
    }

    // Codes that the main window does not act on count as nothing pending: the code is cleared
    // and the main menu shows; so does a code whose window is not there.
    void nothingPending_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("registered");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("main menu") << 1 << true;
        QTest::newRow("web site") << 18 << true;
        QTest::newRow("help") << 19 << true;
        QTest::newRow("window not there") << 5 << false;
    }
    void nothingPending()
    {
        QFETCH(int, code);
        QFETCH(bool, registered);
        if (registered)
            registerAllOpeners();
        Startfrm *w = start();
        w->setWindowTitle(QStringLiteral("Daily Planner"));
        env->host.pointers.clear();
        NextActivity = qint16(code);
        StartfrmTestSeam::Form_Activate(w);
        QVERIFY(calls.isEmpty());
        QCOMPARE(NextActivity, qint16(0));
        QCOMPARE(w->windowTitle(), QStringLiteral("Pastimo"));
        QCOMPARE(env->host.pointers.last(), Pointer::Default);
    }

    // The welcome sound plays at the first activation after start only.
    void welcomeSoundOnFirstActivationOnly()
    {
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::WelcomeExitSoundRecord, QStringLiteral("Yes")));
        writeSoundFiles();
        Startfrm *w = start();
        QCOMPARE(env->host.soundNames().size(), 1);
        QVERIFY(env->host.soundNames().first().startsWith(QLatin1String("Start")));
        StartfrmTestSeam::Form_Activate(w);
        QCOMPARE(env->host.soundNames().size(), 1);
    }

    // Background colour, No: the platform's own window colour replaces the custom colour at
    // once and is stored as the text "Def"; the toolbar waits while the question is open.
    void backgroundNoStoresDef()
    {
        registerAllOpeners();
        Startfrm *w = start();
        const QColor platform = QApplication::palette().color(QPalette::Window);
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(Qt::blue));
        QVERIFY(platform != QColor(Qt::blue));
        QList<bool> whileAsked;
        env->host.onMessageBox = [&](const MessageBoxSpec &) { whileAsked = buttonsEnabled(w); };
        env->host.answers.enqueue(MsgAnswer::No);
        control<QAction>(w, "mUBC")->trigger();

        const MessageBoxSpec &box = env->host.boxes.last().spec;
        QCOMPARE(box.title, QStringLiteral("Background Color"));
        QCOMPARE(box.text,
            QStringLiteral("Select New Color or Use System Default Color?\r\r"
                           "Yes = Color Selection Panel will appear.\r"
                           "No = Current System Default Color will be selected."));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(whileAsked, QList<bool>(19, false));
        QCOMPARE(buttonsEnabled(w), QList<bool>(19, true));

        QCOMPARE(SettingsFiles::readTyped(SettingsFiles::BackgroundRecord),
            QVariant(QStringLiteral("Def")));
        QCOMPARE(StartfrmTestSeam::systemColor(w), platform);
        QCOMPARE(BackgroundSetting.toLongLong(), numberFromColor(platform));
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), platform);
        QCOMPARE(StartfrmTestSeam::backgroundIsDefault(w), qint16(0));

        // After a restart the system colour is still there.
        w = restart();
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), platform);
    }

    // Background colour, Yes: the chosen colour is shown and stored as its number; Yes then
    // Cancel, or Cancel, changes and writes nothing and gives the buttons back.
    void backgroundYes_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("chooses");
        QTest::newRow("colour chosen") << MsgAnswer::Yes << true;
        QTest::newRow("colour dialog cancelled") << MsgAnswer::Yes << false;
        QTest::newRow("question cancelled") << MsgAnswer::Cancel << false;
    }
    void backgroundYes()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, chooses);
        registerAllOpeners();
        Startfrm *w = start();
        const QByteArray before = env->readFile(QStringLiteral("Tamsel3.Fil"));
        const QColor shown = w->centralWidget()->palette().color(QPalette::Window);
        env->host.answers.enqueue(answer);
        env->host.colorAnswers.enqueue(
            chooses ? std::optional<QColor>(QColor(0, 128, 0)) : std::nullopt);
        control<QAction>(w, "mOBack")->trigger();
        QCOMPARE(buttonsEnabled(w), QList<bool>(19, true));
        if (chooses) {
            QCOMPARE(SettingsFiles::readTyped(SettingsFiles::BackgroundRecord),
                QVariant(qint64(0x008000)));
            QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));
        } else {
            QCOMPARE(env->readFile(QStringLiteral("Tamsel3.Fil")), before);
            QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), shown);
            QCOMPARE(BackgroundSetting, QVariant(qint64(16711680)));
        }
    }

    // Exit answered No: a goodbye sound, the question, then a welcome sound; nothing ends.
    // Answered Yes: the program ends.
    void exitAsks()
    {
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::WelcomeExitSoundRecord, QStringLiteral("Yes")));
        writeSoundFiles();
        Startfrm *w = start();
        env->host.sounds.clear();
        QStringList soundsAtQuestion;
        env->host.onMessageBox
            = [&](const MessageBoxSpec &) { soundsAtQuestion = env->host.soundNames(); };
        env->host.answers.enqueue(MsgAnswer::No);
        control<QAction>(w, "mOE")->trigger();
        const MessageBoxSpec &box = env->host.boxes.last().spec;
        QCOMPARE(box.title, QStringLiteral("Exit"));
        QCOMPARE(box.text, QStringLiteral("Do you wish to Exit Pastimo?"));
        QCOMPARE(box.icon, MsgIcon::Question);
        QCOMPARE(box.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(soundsAtQuestion.size(), 1);
        QVERIFY(soundsAtQuestion[0].startsWith(QLatin1String("GEnd")));
        QCOMPARE(env->host.soundNames().size(), 2);
        QVERIFY(env->host.soundNames()[1].startsWith(QLatin1String("Start")));
        QCOMPARE(WorkValue, 0);
        QCOMPARE(endCalls, 0);

        env->host.answers.enqueue(MsgAnswer::Yes);
        control<QAction>(w, "mOE")->trigger();
        QCOMPARE(endCalls, 1);
        QCOMPARE(env->host.soundNames().size(), 3); // the goodbye sound only
    }

    // Without the welcome and exit sounds, Exit only asks.
    void exitWithoutSounds()
    {
        Startfrm *w = start();
        env->host.sounds.clear();
        env->host.answers.enqueue(MsgAnswer::Cancel);
        control<QAction>(w, "mOE")->trigger();
        QVERIFY(env->host.sounds.isEmpty());
        QCOMPARE(endCalls, 0);
        QCOMPARE(WorkValue, 0);
    }

    // Remove Toolbar hides it, also after a restart; Restore brings it back for good.
    void removeAndRestoreToolbar()
    {
        Startfrm *w = start();
        control<QAction>(w, "mORB")->trigger();
        QVERIFY(!control<Toolbar>(w, "Toolbar1")->isVisible());
        QVERIFY(control<QAction>(w, "mORD")->isVisible());
        QVERIFY(!control<QAction>(w, "mORB")->isVisible());
        QVERIFY(!control<QAction>(w, "mORC")->isVisible());
        QCOMPARE(TopToolbarRemoved, qint16(99));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::TopToolbarRecord), QStringLiteral("OFF"));

        w = restart();
        QVERIFY(!control<Toolbar>(w, "Toolbar1")->isVisible());
        QVERIFY(control<QAction>(w, "mORD")->isVisible());
        QVERIFY(!control<QAction>(w, "mORB")->isVisible());
        QVERIFY(!control<QAction>(w, "mORC")->isVisible());
        QCOMPARE(TopToolbarRemoved, qint16(99));

        control<QAction>(w, "mORD")->trigger();
        QVERIFY(control<Toolbar>(w, "Toolbar1")->isVisible());
        QVERIFY(!control<QAction>(w, "mORD")->isVisible());
        QVERIFY(control<QAction>(w, "mORB")->isVisible());
        QVERIFY(control<QAction>(w, "mORC")->isVisible());
        QCOMPARE(TopToolbarRemoved, qint16(0));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::TopToolbarRecord), QString());

        w = restart();
        QVERIFY(control<Toolbar>(w, "Toolbar1")->isVisible());
        QVERIFY(control<QAction>(w, "mORC")->isVisible());
    }

    // Customize Toolbar: the layout chosen in the dialog is shown, saved, and comes back after
    // a restart.
    void customizedLayoutSurvivesRestart()
    {
        Startfrm *w = start();
        QString fault = QStringLiteral("the dialog did not open");
        QTimer::singleShot(0, this, [&fault] {
            ToolbarCustomizeDialog *d = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dlg = qobject_cast<ToolbarCustomizeDialog *>(top);
                    dlg && dlg->isVisible())
                    d = dlg;
            if (!d)
                return;
            auto *shown = d->findChild<QListWidget *>(QStringLiteral("ShownList"));
            auto *remove = d->findChild<QPushButton *>(QStringLiteral("RemoveButton"));
            auto *down = d->findChild<QPushButton *>(QStringLiteral("MoveDownButton"));
            auto *ok = d->findChild<QPushButton *>(QStringLiteral("OkButton"));
            QStringList missing;
            for (const auto &[found, name] :
                { std::pair<const QObject *, const char *> { shown, "ShownList" },
                    { remove, "RemoveButton" }, { down, "MoveDownButton" }, { ok, "OkButton" } })
                if (!found)
                    missing << QLatin1String(name);
            if (!missing.isEmpty()) {
                fault = QStringLiteral("not found: ") + missing.join(u' ');
                d->reject();
                return;
            }
            fault.clear();
            shown->setCurrentRow(0); // Main Menu
            QTest::mouseClick(remove, Qt::LeftButton);
            shown->setCurrentRow(0); // Crossword Puzzles
            QTest::mouseClick(down, Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        control<QAction>(w, "mORC")->trigger();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QList<int> expected = { 3, 2 };
        for (int i = 4; i <= 20; ++i)
            expected << i;
        QCOMPARE(visibleButtonKeys(control<Toolbar>(w, "Toolbar1")), expected);
        expected << -1;
        QCOMPARE(control<Toolbar>(w, "Toolbar1")->layout(), expected);
        QSettings settings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"));
        QCOMPARE(settings.value(QStringLiteral("User1/Toolbar1")).toString(),
            QStringLiteral("3,2,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,-1"));

        w = restart();
        QCOMPARE(control<Toolbar>(w, "Toolbar1")->layout(), expected);
        QCOMPARE(visibleButtonKeys(control<Toolbar>(w, "Toolbar1")), expected.mid(0, 19));
    }

    // Opening the Options menu checks the current display mode; choosing it again does nothing.
    void displayModeMarks()
    {
        Startfrm *w = start();
        QCOMPARE(DisplayMode, qint16(FullScreenDisplay));
        emit control<QMenu>(w, "mO")->aboutToShow();
        QVERIFY(control<QAction>(w, "mOPF")->isChecked());
        QVERIFY(!control<QAction>(w, "mOPS")->isChecked());
        control<QAction>(w, "mOPF")->trigger();
        QVERIFY(control<QAction>(w, "mOPF")->isChecked());
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord), QString());
    }

    // Help opens topic 1000; the web items open the maker's two pages.
    void helpAndWebPages()
    {
        Startfrm *w = start();
        control<QAction>(w, "mHI")->trigger();
        QCOMPARE(env->host.helpTopics, QList<int>({ 1000 }));
        control<QAction>(w, "mHWeb")->trigger();
        control<QAction>(w, "mHVISTA")->trigger();
        QCOMPARE(env->host.openedUrls,
            QStringList({ AppSettings::webSiteAddress(), AppSettings::installNotesAddress() }));
        QVERIFY(env->host.openedUrls[1].endsWith(QLatin1String("vista_install_issues.htm")));
        QVERIFY(env->host.boxes.isEmpty());
        // F1 opens the main window's topic too.
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(env->host.helpTopics, QList<int>({ 1000, 1000 }));
    }

    // A web page that no browser takes, or whose address is set to nothing, is not dropped in
    // silence: a message says so.
    void webPageNotOpenedSaysSo()
    {
        Startfrm *w = start();
        env->host.browserAvailable = false;
        control<QAction>(w, "mHWeb")->trigger();
        QCOMPARE(env->host.boxes.size(), 1);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Pastimo on the Web"));
        QCOMPARE(env->host.lastText(),
            QStringLiteral("No web browser could be started to show the page\r")
                + AppSettings::webSiteAddress()
                + QStringLiteral("\rPlease open it in your web browser."));
        env->host.browserAvailable = true;
        QSettings settings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"));
        settings.setValue(QStringLiteral("Program/InstallNotes"), QString());
        settings.sync();
        control<QAction>(w, "mHVISTA")->trigger();
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("VISTA Compatibility Issues"));
        QCOMPARE(
            env->host.lastText(), QStringLiteral("No address has been set for this web page."));
        QVERIFY(env->host.openedUrls.isEmpty());
    }
};

QTEST_MAIN(TestStartfrm)
#include "tst_startfrm.moc"
