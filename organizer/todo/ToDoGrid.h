#pragma once

#include "TableGrid.h"

#include <functional>

// The to-do grid: a table grid whose item and date cells are edited in place (an item
// keeps to 25 characters, and no cell ever takes a double quote or a line break, which the
// to-do file cannot hold) and sorted by a click on a column header.
class ToDoGrid : public pastimo::TableGrid
{
    Q_OBJECT
public:
    explicit ToDoGrid(const QString &objectName, QWidget *parent = nullptr);

    // The user begins to edit a cell (grid row and column).
    std::function<void(int row, int col)> onEditStarted;
    // The user has finished editing a cell and its text has changed.
    std::function<void(int row, int col)> onEdited;
    // A column header was clicked.
    std::function<void(int col)> onHeaderClicked;

    // Sets a cell's text; item and date cells stay editable.
    void setCellText(int row, int col, const QString &text);

    // Whether a cell's editor is open.
    bool isEditing() const { return state() == EditingState; }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
};
