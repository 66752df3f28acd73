// The grid background selector: thumbnails, preview, the four buttons and what is left to save.

#include "FakeHost.h"
#include "FedPipe.h"
#include "GridBackgroundReading.h"
#include "GridBackgroundSelector.h"
#include "WindowControls.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pastimo;

namespace {

struct Window
{
    QWidget face;
    QTableWidget grid { 4, 3, &face };
    GridBackgroundSelector *selector = nullptr;
    QStringList status;
    int dirty = 0;

    explicit Window(const TestEnvironment &env)
    {
        for (int i = 1; i <= 16; ++i) {
            QImage picture(16, 12, QImage::Format_RGB32);
            picture.fill(QColor(i * 15, 0, 0));
            picture.save(env.folder() + QStringLiteral("/WP%1.jpg").arg(i));
        }
        face.resize(800, 600);
        grid.setItem(1, 2, new QTableWidgetItem(QStringLiteral("Dentist")));
        GridBackgroundSelector::Config config;
        config.grid = &grid;
        config.defaultColor = [] { return QColor(255, 255, 255); };
        config.setStatusText = [this](const QString &t) { status << t; };
        config.showCaption = [this] { status << QStringLiteral("<caption>"); };
        config.markColorsDirty = [this] { ++dirty; };
        selector = new GridBackgroundSelector(&face, config);
        // The stored setting: blue (0x00BBGGRR), as the window's load lays it.
        selector->loadSetting(QString::number(0xFF0000));
        face.show();
    }
    QString wallpaper() const { return grid.property("pastimoGridWallpaper").toString(); }

    // The selector's controls, found by their names.
    QLabel *thumbnail(int index) const
    {
        return control<QLabel>(&face, QStringLiteral("Image3_%1").arg(index));
    }
    QWidget *marker() const { return control<QWidget>(&face, QStringLiteral("Shape2")); }
    QPushButton *button(int index) const
    {
        return control<QPushButton>(&face, QStringLiteral("Command16_%1").arg(index));
    }
};

// Whether a thumbnail stands out in its raised bevel (the marked one lies flat, unframed).
bool isRaised(const QLabel *thumbnail)
{
    return thumbnail->frameShape() == QFrame::Panel && thumbnail->frameShadow() == QFrame::Raised
        && thumbnail->lineWidth() > 0;
}

} // namespace

class TestGridBackgroundSelector : public QObject
{
    Q_OBJECT
private slots:
    // "Use Above Background" is disabled until a thumbnail is clicked and stays enabled after
    // the panel is closed and opened again; a second open closes the panel.
    void aboveButtonAndToggle()
    {
        TestEnvironment env;
        Window w(env);
        QVERIFY(!w.selector->isVisible());
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(w.selector->isVisible());
        QCOMPARE(w.status.last(), QStringLiteral("Grid Background Selector"));
        QVERIFY(!w.button(2)->isEnabled());
        QVERIFY(!w.thumbnail(0)->pixmap().isNull());
        QTest::mouseClick(w.thumbnail(6), Qt::LeftButton);
        QVERIFY(w.button(2)->isEnabled());
        QCOMPARE(w.selector->pendingGridPicture(), QStringLiteral("WP7"));
        QVERIFY(!isRaised(w.thumbnail(6)));
        QCOMPARE(w.marker()->pos(), w.thumbnail(6)->pos() - QPoint(2, 2));
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(!w.selector->isVisible());
        QVERIFY(w.thumbnail(0)->pixmap().isNull());
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(w.button(2)->isEnabled());
    }

    // A stored picture opens with its thumbnail flat and framed; a colour marks none.
    void marksStoredPicture()
    {
        TestEnvironment env;
        Window w(env);
        w.selector->loadSetting(QStringLiteral("WP5"));
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(!isRaised(w.thumbnail(4)));
        QVERIFY(w.marker()->isVisible());
        w.selector->CloseGridBackgroundSelector();
        w.selector->loadSetting(QStringLiteral("255"));
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(!w.marker()->isVisible());
        for (int i = 0; i < 16; ++i)
            QVERIFY(isRaised(w.thumbnail(i)));
    }

