// The window chrome: every activity and tool window takes the main window's place, hands over
// to the next activity through its top toolbar, restores a removed toolbar from its status bar,
// keeps its panel colours in the settings files and runs its activation step only when it
// comes back from another of the program's own windows.
#include "ActivationTracker.h"
#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "ChromeTestSeam.h"
#include "Colors.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "Found.h"
#include "FrameControls.h"
#include "Panel3D.h"
#include "Registrations.h"
#include "ScreenReader.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "StatusBar.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "Twips.h"
#include "WindowChrome.h"
#include "WindowSteps.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QtTest>

using namespace pastimo;
using namespace Cordane1;

// A chrome window with the controls its row names, counting its event steps.
class TestWindow : public ChromeWindow
{
    Q_OBJECT
public:
    explicit TestWindow(const ChromeWindowParams &row)
        : ChromeWindow(row)
    {
        setWindowTitle(QStringLiteral("Test Activity"));
        auto *info = new Panel3D(params().infoPanel, face());
        info->setGeometry(0, 0, 600, 400);
        info->setBackColor(designed);
        info->hide();
        if (!params().systemColorLabel.isEmpty()) {
            auto *label = new QLabel(info);
            label->setObjectName(params().systemColorLabel);
            label->setGeometry(10, 10, 50, 20);
        }
        for (const PanelColorSet &set : params().colorSets)
            for (const PanelColorSlot &slot : set.colorSlots) {
                const QStringList names = QStringList(slot.alsoPanels) << slot.storedPanel;
                for (const QString &name : names)
                    if (!findChild<QWidget *>(name)) {
                        auto *panel = new Panel3D(name, info);
                        panel->setGeometry(100, 100, 200, 100);
                        panel->setBackColor(designed);
                    }
            }
        resize(700, 500);
        // The side buttons run the commands of their pictures; the others only count.
        QList<SideCommand<TestWindow>> side;
        for (const SideToolbarButton &b : params().sideButtons) {
            switch (b.picture) {
            case SidePicture::Palette:
                side.append({ b.index, &TestWindow::mOC_Click });
                break;
            case SidePicture::Sound:
                side.append({ b.index, &TestWindow::mOSO_Click });
                break;
            case SidePicture::Help:
                side.append({ b.index, mH });
                break;
            case SidePicture::Exit:
                side.append({ b.index, &TestWindow::mOExit_Click });
                break;
            default:
                side.append({ b.index, &TestWindow::otherCommand });
                break;
            }
        }
        bindCommands(side, &TestWindow::mOExit_Click);
    }

    static inline const QColor designed = QColor(1, 2, 3);

    int loads = 0;
    int activations = 0;
    int unloads = 0;
    int keptField = 0; // a window field that outlives unloading
    bool cancelExit = false; // the Exit command's own question answered Cancel
    bool preview = false;
    bool blocked = false;
    QStringList commands;
    QString statusAtExit;
    std::function<void()> duringActivation;

    void Form_Load() override
    {
        ++loads;
        LoadPanelColors();
    }
    void Form_Activate() override
    {
        ++activations;
        if (duringActivation)
            duringActivation();
        ChromeWindow::Form_Activate();
    }
    void Form_Unload() override { ++unloads; }
    bool printPreviewShown() const override { return preview; }
    bool sideToolbarBlocked() const override { return blocked; }

    // A control's background colour; an invalid colour for a control the window does not have.
    QColor colorOf(const QString &name) const
    {
        const QWidget *control = findChild<QWidget *>(name);
        return control ? backColor(control) : QColor();
    }

    void mOExit_Click()
    {
        commands << QStringLiteral("exit");
        statusAtExit = statusText();
        if (!cancelExit)
            Unload();
    }
    void otherCommand() { commands << QStringLiteral("other"); }
    void levelCommand(int level, const QString &of) { commands << of.arg(level); }
    // Menu commands made in one line each, as a window makes them in its set-up.
    QList<QAction *> addLevelCommands()
    {
        QMenu *menu = addWindowMenu(QStringLiteral("&Level"), QStringLiteral("mL"));
        return { addMenuCommand(menu, QStringLiteral("mLOther"), QStringLiteral("&Other"),
                     &TestWindow::otherCommand),
            addCheckableMenuCommand(menu, QStringLiteral("mL2"), QStringLiteral("Level &2"),
                &TestWindow::levelCommand, 2, QStringLiteral("level %1")) };
    }
    void mOC_Click()
    {
        commands << QStringLiteral("color");
        ChoosePanelColor();
    }
    void mOSO_Click()
    {
        commands << QStringLiteral("sound");
        ShowSoundInformation();
    }
};

