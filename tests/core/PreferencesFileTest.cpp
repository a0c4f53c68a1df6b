/*
 * Tests how PreferencesFile defaults, reads and writes the preference values held in the global
 * module's state. The file is the version line "2.22" followed by one line of forty fields joined
 * by "||", with no final line end. readOrCreate writes the default file on first start and reads
 * an existing file without rewriting it. On any other version it shows one message, falls back to
 * the defaults and writes them back. Helpers build field lines from the shared default text, list
 * every default value, and blank the state so a later read must set each value itself.
 */
#include "core/PreferencesFile.h"
#include "core/GlobalState.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include "DefaultPreferencesText.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace brevicor;
using test::contents;
using test::ScriptedPrompts;
using test::writeRaw;

namespace {

const QByteArray &defaultLine2 = test::defaultPreferencesLine2;
const QByteArray &defaultFile = test::defaultPreferencesFile;

// The exact text that a file of any other version must raise, and raise only once.
const char *olderVersionMessage =
    "Your preferences are for an earlier version of Brevicor.\n\nReverting to default settings.";

// The default line with one field (numbered from 1) replaced.
QByteArray lineWithField(int number, const QByteArray &text)
{
    // Splitting on the single "|" leaves an empty piece between each pair, and dropping those
    // makes field n sit at index n - 1. For example, lineWithField(3, "4") is the default line
    // with the start page set to "4". This only holds while no default field is empty or contains
    // "|".
    QList<QByteArray> fields = defaultLine2.split('|');
    fields.removeAll(QByteArray());
    fields[number - 1] = text;
    return fields.join("||");
}

// Every value the default routine gives, spelled out in full.
void expectDefaultValues()
{
    // The reference for every test that expects defaults. A change to the default routine has to
    // be matched here field by field.
    const GlobalState &g = globalModule();
    EXPECT_TRUE(g.prefDisplayMenuGraphics);
    EXPECT_TRUE(g.prefOpenToLastLocation);
    EXPECT_TRUE(g.prefWarnIfChangesMade);
    EXPECT_EQ(g.prefPathToDataFiles, QStringLiteral("Data Files"));
    EXPECT_EQ(g.prefDoubleClickSpeed, 15);
    EXPECT_TRUE(g.prefShowOnlyActionPhases);
    EXPECT_TRUE(g.prefAutomaticPost12);
    EXPECT_TRUE(g.prefAutomaticRecovery);
    EXPECT_TRUE(g.prefCalculateBleedingDamage);
    EXPECT_TRUE(g.prefAutomaticKnockout);
    EXPECT_TRUE(g.prefShowPost12Message);
    // Expected background per display state, by index. The text colour is the same for every state
    // except index 10.
    const QRgb background[] = {0xFFFFFF, 0xE8EBFF, 0x66FFCC, 0xB3B3B3, 0xFFFFB3, 0xFFCC66,
                               0x00FF00, 0x66CCFF, 0xFF66FF, 0xC1FFFF, 0x006700};
    for (int i = 0; i < DisplayStateCount; ++i) {
        EXPECT_EQ(g.prefColors[i], QColor::fromRgb(background[i])) << "background " << i;
        EXPECT_EQ(g.prefTextColor[i], QColor::fromRgb(i == 10 ? 0xF2F2F2 : 0x000000)) << "text " << i;
    }
    EXPECT_EQ(g.prefKnockoutSettings[0], QStringLiteral("0"));
    EXPECT_EQ(g.prefKnockoutSettings[1], QStringLiteral("-11"));
    EXPECT_EQ(g.prefKnockoutSettings[2], QStringLiteral("-21"));
    EXPECT_EQ(g.prefKnockoutSettings[3], QStringLiteral("-31"));
    EXPECT_FALSE(g.prefHitLocationDefault);
    EXPECT_TRUE(g.prefOverwriteDefault);
}

// The values a program has before any preferences are read, with the prompts
// and folders of the running test kept.
void forgetPreferences()
{
    // Sets every value to something unlike its default (false, empty, zero, black), so a read that
    // skips a field shows up as a mismatch rather than passing by luck.
    GlobalState &g = globalModule();
    g.prefDisplayMenuGraphics = g.prefOpenToLastLocation = g.prefWarnIfChangesMade = false;
    g.prefPathToDataFiles.clear();
    g.prefDoubleClickSpeed = 0;
    g.prefShowOnlyActionPhases = g.prefAutomaticPost12 = g.prefAutomaticRecovery = false;
    g.prefCalculateBleedingDamage = g.prefAutomaticKnockout = g.prefShowPost12Message = false;
    g.prefColors.fill(QColor(0, 0, 0));
    g.prefTextColor.fill(QColor(0, 0, 0));
    g.prefKnockoutSettings.fill(QString());
    g.prefHitLocationDefault = g.prefOverwriteDefault = false;
}

// Each test gets a fresh temporary application folder, which PreferencesFile finds the preferences
// folder through.
class PreferencesFileTest : public testing::Test
{
protected:
    // Built with Data::Missing instead of the default used by the rules tests.
    test::TempAppFolder folder{test::TempAppFolder::Data::Missing};
    // The file name is fixed and carries the version, so a differently versioned file under this
    // name is found and judged by its first line.
    QString prefsPath() const { return QDir(folder.prefsDir()).filePath(QStringLiteral("Brevicor Preferences 2.22")); }
};

} // namespace

