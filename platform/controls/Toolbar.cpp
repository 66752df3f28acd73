#include "Toolbar.h"

#include "ControlEvents.h"
#include "OneFocusReading.h"
#include "SingleInstance.h"
#include "ToolbarCustomizeDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>

#include <algorithm>

namespace pastimo {

namespace {

// Everything the style's toolbar face depends on.
struct FaceKey
{
    const QStyle *style = nullptr;
    QSize size;
    qreal pixelRatio = 1;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    Qt::ToolBarArea area = Qt::NoToolBarArea;
    QStyleOptionToolBar::ToolBarPosition positionOfLine = QStyleOptionToolBar::OnlyOne;
    QStyleOptionToolBar::ToolBarPosition positionWithinLine = QStyleOptionToolBar::OnlyOne;
    QStyleOptionToolBar::ToolBarFeatures features;
    int lineWidth = 0;
    int midLineWidth = 0;
    bool inMainWindow = false; // styles give a main window's toolbars their bevel only
    QPalette palette;

    bool operator==(const FaceKey &o) const
    {
        return style == o.style && size == o.size && pixelRatio == o.pixelRatio && state == o.state
            && direction == o.direction && area == o.area && positionOfLine == o.positionOfLine
            && positionWithinLine == o.positionWithinLine && features == o.features
            && lineWidth == o.lineWidth && midLineWidth == o.midLineWidth
            && inMainWindow == o.inMainWindow && palette == o.palette;
    }
};

struct Face
{
    FaceKey key;
    QPixmap picture;
};

// The faces drawn last, the latest first; a window has three toolbars, each in two states
// (active or not), and every window's toolbars are alike.
QList<Face> &faces()
{
    static QList<Face> kept;
    // Pictures go with the application that made them.
    static const bool cleared = [] {
        qAddPostRoutine([] { faces().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return kept;
}
constexpr int KeptFaces = 16;

const QPixmap &toolbarFace(
    const FaceKey &key, const QStyleOptionToolBar &option, const QWidget *toolbar)
{
    QList<Face> &kept = faces();
    for (qsizetype i = 0; i < kept.size(); ++i)
        if (kept[i].key == key) {
            if (i > 0)
                kept.move(i, 0);
            return kept.first().picture;
        }
    QPixmap picture(key.size * key.pixelRatio);
    picture.setDevicePixelRatio(key.pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        key.style->drawControl(QStyle::CE_ToolBar, &option, &painter, toolbar);
    }
    kept.prepend({ key, picture });
    if (kept.size() > KeptFaces)
        kept.removeLast();
    return kept.first().picture;
}

const char *const blankButtonProperty = "pastimoBlankButton";

// A button with neither picture nor tool-tip nor name of its own fills the place where one
// would stand: it shows blank and does nothing.
bool isBlank(const Toolbar::ButtonDef &def)
{
    return def.icon.isNull() && def.toolTip.isEmpty() && def.accessibleName.isEmpty();
}

bool isBlankButton(const QAccessibleInterface *part)
{
    const QObject *object = part ? part->object() : nullptr;
    return object && object->property(blankButtonProperty).toBool();
}

// A toolbar as a screen reader reads it: its buttons, the blank ones left out (a nameless
// button that does nothing is no control). A toolbar of blank buttons alone holds nothing to
// read and is read as filler.
class ToolbarReading : public QAccessibleWidget
{
public:
    explicit ToolbarReading(Toolbar *toolbar)
        : QAccessibleWidget(toolbar, QAccessible::ToolBar)
    {
    }

    QAccessible::Role role() const override
    {
        return isValid() && blankOnly() ? QAccessible::Whitespace : QAccessible::ToolBar;
    }
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface *child(int index) const override { return readable().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(readable().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    bool blankOnly() const
    {
        const auto *toolbar = static_cast<const Toolbar *>(widget());
        const QList<QAction *> buttons = toolbar->actions();
        return !buttons.isEmpty()
            && std::all_of(buttons.cbegin(), buttons.cend(), [toolbar](QAction *a) {
                   const QWidget *w = toolbar->widgetForAction(a);
                   return w && w->property(blankButtonProperty).toBool();
               });
    }
    QList<QAccessibleInterface *> readable() const
    {
        QList<QAccessibleInterface *> parts;
        if (!isValid() || blankOnly())
            return parts;
        for (QAccessibleInterface *c : childPartsOf(*this))
            if (c && !isBlankButton(c))
                parts << c;
        return parts;
    }
};

QAccessibleInterface *toolbarReading(const QString &, QObject *object)
{
    // A toolbar being destroyed is no longer one and is left to Qt.
    auto *toolbar = qobject_cast<Toolbar *>(object);
    return toolbar ? new ToolbarReading(toolbar) : nullptr;
}

} // namespace

Toolbar::Toolbar(const QString &objectName, QWidget *parent)
    : QToolBar(parent)
{
    static const bool readingInstalled = [] {
        QAccessible::installFactory(toolbarReading);
        return true;
    }();
    Q_UNUSED(readingInstalled);
    // A reading made while the toolbar was still being built (a screen reader listening) was
    // Qt's own: it gives way.
    if (QAccessible::isActive())
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this);
            made && !dynamic_cast<ToolbarReading *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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
            // A screen reader still reaches the buttons of a hidden window (the main window
            // while an activity is open); pressed there, a button would act behind the user's
            // back, past the questions the shown window asks. Only a shown button acts.
            if (!isVisible() || keptAwayByModal(this))
                return;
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
                    w->setProperty(blankButtonProperty, isBlank(def));
                }
}

void Toolbar::paintEvent(QPaintEvent *event)
{
    // A floating toolbar, and one whose hidden buttons are shown over the others, draw a
    // background of their own first: the toolbar draws itself then.
    const auto *extension = findChild<QToolButton *>(
        QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (isWindow() || (extension && extension->isVisible())) {
        QToolBar::paintEvent(event);
        return;
    }
    QStyleOptionToolBar option;
    initStyleOption(&option);
    FaceKey key;
    key.style = style();
    key.size = option.rect.size();
    key.pixelRatio = devicePixelRatioF();
    key.state = option.state;
    key.direction = option.direction;
    key.area = option.toolBarArea;
    key.positionOfLine = option.positionOfLine;
    key.positionWithinLine = option.positionWithinLine;
    key.features = option.features;
    key.lineWidth = option.lineWidth;
    key.midLineWidth = option.midLineWidth;
    key.inMainWindow = qobject_cast<const QMainWindow *>(parentWidget()) != nullptr;
    key.palette = option.palette;

    QPainter painter(this);
    painter.drawPixmap(option.rect.topLeft(), toolbarFace(key, option, this));
    option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    if (option.rect.isValid())
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
}

bool Toolbar::customize()
{
    ToolbarCustomizeDialog dialog(m_defs, m_layout, window());
    if (showModal(&dialog) != QDialog::Accepted || dialog.chosenLayout() == m_layout)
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
