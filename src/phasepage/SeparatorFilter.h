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
};

} // namespace brevicor
