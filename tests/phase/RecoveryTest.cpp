#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "phasepage/CombatRecord.h"

#include <array>
#include <optional>
#include <string>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class RecoveryTest : public PhaseTest
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        pt().realRecovering = true;
        globalModule().prefAutomaticRecovery = true;
        globalModule().prefShowPost12Message = false;
        // For the knock-out check after a STUN edit.
        globalModule().prefKnockoutSettings = PreferencesFile::defaultKnockoutSettings();
        globalModule().prefAutomaticKnockout = true;
    }

    // One Post 12 passage: the last segment of a turn, one step forward.
    void passPost12(int turn = 2)
    {
        setClock(12, turn);
        globalModule().PhaseMovement = 1;
        pt().NewPhase();
    }

    // Al's modifier at a segment, as a line of modifierLines().
    static QString at(int segment, int turn, const QString &modifier)
    {
        return QStringLiteral("AlTurn:%1Phase:%2=").arg(turn).arg(segment) + modifier;
    }

    static TrackerRow fighter(const QString &name, const QString &stun, const QString &end, const QString &rec,
                              const QString &state = TrackerRow::NormalState, int spd = 4)
    {
        TrackerRow row = character(name, 15, spd, state);
        row.setCell(TrackerRow::Stun, stun);
        row.setCell(TrackerRow::End, end);
        row.setCell(TrackerRow::Rec, rec);
        return row;
    }
};

} // namespace

TEST_F(RecoveryTest, Post12GivesBackRecCappedAtTheStartingValues)
{
    struct Case
    {
        const char *stun, *end, *rec;
        const char *stunAfter, *endAfter;
    };
    const Case cases[] = {
        {"30:12", "25:20", "8:8", "30:20", "25:25"},
        {"30:28", "25:25", "8:8", "30:30", "25:25"},    // capped, not 30:36
        {"30.5:10", "25:3.9", "8:8", "30:18", "25:11"}, // whole numbers, cut towards zero
        {"30:-3.5", "25:0", "4:5", "30:2", "25:5"},     // the current REC counts
        {"30:35", "25:40", "2:2", "30:30", "25:25"},    // above the start comes down
        {"30:20", "25:20", "-3:-3", "30:17", "25:17"},  // a negative REC lowers both
        {"", "", "", "0:0", "0:0"},
        {"thirty:ten", "25", "8:x", "0:0", "25:0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stun);
        pt().Rows = {fighter(QStringLiteral("Al"), QLatin1String(c.stun), QLatin1String(c.end), QLatin1String(c.rec))};
        passPost12();
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QLatin1String(c.stunAfter));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::End), QLatin1String(c.endAfter));
        EXPECT_EQ(pt().Rows[0].state(), TrackerRow::NormalState);
    }
}

TEST_F(RecoveryTest, Post12RecoversOnlyTheStatesThatMay)
{
    struct Case
    {
        const char *state;
        bool recovers;
    };
    const Case cases[] = {
        {"Normal::0", true},
        {"", true}, // after a character reset
        {"Normal::0::Moved", true},
        {"Stunned: Has Not Acted::6", true},
        {"Recovering::2", true},
        {"Knocked Out: Phase", true}, // a minute recovery that came due
        {"Knocked Out: Recover Every Phase::10", true},
        {"Knocked Out: Recover Post 12::11", true},
        {"Knocked Out:  Recover Every Post 12::11", true},
        {"Knocked Out: Recovery Every Post 12::11", true},
        {"Knocked Out: Recover Every Minute::12", false},
        {"Knocked Out:  Recover Every Minute::12", false},
        {"Knocked Out: Recovery Every Minute::12", false},
        {"Knocked Out: Never Recover::13", false},
        {"Knocked Out:  Never Recover ::13", false},
        {"Knocked Out: Recovery Never Recover::13", false},
        {"No Recovery::3", false},
        {"no recovery::3", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:10"), QStringLiteral("25:10"),
                             QStringLiteral("5:5"), QLatin1String(c.state))};
        passPost12();
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), c.recovers ? QStringLiteral("30:15") : QStringLiteral("30:10"));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::End), c.recovers ? QStringLiteral("25:15") : QStringLiteral("25:10"));
    }
}

