// The Dice Roller control panel's list and commands: the switch question,
// storing, deleting, moving, closing, Load List and opening a file, each
// checked by what the list file holds afterwards.

#include "DicePanelFixture.h"

#include "dice/DiceRollerPage.h"
#include "dice/MiniDice.h"
#include "panels/DiceLoadList.h"
#include "widgets/ListBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>

using brevicor::DiceControlPanel;
using Button = brevicor::Prompts::Button;

namespace {

// The refusal message shared by the zero-dice tests below.
const char *const ZeroDiceMessage = "You need to roll some dice";

} // namespace

// Editing starts from Punch (row 1), so the new Kick entry goes in directly below it at index 2.
// It is checked, selected and no longer being edited, and the tab-delimited name holder, with tabs
// at both ends, follows the new order.
TEST_F(DicePanelTest, SaveConfigurationAddsANewPresetBelowTheSelectedRowChecked)
{
    openPanel(sampleLines());
    clickRow(1);
    typeName("Kick");
    retype(1, "5");
    clickBox(check(DiceControlPanel::HalfDieCheck));
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Kick", "Claws", "Stealth"}));
    EXPECT_TRUE(list()->cellCheck(2, 0));
    EXPECT_EQ(list()->selectedRow(), 2);
    EXPECT_EQ(panel->QuickRollSelectHolder, 2);
    EXPECT_EQ(list()->editedRow(), -1);
    EXPECT_TRUE(clean());
    EXPECT_EQ(panel->DiceNameHolder, "\tGrond\tPunch\tKick\tClaws\tStealth\t");
    QList<QByteArray> lines = sampleLines();
    // The saved line sits at the same index in the file as the row does in the list.
    lines.insert(2, presetLine("Kick", "5", true, "1\t0\t-1\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8"));
    EXPECT_EQ(fileBytes(), fileOf(lines));
}

// Typing CLAWS while on Punch replaces the existing Claws entry instead of adding one, so the name
// match ignores case and the list keeps four rows.
TEST_F(DicePanelTest, SavingTheNameOfAPresetOverwritesItWithTheEditorsValues)
{
    openPanel(sampleLines());
    clickRow(1);
    typeName("CLAWS");
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "CLAWS", "Stealth"}));
    QList<QByteArray> lines = sampleLines();
    lines[2] = presetLine("CLAWS", "8");
    EXPECT_EQ(fileBytes(), fileOf(lines));
}

// With no row selected, the header is appended at the end. Checking Make Header disables the value
// groups, and the header line still has all seventeen fields.
TEST_F(DicePanelTest, AHeaderIsMadeByTypingItsTitleAndCheckingMakeHeaderLast)
{
    openPanel({presetLine("Punch")});
    typeName("Villains");
    clickBox(check(DiceControlPanel::MakeHeaderCheck));
    for (int g : {0, 1, 2, 5})
        EXPECT_FALSE(group(g)->isEnabled()) << g;
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_TRUE(list()->isHeaderRow(1));
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch"), headerLine("Villains")}));
    const QByteArray header = fileBytes().split('\n').at(1);
    EXPECT_EQ(header.count('\t'), 16);
}

// Turning a preset into a header swaps only the dice column for the "Header" marker; the other
// values stay on the line.
TEST_F(DicePanelTest, APresetTurnedIntoAHeaderKeepsItsValuesBehindTheMarker)
{
    openPanel({presetLine("Punch", "8")});
    clickRow(0);
    clickBox(check(DiceControlPanel::MakeHeaderCheck));
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch", "Header")}));
}

// The first save is refused with a Stop prompt and leaves the file alone. With the half die
// checked, zero dice is accepted and the panel becomes clean.
TEST_F(DicePanelTest, ZeroDiceWithoutTheHalfDieIsRefusedWithItsMessageButWithTheHalfDieSaved)
{
    openPanel({presetLine("Punch")});
    clickRow(0);
    retype(1, "0");
    scripted().clickButton(Button::Action);
    pressButton(DiceControlPanel::SaveButton);
    ASSERT_EQ(scripted().requests().size(), 1);
    const brevicor::Prompts::Request &refusal = scripted().requests().first();
    EXPECT_EQ(refusal.icon, brevicor::Prompts::Icon::Stop);
    EXPECT_EQ(refusal.message, ZeroDiceMessage);
    EXPECT_EQ(refusal.explanation,
              "You need either to have:\n1) The Half Die checked OR \n2) A number greater than '0' for the Dice");
    EXPECT_EQ(refusal.buttons, QStringList{"OK"});
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch")}));

    clickBox(check(DiceControlPanel::HalfDieCheck));
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_TRUE(clean());
    EXPECT_EQ(fileBytes(), fileOf({presetLine("Punch", "0", true,
                                              "1\t0\t-1\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t0\t8")}));
}

