/*
 * Checks TrackerRow, a row of indexed text cells, and the SegmentListRow entries shown in the
 * segment list. A speed sets twelve segment flags from the global SpeedChart, and cells outside
 * the row read empty and ignore writes. The Dex cell decides whether a row is a header or a
 * character, and nextActingSegment searches the flags for the next "o". The PhaseTest fixture
 * builds the rows and supplies the chart, which one test empties.
 */
#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "phase/SegmentListRow.h"
#include "phase/TrackerRow.h"

#include <cmath>
#include <limits>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Renders the twelve segment flags as one string, writing "-" for an empty flag so that blank
// positions stay visible and counted.
QString flagsOf(const TrackerRow &row)
{
    QString out;
    for (int segment = 1; segment <= 12; ++segment)
        out += row.segmentFlag(segment).isEmpty() ? QStringLiteral("-") : row.segmentFlag(segment);
    return out;
}

} // namespace

TEST_F(PhaseTest, SpeedWritesTheChartFlagsAndNothingOutsideTheChart)
{
    struct Case
    {
        double spd;
        const char *flags; // "-" for an empty flag
    };
    // Speed 12.9 reads like 12. Speeds that do not land in 1 to 12 write no flags at all: zero,
    // 0.5, 13, negative, huge, NaN and infinity.
    const Case cases[] = {
        {1, "xxxxxxoxxxxx"},
        {4, "xxoxxoxxoxxo"},
        {12, "oooooooooooo"},
        {12.9, "oooooooooooo"},
        {0, "------------"},
        {0.5, "------------"},
        {13, "------------"},
        {-4, "------------"},
        {1e12, "------------"},
        {std::numeric_limits<double>::quiet_NaN(), "------------"},
        {std::numeric_limits<double>::infinity(), "------------"},
    };
    for (const Case &c : cases) {
        TrackerRow row = character(QStringLiteral("Bob"), 10, 12);
        row.setSegmentFlagsForSpd(c.spd);
        EXPECT_EQ(flagsOf(row), QLatin1String(c.flags)) << "SPD " << c.spd;
        // The cells around the flags are never touched.
        EXPECT_EQ(row.state(), TrackerRow::NormalState);
        EXPECT_EQ(row.cell(TrackerRow::Ocv), QString());
    }
}

TEST_F(PhaseTest, SpeedFlagsStayEmptyBeforeTheChartIsFilled)
{
    // An empty chart gives nothing to look up, so even speed 4 writes no flags.
    globalModule().SpeedChart = {};
    TrackerRow row;
    row.setSegmentFlagsForSpd(4);
    EXPECT_EQ(flagsOf(row), QStringLiteral("------------"));
}

TEST_F(PhaseTest, CellsOutsideTheRowReadEmptyAndIgnoreWrites)
{
    // A row built from two cells is padded to 24. The Dex cell "18:20:5" holds the start value 18,
    // then the current value 20.
    TrackerRow row(QStringList{QStringLiteral("Al"), QStringLiteral("18:20:5")});
    EXPECT_EQ(row.cells().size(), 24);
    EXPECT_EQ(row.currentText(TrackerRow::Dex), QStringLiteral("20"));
    EXPECT_EQ(row.startText(TrackerRow::Dex), QStringLiteral("18"));
    // The empty Stun cell reads as 0.
    EXPECT_EQ(row.currentValue(TrackerRow::Stun), 0);
    row.setCell(24, QStringLiteral("lost"));
    row.setCell(-1, QStringLiteral("lost"));
    EXPECT_EQ(row.cell(24), QString());
    EXPECT_EQ(row.cell(-1), QString());
    // A stray segment must not read the state cell (cell 8) as its flag.
    row.setState(QStringLiteral("o"));
    EXPECT_EQ(row.segmentFlag(0), QString());
    EXPECT_EQ(row.segmentFlag(13), QString());
}