TEST_F(RecoveryTest, Post12PassesOverHeadersAndSpacersAndIgnoresTheRecoveryPreference)
{
    globalModule().prefAutomaticRecovery = false;
    TrackerRow header = headerRow(QStringLiteral("Villains"));
    header.setCell(TrackerRow::Stun, QStringLiteral("Header text"));
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:10"), QStringLiteral("25:10"), QStringLiteral("5:5")),
                 TrackerRow(), header,
                 fighter(QStringLiteral("Bo"), QStringLiteral("20:0"), QStringLiteral("20:0"), QStringLiteral("4:4"))};
    passPost12();
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:15"));
    EXPECT_TRUE(pt().Rows[1].isSpacerRow());
    EXPECT_EQ(pt().Rows[2].cells(), header.cells());
    EXPECT_EQ(pt().Rows[3].cell(TrackerRow::Stun), QStringLiteral("20:4"));
}

TEST_F(RecoveryTest, OnePersonRecoversOnlyWithAutomaticRecoveryOn)
{
    const QString ko = QStringLiteral("Knocked Out: Recover Every Phase::10");
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        globalModule().prefAutomaticRecovery = automatic;
        modifiers().clear();
        pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-3"), QStringLiteral("25:10"),
                             QStringLiteral("8:8"), ko, 12)};
        setClock(5, 2);
        modifiers().insert(QStringLiteral("AlTurn:2Phase:5"), QStringLiteral("Knocked Out: Recover Every Phase"));
        modifiers().insert(QStringLiteral("AlTurn:2Phase:6"), QStringLiteral("RecNowOK - Phase"));
        pt().Recovering(QStringLiteral("Person"), 0);
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), automatic ? QStringLiteral("30:5") : QStringLiteral("30:-3"));
        EXPECT_EQ(pt().Rows[0].state(), automatic ? TrackerRow::NormalState : ko);
    }
}

TEST_F(RecoveryTest, OnePersonRecoversWhateverTheStateButNotAHeader)
{
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:10"), QStringLiteral("25:10"), QStringLiteral("5:5"),
                         QStringLiteral("No Recovery::3")),
                 headerRow(QStringLiteral("Al"))};
    pt().Recovering(QStringLiteral("Person"), 0);
    pt().Recovering(QStringLiteral("Person"), 1);
    pt().Recovering(QStringLiteral("Person"), 7); // no such row
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:15"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("No Recovery::3"));
    EXPECT_EQ(pt().Rows[1].cells(), headerRow(QStringLiteral("Al")).cells());
}

