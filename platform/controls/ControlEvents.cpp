#include "ControlEvents.h"

#include "Ansi.h"
#include "Compat.h"
#include "Controls.h"
#include "OneFocusReading.h"
#include "Panel3D.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace pastimo {

namespace {

struct Bindings
{
    EventHandler gotFocus;
    EventHandler lostFocus;
    EventHandler click;
    KeyHandler keyDown;
    KeyHandler keyUp;
    KeyPressHandler keyPress;
    MouseHandler mouseUp;
    bool clickBySignal = false; // buttons, option buttons, check boxes, lists, combo boxes
    bool listBox = false;
    int cancelledKey = 0; // a key whose press was cancelled: its release is not seen either
};

struct WindowState
{
    QPointer<QWidget> lastFocused;
    // The control that had the focus when the menu bar took it (a menu opened, or the menu bar's
    // keyboard mode): it has not lost the focus yet, and has it again when the menu bar gives it
    // back.
    QPointer<QWidget> heldByMenuBar;
    int closings = 0;
    QList<std::function<void()>> focusSteps;
    KeyHandler keyDown;
    KeyPressHandler keyPress;
};

// The platform's key handling, for every window of the program: the access keys (Alt and the
// underlined letter) and Enter on a focused button act as they did on the original platform,
// and the window-level key handlers see each key before its control does.
class KeyPreview : public QObject
{
public:
    static KeyPreview &instance()
    {
        static KeyPreview *preview = nullptr;
        if (!preview) {
            preview = new KeyPreview;
            QCoreApplication::instance()->installEventFilter(preview);
        }
        return *preview;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QEvent *m_event = nullptr;
    int m_key = 0;
    QPointer<QWidget> m_receiver;
};

class Binder : public QObject
{
public:
    static Binder &instance()
    {
        static Binder *binder = new Binder;
        return *binder;
    }

    Bindings &bind(QWidget *control);
    Bindings *find(QObject *control)
    {
        auto it = m_controls.find(control);
        return it == m_controls.end() ? nullptr : &it.value();
    }
    WindowState &state(QWidget *window);
    WindowState *findState(QWidget *window)
    {
        auto it = m_windows.find(window);
        return it == m_windows.end() ? nullptr : &it.value();
    }
    void watchViewport(QWidget *control);
    void queueFocusStep(QWidget *control, std::function<void()> step);
    void installKeyPreview() { KeyPreview::instance(); }

    bool focusFromCode = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Binder()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && !qobject_cast<QMenuBar *>(now))
                if (WindowState *s = findState(now->window()))
                    s->lastFocused = now;
        });
    }
    bool focusIn(QWidget *control, QFocusEvent *event);
    bool focusOut(QWidget *control, QFocusEvent *event);
    bool keyPress(QWidget *control, QKeyEvent *event);
    bool keyRelease(QWidget *control, QKeyEvent *event);
    bool mousePress(QWidget *control, QMouseEvent *event);
    bool mouseRelease(QWidget *control, QWidget *receiver, QMouseEvent *event);
    QWidget *enabledHolder(QWidget *control);

    QHash<QObject *, Bindings> m_controls;
    QHash<QObject *, WindowState> m_windows;
    QHash<QObject *, QWidget *> m_viewports; // a list's inside -> the list
};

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
            if (focusFromCode)
                queueFocusStep(held, lost);
            else
                lost();
        }
    }
    const EventHandler handler = find(control)->gotFocus;
    if (!handler)
        return false;
    if (focusFromCode)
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
    if (focusFromCode)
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

int shiftOfModifiers(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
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

// The access key of a key event: the letter or digit typed with Alt alone; 0 for other keys.
int accessKeyOf(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return 0;
    const int key = event->key();
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ? key
                                                                                            : 0;
}

bool hasAccessKey(const QString &caption, int key)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == key;
}

// A control that answers an access key: a button by its caption (a button whose key was taken
// off, such as a matching-game card, has none), a label that names a control by its caption,
// a frame by its title.
bool answersAccessKey(QWidget *control, int key)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const QKeySequence own = button->shortcut();
        return !own.isEmpty() && own[0].key() == key
            && own[0].keyboardModifiers() == Qt::AltModifier;
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->buddy() && label->buddy()->isVisible() && label->buddy()->isEnabled()
            && hasAccessKey(label->text(), key);
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return hasAccessKey(frame->title(), key);
    return false;
}

