#pragma once

#include <QStyledItemDelegate>

namespace brevicor {

class ListBox;

// Draws a ListBox cell as the list's paint hook says at that moment, and
// reports in-place edits that changed a cell's text, once the list's change
// guard let them in.
class ListBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListBoxDelegate(ListBox *owner);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    ListBox *m_owner;
};

} // namespace brevicor
