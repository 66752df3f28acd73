// The program's own modal windows, opened as a user opens them, have the frame of a fixed
// dialog: a title bar with the close box only (no minimize or maximize button) and one
// size that the user cannot change.
#include "Found.h"
#include "FrameControls.h"
#include "StartedProgram.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowControls.h"
#include "WindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QtTest>

#include <functional>

namespace {

// A user's way to a modal window from the main window.
using Route = std::function<void(Startfrm *main)>;

void pressToolbarButton(Startfrm *main, int index)
{
    toolbarButton(topToolbar(main), index)->trigger();
}

// The planner's Utilities > Restore, which opens the backup window.
void plannerRestore(Startfrm *main)
{
    pressToolbarButton(main, ToolbarButtons::DailyPlanner);
    QCoreApplication::processEvents();
    auto *planner = qobject_cast<ChromeWindow *>(QApplication::activeWindow());
    QVERIFY(planner);
    auto *restore = planner->findChild<QAction *>(QStringLiteral("mUR"));
    VERIFY_FOUND(restore, "the planner's Restore command (mUR)");
    restore->trigger();
    planner->Unload();
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestModalFrames : public QObject
{
    Q_OBJECT
private slots:
    // Each modal window has the close box only and a fixed size.
    void fixedDialogFrame_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("window");
        QTest::newRow("Family Names Entry") << Route([](Startfrm *main) {
            pressToolbarButton(main, ToolbarButtons::FamilyNamesEntry);
        }) << QStringLiteral("Form12");
        QTest::newRow("Sound Information") << Route([](Startfrm *main) {
            pressToolbarButton(main, ToolbarButtons::SoundInformation);
        }) << QStringLiteral("Form2");
        QTest::newRow("About Pastimo")
            << Route([](Startfrm *main) { control<QAction>(main, "mHA")->trigger(); })
            << QStringLiteral("About1");
        QTest::newRow("backup") << Route(plannerRestore) << QStringLiteral("Backup1");
    }
    void fixedDialogFrame()
    {
        QFETCH(Route, route);
        QFETCH(QString, window);
        StartedProgram program;
        Startfrm *main = program.main;
        QString shown;
        bool frame = false;
        whenModalShown([&](QWidget *dialog) {
            shown = dialog->objectName();
            frame = hasDialogFrame(dialog, true);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        route(main);
        QCoreApplication::processEvents();
        QCOMPARE(shown, window);
        QVERIFY2(frame, qPrintable(window + QStringLiteral(" has no fixed dialog frame")));
    }
};

QTEST_MAIN(TestModalFrames)
#include "tst_modalframes.moc"
