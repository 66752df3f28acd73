#include "UserInput.h"

#include "X11Windows.h"
#include "XTestInput.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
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
    xcb_get_input_focus_reply_t *focus
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    QWidget *window
        = focus && focus->focus != XCB_NONE ? QWidget::find(WId(focus->focus)) : nullptr;
    std::free(focus);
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
// popups and tooltips go past the window manager). The keyboard focus is on it: the window
// manager gives a window the focus when it takes it up, and a click focuses it first. A window
// that a modal window blocks takes no input of its own; the focus is then on the modal window.
// A popup takes the input through its grab while the focus stays on the window it came from.
// And the program has heard of that focus: the X server sends a user's input after the focus
// change before it, and the program handles it in that order.
QString unreachable(xcb_connection_t *connection, QWidget *window)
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
    QWidget *focused = keyboardFocusWindow(connection);
    if (pastWindowManager)
        return focused ? QString()
                       : QStringLiteral("the keyboard focus is on %1").arg(nameOf(focused));
    const QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != window && focused == modal;
    if (focused != window && !blocked)
        return QStringLiteral("the keyboard focus is on %1").arg(nameOf(focused));
    // (An open popup holds the input through its grab; the program has the popup for its focus
    // window then.)
    if (!QApplication::activePopupWidget()
        && QGuiApplication::focusWindow() != focused->windowHandle())
        return QStringLiteral("the program has not yet heard that %1 has the keyboard focus")
            .arg(nameOf(focused));
    return QString();
}

// Waits (on the event loop, with a bound) until a user's input could reach the window of
// `target`. Under X11 only; there is nothing to wait for headless. A window that does not come
// within the bound fails the test, saying why; the input is given all the same.
void reach(QWidget *target, Input input)
{
    xcb_connection_t *connection = x11::connection();
    QWidget *window = target ? target->window() : nullptr;
    if (!connection || !window)
        return;
    const QPointer<QWidget> kept(window);
    QString why = unreachable(connection, window);
    if (why.isEmpty())
        return;
    const bool arrived = QTest::qWaitFor(
        [&] {
            why = kept ? unreachable(connection, kept) : QStringLiteral("it is gone");
            return why.isEmpty();
        },
        ReachPatienceMs);
    if (!arrived)
        QTest::qFail(qPrintable(QStringLiteral("A %1 for %2 could not reach it as a user's does "
                                               "within %3 ms: %4")
                                    .arg(input == Input::Click ? QLatin1String("click")
                                                               : QLatin1String("key"),
                                        nameOf(kept), QString::number(ReachPatienceMs), why)),
            __FILE__, __LINE__);
}

// Runs a step of input once a user's input could reach the widget it goes to.
template <typename Step> void asUser(QWidget *target, Input input, Step step)
{
    reach(target, input);
    ++g_userSteps;
    step();
    --g_userSteps;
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

} // namespace

void mouseClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    asUser(widget, Input::Click, [&] { QTest::mouseClick(widget, button, modifiers, pos); });
}

void mouseDClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    asUser(widget, Input::Click, [&] { QTest::mouseDClick(widget, button, modifiers, pos); });
}

void mouseRelease(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    asUser(widget, Input::Click, [&] { QTest::mouseRelease(widget, button, modifiers, pos); });
}

void mousePress(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    asUser(
        widgetOf(window), Input::Click, [&] { QTest::mousePress(window, button, modifiers, pos); });
}

void mouseRelease(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    asUser(widgetOf(window), Input::Click,
        [&] { QTest::mouseRelease(window, button, modifiers, pos); });
}

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widget, Input::Key, [&] { QTest::keyClick(widget, key, modifiers); });
}

void keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers)
{
    asUser(widget, Input::Key, [&] { QTest::keyClick(widget, key, modifiers); });
}

void keyClicks(QWidget *widget, const QString &keys)
{
    // One key at a time, each with its own time, as a user types them.
    for (const QChar c : keys)
        keyClick(widget, c.toLatin1());
}

void keyPress(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widget, Input::Key, [&] { QTest::keyPress(widget, key, modifiers); });
}

void keyRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widget, Input::Key, [&] { QTest::keyRelease(widget, key, modifiers); });
}

void keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widgetOf(window), Input::Key, [&] { QTest::keyClick(window, key, modifiers); });
}

void keyPress(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widgetOf(window), Input::Key, [&] { QTest::keyPress(window, key, modifiers); });
}

void keyRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    asUser(widgetOf(window), Input::Key, [&] { QTest::keyRelease(window, key, modifiers); });
}

void sendKeyClick(QWidget *widget, Qt::Key key, const QString &text)
{
    asUser(widget, Input::Key,
        [&] { QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier); });
}

bool canTypeAhead()
{
    return xtest::available();
}

bool typeAhead(const QString &keys, const std::function<bool()> &state)
{
    // The keys are the user's while the program takes them in, whenever that is.
    ++g_userSteps;
    const QString unsent = xtest::typeKeys(keys);
    if (!unsent.isEmpty())
        QTest::qFail(
            qPrintable(QStringLiteral("The keys \"%1\" were not typed: %2").arg(keys, unsent)),
            __FILE__, __LINE__);
    const bool reached
        = unsent.isEmpty() && xtest::delivered() && QTest::qWaitFor(state, ReachPatienceMs);
    --g_userSteps;
    return reached;
}

void asUserAction(QWidget *target, const std::function<void()> &step)
{
    asUser(target, Input::Click, step);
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
