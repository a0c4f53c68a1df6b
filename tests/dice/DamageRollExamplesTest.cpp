// The two complete rolls every other damage test builds on: normal damage
// with a half die over two rolls, and a killing explosion with a random hit
// location.

#include "DiceExamples.h"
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
    examples::normalDamageDraws().queue();

    const DamageRollResult result = DamageRoll::roll(s);

    ASSERT_FALSE(result.refused());
    EXPECT_EQ(result.rows, examples::normalDamageRows());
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
    examples::killingExplosionDraws().queue();

    const DamageRollResult result = DamageRoll::roll(s);

    EXPECT_EQ(result.rows, examples::killingExplosionRows());
    EXPECT_EQ(drawsTaken(), 6);
    EXPECT_FALSE(drawsLeft());
}
