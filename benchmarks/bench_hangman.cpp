// Time from the main window to the hangman window on the screen: the first show creates and
// loads the window; the later ones (after the instance is dropped) show the cost without the
// one-off start-up work of the process. Run it on the display to be measured, e.g. under Xvfb
// with QT_QPA_PLATFORM=xcb.
#include "FakeHost.h"
#include "Hangman.h"
#include "Startfrm.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

class BenchHangman : public QObject
{
    Q_OBJECT
private slots:
    void firstShow()
    {
        TestEnvironment env;
        Startfrm *main = Startfrm::instance();
        main->setGeometry(40, 30, 1024, 768);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));

        QList<qint64> times;
        for (int run = 0; run < 11; ++run) {
            main->show();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            Hangman *w = Hangman::instance();
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCoreApplication::processEvents();
            times << timer.nsecsElapsed() / 1000;
            w->Unload();
            Hangman::destroyInstance();
        }
        const qint64 first = times.takeFirst();
        std::sort(times.begin(), times.end());
        qInfo("Hangman first show: %.1f ms in a fresh process; median of %d later shows %.1f ms",
            first / 1000.0, int(times.size()), times[times.size() / 2] / 1000.0);
        Startfrm::destroyInstance();
    }
};

QTEST_MAIN(BenchHangman)
#include "bench_hangman.moc"