// The controls of a window that answer an access key and can take it: shown and enabled.
QList<QWidget *> answeringControls(QWidget *window, int key)
{
    QList<QWidget *> answering;
    if (!key || !window || qobject_cast<QMenu *>(window))
        return answering;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (c->window() == window && c->isVisible() && c->isEnabled() && answersAccessKey(c, key))
            answering << c;
    return answering;
}

// The control an access key acts on in a window: among the controls that answer it and that no
// panel hides, those nearest to the control with the focus (in the innermost panel holding
// both), the first of them after the focus in the tab order. None when no such control answers
// it; the menu bar then takes the key.
QWidget *accessKeyTarget(QWidget *window, int key)
{
    QList<QWidget *> answering = answeringControls(window, key);
    answering.removeIf([](const QWidget *c) { return coveredByPanel(c); });
    if (answering.isEmpty())
        return nullptr;
    QWidget *focused = window->focusWidget();
    QList<QWidget *> nearest = answering;
    for (QWidget *holder = focused ? focused->parentWidget() : nullptr; holder && holder != window;
         holder = holder->parentWidget()) {
        QList<QWidget *> inside;
        for (QWidget *c : std::as_const(answering))
            if (holder->isAncestorOf(c))
                inside << c;
        if (!inside.isEmpty()) {
            nearest = inside;
            break;
        }
    }
    // The tab order, starting after the control with the focus.
    QWidget *start = focused ? focused : window;
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (nearest.contains(w))
            return w;
    return nearest.constFirst();
}

// A character typed with Alt (and without Ctrl, which AltGr may stand for): no text on this
// platform, as on the original one, whatever control has the focus.
bool isAltText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && event->text().size() == 1
        && event->text().at(0).isPrint();
}

// A window that pops up over another: a menu, the list of a combo box.
bool isPopup(const QWidget *window)
{
    return window && window->windowType() == Qt::Popup;
}

// An access key of the window's menu bar, as the menu bar's own key does it: a menu opens, a
// command of the bar itself runs. False when no menu or command of the bar has the key.
bool actOnMenuBarKey(QWidget *window, int key)
{
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (bar->window() != window || !bar->isVisible())
            continue;
        for (QAction *item : bar->actions()) {
            if (!item->isVisible() || !item->isEnabled() || !hasAccessKey(item->text(), key))
                continue;
            if (item->menu())
                bar->setActiveAction(item);
            else
                item->trigger();
            return true;
        }
    }
    return false;
}

// The buttons an access key has pressed: each is shown down for a moment and then clicked. The
// moment is this key path's own, so that it can be ended at once (endAccessKeyPresses).
class AccessKeyPresses : public QObject
{
public:
    static AccessKeyPresses &instance()
    {
        static AccessKeyPresses *presses = new AccessKeyPresses;
        return *presses;
    }

    void press(QAbstractButton *button)
    {
        if (!button->isEnabled())
            return;
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        m_timer.start();
        if (m_down.contains(button))
            return;
        m_down.append(button);
        // The button's own blank key shows it down and reports the press; handed to the button
        // alone, so that no key handler of the program sees a blank typed.
        sendBlank(button, QEvent::KeyPress);
    }

    void endAll()
    {
        m_timer.stop();
        while (!m_down.isEmpty()) {
            const QPointer<QAbstractButton> button = m_down.takeFirst();
            if (!button)
                continue;
            // Let go: the button comes up and is clicked, also when the focus left it meanwhile.
            if (!button->isDown())
                button->setDown(true);
            sendBlank(button, QEvent::KeyRelease);
        }
    }

private:
    AccessKeyPresses()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(ShownDownMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { endAll(); });
    }

    static void sendBlank(QAbstractButton *button, QEvent::Type type)
    {
        QKeyEvent blank(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        static_cast<QObject *>(button)->event(&blank);
    }

    // How long a pressed button is shown down, as the toolkit's own animated click.
    static constexpr int ShownDownMs = 100;
    QList<QPointer<QAbstractButton>> m_down;
    QTimer m_timer;
};

// What an access key does to its control, as the original platform did it: a button is
// pressed (shown down, then clicked); a label gives the focus to the control it names; a frame
// gives it to its selected option, or else to its first control.
void actOnAccessKey(QWidget *target)
{
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        AccessKeyPresses::instance().press(button);
        return;
    }
    QWidget *to = nullptr;
    if (auto *label = qobject_cast<QLabel *>(target)) {
        to = label->buddy();
    } else if (auto *frame = qobject_cast<QGroupBox *>(target)) {
        QWidget *first = nullptr;
        for (QWidget *w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain()) {
            if (!frame->isAncestorOf(w) || !w->isVisible() || !w->isEnabled()
                || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            if (!first)
                first = w;
            if (auto *option = qobject_cast<QRadioButton *>(w); option && option->isChecked()) {
                first = w;
                break;
            }
        }
        to = first;
    }
    if (to)
        to->setFocus(Qt::ShortcutFocusReason);
}

