/*
 * Tests for DiceFilter. filter reads a character export line by line, keeps the OCV, ECV and STR
 * lines it meets, and turns each recognised power, skill, talent or roll line into a row of
 * ColumnCount text cells. freshRow gives a new row's defaults, and rowWith sets only the cells a
 * case changes. onlyRow puts one line after a character context and returns its row, if any. The
 * roll value comes from the OCV, or the ECV for mental powers, plus any bonus on the line.
 */
#include "ImporterTestSupport.h"

#include "core/TextFile.h"
#include "importer/DiceFilter.h"
#include "support/TempAppFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace brevicor;
using namespace brevicor::test;

namespace {

using Cells = std::map<int, QString>;

// A row as the filter makes it before a line's own rule changes it.
QStringList freshRow(const QString &value)
{
    // The first sixteen cells are fixed defaults; value fills the last cell, which holds the roll
    // value the tests compare.
    return {QStringLiteral("true"),
            QString(),
            QStringLiteral("3"),
            QStringLiteral("1"),
            QStringLiteral("0"),
            QStringLiteral("-1"),
            QStringLiteral("false"),
            QStringLiteral("false"),
            QStringLiteral("true"),
            QStringLiteral("true"),
            QStringLiteral("false"),
            QStringLiteral("true"),
            QStringLiteral("true"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            value};
}

// Column indexes from DiceFilter's names overwrite the default cells; the value defaults to "7",
// the context's OCV.
QStringList rowWith(const Cells &cells, const QString &value = QStringLiteral("7"))
{
    QStringList row = freshRow(value);
    for (const auto &[column, text] : cells)
        row[column] = text;
    return row;
}

// OCV 7, ECV 6 and STR 15 stand before the line, as they do in an export.
const QStringList Character = {QStringLiteral("OCV:\t7"), QStringLiteral("ECV:\t6"), QStringLiteral("15\tSTR")};

// exportText wraps the lines as an export, and more than one row from a single line fails the
// test.
std::optional<QStringList> onlyRow(const QStringList &context, const QString &line)
{
    const DiceFilter::Result result = DiceFilter::filter(exportText(context + QStringList{line}));
    EXPECT_LE(result.rows.size(), 1) << line.toStdString();
    if (result.rows.isEmpty())
        return std::nullopt;
    return result.rows.first();
}

// A line and its expected row; nullopt means the line must give no row.
struct LineCase
{
    const char *line;
    std::optional<QStringList> row; // nothing: the line gives no row
};

} // namespace

TEST(DiceFilter, EachLineGivesItsRow)
{
    using D = DiceFilter;
    // STR 15 adds 3 dice, so "Hand-To-Hand Attack 4d6" gets 7. Bonuses add to the base value: ECV
    // 6 + 2 = 8, OCV 7 + 2 = 9. Only the first digit after "+" is read ("2d6+10" gives "+1").
    // After "11-/13-" the value after the slash is used. Lines such as "Skill: Stealth (DEX) 12-"
    // or "... plus Flash" give no row at all.
    const LineCase cases[] = {
        {"Energy Blast 12d6 (60 Active Points)",
         rowWith({{D::Name, "Energy Blast"}, {D::Dice, "12"}, {D::PlusMinus, "0"}, {D::Killing, "false"}})},
        {"Killing Attack - Ranged 2d6+1",
         rowWith({{D::Name, "Killing Attack"}, {D::Dice, "2"}, {D::PlusMinus, "+1"}, {D::Killing, "true"}})},
        {"Fire Bolt: Energy Blast 2.5d6", rowWith({{D::Name, "Fire Bolt"}, {D::Dice, "2"}, {D::HalfDie, "true"}})},
        {"Ego Attack 4d6", rowWith({{D::Name, "Ego Attack"}, {D::Dice, "4"}}, "6")},
        {"Mind Bolt: Ego Attack 4d6", rowWith({{D::Name, "Mind Bolt"}, {D::Dice, "4"}}, "7")},
        {"Mind Scan 8d6, +2 ECV", rowWith({{D::Name, "Mind Scan"}, {D::Dice, "8"}}, "8")},
        {"Energy Blast 10d6, +2 OCV", rowWith({{D::Name, "Energy Blast"}, {D::Dice, "10"}}, "9")},
        {"Hand-To-Hand Attack 4d6", rowWith({{D::Name, "Hand-To-Hand Attack"}, {D::Dice, "7"}})},
        {"Hand-To-Hand Killing Attack 1d6+1 (2d6 w/STR)",
         rowWith({{D::Name, ""}, {D::Dice, "2"}, {D::PlusMinus, "0"}, {D::Killing, "true"}})},
        {"Blast 3d6, +1 Increased STUN Multiplier", rowWith({{D::Dice, "3"}, {D::StunMultiplier, "0"}})},
        {"8d6 Blast", rowWith({{D::Name, ""}, {D::Dice, "8"}})},
        {"12d6 Blast", rowWith({{D::Dice, "12"}})},
        {"Blast 2d6+10", rowWith({{D::Dice, "2"}, {D::PlusMinus, "+1"}})},
        {"Energy Blast 8d6 plus Flash", std::nullopt},
        {"Skill: Acrobatics 12-",
         rowWith({{D::Name, "Acrobatics "}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "12")},
        {"Skill: Stealth (DEX) 12-", std::nullopt},
        {"Talent: Combat Sense 12-",
         rowWith({{D::Name, "Combat Sense "}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "12")},
        {"Talent: Lightsleep", std::nullopt},
        {"Perception Roll\t11-",
         rowWith({{D::Name, "Perception Roll"}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "11")},
        {"Perception Roll\t11-/13-",
         rowWith({{D::Name, "Perception Roll"}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "13")},
    };
    for (const LineCase &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // The line is passed as the case fails so a bad row can be traced to it.
        EXPECT_EQ(onlyRow(Character, line), c.row) << c.line;
    }
}

TEST(DiceFilter, MoreLinesAndTheRulesTheyReach)
{
    using D = DiceFilter;
    // The cases cover the STUN modifier, signs, half dice, area effects, killing attacks,
    // unreadable dice and talents.
    const LineCase cases[] = {
        // The STUN multiplier modifier is one less than the adjustment.
        {"Blast 3d6, -1 Decreased STUN Multiplier", rowWith({{D::StunMultiplier, "-2"}})},
        {"Blast 3d6, +2 Increased STUN Multiplier", rowWith({{D::StunMultiplier, "+1"}})},
        {"Blast 3d6, +2 Decreased STUN Multiplier", rowWith({})},
        {"Energy Blast 2d6-1", rowWith({{D::Name, "Energy Blast"}, {D::Dice, "2"}, {D::PlusMinus, "-1"}})},
        {"Energy Blast 6d6, Explosion", rowWith({{D::Name, "Energy Blast"}, {D::Dice, "6"}, {D::Each, "true"}})},
        {"Fire RKA 2d6", rowWith({{D::Dice, "2"}, {D::Killing, "true"}})},
        {"Claws HKA 1d6+1", rowWith({{D::Dice, "1"}, {D::PlusMinus, "+1"}, {D::Killing, "true"}})},
        {"Energy Blast 1.5d6", rowWith({{D::Name, "Energy Blast"}, {D::Dice, "1"}, {D::HalfDie, "true"}})},
        {"Energy Blast 123d6", rowWith({{D::Name, "Energy Blast"}, {D::Dice, "123"}})},
        // A line with dice that the pattern cannot read keeps the default dice.
        {"Energy Blast d6", rowWith({{D::Name, "Energy Blast"}})},
        // The last power name found in list order names the row; a mental
        // power found on the way aims it with the ECV.
        {"Ego Attack Flash 2d6", rowWith({{D::Name, "Flash"}, {D::Dice, "2"}}, "6")},
        {"Mind Scan 8d6", rowWith({{D::Name, "Mind Scan"}, {D::Dice, "8"}}, "6")},
        // A killing attack without its STR dice in brackets reads its own dice.
        {"Hand-To-Hand Killing Attack 1d6+1", rowWith({{D::Dice, "1"}, {D::PlusMinus, "+1"}, {D::Killing, "true"}})},
        {"Hand-To-Hand Killing Attack 1d6+1 (15 Active Points)",
         rowWith({{D::Dice, "1"}, {D::PlusMinus, "+1"}, {D::Killing, "true"}})},
        {"Hand-To-Hand Killing Attack 1d6 (1d6+1 w/STR)",
         rowWith({{D::Dice, "1"}, {D::PlusMinus, "+1"}, {D::Killing, "true"}})},
        {"Multipower (Total: 60 Active Points) 12d6", std::nullopt},
        // A talent whose value the pattern cannot read keeps the fresh row.
        {"Talent: Danger Sense", rowWith({{D::Name, "Talent"}})},
        {"Talent: Danger Sense (out of combat) 13-",
         rowWith({{D::Name, "Danger Sense (out of combat) "}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "13")},
        {"skill: acrobatics 11-",
         rowWith({{D::Name, "acrobatics "}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "11")},
        {"Luck Roll\t", rowWith({{D::Name, "Luck Roll"}, {D::QuickRollKind, "1"}, {D::Body, "false"}}, "")},
    };
    for (const LineCase &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(onlyRow(Character, line), c.row) << c.line;
    }
}

TEST(DiceFilter, HandToHandAttackAddsTheStrDice)
{
    // STR 13 gives 2.5 dice, so 4 + 2.5 becomes Dice 6 with HalfDie set.
    const QStringList strength13 = {QStringLiteral("OCV:\t7"), QStringLiteral("13\tSTR")};
    EXPECT_EQ(
        onlyRow(strength13, QStringLiteral("Hand-To-Hand Attack 4d6")),
        rowWith({{DiceFilter::Name, "Hand-To-Hand Attack"}, {DiceFilter::Dice, "6"}, {DiceFilter::HalfDie, "true"}}));
    // Without a STR line the attack keeps its own dice.
    EXPECT_EQ(onlyRow({QStringLiteral("OCV:\t7")}, QStringLiteral("Hand-To-Hand Attack 4d6")),
              rowWith({{DiceFilter::Name, "Hand-To-Hand Attack"}, {DiceFilter::Dice, "4"}}));
}

TEST(DiceFilter, StrDiceFollowTheStrength)
{
    // Each case is a STR value and the dice strDice should give for it.
    const struct
    {
        const char *str;
        const char *dice;
    } cases[] = {
        {"10", "2"},    {"11", "2"}, {"12", "2"},  {"13", "2.5"},  {"14", "3"},    {"15", "3"}, {"8", "1.5"},
        {"10/13", "2"}, {"0", "0"},  {"-5", "-1"}, {"-4", "kept"}, {"-7", "kept"}, {"", "0"},   {"abc", "0"},
    };
    // 10 to 12 give 2, 13 gives 2.5, 8 gives 1.5. "10/13" reads only 10. Empty or non-numeric text
    // gives 0. -4 and -7 return the fallback passed in, here "kept".
    for (const auto &c : cases)
        EXPECT_EQ(DiceFilter::strDice(QString::fromUtf8(c.str), QStringLiteral("kept")), QString::fromUtf8(c.dice))
            << c.str;
}

TEST(DiceFilter, OcvAndEcvTakeTheValueAfterASlashAndTheLastLineWins)
{
    // Each case is a set of lines with the OCV and ECV expected from them.
    const struct
    {
        QStringList lines;
        const char *ocv;
        const char *ecv;
    } cases[] = {
        {{"OCV:\t7", "ECV:\t6"}, "7", "6"},
        {{"OCV:\t7/9", "ECV:\t5/6"}, "9", "6"},
        {{"OCV:\t7/9/11"}, "9", ""},
        // A "/" elsewhere in the line leaves no value in a field without one.
        {{"OCV:\t7\t(1/2 phase)"}, "", ""},
        {{"OCV:\t7", "OCV:\t8", "ECV:\t3", "ECV:\t4"}, "8", "4"},
        {{"ocv:\t5"}, "5", ""},
        {{"OCV:"}, "", ""},
        {{}, "", ""},
    };
    for (const auto &c : cases) {
        // A slash takes the value after the first "/", so "7/9/11" gives 9. Labels match in any
        // case, and a later line replaces an earlier one. A missing or bare label leaves the value
        // empty.
        const DiceFilter::Result result = DiceFilter::filter(exportText(c.lines));
        EXPECT_EQ(result.ocv, QString::fromUtf8(c.ocv)) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(result.ecv, QString::fromUtf8(c.ecv)) << c.lines.join(u'|').toStdString();
    }
}

TEST(DiceFilter, AttacksTakeTheOcvAndMentalPowersTheEcv)
{
    const DiceFilter::Result result = DiceFilter::filter(exportText({
        QStringLiteral("OCV:\t5/8"),
        QStringLiteral("ECV:\t4"),
        QStringLiteral("Energy Blast 6d6"),
        QStringLiteral("Telepathy 6d6"),
        QStringLiteral("Mind Scan 6d6, +3 ECV"),
        QStringLiteral("Energy Blast 6d6, +1 OCV"),
        QStringLiteral("Psychic Lance: Mind Control 6d6"),
    }));
    QStringList values;
    for (const QStringList &row : result.rows)
        values << row[DiceFilter::QuickRollValue];
    // 8 is the OCV after the slash. Telepathy takes ECV 4. Mind Scan's +3 ECV gives 7 and +1 OCV
    // gives 9. "Psychic Lance: Mind Control" takes the OCV 8, as a named power before a colon did
    // for "Mind Bolt" earlier.
    EXPECT_EQ(values, QStringList({"8", "4", "7", "9", "8"}));
    EXPECT_EQ(result.ecv, QStringLiteral("4"));
}

TEST(DiceFilter, WithoutAnOcvLineAttacksHaveNoValueUnlessTheyNameABonus)
{
    const DiceFilter::Result result = DiceFilter::filter(
        exportText({QStringLiteral("Energy Blast 6d6"), QStringLiteral("Energy Blast 6d6, +2 OCV")}));
    ASSERT_EQ(result.rows.size(), 2);
    // With no OCV line the attack has no base value, so it stays empty.
    EXPECT_EQ(result.rows[0][DiceFilter::QuickRollValue], QString());
    // The bonus alone becomes the value: empty plus +2 gives "2".
    EXPECT_EQ(result.rows[1][DiceFilter::QuickRollValue], QStringLiteral("2"));
}

TEST(DiceFilter, RowsStandInTheOrderOfTheirLines)
{
    // The Ajax export is a stored file that is read whole, so the rows keep the order of its
    // lines.
    const auto text = TextFile::read(fixture(QStringLiteral("importer/Ajax.bvf")));
    ASSERT_TRUE(text);
    const DiceFilter::Result result = DiceFilter::filter(*text);
    QStringList names;
    QStringList values;
    for (const QStringList &row : result.rows) {
        // Each row must have exactly ColumnCount cells, so a short row stops the test before its
        // cells are read.
        ASSERT_EQ(row.size(), DiceFilter::ColumnCount);
        names << row[DiceFilter::Name];
        values << row[DiceFilter::QuickRollValue];
    }
    EXPECT_EQ(names, QStringList({"Energy Blast", "Mind Scan", "Ego Attack", "Hand-To-Hand Attack", "Acrobatics ",
                                  "Combat Sense ", "Perception Roll"}));
    // The Mind Scan's bonus does not change the character's ECV.
    EXPECT_EQ(values, QStringList({"7", "8", "6", "7", "12", "12", "13"}));
    // Row 3 is the hand-to-hand attack, which the file's STR raises by 2.5 dice to 6 with a half
    // die.
    EXPECT_EQ(result.rows[3][DiceFilter::Dice], QStringLiteral("6"));
    EXPECT_EQ(result.rows[3][DiceFilter::HalfDie], QStringLiteral("true"));
    EXPECT_EQ(result.strDice, QStringLiteral("2.5"));
}

TEST(DiceFilter, TextWithoutRowsGivesAnEmptyList)
{
    // Empty text gives no rows, and so do lines that only carry a name or a characteristic other
    // than STR.
    EXPECT_TRUE(DiceFilter::filter(QString()).rows.isEmpty());
    EXPECT_TRUE(DiceFilter::filter(exportText({QStringLiteral("Character Name:\tAjax"), QStringLiteral("23\tDEX")}))
                    .rows.isEmpty());
}
