#pragma once

#include <QList>

namespace brevicor {

class ListBox;

// Which row of its base (the rows the window last read from its list file
// or wrote to it) each row of a window's list came from, kept in the row's
// tag so that it goes wherever the row goes: through an edit it stays, a
// row inserted has none (it was added), a row removed takes its own along.
// The window then never has to guess from what its rows hold which of them
// it changed, moved, added or deleted.
class BaseRows
{
public:
    // Per row, its row of the base; -1 for a row added since.
    static QList<int> of(const ListBox &list);
    // Per row, its row of the base (-1, or past the end of rows, for a row
    // that has none).
    static void set(ListBox &list, const QList<int> &rows);
    // The list is its base: it was just read or written.
    static void markAsBase(ListBox &list);
    // Two rows exchanged their contents: each takes the other's base row.
    static void swap(ListBox &list, int first, int second);
};

} // namespace brevicor
