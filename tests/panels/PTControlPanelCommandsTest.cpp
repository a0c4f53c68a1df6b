#include "PTControlPanelFixture.h"

#include "panels/PTLoadList.h"

using namespace brevicor;
using test::character;
using test::headerRow;
using test::trackerLines;

namespace {

const QString closeQuestion = QStringLiteral("Do you want to save changes to your Character List before closing?");

QStringList trackerNames()
{
    QStringList out;
    for (const TrackerRow &row : globalModule().PT->Rows)
        out.append(row.name());
    return out;
}

} // namespace

// Delete ----------------------------------------------------------------------

TEST_F(PTControlPanelTest, DeleteAsksThenRemovesTheRowAndRewritesTheFile)
{
    open(heroesFile);
    clickRow(2);
    scripted().clickButton(Button::Cancel);
    press(Panel::DeleteButton);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
    EXPECT_EQ(file(), heroesFile);

    expectOneQuestion(QStringLiteral("Do you want to delete 'Brute'?"), QStringLiteral("You cannot undo this action."),
                      {QStringLiteral("Delete"), QStringLiteral("Cancel")});
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);

    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Cinder"}));
    EXPECT_EQ(file(), "true\tHeroes\tHeader\t\t\t\t\t\t\n"
                      "true\tAjax\t23\t5\t30\t40\t12\t8\tStrong<<<EndOfLine>>>Brave\n"
                      "true\tCinder\t18\t4\t25\t35\t10\t6\tFire\n");
    EXPECT_EQ(name()->text(), QString());
    EXPECT_FALSE(button(Panel::DeleteButton)->isEnabled());
    EXPECT_FALSE(button(Panel::SaveButton)->isEnabled());
    EXPECT_EQ(panel->PTNameHolder, QStringLiteral("\tHeroes\tAjax\tCinder\t"));
}

TEST_F(PTControlPanelTest, DeletingTheLastRowLeavesAnEmptyFile)
{
    open("true\tAjax\t23\t5\t30\t40\t12\t8\t\n");
    clickRow(0);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(file(), QByteArray());
}

TEST_F(PTControlPanelTest, DeleteOfANameNoRowHasRemovesAndWritesNothing)
{
    open(heroesFile);
    clickRow(1);
    typeName(QStringLiteral("Nobody"));
    // Delete is off for a new name; the command itself still finds nothing.
    scripted().clickButton(Button::Action);
    panel->PTControlButton_Action(Panel::DeleteButton);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
    EXPECT_EQ(file(), heroesFile);
}

TEST_F(PTControlPanelTest, DeleteTakesTheCharacterOutOfTheTrackerAndRefreshesTheSegments)
{
    pt().replaceRows(
        {headerRow("Heroes"), character("ajax", 23, 5), character("Brute", 14, 3), character("Cinder", 18, 4)});
    modifiers().insert(QStringLiteral("ajaxTurn:1Phase:3"), QStringLiteral("Moved:"));
    pt().KeyHolder.append(QStringLiteral("ajaxTurn:1Phase:3"));
    modifiers().insert(QStringLiteral("CinderTurn:1Phase:3"), QStringLiteral("Moved:"));
    pt().KeyHolder.append(QStringLiteral("CinderTurn:1Phase:3"));
    pt().MinuteRecovery = {1, 3};
    const int refreshes = host.listUpdates;

    open(heroesFile);
    clickRow(1);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);

    EXPECT_EQ(trackerNames(), (QStringList{"Heroes", "Brute", "Cinder"}));
    EXPECT_EQ(pt().MinuteRecovery, QList<int>{2});
    // The events are the name's: the Phase Tracker is told nothing else.
    EXPECT_EQ(modifierLines(), (QStringList{"ajaxTurn:1Phase:3=Moved:", "CinderTurn:1Phase:3=Moved:"}));
    EXPECT_EQ(pt().KeyHolder, (QStringList{"ajaxTurn:1Phase:3", "CinderTurn:1Phase:3"}));
    EXPECT_GT(host.listUpdates, refreshes);
    for (const SegmentListRow &row : pt().SegmentList)
        EXPECT_FALSE(row.text.contains(QStringLiteral("ajax"), Qt::CaseInsensitive));

    // A title goes from the tracker with the panel's title row.
    clickRow(0);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(trackerNames(), (QStringList{"Brute", "Cinder"}));
}

