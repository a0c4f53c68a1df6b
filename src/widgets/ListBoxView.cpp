#include "widgets/ListBoxView.h"

#include "widgets/ListBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace brevicor {

ListBoxView::ListBoxView(ListBox *owner) : QTreeWidget(owner), m_owner(owner) {}

bool ListBoxView::isOnDisclosure(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid() || index.column() != 0)
        return false;
    const QTreeWidgetItem *item = itemFromIndex(index);
    if (!item || item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return false;
    const QRect text = visualRect(index);
    return viewportPos.x() < text.left() && viewportPos.x() >= text.left() - indentation();
}

bool ListBoxView::pressFor(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    event->accept();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        m_press = Press::Ours;
        return true;
    }
    if (button == Qt::LeftButton && event->modifiers() == Qt::NoModifier && isOnDisclosure(pos)) {
        m_press = Press::Qt;
        return false;
    }
    m_press = Press::Ours;
    m_owner->handlePress(pos, event->globalPosition().toPoint(), button, event->modifiers());
    return true;
}

void ListBoxView::mousePressEvent(QMouseEvent *event)
{
    if (!pressFor(event))
        QTreeWidget::mousePressEvent(event);
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Some platforms deliver the second press of a double click as a press
    // before this event, others only as this event: it is one click either way.
    const bool pressSeen = m_press != Press::None;
    if (!pressSeen && !pressFor(event))
        return;
    if (m_press == Press::Qt)
        return;
    const bool plainLeft =
        event->button() == Qt::LeftButton && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!plainLeft)
        return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const int row = index.isValid() ? m_owner->rowOf(itemFromIndex(index)) : -1;
    const int column = index.isValid() ? index.column() : columnAt(pos.x());
    emit m_owner->doubleClick(row, column);
}

void ListBoxView::mouseReleaseEvent(QMouseEvent *event)
{
    const Press press = m_press;
    m_press = Press::None;
    if (press == Press::Qt)
        QTreeWidget::mouseReleaseEvent(event);
    else
        event->accept();
}

void ListBoxView::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging over rows must not select them behind the click handler's back.
    if (event->buttons() != Qt::NoButton && m_press != Press::Qt) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void ListBoxView::contextMenuEvent(QContextMenuEvent *event)
{
    // Mouse-made contextual clicks were handled at the press.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        m_owner->handleKeyboardContextMenu(event->globalPos());
}

void ListBoxView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // Qt would move the current row, and with it the selection, to a
    // neighbour of a removed current row; a removed selection here leaves
    // no row selected.
    for (QModelIndex at = currentIndex(); at.isValid(); at = at.parent()) {
        if (at.parent() == parent && at.row() >= start && at.row() <= end) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            break;
        }
    }
    QTreeWidget::rowsAboutToBeRemoved(parent, start, end);
}

void ListBoxView::keyPressEvent(QKeyEvent *event)
{
    // "*" would open every folder below, each listing its own entries: a
    // whole folder tree read at one key.
    if (event->key() == Qt::Key_Asterisk) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool ListBoxView::refuses(const QModelIndex &index) const
{
    return index.isValid() && !m_owner->rowSelectable(m_owner->rowOf(itemFromIndex(index)));
}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A refused row is passed over in the direction of the key. With no row
    // left that way, the nearest row back toward the current one: a page
    // that lands on a title at the end still moves as far as it can. With
    // none there either, the selection stays where it is.
    const bool down =
        action == MoveDown || action == MoveNext || action == MovePageDown || action == MoveHome || action == MoveRight;
    const QModelIndex target = QTreeWidget::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    QModelIndex to = target;
    while (refuses(to))
        to = down ? indexBelow(to) : indexAbove(to);
    if (!to.isValid()) {
        to = target;
        while (to != current && refuses(to))
            to = down ? indexAbove(to) : indexBelow(to);
    }
    return to.isValid() ? to : current;
}

QItemSelectionModel::SelectionFlags ListBoxView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Typing a name, or any other way Qt's keyboard handling finds a row.
    if (refuses(index))
        return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
}

bool ListBoxView::viewportEvent(QEvent *event)
{
    const bool result = QTreeWidget::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        m_owner->applyColumnWidths();
    return result;
}

} // namespace brevicor
