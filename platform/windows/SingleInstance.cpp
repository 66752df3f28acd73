#include "SingleInstance.h"

#include "KeyboardFocus.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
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

void setOwnerWindow(QDialog *window)
{
    if (window->parentWidget())
        return;
    QWidget *owner = QApplication::activeWindow();
    if (!owner || owner == window)
        return;
    // The native window is made now so that it can be told its owner before it is shown.
    window->winId();
    if (QWindow *handle = window->windowHandle())
        handle->setTransientParent(owner->window()->windowHandle());
}

int showModal(QDialog *window, const std::function<void()> &load)
{
    // Keys typed meanwhile are for the window.
    const KeyboardFocus::KeysWait keysWait;
    if (load)
        load();
    setOwnerWindow(window);
    return window->exec();
}

} // namespace pastimo
