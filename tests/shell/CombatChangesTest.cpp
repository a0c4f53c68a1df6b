// Every way the combat changes counts as unsaved work, whatever the
// character list has selected: the quit then offers the combat for saving.

#include "CommandsFixture.h"

#include "core/Prompts.h"
#include "panels/PTLoadList.h"
#include "panels/PanelListRow.h"
#include "phasepage/CharacterActionChoices.h"
#include "phasepage/PTCharacterAction.h"
#include "phasepage/PTReminder.h"

#include <QPushButton>

#include <functional>

using namespace brevicor;

namespace {

// The exact wording the quit shows for the combat record. The table test looks for it only among
// messages asked after the change, so the wording here must match the program's prompt character
// for character.
const QString combatQuestion = QStringLiteral("Do you want to save your Phase Tracker Combat Record?");

// What the character list holds when the change comes.
enum class Selection { Nothing, ACharacter, RightAfterASave };

// One way of changing the combat. prepare runs before the unsaved flag is cleared, so nothing it
// does counts. change runs after the flag is cleared and the message count is taken, and it alone
// is expected to set the flag.
struct ChangeCase
{
    // Joined with the selection's name to make the gtest name, so it must be unique and made only
    // of letters, digits and underscores.
    const char *name;
    // When true, combinations() leaves this case out with Selection::Nothing.
    bool needsSelection; // the command works on the selected character
    // Puts the combat where the change can happen; not yet counted.
    std::function<void(CommandsTest &)> prepare;
    // Scripts its own prompt answers before the command it runs, because each scripted answer is
    // queued ahead of the prompt it answers.
    std::function<void(CommandsTest &)> change;
};

// One parameter of the table: a change together with what the character list holds when it comes.
struct Combination
{
    ChangeCase change;
    Selection selection;
};

// The free functions in changeCases have no fixture at hand, so they reach the installed scripted
// prompts through this.
test::ScriptedPrompts &prompts()
{
    return test::ScriptedPrompts::installed();
}

// The phase engine held by the global module. Several cases change its rows and clock directly
// rather than through the page.
Phases &engine()
{
    return *CommandsTest::globalModule().PT;
}

PhaseTrackerPage &page(CommandsTest &t)
{
    return *t.window()->phaseTrackerPage();
}

// Calls the same handler as a mouse-up on the next-segment arrow, which steps the clock forward
// one segment.
void nextArrow(CommandsTest &t)
{
    page(t).PhaseTrackerNext_MouseUp();
}

// The row of the segment list that shows this text.
int segmentListRow(CommandsTest &t, const QString &text)
{
    // Looks for the text in the first column of the segment list, matching exactly. Returns -1
    // when no row shows it.
    ListBox *list = page(t).controls().PTPhases;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cell(row, 0) == text)
            return row;
    return -1;
}

void rightClickSegmentList(CommandsTest &t, const QString &text)
{
    // A click is built by hand with contextual set, which is how the handler is told it got a
    // right click.
    ListBox::Click click;
    click.row = segmentListRow(t, text);
    click.column = 0;
    click.contextual = true;
    // Checked before the handler runs, so a missing row fails with its text instead of handing row
    // -1 to the page. The ASSERT only leaves this function, and the test then fails on the unsaved
    // flag.
    ASSERT_GE(click.row, 0) << text.toStdString();
    page(t).PTPhases_CellClick(click);
}

void hurtGranite(CommandsTest &)
{
    // Row 0 is Granite, the first name setCharacters gets in the table test. The row is copied,
    // its Stun cell is set, and the whole list is handed back through replaceRows, which is how
    // this file gives the engine new rows.
    TrackerRow hurt = engine().Rows.at(0);
    hurt.setCell(TrackerRow::Stun, QStringLiteral("20:5"));
    QList<TrackerRow> rows = engine().Rows;
    rows[0] = hurt;
    engine().replaceRows(rows, {0, 1});
}

// A reminder for Granite due in segment 8, the clock at segment 7.
void reminderDueNext(CommandsTest &)
{
    // The reminder is saved on row 0 with a Phase frequency. With the clock put at segment 7 and
    // WhoGoes rerun, the next Roll reaches it, and its prompt is answered inside the change.
    TimedReminderEntry entry;
    entry.frequency = QStringLiteral("Phase");
    entry.reason = QStringLiteral("Check the wall");
    engine().saveTimedReminder(0, entry);
    engine().setClock({7, 1});
    engine().WhoGoes();
}

// A Load List row for a named character. Every other value is the same fixed set, so two rows
// differ only by name.
PanelListRow panelRow(const QString &name)
{
    return PanelListRow(true, {name, QStringLiteral("13"), QStringLiteral("3"), QStringLiteral("20"),
                               QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("4"), QString()});
}

