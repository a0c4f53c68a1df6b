// The damage roll's numbers: the STUN multiplier, the half die, the adds,
// the limits and the zero-dice check, and the blank rows between blocks.

#include "dice/DamageRoll.h"
#include "DiceTestSupport.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// One roll with only the roll block's own rows.
DamageRollSettings quiet(const QString &dice)
{
    // The settings block and header are off, so the rows start with the roll's own values.
    DamageRollSettings s;
    s.dice = dice;
    s.settingsBlock = false;
    s.header = false;
    return s;
}

// Rolls once and returns only the row texts, on the main window unless told otherwise. A refusal
// is recorded as a failure together with its message, and whatever rows the result holds are still
// returned.
QStringList rolledTexts(const DamageRollSettings &s, DamageRollTarget target = DamageRollTarget::MainWindow)
{
    const DamageRollResult result = DamageRoll::roll(s, target);
    EXPECT_FALSE(result.refused()) << result.refusal.toStdString();
    return texts(result.rows);
}

} // namespace

// ---- STUN multiplier ------------------------------------------------------

struct MultiplierCase
{
    // Used as the generated test name by the lambda closing the instantiation.
    const char *name;
    bool hitLocations;
    int popupIndex;
    const char *modifier;
    // The face of the first draw, which is always the multiplier die.
    int multiplierDie;
    // One face per damage die; its size also sets the dice count.
    QList<int> damage;
    const char *dieRow;  // "1d6... Stun Multiplier Die"
    const char *withRow; // " with x.. Rolled"
    const char *stunRow; // the killing STUN of the one roll
};

class StunMultiplier : public testing::TestWithParam<MultiplierCase>
{
};

// Without hit locations, the multiplier is the die plus the modifier, raised to at least 1. So 1-3
// and 3-3 both give x1, 6-1 gives x5 and 6+2 gives x8. With a location chosen, the location sets
// the multiplier, not the die face. Head with a die of 1 still gives x5, and Hands gives x-1, so
// BODY 4+5 = 9 becomes -9 STUN.
TEST_P(StunMultiplier, IsTheDiePlusModifierOrTheLocationsMultiplier)
{
    const MultiplierCase &c = GetParam();
    DamageRollSettings s;
    s.dice = QString::number(c.damage.size());
    s.stunModifier = QString::fromLatin1(c.modifier);
    s.killing = true;
    s.hitLocations = c.hitLocations;
    s.hitLocationIndex = c.popupIndex;
    Draws draws;
    draws.die(c.multiplierDie);
    for (int face : c.damage)
        draws.die(face);
    draws.queue();

    const QStringList out = rolledTexts(s);

    // Rows are looked up anywhere in the output, so their position within the settings block does
    // not matter.
    EXPECT_TRUE(out.contains(QString::fromLatin1(c.dieRow))) << out.join('|').toStdString();
    EXPECT_TRUE(out.contains(QString::fromLatin1(c.withRow))) << out.join('|').toStdString();
    EXPECT_TRUE(out.contains(QString::fromLatin1(c.stunRow))) << out.join('|').toStdString();
    // A chosen location draws nothing of its own; the die is drawn all the same.
    EXPECT_EQ(drawsTaken(), 1 + c.damage.size());
}

