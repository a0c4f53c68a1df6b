/*
 * Drives the Dice Roller page's five number fields with mouse clicks and key presses through the
 * DicePage fixture, then reads the captions and edit boxes. A click on a caption hides it and
 * opens its edit box. Return, Enter, a roll button or a click on another caption closes the box
 * and writes the caption. Fields 0 to 4 hold dice, rolls, plus/minus, modifier and the quick-roll
 * value, and the modifier needs Killing on first.
 */
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include "core/Prompts.h"
#include "widgets/Pictures.h"

using namespace brevicor;

namespace {

class DiceFields : public DicePage
{
protected:
    // The modifier's caption takes clicks only while Killing is on.
    void killingOn()
    {
        click(controls().KillingCheckBox);
        ASSERT_TRUE(controls().KillingCheckBox->isChecked());
    }
};

} // namespace

TEST_F(DiceFields, AClickOpensTheFieldWithTheCaptionSelected)
{
    clickCaption(0);
    EXPECT_TRUE(fieldOpen(0));
    EXPECT_TRUE(controls().DiceStatic[0]->isHidden());
    EXPECT_EQ(editText(0), QStringLiteral("3"));
    EXPECT_TRUE(controls().DiceEdit[0]->hasFocus());
    EXPECT_EQ(controls().DiceEdit[0]->selectedText(), QStringLiteral("3"));

    // The caption was selected when the field opened, so "5" replaces "3" rather than adding to
    // it.
    typeInto(0, QStringLiteral("5"));
    press(0, Qt::Key_Return);
    EXPECT_FALSE(fieldOpen(0));
    EXPECT_TRUE(controls().DiceStatic[0]->isVisible());
    EXPECT_EQ(valueCaption(0), QStringLiteral("5"));
}

TEST_F(DiceFields, TheModifierKeepsOrGainsItsPlus)
{
    killingOn();
    const struct
    {
        const char *start;
        const char *typed; // over the selection; empty: nothing typed
        const char *shown;
    } cases[] = {
        {"+2", "", "+2"},   {"+2", "5", "+5"},   {"-1", "0", "0"}, {"-1", "-3", "-3"},
        {"-1", "+3", "+3"}, {"-1", "12", "+12"}, {"4", "", "+4"},
    };
    // Each case writes its start caption first, so no case depends on the one before. A caption
    // left untouched still gains its plus on Return, as "4" becoming "+4" shows.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " typed " + c.typed);
        setDiceCaption(3, QString::fromLatin1(c.start));
        clickCaption(3);
        typeInto(3, QString::fromLatin1(c.typed));
        press(3, Qt::Key_Return);
        EXPECT_EQ(valueCaption(3), QString::fromLatin1(c.shown));
    }
}

TEST_F(DiceFields, LeavingForAnotherCaptionClosesTheFieldWithWhatItHolds)
{
    killingOn();
    setDiceCaption(3, QStringLiteral("+2"));
    clickCaption(3);
    typeInto(3, QStringLiteral("5"));
    // Clicking another caption commits the open field by the same plus rule as Return, then opens
    // the new one.
    clickCaption(1);
    EXPECT_FALSE(fieldOpen(3));
    EXPECT_EQ(valueCaption(3), QStringLiteral("+5"));
    EXPECT_TRUE(fieldOpen(1));
    EXPECT_TRUE(controls().DiceEdit[1]->hasFocus());
}

TEST_F(DiceFields, EachFieldTakesOnlyItsCharactersUpToItsLength)
{
    killingOn();
    const struct
    {
        int field;
        const char *keys;
        const char *shown;
    } cases[] = {
        {0, "1a2-3", "12"}, {1, "+9.9", "99"}, {4, "x1y5z", "15"},  {2, "-12", "-12"},
        {2, "1-2", "12"},   {2, "+5", "5"},    {2, "-1-", "-1"},    {3, "+12", "+12"},
        {3, "-4", "-4"},    {3, "4+", "+4"},   {3, "1234", "+123"}, {0, "123", "12"},
    };
    // Backspace clears the selected caption so the keys start from empty. In field 2, "1-2" loses
    // its minus because the minus is not at the start. Field 3 keeps "123" of "1234" at its length
    // of three, then gains a plus, giving "+123".
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.keys);
        clickCaption(c.field);
        press(c.field, Qt::Key_Backspace); // the selected caption goes
        typeInto(c.field, QString::fromLatin1(c.keys));
        press(c.field, Qt::Key_Return);
        EXPECT_EQ(valueCaption(c.field), QString::fromLatin1(c.shown));
    }
}

