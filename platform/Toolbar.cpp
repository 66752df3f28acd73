#include "Toolbar.h"

#include "ToolbarCustomizeDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QSet>
#include <QSettings>

namespace pastimo {

Toolbar::Toolbar(const QString &objectName, QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(objectName);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void Toolbar::setButtons(const QList<ButtonDef> &buttons)
{
    for (const QMetaObject::Connection &follow : std::as_const(m_follows))
        disconnect(follow);
    m_defs = buttons;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_defaultActions = QList<QPointer<QAction>>(buttons.size());
    m_follows = QList<QMetaObject::Connection>(buttons.size());
    for (const ButtonDef &def : buttons) {
        // A tool-tip-less action would show its text as its tool-tip: the text is the tool-tip
        // only, and the screen-reader name goes to the button itself (rebuild).
        auto *action = new QAction(def.icon, def.toolTip, this);
        action->setObjectName(objectName() + QStringLiteral("_Button%1").arg(def.key));
        action->setToolTip(def.toolTip);
        const int key = def.key;
        connect(action, &QAction::triggered, this, [this, key] {
            const QPointer<Toolbar> self(this);
            emit buttonClicked(key);
            // A checkable button marked itself when clicked; it shows its action's mark again,
            // whatever the click did.
            if (self)
                followDefaultAction(key);
        });
        m_buttons.append(action);
    }
    m_layout = designedLayout();
    rebuild();
}

int Toolbar::position(int key) const
{
    for (int i = 0; i < m_defs.size(); ++i)
        if (m_defs[i].key == key)
            return i;
    return -1;
}

QAction *Toolbar::button(int key) const
{
    const int i = position(key);
    return i < 0 ? nullptr : m_buttons[i];
}

void Toolbar::setDefaultAction(int key, QAction *action)
{
    const int i = position(key);
    if (i < 0)
        return;
    disconnect(m_follows[i]);
    m_defaultActions[i] = action;
    if (!action)
        return;
    m_follows[i]
        = connect(action, &QAction::changed, this, [this, key] { followDefaultAction(key); });
    followDefaultAction(key);
}

QAction *Toolbar::defaultAction(int key) const
{
    const int i = position(key);
    return i < 0 ? nullptr : m_defaultActions[i].data();
}

void Toolbar::followDefaultAction(int key)
{
    QAction *action = defaultAction(key);
    QAction *b = button(key);
    if (!action || !b)
        return;
    b->setCheckable(action->isCheckable());
    b->setChecked(action->isChecked());
    b->setVisible(action->isVisible());
    b->setEnabled(action->isEnabled());
}

void Toolbar::setButtonHeld(int key, bool held)
{
    QAction *b = button(key);
    if (!b)
        return;
    // A disabled action group disables its actions and gives each its own state back when it
    // is enabled again; the button's own state goes on changing underneath meanwhile.
    QActionGroup *hold = b->actionGroup();
    if (!hold) {
        if (!held)
            return;
        hold = new QActionGroup(b);
        hold->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        hold->addAction(b);
    }
    hold->setEnabled(!held);
}

QList<int> Toolbar::designedLayout() const
{
    QList<int> keys;
    for (const ButtonDef &def : m_defs)
        keys << def.key;
    return keys;
}

QList<int> Toolbar::layout() const
{
    return m_layout;
}

bool Toolbar::isValidLayout(const QList<int> &layout, const QList<int> &designed)
{
    if (layout.size() != designed.size())
        return false;
    QSet<int> seen;
    for (int k : layout)
        if (!designed.contains(qAbs(k)) || k == 0)
            return false;
        else
            seen.insert(qAbs(k));
    return seen.size() == designed.size();
}

bool Toolbar::applyLayout(const QList<int> &newLayout)
{
    if (!isValidLayout(newLayout, designedLayout()))
        return false;
    if (newLayout != m_layout) {
        m_layout = newLayout;
        rebuild();
    }
    return true;
}

void Toolbar::rebuild()
{
    for (QAction *a : actions())
        removeAction(a);
    for (int k : m_layout)
        if (k > 0)
            if (QAction *a = button(k))
                addAction(a);
    for (int k : m_layout)
        if (k > 0)
            if (QAction *a = button(k))
                if (QWidget *w = widgetForAction(a)) {
                    const ButtonDef &def = m_defs[position(k)];
                    w->setObjectName(a->objectName());
                    w->setAccessibleName(def.toolTip.isEmpty() ? def.accessibleName : def.toolTip);
                }
}

bool Toolbar::customize()
{
    ToolbarCustomizeDialog dialog(m_defs, m_layout, window());
    if (dialog.exec() != QDialog::Accepted || dialog.chosenLayout() == m_layout)
        return false;
    if (!applyLayout(dialog.chosenLayout()))
        return false;
    emit layoutChanged();
    return true;
}

QString Toolbar::encodeLayout(const QList<int> &keys)
{
    QStringList parts;
    for (int k : keys)
        parts << QString::number(k);
    return parts.join(QLatin1Char(','));
}

QList<int> Toolbar::decodeLayout(const QString &text)
{
    QList<int> keys;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        keys << k;
    }
    return keys;
}

void Toolbar::saveLayout(const QString &appKey, const QString &section, const QString &value) const
{
    QSettings settings(appKey, appKey);
    settings.beginGroup(section);
    settings.setValue(value, encodeLayout(m_layout));
}

void Toolbar::restoreLayout(const QString &appKey, const QString &section, const QString &value)
{
    QSettings settings(appKey, appKey);
    settings.beginGroup(section);
    const QList<int> stored = decodeLayout(settings.value(value).toString());
    if (!applyLayout(stored))
        applyLayout(designedLayout());
}

} // namespace pastimo
