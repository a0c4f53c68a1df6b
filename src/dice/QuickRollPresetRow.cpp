/*
 * Keeps a fixed array of 16 cell texts. Construction and setCell never write past it, and cell
 * answers empty outside it, so callers may pass short lists or stray indices.
 */
#include "dice/QuickRollPresetRow.h"

#include "core/GroupTitle.h"

namespace brevicor {

QuickRollPresetRow::QuickRollPresetRow(const QStringList &cells)
{
    for (int i = 0; i < CellCount && i < cells.size(); ++i)
        m_cells[i] = cells.at(i);
}

QString QuickRollPresetRow::cell(int index) const
{
    if (index < 0 || index >= CellCount)
        return {};
    return m_cells[index];
}

void QuickRollPresetRow::setCell(int index, const QString &text)
{
    if (index < 0 || index >= CellCount)
        return;
    m_cells[index] = text;
}

QStringList QuickRollPresetRow::cells() const
{
    return QStringList(m_cells.begin(), m_cells.end());
}

bool QuickRollPresetRow::isHeaderRow() const
{
    // Only the Dice cell is consulted; the other cells may hold anything.
    return GroupTitle::isMarker(m_cells[Dice]);
}

bool QuickRollPresetRow::isSpacerRow() const
{
    // Every cell must be empty, so a default-constructed row is a spacer.
    for (const QString &text : m_cells)
        if (!text.isEmpty())
            return false;
    return true;
}

} // namespace brevicor
