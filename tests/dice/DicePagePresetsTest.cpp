/*
 * Checks the quick-roll preset list on the Dice Roller page. A click or a key loads a preset row
 * into the controls, and a double click loads the row and rolls it. Rows come from the fixture's
 * preset, headerRow and spacerRow helpers, and shown() reads back every value a load writes so two
 * loads compare in one check. Header and spacer rows take no selection and the keyboard skips
 * them, while Sort and the hit locations stay outside what a preset sets.
 */
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include "core/GlobalState.h"

using namespace brevicor;
using test::Draws;

namespace {

class DicePresets : public DicePage
{
protected:
    // Every value the preset load writes, as the controls show it.
    struct Shown
    {
        // The five value captions, in order: dice, rolls, plus/minus, modifier, value.
        QStringList captions;
        QList<bool> checks; // Half Die, Killing, the six options
        QList<bool> radios; // Dice Only, Small, Skill
        QString kindLabel;

        // Defaulted member-wise equality lets two snapshots be compared in one check.
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const
    {
        Shown s;
        for (int i = 0; i < 5; ++i)
            s.captions.append(controls().DiceStatic[i]->text());
        s.checks << controls().HalfDieCheckBox->isChecked() << controls().KillingCheckBox->isChecked();
        for (auto *option : controls().DiceOutput)
            s.checks.append(option->isChecked());
        s.radios << controls().DiceEachDirection[1]->isChecked() << controls().DiceHeader[1]->isChecked()
                 << controls().DiceQuickRollRadio[1]->isChecked();
        s.kindLabel = controls().DiceControlHeader[8]->text();
        return s;
    }
};

} // namespace

TEST_F(DicePresets, AClickLoadsThePresetAndSelectsIt)
{
    // After Killing come the cells for the five options, then direction 1, size 1, kind 1 and
    // value 11.
    setPresets({preset("Blast", "12", "2", "3", "+1", "True", "True", {"True", "False", "True", "False", "True"}, "1",
                       "1", "1", "11")});
    clickRow(controls().QuickRollList, 0);
    EXPECT_EQ(controls().QuickRollList->selectedRow(), 0);
    const Shown loaded = shown();
    EXPECT_EQ(loaded.captions, (QStringList{QStringLiteral("12"), QStringLiteral("2"), QStringLiteral("3"),
                                            QStringLiteral("+1"), QStringLiteral("11")}));
    // Half Die, Killing, Stun/Dice Total, Body, Each, Labels, Header, Sort.
    EXPECT_EQ(loaded.checks, (QList<bool>{true, true, true, false, true, false, true, true}));
    // Direction, size and kind 1 select Dice Only, Small and Skill, the second radio of each pair.
    EXPECT_EQ(loaded.radios, (QList<bool>{true, true, true}));
    EXPECT_EQ(loaded.kindLabel, QStringLiteral("Skill/Activation"));

    // The states that follow from the loaded values.
    EXPECT_TRUE(controls().DiceControlHeader[3]->isEnabled());
    EXPECT_TRUE(controls().DiceStatic[3]->isEnabled());
    // Killing from a preset locks Body but keeps the preset's unchecked value, unlike a click on
    // Killing.
    EXPECT_FALSE(controls().DiceOutput[1]->isEnabled());
    EXPECT_FALSE(controls().DiceOutput[1]->isChecked()); // Killing does not check a preset's Body
    EXPECT_TRUE(controls().EachGroupBox->isEnabled());
    EXPECT_TRUE(controls().DiceEachDirection[0]->isEnabled());
    // Sort is enabled because Each is on with Dice Only chosen.
    EXPECT_TRUE(controls().DiceOutput[5]->isEnabled());
    EXPECT_TRUE(controls().DiceHeader[1]->isEnabled());

    refresh();
    // The Remove command names the preset just loaded.
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove Blast..."));
}

TEST_F(DicePresets, OptionCellsAreOnOnlyForTrueInAnyLetterCase)
{
    const struct
    {
        const char *cell;
        bool on;
    } cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"yes", false}, {"", false}, {"1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell);
        // The same cell goes to Half Die and to all five options, so each case shows a single
        // reading across all of them.
        setPresets({preset("Test", "3", "1", "0", "-1", c.cell, "False", {c.cell, c.cell, c.cell, c.cell, c.cell})});
        clickRow(controls().QuickRollList, 0);
        EXPECT_EQ(controls().HalfDieCheckBox->isChecked(), c.on);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(controls().DiceOutput[i]->isChecked(), c.on) << i;
        // What the options leave enabled follows.
        EXPECT_EQ(controls().EachGroupBox->isEnabled(), c.on);
        EXPECT_EQ(controls().HeaderGroupBox->isEnabled(), c.on);
        // Body stays enabled because Killing is False in every case.
        EXPECT_TRUE(controls().DiceOutput[1]->isEnabled());
    }
}

