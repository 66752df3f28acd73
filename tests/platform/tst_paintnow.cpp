// Painting before the program blocks: the window is painted at once as it stands, a control
// shown just now included, and no other event runs meanwhile; a window whose painting is held
// is left as it was; a window shown just now is awaited until it is in sight.
#include "OnScreen.h"
#include "PaintNow.h"
#include "PaintingHold.h"
#include "WindowSteps.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace pastimo;
using namespace onscreen;

namespace {

// A window that is in sight and painted (the window system's answer awaited as an event).
[[nodiscard]] bool inSight(QWidget &window)
{
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    settle();
    return exposed;
}

} // namespace

class TestPaintNow : public QObject
{
    Q_OBJECT
private slots:
    // A control shown just now is on the screen once its window is painted (named by any of
    // its controls), before any event runs: a timer due at once and a key typed wait.
    void shownControlIsPainted()
    {
        WindowWithNewControl board(QPoint(0, 0));
        QVERIFY(inSight(board.window));
        const QImage hidden = board.controlArea();
        bool otherEventRan = false;
        QTimer::singleShot(0, [&] { otherEventRan = true; });
        QCoreApplication::postEvent(
            &board.window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        board.control->show();
        paintWindowNow(board.control);
        const QImage painted = board.controlArea();
        QVERIFY(!otherEventRan);
        settle();
        QVERIFY(otherEventRan);
        QVERIFY(hidden != board.controlArea());
        QVERIFY(painted == board.controlArea());
    }

    // Every window in sight is painted, the held one excepted: it stays as it was, and is
    // painted as it stands when the hold ends.
    void everyWindowButTheHeldOne()
    {
        WindowWithNewControl first(QPoint(0, 0));
        WindowWithNewControl second(QPoint(300, 0));
        WindowWithNewControl held(QPoint(0, 300));
        QVERIFY(inSight(first.window) && inSight(second.window) && inSight(held.window));
        const QImage hidden = held.controlArea();
        PaintingHold hold(&held.window);
        for (auto *board : { &first, &second, &held })
            board->control->show();
        paintWindowsNow();
        const QImage firstPainted = first.controlArea();
        const QImage secondPainted = second.controlArea();
        QVERIFY(held.controlArea() == hidden);
        hold.release();
        settle();
        QVERIFY(first.controlArea() == firstPainted);
        QVERIFY(second.controlArea() == secondPainted);
        QVERIFY(held.controlArea() != hidden);
        QVERIFY(held.controlArea() == first.controlArea());
    }

    // A window shown just now is in sight once the wait for it returns: the window system's
    // exposure, which comes as an event after the showing, ends the wait. A window not shown is
    // not waited for.
    void shownWindowIsAwaitedInSight()
    {
        QWidget window;
        window.setGeometry(0, 0, 240, 160);
        window.show();
        QVERIFY(!window.windowHandle()->isExposed());
        QVERIFY(awaitInSight(&window, 5000));
        QVERIFY(window.windowHandle()->isExposed());
        QVERIFY(awaitInSight(&window, 5000));

        QWidget hidden;
        hidden.setGeometry(0, 200, 240, 160);
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!awaitInSight(&hidden, 5000));
        hidden.show();
        hidden.hide();
        QVERIFY(!awaitInSight(&hidden, 5000));
        QVERIFY(waited.elapsed() < 2500);
    }
};

QTEST_MAIN(TestPaintNow)
#include "tst_paintnow.moc"
