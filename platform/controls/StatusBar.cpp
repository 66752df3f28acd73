#include "StatusBar.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace pastimo {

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
