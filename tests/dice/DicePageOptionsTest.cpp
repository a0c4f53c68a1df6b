/*
 * Checks the rules that tie the Dice Roller page's settings controls together. These are Killing
 * with the Stun multiplier line, Each with its directions and Sort, Header with its sizes, the
 * quick-roll kind label, and the hit-location popup with its command. Most tests click as the user
 * does and read enabled and checked states. The last class starts the main window from saved
 * preferences to see the hit-location default take effect.
 */
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include "core/PreferencesFile.h"

using namespace brevicor;

namespace {

class DiceOptions : public DicePage
{
protected:
    QCheckBox *body() const { return controls().DiceOutput[1]; }
    QCheckBox *each() const { return controls().DiceOutput[2]; }
    QCheckBox *header() const { return controls().DiceOutput[4]; }
    QCheckBox *sort() const { return controls().DiceOutput[5]; }

    // The multiplier line is its two labels and the modifier caption, and all three follow Killing
    // together.
    void expectStunMultiplierLine(bool enabled)
    {
        EXPECT_EQ(controls().DiceControlHeader[3]->isEnabled(), enabled);
        EXPECT_EQ(controls().DiceControlHeader[13]->isEnabled(), enabled);
        EXPECT_EQ(controls().DiceStatic[3]->isEnabled(), enabled);
    }
    void expectDirections(bool enabled)
    {
        EXPECT_EQ(controls().EachGroupBox->isEnabled(), enabled);
        EXPECT_EQ(controls().DiceEachDirection[0]->isEnabled(), enabled);
        EXPECT_EQ(controls().DiceEachDirection[1]->isEnabled(), enabled);
    }
};

} // namespace

TEST_F(DiceOptions, KillingEnablesTheMultiplierAndTakesBodyOver)
{
    click(body()); // off, so that both changes of Killing show they check it
    ASSERT_FALSE(body()->isChecked());

    // Turning Killing on checks Body and locks it, while turning it off unlocks Body but leaves it
    // checked.
    click(controls().KillingCheckBox);
    expectStunMultiplierLine(true);
    EXPECT_TRUE(body()->isChecked());
    EXPECT_FALSE(body()->isEnabled());

    click(controls().KillingCheckBox);
    expectStunMultiplierLine(false);
    EXPECT_TRUE(body()->isChecked());
    EXPECT_TRUE(body()->isEnabled());
}

TEST_F(DiceOptions, SortCountsOnlyForDiceOnly)
{
    click(each());
    expectDirections(true);
    EXPECT_TRUE(controls().DiceEachDirection[0]->isChecked());
    EXPECT_FALSE(sort()->isEnabled());

    // Sort is enabled only with Each on and the second direction chosen, and it keeps the checked
    // state it already had.
    click(controls().DiceEachDirection[1]);
    EXPECT_TRUE(sort()->isEnabled());
    EXPECT_TRUE(sort()->isChecked());

    click(each());
    expectDirections(false);
    EXPECT_FALSE(sort()->isEnabled());
    // Neither rule changes the value of "Sort".
    EXPECT_TRUE(sort()->isChecked());
    EXPECT_TRUE(controls().DiceEachDirection[1]->isChecked());
}

TEST_F(DiceOptions, TheSortRuleChecksBodyAgainUnderKilling)
{
    click(controls().KillingCheckBox);
    // Body is unchecked and enabled by hand, the state a preset can leave under Killing, so any
    // re-check must come from the Each click.
    body()->setEnabled(true); // as a preset left it: checked off under Killing
    body()->setChecked(false);
    click(each());
    EXPECT_TRUE(body()->isChecked());
    EXPECT_FALSE(body()->isEnabled());
}

TEST_F(DiceOptions, HeaderSizesFollowHeaderAndKeepTheirChoice)
{
    // Choosing the second size first shows that the choice survives Header being turned off and
    // on.
    click(controls().DiceHeader[1]);
    click(header());
    EXPECT_FALSE(controls().HeaderGroupBox->isEnabled());
    EXPECT_FALSE(controls().DiceHeader[0]->isEnabled());
    EXPECT_FALSE(controls().DiceHeader[1]->isEnabled());
    EXPECT_TRUE(controls().DiceHeader[1]->isChecked());
    click(header());
    EXPECT_TRUE(controls().DiceHeader[0]->isEnabled());
    EXPECT_TRUE(controls().DiceHeader[1]->isChecked());
}

