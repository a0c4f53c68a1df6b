/*
 * Checks DiceControlField's rules for the five Dice Roller entry fields. keyDown answers, for each
 * key pressed, whether to refuse it, accept it, or accept it and mark the entry unsaved. A sign is
 * accepted only at the start of a field that may be signed. The other checks cover which keys
 * leave a field, each field's default text, maximum length and table column, and how a typed stun
 * multiplier modifier is settled.
 */
#include "panels/DiceControlField.h"

#include "core/KeyCode.h"
#include "panels/DiceListFile.h"

#include <gtest/gtest.h>

using namespace brevicor;
using Key = DiceControlField::Key;

namespace {

// One key press: the field, its key code, where the insertion point is and the answer expected.
struct KeyCase
{
    int index;
    int code;
    int insertionPoint;
    Key expected;
};

// Names the failing case in the test output instead of printing raw bytes.
std::ostream &operator<<(std::ostream &os, const KeyCase &c)
{
    return os << "field " << c.index << ", code " << c.code << " at " << c.insertionPoint;
}

class DiceControlFieldKeys : public testing::TestWithParam<KeyCase>
{
};

} // namespace

// keyDown decides from the field, the key and the insertion point alone, with no widget involved.
TEST_P(DiceControlFieldKeys, TakeOnlyWhatANumberNeeds)
{
    const KeyCase c = GetParam();
    EXPECT_EQ(DiceControlField::keyDown(c.index, c.code, c.insertionPoint), c.expected);
}

// Return and Enter are refused here; a Return is handled by leavesField instead.
INSTANTIATE_TEST_SUITE_P(DiceControlField, DiceControlFieldKeys,
                         testing::ValuesIn(std::vector<KeyCase>{
                             // A count of dice or rolls has no sign, wherever it is typed.
                             {DiceControlField::Dice, '+', 0, Key::Refuse},
                             {DiceControlField::Dice, '-', 0, Key::Refuse},
                             {DiceControlField::Rolls, '+', 0, Key::Refuse},
                             {DiceControlField::Rolls, '-', 1, Key::Refuse},
                             // The others take a sign at the start only.
                             {DiceControlField::PlusMinus, '-', 0, Key::AcceptUnsaved},
                             {DiceControlField::PlusMinus, '-', 1, Key::Refuse},
                             {DiceControlField::StunMultiplier, '+', 0, Key::AcceptUnsaved},
                             {DiceControlField::StunMultiplier, '+', 2, Key::Refuse},
                             {DiceControlField::QuickRollValue, '-', 0, Key::AcceptUnsaved},
                             {DiceControlField::QuickRollValue, '+', 1, Key::Refuse},
                             // Digits and Backspace change the entry; Tab does not.
                             {DiceControlField::Dice, '0', 1, Key::AcceptUnsaved},
                             {DiceControlField::Rolls, '9', 0, Key::AcceptUnsaved},
                             {DiceControlField::QuickRollValue, KeyBackspace, 0, Key::AcceptUnsaved},
                             {DiceControlField::PlusMinus, KeyTab, 0, Key::Accept},
                             // Everything else is refused.
                             {DiceControlField::Dice, 'a', 0, Key::Refuse},
                             {DiceControlField::PlusMinus, '.', 1, Key::Refuse},
                             {DiceControlField::StunMultiplier, ' ', 0, Key::Refuse},
                             {DiceControlField::Dice, KeyReturn, 0, Key::Refuse},
                             {DiceControlField::Dice, KeyEnter, 0, Key::Refuse},
                             {DiceControlField::Rolls, KeyDelete, 0, Key::Refuse},
                             {DiceControlField::Rolls, KeyLeft, 0, Key::Refuse},
                             {DiceControlField::Rolls, KeyDown, 0, Key::Refuse},
                             {DiceControlField::QuickRollValue, KeyNone, 0, Key::Refuse},
                         }));

// Return and a line feed leave the field; Enter and Tab do not.
TEST(DiceControlField, ReturnAndLineFeedLeaveTheField)
{
    EXPECT_TRUE(DiceControlField::leavesField(KeyReturn));
    EXPECT_TRUE(DiceControlField::leavesField(10));
    EXPECT_FALSE(DiceControlField::leavesField(KeyEnter));
    EXPECT_FALSE(DiceControlField::leavesField(KeyTab));
}

TEST(DiceControlField, DefaultsLengthsAndColumns)
{
    // Each field's default text, the most characters it takes and the table column it edits.
    const struct
    {
        int index;
        const char *defaultText;
        int maxLength;
        int column;
    } fields[] = {
        {DiceControlField::Dice, "3", 2, 2},
        {DiceControlField::Rolls, "1", 2, 3},
        {DiceControlField::PlusMinus, "0", 3, 4},
        {DiceControlField::StunMultiplier, "-1", 3, 5},
        {DiceControlField::QuickRollValue, "8", 2, 16},
    };
    for (const auto &f : fields) {
        EXPECT_EQ(DiceControlField::defaultText(f.index), QString::fromLatin1(f.defaultText)) << f.index;
        EXPECT_EQ(DiceControlField::maxLength(f.index), f.maxLength) << f.index;
        EXPECT_EQ(DiceControlField::column(f.index), f.column) << f.index;
    }
    EXPECT_EQ(DiceControlField::column(0), -1);
    EXPECT_EQ(DiceControlField::defaultText(6), QString());
}

// A plus sign is added only to a positive stun multiplier modifier. Text that is already signed,
// zero, "-0" or empty stays as typed. Other fields are left alone, so "2" in PlusMinus stays "2".
TEST(DiceControlField, OnlyAPositiveStunMultiplierModifierGainsItsPlus)
{
    const struct
    {
        int index;
        const char *typed;
        const char *settled;
    } cases[] = {
        {DiceControlField::StunMultiplier, "2", "+2"},  {DiceControlField::StunMultiplier, "+2", "+2"},
        {DiceControlField::StunMultiplier, "-2", "-2"}, {DiceControlField::StunMultiplier, "0", "0"},
        {DiceControlField::StunMultiplier, "-0", "-0"}, {DiceControlField::StunMultiplier, "", ""},
        {DiceControlField::PlusMinus, "2", "2"},        {DiceControlField::QuickRollValue, "11", "11"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DiceControlField::settledText(c.index, QString::fromLatin1(c.typed)), QString::fromLatin1(c.settled))
            << c.index << " " << c.typed;
}
