/*
 * Edits the to-do grid's cells in place through a delegate that the constructor installs. Column 0
 * gets no editor. Columns 1 and up get a frameless line edit that takes out double quotes and line
 * breaks as the user types, and column 1 is also held to the item length. The delegate reports the
 * start of an edit, and a commit that changed the text, through the grid's callbacks, using grid
 * rows that count from 1 because row 0 is the header. Header clicks go to onHeaderClicked, and
 * closeEditor turns Tab out of an open cell into a move to the next control.
 */
#include "ToDoGrid.h"

#include "Controls.h"
#include "ToDoFiles.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Opens a one-line editor on the item and date cells; the editor never keeps a double quote or
// a line break, which a field of the to-do file cannot hold.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(ToDoGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        // Returning null opens no editor, so column 0 can't be typed into.
        if (index.column() < 1)
            return nullptr;
        auto *editor = new QLineEdit(parent);
        editor->setFont(option.font);
        editor->setFrame(false);
        pastimo::holdToCodePage(editor);
        if (index.column() == 1)
            editor->setMaxLength(ToDoFiles::MaxItemLength);
        // After each keystroke the text goes through asField. When that changes it, the cursor
        // goes where the text before it lands after the same filtering. E.g. typing a quote into
        // 'abc' after 'ab' gives 'ab"c' with the cursor at 3; text.left(3) filters to 'ab', so the
        // result is 'abc' with the cursor at 2.
        QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString &text) {
            const QString field = ToDoFiles::asField(text);
            if (field == text)
                return;
            const int cursor = editor->cursorPosition();
            editor->setText(field);
            editor->setCursorPosition(int(ToDoFiles::asField(text.left(cursor)).size()));
        });
        // Reported while the editor is built, with the grid row (index row + 1), before any text
        // has changed.
        if (m_grid->onEditStarted)
            m_grid->onEditStarted(index.row() + 1, index.column());
        return editor;
    }

    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        // Filtered and cut once more on commit, so the stored cell keeps to what a field of the
        // file can hold.
        QString text = ToDoFiles::asField(line->text());
        if (index.column() == 1)
            text = text.left(ToDoFiles::MaxItemLength);
        const QString before = m_grid->textMatrix(index.row() + 1, index.column());
        // An unchanged commit writes nothing and skips onEdited, so onEdited fires only on a real
        // change.
        if (text == before)
            return;
        // Written through setCellText rather than the model, so the cell keeps its editable flag.
        m_grid->setCellText(index.row() + 1, index.column(), text);
        Q_UNUSED(model);
        if (m_grid->onEdited)
            m_grid->onEdited(index.row() + 1, index.column());
    }

private:
    ToDoGrid *m_grid;
};

} // namespace

ToDoGrid::ToDoGrid(const QString &objectName, QWidget *parent)
    : TableGrid(objectName, parent)
{
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionsClickable(true);
    // A header click only passes its column index to onHeaderClicked.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (onHeaderClicked)
            onHeaderClicked(col);
    });
}

void ToDoGrid::setCellText(int row, int col, const QString &text)
{
    setTextMatrix(row, col, text);
    // setTextMatrix creates new cells selectable but not editable, so data cells (row 1 and up,
    // column 1 and up) get the editable flag added here. Header row 0 and column 0 are left as
    // they are.
    if (row >= 1 && col >= 1)
        if (QTableWidgetItem *cell = item(row - 1, col))
            cell->setFlags(cell->flags() | Qt::ItemIsEditable);
}

void ToDoGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab in an open cell keep its text and go on to the next or the previous
    // control, as they do from the grid itself.
    if (hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem) {
        // NoHint keeps the view from moving the current cell itself; focusNextPrevChild then takes
        // focus out of the grid.
        TableGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    TableGrid::closeEditor(editor, hint);
}
