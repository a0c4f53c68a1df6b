#pragma once

#include <QTreeWidget>

namespace brevicor {

class ListBox;

// The tree view inside a ListBox. It hands every press to the ListBox, so a
// handler can consume it before Qt's own selection, check-box and editing
// behaviour runs, and keeps only Qt's keyboard navigation and the
// disclosure arrows.
class ListBoxView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListBoxView(ListBox *owner);

    QModelIndex indexOf(QTreeWidgetItem *item, int column) const { return indexFromItem(item, column); }
    QTreeWidgetItem *itemOf(const QModelIndex &index) const { return itemFromIndex(index); }

    // True when the point lies on the disclosure arrow of a folder row.
    bool isOnDisclosure(const QPoint &viewportPos) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    bool viewportEvent(QEvent *event) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

private:
    enum class Press { None, Qt, Ours };

    bool pressFor(QMouseEvent *event);
    // A row the owner's row test keeps the keyboard from selecting.
    bool refuses(const QModelIndex &index) const;

    ListBox *m_owner;
    Press m_press = Press::None;
};

} // namespace brevicor