// On first start no prompt is shown, the file matches the default text exactly, and the start page
// is 9.
TEST_F(PreferencesFileTest, FirstStartWritesTheDefaultFileByteForByteAndOpensOnTheWelcomePage)
{
    PreferencesFile prefs;
    EXPECT_EQ(prefs.path(), prefsPath());
    prefs.readOrCreate();

    EXPECT_EQ(contents(prefsPath()), defaultFile);
    expectDefaultValues();
    EXPECT_EQ(prefs.startPage(), 9);
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

// readOrCreate must create the preferences folder itself before writing the default file.
TEST_F(PreferencesFileTest, FirstStartCreatesAMissingPreferencesFolder)
{
    ASSERT_TRUE(QDir(folder.prefsDir()).removeRecursively());
    PreferencesFile prefs;
    prefs.readOrCreate();
    EXPECT_EQ(contents(prefsPath()), defaultFile);
}

// Field 5 is the data path. A file of the right version is read as it stands and left
// byte-identical, even though it differs from the defaults.
TEST_F(PreferencesFileTest, AnExistingFileIsReadNotRewritten)
{
    const QByteArray stored = "2.22\n" + lineWithField(5, "Elsewhere");
    writeRaw(prefsPath(), stored);
    PreferencesFile prefs;
    prefs.readOrCreate();
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("Elsewhere"));
    EXPECT_EQ(contents(prefsPath()), stored);
}

