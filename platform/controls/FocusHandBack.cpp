#include "EventHandling.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace pastimo::events {

namespace {

// How many of the controls that last had the focus a window remembers.
constexpr qsizetype FocusHistoryLength = 16;

bool holds(const QWidget *panel, const QWidget *control)
{
    return control && (control == panel || panel->isAncestorOf(control));
}

// Whether a control of a window can have the focus back: shown, enabled, taking the focus, and
// not hidden behind a panel.
bool canTakeFocus(const QWidget *window, const QWidget *control)
{
    return control && control->window() == window && control->isVisibleTo(window)
        && control->isEnabled() && control->focusPolicy() != Qt::NoFocus
        && !coveredByPanel(control);
}

// The focus comes back to a window that has none: to the control that had it last and can take
// it now, else to the first control that Tab reaches.
void handFocusBack(QWidget *window)
{
    if (window->focusWidget())
        return; // the step gave it to a control of its own choice
    if (const WindowState *s = Binder::instance().findState(window)) {
        for (qsizetype i = s->focusHistory.size() - 1; i >= 0; --i) {
            QWidget *control = s->focusHistory.at(i);
            if (canTakeFocus(window, control)) {
                giveFocus(control);
                return;
            }
        }
    }
    for (QWidget *c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain()) {
        if (canTakeFocus(window, c) && (c->focusPolicy() & Qt::TabFocus)) {
            giveFocus(c);
            return;
        }
    }
}

// The one place where a panel laid over a window (a preview, an options panel, a report) hands
// the focus back when it is hidden: every window has it, whatever hides the panel (its button, a
// key, a click, a step of the window). A window remembers which controls had the focus; a panel
// hidden while the focus is in it, or just taken out of it (releaseFocus), lets go of the focus
// without passing it to a neighbour, and once the step that hid it is over the control that had
// it before has it back, unless the step gave it to another control itself.
class FocusHandBack : public QObject
{
public:
    FocusHandBack()
    {
        // A program without widgets (the logic's tests) has no focus to follow.
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
            connect(app, &QApplication::focusChanged, this,
                [](QWidget *old, QWidget *now) { remember(old, now); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType())
            hidden(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void remember(QWidget *old, QWidget *now)
    {
        if (!now || qobject_cast<QMenuBar *>(now) || now->window()->windowType() == Qt::Popup)
            return;
        QList<QPointer<QWidget>> &history = Binder::instance().state(now->window()).focusHistory;
        history.removeIf([now](const QPointer<QWidget> &c) { return !c || c == now; });
        // A control that lost the focus only because it was turned off or hidden (Qt passes the
        // focus on to the next control then) keeps its claim: it is the one that had the focus,
        // and has it back first when it can take it again.
        const bool pushedOff = old && !history.isEmpty() && history.last() == old
            && (!old->isEnabled() || !old->isVisible());
        history.insert(pushedOff ? history.size() - 1 : history.size(), now);
        if (history.size() > FocusHistoryLength)
            history.removeFirst();
    }

    static void hidden(QWidget *panel)
    {
        if (panel->isWindow())
            return;
        QWidget *window = panel->window();
        // Hidden with its window: the window closes, and its focus goes with it. A menu or a
        // list that pops up keeps its own focus.
        if (!window->isVisible() || window->windowType() == Qt::Popup)
            return;
        if (QWidget *focused = window->focusWidget()) {
            if (!holds(panel, focused))
                return;
            // Qt would pass the focus on to the next control at once, running its focus
            // handling.
            focused->clearFocus();
        } else {
            const WindowState *s = Binder::instance().findState(window);
            if (!s || s->focusHistory.isEmpty() || !holds(panel, s->focusHistory.last()))
                return;
        }
        QPointer<QWidget> alive(window);
        later(window, [alive] {
            if (alive)
                handFocusBack(alive);
        });
    }
};

} // namespace

void installFocusHandBack()
{
    static FocusHandBack *handBack = nullptr;
    if (!handBack) {
        handBack = new FocusHandBack;
        QCoreApplication::instance()->installEventFilter(handBack);
    }
}

} // namespace pastimo::events
