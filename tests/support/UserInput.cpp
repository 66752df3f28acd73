#include "UserInput.h"

#include "WindowBlocking.h"
#include "X11Windows.h"
#include "XTestInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <cstdlib>

#include <xcb/xcb.h>

namespace userInput {

namespace {

// The longest an input waits for its window to be where a user could reach it (a machine with
// every core busy shows a window late; an idle one shows it at once).
constexpr int ReachPatienceMs = 10000;

// How many steps of input are under way (a click can open a modal window whose keys are steps
// of their own).
int g_userSteps = 0;

enum class Input { Click, Key };

// The program's top-level window that has the X server's keyboard focus; null when none has.
QWidget *keyboardFocusWindow(xcb_connection_t *connection)
{
    const xcb_window_t focus = pastimo::x11::inputFocus(connection);
    QWidget *window = focus != XCB_NONE ? QWidget::find(WId(focus)) : nullptr;
    return window && window->isWindow() ? window : nullptr;
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("no window of the program");
    const QString name = w->objectName().isEmpty()
        ? QString::fromLatin1(w->metaObject()->className())
        : w->objectName();
    return w->isVisible() ? name : name + QStringLiteral(" (hidden)");
}

// What still keeps a user's input from `window` (a top-level window) under X11, as the X server
// and the program see it now; empty when a user's key or click would reach it.
//
// A user clicks what the screen shows, and types into the window with the keyboard focus. So the
// window is mapped and viewable, and the window manager has taken it up (its WM_STATE is Normal;
// popups and tooltips go past the window manager). A window that a modal window blocks takes no
// input at all. A click needs no more: the window manager gives the window it lands on the
// focus. A key goes where the keyboard focus is: the window manager gives a window the focus when
// it takes it up, and a click gives it as well. A popup takes the keys through its grab while the
// focus stays on the window it came from. And the program has heard of that focus: the X server
// sends a user's key after the focus change before it, and the program handles them in that
// order.
QString unreachable(xcb_connection_t *connection, QWidget *window, Input input)
{
    if (!window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
        return QStringLiteral("it is not shown");
    const auto id = xcb_window_t(window->internalWinId());
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    const bool pastWindowManager = attributes && attributes->override_redirect;
    std::free(attributes);
    if (!viewable)
        return QStringLiteral("the X server does not show it yet");
    if (!pastWindowManager && x11::windowManagerState(connection, id) != x11::NormalState)
        return QStringLiteral("the window manager has not taken it up yet");
    if (const QWidget *modal = pastimo::blockingModal(window))
        return QStringLiteral("the modal window %1 blocks it").arg(nameOf(modal));
    if (input == Input::Click)
        return QString();
    QWidget *focused = keyboardFocusWindow(connection);
    if (pastWindowManager)
        return focused ? QString()
                       : QStringLiteral("the keyboard focus is on %1").arg(nameOf(focused));
    if (focused != window)
        return QStringLiteral("the keyboard focus is on %1").arg(nameOf(focused));
    // (An open popup holds the input through its grab; the program has the popup for its focus
    // window then.)
    if (!QApplication::activePopupWidget()
        && QGuiApplication::focusWindow() != focused->windowHandle())
        return QStringLiteral("the program has not yet heard that %1 has the keyboard focus")
            .arg(nameOf(focused));
    return QString();
}

// What keeps a user's input from the window of `target` now; empty when nothing does. Headless,
// where no window system stands between the input and the window, only its hiding or a modal
// window can.
QString outOfReach(QWidget *target, Input input)
{
    QWidget *window = target->window();
    if (xcb_connection_t *connection = x11::connection())
        return unreachable(connection, window, input);
    if (!window->isVisible())
        return QStringLiteral("it is not shown");
    if (const QWidget *modal = pastimo::blockingModal(window))
        return QStringLiteral("the modal window %1 blocks it").arg(nameOf(modal));
    return QString();
}

// Waits (on the event loop, with a bound) until a user's input could reach the window of
// `target` (headless, where nothing the window system does can change it, it is read at once). What
// still keeps it from the window when the bound has passed; empty when nothing does.
QString awaitReach(QWidget *target, Input input)
{
    const QPointer<QWidget> kept(target);
    QString why = outOfReach(target, input);
    if (why.isEmpty() || !x11::connection())
        return why;
    (void)QTest::qWaitFor(
        [&] {
            why = kept ? outOfReach(kept, input) : QStringLiteral("it is gone");
            return why.isEmpty();
        },
        ReachPatienceMs);
    return why;
}

// Whether a user's input could reach the window of `target`, once it could (waiting as
// awaitReach does); why not, when the window cannot be reached: the step is not one a user can
// take, and it gives no input.
Outcome reach(QWidget *target, Input input)
{
    if (!target)
        return {};
    const QString why = awaitReach(target, input);
    if (why.isEmpty())
        return {};
    return { QStringLiteral("A %1 for %2 could not reach it as a user's does%3: %4")
                 .arg(input == Input::Click ? QLatin1String("click") : QLatin1String("key"),
                     nameOf(target->window()),
                     x11::connection() ? QStringLiteral(" within %1 ms").arg(ReachPatienceMs)
                                       : QString(),
                     why) };
}

// Runs a step of input once a user's input could reach the widget it goes to; why not when it
// could not (the step did not run then).
template <typename Step> Outcome asUser(QWidget *target, Input input, Step step)
{
    if (Outcome reached = reach(target, input); !reached)
        return reached;
    ++g_userSteps;
    step();
    --g_userSteps;
    return {};
}

QWidget *widgetOf(QWindow *window)
{
    // (Asked only of a window that has its platform window: asking any other would make one.)
    return window && window->handle() ? QWidget::find(window->winId()) : nullptr;
}

// Reports keys and clicks that reach the program past the steps below.
class StrayInputReport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        // The program's own queued keystrokes are not input; a key or click is seen once for
        // every widget it is offered to, and reported once (its release with it).
        if (!event->spontaneous() || g_userSteps > 0 || event == m_reported)
            return false;
        m_reported = event;
        qWarning("A key or click reached the program past the steps of UserInput.h, which give "
                 "input only to a window a user could reach");
        return false;
    }

private:
    const QEvent *m_reported = nullptr;
};

// The presses and releases of the mouse that the program takes in while it watches, each seen
// once (as it comes to a window), and where the first press came to when that was not the
// widget it was meant for (or a part of it), nor a popup (which takes every press while it is
// open).
class MouseWatch : public QObject
{
public:
    explicit MouseWatch(const QWidget *meantFor)
        : m_meantFor(meantFor)
    {
        qApp->installEventFilter(this);
    }
    int presses = 0;
    int releases = 0;
    QString strayPress;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!event->spontaneous() || !receiver->isWindowType())
            return false;
        if (event->type() == QEvent::MouseButtonPress && presses++ == 0) {
            QWidget *landed = widgetOf(static_cast<QWindow *>(receiver));
            if (landed && landed->windowType() == Qt::Popup)
                return false;
            if (!m_meantFor || landed != m_meantFor->window()) {
                strayPress = nameOf(landed);
                return false;
            }
            // The widget under the press in its window, as the program finds it.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            const QWidget *hit = landed->childAt(at);
            if (!hit)
                hit = landed;
            if (hit != m_meantFor && !m_meantFor->isAncestorOf(hit))
                strayPress = QStringLiteral("%1 in %2 at %3,%4")
                                 .arg(nameOf(hit), nameOf(landed))
                                 .arg(at.x())
                                 .arg(at.y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            ++releases;
        }
        return false;
    }

private:
    QPointer<const QWidget> m_meantFor;
};

