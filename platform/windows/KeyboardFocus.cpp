#include "KeyboardFocus.h"

#include "X11Windows.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace pastimo {

namespace {

// The longest keys wait for a window the program has shown to get the focus (a window manager
// gives it at once where it gives it at all, but a loaded machine shows a window late).
constexpr int TakeOverPatienceMs = 5000;
// How often a key waiting for a button's click looks again (the click comes within 100 ms).
constexpr int RecheckMs = 20;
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

// The steps under way that keys wait for, each with whether it has shown a window since it began
// (the keys then wait for that window instead).
struct Hold
{
    int id;
    bool met;
};
QList<Hold> g_holds;
int g_lastHold = 0;

bool holdUnmet()
{
    return std::any_of(g_holds.cbegin(), g_holds.cend(), [](const Hold &h) { return !h.met; });
}

void meetHolds()
{
    for (Hold &h : g_holds)
        h.met = true;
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
    if (!connection || !qApp || (watching() && watching()->m_connection == connection))
        return;
    watchingNow() = new KeyboardFocus(connection);
}

KeyboardFocus *KeyboardFocus::watching()
{
    return watchingNow();
}

int KeyboardFocus::holdKeys()
{
    g_holds.append({ ++g_lastHold, false });
    return g_lastHold;
}

void KeyboardFocus::releaseKeys(int hold)
{
    g_holds.removeIf([hold](const Hold &h) { return h.id == hold; });
    if (!holdUnmet() && watching())
        watching()->lookLater();
}

KeyboardFocus::KeyboardFocus(xcb_connection_t *connection)
    : QObject(qApp)
    , m_connection(connection)
{
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(RecheckMs);
    connect(&m_recheck, &QTimer::timeout, this, &KeyboardFocus::lookLater);
    // The keys that are modifiers (Shift, Ctrl, Alt, ...): held with others, they hold nothing
    // down of their own.
    xcb_get_modifier_mapping_reply_t *mapping
        = xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (mapping) {
        const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping);
        for (int i = 0, n = xcb_get_modifier_mapping_keycodes_length(mapping); i < n; ++i)
            if (codes[i] != 0)
                m_modifierKeys.insert(codes[i]);
        std::free(mapping);
    }
    m_patience.setSingleShot(true);
    m_patience.setInterval(TakeOverPatienceMs);
    connect(&m_patience, &QTimer::timeout, this, &KeyboardFocus::giveUpWaiting);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardFocus::lookLater);
    // A menu whose opening step has run is up by the time the program waits for input again;
    // one that is not (its opening step was run without opening it) is opening no more.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] {
            if (m_openingMenu && !m_openingMenu->isVisible()) {
                m_openingMenu = nullptr;
                lookLater();
            }
        });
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
        letThrough(key);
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
    letThrough(key);
    return false;
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Every menu is given its items before it opens.
    if (event->type() == QEvent::ActionAdded)
        if (auto *menu = qobject_cast<QMenu *>(w))
            watchMenu(menu);
    if (!w->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (takesTheFocus(w)) {
            meetHolds();
            m_openingMenu = nullptr;
            if (QApplication::activeWindow() != w) {
                m_coming = w;
                m_patience.start();
            }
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

void KeyboardFocus::watchMenu(QMenu *menu)
{
    if (menu->property("pastimoKeysWaitForIt").toBool())
        return;
    menu->setProperty("pastimoKeysWaitForIt", true);
    // A menu's opening step runs before the menu is up, and can let events in (the main window
    // processes pending events as its Options menu opens): a key typed after the one that opens
    // the menu is for the menu.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { m_openingMenu = menu; });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        if (m_openingMenu == menu)
            m_openingMenu = nullptr;
        lookLater();
    });
}

bool KeyboardFocus::mustWait(const xcb_key_press_event_t &key)
{
    if (m_openingMenu && m_openingMenu->isVisible())
        m_openingMenu = nullptr; // it is up, and takes the keys through its grab
    if (m_openingMenu)
        return true;
    if (m_coming && (!m_coming->isVisible() || takingKeys() == m_coming))
        m_coming = nullptr; // it has the focus, or it was closed as soon as it was shown
    if (m_coming || holdUnmet())
        return true;
    // An open popup menu takes the keys through its grab, whichever window has the focus.
    if (QApplication::activePopupWidget())
        return false;
    const QWidget *receiver = receiverOf(key);
    if (!receiver)
        return false; // not the program's to take
    if (!receiver->isVisible() || blocked(receiver) || takingKeys() != receiver)
        return true;
    if ((key.response_type & 0x7f) == XCB_KEY_PRESS && buttonShownDown(receiver)) {
        // Looked at again once the click has come.
        m_recheck.start();
        return true;
    }
    return false;
}

bool KeyboardFocus::buttonShownDown(const QWidget *window) const
{
    // A button held down by the mouse or by a key still held (the space bar) is the user's own.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || !m_keysDown.isEmpty())
        return false;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(),
        [](const QAbstractButton *b) { return b->isDown() && b->isVisible(); });
}

void KeyboardFocus::letThrough(const xcb_key_press_event_t &key)
{
    // The keys held down (a modifier aside) that have gone on.
    if (!m_modifierKeys.contains(key.detail)) {
        if ((key.response_type & 0x7f) == XCB_KEY_PRESS)
            m_keysDown.insert(key.detail);
        else
            m_keysDown.remove(key.detail);
    }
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
    // A step that long under way, or a menu that long opening, no longer holds the keys.
    meetHolds();
    m_openingMenu = nullptr;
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
    const xcb_window_t focus = x11::inputFocus(m_connection);
    QWidget *x = focus != XCB_NONE ? QWidget::find(WId(focus)) : nullptr;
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
