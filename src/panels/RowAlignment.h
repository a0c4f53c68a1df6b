#pragma once

#include <QList>

namespace brevicor {

// Reads one list as the other edited, the way a line diff reads lines, and
// says which row is which. Each row is given as numbers: rows alike in every
// field (the include tick apart) share a `fields` number, rows of one name a
// `name` number.
//
// Rows are paired in order and never across one another. Two rows alike are
// the same row; two rows of one name (when names count) may be one row
// edited. The reading taken is the cheapest: a row deleted or added costs
// one, a row edited in place one, so a row edited costs less than a row
// deleted and another added, and a stretch that reads as rows edited in
// place for no more than as rows deleted and added is read so. Of readings
// that cost as much, the one is taken that, in this order: pairs the most
// rows (the rows at their places); keeps the most rows of `to` the caller
// favours (Side::favour); pairs the most rows with the same tick; pairs rows
// earliest. So those favours only decide where the rows' places leave it
// open which is which, unless the caller weighs them in the cost
// (keptWeight).
//
// Lists of a few hundred rows are read exactly; longer stretches that
// differ are first cut at the rows found once in each (each in its order),
// so that the usual edits cost time near linear in the rows.
class RowAlignment
{
public:
    struct Side
    {
        QList<int> fields;
        QList<int> names;
        QList<bool> ticks;
        // Of `to` only, or empty: per row, 1 for a row to pair with a row
        // that holds what it holds, tick and all, or what keptAs and
        // keptTicks say, rather than with another (a row left as it is, or
        // changed as the caller knows it was changed elsewhere); 0 for a
        // row that need not be.
        QList<int> favour;
        // Of `to` only, or empty: per row, the fields number and the tick
        // that count as the row kept besides its own; -1 for none.
        QList<int> keptAs;
        QList<bool> keptTicks;
    };

    // For each row of `from`, the row of `to` it is; -1 for none. byName:
    // rows of one name may be one row edited; else only rows alike pair.
    // keptWeight: what a favoured row of `to` kept is worth beside its
    // cost, in rows edited; 0 leaves the favours to choose only among
    // readings that cost as much.
    static QList<int> lineUp(const Side &from, const Side &to, bool byName, int keptWeight = 0);
};

} // namespace brevicor