TEST_F(DicePresets, AnEarlierKillingPresetLeavesNothingBehind)
{
    setPresets({preset("Claws", "2", "1", "0", "0", "False", "True", {"True", "False", "True", "True", "True"}, "1"),
                preset("Punch", "4")});
    // Loading Claws and then Punch shows that every state Claws set, Killing and what follows from
    // it, is undone by the next load.
    clickRow(controls().QuickRollList, 0);
    clickRow(controls().QuickRollList, 1);
    EXPECT_FALSE(controls().KillingCheckBox->isChecked());
    EXPECT_FALSE(controls().DiceControlHeader[3]->isEnabled());
    EXPECT_FALSE(controls().DiceStatic[3]->isEnabled());
    EXPECT_TRUE(controls().DiceOutput[1]->isEnabled());
    EXPECT_TRUE(controls().DiceOutput[1]->isChecked());
    EXPECT_FALSE(controls().EachGroupBox->isEnabled());
    EXPECT_FALSE(controls().DiceOutput[5]->isEnabled());
    // Punch has kind 0 by default, which brings the OCV label back.
    EXPECT_EQ(controls().DiceControlHeader[8]->text(), QStringLiteral("Attacker's OCV"));
}

TEST_F(DicePresets, SortAndTheHitLocationsAreNotPartOfAPreset)
{
    // Before a preset loads, Sort is turned off under Each with Dice Only, and a hit location is
    // chosen.
    click(controls().DiceOutput[2]);
    click(controls().DiceEachDirection[1]);
    click(controls().DiceOutput[5]);
    ASSERT_FALSE(controls().DiceOutput[5]->isChecked());
    ASSERT_TRUE(choose("ControlsHitLocation"));
    controls().DiceHitPopup->setCurrentIndex(6);

    setPresets({preset("Punch", "4")});
    clickRow(controls().QuickRollList, 0);
    EXPECT_FALSE(controls().DiceOutput[5]->isChecked());
    EXPECT_EQ(controls().DiceHitPopup->currentIndex(), 6);
    EXPECT_TRUE(main->DiceHitLocation);
    EXPECT_TRUE(controls().DiceHitPopup->isEnabled());
}

TEST_F(DicePresets, AChoiceOtherThanZeroOrOneLeavesItsGroupAsItWas)
{
    click(controls().DiceHeader[1]);
    // Direction 2, size 7 and kind -1 name no radio, so each group keeps its current choice and
    // the kind label stays on combat.
    setPresets({preset("Odd", "3", "1", "0", "-1", "False", "False", {"True", "True", "True", "True", "True"}, "2", "7",
                       "-1")});
    clickRow(controls().QuickRollList, 0);
    EXPECT_TRUE(controls().DiceEachDirection[0]->isChecked()); // as it was
    EXPECT_TRUE(controls().DiceHeader[1]->isChecked());        // as it was
    EXPECT_TRUE(controls().DiceQuickRollRadio[0]->isChecked());
    EXPECT_EQ(controls().DiceControlHeader[8]->text(), QStringLiteral("Attacker's OCV"));
    EXPECT_TRUE(controls().EachGroupBox->isEnabled()); // Each itself loaded
}