namespace {

// The four commands that save an unsaved entry: each stops when the entry
// is refused, and the entry stays in the editor to be mended.
enum class SavingCommand { SaveConfiguration, SwitchRows, LoadList, Close };

// Parameterised by the command that tries to save a zero-dice entry.
class DicePanelZeroDice : public DicePanelTest, public testing::WithParamInterface<SavingCommand>
{
};

} // namespace

TEST_P(DicePanelZeroDice, StopsTheCommandAndKeepsTheEntry)
{
    openPanel(sampleLines());
    // A row already in the Dice Roller's list shows that a stopped command loads nothing: the
    // count must still be one.
    main->diceRollerPage()->controls().QuickRollList->addRow(QStringLiteral("Earlier"));
    clickRow(1);
    retype(1, "0");
    ASSERT_TRUE(unsaved());
    QStringList asked{ZeroDiceMessage};
    // Every command but Save Configuration asks the save question first, so its "Save" answer is
    // queued ahead of the refusal's "OK".
    if (GetParam() != SavingCommand::SaveConfiguration)
        scripted().clickButton(Button::Action); // "Save"
    scripted().clickButton(Button::Action);     // "OK"
    switch (GetParam()) {
    case SavingCommand::SaveConfiguration:
        pressButton(DiceControlPanel::SaveButton);
        break;
    case SavingCommand::SwitchRows:
        clickRow(2);
        asked.prepend("Do you want to save changes to your Character before switching?");
        break;
    case SavingCommand::LoadList:
        pressButton(DiceControlPanel::LoadListButton);
        asked.prepend("Do you want to save changes to your Character List before closing?");
        break;
    case SavingCommand::Close:
        pressButton(DiceControlPanel::CloseButton);
        asked.prepend("Do you want to save changes to your Character List before closing?");
        break;
    }
    // Flushing deferred deletions lets a panel that had closed actually vanish before existing()
    // is checked.
    flushDeletes();
    EXPECT_EQ(scripted().messages(), asked);
    // In every case the panel remains, the zero-dice entry stays in the editor with Punch still
    // selected, and the file is untouched.
    ASSERT_EQ(DiceControlPanel::existing(), panel);
    EXPECT_TRUE(unsaved());
    EXPECT_EQ(nameField()->text(), "Punch");
    EXPECT_EQ(edit(1)->text(), "0");
    EXPECT_EQ(panel->QuickRollSelectHolder, 1);
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_EQ(main->diceRollerPage()->controls().QuickRollList->rowCount(), 1);
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
}

INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelZeroDice,
                         testing::Values(SavingCommand::SaveConfiguration, SavingCommand::SwitchRows,
                                         SavingCommand::LoadList, SavingCommand::Close));

namespace {

// One answer to the switch question and the panel state expected after it.
struct SwitchCase
{
    Button answer;
    QStringList names; // the list afterwards
    int loaded;        // the row in the editor afterwards
    const char *shown; // the name field afterwards
    bool fileRewritten;
};

class DicePanelSwitch : public DicePanelTest, public testing::WithParamInterface<SwitchCase>
{
};

} // namespace