TEST_F(RecoveryTest, AKnockedOutCharacterIsRegradedByTheDefaultThresholds)
{
    // SPD 4 acts in 3, 6, 9 and 12; the clock stands at segment 4 of turn 2,
    // so a new knock-out is scheduled from segment 6.
    struct Case
    {
        const char *stun, *rec;
        const char *stunAfter;
        const char *state;
        QStringList modifiers;
    };
    const Case cases[] = {
        {"30:-15",
         "6:6",
         "30:-9",
         "Knocked Out: Recover Every Phase::10",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Phase##RecNowOK - Phase")}},
        {"30:-40",
         "5:5",
         "30:-35",
         "Knocked Out: Recovery Never Recover::13",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Never Recover")}},
        {"30:-7", "8:8", "30:1", "Normal::0", {}},
        {"30:-8",
         "8:8",
         "30:0",
         "Knocked Out: Recover Every Phase::10",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Phase##RecNowOK - Phase")}},
        {"30:-19",
         "8:8",
         "30:-11",
         "Knocked Out: Recovery Every Post 12::11",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Post 12")}},
        {"30:-28",
         "8:8",
         "30:-20",
         "Knocked Out: Recovery Every Post 12::11",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Post 12")}},
        {"30:-29",
         "8:8",
         "30:-21",
         "Knocked Out: Recovery Every Minute::12",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Minute"),
          QStringLiteral("AlTurn:7Phase:6=Knocked Out: Minute Recovery")}},
        {"30:-38",
         "8:8",
         "30:-30",
         "Knocked Out: Recovery Every Minute::12",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Recover Every Minute"),
          QStringLiteral("AlTurn:7Phase:6=Knocked Out: Minute Recovery")}},
        {"30:-39",
         "8:8",
         "30:-31",
         "Knocked Out: Recovery Never Recover::13",
         {QStringLiteral("AlTurn:2Phase:6=Knocked Out: Never Recover")}},
    };
    const QString hal = QStringLiteral("HalTurn:2Phase:6=Stunned: Moved");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stun);
        modifiers().clear();
        pt().KeyHolder.clear();
        const int listUpdates = host.listUpdates;
        pt().Rows = {fighter(QStringLiteral("Al"), QLatin1String(c.stun), QStringLiteral("25:0"), QLatin1String(c.rec),
                             QStringLiteral("Knocked Out: Recover Every Post 12::11")),
                     fighter(QStringLiteral("Hal"), QStringLiteral("30:30"), QStringLiteral("25:25"),
                             QStringLiteral("8:8"), QStringLiteral("Stunned: Has Already Acted::7"))};
        setClock(4, 2);
        // What the old knock-out had scheduled, and another character's event.
        pt().KnockedOut(0, QStringLiteral("Post"), 0, 0);
        pt().Stunned(1, QStringLiteral("Moved"));
        modifiers().remove(QStringLiteral("HalTurn:2Phase:9"));
        pt().KnockedOut(0, QStringLiteral("Post"), 9, 2);

        pt().Recovering(QStringLiteral("Person"), 0);

        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QLatin1String(c.stunAfter));
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(c.state));
        QStringList expected = c.modifiers;
        expected.prepend(hal);
        EXPECT_EQ(modifierLines(), expected);
        EXPECT_EQ(host.listUpdates, listUpdates + 1); // the segment list was refreshed

        // The new level's keys were recorded, so the next reset reaches them.
        pt().ResetPhaseEvents(QStringLiteral("Al"));
        EXPECT_EQ(modifierLines(), QStringList{hal});
    }
}

// A recovery at the end of the character's own acting segment: a new
// every-phase knock-out counts from the segment after it (one recovery a
// phase), every other level from the segment that is ending, as any
// knock-out does; the segment list then carries it on to the next acting
// segment.
TEST_F(RecoveryTest, ARegradeAtTheEndOfAnActingSegmentCountsEachLevelFromItsOwnSegment)
{
    struct Case
    {
        const char *stun, *rec;
        const char *state;
        QStringList modifiers;
    };
    const QString post = QStringLiteral("Knocked Out: Recover Every Post 12");
    const QString minute = QStringLiteral("Knocked Out: Recover Every Minute");
    const QString marker = QStringLiteral("Knocked Out: Minute Recovery");
    const QString never = QStringLiteral("Knocked Out: Never Recover");
    const Case cases[] = {
        {"-20",
         "12:12",
         "Knocked Out: Recover Every Phase::10",
         {at(6, 2, QStringLiteral("Knocked Out: Recover Every Phase")),
          at(9, 2, QStringLiteral("Knocked Out: Recover Every Phase##RecNowOK - Phase"))}},
        {"-20", "5:5", "Knocked Out: Recovery Every Post 12::11", {at(6, 2, post), at(9, 2, post)}},
        {"-30",
         "5:5",
         "Knocked Out: Recovery Every Minute::12",
         {at(6, 2, minute), at(6, 7, marker), at(9, 2, minute), at(9, 7, marker)}},
        {"-30", "-5:-5", "Knocked Out: Recovery Never Recover::13", {at(6, 2, never), at(9, 2, never)}},
        {"-20", "25:25", "Normal::0", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "STUN " << c.stun << " REC " << c.rec);
        modifiers().clear();
        pt().KeyHolder.clear();
        // SPD 4 acts in 3, 6, 9 and 12: knocked out in segment 4, it
        // recovers at the end of segment 6.
        pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:") + QLatin1String(c.stun),
                             QStringLiteral("25:0"), QLatin1String(c.rec),
                             QStringLiteral("Knocked Out: Recover Every Phase::10"))};
        setClock(4, 2);
        pt().KnockedOut(0, QStringLiteral("Phase"), 0, 0);
        setClock(6, 2);
        globalModule().PhaseMovement = 1;
        pt().NewPhase();
        EXPECT_EQ(pt().now(), (SegmentTime{7, 2}));
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(c.state));
        EXPECT_EQ(modifierLines(), c.modifiers) << modifierLines().join(u'|').toStdString();
    }
}

