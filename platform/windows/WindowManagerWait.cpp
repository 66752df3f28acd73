#include "WindowManagerWait.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace pastimo {

namespace {

struct HeldStep
{
    QPointer<QObject> context;
    std::function<void()> step;
};

struct Waits
{
    // The waits under way (a wait can begin inside another's event loop).
    int running = 0;
    // The steps held back, in the order they came.
    QList<HeldStep> held;
    // Whether the run of the held steps is queued to the event loop.
    bool releaseQueued = false;
};

Waits &waits()
{
    static Waits state;
    return state;
}

// Runs the steps held back, in order, while no wait runs: a step that waits for the window
// manager itself leaves the rest to the end of its wait.
void releaseHeld()
{
    Waits &w = waits();
    w.releaseQueued = false;
    while (w.running == 0 && !w.held.isEmpty()) {
        HeldStep held = w.held.takeFirst();
        if (held.context)
            held.step();
    }
}

void queueRelease()
{
    Waits &w = waits();
    if (w.releaseQueued || w.held.isEmpty() || !QCoreApplication::instance())
        return;
    w.releaseQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &releaseHeld, Qt::QueuedConnection);
}

} // namespace

bool windowManagerWaitRunning()
{
    return waits().running > 0;
}

void runOutsideWindowManagerWait(QObject *context, std::function<void()> step)
{
    if (!context || !step)
        return;
    Waits &w = waits();
    if (w.running == 0 && w.held.isEmpty()) {
        step();
        return;
    }
    // Held back: in a wait, or behind the steps a wait that has ended held back, which have
    // yet to run.
    w.held.append({ context, std::move(step) });
    if (w.running == 0)
        queueRelease();
}

WindowManagerWait::WindowManagerWait()
{
    ++waits().running;
}

WindowManagerWait::~WindowManagerWait()
{
    if (--waits().running == 0)
        queueRelease();
}

} // namespace pastimo