TEST_P(DicePanelSwitch, AnUnsavedEntryIsSavedDroppedOrKept)
{
    const SwitchCase c = GetParam();
    openPanel(sampleLines());
    clickRow(0 + 1);
    typeName("Kick");
    scripted().clickButton(c.answer);
    // Clicking Stealth's include box counts as a row switch, so it raises the question while Kick
    // is unsaved.
    clickRow(3, 0); // the include box of Stealth
    ASSERT_EQ(scripted().requests().size(), 1);
    EXPECT_EQ(scripted().requests().first().buttons, (QStringList{"Save", "Cancel", "Don't Save"}));
    EXPECT_EQ(listNames(), c.names);
    EXPECT_EQ(panel->QuickRollSelectHolder, c.loaded);
    EXPECT_EQ(list()->selectedRow(), c.loaded);
    EXPECT_EQ(nameField()->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(unsaved(), c.answer == Button::Cancel);
    // The include box toggles even when Cancel keeps the editor on the old row.
    EXPECT_TRUE(list()->cellCheck(list()->findName("Stealth"), 0)) << "the toggle stays whatever the answer";
    QList<QByteArray> lines = sampleLines();
    // Saving inserts Kick below Punch, and the rewrite also carries Stealth's toggled include box
    // into its line.
    if (c.fileRewritten) {
        lines.insert(2, presetLine("Kick", "8"));
        lines.last() =
            presetLine("Stealth", "0", true, "1\t0\t-1\ttrue\tfalse\ttrue\ttrue\tfalse\ttrue\ttrue\t0\t0\t1\t13");
    }
    EXPECT_EQ(fileBytes(), fileOf(lines));
}

// Save shifts the clicked Stealth to index 4, Don't Save loads it at index 3, and Cancel keeps
// Kick in the editor on row 1.
INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelSwitch,
                         testing::Values(
                             // Saved below the edited row, so the clicked preset moved down one.
                             SwitchCase{
                                 Button::Action, {"Grond", "Punch", "Kick", "Claws", "Stealth"}, 4, "Stealth", true},
                             SwitchCase{Button::Alternate, {"Grond", "Punch", "Claws", "Stealth"}, 3, "Stealth", false},
                             SwitchCase{Button::Cancel, {"Grond", "Punch", "Claws", "Stealth"}, 1, "Kick", false}));

// Clicking the row being edited still asks. Cancel keeps the changes, and Don't Save reloads the
// row from the list. With the warning off, a switch drops changes silently, the request count
// stays at two and the file is untouched.
TEST_F(DicePanelTest, TheEditedRowItselfAsksAndWarningsOffNeverAsk)
{
    openPanel(sampleLines());
    clickRow(1);
    typeName("Punch");
    clickBox(check(DiceControlPanel::KillingCheck));
    ASSERT_TRUE(unsaved());
    scripted().clickButton(Button::Cancel);
    clickRow(1);
    ASSERT_EQ(scripted().requests().size(), 1) << "the edited row's changes went unasked";
    EXPECT_TRUE(unsaved());
    EXPECT_TRUE(check(DiceControlPanel::KillingCheck)->isChecked());
    scripted().clickButton(Button::Alternate); // "Don't Save"
    clickRow(1);
    EXPECT_TRUE(clean());
    EXPECT_FALSE(check(DiceControlPanel::KillingCheck)->isChecked()) << "the row was loaded again";

    brevicor::globalModule().prefWarnIfChangesMade = false;
    clickBox(check(DiceControlPanel::KillingCheck));
    clickRow(2);
    EXPECT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(nameField()->text(), "Claws");
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
}

// Typing a name with no row selected is already an unsaved entry, so even the first click asks.
TEST_F(DicePanelTest, AnUnsavedNewEntryIsAskedAboutBeforeTheFirstRowIsClicked)
{
    openPanel(sampleLines());
    typeName("Kick");
    scripted().clickButton(Button::Cancel);
    clickRow(0);
    EXPECT_EQ(scripted().messages(), QStringList{"Do you want to save changes to your Character before switching?"});
    EXPECT_EQ(nameField()->text(), "Kick");
}

// Clicking below the last row is a switch to no row. Cancel keeps the entry; Don't Save empties
// and disables the editor and clears both the selection and the edited row.
TEST_F(DicePanelTest, AClickBelowTheLastRowOffersAnUnsavedEntryThenEmptiesAndDisablesTheEditor)
{
    openPanel(sampleLines());
    clickRow(2);
    clickBox(check(DiceControlPanel::KillingCheck));
    ASSERT_TRUE(unsaved());
    const QString name = nameField()->text();
    scripted().clickButton(Button::Cancel);
    clickBelowLastRow();
    EXPECT_EQ(nameField()->text(), name) << "Cancel keeps the entry";
    EXPECT_TRUE(unsaved());

    scripted().clickButton(Button::Alternate); // "Don't Save"
    clickBelowLastRow();
    EXPECT_EQ(scripted().messages(),
              QStringList(2, QStringLiteral("Do you want to save changes to your Character before switching?")));
    EXPECT_EQ(nameField()->text(), "");
    EXPECT_TRUE(clean());
    for (int g : {0, 1, 2, 5})
        EXPECT_FALSE(group(g)->isEnabled()) << g;
    EXPECT_FALSE(button(DiceControlPanel::SaveButton)->isEnabled());
    EXPECT_FALSE(check(DiceControlPanel::MakeHeaderCheck)->isEnabled());
    EXPECT_EQ(list()->selectedRow(), -1);
    EXPECT_EQ(list()->editedRow(), -1);
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
}

