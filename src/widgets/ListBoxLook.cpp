// ListBox: painting by display state, row height, scroll bars and repainting.

#include "widgets/ListBox.h"

#include "widgets/ListBoxView.h"

#include <QScrollBar>
#include <QStyle>

namespace brevicor {

void ListBox::paintCell(int row, int column, CellPaint &paint) const
{
    // With no hook set, the cell keeps the values the delegate filled in.
    if (m_paintHook)
        m_paintHook(row, column, paint);
}

void ListBox::setPaintHook(PaintHook hook)
{
    m_paintHook = std::move(hook);
    // Cells are drawn from the hook at paint time, so the viewport must be repainted for a new
    // hook to show.
    refresh();
}

void ListBox::setContentPainter(ContentPainter painter)
{
    m_contentPainter = std::move(painter);
    refresh();
}

void ListBox::setDefaultRowHeight(int pixels)
{
    m_rowHeight = std::max(0, pixels);
    // Laying out the items again makes each row ask the delegate's sizeHint again, which returns
    // the new height. A height of 0 goes back to the style's height.
    m_view->doItemsLayout();
}

void ListBox::setScrollBarVertical(bool on)
{
    // This setter offers only always-on or always-off, which lets shownWidth subtract the bar
    // exactly when it is on.
    m_view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ListBox::setScrollBarHorizontal(bool on)
{
    m_view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::setTextElideMode(Qt::TextElideMode mode)
{
    m_view->setTextElideMode(mode);
}

Qt::TextElideMode ListBox::textElideMode() const
{
    return m_view->textElideMode();
}

int ListBox::shownWidth() const
{
    // For example, a width of 200 with a 1-pixel frame and a 16-pixel bar that is always on gives
    // 200 - 2 - 16 = 182.
    int shown = width() - 2 * m_view->frameWidth();
    if (m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        shown -= m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view->verticalScrollBar());
    return shown;
}

void ListBox::scrollToRow(int row)
{
    if (QTreeWidgetItem *it = item(row))
        m_view->scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBox::refresh()
{
    m_view->viewport()->update();
}

void ListBox::invalidateCell(int row, int column)
{
    // A negative row or column repaints the whole viewport.
    if (row < 0 || column < 0) {
        refresh();
        return;
    }
    const QRect rect = cellRect(row, column);
    // An invalid rect, from a missing row or an out-of-range column, repaints nothing.
    if (rect.isValid())
        m_view->viewport()->update(rect);
}

QColor ListBox::highlightColor() const
{
    // The colour comes from the ListBox's own palette, not from the view's palette, which hides
    // the highlight.
    return palette().color(QPalette::Highlight);
}

QColor ListBox::highlightedTextColor() const
{
    return palette().color(QPalette::HighlightedText);
}

QRect ListBox::cellRect(int row, int column) const
{
    QTreeWidgetItem *it = item(row);
    if (!it || column < 0 || column >= m_view->columnCount())
        return QRect();
    return m_view->visualRect(m_view->indexOf(it, column));
}

QWidget *ListBox::viewport() const
{
    return m_view->viewport();
}

} // namespace brevicor