namespace {

// `Thug(DEX 20), Ajax, Thug(DEX 18)`, or the Thugs alike, loaded into an
// empty tracker, the first Thug unticked at the load and ticked since or
// not; the tracker's last Thug (the second) hurt; then the panel row of the
// case deleted, after the second Thug moved up or not.
struct DeleteNamesakeCase
{
    const char *what;
    bool alike;
    bool movedUp;
    int row;
    QStringList tracker; // name, DEX and BODY
    bool firstUntickedAtLoad = false;
};

class DeleteNamesake : public PTControlPanelTest, public testing::WithParamInterface<DeleteNamesakeCase>
{
};

} // namespace

TEST_P(DeleteNamesake, TakesTheRowLoadListMadeFromThePanelRowOutOfTheTracker)
{
    const DeleteNamesakeCase &c = GetParam();
    const QByteArray bytes = QByteArray(c.firstUntickedAtLoad ? "false" : "true") +
                             "\tThug\t20\t5\t30\t40\t12\t8\t\n"
                             "true\tAjax\t23\t5\t30\t40\t12\t8\t\n"
                             "true\tThug\t" +
                             (c.alike ? "20\t5" : "18\t4") + "\t30\t40\t12\t8\t\n";
    open(bytes);
    press(Panel::LoadListButton);
    QStringList loaded{"Thug 20:20", "Ajax 23:23", c.alike ? "Thug 20:20" : "Thug 18:18"};
    if (c.firstUntickedAtLoad)
        loaded.removeFirst();
    ASSERT_EQ(trackerLines(pt().Rows), loaded);
    pt().commitStatEdit(int(loaded.size()) - 1, TrackerRow::Body, "4");
    modifiers().insert(QStringLiteral("ThugTurn:1Phase:3"), QStringLiteral("Moved:"));
    pt().KeyHolder.append(QStringLiteral("ThugTurn:1Phase:3"));
    flushDeletes();

    open(bytes);
    if (c.firstUntickedAtLoad)
        clickRow(0, 0);
    clickRow(2);
    if (c.movedUp)
        arrow(0);
    clickRow(c.row);
    const int refreshes = host.listUpdates;
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);

    EXPECT_EQ(trackerLines(pt().Rows, {TrackerRow::Dex, TrackerRow::Body}), c.tracker);
    EXPECT_EQ(modifierLines(), QStringList{"ThugTurn:1Phase:3=Moved:"});
    // The Phase Tracker is refreshed where a row left it.
    EXPECT_EQ(host.listUpdates > refreshes, c.tracker.size() < loaded.size());
}

INSTANTIATE_TEST_SUITE_P(
    PTControlPanel, DeleteNamesake,
    testing::Values(
        DeleteNamesakeCase{"SecondOfOwnValues", false, false, 2, {"Thug 20:20 12:12", "Ajax 23:23 12:12"}},
        DeleteNamesakeCase{"FirstOfOwnValues", false, false, 0, {"Ajax 23:23 12:12", "Thug 18:18 12:4"}},
        DeleteNamesakeCase{"SecondOfAlike", true, false, 2, {"Thug 20:20 12:12", "Ajax 23:23 12:12"}},
        DeleteNamesakeCase{"FirstOfAlike", true, false, 0, {"Ajax 23:23 12:12", "Thug 20:20 12:4"}},
        DeleteNamesakeCase{"SecondOfOwnValuesMovedUp", false, true, 1, {"Thug 20:20 12:12", "Ajax 23:23 12:12"}},
        DeleteNamesakeCase{"SecondOfAlikeMovedUp", true, true, 1, {"Thug 20:20 12:12", "Ajax 23:23 12:12"}},
        // The first Thug ticked since the load has no row in the
        // fight: the second keeps its own, hurt.
        DeleteNamesakeCase{
            "FirstOfAlikeTickedSinceTheLoad", true, false, 0, {"Ajax 23:23 12:12", "Thug 20:20 12:4"}, true},
        DeleteNamesakeCase{"SecondOfAlikeWithTheFirstTickedSince", true, false, 2, {"Ajax 23:23 12:12"}, true},
        DeleteNamesakeCase{"SecondMovedUpWithTheFirstTickedSince", true, true, 1, {"Ajax 23:23 12:12"}, true}),
    [](const testing::TestParamInfo<DeleteNamesakeCase> &info) { return std::string(info.param.what); });

