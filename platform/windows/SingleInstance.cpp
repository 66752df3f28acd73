#include "SingleInstance.h"

#include "KeyboardFocus.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QWindow>

namespace pastimo {

namespace {

QHash<void *, std::function<void()>> &resets()
{
    static QHash<void *, std::function<void()>> all;
    return all;
}

} // namespace

void registerInstanceReset(void *key, std::function<void()> reset)
{
    resets().insert(key, std::move(reset));
}

void forgetInstanceReset(void *key)
{
    resets().remove(key);
}

void destroyAllInstances()
{
    // A window's destructor may drop another window: take them one at a time.
    while (!resets().isEmpty()) {
        const auto it = resets().begin();
        const std::function<void()> reset = it.value();
        resets().erase(it);
        reset();
    }
}

namespace {

// QDialog's own placement (centred over the window it belongs to, kept on the screen), for the
// steps below, which place a dialog before it is shown.
struct DialogPlacement : QDialog
{
    using QDialog::adjustPosition;
};

// The window a dialog belongs to: its parent's, or the program's window that is active as it opens.
QWidget *ownerOf(QDialog *window)
{
    if (QWidget *parent = window->parentWidget())
        return parent->window();
    QWidget *active = QApplication::activeWindow();
    return active && active != window ? active->window() : nullptr;
}

// Places a dialog as its showing would (centred over the window it belongs to), which marks it
// placed, so that its native window is made there and its showing leaves it there. False when Qt
// leaves the placing to the window system.
bool place(QDialog *window)
{
    (window->*&DialogPlacement::adjustPosition)(ownerOf(window));
    return window->testAttribute(Qt::WA_Moved);
}

// Lays a dialog out and gives it the size and place its showing would give it, before its native
// window is made. Qt makes the native window first as it shows a dialog, at the size the dialog
// has then (a new dialog's 100 by 30 pixels, or 640 by 480 without a parent), and lays it out
// only after that; the dialog's showing then moves the window to its place while it still has
// that size, and sizes it a moment later. The X server reports both sizes back, and the program,
// when it takes the two reports in apart (on a busy machine), lays the dialog's widgets out for
// the small size first and for the real one after: drawn squeezed, then jumping, and a click
// aimed at a control in between lands beside it. Settled here, the window is made at its size and
// place, and its showing changes neither. True when the dialog was placed here (it had no place
// of its own).
bool settleGeometry(QDialog *window)
{
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    // Sized as its showing sizes it: to its contents, unless it was given a size.
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
        window->setAttribute(Qt::WA_Resized, false);
    }
    return !window->testAttribute(Qt::WA_Moved) && place(window);
}

// Settles what a dialog's own showing changes once its native window is made, before the window
// is mapped: a print dialog lists its printers only as it shows, and a list shown for the first
// time measures its items anew; both ask the dialog's layout for another size. The layout takes
// it as the dialog is shown, and a dialog placed here is placed again for its new size, so the X
// server maps the window at the size it keeps, and the program hears of no other.
class ShowingSettle : public QObject
{
public:
    ShowingSettle(QDialog *window, bool placed)
        : m_window(window)
        , m_placed(placed)
    {
        window->installEventFilter(this);
    }
    ~ShowingSettle() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    ShowingSettle(const ShowingSettle &) = delete;
    ShowingSettle &operator=(const ShowingSettle &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Show || event->spontaneous())
            return false;
        const QSize before = m_window->size();
        if (QLayout *layout = m_window->layout())
            layout->activate();
        if (m_placed && m_window->size() != before)
            place(m_window);
        return false;
    }

private:
    QPointer<QDialog> m_window;
    bool m_placed;
};

} // namespace

void setOwnerWindow(QDialog *window)
{
    if (window->parentWidget())
        return;
    QWidget *owner = ownerOf(window);
    if (!owner)
        return;
    // The native window is made now, with the dialog laid out, sized and placed, so that it can be
    // told its owner before it is shown.
    settleGeometry(window);
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

int showModal(QDialog *window, const std::function<void()> &load)
{
    // Keys typed meanwhile are for the window.
    const KeyboardFocus::KeysWait keysWait;
    if (load)
        load();
    const bool placed = settleGeometry(window);
    setOwnerWindow(window);
    int result = 0;
    {
        const ShowingSettle showing(window, placed);
        result = window->exec();
    }
    // A dialog without a place of its own is placed anew at its next showing, as Qt places it.
    if (placed)
        window->setAttribute(Qt::WA_Moved, false);
    return result;
}

} // namespace pastimo
