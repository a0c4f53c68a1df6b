/*
 * Tests the global module. Each speed chart row is twelve "o"/"x" flags joined by colons, and an
 * "o" marks a segment the speed acts in. Entry 0 and speeds outside 1 to 12 give empty text.
 * Fields start out empty, zero or null until the preferences are read. resetGlobalModule swaps in
 * a fresh state that later calls to globalModule return.
 */
#include "core/GlobalState.h"

#include <gtest/gtest.h>

using namespace brevicor;

// One expected row of the chart: a speed and the comma-joined list of segments it acts in.
struct SpeedRow
{
    int spd;
    const char *segments; // the segments a character of this SPD acts in
};

class SpeedChartTest : public testing::TestWithParam<SpeedRow>
{
};

TEST_P(SpeedChartTest, RowFlagsTheSegmentsOfItsSpeed)
{
    const SpeedRow row = GetParam();
    GlobalState &state = globalModule();
    state.fillSpeedChart();
    // Flag i-1 stands for segment i. For SPD 4 the expected row is "x:x:o:x:x:o:x:x:o:x:x:o", so
    // the loop below collects "3,6,9,12".
    const QStringList flags = state.SpeedChart[row.spd].split(QLatin1Char(':'));
    ASSERT_EQ(flags.size(), 12);
    QStringList acting;
    for (int seg = 1; seg <= 12; ++seg) {
        const QString flag = flags[seg - 1];
        // Any flag other than "o" or "x" stops the case, so a malformed row cannot pass by chance.
        ASSERT_TRUE(flag == QLatin1String("o") || flag == QLatin1String("x"));
        if (flag == QLatin1String("o"))
            acting.append(QString::number(seg));
    }
    EXPECT_EQ(acting.join(QLatin1Char(',')), QString::fromLatin1(row.segments)) << "SPD " << row.spd;
}

// The name generator turns each row into a test name such as "SPD7", so a failing speed is named
// directly.
INSTANTIATE_TEST_SUITE_P(
    AllSpeeds, SpeedChartTest,
    testing::Values(SpeedRow{1, "7"}, SpeedRow{2, "6,12"}, SpeedRow{3, "4,8,12"}, SpeedRow{4, "3,6,9,12"},
                    SpeedRow{5, "3,5,8,10,12"}, SpeedRow{6, "2,4,6,8,10,12"}, SpeedRow{7, "2,4,6,7,9,11,12"},
                    SpeedRow{8, "2,3,5,6,8,9,11,12"}, SpeedRow{9, "2,3,4,6,7,8,10,11,12"},
                    SpeedRow{10, "2,3,4,5,6,8,9,10,11,12"}, SpeedRow{11, "2,3,4,5,6,7,8,9,10,11,12"},
                    SpeedRow{12, "1,2,3,4,5,6,7,8,9,10,11,12"}),
    [](const testing::TestParamInfo<SpeedRow> &info) { return "SPD" + std::to_string(info.param.spd); });

// Index 0 of the chart array is never filled. speedChartRow returns empty text for 0, 13 and
// negative speeds, rather than reading past the array.
TEST(GlobalState, SpeedChartEntryZeroStaysEmptyAndOutOfRangeSpeedsGiveNothing)
{
    GlobalState &state = globalModule();
    state.fillSpeedChart();
    EXPECT_TRUE(state.SpeedChart[0].isEmpty());
    EXPECT_TRUE(speedChartRow(0).isEmpty());
    EXPECT_TRUE(speedChartRow(13).isEmpty());
    EXPECT_TRUE(speedChartRow(-1).isEmpty());
}

// Every preference flag is expected false and every pointer null here. SpeedChart entry 7 is
// expected empty because fillSpeedChart has not run on this state.
TEST(GlobalState, ValuesBeforeThePreferencesAreRead)
{
    const GlobalState &state = globalModule();
    EXPECT_TRUE(state.SpeedChart[7].isEmpty());
    for (bool pref : {state.prefDisplayMenuGraphics, state.prefOpenToLastLocation, state.prefWarnIfChangesMade,
                      state.prefShowOnlyActionPhases, state.prefAutomaticPost12, state.prefAutomaticRecovery,
                      state.prefCalculateBleedingDamage, state.prefAutomaticKnockout, state.prefShowPost12Message,
                      state.prefHitLocationDefault, state.prefOverwriteDefault})
        EXPECT_FALSE(pref);
    EXPECT_TRUE(state.prefPathToDataFiles.isEmpty());
    EXPECT_EQ(state.prefDoubleClickSpeed, 0);
    EXPECT_EQ(state.PhaseMovement, 0);
    EXPECT_TRUE(state.PathToImportFolder.isEmpty());
    EXPECT_FALSE(state.DieRoll || state.Roll || state.PT || state.Name || state.Idea);
    EXPECT_FALSE(state.LIST || state.TEXTHOLDER || state.PHASEMODIFIERS || state.TIMEDREMINDERS);
}

// Changes a preference and creates the random source, then resets. The new state has those back at
// zero and null, and globalModule hands out the same object as the reset returned.
TEST(GlobalState, ResetGivesEachCaseAFreshState)
{
    globalModule().prefDoubleClickSpeed = 22;
    globalModule().createRandomSource();
    GlobalState &fresh = resetGlobalModule();
    EXPECT_EQ(fresh.prefDoubleClickSpeed, 0);
    EXPECT_FALSE(fresh.DieRoll);
    EXPECT_EQ(&fresh, &globalModule());
}