TEST_F(DicePresets, HeaderAndSpacerRowsTakeNoClick)
{
    setPresets({headerRow("Heroes"), preset("Punch", "4"), spacerRow(), headerRow("Villains"), preset("Claws", "2")});
    clickRow(controls().QuickRollList, 1);
    const Shown before = shown();
    // Rows 0, 2 and 3 are the first header, the spacer and the second header. Clicking them keeps
    // row 1 selected and changes no control.
    for (int row : {0, 2, 3}) {
        clickRow(controls().QuickRollList, row);
        EXPECT_EQ(controls().QuickRollList->selectedRow(), 1) << row;
        EXPECT_TRUE(shown() == before) << row;
    }
}

TEST_F(DicePresets, TheKeyboardPassesOverHeaderAndSpacerRows)
{
    setPresets({headerRow("Heroes"), preset("Punch", "4"), spacerRow(), headerRow("Villains"), preset("Claws", "2")});
    clickRow(controls().QuickRollList, 1);
    QWidget *keys = controls().QuickRollList->focusProxy();
    // Above row 1 there is only the header, so Up leaves the selection and the loaded Punch where
    // they are.
    QTest::keyClick(keys, Qt::Key_Up);
    EXPECT_EQ(controls().QuickRollList->selectedRow(), 1);
    refresh();
    EXPECT_EQ(caption("ControlsDelete"), QStringLiteral("Remove Punch..."));
    QTest::keyClick(keys, Qt::Key_Down);
    // Down skips the spacer and the Villains header to reach Claws at row 4.
    EXPECT_EQ(controls().QuickRollList->selectedRow(), 4);
    QTest::keyClick(keys, Qt::Key_Home);
    // Home goes to the first preset row, not to the header at row 0.
    EXPECT_EQ(controls().QuickRollList->selectedRow(), 1);
}

// The highlighted preset is the one loaded, whether a key or a click moved
// the highlight: what Remove names is what a roll uses.
TEST_F(DicePresets, TheKeyboardLoadsThePresetItHighlights)
{
    setPresets({headerRow("Heroes"), preset("Punch", "4"), spacerRow(), headerRow("Villains"), preset("Claws", "2")});
    clickRow(controls().QuickRollList, 1);
    ASSERT_EQ(controls().DiceStatic[0]->text(), QStringLiteral("4"));
    QWidget *keys = controls().QuickRollList->focusProxy();
    const struct
    {
        Qt::Key key;
        int row;
        const char *dice;
        const char *remove;
    } steps[] = {{Qt::Key_Down, 4, "2", "Remove Claws..."},
                 {Qt::Key_Home, 1, "4", "Remove Punch..."},
                 {Qt::Key_End, 4, "2", "Remove Claws..."}};
    // Each step checks three things together: the selection, the dice caption of the loaded
    // preset, and the name in Remove.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.remove);
        QTest::keyClick(keys, step.key);
        EXPECT_EQ(controls().QuickRollList->selectedRow(), step.row);
        EXPECT_EQ(controls().DiceStatic[0]->text(), QLatin1String(step.dice));
        refresh();
        EXPECT_EQ(caption("ControlsDelete"), QLatin1String(step.remove));
    }
}

