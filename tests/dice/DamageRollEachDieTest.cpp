// Every single die: explosion levels, dice rows of ten, and the dice line of
// the settings block.

#include "DiceTestSupport.h"
#include "core/GlobalState.h"
#include "dice/DamageRoll.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Builds settings for one "each die" roll with the settings block and header turned off, so every
// expected list starts at the roll's own rows; all other fields keep their defaults.
DamageRollSettings eachDie(const QString &dice, EachDirection direction)
{
    DamageRollSettings s;
    s.dice = dice;
    s.settingsBlock = false;
    s.header = false;
    s.each = true;
    s.direction = direction;
    return s;
}

// The multiplier die, then 23 dice rolled 1, 2, ... 6, 1, 2, ...: four of
// each face from 1 to 5 and three sixes.
void queueTwentyThreeDice()
{
    Draws draws;
    // The first draw of every roll is the STUN multiplier die, so the damage dice take the draws
    // that follow it.
    draws.die(4);
    for (int k = 0; k < 23; ++k)
        draws.die(k % 6 + 1);
    draws.queue();
}

} // namespace

// Each level drops the largest die still in and recounts what is left. At the centre, 3+6+1 = 10
// STUN, and BODY is 1+2+0 = 3, since a 6 counts 2 and a 1 counts none. Dropping the 6 leaves 3+1 =
// 4 STUN and BODY 1, and dropping the 3 leaves the 1 alone. "Die:" shows the largest remaining
// die. The last two blanks close the final level and then the block.
TEST(Explosion, EachLevelTakesOffTheLargestDie)
{
    DamageRollSettings s = eachDie(QStringLiteral("3"), EachDirection::Explosion);
    Draws().die(4).dice({3, 6, 1}).queue();
    EXPECT_EQ(DamageRoll::roll(s).rows, rows({
                                            {"Each Die", "bc"},
                                            {"Center", "bc"},
                                            {"Die:6", "c"},
                                            {"Body: 3", "c"},
                                            {"Stun: 10", "c"},
                                            {""},
                                            {"1 Level Out", "bc"},
                                            {"Die:3", "c"},
                                            {"Body: 1", "c"},
                                            {"Stun: 4", "c"},
                                            {""},
                                            {"2 Levels Out", "bc"},
                                            {"Die:1", "c"},
                                            {"Body: 0", "c"},
                                            {"Stun: 1", "c"},
                                            {""},
                                            {""},
                                        }));
}

// With labels off, each title becomes an empty centred row and only the bare values remain. The
// block ends with the last level's blank and no second one.
TEST(Explosion, WithoutLabelsEveryLevelStartsAndEndsBlank)
{
    DamageRollSettings s = eachDie(QStringLiteral("3"), EachDirection::Explosion);
    s.labels = false;
    Draws().die(4).dice({3, 6, 1}).queue();
    EXPECT_EQ(DamageRoll::roll(s).rows, rows({
                                            {"", "c"},
                                            {"6", "c"},
                                            {"3", "c"},
                                            {"10", "c"},
                                            {""},
                                            {"", "c"},
                                            {"3", "c"},
                                            {"1", "c"},
                                            {"4", "c"},
                                            {""},
                                            {"", "c"},
                                            {"1", "c"},
                                            {"0", "c"},
                                            {"1", "c"},
                                            {""},
                                        }));
}

TEST(Explosion, OneDieShowsOnlyTheCentre)
{
    // One die of 5 with a half die of 6 (value 3) and adds of 2 gives STUN 5+3+2 = 10 and BODY 1+1
    // = 2. No die is left to take away, so no "Level Out" block follows.
    DamageRollSettings s = eachDie(QStringLiteral("1"), EachDirection::Explosion);
    s.halfDie = true;
    s.adds = QStringLiteral("2");
    Draws().die(4).die(5).die(6).queue();
    // The half die and the adds stay in every level's values.
    EXPECT_EQ(texts(DamageRoll::roll(s).rows),
              (QStringList{"Each Die", "Center", "Die:5", "Body: 2", "Stun: 10", "", "Half Die: 6 (Value:3)", ""}));
}

TEST(Explosion, KillingLevelsMultiplyTheRemainingBody)
{
    // The killing BODY is the plain sum 2+5+2+4 = 13, and STUN is 13×2 = 26. The levels then drop
    // the 5, the 4 and one 2, leaving 8, 4 and 2, each doubled. The third level still shows
    // "Die:2" for the equal die that stays.
    DamageRollSettings s = eachDie(QStringLiteral("4"), EachDirection::Explosion);
    s.killing = true;
    Draws().die(3).dice({2, 5, 2, 4}).queue(); // m = 2
    EXPECT_EQ(texts(DamageRoll::roll(s).rows), (QStringList{"Each Die",
                                                            "Center",
                                                            "Die:5",
                                                            "Body: 13",
                                                            "Stun: 26 (x2)",
                                                            "",
                                                            "1 Level Out",
                                                            "Die:4",
                                                            "Body: 8",
                                                            "Stun: 16 (x2)",
                                                            "",
                                                            "2 Levels Out",
                                                            "Die:2",
                                                            "Body: 4",
                                                            "Stun: 8 (x2)",
                                                            "",
                                                            "3 Levels Out",
                                                            "Die:2",
                                                            "Body: 2",
                                                            "Stun: 4 (x2)",
                                                            "",
                                                            ""}));
}

