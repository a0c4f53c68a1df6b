/*
 * Tests the import list's row and file rules and the importer's input rules as plain functions,
 * without opening the window. Rows are built and cleaned by ImportList, written to disk through a
 * ListFileGuard and read back by ImportList::open, so a save here follows the same path as the
 * importer's Save List. ImportRules supplies the key and paste filters, the refusals of typed
 * markers, the speed range and the texts of the questions the window asks. File tests work in a
 * temporary folder owned by the fixture, which disappears with it.
 */
#include "ImporterTestSupport.h"

#include "core/KeyCode.h"
#include "importer/ImportList.h"
#include "importer/ImportRules.h"
#include "panels/ListFileGuard.h"
#include "panels/PTListFile.h"
#include "phasepage/TypedMarkers.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace brevicor;
using namespace brevicor::test;
using List = ImportList::List;

// ---- rows ----------------------------------------------------------------------

TEST(ImportList, ARowHoldsOneCellPerFieldOfItsFile)
{
    // A Phase Tracker row holds 9 cells and a Dice Roller row 17, the field counts of their files.
    EXPECT_EQ(ImportList::cellCount(List::PhaseTracker), 9);
    EXPECT_EQ(ImportList::cellCount(List::DiceRoller), 17);
}

TEST(ImportList, ACellKeepsNeitherTabsNorTheRecordSeparator)
{
    // Tabs become blanks and each run of '#' shrinks to one, while line breaks stay; the cursor
    // moves left by the characters removed before it, so "x##y" at 3 ends at 2 and "a\t##\tb" at 6
    // ends at 5.
    const struct
    {
        const char *typed;
        const char *kept;
        qsizetype cursor; // in typed, and where it ends up
        qsizetype movedTo;
    } cases[] = {
        {"Ajax", "Ajax", 4, 4},
        {"A\tB", "A B", 2, 2},
        {"x##y", "x#y", 3, 2},
        {"###", "#", 3, 1},
        {"#a#", "#a#", 1, 1},
        {"a\t##\tb", "a # b", 6, 5},
        {"line\nnext", "line\nnext", 0, 0},
        {"", "", 0, 0},
    };
    for (const auto &c : cases) {
        // The cursor is copied because storable moves it through the pointer it is given.
        qsizetype cursor = c.cursor;
        EXPECT_EQ(ImportList::storable(QString::fromLatin1(c.typed), &cursor), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(cursor, c.movedTo) << c.typed;
    }
}

TEST(ImportList, ANewRowGoesBelowTheSelectedOneOrToTheEnd)
{
    // With no selected row (-1) the row goes to the end; otherwise it goes below the selected row,
    // clamped to the row count, so (1, 4) gives 2 and (7, 4) gives 4.
    EXPECT_EQ(ImportList::insertionRow(-1, 0), 0);
    EXPECT_EQ(ImportList::insertionRow(-1, 4), 4);
    EXPECT_EQ(ImportList::insertionRow(1, 4), 2);
    EXPECT_EQ(ImportList::insertionRow(3, 4), 4);
    EXPECT_EQ(ImportList::insertionRow(7, 4), 4);
}

TEST(ImportList, AHeaderRowHoldsItsTitleAndTheMarkerOnly)
{
    // A header row is "true", the cleaned title and "Header", followed by empty cells up to the
    // list's cell count.
    EXPECT_EQ(ImportList::headerRow(List::PhaseTracker, QStringLiteral("Heroes")),
              (QStringList{"true", "Heroes", "Header", "", "", "", "", "", ""}));
    const QStringList dice = ImportList::headerRow(List::DiceRoller, QStringLiteral("A\tB##C"));
    EXPECT_EQ(dice.size(), 17);
    // The title is cleaned as any cell is, so "A\tB##C" is stored as "A B#C".
    EXPECT_EQ(dice.mid(0, 3), (QStringList{"true", "A B#C", "Header"}));
    // The marker is compared without regard to case but must match whole, so "Headers" is no
    // header.
    EXPECT_TRUE(ImportList::isHeader(QStringLiteral("hEADER")));
    EXPECT_FALSE(ImportList::isHeader(QStringLiteral("Headers")));
}

TEST(ImportList, ACharacterRowTakesTheFieldsInTheFilesOrder)
{
    // The tab's order: DEX, SPD, BODY, STUN, END, REC.
    const std::array<QString, 6> stats = {"23", "5", "12", "30", "40", "8"};
    // The stats come in the tab's order and are stored in the file's order DEX, SPD, STUN, END,
    // BODY, REC, so 23, 5, 12, 30, 40, 8 becomes 23, 5, 30, 40, 12, 8; both "\r\n" and "\n" in the
    // notes become one end-of-line marker.
    EXPECT_EQ(ImportList::characterRow(QStringLiteral("Ajax"), stats, QStringLiteral("Flies.\r\nHates\tBrute.\n##")),
              (QStringList{"true", "Ajax", "23", "5", "30", "40", "12", "8",
                           "Flies.<<<EndOfLine>>>Hates Brute.<<<EndOfLine>>>#"}));
}

// ---- files -----------------------------------------------------------------------

class ImportListFile : public testing::Test
{
protected:
    // Every file a test uses lies in the fixture's temporary folder, so nothing outlives the test.
    QString path(const QString &name) const { return dir.filePath(name); }
    // Writes the rows as the importer's Save List does: their lines,
    // through the guard of the list.
    static bool save(List list, const QString &file, const QList<QStringList> &rows)
    {
        ListFileGuard guard(ImportList::format(list), QStringLiteral("the importer"));
        // The save counts only when the guard reports that the lines were written.
        return guard.write(file, ImportList::lines(list, rows), TextFile::Encoding::Utf8) ==
               ControlListFile::Saved::Written;
    }
    QTemporaryDir dir;
};

TEST_F(ImportListFile, OpeningReadsEveryLineUpToTheFirstOfAnotherFieldCount)
{
    const QString file = path(QStringLiteral("Team.txt"));
    // The third line is blank, which counts as a line of one field, so reading stops there and
    // Brute is never read; the CRLF endings are taken off before the fields are split.
    writeRaw(file, "TRUE\tAjax\t23\t5\t30\t40\t12\t8\tnote\r\n"
                   "false\tHeroes\tHeader\t\t\t\t\t\t\r\n"
                   "\r\n"
                   "true\tBrute\t18\t4\t40\t30\t15\t\t\r\n");
    const auto opened = ImportList::open(List::PhaseTracker, file);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->rows, (QList<QStringList>{{"TRUE", "Ajax", "23", "5", "30", "40", "12", "8", "note"},
                                                {"false", "Heroes", "Header", "", "", "", "", "", ""}}));
    // The problem names the file and the list it was opened as, while the rows read before the bad
    // line are still returned.
    EXPECT_EQ(opened->problem, QStringLiteral("Team.txt is not a Phase Tracker formatted file"));

    // As a Dice Roller list even the first line has the wrong field count, so no row is read at
    // all.
    const auto asDice = ImportList::open(List::DiceRoller, file);
    ASSERT_TRUE(asDice.has_value());
    EXPECT_TRUE(asDice->rows.isEmpty());
    EXPECT_EQ(asDice->problem, QStringLiteral("Team.txt is not a Dice Roller formatted file"));
}

