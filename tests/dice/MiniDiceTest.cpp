/*
 * Drives the Mini Dice window through the dice page fixture and checks its widgets, its layout,
 * how it loads and rolls presets, and where it opens and saves its position. Every test opens the
 * window through the View menu command, which opens or raises it while the main window is in front
 * and closes it when the window itself is in front. A closed window is destroyed only later, so
 * tests wait until both their QPointer and the page's miniDice() are null. Before the next open
 * they bring the main window forward, so that the command opens the window instead of closing it.
 */
#include "DicePageFixture.h"
#include "dice/DiceRollerPage.h"

#include "core/Prompts.h"
#include "core/WindowPositions.h"
#include "support/FileBytes.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

using namespace brevicor;
using test::Draws;

namespace {

// Fixture helpers shared by every test below: opening through the menu, waiting for destruction,
// the two expected layouts and the window positions file path.
class MiniDiceWindow : public DicePage
{
protected:
    // View > "Mini Dice Window" with the main window in front.
    MiniDice *open()
    {
        // The returned pointer may be null if the command opened nothing, so exposure is checked
        // only when a window exists, and callers ASSERT on the result.
        choose("ViewMiniDice");
        MiniDice *mini = page->miniDice();
        if (mini) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(mini));
        }
        return mini;
    }

    // Closing destroys the window; the page forgets it once it is gone.
    bool closedAndGone(QPointer<MiniDice> mini)
    {
        // Both conditions are needed: the QPointer turns null when the widget is deleted, and the
        // page must also have dropped its own reference; qWaitFor keeps the event loop running so
        // the pending deletion can happen.
        return QTest::qWaitFor([&] { return mini.isNull() && !page->miniDice(); });
    }

    // tall is the layout used when the main window shows its buttons: the window is 525 high
    // instead of 420, the preset list is 225 instead of 165, and the output label and output list
    // move down by 60 (235→295, 260→320).
    void expectLayout(MiniDice *mini, bool tall)
    {
        EXPECT_EQ(mini->size(), QSize(200, tall ? 525 : 420));
        EXPECT_EQ(mini->QuickRollList->geometry(), QRect(20, 60, 160, tall ? 225 : 165));
        EXPECT_EQ(mini->StaticText1->geometry(), QRect(20, tall ? 295 : 235, 160, 20));
        EXPECT_EQ(mini->DiceRollOutput->geometry(), QRect(20, tall ? 320 : 260, 160, tall ? 180 : 140));
        // What never moves.
        EXPECT_EQ(mini->StaticText3->geometry(), QRect(25, 10, 150, 20));
        EXPECT_EQ(mini->StaticText2->geometry(), QRect(20, 36, 160, 20));
    }

    QString windowsFile() const
    {
        // The file lives in the preferences folder under WindowPositions::FileName; the move test
        // reads it line by line.
        return QDir(globalModule().paths.preferencesDir()).filePath(WindowPositions::FileName);
    }
};

} // namespace

TEST_F(MiniDiceWindow, OpensEmptyWithItsTitleAndLabels)
{
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->windowTitle(), QStringLiteral("Mini Dice"));
    EXPECT_EQ(mini->QuickRollList->rowCount(), 0);
    EXPECT_EQ(mini->DiceRollOutput->rowCount(), 0);
    EXPECT_EQ(mini->StaticText3->text(), QStringLiteral("Mini Dice Roller"));
    EXPECT_EQ(mini->StaticText2->text(), QStringLiteral("Character Presets"));
    EXPECT_EQ(mini->StaticText1->text(), QStringLiteral("Dice Roll Output"));
    // Opening also activates the window, not just shows it.
    EXPECT_EQ(QApplication::activeWindow(), mini);
}

TEST_F(MiniDiceWindow, TakesTheMainWindowsHeightAndFollowsTheButtonMenu)
{
    // The main window's height is set before each open, because the window takes its layout from
    // that height when it is created.
    for (int height : {Main::HeightWithButtons, Main::HeightWithoutButtons}) {
        SCOPED_TRACE(height);
        main->setContentHeight(height);
        MiniDice *mini = open();
        ASSERT_TRUE(mini);
        // Only HeightWithButtons gives the tall layout; HeightWithoutButtons gives the short one.
        const bool tall = height == Main::HeightWithButtons;
        expectLayout(mini, tall);

        // Each call flips the open window between the two layouts, so the second call restores the
        // layout it had at opening.
        main->ViewMenu_Action(5);
        expectLayout(mini, !tall);
        main->ViewMenu_Action(5);
        expectLayout(mini, tall);

        // Taken before close(), since close() starts the window's destruction and the raw pointer
        // must not be relied on afterwards.
        QPointer<MiniDice> gone(mini);
        mini->close();
        ASSERT_TRUE(closedAndGone(gone));
        // With the main window in front again, the next pass's open() opens a new window instead
        // of closing one.
        ASSERT_TRUE(test::bringToFront(main));
    }
}

