#include "KeyHolds.h"

#include "Clock.h"
#include "WindowBlocking.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace pastimo {

namespace {

// The program's top-level widget of a window; null for a window that is not one.
QWidget *widgetOf(const QWindow *window)
{
    if (!window)
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

// Whether a window is one that the user is taken to when it is shown: one that takes the focus,
// not a popup menu, a tooltip or a splash window.
bool takesTheFocus(const QWidget *w)
{
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    return !w->testAttribute(Qt::WA_ShowWithoutActivating)
        && !w->testAttribute(Qt::WA_DontShowOnScreen)
        && !(w->windowFlags() & (Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint));
}

qint64 nowMs()
{
    return clock().now().toMSecsSinceEpoch();
}

} // namespace

KeyHolds &KeyHolds::instance()
{
    static KeyHolds *holds = new KeyHolds;
    return *holds;
}

KeyHolds::KeyHolds()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
    // A menu whose opening step has run is up by the time the program waits for input again; one
    // that is not (its opening step was run without opening it) is opening no more.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_openingMenu && !m_openingMenu->isVisible()) {
                m_openingMenu = nullptr;
                changed();
            }
        });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { changed(); });
}

int KeyHolds::hold()
{
    m_holds.append({ ++m_lastHold, false });
    progress();
    return m_lastHold;
}

void KeyHolds::release(int hold)
{
    m_holds.removeIf([hold](const Hold &h) { return h.id == hold; });
    progress();
    changed();
}

KeyHolds::Wait::Wait()
    : m_hold(instance().hold())
{
}

KeyHolds::Wait::~Wait()
{
    instance().release(m_hold);
}

void KeyHolds::setOnChange(std::function<void()> onChange)
{
    m_onChange = std::move(onChange);
}

void KeyHolds::progress()
{
    m_lastProgress = clock().now();
}

void KeyHolds::noteKey()
{
    progress();
}

void KeyHolds::changed()
{
    if (m_onChange)
        m_onChange();
}

bool KeyHolds::holdUnmet() const
{
    return std::any_of(m_holds.cbegin(), m_holds.cend(), [](const Hold &h) { return !h.met; });
}

QWidget *KeyHolds::takingKeys()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible() || blockingModal(active))
        return nullptr;
    return widgetOf(QGuiApplication::focusWindow()) == active ? active : nullptr;
}

bool KeyHolds::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Every menu is given its items before it opens.
    if (event->type() == QEvent::ActionAdded)
        if (auto *menu = qobject_cast<QMenu *>(w))
            watchMenu(menu);
    if (!w->isWindow())
        return false;
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        changed(); // the window that takes keys may have changed
        return false;
    }
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    if (!takesTheFocus(w) || m_holds.isEmpty()) {
        changed();
        return false;
    }
    progress();
    if (event->type() == QEvent::Show) {
        // The step has taken the user to this window: the keys wait for it to have the focus.
        for (Hold &h : m_holds)
            h.met = true;
        m_openingMenu = nullptr;
        m_coming = w;
        m_comingClosed = false;
    } else {
        if (w == m_coming) {
            m_coming = nullptr;
            m_comingClosed = true;
        }
        m_leaving = true;
    }
    changed();
    return false;
}

void KeyHolds::watchMenu(QMenu *menu)
{
    if (menu->property("pastimoKeysWaitForIt").toBool())
        return;
    menu->setProperty("pastimoKeysWaitForIt", true);
    // A menu's opening step runs before the menu is up, and can let events in (the main window
    // processes pending events as its Options menu opens): a key typed after the one that opens
    // the menu is for the menu.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        m_openingMenu = menu;
        progress();
    });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        if (m_openingMenu == menu)
            m_openingMenu = nullptr;
        changed();
    });
}

bool KeyHolds::handOverUnderWay()
{
    if (m_openingMenu && m_openingMenu->isVisible())
        m_openingMenu = nullptr; // it is up, and takes the keys through its grab
    QWidget *taking = takingKeys();
    if (m_coming && taking == m_coming)
        m_coming = nullptr;
    if (m_leaving && taking)
        m_leaving = false;
    return m_openingMenu || holdUnmet() || m_coming || m_leaving;
}

bool KeyHolds::windowOnItsWay()
{
    endOverdue(); // also forgets a coming window that has the focus by now
    return holdUnmet() || m_coming;
}

qint64 KeyHolds::msUntilBound() const
{
    const qint64 since
        = m_lastProgress.isValid() ? nowMs() - m_lastProgress.toMSecsSinceEpoch() : 0;
    return std::max<qint64>(0, BoundMs - since);
}

void KeyHolds::endOverdue()
{
    if (!handOverUnderWay() || msUntilBound() != 0)
        return;
    for (Hold &h : m_holds)
        h.met = true;
    m_openingMenu = nullptr;
    m_coming = nullptr;
    m_leaving = false;
}

KeyHolds::Verdict KeyHolds::verdict(bool queued)
{
    endOverdue();
    if (m_comingClosed) {
        // The keys that waited for a window that closed before it had the focus were for it.
        m_comingClosed = false;
        if (queued)
            return Verdict::Drop;
    }
    if (handOverUnderWay())
        return Verdict::Wait;
    if (!queued || takingKeys())
        return Verdict::GoOn;
    // A key that waited needs a window of the program that takes it: it waits on for one, up to
    // the bound, counted from the hand-over's last progress.
    return msUntilBound() == 0 ? Verdict::Drop : Verdict::Wait;
}

} // namespace pastimo
