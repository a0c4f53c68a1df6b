/*
 * Checks HitLocation against its tables. It covers the 3d6 total for each location, the order and
 * group titles of the popup rows, and each location's stun and body multipliers. ChooseLocation
 * tests choose with one parameter case per popup row; each case queues only the sum dice that row
 * should draw and checks that drawsTaken equals their count. A last test runs a killing damage
 * roll with a placed shot and finds the hit location named in the output.
 */
#include "dice/HitLocation.h"
#include "DiceTestSupport.h"
#include "core/Dice.h"
#include "dice/DamageRoll.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

TEST(HitLocation, ThreeDiceRollsMapToTheTable)
{
    const QStringList expected = {"Head",  "Head",    "Head",   "Hands",  "Arms", "Arms", "Shoulders", "Chest",
                                  "Chest", "Stomach", "Vitals", "Thighs", "Legs", "Legs", "Feet",      "Feet"};
    // Totals 3 to 18 map to expected[r - 3].
    for (int r = 3; r <= 18; ++r)
        EXPECT_EQ(HitLocation::forRoll(r), expected.at(r - 3)) << "roll " << r;
    // A total of 1 gives "Nothing", while 0 and 19 give an empty string.
    EXPECT_EQ(HitLocation::forRoll(1), QStringLiteral("Nothing"));
    EXPECT_EQ(HitLocation::forRoll(0), QString());
    EXPECT_EQ(HitLocation::forRoll(19), QString());
}

TEST(HitLocation, PopupRowsInOrder)
{
    const QStringList &rows = HitLocation::popupRows();
    // Row 0 is Random, row 1 a title, rows 2 to 11 the ten locations, row 12 a title and rows 13
    // to 17 the five placed shots.
    ASSERT_EQ(rows.size(), 18);
    EXPECT_EQ(rows.at(HitLocation::RandomRow), QStringLiteral("Random"));
    EXPECT_EQ(rows.at(HitLocation::LocationsTitleRow), QStringLiteral("-- Locations --"));
    EXPECT_EQ(rows.at(3), QStringLiteral("Hands"));
    EXPECT_EQ(rows.at(11), QStringLiteral("Feet"));
    EXPECT_EQ(rows.at(HitLocation::PlacedShotsTitleRow), QStringLiteral("-- Placed Shots --"));
    EXPECT_EQ(rows.at(HitLocation::FirstPlacedShotRow), QStringLiteral("Head Shot"));
    EXPECT_EQ(rows.at(17), QStringLiteral("Leg Shot"));
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(HitLocation::isGroupTitle(rows.at(i)), i == 1 || i == 12) << i;
}

TEST(HitLocation, EveryLocationHasItsMultipliers)
{
    struct Expected
    {
        const char *location;
        int killing;
        const char *normal;
        const char *body;
    };
    const Expected table[] = {
        {"Head", 5, "2", "2"},       {"Hands", 1, "1/2", "1/2"}, {"Arms", 2, "1/2", "1/2"},
        {"Shoulders", 3, "1", "1"},  {"Chest", 3, "1", "1"},     {"Stomach", 4, "1 1/2", "1"},
        {"Vitals", 4, "1 1/2", "2"}, {"Thighs", 2, "1", "1"},    {"Legs", 2, "1/2", "1/2"},
        {"Feet", 1, "1/2", "1/2"},
    };
    for (const Expected &e : table) {
        // Names are looked up in upper case and still found.
        const auto m = HitLocation::multipliers(QString::fromLatin1(e.location).toUpper());
        ASSERT_TRUE(m) << e.location;
        EXPECT_EQ(m->killingStun, e.killing) << e.location;
        EXPECT_EQ(m->normalStun, QString::fromLatin1(e.normal)) << e.location;
        EXPECT_EQ(m->body, QString::fromLatin1(e.body)) << e.location;
    }
    EXPECT_FALSE(HitLocation::multipliers(QStringLiteral("Nothing")));
    EXPECT_FALSE(HitLocation::multipliers(QStringLiteral("-- Locations --")));
}

struct ChooseCase
{
    const char *name;
    int popupIndex;
    QList<int> sumFaces; // the dice the choice rolls
    const char *location;
};

class ChooseLocation : public testing::TestWithParam<ChooseCase>
{
};

TEST_P(ChooseLocation, RollsOnlyTheDiceItNeeds)
{
    const ChooseCase &c = GetParam();
    Draws draws;
    // Each face is queued as its own one-die sum, which stores the same raw value as one sum of
    // them all.
    for (int face : c.sumFaces)
        draws.sum({face});
    draws.queue();
    Dice dice;
    EXPECT_EQ(HitLocation::choose(c.popupIndex, dice), QString::fromLatin1(c.location));
    EXPECT_EQ(drawsTaken(), c.sumFaces.size());
}

INSTANTIATE_TEST_SUITE_P(
    HitLocation, ChooseLocation,
    testing::Values(
        ChooseCase{"Random", 0, {4, 4, 2}, "Chest"}, ChooseCase{"NoRowRollsAsRandom", -1, {1, 1, 1}, "Head"},
        ChooseCase{"LocationsTitleRollsAsRandom", 1, {6, 6, 6}, "Feet"},
        ChooseCase{"PlacedShotsTitleRollsAsRandom", 12, {2, 2, 2}, "Hands"},
        ChooseCase{"PastTheLastRowRollsAsRandom", 18, {3, 3, 3}, "Shoulders"},
        ChooseCase{"ChosenLocationDrawsNothing", 3, {}, "Hands"}, ChooseCase{"ChosenFeet", 11, {}, "Feet"},
        // A Head Shot starts at field 4 (Head), never field 3.
        ChooseCase{"HeadShotLowest", 13, {1}, "Head"}, ChooseCase{"HeadShotHighest", 13, {6}, "Shoulders"},
        ChooseCase{"HighShotLowest", 14, {1, 1}, "Head"}, ChooseCase{"HighShotHighest", 14, {6, 6}, "Vitals"},
        ChooseCase{"BodyShotLowest", 15, {1, 1}, "Hands"}, ChooseCase{"BodyShotHighest", 15, {6, 6}, "Legs"},
        ChooseCase{"LowShotLowest", 16, {1, 1}, "Shoulders"}, ChooseCase{"LowShotElevenIsFeet", 16, {5, 6}, "Feet"},
        // 2d6 + 7 = 19 is held at field 18.
        ChooseCase{"LowShotTwelveIsFeet", 16, {6, 6}, "Feet"}, ChooseCase{"LegShotLowest", 17, {1}, "Vitals"},
        ChooseCase{"LegShotFifteenIsLegs", 17, {3}, "Legs"}, ChooseCase{"LegShotHighest", 17, {6}, "Feet"}),
    [](const testing::TestParamInfo<ChooseCase> &info) { return info.param.name; });

TEST(HitLocation, APlacedShotIsNamedByTheLocationItHits)
{
    DamageRollSettings s;
    s.hitLocations = true;
    s.killing = true;
    s.rolls = QStringLiteral("0");
    s.hitLocationIndex = 16; // Low Shot
    // The Low Shot's 6 + 6 lands on Feet.
    Draws().die(4).sum({6, 6}).queue();
    const QStringList out = texts(DamageRoll::roll(s, DamageRollTarget::MiniDice).rows);
    EXPECT_TRUE(out.contains(QStringLiteral("Hit: Feet")));
    // x1 is Feet's killing stun multiplier in the table above.
    EXPECT_TRUE(out.contains(QStringLiteral(" with x1 Rolled")));
}
