#include "PaintNow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pastimo {

namespace {

// A control shown since the last painting asks for it by a posted update request; delivered,
// the request marks the control for the painting that follows. Other events stay queued.
void deliverPaintingRequests()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

// Ends a wait when its window is exposed: the window system's event, seen before the window
// handles it (its exposed state is already set then).
class ExposureWatch : public QObject
{
public:
    ExposureWatch(QWindow *window, QEventLoop *wait)
        : m_window(window)
        , m_wait(wait)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
            m_wait->quit();
        return false;
    }

private:
    QPointer<QWindow> m_window;
    QEventLoop *m_wait;
};

} // namespace

bool awaitInSight(QWidget *window, int patienceMs)
{
    const QPointer<QWindow> handle
        = window && window->isVisible() ? window->windowHandle() : nullptr;
    if (!handle)
        return false;
    if (handle->isExposed())
        return true;
    QEventLoop wait;
    const ExposureWatch watch(handle, &wait);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &wait, &QEventLoop::quit);
    patience.start(patienceMs);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    return handle && handle->isExposed();
}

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
