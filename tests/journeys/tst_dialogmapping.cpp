// Every dialog and window of the program comes to the screen whole: its native window is made at
// the size and place it is shown at, it is given no other size before the window manager takes it
// up and maps it, and it keeps that size, so the program lays its widgets out once and a click
// aims where the user sees a control. Under X11 the sizes and places are the X server's, read on a
// connection of the test's own (where a window was made, each place and size it was given until
// the window manager took it up, where it settles once the window manager is done with it), with
// every core of the machine kept busy twice over while the windows open; headless they are Qt's
// own windows'.
#include "FakeSpellingEngine.h"
#include "Journey.h"
#include "JourneyFixture.h"
#include "PrintDocument.h"
#include "QtHost.h"
#include "SpellChecker.h"
#include "SpellingEngine.h"
#include "Startfrm.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"
#include "X11Windows.h"

#include <QApplication>
#include <QDir>
#include <QPlatformSurfaceEvent>
#include <QPrinter>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

using namespace journey;
using namespace pastimo;

namespace {

// The longest a window may take to come on the screen and settle there (the window manager of a
// machine with every core busy answers late).
constexpr int SettlePatienceMs = 10000;

// Keeps every core of the machine busy twice over while it lives, as the other programs of a
// loaded machine do: the program, the X server and the window manager then answer late, and
// whatever the program tells the X server in more than one step comes in more than one turn.
class BusyCores
{
public:
    BusyCores()
    {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < 2 * cores; ++i)
            m_loops.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) { }
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &loop : m_loops)
            loop.join();
    }
    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    std::atomic<bool> m_stop { false };
    std::vector<std::thread> m_loops;
};

// What the window system told of one top-level window, in order.
struct WindowReports
{
    std::optional<QRect> made; // where and how large it was made
    // Each place and size it was given while it was the program's alone, before the window
    // manager took it up.
    QList<QRect> given;
    bool takenUp = false; // the window manager has taken it up (and maps it then)

    // Where and how large it was when the window manager took it up to map it.
    std::optional<QRect> mapped() const
    {
        if (!takenUp || !made)
            return std::nullopt;
        return given.isEmpty() ? *made : given.constLast();
    }
};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The history for a report: "made at 0,0 100x30; given 274,310 100x30, 274,310 712x342; taken up
// to be mapped at 274,310 712x342".
QString historyText(const WindowReports &r)
{
    QStringList parts;
    parts << (r.made ? QStringLiteral("made at ") + rectText(*r.made)
                     : QStringLiteral("not seen made"));
    QStringList given;
    for (const QRect &rect : r.given)
        given << rectText(rect);
    if (!given.isEmpty())
        parts << QStringLiteral("given ") + given.join(QLatin1String(", "));
    const std::optional<QRect> mapped = r.mapped();
    parts << (mapped ? QStringLiteral("taken up to be mapped at ") + rectText(*mapped)
                     : QStringLiteral("not seen taken up"));
    return parts.join(QLatin1String("; "));
}

// The X server's reports on the windows made on its root window, read on a connection of the
// test's own: where and how large each was made, each place and size it was given until the
// window manager took it up (then it lays its frame around the window, and maps it).
class XReports
{
public:
    XReports()
        : m_watch(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_watch))
            return;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_watch, root(), XCB_CW_EVENT_MASK, &mask);
        roundTrip();
    }
    ~XReports() { xcb_disconnect(m_watch); }
    XReports(const XReports &) = delete;
    XReports &operator=(const XReports &) = delete;

    bool watching() const { return !xcb_connection_has_error(m_watch); }

    // What the X server has told of a window so far.
    WindowReports reportsOf(xcb_window_t window)
    {
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_watch)) {
            take(event);
            std::free(event);
        }
        return m_reports.value(window);
    }

