#include "ControlEvents.h"

#include "Controls.h"
#include "EventHandling.h"
#include "OneFocusReading.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace pastimo {

namespace events {

namespace {

int mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

namespace {

// A right-button press over a window is delivered with the click focus of the controls under the
// pointer masked: the right button opens a menu and never moves the focus.
bool deliverRightPressWithoutFocus(QWindow *window, QMouseEvent *event)
{
    static bool delivering = false;
    if (delivering)
        return false;
    QWidget *top = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            top = w;
    if (!top)
        return false;
    QWidget *target = top->childAt(event->position().toPoint());
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> masked;
    for (QWidget *w = target ? target : top; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->focusPolicy() & Qt::ClickFocus) {
            masked.append({ w, w->focusPolicy() });
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::ClickFocus));
        }
    {
        QScopedValueRollback guard(delivering, true);
        static_cast<QObject *>(window)->event(event);
    }
    for (const auto &[w, policy] : masked)
        if (w)
            w->setFocusPolicy(policy);
    return true;
}

class RightPressWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *window = qobject_cast<QWindow *>(watched); window && event->spontaneous()
            && (event->type() == QEvent::MouseButtonPress
                || event->type() == QEvent::MouseButtonDblClick)
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return deliverRightPressWithoutFocus(window, static_cast<QMouseEvent *>(event));
        return false;
    }
};

} // namespace

Binder::Binder()
{
    // The watch lives as long as the binder, which lives as long as the program.
    auto *rightPresses = new RightPressWatch;
    rightPresses->setParent(this);
    qApp->installEventFilter(rightPresses);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && !qobject_cast<QMenuBar *>(now))
            if (WindowState *s = findState(now->window()))
                s->lastFocused = now;
    });
}

Bindings &Binder::bind(QWidget *control)
{
    auto it = m_controls.find(control);
    if (it != m_controls.end())
        return it.value();
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject *gone) { m_controls.remove(gone); });
    return m_controls[control];
}

WindowState &Binder::state(QWidget *window)
{
    auto it = m_windows.find(window);
    if (it != m_windows.end())
        return it.value();
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this](QObject *gone) { m_windows.remove(gone); });
    return m_windows[window];
}

void Binder::watchViewport(QWidget *control)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(control);
    if (!area || m_viewports.contains(area->viewport()))
        return;
    QWidget *viewport = area->viewport();
    m_viewports.insert(viewport, control);
    viewport->installEventFilter(this);
    connect(
        viewport, &QObject::destroyed, this, [this](QObject *gone) { m_viewports.remove(gone); });
}

void Binder::queueFocusStep(QWidget *control, std::function<void()> step)
{
    QWidget *window = control->window();
    state(window).focusSteps.append(std::move(step));
    later(window, [window] { runPendingFocusSteps(window); });
}

void Binder::setFocusFromCode(QWidget *control)
{
    QScopedValueRollback fromCode(m_focusFromCode, true);
    control->setFocus(Qt::OtherFocusReason);
}