// A recovery that leaves the character at the every-phase level: the segment
// that ended (its own, or segment 12 at the Post 12 step) keeps the knock-out,
// and the next recovery comes at the end of the next acting segment, but for
// a character acting in segment 1, knocked out there in its own segment by
// the Post 12 step: its next recovery comes at the end of segment 2.
TEST_F(RecoveryTest, ARecoveryToTheEveryPhaseLevelKeepsTheSegmentThatEndedAndCountsOnFromIt)
{
    struct Case
    {
        const char *name;
        int spd;
        const char *state;
        const char *kind;
        SegmentTime knockedOut; // where the knock-out is set
        SegmentTime ended;      // the segment whose end brings the recovery
        const char *stunAfter;  // from -12, REC 3
        QStringList modifiers;
        SegmentTime nextRecovery;
        // Going back from a segment that brings a recovery runs that
        // recovery first, which clears the character's earlier events.
        bool stepBack = true;
    };
    const QString phase = QStringLiteral("Knocked Out: Recover Every Phase");
    const QString combined = QStringLiteral("Knocked Out: Recover Every Phase##RecNowOK - Phase");
    const Case cases[] = {
        // SPD 12 acts in every segment, SPD 4 in 3, 6, 9 and 12.
        {"Post 12, acting in segment 1",
         12,
         "Knocked Out: Recover Every Post 12::11",
         "Post",
         {11, 2},
         {12, 2},
         "-9",
         {at(12, 2, phase), at(1, 3, phase), at(2, 3, combined)},
         {2, 3}},
        {"Post 12, not acting in segment 1",
         4,
         "Knocked Out: Recover Every Post 12::11",
         "Post",
         {10, 2},
         {12, 2},
         "-9",
         {at(12, 2, phase), at(3, 3, combined)},
         {3, 3}},
        {"own segment",
         4,
         "Knocked Out: Recover Every Phase::10",
         "Phase",
         {4, 2},
         {6, 2},
         "-9",
         {at(6, 2, phase), at(9, 2, combined)},
         {9, 2}},
        {"own segment after a knock-out in the segment before",
         12,
         "Knocked Out: Recover Every Phase::10",
         "Phase",
         {5, 2},
         {6, 2},
         "-9",
         {at(6, 2, phase), at(7, 2, combined), at(8, 2, combined)},
         {7, 2},
         false},
        {"segment 12 and the Post 12, not acting in segment 1",
         4,
         "Knocked Out: Recover Every Phase::10",
         "Phase",
         {10, 2},
         {12, 2},
         "-6",
         {at(12, 2, phase), at(3, 3, combined)},
         {3, 3}},
        {"segment 12 and the Post 12, acting in segment 1",
         12,
         "Knocked Out: Recover Every Phase::10",
         "Phase",
         {11, 2},
         {12, 2},
         "-6",
         {at(12, 2, phase), at(1, 3, phase), at(2, 3, combined)},
         {2, 3}},
    };
    auto step = [this](int movement) {
        globalModule().PhaseMovement = movement;
        pt().NewPhase();
        pt().WhoGoes();
    };
    // Knocked out, the clock run on, as the segment list would, to the end
    // of the segment that brings the recovery.
    auto recoverAtTheEndOf = [&](const Case &c) {
        modifiers().clear();
        pt().KeyHolder.clear();
        pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-12"), QStringLiteral("25:0"),
                             QStringLiteral("3:3"), QLatin1String(c.state), c.spd)};
        setClock(c.knockedOut.segment, c.knockedOut.turn);
        pt().KnockedOut(0, QLatin1String(c.kind), 0, 0);
        pt().WhoGoes();
        while (pt().now() != c.ended)
            step(1);
        ASSERT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-12"));
        step(1);
        ASSERT_EQ(pt().now(), c.ended.following());
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recoverAtTheEndOf(c);
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:") + QLatin1String(c.stunAfter));
        EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));
        EXPECT_EQ(modifierLines(), c.modifiers) << modifierLines().join(u'|').toStdString();

        // A saved combat holds the knock-out of the segment that ended.
        const QString record = CombatRecord::write(pt());
        const QString kept =
            QStringLiteral("AlTurn:%1Phase:%2##").arg(c.ended.turn).arg(c.ended.segment) + phase + QLatin1Char('\n');
        EXPECT_TRUE(record.contains(kept)) << record.toStdString();

        // The next recovery: once, at the end of the segment counted.
        pt().recoveries.clear();
        std::optional<SegmentTime> next;
        for (int steps = 0; steps < 12 && !next; ++steps) {
            const SegmentTime ending = pt().now();
            step(1);
            if (!pt().recoveries.isEmpty())
                next = ending;
        }
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, c.nextRecovery);
        EXPECT_EQ(pt().recoveryCalls(), QStringList{QStringLiteral("Person:0")});

        // Stepping back to the segment that ended lists the character as
        // knocked out there, not as acting.
        if (!c.stepBack)
            continue;
        recoverAtTheEndOf(c);
        step(-1);
        ASSERT_EQ(pt().now(), c.ended);
        EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Al -- ") + phase});
    }
}

