#pragma once

// What a screen reader hears as focused in a window: it goes down the window's accessibility
// tree and notes every part that reads as focused. Only the control with the keyboard focus
// may: the control itself, a part of it (a grid's current cell) or a control that hands its
// focus on to it (a calendar to its day grid).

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

inline QString describe(QAccessibleInterface *part)
{
    const QWidget *w = widgetOf(part);
    return QStringLiteral("%1 \"%2\" of %3")
        .arg(int(part->role()))
        .arg(part->text(QAccessible::Name), w ? w->objectName() : QStringLiteral("nothing"));
}

// The parts of a window that read as focused.
inline QList<QAccessibleInterface *> focusedParts(QWidget *window)
{
    QList<QAccessibleInterface *> found;
    collectFocused(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// The parts of a window that read as focused although they do not stand for the control that
// has the keyboard focus, described (role, name, control); empty when none does.
inline QStringList focusedBesidesTheFocus(QWidget *window)
{
    QStringList strays;
    for (QAccessibleInterface *part : focusedParts(window))
        if (!standsForFocus(part, QApplication::focusWidget()))
            strays << describe(part);
    return strays;
}

} // namespace focusreading
