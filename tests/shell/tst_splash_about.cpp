// The splash window at start-up and the About window with its code box.
#include "About1.h"
#include "About1TestSeam.h"
#include "ActivityRegistry.h"
#include "AppSettings.h"
#include "Cordane1.h"
#include "FakeHost.h"
#include "FedPipe.h"
#include "OnScreen.h"
#include "Splash1.h"
#include "Splash1TestSeam.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"
#include "ToolbarButtons.h"
#include "Twips.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtTest>

using namespace Cordane1;
using pastimo::MsgIcon;
using pastimo::pixelsToTwips;

namespace {

void writePicture(const TestEnvironment &env, const QString &name)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(env.folder() + QLatin1Char('/') + name, "JPG");
}

// A main window of 12000 by 9000 twips at the screen's top left corner.
Startfrm *smallerMainWindow()
{
    Startfrm *main = Startfrm::instance();
    main->setGeometry(0, 0, 800, 600);
    MainWidth = 12000;
    MainHeight = 9000;
    return main;
}

struct OpenAbout
{
    TestEnvironment env;
    About1 *w = nullptr;
    explicit OpenAbout(qint16 mode = SmallerDisplay)
    {
        DisplayMode = mode;
        smallerMainWindow();
        w = About1::instance();
        w->Form_Load();
        w->show();
    }
    ~OpenAbout()
    {
        if (w->isVisible())
            control<QPushButton>(w, "Command1")->click();
        Startfrm::destroyInstance();
    }
};

} // namespace

class TestSplashAbout : public QObject
{
    Q_OBJECT
private slots:
    // The first load step shows the splash for two waits of two seconds (3 to 4 seconds on the
    // clock); a load step run again in the same run shows no splash.
    void splashOncePerRun()
    {
        TestEnvironment env;
        env.host.clock = QDateTime(QDate(2007, 6, 18), QTime(10, 15, 7, 400));
        Startfrm *main = Startfrm::instance();
        StartfrmTestSeam::Form_Load(main);
        const int shownFor = env.host.pausedMs;
        QVERIFY2(shownFor >= 3000 && shownFor <= 4000, qPrintable(QString::number(shownFor)));
        QCOMPARE(SplashShown, qint16(99));
        QVERIFY(!Splash1::instance()->isVisible());
        StartfrmTestSeam::Form_Load(main);
        QCOMPARE(env.host.pausedMs, shownFor);
        Startfrm::destroyInstance();
    }

    // The splash is on the screen, painted, when its waits begin (they process no events, so
    // what is not on the screen then stays off it for four seconds).
    void splashInSightBeforeItsWaits()
    {
        TestEnvironment env;
        Splash1 *splash = Splash1::instance();
        bool exposed = false;
        QImage shown;
        env.host.onPause = [&] {
            if (!shown.isNull())
                return;
            exposed = splash->windowHandle() && splash->windowHandle()->isExposed();
            shown = onscreen::onScreen(splash);
        };
        splash->showForStartup();
        QVERIFY(exposed);
        QVERIFY(!shown.isNull());
        // The artwork and its captions, not an empty window.
        const QColor corner = shown.pixelColor(0, 0);
        bool drawn = false;
        for (int y = 0; y < shown.height() && !drawn; y += 3)
            for (int x = 0; x < shown.width() && !drawn; x += 3)
                drawn = shown.pixelColor(x, y) != corner;
        QVERIFY(drawn);
        QVERIFY(!splash->isVisible());
    }

