// A painting hold keeps a window from painting while a step runs, so that the window is painted
// once when the step is over; a modal window that shows meanwhile ends the hold, so that the
// window is painted behind the message, not left an empty frame.
#include "PaintingHold.h"

#include <QDialog>
#include <QtTest>

using namespace pastimo;

class TestPaintingHold : public QObject
{
    Q_OBJECT
private slots:
    // The window paints again when the hold ends: at release, or at the end of its scope.
    void holdsUntilReleased()
    {
        QWidget window;
        {
            PaintingHold hold(&window);
            QVERIFY(hold.holding());
            QVERIFY(!window.updatesEnabled());
            hold.release();
            QVERIFY(!hold.holding());
            QVERIFY(window.updatesEnabled());
        }
        QVERIFY(window.updatesEnabled());
        {
            PaintingHold hold(&window);
            QVERIFY(!window.updatesEnabled());
        }
        QVERIFY(window.updatesEnabled());
    }

    // A window shown during the hold ends it when it is modal; a modeless window (the next
    // activity window taking the held one's place) and a control of the held window do not.
    void modalWindowEndsTheHold_data()
    {
        QTest::addColumn<int>("modality");
        QTest::addColumn<bool>("ends");
        QTest::newRow("application modal") << int(Qt::ApplicationModal) << true;
        QTest::newRow("window modal") << int(Qt::WindowModal) << true;
        QTest::newRow("modeless") << int(Qt::NonModal) << false;
    }
    void modalWindowEndsTheHold()
    {
        QFETCH(int, modality);
        QFETCH(bool, ends);
        QWidget window;
        window.show();
        auto *control = new QWidget(&window);
        control->hide();
        PaintingHold hold(&window);
        control->show();
        QVERIFY(hold.holding());
        QDialog other;
        other.setWindowModality(Qt::WindowModality(modality));
        other.show();
        QCOMPARE(hold.holding(), !ends);
        QCOMPARE(window.updatesEnabled(), ends);
    }

    // The main window handing over and the activity window coming into sight both hold their
    // painting; a question asked on the way (a box the window's own step brings up, over the
    // window it belongs to) ends both holds, so neither stays an empty frame behind it.
    void questionOnTheWayEndsEveryHold()
    {
        QWidget main;
        main.show();
        QWidget activity;
        PaintingHold mainHold(&main);
        {
            PaintingHold activityHold(&activity);
            activity.show();
            QVERIFY(mainHold.holding() && activityHold.holding());
            QDialog question(&activity);
            question.setModal(true);
            question.show();
            QVERIFY(!activityHold.holding());
            QVERIFY(!mainHold.holding());
            QVERIFY(main.updatesEnabled() && activity.updatesEnabled());
            QVERIFY(question.updatesEnabled());
        }
        QVERIFY(activity.updatesEnabled());
    }

    // A window closed and destroyed while its painting is held (a step that gives up and
    // drops it): the hold ends without touching it.
    void windowDestroyedWhileHeld()
    {
        auto *window = new QWidget;
        PaintingHold hold(window);
        QVERIFY(hold.holding());
        delete window;
        hold.release();
        QVERIFY(!hold.holding());
        QDialog later;
        later.setModal(true);
        later.show();
    }

    // A window whose painting is off already is left as it is, and stays so after the hold.
    void windowAlreadyHeldIsLeftAlone()
    {
        QWidget window;
        window.setUpdatesEnabled(false);
        {
            PaintingHold hold(&window);
            QVERIFY(!hold.holding());
        }
        QVERIFY(!window.updatesEnabled());
        PaintingHold none(nullptr);
        QVERIFY(!none.holding());
    }
};

QTEST_MAIN(TestPaintingHold)
#include "tst_paintinghold.moc"
