#include "EventHandling.h"
#include "KeyboardFocus.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace pastimo {

namespace events {

namespace {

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
        // Keys typed after the access key wait until the button has been clicked: it may hand
        // the keyboard over to another window.
        if (m_down.isEmpty())
            m_keysHeld = KeyboardFocus::holdKeys();
        m_down.append(button);
        // The button's own blank key shows it down and reports the press; handed to the button
        // alone, so that no key handler of the program sees a blank typed.
        sendBlank(button, QEvent::KeyPress);
    }

    void endAll()
    {
        m_timer.stop();
        // The keys after it are looked at once the clicks below have run (they come in from the
        // event loop).
        if (!m_down.isEmpty())
            KeyboardFocus::releaseKeys(m_keysHeld);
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
    // The keys' hold while a button is shown down.
    int m_keysHeld = 0;
    QTimer m_timer;
};

} // namespace

// The access key of a key event: the letter or digit typed with Alt alone; 0 for other keys.
int accessKeyOf(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return 0;
    const int key = event->key();
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ? key
                                                                                            : 0;
}

// A message box's letter: a letter or digit typed without Alt, Ctrl or Meta in a message box
// answers it as the button's access key does; 0 for other keys and other windows.
int messageBoxLetterOf(const QKeyEvent *event, const QWidget *window)
{
    if (!qobject_cast<const QMessageBox *>(window)
        || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return 0;
    const int key = event->key();
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ? key
                                                                                            : 0;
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

// A character typed with Alt (and without Ctrl, which AltGr may stand for): never text in this
// program, whatever control has the focus.
bool isAltText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier) && event->text().size() == 1
        && event->text().at(0).isPrint();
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

// What an access key does to its control: a button is pressed (shown down, then clicked); a label
// gives the focus to the control it names; a frame gives it to its selected option, or else to its
// first control.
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

} // namespace events

void pressByAccessKey(QAbstractButton *button)
{
    if (button && !coveredByPanel(button))
        events::AccessKeyPresses::instance().press(button);
}

void endAccessKeyPresses()
{
    events::AccessKeyPresses::instance().endAll();
}

} // namespace pastimo
