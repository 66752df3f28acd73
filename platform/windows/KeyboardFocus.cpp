#include "KeyboardFocus.h"

#include "X11Windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>

namespace pastimo {

namespace {

// The X input extension's button events (XI_ButtonPress, XI_ButtonRelease).
constexpr std::uint16_t InputButtonPress = 4;
constexpr std::uint16_t InputButtonRelease = 5;

// The longest the keys after a click wait for Qt to deliver it.
constexpr int ClickPatienceMs = 500;

// How often the key sent back last is looked for: it comes back at once unless its window went.
constexpr int SentCheckMs = 1000;

bool isKey(const xcb_generic_event_t *event)
{
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    return kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE;
}

QPointer<KeyboardFocus> &watchingNow()
{
    static QPointer<KeyboardFocus> watching;
    return watching;
}

} // namespace

void KeyboardFocus::install()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !qApp || (watchingNow() && watchingNow()->m_connection == connection))
        return;
    watchingNow() = new KeyboardFocus(connection);
}

KeyboardFocus::KeyboardFocus(xcb_connection_t *connection)
    : QObject(qApp)
    , m_connection(connection)
{
    m_sentCheck.setInterval(SentCheckMs);
    connect(&m_sentCheck, &QTimer::timeout, this, &KeyboardFocus::checkSentKey);
    if (xcb_query_extension_reply_t *input = xcb_query_extension_reply(
            connection, xcb_query_extension(connection, 15, "XInputExtension"), nullptr)) {
        if (input->present)
            m_inputExtension = input->major_opcode;
        std::free(input);
    }
    m_clickPatience.setSingleShot(true);
    m_clickPatience.setInterval(ClickPatienceMs);
    connect(&m_clickPatience, &QTimer::timeout, this, [this] {
        m_clickComing = false;
        awaitHandling();
    });
    qApp->installEventFilter(this);
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] { m_look.ask(); });
    KeyHolds::instance().setOnChange([this] { m_look.ask(); });
    // The catcher: an input-only window off the screen, which the window manager leaves alone
    // (override-redirect) and which only the program ever gives the focus to.
    if (const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data) {
        m_catcher = xcb_generate_id(connection);
        const std::uint32_t values[] = { 1,
            XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_FOCUS_CHANGE };
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_catcher, screen->root, -100, -100, 1,
            1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
            XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(connection, m_catcher);
        xcb_flush(connection);
    }
    qApp->installNativeEventFilter(this);
}

bool KeyboardFocus::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if (!isKey(event)) {
        const auto kind = std::uint8_t(event->response_type & 0x7f);
        if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) {
            const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
            if (focus->event == m_catcher) {
                // Gone elsewhere: to the window that came, to another program, or back to the
                // window manager.
                if (kind == XCB_FOCUS_OUT && focus->mode == XCB_NOTIFY_MODE_NORMAL
                    && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR)
                    m_catching = false;
                return true; // none of Qt's
            }
            m_look.ask(); // once Qt has taken the change in
        }
        // A click may begin a hand-over: the keys that come after it wait until it is handled.
        if (isButton(event)) {
            m_lastTime = buttonTime(event);
            awaitClick();
        }
        return false;
    }
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    const auto &key = *reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (!(event->response_type & 0x80))
        m_lastTime = key.time;
    if (key.event == m_catcher) {
        // Typed while the catcher held the focus: for the window that comes.
        if (first())
            KeyHolds::instance().noteKey();
        wait(key, false);
        return true;
    }
    // A key sent on below, back from the X server: the oldest key still to go.
    const bool sentBack = m_sending && (event->response_type & 0x80) && kind == m_sent.response_type
        && key.detail == m_sent.detail && key.time == m_sent.time && key.state == m_sent.state;
    KeyHolds &holds = KeyHolds::instance();
    if (sentBack) {
        m_sending = false;
        m_sentCheck.stop();
        // A hand-over may have begun since it was sent.
        if (holds.verdict(true) != KeyHolds::Verdict::GoOn) {
            wait(key, true);
            return true;
        }
        letThrough(key);
        return false;
    }
    const bool first = this->first();
    if (!first || holds.verdict(false) != KeyHolds::Verdict::GoOn) {
        if (first)
            holds.noteKey();
        wait(key, false);
        return true;
    }
    letThrough(key);
    return false;
}

bool KeyboardFocus::first() const
{
    return !m_sending && !m_unhandled && m_waiting.isEmpty();
}

xcb_timestamp_t KeyboardFocus::buttonTime(const xcb_generic_event_t *event) const
{
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    if (kind != XCB_GE_GENERIC)
        return reinterpret_cast<const xcb_button_press_event_t *>(event)->time;
    // An input extension's device event: its time follows the event type and the device.
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    std::memcpy(&time, reinterpret_cast<const char *>(event) + 12, sizeof time);
    return time;
}