// Knocked out to recover every phase, SPD 4, STUN -40 and REC 12: the
// recovery at the end of segment 12 of turn 2 brings STUN to -28, a minute
// knock-out counted from that segment, so its minute recovery comes at the
// end of segment 12 of turn 7, with the Post 12 into turn 8.
TEST_F(RecoveryTest, AMinuteKnockOutFromARegradeRecoversAMinuteAfterTheSegmentThatEnded)
{
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-40"), QStringLiteral("25:0"),
                         QStringLiteral("12:12"), QStringLiteral("Knocked Out: Recover Every Phase::10"))};
    setClock(10, 2);
    pt().KnockedOut(0, QStringLiteral("Phase"), 0, 0);
    setClock(12, 2);
    globalModule().PhaseMovement = 1;

    pt().NewPhase();
    pt().WhoGoes();
    ASSERT_EQ(pt().now(), (SegmentTime{1, 3}));
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-28"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recovery Every Minute::12"));
    EXPECT_TRUE(modifierLines().contains(QStringLiteral("AlTurn:7Phase:12=Knocked Out: Minute Recovery")))
        << modifierLines().join(u'|').toStdString();

    // The clock runs on until the next recovery.
    std::optional<SegmentTime> recovered;
    for (int step = 0; step < 12 * 8 && !recovered; ++step) {
        pt().NewPhase();
        pt().WhoGoes();
        if (pt().Rows[0].cell(TrackerRow::Stun) != QStringLiteral("30:-28"))
            recovered = pt().now();
    }
    ASSERT_TRUE(recovered.has_value());
    EXPECT_EQ(*recovered, (SegmentTime{1, 8}));
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-16"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recovery Every Post 12::11"));
}

