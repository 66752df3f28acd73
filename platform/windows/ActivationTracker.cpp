#include "ActivationTracker.h"

#include "ActiveWindowMend.h"
#include "KeyboardFocus.h"
#include "WindowManagerWait.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pastimo {

ActivatableWindow::ActivatableWindow()
{
    ActivationTracker::instance(); // the tracker watches from the first window on
}

void ActivatableWindow::resetActivation()
{
    if (auto *w = dynamic_cast<QWidget *>(this))
        ActivationTracker::instance().forget(w);
}

ActivationTracker::ActivationTracker()
{
    qApp->installEventFilter(this);
    // The keyboard follows the windows as they are handed over.
    KeyboardFocus::install();
    ActiveWindowMend::install();
}

ActivationTracker &ActivationTracker::instance()
{
    static ActivationTracker *tracker = new ActivationTracker;
    return *tracker;
}

void ActivationTracker::markOwn(QWidget *window)
{
    instance();
    window->setProperty("pastimoOwnWindow", true);
}

bool ActivationTracker::isOwn(QWidget *window)
{
    return window
        && (dynamic_cast<ActivatableWindow *>(window)
            || window->property("pastimoOwnWindow").toBool());
}

void ActivationTracker::forget(QWidget *window)
{
    if (m_last == window)
        m_last = nullptr;
}

void ActivationTracker::windowActivated(QWidget *window)
{
    // An activation step can show and hide windows: it waits while a showing or hiding waits for
    // the window manager, and the rule is applied to the windows as they are then.
    runOutsideWindowManagerWait(window, [this, window] { activate(window); });
}

void ActivationTracker::activate(QWidget *window)
{
    // A window reported active after it was hidden (a late platform event) is not activated.
    if (!isOwn(window) || m_last == window || !window->isVisible())
        return;
    m_previous = m_last;
    m_last = window;
    if (auto *activatable = dynamic_cast<ActivatableWindow *>(window))
        activatable->Form_Activate();
}

bool ActivationTracker::isLate(const QWidget *window) const
{
    return window == m_previous && m_last && m_last != window && m_last->isVisible();
}

void ActivationTracker::platformActivated(QWidget *window)
{
    // A window manager answers an activation request when it gets to it: the main window's,
    // asked for as an activity window closes, can arrive while the next window, opened by the
    // main window's activation step, runs its own step and the main window is not hidden yet.
    // That answer is out of date; taken as an activation it would make the main window the
    // last active one again, and its next activation would not run. Whether it is late is told
    // once no showing or hiding waits for the window manager.
    runOutsideWindowManagerWait(window, [this, window] {
        if (!isLate(window))
            activate(window);
    });
}

bool ActivationTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->isWindow())
        return false;
    if (event->type() == QEvent::WindowActivate) {
        platformActivated(w);
    } else if (event->type() == QEvent::Show && isOwn(w)) {
        // A window that is shown becomes the active one; where no window manager hands out the
        // activation (a bare X server), the shown window takes it once events have been handled,
        // unless another of our windows is active by then.
        QPointer<QWidget> shown(w);
        QTimer::singleShot(0, this, [this, shown] {
            if (!shown || !shown->isVisible())
                return;
            QWidget *active = QApplication::activeWindow();
            if (!active || active == shown || !isOwn(active))
                platformActivated(shown);
        });
    }
    return false;
}

} // namespace pastimo