// Where and when the last click through the X server was.
struct LastClick
{
    QPoint at;
    Qt::MouseButton button = Qt::NoButton;
    QElapsedTimer since;
};
LastClick g_lastClick;

// A point of a top-level window (in its own coordinates) on the screen, where the X server shows
// it now: the program may not have heard yet where the window manager has put the window.
QPoint onScreen(QWidget *window, QPoint local)
{
    xcb_connection_t *connection = x11::connection();
    const QPoint pixel = (QPointF(local) * window->devicePixelRatioF()).toPoint();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(connection,
        xcb_translate_coordinates(connection, xcb_window_t(window->internalWinId()), root,
            std::int16_t(pixel.x()), std::int16_t(pixel.y())),
        nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : window->mapToGlobal(local);
    std::free(reply);
    return at;
}

// Whether `ancestor` is `window` or holds it (a window manager's frame holds the window).
bool holds(xcb_connection_t *connection, xcb_window_t ancestor, xcb_window_t window)
{
    for (xcb_window_t at = window; at != XCB_NONE;) {
        if (at == ancestor)
            return true;
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(connection, xcb_query_tree(connection, at), nullptr);
        const xcb_window_t parent = tree && tree->parent != tree->root ? tree->parent : XCB_NONE;
        std::free(tree);
        at = parent;
    }
    return false;
}

// Whether the pointer rests on a top-level window at a point of it (in its own coordinates), as
// the X server has it now, with no other window over that point: a window manager that places,
// raises or stacks a window late has done so by then.
bool pointerRestsOn(QWidget *window, QPoint local)
{
    xcb_connection_t *connection = x11::connection();
    const auto id = xcb_window_t(window->internalWinId());
    const QPoint pixel = (QPointF(local) * window->devicePixelRatioF()).toPoint();
    xcb_query_pointer_reply_t *in
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, id), nullptr);
    const bool there = in && in->same_screen && in->win_x == pixel.x() && in->win_y == pixel.y();
    const xcb_window_t root = in ? in->root : xcb_window_t(XCB_NONE);
    std::free(in);
    if (!there)
        return false;
    xcb_query_pointer_reply_t *top
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    const xcb_window_t under = top ? top->child : xcb_window_t(XCB_NONE);
    std::free(top);
    return under != XCB_NONE && holds(connection, under, id);
}