// The index of the first character-action choice whose text contains the given text, or -1 if none
// does.
int choiceRow(const QString &text)
{
    for (int row = 0; row < CharacterActionChoices::rowCount(); ++row)
        if (CharacterActionChoices::text(row).contains(text))
            return row;
    return -1;
}

// Thirteen changes. The five with needsSelection set act on the selected character, so each of
// those runs only with a character selected.
const ChangeCase changeCases[] = {
    {"SegmentStep", false, [](CommandsTest &) {}, nextArrow},
    {"Post12Recovery", false,
     [](CommandsTest &t) {
         // Hurt first and then put at segment 12, so the next arrow crosses segment 12 with a hurt
         // character. The test turns off the Post 12 message, so no prompt comes.
         hurtGranite(t);
         engine().setClock({12, 1});
         engine().WhoGoes();
     },
     nextArrow},
    {"ReminderContinued", false, reminderDueNext,
     [](CommandsTest &) {
         // Answers the reminder that this Roll reaches, keeping the reminder.
         prompts().clickButton(Prompts::Button::Action);
         ASSERT_TRUE(CommandsTest::choose("ControlsRoll"));
     }},
    {"ReminderDeleted", false, reminderDueNext,
     [](CommandsTest &) {
         prompts().clickButton(Prompts::Button::Alternate); // Delete Reminder
         ASSERT_TRUE(CommandsTest::choose("ControlsRoll"));
     }},
    {"ResetAll", false, [](CommandsTest &) {},
     [](CommandsTest &) {
         // Answers the confirmation that Reset All asks before acting.
         prompts().clickButton(Prompts::Button::Action);
         ASSERT_TRUE(CommandsTest::choose("ControlsResetAll"));
     }},
    {"LoadList", false, [](CommandsTest &) {},
     [](CommandsTest &t) {
         prompts().clickButton(Prompts::Button::Alternate); // overwrite
         PTLoadList::Panel panel;
         // The list file named for the load. The rows come from the lambda below rather than from
         // that file.
         panel.filePath = t.savedPath(QStringLiteral("Heroes.txt"));
         panel.rows = [] { return QList<PanelListRow>{panelRow(QStringLiteral("Granite")),
                                                      panelRow(QStringLiteral("Cinder"))}; };
         ASSERT_TRUE(PTLoadList::run(engine(), panel));
         // run changes only the engine, so the page is told to show the engine's rows again.
         page(t).showEngineRows();
     }},
    {"ResetCharacter", true, hurtGranite,
     [](CommandsTest &) {
         // Answers the confirmation that resetting the selected character asks for. hurtGranite
         // has changed that character first.
         prompts().clickButton(Prompts::Button::Action);
         ASSERT_TRUE(CommandsTest::choose("ControlsReset"));
     }},
    {"CharacterActionsOK", true, [](CommandsTest &) {},
     [](CommandsTest &) {
         ASSERT_TRUE(CommandsTest::choose("ControlsCharacterAction"));
         PTCharacterAction *dialog = PTCharacterAction::existing();
         ASSERT_NE(dialog, nullptr);
         // The choice is found by its text, so the test still works if the order of choices
         // changes.
         dialog->ListBox1->setSelectedRow(choiceRow(QStringLiteral("Full Phase")));
         dialog->PushButton2->click();
     }},
    {"TimedReminderSave", true, [](CommandsTest &) {},
     [](CommandsTest &) {
         ASSERT_TRUE(CommandsTest::choose("ControlsTimedReminder"));
         PTReminder *dialog = PTReminder::existing();
         ASSERT_NE(dialog, nullptr);
         // Text is set in the dialog's notes before PushButton2 is clicked.
         dialog->TimedNotes->setText(QStringLiteral("Watch the door"));
         dialog->PushButton2->click();
     }},
    {"SegmentListMarkMoved", false, [](CommandsTest &) {},
     [](CommandsTest &t) { rightClickSegmentList(t, QStringLiteral("Granite")); }},
    {"SegmentListClearMoved", false,
     [](CommandsTest &) {
         // Marked moved, with WhoGoes rerun, the segment list now shows the "Already Moved" text
         // that the right click looks for.
         engine().markMoved(0);
         engine().WhoGoes();
     },
     [](CommandsTest &t) { rightClickSegmentList(t, QStringLiteral("Granite -- Already Moved")); }},
    {"StatEdit", true, [](CommandsTest &) {},
     [](CommandsTest &t) {
         // The mouse-up on static field 3 opens edit field 3, the same field the last test of this
         // file checks for visibility. The typed value counts only once commitEditing runs.
         page(t).PTStaticField_MouseUp(3);
         page(t).controls().PTEditField[3]->setText(QStringLiteral("12"));
         page(t).commitEditing();
     }},
    {"NotesEdit", true, [](CommandsTest &) {},
     [](CommandsTest &t) {
         // The lost-focus handler stands in for leaving the field, which is when a notes edit is
         // taken.
         page(t).controls().PTNotesField->setText(QStringLiteral("Limps"));
         page(t).PTNotesField_LostFocus();
     }},
};

