#include "WindowBlocking.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace pastimo {

namespace {

// The window a window belongs to: the one it is a child of, or else the one it is transient for.
// A widget's window that has no native window yet belongs to its parent widget's window, as the
// native window will when it is made.
const QWidget *ownerOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle()) {
        const QWindow *owner = handle->parent() ? handle->parent() : handle->transientParent();
        if (!owner)
            return nullptr;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (const QWidget *w : windows)
            if (w->windowHandle() == owner)
                return w;
        return nullptr;
    }
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// Whether `window` is `owner` or belongs to it, through any number of owners.
bool belongsTo(const QWidget *window, const QWidget *owner)
{
    for (const QWidget *w = window; w; w = ownerOf(w))
        if (w == owner)
            return true;
    return false;
}

// The program's modal windows that are shown, the one opened last first (Qt keeps no public list;
// the active modal window is the one opened last, the rest follow in no particular order).
QWidgetList modalWindows()
{
    QWidgetList modals;
    if (QWidget *last = QApplication::activeModalWidget())
        modals << last;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && w->windowModality() != Qt::NonModal && !modals.contains(w))
            modals << w;
    return modals;
}

} // namespace

QWidget *blockingModal(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
        return nullptr;
    const QWidgetList modals = modalWindows();
    for (QWidget *modal : modals) {
        if (belongsTo(window, modal))
            return nullptr;
        if (modal->windowModality() == Qt::ApplicationModal)
            return modal;
        // Window-modal: it blocks the windows it belongs to.
        if (belongsTo(modal, window))
            return modal;
    }
    return nullptr;
}

} // namespace pastimo