TEST(Explosion, KillingWithoutStunTotalShowsOnlyDieAndBody)
{
    // With STUN total off, each killing level keeps only its Die and Body rows: 5+3 = 8 at the
    // centre, then 3 once the 5 is dropped.
    DamageRollSettings s = eachDie(QStringLiteral("2"), EachDirection::Explosion);
    s.killing = true;
    s.stunTotal = false;
    Draws().die(3).dice({5, 3}).queue();
    EXPECT_EQ(texts(DamageRoll::roll(s).rows),
              (QStringList{"Each Die", "Center", "Die:5", "Body: 8", "", "1 Level Out", "Die:3", "Body: 3", "", ""}));
}

TEST(DiceOnly, WritesTheTotalsThenRowsOfTenLargestFirst)
{
    // The totals come before the dice. STUN 78 is the sum of all 23 faces. BODY 22 counts 1 for
    // each of the sixteen dice showing 2 to 5, 2 for each of the three sixes and 0 for the ones.
    // Sorted largest first, the faces fill rows of ten, each preceded by a space, and the third
    // row holds the three left over.
    DamageRollSettings s = eachDie(QStringLiteral("23"), EachDirection::DiceOnly);
    queueTwentyThreeDice();
    EXPECT_EQ(DamageRoll::roll(s).rows, rows({
                                            {"Stun: 78"},
                                            {"Body: 22"},
                                            {"Each Die", "bc"},
                                            {" 6 6 6 5 5 5 5 4 4 4", "c"},
                                            {" 4 3 3 3 3 2 2 2 2 1", "c"},
                                            {" 1 1 1", "c"},
                                            {""},
                                        }));
}

TEST(DiceOnly, UnsortedRowsStartWithTheLastDieRolled)
{
    // Unsorted rows list the dice in reverse draw order. The 23rd die (k = 22) shows 22 % 6 + 1 =
    // 5, so the first row starts at 5 and counts down through the cycle. With labels, STUN and
    // BODY off, only the dice rows are written.
    DamageRollSettings s = eachDie(QStringLiteral("23"), EachDirection::DiceOnly);
    s.sort = false;
    s.labels = false;
    s.stunTotal = false;
    s.body = false;
    queueTwentyThreeDice();
    EXPECT_EQ(DamageRoll::roll(s).rows, rows({
                                            {" 5 4 3 2 1 6 5 4 3 2", "c"},
                                            {" 1 6 5 4 3 2 1 6 5 4", "c"},
                                            {" 3 2 1", "c"},
                                        }));
}

TEST(DiceOnly, TenDiceFillOneRow)
{
    // Exactly ten dice fill one row, with no empty row after it and nothing else written.
    DamageRollSettings s = eachDie(QStringLiteral("10"), EachDirection::DiceOnly);
    s.labels = false;
    s.stunTotal = false;
    s.body = false;
    Draws().die(4).dice({1, 2, 3, 4, 5, 6, 1, 2, 3, 4}).queue();
    EXPECT_EQ(texts(DamageRoll::roll(s).rows), QStringList{QStringLiteral(" 6 5 4 4 3 3 2 2 1 1")});
}

// One case of the dice line: the dice caption, the half-die flag, the adds caption and the line
// expected back.
struct DiceLineCase
{
    const char *dice;
    bool halfDie;
    const char *adds;
    const char *line;
};

class DiceLine : public testing::TestWithParam<DiceLineCase>
{
};

// diceLine only formats the settings, so no draws are queued for it.
TEST_P(DiceLine, RepeatsTheDiceTextWithHalfDieAndAdds)
{
    const DiceLineCase &c = GetParam();
    DamageRollSettings s;
    s.dice = QString::fromLatin1(c.dice);
    s.halfDie = c.halfDie;
    s.adds = QString::fromLatin1(c.adds);
    EXPECT_EQ(DamageRoll::diceLine(s), QString::fromLatin1(c.line));
}

// These cases show the following. The dice caption is copied as typed ("03", "2.5"). A count
// reading zero ("0", "abc") is dropped when the half die is on but kept as "0d6" without it. Adds
// of zero add nothing, and a signed adds keeps its one sign ("+4" stays "+4").
INSTANTIATE_TEST_SUITE_P(
    DamageRoll, DiceLine,
    testing::Values(DiceLineCase{"3", true, "2", "3 1/2d6+2 Rolled"}, DiceLineCase{"0", true, "-1", "1/2d6-1 Rolled"},
                    DiceLineCase{"0", false, "0", "0d6 Rolled"}, DiceLineCase{"3", false, "0", "3d6 Rolled"},
                    DiceLineCase{"3", false, "-2", "3d6-2 Rolled"}, DiceLineCase{"03", false, "+4", "03d6+4 Rolled"},
                    DiceLineCase{"abc", true, "0", "1/2d6 Rolled"},
                    DiceLineCase{"2.5", true, "1", "2.5 1/2d6+1 Rolled"}, DiceLineCase{"", false, "0", "d6 Rolled"}));

TEST(DamageRoll, TheSettingsBlockNamesExplosionOnlyWithEach)
{
    DamageRollSettings s;
    s.direction = EachDirection::Explosion;
    // A fresh random source feeds these rolls instead of a queue, since only the settings block's
    // text is checked. "Explosion" is named there only when each is on and the direction is
    // Explosion.
    globalModule().createRandomSource();
    EXPECT_FALSE(texts(DamageRoll::roll(s).rows).contains(QStringLiteral("Explosion")));
    s.each = true;
    EXPECT_TRUE(texts(DamageRoll::roll(s).rows).contains(QStringLiteral("Explosion")));
    s.direction = EachDirection::DiceOnly;
    EXPECT_FALSE(texts(DamageRoll::roll(s).rows).contains(QStringLiteral("Explosion")));
}