// Enter on a focused command button that neither its own handlers nor the window took presses
// it (a window's own Enter step, and Enter in a text box, stay as they are).
bool pressFocusedButton(QWidget *control, const QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(control);
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

// Hands a key to the window's own key-down step alone, where the window has one.
void windowKeyDown(QWidget *window, const QKeyEvent *key)
{
    WindowState *s = Binder::instance().findState(window);
    const KeyHandler handler = s ? s->keyDown : KeyHandler();
    if (int code = handler ? keyCodeOf(key) : 0)
        handler(code, shiftOf(key));
}

// A menu bar that holds the keyboard: it has the focus and marks one of its titles (its keyboard
// mode, after Alt alone or once Esc closed its menu, or a menu of its open).
bool holdsKeyboard(const QWidget *receiver)
{
    const auto *bar = qobject_cast<const QMenuBar *>(receiver);
    return bar && bar->activeAction();
}

// A menu bar whose keyboard mode a key may end. Where no control had the focus when the mode
// began, the menu bar would keep it when the mode ends, and a letter typed would then open its
// menu; it lets go of the focus instead, and the window has the keys again as before.
void letGoOfFocusAfterKey(QWidget *receiver)
{
    auto *bar = qobject_cast<QMenuBar *>(receiver);
    if (!bar)
        return;
    QMetaObject::invokeMethod(
        bar,
        [bar] {
            if (bar->hasFocus() && !bar->activeAction())
                bar->clearFocus();
        },
        Qt::QueuedConnection);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A key's release ends its press: the next press is a new key, even when it comes in the
    // same place in memory and goes to a container of the last control (its focus gone).
    if (event->type() == QEvent::KeyRelease) {
        m_event = nullptr;
        if (watched->isWidgetType())
            letGoOfFocusAfterKey(static_cast<QWidget *>(watched));
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    // An access key that a control of the window answers is the window's, not a shortcut's:
    // its press comes to the window (below), where the control is chosen. A control named by
    // the same key as a menu, or by the same key as another control, would otherwise do
    // nothing, and one hidden behind a panel would act through its own shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const int access = accessKeyOf(static_cast<QKeyEvent *>(event));
        if (answeringControls(receiver->window(), access).isEmpty())
            return false;
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key passed on to the control's containers is the same key, previewed once; an Enter
    // passed on from a button is one that nothing took.
    auto *key = static_cast<QKeyEvent *>(event);
    if (event == m_event && m_key == key->key() && m_receiver && receiver != m_receiver
        && receiver->isAncestorOf(m_receiver))
        return pressFocusedButton(m_receiver, key);
    // While the menu bar holds the keyboard, the keys are the menu bar's alone, as in the
    // original platform's menu mode: the window's key steps do not see them, nor when the menu
    // bar passes a key on to the window. Esc there ends the keyboard mode and does nothing more.
    if (holdsKeyboard(receiver)) {
        m_event = event;
        m_key = key->key();
        m_receiver = receiver;
        letGoOfFocusAfterKey(receiver);
        return false;
    }
    // The key of controls that a panel hides, and of no other control, is the menu bar's. An
    // access key is never text: one that no shown, enabled and uncovered control owns goes to
    // the menu bar, else to the window's own key-down step (the matching game's cards take
    // their keys there), and no further: the field with the focus does not get its letter.
    // A menu or a list that pops up keeps its own keys (its items answer Alt and a letter).
    if (QWidget *window = receiver->window(); !isPopup(window)) {
        if (const int access = accessKeyOf(key)) {
            if (QWidget *target = accessKeyTarget(window, access))
                actOnAccessKey(target);
            else if (!actOnMenuBarKey(window, access))
                windowKeyDown(window, key);
            return true;
        }
        if (isAltText(key))
            return true;
    }
    m_event = event;
    m_key = key->key();
    m_receiver = receiver;
    // A handler may open a message box, whose own event loop brings further keys through here.
    // When the handler returns, this key is still the one being previewed: its control's
    // containers may yet be handed it, and they must not preview it again (each would open the
    // box once more).
    const QScopedValueRollback keepEvent(m_event);
    const QScopedValueRollback keepKey(m_key);
    const QScopedValueRollback keepReceiver(m_receiver);
    // The window sees every key; a control hidden behind a panel, should it have kept the
    // focus, takes none but the Tab that moves the focus on.
    const bool covered
        = key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && coveredByPanel(receiver);
    Binder &binder = Binder::instance();
    WindowState *s = binder.findState(receiver->window());
    if (!s || (!s->keyDown && !s->keyPress))
        return covered;
    if (const KeyHandler handler = s->keyDown) {
        if (int code = keyCodeOf(key)) {
            handler(code, shiftOf(key));
            if (code == 0)
                return true;
        }
    }
    s = binder.findState(receiver->window());
    if (const KeyPressHandler handler = s ? s->keyPress : KeyPressHandler()) {
        if (int ascii = keyAsciiOf(key)) {
            handler(ascii);
            if (ascii == 0)
                return true;
        }
    }
    return covered;
}

void installKeyHandling()
{
    KeyPreview::instance();
}

// Whether a panel in front hides `area` (in `control`'s own coordinates) whole: up from the
// control, each container and its siblings in front of it (the later ones in the stacking
// order); one that is shown, takes clicks, and holds the area hides it.
bool areaCoveredByPanel(const QWidget *control, const QRect &area)
{
    for (const QWidget *w = control; w && !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const QRect inParent(control->mapTo(parent, area.topLeft()), area.size());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size();
             ++i) {
            const auto *over = qobject_cast<const QWidget *>(siblings.at(i));
            if (over && !over->isWindow() && over->isVisible()
                && !over->testAttribute(Qt::WA_TransparentForMouseEvents)
                && over->geometry().contains(inParent))
                return true;
        }
    }
    return false;
}

// Whether nothing of a control lies inside its containers: moved out past their edges (a
// figure walked or dropped out of its frame), it shows nowhere.
bool outOfSight(const QWidget *control)
{
    QRect area = control->rect();
    for (const QWidget *w = control; w && !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        area = area.translated(w->pos()) & w->parentWidget()->rect();
        if (area.isEmpty())
            return true;
    }
    return area.isEmpty();
}

// What a screen reader must not read of a control: one a panel hides whole, one out of sight.
bool unseen(const QWidget *control)
{
    return coveredByPanel(control) || outOfSight(control);
}

// A panel as a screen reader reads it: what the eye does not see is not read. A panel hidden
// whole behind another, moved out of sight, or whose caption a panel in front hides (a heading
// hidden, so what stays in sight below it is a remnant without its title) reads as hidden,
// offers no focus and holds nothing; a panel in sight holds only the controls that are in sight
// and that no panel hides. (Qt reads a panel as a plain frame: all else is as Qt reads it.)
class PanelReading : public QAccessibleWidget
{
public:
    explicit PanelReading(Panel3D *panel)
        : QAccessibleWidget(panel, QAccessible::Border)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (hidden()) {
            s.invisible = true;
            s.focusable = false;
        }
        return s;
    }
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface *child(int index) const override { return readable().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(readable().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    bool hidden() const
    {
        const auto *panel = static_cast<const Panel3D *>(widget());
        if (unseen(panel))
            return true;
        const QRect caption = panel->shownTextArea();
        return !caption.isEmpty() && areaCoveredByPanel(panel, caption);
    }
    QList<QAccessibleInterface *> readable() const
    {
        QList<QAccessibleInterface *> shown;
        if (hidden())
            return shown;
        for (QAccessibleInterface *c : childPartsOf(*this)) {
            const auto *w = c ? qobject_cast<const QWidget *>(c->object()) : nullptr;
            if (c && !(w && unseen(w)))
                shown << c;
        }
        return shown;
    }
};

QAccessibleInterface *panelReading(const QString &, QObject *object)
{
    // A panel being destroyed is no longer one (its own part is gone) and is left to Qt.
    auto *panel = qobject_cast<Panel3D *>(object);
    return panel ? new PanelReading(panel) : nullptr;
}

void installPlatformHandling()
{
    installKeyHandling();
    QAccessible::installFactory(panelReading);
    installOneFocusReading();
}

} // namespace

// Every window of the program has the platform's key handling and its panels' reading from the
// start.
Q_COREAPP_STARTUP_FUNCTION(installPlatformHandling)

bool coveredByPanel(const QWidget *control)
{
    return areaCoveredByPanel(control, control->rect());
}

bool keptAwayByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *w = widget->window(); w; w = w->parentWidget())
        if (w == modal)
            return false;
    if (modal->windowModality() != Qt::WindowModal)
        return true;
    // A window-modal window keeps away only the windows it stands over.
    for (const QWidget *over = modal->parentWidget(); over; over = over->parentWidget())
        if (over->window() == widget->window())
            return true;
    return false;
}

