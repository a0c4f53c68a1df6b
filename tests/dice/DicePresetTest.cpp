/*
 * Checks how DicePreset turns a row of text cells into damage and quick roll settings and back.
 * The expected values show the layout: cell 0 is the name, then dice, rolls, adds and stun
 * modifier; cells 5 to 11 are seven flags, 12 to 14 three two-way choices, and 15 the quick roll
 * value. load refuses header and nameless rows and leaves the settings untouched. read takes the
 * values of any row, and cells writes settings back in the same order.
 */
#include "dice/DicePreset.h"

#include <gtest/gtest.h>

using namespace brevicor;

namespace {

// Sixteen cells, one for each setting; the name can be varied on its own.
QStringList presetCells(const char *name = "Blaster")
{
    return {QString::fromLatin1(name),
            "12",
            "2",
            "-1",
            "+1",
            "True",
            "False",
            "True",
            "False",
            "True",
            "False",
            "True",
            "1",
            "1",
            "1",
            "11"};
}

// Settings unlike both the defaults and the preset, to see what a load touches.
DamageRollSettings pageSettings()
{
    // These are fields a preset does not carry, set away from the defaults so a load that touched
    // them would show.
    DamageRollSettings s;
    s.sort = false;
    s.hitLocations = true;
    s.hitLocationIndex = 5;
    s.settingsBlock = false;
    return s;
}

} // namespace

TEST(DicePreset, LoadsEveryCellIntoItsSetting)
{
    DamageRollSettings damage = pageSettings();
    QuickRollSettings quick;
    ASSERT_TRUE(DicePreset::load(presetCells(), damage, quick));

    // Starts from the page settings because load must keep the fields it does not carry.
    DamageRollSettings expected = pageSettings();
    expected.dice = "12";
    expected.rolls = "2";
    expected.adds = "-1";
    expected.stunModifier = "+1";
    expected.halfDie = true;
    expected.killing = false;
    expected.stunTotal = true;
    expected.body = false;
    expected.each = true;
    expected.labels = false;
    expected.header = true;
    // A choice cell of "1" picks the second button, here DiceOnly, Small and Skill.
    expected.direction = EachDirection::DiceOnly;
    expected.headerSize = HeaderSize::Small;
    EXPECT_EQ(damage, expected);
    EXPECT_EQ(quick, (QuickRollSettings{QuickRollKind::Skill, "11"}));
}

TEST(DicePreset, TrueInAnyLetterCaseIsOnAndAnythingElseOff)
{
    struct Case
    {
        const char *cell;
        bool on;
    };
    for (const Case &c : {Case{"True", true}, Case{"true", true}, Case{"TRUE", true}, Case{"yes", false},
                          Case{"", false}, Case{"1", false}, Case{" True", false}}) {
        QStringList cells = presetCells();
        // Cells 5 to 11 are the seven flags.
        for (int i = 5; i <= 11; ++i)
            cells[i] = QString::fromLatin1(c.cell);
        DamageRollSettings damage;
        QuickRollSettings quick;
        ASSERT_TRUE(DicePreset::load(cells, damage, quick));
        for (bool option :
             {damage.halfDie, damage.killing, damage.stunTotal, damage.body, damage.each, damage.labels, damage.header})
            EXPECT_EQ(option, c.on) << '"' << c.cell << '"';
    }
}

TEST(DicePreset, KillingWithBodyOffKeepsBodyOff)
{
    QStringList cells = presetCells();
    // Cell 6 is killing and cell 8 is body; load does not switch body on just because killing is
    // on.
    cells[6] = "True";
    cells[8] = "False";
    DamageRollSettings damage;
    QuickRollSettings quick;
    ASSERT_TRUE(DicePreset::load(cells, damage, quick));
    EXPECT_TRUE(damage.killing);
    EXPECT_FALSE(damage.body);
}

TEST(DicePreset, HeaderAndSpacerRowsLoadNothing)
{
    // A dice cell holding the word header marks a header row. An empty name, an all-empty row or
    // no cells at all is a spacer.
    const QList<QStringList> refused = {
        {"Heroes", "Header", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"Villains", "my header row", "3"},
        {"", "3", "1", "0", "-1", "True"},
        QStringList(16, QString()),
        {},
    };
    for (const QStringList &cells : refused) {
        DamageRollSettings damage = pageSettings();
        QuickRollSettings quick{QuickRollKind::Skill, "14"};
        EXPECT_FALSE(DicePreset::load(cells, damage, quick)) << cells.join('|').toStdString();
        // A refused load changes neither settings object.
        EXPECT_EQ(damage, pageSettings());
        EXPECT_EQ(quick, (QuickRollSettings{QuickRollKind::Skill, "14"}));
    }
    // The header word matches in any letter case.
    EXPECT_TRUE(DicePreset::isHeaderRow({"Heroes", "HEADER"}));
    EXPECT_FALSE(DicePreset::isHeaderRow(presetCells()));
}