private:
    void take(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            m_reports[e->window] = { QRect(e->x, e->y, e->width, e->height), {}, false };
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            // (A window's own reports reach the root's listeners while it is the root's child.)
            auto it = m_reports.find(e->window);
            if (e->event == root() && it != m_reports.end() && !it->takenUp)
                it->given << QRect(e->x, e->y, e->width, e->height);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
            auto it = m_reports.find(e->window);
            if (e->parent != root() && it != m_reports.end())
                it->takenUp = true;
            break;
        }
        default:
            break;
        }
    }
    // Every event the X server sent before the answer has come in by then.
    void roundTrip()
    {
        std::free(xcb_get_input_focus_reply(m_watch, xcb_get_input_focus(m_watch), nullptr));
    }
    xcb_window_t root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(m_watch)).data->root;
    }

    xcb_connection_t *m_watch;
    QHash<xcb_window_t, WindowReports> m_reports;
};

// Headless, Qt's own windows stand in for the X server: where and how large a window's native
// window was made, and where and how large it was as it was shown.
class QtReports : public QObject
{
public:
    QtReports() { qApp->installEventFilter(this); }

    WindowReports reportsOf(WId window) const { return m_reports.value(window); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!receiver->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(receiver);
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated) {
            m_reports[window->winId()] = { window->geometry(), {}, false };
        } else if (event->type() == QEvent::Show && window->handle()) {
            WindowReports &r = m_reports[window->winId()];
            if (!r.takenUp)
                r.given << window->geometry();
            r.takenUp = true;
        }
        return false;
    }

private:
    QHash<WId, WindowReports> m_reports;
};

// Where and how large a shown top-level window is once it has settled: under X11 as the X server
// has it (in the window manager's frame), once the window manager has taken it up and the program
// has heard its size; headless its own. Empty when it does not settle in time.
std::optional<QRect> settledGeometry(QWidget *window)
{
    if (headless()) {
        settle();
        return window->geometry();
    }
    xcb_connection_t *c = x11::connection();
    const auto id = xcb_window_t(window->internalWinId());
    // Where the window stands on the root window, and its size.
    const auto serverGeometry = [c, id]() -> std::optional<QRect> {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
        xcb_translate_coordinates_reply_t *at = g
            ? xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr)
            : nullptr;
        std::optional<QRect> rect;
        if (at)
            rect = QRect(at->dst_x, at->dst_y, g->width, g->height);
        std::free(at);
        std::free(g);
        return rect;
    };
    const auto takenUp = [&] {
        xcb_get_window_attributes_reply_t *a
            = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return viewable && x11::windowManagerState(c, id) == x11::NormalState;
    };
    if (!QTest::qWaitFor(takenUp, SettlePatienceMs) || !windowManagerCaughtUp())
        return std::nullopt;
    // The program has heard the size the X server gives the window.
    if (!QTest::qWaitFor(
            [&] {
                const std::optional<QRect> shown = serverGeometry();
                return shown && shown->size() == window->size();
            },
            SettlePatienceMs))
        return std::nullopt;
    return serverGeometry();
}

// Whether a shown window came whole: made at the place and size it is mapped at (unless
// `madeAtItsSize` is false), given no other size before it was mapped (the program hears of each),
// and mapped at the size it settles at. What went wrong, with the window's history; empty when
// nothing did.
QString wholeProblem(
    QWidget *window, const std::function<WindowReports(QWidget *)> &reportsOf, bool madeAtItsSize)
{
    const QString name = window->objectName().isEmpty()
        ? QString::fromLatin1(window->metaObject()->className())
        : window->objectName();
    const std::optional<QRect> settled = settledGeometry(window);
    if (!settled)
        return QStringLiteral("%1 did not settle on the screen").arg(name);
    const WindowReports r = reportsOf(window);
    const std::optional<QRect> mapped = r.mapped();
    QStringList faults;
    if (!r.made)
        faults << QStringLiteral("its making was not seen");
    else if (madeAtItsSize && r.made->size() != settled->size())
        faults << QStringLiteral("made at another size");
    for (const QRect &given : r.given)
        if (given.size() != settled->size()) {
            faults << QStringLiteral("given another size before it was mapped");
            break;
        }
    if (!mapped)
        faults << QStringLiteral("its mapping was not seen");
    else if (mapped->size() != settled->size())
        faults << QStringLiteral("mapped at another size");
    else if (madeAtItsSize && r.made && mapped->topLeft() != r.made->topLeft())
        faults << QStringLiteral("moved before it was mapped");
    if (faults.isEmpty())
        return {};
    return QStringLiteral("%1 %2 (%3), settles at %4")
        .arg(name, faults.join(QLatin1String(", ")), historyText(r), rectText(*settled));
}

