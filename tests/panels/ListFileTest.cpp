/*
 * Tests the two panel list formats, PTListFile and DiceListFile, through ControlListFile: how rows
 * become tab-separated lines, how lines become PanelListRow values again, which first lines let a
 * file open, how the size bound is kept, and the name index. Each fixture test works in its own
 * temporary folder, and writeRaw and contents set and compare raw bytes, so most expectations pin
 * exact file bytes. ScriptedPrompts answers message boxes from a queue, so a test that expects a
 * message accepts one before the call and reads the recorded text after it. Reading tests mostly
 * call rowsFrom on string lists rather than on files.
 */
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include "core/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brevicor;
using test::contents;
using test::fixture;
using test::ScriptedPrompts;
using test::writeRaw;

namespace {

// The first column string is the name, which the reading tests show as column 1, with the check
// state kept apart from the columns.
PanelListRow row(bool checked, const QStringList &columns)
{
    return PanelListRow(checked, columns);
}

// The line break in the notes shows how a write keeps one row on one line.
const PanelListRow ajax = row(true, {"Ajax", "23", "5", "30", "40", "12", "8", "a\nb"});

class ListFileTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// --------------------------------------------------------------- writing

TEST_F(ListFileTest, ACharacterIsWrittenAsNineFieldsWithItsNotesOnOneLine)
{
    const QString file = path("Heroes.txt");
    ASSERT_TRUE(PTListFile().save(file, {ajax}));
    // Eight columns after the flag make nine fields; the notes' "\n" is written as the marker
    // text.
    EXPECT_EQ(contents(file), QByteArray("true\tAjax\t23\t5\t30\t40\t12\t8\ta<<<EndOfLine>>>b\n"));
}

// Short rows are padded to the format's full field count: a Phase Tracker line has 9 fields, so 8
// tabs, and a Dice Roller line has 17 fields, so 16 tabs.
TEST_F(ListFileTest, AHeaderLineHasEightTabsAndNoneAfterTheLastField)
{
    const QString file = path("Heroes.txt");
    ASSERT_TRUE(PTListFile().save(file, {row(true, {"Villains", "Header"})}));
    const QByteArray bytes = contents(file);
    EXPECT_EQ(bytes, QByteArray("true\tVillains\tHeader\t\t\t\t\t\t\n"));
    EXPECT_EQ(bytes.count('\t'), 8);

    ASSERT_TRUE(DiceListFile().save(file, {row(false, {"Skills", "Header"})}));
    // Two tabs already separate flag, name and "Header", and 14 more give 16 in all.
    EXPECT_EQ(contents(file), "false\tSkills\tHeader" + QByteArray(14, '\t') + "\n");
}

TEST_F(ListFileTest, AListWithoutRowsIsAnEmptyFile)
{
    const QString file = path("Empty.txt");
    writeRaw(file, "true\tOld\t1\t1\t1\t1\t1\t1\t\n");
    // An empty list truncates the old file to zero bytes, with no trailing line end.
    ASSERT_TRUE(PTListFile().save(file, {}));
    EXPECT_EQ(contents(file), QByteArray());
}

TEST_F(ListFileTest, ATabOrALineEndInsideAFieldCannotShiftTheFields)
{
    const QString file = path("Pasted.txt");
    ASSERT_TRUE(PTListFile().save(
        file, {row(false, {"Dr.\tOdd", "20", "3\t", "", "", "", "", "one\r\ntwo\rthree\tfour\nfive"})}));
    // A tab in a field becomes a space; "\r\n", "\r" and "\n" each become one marker, so
    // "one\r\ntwo\rthree\tfour\nfive" keeps nine fields.
    EXPECT_EQ(contents(file), QByteArray("false\tDr. Odd\t20\t3 \t\t\t\t\tone<<<EndOfLine>>>two<<<EndOfLine>>>three "
                                         "four<<<EndOfLine>>>five\n"));
}

TEST_F(ListFileTest, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    const QString file = path("Heroes.txt");
    writeRaw(file, "old");
    ScriptedPrompts::installed().acceptMessageBox();
    bool saved = true;
    {
        test::FileSizeLimit limit;
        saved = PTListFile().save(file, {ajax});
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(file), QByteArray("old"));
    // The message names only the file, not its folder.
    EXPECT_EQ(ScriptedPrompts::installed().messages(), QStringList{"Unable to save the file Heroes.txt."});
}

// A list written by another program in Windows-1252, near the bound: as
// UTF-8 its accented letters would take it past.
TEST_F(ListFileTest, AWindows1252ListNearTheBoundIsSavedBackUnchanged)
{
    const QString file = path("Helden.txt");
    // Each line carries 800 bytes of 0xE9 that would take two bytes each in UTF-8.
    const QByteArray line = "true\tJos\xe9\t23\t5\t30\t40\t12\t8\t" + QByteArray(800, '\xe9') + '\n';
    // The whole number of lines that fits the bound, so the file ends within one line of it and
    // re-encoding as UTF-8 would pass it.
    const QByteArray bytes = line.repeated(int(PTListFile().bound().bytes / line.size()));
    ASSERT_GT(bytes.size(), PTListFile().bound().bytes - line.size());
    writeRaw(file, bytes);
    const auto opened = PTListFile().open(file);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->encoding, TextFile::Encoding::Windows1252);
    // Saving with the encoding the file was opened in keeps every byte and raises no prompt.
    EXPECT_TRUE(PTListFile().save(file, ControlListFile::rowsFrom(opened->lines), opened->encoding));
    EXPECT_TRUE(contents(file) == bytes) << "the file's bytes changed";
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

TEST_F(ListFileTest, AWindows1252ListGivenALetterItLacksIsSavedAsUtf8)
{
    const QString file = path("Helden.txt");
    writeRaw(file, "true\tJos\xe9\t23\t5\t30\t40\t12\t8\t\n");
    const auto opened = PTListFile().open(file);
    ASSERT_TRUE(opened);
    QList<PanelListRow> rows = ControlListFile::rowsFrom(opened->lines);
    // The letter has no Windows-1252 byte, so the whole file, José included, is written as UTF-8.
    rows.append(row(true, {QStringLiteral("Ma\u0142gorzata")}));
    EXPECT_TRUE(PTListFile().save(file, rows, opened->encoding));
    EXPECT_EQ(QString::fromUtf8(contents(file)),
              QStringLiteral("true\tJos\u00e9\t23\t5\t30\t40\t12\t8\t\ntrue\tMa\u0142gorzata\t\t\t\t\t\t\t\n"));
    const auto again = PTListFile().open(file);
    ASSERT_TRUE(again);
    // Opening the UTF-8 file again gives the same lines the rows write to.
    EXPECT_EQ(again->lines, PTListFile().linesFor(rows));
}

// A list's reader and its saves keep to the bound the file-kind table holds
// for the panel's kind, the one the importer's saves into that folder keep to.
TEST(ListFileBound, EachFormatKeepsToTheBoundOfItsFileKind)
{
    const struct
    {
        ControlListFile format;
        int kind;
        const char *readerKind;
    } cases[] = {
        {PTListFile(), FileKindPhaseTrackerControl, "Phase Tracker list"},
        {DiceListFile(), FileKindDiceRollerControl, "Dice Roller list"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.readerKind);
        // Compares addresses: the format's bound must be the very object the file-kind table
        // holds, not an equal copy.
        EXPECT_EQ(&c.format.bound(), FileKindTable::readerBound(c.kind));
        EXPECT_EQ(c.format.bound().kind, QString::fromLatin1(c.readerKind));
        // These numbers appear in the too-large message below as "6,000 lines and 3 MB".
        EXPECT_EQ(c.format.bound().lines, 6000);
        EXPECT_EQ(c.format.bound().bytes, 3 * 1024 * 1024);
    }
}

// The save asks first whether the list's reader would take it; past the
// bound it writes nothing.
TEST_F(ListFileTest, AListPastTheBoundIsNotWrittenAndTheOldFileStays)
{
    const QString file = path("Attacks.txt");
    writeRaw(file, "old");
    const DiceListFile format;
    // One row is one line, so 6001 rows is one line past the bound.
    const QList<PanelListRow> rows(int(format.bound().lines) + 1, row(true, {"Punch", "3"}));
    ScriptedPrompts::installed().acceptMessageBox();
    EXPECT_EQ(format.saveRows(file, rows), ControlListFile::Saved::TooLarge);
    EXPECT_EQ(contents(file), QByteArray("old"));
    EXPECT_EQ(ScriptedPrompts::installed().messages(),
              QStringList{"Attacks.txt was not saved: it would be too large to open again as a Dice Roller list "
                          "file, which Brevicor reads of at most 6,000 lines and 3 MB.\n\nNothing was written: the "
                          "file is as it was, and your work is still on screen."});
    // Dropping one row leaves exactly 6000 lines, which is written in full.
    EXPECT_EQ(format.saveRows(file, rows.mid(1)), ControlListFile::Saved::Written);
    EXPECT_EQ(contents(file).count('\n'), format.bound().lines);
}

TEST_F(ListFileTest, AFileThatCannotBeCreatedIsReported)
{
    // The save creates no missing folder; it reports the failure and leaves no file.
    const QString file = path("no such folder/Attacks.txt");
    ScriptedPrompts::installed().acceptMessageBox();
    EXPECT_FALSE(DiceListFile().save(file, {}));
    EXPECT_EQ(ScriptedPrompts::installed().messages(), QStringList{"Unable to save the file Attacks.txt."});
    EXPECT_FALSE(QFile::exists(file));
}

// --------------------------------------------------------------- reading

namespace {

// text is the first field as read, checked the expected state, and written the flag a save puts
// back.
struct FlagCase
{
    const char *text;
    bool checked;
    const char *written;
};

class IncludeFlag : public testing::TestWithParam<FlagCase>
{
};

} // namespace

TEST_P(IncludeFlag, ReadsTrueInAnyLetterCaseAndAnythingElseAsFalse)
{
    const FlagCase c = GetParam();
    const PanelListRow read = ControlListFile::rowFrom(QString::fromUtf8(c.text) + "\tAjax");
    EXPECT_EQ(read.checked, c.checked);
    // A line of only flag and name is written back padded with seven tabs to nine fields.
    EXPECT_EQ(PTListFile().lineFor(read), QString::fromUtf8(c.written) + "\tAjax\t\t\t\t\t\t\t");
}

// Only the four letters of "true" in any case check a row; "true " is not trimmed, and "1" or
// "yes" read as false.
INSTANTIATE_TEST_SUITE_P(ListFile, IncludeFlag,
                         testing::Values(FlagCase{"true", true, "true"}, FlagCase{"TRUE", true, "true"},
                                         FlagCase{"tRuE", true, "true"}, FlagCase{"yes", false, "false"},
                                         FlagCase{"false", false, "false"}, FlagCase{"", false, "false"},
                                         FlagCase{"true ", false, "false"}, FlagCase{"1", false, "false"}));

TEST_F(ListFileTest, AShortLineLeavesItsMissingColumnsEmptyAndIsSavedInFull)
{
    // A line of five fields fills columns up to Stun and leaves End through Notes empty.
    const QList<PanelListRow> rows = ControlListFile::rowsFrom({"true\tAjax\t23\t5\t30"});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name(), "Ajax");
    EXPECT_EQ(rows[0].column(PTListFile::Stun), "30");
    for (int column = PTListFile::End; column <= PTListFile::Notes; ++column)
        EXPECT_EQ(rows[0].column(column), QString()) << column;

