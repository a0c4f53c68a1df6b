/*
 * Drives Phases::NewPhase and SetKey. Each test fills rows, sets the clock with setClock and a
 * step in the global module's PhaseMovement, then calls NewPhase and reads the new segment and
 * turn, the host's recorded messages, the recovery calls that recoveryCalls lists, MinuteRecovery,
 * the rows' state cells and KeyHolder. The host and pt().recoveries keep what they gathered across
 * calls, so looping tests clear them for each case. With no host set, the Post 12 message goes
 * through ScriptedPrompts instead.
 */
#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "support/ScriptedPrompts.h"

using namespace brevicor;
using namespace brevicor::test;

TEST_F(PhaseTest, TheClockStepsForwardAndBack)
{
    struct Case
    {
        int segment, turn, movement;
        int toSegment, toTurn;
        bool post12;
    };
    // Stepping forward from segment 12 is the only case that runs Post 12. Turn 0 is pinned: {5,
    // 0, +1} lands on 12 of turn 0, not 6. A step of 0 still normalises a stray segment: 0 of turn
    // 3 becomes 12 of turn 2, and 15 of turn 3 becomes 1 of turn 4, with Post 12 run for it.
    const Case cases[] = {
        {12, 0, +1, 1, 1, true},                             // the first step of a combat
        {12, 0, -1, 12, 0, false},                           // going back cannot leave turn 0
        {1, 1, -1, 12, 0, false},  {1, 3, -1, 12, 2, false}, // back across a turn: no Post 12
        {12, 4, +1, 1, 5, true},   {6, 2, +1, 7, 2, false},
        {6, 2, -1, 5, 2, false},   {5, 2, 0, 5, 2, false},  // neither button used yet
        {5, 0, +1, 12, 0, false},                           // a hand-set segment in turn 0
        {5, 0, -1, 12, 0, false},  {0, 3, 0, 12, 2, false}, // a stray segment 0 counts as before segment 1
        {15, 3, 0, 1, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment << "/" << c.turn << " step " << c.movement);
        // The messages and recoveries build up across NewPhase calls, so each case starts from
        // empty to count only its own.
        host.messages.clear();
        pt().recoveries.clear();
        setClock(c.segment, c.turn);
        globalModule().PhaseMovement = c.movement;
        pt().NewPhase();
        EXPECT_EQ(pt().CurrentPhase, c.toSegment);
        EXPECT_EQ(pt().CurrentTurn, c.toTurn);
        EXPECT_EQ(host.messages, c.post12 ? QStringList{QStringLiteral("Post 12 Recovery")} : QStringList());
        // "NewPhase:0" is how recoveryCalls writes the single recovery that Post 12 asks for.
        EXPECT_EQ(pt().recoveryCalls(), c.post12 ? QStringList{QStringLiteral("NewPhase:0")} : QStringList());
    }
}

TEST_F(PhaseTest, Post12FollowsItsTwoPreferences)
{
    struct Case
    {
        bool showMessage, automatic;
        int messages;
        QStringList recoveries;
    };
    // The two preferences are independent: prefShowPost12Message decides only whether the message
    // appears, and prefAutomaticPost12 decides only whether the recovery call is made.
    const Case cases[] = {
        {true, true, 1, {QStringLiteral("NewPhase:0")}},
        {false, true, 0, {QStringLiteral("NewPhase:0")}},
        {true, false, 1, {}},
        {false, false, 0, {}},
    };
    for (const Case &c : cases) {
        host.messages.clear();
        pt().recoveries.clear();
        globalModule().prefShowPost12Message = c.showMessage;
        globalModule().prefAutomaticPost12 = c.automatic;
        globalModule().PhaseMovement = 1;
        setClock(12, 3);
        pt().NewPhase();
        EXPECT_EQ(host.messages.size(), c.messages);
        EXPECT_EQ(pt().recoveryCalls(), c.recoveries);
    }
}

TEST_F(PhaseTest, Post12MessageWaitsAfterTheTurnAdvancedAndBeforeTheRecovery)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 3)};
    setClock(12, 0);
    globalModule().PhaseMovement = 1;
    // The hook runs while the message is shown. By then the clock has already reached segment 1 of
    // turn 1, and no recovery has yet been made.
    host.onMessage = [this](const QString &) {
        EXPECT_EQ(pt().now(), (SegmentTime{1, 1}));
        EXPECT_TRUE(pt().recoveries.isEmpty());
    };
    pt().NewPhase();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Post 12 Recovery")});
    EXPECT_EQ(pt().recoveryCalls(), QStringList{QStringLiteral("NewPhase:0")});
}