// Delete asks whatever the warning preference says. The queued Cancel makes the first press keep
// the row and the file, and the queued Action makes the second press remove Claws, clear the
// editor and drop just that file line.
TEST_F(DicePanelTest, DeleteAsksEvenWithWarningsOffAndRemovesOneLine)
{
    brevicor::globalModule().prefWarnIfChangesMade = false;
    openPanel(sampleLines());
    clickRow(2);
    scripted().clickButton(Button::Cancel).clickButton(Button::Action);
    pressButton(DiceControlPanel::DeleteButton);
    EXPECT_EQ(listNames().size(), 4);
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
    pressButton(DiceControlPanel::DeleteButton);
    EXPECT_EQ(scripted().messages(), (QStringList{"Do you want to delete 'Claws'?", "Do you want to delete 'Claws'?"}));
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Stealth"}));
    EXPECT_EQ(panel->DiceNameHolder, "\tGrond\tPunch\tStealth\t");
    EXPECT_EQ(nameField()->text(), "");
    EXPECT_FALSE(group(0)->isEnabled());
    EXPECT_FALSE(button(DiceControlPanel::SaveButton)->isEnabled());
    EXPECT_TRUE(clean());
    QList<QByteArray> lines = sampleLines();
    lines.removeAt(2);
    EXPECT_EQ(fileBytes(), fileOf(lines));
}

// With nothing selected, an arrow does nothing. Otherwise it swaps the edited row with its
// neighbour, moving the include check with it and following the selection. A move past either end
// is ignored, so the fourth move up from index 3 changes nothing.
TEST_F(DicePanelTest, TheArrowsExchangeTheEditedRowWithItsNeighbourAndRewriteTheFile)
{
    openPanel(sampleLines());
    arrowMove(1);
    EXPECT_EQ(fileBytes(), fileOf(sampleLines())) << "no row selected";
    clickRow(2);
    arrowMove(1);
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Stealth", "Claws"}));
    EXPECT_FALSE(list()->cellCheck(2, 0));
    EXPECT_TRUE(list()->cellCheck(3, 0));
    EXPECT_EQ(list()->selectedRow(), 3);
    EXPECT_EQ(panel->QuickRollSelectHolder, 3);
    QList<QByteArray> lines = sampleLines();
    lines.swapItemsAt(2, 3);
    EXPECT_EQ(fileBytes(), fileOf(lines));

    arrowMove(1); // already last
    EXPECT_EQ(fileBytes(), fileOf(lines));
    arrowMove(0);
    arrowMove(0);
    arrowMove(0);
    arrowMove(0); // already first
    EXPECT_EQ(listNames(), (QStringList{"Claws", "Grond", "Punch", "Stealth"}));
    EXPECT_EQ(nameField()->text(), "Claws") << "a move leaves the editor alone";
    EXPECT_TRUE(clean());
    EXPECT_EQ(fileBytes(), fileOf({lines[3], lines[0], lines[1], lines[2]}));
}

// Toggling include boxes alone leaves nothing unsaved, so Close asks nothing and the file keeps
// its old bytes.
TEST_F(DicePanelTest, IncludeBoxesAloneNeverReachTheFile)
{
    openPanel(sampleLines());
    clickRow(1, 0);
    clickRow(3, 0);
    EXPECT_FALSE(list()->cellCheck(1, 0));
    EXPECT_TRUE(list()->cellCheck(3, 0));
    pressButton(DiceControlPanel::CloseButton);
    flushDeletes();
    EXPECT_EQ(DiceControlPanel::existing(), nullptr);
    EXPECT_TRUE(scripted().requests().isEmpty());
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
}

