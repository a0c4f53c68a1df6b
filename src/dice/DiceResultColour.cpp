/*
 * forRow picks a row's background in two passes, with no state between calls. It tests the miss
 * words first and then the hit words, returning one of two fixed colours or nothing.
 */
#include "dice/DiceResultColour.h"

#include <initializer_list>

namespace brevicor {

const QColor DiceResultColour::Miss{0xFF, 0x66, 0x66};
const QColor DiceResultColour::Hit{0xFF, 0xFF, 0xB3};

namespace {

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    // The loop returns at the first word found; an empty word list gives false.
    for (const char *word : words)
        if (text.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

std::optional<QColor> DiceResultColour::forRow(const QString &text)
{
    if (containsAny(text, {"Miss", "Fail"}))
        return Miss;
    if (containsAny(text, {"Made", "Hit", "Success"}))
        return Hit;
    return std::nullopt;
}

} // namespace brevicor
