#include "panels/PanelList.h"

#include "core/GlobalState.h"
#include "core/GroupTitle.h"

#include <optional>

namespace brevicor {

PanelList::PanelList(int columns, int nameWidth, QWidget *parent) : ListBox(parent)
{
    setColumnCount(columns);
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
    if (!cells.isEmpty())
        cells.removeFirst();
    return PanelListRow(cellCheck(row, 0), cells);
}

void PanelList::setEntry(int row, const PanelListRow &entry)
{
    if (row < 0 || row >= rowCount())
        return;
    setCellCheck(row, 0, entry.checked);
    const int last = std::max(entry.lastColumn(), int(rowCells(row).size()) - 1);
    for (int column = 1; column <= last; ++column)
        setCell(row, column, entry.column(column));
}

void PanelList::setEntries(const QList<PanelListRow> &entries)
{
    removeAllRows();
    for (const PanelListRow &entry : entries)
        insertEntry(rowCount(), entry);
}

int PanelList::insertEntry(int row, const PanelListRow &entry)
{
    const int added = row >= rowCount() ? addRow() : insertRow(row);
    setEntry(added, entry);
    return added;
}

void PanelList::swapEntries(int first, int second)
{
    if (first < 0 || second < 0 || first >= rowCount() || second >= rowCount() || first == second)
        return;
    const PanelListRow held = entry(first);
    setEntry(first, entry(second));
    setEntry(second, held);
}

int PanelList::replaceEntries(const QList<PanelListRow> &entries, int row)
{
    // The row's new place by its entry's name; -1 for no row.
    const auto follow = [this](int old) {
        return old >= 0 && old < rowCount() ? std::optional<QString>(entry(old).name()) : std::nullopt;
    };
    const auto entryRow = follow(row);
    const auto selected = follow(selectedRow());
    const auto edited = follow(m_editedRow);
    setEntries(entries);
    const auto found = [this](const std::optional<QString> &name) { return name ? findName(*name) : -1; };
    if (const int selectedNow = found(selected); selectedNow >= 0)
        setSelectedRow(selectedNow);
    setEditedRow(found(edited));
    return found(entryRow);
}

int PanelList::findName(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (cell(row, PanelListRow::NameColumn).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

int PanelList::clickedRowAfterSave(int row, const QString &clickedName, bool readAgain, int rowsBefore,
                                   int newRow) const
{
    if (readAgain)
        return findName(clickedName);
    return rowCount() > rowsBefore && newRow <= row ? row + 1 : row;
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
    if (row == m_editedRow)
        cell.background = highlightColor();
    if (GroupTitle::paintsAsTitle(this->cell(row, PanelListRow::MarkerColumn))) {
        const GlobalState &g = globalModule();
        cell.background = g.prefColors[DisplayHeader];
        cell.textColor = g.prefTextColor[DisplayHeader];
    }
}

} // namespace brevicor
