// The operations the Phase Tracker page asks of the engine for the segment
// list's contextual click, the notices that keep a page's rows in step, and
// the refresh that must not end a segment while the clock stands still.

#include "PhaseTestSupport.h"

#include "core/GlobalState.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Tests the page-side operations markMoved and clearPhaseEvents, the row-change notices the engine
// sends while WhoGoes and NewPhase run, and WhoGoes when the clock is not moving. cellsOf renders
// each RowsChange as "row:cell,cell" or as "all" for a whole-list change. notices() maps
// host.rowChanges in order, so each test compares the exact sequence of notices as strings.
// Several tests hook host.onRowsChanged to check what the engine has or has not written at the
// moment a notice is sent.
QString cellsOf(const RowsChange &change)
{
    if (change.wholeList)
        return QStringLiteral("all");
    QStringList cells;
    for (int cell : change.cells)
        cells.append(QString::number(cell));
    return QString::number(change.row) + QLatin1Char(':') + cells.join(QLatin1Char(','));
}

class PageOperationsTest : public PhaseTest
{
protected:
    QStringList notices() const
    {
        QStringList out;
        for (const RowsChange &change : host.rowChanges)
            out.append(cellsOf(change));
        return out;
    }
};

} // namespace

TEST_F(PageOperationsTest, MarkingMovedWritesTheStateCellThenTheModifier)
{
    // Al has DEX 18 and Bo DEX 10, so Al's entry comes first.
    pt().Rows = {character(QStringLiteral("Al"), 18, 12), character(QStringLiteral("Bo"), 10, 12)};
    setClock(5, 2);
    // Whatever stood under the key is replaced.
    modifiers().insert(QStringLiteral("AlTurn:2Phase:5"), QStringLiteral("Stunned: Not Moved"));
    // The callback runs during the state-cell notice. Seeing the old value still there proves the
    // notice comes before the modifier is written.
    host.onRowsChanged = [this](const RowsChange &) {
        // The state cell is written before the modifier exists.
        EXPECT_EQ(modifiers().value(QStringLiteral("AlTurn:2Phase:5")), QStringLiteral("Stunned: Not Moved"));
    };
    pt().markMoved(0);

    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Normal::0::Moved"));
    EXPECT_EQ(modifierLines(), QStringList{QStringLiteral("AlTurn:2Phase:5=Moved:")});
    // Recorded, because the state cell was no longer "Normal::0".
    EXPECT_TRUE(pt().KeyHolder.contains(QStringLiteral("AlTurn:2Phase:5")));
    EXPECT_EQ(notices(), QStringList{QStringLiteral("0:8")});
    // The list holds five rows of which only two are entries, so index 1 is Al's.
    ASSERT_EQ(pt().SegmentList.size(), 5);
    const SegmentListRow &moved = pt().SegmentList.at(1);
    EXPECT_EQ(moved.text, QStringLiteral("Al -- Already Moved"));
    EXPECT_EQ(moved.status, QStringLiteral("Moved"));
    EXPECT_EQ(moved.tag, QStringLiteral("Al"));
    EXPECT_TRUE(moved.isBold());
    EXPECT_EQ(moved.displayState(), DisplayMoved);
    // Only this segment.
    setClock(6, 2);
    pt().WhoGoes();
    EXPECT_EQ(entryTexts(), (QStringList{QStringLiteral("Al"), QStringLiteral("Bo")}));
}