void pressByAccessKey(QAbstractButton *button)
{
    if (button && !coveredByPanel(button))
        AccessKeyPresses::instance().press(button);
}

void endAccessKeyPresses()
{
    AccessKeyPresses::instance().endAll();
}

void onGotFocus(QWidget *control, EventHandler handler)
{
    Binder::instance().bind(control).gotFocus = std::move(handler);
}

void onLostFocus(QWidget *control, EventHandler handler)
{
    Binder::instance().bind(control).lostFocus = std::move(handler);
}

void onKeyDown(QWidget *control, KeyHandler handler)
{
    Binder::instance().bind(control).keyDown = std::move(handler);
}

void onKeyPress(QWidget *control, KeyPressHandler handler)
{
    Binder::instance().bind(control).keyPress = std::move(handler);
}

void onKeyUp(QWidget *control, KeyHandler handler)
{
    Binder::instance().bind(control).keyUp = std::move(handler);
}

void onMouseUp(QWidget *control, MouseHandler handler)
{
    Binder &binder = Binder::instance();
    binder.bind(control).mouseUp = std::move(handler);
    binder.watchViewport(control);
    // The release is this control's MouseUp alone: it does not go on to the controls that
    // hold this one, whose MouseUp would report it a second time.
    control->setAttribute(Qt::WA_NoMousePropagation);
}

