#include "KeyboardFocus.h"

#include "X11Windows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace pastimo {

namespace {

// The longest keys wait for a window the program has shown to get the focus (a window manager
// gives it at once where it gives it at all, but a loaded machine shows a window late).
constexpr int TakeOverPatienceMs = 5000;
// A key sent back through the X server comes in again at once; one that has not after this long
// never will.
constexpr int LostKeyMs = 1000;

// The program's top-level widget of a window; null for a window that is not one.
QWidget *widgetOf(const QWindow *window)
{
    if (!window)
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

// Whether a window is one that the user is taken to when it is shown: one that takes the focus,
// not a popup menu, a tooltip or a splash window.
bool takesTheFocus(const QWidget *w)
{
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    return !w->testAttribute(Qt::WA_ShowWithoutActivating)
        && !w->testAttribute(Qt::WA_DontShowOnScreen)
        && !(w->windowFlags() & (Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint));
}

// Whether one of the program's modal windows keeps the keys from `w`.
bool blocked(const QWidget *w)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == w || modal->isAncestorOf(w))
        return false;
    if (modal->windowModality() == Qt::WindowModal)
        return modal->parentWidget() && modal->parentWidget()->window() == w;
    return true;
}

bool isKey(const xcb_generic_event_t *event)
{
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    return kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE;
}

// The steps under way that keys wait for.
int g_holds = 0;

QPointer<KeyboardFocus> &watchingNow()
{
    static QPointer<KeyboardFocus> watching;
    return watching;
}

} // namespace

void KeyboardFocus::install()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !qApp || (watching() && watching()->m_connection == connection))
        return;
    watchingNow() = new KeyboardFocus(connection);
}

KeyboardFocus *KeyboardFocus::watching()
{
    return watchingNow();
}

void KeyboardFocus::holdKeys()
{
    ++g_holds;
}

void KeyboardFocus::releaseKeys()
{
    if (g_holds > 0)
        --g_holds;
    if (g_holds == 0 && watching())
        watching()->lookLater();
}

KeyboardFocus::KeyboardFocus(xcb_connection_t *connection)
    : QObject(qApp)
    , m_connection(connection)
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(TakeOverPatienceMs);
    connect(&m_patience, &QTimer::timeout, this, &KeyboardFocus::giveUpWaiting);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardFocus::lookLater);
    qApp->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

bool KeyboardFocus::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) {
        // Looked at once Qt has taken the change in.
        lookLater();
        return false;
    }
    if (!isKey(event))
        return false;
    const auto &key = *reinterpret_cast<const xcb_key_press_event_t *>(event);
    // A key sent on below, back from the X server: the oldest key still to go.
    const bool sentBack = m_sending && (event->response_type & 0x80) && kind == m_sent.response_type
        && key.detail == m_sent.detail && key.time == m_sent.time && key.state == m_sent.state;
    if (sentBack) {
        m_sending = false;
        if (mustWait(key)) {
            m_waiting.prepend(key);
            m_waiting.first().response_type = kind;
            lookLater();
            return true;
        }
        letThrough();
        return false;
    }
    if (m_sending || m_unhandled || !m_waiting.isEmpty() || mustWait(key)) {
        m_waiting.append(key);
        m_waiting.last().response_type = kind;
        if (!m_patience.isActive())
            m_patience.start();
        lookLater();
        return true;
    }
    letThrough();
    return false;
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!w->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (takesTheFocus(w) && QApplication::activeWindow() != w) {
            m_coming = w;
            m_patience.start();
        }
        lookLater();
        break;
    case QEvent::Hide:
    case QEvent::WindowActivate:
        lookLater();
        break;
    default:
        break;
    }
    return false;
}

QWidget *KeyboardFocus::receiverOf(const xcb_key_press_event_t &key) const
{
    // Qt gives a key to the window it has for the focused one, or else to the window the X
    // server gave it to.
    if (QWidget *focused = widgetOf(QGuiApplication::focusWindow()))
        return focused;
    QWidget *source = QWidget::find(WId(key.event));
    return source ? source->window() : nullptr;
}

QWidget *KeyboardFocus::takingKeys() const
{
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible() || blocked(active))
        return nullptr;
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return widgetOf(QGuiApplication::focusWindow()) == active ? active : nullptr;
}

bool KeyboardFocus::mustWait(const xcb_key_press_event_t &key)
{
    if (m_coming && (!m_coming->isVisible() || takingKeys() == m_coming))
        m_coming = nullptr; // it has the focus, or it was closed as soon as it was shown
    if (m_coming || g_holds > 0)
        return true;
    // An open popup menu takes the keys through its grab, whichever window has the focus.
    if (QApplication::activePopupWidget())
        return false;
    const QWidget *receiver = receiverOf(key);
    if (!receiver)
        return false; // not the program's to take
    return !receiver->isVisible() || blocked(receiver) || takingKeys() != receiver;
}

void KeyboardFocus::letThrough()
{
    m_unhandled = true;
    // Posted events come after the window-system events of this turn of the event loop, and so
    // after the key.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_unhandled = false;
            sendNext();
        },
        Qt::QueuedConnection);
}

void KeyboardFocus::sendNext()
{
    if (m_sending || m_unhandled || m_waiting.isEmpty())
        return;
    if (mustWait(m_waiting.first()))
        return;
    QWidget *to = takingKeys();
    if (!to)
        return; // (a key for no window of the program)
    xcb_key_press_event_t key = m_waiting.takeFirst();
    key.event = xcb_window_t(to->winId());
    key.child = XCB_NONE;
    const bool press = key.response_type == XCB_KEY_PRESS;
    xcb_send_event(m_connection, 0, key.event,
        press ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
        reinterpret_cast<const char *>(&key));
    xcb_flush(m_connection);
    m_sent = key;
    m_sending = true;
    m_sentAt.start();
    // The patience counts from the last key that went on.
    m_patience.start();
}

void KeyboardFocus::lookLater()
{
    if (m_lookQueued)
        return;
    m_lookQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_lookQueued = false;
            mendActiveWindow();
            sendNext();
        },
        Qt::QueuedConnection);
}

void KeyboardFocus::giveUpWaiting()
{
    m_coming = nullptr;
    // A key sent back long ago that has not come in is lost: its window went meanwhile.
    if (m_sending && m_sentAt.hasExpired(LostKeyMs))
        m_sending = false;
    if (m_sending)
        m_patience.start();
    if (m_sending || m_unhandled || m_waiting.isEmpty())
        return;
    // Keys that no window can take now are dropped.
    if (mustWait(m_waiting.first()) || !takingKeys())
        m_waiting.clear();
    else
        sendNext();
}

void KeyboardFocus::mendActiveWindow()
{
    xcb_get_input_focus_reply_t *focus
        = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    QWidget *x = focus && focus->focus != XCB_NONE ? QWidget::find(WId(focus->focus)) : nullptr;
    std::free(focus);
    QWidget *w = x ? x->window() : nullptr;
    if (!w || !w->isVisible() || !takesTheFocus(w) || QApplication::activeWindow() == w
        || QApplication::activePopupWidget())
        return;
    // Where Qt has not heard of the focus yet, it makes the window active itself when it does.
    if (widgetOf(QGuiApplication::focusWindow()) != w)
        return;
    QApplication::setActiveWindow(w);
}

} // namespace pastimo