TEST_F(DiceFields, AValueLongerThanTheFieldTakesIsKeptWholeAndTypingAddsNothingToIt)
{
    killingOn();
    const struct
    {
        int field;
        const char *start; // from a preset, beyond what typing reaches
    } cases[] = {{0, "100"}, {1, "250"}, {2, "-1000"}, {3, "+999"}, {4, "18.5"}};
    // Values set outside typing, such as "-1000" or "18.5", open and close unchanged. end(false)
    // puts the cursor at the end with no selection, so a typed "7" would append to the text; the
    // field refuses it instead.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        const QString start = QString::fromLatin1(c.start);
        setDiceCaption(c.field, start);
        clickCaption(c.field);
        EXPECT_EQ(editText(c.field), start);
        press(c.field, Qt::Key_Return);
        EXPECT_EQ(valueCaption(c.field), start);

        clickCaption(c.field);
        controls().DiceEdit[c.field]->end(false);
        typeInto(c.field, QStringLiteral("7"));
        EXPECT_EQ(editText(c.field), start);
        press(c.field, Qt::Key_Return);
        EXPECT_EQ(valueCaption(c.field), start);
    }
    // Field 0 was left at "100", and the roll settings read that caption.
    EXPECT_EQ(page->rollSettings().dice, QStringLiteral("100"));
}

TEST_F(DiceFields, ASignAtInsertionPointZeroIsTakenWhateverTheTextHolds)
{
    killingOn();
    setDiceCaption(3, QStringLiteral("-5"));
    clickCaption(3);
    // The cursor goes to 0 so the new minus arrives before the existing one.
    controls().DiceEdit[3]->setCursorPosition(0);
    typeInto(3, QStringLiteral("-"));
    EXPECT_EQ(editText(3), QStringLiteral("--5"));
    press(3, Qt::Key_Return);
    EXPECT_EQ(valueCaption(3), QStringLiteral("--5"));
}

TEST_F(DiceFields, ReturnOnAnEmptiedFieldBringsBackTheCount)
{
    clickCaption(0);
    press(0, Qt::Key_Backspace);
    EXPECT_EQ(editText(0), QString());
    press(0, Qt::Key_Enter);
    EXPECT_EQ(valueCaption(0), QStringLiteral("3"));
}

TEST_F(DiceFields, LeavingAnEmptiedFieldLeavesNoDiceAndTheRollIsRefused)
{
    setDiceOutput({QStringLiteral("an earlier roll")});
    clickCaption(0);
    press(0, Qt::Key_Backspace);
    clickCaption(1);
    EXPECT_EQ(valueCaption(0), QString());

    // The answer to the refusal message is scripted before the click that shows it.
    scripted().clickButton(Prompts::Button::Action);
    clickRollButton(0);
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("You need to roll some dice")});
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("an earlier roll")});
}

TEST_F(DiceFields, TabEscapeAndDeleteDoNothing)
{
    clickCaption(2);
    controls().DiceEdit[2]->setCursorPosition(0);
    // With the cursor at 0 and the text "0", a Delete that passed would empty the field. Each key
    // must leave the text, the focus and the open field alone.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Home}) {
        press(2, key);
        EXPECT_TRUE(fieldOpen(2));
        EXPECT_TRUE(controls().DiceEdit[2]->hasFocus());
        EXPECT_EQ(editText(2), QStringLiteral("0"));
    }
}

TEST_F(DiceFields, TheModifierTakesNoClickWhileKillingIsOff)
{
    clickCaption(3);
    EXPECT_FALSE(fieldOpen(3));
    EXPECT_EQ(valueCaption(3), QStringLiteral("-1"));
}

TEST_F(DiceFields, BothRollButtonsRollTheTypedValue)
{
    // The damage roll: the typed dice count is the one rolled.
    clickCaption(0);
    typeInto(0, QStringLiteral("2"));
    clickRollButton(0);
    EXPECT_FALSE(fieldOpen(0));
    EXPECT_EQ(valueCaption(0), QStringLiteral("2"));
    // Row 1 of the output names the dice count actually rolled, which shows the typed 2 was
    // committed before the roll.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(1), QStringLiteral("2d6 Rolled"));

    // The quick roll: the typed value is the one judged against.
    clickCaption(4);
    typeInto(4, QStringLiteral("14"));
    clickRollButton(1);
    EXPECT_FALSE(fieldOpen(4));
    // Row 2 is the OCV line of the combat quick roll, as in quickRollCombatRows.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(2), QStringLiteral("Attacker's OCV: 14"));
}

TEST_F(DiceFields, TheRollButtonsLightUpUnderThePointer)
{
    for (int i = 0; i < 2; ++i) {
        page->DiceRollButton_MouseEnter(i);
        EXPECT_EQ(controls().DiceRollButton[i]->picture().cacheKey(), Pictures::PairOfDiceOver().cacheKey());
        page->DiceRollButton_MouseExit(i);
        EXPECT_EQ(controls().DiceRollButton[i]->picture().cacheKey(), Pictures::PairOfDice().cacheKey());
    }
}