void onClick(QWidget *control, EventHandler handler)
{
    Binder &binder = Binder::instance();
    Bindings &b = binder.bind(control);
    const bool connected = b.clickBySignal;
    b.click = std::move(handler);
    if (connected)
        return;
    QPointer<QWidget> target(control);
    auto run = [target] {
        if (!target)
            return;
        if (Bindings *found = Binder::instance().find(target); found && found->click) {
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
    Binder &binder = Binder::instance();
    binder.installKeyPreview();
    binder.state(window->window()).keyDown = std::move(handler);
}

void onWindowKeyPress(QWidget *window, KeyPressHandler handler)
{
    Binder &binder = Binder::instance();
    binder.installKeyPreview();
    binder.state(window->window()).keyPress = std::move(handler);
}

void useListBoxHabits(QListWidget *list)
{
    Binder &binder = Binder::instance();
    binder.bind(list).listBox = true;
    binder.watchViewport(list);
}

void giveFocus(QWidget *control)
{
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window())
        || control->hasFocus())
        return;
    QScopedValueRollback fromCode(Binder::instance().focusFromCode, true);
    control->setFocus(Qt::OtherFocusReason);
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
    Binder &binder = Binder::instance();
    QPointer<QWidget> top(window->window());
    while (top) {
        WindowState *s = binder.findState(top);
        if (!s || s->focusSteps.isEmpty())
            return;
        const std::function<void()> step = s->focusSteps.takeFirst();
        step();
    }
}

void forgetFocus(QWidget *window)
{
    if (window)
        Binder::instance().state(window->window()).lastFocused = nullptr;
}

void later(QWidget *window, std::function<void()> step)
{
    if (!window)
        return;
    QWidget *top = window->window();
    const int closings = Binder::instance().state(top).closings;
    QPointer<QWidget> alive(top);
    QMetaObject::invokeMethod(
        top,
        [alive, closings, step = std::move(step)] {
            if (!alive || !alive->isVisible())
                return;
            const WindowState *s = Binder::instance().findState(alive);
            if (s && s->closings == closings)
                step();
        },
        Qt::QueuedConnection);
}

int keyAsciiOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    // Control characters type nothing, U+0080 to U+009F among them.
    if (c < 32 || c == 127 || (c >= 0x80 && c < 0xA0))
        return 0;
    // A character by its Windows-1252 code; one the code page lacks types nothing.
    return qMax(ansiByteOf(text.at(0)), 0);
}

int keyCodeOf(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key; // 48..57
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    // The shifted digits of a US keyboard are their digit keys.
    case Qt::Key_ParenRight:
        return 48;
    case Qt::Key_Exclam:
        return 49;
    case Qt::Key_At:
        return 50;
    case Qt::Key_NumberSign:
        return 51;
    case Qt::Key_Dollar:
        return 52;
    case Qt::Key_Percent:
        return 53;
    case Qt::Key_AsciiCircum:
        return 54;
    case Qt::Key_Ampersand:
        return 55;
    case Qt::Key_Asterisk:
        return 56;
    case Qt::Key_ParenLeft:
        return 57;
    // Punctuation keys, plain or shifted.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

int shiftOf(const QKeyEvent *event)
{
    return shiftOfModifiers(event->modifiers());
}

} // namespace pastimo
