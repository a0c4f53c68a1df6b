#pragma once

#include <QChar>
#include <QString>

namespace brevicor {

// Keeps "##", the combat record's separator, out of the texts that become
// tracker row cells (names, notes, stat fields): the record has no escape
// for it, and a cell holding it would shift every cell after it when the
// record is read back. A single "#" is fine.
class SeparatorFilter
{
public:
    // True when typing `typed` at `cursor` of `text` would make "##" (a "#"
    // next to a "#"). `text` is the field's text once any selection the key
    // replaces is gone.
    static bool refusesTyped(const QString &text, qsizetype cursor, QChar typed);

    // The text with every run of "#" cut to one "#" (pasted or dropped text,
    // or a whole field after a paste). When `cursor` is given it is a
    // position in `text` and is moved to the same place in the result.
    static QString filtered(const QString &text, qsizetype *cursor = nullptr);

    // What may go in of a text pasted between `before` and `after` (the
    // field's text on either side of the selection it replaces): filtered,
    // and without a "#" at either end that would meet a "#" there.
    static QString filteredInsert(const QString &inserted, const QString &before, const QString &after);
};

} // namespace brevicor
