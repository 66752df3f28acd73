#pragma once

// Whether controls lie where a user can reach them: wholly within each of their containers, up
// to the window itself.

#include <QRect>
#include <QStringList>
#include <QWidget>

namespace insight {

// True when the control's whole rectangle lies within every container it is drawn in.
inline bool wholeInSight(const QWidget *control)
{
    QRect rect(QPoint(0, 0), control->size());
    const QWidget *child = control;
    for (const QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        rect.translate(child->pos());
        if (!QRect(QPoint(0, 0), p->size()).contains(rect))
            return false;
        if (p->isWindow())
            return true;
        child = p;
    }
    return true;
}

// The object names of the controls that are not wholly in sight.
inline QStringList outOfSight(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *c : controls)
        if (!c || !wholeInSight(c))
            names << (c ? c->objectName() : QStringLiteral("<none>"));
    return names;
}

} // namespace insight
