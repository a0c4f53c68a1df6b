// The two dialogs as the page opens them: from the menu commands and the
// clicks that ask for them, as sheets on the main window, and what they do
// to the page once they close.

#include "PhaseTrackerPageFixture.h"

#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"

#include <QComboBox>
#include <QPushButton>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Row 0 of the loaded list is the Heroes header, row 1 is Ace (SPD 12) and row 2 is Bolt (SPD 4).
class DialogWiringTest : public PhaseTrackerPageTest
{
protected:
    void SetUp() override
    {
        PhaseTrackerPageTest::SetUp();
        // The double-click test later advances the manual ticks by 3 between clicks, inside this
        // speed of 15.
        globalModule().prefDoubleClickSpeed = 15;
        load({header(QStringLiteral("Heroes")), character(QStringLiteral("Ace"), 23, 12),
              character(QStringLiteral("Bolt"), 14, 4)});
    }

    static void clickChoice(PTCharacterAction *dialog, int row)
    {
        // Cell rectangles are in the viewport's coordinates, so the click goes to the viewport.
        QTest::mouseClick(dialog->ListBox1->viewport(), Qt::LeftButton, {},
                          dialog->ListBox1->cellRect(row, 0).center());
    }

    // The list shows every cell the engine holds.
    void expectMirror()
    {
        // Each engine row's cells must equal the list's cells for that row, so a dialog that
        // changes the engine also changes the list.
        for (int row = 0; row < pt().Rows.size(); ++row)
            EXPECT_EQ(listCells(row), pt().Rows.at(row).cells()) << row;
    }
};

} // namespace

// Opened from the menu command, the sheet belongs to the main window, is window-modal, and names
// Ace and his phase 12.
TEST_F(DialogWiringTest, ControlsCharacterActionsOpensASheetWhoseOkShowsOnThePage)
{
    clickCharacter(1);
    ASSERT_TRUE(choose("ControlsCharacterAction"));
    PTCharacterAction *dialog = PTCharacterAction::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->StaticText1->text(), QStringLiteral("Ace\nAction For Phase 12"));

    // Choosing entry 15 and pressing PushButton2 closes the sheet. The entry's row number is
    // stored after "::" in Ace's State cell.
    clickChoice(dialog, 15);
    press(dialog->PushButton2);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);
    EXPECT_EQ(characters()->cell(1, TrackerRow::State), QStringLiteral("Abort::15"));
    expectMirror();
    // The choice also shows in the segment list as an Abort on phase 12.
    EXPECT_TRUE(segmentTexts().contains(QStringLiteral("Ace -- Abort: (On Phase 12)")));
}

TEST_F(DialogWiringTest, TheClicksThatAskForCharacterActionsOpenIt)
{
    // Two clicks with the flag set open the dialog for Bolt's row 2, and PushButton1 closes it.
    clickCharacter(2, true);
    clickCharacter(2, true);
    PTCharacterAction *dialog = PTCharacterAction::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->trackerRow(), 2);
    press(dialog->PushButton1);
    EXPECT_EQ(PTCharacterAction::existing(), nullptr);

    // Two clicks on Ace's segment line open the dialog for his tracker row 1, so the segment list
    // maps back to tracker rows.
    const int ace = segmentRowOf(QStringLiteral("Ace"));
    clickSegment(ace);
    clickSegment(ace);
    dialog = PTCharacterAction::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->trackerRow(), 1);
    press(dialog->PushButton1);
    expectMirror();
}

