#include "StatusBar.h"

#include "ControlEvents.h"
#include "OwnReading.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace pastimo {

namespace {

const char *const actingPanelProperty = "pastimoActingPanel";

// Whether a panel that acts on a click can be pressed now: it is shown, and no modal window
// keeps the user away from it (a click could not reach it then).
bool pressable(const QWidget *panel)
{
    return panel->isVisible() && !keptAwayByModal(panel);
}

// A panel that acts on a click, as a screen reader reads it: a button read by the text it
// shows, whose press clicks it, while it can be clicked. A press is taken as a click is, once
// the screen reader's call has returned.
class ActingPanelReading : public QAccessibleWidget
{
public:
    explicit ActingPanelReading(QLabel *panel)
        : QAccessibleWidget(panel, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return isValid() && pressable(widget()) ? QStringList { pressAction() } : QStringList {};
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !isValid() || !pressable(widget()))
            return;
        QPointer<QWidget> panel = widget();
        QMetaObject::invokeMethod(
            panel,
            [panel] {
                if (!panel || !pressable(panel))
                    return;
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(panel->rect().center()),
                    panel->mapToGlobal(QPointF(panel->rect().center())), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(panel, &release);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *actingPanelReading(const QString &, QObject *object)
{
    auto *panel = qobject_cast<QLabel *>(object);
    if (panel && panel->property(actingPanelProperty).toBool())
        return new ActingPanelReading(panel);
    return nullptr;
}

} // namespace

StatusBar::StatusBar(const QString &objectName, QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(objectName);
    setSizeGripEnabled(false);
}

int StatusBar::addPanel(
    const QString &name, const QString &text, const QString &toolTip, bool stretch)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // A screen reader reads a panel by what it shows; what the panel is for is its description.
    label->setAccessibleName(text);
    label->setAccessibleDescription(toolTip.isEmpty() ? QStringLiteral("Status") : toolTip);
    label->installEventFilter(this);
    addPermanentWidget(label, stretch ? 1 : 0);
    m_panels.append(label);
    return int(m_panels.size());
}

QLabel *StatusBar::panel(int index) const
{
    return index >= 1 && index <= m_panels.size() ? m_panels[index - 1] : nullptr;
}

QString StatusBar::panelText(int index) const
{
    const QLabel *p = panel(index);
    return p ? p->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *p = panel(index)) {
        p->setText(text);
        p->setAccessibleName(text);
    }
}

void StatusBar::setPanelVisible(int index, bool visible)
{
    if (QLabel *p = panel(index))
        p->setVisible(visible);
}

void StatusBar::setPanelActsOnClick(int index)
{
    if (QLabel *p = panel(index))
        readOwnWay<ActingPanelReading>(p, actingPanelProperty, actingPanelReading);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const int index = int(m_panels.indexOf(static_cast<QLabel *>(watched))) + 1;
        if (index > 0)
            emit panelClick(index);
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace pastimo