TEST_F(PageOperationsTest, ClearingTakesBackEveryRecordedEventOfTheCharacter)
{
    // Both characters have SPD 4, so the stun writes land in segments 3 and 6, as Bo's remaining
    // lines show.
    pt().Rows = {character(QStringLiteral("Al"), 18, 4, QStringLiteral("Stunned: Has Already Acted::7")),
                 character(QStringLiteral("Bo"), 10, 4, QStringLiteral("Stunned: Has Already Acted::7"))};
    setClock(3, 1);
    pt().Stunned(0, QStringLiteral("Has Already Acted"));
    pt().Stunned(1, QStringLiteral("Has Already Acted"));
    pt().WhoGoes();
    ASSERT_EQ(entryTexts().first(), QStringLiteral("Al -- Stunned (No Recovery)"));

    // Clearing removes Al's keys from every segment, not only the current one, and resets the row
    // to Normal.
    pt().clearPhaseEvents(0);
    EXPECT_EQ(pt().Rows[0].state(), TrackerRow::NormalState);
    // Bo's events stay; Al's are gone in every segment.
    EXPECT_EQ(modifierLines(), (QStringList{QStringLiteral("BoTurn:1Phase:3=Stunned: Moved"),
                                            QStringLiteral("BoTurn:1Phase:6=Stunned: Not Moved")}));
    ASSERT_EQ(pt().SegmentList.size(), 5);
    EXPECT_EQ(pt().SegmentList.at(1).text, QStringLiteral("Al"));
    EXPECT_FALSE(pt().SegmentList.at(1).isBold());
    EXPECT_EQ(pt().SegmentList.at(1).displayState(), DisplayNormal);

    // A moved character is cleared the same way.
    pt().markMoved(1);
    // The modifiers are then empty, so clearing Bo removes the mark and Bo's earlier stun lines as
    // well.
    pt().clearPhaseEvents(1);
    EXPECT_TRUE(modifiers().isEmpty());
    EXPECT_EQ(pt().Rows[1].state(), TrackerRow::NormalState);
}

TEST_F(PageOperationsTest, MarksOnRowsThatAreNotThereDoNothing)
{
    pt().Rows = {character(QStringLiteral("Al"), 18, 12)};
    // The values are one below, one past and far past the single row; each call must leave
    // everything untouched.
    for (int row : {-1, 1, 40}) {
        pt().markMoved(row);
        pt().clearPhaseEvents(row);
    }
    EXPECT_TRUE(modifiers().isEmpty());
    EXPECT_TRUE(host.rowChanges.isEmpty());
    EXPECT_EQ(host.listUpdates, 0);
}

TEST_F(PageOperationsTest, TheEngineAnnouncesTheCellsItWritesOnItsOwn)
{
    struct Case
    {
        const char *what;
        const char *state;
        const char *modifier; // under Al's key of segment 6, turn 1
        int movement;
        QStringList notices;
    };
    // A recovery announces STUN and END and then the state. An abort or hold that ends, or a
    // haymaker that lands, announces only the state cell. An abort ending on a row that is already
    // Normal announces nothing. A movement of 0 means only the refresh runs.
    const Case cases[] = {
        {"a recovery: STUN and END, then the state",
         "Stunned: Has Not Acted::6",
         "Recovering:",
         1,
         {QStringLiteral("0:3,4"), QStringLiteral("0:8")}},
        {"an abort ends", "Abort::15", "Abort: Reset", 1, {QStringLiteral("0:8")}},
        {"an abort ends on a normal row: nothing changed", "Normal::0", "Abort: Reset", 1, {}},
        {"a hold ends in the refresh",
         "Hold: Full Phase::18",
         "Hold: Full Phase ---  Hold Ended",
         0,
         {QStringLiteral("0:8")}},
        {"a haymaker lands in the refresh", "Haymaker::21", "Haymaker: Lands", 0, {QStringLiteral("0:8")}},
    };
    // Both switches are on so that the recovery actually runs and writes cells.
    pt().realRecovering = true;
    globalModule().prefAutomaticRecovery = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        modifiers().clear();
        pt().Rows = {character(QStringLiteral("Al"), 18, 12, QLatin1String(c.state))};
        pt().Rows[0].setCell(TrackerRow::Stun, QStringLiteral("30:10"));
        pt().Rows[0].setCell(TrackerRow::End, QStringLiteral("25:20"));
        setClock(6, 1);
        modifiers().insert(QStringLiteral("AlTurn:1Phase:6"), QLatin1String(c.modifier));
        globalModule().PhaseMovement = c.movement;
        host.rowChanges.clear();
        // NewPhase is called only when the case steps the clock, so the last two cases exercise
        // WhoGoes alone.
        if (c.movement != 0)
            pt().NewPhase();
        pt().WhoGoes();
        EXPECT_EQ(notices(), c.notices);
    }
}

