#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QMenu;
class QWidget;

namespace pastimo {

// The hand-overs of the keyboard that the program's own steps announce, and what becomes of a key
// typed during one. A hand-over is a step that takes the user to another window: a window loading
// or unloading, a modal window opening or closing, a menu's opening step, a button shown down by
// its key and clicked a moment later. Keys typed during it are for the window the user is taken
// to, not for the one that has the focus while it runs.
//
// A hand-over is under way:
// - from the start of an announced step (hold) until the step ends (release), where it shows no
//   window that takes the focus meanwhile;
// - from a window that takes the focus being shown during an announced step until that window has
//   the focus (a window that closes before then ends it, and the keys that waited for it are
//   dropped, as the X server drops keys for a window that is gone);
// - from a window being hidden during an announced step (a modal window closing, an activity
//   unloading) until a window of the program has the focus again;
// - while a menu's opening step runs and the menu is not up yet.
// At any other time keys go straight on. A hand-over that has made no progress (no step began or
// ended, no window was shown or hidden, no key went on) for BoundMs ends; keys that no window can
// take then are dropped. The watch works on every platform; only the X11 connection's key layer
// (KeyboardFocus) holds keys by it.
class KeyHolds : public QObject
{
public:
    static KeyHolds &instance();

    // Announces a step that hands the keyboard over; returns its number for release().
    int hold();
    void release(int hold);
    // Holds for as long as it lives: every way out of the step releases it.
    class Wait
    {
    public:
        Wait();
        ~Wait();
        Wait(const Wait &) = delete;
        Wait &operator=(const Wait &) = delete;

    private:
        int m_hold;
    };

    enum class Verdict {
        GoOn, // no hand-over is under way: the key goes on
        Wait, // a hand-over is under way: the key waits
        Drop, // the window the key waited for is gone, or none took the keys in time
    };
    // What becomes of a key typed now. `queued`: the key waits already and needs a window of the
    // program that takes keys to go to; a key that comes in with nothing before it goes on to
    // whatever window the window system gives it.
    Verdict verdict(bool queued);
    // The window that has the focus and takes keys now: the program's active window, shown, not
    // blocked by a modal window, and the one the window system gives the keys (or the popup that
    // holds them); null while none does.
    static QWidget *takingKeys();
    // Whether a hand-over is under way now (no key needs to be typed to ask).
    bool handOverUnderWay();
    // Whether an announced step runs now (whether or not it has shown its window yet).
    bool stepRuns() const { return !m_holds.isEmpty(); }
    // Whether the program is about to give the focus to a window of its own: a step runs that has
    // not shown a window yet, or a window it showed has not got the focus yet.
    bool windowOnItsWay();
    // Milliseconds until the bound, counted from the last progress of a hand-over (or of the keys
    // that wait for a window to take them).
    qint64 msUntilBound() const;
    // A key went on, or began to wait with none before it: the bound counts from it.
    void noteKey();
    // Called whenever a hand-over may have ended (a step ended, a window was shown or hidden, a
    // menu came up), so that waiting keys are looked at again.
    void setOnChange(std::function<void()> onChange);

    // The longest a hand-over waits without progress. A loaded machine maps a window and its
    // window manager gives it the focus within a few seconds; a window that has not got the focus
    // after this long never will.
    static constexpr int BoundMs = 30000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyHolds();
    void progress();
    void changed();
    void watchMenu(QMenu *menu);
    bool holdUnmet() const;
    // Ends every hand-over under way once it has reached its bound.
    void endOverdue();

    struct Hold
    {
        int id;
        // Whether it has shown a window that takes the focus (the keys then wait for that window).
        bool met;
    };
    QList<Hold> m_holds;
    int m_lastHold = 0;
    // The window shown last during a hand-over that has not got the focus yet.
    QPointer<QWidget> m_coming;
    // A window was hidden during a hand-over, and no window of the program has had the focus since.
    bool m_leaving = false;
    // The window that was coming closed before it got the focus.
    bool m_comingClosed = false;
    // The menu whose opening step runs, before it is up.
    QPointer<QMenu> m_openingMenu;
    QDateTime m_lastProgress;
    std::function<void()> m_onChange;
};

} // namespace pastimo
