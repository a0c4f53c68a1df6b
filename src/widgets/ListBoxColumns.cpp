// ListBox: columns, their widths, types, alignment and headings.

#include "widgets/ListBox.h"

#include "widgets/ColumnWidths.h"
#include "widgets/ListBoxItemData.h"
#include "widgets/ListBoxView.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>

#include <cmath>

namespace brevicor {

using namespace listboxdata;

bool ListBox::ensureColumn(int column)
{
    // The cap turns away writes such as column 300, so the setters that rely on this do nothing
    // instead of growing without bound.
    if (column < 0 || column >= MaxColumns)
        return false;
    // Columns are only ever added here, never removed.
    if (column >= m_view->columnCount())
        growColumns(column + 1);
    return true;
}

void ListBox::growColumns(int count)
{
    const int before = m_view->columnCount();
    m_view->setColumnCount(count);
    // Qt would number the headings of new columns.
    for (int c = before; c < count; ++c)
        m_view->headerItem()->setText(c, QString());
    // The new columns get their widths, or are hidden, in the same pass.
    applyColumnWidths();
}

void ListBox::setColumnCount(int count)
{
    // m_columnCount is the count passed to ColumnWidths::compute. It is clamped, so 0 becomes 1.
    // The view is never shrunk here: when it already has enough columns, only the widths are
    // reapplied.
    m_columnCount = std::clamp(count, 1, MaxColumns);
    if (m_view->columnCount() < m_columnCount)
        growColumns(m_columnCount);
    else
        applyColumnWidths();
}

void ListBox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= MaxColumns)
        return;
    // This edits one entry of the comma-separated width text. Starting from "10,,30", column 4
    // with 50 pixels pads the list and gives "10,,30,,50". Negative pixels are stored as 0.
    QStringList entries = m_columnWidths.split(QLatin1Char(','));
    while (entries.size() <= column)
        entries.append(QString());
    entries[column] = QString::number(std::max(0, pixels));
    setColumnWidths(entries.join(QLatin1Char(',')));
}

int ListBox::columnWidth(int column) const
{
    // A hidden column reports 0 rather than the width it last had.
    if (column < 0 || column >= m_view->columnCount() || m_view->isColumnHidden(column))
        return 0;
    return m_view->columnWidth(column);
}

int ListBox::textWidth(int row, int column) const
{
    return textWidth(row, column, cell(row, column));
}

int ListBox::textWidth(int row, int column, const QString &text) const
{
    if (!item(row) || column < 0 || column >= MaxColumns)
        return 0;
    QFont font = m_view->font();
    font.setBold(cellBold(row, column));
    // The style keeps this much room on either side of an item's text, as
    // it lays the text out for drawing.
    const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    // Rounding up keeps a fractional advance from falling a pixel short. An advance of 40.3 with a
    // margin of 3 gives 41 + 6 = 47.
    int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * margin;
    if (column == 0)
        width += rowDepth(row) * m_view->indentation();
    return width;
}

void ListBox::applyColumnWidths()
{
    // Hiding or sizing columns can resize the viewport, and the view calls this method again on a
    // viewport resize. The flag stops that nested pass.
    if (m_applyingWidths)
        return;
    m_applyingWidths = true;
    const QList<int> widths = ColumnWidths::compute(m_columnWidths, m_columnCount, m_view->viewport()->width());
    for (int c = 0; c < m_view->columnCount(); ++c) {
        const int width = c < widths.size() ? widths.at(c) : 0;
        // A width of 0 or less hides the column. A column past the computed list also counts as 0.
        // The old width of a hidden column is left in place.
        m_view->setColumnHidden(c, width <= 0);
        if (width > 0)
            m_view->setColumnWidth(c, width);
    }
    m_applyingWidths = false;
}

void ListBox::setColumnType(int column, CellType type)
{
    if (column < 0 || column >= MaxColumns)
        return;
    // Column types and alignments live in maps rather than in the items, so they also apply to
    // rows added later. The repaint is needed because the delegate reads them only when it paints.
    m_columnTypes.insert(column, type);
    refresh();
}

ListBox::CellType ListBox::columnType(int column) const
{
    return m_columnTypes.value(column, CellType::Default);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= MaxColumns)
        return;
    m_columnAlignments.insert(column, alignment);
    refresh();
}

Qt::Alignment ListBox::columnAlignment(int column) const
{
    return m_columnAlignments.value(column, Qt::Alignment());
}

void ListBox::setHasHeading(bool on)
{
    m_view->setHeaderHidden(!on);
}

bool ListBox::hasHeading() const
{
    return !m_view->isHeaderHidden();
}

void ListBox::setHeading(int column, const QString &text)
{
    // Setting a heading grows the columns just as a cell write does.
    if (ensureColumn(column))
        m_view->headerItem()->setText(column, text);
}

QString ListBox::heading(int column) const
{
    if (column < 0 || column >= m_view->columnCount())
        return QString();
    return m_view->headerItem()->text(column);
}

} // namespace brevicor