// A dialog of the program and the way a user opens it (the host's dialogs as a window asks for
// them, with the main window as the window that asks).
struct DialogOpener
{
    const char *name;
    std::function<void(Program &)> open;
    // Whether its native window is made at the size it is shown at. The print dialog lists the
    // printers only in its own showing, after its native window is made: it is sized to them
    // before it is mapped, and placed again for that size.
    bool madeAtItsSize = true;
};

const DialogOpener DialogOpeners[] = {
    { "Options > Customize Toolbar",
        [](Program &p) { QVERIFY(chooseMenuItem(p.main, QStringLiteral("mORC"))); } },
    { "Utilities > Sound Information",
        [](Program &p) { QVERIFY(chooseMenuItem(p.main, QStringLiteral("mUSd"))); } },
    { "Utilities > Family Names Entry",
        [](Program &p) { QVERIFY(chooseMenuItem(p.main, QStringLiteral("mUF"))); } },
    { "Help > About", [](Program &p) { QVERIFY(chooseMenuItem(p.main, QStringLiteral("mHA"))); } },
    { "Daily Planner > Utilities > Restore",
        [](Program &p) {
            ChromeWindow *planner = openFromMain(p, ToolbarButtons::DailyPlanner);
            QVERIFY(planner);
            QVERIFY(chooseMenuItem(planner, QStringLiteral("mUR")));
        } },
    { "spelling check",
        [](Program &p) {
            SpellChecker checker(std::make_unique<FakeSpellingEngine>());
            checker.setDialogParent(p.main);
            checker.setText(QStringLiteral("teh"));
            checker.checkText();
        } },
    { "message box",
        [](Program &p) {
            QtHost().messageBox(
                { MsgIcon::Question, MsgButtons::YesNoCancel, 1, QStringLiteral("Exit"),
                    QStringLiteral("Do you wish to Exit Pastimo?") },
                p.main);
        } },
    { "input box",
        [](Program &p) {
            QtHost().inputBox(QStringLiteral("Enter the total number of Seconds (From 10 to 300) "
                                             "and click OK or press Enter."),
                QStringLiteral("Timer Options"), QStringLiteral("60"), { -1, -1 }, p.main);
        } },
    { "input box placed",
        [](Program &p) {
            QtHost().inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), {},
                { 2800, 1800 }, p.main);
        } },
    { "colour dialog", [](Program &p) { QtHost().chooseColor(Qt::blue, p.main); } },
    { "font dialog",
        [](Program &p) {
            QtHost().chooseFont({ QFont(QStringLiteral("Arial"), 12), Qt::black }, p.main);
        } },
    { "page setup",
        [](Program &p) {
            // Qt's page setup says so when the printer is the PDF one (no printer is set up).
            if (QPrinter(QPrinter::HighResolution).outputFormat() != QPrinter::NativeFormat)
                QTest::ignoreMessage(
                    QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
            QtHost().pageSetup(PrintDocument().pageLayout(), p.main);
        } },
    { "print dialog", [](Program &p) { QtHost().printOnPrinter(PrintDocument(), p.main); }, false },
    { "PDF file choice",
        [](Program &p) {
            QtHost().choosePdfFile(QDir::temp().filePath(QStringLiteral("Planner.pdf")), p.main);
        } },
};

