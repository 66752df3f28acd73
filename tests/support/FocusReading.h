#pragma once

// What a screen reader hears as focused in a window: it goes down the window's accessibility
// tree and notes every part that reads as focused. One part at a time may, and only one that
// stands for the control with the keyboard focus: the control itself, a part of it (a grid's
// current cell) or a control that hands its focus on to it (a calendar to its day grid).

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace focusreading {

inline void collectFocused(QAccessibleInterface *part, QList<QAccessibleInterface *> &found)
{
    if (!part || !part->isValid())
        return;
    if (part->state().focused)
        found << part;
    for (int i = 0, count = part->childCount(); i < count; ++i)
        collectFocused(part->child(i), found);
}

// The widget a part reads: its own, or for a cell the table it belongs to.
inline QWidget *widgetOf(QAccessibleInterface *part)
{
    for (QAccessibleInterface *at = part; at; at = at->parent())
        if (auto *w = qobject_cast<QWidget *>(at->object()))
            return w;
    return nullptr;
}

// Whether a part stands for the focus widget: that widget, a part of it, or a widget that
// hands its focus on to it.
inline bool standsForFocus(QAccessibleInterface *part, const QWidget *focus)
{
    QWidget *w = widgetOf(part);
    while (w && w != focus && w->focusProxy())
        w = w->focusProxy();
    return focus && w == focus;
}

// A control by its object name, or by its kind where it has none (a part Qt makes).
inline QString controlName(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

inline QString describe(QAccessibleInterface *part)
{
    return QStringLiteral("%1 \"%2\" of %3")
        .arg(int(part->role()))
        .arg(part->text(QAccessible::Name), controlName(widgetOf(part)));
}

// The parts of a window that read as focused.
inline QList<QAccessibleInterface *> focusedParts(QWidget *window)
{
    QList<QAccessibleInterface *> found;
    collectFocused(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// What a screen reader hears wrongly of the focus in a window: one control at a time reads as
// focused, so exactly one part of the window does while one of its controls has the keyboard
// focus (that control, a part of it or a control that hands its focus on to it) and none while
// the focus is elsewhere. Empty when it reads so; otherwise what it reads, described.
inline QString focusFault(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    const bool holdsFocus = focus && focus->window() == window;
    const QList<QAccessibleInterface *> parts = focusedParts(window);
    if (parts.size() == (holdsFocus ? 1 : 0)
        && (parts.isEmpty() || standsForFocus(parts.first(), focus)))
        return {};
    QStringList read;
    for (QAccessibleInterface *part : parts)
        read << describe(part);
    return QStringLiteral("%1 (focus on %2) reads %3 focused: %4")
        .arg(window->objectName(), holdsFocus ? controlName(focus) : QStringLiteral("no control"))
        .arg(parts.size())
        .arg(read.join(QStringLiteral(", ")));
}

} // namespace focusreading
