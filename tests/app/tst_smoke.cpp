// The whole program: the main window opens and closes every window it has through the toolbar,
// and its About and backup windows.
#include "ChromeTestSeam.h"
#include "FrameControls.h"
#include "StartedProgram.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {
// The window each top-toolbar button opens, from button 2 (crossword puzzles) to button 17 (sound
// settings).
const char *const ButtonWindows[]
    = { "Form25", "Form44", "Hangman", "Form9", "Form3", "Form3", "Form6", "Bday", "Form10",
          "Form10", "Zcalandar1", "ToDo1", "DateF", "Calendar", "Form12", "Form2" };
} // namespace

class TestSmoke : public QObject
{
    Q_OBJECT
private slots:
    // Each window opens from its toolbar button and closes again, giving the main window back;
    // modal windows return when closed.
    // Any warning of the program fails the run (a window naming a menu command, panel or
    // control it lacks reports it when first shown); the headless platform's notes that it
    // cannot raise windows are no fault.
    void everyWindowThroughTheToolbar()
    {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
        // The content files, so each activity opens with what it needs.
        StartedProgram program;
        Startfrm *main = program.main;
        for (int index = ToolbarButtons::CrosswordPuzzles;
             index <= ToolbarButtons::SoundInformation; ++index) {
            QAction *button = toolbarButton(topToolbar(main), index);
            QVERIFY2(button->isEnabled(), qPrintable(ToolbarButtons::toolTip(index)));
            // A modal window is closed as soon as it is up; a modeless one after it shows.
            const QString want
                = QString::fromLatin1(ButtonWindows[index - ToolbarButtons::CrosswordPuzzles]);
            QString modal;
            QTimer::singleShot(0, [&modal] {
                if (QWidget *w = QApplication::activeModalWidget()) {
                    modal = w->objectName();
                    w->close();
                }
            });
            button->trigger();
            QCoreApplication::processEvents();
            QStringList shown;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *chrome = qobject_cast<ChromeWindow *>(w);
                if (chrome && chrome->isVisible()) {
                    shown << chrome->objectName();
                    QCOMPARE(ChromeTestSeam::ownToolbarButton(chrome), index);
                    QVERIFY(!main->isVisible());
                    chrome->Unload();
                    QCoreApplication::processEvents();
                }
            }
            // Exactly the window of the button opened.
            const QStringList opened = modal.isEmpty() ? shown : QStringList { modal };
            QVERIFY2(opened == QStringList { want },
                qPrintable(QStringLiteral("%1: %2 expected, opened: %3")
                               .arg(ToolbarButtons::toolTip(index), want, opened.join(u' '))));
            QVERIFY2(main->isVisible(), qPrintable(ToolbarButtons::toolTip(index)));
        }

        // About, from the Help menu.
        QString modal;
        const auto closeModal = [&modal] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                modal = w->objectName();
                w->close();
            }
        };
        QTimer::singleShot(0, closeModal);
        control<QAction>(main, "mHA")->trigger();
        QCOMPARE(modal, QStringLiteral("About1"));

        // The backup window, from the planner's Utilities menu.
        toolbarButton(topToolbar(main), ToolbarButtons::DailyPlanner)->trigger();
        QCoreApplication::processEvents();
        auto *planner = qobject_cast<ChromeWindow *>(QApplication::activeWindow());
        QVERIFY(planner);
        QCOMPARE(planner->objectName(), QStringLiteral("Zcalandar1"));
        auto *restore = planner->findChild<QAction *>(QStringLiteral("mUR"));
        QVERIFY(restore && restore->isEnabled());
        modal.clear();
        QTimer::singleShot(0, closeModal);
        restore->trigger();
        QCOMPARE(modal, QStringLiteral("Backup1"));
        planner->Unload();
        QCoreApplication::processEvents();
        QVERIFY(main->isVisible());
    }
};

QTEST_MAIN(TestSmoke)
#include "tst_smoke.moc"