    const QString file = path("Short.txt");
    ASSERT_TRUE(PTListFile().save(file, rows));
    // The save pads the short row back to nine fields, eight tabs.
    EXPECT_EQ(contents(file), QByteArray("true\tAjax\t23\t5\t30\t\t\t\t\n"));
}

TEST_F(ListFileTest, ALongLineKeepsItsExtraFieldsUntilTheNextSave)
{
    // Twelve fields give columns 1 to 11 after the flag, so x, y and z are columns 9 to 11.
    const QList<PanelListRow> rows = ControlListFile::rowsFrom({"false\tAjax\t1\t2\t3\t4\t5\t6\tnote\tx\ty\tz"});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].lastColumn(), 11);
    EXPECT_EQ(rows[0].column(9), "x");
    EXPECT_EQ(rows[0].column(11), "z");

    const QString file = path("Long.txt");
    ASSERT_TRUE(PTListFile().save(file, rows));
    // A Phase Tracker save writes only its nine fields, dropping the extras.
    EXPECT_EQ(contents(file), QByteArray("false\tAjax\t1\t2\t3\t4\t5\t6\tnote\n"));
}

TEST_F(ListFileTest, AnEmptyLineBecomesAnUncheckedRowWithoutAName)
{
    // An empty line still yields a row, so rows keep the file's line count; its empty flag reads
    // as unchecked.
    const QList<PanelListRow> rows = ControlListFile::rowsFrom({"true\tAjax", "", "true\tBrute"});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_EQ(rows[1].name(), QString());
    EXPECT_EQ(rows[1].lastColumn(), 0);
}