TEST_F(MiniDiceWindow, AHeightOfNeitherKindOnlyLaysTheListsOutAgain)
{
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    // Resize is given the two known heights while the window holds some other height, so it must
    // leave the size alone; only the lists move. At 501 the output sits at 320 (the tall place),
    // while at 500 and 300 it sits at 260.
    for (int height : {500, 501, 300}) {
        mini->setFixedSize(200, height);
        mini->Resize(Main::HeightWithoutButtons, Main::HeightWithButtons);
        EXPECT_EQ(mini->height(), height);
        EXPECT_EQ(mini->DiceRollOutput->y(), height > 500 ? 320 : 260) << height;
    }
}

// The window gets its own copy of the page's preset list; all 16 columns of each row are compared.
TEST_F(MiniDiceWindow, CopiesThePresetsAndKeepsItsCopyUntilReopened)
{
    setPresets({headerRow("Heroes"), preset("Punch", "4"), spacerRow(), preset("Kick", "5")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    ASSERT_EQ(mini->QuickRollList->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column)
            EXPECT_EQ(mini->QuickRollList->cell(row, column), controls().QuickRollList->cell(row, column));

    // Removed from the page, it stays in the Mini Dice list.
    ASSERT_TRUE(test::bringToFront(main));
    // Row 1 is "Punch"; the scripted Action answer confirms the delete prompt that ControlsDelete
    // raises.
    controls().QuickRollList->setSelectedRow(1);
    scripted().clickButton(Prompts::Button::Action);
    ASSERT_TRUE(choose("ControlsDelete"));
    ASSERT_EQ(controls().QuickRollList->rowCount(), 3);
    // The open window keeps the copy it made at opening, so "Punch" is still there after the page
    // has dropped it.
    EXPECT_EQ(mini->QuickRollList->cell(1, 0), QStringLiteral("Punch"));

    // The main window is in front: the command brings the window forward.
    choose("ViewMiniDice");
    // The same window object is raised; no second window is made.
    EXPECT_EQ(page->miniDice(), mini);
    ASSERT_TRUE(QTest::qWaitFor([mini] { return QApplication::activeWindow() == mini; }));

    // In front, the command closes it; the next opening copies anew.
    QPointer<MiniDice> gone(mini);
    choose("ViewMiniDice");
    ASSERT_TRUE(closedAndGone(gone));
    ASSERT_TRUE(test::bringToFront(main));
    // A fresh copy after reopening: header, spacer, Kick. Row 1 is now the spacer, whose first
    // cell is empty, and Kick has moved up to row 2.
    mini = open();
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->QuickRollList->rowCount(), 3);
    EXPECT_EQ(mini->QuickRollList->cell(1, 0), QString());
    EXPECT_EQ(mini->QuickRollList->cell(2, 0), QStringLiteral("Kick"));
}

TEST_F(MiniDiceWindow, LoadListRefillsAnOpenWindowOnly)
{
    // With no window open this call does nothing and creates none.
    page->AddToMiniDice(); // closed: nothing to do, and no window appears
    EXPECT_FALSE(page->miniDice());
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    setPresets({preset("Punch", "4")});
    // On an open window the call reloads the list from the page's current presets, replacing the
    // earlier empty copy.
    page->AddToMiniDice();
    EXPECT_EQ(mini->QuickRollList->rowCount(), 1);
}

TEST_F(MiniDiceWindow, AClickLoadsTheMainWindowsControls)
{
    setPresets({headerRow("Heroes"), preset("Claws", "2", "3", "1", "+1", "True", "True")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    // The header row cannot be selected and loads nothing, so the page's first caption still reads
    // "3".
    clickRow(mini->QuickRollList, 0);
    EXPECT_EQ(mini->QuickRollList->selectedRow(), -1);
    EXPECT_EQ(valueCaption(0), QStringLiteral("3"));

    // Clicking the Claws row loads all its fields into the page: the captions, the killing check
    // box and the enabled state of DiceStatic[3].
    clickRow(mini->QuickRollList, 1);
    EXPECT_EQ(mini->QuickRollList->selectedRow(), 1);
    EXPECT_EQ(valueCaption(0), QStringLiteral("2"));
    EXPECT_EQ(valueCaption(1), QStringLiteral("3"));
    EXPECT_EQ(valueCaption(3), QStringLiteral("+1"));
    EXPECT_TRUE(controls().KillingCheckBox->isChecked());
    EXPECT_TRUE(controls().DiceStatic[3]->isEnabled());
    // Loading from the mini list leaves the page's own preset list without a selection.
    EXPECT_EQ(controls().QuickRollList->selectedRow(), -1);
}

TEST_F(MiniDiceWindow, TheKeyboardLoadsThePresetItHighlights)
{
    setPresets({headerRow("Heroes"), preset("Claws", "2"), preset("Punch", "4")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    clickRow(mini->QuickRollList, 1);
    ASSERT_EQ(valueCaption(0), QStringLiteral("2"));
    // Key presses go to the list's focus proxy; moving the highlight loads the highlighted preset
    // in the same way a click does.
    QTest::keyClick(mini->QuickRollList->focusProxy(), Qt::Key_Down);
    EXPECT_EQ(mini->QuickRollList->selectedRow(), 2);
    EXPECT_EQ(valueCaption(0), QStringLiteral("4"));
    QTest::keyClick(mini->QuickRollList->focusProxy(), Qt::Key_Up);
    EXPECT_EQ(mini->QuickRollList->selectedRow(), 1);
    EXPECT_EQ(valueCaption(0), QStringLiteral("2"));
}

TEST_F(MiniDiceWindow, ADoubleClickRollsIntoItsOwnListOnly)
{
    setDiceOutput({QStringLiteral("the page's roll")});
    setPresets({preset("Punch", "2", "1", "0")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    // One draw for the die setting, then two d6 of 6 and 4: Stun is 6 + 4 = 10.
    Draws().die(1).dice({6, 4}).queue();
    doubleClickRow(mini->QuickRollList, 0);
    EXPECT_EQ(shownRows(mini->DiceRollOutput), test::rows({
                                                   {"Dice Roller Settings", "bc"},
                                                   {"2d6 Rolled", "c"},
                                                   {""},
                                                   {"----- Roll #1 -----", "bc"},
                                                   {"Stun: 10"},
                                                   {"Body: 3"},
                                                   {""},
                                               }));
    // The roll goes only into the mini window's output; the page's output and its changed flag
    // stay as they were.
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("the page's roll")});
    EXPECT_FALSE(diceRollsChanged());

    // Its rows can be selected.
    clickRow(mini->DiceRollOutput, 4);
    EXPECT_EQ(mini->DiceRollOutput->selectedRow(), 4);
}

// The window has no Quick Roll button; still its double click is the damage
// roll the page's is: a skill preset rolls its dice, never its skill roll.
TEST_F(MiniDiceWindow, ADoubleClickRollsTheDamageOfASkillPresetAsOfAnAttack)
{
    setDiceOutput({QStringLiteral("the page's roll")});
    setPresets({preset("Perception Roll", "3", "1", "0", "-1", "False", "False",
                       {"True", "False", "False", "True", "True"}, "0", "0", "1", "12"),
                preset("Punch", "2", "1", "0")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    // Three d6 of 6, 4 and 2 give Stun 12, and no Body row follows for this preset.
    Draws().die(1).dice({6, 4, 2}).queue();
    doubleClickRow(mini->QuickRollList, 0);
    ASSERT_TRUE(controls().DiceQuickRollRadio[1]->isChecked()); // loaded as a skill
    EXPECT_EQ(shownRows(mini->DiceRollOutput), test::rows({
                                                   {"Dice Roller Settings", "bc"},
                                                   {"3d6 Rolled", "c"},
                                                   {""},
                                                   {"----- Roll #1 -----", "bc"},
                                                   {"Stun: 12"},
                                                   {""},
                                               }));
    // Every queued draw is used and no more are drawn, so no 3d6 skill roll is made on top of the
    // damage roll.
    EXPECT_FALSE(test::drawsLeft());
    EXPECT_EQ(shownTexts(controls().DiceRollOutput), QStringList{QStringLiteral("the page's roll")});

    // The next attack preset still starts its output with the same settings block.
    Draws().die(1).dice({6, 4}).queue();
    doubleClickRow(mini->QuickRollList, 1);
    EXPECT_EQ(shownTexts(mini->DiceRollOutput).mid(0, 2),
              (QStringList{QStringLiteral("Dice Roller Settings"), QStringLiteral("2d6 Rolled")}));
}

TEST_F(MiniDiceWindow, NoRollsStillShowsTheSettingsBlock)
{
    setPresets({preset("Nothing", "2", "0")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    // Only the one die-setting draw is queued; the preset makes no roll, so the output has just
    // the settings block and its blank line.
    Draws().die(1).queue();
    doubleClickRow(mini->QuickRollList, 0);
    EXPECT_EQ(shownTexts(mini->DiceRollOutput),
              (QStringList{QStringLiteral("Dice Roller Settings"), QStringLiteral("2d6 Rolled"), QString()}));
}

TEST_F(MiniDiceWindow, OpensAtTheStoredPlace)
{
    // Stored "x:y" strings and the place each one gives: a part that is missing or not a number
    // counts as 0, and a point off every screen falls back to the default Mini place beside the
    // main window.
    const struct
    {
        const char *stored;
        QPoint place;
    } cases[] = {
        {"120:80", QPoint(120, 80)},
        {"abc:50", QPoint(0, 50)},
        {"70", QPoint(70, 0)},
        {"garbage", QPoint(0, 0)},
        {"", QPoint(0, 0)},
        // Off every screen: the default place beside the main window.
        {"-5000:-5000", WindowPositions::placement(WindowPositions::defaultLocation(
                            WindowPositions::Window::Mini, WindowPositions::mainScreen().width(),
                            WindowPositions::designedMainTop(WindowPositions::mainScreen())))},
        {"9999:80", WindowPositions::placement(WindowPositions::defaultLocation(
                        WindowPositions::Window::Mini, WindowPositions::mainScreen().width(),
                        WindowPositions::designedMainTop(WindowPositions::mainScreen())))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The preference is set before open(), since the window reads it when it is created.
        globalModule().prefMiniLocation = QString::fromLatin1(c.stored);
        MiniDice *mini = open();
        ASSERT_TRUE(mini);
        EXPECT_EQ(mini->pos(), c.place);
        QPointer<MiniDice> gone(mini);
        mini->close();
        ASSERT_TRUE(closedAndGone(gone));
        ASSERT_TRUE(test::bringToFront(main));
    }
}

TEST_F(MiniDiceWindow, AMoveIsWrittenToTheWindowPositionsFile)
{
    // The positions file must exist beforehand, so the test checks that a move rewrites it and
    // does not create it.
    ASSERT_TRUE(QFile::exists(windowsFile()));
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    mini->move(33, 44);
    // The preference is updated after the move event is handled, so the test waits for it before
    // reading the file.
    ASSERT_TRUE(QTest::qWaitFor([] { return globalModule().prefMiniLocation == QStringLiteral("33:44"); }));
    const QList<QByteArray> lines = test::contents(windowsFile()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(1), QByteArray("33:44"));
    EXPECT_EQ(lines.at(0), globalModule().prefMainLocation.toLatin1());

    // A file the user deleted stays deleted.
    ASSERT_TRUE(QFile::remove(windowsFile()));
    // After the file is removed, a move still updates the preference but does not write the file
    // again.
    mini->move(55, 66);
    ASSERT_TRUE(QTest::qWaitFor([] { return globalModule().prefMiniLocation == QStringLiteral("55:66"); }));
    EXPECT_FALSE(QFile::exists(windowsFile()));
}

TEST_F(MiniDiceWindow, ClosedByItsCloseBoxItOpensAfreshAtOnce)
{
    setPresets({preset("Punch", "4")});
    MiniDice *mini = open();
    ASSERT_TRUE(mini);
    QPointer<MiniDice> first(mini);
    mini->close(); // its deletion is still to come
    ASSERT_TRUE(test::bringToFront(main));
    setPresets({preset("Kick", "5"), preset("Punch", "4")});
    // A second window opens while the first still awaits deletion. It is a new object with the new
    // presets, and the first window's later destruction does not clear the page's reference to the
    // second.
    MiniDice *second = open();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->QuickRollList->rowCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_EQ(page->miniDice(), second);
}
