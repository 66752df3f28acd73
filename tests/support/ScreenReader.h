#pragma once

// What a screen reader reads of a window: it goes down the window's accessibility tree, from
// each part to the parts it holds, and reads a part that shows (neither hidden nor off screen);
// what a hidden part holds is not read either.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace screenreader {

inline void collectShown(QAccessibleInterface *part, QList<const QObject *> &shown)
{
    if (!part || !part->isValid())
        return;
    const QAccessible::State state = part->state();
    if (state.invisible || state.offscreen)
        return;
    shown << part->object();
    for (int i = 0, count = part->childCount(); i < count; ++i)
        collectShown(part->child(i), shown);
}

// The controls of a window that a screen reader reads as showing.
inline QList<const QObject *> shownControls(QWidget *window)
{
    QList<const QObject *> shown;
    collectShown(QAccessible::queryAccessibleInterface(window), shown);
    return shown;
}

// The object names of those of `controls` that a screen reader reads as showing.
inline QStringList readOf(QWidget *window, const QList<QWidget *> &controls)
{
    const QList<const QObject *> shown = shownControls(window);
    QStringList read;
    for (const QWidget *c : controls)
        if (shown.contains(c))
            read << c->objectName();
    return read;
}

// The controls a user acts on (buttons, check and option boxes, lists, text boxes) that a
// screen reader reads as showing but without a name, each as its role and object name: every
// one of them has a name, and a blank that does nothing is no control.
inline QStringList namelessControls(QWidget *window)
{
    static const QList<QAccessible::Role> acted { QAccessible::Button, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText,
        QAccessible::List };
    QStringList nameless;
    QList<QAccessibleInterface *> pending { QAccessible::queryAccessibleInterface(window) };
    while (!pending.isEmpty()) {
        QAccessibleInterface *part = pending.takeFirst();
        if (!part || !part->isValid())
            continue;
        const QAccessible::State state = part->state();
        if (state.invisible || state.offscreen)
            continue;
        if (acted.contains(part->role()) && part->text(QAccessible::Name).isEmpty()) {
            const QObject *object = part->object();
            nameless << QStringLiteral("%1 %2")
                            .arg(int(part->role()))
                            .arg(object ? object->objectName() : QStringLiteral("(a part)"));
        }
        for (int i = 0, count = part->childCount(); i < count; ++i)
            pending << part->child(i);
    }
    return nameless;
}

} // namespace screenreader
