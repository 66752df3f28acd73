#include "EventHandling.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWidget>

namespace pastimo::events {

namespace {

// The platform's key handling, for every window of the program: an access key (Alt and the
// underlined letter) acts on the control it names, Enter presses a focused button when no handler
// took it, and the window-level key handlers see each key before its control does.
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

// A window that pops up over another: a menu, the list of a combo box.
bool isPopup(const QWidget *window)
{
    return window && window->windowType() == Qt::Popup;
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
    // While the menu bar holds the keyboard, the keys are the menu bar's alone: the window's key
    // steps do not see them, nor when the menu bar passes a key on to the window. Esc there ends
    // the keyboard mode and does nothing more.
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
        // A message box's letter shows its button down and clicks it a moment later, as its
        // access key does, with the keys typed after it held for what the click leads to.
        if (const int letter = messageBoxLetterOf(key, window))
            if (QWidget *target = accessKeyTarget(window, letter)) {
                actOnAccessKey(target);
                return true;
            }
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

} // namespace

void installKeyPreview()
{
    KeyPreview::instance();
}

} // namespace pastimo::events
