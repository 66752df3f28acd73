#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <xcb/xcb.h>

class QMenu;
class QWidget;

namespace pastimo {

// Keeps the program's keyboard with the X server's keyboard focus through every hand-over from
// one window to the next. Under X11 only; elsewhere it does nothing.
//
// Keys typed ahead. The X server gives a key to the window that has the keyboard focus when the
// key is typed. A user who types ahead through a hand-over (Alt+X and Alt+O at once, to leave an
// activity and open the main window's Options menu; or Alt+A H and then keys for Hangman) types
// the later keys before the window they are meant for is shown and has the focus. The X server
// gives them to the window the program has hidden or is hiding, or that a modal window now
// blocks, where they would be lost or, worse, acted on by a window out of sight. So every key is
// looked at as it comes from the X server, only once the program has handled the key before it
// (a key that comes in the same batch as one before it waits for that one). A key waits while
// a window the program has just shown (an activity, the main window coming back, a modal window,
// a message box) has not yet got the focus, while a menu is opening, and while the window it would
// reach is hidden or blocked. Waiting keys go on in the order typed, one at a time, to the window
// that has the focus once the window that takes over has it: each is sent back through the X server
// to that window, so it comes in as a key for it, and is looked at again when it arrives. A window
// that never gets the focus is waited for five seconds; keys that no window of the program can take
// by then are dropped, as the X server drops a key for a window that is gone.
//
// The active window. Qt takes a window for the active one when the X server's focus moves to it.
// A window that is hidden is no longer the active one; when it is shown again and the focus
// comes back to it before Qt has seen the focus leave (a window opened over it and closed again
// at once), Qt sees no change and leaves the program without an active window, although the
// window has the keyboard focus: its shortcuts and menus take no key, and message boxes open
// without a parent. Whenever the focus comes to a window, and whenever a window is shown or
// hidden, the window that has the X server's keyboard focus is made the program's active one
// where Qt has not done so itself.
class KeyboardFocus : public QObject, public QAbstractNativeEventFilter
{
public:
    // Starts watching the program's X11 connection, once; nothing where there is none.
    static void install();
    // Keys also wait while a step under way hands the keyboard over to another window, from
    // its start (a window's loading can let events in before the window is shown) until it shows
    // a window that takes the focus, which then has the keys once it has the focus, or until it
    // ends; and while a step that a key began is still to run after the key has been handled (a
    // button pressed by its access key is shown down a moment before it is clicked). Every hold
    // is released, by the number holdKeys gave it; KeysWait holds for as long as it lives.
    static int holdKeys();
    static void releaseKeys(int hold);
    class KeysWait
    {
    public:
        KeysWait()
            : m_hold(holdKeys())
        {
        }
        ~KeysWait() { releaseKeys(m_hold); }
        KeysWait(const KeysWait &) = delete;
        KeysWait &operator=(const KeysWait &) = delete;

    private:
        int m_hold;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardFocus(xcb_connection_t *connection);
    static KeyboardFocus *watching();

    // Whether a key must wait now; clears the window being waited for once it has the focus.
    bool mustWait(const xcb_key_press_event_t &key);
    // The top-level window a key from the X server reaches in the program now.
    QWidget *receiverOf(const xcb_key_press_event_t &key) const;
    // The window that has the focus and takes keys now; null while none does.
    QWidget *takingKeys() const;
    // A key goes on to the program now; the next one waits until it has been handled.
    void letThrough(const xcb_key_press_event_t &key);
    // Whether a button of the window is shown down by a key that is let go of already (its
    // access key, a message box's letter): it is clicked a moment later, and may close the
    // window; the keys typed after it are for what the click leads to.
    bool buttonShownDown(const QWidget *window) const;
    // Sends the oldest waiting key on, where it can go now.
    void sendNext();
    void lookLater();
    void giveUpWaiting();
    // Keys wait while a menu is opening.
    void watchMenu(QMenu *menu);
    // Makes the window with the X server's keyboard focus the program's active one.
    void mendActiveWindow();

    xcb_connection_t *m_connection;
    // The keys waiting, in the order typed.
    QList<xcb_key_press_event_t> m_waiting;
    // The key sent back through the X server and not yet back, if any.
    bool m_sending = false;
    xcb_key_press_event_t m_sent {};
    QElapsedTimer m_sentAt;
    // A key let through that the program has not handled yet.
    bool m_unhandled = false;
    // The window shown last that has not yet got the focus.
    QPointer<QWidget> m_coming;
    // The menu whose opening step runs, before it is up.
    QPointer<QMenu> m_openingMenu;
    // How long keys wait for a window.
    QTimer m_patience;
    bool m_lookQueued = false;
    QTimer m_recheck;
    // The keys that are modifiers, and the other keys let through and held down now.
    QSet<xcb_keycode_t> m_modifierKeys;
    QSet<xcb_keycode_t> m_keysDown;
};

} // namespace pastimo
