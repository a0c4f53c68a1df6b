/*
 * Drives the dice roller page through its fixture and compares the rows the output list shows with
 * expected rows. Each roll test queues scripted draws with Draws::queue before clicking a roll
 * button or choosing a menu command. It can then check drawsLeft or drawsTaken to see that the
 * roll used exactly the queued draws. The tests cover damage rolls, refusals that must leave the
 * earlier output and the changed flag alone, saving, quick rolls and their effect on the Save
 * command and the quit prompt, and how output rows look.
 */
#include "DiceExamples.h"
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include "core/Prompts.h"
#include "dice/DamageRoll.h"
#include "support/FileBytes.h"

using namespace brevicor;
using test::Draws;

namespace {

// Adds the setup of worked example 2 to the page fixture, so a test only has to roll afterwards.
class DiceRolls : public DicePage
{
protected:
    // Worked example 2: two killing dice plus one, a random hit location,
    // every die as an explosion, small headers.
    void setUpKillingExplosion()
    {
        setDiceCaption(0, QStringLiteral("2"));
        setDiceCaption(2, QStringLiteral("1"));
        click(controls().KillingCheckBox);
        click(controls().DiceOutput[2]);
        click(controls().DiceHeader[1]);
        // An ASSERT in a void helper only returns from the helper, so a failure here is recorded
        // but the calling test body still runs.
        ASSERT_TRUE(choose("ControlsHitLocation"));
        // Popup row 0 is the Random row, which is the choice the queued draws are written for.
        ASSERT_EQ(controls().DiceHitPopup->currentIndex(), 0);
        // Queued last, after every setting click, so the draws are in place for the caller's roll;
        // each queue makes a fresh random source.
        test::examples::killingExplosionDraws().queue();
    }
};

} // namespace

TEST_F(DiceRolls, NormalDamageWithTheHalfDieRowForRow)
{
    // Caption 1 is the number of rolls; here it is two.
    setDiceCaption(1, QStringLiteral("2"));
    click(controls().HalfDieCheckBox);
    test::examples::normalDamageDraws().queue();
    // Button 0 is the damage roll; button 1 is the quick roll.
    clickRollButton(0);

    // Compares whole rows, so the bold and centred flags must match as well as the text.
    EXPECT_EQ(shownRows(controls().DiceRollOutput), test::examples::normalDamageRows());
    // A draw still left would mean the roll took fewer dice than the example expects.
    EXPECT_FALSE(test::drawsLeft());
    EXPECT_TRUE(diceRollsChanged());
}

TEST_F(DiceRolls, KillingDamageWithAHitLocationAndAnExplosionRowForRow)
{
    setUpKillingExplosion();
    // Rolls through the menu command instead of the button, so both paths get covered.
    ASSERT_TRUE(choose("ControlsRoll"));

    EXPECT_EQ(shownRows(controls().DiceRollOutput), test::examples::killingExplosionRows());
    EXPECT_FALSE(test::drawsLeft());
    // The Save command's state and caption are checked only after refresh.
    refresh();
    EXPECT_TRUE(enabled("FileSave"));
    EXPECT_EQ(caption("FileSave"), QStringLiteral("Save Dice Roll..."));
}

TEST_F(DiceRolls, DiceRollerOutputOffLeavesTheSettingsBlockOut)
{
    // The Overwrite command switches the settings block off, and the next line checks that it did.
    ASSERT_TRUE(choose("ControlsOverwrite"));
    ASSERT_FALSE(main->DiceOutputSettings);
    Draws().die(1).dice({6, 6, 6}).queue();
    clickRollButton(0);
    // Without the settings block the output starts directly at the roll header.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput),
              (QStringList{QStringLiteral("----- Roll #1 -----"), QStringLiteral("Stun: 18"), QStringLiteral("Body: 6"),
                           QString()}));
}

