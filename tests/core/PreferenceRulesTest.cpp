/*
 * Checks the pure rules behind the preference fields, with no file involved except in the last
 * test. The rules are which keys a threshold entry refuses given where the selection starts, how
 * pasted text is cut down, which default an emptied threshold level gets back, the cap on a
 * calibrated double-click speed, which data paths the preferences file can store, and whether a
 * data folder exists where a path leads. Each rule is driven by a table of cases. Each case's
 * label or input goes into the failure message, so the failing row can be named.
 */
#include "core/PreferenceRules.h"
#include "support/TempAppFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::PreferenceRules;

namespace {

// One row of the key table: a label printed on failure, the key code, the selection start it is
// typed at, and whether thresholdKeyRefused must turn it away.
struct KeyCase
{
    const char *what;
    int code;
    int selectionStart;
    bool refused;
};

// The rows fix the rule. A sign passes only with the selection at 0, so minus at 1 and plus at 2
// are refused. ASCII digits pass anywhere. Return, Enter, Backspace, Tab and the four arrows pass,
// while forward delete, Escape, Home, End, paging, KeyNone and a digit outside ASCII are all
// refused.
const KeyCase keyCases[] = {
    {"Return", KeyReturn, 2, false},
    {"Enter", KeyEnter, 2, false},
    {"Backspace", KeyBackspace, 1, false},
    {"Tab", KeyTab, 3, false},
    {"minus at the start", '-', 0, false},
    {"plus at the start", '+', 0, false},
    {"minus after a digit", '-', 1, true},
    {"plus after a digit", '+', 2, true},
    {"left arrow", KeyLeft, 1, false},
    {"right arrow", KeyRight, 0, false},
    {"up arrow", KeyUp, 0, false},
    {"down arrow", KeyDown, 0, false},
    {"digit 0", '0', 0, false},
    {"digit 9 anywhere", '9', 2, false},
    {"letter", 'a', 0, true},
    {"full stop", '.', 1, true},
    {"space", ' ', 0, true},
    {"comma", ',', 0, true},
    {"forward delete", KeyDelete, 0, true},
    {"escape", KeyEscape, 0, true},
    {"home", KeyHome, 1, true},
    {"end", KeyEnd, 0, true},
    {"page up", KeyPageUp, 0, true},
    {"page down", KeyPageDown, 0, true},
    {"a key that types nothing", KeyNone, 0, true},
    {"a digit of another script", 0x0663, 0, true},
};

} // namespace

TEST(PreferenceRules, ThresholdKeyFilter)
{
    // The label streams into the failure message, so a broken row is named instead of shown only
    // as a loop index.
    for (const KeyCase &c : keyCases)
        EXPECT_EQ(thresholdKeyRefused(c.code, c.selectionStart), c.refused) << c.what;
}

// Each pasted character is judged as if typed where it would land, and a refused one does not move
// that place. So " -2 " keeps "-2": the dropped space leaves the minus at 0. "+-7" keeps only the
// plus, because the minus would land at 1. Tab and newline are dropped from a paste even though
// Tab and Return pass as keys.
TEST(PreferenceRules, PastedTextPassesTheKeyFilterCharacterByCharacter)
{
    // One paste: the text, the selection start it goes in at, and what must be kept.
    struct Case
    {
        const char *pasted;
        int at;
        const char *kept;
    };
    const Case cases[] = {
        {"-15", 0, "-15"}, {"-15", 1, "15"}, {"1a5", 0, "15"},  {" -2 ", 0, "-2"}, {"12-3", 0, "123"}, {"+-7", 0, "+7"},
        {"abc", 0, ""},    {"4.5", 0, "45"}, {"-\n9", 0, "-9"}, {"\t-", 0, "-"},   {"--", 0, "-"},     {"", 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thresholdPasteFiltered(QString::fromUtf8(c.pasted), c.at), QString::fromUtf8(c.kept))
            << c.pasted << " at " << c.at;
}

// Levels 0 to 3 each have their own default text, and any level outside that range, here 4 and -1,
// gets a null string.
TEST(PreferenceRules, AnEmptiedThresholdGetsItsLevelsDefault)
{
    EXPECT_EQ(restoredThreshold(0), QStringLiteral("0"));
    EXPECT_EQ(restoredThreshold(1), QStringLiteral("-11"));
    EXPECT_EQ(restoredThreshold(2), QStringLiteral("-21"));
    EXPECT_EQ(restoredThreshold(3), QStringLiteral("-31"));
    EXPECT_EQ(restoredThreshold(4), QString());
    EXPECT_EQ(restoredThreshold(-1), QString());
}

TEST(PreferenceRules, CalibrationIsCappedAtThirtyTicks)
{
    // Elapsed ticks are clamped into 0..30. For example, 45 and 36000 both give 30, -5 gives 0,
    // and 12 passes unchanged.
    const std::pair<qint64, int> cases[] = {{0, 0},   {1, 1},   {12, 12},    {30, 30},
                                            {31, 30}, {45, 30}, {36000, 30}, {-5, 0}};
    for (const auto &[elapsed, speed] : cases)
        EXPECT_EQ(calibratedDoubleClickSpeed(elapsed), speed) << elapsed;
}

TEST(PreferenceRules, DataPathsThatWouldBreakThePreferencesFileAreRefused)
{
    // A single "|" inside a path and a relative path can be stored. A doubled "|", a carriage
    // return or a line feed anywhere in the path is refused.
    const std::pair<const char *, bool> cases[] = {
        {"/home/gm/Data Files", true},
        {"Data Files", true},
        {"/home/gm/a|b", true},
        {"/home/gm/a||b", false},
        {"/home/gm/a\nb", false},
        {"/home/gm/a\rb", false},
        {"/home/gm/end||", false},
        // Written out, a "|" at either end joins the separator beside it.
        {"/home/gm/Campaign|", false},
        {"|Campaign", false},
        {"|", false},
    };
    for (const auto &[path, storable] : cases)
        EXPECT_EQ(storableDataPath(QString::fromUtf8(path)), storable) << path;
}

// The relative "Data Files" counts as present only while the temporary folder's data folder
// exists. It stops counting once that folder is removed, so a relative path is judged against that
// folder.
TEST(PreferenceRules, DataFolderPresenceIsJudgedWhereThePathLeads)
{
    test::TempAppFolder folder;
    EXPECT_TRUE(dataFolderPresent(QStringLiteral("Data Files")));
    EXPECT_TRUE(dataFolderPresent(folder.dataDir()));
    EXPECT_FALSE(dataFolderPresent(QStringLiteral("No Such Folder")));
    // A path inside the temporary folder that was never created.
    EXPECT_FALSE(dataFolderPresent(folder.path(QStringLiteral("gone"))));
    ASSERT_TRUE(QDir(folder.dataDir()).removeRecursively());
    EXPECT_FALSE(dataFolderPresent(QStringLiteral("Data Files")));
}