TEST_F(ImportListFile, AnEmptyFileOpensEmptyAndAMissingOneNotAtAll)
{
    const QString empty = path(QStringLiteral("Empty.txt"));
    writeRaw(empty, "");
    const auto opened = ImportList::open(List::DiceRoller, empty);
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(opened->rows.isEmpty());
    // An empty file is no problem: it opens with no rows and no message, while a missing file
    // gives no result at all.
    EXPECT_TRUE(opened->problem.isEmpty());
    EXPECT_FALSE(ImportList::open(List::DiceRoller, path(QStringLiteral("Missing.txt"))).has_value());
}

TEST_F(ImportListFile, SavingWritesEveryFieldOfEveryRowAsThePanelsDo)
{
    const QString file = path(QStringLiteral("Out.txt"));
    // The rows do not all hold nine cells: a short row is padded with empty cells and a long one
    // loses its extra cell when written.
    const QList<QStringList> rows = {
        {"TRUE", "Ajax", "23", "5", "30", "40", "12", "8", "a<<<EndOfLine>>>b"},
        {"yes", "Short"},
        {"true", "Tab\tName", "Header", "", "", "", "", "", "", "extra"},
    };
    ASSERT_TRUE(save(List::PhaseTracker, file, rows));
    // The flag as it was read, whatever spelling the file had.
    EXPECT_EQ(contents(file), QByteArray("TRUE\tAjax\t23\t5\t30\t40\t12\t8\ta<<<EndOfLine>>>b\n"
                                         "yes\tShort\t\t\t\t\t\t\t\n"
                                         "true\tTab Name\tHeader\t\t\t\t\t\t\n"));
    // Saving no rows writes an empty file rather than leaving the old contents.
    ASSERT_TRUE(save(List::DiceRoller, file, {}));
    EXPECT_EQ(contents(file), QByteArray());
}