// The panel follows the rows it loaded through a move and closing: the hurt
// second Thug, moved above the first and deleted after the panel opened
// again, takes its own row out of the fight.
TEST_F(PTControlPanelTest, DeleteFindsTheLoadedRowMovedBeforeThePanelClosed)
{
    const QByteArray bytes = "true\tThug\t20\t5\t30\t40\t12\t8\t\n"
                             "true\tAjax\t23\t5\t30\t40\t12\t8\t\n"
                             "true\tThug\t20\t5\t30\t40\t12\t8\t\n";
    open(bytes);
    press(Panel::LoadListButton);
    pt().commitStatEdit(2, TrackerRow::Body, "4");
    flushDeletes();

    open(bytes);
    clickRow(2);
    arrow(0);
    arrow(0);
    press(Panel::CancelButton);
    ASSERT_EQ(Panel::existing(), nullptr);
    flushDeletes();

    open(file());
    clickRow(0);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(trackerLines(pt().Rows, {TrackerRow::Dex, TrackerRow::Body}),
              (QStringList{"Thug 20:20 12:12", "Ajax 23:23 12:12"}));
}

// Two Thugs loaded, the panel closed, and the first deleted by another
// program: the panel opened again finds the rows it loaded by what they
// hold, so Delete of the Thug left takes out its own row, not the first's.
TEST_F(PTControlPanelTest, DeleteFindsTheLoadedRowAfterAnotherProgramChangedTheList)
{
    open("true\tThug\t20\t5\t30\t40\t12\t8\tthe first\n"
         "true\tThug\t18\t5\t30\t40\t12\t8\tthe second\n");
    press(Panel::LoadListButton);
    ASSERT_EQ(trackerLines(pt().Rows, {TrackerRow::Dex}), (QStringList{"Thug 20:20", "Thug 18:18"}));
    flushDeletes();

    open("true\tThug\t18\t5\t30\t40\t12\t8\tthe second\n");
    clickRow(0);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(trackerLines(pt().Rows, {TrackerRow::Dex}), QStringList{"Thug 20:20"});
}

// A panel row that was never loaded has no row in the tracker: its Delete
// leaves the namesake that is in the fight.
TEST_F(PTControlPanelTest, DeleteOfANamesakeNeverLoadedLeavesTheTrackerAlone)
{
    const QByteArray bytes = "false\tThug\t20\t5\t30\t40\t12\t8\t\n"
                             "true\tThug\t20\t5\t30\t40\t12\t8\t\n";
    open(bytes);
    press(Panel::LoadListButton);
    ASSERT_EQ(trackerNames(), QStringList{"Thug"});
    flushDeletes();
    open(bytes);
    clickRow(0);
    scripted().clickButton(Button::Action);
    press(Panel::DeleteButton);
    EXPECT_EQ(names(), QStringList{"Thug"});
    EXPECT_EQ(trackerNames(), QStringList{"Thug"});
}

// Save Character and Return ------------------------------------------------------

TEST_F(PTControlPanelTest, ReturnSavesAnUnsavedEntryThenLoadsTheList)
{
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    typeInto(field(Panel::SpdField), QStringLiteral("4"));
    QTest::keyClick(field(Panel::SpdField), Qt::Key_Return);
    EXPECT_EQ(file(), heroesFile + "true\tDart\t20\t4\t50\t50\t10\t8\t\n");
    EXPECT_FALSE(panel->entryUnsaved());
    ASSERT_EQ(Panel::existing(), panel);

    // Clean now: Return is Load List. The tracker is empty, so nothing is asked.
    QTest::keyClick(name(), Qt::Key_Return);
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(trackerNames(), (QStringList{"Heroes", "Ajax", "Cinder", "Dart"}));
}

