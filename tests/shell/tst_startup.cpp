// The main window's start-up: settings read at load, display mode, and the daily reminder.
#include "Cordane1.h"
#include "FakeHost.h"
#include "FrameControls.h"
#include "PlannerFiles.h"
#include "RecordFile.h"
#include "SettingsFiles.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "Toolbar.h"
#include "Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QWindow>
#include <QtTest>

using namespace Cordane1;

namespace {
// Saves a planner day for the fake clock's date.
void savePlannerDay(const QDate &date, const QString &marker, int filledSlot)
{
    PlannerFiles::PlannerDayRecord day;
    day.SavedMarker = marker;
    if (filledSlot >= 0)
        day.SlotText[filledSlot] = QStringLiteral("Dentist at ten");
    QVERIFY(pastimo::RecordFile(PlannerFiles::PlannerYearFile(date.year()), 900)
                .write(PlannerFiles::DayRecordNumber(date), day.encode()));
}

struct StartedWindow
{
    Startfrm *w;
    StartedWindow()
        : w(Startfrm::instance())
    {
        w->loadAndShow();
        StartfrmTestSeam::Form_Activate(w);
    }
    ~StartedWindow() { Startfrm::destroyInstance(); }
};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // With no files at all: full screen, blue background, toolbar shown, empty sound settings,
    // and the settings files created.
    void startWithNoFiles()
    {
        TestEnvironment env;
        StartedWindow started;
        Startfrm *w = started.w;
        QCOMPARE(DisplayMode, qint16(0));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(BackgroundSetting.toLongLong(), qint64(16711680));
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(TopToolbarRemoved, qint16(0));
        QVERIFY(topToolbar(w)->isVisible());
        QVERIFY(control<QAction>(w, "mORB")->isVisible());
        QVERIFY(!control<QAction>(w, "mORD")->isVisible());
        QVERIFY(CorrectSound.isEmpty() && IncorrectSound.isEmpty() && WelcomeExitSound.isEmpty());
        for (const char *name : { "GColor1.Fil", "GColor3.Fil", "SWR2.fil", "Tamsel3.Fil" })
            QVERIFY2(QFile::exists(env.folder() + '/' + name), name);
        QVERIFY(QFile::exists(env.folder() + QStringLiteral("/ 2007.Cal")));
        QCOMPARE(SplashShown, qint16(99));
        QVERIFY(!toolbarButton(topToolbar(w), 1)->isEnabled());
        QVERIFY(!control<QWidget>(w, "SSPanel2")->isVisible());
        QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("June 18, 2007"));
        QVERIFY(MainWidth > 0 && MainHeight > 0);
        QCOMPARE(env.host.pointers.last(), pastimo::Pointer::Default);
    }

    // Stored settings: "OFF" with trailing blanks removes the toolbar, "off" does not; a text
    // starting with "Yes" means the smaller display; "Def" gives the system colour; a picture
    // value leaves the designed colour.
    void storedSettings_data()
    {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariant>("background");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("OFF blanks") << "OFF  "
                                    << "No" << QVariant() << true << false;
        QTest::newRow("off") << "off"
                             << "yes" << QVariant() << false << false;
        QTest::newRow("Yesterday") << ""
                                   << "Yesterday" << QVariant() << false << true;
        QTest::newRow("Def") << ""
                             << "" << QVariant(QStringLiteral("Def")) << false << false;
        QTest::newRow("WP7") << ""
                             << "" << QVariant(QStringLiteral("WP7")) << false << false;
        QTest::newRow("colour") << ""
                                << "" << QVariant(qint64(255)) << false << false;
    }
    void storedSettings()
    {
        QFETCH(QString, toolbar);
        QFETCH(QString, mode);
        QFETCH(QVariant, background);
        QFETCH(bool, removed);
        QFETCH(bool, smaller);
        TestEnvironment env;
        QVERIFY(SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, toolbar));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, mode));
        if (background.isValid())
            QVERIFY(SettingsFiles::writeTyped(SettingsFiles::BackgroundRecord, background));
        StartedWindow started;
        Startfrm *w = started.w;
        QCOMPARE(TopToolbarRemoved, qint16(removed ? 99 : 0));
        QCOMPARE(topToolbar(w)->isVisible(), !removed);
        QCOMPARE(control<QAction>(w, "mORD")->isVisible(), removed);
        QCOMPARE(DisplayMode, qint16(smaller ? 9 : 0));
        const QColor face = w->centralWidget()->palette().color(QPalette::Window);
        if (!background.isValid())
            QCOMPARE(face, QColor(0, 0, 255));
        else if (background.toString() == QLatin1String("Def"))
            QCOMPARE(face, StartfrmTestSeam::systemColor(w));
        else if (background.toString() == QLatin1String("WP7"))
            QCOMPARE(BackgroundSetting.toString(), QStringLiteral("WP7"));
        else
            QCOMPARE(face, QColor(255, 0, 0));
        if (smaller) {
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), QSize(800, 600));
            QCOMPARE(MainWidth, 12000);
            QCOMPARE(MainHeight, 9000);
        }
    }

    // A toolbar restored from an activity window's status bar brings back the Remove item.
    void toolbarRestoredElsewhere()
    {
        TestEnvironment env;
        QVERIFY(SettingsFiles::writeText(SettingsFiles::TopToolbarRecord, QStringLiteral("OFF")));
        StartedWindow started;
        QVERIFY(control<QAction>(started.w, "mORD")->isVisible());
        TopToolbarRemoved = 0;
        StartfrmTestSeam::Form_Activate(started.w);
        QVERIFY(topToolbar(started.w)->isVisible());
        QVERIFY(control<QAction>(started.w, "mORB")->isVisible());
        QVERIFY(!control<QAction>(started.w, "mORD")->isVisible());
    }

    // The sound settings are read from their three records at load.
    void soundSettingsRead()
    {
        TestEnvironment env;
        QVERIFY(SettingsFiles::writeTexts(SettingsFiles::SWR2,
            { { 3, QStringLiteral("Chime.wav") }, { 4, QStringLiteral("10") },
                { 6, QStringLiteral("Yes") } }));
        StartedWindow started;
        QCOMPARE(CorrectSound, QStringLiteral("Chime.wav"));
        QCOMPARE(IncorrectSound, QStringLiteral("10"));
        QCOMPARE(WelcomeExitSound, QStringLiteral("Yes"));
        // Welcome is switched on: the first activation played one welcome sound.
        QCOMPARE(env.host.soundNames().size(), 1);
        StartfrmTestSeam::Form_Activate(started.w);
        QCOMPARE(env.host.soundNames().size(), 1);
    }

    // The reminder shows only for a saved day with at least one slot text.
    void reminderTruthTable_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Full, slot 14") << "Full" << 13 << true;
        QTest::newRow("Full, slot 1") << "Full" << 0 << true;
        QTest::newRow("Full, all blank") << "Full" << -1 << false;
        QTest::newRow("not saved") << "" << 3 << false;
        QTest::newRow("lower case") << "full" << 3 << false;
    }
    void reminderTruthTable()
    {
        QFETCH(QString, marker);
        QFETCH(int, slot);
        QFETCH(bool, shown);
        TestEnvironment env;
        savePlannerDay(env.host.clock.date(), marker, slot);
        StartedWindow started;
        QCOMPARE(control<QWidget>(started.w, "SSPanel2")->isVisible(), shown);
        QCOMPARE(StartfrmTestSeam::todaysRecordNumber(started.w), 186);
    }

    // The reminder comes once per run: not after Close and a return, nor after a mode switch.
    void reminderOncePerRun()
    {
        TestEnvironment env;
        savePlannerDay(env.host.clock.date(), QStringLiteral("Full"), 2);
        StartedWindow started;
        Startfrm *w = started.w;
        QVERIFY(control<QWidget>(w, "SSPanel2")->isVisible());
        control<QPushButton>(w, "Command3")->click();
        QVERIFY(!control<QWidget>(w, "SSPanel2")->isVisible());
        StartfrmTestSeam::Form_Activate(w);
        QVERIFY(!control<QWidget>(w, "SSPanel2")->isVisible());
        control<QAction>(w, "mOPS")->trigger();
        StartfrmTestSeam::Form_Activate(w);
        QVERIFY(!control<QWidget>(w, "SSPanel2")->isVisible());
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord), QStringLiteral("Yes"));
        // The mode switch leaves the normal pointer, not the hourglass.
        QCOMPARE(env.host.pointers.last(), pastimo::Pointer::Default);
    }

    // A change of display mode, by the menu or by the window's own maximize and restore, is one
    // switch and one stored value: the resizes the switch itself causes, which reach the window
    // while its state is still the old one, do not switch it back.
    void displayModeSwitchesOnce_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("smaller"); // the mode after the switch
        QTest::newRow("smaller, menu Full Screen") << "Yes"
                                                   << "mOPF" << false;
        QTest::newRow("smaller, maximized") << "Yes"
                                            << "maximize" << false;
        QTest::newRow("full, menu Smaller Screen") << "No"
                                                   << "mOPS" << true;
        QTest::newRow("full, restored") << "No"
                                        << "restore" << true;
    }
    void displayModeSwitchesOnce()
    {
        QFETCH(QString, stored);
        QFETCH(QString, how);
        QFETCH(bool, smaller);
        TestEnvironment env;
        QVERIFY(SettingsFiles::writeText(SettingsFiles::DisplayModeRecord, stored));
        StartedWindow started;
        Startfrm *w = started.w;
        QCoreApplication::processEvents();
        const qsizetype loadsBefore = env.host.pointers.count(pastimo::Pointer::Hourglass);

        if (how == QLatin1String("mOPF"))
            control<QAction>(w, "mOPF")->trigger();
        else if (how == QLatin1String("mOPS"))
            control<QAction>(w, "mOPS")->trigger();
        else if (how == QLatin1String("maximize"))
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
        else
            w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();

        QCOMPARE(DisplayMode, qint16(smaller ? 9 : 0));
        QCOMPARE(SettingsFiles::readText(SettingsFiles::DisplayModeRecord),
            smaller ? QStringLiteral("Yes") : QStringLiteral("No"));
        QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), !smaller);
        // One load step ran: one switch.
        QCOMPARE(env.host.pointers.count(pastimo::Pointer::Hourglass) - loadsBefore, 1);
    }

    // The smaller display takes the window out of the maximized state it really has, also
    // after the maximized window was moved (the return from an activity window moves it), and
    // gives it the smaller display's size.
    void smallerDisplayLeavesMaximizedState()
    {
        TestEnvironment env;
        StartedWindow started;
        Startfrm *w = started.w;
        QCoreApplication::processEvents();
        QVERIFY(w->windowHandle()->windowStates() & Qt::WindowMaximized);
        w->move(w->pos() + QPoint(0, 2));
        control<QAction>(w, "mOPS")->trigger();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(DisplayMode, qint16(9));
        QVERIFY(!(w->windowHandle()->windowStates() & Qt::WindowMaximized));
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
        QCOMPARE(w->size(), QSize(pastimo::twipsToPixels(12000), pastimo::twipsToPixels(9000)));
        QCOMPARE(MainWidth, qint16(12000));
        QCOMPARE(MainHeight, qint16(9000));
    }

    // The reminder's date follows the calendar past midnight; the clock shows h:nn AM/PM.
    void clockAndMidnight()
    {
        TestEnvironment env;
        env.host.clock = QDateTime(QDate(2007, 6, 18), QTime(23, 59, 58));
        StartedWindow started;
        Startfrm *w = started.w;
        env.host.clock = QDateTime(QDate(2007, 6, 19), QTime(0, 0, 1));
        StartfrmTestSeam::tick(w);
        QCOMPARE(control<QLabel>(w, "Label2")->text(), QStringLiteral("June 19, 2007"));
        QCOMPARE(control<QLabel>(w, "Label4")->text(), QStringLiteral("12:00 AM"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