TEST_F(RecoveryTest, TheRegradeFollowsTheKnockoutPreferences)
{
    globalModule().prefKnockoutSettings = {QStringLiteral("-5"), QStringLiteral("-15"), QStringLiteral("-25"),
                                           QStringLiteral("-35")};
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-21"), QStringLiteral("25:0"), QStringLiteral("8:8"),
                         QStringLiteral("Knocked Out: Recover Every Minute::12"))};
    setClock(4, 2);
    pt().Recovering(QStringLiteral("Person"), 0);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-13"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));
}

// The level a STUN edit gives stays the level when a Post 12 brings the
// character to a STUN the same thresholds grade alike.
TEST_F(RecoveryTest, AStunEditAndThePost12GradeByTheSameThresholds)
{
    globalModule().prefKnockoutSettings = {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("-21"),
                                           QStringLiteral("-31")};
    pt().Rows = {
        fighter(QStringLiteral("Nightjar"), QStringLiteral("30:30"), QStringLiteral("25:25"), QStringLiteral("5:5"))};
    setClock(12, 2);
    pt().commitStatEdit(0, 3, QStringLiteral("-15"));
    ASSERT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Post 12::11"));

    passPost12();
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-10"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recovery Every Post 12::11"));
    const QStringList scheduled = modifierLines();
    EXPECT_FALSE(scheduled.filter(QStringLiteral("Recover Every Post 12")).isEmpty())
        << scheduled.join(u'|').toStdString();
    EXPECT_TRUE(scheduled.filter(QStringLiteral("Every Phase")).isEmpty()) << scheduled.join(u'|').toStdString();
}

TEST_F(RecoveryTest, TheCheckAndTheRegradeGiveOneLevelForEveryStun)
{
    using Thresholds = std::array<QString, 4>;
    const Thresholds settings[] = {
        PreferencesFile::defaultKnockoutSettings(),
        {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("-21"), QStringLiteral("-31")},
        {QStringLiteral("-5"), QStringLiteral("-15"), QStringLiteral("-25"), QStringLiteral("-35")},
        {QStringLiteral("5"), QStringLiteral("-11"), QStringLiteral("-21"), QStringLiteral("-31")},
    };
    const int stuns[] = {20, 6, 5, 1, 0, -4, -5, -6, -10, -11, -13, -15, -20, -21, -25, -30, -31, -35, -40};
    // The level is the number after "::": the two word it differently.
    auto level = [this] { return pt().Rows[0].state().section(QStringLiteral("::"), 1, 1); };
    for (const Thresholds &thresholds : settings) {
        globalModule().prefKnockoutSettings = thresholds;
        for (int stun : stuns) {
            SCOPED_TRACE(thresholds[1].toStdString() + " STUN " + std::to_string(stun));
            setClock(4, 2);
            modifiers().clear();
            pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:") + QString::number(stun),
                                 QStringLiteral("25:0"), QStringLiteral("8:8"))};
            pt().CheckKnockOut(0);
            const QString checked = level();

            modifiers().clear();
            pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:") + QString::number(stun - 8),
                                 QStringLiteral("25:0"), QStringLiteral("8:8"),
                                 QStringLiteral("Knocked Out: Recover Every Phase::10"))};
            pt().Recovering(QStringLiteral("Person"), 0);
            ASSERT_EQ(pt().Rows[0].currentText(TrackerRow::Stun), QString::number(stun));
            EXPECT_EQ(level(), checked);
        }
    }
}