TEST_F(DiceRolls, NoDiceWithoutTheHalfDieIsRefusedAndChangesNothing)
{
    // An earlier row is seeded so the test can show that a refused roll leaves it in place.
    setDiceOutput({QStringLiteral("an earlier roll")});
    setDiceCaption(0, QStringLiteral("0"));
    // Tries the button first and then the menu; each should be refused on its own.
    for (bool byMenu : {false, true}) {
        // One scripted answer is queued before each attempt, for the stop dialog that attempt
        // should raise.
        scripted().clickButton(Prompts::Button::Action);
        if (byMenu)
            ASSERT_TRUE(choose("ControlsRoll"));
        else
            clickRollButton(0);
    }
    // Two requests mean each path asked once.
    ASSERT_EQ(scripted().requests().size(), 2);
    const Prompts::Request &asked = scripted().requests().constFirst();
    EXPECT_EQ(asked.kind, Prompts::Kind::MessageDialog);
    EXPECT_EQ(asked.icon, Prompts::Icon::Stop);
    EXPECT_EQ(asked.message, QStringLiteral("You need to roll some dice"));
    EXPECT_EQ(asked.explanation, QStringLiteral("You need either to have:\n1) The Half Die checked OR \n2) A number "
                                                "greater than '0' for the Dice"));
    EXPECT_EQ(asked.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("an earlier roll")});
    EXPECT_FALSE(diceRollsChanged());
    // The refusal comes before any die is drawn.
    EXPECT_EQ(test::drawsTaken(), 0);
}

TEST_F(DiceRolls, NoDiceWithTheHalfDieRolls)
{
    setDiceCaption(0, QStringLiteral("0"));
    // Caption 2 holds the adds, so this asks for 1/2d6-1.
    setDiceCaption(2, QStringLiteral("-1"));
    click(controls().HalfDieCheckBox);
    Draws().die(3).die(4).queue();
    clickRollButton(0);
    // Half die alone is enough dice, so no stop dialog is raised.
    EXPECT_TRUE(scripted().requests().isEmpty());
    // Only the first five rows are checked.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).mid(0, 5),
              (QStringList{QStringLiteral("Dice Roller Settings"), QStringLiteral("1/2d6-1 Rolled"), QString(),
                           QStringLiteral("----- Roll #1 -----"), QStringLiteral("Stun: 1")}));
}

TEST_F(DiceRolls, NoRollsAskedForLeavesTheListEmptyButChanged)
{
    setDiceOutput({QStringLiteral("an earlier roll")});
    // Zero rolls is not refused like zero dice: the list is emptied, the earlier row goes, and the
    // rolls still count as changed.
    setDiceCaption(1, QStringLiteral("0"));
    clickRollButton(0);
    EXPECT_EQ(controls().DiceRollOutput->rowCount(), 0);
    EXPECT_TRUE(diceRollsChanged());
}

TEST_F(DiceRolls, MoreThanTheLimitIsRefusedWithAMessageNamingIt)
{
    setDiceOutput({QStringLiteral("an earlier roll")});
    // Swarm asks for 1000 dice and Barrage for 1000 rolls, one past the 999 the message names.
    setPresets({preset("Swarm", "1000"), preset("Barrage", "3", "1000")});
    // Each preset row is double-clicked, with an acceptance for its message queued first.
    for (int row : {0, 1}) {
        scripted().acceptMessageBox();
        doubleClickRow(controls().QuickRollList, row);
    }
    EXPECT_EQ(scripted().messages(), (QStringList{DamageRoll::limitMessage(), DamageRoll::limitMessage()}));
    EXPECT_TRUE(DamageRoll::limitMessage().contains(QStringLiteral("999")));
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("an earlier roll")});
    EXPECT_FALSE(diceRollsChanged());
}

TEST_F(DiceRolls, AnExplosionOfMoreRowsThanOneRollWritesIsRefusedWithAMessageNamingTheLimit)
{
    setDiceOutput({QStringLiteral("an earlier roll")});
    const std::initializer_list<const char *> eachOn = {"True", "True", "True", "True", "True"};
    // Dice and rolls are both within the 999 limit, yet with every option in eachOn set the rows
    // one roll would write pass the row cap.
    setPresets({preset("Storm", "999", "999", "0", "-1", "False", "True", eachOn)});
    scripted().acceptMessageBox();
    doubleClickRow(controls().QuickRollList, 0);
    ASSERT_EQ(scripted().messages().size(), 1);
    // Only the opening of the message is fixed; the whole message is printed if the check fails.
    EXPECT_TRUE(scripted().messages().first().startsWith(QStringLiteral("One roll can write at most 100,000 rows")))
        << scripted().messages().first().toStdString();
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("an earlier roll")});
    EXPECT_FALSE(diceRollsChanged());
}

