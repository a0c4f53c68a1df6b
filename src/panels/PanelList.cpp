/*
 * Wraps a ListBox as a panel list of PanelListRow values, with the check box in column 0 and the
 * row's text columns from column 1 on. Row numbers kept outside the list (followed rows, followed
 * places and the edited row) are held as pointers and values here. Every method that inserts,
 * removes, swaps or replaces rows rewrites them through moveFollowedRows, so they keep naming the
 * same rows. The paint hook draws the edited row in the highlight colour and title rows in the
 * header colours.
 */
#include "panels/PanelList.h"

#include "core/GlobalState.h"
#include "core/GroupTitle.h"
#include "core/NamedRows.h"
#include "panels/BaseRows.h"

namespace brevicor {

PanelList::PanelList(int columns, int nameWidth, QWidget *parent) : ListBox(parent)
{
    setColumnCount(columns);
    // Column 0 is 30 wide for the check box and column 1 takes nameWidth; every column after that
    // gets width 0, so it holds values without showing them.
    QStringList widths{QStringLiteral("30"), QString::number(nameWidth)};
    while (widths.size() < columns)
        widths.append(QStringLiteral("0"));
    setColumnWidths(widths.join(QLatin1Char(',')));
    setColumnType(0, CellType::CheckBox);
    setScrollBarVertical(true);
    setPaintHook([this](int row, int, ListBox::CellPaint &cell) { paint(row, cell); });
}

QList<PanelListRow> PanelList::rows() const
{
    QList<PanelListRow> out;
    out.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        out.append(entry(row));
    return out;
}

PanelListRow PanelList::entry(int row) const
{
    QStringList cells = rowCells(row);
    // Drops column 0's cell, the check box, so the first text left is the row's column 1.
    if (!cells.isEmpty())
        cells.removeFirst();
    return PanelListRow(cellCheck(row, 0), cells);
}

void PanelList::setEntry(int row, const PanelListRow &entry)
{
    if (row < 0 || row >= rowCount())
        return;
    setCellCheck(row, 0, entry.checked);
    // Writes up to whichever is longer, the entry or the row's present cells; column() is empty
    // past the entry's end, so the leftover cells of a shorter entry are emptied.
    const int last = std::max(entry.lastColumn(), int(rowCells(row).size()) - 1);
    for (int column = 1; column <= last; ++column)
        setCell(row, column, entry.column(column));
}

void PanelList::setEntries(const QList<PanelListRow> &entries)
{
    removeAllRows();
    for (const PanelListRow &entry : entries)
        setEntry(addRow(), entry);
}

int PanelList::insertEntry(int row, const PanelListRow &entry)
{
    const int added = row >= rowCount() ? addRow() : insertRow(row);
    // A followed row at or after the new row's number shifts down one: inserting at 2 moves a
    // followed 2 to 3 and leaves a followed 1 alone.
    const auto below = [added](int followed) { return followed >= added ? followed + 1 : followed; };
    moveFollowedRows(below, below);
    setEntry(added, entry);
    return added;
}

void PanelList::removeEntry(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    removeRow(row);
    // A place stays where its row stood.
    const auto above = [row](int place) { return place > row ? place - 1 : place; };
    // Rows map the removed row to -1, while places only shift, so a place at the removed row keeps
    // that number, which now names the row that came after (or the end).
    moveFollowedRows([row, &above](int followed) { return followed == row ? -1 : above(followed); }, above);
}

void PanelList::swapEntries(int first, int second)
{
    if (first < 0 || second < 0 || first >= rowCount() || second >= rowCount() || first == second)
        return;
    const PanelListRow held = entry(first);
    setEntry(first, entry(second));
    setEntry(second, held);
    BaseRows::swap(*this, first, second);
    const auto swapped = [first, second](int followed) {
        return followed == first ? second : followed == second ? first : followed;
    };
    moveFollowedRows(swapped, swapped);
}

void PanelList::replaceEntries(const QList<PanelListRow> &entries, const std::function<int(int)> &placeOf)
{
    const int selected = selectedRow();
    const auto place = [&placeOf](int row) { return row < 0 ? -1 : placeOf(row); };
    QList<int> followedNow;
    // Mapped before setEntries, since placeOf takes the old row numbers and setEntries leaves the
    // followed numbers alone.
    for (const int *row : std::as_const(m_followed))
        followedNow.append(place(*row));
    const int edited = place(m_editedRow);
    // A place goes before the first of its rows and those after it that is
    // still there.
    const int before = rowCount();
    QList<int> placesNow;
    for (const int *at : std::as_const(m_followedPlaces)) {
        // A negative place stays -1; otherwise it falls past the new last row unless its old row
        // or one after it survives. For example, place 3 whose old row 3 is gone and old row 4 is
        // now 2 becomes 2.
        int now = *at < 0 ? -1 : int(entries.size());
        for (int row = std::max(*at, 0); now >= 0 && row < before; ++row)
            if (const int moved = placeOf(row); moved >= 0) {
                now = moved;
                break;
            }
        placesNow.append(now);
    }
    setEntries(entries);
    if (const int selectedNow = place(selected); selectedNow >= 0)
        setSelectedRow(selectedNow);
    for (qsizetype at = 0; at < m_followed.size(); ++at)
        *m_followed.at(at) = followedNow.at(at);
    for (qsizetype at = 0; at < m_followedPlaces.size(); ++at)
        *m_followedPlaces.at(at) = placesNow.at(at);
    setEditedRow(edited);
}

void PanelList::followRow(int *row)
{
    if (!m_followed.contains(row))
        m_followed.append(row);
}

void PanelList::stopFollowingRow(int *row)
{
    m_followed.removeAll(row);
}

void PanelList::followPlace(int *place)
{
    if (!m_followedPlaces.contains(place))
        m_followedPlaces.append(place);
}

void PanelList::moveFollowedRows(const std::function<int(int)> &move, const std::function<int(int)> &place)
{
    for (int *row : std::as_const(m_followed))
        if (*row >= 0)
            *row = move(*row);
    for (int *at : std::as_const(m_followedPlaces))
        if (*at >= 0)
            *at = place(*at);
    if (m_editedRow >= 0)
        m_editedRow = move(m_editedRow);
}

int PanelList::findName(const QString &name, int chosen) const
{
    return NamedRows::chosenElseFirst(
        rowCount(), [this](int row) { return cell(row, PanelListRow::NameColumn); }, name, chosen);
}

bool PanelList::isHeaderRow(int row) const
{
    return GroupTitle::isMarker(cell(row, PanelListRow::MarkerColumn));
}

void PanelList::setEditedRow(int row)
{
    m_editedRow = row;
    refresh();
}

void PanelList::paint(int row, ListBox::CellPaint &cell) const
{
    // The header colours are set after the highlight, so a title row that is being edited shows
    // the header background.
    if (row == m_editedRow)
        cell.background = highlightColor();
    if (GroupTitle::paintsAsTitle(this->cell(row, PanelListRow::MarkerColumn))) {
        const GlobalState &g = globalModule();
        cell.background = g.prefColors[DisplayHeader];
        cell.textColor = g.prefTextColor[DisplayHeader];
    }
}

} // namespace brevicor