TEST_F(ImportListFile, ASaveThatFailsIsReportedAndLeavesTheOldFile)
{
    const QString file = path(QStringLiteral("Kept.txt"));
    writeRaw(file, "old\n");
    // A folder in the file's place cannot be replaced by a file.
    const QString blocked = path(QStringLiteral("Blocked.txt"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // The failure is reported in a message box, whose answer is queued before the save.
    ScriptedPrompts::installed().acceptMessageBox();
    EXPECT_FALSE(save(List::PhaseTracker, blocked, {{"true", "Ajax"}}));
    EXPECT_EQ(ScriptedPrompts::installed().messages(), QStringList{"Unable to save the file Blocked.txt."});
    // The failed save leaves every other file in the folder as it was.
    EXPECT_EQ(contents(file), QByteArray("old\n"));
}

// ---- field rules and questions ------------------------------------------------------

TEST(ImportRules, KeyFiltersOfTheStatAndValueFields)
{
    // The stat fields take digits and the editing keys; the value fields take the signs as well;
    // Up, Delete and no key are refused by both.
    const struct
    {
        int code;
        bool stat;
        bool value;
    } accepted[] = {
        {'0', true, true},      {'9', true, true},     {'+', false, true},         {'-', false, true},
        {'a', false, false},    {'.', false, false},   {' ', false, false},        {KeyReturn, true, true},
        {KeyEnter, true, true}, {KeyTab, true, true},  {KeyBackspace, true, true}, {KeyLeft, true, true},
        {KeyRight, true, true}, {KeyUp, false, false}, {KeyDelete, false, false},  {KeyNone, false, false},
    };
    for (const auto &c : accepted) {
        // The functions answer whether a key is refused, so their result is negated to compare
        // with the accepted flags.
        EXPECT_EQ(!ImportRules::statKeyRefused(c.code), c.stat) << c.code;
        EXPECT_EQ(!ImportRules::valueKeyRefused(c.code), c.value) << c.code;
    }
    // A paste into a stat field keeps digits only, and one into a value field keeps digits and
    // signs, dropping blanks, letters, tabs and line ends.
    EXPECT_EQ(ImportRules::statPasteFiltered(QStringLiteral("1a-2\t3\n4")), QStringLiteral("1234"));
    EXPECT_EQ(ImportRules::valuePasteFiltered(QStringLiteral("+1 d6-2\r")), QStringLiteral("+16-2"));
}

TEST(ImportRules, TheNameAndNotesCellsRefuseWhatTheirFieldsRefuse)
{
    using Field = TypedMarkers::Field;
    // Each case gives a cell's text before and after an edit; the edit is refused only when it
    // adds a marker that the column's field refuses, and the refusal is the message that field
    // gives for that marker.
    struct Case
    {
        int column;
        const char *before;
        const char *after;
        // No value means the edit must pass with an empty refusal; the marker is read only when a
        // refusal is expected.
        std::optional<Field> refusedAs;
        const char *marker;
    };
    const Case cases[] = {
        {PTListFile::Name, "Ajax", "Ajax<<ENDOFLINE>>", Field::Name, "<<ENDOFLINE>>"},
        {PTListFile::Notes, "hold", "hold<<<SeparatorLine>>>", Field::StoredNotes, "<<<SeparatorLine>>>"},
        // The cell shows the notes' line breaks as the file holds them: one
        // more is a line break, as the panel reads it.
        {PTListFile::Notes, "a<<<EndOfLine>>>b", "a<<<EndOfLine>>><<<EndOfLine>>>b", std::nullopt, ""},
        // Markers the cell held already stay.
        {PTListFile::Notes, "a<<<EndOfLine>>>b", "a<<<EndOfLine>>>bc", std::nullopt, ""},
        {PTListFile::Notes, "a<<<SeparatorLine>>>b", "a<<<SeparatorLine>>>bc", std::nullopt, ""},
        {PTListFile::Name, "A<<ENDOFLINE>>", "Al<<ENDOFLINE>>", std::nullopt, ""},
        // Each cell refuses only what its field refuses, in its exact case.
        {PTListFile::Name, "Ajax", "Ajax<<<SeparatorLine>>>", std::nullopt, ""},
        {PTListFile::Notes, "hold", "hold<<ENDOFLINE>>", std::nullopt, ""},
        {PTListFile::Notes, "hold", "hold<<<separatorline>>>", std::nullopt, ""},
        {PTListFile::Dex, "23", "<<ENDOFLINE>>", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        const QString refusal =
            ImportRules::ptCellRefusal(c.column, QString::fromUtf8(c.before), QString::fromUtf8(c.after));
        EXPECT_EQ(refusal,
                  c.refusedAs ? TypedMarkers::refusalMessage(*c.refusedAs, QString::fromUtf8(c.marker)) : QString())
            << c.after;
    }
}

TEST(ImportRules, SpeedGoesFromOneToTwelve)
{
    // The value's leading digits must give a number from 1 to 12, so "07" and "3x" pass while
    // "x3", "13" and an empty value do not.
    for (const char *ok : {"1", "12", "5", "07", "3x"})
        EXPECT_TRUE(ImportRules::speedAccepted(QString::fromLatin1(ok))) << ok;
    for (const char *refused : {"0", "13", "", "-1", "x3", "99"})
        EXPECT_FALSE(ImportRules::speedAccepted(QString::fromLatin1(refused))) << refused;
}

TEST(ImportRules, TheQuestionsNameTheirListAndAction)
{
    // The first Add's question on a Dice Roller list carries a caution icon and names the Dice
    // Roller list in its explanation.
    const Prompts::MessageDialog dice = ImportRules::notImportingQuestion(List::DiceRoller);
    EXPECT_EQ(dice.icon, Prompts::Icon::Caution);
    EXPECT_EQ(
        dice.explanation,
        QStringLiteral("Click continue if you want to create a new file\nor click Cancel and Open A Dice Roller List"));
    // The overwrite question has only two buttons, so its alternate caption is empty.
    const Prompts::MessageDialog overwrite = ImportRules::overwriteQuestion(List::DiceRoller, QStringLiteral("Bolt"));
    EXPECT_EQ(overwrite.actionCaption, QStringLiteral("Overwrite"));
    EXPECT_EQ(overwrite.cancelCaption, QStringLiteral("Don't Overwrite"));
    EXPECT_TRUE(overwrite.alternateCaption.isEmpty());
    // The question asked before Open List over unsaved rows offers three answers in the order
    // Action, Cancel, Alternate.
    const Prompts::MessageDialog save = ImportRules::saveChangesQuestion();
    EXPECT_EQ((QStringList{save.actionCaption, save.cancelCaption, save.alternateCaption}),
              (QStringList{"Save", "Cancel", "Don't Save"}));
    EXPECT_EQ(ImportRules::duplicateTitleMessage(QStringLiteral("Heroes")),
              QStringLiteral("Heroes is already in the Import List.\n\nPlease use a different name"));
    EXPECT_EQ(ImportRules::openTitle(List::PhaseTracker), QStringLiteral("Open Phase Tracker Control Panel File"));
    EXPECT_EQ(ImportRules::saveTitle(List::DiceRoller), QStringLiteral("Save Dice Roller Import File"));
}
