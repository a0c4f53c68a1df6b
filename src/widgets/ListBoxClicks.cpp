// ListBox: the selection and the clicks that a handler may consume.

#include "widgets/ListBox.h"

#include "widgets/ListBoxItemData.h"
#include "widgets/ListBoxView.h"

#include <QItemSelectionModel>
#include <QPointer>

namespace brevicor {

using namespace listboxdata;

namespace {

bool contextualPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::RightButton)
        return true;
#ifdef Q_OS_MACOS
    // Qt reports the Control key of a Mac keyboard as Meta.
    return button == Qt::LeftButton && (modifiers & (Qt::ControlModifier | Qt::MetaModifier));
#else
    return button == Qt::LeftButton && (modifiers & Qt::ControlModifier);
#endif
}

} // namespace

int ListBox::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    return selected.isEmpty() ? -1 : rowOf(selected.first());
}

void ListBox::setSelectedRow(int row)
{
    QTreeWidgetItem *it = item(row);
    if (!it) {
        m_view->selectionModel()->clearSelection();
        return;
    }
    m_view->selectionModel()->setCurrentIndex(m_view->indexOf(it, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollToItem(it);
}

bool ListBox::rowSelectable(int row) const
{
    return !m_rowSelectable || m_rowSelectable(row);
}

bool ListBox::isSelected(int row) const
{
    return row >= 0 && selectedRow() == row;
}

void ListBox::setSelected(int row, bool selected)
{
    if (selected)
        setSelectedRow(row);
    else if (isSelected(row))
        setSelectedRow(-1);
}

void ListBox::checkSelection()
{
    // Mid-removal the tree still holds the rows that are going; the count
    // and numbers a handler would read are right only afterwards.
    if (m_removing > 0)
        return;
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    const QTreeWidgetItem *now = selected.isEmpty() ? nullptr : selected.first();
    const quint64 id = idOf(now);
    if (id == m_notifiedId)
        return;
    m_notifiedId = id;
    emit selectedRowChanged(rowOf(now));
}

void ListBox::handlePress(const QPoint &viewportPos, const QPoint &globalPos, Qt::MouseButton button,
                          Qt::KeyboardModifiers modifiers)
{
    // The focus moves first, so that a field being edited elsewhere commits
    // before the click is handled.
    m_view->setFocus(Qt::MouseFocusReason);

    const QModelIndex index = m_view->indexAt(viewportPos);
    QTreeWidgetItem *clicked = index.isValid() ? m_view->itemOf(index) : nullptr;
    Click click;
    click.row = rowOf(clicked);
    click.column = index.isValid() ? index.column() : m_view->columnAt(viewportPos.x());
    click.pos = clicked ? viewportPos - m_view->visualRect(index).topLeft() : viewportPos;
    click.contextual = contextualPress(button, modifiers);
    click.modifiers = modifiers;
    const quint64 id = idOf(clicked);

    // A row that the row test refuses takes no click at all, just as it
    // takes no key: the handler never has to tell such rows apart itself.
    if (clicked && !rowSelectable(click.row))
        return;
    QPointer<ListBox> alive(this);
    if (m_cellClick && m_cellClick(click))
        return;
    if (!alive)
        return;

    if (!clicked) {
        m_view->selectionModel()->clearSelection();
        if (alive && click.contextual)
            emit contextualClick(-1, click.column, globalPos);
        return;
    }
    // The handler may have moved or removed the clicked row.
    if (!findById(id))
        return;
    m_view->selectionModel()->setCurrentIndex(m_view->indexOf(findById(id), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!alive || !findById(id))
        return;
    const int row = rowOf(findById(id));
    const int column = click.column;
    if (column >= 0) {
        const CellType type = effectiveCellType(row, column);
        if (type == CellType::CheckBox && !click.contextual && button == Qt::LeftButton) {
            setCellCheck(row, column, !cellCheck(row, column));
            emit cellAction(row, column);
        } else if (type == CellType::Editable) {
            editCell(row, column);
        }
    }
    if (alive && click.contextual && findById(id))
        emit contextualClick(rowOf(findById(id)), column, globalPos);
}

void ListBox::handleKeyboardContextMenu(const QPoint &globalPos)
{
    const int row = selectedRow();
    if (row < 0) {
        emit contextualClick(-1, -1, globalPos);
        return;
    }
    const QRect rect = cellRect(row, 0);
    emit contextualClick(row, 0, rect.isValid() ? m_view->viewport()->mapToGlobal(rect.center()) : globalPos);
}

} // namespace brevicor
