#pragma once

#include <QTreeWidgetItem>

// What ListBox keeps in its items besides their text: shared by the sources
// the class is split over (rows, columns, cells, clicks, look), used by no
// one else.

namespace brevicor::listboxdata {

enum Role {
    TagRole = Qt::UserRole,
    CheckRole,
    TypeRole,
    BoldRole,
    AlignRole,
    RowTagRole,
    FolderRole,
    IdRole,
};

// More columns than any list of the program carries; a write beyond it is a
// fault in the caller, not a reason to allocate without bound.
constexpr int MaxColumns = 256;

inline quint64 idOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, IdRole).toULongLong() : 0;
}

} // namespace brevicor::listboxdata
