#include "EventHandling.h"
#include "OneFocusReading.h"
#include "Panel3D.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace pastimo {

namespace {

// Whether a panel in front hides `area` (in `control`'s own coordinates) whole: up from the
// control, each container and its siblings in front of it (the later ones in the stacking
// order); one that is shown, takes clicks, and holds the area hides it.
bool areaCoveredByPanel(const QWidget *control, const QRect &area)
{
    for (const QWidget *w = control; w && !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const QRect inParent(control->mapTo(parent, area.topLeft()), area.size());
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size();
             ++i) {
            const auto *over = qobject_cast<const QWidget *>(siblings.at(i));
            if (over && !over->isWindow() && over->isVisible()
                && !over->testAttribute(Qt::WA_TransparentForMouseEvents)
                && over->geometry().contains(inParent))
                return true;
        }
    }
    return false;
}

// Whether nothing of a control lies inside its containers: moved out past their edges (a
// figure walked or dropped out of its frame), it shows nowhere.
bool outOfSight(const QWidget *control)
{
    QRect area = control->rect();
    for (const QWidget *w = control; w && !w->isWindow() && w->parentWidget();
         w = w->parentWidget()) {
        area = area.translated(w->pos()) & w->parentWidget()->rect();
        if (area.isEmpty())
            return true;
    }
    return area.isEmpty();
}

// What a screen reader must not read of a control: one a panel hides whole, one out of sight.
bool unseen(const QWidget *control)
{
    return coveredByPanel(control) || outOfSight(control);
}

// A panel as a screen reader reads it: what the eye does not see is not read. A panel hidden
// whole behind another, moved out of sight, or whose caption a panel in front hides (a heading
// hidden, so what stays in sight below it is a remnant without its title) reads as hidden,
// offers no focus and holds nothing; a panel in sight holds only the controls that are in sight
// and that no panel hides. (Qt reads a panel as a plain frame: all else is as Qt reads it.)
class PanelReading : public QAccessibleWidget
{
public:
    explicit PanelReading(Panel3D *panel)
        : QAccessibleWidget(panel, QAccessible::Border)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (hidden()) {
            s.invisible = true;
            s.focusable = false;
        }
        return s;
    }
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface *child(int index) const override { return readable().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(readable().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    bool hidden() const
    {
        const auto *panel = static_cast<const Panel3D *>(widget());
        if (unseen(panel))
            return true;
        const QRect caption = panel->shownTextArea();
        return !caption.isEmpty() && areaCoveredByPanel(panel, caption);
    }
    QList<QAccessibleInterface *> readable() const
    {
        QList<QAccessibleInterface *> shown;
        if (hidden())
            return shown;
        for (QAccessibleInterface *c : childPartsOf(*this)) {
            const auto *w = c ? qobject_cast<const QWidget *>(c->object()) : nullptr;
            if (c && !(w && unseen(w)))
                shown << c;
        }
        return shown;
    }
};

QAccessibleInterface *panelReading(const QString &, QObject *object)
{
    // A panel being destroyed is no longer one (its own part is gone) and is left to Qt.
    auto *panel = qobject_cast<Panel3D *>(object);
    return panel ? new PanelReading(panel) : nullptr;
}

} // namespace

void events::installPanelReading()
{
    QAccessible::installFactory(panelReading);
}

bool coveredByPanel(const QWidget *control)
{
    return areaCoveredByPanel(control, control->rect());
}

bool keptAwayByModal(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *w = widget->window(); w; w = w->parentWidget())
        if (w == modal)
            return false;
    if (modal->windowModality() != Qt::WindowModal)
        return true;
    // A window-modal window keeps away only the windows it stands over.
    for (const QWidget *over = modal->parentWidget(); over; over = over->parentWidget())
        if (over->window() == widget->window())
            return true;
    return false;
}

} // namespace pastimo
