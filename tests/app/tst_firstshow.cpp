// The first opening of each window: the window is laid out before it is first painted, so it
// is painted once, not once more for every step of its activation.
#include "FrameControls.h"
#include "StartedProgram.h"
#include "Startfrm.h"
#include "Toolbar.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "WindowSteps.h"

#include <QApplication>
#include <QPaintEvent>
#include <QtTest>

#include <memory>

namespace {

// Counts the paintings of the whole face of the program's chrome windows (a painting of a part,
// a button taking the focus, is no new painting of the window).
class FacePaints : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            auto *chrome = qobject_cast<ChromeWindow *>(w->window());
            if (chrome && w == chrome->face()
                && static_cast<QPaintEvent *>(event)->region().contains(w->rect()))
                ++count;
        }
        return false;
    }
};

ChromeWindow *shownChromeWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *chrome = qobject_cast<ChromeWindow *>(w); chrome && chrome->isVisible())
            return chrome;
    return nullptr;
}

} // namespace

class TestFirstShow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<StartedProgram> program;
    Startfrm *main = nullptr;

private slots:
    void initTestCase()
    {
        program = std::make_unique<StartedProgram>();
        main = program->main;
    }

    void cleanupTestCase() { program.reset(); }

    // Each case ends on the main window.
    void cleanup()
    {
        if (ChromeWindow *shown = shownChromeWindow())
            shown->Unload();
        settle();
    }

    void firstOpeningPaintsOnce_data()
    {
        QTest::addColumn<int>("code");
        for (int code = ToolbarButtons::CrosswordPuzzles; code <= ToolbarButtons::CalendarMaker;
             ++code) {
            // The second matching level and humorous thoughts open a window opened already.
            if (code != ToolbarButtons::MatchingGame2 && code != ToolbarButtons::HumorousThoughts)
                QTest::newRow(qPrintable(windowNameFor(code))) << code;
        }
    }

    // The first opening from the main window's toolbar paints the window's face once.
    void firstOpeningPaintsOnce()
    {
        QFETCH(int, code);
        QVERIFY(main->isVisible());
        FacePaints paints;
        qApp->installEventFilter(&paints);
        toolbarButton(topToolbar(main), code)->trigger();
        settle();
        qApp->removeEventFilter(&paints);
        ChromeWindow *shown = shownChromeWindow();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), windowNameFor(code));
        QCOMPARE(paints.count, 1);
    }
};

QTEST_MAIN(TestFirstShow)
#include "tst_firstshow.moc"
