#include "WindowWithdrawal.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QList>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace pastimo {

namespace {

// The longest a showing waits for a window manager to let go of the window.
constexpr int WithdrawalPatienceMs = 1000;
// The pause between two looks at the window.
constexpr int LookAgainMs = 5;
// ICCCM's WithdrawnState, the first value of WM_STATE.
constexpr std::uint32_t WithdrawnState = 0;

xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window's property, up to `length` 32-bit values; null when it is not there.
struct Property
{
    xcb_get_property_reply_t *reply = nullptr;
    Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, int length)
        : reply(xcb_get_property_reply(connection,
            xcb_get_property(
                connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, std::uint32_t(length)),
            nullptr))
    {
    }
    ~Property() { std::free(reply); }
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;
    bool there() const { return reply && reply->type != XCB_ATOM_NONE; }
    // Its 32-bit values.
    QList<std::uint32_t> values() const
    {
        QList<std::uint32_t> list;
        if (!there() || reply->format != 32)
            return list;
        const int count = xcb_get_property_value_length(reply) / 4;
        const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply));
        for (int i = 0; i < count; ++i) {
            std::uint32_t value = 0;
            std::memcpy(&value, bytes + 4 * i, sizeof value);
            list << value;
        }
        return list;
    }
};

// Whether the window manager still holds the window: its WM_STATE is there and not Withdrawn.
bool stillHeld(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t wmState)
{
    const QList<std::uint32_t> state = Property(connection, window, wmState, 1).values();
    return !state.isEmpty() && state.first() != WithdrawnState;
}

// Waits until the window manager has dealt with everything the program asked of it before now
// (a hiding whose letting go it has not begun, a showing it has not taken up yet): asks it for
// the window's frame extents, which it answers in its turn by setting them on the window. False
// where the window manager does not answer that question.
bool caughtUp(xcb_connection_t *connection, xcb_window_t window, xcb_window_t root,
    const QDeadlineTimer &deadline)
{
    const xcb_atom_t supportedName = existingAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = existingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = existingAtom(connection, "_NET_FRAME_EXTENTS");
    if (supportedName == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !Property(connection, root, supportedName, 4096).values().contains(request))
        return false;
    xcb_delete_property(connection, window, extents);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char *>(&message));
    while (!Property(connection, window, extents, 4).there()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(LookAgainMs);
    }
    return true;
}

} // namespace

void awaitWithdrawal(QWidget *window)
{
    // Only the X11 platform itself has the connection (the headless one may offer the
    // interface without one).
    const auto *x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
        : nullptr;
    // A window that was never put up has nothing to let go of.
    if (!x11 || !x11->connection() || !window->isWindow()
        || !window->testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t *connection = x11->connection();
    // No window manager has ever set a WM_STATE on this display: none holds the window.
    const xcb_atom_t wmState = existingAtom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    const QDeadlineTimer deadline(WithdrawalPatienceMs);
    // Once the window manager has caught up with the hiding, it has let go of the window or is
    // letting go of it; until then a window it has not taken up yet looks let go of as well.
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
    if (tree)
        caughtUp(connection, id, tree->root, deadline);
    std::free(tree);
    while (stillHeld(connection, id, wmState) && !deadline.hasExpired())
        QThread::msleep(LookAgainMs);
}

} // namespace pastimo