void KeyboardFocus::wait(const xcb_key_press_event_t &key, bool first)
{
    xcb_key_press_event_t waiting = key;
    waiting.response_type = std::uint8_t(key.response_type & 0x7f);
    if (first)
        m_waiting.prepend(waiting);
    else
        m_waiting.append(waiting);
    m_look.ask();
}

void KeyboardFocus::letThrough(const xcb_key_press_event_t &)
{
    KeyHolds::instance().noteKey();
    awaitHandling();
}

bool KeyboardFocus::isButton(const xcb_generic_event_t *event) const
{
    const auto kind = std::uint8_t(event->response_type & 0x7f);
    if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE)
        return true;
    // Qt takes the mouse through the X input extension where the server has it.
    if (kind != XCB_GE_GENERIC || m_inputExtension == 0)
        return false;
    const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
    return generic->extension == m_inputExtension
        && (generic->event_type == InputButtonPress || generic->event_type == InputButtonRelease);
}

void KeyboardFocus::awaitHandling()
{
    m_unhandled = true;
    // Posted events come after the window-system events of this turn of the event loop, and so
    // after the key or the click.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_unhandled = false;
            sendNext();
        },
        Qt::QueuedConnection);
}

void KeyboardFocus::awaitClick()
{
    // Qt may queue a click and deliver it after the steps posted now: the keys behind it wait
    // until it has reached a window of the program, and its handling has run. One that Qt does
    // not deliver (a window that a modal window blocks) holds them no longer than a moment.
    m_unhandled = true;
    m_clickComing = true;
    m_clickPatience.start();
}

void KeyboardFocus::watchHiding(QWindow *window)
{
    if (window->property("pastimoFocusCaught").toBool())
        return;
    window->setProperty("pastimoFocusCaught", true);
    // Emitted before the window is hidden on the X server.
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
        if (!visible)
            hiding(window);
    });
}

void KeyboardFocus::hiding(QWindow *window)
{
    // Asked of the X server: Qt may not have heard yet that the focus moved on.
    if (m_catcher == XCB_NONE || !KeyHolds::instance().stepRuns()
        || x11::inputFocus(m_connection) != xcb_window_t(window->winId()))
        return;
    // The catcher takes the focus before the window goes, so the X server never hands the keys to
    // no window.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_catcher, m_lastTime);
    xcb_flush(m_connection);
    m_catching = true;
    m_look.ask(); // gives it back where no window comes
}

void KeyboardFocus::handBackFocus()
{
    if (!m_catching)
        return;
    KeyHolds &holds = KeyHolds::instance();
    if (holds.windowOnItsWay()) {
        // Looked at again when anything changes, and at the latest at the bound.
        m_bound.start(int(holds.msUntilBound() + 1));
        return;
    }
    m_catching = false;
    // Only where the catcher has it still (the window manager moves it on as it pleases).
    if (x11::inputFocus(m_connection) != m_catcher)
        return;
    // The window manager gives the focus to the window it would have given it to when the window
    // that had it went.
    xcb_set_input_focus(
        m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, m_lastTime);
    xcb_flush(m_connection);
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                watchHiding(window);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_clickComing && event->spontaneous()) {
            m_clickComing = false;
            m_clickPatience.stop();
            awaitHandling();
        }
        break;
    default:
        break;
    }
    return false;
}

void KeyboardFocus::sendNext()
{
    handBackFocus();
    if (m_sending || m_unhandled || m_waiting.isEmpty())
        return;
    KeyHolds &holds = KeyHolds::instance();
    switch (holds.verdict(true)) {
    case KeyHolds::Verdict::Drop:
        m_waiting.clear();
        return;
    case KeyHolds::Verdict::Wait: {
        // Looked at again when anything changes, and at the latest at the bound.
        m_bound.start(int(holds.msUntilBound() + 1));
        return;
    }
    case KeyHolds::Verdict::GoOn:
        break;
    }
    QWidget *to = KeyHolds::takingKeys();
    if (!to)
        return;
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
    m_sentCheck.start();
    holds.noteKey();
}

void KeyboardFocus::checkSentKey()
{
    // A key sent to a window comes back unless the window is gone meanwhile; then the keys after
    // it go on without it.
    if (!m_sending || QWidget::find(WId(m_sent.event))) {
        if (!m_sending)
            m_sentCheck.stop();
        return;
    }
    m_sending = false;
    m_sentCheck.stop();
    m_look.ask();
}

} // namespace pastimo