bool Binder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        if (WindowState *s = findState(qobject_cast<QWidget *>(watched))) {
            // A closed window's deferred steps never run.
            ++s->closings;
            s->focusSteps.clear();
        }
        return false;
    }
    if (QWidget *control = m_viewports.value(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mousePress(control, static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return mouseRelease(
                control, static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }
    if (!m_controls.contains(watched))
        return false;
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        return focusIn(control, static_cast<QFocusEvent *>(event));
    case QEvent::FocusOut:
        return focusOut(control, static_cast<QFocusEvent *>(event));
    case QEvent::KeyPress:
        return keyPress(control, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return keyRelease(control, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (qobject_cast<QAbstractScrollArea *>(control))
            return false; // the inside reports it
        return mouseRelease(control, control, static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

bool Binder::focusIn(QWidget *control, QFocusEvent *event)
{
    // Coming back to the control that had the focus (after a message box, a menu, the menu
    // bar's keyboard mode or another program) is no new focus.
    WindowState &s = state(control->window());
    if (event->reason() == Qt::PopupFocusReason || s.lastFocused == control) {
        s.heldByMenuBar = nullptr;
        return false;
    }
    s.lastFocused = control;
    // The focus goes from the menu bar on to another control (a click there while the menu bar
    // held the keyboard): only now does the control it came from lose it.
    if (const QPointer<QWidget> held = std::exchange(s.heldByMenuBar, nullptr); held) {
        if (const Bindings *b = find(held); b && b->lostFocus) {
            const EventHandler lost = b->lostFocus;
            if (m_focusFromCode)
                queueFocusStep(held, lost);
            else
                lost();
        }
    }
    const EventHandler handler = find(control)->gotFocus;
    if (!handler)
        return false;
    if (m_focusFromCode)
        queueFocusStep(control, handler);
    else
        handler();
    return false;
}

bool Binder::focusOut(QWidget *control, QFocusEvent *event)
{
    // The menu bar takes the focus while one of its menus is open or it holds the keyboard (Alt
    // alone, or Esc closing its menu): the window has lost it to a menu, and the control keeps
    // it as far as the window's steps know.
    if (qobject_cast<QMenuBar *>(QApplication::focusWidget())) {
        state(control->window()).heldByMenuBar = control;
        return false;
    }
    const EventHandler handler = find(control)->lostFocus;
    if (!handler || event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason)
        return false;
    if (m_focusFromCode)
        queueFocusStep(control, handler);
    else
        handler();
    return false;
}

bool Binder::keyPress(QWidget *control, QKeyEvent *event)
{
    bool cancelled = false;
    if (const KeyHandler handler = find(control)->keyDown) {
        if (int code = keyCodeOf(event)) {
            handler(code, shiftOf(event));
            cancelled = code == 0;
        }
    }
    if (Bindings *b = find(control); b && b->keyPress) {
        const KeyPressHandler handler = b->keyPress;
        if (int ascii = keyAsciiOf(event)) {
            handler(ascii);
            if (ascii == 0) {
                cancelled = true;
                if (Bindings *again = find(control))
                    again->cancelledKey = event->key();
            }
        }
    }
    if (cancelled)
        return true;
    Bindings *b = find(control);
    auto *list = qobject_cast<QListWidget *>(control);
    if (b && b->listBox && list && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        // The list box moves its selection from the selected item (the first without one).
        const int row = listIndex(list);
        if (event->modifiers() == Qt::NoModifier)
            setListIndex(list, event->key() == Qt::Key_Down ? row + 1 : qMax(0, row - 1));
        return true;
    }
    return false;
}

bool Binder::keyRelease(QWidget *control, QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return false;
    bool cancelled = false;
    if (Bindings *b = find(control); b && b->cancelledKey == event->key()) {
        b->cancelledKey = 0;
        cancelled = true;
    }
    if (const KeyHandler handler = find(control)->keyUp) {
        int code = keyCodeOf(event);
        if (code)
            handler(code, shiftOf(event));
    }
    return cancelled;
}

bool Binder::mousePress(QWidget *control, QMouseEvent *event)
{
    Bindings *b = find(control);
    if (!b || !b->listBox || !control->isEnabled())
        return false;
    // The right button selects nothing in a list box; a press whose focus handling sent the
    // focus elsewhere (a warning) selects nothing either.
    if (event->button() == Qt::RightButton)
        return true;
    return (control->focusPolicy() & Qt::ClickFocus) && control->window()->isActiveWindow()
        && !control->hasFocus();
}

// The nearest control holding `control` that is enabled and has a MouseUp or a Click of its own
// on a release, or none.
QWidget *Binder::enabledHolder(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const Bindings *b = find(w);
        if (w->isEnabled() && b && (b->mouseUp || (b->click && !b->clickBySignal)))
            return w;
    }
    return nullptr;
}

bool Binder::mouseRelease(QWidget *control, QWidget *receiver, QMouseEvent *event)
{
    // A disabled control takes no mouse: its MouseUp and Click do not run, and the release is
    // the control's that holds it, as if the disabled one were not there.
    if (!control->isEnabled()) {
        QWidget *holder = enabledHolder(control);
        if (!holder)
            return false;
        mouseRelease(holder, receiver, event);
        return true;
    }
    if (Bindings *b = find(control); b && b->mouseUp) {
        const MouseHandler handler = b->mouseUp;
        const QPoint at = receiver->mapTo(control, event->position().toPoint());
        handler(mouseButtonOf(event->button()), shiftOfModifiers(event->modifiers()),
            pixelsToTwips(at.x()), pixelsToTwips(at.y()));
    }
    Bindings *b = find(control);
    if (!b || !b->click || b->clickBySignal || event->button() != Qt::LeftButton)
        return false;
    const EventHandler handler = b->click;
    handler();
    return true;
}

} // namespace events

namespace {

void installPlatformHandling()
{
    events::installKeyPreview();
    events::installPanelReading();
    events::installFocusHandBack();
    installOneFocusReading();
}

} // namespace

// Every window of the program has the platform's key handling and its panels' reading from the
// start.
Q_COREAPP_STARTUP_FUNCTION(installPlatformHandling)

void onGotFocus(QWidget *control, EventHandler handler)
{
    events::Binder::instance().bind(control).gotFocus = std::move(handler);
}

void onLostFocus(QWidget *control, EventHandler handler)
{
    events::Binder::instance().bind(control).lostFocus = std::move(handler);
}

void onKeyDown(QWidget *control, KeyHandler handler)
{
    events::Binder::instance().bind(control).keyDown = std::move(handler);
}

void onKeyPress(QWidget *control, KeyPressHandler handler)
{
    events::Binder::instance().bind(control).keyPress = std::move(handler);
}

void onKeyUp(QWidget *control, KeyHandler handler)
{
    events::Binder::instance().bind(control).keyUp = std::move(handler);
}

void onMouseUp(QWidget *control, MouseHandler handler)
{
    events::Binder &binder = events::Binder::instance();
    binder.bind(control).mouseUp = std::move(handler);
    binder.watchViewport(control);
    // The release is this control's MouseUp alone: it does not go on to the controls that
    // hold this one, whose MouseUp would report it a second time.
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void onClick(QWidget *control, EventHandler handler)
{
    events::Binder &binder = events::Binder::instance();
    events::Bindings &b = binder.bind(control);
    const bool connected = b.clickBySignal;
    b.click = std::move(handler);
    if (connected)
        return;
    QPointer<QWidget> target(control);
    auto run = [target] {
        if (!target)
            return;
        if (events::Bindings *found = events::Binder::instance().find(target);
            found && found->click) {
            const EventHandler h = found->click;
            h();
        }
    };
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        QObject::connect(option, &QAbstractButton::toggled, control, [run](bool on) {
            if (on)
                run();
        });
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (qobject_cast<QCheckBox *>(control))
            QObject::connect(button, &QAbstractButton::toggled, control, run);
        else
            QObject::connect(button, &QAbstractButton::clicked, control, run);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, control, run);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(control);
               view && view->selectionModel()) {
        QObject::connect(
            view->selectionModel(), &QItemSelectionModel::selectionChanged, control, run);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, control, run);
    } else {
        binder.watchViewport(control);
        return;
    }
    binder.find(control)->clickBySignal = true;
}

void onClick(QAction *menuItem, EventHandler handler)
{
    QObject::connect(
        menuItem, &QAction::triggered, menuItem, [menuItem, handler = std::move(handler)](bool) {
            // Choosing a checkable item leaves its mark as it was; the handler sets it.
            if (menuItem->isCheckable())
                menuItem->setChecked(!menuItem->isChecked());
            handler();
        });
}

void onHelpKey(QWidget *window, EventHandler help)
{
    auto *key = new QAction(window);
    key->setObjectName(QStringLiteral("HelpKey"));
    key->setShortcut(QKeySequence::HelpContents);
    window->addAction(key);
    QObject::connect(key, &QAction::triggered, window, [help = std::move(help)](bool) { help(); });
}

void onWindowKeyDown(QWidget *window, KeyHandler handler)
{
    events::Binder &binder = events::Binder::instance();
    events::installKeyPreview();
    binder.state(window->window()).keyDown = std::move(handler);
}

void onWindowKeyPress(QWidget *window, KeyPressHandler handler)
{
    events::Binder &binder = events::Binder::instance();
    events::installKeyPreview();
    binder.state(window->window()).keyPress = std::move(handler);
}

void useListBoxHabits(QListWidget *list)
{
    events::Binder &binder = events::Binder::instance();
    binder.bind(list).listBox = true;
    binder.watchViewport(list);
}

void giveFocus(QWidget *control)
{
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window())
        || control->hasFocus())
        return;
    events::Binder::instance().setFocusFromCode(control);
}