namespace {

// The three ways a user can close the panel.
enum class CloseBy { Button, CloseBox, EscapeKey };

struct CloseCase
{
    CloseBy by;
    Button answer;
    bool closes;
    bool saved;
};

class DicePanelClose : public DicePanelTest, public testing::WithParamInterface<CloseCase>
{
};

} // namespace

// Kick is typed with no row selected, so saving appends it after Punch. Every way of closing asks
// the same question, and Cancel keeps the panel open.
TEST_P(DicePanelClose, AnUnsavedEntryIsAskedAboutByTheButtonAndTheCloseBoxAlike)
{
    const CloseCase c = GetParam();
    openPanel({presetLine("Punch")});
    typeName("Kick");
    scripted().clickButton(c.answer);
    switch (c.by) {
    case CloseBy::Button:
        pressButton(DiceControlPanel::CloseButton);
        break;
    case CloseBy::CloseBox:
        panel->close();
        break;
    case CloseBy::EscapeKey:
        QTest::keyClick(nameField(), Qt::Key_Escape);
        break;
    }
    flushDeletes();
    EXPECT_EQ(scripted().messages(), QStringList{"Do you want to save changes to your Character List before closing?"});
    EXPECT_EQ(DiceControlPanel::existing() == nullptr, c.closes);
    EXPECT_EQ(fileBytes(), c.saved ? fileOf({presetLine("Punch"), presetLine("Kick")}) : fileOf({presetLine("Punch")}));
    // Closing, saved or not, never fills the Dice Roller's preset list.
    EXPECT_EQ(main->diceRollerPage()->controls().QuickRollList->rowCount(), 0) << "closing loads nothing";
}

// Action means Save, Alternate means Don't Save, and Cancel never closes.
INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelClose,
                         testing::Values(CloseCase{CloseBy::Button, Button::Action, true, true},
                                         CloseCase{CloseBy::Button, Button::Alternate, true, false},
                                         CloseCase{CloseBy::Button, Button::Cancel, false, false},
                                         CloseCase{CloseBy::CloseBox, Button::Action, true, true},
                                         CloseCase{CloseBy::CloseBox, Button::Cancel, false, false},
                                         CloseCase{CloseBy::EscapeKey, Button::Alternate, true, false}));

