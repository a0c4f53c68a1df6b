/*
 * Tests QuickRoll, which judges a 3d6 total against a value typed as text, for a combat
 * (attacker's OCV) or skill kind. roll() draws the dice itself; rows() builds the same six rows
 * from a given total: heading, blank, the value line, the roll line, blank, and a bold verdict.
 * labelFor and kindFromLabel map each kind to and from the label shown for it.
 */
#include "dice/QuickRoll.h"
#include "DiceExamples.h"

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

TEST(QuickRoll, CombatRollAgainstTheAttackersOcv)
{
    examples::quickRollDraws().queue();
    EXPECT_EQ(QuickRoll::roll({QuickRollKind::Combat, QStringLiteral("8")}), examples::quickRollCombatRows());
    // The combat roll takes exactly three draws, one per die.
    EXPECT_EQ(drawsTaken(), 3);
}

TEST(QuickRoll, SkillRollAgainstItsValue)
{
    // 4 + 4 + 2 = 10 against 8 or less misses by 10 − 8 = 2.
    Draws().sum({4, 4, 2}).queue();
    EXPECT_EQ(QuickRoll::roll({QuickRollKind::Skill, QStringLiteral("8")}), rows({
                                                                                {"Quick Roll Results", "bc"},
                                                                                {""},
                                                                                {"Rolling For: 8 or less"},
                                                                                {"Rolling 3d6: 10"},
                                                                                {""},
                                                                                {"Missed by: 2", "b"},
                                                                            }));
}

// One verdict check: the kind, the value text, the 3d6 total, the expected verdict text and
// whether it is centred. The verdict row is always expected bold; only the automatic results are
// centred.
struct VerdictCase
{
    QuickRollKind kind;
    const char *value;
    int roll;
    const char *verdict;
    bool centred;
};

class QuickRollVerdict : public testing::TestWithParam<VerdictCase>
{
};

TEST_P(QuickRollVerdict, JudgesTheRollAgainstTheValue)
{
    const VerdictCase &c = GetParam();
    // rows() takes the total directly, so no draws are queued.
    const QList<DiceOutputRow> out = QuickRoll::rows({c.kind, QString::fromLatin1(c.value)}, c.roll);
    ASSERT_EQ(out.size(), 6);
    EXPECT_EQ(out.at(5), (DiceOutputRow{QString::fromLatin1(c.verdict), true, c.centred}));
    EXPECT_EQ(out.at(3).text, QStringLiteral("Rolling 3d6: ") + QString::number(c.roll));
}

constexpr auto Combat = QuickRollKind::Combat;
constexpr auto Skill = QuickRollKind::Skill;

// For combat, the DCV hit is 11 + OCV − roll, cut toward zero: "8.5" with 10 gives 9.5 → 9, "2.5"
// with 14 gives −0.5 → 0, "1.5" with 14 gives −1.5 → −1, and "abc" counts as 0, so 11 − 10 = 1. A
// skill verdict is value − roll, shown with its fraction.
INSTANTIATE_TEST_SUITE_P(
    QuickRoll, QuickRollVerdict,
    testing::Values(
        // 18 and 3 decide whatever the value.
        VerdictCase{Combat, "30", 18, "Automatic Miss", true}, VerdictCase{Combat, "0", 3, "Automatic Hit", true},
        VerdictCase{Skill, "30", 18, "Automatic Failure", true}, VerdictCase{Skill, "0", 3, "Automatic Success", true},
        VerdictCase{Skill, "8", 8, "Made by: 0", false}, VerdictCase{Skill, "11", 4, "Made by: 7", false},
        VerdictCase{Skill, "8", 9, "Missed by: 1", false}, VerdictCase{Skill, "8.5", 10, "Missed by: 1.5", false},
        VerdictCase{Skill, "8.5", 7, "Made by: 1.5", false},
        VerdictCase{Combat, "3", 17, "Hitting DCV: -3 or less", false},
        VerdictCase{Combat, "abc", 10, "Hitting DCV: 1 or less", false},
        // The DCV is cut toward zero after the fraction is worked in.
        VerdictCase{Combat, "8.5", 10, "Hitting DCV: 9 or less", false},
        VerdictCase{Combat, "2.5", 14, "Hitting DCV: 0 or less", false},
        VerdictCase{Combat, "1.5", 14, "Hitting DCV: -1 or less", false}));

TEST(QuickRoll, TheValueTextIsShownUnchanged)
{
    // "08" is shown as typed but read as 8: 11 + 8 − 12 = 7.
    const QList<DiceOutputRow> combat = QuickRoll::rows({Combat, QStringLiteral("08")}, 12);
    EXPECT_EQ(combat.at(2).text, QStringLiteral("Attacker's OCV: 08"));
    EXPECT_EQ(combat.at(5).text, QStringLiteral("Hitting DCV: 7 or less"));
    // An empty value leaves a double blank in the value line and counts as 0, so rolling 12 misses
    // by 12.
    const QList<DiceOutputRow> skill = QuickRoll::rows({Skill, QString()}, 12);
    EXPECT_EQ(skill.at(2).text, QStringLiteral("Rolling For:  or less"));
    EXPECT_EQ(skill.at(5).text, QStringLiteral("Missed by: 12"));
}

TEST(QuickRoll, TheKindFollowsTheLabel)
{
    EXPECT_EQ(QuickRoll::labelFor(Combat), QStringLiteral("Attacker's OCV"));
    EXPECT_EQ(QuickRoll::labelFor(Skill), QStringLiteral("Skill/Activation"));
    EXPECT_EQ(QuickRoll::kindFromLabel(QStringLiteral("Attacker's OCV")), Combat);
    EXPECT_EQ(QuickRoll::kindFromLabel(QStringLiteral("ATTACKER'S ocv")), Combat);
    EXPECT_EQ(QuickRoll::kindFromLabel(QStringLiteral("Skill/Activation")), Skill);
    // Only the exact label, in any letter case, gives Combat; a trailing blank or an empty label
    // gives Skill.
    EXPECT_EQ(QuickRoll::kindFromLabel(QStringLiteral("Attacker's OCV ")), Skill);
    EXPECT_EQ(QuickRoll::kindFromLabel(QString()), Skill);

    // Switching the label turns the same roll into a skill roll.
    const QuickRollSettings skill{QuickRoll::kindFromLabel(QuickRoll::labelFor(Skill)), QStringLiteral("8")};
    EXPECT_EQ(QuickRoll::rows(skill, 18).at(5).text, QStringLiteral("Automatic Failure"));
}