// Values are chosen to differ from the defaults. The path holds spaces, accented letters and a
// lone "|". Text colour 4 has alpha 128, so alpha must survive. The thresholds include a
// non-number and an empty string.
TEST_F(PreferencesFileTest, EveryValueSurvivesAWriteAndARead)
{
    GlobalState &g = globalModule();
    g.prefDisplayMenuGraphics = false;
    g.prefOpenToLastLocation = true;
    g.prefWarnIfChangesMade = false;
    g.prefPathToDataFiles = QStringLiteral("/srv/Game Data/Brevicor \u00e9t\u00e9 | notes");
    g.prefDoubleClickSpeed = 27;
    g.prefShowOnlyActionPhases = false;
    g.prefAutomaticPost12 = true;
    g.prefAutomaticRecovery = false;
    g.prefCalculateBleedingDamage = true;
    g.prefAutomaticKnockout = false;
    g.prefShowPost12Message = true;
    std::array<QColor, DisplayStateCount> colors;
    std::array<QColor, DisplayStateCount> textColors;
    for (int i = 0; i < DisplayStateCount; ++i) {
        // Spreads each channel over the eleven states so no two colours match. At i = 10 the
        // values stay in range: 230, 145, 198 for background and 110, 30, 170 for text.
        colors[i] = QColor(i * 23, 255 - i * 11, (i * 71) % 256);
        textColors[i] = QColor(200 - i * 9, i * 3, 17 * i, i == 4 ? 128 : 255);
    }
    g.prefColors = colors;
    g.prefTextColor = textColors;
    g.prefKnockoutSettings = {QStringLiteral("5"), QStringLiteral("-7"), QStringLiteral("x"), QString()};
    g.prefHitLocationDefault = true;
    g.prefOverwriteDefault = false;

    // The argument is the page to store. It is read back as 3 below because prefOpenToLastLocation
    // is true.
    ASSERT_TRUE(PreferencesFile().SavePreferences(3));
    forgetPreferences();
    PreferencesFile prefs;
    prefs.ReadInPreferences();

    EXPECT_FALSE(g.prefDisplayMenuGraphics);
    EXPECT_TRUE(g.prefOpenToLastLocation);
    EXPECT_FALSE(g.prefWarnIfChangesMade);
    EXPECT_EQ(g.prefPathToDataFiles, QStringLiteral("/srv/Game Data/Brevicor \u00e9t\u00e9 | notes"));
    EXPECT_EQ(g.prefDoubleClickSpeed, 27);
    EXPECT_FALSE(g.prefShowOnlyActionPhases);
    EXPECT_TRUE(g.prefAutomaticPost12);
    EXPECT_FALSE(g.prefAutomaticRecovery);
    EXPECT_TRUE(g.prefCalculateBleedingDamage);
    EXPECT_FALSE(g.prefAutomaticKnockout);
    EXPECT_TRUE(g.prefShowPost12Message);
    for (int i = 0; i < DisplayStateCount; ++i) {
        EXPECT_EQ(g.prefColors[i], colors[i]) << "background " << i;
        EXPECT_EQ(g.prefTextColor[i], textColors[i]) << "text " << i;
    }
    EXPECT_EQ(g.prefKnockoutSettings[0], QStringLiteral("5"));
    EXPECT_EQ(g.prefKnockoutSettings[1], QStringLiteral("-7"));
    EXPECT_EQ(g.prefKnockoutSettings[2], QStringLiteral("x"));
    EXPECT_EQ(g.prefKnockoutSettings[3], QString());
    EXPECT_TRUE(g.prefHitLocationDefault);
    EXPECT_FALSE(g.prefOverwriteDefault);
    EXPECT_EQ(prefs.startPage(), 3);
}

// Field 3 holds the start page and field 5 the data path.
TEST_F(PreferencesFileTest, TheFileHoldsAVersionLineAndFortyFieldsWithNoFinalLineEnd)
{
    PreferencesFile().DefaultPreferences();
    globalModule().prefPathToDataFiles = QStringLiteral("Other Data");
    ASSERT_TRUE(PreferencesFile().SavePreferences(2));
    const QByteArray bytes = contents(prefsPath());
    ASSERT_TRUE(bytes.startsWith("2.22\n"));
    const QByteArray line2 = bytes.mid(5);
    EXPECT_FALSE(line2.contains('\n'));
    // Forty fields need 39 separators. A count of 39 also shows no written field contains "||" of
    // its own.
    EXPECT_EQ(line2.count("||"), 39);
    EXPECT_EQ(line2, lineWithField(3, "2").replace("Data Files", "Other Data"));
}

// One wrongly versioned file, labelled for the generated test name.
struct VersionCase
{
    const char *label;
    QByteArray file;
};

class OtherVersionTest : public PreferencesFileTest, public testing::WithParamInterface<VersionCase>
{
};

// An earlier version, a later "2.3", a version with a trailing blank, an empty file and a file
// without a version line are all treated alike. Each gives one message box, the defaults, the
// default file and start page 9.
TEST_P(OtherVersionTest, SaysSoOnceAndIsReplacedByTheDefaults)
{
    writeRaw(prefsPath(), GetParam().file);
    // Scripts the click for the single message box the version check raises.
    ScriptedPrompts::installed().acceptMessageBox();
    PreferencesFile prefs;
    prefs.readOrCreate();

    EXPECT_EQ(ScriptedPrompts::installed().messages(), QStringList{QString::fromUtf8(olderVersionMessage)});
    EXPECT_EQ(ScriptedPrompts::installed().requests().constFirst().kind, Prompts::Kind::MessageBox);
    EXPECT_EQ(contents(prefsPath()), defaultFile);
    expectDefaultValues();
    EXPECT_EQ(prefs.startPage(), 9);
}

