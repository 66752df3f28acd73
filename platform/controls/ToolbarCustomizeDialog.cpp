/*
 * Builds a modal dialog with two lists: the toolbar's buttons in shown order, and the hidden ones
 * in designed order, each item carrying its key under KeyRole. The constructor fills both lists
 * from a signed-key layout, where positive keys are shown and negative ones hidden. The add,
 * remove, move and reset actions only move items between or within the lists, and each ends by
 * rerunning updateButtons so the buttons match the current rows. chosenLayout reads the lists back
 * into the same signed-key form.
 */
#include "ToolbarCustomizeDialog.h"

#include "Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastimo {

namespace {

// Item data role that holds a button's key; insertAvailable and chosenLayout read keys back from
// it.
constexpr int KeyRole = Qt::UserRole;

QPushButton *makeButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // The ampersand only marks the mnemonic letter, so a copy without it becomes the name read to
    // screen readers, for example "Add ->" rather than "&Add ->".
    QString accessible = caption;
    b->setAccessibleName(accessible.remove(QLatin1Char('&')));
    // Focusing a button does not make it the default, so Enter keeps triggering OK, which the
    // constructor makes the default.
    b->setAutoDefault(false);
    return b;
}

QListWidget *makeList(const QString &name, const QString &accessible, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    list->setIconSize(QSize(24, 24));
    // Each list has at most one current item; add, remove and move act on currentRow alone.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(210, 300);
    return list;
}

} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(
    const QList<Toolbar::ButtonDef> &buttons, const QList<int> &layout, QWidget *parent)
    : QDialog(parent)
    , m_defs(buttons)
{
    setObjectName(QStringLiteral("ToolbarCustomizeDialog"));
    setWindowTitle(QStringLiteral("Customize Toolbar"));

    m_available
        = makeList(QStringLiteral("AvailableList"), QStringLiteral("Available buttons"), this);
    m_shown = makeList(QStringLiteral("ShownList"), QStringLiteral("Toolbar buttons"), this);
    // The shown buttons can also be put in order by dragging them.
    m_shown->setDragDropMode(QAbstractItemView::InternalMove);
    m_shown->setDefaultDropAction(Qt::MoveAction);

    // Through the buddies, each label's mnemonic moves focus to its list.
    auto *availableLabel = new QLabel(QStringLiteral("A&vailable buttons:"), this);
    availableLabel->setBuddy(m_available);
    auto *shownLabel = new QLabel(QStringLiteral("&Toolbar buttons:"), this);
    shownLabel->setBuddy(m_shown);

    m_add = makeButton(QStringLiteral("&Add ->"), QStringLiteral("AddButton"), this);
    m_remove = makeButton(QStringLiteral("<- &Remove"), QStringLiteral("RemoveButton"), this);
    auto *ok = makeButton(QStringLiteral("OK"), QStringLiteral("OkButton"), this);
    ok->setDefault(true);
    auto *cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("CancelButton"), this);
    m_reset = makeButton(QStringLiteral("R&eset"), QStringLiteral("ResetButton"), this);
    m_up = makeButton(QStringLiteral("Move &Up"), QStringLiteral("MoveUpButton"), this);
    m_down = makeButton(QStringLiteral("Move &Down"), QStringLiteral("MoveDownButton"), this);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_remove);
    middle->addStretch();

    auto *right = new QVBoxLayout;
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addWidget(m_reset);
    right->addSpacing(16);
    right->addWidget(m_up);
    right->addWidget(m_down);
    right->addStretch();

    // Four columns: available list, add/remove, shown list, dialog buttons; the two labels sit
    // above their lists in row 0.
    auto *grid = new QGridLayout(this);
    grid->addWidget(availableLabel, 0, 0);
    grid->addWidget(shownLabel, 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_shown, 1, 2);
    grid->addLayout(right, 1, 3);

    connect(m_add, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(m_remove, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    // A step of -1 moves the selected toolbar button up one place and 1 moves it down;
    // moveSelected ignores a step that would leave the list.
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(m_reset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetLayout);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_available, &QListWidget::itemDoubleClicked, this, [this] { addSelected(); });
    connect(m_shown, &QListWidget::itemDoubleClicked, this, [this] { removeSelected(); });
    connect(m_available, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(m_shown, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    // A drag can make the current item first or last without changing which item is current, so
    // the up and down buttons are also refreshed when rows move.
    connect(m_shown->model(), &QAbstractItemModel::rowsMoved, this, [this] { updateButtons(); });

    fill(layout);
    // The keyboard starts where the highlight is: on the toolbar's buttons, or on the hidden
    // ones when the toolbar has none.
    (m_shown->count() > 0 ? m_shown : m_available)->setFocus();
    setDialogFrame(this);
}

// Linear search of the definitions; the item shows the icon and tool-tip, so a button without a
// tool-tip lists with empty text. It returns nullptr for a key no definition has, and fill then
// drops that key.
QListWidgetItem *ToolbarCustomizeDialog::makeItem(int key) const
{
    for (const Toolbar::ButtonDef &def : m_defs)
        if (def.key == key) {
            auto *item = new QListWidgetItem(def.icon, def.toolTip);
            item->setData(KeyRole, key);
            return item;
        }
    return nullptr;
}

void ToolbarCustomizeDialog::fill(const QList<int> &layout)
{
    m_available->clear();
    m_shown->clear();
    // Keys are taken by absolute value: a positive key is appended to the toolbar list in layout
    // order, while any other goes to the available list at its designed place, whatever its
    // position in the layout.
    for (int k : layout)
        if (QListWidgetItem *item = makeItem(qAbs(k)))
            k > 0 ? m_shown->addItem(item) : insertAvailable(item);
    // Selects the first item of each list, or none when a list is empty, so Add and Remove are
    // enabled from the start where they can act.
    m_shown->setCurrentRow(m_shown->count() > 0 ? 0 : -1);
    m_available->setCurrentRow(m_available->count() > 0 ? 0 : -1);
    updateButtons();
}

// The hidden buttons are listed in their designed order.
void ToolbarCustomizeDialog::insertAvailable(QListWidgetItem *item)
{
    // Index of a key in the definitions; an unknown key gets m_defs.size() and sorts after every
    // defined one.
    auto designedPos = [this](int key) {
        for (int i = 0; i < m_defs.size(); ++i)
            if (m_defs[i].key == key)
                return i;
        return int(m_defs.size());
    };
    const int pos = designedPos(item->data(KeyRole).toInt());
    // Inserts before the first item whose designed position is not smaller. For example, with keys
    // 1 to 5 designed and 2 and 5 hidden, hiding 4 (position 3) passes 2 (position 1) and stops at
    // 5 (position 4), giving 2, 4, 5.
    int row = 0;
    while (row < m_available->count()
        && designedPos(m_available->item(row)->data(KeyRole).toInt()) < pos)
        ++row;
    m_available->insertItem(row, item);
}

QList<int> ToolbarCustomizeDialog::chosenLayout() const
{
    // For example, shown 3, 1 and hidden 2 give 3, 1, -2.
    QList<int> keys;
    for (int i = 0; i < m_shown->count(); ++i)
        keys << m_shown->item(i)->data(KeyRole).toInt();
    for (int i = 0; i < m_available->count(); ++i)
        keys << -m_available->item(i)->data(KeyRole).toInt();
    return keys;
}

// Puts the chosen hidden button on the toolbar, before the selected toolbar button (at the end
// when none is selected).
void ToolbarCustomizeDialog::addSelected()
{
    const int from = m_available->currentRow();
    if (from < 0)
        return;
    QListWidgetItem *item = m_available->takeItem(from);
    // Inserting at the current row puts the new item before the selected one; the new item then
    // becomes current.
    const int at = m_shown->currentRow() >= 0 ? m_shown->currentRow() : m_shown->count();
    m_shown->insertItem(at, item);
    m_shown->setCurrentRow(at);
    // The available selection keeps its row, or moves up to the new last row; when the list
    // becomes empty, qMin gives -1 and nothing is selected.
    m_available->setCurrentRow(qMin(from, m_available->count() - 1));
    updateButtons();
}

void ToolbarCustomizeDialog::removeSelected()
{
    const int from = m_shown->currentRow();
    if (from < 0)
        return;
    QListWidgetItem *item = m_shown->takeItem(from);
    insertAvailable(item);
    // The removed item stays selected in the available list, so Add puts it straight back.
    m_available->setCurrentItem(item);
    m_shown->setCurrentRow(qMin(from, m_shown->count() - 1));
    updateButtons();
}

void ToolbarCustomizeDialog::moveSelected(int step)
{
    const int from = m_shown->currentRow();
    const int to = from + step;
    // Nothing moves when nothing is selected, or when row 0 steps up or the last row steps down.
    if (from < 0 || to < 0 || to >= m_shown->count())
        return;
    QListWidgetItem *item = m_shown->takeItem(from);
    m_shown->insertItem(to, item);
    m_shown->setCurrentRow(to);
    updateButtons();
}

void ToolbarCustomizeDialog::resetLayout()
{
    QList<int> designed;
    // Every button is shown, in m_defs order; with no negative keys the available list ends empty.
    for (const Toolbar::ButtonDef &def : m_defs)
        designed << def.key;
    fill(designed);
}

void ToolbarCustomizeDialog::updateButtons()
{
    const int row = m_shown->currentRow();
    m_add->setEnabled(m_available->currentRow() >= 0);
    m_remove->setEnabled(row >= 0);
    // Up needs a row above the current one, Down a row below it.
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < m_shown->count() - 1);
}

} // namespace pastimo
