// The two complete rolls every other damage test builds on: normal damage
// with a half die over two rolls, and a killing explosion with a random hit
// location.

#include "DiceTestSupport.h"
#include "dice/DamageRoll.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

TEST(DamageRollExamples, NormalDamageWithHalfDieOverTwoRolls)
{
    DamageRollSettings s;
    s.dice = QStringLiteral("3");
    s.rolls = QStringLiteral("2");
    s.halfDie = true;
    // The multiplier die (unused by normal damage), then each roll's dice and half die.
    Draws().die(4).dice({4, 6, 1}).die(5).dice({2, 2, 3}).die(6).queue();

    const DamageRollResult result = DamageRoll::roll(s);

    ASSERT_FALSE(result.refused());
    EXPECT_EQ(result.rows, rows({
                               {"Dice Roller Settings", "bc"},
                               {"3 1/2d6 Rolled", "c"},
                               {""},
                               {"----- Roll #1 -----", "bc"},
                               {"Stun: 14"},
                               {"Body: 3"},
                               {"Half Die: 5 (Value:3)"},
                               {""},
                               {"----- Roll #2 -----", "bc"},
                               {"Stun: 10"},
                               {"Body: 4"},
                               {"Half Die: 6 (Value:3)"},
                               {""},
                           }));
    EXPECT_EQ(drawsTaken(), 9);
    EXPECT_FALSE(drawsLeft());
}

TEST(DamageRollExamples, KillingExplosionWithRandomHitLocation)
{
    DamageRollSettings s;
    s.dice = QStringLiteral("2");
    s.rolls = QStringLiteral("1");
    s.adds = QStringLiteral("1");
    s.killing = true;
    s.each = true;
    s.headerSize = HeaderSize::Small;
    s.direction = EachDirection::Explosion;
    s.hitLocations = true;
    s.hitLocationIndex = 0;
    // Multiplier die 2 (replaced by the location), 3d6 = 10 (Chest), then the damage dice.
    Draws().die(2).sum({4, 4, 2}).dice({5, 3}).queue();

    const DamageRollResult result = DamageRoll::roll(s);

    EXPECT_EQ(result.rows, rows({
                               {"Dice Roller Settings", "bc"},
                               {"2d6+1 Rolled", "c"},
                               {"Explosion", "c"},
                               {"Killing Dice", "c"},
                               {"1d6-1 Stun Multiplier Die", "c"},
                               {" with x3 Rolled", "c"},
                               {"Hit: Chest", "c"},
                               {"(Stun Multiplier Modified)", "c"},
                               {""},
                               {"Roll 1:", "b"},
                               {"Each Die", "bc"},
                               {"Center", "bc"},
                               {"Die:5", "c"},
                               {"Body: 9", "c"},
                               {"Stun: 27 (x3)", "c"},
                               {""},
                               {"1 Level Out", "bc"},
                               {"Die:3", "c"},
                               {"Body: 4", "c"},
                               {"Stun: 12 (x3)", "c"},
                               {""},
                               {""},
                           }));
    EXPECT_EQ(drawsTaken(), 6);
    EXPECT_FALSE(drawsLeft());
}