void releaseFocus(QWidget *control)
{
    // Qt would pass the focus of a control being hidden or disabled on to the next control,
    // running that control's focus handling; here the focus only leaves it.
    if (!control)
        return;
    QWidget *focused = control->window()->focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        focused->clearFocus();
}

void closePanel(QWidget *panel, QWidget *opener)
{
    if (!panel)
        return;
    releaseFocus(panel);
    panel->hide();
    giveFocus(opener);
}

void runPendingFocusSteps(QWidget *window)
{
    if (!window)
        return;
    events::Binder &binder = events::Binder::instance();
    QPointer<QWidget> top(window->window());
    while (top) {
        events::WindowState *s = binder.findState(top);
        if (!s || s->focusSteps.isEmpty())
            return;
        const std::function<void()> step = s->focusSteps.takeFirst();
        step();
    }
}

void forgetFocus(QWidget *window)
{
    if (window)
        events::Binder::instance().state(window->window()).lastFocused = nullptr;
}

void later(QWidget *window, std::function<void()> step)
{
    if (!window)
        return;
    QWidget *top = window->window();
    const int closings = events::Binder::instance().state(top).closings;
    QPointer<QWidget> alive(top);
    QMetaObject::invokeMethod(
        top,
        [alive, closings, step = std::move(step)] {
            if (!alive || !alive->isVisible())
                return;
            const events::WindowState *s = events::Binder::instance().findState(alive);
            if (s && s->closings == closings)
                step();
        },
        Qt::QueuedConnection);
}

} // namespace pastimo