namespace {

const QRect mainBounds(40, 30, 800, 600);

Startfrm *shownMainWindow()
{
    Startfrm *main = Startfrm::instance();
    main->setGeometry(mainBounds);
    main->show();
    QCoreApplication::processEvents();
    return main;
}

QSet<int> disabledButtons(const ChromeWindow &w)
{
    QSet<int> off;
    for (int i = 1; i <= ToolbarButtons::Count; ++i)
        if (!toolbarButton(topToolbar(&w), i)->isEnabled())
            off << i;
    return off;
}

// Reaches a toolbar's style option, which QToolBar keeps to itself.
struct ToolBarOption : QToolBar
{
    static constexpr auto init = &ToolBarOption::initStyleOption;
};

// The background pixels of a toolbar (outside its buttons) that differ from the style's own
// drawing of a toolbar at that place: its window colour, then the style's toolbar face.
int pixelsUnlikeStyle(QToolBar *toolbar)
{
    QStyleOptionToolBar option;
    (toolbar->*ToolBarOption::init)(&option);
    QImage expected(toolbar->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(toolbar->palette().color(QPalette::Window));
    {
        QPainter painter(&expected);
        toolbar->style()->drawControl(QStyle::CE_ToolBar, &option, &painter, toolbar);
    }
    const QImage shown = toolbar->grab().toImage();
    QRegion background(toolbar->rect());
    for (const QWidget *child : toolbar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            background -= child->geometry();
    int unlike = 0;
    for (const QRect &r : background)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                unlike += shown.pixel(x, y) != expected.pixel(x, y);
    return unlike;
}

QString record(SettingsFiles::Record r)
{
    return SettingsFiles::readText(r);
}

// The row of one of the program's windows, as the window declares it.
const ChromeWindowParams &rowOf(const QString &name)
{
    for (const ChromeWindowParams &p : allChromeWindowParams())
        if (p.windowName == name)
            return p;
    qFatal("no chrome window %s is registered", qPrintable(name));
}

} // namespace

class TestWindowChrome : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *env = nullptr;
    QList<TestWindow *> windows;

    // A test window with the row of the program's window of that name.
    TestWindow *window(const QString &name) { return window(rowOf(name)); }
    TestWindow *window(const ChromeWindowParams &params)
    {
        windows << new TestWindow(params);
        return windows.last();
    }
    // A window registered for its toolbar code, as the activities register theirs.
    TestWindow *registered(const QString &name, int code)
    {
        TestWindow *w = window(name);
        ActivityRegistry::registerWindow(code, [w] { w->Show(); });
        return w;
    }
    // Every window the toolbar opens is there, as in the finished program (codes registered
    // already keep their opener).
    static void registerEveryWindow()
    {
        for (int code = ToolbarButtons::CrosswordPuzzles; code <= ToolbarButtons::SoundInformation;
             ++code)
            if (!ActivityRegistry::isRegistered(code))
                ActivityRegistry::registerWindow(code, [] {});
    }

private slots:
    // The rows of the program's windows, as their registrations give them; each test registers
    // the openers it needs.
    void initTestCase()
    {
        registerActivityWindows();
        ActivityRegistry::clear();
    }

    void init()
    {
        env = new TestEnvironment;
        ActivityRegistry::clear();
        DisplayMode = SmallerDisplay;
        BackgroundSetting = QVariant(qint64(16711680));
    }

    void cleanup()
    {
        qDeleteAll(windows);
        windows.clear();
        Startfrm::destroyInstance();
        ActivityRegistry::clear();
        delete env;
        env = nullptr;
    }

    // A modal window stands centred across the main window as it is shown and so many twips
    // below its middle: left = MainWidth / 2 + the main window's left - its width / 2, top =
    // MainHeight / 2 + the main window's top - its height / 2 + the offset, in twips, then the
    // nearest pixel (a half pixel up).
    void placementBelowMainMiddle_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("below");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("sound settings") << QRect(0, 0, 800, 600) << QSize(320, 446) << 445
                                        << QPoint(240, 107); // 3600, 1600 twips
        QTest::newRow("About, main window moved")
            << QRect(100, 40, 800, 600) << QSize(336, 282) << 100 << QPoint(332, 206); // 4980, 3085
        QTest::newRow("backup, half a pixel across")
            << QRect(0, 0, 800, 600) << QSize(475, 440) << 415 << QPoint(163, 108); // 2437.5, 1615
        QTest::newRow("family names, full screen")
            << QRect(0, 0, 1280, 994) << QSize(563, 666) << 300 << QPoint(359, 184); // 5377.5, 2760
    }
    void placementBelowMainMiddle()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(int, below);
        QFETCH(QPoint, expected);
        Startfrm::instance()->setGeometry(main);
        MainWidth = qint16(main.width() * 15);
        MainHeight = qint16(main.height() * 15);
        QCOMPARE(centredBelowMainMiddle(size, below), expected);
    }

    // Load runs once per loading; unloading hides the window, keeps its fields and runs the
    // unload step; the close box unloads the same way; the next show loads again.
    void loadOncePerLoading()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form6"));
        w->Show();
        w->Show();
        QCOMPARE(w->loads, 1);
        QVERIFY(w->isVisible() && ChromeTestSeam::isLoaded(w));
        w->keptField = 42;
        w->Unload();
        QCOMPARE(w->unloads, 1);
        QVERIFY(!w->isVisible() && !ChromeTestSeam::isLoaded(w));
        QCOMPARE(w->keptField, 42);
        w->Show();
        QCOMPARE(w->loads, 2);
        QCOMPARE(w->activations, 2);
        w->close();
        QCOMPARE(w->unloads, 2);
        QVERIFY(!w->isVisible());
        QVERIFY(Startfrm::instance()->isVisible());
        // Activations the platform reports late do not reach the unloaded window.
        QCoreApplication::processEvents();
        QCOMPARE(w->activations, 2);
    }

    // The window takes the main window's place and size and hides it; closed after being
    // moved, it puts the main window back at its own place with the main window's size.
    void takesMainWindowPlaceAndGivesItBack()
    {
        Startfrm *main = shownMainWindow();
        TestWindow *w = registered(QStringLiteral("Form6"), ToolbarButtons::WordScrambler);
        QVERIFY(ActivityRegistry::open(ToolbarButtons::WordScrambler));
        QCOMPARE(w->pos(), main->pos());
        QCOMPARE(w->size(), main->size());
        QVERIFY(!main->isVisible());
        w->move(120, 90);
        w->Unload();
        QVERIFY(main->isVisible());
        QCOMPARE(main->pos(), QPoint(120, 90));
        QCOMPARE(main->size(), mainBounds.size());
    }

    // In the full screen display the main window comes back at the window's size, even when
    // the platform gave the hidden main window the whole screen meanwhile, so the next window
    // again takes the maximized size below the title bar.
    void fullScreenMainWindowComesBackAtWindowSize()
    {
        DisplayMode = FullScreenDisplay;
        Startfrm *main = shownMainWindow();
        TestWindow *w = registered(QStringLiteral("Form6"), ToolbarButtons::WordScrambler);
        QVERIFY(ActivityRegistry::open(ToolbarButtons::WordScrambler));
        const QSize placed = w->size();
        main->resize(placed + QSize(0, 19));
        w->Unload();
        QCOMPARE(main->size(), placed);
    }

    // The activation step runs when the window comes back from another of our windows, never
    // when a message box closes: not during a game's own box, nor by the tracker's rule.
    void activationSkipsMessageBoxes()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form6"));
        w->Show();
        QCOMPARE(w->activations, 1);

        // A real message box takes the activation while the colour question is up.
        env->host.onMessageBox = [w](const MessageBoxSpec &) {
            QMessageBox box;
            ActivationTracker::instance().windowActivated(&box);
            ActivationTracker::instance().windowActivated(w);
        };
        env->host.answers.enqueue(MsgAnswer::Cancel);
        ChromeTestSeam::ChoosePanelColor(w);
        QCOMPARE(w->activations, 1);

        // An input box likewise; one of our own modal windows does count.
        QDialog input;
        ActivationTracker::instance().windowActivated(&input);
        ActivationTracker::instance().windowActivated(w);
        QCOMPARE(w->activations, 1);
        QDialog own;
        ActivationTracker::markOwn(&own);
        own.show();
        ActivationTracker::instance().windowActivated(&own);
        ActivationTracker::instance().windowActivated(w);
        QCOMPARE(w->activations, 2);
    }

    // A message the activation brings up shows over the window painted, not over an empty
    // frame; the window is painted again once it is away.
    void messageAtActivationFindsWindowPainted()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form6"));
        bool paintedBehind = false;
        w->duringActivation = [w, &paintedBehind] {
            QMessageBox box;
            box.show();
            paintedBehind = w->updatesEnabled();
        };
        w->Show();
        QCOMPARE(w->activations, 1);
        QVERIFY(paintedBehind);
        QVERIFY(w->updatesEnabled());
    }

    // At load the window's own button and buttons 16 and 17 (unless handled in the window) are
    // disabled; the thoughts window disables its own button at activation.
    void buttonsDisabledAtLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("matchLevel");
        QTest::addColumn<int>("thoughtMode");
        QTest::addColumn<QList<int>>("disabled");
        QTest::newRow("crossword")
            << QStringLiteral("Form25") << 0 << 0 << QList<int> { 2, 16, 17 };
        QTest::newRow("word scrambler")
            << QStringLiteral("Form6") << 0 << 0 << QList<int> { 8, 16 };
        QTest::newRow("matching 1") << QStringLiteral("Form3") << 1 << 0 << QList<int> { 6 };
        QTest::newRow("matching 2") << QStringLiteral("Form3") << 0 << 0 << QList<int> { 7 };
        QTest::newRow("planner") << QStringLiteral("Zcalandar1") << 0 << 0
                                 << QList<int> { 12, 16, 17 };
        QTest::newRow("general thoughts")
            << QStringLiteral("Form10") << 0 << 0 << QList<int> { 10, 16, 17 };
        QTest::newRow("humorous thoughts")
            << QStringLiteral("Form10") << 0 << 1 << QList<int> { 11, 16, 17 };
    }
    void buttonsDisabledAtLoad()
    {
        QFETCH(QString, name);
        QFETCH(int, matchLevel);
        QFETCH(int, thoughtMode);
        QFETCH(QList<int>, disabled);
        shownMainWindow();
        registerEveryWindow();
        MatchLevel = qint16(matchLevel);
        ThoughtMode = qint16(thoughtMode);
        TestWindow *w = window(name);
        w->Show();
        QCOMPARE(disabledButtons(*w), QSet<int>(disabled.begin(), disabled.end()));
    }

    // A window that no top-toolbar button opens (it has a key of its own) disables no button of
    // its own at load: only 16 and 17, which it does not handle.
    void windowWithoutOwnButton()
    {
        shownMainWindow();
        registerEveryWindow();
        ChromeWindowParams row = rowOf(QStringLiteral("Bday"));
        row.windowName = QStringLiteral("KeyedWindow");
        row.ownButton = 0;
        TestWindow *w = window(row);
        w->Show();
        QCOMPARE(disabledButtons(*w), (QSet<int> { 16, 17 }));
    }

    // Buttons 1 to 15 show "Loading", leave the code in NextActivity and close the window; the
    // main window's activation then opens the chosen window at the closed window's place.
    void toolbarJumpHandsOver()
    {
        Startfrm *main = shownMainWindow();
        TestWindow *from = registered(QStringLiteral("Form25"), ToolbarButtons::CrosswordPuzzles);
        TestWindow *to = registered(QStringLiteral("Zcalandar1"), ToolbarButtons::DailyPlanner);
        from->Show();
        from->move(100, 70);
        toolbarButton(topToolbar(from), ToolbarButtons::DailyPlanner)->trigger();
        QCOMPARE(from->statusAtExit, QStringLiteral("Loading"));
        QCOMPARE(from->commands, QStringList { QStringLiteral("exit") });
        QVERIFY(!ChromeTestSeam::isLoaded(from));
        QVERIFY(to->isVisible());
        QCOMPARE(to->pos(), QPoint(100, 70));
        QCOMPARE(NextActivity, qint16(0));
        QVERIFY(!main->isVisible());
    }

    // A top-toolbar button whose window is not there is disabled in every chrome window, as on
    // the main window; a click on it does nothing, so the window and its game stay.
    void buttonsOfMissingWindowsDisabled()
    {
        Startfrm *main = shownMainWindow();
        TestWindow *w = registered(QStringLiteral("Form25"), ToolbarButtons::CrosswordPuzzles);
        registered(QStringLiteral("Zcalandar1"), ToolbarButtons::DailyPlanner);
        w->Show();
        QCOMPARE(disabledButtons(*w),
            (QSet<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17 }));
        StartfrmTestSeam::updateAvailability(main);
        for (int i = 2; i <= ToolbarButtons::Count; ++i)
            QCOMPARE(toolbarButton(topToolbar(w), i)->isEnabled(),
                i != ToolbarButtons::CrosswordPuzzles
                    && toolbarButton(topToolbar(main), i)->isEnabled());

        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::HangmanGame);
        QVERIFY(ChromeTestSeam::isLoaded(w) && w->isVisible());
        QVERIFY(w->commands.isEmpty());
        QCOMPARE(NextActivity, qint16(0));
        QCOMPARE(ChromeTestSeam::statusText(w), QLatin1String(ChromeTexts::ClickStart));
    }

    // When the window's Exit question is cancelled, the jump is off: the window stays, the
    // status text comes back and NextActivity holds nothing.
    void cancelledJumpResetsLoadingAndNextActivity()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("ToDo1"));
        registerEveryWindow();
        w->Show();
        const QString before = ChromeTestSeam::statusText(w);
        w->cancelExit = true;
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::HangmanGame);
        QVERIFY(ChromeTestSeam::isLoaded(w) && w->isVisible());
        QCOMPARE(NextActivity, qint16(0));
        QCOMPARE(ChromeTestSeam::statusText(w), before);
    }

    // A jump to the window's own kind reloads it: the matching game at level 1 chooses level 2.
    void jumpReopeningSameWindowLoadsItAgain()
    {
        shownMainWindow();
        MatchLevel = 1;
        TestWindow *w = window(QStringLiteral("Form3"));
        ActivityRegistry::registerWindow(ToolbarButtons::MatchingGame2, [w] {
            MatchLevel = 0;
            w->Show();
        });
        registerEveryWindow();
        w->Show();
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::MatchingGame2);
        QCOMPARE(w->loads, 2);
        QVERIFY(ChromeTestSeam::isLoaded(w) && w->isVisible());
        QCOMPARE(ChromeTestSeam::statusText(w), QLatin1String(ChromeTexts::ClickStart));
        QCOMPARE(disabledButtons(*w), QSet<int> { 7 });
    }

    // Buttons 16 and 17 handled in the window open their modal window and leave nothing
    // pending, so closing the window later does not open it again; 17 keeps ActivityMode.
    void familyNamesAndSoundHandledInWindow()
    {
        shownMainWindow();
        int familyOpened = 0;
        int soundOpened = 0;
        QString statusDuring;
        TestWindow *w = window(QStringLiteral("Form3"));
        ActivityRegistry::registerWindow(ToolbarButtons::FamilyNamesEntry, [&] {
            ++familyOpened;
            statusDuring = ChromeTestSeam::statusText(w);
        });
        ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [&] {
            ++soundOpened;
            ActivityMode = 0; // the sound settings window clears it when it closes
            WorkValue = 6;
        });
        w->Show();
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::FamilyNamesEntry);
        QCOMPARE(familyOpened, 1);
        QCOMPARE(statusDuring, QLatin1String(ChromeTexts::FamilyNamesEntry));
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
        QCOMPARE(NextActivity, qint16(0));

        ActivityMode = 5;
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::SoundInformation);
        QCOMPARE(soundOpened, 1);
        QCOMPARE(ActivityMode, qint16(5));
        QCOMPARE(NextActivity, qint16(0));

        w->mOExit_Click();
        QCOMPARE(familyOpened, 1);
        QCOMPARE(soundOpened, 1);
    }

    // The Sound menu command opens the sound settings window with ActivityMode at 0 and gives
    // the activity its mode back once that window, which leaves it at 0, has closed.
    void soundMenuKeepsActivityMode()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form6"));
        QString statusDuring;
        ActivityRegistry::registerWindow(ToolbarButtons::SoundInformation, [&] {
            statusDuring = ChromeTestSeam::statusText(w);
            QCOMPARE(ActivityMode, qint16(0));
            ActivityMode = 88; // a file tried for a wrong answer
            ActivityMode = 0; // the window's unload step
        });
        w->Show();
        ActivityMode = 3;
        ChromeTestSeam::SideToolbarButtonClick(w, 5); // "Sound"
        QCOMPARE(w->commands, QStringList { QStringLiteral("sound") });
        QCOMPARE(statusDuring, QLatin1String(ChromeTexts::SoundInformation));
        QCOMPARE(ActivityMode, qint16(3));
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
    }

    // Buttons 18, 19 and 20: the maker's web site, the window's help topic (1014 during a print
    // preview), and Exit; 18 and 19 leave the window open.
    void webSiteHelpAndExitButtons()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("ToDo1"));
        w->Show();
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::WebSite);
        QCOMPARE(env->host.openedUrls, QStringList { AppSettings::webSiteAddress() });
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::Help);
        w->preview = true;
        helpCommand(w)->trigger();
        QCOMPARE(env->host.helpTopics, (QList<int> { 2009, 1014 }));
        QVERIFY(ChromeTestSeam::isLoaded(w));
        ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::Exit);
        QVERIFY(!ChromeTestSeam::isLoaded(w));
    }

    // Every side-toolbar button of the program's windows shows a picture and carries its
    // tool-tip text as its name for screen readers.
    void sideToolbarButtonsArePicturedAndNamed()
    {
        QVERIFY(!allChromeWindowParams().isEmpty());
        for (const ChromeWindowParams &p : allChromeWindowParams()) {
            TestWindow *w = window(p);
            QCOMPARE(w->objectName(), p.windowName);
            for (const SideToolbarButton &b : p.sideButtons) {
                QAction *action = sideToolbar(w)->button(b.index);
                const QWidget *button = action ? sideToolbar(w)->widgetForAction(action) : nullptr;
                VERIFY_FOUND(
                    button, QStringLiteral("side button %1 of %2").arg(b.index).arg(p.windowName));
                QVERIFY2(!action->icon().isNull(), qPrintable(p.windowName + b.toolTip));
                QCOMPARE(
                    button->accessibleName(), b.toolTip.isEmpty() ? b.accessibleName : b.toolTip);
            }
        }
    }

    // The empty right-hand strip of every window reads to a screen reader as nameless filler
    // with nothing in it, not as a button: no part of the window reads as a control without a
    // name, while the strip still shows its blank buttons.
    void emptyStripReadsAsFiller()
    {
        shownMainWindow();
        for (const ChromeWindowParams &p : allChromeWindowParams()) {
            TestWindow *w = window(p);
            w->Show();
            auto *strip = w->findChild<Toolbar *>(QStringLiteral("Toolbar3"));
            QVERIFY(strip && strip->isVisible());
            const QWidget *blank = strip->widgetForAction(strip->button(1));
            VERIFY_FOUND(blank, QStringLiteral("the blank button of ") + p.windowName);
            QVERIFY(blank->isVisible());
            QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(strip);
            QVERIFY(reading);
            QCOMPARE(reading->role(), QAccessible::Whitespace);
            QCOMPARE(reading->text(QAccessible::Name), QString());
            QCOMPARE(reading->childCount(), 0);
            const QStringList nameless = screenreader::namelessControls(w);
            QVERIFY2(nameless.isEmpty(),
                qPrintable(p.windowName + u' ' + nameless.join(QLatin1String(", "))));
            w->Unload();
        }
    }

    // The side toolbar runs the window's menu command for its button, unless the window
    // blocks it.
    void sideToolbarRunsMenuCommands()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form6"));
        w->Show();
        QCOMPARE(toolbarButton(sideToolbar(w), 1)->toolTip(), QStringLiteral("Panel Color"));
        env->host.answers.enqueue(MsgAnswer::Cancel);
        toolbarButton(sideToolbar(w), 1)->trigger();
        QCOMPARE(w->commands, QStringList { QStringLiteral("color") });
        w->blocked = true;
        ChromeTestSeam::SideToolbarButtonClick(w, 1);
        QCOMPARE(w->commands.size(), 1);
        QCOMPARE(env->host.boxes.size(), 1);
    }

    // A menu command made in one line is found by its menu name, shows its caption, runs its
    // step with the arguments it was given, and leaves its check mark for the step to set.
    void menuCommandInOneLine()
    {
        TestWindow *w = window(QStringLiteral("Form6"));
        const QList<QAction *> items = w->addLevelCommands();
        QCOMPARE(items.size(), 2);
        QCOMPARE(w->findChild<QAction *>(QStringLiteral("mLOther")), items[0]);
        QCOMPARE(w->findChild<QAction *>(QStringLiteral("mL2")), items[1]);
        QCOMPARE(items[1]->text(), QStringLiteral("Level &2"));
        QVERIFY(!items[0]->isCheckable());
        QVERIFY(items[1]->isCheckable());
        items[0]->trigger();
        items[1]->trigger();
        QCOMPARE(w->commands, (QStringList { QStringLiteral("other"), QStringLiteral("level 2") }));
        QVERIFY(!items[1]->isChecked());
    }

    // With the top toolbar removed the window shows no Toolbar1 and offers the restore panel;
    // a click on it shows the toolbar for the whole program and writes record 55 empty.
    void restorePanelBringsBackTopToolbar()
    {
        Startfrm *main = shownMainWindow();
        QVERIFY(SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QStringLiteral("OFF")));
        TopToolbarRemoved = 99;
        TestWindow *w = window(QStringLiteral("Form25"));
        w->Show();
        QVERIFY(topToolbar(w)->isHidden());
        QVERIFY(!control<QLabel>(w, "RestoreTopToolbarPanel")->isHidden());
        QCOMPARE(frameStatusBar(w)->panelText(2), QLatin1String(ChromeTexts::RestoreTopToolbar));
        QWidget *info = ChromeTestSeam::infoPanel(w);
        const int insideTop = w->menuWidget()->height();
        const int expectedTop
            = twipsToPixels(pixelsToTwips(main->height()) / 2 - pixelsToTwips(400) / 2 - 300);
        QCOMPARE(info->mapTo(w, QPoint(0, 0)).y() - insideTop, expectedTop);

        QTest::mouseClick(control<QLabel>(w, "RestoreTopToolbarPanel"), Qt::LeftButton);
        QVERIFY(!topToolbar(w)->isHidden());
        QVERIFY(control<QLabel>(w, "RestoreTopToolbarPanel")->isHidden());
        QCOMPARE(TopToolbarRemoved, qint16(0));
        QCOMPARE(env->readFile(QStringLiteral("GColor1.Fil")).mid(54 * 20, 2), QByteArray(2, 0));
        QCOMPARE(record(SettingsFiles::TopToolbarRecord), QString());
        // The InfoPanel now lies below the toolbar.
        QVERIFY(info->mapTo(w, QPoint(0, 0)).y() >= topToolbar(w)->geometry().bottom());
    }

    // A screen reader can press the status bar's restore panel while it is shown, and the press
    // does what a click does; the panel offers no press and takes none while it is hidden or a
    // modal window keeps the user away from the window.
    void restorePanelPressedByScreenReader_data()
    {
        QTest::addColumn<bool>("removed"); // the top toolbar removed: the panel is shown
        QTest::addColumn<bool>("modal");
        QTest::newRow("panel shown") << true << false;
        QTest::newRow("panel hidden") << false << false;
        QTest::newRow("modal window over the window") << true << true;
    }
    void restorePanelPressedByScreenReader()
    {
        QFETCH(bool, removed);
        QFETCH(bool, modal);
        shownMainWindow();
        if (removed) {
            QVERIFY(
                SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QStringLiteral("OFF")));
            TopToolbarRemoved = 99;
        }
        TestWindow *w = window(QStringLiteral("Hangman"));
        w->Show();
        auto *panel = control<QLabel>(w, "RestoreTopToolbarPanel");
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(panel);
        QVERIFY(read && read->actionInterface());
        QCOMPARE(read->text(QAccessible::Name), QLatin1String(ChromeTexts::RestoreTopToolbar));
        QStringList offered;
        const auto press = [&] {
            offered = read->actionInterface()->actionNames();
            read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            settle();
        };
        if (modal) {
            QDialog dialog(w);
            bool shown = false;
            whenModalShown([&](QWidget *over) {
                shown = true;
                press();
                qobject_cast<QDialog *>(over)->reject();
            });
            dialog.exec();
            QVERIFY(shown);
            settle();
        } else {
            press();
        }
        const bool restores = removed && !modal;
        QCOMPARE(offered,
            restores ? QStringList { QAccessibleActionInterface::pressAction() } : QStringList());
        if (restores)
            QCOMPARE(read->role(), QAccessible::Button);
        QCOMPARE(topToolbar(w)->isHidden(), removed && !restores);
        QCOMPARE(panel->isHidden(), !removed || restores);
        QCOMPARE(TopToolbarRemoved, qint16(removed && !restores ? 99 : 0));
        QCOMPARE(record(SettingsFiles::TopToolbarRecord),
            removed && !restores ? QStringLiteral("OFF") : QString());
        // Pressed again once hidden, the panel does nothing more.
        if (restores) {
            QVERIFY(read->actionInterface()->actionNames().isEmpty());
            read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            settle();
            QVERIFY(panel->isHidden());
        }
    }

    // A status-bar click while the toolbar is shown moves the InfoPanel to the panel-click
    // position: 160 twips higher than at activation.
    void panelClickPlacesInfoPanel()
    {
        shownMainWindow();
        QVERIFY(SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QStringLiteral("OFF")));
        TestWindow *w = window(QStringLiteral("Form6"));
        w->Show();
        QWidget *info = ChromeTestSeam::infoPanel(w);
        QVERIFY(info->isVisible());
        const int atActivation = info->y();
        const int left = info->x();
        QTest::mouseClick(control<QLabel>(w, "StatusTextPanel"), Qt::LeftButton);
        QVERIFY(qAbs(atActivation - info->y() - twipsToPixels(160)) <= 1);
        QCOMPARE(info->x(), left);
        QCOMPARE(record(SettingsFiles::TopToolbarRecord), QStringLiteral("OFF"));
    }

    // The toolbar layout the user customized on the main window reaches every chrome window, at
    // its first opening and at each opening after, also when the window comes back at the size
    // it had.
    void customizedLayoutReachesWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("restores on resize and activation") << QStringLiteral("Form25");
        QTest::newRow("restores on resize") << QStringLiteral("Hangman");
        QTest::newRow("restores on activation") << QStringLiteral("DateF");
    }
    void customizedLayoutReachesWindow()
    {
        QFETCH(QString, name);
        shownMainWindow();
        QList<int> layout;
        for (int i = 20; i >= 1; --i)
            layout << (i == 18 ? -18 : i);
        QSettings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"))
            .setValue(QStringLiteral("User1/Toolbar1"),
                QStringLiteral("20,19,-18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"));
        TestWindow *w = window(name);
        w->Show();
        QCOMPARE(topToolbar(w)->layout(), layout);
        const QSize size = w->size();
        w->Unload();

        QSettings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"))
            .setValue(QStringLiteral("User1/Toolbar1"),
                QStringLiteral("3,1,2,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,-20"));
        w->Show();
        QCOMPARE(w->size(), size);
        QList<int> changed = { 3, 1, 2 };
        for (int i = 4; i <= 19; ++i)
            changed << i;
        changed << -20;
        QCOMPARE(topToolbar(w)->layout(), changed);
    }

    // A colour record holding "Default" (trailing blanks allowed) gives the system colour, a
    // number that colour, anything else the window's fallback; the word scrambler gives its
    // fallback to Panel3D4 only.
    void panelColorsLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("expected"); // 0 system colour, -1 designed, else a colour number
        QTest::addColumn<int>("expectedOther");
        const int darkCyan = int(QBColor(3));
        QTest::newRow("never written") << QStringLiteral("Form6") << QString() << "Panel3D4"
                                       << "SSPanel1" << darkCyan << -1;
        QTest::newRow("number") << QStringLiteral("Form6") << "255"
                                << "Panel3D4"
                                << "SSPanel1" << 255 << 255;
        QTest::newRow("default with blanks") << QStringLiteral("Form3") << "Default  "
                                             << "Panel3D1"
                                             << "Panel3D18" << 0 << 0;
        QTest::newRow("default lower case") << QStringLiteral("Form3") << "default"
                                            << "Panel3D1"
                                            << "SSPanel1" << darkCyan << darkCyan;
        QTest::newRow("no number") << QStringLiteral("Form9") << "12ab"
                                   << "Panel3D1"
                                   << "SSPanel5" << 0x808000 << 0x808000;
    }
    void panelColorsLoad()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, panel);
        QFETCH(QString, other);
        QFETCH(int, expected);
        QFETCH(int, expectedOther);
        shownMainWindow();
        const ChromeWindowParams &p = rowOf(name);
        if (!stored.isNull())
            QVERIFY(SettingsFiles::writeText(p.colorSets[0].colorSlots[0].record, stored));
        TestWindow *w = window(name);
        const QColor system = QColor(9, 8, 7);
        pastimo::setBackColor(ChromeTestSeam::systemColorLabel(w), system);
        w->Show();
        VERIFY_FOUND(w->findChild<QWidget *>(panel), panel);
        VERIFY_FOUND(w->findChild<QWidget *>(other), other);
        auto colour = [&](int e) {
            return e == 0 ? system : e == -1 ? TestWindow::designed : colorFromNumber(e);
        };
        QCOMPARE(w->colorOf(panel), colour(expected));
        QCOMPARE(w->colorOf(other), colour(expectedOther));
    }

    // Choosing a panel colour: No takes the system colour and saves "Default"; Yes saves the
    // chosen colour's number; a cancelled dialog or question changes nothing and asks nothing.
    void panelColorChoice_data()
    {
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("dialogCancelled");
        QTest::addColumn<QString>("saved"); // null: no question on closing
        QTest::newRow("system colour")
            << QList<MsgAnswer> { MsgAnswer::No, MsgAnswer::Yes } << false << "Default";
        QTest::newRow("dialog colour")
            << QList<MsgAnswer> { MsgAnswer::Yes, MsgAnswer::Yes } << false << "8421376";
        QTest::newRow("not saved")
            << QList<MsgAnswer> { MsgAnswer::Yes, MsgAnswer::No } << false << "";
        QTest::newRow("dialog cancelled")
            << QList<MsgAnswer> { MsgAnswer::Yes } << true << QString();
        QTest::newRow("question cancelled")
            << QList<MsgAnswer> { MsgAnswer::Cancel } << false << QString();
    }
    void panelColorChoice()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, dialogCancelled);
        QFETCH(QString, saved);
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Hangman"));
        w->Show();
        for (MsgAnswer a : answers)
            env->host.answers.enqueue(a);
        env->host.colorAnswers.enqueue(
            dialogCancelled ? std::nullopt : std::optional(colorFromNumber(8421376)));
        ChromeTestSeam::ChoosePanelColor(w);
        QCOMPARE(env->host.boxes[0].spec.title, QStringLiteral("Panel Color"));
        QCOMPARE(env->host.boxes[0].spec.text,
            QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color "
                           "Selection Panel will appear.\rNo = Current System Default Color "
                           "will be selected."));
        QCOMPARE(ChromeTestSeam::statusText(w), w->windowTitle());
        w->mOExit_Click();
        if (saved.isNull()) {
            QCOMPARE(env->host.boxes.size(), 1);
            QCOMPARE(record(SettingsFiles::HangmanPanelColor), QString());
            return;
        }
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Color?"));
        QCOMPARE(record(SettingsFiles::HangmanPanelColor), saved);
    }

    // Changed colours are offered for saving however the window closes: close box, toolbar
    // jump or Exit; the question comes once.
    void colorQuestionOnEveryClose_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("close box") << 0;
        QTest::newRow("toolbar jump") << 1;
        QTest::newRow("exit command") << 2;
    }
    void colorQuestionOnEveryClose()
    {
        QFETCH(int, route);
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Bday"));
        w->Show();
        env->host.answers << MsgAnswer::No << MsgAnswer::Yes;
        ChromeTestSeam::ChoosePanelColor(w);
        if (route == 0)
            w->close();
        else if (route == 1)
            ChromeTestSeam::TopToolbarButtonClick(w, ToolbarButtons::MainMenu);
        else
            w->mOExit_Click();
        QVERIFY(!ChromeTestSeam::isLoaded(w));
        QCOMPARE(env->host.boxes.size(), 2);
        QCOMPARE(env->host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(record(SettingsFiles::BirthyearPanelColor), QStringLiteral("Default"));
        QCOMPARE(ChromeTestSeam::colorsDirty(w), qint16(0));
    }

    // A window with two stored panels saves each panel's own choice.
    void twoPanelsKeepTheirOwnChoice()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form44"));
        w->Show();
        env->host.answers << MsgAnswer::Yes << MsgAnswer::No << MsgAnswer::Yes;
        env->host.colorAnswers.enqueue(colorFromNumber(255));
        ChromeTestSeam::ChoosePanelColor(w, 0);
        ChromeTestSeam::ChoosePanelColor(w, 1);
        w->mOExit_Click();
        QCOMPARE(env->host.lastText(), QStringLiteral("Save changes made to Panel Colors?"));
        QCOMPARE(record(SettingsFiles::QuotesUpperPanelColor), QStringLiteral("255"));
        QCOMPARE(record(SettingsFiles::QuotesLowerPanelColor), QStringLiteral("Default"));
    }

    // A right-button release over any control of the window pops up the Options menu (over a
    // list, on its inside), but not over a control kept off it; a left one does not. A window
    // whose table row has no popup offers none.
    void rightClickPopsUpOptions()
    {
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form25"));
        optionsMenu(w)->addAction(QStringLiteral("&Check"));
        auto *list = new QListWidget(ChromeTestSeam::infoPanel(w));
        list->setObjectName(QStringLiteral("List1"));
        list->addItems({ QStringLiteral("1 - Across") });
        // Two strips that keep their clicks from their panel, one of them kept off the menu.
        QWidget *strips[2];
        for (int i = 0; i < 2; ++i) {
            strips[i] = new QWidget(ChromeTestSeam::infoPanel(w));
            strips[i]->setObjectName(QStringLiteral("Strip%1").arg(i));
            strips[i]->setAttribute(Qt::WA_NoMousePropagation);
        }
        ChromeTestSeam::keepOptionsPopupOff(strips[1]);
        w->Show();
        const auto popsUp = [](QWidget *control, Qt::MouseButton button) {
            QMenu *options = optionsMenu(control->window());
            QTest::mouseClick(control, button, {}, QPoint(5, 5));
            const bool shown = options->isVisible();
            options->hide();
            return shown;
        };
        QVERIFY(!popsUp(ChromeTestSeam::infoPanel(w), Qt::LeftButton));
        QVERIFY(popsUp(ChromeTestSeam::infoPanel(w), Qt::RightButton));
        QVERIFY(popsUp(w->face(), Qt::RightButton));
        QVERIFY(popsUp(list->viewport(), Qt::RightButton));
        QVERIFY(popsUp(strips[0], Qt::RightButton));
        QVERIFY(!popsUp(strips[1], Qt::RightButton));
        w->Unload();

        TestWindow *todo = window(QStringLiteral("ToDo1"));
        todo->Show();
        QVERIFY(!popsUp(ChromeTestSeam::infoPanel(todo), Qt::RightButton));
    }

    // A "WP" background setting shows that picture over the whole window; a colour number
    // colours the window and hides the picture.
    void backgroundPictureOrColor()
    {
        shownMainWindow();
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(env->folder() + QStringLiteral("/WP7.jpg")));
        BackgroundSetting = QStringLiteral("WP7");
        TestWindow *w = window(QStringLiteral("Form25"));
        w->Show();
        QLabel *image = ChromeTestSeam::backgroundImage(w);
        QCOMPARE(image->objectName(), QStringLiteral("Image1"));
        QVERIFY(image->isVisible());
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(image->size(), mainBounds.size());
        w->Unload();

        BackgroundSetting = QVariant(qint64(255));
        w->Show();
        QVERIFY(!image->isVisible());
        QCOMPARE(pastimo::backColor(w->face()), QColor(255, 0, 0));
    }

    // Every toolbar of a window shows the style's own toolbar face, also after its colours or
    // its window's size changed.
    void toolbarsShowTheStyleFace_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::newRow("top") << QStringLiteral("Toolbar1");
        QTest::newRow("side") << QStringLiteral("Toolbar2");
        QTest::newRow("right-hand strip") << QStringLiteral("Toolbar3");
    }
    void toolbarsShowTheStyleFace()
    {
        QFETCH(QString, toolbar);
        shownMainWindow();
        TestWindow *w = window(QStringLiteral("Form25"));
        w->Show();
        auto *bar = w->findChild<Toolbar *>(toolbar);
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(pixelsUnlikeStyle(bar), 0);

        QPalette colours = bar->palette();
        colours.setColor(QPalette::Window, QColor(200, 120, 40));
        bar->setPalette(colours);
        QCOMPARE(pixelsUnlikeStyle(bar), 0);

        w->resize(w->width() + 60, w->height() + 80);
        QCoreApplication::processEvents();
        QCOMPARE(pixelsUnlikeStyle(bar), 0);

        // A second window's toolbar of the same place and size looks the same.
        TestWindow *other = window(QStringLiteral("Hangman"));
        other->Show();
        auto *otherBar = other->findChild<Toolbar *>(toolbar);
        VERIFY_FOUND(otherBar, toolbar + QStringLiteral(" of Hangman"));
        QCOMPARE(pixelsUnlikeStyle(otherBar), 0);
    }

    // In the full screen display the controls stretch with the window; in the smaller display
    // they keep their designed layout.
    void elasticLayoutFollowsDisplayMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("full screen") << int(FullScreenDisplay);
        QTest::newRow("smaller") << int(SmallerDisplay);
    }
    void elasticLayoutFollowsDisplayMode()
    {
        QFETCH(int, mode);
        shownMainWindow();
        DisplayMode = qint16(mode);
        TestWindow *w = window(QStringLiteral("Hangman"));
        QWidget *inner = w->findChild<QWidget *>(QStringLiteral("Panel3D1"));
        VERIFY_FOUND(inner, "Panel3D1 of Hangman");
        w->Show();
        const QRect before = inner->geometry();
        const QSize face = w->face()->size();
        w->resize(w->width() + face.width(), w->height() + face.height());
        QCoreApplication::processEvents();
        QCOMPARE(
            control<ElasticLayout>(w, "vsElasticLight1")->isEnabled(), mode == FullScreenDisplay);
        if (mode == FullScreenDisplay)
            QCOMPARE(inner->size(), before.size() * 2);
        else
            QCOMPARE(inner->geometry(), before);
    }
};

QTEST_MAIN(TestWindowChrome)
#include "tst_windowchrome.moc"