INSTANTIATE_TEST_SUITE_P(
    DamageRoll, StunMultiplier,
    testing::Values(
        MultiplierCase{"FloorOfOneWithoutLocations",
                       false,
                       0,
                       "-3",
                       1,
                       {5},
                       "1d6-3 Stun Multiplier Die",
                       " with x1 Rolled",
                       "Stun: 5 (x1)"},
        MultiplierCase{
            "ZeroRaisedToOne", false, 0, "-3", 3, {5}, "1d6-3 Stun Multiplier Die", " with x1 Rolled", "Stun: 5 (x1)"},
        MultiplierCase{"DesignedModifier",
                       false,
                       0,
                       "-1",
                       6,
                       {4},
                       "1d6-1 Stun Multiplier Die",
                       " with x5 Rolled",
                       "Stun: 20 (x5)"},
        MultiplierCase{"PlusModifierKeepsItsSign",
                       false,
                       0,
                       "+2",
                       6,
                       {2},
                       "1d6+2 Stun Multiplier Die",
                       " with x8 Rolled",
                       "Stun: 16 (x8)"},
        MultiplierCase{"ZeroModifierShowsNoSign",
                       false,
                       0,
                       "0",
                       2,
                       {3},
                       "1d6 Stun Multiplier Die",
                       " with x2 Rolled",
                       "Stun: 6 (x2)"},
        MultiplierCase{"HandsGoBelowOne",
                       true,
                       3,
                       "-3",
                       6,
                       {4, 5},
                       "1d6-3 Stun Multiplier Die",
                       " with x-1 Rolled",
                       "Stun: -9 (x-1)"},
        MultiplierCase{"HeadWithDesignedModifier",
                       true,
                       2,
                       "-1",
                       1,
                       {2},
                       "1d6-1 Stun Multiplier Die",
                       " with x5 Rolled",
                       "Stun: 10 (x5)"},
        MultiplierCase{"VitalsWithZeroModifier",
                       true,
                       8,
                       "0",
                       1,
                       {2},
                       "1d6 Stun Multiplier Die",
                       " with x5 Rolled",
                       "Stun: 10 (x5)"}),
    [](const testing::TestParamInfo<MultiplierCase> &info) { return info.param.name; });

TEST(DamageRoll, TheMultiplierDieIsDrawnForNormalDamageToo)
{
    // Dice rows only, so that normal and killing damage print the same rows
    // exactly when they rolled the same dice.
    DamageRollSettings s = quiet(QStringLiteral("7"));
    s.rolls = QStringLiteral("3");
    s.stunTotal = false;
    s.body = false;
    s.labels = false;
    s.each = true;
    s.direction = EachDirection::DiceOnly;
    s.sort = false;
    // For each seed, a normal and a killing roll are fed the same random sequence, and the killing
    // flag is the only change between them. Identical dice rows show that both spend the same
    // draws, multiplier die included.
    for (std::uint64_t seed : {1u, 17u, 2026u}) {
        globalModule().DieRoll = std::make_unique<RandomSource>(seed);
        s.killing = false;
        const QStringList normal = rolledTexts(s);
        globalModule().DieRoll = std::make_unique<RandomSource>(seed);
        s.killing = true;
        EXPECT_EQ(rolledTexts(s), normal) << "seed " << seed;
    }

    // Two dice print " 6 6" only if the leading 1 was taken as the multiplier. Three draws taken
    // confirms that it was.
    Draws().die(1).dice({6, 6}).queue();
    s.killing = false;
    s.rolls = QStringLiteral("1");
    s.dice = QStringLiteral("2");
    EXPECT_EQ(rolledTexts(s), QStringList{QStringLiteral(" 6 6")});
    EXPECT_EQ(drawsTaken(), 3);
}

TEST(DamageRoll, OneMultiplierAndOneLocationServeEveryRoll)
{
    // After the multiplier and the three location dice, each roll takes one die. The faces 2, 5
    // and 6 times the Shoulders multiplier 3 give STUN 6, 15 and 18. A single "Hit:" row and 1 + 3
    // + 3 = 7 draws show that the location and multiplier are drawn once and shared by all rolls.
    DamageRollSettings s;
    s.dice = QStringLiteral("1");
    s.rolls = QStringLiteral("3");
    s.killing = true;
    s.hitLocations = true;
    // 3d6 = 9: Shoulders, killing multiplier 3.
    Draws().die(4).sum({3, 3, 3}).dice({2}).dice({5}).dice({6}).queue();

    const QStringList out = rolledTexts(s);

    EXPECT_EQ(out.filter(QStringLiteral("Hit: ")), QStringList{QStringLiteral("Hit: Shoulders")});
    EXPECT_EQ(out.filter(QStringLiteral("Stun: ")),
              (QStringList{QStringLiteral("Stun: 6 (x3)"), QStringLiteral("Stun: 15 (x3)"),
                           QStringLiteral("Stun: 18 (x3)")}));
    EXPECT_EQ(drawsTaken(), 7);
}