// The cross product of changes and selections, minus Nothing for cases that need a selection: 13 ×
// 3 − 5 = 34 combinations.
QList<Combination> combinations()
{
    QList<Combination> out;
    for (const ChangeCase &c : changeCases)
        for (Selection s : {Selection::Nothing, Selection::ACharacter, Selection::RightAfterASave})
            if (!(c.needsSelection && s == Selection::Nothing))
                out.append({c, s});
    return out;
}

const char *selectionName(Selection s)
{
    switch (s) {
    case Selection::Nothing:
        return "NothingSelected";
    case Selection::ACharacter:
        return "ACharacterSelected";
    case Selection::RightAfterASave:
        return "RightAfterASave";
    }
    // Reached only for a value outside the enum. It keeps the function from ending without a
    // return.
    return "";
}

// gtest calls this to print a parameter in failure output, so a failing combination shows as, for
// example, "StatEdit with ACharacterSelected".
void PrintTo(const Combination &c, std::ostream *out)
{
    *out << c.change.name << " with " << selectionName(c.selection);
}

class CombatChangeTable : public CommandsTest, public testing::WithParamInterface<Combination>
{
};

TEST_P(CombatChangeTable, TheQuitOffersTheChangedCombat)
{
    const Combination &c = GetParam();
    // With the warning on, the quit asks about unsaved files at all. Without it, the question
    // would never appear to be found.
    globalModule().prefWarnIfChangesMade = true;
    globalModule().prefShowPost12Message = false;
    globalModule().prefShowOnlyActionPhases = false;
    showPage(Main::PagePhaseTracker);
    // SPD 3: both act in segments 4, 8 and 12.
    setCharacters({QStringLiteral("Granite"), QStringLiteral("Slag")});
    // Segment 4 of turn 1, where both characters act, so there is a current character and a
    // non-empty segment list.
    engine().setClock({4, 1});
    engine().WhoGoes();
    // Prepared before the flag is cleared, so any change that prepare makes is not what the test
    // measures.
    c.change.prepare(*this);

    // Both branches clear the flag after selecting, so selecting a character is never what marks
    // the combat as changed.
    if (c.selection == Selection::Nothing) {
        selectCharacter(-1);
        main->Files.Changed(FileKindCombatSave) = false;
    } else {
        selectCharacter(0);
        main->Files.Changed(FileKindCombatSave) = false;
    }
    // The flag is set so that Save has work to do. The save must clear it while the selection
    // stays on row 0, the state the change then starts from.
    if (c.selection == Selection::RightAfterASave) {
        main->Files.Changed(FileKindCombatSave) = true;
        scripted().choosePath(savedPath(QStringLiteral("combat.txt")));
        ASSERT_TRUE(choose("FileSave"));
        ASSERT_FALSE(main->Files.Changed(FileKindCombatSave));
        ASSERT_EQ(main->phaseTrackerPage()->selectedRow(), 0);
    }
    // Only messages after this count are searched, so a question asked during prepare or the save
    // cannot make the test pass.
    const qsizetype asked = scripted().messages().size();

    c.change.change(*this);

    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));
    // Don't Save keeps the quit from writing the combat to a file. The question has still been
    // asked and recorded.
    scripted().clickButton(Prompts::Button::Alternate); // Don't Save
    main->QuitBrevicor();
    EXPECT_TRUE(scripted().messages().mid(asked).contains(combatQuestion))
        << scripted().messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, CombatChangeTable, testing::ValuesIn(combinations()),
                         [](const testing::TestParamInfo<Combination> &info) {
                             // For example, "ResetCharacter_RightAfterASave".
                             return std::string(info.param.change.name) + "_" + selectionName(info.param.selection);
                         });

// Both saving and opening a combat leave the flag clear, so the quit that follows asks nothing
// about it.
TEST_F(CommandsTest, ALoadedOrSavedCombatIsNotOfferedAgain)
{
    globalModule().prefWarnIfChangesMade = true;
    showPage(Main::PagePhaseTracker);
    setCharacters({QStringLiteral("Granite")});
    engine().setClock({4, 1});
    engine().WhoGoes();
    main->Files.Changed(FileKindCombatSave) = true;
    const QString path = savedPath(QStringLiteral("combat.txt"));
    scripted().choosePath(path);
    ASSERT_TRUE(choose("FileSave"));
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));

    scripted().choosePath(path);
    ASSERT_TRUE(choose("FileOpenCombat"));
    EXPECT_FALSE(main->Files.Changed(FileKindCombatSave));
    main->QuitBrevicor();
    EXPECT_FALSE(scripted().messages().contains(combatQuestion));
}

