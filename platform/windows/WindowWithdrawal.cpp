#include "WindowWithdrawal.h"

#include "WindowManagerWait.h"
#include "X11Windows.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include <xcb/xcb.h>

namespace pastimo {

namespace {

// The longest a showing or a hiding waits for the window manager.
constexpr int WindowManagerPatienceMs = 2000;
using x11::existingAtom;
using x11::Property;

// What the window manager tells the program, as the X server reports it: the answers to the
// questions the program asks it in its turn, and the changes of the windows' WM_STATE. Watches
// the program's X11 connection as long as the application lives.
//
// A question asks the window manager for the frame extents of a small window made for it and
// never shown (EWMH's _NET_REQUEST_FRAME_EXTENTS, which a window manager answers for a window it
// does not manage by setting the window's _NET_FRAME_EXTENTS). The window manager deals with
// the program's requests in the order they were made, so its answer to a question comes after
// everything it did for what the program asked before the question, and answers the questions
// asked before it as well (also one it let pass).
class WindowManagerReports : public QObject, public QAbstractNativeEventFilter
{
public:
    // The reports of the program's X11 connection; null where there is none.
    static WindowManagerReports *instance()
    {
        static QPointer<WindowManagerReports> reports;
        xcb_connection_t *connection = x11::connection();
        if (!connection)
            return nullptr;
        if (!reports || reports->m_connection != connection)
            reports = new WindowManagerReports(connection);
        return reports;
    }

    xcb_connection_t *connection() const { return m_connection; }
    xcb_atom_t wmState() const { return m_wmState; }

    // Asks the question; its number, or 0 when the window manager does not answer it.
    quint64 ask()
    {
        const xcb_atom_t supportedName = existingAtom(m_connection, "_NET_SUPPORTED");
        if (m_request == XCB_ATOM_NONE || m_extents == XCB_ATOM_NONE
            || supportedName == XCB_ATOM_NONE
            || !Property(m_connection, m_root, supportedName, 4096).values().contains(m_request))
            return 0;
        const xcb_window_t asking = xcb_generate_id(m_connection);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, asking, m_root, -1, -1, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = asking;
        message.type = m_request;
        xcb_send_event(m_connection, 0, m_root,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
        m_asking.insert(asking, ++m_asked);
        return m_asked;
    }
    bool answered(quint64 question) const { return question <= m_answered; }

    // Runs `step` once the question is answered, from the event loop, unless `context` is gone.
    void whenAnswered(quint64 question, QObject *context, std::function<void()> step)
    {
        m_waiting.append({ question, context, std::move(step) });
    }

    // The event loops of the waits under way: each is woken by every answer and every change of
    // a WM_STATE, and looks again at what it waits for.
    void addWait(QEventLoop *loop) { m_waits.append(loop); }
    void removeWait(QEventLoop *loop) { m_waits.removeOne(loop); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom == m_extents && change->state == XCB_PROPERTY_NEW_VALUE
            && m_asking.contains(change->window))
            takeAnswer(m_asking.value(change->window));
        else if (change->atom == m_wmState)
            wakeWaits();
        // The program's own handling of the event goes on as ever.
        return false;
    }

private:
    explicit WindowManagerReports(xcb_connection_t *connection)
        : QObject(qApp)
        , m_connection(connection)
        , m_request(existingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        , m_extents(existingAtom(connection, "_NET_FRAME_EXTENTS"))
        , m_wmState(existingAtom(connection, "WM_STATE"))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_root = screen ? screen->root : xcb_window_t(XCB_NONE);
        qApp->installNativeEventFilter(this);
    }

    // The answer to a question: it and every question before it are answered, and their
    // windows are no longer needed.
    void takeAnswer(quint64 question)
    {
        m_answered = std::max(m_answered, question);
        for (auto it = m_asking.begin(); it != m_asking.end();) {
            if (it.value() <= m_answered) {
                xcb_destroy_window(m_connection, it.key());
                it = m_asking.erase(it);
            } else {
                ++it;
            }
        }
        xcb_flush(m_connection);
        QList<Waiting> waiting;
        std::swap(waiting, m_waiting);
        for (Waiting &w : waiting) {
            if (!answered(w.question)) {
                m_waiting.append(std::move(w));
                continue;
            }
            // Run from the event loop: the window manager's reports are being handled now.
            if (w.context)
                QMetaObject::invokeMethod(w.context, std::move(w.step), Qt::QueuedConnection);
        }
        wakeWaits();
    }

    void wakeWaits()
    {
        for (QEventLoop *loop : std::as_const(m_waits))
            loop->quit();
    }

    struct Waiting
    {
        quint64 question;
        QPointer<QObject> context;
        std::function<void()> step;
    };

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_request;
    xcb_atom_t m_extents;
    xcb_atom_t m_wmState;
    quint64 m_asked = 0;
    quint64 m_answered = 0;
    // The windows of the questions not yet answered, with their numbers.
    QHash<xcb_window_t, quint64> m_asking;
    QList<Waiting> m_waiting;
    QList<QEventLoop *> m_waits;
};

// Whether the window manager still holds the window: its WM_STATE is there and not Withdrawn.
bool stillHeld(xcb_connection_t *connection, xcb_window_t window)
{
    const std::int64_t state = x11::windowManagerState(connection, window);
    return state >= 0 && state != x11::WithdrawnState;
}

// Runs the event loop for the window manager's answers, the user's input held back, until
// `done` or the patience has run out. The steps that can show, hide or ask wait meanwhile
// (WindowManagerWait.h).
void waitForWindowManager(WindowManagerReports *reports, const std::function<bool()> &done)
{
    if (done())
        return;
    const WindowManagerWait waiting;
    const QDeadlineTimer deadline(WindowManagerPatienceMs);
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    reports->addWait(&loop);
    while (!done() && !deadline.hasExpired()) {
        patience.start(std::max(1, int(deadline.remainingTime())));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    reports->removeWait(&loop);
}

// The reports of the program's X11 connection where a window manager may hold `window` (it was
// put up on a display where one has set a WM_STATE); null otherwise.
WindowManagerReports *reportsOn(QWidget *window)
{
    WindowManagerReports *reports = WindowManagerReports::instance();
    if (!reports || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)
        || reports->wmState() == XCB_ATOM_NONE)
        return nullptr;
    return reports;
}

} // namespace

void awaitWithdrawal(QWidget *window)
{
    WindowManagerReports *reports = reportsOn(window);
    if (!reports)
        return;
    xcb_connection_t *connection = reports->connection();
    const auto id = xcb_window_t(window->winId());
    // Once the window manager has caught up with the hiding, it has let go of the window or is
    // letting go of it; until then a window it has not taken up yet looks let go of as well.
    const quint64 question = reports->ask();
    waitForWindowManager(reports, [&] {
        return (question == 0 || reports->answered(question)) && !stillHeld(connection, id);
    });
}

void awaitTakenUp(QWidget *window)
{
    WindowManagerReports *reports = reportsOn(window);
    if (!reports)
        return;
    const auto id = xcb_window_t(window->winId());
    if (stillHeld(reports->connection(), id))
        return;
    // Once the window manager has caught up with the showing, it has taken the window up.
    const quint64 question = reports->ask();
    if (question != 0)
        waitForWindowManager(reports, [&] { return reports->answered(question); });
}

bool askWindowManagerTurn(QObject *context, std::function<void()> answered)
{
    WindowManagerReports *reports = WindowManagerReports::instance();
    const quint64 question = reports ? reports->ask() : 0;
    if (question == 0)
        return false;
    reports->whenAnswered(question, context, std::move(answered));
    return true;
}

} // namespace pastimo
