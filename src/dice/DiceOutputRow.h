#pragma once

#include <QString>

namespace brevicor {

// One row of a dice output list: the text of its one cell and how the cell is
// drawn. A blank row has an empty text. Rows that are not centred keep the
// list's own left alignment.
struct DiceOutputRow
{
    QString text;
    bool bold = false;
    bool centred = false;

    friend bool operator==(const DiceOutputRow &, const DiceOutputRow &) = default;
};

} // namespace brevicor
