/*
 * Checks the number fields' typing rules through DiceField's static functions alone, with no
 * widgets. It covers which keys pass, which characters and lengths each of the five fields takes,
 * how a typed value becomes the shown caption, and what Return gives an emptied field. The field
 * index 0 to 4 picks the rule, and index 5 accepts no characters at all.
 */
#include "dice/DiceField.h"
#include "core/KeyCode.h"

#include <gtest/gtest.h>

using namespace brevicor;
using Action = DiceField::KeyAction;

namespace {

// One row of the key table: the field index, the key code, the insertion point the key arrives at,
// and the action expected.
struct KeyCase
{
    int field;
    int code;
    int insertionPoint;
    Action expected;
};

class DiceFieldKeys : public testing::TestWithParam<KeyCase>
{
};

} // namespace

TEST_P(DiceFieldKeys, DecidesEachKeyByFieldAndInsertionPoint)
{
    const KeyCase &c = GetParam();
    // The streamed field, code and point name the failing row, so a failure reads as more than a
    // parameter index.
    EXPECT_EQ(DiceField::keyAction(c.field, c.code, c.insertionPoint), c.expected)
        << "field " << c.field << " code " << c.code << " at " << c.insertionPoint;
}

// Field 3 passes a sign at point 0 even when a sign already follows, which is how the page can end
// up showing "--5".
INSTANTIATE_TEST_SUITE_P(
    Table, DiceFieldKeys,
    testing::Values(
        // Return and Enter close every field.
        KeyCase{0, KeyReturn, 1, Action::Close}, KeyCase{3, KeyEnter, 0, Action::Close},
        // Digits everywhere; arrows and Backspace always.
        KeyCase{0, '7', 1, Action::Pass}, KeyCase{4, '0', 0, Action::Pass}, KeyCase{1, KeyLeft, 0, Action::Pass},
        KeyCase{1, KeyDown, 2, Action::Pass}, KeyCase{2, KeyBackspace, 1, Action::Pass},
        // Fields 0, 1 and 4 take no sign at all.
        KeyCase{0, '-', 0, Action::Refuse}, KeyCase{1, '+', 0, Action::Refuse}, KeyCase{4, '-', 0, Action::Refuse},
        // Field 2 takes "-" at the start only, and never "+".
        KeyCase{2, '-', 0, Action::Pass}, KeyCase{2, '-', 1, Action::Refuse}, KeyCase{2, '+', 0, Action::Refuse},
        // Field 3 takes either sign at the start, whatever is there already.
        KeyCase{3, '+', 0, Action::Pass}, KeyCase{3, '-', 0, Action::Pass}, KeyCase{3, '-', 2, Action::Refuse},
        KeyCase{3, '+', 1, Action::Refuse},
        // Tab, Escape, forward delete, letters, a point, spaces: swallowed.
        KeyCase{0, KeyTab, 0, Action::Refuse}, KeyCase{3, KeyEscape, 0, Action::Refuse},
        KeyCase{2, KeyDelete, 0, Action::Refuse}, KeyCase{4, 'a', 0, Action::Refuse},
        KeyCase{2, '.', 1, Action::Refuse}, KeyCase{0, ' ', 0, Action::Refuse}, KeyCase{1, KeyHome, 0, Action::Refuse},
        KeyCase{0, KeyNone, 0, Action::Refuse}));

TEST(DiceField, AcceptedCharactersAndLengths)
{
    EXPECT_EQ(DiceField::acceptedCharacters(0), QStringLiteral("0123456789"));
    EXPECT_EQ(DiceField::acceptedCharacters(1), QStringLiteral("0123456789"));
    EXPECT_EQ(DiceField::acceptedCharacters(2), QStringLiteral("-0123456789"));
    EXPECT_EQ(DiceField::acceptedCharacters(3), QStringLiteral("+-0123456789"));
    EXPECT_EQ(DiceField::acceptedCharacters(4), QStringLiteral("0123456789"));
    EXPECT_EQ(DiceField::acceptedCharacters(5), QString());
    // These are the lengths for fields 0 to 4 in order. Fields 2 and 3, the two that take a sign,
    // are one longer than the rest.
    const int lengths[] = {2, 2, 3, 3, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DiceField::maxLength(i), lengths[i]) << i;
}

TEST(DiceField, OnlyTheModifierGainsAPlusAboveZero)
{
    const struct
    {
        int field;
        const char *typed;
        const char *caption;
    } cases[] = {
        {3, "2", "+2"},    {3, "+2", "+2"},    {3, "+3", "+3"}, {3, "0", "0"},   {3, "-3", "-3"}, {3, "", ""},
        {3, "--5", "--5"}, {3, "1.5", "+1.5"}, {2, "5", "5"},   {0, "12", "12"}, {4, "9", "9"},
    };
    // Only field 3 gains a plus, and only for a value that reads above zero. So "1.5" becomes
    // "+1.5", while "0", "-3", empty and "--5" stay as typed.
    for (const auto &c : cases)
        EXPECT_EQ(DiceField::committedCaption(c.field, QString::fromLatin1(c.typed)), QString::fromLatin1(c.caption))
            << c.field << " " << c.typed;
}

TEST(DiceField, ReturnOnAnEmptiedFieldBringsTheCaptionBack)
{
    // An empty field gets its caption back, and any other text, even a lone "-", is kept as typed.
    EXPECT_EQ(DiceField::returnedText(QString(), QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(DiceField::returnedText(QStringLiteral("12"), QStringLiteral("3")), QStringLiteral("12"));
    EXPECT_EQ(DiceField::returnedText(QStringLiteral("-"), QStringLiteral("0")), QStringLiteral("-"));
}
