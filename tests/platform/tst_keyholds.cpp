// Keys typed during a hand-over of the keyboard wait for the window the user is taken to, and go
// straight on at every other time: a hand-over is under way only while a step of the program that
// announced it runs, until the window it shows has the focus or the window it hid has handed the
// focus on. Which window takes keys while a modal window is open is the rule Qt applies.
#include "ControlEvents.h"
#include "FakeHost.h"
#include "KeyHolds.h"
#include "SingleInstance.h"
#include "WindowBlocking.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <stdexcept>

using namespace pastimo;

namespace {

using Verdict = KeyHolds::Verdict;

// A window with a button, shown and holding the focus.
struct FocusedWindow
{
    QWidget window;
    QPushButton *button;
    FocusedWindow()
        : button(new QPushButton(QStringLiteral("&Go"), &window))
    {
        new QVBoxLayout(&window);
        window.layout()->addWidget(button);
        window.show();
    }
};

bool keysGoOn()
{
    return KeyHolds::instance().verdict(false) == Verdict::GoOn;
}

} // namespace

class TestKeyHolds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_host = std::make_unique<FakeHost>();
        QTRY_VERIFY(keysGoOn());
    }
    void cleanup() { m_host.reset(); }

    // With no step under way keys go on: also while a button of the window is shown down with
    // nothing to let it go (a standard dialog's own buttons can report themselves so), and after
    // the window was hidden with it down and shown again.
    void keysGoOnWithNoHandOver()
    {
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(keysGoOn());
        w.button->setDown(true);
        QVERIFY(keysGoOn());
        w.window.hide();
        w.window.show();
        w.button->setDown(true);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTRY_VERIFY(keysGoOn());
        QVERIFY(!KeyHolds::instance().handOverUnderWay());
    }

    // A step holds the keys from its start until it ends, whichever way it ends: at its end, by
    // an early return, by an exception, and after a modal window that opened and closed inside
    // it (its own event loop) has handed the focus back.
    void holdEndsOnEveryWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("end") << "end";
        QTest::newRow("early return") << "return";
        QTest::newRow("exception") << "exception";
        QTest::newRow("modal window inside") << "modal";
    }
    void holdEndsOnEveryWayOut()
    {
        QFETCH(QString, way);
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        bool heldDuring = false;
        const auto step = [&]() {
            const KeyHolds::Wait wait;
            heldDuring = KeyHolds::instance().verdict(false) == Verdict::Wait;
            if (way == QLatin1String("return"))
                return;
            if (way == QLatin1String("exception"))
                throw std::runtime_error("step failed");
            if (way == QLatin1String("modal")) {
                QDialog dialog(&w.window);
                QTimer::singleShot(0, &dialog, [&] {
                    heldDuring = heldDuring && KeyHolds::instance().verdict(false) == Verdict::Wait;
                    dialog.reject();
                });
                showModal(&dialog);
            }
        };
        try {
            step();
        } catch (const std::runtime_error &) {
        }
        QVERIFY(heldDuring);
        // The window manager hands the focus back to the window under a modal window that closed.
        w.window.activateWindow();
        QTRY_VERIFY(keysGoOn());
        QCOMPARE(KeyHolds::takingKeys(), &w.window);
    }

    // A window that a step shows takes the keys typed meanwhile once it has the focus; where it
    // closes before it had it, the keys that waited for it are dropped, and later keys go on.
    void keysForAWindowThatClosed()
    {
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QWidget next;
        {
            const KeyHolds::Wait wait;
            next.show();
            QCOMPARE(KeyHolds::instance().verdict(true), Verdict::Wait);
            next.hide();
        }
        QCOMPARE(KeyHolds::instance().verdict(true), Verdict::Drop);
        QTRY_VERIFY(keysGoOn());
        // Shown and kept: the keys wait until it has the focus, then go on to it.
        {
            const KeyHolds::Wait wait;
            next.show();
        }
        QCOMPARE(KeyHolds::instance().verdict(true), Verdict::Wait);
        QVERIFY(QTest::qWaitForWindowActive(&next));
        QTRY_COMPARE(KeyHolds::instance().verdict(true), Verdict::GoOn);
        QCOMPARE(KeyHolds::takingKeys(), &next);
    }

    // A window of the program is on its way while a step runs that has not shown one yet, and
    // while the window a step showed has not got the focus: the focus a hidden window leaves is
    // kept for it that long. A step that ends without showing one (a dialog closed back to the
    // window that opened it) has none on its way, and neither has a window that never got the
    // focus by the bound.
    void windowOnItsWay()
    {
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        KeyHolds &holds = KeyHolds::instance();
        QVERIFY(!holds.windowOnItsWay());
        {
            const KeyHolds::Wait wait;
            QVERIFY(holds.stepRuns());
            QVERIFY(holds.windowOnItsWay());
        }
        QVERIFY(!holds.stepRuns());
        QVERIFY(!holds.windowOnItsWay());

        QWidget next;
        {
            const KeyHolds::Wait wait;
            next.show();
            w.window.hide();
        }
        QVERIFY(holds.windowOnItsWay());
        QVERIFY(QTest::qWaitForWindowActive(&next));
        QTRY_VERIFY(!holds.windowOnItsWay());

        // Shown, and not given the focus within the bound (the window system's events are not
        // taken in here).
        QWidget unfocused;
        {
            const KeyHolds::Wait wait;
            unfocused.show();
        }
        QVERIFY(holds.windowOnItsWay());
        m_host->clock = m_host->clock.addMSecs(KeyHolds::BoundMs);
        QVERIFY(!holds.windowOnItsWay());
    }

    // A step that never ends, or a window that never gets the focus, holds the keys for the
    // bound and no longer: then they go on where a window takes them and are dropped where none
    // does. A slow step that makes progress is waited for.
    void holdEndsAtTheBound()
    {
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        KeyHolds &holds = KeyHolds::instance();
        const int hold = holds.hold();
        m_host->clock = m_host->clock.addMSecs(KeyHolds::BoundMs - 1);
        QCOMPARE(holds.verdict(true), Verdict::Wait);
        QCOMPARE(holds.msUntilBound(), 1);
        m_host->clock = m_host->clock.addMSecs(1);
        QCOMPARE(holds.verdict(true), Verdict::GoOn);
        holds.release(hold);

        // The window with the focus hidden, and none that takes keys after it.
        {
            const KeyHolds::Wait wait;
            w.window.hide();
        }
        QCOMPARE(holds.verdict(true), Verdict::Wait);
        m_host->clock = m_host->clock.addMSecs(KeyHolds::BoundMs / 2);
        holds.noteKey(); // a key came meanwhile: the bound counts from it
        m_host->clock = m_host->clock.addMSecs(KeyHolds::BoundMs / 2);
        QCOMPARE(holds.verdict(true), Verdict::Wait);
        m_host->clock = m_host->clock.addMSecs(KeyHolds::BoundMs / 2);
        QCOMPARE(holds.verdict(true), Verdict::Drop);
    }

    // Help opened over a modal window belongs to it (the modal window is its transient parent):
    // it takes keys beside the modal window, which blocks every other window of the program.
    void modalWindowWithTransientChild()
    {
        FocusedWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QDialog modal(&w.window);
        modal.setWindowModality(Qt::ApplicationModal);
        QWidget help(nullptr, Qt::Window);
        QWidget stranger(nullptr, Qt::Window);
        QTimer::singleShot(0, &modal, [&] {
            stranger.show();
            help.winId();
            help.windowHandle()->setTransientParent(modal.windowHandle());
            help.show();
            QVERIFY(QTest::qWaitForWindowActive(&help));
            QCOMPARE(blockingModal(&help), nullptr);
            QCOMPARE(blockingModal(&modal), nullptr);
            QCOMPARE(blockingModal(&w.window), &modal);
            QCOMPARE(blockingModal(&stranger), &modal);
            QCOMPARE(blockingModal(w.button), &modal);
            QTRY_COMPARE(KeyHolds::takingKeys(), &help);
            help.hide();
            stranger.hide();
            modal.reject();
        });
        modal.exec();
        QCOMPARE(blockingModal(&w.window), nullptr);
    }

    // A window-modal window blocks only the windows it belongs to.
    void windowModalBlocksItsOwnersOnly()
    {
        FocusedWindow w;
        QWidget other;
        other.show();
        QDialog sheet(&w.window);
        sheet.setWindowModality(Qt::WindowModal);
        sheet.show();
        QCOMPARE(blockingModal(&w.window), &sheet);
        QCOMPARE(blockingModal(&other), nullptr);
        QCOMPARE(blockingModal(&sheet), nullptr);
    }

    // A message box's letter shows its button down and clicks it a moment later: the keys typed
    // after it wait for the click, which closes the box.
    void messageBoxLetterHoldsUntilItsClick()
    {
        FocusedWindow w;
        // The program's key handling, as every window of the program has it.
        onWindowKeyDown(&w.window, [](int &, int) {});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QMessageBox box(&w.window);
        QAbstractButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        bool heldAfterLetter = false;
        QTimer::singleShot(0, &box, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&box));
            QTest::keyClick(&box, Qt::Key_N);
            heldAfterLetter = KeyHolds::instance().verdict(false) == Verdict::Wait && no->isDown();
        });
        showModal(&box);
        QCOMPARE(box.clickedButton(), no);
        QVERIFY(heldAfterLetter);
        w.window.activateWindow();
        QTRY_VERIFY(keysGoOn());
    }

private:
    std::unique_ptr<FakeHost> m_host;
};

QTEST_MAIN(TestKeyHolds)
#include "tst_keyholds.moc"