TEST_F(PhaseTest, WithoutAPageThePost12MessageGoesThroughPrompts)
{
    // The clock is not set here, so this test relies on the fixture's starting clock, where a
    // forward step reaches Post 12. acceptMessageBox scripts the answer to the box that
    // ScriptedPrompts then records.
    pt().setHost(nullptr);
    auto &prompts = ScriptedPrompts::installed();
    prompts.acceptMessageBox();
    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Post 12 Recovery")});
}

TEST_F(PhaseTest, TheEndOfASegmentAppliesItsModifiers)
{
    struct Case
    {
        const char *modifier;
        int movement;
        QStringList recoveries;
        bool minuteRecorded;
        const char *stateAfter;
    };
    // Al and Bo share this state. Only Al has a modifier under the current key, so Bo's row shows
    // that modifiers act on their own row alone.
    const char *stunned = "Stunned: Has Not Acted::6";
    // Reading the cases: RecNowOK recovers row 1 as "Person:1". "Minute Recovery" only records row
    // 1 in MinuteRecovery. "Recovering:" (in any case, even on a backward step) and both Abort
    // forms set "Normal::0". The other modifiers leave the state alone.
    const Case cases[] = {
        {"RecNowOK - Phase", 1, {QStringLiteral("Person:1")}, false, stunned},
        // The combined knock-out recovers: the marker test comes first.
        {"Knocked Out: Recover Every Phase##RecNowOK - Phase", 1, {QStringLiteral("Person:1")}, false, stunned},
        {"Knocked Out: Minute Recovery", 1, {}, true, stunned},
        {"Recovering:", 1, {QStringLiteral("Person:1")}, false, "Normal::0"},
        {"recovering:", -1, {QStringLiteral("Person:1")}, false, "Normal::0"}, // going back too
        {"Abort: (On Phase 3)", 1, {}, false, "Normal::0"},
        {"Abort: Reset", 0, {}, false, "Normal::0"},
        {"Stunned: Moved", 1, {}, false, stunned},
        {"Knocked Out: Recover Every Post 12", 1, {}, false, stunned},
        {"", 1, {}, false, stunned},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modifier);
        modifiers().clear();
        pt().recoveries.clear();
        pt().MinuteRecovery.clear();
        pt().Rows = {headerRow(QStringLiteral("Heroes")),
                     character(QStringLiteral("Al"), 10, 4, QLatin1String(stunned)),
                     character(QStringLiteral("Bo"), 10, 4, QLatin1String(stunned))};
        setClock(5, 2);
        globalModule().PhaseMovement = c.movement;
        // An empty modifier stands for the case with no entry at all, so nothing is inserted under
        // Al's key.
        if (*c.modifier)
            modifiers().insert(QStringLiteral("AlTurn:2Phase:5"), QLatin1String(c.modifier));
        pt().NewPhase();
        EXPECT_EQ(pt().recoveryCalls(), c.recoveries);
        // The recovery is made for the segment that is ending, 5 of turn 2, before NewPhase moves
        // the clock.
        for (const auto &call : pt().recoveries) // before the clock moved
            EXPECT_EQ((SegmentTime{call.segment, call.turn}), (SegmentTime{5, 2}));
        EXPECT_EQ(pt().MinuteRecovery, c.minuteRecorded ? QList<int>{1} : QList<int>{});
        EXPECT_EQ(pt().Rows[1].state(), QLatin1String(c.stateAfter));
        EXPECT_EQ(pt().Rows[2].state(), QLatin1String(stunned));
        // The modifiers themselves stay.
        EXPECT_EQ(modifiers().count(), *c.modifier ? 1 : 0);
    }
}

TEST_F(PhaseTest, AStepOfZeroRecoversAgainAtEveryCall)
{
    // With a step of 0 the clock never moves, so each call ends segment 6 of turn 1 again. Its
    // "Recovering:" entry then recovers row 0 once per call.
    pt().Rows = {character(QStringLiteral("Al"), 10, 4)};
    setClock(6, 1);
    globalModule().PhaseMovement = 0;
    modifiers().insert(QStringLiteral("AlTurn:1Phase:6"), QStringLiteral("Recovering:"));
    pt().NewPhase();
    pt().NewPhase();
    EXPECT_EQ(pt().recoveryCalls(), (QStringList{QStringLiteral("Person:0"), QStringLiteral("Person:0")}));
    EXPECT_EQ(pt().now(), (SegmentTime{6, 1}));
}