INSTANTIATE_TEST_SUITE_P(Files, OtherVersionTest,
                         testing::Values(VersionCase{"EarlierVersion", "2.21\nfalse||false||2||false||Old Data||3"},
                                         VersionCase{"LaterVersion", "2.3\n" + defaultLine2},
                                         VersionCase{"VersionWithTrailingBlank", "2.22 \n" + defaultLine2},
                                         VersionCase{"EmptyFile", ""}, VersionCase{"NoVersionLine", defaultLine2}),
                         [](const testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.label); });

// While FileSizeLimit is in scope the rewrite fails, so the old bytes stay. Yet the defaults are
// in memory, and the message count stays at the one version message: the failed replacement asks
// nothing more.
TEST_F(PreferencesFileTest, AnOtherVersionThatCannotBeReplacedKeepsTheDefaultsWithoutAskingAgain)
{
    const QByteArray old = "2.10\nfalse||false||4||false||Old Data||3";
    writeRaw(prefsPath(), old);
    ScriptedPrompts::installed().acceptMessageBox();
    PreferencesFile prefs;
    {
        test::FileSizeLimit limit;
        prefs.ReadInPreferences();
    }

    EXPECT_EQ(ScriptedPrompts::installed().messages().size(), 1);
    EXPECT_EQ(contents(prefsPath()), old);
    expectDefaultValues();
    EXPECT_EQ(prefs.startPage(), 9);
}

// Without a usable folder the defaults still apply. No prompt is shown either, unlike a failed
// SavePreferences, which reports the failure.
TEST_F(PreferencesFileTest, DefaultsThatCannotBeWrittenStillHoldInMemory)
{
    // The preferences folder's place is taken by a file, so nothing can be
    // created in it.
    ASSERT_TRUE(QDir(folder.prefsDir()).removeRecursively());
    writeRaw(folder.prefsDir(), "not a folder");
    PreferencesFile prefs;
    prefs.readOrCreate();

    expectDefaultValues();
    EXPECT_EQ(prefs.startPage(), 9);
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

// ReadInPreferences on a path it cannot read as a file changes no value, leaves startPage without
// a value and does not set prefOpenToLastLocation.
TEST_F(PreferencesFileTest, AFileThatCannotBeReadChangesNothing)
{
    ASSERT_TRUE(QDir().mkpath(prefsPath())); // a folder where the file should be
    globalModule().prefPathToDataFiles = QStringLiteral("kept");
    PreferencesFile prefs;
    ScriptedPrompts::installed().acceptMessageBox();
    prefs.ReadInPreferences();
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("kept"));
    EXPECT_FALSE(prefs.startPage().has_value());
    EXPECT_FALSE(globalModule().prefOpenToLastLocation);
}

// readOrCreate puts the defaults in place before the failed read, leaves the folder where it is,
// and reports it with a message naming only the file.
TEST_F(PreferencesFileTest, AtStartAFileThatCannotBeReadLeavesTheDefaultsInForce)
{
    ASSERT_TRUE(QDir().mkpath(prefsPath())); // a folder where the file should be
    PreferencesFile prefs;
    ScriptedPrompts::installed().acceptMessageBox();
    prefs.readOrCreate();
    EXPECT_EQ(globalModule().prefPathToDataFiles, QStringLiteral("Data Files"));
    EXPECT_EQ(globalModule().prefDoubleClickSpeed, 15);
    EXPECT_TRUE(QFileInfo(prefsPath()).isDir());
    EXPECT_EQ(ScriptedPrompts::installed().messages(),
              QStringList{QStringLiteral("Brevicor Preferences 2.22 is not a file: a folder, a named pipe or a device "
                                         "cannot be read as a preferences file.")});
}