TEST_F(RecoveryTest, ACharacterWhoIsNotKnockedOutIsNotRegraded)
{
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-40"), QStringLiteral("25:0"), QStringLiteral("5:5"),
                         QStringLiteral("Stunned: Has Not Acted::6"))};
    const int listUpdates = host.listUpdates;
    pt().Recovering(QStringLiteral("Person"), 0);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-35"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Stunned: Has Not Acted::6"));
    EXPECT_TRUE(modifiers().isEmpty());
    EXPECT_EQ(host.listUpdates, listUpdates);
}

TEST_F(RecoveryTest, AnEveryPhaseKnockOutWakesAtTheEndOfItsSegment)
{
    // SPD 12: knocked out in its own segment 5, the recovery comes at the end
    // of segment 6 and brings STUN from -3 to 5.
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-3"), QStringLiteral("25:10"), QStringLiteral("8:8"),
                         QStringLiteral("Knocked Out: Recover Every Phase::10"), 12)};
    setClock(5, 2);
    pt().KnockedOut(0, QStringLiteral("Phase"), 0, 0);
    globalModule().PhaseMovement = 1;
    pt().NewPhase(); // leaves segment 5: nothing to recover yet
    pt().WhoGoes();
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-3"));
    // The recovery marker alone has no text of its own.
    EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Al")});
    pt().NewPhase(); // leaves segment 6 with its recovery marker
    pt().WhoGoes();
    EXPECT_EQ(pt().now(), (SegmentTime{7, 2}));
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:5"));
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::End), QStringLiteral("25:18"));
    EXPECT_EQ(pt().Rows[0].state(), TrackerRow::NormalState);
    EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Al")});
}

TEST_F(RecoveryTest, AMinuteKnockOutIsRecoveredAtThePost12AfterItsMarker)
{
    pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:-25"), QStringLiteral("25:0"), QStringLiteral("8:8"),
                         QStringLiteral("Knocked Out: Recover Every Minute::12"), 12)};
    modifiers().insert(QStringLiteral("AlTurn:7Phase:12"), QStringLiteral("Knocked Out: Minute Recovery"));
    passPost12(7);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-17"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recovery Every Post 12::11"));
    EXPECT_TRUE(pt().MinuteRecovery.isEmpty());
}