TEST_F(PTControlPanelTest, AFileThatCannotBeWrittenIsReportedAndTheListKeepsTheChange)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    path = dir.filePath(QStringLiteral("gone/Heroes"));
    open(heroesFile);
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());

    typeName(QStringLiteral("Dart"));
    scripted().acceptMessageBox();
    press(Panel::SaveButton);
    EXPECT_EQ(scripted().messages(), QStringList{QStringLiteral("Unable to save the file Heroes.")});
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder", "Dart"}));
    // Not in the file yet: closing still asks.
    EXPECT_TRUE(panel->entryUnsaved());

    // Another row is offered the entry first, as it is not in the file. A
    // move is reported the same way and stays made.
    scripted().clickButton(Button::Alternate);
    clickRow(4);
    EXPECT_EQ(scripted().messages().at(1), Panel::SwitchQuestion);
    scripted().acceptMessageBox();
    arrow(0);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Dart", "Cinder"}));
    EXPECT_EQ(scripted().messages().size(), 3);
    EXPECT_EQ(scripted().messages().last(), QStringLiteral("Unable to save the file Heroes."));
}

// Cancel and the close box --------------------------------------------------------

TEST_F(PTControlPanelTest, CancelWithACleanEntryClosesAtOnceDroppingToggledCheckBoxes)
{
    open(heroesFile);
    clickRow(2, 0);
    press(Panel::CancelButton);
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(file(), heroesFile);
    EXPECT_TRUE(scripted().requests().isEmpty());
}

namespace {

enum class CloseBy { CancelButton, CloseBox, CancelKey };

struct CloseCase
{
    CloseBy by;
    Prompts::Button answer;
    bool stays;
    bool written;
};

class CloseQuestion : public PTControlPanelTest, public testing::WithParamInterface<CloseCase>
{
};

} // namespace

TEST_P(CloseQuestion, AnUnsavedEntryIsOfferedBeforeThePanelCloses)
{
    const CloseCase c = GetParam();
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    scripted().clickButton(c.answer);
    switch (c.by) {
    case CloseBy::CancelButton:
        press(Panel::CancelButton);
        break;
    case CloseBy::CloseBox:
        panel->close();
        break;
    case CloseBy::CancelKey:
        QTest::keyClick(name(), Qt::Key_Escape);
        break;
    }
    expectSaveQuestion(closeQuestion);

    EXPECT_EQ(Panel::existing() != nullptr, c.stays);
    if (c.stays) {
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(name()->text(), QStringLiteral("Dart"));
        EXPECT_TRUE(panel->entryUnsaved());
    }
    EXPECT_EQ(file(), c.written ? heroesFile + "true\tDart\t20\t5\t50\t50\t10\t8\t\n" : heroesFile);
}

INSTANTIATE_TEST_SUITE_P(PTControlPanel, CloseQuestion,
                         testing::Values(CloseCase{CloseBy::CancelButton, Prompts::Button::Action, false, true},
                                         CloseCase{CloseBy::CancelButton, Prompts::Button::Alternate, false, false},
                                         CloseCase{CloseBy::CancelButton, Prompts::Button::Cancel, true, false},
                                         CloseCase{CloseBy::CloseBox, Prompts::Button::Action, false, true},
                                         CloseCase{CloseBy::CloseBox, Prompts::Button::Alternate, false, false},
                                         CloseCase{CloseBy::CloseBox, Prompts::Button::Cancel, true, false},
                                         CloseCase{CloseBy::CancelKey, Prompts::Button::Alternate, false, false},
                                         CloseCase{CloseBy::CancelKey, Prompts::Button::Cancel, true, false}));

TEST_F(PTControlPanelTest, WithWarningsOffCancelClosesWithoutAQuestion)
{
    globalModule().prefWarnIfChangesMade = false;
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    panel->close();
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(file(), heroesFile);
}

// Load List -------------------------------------------------------------------------

TEST_F(PTControlPanelTest, LoadListPutsTheCheckedRowsIntoTheTrackerAndCloses)
{
    open(heroesFile);
    clickRow(2, 0); // Brute checked now
    press(Panel::LoadListButton);
    EXPECT_EQ(Panel::existing(), nullptr);
    EXPECT_EQ(trackerNames(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));
    // The toggled check box reached the file.
    EXPECT_EQ(file().split('\n').at(2), QByteArray("true\tBrute\t14\t3\t50\t50\t15\t10\t"));
    EXPECT_GT(host.listUpdates, 0);
}

