#pragma once

#include "QueuedStep.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

namespace pastimo {

// Never a shown window with the keyboard focus that the program does not take for its active
// one. Under X11 only; elsewhere it does nothing.
//
// Qt takes a window for the active one when the X server's focus moves to it. A window that is
// hidden is no longer the active one; when it is shown again and the focus comes back to it before
// Qt has seen the focus leave (a window opened over it and closed again at once, or the window
// hidden and shown again at once), Qt sees no change and leaves the program without an active
// window, although the window has the keyboard focus: its shortcuts and menus take no key, and
// message boxes open without a parent. Whenever the focus moves, and whenever a window is shown or
// hidden, the window that has the X server's keyboard focus is made the program's active one where
// Qt has not done so itself.
class ActiveWindowMend : public QObject, public QAbstractNativeEventFilter
{
public:
    // Starts watching the program's X11 connection, once; nothing where there is none.
    static void install();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ActiveWindowMend(xcb_connection_t *connection);
    void mend();

    xcb_connection_t *m_connection;
    QueuedStep m_look { this, [this] { mend(); } };
};

} // namespace pastimo
