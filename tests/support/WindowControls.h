#pragma once

#include "Panel3D.h"

#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdlib>

// A window's control (or menu command) found by its objectName, as a user finds it by what it
// is; a misspelled name ends the test with the name it looked for.
template <class Control> Control *control(const QWidget *window, const QString &name)
{
    Control *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

// The finders of a window's test, on the window it holds in `w`: its controls and menu items,
// found by their names as a user finds them. A test class takes them as a second base.
template <class Window> class WindowFinders
{
protected:
    Window *w = nullptr;

    template <class Control> Control *find(const char *name) const
    {
        return control<Control>(w, QLatin1String(name));
    }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    QAction *item(const char *name) const { return find<QAction>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    pastimo::Panel3D *panel(const char *name) const { return find<pastimo::Panel3D>(name); }
};

// A dialog's frame as the window manager is told it: a dialog with the close box only (no
// minimize or maximize button) and, where the window may not be resized, one fixed size.
inline bool hasDialogFrame(const QWidget *window, bool fixedSize)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const bool frame = (flags & Qt::WindowType_Mask) == Qt::Dialog
        && flags.testFlag(Qt::WindowCloseButtonHint)
        && !flags.testFlag(Qt::WindowMinimizeButtonHint)
        && !flags.testFlag(Qt::WindowMaximizeButtonHint);
    return frame && (!fixedSize || window->minimumSize() == window->maximumSize());
}