TEST_F(DiceRolls, SaveWritesEveryRowWithItsLineEndAndClearsTheFlag)
{
    Draws().die(1).dice({6, 3, 1}).queue();
    clickRollButton(0);
    ASSERT_TRUE(diceRollsChanged());
    const QString target = savedPath(QStringLiteral("rolls.txt"));
    // The save dialog's answer is queued before the command that opens it.
    scripted().choosePath(target);
    ASSERT_TRUE(choose("FileSave"));
    // Every row ends with a newline, spacer rows included, which is why an empty row shows as a
    // second newline in a row.
    EXPECT_EQ(test::contents(target), QByteArray("Dice Roller Settings\n3d6 Rolled\n\n----- Roll #1 -----\n"
                                                 "Stun: 10\nBody: 3\n\n"));
    // Saving clears the changed flag and marks the file as saved.
    EXPECT_FALSE(diceRollsChanged());
    EXPECT_TRUE(main->FileSaved);
}

// --- Quick rolls.

TEST_F(DiceRolls, AQuickRollReplacesTheOutputAndIsNotOfferedForSaving)
{
    // A damage roll comes first, so there is a changed flag for the quick roll to clear.
    Draws().die(1).dice({6, 3, 1}).queue();
    clickRollButton(0);
    ASSERT_TRUE(diceRollsChanged());
    test::examples::quickRollDraws().queue();
    clickRollButton(1);
    EXPECT_EQ(shownRows(controls().DiceRollOutput), test::examples::quickRollCombatRows());
    // The quick roll replaces the damage rows and leaves nothing to save.
    EXPECT_FALSE(diceRollsChanged());
    refresh();
    EXPECT_FALSE(enabled("FileSave"));
    // With nothing to save, the caption falls back to the plain one.
    EXPECT_EQ(caption("FileSave"), QStringLiteral("Save..."));

    // The quit sequence then asks nothing about the dice.
    globalModule().prefWarnIfChangesMade = true;
    main->QuitBrevicor();
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_TRUE(main->quitRequested());
}

TEST_F(DiceRolls, AfterADamageRollTheQuitSequenceOffersTheRolls)
{
    Draws().die(1).dice({6, 3, 1}).queue();
    clickRollButton(0);
    globalModule().prefWarnIfChangesMade = true;
    // A Cancel answer is queued for the save question, which stops the quit.
    scripted().clickButton(Prompts::Button::Cancel);
    main->QuitBrevicor();
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Do you want to save your Dice Rolls?")});
    EXPECT_FALSE(main->quitRequested());
}

TEST_F(DiceRolls, QuickRollsFollowTheKindAndTheOpenValue)
{
    // Each case sets the kind and the typed value, queues one 3d6 sum, and checks the value row
    // and the bold verdict row.
    const struct
    {
        // Picks radio 1 for a skill roll and radio 0 for a combat roll.
        bool skill;
        const char *typed;
        std::initializer_list<int> dice;
        const char *valueRow;
        const char *verdict;
        // Only the automatic verdicts are centred.
        bool centred;
    } cases[] = {
        {false, "30", {6, 6, 6}, "Attacker's OCV: 30", "Automatic Miss", true},
        {false, "0", {1, 1, 1}, "Attacker's OCV: 0", "Automatic Hit", true},
        {false, "3", {6, 6, 5}, "Attacker's OCV: 3", "Hitting DCV: -3 or less", false},
        {true, "30", {6, 6, 6}, "Rolling For: 30 or less", "Automatic Failure", true},
        {true, "0", {1, 1, 1}, "Rolling For: 0 or less", "Automatic Success", true},
        {true, "12", {4, 4, 4}, "Rolling For: 12 or less", "Made by: 0", false},
        {true, "8", {4, 4, 2}, "Rolling For: 8 or less", "Missed by: 2", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verdict);
        click(controls().DiceQuickRollRadio[c.skill ? 1 : 0]);
        // Caption 4 opens the value for typing.
        clickCaption(4);
        typeInto(4, QString::fromLatin1(c.typed));
        // A quick roll is one 3d6 sum, so it is queued as sum dice, not as single dice.
        Draws().sum(c.dice).queue();
        // The menu command commits the open value first.
        ASSERT_TRUE(choose("ControlsQuickRoll"));
        const QList<DiceOutputRow> rows = shownRows(controls().DiceRollOutput);
        // Six rows, with the value at row 2 and the verdict at row 5.
        ASSERT_EQ(rows.size(), 6);
        EXPECT_EQ(rows.at(2).text, QString::fromLatin1(c.valueRow));
        EXPECT_EQ(rows.at(5), (DiceOutputRow{QString::fromLatin1(c.verdict), true, c.centred}));
    }
}

