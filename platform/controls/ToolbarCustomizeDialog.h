#pragma once

#include "Toolbar.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace pastimo {

// The toolbar's customize dialog: the user shows, hides and reorders the toolbar's buttons, or
// goes back to the designed layout. The toolbar takes the chosen layout when OK is pressed.
class ToolbarCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    ToolbarCustomizeDialog(const QList<Toolbar::ButtonDef> &buttons, const QList<int> &layout,
        QWidget *parent = nullptr);

    // The layout as the lists show it: shown keys in order, then each hidden key negated.
    QList<int> chosenLayout() const;

private:
    // The dialog's actions, run by its buttons and by double-clicking a list.
    void addSelected();
    void removeSelected();
    void moveSelected(int step);
    void resetLayout();

    void fill(const QList<int> &layout);
    QListWidgetItem *makeItem(int key) const;
    void insertAvailable(QListWidgetItem *item);
    void updateButtons();

    QList<Toolbar::ButtonDef> m_defs;
    QListWidget *m_available;
    QListWidget *m_shown;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_reset;
};

} // namespace pastimo
