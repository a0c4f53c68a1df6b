/*
 * Reads and writes each list row's base row through that row's tag, with an invalid tag standing
 * for a row that has none.
 */
#include "panels/BaseRows.h"

#include "widgets/ListBox.h"

namespace brevicor {

QList<int> BaseRows::of(const ListBox &list)
{
    QList<int> rows;
    rows.reserve(list.rowCount());
    for (int row = 0; row < list.rowCount(); ++row) {
        const QVariant tag = list.rowTag(row);
        // A row without a tag reads as -1, so passing of() to set() restores the same tags.
        rows.append(tag.isValid() ? tag.toInt() : -1);
    }
    return rows;
}

void BaseRows::set(ListBox &list, const QList<int> &rows)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        // value() gives -1 past the end of rows, so rows {2,0} on a three-row list tags rows 0 and
        // 1 with 2 and 0 and clears row 2.
        const int before = rows.value(row, -1);
        list.setRowTag(row, before >= 0 ? QVariant(before) : QVariant());
    }
}

void BaseRows::markAsBase(ListBox &list)
{
    for (int row = 0; row < list.rowCount(); ++row)
        list.setRowTag(row, row);
}

void BaseRows::swap(ListBox &list, int first, int second)
{
    const QVariant held = list.rowTag(first);
    list.setRowTag(first, list.rowTag(second));
    list.setRowTag(second, held);
}

} // namespace brevicor
