// The trial window made by the recipe for adding a window: its rules build apart from the
// widgets, it opens by a key of its own through one registration line, its names check out at
// its first showing, and it is driven by its controls' names.
#include "ActivityRegistry.h"
#include "ChromeTestSeam.h"
#include "DiceGame.h"
#include "FakeHost.h"
#include "FrameControls.h"
#include "RandomTestSeam.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "TrialDice.h"
#include "TrialDiceTestSeam.h"
#include "WindowChrome.h"
#include "WindowControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace pastimo;

class TestTrialDice : public QObject
{
    Q_OBJECT
private slots:
    // Every roll shows a face of one to six, counted and added to the total.
    void rollsCountAndSum()
    {
        DiceGame game;
        QCOMPARE(game.Face, DiceGame::NotRolled);
        RandomTestSeam::setState(3);
        int total = 0;
        for (int i = 1; i <= 60; ++i) {
            game.Roll();
            QVERIFY(game.Face >= 1 && game.Face <= DiceGame::Sides);
            total += game.Face;
            QCOMPARE(game.Rolls, qint16(i));
        }
        QCOMPARE(game.Total, total);
        game.Reset();
        QCOMPARE(game.Rolls, qint16(0));
    }

    // Registered by one line, the window opens by its own key without a warning and takes no
    // button of the program's windows; it rolls from its button and its side toolbar, and gives
    // the main window back on Exit.
    void opensByItsKeyAndRolls()
    {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
        TestEnvironment env;
        // The registration line, as app/Registrations.cpp would hold it.
        registerChromeWindow<TrialDice>({ TrialDice::RegistryKey });
        QCOMPARE(allChromeWindowParams().last().windowName, QStringLiteral("TrialDice"));

        Startfrm *main = Startfrm::instance();
        main->loadAndShow();
        QCoreApplication::processEvents();
        for (int i = ToolbarButtons::CrosswordPuzzles; i <= ToolbarButtons::SoundInformation; ++i)
            QVERIFY2(
                !toolbarButton(topToolbar(main), i)->isEnabled(), qPrintable(QString::number(i)));
        // As a menu item of the main window opens a window.
        QVERIFY(ActivityRegistry::open(TrialDice::RegistryKey));
        QCoreApplication::processEvents();

        TrialDice *w = TrialDice::instance();
        QVERIFY(w->isVisible());
        QVERIFY(!main->isVisible());
        QCOMPARE(ChromeTestSeam::checkNames(w), QStringList());
        auto *face = control<QLabel>(w, "Label1");
        QVERIFY(face->text().isEmpty());

        control<QPushButton>(w, "Command1")->click();
        QVERIFY(face->text().startsWith(QStringLiteral("You rolled ")));
        toolbarButton(sideToolbar(w), 1)->trigger();
        QCOMPARE(control<QLabel>(w, "Label2")->text().section(QLatin1Char(' '), 3),
            QStringLiteral("2 rolls"));
        QCOMPARE(TrialDiceTestSeam::game(w).Rolls, qint16(2));

        control<QPushButton>(w, "Command2")->click();
        QCoreApplication::processEvents();
        QVERIFY(!w->isVisible());
        QVERIFY(main->isVisible());

        destroyAllInstances();
        ActivityRegistry::clear();
    }
};

QTEST_MAIN(TestTrialDice)
#include "tst_trialdice.moc"
