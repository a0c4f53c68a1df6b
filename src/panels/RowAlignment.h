#pragma once

#include <QList>

namespace brevicor {

// Lines up the rows of two lists as a line diff lines up lines. Each row is
// given as numbers: rows alike in every field (the include tick apart) share
// a `fields` number, rows of one name a `name` number.
//
// The rows alike in fields are matched in order and never across one
// another, as many as can be (a longest common subsequence). Where several
// such matchings are as long, the one is taken that, in this order: leaves
// the most rows of one name facing each other between two matches (names
// count only when asked); matches the most favoured rows of `to`; matches
// the most rows with the same tick; matches rows earliest. So the favoured
// rows only decide where the rows' places leave it open which is which.
//
// Lists of a few hundred rows are lined up exactly; longer stretches that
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
        // Of `to` only, or empty: the rows to match first among alike
        // ones.
        QList<bool> favoured;
    };

    // For each row of `from`, the row of `to` it matches; -1 for none.
    static QList<int> lineUp(const Side &from, const Side &to, bool byName);
};

} // namespace brevicor
