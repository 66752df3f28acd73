// Cost of the main window's load step (with the fake clock, so the splash waits are free)
// against the creation of a bare main window in the same run.
#include "Cordane1.h"
#include "FakeHost.h"
#include "Startfrm.h"
#include "StartfrmTestSeam.h"

#include <QMainWindow>
#include <QtTest>

class BenchStartup : public QObject
{
    Q_OBJECT
private slots:
    void bareMainWindow()
    {
        QBENCHMARK
        {
            QMainWindow w;
            w.resize(800, 600);
            w.show();
            QCoreApplication::processEvents();
        }
    }

    // The whole first load step: settings files, splash, sound settings and the reminder.
    void loadStep()
    {
        TestEnvironment env;
        Startfrm *w = Startfrm::instance();
        QBENCHMARK
        {
            Cordane1::SplashShown = 0;
            StartfrmTestSeam::setReminderChecked(w, 0);
            StartfrmTestSeam::Form_Load(w);
        }
        Startfrm::destroyInstance();
    }
};

QTEST_MAIN(BenchStartup)
#include "StartfrmTestSeam.h"
#include "WindowControls.h"
#include "bench_startup.moc"
