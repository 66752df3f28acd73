#include "ActiveWindowMend.h"

#include "X11Windows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace pastimo {

namespace {

QPointer<ActiveWindowMend> &mendingNow()
{
    static QPointer<ActiveWindowMend> mending;
    return mending;
}

} // namespace

void ActiveWindowMend::install()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !qApp || mendingNow())
        return;
    mendingNow() = new ActiveWindowMend(connection);
}

ActiveWindowMend::ActiveWindowMend(xcb_connection_t *connection)
    : QObject(qApp)
    , m_connection(connection)
{
    qApp->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

bool ActiveWindowMend::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto kind
        = std::uint8_t(static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f);
    // Looked at once Qt has taken the change in.
    if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT)
        m_look.ask();
    return false;
}

bool ActiveWindowMend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_look.ask();
    return false;
}

void ActiveWindowMend::mend()
{
    const xcb_window_t focus = x11::inputFocus(m_connection);
    QWidget *x = focus != XCB_NONE ? QWidget::find(WId(focus)) : nullptr;
    QWidget *w = x ? x->window() : nullptr;
    if (!w || !w->isVisible() || w->windowType() == Qt::Popup || QApplication::activeWindow() == w
        || QApplication::activePopupWidget())
        return;
    // Where Qt has not heard of the focus yet, it makes the window active itself when it does.
    if (QGuiApplication::focusWindow() != w->windowHandle())
        return;
    // Qt's active window is set directly: activateWindow() would ask the window manager, which
    // finds the window active already and sends nothing, so Qt would still not hear of it. (Qt
    // 6.5 marks this call deprecated and names activateWindow() in its place, which does not do
    // this; the warning is kept quiet for it alone.)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
}

} // namespace pastimo