    // A clicked thumbnail lies under the grid at once; Cancel takes it away again when the
    // setting is a colour and lays the setting's own picture again when it is one; nothing is
    // left to save.
    void cancelAfterPreview()
    {
        TestEnvironment env;
        Window w(env);
        w.selector->OpenGridBackgroundSelector();
        QTest::mouseClick(w.thumbnail(6), Qt::LeftButton);
        QCOMPARE(w.wallpaper(), QStringLiteral("WP7.jpg"));
        QTest::mouseClick(w.button(3), Qt::LeftButton);
        QVERIFY(!w.selector->isVisible());
        QVERIFY(!showsPicture(&w.grid));
        QCOMPARE(GridBackgroundSelector::backColor(&w.grid), QColor(0, 0, 255));
        QCOMPARE(w.selector->gridBackgroundChange(), qint16(0));
        QVERIFY(!w.selector->settingToSave());
        QCOMPARE(w.dirty, 0);
        QCOMPARE(w.status.last(), QStringLiteral("<caption>"));

        w.selector->loadSetting(QStringLiteral("WP2"));
        w.selector->OpenGridBackgroundSelector();
        QTest::mouseClick(w.thumbnail(9), Qt::LeftButton);
        QCOMPARE(w.wallpaper(), QStringLiteral("WP10.jpg"));
        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel);
        QCOMPARE(w.wallpaper(), QStringLiteral("WP2.jpg"));
    }

    // "Use Above Background" keeps the grid's texts and leaves the picture to be saved;
    // "Use Default Background" stores "Default"; a chosen colour stores its number.
    void choices()
    {
        TestEnvironment env;
        Window w(env);
        w.selector->OpenGridBackgroundSelector();
        QTest::mouseClick(w.thumbnail(2), Qt::LeftButton);
        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::UseAbove);
        QCOMPARE(w.wallpaper(), QStringLiteral("WP3.jpg"));
        QCOMPARE(w.grid.item(1, 2)->text(), QStringLiteral("Dentist"));
        QCOMPARE(*w.selector->settingToSave(), QStringLiteral("WP3"));
        QCOMPARE(w.dirty, 1);

        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::UseDefault);
        QVERIFY(!showsPicture(&w.grid));
        QCOMPARE(GridBackgroundSelector::backColor(&w.grid), QColor(255, 255, 255));
        QCOMPARE(*w.selector->settingToSave(), QStringLiteral("Default"));

        env.host.colorAnswers << QColor(0, 255, 0);
        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::SelectColor);
        QCOMPARE(GridBackgroundSelector::backColor(&w.grid), QColor(0, 255, 0));
        QCOMPARE(*w.selector->settingToSave(), QString::number(0x00FF00));
        QCOMPARE(w.dirty, 3);
    }

    // A cancelled colour dialog brings a picture setting back and marks nothing for saving.
    void colorDialogCancelled()
    {
        TestEnvironment env;
        Window w(env);
        // A picture chosen and pending: "WP4" with "Use Above Background".
        w.selector->OpenGridBackgroundSelector();
        QTest::mouseClick(w.thumbnail(3), Qt::LeftButton);
        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::UseAbove);
        QCOMPARE(w.selector->gridBackgroundChange(), qint16(GridBackground::PictureChosen));
        w.dirty = 0;
        w.selector->ApplyGridBackgroundChoice(GridBackgroundSelector::SelectColor);
        QCOMPARE(w.wallpaper(), QStringLiteral("WP4.jpg"));
        QCOMPARE(w.selector->gridBackgroundChange(), qint16(0));
        QCOMPARE(w.dirty, 0);
        QCOMPARE(w.status.last(), QStringLiteral("<caption>"));
    }

    // A picture that cannot be read (missing, or a folder or a named pipe in its place) leaves
    // its thumbnail empty and the grid as it was, at once.
    void missingPicture_data() { PictureStandIn::addRows(); }
    void missingPicture()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        Window w(env);
        const PictureStandIn picture(kind, env.folder() + QStringLiteral("/WP8.jpg"));
        QVERIFY(picture.made());
        w.selector->OpenGridBackgroundSelector();
        QVERIFY(w.thumbnail(7)->pixmap().isNull());
        QTest::mouseClick(w.thumbnail(7), Qt::LeftButton);
        QVERIFY(!showsPicture(&w.grid));
    }
};

QTEST_MAIN(TestGridBackgroundSelector)
#include "tst_gridbackgroundselector.moc"