TEST_F(DiceOptions, TheOtherOptionsChangeNothingElse)
{
    // Collects the enabled state of every widget in the third settings group, in findChildren
    // order, so a change in any of them is caught.
    const auto enabledStates = [this] {
        QList<bool> states;
        for (QWidget *w : controls().DiceGroupBox[2]->findChildren<QWidget *>())
            states.append(w->isEnabled());
        return states;
    };
    const QList<bool> before = enabledStates();
    // Body is clicked last, with Killing off, where Body is enabled. None of these clicks may
    // enable or disable anything.
    const QList<QAbstractButton *> others{controls().DiceOutput[0],   controls().DiceOutput[3],
                                          controls().HalfDieCheckBox, controls().DiceHeader[1],
                                          controls().DiceHeader[0],   body()};
    for (QAbstractButton *option : others)
        click(option);
    EXPECT_EQ(enabledStates(), before);
}

TEST_F(DiceOptions, TheQuickRollLabelNamesTheKind)
{
    click(controls().DiceQuickRollRadio[1]);
    EXPECT_EQ(controls().DiceControlHeader[8]->text(), QStringLiteral("Skill/Activation"));
    click(controls().DiceQuickRollRadio[0]);
    EXPECT_EQ(controls().DiceControlHeader[8]->text(), QStringLiteral("Attacker's OCV"));
}

TEST_F(DiceOptions, GroupTitlesOfTheHitLocationsSnapBackToRandom)
{
    QComboBox *popup = controls().DiceHitPopup;
    EXPECT_EQ(popup->count(), 18);
    EXPECT_EQ(popup->itemText(12), QStringLiteral("-- Placed Shots --"));
    for (int title : {1, 12}) {
        // Moving to 6 first makes each title choice a real change away from a placed location, so
        // the snap back to 0 can be seen.
        popup->setCurrentIndex(6);
        popup->setCurrentIndex(title);
        EXPECT_EQ(popup->currentIndex(), 0);
        EXPECT_EQ(popup->currentText(), QStringLiteral("Random"));
    }
    // Index 16 is an ordinary entry and keeps its place once chosen.
    popup->setCurrentIndex(16);
    EXPECT_EQ(popup->currentText(), QStringLiteral("Low Shot"));
}

TEST_F(DiceOptions, HitLocationTogglesTheLabelAndThePopup)
{
    // The flag and the controls are set off directly, so the test starts the same whatever the
    // preference says.
    main->DiceHitLocation = false;
    page->setHitLocationControlsEnabled(false);
    ASSERT_TRUE(choose("ControlsHitLocation"));
    EXPECT_TRUE(controls().DiceControlHeader[4]->isEnabled());
    EXPECT_TRUE(controls().DiceHitPopup->isEnabled());
    ASSERT_TRUE(choose("ControlsHitLocation"));
    EXPECT_FALSE(controls().DiceControlHeader[4]->isEnabled());
    EXPECT_FALSE(controls().DiceHitPopup->isEnabled());
    EXPECT_FALSE(checked("ControlsHitLocation"));
}

// The preference decides from start-up on, before any menu is opened.
class DiceHitLocationsByDefault : public MainWindowTest
{
};

TEST_F(DiceHitLocationsByDefault, ThePageOpensWithThemOnAndOneCommandTurnsThemOff)
{
    for (bool byDefault : {true, false}) {
        SCOPED_TRACE(byDefault ? "on by default" : "off by default");
        globalModule().prefHitLocationDefault = byDefault;
        {
            // The preferences object lives only in this block, so it is gone before Main::instance
            // builds the window.
            PreferencesFile prefs;
            ASSERT_TRUE(prefs.SavePreferences(Main::PageDiceRoller));
        }
        Main *main = Main::instance();
        EXPECT_EQ(main->DiceHitLocation, byDefault);
        main->ensurePage(Main::PageDiceRoller);
        EXPECT_EQ(main->diceRollerPage()->controls().DiceControlHeader[4]->isEnabled(), byDefault);
        EXPECT_EQ(main->diceRollerPage()->controls().DiceHitPopup->isEnabled(), byDefault);
        if (byDefault) {
            main->show();
            ASSERT_TRUE(test::bringToFront(main));
            main->setPage(Main::PageDiceRoller);
            // refresh updates the menu's check marks before one is read.
            Menu::instance().refresh();
            EXPECT_TRUE(Menu::instance().item(QStringLiteral("ControlsHitLocation"))->isChecked());
            main->ControlsHitLocation_Action();
            EXPECT_FALSE(main->diceRollerPage()->controls().DiceHitPopup->isEnabled());
            EXPECT_FALSE(main->diceRollerPage()->controls().DiceControlHeader[4]->isEnabled());
            EXPECT_FALSE(Menu::instance().item(QStringLiteral("ControlsHitLocation"))->isChecked());
        }
        // The window and the menu are torn down, so the next pass starts over from the other saved
        // preference.
        Main::destroyInstance();
        Menu::resetForTesting();
    }
}