// The write must not disturb the old file before it can succeed: the default text stays whole. The
// save returns false and names the file with native separators.
TEST_F(PreferencesFileTest, AFailedWriteLeavesThePreviousFileWhole)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    globalModule().prefPathToDataFiles = QStringLiteral("A much longer path that will not fit");
    bool written = true;
    ScriptedPrompts::installed().acceptMessageBox();
    {
        test::FileSizeLimit limit;
        written = prefs.SavePreferences(2);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(prefsPath()), defaultFile);
    EXPECT_EQ(ScriptedPrompts::installed().messages(),
              QStringList{QStringLiteral("Brevicor could not save the preferences file \"%1\".\n\nThe new settings "
                                         "are in use until Brevicor quits.")
                              .arg(QDir::toNativeSeparators(prefsPath()))});
}

// One field test: the field number counted from 1, its text, and the check run on the state after
// reading.
struct FieldCase
{
    const char *label;
    int field;
    QByteArray text;
    std::function<void(const GlobalState &)> check;
};

class FieldDecodingTest : public PreferencesFileTest, public testing::WithParamInterface<FieldCase>
{
};

// Writes the default line with only that field swapped, so any change the check sees comes from
// that field alone.
TEST_P(FieldDecodingTest, ReadsTheFieldByItsEncoding)
{
    writeRaw(prefsPath(), "2.22\n" + lineWithField(GetParam().field, GetParam().text));
    PreferencesFile().ReadInPreferences();
    GetParam().check(globalModule());
}

// Fields 13 to 23 are backgrounds, 24 to 34 text colours, 35 to 38 thresholds, then fields 39 and
// 40. Booleans are true only for "true" in any case, with no blanks. Numbers take their leading
// integer, cut toward zero: "-3.7" gives -3, letters give 0, "22ticks" gives 22, and overflow
// stops at the int maximum. Paths and thresholds are kept untrimmed. A colour that fails to decode
// gives that state's default.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldDecodingTest,
    testing::Values(
        FieldCase{"BooleanInCapitals", 1, "TRUE", [](const GlobalState &g) { EXPECT_TRUE(g.prefDisplayMenuGraphics); }},
        FieldCase{"BooleanMixedCase", 4, "tRuE", [](const GlobalState &g) { EXPECT_TRUE(g.prefWarnIfChangesMade); }},
        FieldCase{"BooleanOtherWord", 1, "yes", [](const GlobalState &g) { EXPECT_FALSE(g.prefDisplayMenuGraphics); }},
        FieldCase{"BooleanWithBlank", 7, "true ",
                  [](const GlobalState &g) { EXPECT_FALSE(g.prefShowOnlyActionPhases); }},
        FieldCase{"BooleanEmpty", 40, "", [](const GlobalState &g) { EXPECT_FALSE(g.prefOverwriteDefault); }},
        FieldCase{"BooleanLastField", 39, "True", [](const GlobalState &g) { EXPECT_TRUE(g.prefHitLocationDefault); }},
        FieldCase{"NumberWithFraction", 6, "15.9", [](const GlobalState &g) { EXPECT_EQ(g.prefDoubleClickSpeed, 15); }},
        FieldCase{"NumberNegativeFraction", 6, "-3.7",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefDoubleClickSpeed, -3); }},
        FieldCase{"NumberLetters", 6, "abc", [](const GlobalState &g) { EXPECT_EQ(g.prefDoubleClickSpeed, 0); }},
        FieldCase{"NumberTrailingLetters", 6, "22ticks",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefDoubleClickSpeed, 22); }},
        FieldCase{"NumberHuge", 6, "99999999999999999999",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefDoubleClickSpeed, std::numeric_limits<int>::max()); }},
        FieldCase{"PathKeptAsItStands", 5, " ../Some Data/ ",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefPathToDataFiles, QStringLiteral(" ../Some Data/ ")); }},
        FieldCase{"ThresholdNotANumber", 36, "abc",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefKnockoutSettings[1], QStringLiteral("abc")); }},
        FieldCase{"ColourRead", 13, "#123456",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefColors[0], QColor(0x12, 0x34, 0x56)); }},
        FieldCase{"ColourUpperCaseWithAlpha", 25, "#80FF0000",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefTextColor[1], QColor(255, 0, 0, 0x80)); }},
        FieldCase{"ColourNotDecodedGivesItsDefault", 13, "abc",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefColors[0], QColor(0xFF, 0xFF, 0xFF)); }},
        FieldCase{"ColourNameGivesItsDefault", 23, "red",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefColors[10], QColor(0x00, 0x67, 0x00)); }},
        FieldCase{"ColourShortFormGivesItsDefault", 34, "#fff",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefTextColor[10], QColor(0xF2, 0xF2, 0xF2)); }},
        FieldCase{"ColourBadDigitsGivesItsDefault", 17, "#ffzzb3",
                  [](const GlobalState &g) { EXPECT_EQ(g.prefColors[4], QColor(0xFF, 0xFF, 0xB3)); }}),
    [](const testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.label); });

