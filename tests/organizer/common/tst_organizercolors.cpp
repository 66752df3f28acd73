// The organizer colour set: conflict checks, the system colour, and the three records.

#include "Cordane1.h"
#include "FakeHost.h"
#include "GridBackgroundReading.h"
#include "GridBackgroundSelector.h"
#include "OrganizerColors.h"
#include "OrganizerColorsTestSeam.h"
#include "SettingsFiles.h"

#include <QTableWidget>
#include <QTest>

using namespace pastimo;

namespace {

// A window's colours, held in plain values.
struct Surface
{
    QColor panel = QColor(0, 128, 128);
    QColor panelFore = Qt::black;
    QColor text = Qt::black;
    QColor textConflict = Qt::white; // Text3's back colour
    QColor system = QColor(192, 192, 192);
    QStringList status;
    QTableWidget grid { 3, 3 };

    OrganizerColors::Surface make()
    {
        OrganizerColors::Surface s;
        s.panelColor = [this] { return panel; };
        s.panelConflictColor = [this] { return panelFore; };
        s.applyPanelColor = [this](const QColor &c) { panel = c; };
        s.textColor = [this] { return text; };
        s.textConflictColor = [this] { return textConflict; };
        s.applyTextColor = [this](const QColor &c) { text = c; };
        s.systemPanelColor = [this] { return system; };
        s.setStatusText = [this](const QString &t) { status << t; };
        s.showCaption = [this] { status << QStringLiteral("<caption>"); };
        return s;
    }
};

QString record(int n)
{
    return SettingsFiles::readText({ SettingsFiles::GColor2, n });
}

} // namespace

class TestOrganizerColors : public QObject
{
    Q_OBJECT
private slots:
    // A panel colour equal to the main panel's text colour is refused with "Color Conflict";
    // the colour and ColorsDirty stay as they were.
    void panelConflict()
    {
        TestEnvironment env;
        Surface w;
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        env.host.answers << MsgAnswer::Yes;
        env.host.colorAnswers << QColor(Qt::black);
        colors.ChoosePanelColor();
        QCOMPARE(env.host.boxes.size(), 2);
        QCOMPARE(env.host.boxes[0].spec.title, QStringLiteral("Panel Color"));
        QCOMPARE(env.host.boxes[0].spec.buttons, MsgButtons::YesNoCancel);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Color Conflict"));
        QCOMPARE(env.host.lastText(),
            QStringLiteral("Selected Color would cause a conflict with Text and Background "
                           "Colors!"));
        QCOMPARE(w.panel, QColor(0, 128, 128));
        QCOMPARE(colors.colorsDirty(), qint16(0));
        QCOMPARE(w.status.last(), QStringLiteral("<caption>"));
    }

    // A text colour equal to the entry boxes' background is refused; the text-colour command
    // asks no Yes/No/Cancel question.
    void textConflict()
    {
        TestEnvironment env;
        Surface w;
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        env.host.colorAnswers << QColor(Qt::white);
        colors.ChooseTextColor();
        QCOMPARE(env.host.boxes.size(), 1);
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Color Conflict"));
        QCOMPARE(w.text, QColor(Qt::black));
        QCOMPARE(OrganizerColorsTestSeam::colorTarget(colors), qint16(0));
        QVERIFY(w.status.contains(QStringLiteral("Text Color")));
    }

    // Cancelling the text colour dialog changes nothing, but the print colour still follows
    // the text colour.
    void textCancelSetsPrintColor()
    {
        TestEnvironment env;
        Surface w;
        w.text = QColor(0, 0, 255);
        Cordane1::PrintFontColor = QStringLiteral("S");
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        colors.ChooseTextColor();
        QCOMPARE(Cordane1::PrintFontColor, QString::number(0xFF0000));
        QCOMPARE(colors.colorsDirty(), qint16(0));
    }