TEST_F(ListFileTest, WhatIsWrittenReadsBackIntoTheSameRows)
{
    const QList<PanelListRow> rows{ajax, row(false, {"Villains", "Header"}),
                                   row(true, {"Brute", "18", "4", "45", "50", "15", "12", ""})};
    const QString file = path("RoundTrip.txt");
    ASSERT_TRUE(PTListFile().save(file, rows));
    const auto lines = PTListFile().openLines(file);
    ASSERT_TRUE(lines);
    const QList<PanelListRow> back = ControlListFile::rowsFrom(*lines);
    ASSERT_EQ(back.size(), 3);
    // The marker text is read back as it stands, not turned into a line break.
    EXPECT_EQ(back[0].column(PTListFile::Notes), "a<<<EndOfLine>>>b");
    for (int i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].checked, rows[i].checked) << i;
        for (int column = 1; column <= PTListFile::ValueColumns; ++column)
            EXPECT_EQ(back[i].column(column), ControlListFile::fieldText(rows[i].column(column))) << i << ":" << column;
    }
}

TEST_F(ListFileTest, FixtureFilesOpenAndAreWrittenBackByteForByte)
{
    const struct
    {
        const char *name;
        ControlListFile format;
        int rows;
    } cases[] = {{"panels/Heroes.txt", PTListFile(), 5}, {"panels/Attacks.txt", DiceListFile(), 4}};
    for (const auto &c : cases) {
        const auto lines = c.format.openLines(fixture(c.name));
        ASSERT_TRUE(lines) << c.name;
        const QList<PanelListRow> rows = ControlListFile::rowsFrom(*lines);
        EXPECT_EQ(rows.size(), c.rows) << c.name;
        const QString copy = path("copy.txt");
        ASSERT_TRUE(c.format.save(copy, rows));
        EXPECT_EQ(contents(copy), contents(fixture(c.name))) << c.name;
    }
}