// Past field 5 every field reads as empty. Booleans are false, the speed is 0 and the thresholds
// are empty, while each colour falls back to its state's default. No prompt is shown.
TEST_F(PreferencesFileTest, AShortFileReadsItsMissingFieldsAsEmpty)
{
    writeRaw(prefsPath(), "2.22\ntrue||true||2||true||My Data");
    PreferencesFile prefs;
    prefs.ReadInPreferences();

    const GlobalState &g = globalModule();
    EXPECT_TRUE(g.prefDisplayMenuGraphics);
    EXPECT_TRUE(g.prefWarnIfChangesMade);
    EXPECT_EQ(g.prefPathToDataFiles, QStringLiteral("My Data"));
    EXPECT_EQ(prefs.startPage(), 2);
    EXPECT_EQ(g.prefDoubleClickSpeed, 0);
    for (bool flag :
         {g.prefShowOnlyActionPhases, g.prefAutomaticPost12, g.prefAutomaticRecovery, g.prefCalculateBleedingDamage,
          g.prefAutomaticKnockout, g.prefShowPost12Message, g.prefHitLocationDefault, g.prefOverwriteDefault})
        EXPECT_FALSE(flag);
    for (const QString &threshold : g.prefKnockoutSettings)
        EXPECT_TRUE(threshold.isEmpty());
    // Missing colour texts decode to nothing, so each state keeps a usable colour.
    EXPECT_EQ(g.prefColors[2], QColor(0x66, 0xFF, 0xCC));
    EXPECT_EQ(g.prefTextColor[10], QColor(0xF2, 0xF2, 0xF2));
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
}

// A version line ending in "\r\n" still counts as 2.22. With field 2 empty the start page is the
// default 9.
TEST_F(PreferencesFileTest, AVersionLineAloneReadsEveryFieldEmpty)
{
    writeRaw(prefsPath(), "2.22\r\n");
    PreferencesFile prefs;
    prefs.ReadInPreferences();
    EXPECT_FALSE(globalModule().prefOpenToLastLocation);
    EXPECT_TRUE(globalModule().prefPathToDataFiles.isEmpty());
    EXPECT_EQ(prefs.startPage(), 9);
}