TEST_F(PageOperationsTest, ReminderIdsAndRowListsAreAnnounced)
{
    pt().Rows = {character(QStringLiteral("Al"), 18, 12)};
    // The reminders cell refers to reminder id 7, which is due in turn 1, segment 6, the segment
    // set next.
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":7"));
    reminders().insert(QStringLiteral("7"), QStringLiteral("Turn:1:6:Message Reminder For Al"));
    setClock(6, 1);
    host.dueAnswers = {Prompts::Button::Alternate};
    pt().realReminders = true;
    pt().WhoGoes();
    // Answering the due reminder rewrites cell 23 of row 0, and that is the only notice.
    EXPECT_EQ(notices(), QStringList{QStringLiteral("0:23")});

    host.rowChanges.clear();
    // Inserting, removing or replacing rows each announce the whole list rather than single cells.
    pt().insertRow(0, headerRow(QStringLiteral("Heroes")));
    pt().removeRow(0);
    pt().replaceRows({});
    EXPECT_EQ(notices(), (QStringList{QStringLiteral("all"), QStringLiteral("all"), QStringLiteral("all")}));
}

TEST_F(PageOperationsTest, ARefreshWithoutAStepEndsNoSegment)
{
    // Knocked out in segment 6, its recovery marker stands in segment 7,
    // where it does not act; the marker was written while the character
    // was still "Normal::0", so nothing recorded it.
    globalModule().prefShowOnlyActionPhases = true;
    globalModule().prefAutomaticRecovery = true;
    // A movement of 0 makes WhoGoes redraw without ending segment 7.
    globalModule().PhaseMovement = 0; // neither arrow used yet
    pt().realRecovering = true;
    pt().Rows = {character(QStringLiteral("Al"), 18, 4, QStringLiteral("Knocked Out: Recover Every Phase::10"))};
    pt().Rows[0].setCell(TrackerRow::Stun, QStringLiteral("30:-5"));
    modifiers().insert(QStringLiteral("AlTurn:1Phase:7"), QStringLiteral("RecNowOK - Phase"));
    setClock(7, 1);

    // Three refreshes in a row must not run the recovery, change STUN or state, or move the clock.
    // With only action phases shown, Al at SPD 4 has no entry in segment 7.
    for (int refresh = 0; refresh < 3; ++refresh)
        pt().WhoGoes();

    EXPECT_TRUE(pt().recoveries.isEmpty());
    EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:-5"));
    EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Recover Every Phase::10"));
    EXPECT_EQ(pt().now(), (SegmentTime{7, 1}));
    EXPECT_TRUE(pt().SegmentList.isEmpty());
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("1"));
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("7"));

    // Once an arrow was used the skipping ends the segment as it moves on.
    globalModule().PhaseMovement = 1;
    // With movement set, WhoGoes skips ahead to segment 9, Al's next action at SPD 4, and ends
    // segment 7 on the way, so row 0's recovery runs once.
    pt().WhoGoes();
    EXPECT_EQ(pt().recoveryCalls(), QStringList{QStringLiteral("Person:0")});
    EXPECT_EQ(pt().now(), (SegmentTime{9, 1}));
}

#ifndef QT_NO_DEBUG
TEST_F(PageOperationsTest, ACallbackThatRefreshesStopsADebugBuild)
{
    // The threadsafe style runs the death test in a fresh process, which avoids forking with the
    // global engine already built.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    pt().Rows = {character(QStringLiteral("Al"), 18, 12, QStringLiteral("Haymaker::21"))};
    modifiers().insert(QStringLiteral("AlTurn:0Phase:12"), QStringLiteral("Haymaker: Lands"));
    // The landing haymaker sends a notice, and this callback re-enters WhoGoes from inside it.
    host.onRowsChanged = [this](const RowsChange &) { pt().WhoGoes(); };
    EXPECT_DEATH(pt().WhoGoes(), "must not refresh the segment list");
}
#endif