TEST_F(PhaseTest, RowKindsFollowNameAndMarker)
{
    EXPECT_TRUE(headerRow(QStringLiteral("Villains")).isHeaderRow());
    EXPECT_FALSE(headerRow(QStringLiteral("Villains")).isCharacterRow());
    // "Is a header row" looks for the marker anywhere in cell 1; "the marker
    // equals Header" asks for exactly that text. Both ignore letter case.
    const struct
    {
        const char *marker;
        bool header, equals;
    } markers[] = {
        {"Header", true, true},    {"header", true, true}, {"HEADER", true, true},  {"Header:", true, false},
        {"A Header", true, false}, {"Head", false, false}, {"10:10", false, false}, {"", false, false},
    };
    // For any row with a name, character and header are exact opposites.
    for (const auto &m : markers) {
        TrackerRow row = headerRow(QStringLiteral("Villains"));
        row.setCell(TrackerRow::Dex, QLatin1String(m.marker));
        EXPECT_EQ(row.isHeaderRow(), m.header) << m.marker;
        EXPECT_EQ(row.markerEqualsHeader(), m.equals) << m.marker;
        EXPECT_EQ(row.isCharacterRow(), !m.header) << m.marker;
    }
    // A default row has no name, so it is a spacer, not a character.
    EXPECT_TRUE(TrackerRow().isSpacerRow());
    EXPECT_FALSE(TrackerRow().isCharacterRow());
    EXPECT_TRUE(character(QStringLiteral("Al"), 10, 3).isCharacterRow());
    // hasNormalState ignores letter case, but a later field such as Moved makes it false.
    EXPECT_TRUE(character(QStringLiteral("Al"), 10, 3, QStringLiteral("nORMAL::0")).hasNormalState());
    EXPECT_FALSE(character(QStringLiteral("Al"), 10, 3, QStringLiteral("Normal::0::Moved")).hasNormalState());
}

TEST_F(PhaseTest, NextActingSegmentWalksAtMostOneTurn)
{
    struct Case
    {
        const char *flags;
        SegmentTime from;
        std::optional<SegmentTime> found;
    };
    // The search starts at the given segment itself, so 6/1 finds 6/1. A segment past 12 rolls
    // over to segment 1 of the next turn, and at most one turn is checked, so flags with no "o"
    // give nullopt.
    const Case cases[] = {
        {"xxoxxoxxoxxo", {4, 1}, SegmentTime{6, 1}},
        {"xxoxxoxxoxxo", {6, 1}, SegmentTime{6, 1}},
        {"xxoxxoxxoxxo", {13, 2}, SegmentTime{3, 3}},  // the segment after 12
        {"xxxxxxoxxxxx", {8, 1}, SegmentTime{7, 2}},   // eleven steps, into the next turn
        {"OOOOOOOOOOOO", {12, 0}, SegmentTime{12, 0}}, // letter case ignored
        {"xxxxxxxxxxxx", {1, 1}, std::nullopt},
        {"", {5, 2}, std::nullopt}, // empty flags are listed but never "o"
    };
    for (const Case &c : cases) {
        const TrackerRow row = characterWithFlags(QStringLiteral("Al"), 10, QLatin1String(c.flags));
        const auto found = row.nextActingSegment(c.from);
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.flags << " from " << c.from.segment;
        if (found) {
            EXPECT_EQ(*found, *c.found) << c.flags << " from " << c.from.segment;
        }
    }
}

TEST_F(PhaseTest, StatusWordsSelectDisplayStates)
{
    // Status words match without regard to case; an empty or unknown word such as Sleeping falls
    // back to DisplayNormal.
    const std::pair<const char *, DisplayState> cases[] = {
        {"DEX", DisplayDexHeader},   {"dex", DisplayDexHeader},         {"", DisplayNormal},
        {"Moved", DisplayMoved},     {"Recovering", DisplayRecovering}, {"No Recovery", DisplayNoRecovery},
        {"Stunned", DisplayStunned}, {"KO", DisplayKnockedOut},         {"Abort", DisplayAbort},
        {"Hold", DisplayHold},       {"HAYMAKER", DisplayHaymaker},     {"Sleeping", DisplayNormal},
    };
    for (const auto &[word, state] : cases)
        EXPECT_EQ(SegmentListRow::displayStateFor(QLatin1String(word)), state) << word;

    // The entry's tag is the text before the first " -- ". Here the Hold status makes the entry
    // bold, while an empty status does not.
    const SegmentListRow entry =
        SegmentListRow::entry(QStringLiteral("Al -- Hold: Full Phase -- x"), QStringLiteral("Hold"));
    EXPECT_EQ(entry.tag, QStringLiteral("Al"));
    EXPECT_TRUE(entry.isBold());
    EXPECT_EQ(entry.kind(), SegmentListRow::Kind::Entry);
    EXPECT_EQ(SegmentListRow::dexGroup(QStringLiteral("DEX: 18")).kind(), SegmentListRow::Kind::DexGroup);
    EXPECT_EQ(SegmentListRow::spacer().kind(), SegmentListRow::Kind::Spacer);
    EXPECT_FALSE(SegmentListRow::entry(QStringLiteral("Al"), QString()).isBold());
}
