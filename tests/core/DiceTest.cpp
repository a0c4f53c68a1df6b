/*
 * Tests Dice, whose rolls draw from the one RandomSource held in globalModule().DieRoll. Each test
 * seeds or scripts a new source first. The tests check ranges and totals, zero and negative
 * counts, repeatability for a seed, one sequence shared by all Dice, and the error raised when
 * there is no source.
 */
#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

using namespace brevicor;

TEST(Dice, RollsStayWithinTheirRange)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(42);
    Dice dice;
    for (int i = 0; i < 2000; ++i) {
        const int three = dice.Rolld6(3);
        ASSERT_GE(three, 3);
        ASSERT_LE(three, 18);
        // Rolld6 also leaves its result in DiceTotal.
        ASSERT_EQ(dice.DiceTotal, three);
        const int d10 = dice.RollOneDie(10);
        ASSERT_GE(d10, 1);
        ASSERT_LE(d10, 10);
        // A one-sided die can give nothing but 1.
        ASSERT_EQ(dice.RollOneDie(1), 1);
    }
}

TEST(Dice, EveryFaceTurnsUp)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(7);
    Dice dice;
    QSet<int> faces;
    for (int i = 0; i < 600; ++i)
        faces.insert(dice.Rolld6(1));
    // Six hundred single rolls are expected to show all six faces at least once.
    EXPECT_EQ(faces, (QSet<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Dice, NoDiceRollNothing)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(1);
    Dice dice;
    dice.DiceTotal = 11;
    EXPECT_EQ(dice.Rolld6(0), 0);
    // Even with no dice rolled, DiceTotal is reset to 0 rather than keeping 11.
    EXPECT_EQ(dice.DiceTotal, 0);
    dice.DiceTotal = 11;
    EXPECT_EQ(dice.Rolld6(-4), 0);
    EXPECT_EQ(dice.DiceTotal, 0);
    EXPECT_EQ(dice.RollOneDie(0), 0);
    EXPECT_EQ(dice.RollOneDie(-3), 0);
    // No dice means no draws, so the source's count stays 0.
    EXPECT_EQ(globalModule().DieRoll->drawsTaken(), 0);
}

TEST(Dice, TheSameSeedGivesTheSameRolls)
{
    auto run = [] {
        globalModule().DieRoll = std::make_unique<RandomSource>(2026);
        Dice dice;
        QList<int> out;
        for (int i = 0; i < 20; ++i)
            out.append(dice.Rolld6(2));
        return out;
    };
    // The lambda reseeds on each run, so equal lists show that the seed alone fixes the rolls.
    EXPECT_EQ(run(), run());
}

TEST(Dice, AllDiceShareOneSequence)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(99);
    Dice alone;
    QList<int> single;
    for (int i = 0; i < 6; ++i)
        single.append(alone.Rolld6(1));

    globalModule().DieRoll = std::make_unique<RandomSource>(99);
    Dice a, b;
    QList<int> interleaved;
    for (int i = 0; i < 3; ++i) {
        interleaved.append(a.Rolld6(1));
        interleaved.append(b.Rolld6(1));
    }
    // Two Dice taking turns give the same six rolls as one Dice alone, so neither keeps a sequence
    // of its own.
    EXPECT_EQ(single, interleaved);
}

TEST(Dice, ScriptedDrawsComeFirstOneDieADraw)
{
    globalModule().DieRoll = std::make_unique<RandomSource>(5);
    globalModule().DieRoll->script({6, 6, 1, 4});
    Dice dice;
    // The first three scripted values, 6, 6 and 1, total 13. The fourth value, 4, goes to
    // RollOneDie, which gives 4 + 1 = 5.
    EXPECT_EQ(dice.Rolld6(3), 13);
    // RollOneDie draws below n and adds one.
    EXPECT_EQ(dice.RollOneDie(12), 5);
    // Four draws in all: one for each of the three dice and one for the single die.
    EXPECT_EQ(globalModule().DieRoll->drawsTaken(), 4);
}

TEST(Dice, RollingBeforeTheRandomSourceExistsIsANilObjectError)
{
    Dice dice;
    // With no random source made, rolling throws instead of giving a number.
    EXPECT_THROW(dice.Rolld6(1), NilObjectError);
}

TEST(Dice, StartUpMakesTheSharedDice)
{
    // Making the source also makes the shared Dice in Roll, which rolls at once within 1 to 6.
    globalModule().createRandomSource();
    ASSERT_TRUE(globalModule().Roll);
    const int r = globalModule().Roll->Rolld6(1);
    EXPECT_GE(r, 1);
    EXPECT_LE(r, 6);
}