// A field at the end of a short line may end in "|", which line 2 cannot
// write back: the separator after it would take it. The first case is the
// fuzzer's.
TEST_F(PreferencesFileTest, WhatIsReadIsWhatASaveWritesBack)
{
    // Each case is read, saved with page 9 and read again. Values and the line from fieldLine(9)
    // must come out the same twice. In "|||My Data" the extra "|" joins the next field, and a "|"
    // left at the end is lost.
    const struct
    {
        QByteArray file;
        QString path;
        QString firstThreshold;
    } cases[] = {
        {QByteArray("2.22\ntrue||true||9999.22\0\0\0-r@ue||||-7\0\0\0\0we|", 45),
         QStringLiteral("-7") + QString(4, QChar(0)) + QStringLiteral("we"), QString()},
        {"2.22\ntrue||true||2||true||My Data|", QStringLiteral("My Data"), QString()},
        {"2.22\ntrue||true||2||true||My Data|||", QStringLiteral("My Data"), QString()},
        {"2.22\ntrue||true||2||true|||My Data||15", QStringLiteral("|My Data"), QString()},
        {"2.22\n" + lineWithField(35, "5").left(lineWithField(35, "5").indexOf("||-11")) + "|",
         QStringLiteral("Data Files"), QStringLiteral("5")},
    };
    for (const auto &c : cases) {
        writeRaw(prefsPath(), c.file);
        PreferencesFile prefs;
        prefs.ReadInPreferences();
        const GlobalState &g = globalModule();
        EXPECT_EQ(g.prefPathToDataFiles, c.path) << c.file.constData();
        EXPECT_EQ(g.prefKnockoutSettings[0], c.firstThreshold) << c.file.constData();
        const int speed = g.prefDoubleClickSpeed;
        const QByteArray line2 = PreferencesFile::fieldLine(9).toUtf8();

        ASSERT_TRUE(prefs.SavePreferences(9));
        forgetPreferences();
        prefs.ReadInPreferences();
        EXPECT_EQ(g.prefPathToDataFiles, c.path) << c.file.constData();
        EXPECT_EQ(g.prefKnockoutSettings[0], c.firstThreshold) << c.file.constData();
        EXPECT_EQ(g.prefDoubleClickSpeed, speed) << c.file.constData();
        EXPECT_EQ(PreferencesFile::fieldLine(9).toUtf8(), line2) << c.file.constData();
    }
}

// A folder name may hold what line 2 uses to part its fields or lines; it
// must not shift the values after it.
TEST_F(PreferencesFileTest, APathTheSeparatorWouldSplitKeepsTheFieldsAfterIt)
{
    // A doubled "|" is read back as one, a trailing "|" is dropped, and each line break character
    // becomes a space: "\r\n" becomes two spaces. The fields after the path and the last field
    // keep their values.
    const struct
    {
        QString set;
        QString read;
    } cases[] = {
        {QStringLiteral("Folder|"), QStringLiteral("Folder")},
        {QStringLiteral("A||B"), QStringLiteral("A|B")},
        {QStringLiteral("|A|"), QStringLiteral("|A")},
        {QStringLiteral("A\nB\r\nC"), QStringLiteral("A B  C")},
    };
    for (const auto &c : cases) {
        PreferencesFile prefs;
        prefs.DefaultPreferences();
        globalModule().prefPathToDataFiles = c.set;
        // A threshold ending in "|" must also lose it rather than shift the fields behind it.
        globalModule().prefKnockoutSettings[3] = QStringLiteral("-31|");
        ASSERT_TRUE(prefs.SavePreferences(9));
        forgetPreferences();
        prefs.ReadInPreferences();
        EXPECT_EQ(globalModule().prefPathToDataFiles, c.read);
        EXPECT_EQ(globalModule().prefDoubleClickSpeed, 15) << c.set.toStdString();
        EXPECT_EQ(globalModule().prefKnockoutSettings[3], QStringLiteral("-31")) << c.set.toStdString();
        EXPECT_TRUE(globalModule().prefOverwriteDefault) << c.set.toStdString();
    }
}

// One start-page case: field 2's text, field 3's text and the page expected.
struct StartPageCase
{
    const char *label;
    QByteArray openToLast;
    QByteArray page;
    int expected;
};

class StartPageTest : public PreferencesFileTest, public testing::WithParamInterface<StartPageCase>
{
};

// Swapping "||9||" replaces the default page value in field 3 with the row's page text.
TEST_P(StartPageTest, FieldThreeCountsOnlyWithOpenToLastLocation)
{
    writeRaw(prefsPath(),
             "2.22\n" + lineWithField(2, GetParam().openToLast).replace("||9||", "||" + GetParam().page + "||"));
    PreferencesFile prefs;
    prefs.ReadInPreferences();
    EXPECT_EQ(prefs.startPage(), GetParam().expected);
}