TEST(DamageRoll, NormalDamageNamesTheLocationWithoutChangingTheDamage)
{
    // Normal damage with a location keeps the die's own values: a 4 gives STUN 4 and BODY 1 with
    // no multiplier suffix. The location's multipliers appear only in the settings block, and the
    // note turns plural for two rolls.
    DamageRollSettings s;
    s.dice = QStringLiteral("1");
    s.hitLocations = true;
    s.hitLocationIndex = 8; // Vitals
    Draws().die(3).die(4).queue();
    EXPECT_EQ(rolledTexts(s),
              (QStringList{"Dice Roller Settings", "1d6 Rolled", "Hit: Vitals", "(Roll Not Modified)",
                           "Stun x1 1/2  BODY x2", "", "----- Roll #1 -----", "Stun: 4", "Body: 1", ""}));

    s.rolls = QStringLiteral("2");
    s.hitLocationIndex = 3; // Hands
    Draws().die(3).dice({4}).dice({5}).queue();
    const QStringList two = rolledTexts(s);
    EXPECT_TRUE(two.contains(QStringLiteral("(Rolls Not Modified)")));
    EXPECT_TRUE(two.contains(QStringLiteral("Stun x1/2  BODY x1/2")));
}

TEST(DamageRoll, WithoutTheSettingsBlockTheLocationStillApplies)
{
    DamageRollSettings s;
    s.dice = QStringLiteral("1");
    s.killing = true;
    s.settingsBlock = false;
    s.hitLocations = true;
    s.hitLocationIndex = 2; // Head: x5
    // Head gives x5 even though the multiplier die shows 1, so killing BODY 3 becomes STUN 15. In
    // killing blocks the Body row comes before the Stun row.
    Draws().die(1).die(3).queue();
    EXPECT_EQ(DamageRoll::roll(s).rows, rows({{"----- Roll #1 -----", "bc"}, {"Body: 3"}, {"Stun: 15 (x5)"}, {""}}));
}

// ---- Half die and adds ----------------------------------------------------

struct HalfDieCase
{
    // The half die's face; the single damage die always shows 2.
    int face;
    const char *stun;
    const char *body;
    const char *halfRow;
};

class HalfDie : public testing::TestWithParam<HalfDieCase>
{
};

TEST_P(HalfDie, AddsHalfItsFaceRoundedUpAndBodyOnlyForASix)
{
    // STUN is the damage die's 2 plus half the half die's face rounded up, so a 5 gives 2+3 = 5.
    // BODY is 1 for the 2, plus 1 only when the half die shows a 6.
    const HalfDieCase &c = GetParam();
    DamageRollSettings s = quiet(QStringLiteral("1"));
    s.halfDie = true;
    Draws().die(4).die(2).die(c.face).queue();
    EXPECT_EQ(rolledTexts(s), (QStringList{c.stun, c.body, c.halfRow, ""}));
}

INSTANTIATE_TEST_SUITE_P(DamageRoll, HalfDie,
                         testing::Values(HalfDieCase{1, "Stun: 3", "Body: 1", "Half Die: 1 (Value:1)"},
                                         HalfDieCase{2, "Stun: 3", "Body: 1", "Half Die: 2 (Value:1)"},
                                         HalfDieCase{3, "Stun: 4", "Body: 1", "Half Die: 3 (Value:2)"},
                                         HalfDieCase{4, "Stun: 4", "Body: 1", "Half Die: 4 (Value:2)"},
                                         HalfDieCase{5, "Stun: 5", "Body: 1", "Half Die: 5 (Value:3)"},
                                         HalfDieCase{6, "Stun: 5", "Body: 2", "Half Die: 6 (Value:3)"}));

TEST(DamageRoll, KillingHalfDieCountsInTheBodyTotal)
{
    // In killing damage, the half die's value joins the BODY sum: 4+3 = 7, and STUN is 7×2 = 14.
    DamageRollSettings s = quiet(QStringLiteral("1"));
    s.killing = true;
    s.halfDie = true;
    Draws().die(3).die(4).die(6).queue(); // m = 2
    EXPECT_EQ(rolledTexts(s), (QStringList{"Body: 7", "Stun: 14 (x2)", "Half Die: 6 (Value:3)", ""}));
}