// Whether the program has caught up with the size the X server gives a top-level window: a
// window the window manager has just taken up can be told its size late, and lays its widgets
// out again once it is.
bool sizeHeard(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_window_t(window->internalWinId())), nullptr);
    const QSize shown = geometry ? QSize(geometry->width, geometry->height) : QSize();
    std::free(geometry);
    return shown == (QSizeF(window->size()) * window->devicePixelRatioF()).toSize();
}

// A click, or two for a double click, on a widget of a window that a click could reach, through
// the X server as the mouse gives it: the pointer moves to the point (QTest's default: the
// widget's centre) and comes to rest there, the button goes down and up. The window manager
// takes it as a user's click: it raises the window and gives it the focus. Waits (on the event
// loop, with a bound) until the program has taken the presses and releases in; says why when
// one does not come, or comes to another widget (a window lies over the point, or the widget
// moved under the pointer).
Outcome clickThroughServer(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
    QPoint pos, int clicks)
{
    QPoint local = pos.isNull() ? widget->rect().center() : pos;
    // Two clicks at one spot within the double-click time make a double click; clicks of
    // separate steps are single ones, as QTest's are: a click that would make one lands a
    // double-click distance beside the one before.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const int apart = hints->mouseDoubleClickDistance() + 1;
    if (g_lastClick.since.isValid() && g_lastClick.button == button
        && g_lastClick.since.elapsed() <= hints->mouseDoubleClickInterval()) {
        const QPoint last = widget->mapFromGlobal(g_lastClick.at);
        const QPoint delta = local - last;
        if (qAbs(delta.x()) < apart && qAbs(delta.y()) < apart)
            local.rx() = last.x() + apart < widget->width() ? last.x() + apart : last.x() - apart;
    }
    const QPointer<QWidget> target(widget);
    const QPointer<QWidget> window(widget->window());
    MouseWatch watch(widget);
    ++g_userSteps;
    // The pointer comes to rest on the point first, where the X server shows it: what it leaves
    // (a tool tip) goes before the button comes, and a window that the window manager still
    // places, stacks or sizes is where and as the user sees it by then. The point is found
    // again each time, as the window lays its widgets out anew.
    QPoint inWindow;
    const QString gone = QStringLiteral("it is gone");
    const auto notResting = [&]() -> QString {
        if (!target || !window)
            return gone;
        inWindow = target->mapTo(window, local);
        xtest::movePointer(onScreen(window, inWindow));
        (void)xtest::delivered();
        if (!target || !window)
            return gone;
        if (inWindow != target->mapTo(window, local))
            return QStringLiteral("its widgets were laid out anew");
        if (!sizeHeard(window))
            return QStringLiteral("the program has not heard its size from the X server");
        if (!pointerRestsOn(window, inWindow))
            return QStringLiteral("another window lies over the point");
        return {};
    };
    QString why;
    (void)QTest::qWaitFor(
        [&] {
            why = notResting();
            return why.isEmpty() || why == gone;
        },
        ReachPatienceMs);
    if (!why.isEmpty()) {
        --g_userSteps;
        return { QStringLiteral("The pointer could not rest on %1 within %2 ms: %3 (%4)")
                     .arg(nameOf(window))
                     .arg(ReachPatienceMs)
                     .arg(why, focusReport()) };
    }
    const QPoint global = target->mapToGlobal(local);
    xtest::pressModifiers(modifiers);
    for (int i = 0; i < clicks; ++i) {
        xtest::pressButton(button);
        xtest::releaseButton(button);
    }
    xtest::releaseModifiers(modifiers);
    const bool arrived = QTest::qWaitFor(
        [&] { return watch.presses >= clicks && watch.releases >= clicks; }, ReachPatienceMs);
    --g_userSteps;
    g_lastClick = { global, button, {} };
    g_lastClick.since.start();
    const QString where
        = QStringLiteral("%1 at %2,%3").arg(nameOf(window)).arg(global.x()).arg(global.y());
    if (!arrived)
        return { QStringLiteral("A click on %1 did not come to the program within %2 ms (%3)")
                     .arg(where)
                     .arg(ReachPatienceMs)
                     .arg(focusReport()) };
    if (!watch.strayPress.isEmpty())
        return { QStringLiteral("A click on %1 came to %2: a window lies over it, or the widget "
                                "moved under the pointer")
                     .arg(where, watch.strayPress) };
    return {};
}

} // namespace

