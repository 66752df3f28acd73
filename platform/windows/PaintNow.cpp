#include "PaintNow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pastimo {

namespace {

// A control shown since the last painting asks for it by a posted update request; delivered,
// the request marks the control for the painting that follows. Other events stay queued.
void deliverPaintingRequests()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace

void paintWindowNow(QWidget *control)
{
    if (!control)
        return;
    QWidget *window = control->window();
    if (!window->isVisible())
        return;
    deliverPaintingRequests();
    window->repaint();
}

void paintWindowsNow()
{
    deliverPaintingRequests();
    // A window whose painting is held (updates off) stays as it is: repaint() leaves it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

} // namespace pastimo