// --- The output list.

TEST_F(DiceRolls, OutputRowsCannotBeSelected)
{
    setDiceOutput({QStringLiteral("Stun: 14"), QStringLiteral("Body: 3")});
    clickRow(controls().DiceRollOutput, 1);
    // -1 means no row is selected.
    EXPECT_EQ(controls().DiceRollOutput->selectedRow(), -1);
    // Nor by the keyboard, which the click left in the list.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_S}) {
        // Keys go to the focus proxy, which is where the list takes keyboard input; Key_S covers
        // selecting a row by typing.
        QTest::keyClick(controls().DiceRollOutput->focusProxy(), key);
        EXPECT_EQ(controls().DiceRollOutput->selectedRow(), -1) << key;
    }
}

TEST_F(DiceRolls, ResultRowsShowTheirColourAndTheRestTheListsBackground)
{
    const QStringList texts{QStringLiteral("Dice Roller Settings"),
                            QStringLiteral("Hit: Chest"),
                            QStringLiteral("Automatic Miss"),
                            QStringLiteral("Missed by: 2"),
                            QStringLiteral("Made by: 0"),
                            QStringLiteral("Miss, not a Hit"),
                            QStringLiteral("Stun: 14")};
    setDiceOutput(texts);
    ListBox *list = controls().DiceRollOutput;
    // The viewport is grabbed to an image so each row's painted background can be read.
    const QImage image = list->viewport()->grab().toImage();
    const auto background = [&](int row) {
        const QRect rect = list->cellRect(row, 0);
        // Reads a pixel near the row's right edge at its vertical centre.
        return image.pixelColor(rect.right() - 3, rect.center().y()).rgb();
    };
    const QRgb red = QColor(0xFF, 0x66, 0x66).rgb();
    const QRgb yellow = QColor(0xFF, 0xFF, 0xB3).rgb();
    // Row 0 holds no result words, so its pixel is the list's own background.
    const QRgb plain = background(0);
    // If the plain background matched either colour, the comparisons below would prove nothing.
    EXPECT_NE(plain, red);
    EXPECT_NE(plain, yellow);
    // "Miss, not a Hit" is red because a miss wins over a hit.
    const QRgb expected[] = {plain, yellow, red, red, yellow, red, plain};
    for (int row = 0; row < texts.size(); ++row)
        EXPECT_EQ(background(row), expected[row]) << texts.at(row).toStdString();
}

TEST_F(DiceRolls, TheLabelAboveTheValueDecidesTheKind)
{
    // The page keeps the kind in the label; the radio buttons only write it.
    ASSERT_TRUE(controls().DiceQuickRollRadio[0]->isChecked());
    // The combat radio stays checked; only the label now reads as a skill.
    controls().DiceControlHeader[8]->setText(QStringLiteral("Skill/Activation"));
    test::examples::quickRollDraws().queue();
    clickRollButton(1);
    // quickRollDraws sums to 10, so for a skill of 8: 8 - 10 gives a miss by 2.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(2), QStringLiteral("Rolling For: 8 or less"));
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(5), QStringLiteral("Missed by: 2"));

    // A combat label in upper case is still read as combat.
    controls().DiceControlHeader[8]->setText(QStringLiteral("ATTACKER'S OCV"));
    test::examples::quickRollDraws().queue();
    clickRollButton(1);
    // With the same sum of 10: 11 + 8 - 10 = 9.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(5), QStringLiteral("Hitting DCV: 9 or less"));
}