TEST_F(ListFileTest, AnyLineEndReads)
{
    const QString file = path("Windows.txt");
    // Each line ends "\r\n"; the "\r" must not stay in the last field, so Ajax's notes stay empty
    // and Brute's are just "n".
    writeRaw(file, "true\tAjax\t1\t2\t3\t4\t5\t6\t\r\nfalse\tBrute\t1\t2\t3\t4\t5\t6\tn\r\n");
    const auto lines = PTListFile().openLines(file);
    ASSERT_TRUE(lines);
    const QList<PanelListRow> rows = ControlListFile::rowsFrom(*lines);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].column(PTListFile::Notes), QString());
    EXPECT_EQ(rows[1].column(PTListFile::Notes), "n");
}

// --------------------------------------------------------------- opening

namespace {

struct FirstLineCase
{
    int fields;
    bool phaseTracker;
    bool accepted;
};

class FirstLine : public testing::TestWithParam<FirstLineCase>
{
};

} // namespace

TEST_P(FirstLine, OnlyTheFormatsFieldCountIsAccepted)
{
    const FirstLineCase c = GetParam();
    // The first line gets c.fields fields: flag, name, then "1"s; mid cuts it to one field for the
    // case of 1.
    QStringList fields{"true", "Name"};
    while (fields.size() < c.fields)
        fields.append("1");
    // The second line has one field, so only the first line's count is judged.
    const QStringList lines{fields.mid(0, c.fields).join('\t'), "a second line of any length"};
    const ControlListFile format = c.phaseTracker ? ControlListFile(PTListFile()) : ControlListFile(DiceListFile());
    // An empty string means the first line is accepted.
    const QString expected = c.accepted       ? QString()
                             : c.phaseTracker ? QStringLiteral("Heroes.txt is not a Phase Tracker formatted file")
                                              : QStringLiteral("Heroes.txt is not a Dice Roller formatted file");
    EXPECT_EQ(format.formatProblem("Heroes.txt", lines), expected);
}

