/*
 * Checks how DiceLoadList turns the control panel's rows into the Dice Roller's quick-roll rows,
 * and what it does about unsaved changes before loading. build takes the panel rows and returns
 * preset rows. run takes the list file path, an unsaved flag, a store callback and a callback that
 * returns the panel's list. When the flag is set and the warning preference is on, run asks first,
 * and may then store the entry and write the file before building. Each test queues answers on
 * ScriptedPrompts before calling run, then checks the requests it recorded and whether the file in
 * the temporary folder was written.
 */
#include "panels/DiceLoadList.h"
#include "core/GlobalState.h"
#include "panels/DiceListFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include "core/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brevicor;
using test::contents;
using test::ScriptedPrompts;
using Answer = DiceLoadList::Answer;
using Button = Prompts::Button;

namespace {

// A killing attack kept in the panel: 2d6 once, +1, Dice Only, Small, an
// attack power with OCV 6.
const QStringList clawColumns{"Claws", "2",    "1",     "1",    "0", "true", "true", "true",
                              "true",  "true", "false", "true", "1", "1",    "0",    "6"};

// Copies the shared claw columns and swaps in the given name, so presets differ only by name and
// include state.
PanelListRow preset(const QString &name, bool checked = true)
{
    QStringList columns = clawColumns;
    columns[0] = name;
    return PanelListRow(checked, columns);
}

// A title row carries only its text and the "Header" marker in the second column; no dice values
// follow.
PanelListRow title(const QString &text, bool checked = true)
{
    return PanelListRow(checked, {text, "Header"});
}

// Gathers each built row's Name cell in order; spacer rows add an empty string, which is how the
// expected lists show them.
QStringList names(const QList<QuickRollPresetRow> &rows)
{
    QStringList out;
    for (const QuickRollPresetRow &row : rows)
        out.append(row.cell(QuickRollPresetRow::Name));
    return out;
}

class DiceLoadListTest : public testing::Test
{
protected:
    // The changes warning is on for every test by default; the parameterised unsaved test sets its
    // own value afterwards.
    void SetUp() override { globalModule().prefWarnIfChangesMade = true; }
    ScriptedPrompts &prompts() { return ScriptedPrompts::installed(); }
    // A fresh folder for each test, so the list file exists afterwards only if run wrote it.
    QTemporaryDir dir;
};

} // namespace

// build passes the sixteen panel columns through unchanged, so the whole row equals clawColumns,
// including the "1" in the explosion-direction and header-size cells.
TEST_F(DiceLoadListTest, APresetBecomesItsSixteenColumnsWithDiceOnlyAndSmallAsOne)
{
    const auto rows = DiceLoadList::build({preset("Claws")});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cells(), clawColumns);
    EXPECT_EQ(rows[0].cell(QuickRollPresetRow::ExplosionDirection), "1");
    EXPECT_EQ(rows[0].cell(QuickRollPresetRow::HeaderSize), "1");
}

TEST_F(DiceLoadListTest, AFileLineReachesTheDiceRollerCellForCell)
{
    // A list file line: the leading TRUE is the include state and the sixteen fields after it are
    // the columns; the trailing "extra" field does not reach the built row.
    const PanelListRow read = ControlListFile::rowFrom(
        "TRUE\tBlaster\t12\t1\t0\t0\tfalse\tfalse\ttrue\ttrue\tfalse\ttrue\tfalse\t0\t0\t0\t8\textra");
    const auto rows = DiceLoadList::build({read});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cells(), (QStringList{"Blaster", "12", "1", "0", "0", "false", "false", "true", "true", "false",
                                            "true", "false", "0", "0", "0", "8"}));
}

TEST_F(DiceLoadListTest, OnlyCheckedPresetsLoadAndTitlesGetASpacerUnlessFirst)
{
    // Each case pairs a panel list with the names build should give. Unchecked rows vanish. A
    // checked title gets an empty spacer before it unless it is the panel's first row, even when
    // earlier rows were dropped, as the third case shows.
    const struct
    {
        QList<PanelListRow> panel;
        QStringList names;
    } cases[] = {
        {{title("Attacks"), preset("Claws")}, {"Attacks", "Claws"}},
        {{preset("Claws"), title("Skills"), preset("Stealth", false), preset("Climb")},
         {"Claws", "", "Skills", "Climb"}},
        {{preset("Claws", false), title("Skills")}, {"", "Skills"}},
        {{preset("Claws", false), title("Skills", false)}, {}},
    };
    for (const auto &c : cases) {
        const auto rows = DiceLoadList::build(c.panel);
        EXPECT_EQ(names(rows), c.names) << c.names.join('|').toStdString();
        // A row is a spacer exactly when its first cell is empty, so no preset or title in these
        // cases may have an empty name.
        for (const QuickRollPresetRow &row : rows)
            EXPECT_EQ(row.isSpacerRow(), row.cell(0).isEmpty());
    }
    // A lowercase title is still a header, because the marker in the second column decides that;
    // the spacer comes before it, at index 1.
    const auto rows = DiceLoadList::build({preset("Claws"), title("skills")});
    EXPECT_TRUE(rows[1].isSpacerRow());
    EXPECT_TRUE(rows[2].isHeaderRow());
}