// The page counts only when field 2 reads as true, otherwise it is 9. It decodes like other
// numbers, so "3.8" gives 3 and "abc" gives 0, and 14 is returned without a range check.
INSTANTIATE_TEST_SUITE_P(
    Pages, StartPageTest,
    testing::Values(StartPageCase{"StoredPage", "true", "2", 2}, StartPageCase{"OptionOff", "false", "2", 9},
                    StartPageCase{"OptionInCapitals", "TRUE", "4", 4}, StartPageCase{"OptionEmpty", "", "4", 9},
                    StartPageCase{"PageWithFraction", "true", "3.8", 3},
                    StartPageCase{"PageNotANumber", "true", "abc", 0},
                    StartPageCase{"PageNamingNoPage", "true", "14", 14}),
    [](const testing::TestParamInfo<StartPageCase> &info) { return std::string(info.param.label); });

// With the option on, the shown page 4 goes into field 3. With it off, field 3 keeps its default
// and only field 2 changes, so reading gives page 9.
TEST_F(PreferencesFileTest, TheShownPageIsWrittenOnlyWithOpenToLastLocation)
{
    PreferencesFile prefs;
    prefs.DefaultPreferences();
    ASSERT_TRUE(prefs.SavePreferences(4));
    EXPECT_EQ(contents(prefsPath()), "2.22\n" + lineWithField(3, "4"));

    globalModule().prefOpenToLastLocation = false;
    ASSERT_TRUE(prefs.SavePreferences(4));
    EXPECT_EQ(contents(prefsPath()), "2.22\n" + lineWithField(2, "false"));
    prefs.ReadInPreferences();
    EXPECT_EQ(prefs.startPage(), 9);
}

// BtoS writes lowercase words. ColortoString output holds neither "||" nor a line break and
// converts back to the same colour, alpha included. Without a fallback an unreadable text gives an
// invalid QColor, and with one an empty text gives the fallback.
TEST(PreferenceTexts, BooleansAndColoursConvertBothWays)
{
    EXPECT_EQ(PreferencesFile::BtoS(true), QStringLiteral("true"));
    EXPECT_EQ(PreferencesFile::BtoS(false), QStringLiteral("false"));
    for (const QColor &color : {QColor(255, 255, 255), QColor(0, 0, 0), QColor(1, 2, 3), QColor(255, 0, 0, 128),
                                QColor(0, 0, 0, 0), QColor(0x12, 0xAB, 0xEF, 254)}) {
        const QString text = PreferencesFile::ColortoString(color);
        EXPECT_FALSE(text.contains(QStringLiteral("||")) || text.contains(QLatin1Char('\n'))) << text.toStdString();
        EXPECT_EQ(PreferencesFile::StringtoColor(text), color) << text.toStdString();
    }
    EXPECT_FALSE(PreferencesFile::StringtoColor(QStringLiteral("nonsense")).isValid());
    EXPECT_EQ(PreferencesFile::StringtoColor(QString(), Qt::blue), QColor(Qt::blue));
}

// Only "#" with six or eight hex digits is a colour; anything else in the
// field is damage and keeps the fallback.
TEST(PreferenceTexts, OnlyTheWrittenColourFormsAreRead)
{
    // Hex digits may be in any case. With eight digits the first pair is alpha.
    EXPECT_EQ(PreferencesFile::StringtoColor(QStringLiteral("#a1B2c3"), Qt::blue), QColor(0xA1, 0xB2, 0xC3));
    EXPECT_EQ(PreferencesFile::StringtoColor(QStringLiteral("#80a1B2c3"), Qt::blue), QColor(0xA1, 0xB2, 0xC3, 0x80));
    // Each of these gives the fallback: wrong digit counts, non-hex digits, a missing or doubled
    // "#", blanks at either end or inside, and a different first character.
    for (const char *text : {"#", "#fff", "#12345", "#1234567", "#123456789", "#12345g", "#GGGGGG", "red", "123456",
                             " #123456", "#123456 ", "##12345", "#12 456", "\xef\xbc\x83" "123456"})
        EXPECT_EQ(PreferencesFile::StringtoColor(QString::fromUtf8(text), Qt::blue), QColor(Qt::blue)) << text;
}
