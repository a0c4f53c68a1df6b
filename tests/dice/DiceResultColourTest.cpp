/*
 * Checks that DiceResultColour::forRow gives red to rows holding miss or fail words, yellow to
 * rows holding hit, success or made words in any letter case, red when a row holds both, and no
 * colour to other rows.
 */
#include "dice/DiceResultColour.h"

#include <gtest/gtest.h>

using namespace brevicor;

TEST(DiceResultColour, ColoursARowByTheWordsItHolds)
{
    const QColor red(0xFF, 0x66, 0x66);
    const QColor yellow(0xFF, 0xFF, 0xB3);
    const struct
    {
        const char *text;
        std::optional<QColor> colour;
    } cases[] = {
        {"Automatic Miss", red},
        {"Automatic Failure", red},
        {"Missed by: 2", red},
        {"a FAILED roll", red},
        {"Automatic Hit", yellow},
        {"Automatic Success", yellow},
        {"Hitting DCV: 9 or less", yellow},
        {"Made by: 0", yellow},
        {"Hit: Chest", yellow},
        {"made it", yellow},
        // Both kinds: the miss wins.
        {"Miss or Hit", red},
        {"Hit, then a miss", red},
        {"Dice Roller Settings", std::nullopt},
        {"Stun: 14", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto colour = DiceResultColour::forRow(QString::fromLatin1(c.text));
        EXPECT_EQ(colour.has_value(), c.colour.has_value()) << c.text;
        // The rgb values are compared only when both sides have a colour; the has_value check
        // above catches a mismatch.
        if (colour && c.colour) {
            EXPECT_EQ(colour->rgb(), c.colour->rgb()) << c.text;
        }
    }
}