// With the unsaved flag false, run neither asks nor calls the store callback (which would fail the
// test), and it writes no file.
TEST_F(DiceLoadListTest, ACleanPanelLoadsWithoutAskingOrRewritingItsFile)
{
    const QString file = dir.filePath("Attacks.txt");
    const auto rows = DiceLoadList::run({file, false,
                                         [] {
                                             ADD_FAILURE() << "stored";
                                             return true;
                                         },
                                         [] { return QList<PanelListRow>{preset("Claws")}; }});
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), QStringList{"Claws"});
    EXPECT_TRUE(prompts().requests().isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

namespace {

// One unsaved-change scenario: whether the warning is on, how the question is answered, and what
// should come of it.
struct DiceUnsavedCase
{
    bool warn;
    Button button; // the answer when asked
    // Whether run returns rows at all; a stopped load returns no value.
    bool loads;
    // Whether the store callback ran and the list file was then written; the two go together in
    // every case.
    bool storedAndWritten;
    bool escape = false; // Escape or the close box in place of the button
};

class DiceLoadListUnsaved : public DiceLoadListTest, public testing::WithParamInterface<DiceUnsavedCase>
{
};

} // namespace

TEST_P(DiceLoadListUnsaved, SaveStoresAndRewritesDontSaveDropsCancelStops)
{
    const DiceUnsavedCase c = GetParam();
    globalModule().prefWarnIfChangesMade = c.warn;
    const QString file = dir.filePath("Attacks.txt");
    QList<PanelListRow> list{preset("Claws")};
    // Only one answer is queued, and none when the warning is off, because run then never asks.
    if (c.escape)
        prompts().pressEscape();
    else if (c.warn)
        prompts().clickButton(c.button);
    const auto rows = DiceLoadList::run({file, true,
                                         [&] {
                                             // Storing appends Bite, so both the loaded names and
                                             // the file's line count show whether store ran.
                                             list.append(preset("Bite"));
                                             return true;
                                         },
                                         [&] { return list; }});
    if (c.warn) {
        ASSERT_EQ(prompts().requests().size(), 1);
        const Prompts::Request &asked = prompts().requests()[0];
        EXPECT_EQ(asked.icon, Prompts::Icon::Caution);
        EXPECT_EQ(asked.message, "Do you want to save changes to your Character List before closing?");
        EXPECT_EQ(asked.explanation, "If you don't save, your changes will be lost.");
        EXPECT_EQ(asked.buttons, (QStringList{"Save", "Cancel", "Don't Save"}));
    } else {
        EXPECT_TRUE(prompts().requests().isEmpty());
    }
    ASSERT_EQ(rows.has_value(), c.loads);
    if (c.loads) {
        EXPECT_EQ(names(*rows), c.storedAndWritten ? (QStringList{"Claws", "Bite"}) : QStringList{"Claws"});
    }
    EXPECT_EQ(QFile::exists(file), c.storedAndWritten);
    if (c.storedAndWritten) {
        // One newline-terminated line for each of the two rows, Claws and Bite.
        EXPECT_EQ(contents(file).count('\n'), 2);
    }
}

// Action is "Save", Alternate is "Don't Save" and Cancel stops; Escape counts as Cancel. With the
// warning off, an unsaved entry loads as it stands, neither stored nor written.
INSTANTIATE_TEST_SUITE_P(DiceLoadList, DiceLoadListUnsaved,
                         testing::Values(DiceUnsavedCase{true, Button::Action, true, true},
                                         DiceUnsavedCase{true, Button::Alternate, true, false},
                                         DiceUnsavedCase{true, Button::Cancel, false, false},
                                         DiceUnsavedCase{true, Button::Cancel, false, false, true},
                                         DiceUnsavedCase{false, Button::Action, true, false}));

// A store callback that returns false ends run at once, so no rows come back and no file is
// written.
TEST_F(DiceLoadListTest, AnEntryThatCannotBeStoredStopsTheLoadAndLeavesTheFileAlone)
{
    const QString file = dir.filePath("Attacks.txt");
    prompts().clickButton(Button::Action);
    int stored = 0;
    const auto rows = DiceLoadList::run({file, true,
                                         [&] {
                                             ++stored;
                                             return false;
                                         },
                                         [] { return QList<PanelListRow>{preset("Claws")}; }});
    EXPECT_FALSE(rows);
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DiceLoadListTest, AListTooLargeToOpenAgainIsNotWrittenNorLoaded)
{
    const QString file = dir.filePath("Attacks.txt");
    test::writeRaw(file, "old");
    prompts().clickButton(Button::Action).acceptMessageBox();
    // One row more than the list file's line bound, so the file could not be read back; the notice
    // that follows is accepted from the queue.
    const QList<PanelListRow> rows(int(DiceListFile().bound().lines) + 1, preset("Claws"));
    EXPECT_FALSE(DiceLoadList::run({file, true, [] { return true; }, [&] { return rows; }}));
    // The last notice reports the size bound, and the old bytes stay in place.
    EXPECT_EQ(prompts().messages().last(), TextFile::tooLargeToSaveMessage(file, DiceListFile().bound()));
    EXPECT_EQ(contents(file), QByteArray("old"));
}

TEST_F(DiceLoadListTest, AFailedListFileWriteIsReportedAndThePresetsStillLoad)
{
    const QString file = dir.filePath("Attacks.txt");
    test::writeRaw(file, "old");
    prompts().clickButton(Button::Action).acceptMessageBox();
    std::optional<QList<QuickRollPresetRow>> rows;
    {
        // The size limit holds only inside this block, so the write fails while the rest of the
        // test works normally. An empty store callback is passed and Save still leads to a load.
        test::FileSizeLimit limit;
        rows = DiceLoadList::run({file, true, {}, [] { return QList<PanelListRow>{preset("Claws")}; }});
    }
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), QStringList{"Claws"});
    // The failure is reported by the file's name alone, and the presets load anyway.
    EXPECT_EQ(prompts().messages().last(), "Unable to save the file Attacks.txt.");
    EXPECT_EQ(contents(file), QByteArray("old"));
}
