#include "UserInput.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace userInput {

namespace {

// The longest a stamp waits for the X server's answer (a machine with every core busy answers
// late; the server answers at once when it is idle).
constexpr int ServerPatienceMs = 10000;

xcb_connection_t *x11Connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// How many stamped steps are under way (a click can open a modal window whose keys are stamped
// steps of their own).
int g_stampedSteps = 0;

// Reads the X server's time as the program hears it: an empty change of a property of one of
// the program's windows comes back as a property notice with the server's time, which the
// program takes as its latest time when it handles the notice, as it takes a key's or a click's.
// The notices come in the order of the changes, so each answers the oldest reading waiting (a
// reading can start while another waits: a step the event loop runs meanwhile can type a key).
class ServerClock : public QAbstractNativeEventFilter
{
public:
    static ServerClock &instance()
    {
        static ServerClock clock;
        return clock;
    }

    // The server's time now, once the program has heard it; 0 when the server did not answer.
    xcb_timestamp_t now(xcb_connection_t *connection, xcb_window_t window)
    {
        if (m_marker == XCB_ATOM_NONE) {
            m_marker = atomNamed(connection, "_PASTIMO_USER_INPUT");
            qApp->installNativeEventFilter(this);
        }
        QEventLoop loop;
        Reading reading { window, 0, &loop };
        m_waiting.append(&reading);
        xcb_change_property(
            connection, XCB_PROP_MODE_APPEND, window, m_marker, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(connection);
        QTimer::singleShot(ServerPatienceMs, &loop, &QEventLoop::quit);
        // Only the program's own events run meanwhile (its property notices among them), as
        // they would before a user's input reached it.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_waiting.removeOne(&reading);
        return reading.time;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom != m_marker)
            return false;
        for (Reading *reading : std::as_const(m_waiting)) {
            if (reading->time != 0 || reading->window != change->window)
                continue;
            reading->time = change->time;
            // The program handles the notice after this filter, and takes its time then; the
            // wait ends at the next turn of its loop, after that.
            QTimer::singleShot(0, reading->loop, &QEventLoop::quit);
            break;
        }
        return false;
    }

private:
    struct Reading
    {
        xcb_window_t window;
        xcb_timestamp_t time;
        QEventLoop *loop;
    };
    xcb_atom_t m_marker = XCB_ATOM_NONE;
    QList<Reading *> m_waiting;
};

// The window the program keeps its user time on: the one its top-level window names in
// _NET_WM_USER_TIME_WINDOW, else the top-level window itself.
xcb_window_t userTimeWindow(xcb_connection_t *connection, xcb_window_t window)
{
    static const xcb_atom_t named = atomNamed(connection, "_NET_WM_USER_TIME_WINDOW");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, named, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t found = window;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        found = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return found;
}

// Stamps an input for a window as the X server stamps a user's: the program's latest time is
// the server's time now, and the window tells the window manager it has just been used.
void stamp(QWidget *target)
{
    xcb_connection_t *connection = x11Connection();
    QWidget *window = target ? target->window() : QApplication::activeWindow();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const QPointer<QWidget> kept(window);
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_timestamp_t time = ServerClock::instance().now(connection, id);
    if (time == 0) {
        qWarning("The X server did not tell its time within %d ms", ServerPatienceMs);
        return;
    }
    if (!kept)
        return;
    static const xcb_atom_t userTime = atomNamed(connection, "_NET_WM_USER_TIME");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, userTimeWindow(connection, id), userTime,
        XCB_ATOM_CARDINAL, 32, 1, &time);
    xcb_flush(connection);
}

// Runs a step of input stamped for the widget it goes to.
template <typename Step> void stamped(QWidget *target, Step step)
{
    stamp(target);
    ++g_stampedSteps;
    step();
    --g_stampedSteps;
}

QWidget *widgetOf(QWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// Reports keys and clicks that reach the program unstamped.
class UnstampedInputReport : public QObject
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
        if (!event->spontaneous() || g_stampedSteps > 0 || event == m_reported)
            return false;
        m_reported = event;
        qWarning("A key or click reached the program without the X server's time: a journey "
                 "sends its input through the steps of UserInput.h");
        return false;
    }

private:
    const QEvent *m_reported = nullptr;
};

} // namespace

void mouseClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    stamped(widget, [&] { QTest::mouseClick(widget, button, modifiers, pos); });
}

void mouseDClick(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    stamped(widget, [&] { QTest::mouseDClick(widget, button, modifiers, pos); });
}

void mouseRelease(
    QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    stamped(widget, [&] { QTest::mouseRelease(widget, button, modifiers, pos); });
}

void mousePress(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    stamped(widgetOf(window), [&] { QTest::mousePress(window, button, modifiers, pos); });
}

void mouseRelease(
    QWindow *window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    stamped(widgetOf(window), [&] { QTest::mouseRelease(window, button, modifiers, pos); });
}

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widget, [&] { QTest::keyClick(widget, key, modifiers); });
}

void keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers)
{
    stamped(widget, [&] { QTest::keyClick(widget, key, modifiers); });
}

void keyClicks(QWidget *widget, const QString &keys)
{
    // One key at a time, each with its own time, as a user types them.
    for (const QChar c : keys)
        keyClick(widget, c.toLatin1());
}

void keyPress(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widget, [&] { QTest::keyPress(widget, key, modifiers); });
}

void keyRelease(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widget, [&] { QTest::keyRelease(widget, key, modifiers); });
}

void keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widgetOf(window), [&] { QTest::keyClick(window, key, modifiers); });
}

void keyPress(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widgetOf(window), [&] { QTest::keyPress(window, key, modifiers); });
}

void keyRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    stamped(widgetOf(window), [&] { QTest::keyRelease(window, key, modifiers); });
}

void sendKeyClick(QWidget *widget, Qt::Key key, const QString &text)
{
    stamped(widget, [&] { QTest::sendKeyEvent(QTest::Click, widget, key, text, Qt::NoModifier); });
}

void asUserAction(QWidget *target, const std::function<void()> &step)
{
    stamped(target, step);
}

quint32 userTimeOf(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return 0;
    static const xcb_atom_t userTime = atomNamed(connection, "_NET_WM_USER_TIME");
    const xcb_window_t holder = userTimeWindow(connection, xcb_window_t(window->winId()));
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, holder, userTime, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    quint32 time = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        time = *static_cast<const quint32 *>(xcb_get_property_value(reply));
    std::free(reply);
    return time;
}

void reportUnstampedInput()
{
    if (!x11Connection())
        return;
    if (qApp->findChild<UnstampedInputReport *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new UnstampedInputReport(qApp));
}

} // namespace userInput

#include "UserInput.moc"
