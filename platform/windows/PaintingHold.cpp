/*
 * Turns a window's painting off from construction until release() or destruction, and ends the
 * hold early when another modal window shows.
 */
#include "PaintingHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pastimo {

PaintingHold::PaintingHold(QWidget *window)
    : m_window(window)
{
    // A null window, or one already not painting, is left alone: m_holding stays false, so
    // release() does nothing.
    if (!window || !window->updatesEnabled())
        return;
    window->setUpdatesEnabled(false);
    m_holding = true;
    // Every window's showing passes the application's filter, the modal ones included.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintingHold::~PaintingHold()
{
    release();
}

void PaintingHold::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The window may be gone by now; the QPointer is then null.
    if (m_window)
        m_window->setUpdatesEnabled(true);
}

bool PaintingHold::eventFilter(QObject *watched, QEvent *event)
{
    if (m_holding && event->type() == QEvent::Show && watched->isWidgetType()) {
        // The cast is safe only because isWidgetType() was checked first.
        const auto *shown = static_cast<QWidget *>(watched);
        if (shown != m_window && shown->isWindow() && shown->isModal())
            release();
    }
    return false;
}

} // namespace pastimo