    // The splash centres itself on the screen and takes a "WP" picture in any letter case.
    void splashPlacementAndPicture_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("picture");
        QTest::newRow("colour") << QVariant(qint64(16711680)) << QString();
        QTest::newRow("Def") << QVariant(QStringLiteral("Def")) << QString();
        QTest::newRow("wp7") << QVariant(QStringLiteral("wp7")) << QStringLiteral("wp7.jpg");
    }
    void splashPlacementAndPicture()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, picture);
        TestEnvironment env;
        writePicture(env, QStringLiteral("WP7.jpg"));
        BackgroundSetting = setting;
        Splash1 *splash = Splash1::instance();
        splash->showForStartup();
        QCOMPARE(Splash1TestSeam::pictureFile(splash), picture);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(splash->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash->geometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(splash->size(), QSize(303, 206));
        QCOMPARE(control<QLabel>(splash, "Label7")->text(), QStringLiteral("Version 5.0"));
    }

    // From a 12000 x 9000 main window the About window is 5040 x 4230, centred across and 100
    // twips below the middle; the controls scale only in full screen display.
    void aboutSizeFromMainWindow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("elastic");
        QTest::newRow("smaller display") << int(SmallerDisplay) << false;
        QTest::newRow("full screen") << int(FullScreenDisplay) << true;
    }
    void aboutSizeFromMainWindow()
    {
        QFETCH(int, mode);
        QFETCH(bool, elastic);
        OpenAbout open { qint16(mode) };
        About1 *w = open.w;
        QCOMPARE(pixelsToTwips(w->width()), 5040);
        QCOMPARE(pixelsToTwips(w->height()), 4230);
        QCOMPARE(w->x(), qRound((6000 - 2520) / 15.0));
        QCOMPARE(w->y(), qRound((4500 - 2115 + 100) / 15.0));
        QCOMPARE(About1TestSeam::elasticLayout(w), elastic);
        QVERIFY(hasDialogFrame(w, true));
        const QRect designedOk(249, 122, 57, 25); // 3730, 1830, 855, 375 twips
        QCOMPARE(control<QPushButton>(w, "Command1")->geometry() == designedOk, !elastic);
        About1TestSeam::Form_Activate(w);
        QCOMPARE(pixelsToTwips(w->height()), 4230);
        QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral("Pastimo\nVersion 5.0"));
    }

    // "Web Site:" is shown whole, and the address follows it a space apart and whole, in both
    // display modes.
    void webSiteCaptionApart_data() { aboutSizeFromMainWindow_data(); }
    void webSiteCaptionApart()
    {
        QFETCH(int, mode);
        OpenAbout open { qint16(mode) };
        About1 *w = open.w;
        const QLabel *label4 = control<QLabel>(w, "Label4");
        const QLabel *label5 = control<QLabel>(w, "Label5");
        const QFontMetrics caption(label4->font());
        const int captionWidth = caption.horizontalAdvance(label4->text());
        QCOMPARE(label4->text(), QStringLiteral("Web Site:"));
        QVERIFY(label4->width() >= captionWidth);
        QVERIFY2(
            label4->x() + captionWidth + caption.horizontalAdvance(QLatin1Char(' ')) <= label5->x(),
            qPrintable(QStringLiteral("caption ends at %1, address starts at %2")
                           .arg(label4->x() + captionWidth)
                           .arg(label5->x())));
        QVERIFY(label5->width() >= QFontMetrics(label5->font()).horizontalAdvance(label5->text()));
        QVERIFY(label5->geometry().right() < control<QWidget>(w, "SSPanel1")->width());
    }

    // The About picture is the setting's "WP" picture (upper case as stored), else "WP14.jpg".
    void aboutPicture_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("picture");
        QTest::newRow("WP7") << QVariant(QStringLiteral("WP7")) << "WP7.jpg";
        QTest::newRow("colour") << QVariant(qint64(255)) << "WP14.jpg";
        QTest::newRow("Def") << QVariant(QStringLiteral("Def")) << "WP14.jpg";
        QTest::newRow("lower-case wp7") << QVariant(QStringLiteral("wp7")) << "WP14.jpg";
    }
    void aboutPicture()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, picture);
        QCOMPARE(About1TestSeam::backgroundPictureName(setting), picture);
        TestEnvironment env;
        writePicture(env, QStringLiteral("WP7.jpg"));
        writePicture(env, QStringLiteral("WP14.jpg"));
        BackgroundSetting = setting;
        smallerMainWindow();
        About1 *w = About1::instance();
        w->Form_Load();
        QCOMPARE(About1TestSeam::pictureFile(w), picture);
        QVERIFY(!control<QLabel>(w, "Image2")->pixmap().isNull());
        Startfrm::destroyInstance();
    }

    // Pictures that cannot be read (missing, or a folder or a named pipe in their place) leave
    // both pictures of the About window empty: the window opened from the main window's Help
    // menu shows at once, without its pictures, and closes as usual.
    void aboutWithoutItsPictures_data() { PictureStandIn::addRows(); }
    void aboutWithoutItsPictures()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        const PictureStandIn background(kind, env.folder() + QStringLiteral("/WP14.jpg"));
        const PictureStandIn program(kind, env.folder() + QStringLiteral("/Pastimo.png"));
        QVERIFY(background.made() && program.made());
        BackgroundSetting = QVariant(qint64(255));
        ActivityRegistry::registerWindow(ToolbarButtons::AboutWindow, [] { About1::showModal(); });
        Startfrm *main = smallerMainWindow();
        QString shown;
        bool pictured = true;
        whenModalShown([&](QWidget *modal) {
            shown = modal->objectName();
            pictured = !control<QLabel>(modal, "Image1")->pixmap().isNull()
                || !control<QLabel>(modal, "Image2")->pixmap().isNull();
            control<QPushButton>(modal, "Command1")->click();
        });
        control<QAction>(main, "mHA")->trigger();
        QCOMPARE(shown, QStringLiteral("About1"));
        QVERIFY(!pictured);
        QVERIFY(!About1::instance()->isVisible());
        ActivityRegistry::clear();
        Startfrm::destroyInstance();
    }

    // F9 asks for the code word; typed in any letter case it shows the credits, anything else
    // (or a cancelled box) shows nothing. The word is a setting.
    void codeBox_data()
    {
        QTest::addColumn<QString>("codeWord");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("credits");
        QTest::newRow("lower case") << QString() << "kvel" << true;
        QTest::newRow("upper case") << QString() << "KVEL" << true;
        QTest::newRow("wrong") << QString() << "kve" << false;
        QTest::newRow("cancelled") << QString() << "" << false;
        QTest::newRow("own word") << "ABCD"
                                  << "abcd" << true;
        QTest::newRow("default with own word set") << "ABCD"
                                                   << "kvel" << false;
    }
    void codeBox()
    {
        QFETCH(QString, codeWord);
        QFETCH(QString, answer);
        QFETCH(bool, credits);
        OpenAbout open;
        if (!codeWord.isEmpty()) {
            QSettings settings(QStringLiteral("pastimo45"), QStringLiteral("pastimo45"));
            settings.setValue(QStringLiteral("Program/AboutCodeWord"), codeWord);
        }
        open.env.host.inputAnswers << answer;
        QTest::keyClick(control<QPushButton>(open.w, "Command1"), Qt::Key_F8);
        QVERIFY(open.env.host.inputPrompts.isEmpty());
        QTest::keyClick(control<QPushButton>(open.w, "Command1"), Qt::Key_F9);
        QCOMPARE(open.env.host.inputPrompts, QStringList { "Enter Code Now" });
        QCOMPARE(open.env.host.boxes.size(), credits ? 1 : 0);
        if (credits) {
            QCOMPARE(open.env.host.lastTitle(), QStringLiteral("Software Information"));
            QCOMPARE(open.env.host.boxes.last().spec.icon, MsgIcon::Information);
            QCOMPARE(open.env.host.boxes.last().spec.buttons, pastimo::MsgButtons::OKOnly);
            // The authoring credits, lines separated by carriage returns.
            QCOMPARE(open.env.host.lastText(),
                QStringLiteral("Pastimo  Version 5.0\r\r"
                               "Program design, programming, puzzles and texts:\r"
                               "the Pastimo team\r\r"
                               "Pictures and sounds made for Pastimo.\r"
                               "Built with Qt, libsndfile, ALSA and Hunspell;\r"
                               "text set in the Liberation and DejaVu fonts.\r\r"
                               "Thank you for playing!"));
        }
        // F9 again asks again.
        QTest::keyClick(control<QPushButton>(open.w, "Command1"), Qt::Key_F9);
        QCOMPARE(open.env.host.inputPrompts.size(), 2);
        QVERIFY(open.w->isVisible());
    }

    // The web label opens the start page; OK, Enter, Esc and the menu item close the window.
    void webLabelAndClosing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("menu") << "menu";
    }
    void webLabelAndClosing()
    {
        QFETCH(QString, route);
        OpenAbout open;
        QTest::mouseClick(control<QLabel>(open.w, "Label5"), Qt::LeftButton);
        QCOMPARE(open.env.host.openedUrls, QStringList { AppSettings::webSiteAddress() });
        if (route == QLatin1String("ok"))
            QTest::mouseClick(control<QPushButton>(open.w, "Command1"), Qt::LeftButton);
        else if (route == QLatin1String("enter"))
            QTest::keyClick(control<QPushButton>(open.w, "Command1"), Qt::Key_Return);
        else if (route == QLatin1String("esc"))
            QTest::keyClick(control<QPushButton>(open.w, "Command1"), Qt::Key_Escape);
        else
            control<QAction>(open.w, "mOOK")->trigger();
        QVERIFY(!open.w->isVisible());
    }
};

QTEST_MAIN(TestSplashAbout)
#include "tst_splash_about.moc"
