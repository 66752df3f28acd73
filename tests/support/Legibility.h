#pragma once

// The texts a window shows and the contrast each has on what lies beneath it, taken from the
// palettes the window paints with: the text colour of the control's palette (its disabled
// colour while it is disabled) against the colour of the nearest painted surface under it,
// which may be a panel lying beneath it rather than its parent.

#include "Colors.h"
#include "Panel3DTestSeam.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace legibility {

struct ShownText
{
    QString control; // objectName
    QString text;
    bool enabled = true;
    double contrast = 0;
};

inline bool paintsBackground(const QWidget *w)
{
    return w->isWindow() || w->autoFillBackground() || qobject_cast<const pastimo::Panel3D *>(w);
}

// The colour of the nearest painted surface under a control: a sibling below it in the stacking
// order that covers it, or else its parent, and so on up to the window.
inline QColor surfaceBeneath(const QWidget *control)
{
    const QWidget *child = control;
    QRect rect = control->rect();
    while (const QWidget *parent = child->parentWidget()) {
        rect.translate(child->pos());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(child)) - 1; i >= 0; --i) {
            const auto *s = qobject_cast<const QWidget *>(siblings[i]);
            if (s && !s->isWindow() && s->isVisibleTo(parent) && paintsBackground(s)
                && s->geometry().contains(rect))
                return s->palette().color(QPalette::Window);
        }
        if (paintsBackground(parent))
            return parent->palette().color(QPalette::Window);
        child = parent;
    }
    return control->palette().color(QPalette::Window);
}

// Every text the window shows on a surface of its own: captions of labels, option buttons,
// check boxes, frames and panels (buttons, lists and text boxes paint their own faces).
inline QList<ShownText> shownTexts(const QWidget *window)
{
    QList<ShownText> texts;
    for (const QWidget *w : window->findChildren<const QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (const auto *option = qobject_cast<const QRadioButton *>(w))
            text = option->text();
        else if (const auto *check = qobject_cast<const QCheckBox *>(w))
            text = check->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            text = frame->title();
        else if (const auto *panel = qobject_cast<const pastimo::Panel3D *>(w))
            text = Panel3DTestSeam::floodType(panel) == pastimo::Panel3D::Flood::None
                ? panel->caption()
                : QString();
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        const bool enabled = w->isEnabled();
        const QColor ink = w->palette().color(
            enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        const QColor surface
            = paintsBackground(w) ? w->palette().color(QPalette::Window) : surfaceBeneath(w);
        texts.append({ w->objectName(), text, enabled, pastimo::contrastRatio(ink, surface) });
    }
    return texts;
}

// The texts that do not read: enabled below 4.5 to 1, disabled below 3 to 1.
inline QStringList illegibleTexts(const QWidget *window)
{
    QStringList bad;
    for (const ShownText &t : shownTexts(window))
        if (t.contrast < (t.enabled ? 4.5 : 3.0))
            bad << QStringLiteral("%1 \"%2\"%3: %4")
                       .arg(
                           t.control, t.text, t.enabled ? QString() : QStringLiteral(" (disabled)"))
                       .arg(t.contrast, 0, 'f', 2);
    return bad;
}

} // namespace legibility