// Load List first saves the unsaved Kick, appending it because no row is selected. It then
// replaces the Dice Roller's list, dropping the earlier row, leaves out the unchecked Stealth and
// closes the panel.
TEST_F(DicePanelTest, LoadListFillsTheDiceRollersPresetListAndCloses)
{
    openPanel(sampleLines());
    main->diceRollerPage()->controls().QuickRollList->addRow(QStringLiteral("Earlier"));
    typeName("Kick");
    scripted().clickButton(Button::Action);
    pressButton(DiceControlPanel::LoadListButton);
    flushDeletes();
    EXPECT_EQ(DiceControlPanel::existing(), nullptr);
    brevicor::ListBox *presets = main->diceRollerPage()->controls().QuickRollList;
    ASSERT_EQ(presets->rowCount(), 4);
    EXPECT_EQ(presets->cell(0, 0), "Grond");
    EXPECT_EQ(presets->cell(0, 1), "Header");
    // The Grond header shows bold and horizontally centred in the Dice Roller.
    EXPECT_TRUE(presets->cellBold(0, 0));
    EXPECT_EQ(presets->cellAlignment(0, 0) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QStringList claws;
    for (int c = 0; c < 16; ++c)
        claws.append(presets->cell(2, c));
    // The Dice Roller's row keeps all sixteen columns; its fifth column shows as "+1".
    EXPECT_EQ(claws, (QStringList{"Claws", "2", "1", "1", "+1", "false", "true", "true", "true", "true", "false",
                                  "true", "1", "1", "0", "6"}));
    EXPECT_EQ(presets->cell(1, 0), "Punch");
    // Kick was saved (at the end: no row selected) and loaded; Stealth is not checked.
    EXPECT_EQ(presets->cell(3, 0), "Kick");
    QList<QByteArray> lines = sampleLines();
    lines.append(presetLine("Kick"));
    EXPECT_EQ(fileBytes(), fileOf(lines));
}

// Another program rewrote the list in UTF-8 after the panel read it in
// Windows-1252: Load List's "Save" takes the file as it now is, and writes
// the entry into it in the encoding the file was read in last. "Don't Save"
// neither reads nor writes the file: the Dice Roller gets the panel's list.
struct LoadAfterAnotherWriter
{
    Button answer;
    QStringList loaded;
};

class DicePanelLoadAfterAnotherWriter : public DicePanelTest, public testing::WithParamInterface<LoadAfterAnotherWriter>
{
};

TEST_P(DicePanelLoadAfterAnotherWriter, OnlyASaveReadsTheFileAgain)
{
    // Action answers "Save"; the only other case here is "Don't Save".
    const bool saving = GetParam().answer == Button::Action;
    main->DiceControlEncoding = brevicor::TextFile::Encoding::Windows1252;
    openPanel({presetLine("Punch")});
    // "Café" written as UTF-8 bytes by the other program, after the panel read the file.
    const QByteArray rewritten = fileOf({presetLine("Punch"), presetLine("Caf\xC3\xA9")});
    brevicor::test::writeRaw(file, rewritten);
    typeName("Kick");
    scripted().clickButton(GetParam().answer);
    // Saving also brings up a notice about the other program's write, which needs its own queued
    // answer.
    if (saving)
        scripted().clickButton(Button::Action); // the notice
    pressButton(DiceControlPanel::LoadListButton);
    flushDeletes();

    QStringList told{brevicor::DiceLoadList::SaveQuestion.message};
    if (saving)
        told.append(
            QStringLiteral("Another program saved 'Attacks.txt' after the Dice Roller control panel last read it."));
    EXPECT_EQ(scripted().messages(), told);
    brevicor::ListBox *presets = main->diceRollerPage()->controls().QuickRollList;
    QStringList names;
    for (int r = 0; r < presets->rowCount(); ++r)
        names.append(presets->cell(r, 0));
    EXPECT_EQ(names, GetParam().loaded);
    // Kick, stored into the panel's list, and Café, added there, follow the
    // same row: the panel's comes first.
    EXPECT_EQ(fileBytes(), saving ? fileOf({presetLine("Punch"), presetLine("Kick"), presetLine("Caf\xC3\xA9")})
                                  : rewritten);
    // No queued answer is left over, so no prompt was expected that did not appear.
    EXPECT_EQ(scripted().pendingAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(DiceControlPanel, DicePanelLoadAfterAnotherWriter,
                         testing::Values(LoadAfterAnotherWriter{Button::Action, {"Punch", "Kick", "Caf\u00e9"}},
                                         LoadAfterAnotherWriter{Button::Alternate, {"Punch"}}));

// Nothing is unsaved, so Load List asks nothing. The unchecked Stealth is dropped, each title but
// the first row gets a spacer, and titles show bold.
TEST_F(DicePanelTest, LoadListPutsASpacerBeforeEveryTitleButTheFirstRow)
{
    openPanel({presetLine("Punch"), headerLine("Skills"), presetLine("Stealth", "3", false), headerLine("Other")});
    pressButton(DiceControlPanel::LoadListButton);
    EXPECT_TRUE(scripted().requests().isEmpty());
    brevicor::ListBox *presets = main->diceRollerPage()->controls().QuickRollList;
    QStringList names;
    for (int r = 0; r < presets->rowCount(); ++r)
        names.append(presets->cell(r, 0));
    EXPECT_EQ(names, (QStringList{"Punch", "", "Skills", "", "Other"}));
    EXPECT_FALSE(presets->cellBold(0, 0));
    EXPECT_TRUE(presets->cellBold(4, 0));
}

// A tracker-format file is refused with a notice and no panel opens. The next open records its
// dialog as the third request, after the refused dialog and its notice. Opening Other.txt over a
// panel with an unsaved Kick, answered Don't Save, reloads the panel and leaves the first file
// alone.
TEST_F(DicePanelTest, FileOpenControlPanelOpensAListAndReloadsAnOpenPanel)
{
    brevicor::test::writeRaw(file, fileOf(sampleLines()));
    const QString other = folder->path(QStringLiteral("Other.txt"));
    brevicor::test::writeRaw(other, fileOf({presetLine("Bite")}));
    const QString tracker = folder->path(QStringLiteral("Tracker.txt"));
    brevicor::test::writeRaw(tracker, "true\tAjax\t23\t5\t30\t40\t12\t8\t\n");
    main->setPage(brevicor::Main::PageDiceRoller);

    scripted().choosePath(tracker).acceptMessageBox();
    main->OpenDiceControl();
    EXPECT_EQ(scripted().messages().last(), "Tracker.txt is not a Dice Roller formatted file");
    EXPECT_EQ(DiceControlPanel::existing(), nullptr);

    scripted().choosePath(file);
    main->OpenDiceControl();
    const brevicor::Prompts::Request &dialog = scripted().requests().at(2);
    EXPECT_EQ(dialog.kind, brevicor::Prompts::Kind::OpenFile);
    EXPECT_EQ(dialog.title, "Open Dice Roller Control Panel File");
    EXPECT_EQ(dialog.filter, "text/plain");
    EXPECT_EQ(dialog.folder, main->Files.SaveFileLocation(brevicor::FileKindDiceRollerControl));
    EXPECT_EQ(dialog.name, "Dice Roller Control Panel");
    panel = DiceControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(listNames(), (QStringList{"Grond", "Punch", "Claws", "Stealth"}));
    EXPECT_EQ(main->DiceControlFilePath, file);

    ASSERT_TRUE(brevicor::test::bringToFront(panel));
    typeName("Kick");
    scripted().choosePath(other).clickButton(Button::Alternate);
    main->OpenDiceControl();
    flushDeletes();
    panel = DiceControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(listNames(), QStringList{"Bite"});
    EXPECT_EQ(panel->filePath(), other);
    EXPECT_TRUE(clean());
    EXPECT_EQ(fileBytes(), fileOf(sampleLines()));
}

TEST_F(DicePanelTest, AListThatCannotBeWrittenIsReportedAndKeptInThePanel)
{
    openPanel({presetLine("Punch")});
    QFile::remove(file);
    // A folder at the file's path makes the write fail.
    QDir().mkpath(file); // a folder where the file should be
    typeName("Kick");
    scripted().acceptMessageBox();
    pressButton(DiceControlPanel::SaveButton);
    EXPECT_EQ(scripted().messages(), QStringList{"Unable to save the file Attacks.txt."});
    // The failed write keeps the stored entry in the panel's list.
    EXPECT_EQ(listNames(), (QStringList{"Punch", "Kick"}));
}

// Load List leaves the mini dice window closed if it was closed and refreshes it if open. The
// sample list gives three rows there, and the second list gives Bite, a spacer and Skills.
TEST_F(DicePanelTest, LoadListRefreshesAnOpenMiniDiceWindowAndOpensNone)
{
    openPanel(sampleLines());
    pressButton(DiceControlPanel::LoadListButton);
    EXPECT_EQ(main->diceRollerPage()->miniDice(), nullptr);

    main->toggleMiniDiceWindow();
    brevicor::MiniDice *mini = main->diceRollerPage()->miniDice();
    ASSERT_NE(mini, nullptr);
    ASSERT_EQ(mini->QuickRollList->rowCount(), 3);
    openPanel({presetLine("Bite"), headerLine("Skills")});
    pressButton(DiceControlPanel::LoadListButton);
    ASSERT_EQ(mini->QuickRollList->rowCount(), 3);
    EXPECT_EQ(mini->QuickRollList->cell(0, 0), "Bite");
    EXPECT_EQ(mini->QuickRollList->cell(1, 0), "");
    EXPECT_EQ(mini->QuickRollList->cell(2, 0), "Skills");
}

// A panel whose main window is gone hands its list to no one: Load List must
// not start a second main window of its own to take it.
TEST_F(DicePanelTest, LoadListWithNoMainWindowStartsNone)
{
    // The main window is destroyed first, so the panel is shown straight from the lines with no
    // main window behind it.
    brevicor::Main::destroyInstance();
    main = nullptr;
    const QList<QByteArray> lines = sampleLines();
    brevicor::test::writeRaw(file, fileOf(lines));
    QStringList holder;
    for (const QByteArray &line : lines)
        holder.append(QString::fromUtf8(line));
    DiceControlPanel::showWindow(holder, file);
    panel = DiceControlPanel::existing();
    ASSERT_NE(panel, nullptr);
    pressButton(DiceControlPanel::LoadListButton);
    flushDeletes();
    EXPECT_EQ(DiceControlPanel::existing(), nullptr);
    EXPECT_EQ(brevicor::Main::existing(), nullptr);
    // No top-level window is a main window afterwards, so Load List did not create one.
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<brevicor::Main *>(window), nullptr);
}