Outcome mouseClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    if (xtest::available()) {
        if (Outcome reached = reach(widget, Input::Click); !reached)
            return reached;
        return clickThroughServer(widget, button, modifiers, pos, 1);
    }
    return asUser(widget, Input::Click, [&] { QTest::mouseClick(widget, button, modifiers, pos); });
}

Outcome mouseDClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    if (xtest::available()) {
        if (Outcome reached = reach(widget, Input::Click); !reached)
            return reached;
        return clickThroughServer(widget, button, modifiers, pos, 2);
    }
    return asUser(
        widget, Input::Click, [&] { QTest::mouseDClick(widget, button, modifiers, pos); });
}

Outcome mouseRelease(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    return asUser(
        widget, Input::Click, [&] { QTest::mouseRelease(widget, button, modifiers, pos); });
}

Outcome mousePress(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    return asUser(
        widgetOf(window), Input::Click, [&] { QTest::mousePress(window, button, modifiers, pos); });
}

Outcome mouseRelease(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    return asUser(widgetOf(window), Input::Click,
        [&] { QTest::mouseRelease(window, button, modifiers, pos); });
}

Outcome keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widget, Input::Key, [&] { QTest::keyClick(widget, key, modifiers); });
}

Outcome keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widget, Input::Key, [&] { QTest::keyClick(widget, key, modifiers); });
}

Outcome keyClicks(QWidget *widget, const QString &keys)
{
    for (const QChar c : keys)
        if (Outcome typed
            = asUser(widget, Input::Key, [&] { QTest::keyClick(widget, c.toLatin1()); });
            !typed)
            return typed;
    return {};
}

Outcome keyPress(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widget, Input::Key, [&] { QTest::keyPress(widget, key, modifiers); });
}

Outcome keyRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widget, Input::Key, [&] { QTest::keyRelease(widget, key, modifiers); });
}

Outcome keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widgetOf(window), Input::Key, [&] { QTest::keyClick(window, key, modifiers); });
}

Outcome keyPress(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widgetOf(window), Input::Key, [&] { QTest::keyPress(window, key, modifiers); });
}

Outcome keyRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return asUser(widgetOf(window), Input::Key, [&] { QTest::keyRelease(window, key, modifiers); });
}

Outcome sendKeyClick(QWidget *widget, Qt::Key key, const QString &text)
{
    return asUser(widget, Input::Key,
        [&] { QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier); });
}

bool canTypeAhead()
{
    return xtest::available();
}

Outcome typeAhead(const QString &keys, const std::function<bool()> &state)
{
    // The keys are the user's while the program takes them in, whenever that is.
    ++g_userSteps;
    Outcome outcome;
    if (const QString unsent = xtest::typeKeys(keys); !unsent.isEmpty())
        outcome.why = QStringLiteral("The keys \"%1\" were not typed: %2").arg(keys, unsent);
    else if (!xtest::delivered())
        outcome.why = QStringLiteral("The keys \"%1\" did not come to the program in time (%2)")
                          .arg(keys, focusReport());
    else if (!QTest::qWaitFor(state, ReachPatienceMs))
        outcome.why = QStringLiteral("What the keys \"%1\" lead to did not come within %2 ms")
                          .arg(keys)
                          .arg(ReachPatienceMs);
    --g_userSteps;
    return outcome;
}

QString keyNames(const QString &text)
{
    QStringList names;
    for (const QChar c : text) {
        if (c == u' ')
            names << QStringLiteral("Space");
        else if (c.isLower())
            names << QString(c.toUpper());
        else if (c.isUpper())
            names << QStringLiteral("Shift+") + c;
        else
            names << QString(c);
    }
    return names.join(u' ');
}

Outcome asUserAction(QWidget *target, const std::function<void()> &step)
{
    return asUser(target, Input::Key, step);
}

QString awaitKeys(QWidget *target)
{
    return awaitReach(target, Input::Key);
}

QString focusReport()
{
    QString report = QStringLiteral("active: %1; focus window: %2")
                         .arg(nameOf(QApplication::activeWindow()),
                             nameOf(widgetOf(QGuiApplication::focusWindow())));
    if (xcb_connection_t *connection = x11::connection())
        report
            += QStringLiteral("; keyboard focus: %1").arg(nameOf(keyboardFocusWindow(connection)));
    return report;
}

void reportStrayInput()
{
    if (!x11::connection())
        return;
    if (qApp->findChild<StrayInputReport *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new StrayInputReport(qApp));
}

} // namespace userInput

#include "UserInput.moc"
