/*
 * Reads what the window manager has set on windows, over Qt's own xcb connection, with blocking
 * requests: each call sends its request, flushes and waits for the server's reply. connection()
 * gives the connection only under the xcb platform plugin. existingAtom looks names up without
 * creating them. Property fetches a property once, when it is built, and owns the reply until it
 * is destroyed. windowManagerState puts these together to read a window's WM_STATE.
 */
#include "X11Windows.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

namespace pastimo::x11 {

xcb_connection_t *connection()
{
    // Before a QGuiApplication exists, and under any other platform plugin, there is no connection
    // to give.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists set to 1, the server answers XCB_ATOM_NONE for a name no client has
    // interned, instead of making the atom.
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Offset 0 and a length counted in 32-bit units: 4096 reads at most 16384 bytes of the value;
// delete is 0, so reading leaves the property in place.
Property::Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, int length)
    : m_reply(xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, std::uint32_t(length)),
        nullptr))
{
}

Property::~Property()
{
    std::free(m_reply);
}

bool Property::there() const
{
    // A window without the property still gets a reply, with type None; a null reply means the
    // request failed.
    return m_reply && m_reply->type != XCB_ATOM_NONE;
}

QList<std::uint32_t> Property::values() const
{
    QList<std::uint32_t> list;
    if (!there() || m_reply->format != 32)
        return list;
    // The value length is in bytes, so 12 bytes of format-32 data give 3 values.
    const int count = xcb_get_property_value_length(m_reply) / 4;
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(m_reply));
    for (int i = 0; i < count; ++i) {
        std::uint32_t value = 0;
        // Copying byte-wise assumes nothing about the alignment of the reply's data.
        std::memcpy(&value, bytes + 4 * i, sizeof value);
        list << value;
    }
    return list;
}

xcb_window_t inputFocus(xcb_connection_t *connection)
{
    xcb_get_input_focus_reply_t *reply
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    std::free(reply);
    // PointerRoot is reported as no focus, like the case with no reply.
    return focus == XCB_INPUT_FOCUS_POINTER_ROOT ? xcb_window_t(XCB_NONE) : focus;
}

std::int64_t windowManagerState(xcb_connection_t *connection, xcb_window_t window)
{
    // The atom, asked for once a window manager has made it.
    static xcb_connection_t *askedOn = nullptr;
    static xcb_atom_t wmState = XCB_ATOM_NONE;
    // A different connection, or an atom not made yet, makes it be looked up again, so a window
    // manager that starts later is still seen.
    if (askedOn != connection || wmState == XCB_ATOM_NONE) {
        askedOn = connection;
        wmState = existingAtom(connection, "WM_STATE");
    }
    if (wmState == XCB_ATOM_NONE)
        return -1;
    // Only the first 32-bit value, the state, is read; a property of another format gives an empty
    // list and so -1.
    const QList<std::uint32_t> state = Property(connection, window, wmState, 1).values();
    return state.isEmpty() ? -1 : std::int64_t(state.first());
}

} // namespace pastimo::x11