TEST(DicePreset, AChoiceOtherThanZeroOrOneLeavesItsGroupAlone)
{
    struct Case
    {
        const char *cell;
        bool changes; // to the first button, from the second
    };
    // Only "1" picks the second button. Other numbers such as "2" or "-1" leave the group alone.
    // Anything else, including "", "x" and "0.7", picks the first button.
    for (const Case &c : {Case{"0", true}, Case{"", true}, Case{"x", true}, Case{"0.7", true}, Case{"2", false},
                          Case{"-1", false}, Case{"1", false}}) {
        QStringList cells = presetCells();
        // All three choice cells get the same text, so one case checks every group.
        cells[12] = cells[13] = cells[14] = QString::fromLatin1(c.cell);
        DamageRollSettings damage;
        // The settings start on the second buttons so that a move to the first one can be seen.
        damage.direction = EachDirection::DiceOnly;
        damage.headerSize = HeaderSize::Small;
        QuickRollSettings quick{QuickRollKind::Skill, "8"};
        ASSERT_TRUE(DicePreset::load(cells, damage, quick));
        EXPECT_EQ(damage.direction == EachDirection::Explosion, c.changes) << '"' << c.cell << '"';
        EXPECT_EQ(damage.headerSize == HeaderSize::Large, c.changes) << '"' << c.cell << '"';
        EXPECT_EQ(quick.kind == QuickRollKind::Combat, c.changes) << '"' << c.cell << '"';
    }
}

TEST(DicePreset, AShortRowReadsItsMissingCellsAsEmpty)
{
    DamageRollSettings damage;
    damage.direction = EachDirection::DiceOnly;
    QuickRollSettings quick{QuickRollKind::Skill, "8"};
    // The row ends after the rolls, so the adds read as empty, the flags read as off, the choices
    // pick their first buttons, and the quick value is empty.
    ASSERT_TRUE(DicePreset::load({"Punch", "4", "1"}, damage, quick));
    EXPECT_EQ(damage.dice, "4");
    EXPECT_EQ(damage.adds, "");
    EXPECT_FALSE(damage.stunTotal);
    EXPECT_EQ(damage.direction, EachDirection::Explosion);
    EXPECT_EQ(quick, (QuickRollSettings{QuickRollKind::Combat, ""}));
}

TEST(DicePreset, StoredCellsUseLowerCaseFlagsAndReadBackIntoTheSameSettings)
{
    DamageRollSettings damage = pageSettings();
    QuickRollSettings quick;
    ASSERT_TRUE(DicePreset::load(presetCells(), damage, quick));
    // Flags are written in lower case, and the written cells equal the loaded row apart from that.
    const QStringList stored = DicePreset::cells("Blaster", damage, quick);
    EXPECT_EQ(stored, (QStringList{"Blaster", "12", "2", "-1", "+1", "true", "false", "true", "false", "true", "false",
                                   "true", "1", "1", "1", "11"}));

    // Default settings give 3 dice, 1 roll, 0 adds, -1 stun, choices of 0 and a quick value of 8.
    EXPECT_EQ(DicePreset::cells("Punch", DamageRollSettings(), QuickRollSettings()),
              (QStringList{"Punch", "3", "1", "0", "-1", "false", "false", "true", "true", "false", "true", "true", "0",
                           "0", "0", "8"}));
}

TEST(DicePreset, ReadTakesTheValuesOfAnyRowWhereLoadRefusesIt)
{
    DamageRollSettings damage = pageSettings();
    QuickRollSettings quick;
    // load would refuse this row for its empty name, yet read still takes "Header" as the dice.
    // The missing cells come back empty or off.
    DicePreset::read({"", "Header", "2", "+3"}, damage, quick);
    EXPECT_EQ(damage.dice, "Header");
    EXPECT_EQ(damage.rolls, "2");
    EXPECT_EQ(damage.adds, "+3");
    EXPECT_FALSE(damage.stunTotal);
    EXPECT_EQ(quick.value, "");
}