struct AddsCase
{
    const char *name;
    bool killing;
    const char *adds;
    QStringList expected;
};

class Adds : public testing::TestWithParam<AddsCase>
{
};

TEST_P(Adds, RaiseTheTotalButNeverTheBodyCount)
{
    const AddsCase &c = GetParam();
    // The dice 3 and 6 total 9, with normal BODY 1+2 = 3. Normal adds move only STUN: +2 gives 11,
    // -3 gives 6, "2.9" is cut to 2, and unreadable text counts as zero. Killing adds go into
    // BODY, which STUN then multiplies: 9+2 = 11 and 22, or 9-10 = -1 and -2, with no floor at
    // zero.
    DamageRollSettings s = quiet(QStringLiteral("2"));
    s.killing = c.killing;
    s.adds = QString::fromLatin1(c.adds);
    Draws().die(3).dice({3, 6}).queue(); // m = 2
    EXPECT_EQ(rolledTexts(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DamageRoll, Adds,
                         testing::Values(AddsCase{"NormalPlus", false, "2", {"Stun: 11", "Body: 3", ""}},
                                         AddsCase{"NormalMinus", false, "-3", {"Stun: 6", "Body: 3", ""}},
                                         AddsCase{"NormalFractionCut", false, "2.9", {"Stun: 11", "Body: 3", ""}},
                                         AddsCase{
                                             "KillingPlusRaisesStun", true, "2", {"Body: 11", "Stun: 22 (x2)", ""}},
                                         AddsCase{"KillingMinus", true, "-10", {"Body: -1", "Stun: -2 (x2)", ""}},
                                         AddsCase{"TextReadsZero", false, "lots", {"Stun: 9", "Body: 3", ""}}),
                         [](const testing::TestParamInfo<AddsCase> &info) { return info.param.name; });

TEST(DamageRoll, TotalsBeyondAnIntStayExact)
{
    // The expected BODY 6 + 2147483647 = 2147483653 and STUN ×5 = 10737418265 both lie past the
    // 32-bit int range. These texts only match if the totals are not wrapped.
    DamageRollSettings s = quiet(QStringLiteral("1"));
    s.killing = true;
    s.adds = QStringLiteral("2147483647");
    Draws().die(6).die(6).queue(); // m = 5
    EXPECT_EQ(rolledTexts(s), (QStringList{"Body: 2147483653", "Stun: 10737418265 (x5)", ""}));
}

// ---- Which rows a roll block writes ---------------------------------------

TEST(DamageRoll, WithoutLabelsTheValuesStandBare)
{
    // Without labels, only the values remain and no blank closes the block. STUN is 6+1 plus the
    // half die's 3 = 10, BODY is 2+0 = 2, and the half die row reads the face, then the value in
    // brackets.
    DamageRollSettings s = quiet(QStringLiteral("2"));
    s.labels = false;
    s.halfDie = true;
    Draws().die(1).dice({6, 1}).die(5).queue();
    EXPECT_EQ(rolledTexts(s), (QStringList{"10", "2", "5 (3)"}));

    s.killing = true;
    s.halfDie = false;
    s.adds = QStringLiteral("1");
    // Killing: 5+3 plus adds of 1 gives BODY 9, and STUN is 9×3 = 27.
    Draws().die(4).dice({5, 3}).queue(); // m = 3
    EXPECT_EQ(rolledTexts(s), (QStringList{"9", "27 (x3)"}));
}

TEST(DamageRoll, KillingWithoutStunTotalWritesNoTotalsWhateverBodySays)
{
    // With the killing STUN total off, neither the Body nor the Stun row is written, even with
    // body on; only the closing blank remains.
    DamageRollSettings s = quiet(QStringLiteral("2"));
    s.killing = true;
    s.stunTotal = false;
    s.body = true;
    Draws().die(4).dice({5, 3}).queue();
    EXPECT_EQ(rolledTexts(s), QStringList{""});
}

struct BlankRowsCase
{
    const char *name;
    bool header;
    bool labels;
    QList<DiceOutputRow> expected;
};

class BlankRows : public testing::TestWithParam<BlankRowsCase>
{
};

TEST_P(BlankRows, CloseARollBlockWhenHeaderOrLabelsIsOn)
{
    const BlankRowsCase &c = GetParam();
    // Two rolls of one die follow the multiplier. The 4 gives STUN 4 and BODY 1, and the 6 gives 6
    // and 2. A blank closes each block only when the header or labels are on; with both off, the
    // two rolls' values run together. The small header size writes a bold "Roll n:" title.
    DamageRollSettings s = quiet(QStringLiteral("1"));
    s.rolls = QStringLiteral("2");
    s.header = c.header;
    s.headerSize = HeaderSize::Small;
    s.labels = c.labels;
    Draws().die(2).dice({4}).dice({6}).queue();
    EXPECT_EQ(DamageRoll::roll(s).rows, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    DamageRoll, BlankRows,
    testing::Values(
        BlankRowsCase{"NeitherRunsTogether", false, false, rows({{"4"}, {"1"}, {"6"}, {"2"}})},
        BlankRowsCase{"LabelsOnly", false, true,
                      rows({{"Stun: 4"}, {"Body: 1"}, {""}, {"Stun: 6"}, {"Body: 2"}, {""}})},
        BlankRowsCase{"HeaderOnly", true, false,
                      rows({{"Roll 1:", "b"}, {"4"}, {"1"}, {""}, {"Roll 2:", "b"}, {"6"}, {"2"}, {""}})},
        BlankRowsCase{
            "Both", true, true,
            rows(
                {{"Roll 1:", "b"}, {"Stun: 4"}, {"Body: 1"}, {""}, {"Roll 2:", "b"}, {"Stun: 6"}, {"Body: 2"}, {""}})}),
    [](const testing::TestParamInfo<BlankRowsCase> &info) { return info.param.name; });

TEST(DamageRoll, ADiceCountBelowOneRollsOnlyTheHalfDieAndTheAdds)
{
    // A count of -2 with the half die takes just two draws: the multiplier and the half die. The
    // "Each Die" block then holds only the half die row, where a 4 gives value 2, and the caption
    // is echoed as typed.
    DamageRollSettings s;
    s.dice = QStringLiteral("-2");
    s.halfDie = true;
    s.adds = QStringLiteral("1");
    s.each = true;
    Draws().die(5).die(4).queue();
    EXPECT_EQ(rolledTexts(s), (QStringList{"Dice Roller Settings", "-2 1/2d6+1 Rolled", "Explosion", "",
                                           "----- Roll #1 -----", "Each Die", "Half Die: 4 (Value:2)", ""}));
    EXPECT_EQ(drawsTaken(), 2);
}

TEST(DamageRoll, ZeroDiceFromAPresetRollTheAddsAlone)
{
    // With zero dice and adds of 4, only the multiplier is drawn. STUN is the adds alone, and BODY
    // is 0.
    DamageRollSettings s;
    s.dice = QStringLiteral("0");
    s.adds = QStringLiteral("4");
    Draws().die(5).queue();
    EXPECT_EQ(rolledTexts(s), (QStringList{"Dice Roller Settings", "0d6+4 Rolled", "", "----- Roll #1 -----", "Stun: 4",
                                           "Body: 0", ""}));
    EXPECT_EQ(drawsTaken(), 1);
}

// ---- Fewer than one roll, the limits and the zero-dice check ---------------

TEST(DamageRoll, NoRollsLeaveTheMainListEmptyWithoutADraw)
{
    // With zero rolls on the main window, there are no rows and no draws, not even for the hit
    // location.
    DamageRollSettings s;
    s.rolls = QStringLiteral("0");
    s.hitLocations = true;
    Draws().queue();
    const DamageRollResult result = DamageRoll::roll(s, DamageRollTarget::MainWindow);
    EXPECT_FALSE(result.refused());
    EXPECT_TRUE(result.rows.isEmpty());
    EXPECT_EQ(drawsTaken(), 0);
}

TEST(DamageRoll, NoRollsStillShowTheSettingsBlockInTheMiniDiceList)
{
    // On the mini-dice target, a roll count below one still draws the multiplier and the location,
    // 1 + 3 = 4 draws, and writes the settings block. 2-1 gives x1, and 6+6+6 = 18 gives Feet.
    // With the settings block off, nothing is written.
    DamageRollSettings s;
    s.rolls = QStringLiteral("-1");
    s.killing = true;
    s.hitLocations = true;
    Draws().die(2).sum({6, 6, 6}).queue(); // Feet: x1
    EXPECT_EQ(rolledTexts(s, DamageRollTarget::MiniDice),
              (QStringList{"Dice Roller Settings", "3d6 Rolled", "Killing Dice", "1d6-1 Stun Multiplier Die",
                           " with x1 Rolled", "Hit: Feet", "(Stun Multiplier Modified)", ""}));
    EXPECT_EQ(drawsTaken(), 4);

    s.settingsBlock = false;
    Draws().die(2).sum({6, 6, 6}).queue();
    EXPECT_TRUE(rolledTexts(s, DamageRollTarget::MiniDice).isEmpty());
}

struct LimitCase
{
    const char *name;
    const char *dice;
    const char *rolls;
    bool each;
    EachDirection direction;
    // Which refusal is expected: none, the dice-or-rolls count above 999, or too many rows.
    enum { None, Counts, Rows } refused;
};

class Limits : public testing::TestWithParam<LimitCase>
{
};

// Dice and rolls are bounded each; within them an explosion still writes
// millions of rows, so the rows are bounded too, counted before a die is
// drawn and never short of what the roll would write.
TEST_P(Limits, RefuseARollBeyondThemWithoutADraw)
{
    const LimitCase &c = GetParam();
    DamageRollSettings s;
    s.dice = QString::fromLatin1(c.dice);
    s.rolls = QString::fromLatin1(c.rolls);
    s.killing = true;
    s.halfDie = true;
    s.hitLocations = true;
    s.each = c.each;
    s.direction = c.direction;
    // A seeded source lets accepted cases really roll. Both targets must give the same verdict,
    // and "before" shows that a refusal takes no draw.
    globalModule().DieRoll = std::make_unique<RandomSource>(3);
    for (DamageRollTarget target : {DamageRollTarget::MainWindow, DamageRollTarget::MiniDice}) {
        const int before = drawsTaken();
        const DamageRollResult result = DamageRoll::roll(s, target);
        EXPECT_EQ(result.refused(), c.refused != LimitCase::None);
        if (c.refused == LimitCase::Counts) {
            EXPECT_EQ(result.refusal, QStringLiteral("Dice and Rolls can each be at most 999"));
        }
        if (c.refused == LimitCase::Rows) {
            EXPECT_EQ(result.refusal, DamageRoll::rowLimitMessage(DamageRoll::rowsAtMost(s)));
            EXPECT_TRUE(result.refusal.startsWith(QStringLiteral("One roll can write at most 100,000 rows")))
                << result.refusal.toStdString();
        }
        if (result.refused()) {
            EXPECT_TRUE(result.rows.isEmpty());
            EXPECT_EQ(drawsTaken(), before);
        } else {
            EXPECT_FALSE(result.rows.isEmpty());
            EXPECT_LE(result.rows.size(), DamageRoll::rowsAtMost(s));
            EXPECT_LE(result.rows.size(), DamageRoll::MaxRows);
        }
    }
}

constexpr auto Explosion = EachDirection::Explosion;
constexpr auto DiceOnly = EachDirection::DiceOnly;

// The cases sit on each side of every bound. 999 dice or rolls pass and 1000 fail, "999.9" is cut
// to 999, and a very long number is refused by the count check. Totals for 999×999 pass, but an
// explosion of 999 dice passes at 19 rolls and is refused at 20. Dice-only rows pass at 900 rolls
// and fail at 999.
INSTANTIATE_TEST_SUITE_P(
    DamageRoll, Limits,
    testing::Values(LimitCase{"ThousandDice", "1000", "1", false, Explosion, LimitCase::Counts},
                    LimitCase{"ThousandRolls", "3", "1000", false, Explosion, LimitCase::Counts},
                    LimitCase{"HugeDiceText", "99999999999", "1", false, Explosion, LimitCase::Counts},
                    LimitCase{"NineNineNineDice", "999", "1", false, Explosion, LimitCase::None},
                    LimitCase{"NineNineNineRolls", "3", "999", false, Explosion, LimitCase::None},
                    LimitCase{"FractionCutToward999", "999.9", "2", false, Explosion, LimitCase::None},
                    LimitCase{"TotalsOfEveryDieAndRoll", "999", "999", false, Explosion, LimitCase::None},
                    LimitCase{"ExplosionOfEveryDieAndRoll", "999", "999", true, Explosion, LimitCase::Rows},
                    LimitCase{"LargestExplosionOf999Dice", "999", "19", true, Explosion, LimitCase::None},
                    LimitCase{"OneRollMore", "999", "20", true, Explosion, LimitCase::Rows},
                    LimitCase{"ExplosionOf99By99", "99", "99", true, Explosion, LimitCase::None},
                    LimitCase{"DiceOnlyOfEveryDieAndRoll", "999", "999", true, DiceOnly, LimitCase::Rows},
                    LimitCase{"DiceOnlyWithinTheLimit", "999", "900", true, DiceOnly, LimitCase::None},
                    LimitCase{"OneDieOneRoll", "1", "1", true, Explosion, LimitCase::None}),
    [](const testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

// The bound holds for every combination of the options that add rows.
TEST(DamageRoll, TheRowBoundNeverFallsShortOfTheRowsWritten)
{
    // Nine option bits give 512 combinations, each rolled at 13 dice and 3 rolls with a fixed seed
    // so that runs repeat. The assert stops at any refusal, since a refused roll writes no rows
    // and would check nothing.
    globalModule().DieRoll = std::make_unique<RandomSource>(7);
    for (int mask = 0; mask < 512; ++mask) {
        DamageRollSettings s;
        s.dice = QStringLiteral("13");
        s.rolls = QStringLiteral("3");
        s.killing = mask & 1;
        s.halfDie = mask & 2;
        s.hitLocations = mask & 4;
        s.each = mask & 8;
        s.direction = (mask & 16) ? EachDirection::DiceOnly : EachDirection::Explosion;
        s.labels = mask & 32;
        s.header = mask & 64;
        s.stunTotal = mask & 128;
        s.body = mask & 256;
        const DamageRollResult result = DamageRoll::roll(s, DamageRollTarget::MiniDice);
        ASSERT_FALSE(result.refused());
        EXPECT_LE(result.rows.size(), DamageRoll::rowsAtMost(s)) << "options " << mask;
    }
}

struct ZeroDiceCase
{
    const char *dice;
    bool halfDie;
    bool needsDice;
};

class ZeroDice : public testing::TestWithParam<ZeroDiceCase>
{
};

TEST_P(ZeroDice, RefusesNoDiceWithoutTheHalfDie)
{
    // needsDice being true marks a roll to be refused for lack of dice. "0", "00", "" and "abc"
    // all read zero and need dice unless the half die is checked. "0.5" and "-1" read non-zero, so
    // they do not.
    const ZeroDiceCase &c = GetParam();
    DamageRollSettings s;
    s.dice = QString::fromLatin1(c.dice);
    s.halfDie = c.halfDie;
    EXPECT_EQ(DamageRoll::needsDice(s), c.needsDice);
}

// The check reads the caption's number before it is cut to a whole count.
INSTANTIATE_TEST_SUITE_P(DamageRoll, ZeroDice,
                         testing::Values(ZeroDiceCase{"0", false, true}, ZeroDiceCase{"0", true, false},
                                         ZeroDiceCase{"", false, true}, ZeroDiceCase{"abc", false, true},
                                         ZeroDiceCase{"00", false, true}, ZeroDiceCase{"0.5", false, false},
                                         ZeroDiceCase{"-1", false, false}, ZeroDiceCase{"3", false, false}));

TEST(DamageRoll, ZeroDiceDialogTexts)
{
    // The exact title and body of the dialog shown when needsDice holds.
    EXPECT_EQ(DamageRoll::zeroDiceMessage(), QStringLiteral("You need to roll some dice"));
    EXPECT_EQ(DamageRoll::zeroDiceExplanation(),
              QStringLiteral("You need either to have:\n1) The Half Die checked OR \n2) A number greater than '0' for "
                             "the Dice"));
}