// A combat saved right after a Load List holds no OCV and DCV, loaded back.
class ShownCharacterTest : public CommandsTest
{
protected:
    // Saves a two-character combat and opens it again. The loaded rows have no OCV, and the flag
    // is clear before each test starts.
    void SetUp() override
    {
        CommandsTest::SetUp();
        globalModule().prefWarnIfChangesMade = true;
        showPage(Main::PagePhaseTracker);
        setCharacters({QStringLiteral("Granite"), QStringLiteral("Slag")});
        main->Files.Changed(FileKindCombatSave) = true;
        // The path holds spaces, so the save and the open are tried with such a name.
        scripted().choosePath(record());
        ASSERT_TRUE(choose("FileSave"));
        loadRecord();
        ASSERT_TRUE(engine().Rows.at(0).cell(TrackerRow::Ocv).isEmpty());
        ASSERT_FALSE(main->Files.Changed(FileKindCombatSave));
    }
    void loadRecord()
    {
        scripted().choosePath(record());
        ASSERT_TRUE(choose("FileOpenCombat"));
    }
    // A real mouse click on the list, rather than a call to the selection setter, so whatever the
    // click handler does happens as it would for a user.
    void clickCharacter(int row)
    {
        ListBox *list = page(*this).controls().PTList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(row, 0).center());
        ASSERT_EQ(page(*this).selectedRow(), row);
    }

    QString record() const { return savedPath(QStringLiteral("After Load List.txt")); }
};

} // namespace

// An edit still makes the combat unsaved, and showing another character
// after it keeps it so.
TEST_F(ShownCharacterTest, AnEditStillCountsAndShowingACharacterKeepsIt)
{
    // Editing stat field 3 of row 0 is what marks the combat as changed here.
    clickCharacter(0);
    page(*this).PTStaticField_MouseUp(3);
    page(*this).controls().PTEditField[3]->setText(QStringLiteral("12"));
    page(*this).commitEditing();
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));

    // Showing row 1 fills its OCV cell, yet the flag set by the edit stays set rather than being
    // cleared by the load-and-show path.
    clickCharacter(1);
    EXPECT_EQ(engine().Rows.at(1).cell(TrackerRow::Ocv), QStringLiteral("4:4"));
    EXPECT_TRUE(main->Files.Changed(FileKindCombatSave));
    scripted().clickButton(Prompts::Button::Alternate); // Don't Save
    main->QuitBrevicor();
    EXPECT_TRUE(scripted().messages().contains(combatQuestion));
}

// A menu command runs on what the user typed into an open stat field, as
// Save does, not on the value the field opened with.
TEST_F(CommandsTest, MenuCommandsCommitTheOpenStatFieldFirst)
{
    // The whole setup is repeated in each pass, so every command starts from the same held,
    // open-field state.
    const char *commands[] = {"ControlsCharacterAction", "ControlsTimedReminder", "ViewMenu"};
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        globalModule().prefAutomaticKnockout = true;
        showPage(Main::PagePhaseTracker);
        setCharacters({QStringLiteral("Doctor Meridian")});
        engine().setClock({4, 1});
        // The character is put on Hold for a Full Phase, so the character-action dialog has a
        // status to show.
        engine().applyCharacterAction(0, QStringLiteral("Hold: Full Phase"), choiceRow(QStringLiteral("Full Phase")));
        selectCharacter(0);
        PhaseTrackerPage &tracker = *main->phaseTrackerPage();
        tracker.PTStaticField_MouseUp(3);
        ASSERT_TRUE(tracker.controls().PTEditField[3]->isVisible());
        // Typed but not committed, so only the command itself can commit it.
        tracker.controls().PTEditField[3]->setText(QStringLiteral("-5"));

        ASSERT_TRUE(choose(command));

        // The -5 has reached the row, and with prefAutomaticKnockout on it knocks the character
        // out. This shows the commit ran before the command acted.
        EXPECT_EQ(engine().Rows.at(0).currentText(TrackerRow::Stun), QStringLiteral("-5"));
        EXPECT_EQ(engine().Rows.at(0).state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));
        EXPECT_FALSE(tracker.controls().PTEditField[3]->isVisible());
        // Dialogs the command opened are closed, so the next pass does not find an old one through
        // existing().
        if (PTCharacterAction *dialog = PTCharacterAction::existing()) {
            EXPECT_EQ(dialog->OldStatus->text(), QStringLiteral("Knocked Out: Recover Every Phase"));
            dialog->PushButton1->click();
        }
        if (PTReminder::existing())
            PTReminder::closeOpen();
    }
}