    // "No" gives the system colour and saves "Default"; a text-only change saves records 20
    // and 21 and leaves the grid record alone.
    void systemColorAndSave()
    {
        TestEnvironment env;
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::PlannerGridBackground, QStringLiteral("WP3")));
        Surface w;
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        env.host.answers << MsgAnswer::No;
        colors.ChoosePanelColor();
        QCOMPARE(w.panel, w.system);
        QCOMPARE(colors.panelColorIsDefault(), qint16(1));
        env.host.colorAnswers << QColor(255, 0, 0);
        colors.ChooseTextColor();
        QCOMPARE(w.text, QColor(255, 0, 0));
        QCOMPARE(colors.colorsDirty(), qint16(1));
        env.host.answers << MsgAnswer::Yes;
        colors.AskSavePanelColorsIfChanged();
        QCOMPARE(env.host.lastTitle(), QStringLiteral("Color Changes"));
        QCOMPARE(
            env.host.lastText(), QStringLiteral("Save changes made to Panel and or Text Color?"));
        QCOMPARE(record(20), QStringLiteral("Default"));
        QCOMPARE(record(21), QStringLiteral("255"));
        QCOMPARE(record(33), QStringLiteral("WP3"));
        QCOMPARE(colors.colorsDirty(), qint16(0));
        // Nothing changed since: no question.
        colors.AskSavePanelColorsIfChanged();
        QCOMPARE(env.host.boxes.size(), 2);
    }

    // A panel colour loaded as "Default" is saved as "Default" again (at a save after a change
    // of the text colour); a colour number loads as that colour; the text colour record colours
    // the text and the print colour.
    void loadKeepsDefault()
    {
        TestEnvironment env;
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::PlannerPanelColor, QStringLiteral("Default")));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerTextColor, QStringLiteral("32768")));
        Surface w;
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        colors.LoadPanelColors();
        QCOMPARE(w.panel, w.system);
        QCOMPARE(w.text, QColor(0, 128, 0));
        QCOMPARE(Cordane1::PrintFontColor, QStringLiteral("32768"));
        env.host.colorAnswers << QColor(0, 0, 255);
        colors.ChooseTextColor();
        env.host.answers << MsgAnswer::Yes;
        colors.AskSavePanelColorsIfChanged();
        QCOMPARE(record(20), QStringLiteral("Default"));
        QCOMPARE(record(21), QString::number(0xFF0000));

        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerPanelColor, QStringLiteral("255")));
        colors.LoadPanelColors();
        QCOMPARE(w.panel, QColor(255, 0, 0));
        QCOMPARE(colors.panelColorIsDefault(), qint16(0));
    }

    // After the planner's load has ended, a panel colour loaded as "Default" is saved as its
    // colour number (here the system colour, light grey) unless "No" is chosen again.
    void plannerLoadSavesLoadedDefaultAsNumber()
    {
        TestEnvironment env;
        QVERIFY(
            SettingsFiles::writeText(SettingsFiles::PlannerPanelColor, QStringLiteral("Default")));
        Surface w;
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make());
        colors.LoadPanelColors();
        colors.windowLoaded();
        QCOMPARE(w.panel, w.system);
        QCOMPARE(colors.panelColorIsDefault(), qint16(0));
        QCOMPARE(colors.colorsDirty(), qint16(0));
        env.host.colorAnswers << QColor(0, 0, 255);
        colors.ChooseTextColor();
        env.host.answers << MsgAnswer::Yes;
        colors.AskSavePanelColorsIfChanged();
        QCOMPARE(record(20), QString::number(0xC0C0C0));
    }

    // The grid record: a picture WP1..WP16 is laid under the cells, "Default" and anything
    // unreadable give the default colour, a number its colour; other "WP" texts are never
    // used as file names.
    void gridRecord_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QColor>("color");
        const QColor def(255, 255, 255);
        QTest::newRow("picture") << "WP3" << true << "WP3" << QColor();
        QTest::newRow("lower case") << "wp16" << true << "WP16" << QColor();
        QTest::newRow("default") << "Default" << false << "Default" << def;
        QTest::newRow("empty") << "" << false << QString::number(0xFFFFFF) << def;
        QTest::newRow("number") << "65535" << false << "65535" << QColor(255, 255, 0);
        QTest::newRow("WP17") << "WP17" << false << QString::number(0xFFFFFF) << def;
        QTest::newRow("path") << "WP../x" << false << QString::number(0xFFFFFF) << def;
    }
    void gridRecord()
    {
        QFETCH(QString, stored);
        QFETCH(bool, picture);
        TestEnvironment env;
        QImage(8, 8, QImage::Format_RGB32).save(env.folder() + QStringLiteral("/WP3.jpg"));
        QImage(8, 8, QImage::Format_RGB32).save(env.folder() + QStringLiteral("/WP16.jpg"));
        QVERIFY(SettingsFiles::writeText(SettingsFiles::PlannerGridBackground, stored));
        Surface w;
        GridBackgroundSelector::Config config;
        config.grid = &w.grid;
        config.defaultColor = [] { return QColor(255, 255, 255); };
        QWidget parent;
        auto *selector = new GridBackgroundSelector(&parent, config);
        OrganizerColors colors(OrganizerColors::plannerRecords(), w.make(), selector);
        colors.LoadPanelColors();
        QCOMPARE(showsPicture(&w.grid), picture);
        QTEST(selector->gridBackgroundSetting(), "setting");
        QFETCH(QColor, color);
        if (!picture)
            QCOMPARE(GridBackgroundSelector::backColor(&w.grid), color);
    }
};

QTEST_MAIN(TestOrganizerColors)
#include "tst_organizercolors.moc"