TEST_F(PTControlPanelTest, LoadListWithAnUnsavedEntryAsksAndTheAnswerDecidesTheFile)
{
    pt().replaceRows({character("Ajax", 23, 5)});
    for (const Button answer : {Button::Cancel, Button::Action}) {
        SCOPED_TRACE(int(answer));
        open(heroesFile);
        typeName(QStringLiteral("Dart"));
        scripted().clickButton(Button::Alternate); // Overwrite
        scripted().clickButton(answer);            // Save, or Don't Save in Cancel's place
        press(Panel::LoadListButton);
        EXPECT_EQ(Panel::existing(), nullptr);
        EXPECT_EQ(scripted().messages().mid(scripted().messages().size() - 2),
                  (QStringList{PTLoadList::ModeQuestion.message, PTLoadList::SaveQuestion.message}));
        // The entry is loaded either way; only Save writes it.
        EXPECT_EQ(trackerNames(), (QStringList{"Heroes", "Ajax", "Cinder", "Dart"}));
        EXPECT_EQ(file(), answer == Button::Action ? heroesFile + "true\tDart\t20\t5\t50\t50\t10\t8\t\n" : heroesFile);
        flushDeletes();
    }
}

// Another program rewrote the list in UTF-8 after the panel read it in
// Windows-1252: Load List's "Save" reads the file again and writes the entry
// into it in the encoding it was read in last, so "Café" stays as saved.
TEST_F(PTControlPanelTest, LoadListWritesInTheEncodingTheFileWasLastReadIn)
{
    brevicor::test::writeRaw(path, "true\tAjax\t23\t5\t50\t50\t10\t8\t\n");
    Panel::showWindow(*brevicor::TextFile::readLines(path), path, brevicor::TextFile::Encoding::Windows1252);
    panel = Panel::existing();
    ASSERT_NE(panel, nullptr);
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    const QByteArray rewritten("true\tAjax\t23\t5\t50\t50\t10\t8\t\ntrue\tCaf\xC3\xA9\t20\t5\t50\t50\t10\t8\t\n");
    brevicor::test::writeRaw(path, rewritten);
    typeName(QStringLiteral("Dart"));
    scripted().clickButton(Button::Action); // Save
    scripted().clickButton(Button::Action); // the notice of the other program's save
    press(Panel::LoadListButton);

    EXPECT_EQ(Panel::existing(), nullptr);
    // Dart, stored into the panel's list, and Café, added there, follow the
    // same row: the panel's comes first.
    EXPECT_EQ(file(), QByteArray("true\tAjax\t23\t5\t50\t50\t10\t8\t\ntrue\tDart\t20\t5\t50\t50\t10\t8\t\n"
                                 "true\tCaf\xC3\xA9\t20\t5\t50\t50\t10\t8\t\n"));
    EXPECT_EQ(trackerNames(), (QStringList{"Ajax", "Dart", QStringLiteral("Caf\u00e9")}));
}

TEST_F(PTControlPanelTest, LoadListCancelledAtTheModeQuestionChangesNothing)
{
    pt().replaceRows({character("Zed", 10, 2)});
    open(heroesFile);
    scripted().clickButton(Button::Cancel);
    press(Panel::LoadListButton);
    EXPECT_EQ(Panel::existing(), panel);
    EXPECT_EQ(trackerNames(), QStringList{"Zed"});
    EXPECT_EQ(file(), heroesFile);
}

// Opening on another file ---------------------------------------------------------------

TEST_F(PTControlPanelTest, ShowingAnotherFileReplacesTheOpenPanelAfterItsQuestion)
{
    open(heroesFile);
    typeName(QStringLiteral("Dart"));
    const QString first = path;
    path = dir.filePath(QStringLiteral("Villains"));
    test::writeRaw(path, "true\tZed\t10\t2\t20\t20\t10\t5\t\n");

    // Cancel keeps the open panel on its own file.
    scripted().clickButton(Button::Cancel);
    Panel::showWindow({QStringLiteral("true\tZed\t10\t2\t20\t20\t10\t5\t")}, path);
    EXPECT_EQ(Panel::existing(), panel);
    EXPECT_EQ(panel->filePath(), first);
    EXPECT_EQ(names(), (QStringList{"Heroes", "Ajax", "Brute", "Cinder"}));

    scripted().clickButton(Button::Alternate);
    show({QStringLiteral("true\tZed\t10\t2\t20\t20\t10\t5\t")});
    EXPECT_EQ(panel->filePath(), path);
    EXPECT_EQ(names(), QStringList{"Zed"});
    EXPECT_EQ(name()->text(), Panel::DesignName);
    EXPECT_FALSE(panel->entryUnsaved());
    EXPECT_EQ(test::contents(first), heroesFile);
}
