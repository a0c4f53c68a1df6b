#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace brevicor {

// The background the Dice Roller page's output list gives a row by the words
// it holds, found anywhere in the text, letter case ignored: "Miss" or
// "Fail" red, else "Made", "Hit" or "Success" yellow. A row with both kinds
// of word is red. The text colour is never changed.
class DiceResultColour
{
public:
    static const QColor Miss; // FF6666
    static const QColor Hit;  // FFFFB3

    // No colour: the list's own background stays.
    static std::optional<QColor> forRow(const QString &text);
};

} // namespace brevicor