TEST_F(PhaseTest, Post12MarksTheMinuteRecoveriesThatStillNameACharacter)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 4, QStringLiteral("Knocked Out: Recover Every Minute::12")),
                 headerRow(QStringLiteral("Villains")), character(QStringLiteral("Bo"), 10, 4)};
    // The list holds a duplicate 0, the header row 1, and the indices 7 and -2 that name no row.
    // Only Al's row, 0, is marked. The header keeps its empty state, and Bo, who is not listed,
    // stays normal. The whole list is emptied afterwards.
    pt().MinuteRecovery = {0, 1, 7, -2, 0};
    setClock(12, 1);
    globalModule().PhaseMovement = 1;
    // The hook checks the order of steps: rows are marked "Knocked Out: Phase" before the Post 12
    // recovery reads the state cells.
    pt().onRecovering = [this](const QString &, int) {
        // The marks are made before the recovery looks at the state cells.
        EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Phase"));
    };
    pt().NewPhase();
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Phase"));
    EXPECT_EQ(pt().Rows[1].state(), QString());
    EXPECT_EQ(pt().Rows[2].state(), TrackerRow::NormalState);
    EXPECT_TRUE(pt().MinuteRecovery.isEmpty());
    EXPECT_EQ(pt().recoveryCalls(), QStringList{QStringLiteral("NewPhase:0")});
}

TEST_F(PhaseTest, WithoutAutomaticPost12TheMinuteRecoveriesPileUp)
{
    globalModule().prefAutomaticPost12 = false;
    pt().Rows = {character(QStringLiteral("Al"), 10, 12, QStringLiteral("Knocked Out: Recover Every Minute::12"))};
    // Al's "Minute Recovery" marker sits at the end of segment 12 of turn 1. It is met on the
    // first forward step and again when stepping back past that segment.
    modifiers().insert(QStringLiteral("AlTurn:1Phase:12"), QStringLiteral("Knocked Out: Minute Recovery"));
    setClock(12, 1);
    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    globalModule().PhaseMovement = -1;
    pt().NewPhase(); // back to 12 of turn 1
    pt().NewPhase(); // and its marker is met once more on the way back
    // With automatic Post 12 off, nothing marks the rows or empties MinuteRecovery, so row 0 is
    // listed twice and its state is unchanged.
    EXPECT_EQ(pt().MinuteRecovery, (QList<int>{0, 0}));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Minute::12"));
}

TEST_F(PhaseTest, SetKeyRecordsTheKeysOfRowsThatAreNotNormal)
{
    struct Case
    {
        const char *state;
        bool recorded;
    };
    // Only a state that is exactly "Normal::0", ignoring case, stops SetKey from recording. Extra
    // text such as "::Moved" or an empty state cell counts as not normal.
    const Case cases[] = {
        {"Normal::0", false},
        {"NORMAL::0", false},
        {"Normal::0::Moved", true},
        {"", true},
        {"Stunned: Has Not Acted::6", true},
    };
    for (const Case &c : cases) {
        pt().KeyHolder.clear();
        pt().Rows = {character(QStringLiteral("Al"), 10, 4, QLatin1String(c.state))};
        // SetKey builds the key as name, "Turn:", turn, "Phase:", segment from its arguments in
        // the order (name, segment, turn), and it checks the state of the row at the last
        // argument.
        EXPECT_EQ(pt().SetKey(QStringLiteral("Al"), 11, 3, 0), QStringLiteral("AlTurn:3Phase:11"));
        pt().SetKey(QStringLiteral("Al"), 11, 3, 0);
        EXPECT_EQ(pt().KeyHolder.size(), c.recorded ? 2 : 0) << c.state; // repeats recorded again
    }
}

TEST_F(PhaseTest, EndOfSegmentLooksUpEveryRowAlsoHeadersAndSpacers)
{
    // TrackerRow() is an empty spacer row. Its name is empty, so its key starts directly with
    // "Turn:".
    pt().Rows = {headerRow(QStringLiteral("Heroes")), TrackerRow(), character(QStringLiteral("Al"), 10, 4)};
    setClock(3, 1);
    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    // Header and spacer rows have no "Normal::0" state cell, so their keys
    // are recorded; the character's are not.
    EXPECT_EQ(pt().KeyHolder, (QStringList{QStringLiteral("HeroesTurn:1Phase:3"), QStringLiteral("Turn:1Phase:3")}));
}