TEST_F(DialogWiringTest, ASavedReminderComesUpThroughThePromptsWhenDue)
{
    clickCharacter(2);
    ASSERT_TRUE(choose("ControlsTimedReminder"));
    PTReminder *dialog = PTReminder::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->StaticText1->text(), QStringLiteral("Timed Reminder For\nBolt"));
    dialog->TimedNotes->setText(QStringLiteral("Bleeds out?"));
    // "Segment" is picked by its text rather than its index, so reordering the menu does not break
    // the test.
    dialog->PopupMenu1->setCurrentIndex(dialog->PopupMenu1->findText(QStringLiteral("Segment")));
    press(dialog->PushButton2);
    EXPECT_EQ(PTReminder::existing(), nullptr);
    ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
    const QString id = globalModule().TIMEDREMINDERS->entries().first().key;
    // After saving, Bolt's Reminders cell holds ':' followed by the new reminder's key.
    EXPECT_EQ(characters()->cell(2, TrackerRow::Reminders), QLatin1Char(':') + id);
    expectMirror();

    // Due at segment 1 of turn 1; the Post 12 message is not wanted here.
    globalModule().prefShowPost12Message = false;
    // The answer is queued before Next, so the prompt raised during Next gets Alternate, which
    // here deletes the reminder.
    scripted().clickButton(Prompts::Button::Alternate);
    press(controls().PhaseTrackerNext);
    ASSERT_FALSE(scripted().requests().isEmpty());
    const Prompts::Request &asked = scripted().requests().last();
    EXPECT_EQ(asked.kind, Prompts::Kind::MessageDialog);
    // The prompt names Bolt, the turn and segment it was set at, and the note.
    EXPECT_EQ(asked.message, QStringLiteral("Message Reminder For Bolt\nSet Turn 0 -- Segment 12\nBleeds out?"));
    EXPECT_EQ(asked.buttons,
              (QStringList{QStringLiteral("Continue With Reminder"), QStringLiteral("Delete Reminder")}));
    // Deleted: gone from the engine and from the list.
    EXPECT_EQ(globalModule().TIMEDREMINDERS->count(), 0);
    EXPECT_EQ(characters()->cell(2, TrackerRow::Reminders), QString());
}

TEST_F(DialogWiringTest, EscapeOnADueReminderKeepsItAsContinueDoes)
{
    // Escape is queued as the answer this time, and it must act as Continue does.
    clickCharacter(2);
    ASSERT_TRUE(choose("ControlsTimedReminder"));
    PTReminder *dialog = PTReminder::existing();
    ASSERT_NE(dialog, nullptr);
    dialog->TimedNotes->setText(QStringLiteral("Bleeds out?"));
    dialog->PopupMenu1->setCurrentIndex(dialog->PopupMenu1->findText(QStringLiteral("Segment")));
    press(dialog->PushButton2);
    ASSERT_EQ(globalModule().TIMEDREMINDERS->count(), 1);
    const QString id = globalModule().TIMEDREMINDERS->entries().first().key;

    globalModule().prefShowPost12Message = false;
    scripted().pressEscape();
    press(controls().PhaseTrackerNext);
    // Only one prompt is raised by this Next.
    ASSERT_EQ(scripted().requests().size(), 1);
    // Kept, and due again in the next segment.
    EXPECT_EQ(globalModule().TIMEDREMINDERS->value(id).section(QLatin1Char(':'), 0, 2), QStringLiteral("Segment:1:2"));
    EXPECT_EQ(characters()->cell(2, TrackerRow::Reminders), QLatin1Char(':') + id);
    expectMirror();

    scripted().clickButton(Prompts::Button::Alternate);
    press(controls().PhaseTrackerNext);
    // The second Next raises a second prompt, and Alternate deletes the reminder from the engine
    // and the list.
    EXPECT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(globalModule().TIMEDREMINDERS->count(), 0);
    EXPECT_EQ(characters()->cell(2, TrackerRow::Reminders), QString());
}

TEST_F(DialogWiringTest, ADoubleClickOpensTheReminderAndTheEngineCanCloseIt)
{
    // The two clicks come 3 ticks apart, within the speed of 15 set in SetUp, so they count as a
    // double click that opens the reminder.
    clickCharacter(1);
    globalModule().ticks.advance(3);
    clickCharacter(1);
    PTReminder *dialog = PTReminder::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->trackerRow(), 1);
    // Closed by the engine before any save, it leaves no reminder and an empty cell.
    page->closeTimedReminder();
    EXPECT_EQ(PTReminder::existing(), nullptr);
    EXPECT_EQ(globalModule().TIMEDREMINDERS->count(), 0);
    EXPECT_EQ(characters()->cell(1, TrackerRow::Reminders), QString());
}