// Only exactly 9 fields for Phase Tracker and 17 for Dice Roller pass; one more or one less, or
// the other panel's count, is refused.
INSTANTIATE_TEST_SUITE_P(ListFile, FirstLine,
                         testing::Values(FirstLineCase{8, true, false}, FirstLineCase{9, true, true},
                                         FirstLineCase{10, true, false}, FirstLineCase{17, true, false},
                                         FirstLineCase{1, true, false}, FirstLineCase{16, false, false},
                                         FirstLineCase{17, false, true}, FirstLineCase{18, false, false},
                                         FirstLineCase{9, false, false}));

TEST_F(ListFileTest, AListOfTheOtherPanelIsRefusedWithTheFilesName)
{
    // Two refusals below, so two answers are queued.
    ScriptedPrompts::installed().acceptMessageBox().acceptMessageBox();
    EXPECT_FALSE(PTListFile().openLines(fixture("panels/Attacks.txt")));
    EXPECT_FALSE(DiceListFile().openLines(fixture("panels/Heroes.txt")));
    EXPECT_EQ(ScriptedPrompts::installed().messages(), (QStringList{"Attacks.txt is not a Phase Tracker formatted file",
                                                                    "Heroes.txt is not a Dice Roller formatted file"}));
}

TEST_F(ListFileTest, AnEmptyFileOpensAsAnEmptyListButABlankFirstLineIsRefused)
{
    const QString empty = path("Empty.txt");
    // Zero lines is accepted as an empty list, while a lone "\n" is one blank line whose single
    // field fails the count.
    writeRaw(empty, "");
    const auto lines = PTListFile().openLines(empty);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->isEmpty());

    const QString blank = path("Blank.txt");
    writeRaw(blank, "\n");
    ScriptedPrompts::installed().acceptMessageBox();
    EXPECT_FALSE(DiceListFile().openLines(blank));
    EXPECT_EQ(ScriptedPrompts::installed().messages(), QStringList{"Blank.txt is not a Dice Roller formatted file"});
}

TEST_F(ListFileTest, AFileThatCannotBeReadIsLeftWithoutAMessage)
{
    // An unreadable file fails the open without queuing or showing any message.
    EXPECT_FALSE(PTListFile().openLines(path("missing.txt")));
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

// --------------------------------------------------------------- name index

TEST_F(ListFileTest, TheNameIndexFindsWholeNamesInAnyLetterCase)
{
    // Each name sits between tabs, checked or not, so a lookup matches whole names only and in any
    // case; "Aj" is no match, and an empty list's index is a single tab.
    const QString index = ControlListFile::nameIndex({row(true, {"Ajax"}), row(false, {"Brute"})});
    EXPECT_EQ(index, "\tAjax\tBrute\t");
    EXPECT_TRUE(ControlListFile::nameIndexContains(index, "ajax"));
    EXPECT_TRUE(ControlListFile::nameIndexContains(index, "BRUTE"));
    EXPECT_FALSE(ControlListFile::nameIndexContains(index, "Aj"));
    EXPECT_EQ(ControlListFile::nameIndex({}), "\t");
}
