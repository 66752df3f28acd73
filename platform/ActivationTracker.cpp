/*
 * Calls Form_Activate when a different program window becomes the active one, through a single
 * application-wide event filter on WindowActivate. The tracker remembers the last window it
 * counted. Activating that same window again does nothing until forget or resetActivation clears
 * it, or until another own window is activated. A window counts as its own when it derives from
 * ActivatableWindow or carries the property that markOwn sets; a marked window that isn't an
 * ActivatableWindow only becomes the last window.
 */
#include "ActivationTracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pastimo {

void ActivatableWindow::resetActivation()
{
    if (auto *w = dynamic_cast<QWidget *>(this))
        ActivationTracker::instance().forget(w);
}

ActivationTracker::ActivationTracker()
{
    qApp->installEventFilter(this);
}

ActivationTracker &ActivationTracker::instance()
{
    static ActivationTracker *tracker = new ActivationTracker;
    return *tracker;
}

void ActivationTracker::markOwn(QWidget *window)
{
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
    if (!isOwn(window) || m_last == window)
        return;
    m_last = window;
    if (auto *activatable = dynamic_cast<ActivatableWindow *>(window))
        activatable->Form_Activate();
}

bool ActivationTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow())
            windowActivated(w);
    }
    // Returns false so every event still reaches its receiver.
    return false;
}

} // namespace pastimo