TEST_F(RecoveryTest, RecordedMinuteRecoveriesFollowTheirCharacterWhenTheListChanges)
{
    auto names = [this] {
        QStringList out;
        for (int row : std::as_const(pt().MinuteRecovery))
            out.append(pt().Rows.value(row).name());
        return out;
    };
    const TrackerRow al = character(QStringLiteral("Al"), 10, 4);
    const TrackerRow bo = character(QStringLiteral("Bo"), 10, 4);
    const TrackerRow cy = character(QStringLiteral("Cy"), 10, 4);

    pt().Rows = {al, bo, cy};
    pt().MinuteRecovery = {1, 2, 1};
    pt().removeRow(0);
    EXPECT_EQ(pt().MinuteRecovery, (QList<int>{0, 1, 0}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Bo"), QStringLiteral("Cy"), QStringLiteral("Bo")}));
    pt().removeRow(1); // Cy goes, and with it its entry
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Bo"), QStringLiteral("Bo")}));
    pt().insertRow(0, al);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Bo"), QStringLiteral("Bo")}));
    pt().removeRow(9); // no such row: nothing changes
    EXPECT_EQ(pt().Rows.size(), 2);

    // A Load List that keeps Bo (now row 1) at row 2 and drops Al.
    pt().replaceRows({cy, headerRow(QStringLiteral("Heroes")), bo}, {-1, -1, 1});
    EXPECT_EQ(pt().MinuteRecovery, (QList<int>{2, 2}));
    // A loaded combat record carries nobody on.
    pt().replaceRows({bo});
    EXPECT_TRUE(pt().MinuteRecovery.isEmpty());
}

TEST_F(RecoveryTest, ARemovedRowDoesNotHandItsMinuteRecoveryToItsNeighbour)
{
    const QString minute = QStringLiteral("Knocked Out: Recover Every Minute::12");
    pt().Rows = {
        fighter(QStringLiteral("Al"), QStringLiteral("30:-25"), QStringLiteral("25:0"), QStringLiteral("8:8"), minute),
        fighter(QStringLiteral("Bo"), QStringLiteral("30:-25"), QStringLiteral("25:0"), QStringLiteral("8:8"), minute)};
    pt().MinuteRecovery = {0};
    pt().removeRow(0);
    passPost12();
    EXPECT_EQ(pt().Rows[0].state(), minute);
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-25"));
}

TEST_F(RecoveryTest, AnEveryPhaseKnockOutRecoversOnceAtTheEndOfEachActingSegment)
{
    // REC 0 keeps the character at the same level however often it
    // recovers, so every recovery the clock brings shows in the calls.
    struct Case
    {
        int spd;
        bool inOwnSegment;
    };
    QList<Case> cases;
    for (int spd = 1; spd <= 12; ++spd) {
        cases.append({spd, true});
        if (spd < 12)
            cases.append({spd, false});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "SPD " << c.spd << (c.inOwnSegment ? ", own segment" : ", other"));
        modifiers().clear();
        pt().KeyHolder.clear();
        pt().recoveries.clear();
        pt().Rows = {fighter(QStringLiteral("Al"), QStringLiteral("30:30"), QStringLiteral("25:0"),
                             QStringLiteral("0:0"), TrackerRow::NormalState, c.spd)};
        const TrackerRow row = pt().Rows[0]; // its flags stay as they are
        int start = 1;
        while (row.isActingSegment(start) != c.inOwnSegment)
            ++start;
        setClock(start, 1);
        // Knocked out by the check after a STUN edit.
        pt().commitStatEdit(0, 3, QStringLiteral("-5"));
        ASSERT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));

        // Own segment: the first recovery at the end of the segment after it;
        // otherwise at the end of the next acting segment. Then once at the
        // end of every acting segment, but for segment 1: the Post 12 step
        // before it has brought that phase's recovery.
        const SegmentTime knockedOut{start, 1};
        QList<SegmentTime> expected;
        QList<SegmentTime> recovered;
        globalModule().PhaseMovement = 1;
        for (int step = 0; step < 30; ++step) {
            const SegmentTime ending = pt().now();
            const bool acting = row.isActingSegment(ending.segment) && ending.segment != 1;
            const bool due =
                c.inOwnSegment ? ending == knockedOut.following() || (ending != knockedOut && acting) : acting;
            if (due)
                expected.append(ending);
            pt().NewPhase();
            pt().WhoGoes();
        }
        for (const RecordingPhases::Call &call : pt().recoveries)
            if (call.what == QStringLiteral("Person:0"))
                recovered.append({call.segment, call.turn});
        EXPECT_EQ(recovered, expected);
        EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));
    }
}

TEST_F(RecoveryTest, EveryPhaseRecoveryGivesBackRecOnceInEachActingSegment)
{
    // SPD 4 acts in 3, 6, 9 and 12; knocked out by the check in its own
    // segment 6.
    pt().Rows = {
        fighter(QStringLiteral("Al"), QStringLiteral("30:30"), QStringLiteral("25:25"), QStringLiteral("2:2"))};
    setClock(6, 2);
    pt().commitStatEdit(0, 3, QStringLiteral("-9"));
    globalModule().PhaseMovement = 1;
    QStringList stun;
    for (int step = 0; step < 7; ++step) {
        pt().NewPhase();
        pt().WhoGoes();
        stun.append(pt().Rows[0].currentText(TrackerRow::Stun));
    }
    // After segments 7, 8, 9, 10, 11, 12 and the Post 12 into segment 1.
    EXPECT_EQ(stun, (QStringList{QStringLiteral("-9"), QStringLiteral("-7"), QStringLiteral("-7"), QStringLiteral("-5"),
                                 QStringLiteral("-5"), QStringLiteral("-5"), QStringLiteral("-1")}));
}