TEST_F(DicePresets, ADoubleClickRollsThePresetJustLoaded)
{
    setPresets({preset("Punch", "2", "1", "1")});
    // One die is drawn before the dice, as with the examples' multiplier die. Then come 6 and 4,
    // giving Stun 6 + 4 + 1 = 11.
    Draws().die(1).dice({6, 4}).queue();
    doubleClickRow(controls().QuickRollList, 0);
    EXPECT_EQ(
        shownTexts(controls().DiceRollOutput).mid(0, 6),
        (QStringList{QStringLiteral("Dice Roller Settings"), QStringLiteral("2d6+1 Rolled"), QString(),
                     QStringLiteral("----- Roll #1 -----"), QStringLiteral("Stun: 11"), QStringLiteral("Body: 3")}));
    // The roll marks the dice-roll file as changed.
    EXPECT_TRUE(diceRollsChanged());
}

TEST_F(DicePresets, ADoubleClickOnAHeaderRowRollsWhatTheControlsHold)
{
    setPresets({headerRow("Heroes"), preset("Punch", "5")});
    Draws().die(1).dice({2, 2, 2}).queue();
    // Row 0 is a header, so nothing loads and the controls' three dice roll: Stun 2 + 2 + 2 = 6.
    doubleClickRow(controls().QuickRollList, 0);
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(1), QStringLiteral("3d6 Rolled"));
    EXPECT_EQ(shownTexts(controls().DiceRollOutput).value(4), QStringLiteral("Stun: 6"));
}

TEST_F(DicePresets, ADoubleClickRollsAPresetOfNoDiceAnyway)
{
    // A quick-roll preset of the skill kind still gives a damage roll.
    setPresets({preset("Stealth", "0", "1", "2", "-1", "False", "False", {"True", "True", "False", "True", "True"}, "0",
                       "0", "1", "12")});
    Draws().die(1).queue();
    doubleClickRow(controls().QuickRollList, 0);
    // No message asks for dice, unlike an emptied dice field. Only the single die is drawn, and
    // Stun is just the plus of 2.
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_EQ(shownTexts(controls().DiceRollOutput),
              (QStringList{QStringLiteral("Dice Roller Settings"), QStringLiteral("0d6+2 Rolled"), QString(),
                           QStringLiteral("----- Roll #1 -----"), QStringLiteral("Stun: 2"), QStringLiteral("Body: 0"),
                           QString()}));
}

TEST_F(DicePresets, HeaderRowsArePaintedInTheHeaderColours)
{
    GlobalState &g = globalModule();
    g.prefColors[DisplayHeader] = QColor(0x12, 0x34, 0x56);
    g.prefTextColor[DisplayHeader] = QColor(0xF0, 0xE0, 0xD0);
    setPresets({headerRow("Heroes"), preset("Punch", "4"), spacerRow()});
    ListBox *list = controls().QuickRollList;
    ListBox::CellPaint header;
    ListBox::CellPaint plain;
    // The paint callbacks are called directly to read what they set for row 0, a header, and row
    // 1, a plain preset.
    page->QuickRollList_CellBackgroundPaint(0, 0, header);
    page->QuickRollList_CellTextPaint(0, 0, header);
    page->QuickRollList_CellBackgroundPaint(1, 0, plain);
    EXPECT_EQ(header.background, g.prefColors[DisplayHeader]);
    EXPECT_EQ(header.textColor, g.prefTextColor[DisplayHeader]);
    EXPECT_TRUE(header.bold);
    EXPECT_TRUE(header.alignment & Qt::AlignHCenter);
    // A plain row sets neither colour.
    EXPECT_FALSE(plain.background.has_value());
    EXPECT_FALSE(plain.textColor.has_value());

    // And so the user sees it.
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->cellRect(0, 0);
    // The painted pixel near the header cell's right edge must be the header fill, and the same
    // pixel on the spacer row at 2 must not be.
    EXPECT_EQ(image.pixelColor(rect.right() - 3, rect.center().y()).rgb(), g.prefColors[DisplayHeader].rgb());
    EXPECT_NE(image.pixelColor(list->cellRect(2, 0).right() - 3, list->cellRect(2, 0).center().y()).rgb(),
              g.prefColors[DisplayHeader].rgb());
}
