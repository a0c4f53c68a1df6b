// ListBox: cell text, tags, check boxes, types, bold and alignment, and editing in place.

#include "widgets/ListBox.h"

#include "widgets/ListBoxItemData.h"
#include "widgets/ListBoxView.h"

namespace brevicor {

using namespace listboxdata;

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    // Only a negative column is turned away here, and a read never creates columns the way the
    // setters below do.
    return it && column >= 0 ? it->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    // ensureColumn grows the view when needed. Writing column 5 of a two-column list adds columns
    // 2 to 5 with blank headings. A negative column, or one at or past MaxColumns, leaves the item
    // untouched.
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setText(column, text);
}

QStringList ListBox::rowCells(int row) const
{
    QStringList cells;
    const QTreeWidgetItem *it = item(row);
    if (!it)
        return cells;
    // Trailing empty cells are dropped and inner ones kept, so positions still match columns.
    // Texts "a", "", "b", "" give last = 2 and the list ["a", "", "b"]. A row whose cells are all
    // empty gives an empty list.
    int last = -1;
    for (int c = 0; c < m_view->columnCount(); ++c)
        if (!it->text(c).isEmpty())
            last = c;
    for (int c = 0; c <= last; ++c)
        cells.append(it->text(c));
    return cells;
}

QVariant ListBox::cellTag(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 ? it->data(column, TagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant &tag)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, TagRole, tag);
}

QString ListBox::cellToolTip(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 ? it->toolTip(column) : QString();
}

void ListBox::setCellToolTip(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setToolTip(column, text);
}

QVariant ListBox::rowTag(int row) const
{
    const QTreeWidgetItem *it = item(row);
    // The row tag sits on column 0 under its own role, so it never overwrites the tag of cell 0,
    // which uses TagRole.
    return it ? it->data(0, RowTagRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *it = item(row))
        it->setData(0, RowTagRole, tag);
}

bool ListBox::cellCheck(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    // A cell with no stored check value reads as unchecked, because an empty QVariant converts to
    // false.
    return it && column >= 0 && it->data(column, CheckRole).toBool();
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, CheckRole, checked);
}

void ListBox::setCellType(int row, int column, CellType type)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, TypeRole, int(type));
}

ListBox::CellType ListBox::cellType(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it || column < 0)
        return CellType::Default;
    return CellType(it->data(column, TypeRole).toInt());
}

ListBox::CellType ListBox::effectiveCellType(int row, int column) const
{
    // The cell's own type wins, then the column's, then Normal. For example, a cell left at
    // Default in a column typed CheckBox resolves to CheckBox. With both at Default, the result is
    // Normal.
    CellType type = cellType(row, column);
    if (type == CellType::Default)
        type = columnType(column);
    return type == CellType::Default ? CellType::Normal : type;
}

void ListBox::setCellBold(int row, int column, bool bold)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, BoldRole, bold);
}

bool ListBox::cellBold(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    return it && column >= 0 && it->data(column, BoldRole).toBool();
}

void ListBox::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (QTreeWidgetItem *it = item(row); it && ensureColumn(column))
        it->setData(column, AlignRole, int(alignment));
}

Qt::Alignment ListBox::cellAlignment(int row, int column) const
{
    const QTreeWidgetItem *it = item(row);
    if (!it || column < 0)
        return Qt::Alignment();
    // An empty result has no horizontal bits, so the delegate then takes the column's alignment
    // instead.
    return Qt::Alignment(it->data(column, AlignRole).toInt());
}

void ListBox::editCell(int row, int column)
{
    QTreeWidgetItem *it = item(row);
    // Unlike the setters, this does not grow columns. A hidden column, one given no width by
    // applyColumnWidths, is not edited. The item is scrolled into view first, so the editor opens
    // where it can be seen.
    if (!it || column < 0 || column >= m_view->columnCount() || m_view->isColumnHidden(column))
        return;
    m_view->scrollToItem(it);
    m_view->editItem(it, column);
}

QString ListBox::cellChangeRefusal(const QTreeWidgetItem *edited, int column, const QString &before,
                                   const QString &after) const
{
    const int row = rowOf(edited);
    // An empty string means the change is accepted. That is the case when no guard is set or when
    // the item no longer resolves to a row. The delegate calls this before committing and drops
    // the edit when the text is not empty.
    if (!m_cellChangeGuard || row < 0)
        return {};
    return m_cellChangeGuard(row, column, before, after);
}

void ListBox::userEditedCell(QTreeWidgetItem *edited, int column)
{
    const int row = rowOf(edited);
    // The delegate calls this only after a commit that changed the model's text. An item that no
    // longer maps to a row emits nothing.
    if (row >= 0)
        emit cellTextChanged(row, column);
}

} // namespace brevicor
