#pragma once

// Gives one control a screen-reader reading of the program's own in place of Qt's: the reading's
// factory answers for the controls marked for it, and is installed once, with the first control
// marked.

#include <QAccessible>
#include <QObject>
#include <QVariant>

namespace pastimo {

// Marks `control` with the property `mark`, for which `factory` makes a `Reading`. A reading
// Qt made before (a screen reader asked while the control was being built) gives way to it.
template <typename Reading>
void readOwnWay(QObject *control, const char *mark, QAccessible::InterfaceFactory factory)
{
    static const bool installed = [factory] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    if (!control || control->property(mark).toBool())
        return;
    control->setProperty(mark, true);
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<Reading *>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(control);
    }
}

} // namespace pastimo
