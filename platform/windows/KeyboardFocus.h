#pragma once

#include "KeyHolds.h"
#include "QueuedStep.h"

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QTimer>

class QWindow;

#include <xcb/xcb.h>

namespace pastimo {

// Keys typed ahead through a hand-over reach the window the user is taken to. Under X11 only;
// elsewhere it does nothing.
//
// The X server gives a key to the window that has the keyboard focus when the key is typed. A
// user who types ahead through a hand-over (Alt+X and Alt+O at once, to leave an activity and
// open the main window's Options menu; or Alt+A H and then keys for Hangman) types the later keys
// before the window they are meant for is shown and has the focus. The X server gives them to the
// window the program has hidden or is hiding, or that a modal window now blocks, where they would
// be lost or, worse, acted on by a window out of sight.
//
// So every key from the X server is looked at once the program has handled the key or the click
// before it (a key that comes in the same batch as a key or a click before it waits for that one:
// the earlier one may begin a hand-over). While a hand-over announced by the program's own steps is
// under way (KeyHolds), keys wait; at every other time they go straight on to the window the X
// server gave them to. Waiting keys go on in the order typed, one at a time, once the hand-over has
// ended: each is sent back through the X server to the window that has the focus then, so that it
// comes in as a key for that window, with the modifiers it was typed with. Keys that waited for a
// window that closed before it had the focus, and keys that no window of the program takes by the
// hand-over's bound, are dropped, as the X server drops keys for a window that is gone.
//
// A window the program hides while it has the keyboard focus loses it to nothing: until the
// window manager has given the focus to the window that comes next, the X server gives the keys
// to no window of the program, and they are lost. So when an announced step hides the window
// that has the focus, the layer first gives the focus to a window of its own that nobody sees (the
// catcher), and keys typed then wait there like any other. The window manager gives the focus to
// the window that comes next as it always does; where none comes (a dialog closed back to the
// window that opened it), the catcher gives the focus back to the window manager to place, as the
// X server would have when the window went.
class KeyboardFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    // Starts watching the program's X11 connection, once; nothing where there is none.
    static void install();

    // The steps that hand the keyboard over announce themselves through these (KeyHolds).
    static int holdKeys() { return KeyHolds::instance().hold(); }
    static void releaseKeys(int hold) { KeyHolds::instance().release(hold); }
    using KeysWait = KeyHolds::Wait;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardFocus(xcb_connection_t *connection);

    // A key goes on to the program now; the next one waits until it has been handled.
    void letThrough(const xcb_key_press_event_t &key);
    // The keys that come next wait until the program has handled what came before them.
    void awaitHandling();
    // The keys that come next wait until Qt has delivered a click and the program handled it.
    void awaitClick();
    // Whether an event is a press or release of a mouse button.
    bool isButton(const xcb_generic_event_t *event) const;
    // The server time of a press or release of a mouse button.
    xcb_timestamp_t buttonTime(const xcb_generic_event_t *event) const;
    // Whether nothing waits or is being handled: a key coming now is the first of a batch.
    bool first() const;
    // The key waits, after the keys waiting already (or, sent back and still not to go, before
    // them).
    void wait(const xcb_key_press_event_t &key, bool first);
    // Sends the oldest waiting key on, where it can go now, or drops the waiting keys.
    void sendNext();
    // Whether the key sent back last is lost: the window it was sent to is gone.
    void checkSentKey();
    // Starts watching a window of the program for being hidden.
    void watchHiding(QWindow *window);
    // A window of the program is being hidden (before the X server hears of it).
    void hiding(QWindow *window);
    // Gives the focus that the catcher holds back to the window manager, once no window of the
    // program is on its way.
    void handBackFocus();

    xcb_connection_t *m_connection;
    // The keys waiting, in the order typed.
    QList<xcb_key_press_event_t> m_waiting;
    // The key sent back through the X server and not yet back, if any.
    bool m_sending = false;
    xcb_key_press_event_t m_sent {};
    QTimer m_sentCheck;
    // A key let through that the program has not handled yet.
    bool m_unhandled = false;
    // A click seen from the X server that Qt has not delivered yet.
    bool m_clickComing = false;
    QTimer m_clickPatience;
    QueuedStep m_look { this, [this] { sendNext(); } };
    // Looks again when the hand-over under way reaches its bound.
    QTimer m_bound;
    // The X input extension's major opcode; 0 where the server has none.
    std::uint8_t m_inputExtension = 0;
    // The unseen window that holds the focus between a window hidden and the next one.
    xcb_window_t m_catcher = XCB_NONE;
    // The catcher was given the focus and has not lost it since.
    bool m_catching = false;
    // The server time of the latest key or click: the focus is moved as of it, so that the window
    // manager's later moves, stamped later, still count.
    xcb_timestamp_t m_lastTime = XCB_CURRENT_TIME;
};

} // namespace pastimo