// Runs `open`, which opens a modal dialog and returns once it has closed: `whileOpen` is given the
// dialog as soon as it is shown, and the dialog is then closed by its close box. False when no
// modal dialog opened.
bool withModalDialog(
    const std::function<void()> &open, const std::function<void(QWidget *)> &whileOpen)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        watch.stop();
        opened = true;
        whileOpen(dialog);
        if (dialog->isVisible())
            closeBox(dialog);
    });
    watch.start();
    open();
    watch.stop();
    settle();
    return opened;
}

// What the window system reports of the program's windows, for the checks above, under the load
// of a busy machine under X11, for as long as it lives.
class Watch
{
public:
    Watch()
    {
        if (headless()) {
            m_qt = std::make_unique<QtReports>();
            return;
        }
        m_x = std::make_unique<XReports>();
        m_busy = std::make_unique<BusyCores>();
    }
    bool watching() const { return m_qt || m_x->watching(); }
    WindowReports reportsOf(QWidget *window) const
    {
        return m_x ? m_x->reportsOf(xcb_window_t(window->internalWinId()))
                   : m_qt->reportsOf(window->internalWinId());
    }

private:
    std::unique_ptr<QtReports> m_qt;
    std::unique_ptr<XReports> m_x;
    std::unique_ptr<BusyCores> m_busy;
};

} // namespace

class TestDialogMapping : public JourneyFixture
{
    Q_OBJECT

private slots:
    // Each activity window, opened from the main window's toolbar, comes whole as well (its first
    // showing: the window is made then).
    void activityWindowComesWhole_data()
    {
        QTest::addColumn<int>("code");
        QStringList seen;
        for (const int code : chromeCodes()) {
            // One row a window (the matching game and the thoughts have two buttons).
            if (seen.contains(windowNameFor(code)))
                continue;
            seen << windowNameFor(code);
            QTest::newRow(qPrintable(windowLabel(code))) << code;
        }
    }
    void activityWindowComesWhole()
    {
        QFETCH(int, code);
        Program &p = program();
        QString problem;
        {
            const Watch watch;
            QVERIFY2(watch.watching(), "the X server's reports cannot be read");
            ChromeWindow *w = openFromMain(p, code);
            QVERIFY2(w, qPrintable(shownWindowNames().join(u' ')));
            problem = wholeProblem(
                w, [&](QWidget *x) { return watch.reportsOf(x); }, true);
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each dialog of the program, opened as a user opens it, comes whole: its native window made
    // at the size and place it is mapped at (the print dialog: sized before it is mapped), and
    // mapped at the size it settles at.
    void dialogComesWhole_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(DialogOpeners)); ++i)
            QTest::newRow(DialogOpeners[i].name) << i;
    }
    void dialogComesWhole()
    {
        QFETCH(int, row);
        const DialogOpener &opener = DialogOpeners[row];
        Program &p = program();
        const Watch watch;
        QVERIFY2(watch.watching(), "the X server's reports cannot be read");
        QString problem;
        const bool opened = withModalDialog([&] { opener.open(p); },
            [&](QWidget *dialog) {
                problem = wholeProblem(
                    dialog, [&](QWidget *w) { return watch.reportsOf(w); }, opener.madeAtItsSize);
            });
        QVERIFY2(opened, "no dialog opened");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The help window, asked for from the main window, comes whole as the dialogs do.
    void helpWindowComesWhole()
    {
        Program &p = program();
        QString problem;
        {
            const Watch watch;
            QVERIFY2(watch.watching(), "the X server's reports cannot be read");
            QVERIFY(chooseMenuItem(p.main, QStringLiteral("mHI")));
            QWidget *help = helpWindow();
            QVERIFY2(help && help->isVisible(), "the help window did not open");
            problem = wholeProblem(
                help, [&](QWidget *w) { return watch.reportsOf(w); }, true);
        }
        closeBox(helpWindow());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString back = checkInFrontAgain(p.main);
        QVERIFY2(back.isEmpty(), qPrintable(back));
    }
};

QTEST_MAIN(TestDialogMapping)
#include "tst_dialogmapping.moc"
