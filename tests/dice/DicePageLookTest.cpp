/*
 * Checks how the Dice Roller page and the Mini Dice window look after real rolls. Queued draws fix
 * the dice, then a roll button or a double click runs the roll, and painted pixels of result rows
 * are compared with expected colours. Presets are loaded into the list first, so the page looks as
 * it does in use. keep saves screen grabs for later viewing whenever its environment variable is
 * set.
 */
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include <QDir>
#include <QImage>

using namespace brevicor;
using test::Draws;

namespace {

// Saves what the user sees when BREVICOR_PAGE_GRABS names a folder, so the
// page and the Mini Dice window can be looked at after a run.
void keep(QWidget *widget, const char *name)
{
    const QString folder = qEnvironmentVariable("BREVICOR_PAGE_GRABS");
    if (folder.isEmpty())
        return;
    // mkpath creates any missing folders, so the variable can name a path that does not exist yet.
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

class DiceLook : public DicePage
{
protected:
    void setSomePresets()
    {
        // The rows come out as 0 Heroes, 1 Punch, 2 Blaster, 3 spacer, 4 Villains, 5 Claws, 6 Mind
        // Blast. Claws has Killing, all five options and the small header size.
        setPresets({headerRow("Heroes"), preset("Punch", "4"), preset("Blaster", "12", "1", "0", "-1", "True"),
                    spacerRow(), headerRow("Villains"),
                    preset("Claws", "2", "1", "1", "-1", "False", "True", {"True", "True", "True", "True", "True"}, "0",
                           "1", "0", "7"),
                    preset("Mind Blast", "6")});
    }

    // The background at the right end of an output row, as painted.
    static QRgb rowBackground(const ListBox *list, int row)
    {
        const QImage image = list->viewport()->grab().toImage();
        const QRect rect = list->cellRect(row, 0);
        return image.pixel(rect.right() - 3, rect.center().y());
    }
};

} // namespace

TEST_F(DiceLook, ThePageAfterAKillingRollWithHitLocations)
{
    setSomePresets();
    clickRow(controls().QuickRollList, 5); // Claws: killing, every die, small headers
    ASSERT_TRUE(choose("ControlsHitLocation"));
    // These are the same draws as killingExplosionDraws, so output row 6 is the "Hit: Chest" line
    // of killingExplosionRows.
    Draws().die(2).sum({4, 4, 2}).dice({5, 3}).queue();
    clickRollButton(0);
    ASSERT_EQ(shownTexts(controls().DiceRollOutput).value(6), QStringLiteral("Hit: Chest"));
    EXPECT_EQ(rowBackground(controls().DiceRollOutput, 6), QColor(0xFF, 0xFF, 0xB3).rgb());
    keep(main->content(), "dice-killing-roll-with-hit-location");

    page->showSettingsBox(false);
    keep(main->content(), "dice-killing-roll-settings-closed");
}

TEST_F(DiceLook, ThePageWithColouredResultRows)
{
    setSomePresets();
    // A normal roll that lands on the legs, then two quick rolls.
    ASSERT_TRUE(choose("ControlsHitLocation"));
    controls().DiceHitPopup->setCurrentIndex(17);    // Leg Shot
    Draws().die(3).sum({3}).dice({6, 5, 1}).queue(); // 3 + 12 = 15: the legs
    clickRollButton(0);
    const int hitRow = int(shownTexts(controls().DiceRollOutput).indexOf(QStringLiteral("Hit: Legs")));
    ASSERT_GE(hitRow, 0);
    EXPECT_EQ(rowBackground(controls().DiceRollOutput, hitRow), QColor(0xFF, 0xFF, 0xB3).rgb());
    keep(main->content(), "dice-normal-roll-hit-legs");

    click(controls().DiceQuickRollRadio[1]);
    Draws().sum({6, 5, 4}).queue();
    clickRollButton(1);
    // Missed by 7 is the roll 6 + 5 + 4 = 15 over a value of 8.
    ASSERT_EQ(shownTexts(controls().DiceRollOutput).value(5), QStringLiteral("Missed by: 7"));
    EXPECT_EQ(rowBackground(controls().DiceRollOutput, 5), QColor(0xFF, 0x66, 0x66).rgb());
    keep(main->content(), "dice-quick-roll-missed");

    click(controls().DiceQuickRollRadio[0]);
    Draws().sum({2, 3, 1}).queue();
    clickRollButton(1);
    // Hitting DCV 13 is 11 + 8 - 6, for the roll 2 + 3 + 1 = 6.
    ASSERT_EQ(shownTexts(controls().DiceRollOutput).value(5), QStringLiteral("Hitting DCV: 13 or less"));
    EXPECT_EQ(rowBackground(controls().DiceRollOutput, 5), QColor(0xFF, 0xFF, 0xB3).rgb());
    keep(main->content(), "dice-quick-roll-hitting");
}

TEST_F(DiceLook, TheMiniDiceWindowInBothHeights)
{
    setSomePresets();
    for (int height : {Main::HeightWithoutButtons, Main::HeightWithButtons}) {
        main->setContentHeight(height);
        choose("ViewMiniDice");
        MiniDice *mini = page->miniDice();
        ASSERT_TRUE(mini);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mini));
        // Row 1 is Punch, four dice, with Each off. Its roll writes seven rows: two settings
        // lines, a blank, the roll header, Stun, Body and a closing blank.
        clickRow(mini->QuickRollList, 1);
        Draws().die(1).dice({6, 4, 2, 5}).queue();
        doubleClickRow(mini->QuickRollList, 1);
        ASSERT_EQ(mini->DiceRollOutput->rowCount(), 7);
        const QImage image = mini->grab().toImage();
        // The window's height follows the content height set for this pass, and its width stays
        // 200.
        EXPECT_EQ(image.size(), QSize(200, height));
        keep(mini, height == Main::HeightWithButtons ? "mini-dice-525" : "mini-dice-420");
        mini->close();
        // Waiting until the page no longer holds the window makes the next pass's command open a
        // new one.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page->miniDice(); }));
        ASSERT_TRUE(test::bringToFront(main));
    }
}
