#pragma once

#include <QList>

#include <cstdint>

#include <xcb/xcb.h>

namespace pastimo::x11 {

// The X11 requests the program makes beside Qt's, on Qt's own connection: what the window
// manager has set on a window, and the atoms those requests name.

// ICCCM's states of a window, the first value of its WM_STATE.
constexpr std::uint32_t WithdrawnState = 0;
constexpr std::uint32_t NormalState = 1;

// The program's X11 connection; null on every other platform (the headless one may offer the
// interface without one).
xcb_connection_t *connection();

// The atom of that name where some client has made it already; XCB_ATOM_NONE otherwise (a
// property nobody has set cannot be there).
xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name);

// The window's property, up to `length` 32-bit values; read at once.
class Property
{
public:
    Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, int length);
    ~Property();
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;
    // Whether the window has it.
    bool there() const;
    // Its 32-bit values; empty when it is not there or holds other values.
    QList<std::uint32_t> values() const;

private:
    xcb_get_property_reply_t *m_reply;
};

// The window that has the X server's keyboard focus; XCB_NONE when none has (or the focus
// follows the pointer).
xcb_window_t inputFocus(xcb_connection_t *connection);

// The window's WM_STATE as the window manager set it (WithdrawnState, NormalState, ...); -1 when
// the window has none (no window manager has taken it up).
std::int64_t windowManagerState(xcb_connection_t *connection, xcb_window_t window);

} // namespace pastimo::x11
