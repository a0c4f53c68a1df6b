/*
 * Tests WhoGoes, the refresh that fills the phase tracker's SegmentList for the current segment,
 * through the PhaseTest fixture. Each test loads rows into pt().Rows, sets the clock, scripts the
 * dice draws and reads the list back as text lines. Tied DEX groups are shuffled by the draws, and
 * the result is stored in SortPattern and SortPatternMaster under a key of segment then turn, so a
 * later visit to that key reuses it without drawing. Modifiers keyed by name, turn and segment
 * decide each entry's text and status, the follow-up modifiers written and the state cell. With
 * prefShowOnlyActionPhases set, empty segments are skipped by stepping through NewPhase.
 */
#include "PhaseTestSupport.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Expected listed() line for a spacer row: three '|'-separated fields, all empty.
QString spacer()
{
    return QStringLiteral("||");
}

// Expected line for a group header: the caption in the first field, followed by two fixed fields.
QString group(const QString &caption)
{
    return caption + QStringLiteral("|DEX|Dex");
}

// Expected line for an entry without a modifier: the name as text, an empty status, and the name
// again as the last field.
QString plain(const QString &name)
{
    return name + QStringLiteral("||") + name;
}

} // namespace

// Adds row and modifier setups, shared by several tests, on top of the PhaseTest fixture.
class WhoGoesTest : public PhaseTest
{
protected:
    // DEX 23, 18, 18 and 10, all acting in every segment.
    void loadFour()
    {
        pt().Rows = {character(QStringLiteral("Ace"), 23, 12), character(QStringLiteral("Bea"), 18, 12),
                     character(QStringLiteral("Cy"), 18, 12), character(QStringLiteral("Dee"), 10, 12)};
    }

    // Only a recovery marker for that name in every segment of turns 0 to 3,
    // so every end of a segment the skipping runs shows as a recovery.
    void dueToRecoverEverywhere(const QString &name)
    {
        // The clear runs first so that the recovery markers are the only modifiers; the loops then
        // write 4 turns × 12 segments = 48 keys, each made of the name followed by "Turn:t" and
        // "Phase:s".
        modifiers().clear();
        for (int turn = 0; turn <= 3; ++turn)
            for (int segment = 1; segment <= 12; ++segment)
                modifiers().insert(name + QStringLiteral("Turn:%1Phase:%2").arg(turn).arg(segment),
                                   QStringLiteral("RecNowOK - Phase"));
    }
};

TEST_F(WhoGoesTest, GroupsSpacersAndEntriesInDexOrder)
{
    loadFour();
    setClock(5, 2);
    // The lone 23, then the DEX 18 pair: position 2 first, a repeat of 2 is
    // drawn again, then 1; then the lone 10.
    scriptDraws({0, 1, 1, 0, 0});
    pt().WhoGoes();
    EXPECT_EQ(listed(),
              (QStringList{group(QStringLiteral("DEX: 23")), plain(QStringLiteral("Ace")), spacer(),
                           group(QStringLiteral("DEX: 18")), plain(QStringLiteral("Cy")), plain(QStringLiteral("Bea")),
                           spacer(), group(QStringLiteral("DEX: 10")), plain(QStringLiteral("Dee"))}));
    // SortPattern lists the row indices in listed order (Ace 0, Cy 2, Bea 1, Dee 3).
    // SortPatternMaster lists the group sizes in DEX order (1, then 2, then 1). Both are stored
    // under "52", segment 5 followed by turn 2.
    EXPECT_EQ(pt().SortPattern.value(QStringLiteral("52")), QStringLiteral("0:2:1:3:"));
    EXPECT_EQ(pt().SortPatternMaster.value(QStringLiteral("52")), QStringLiteral("1:2:1:"));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("2"));
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("5"));
    // Texts this short leave the widths string at its base value; ColumnZeroWidensForLongTexts
    // shows where it starts to grow.
    EXPECT_EQ(pt().SegmentListWidths, QStringLiteral("305"));
    // One refresh gives exactly one list update and one caption update on the host.
    EXPECT_EQ(host.listUpdates, 1);
    EXPECT_EQ(host.captionUpdates, 1);

    // A refresh in the same segment draws nothing and keeps the order.
    const int draws = drawsTaken();
    const QStringList first = listed();
    pt().WhoGoes();
    pt().WhoGoes();
    EXPECT_EQ(listed(), first);
    EXPECT_EQ(drawsTaken(), draws);
}

TEST_F(WhoGoesTest, GoingBackAndForthKeepsEachSegmentsOrder)
{
    loadFour();
    setClock(5, 2);
    scriptDraws({0, 1, 0, 0});
    pt().WhoGoes();
    const QStringList atFive = listed();
    ASSERT_EQ(entryTexts(),
              (QStringList{QStringLiteral("Ace"), QStringLiteral("Cy"), QStringLiteral("Bea"), QStringLiteral("Dee")}));

    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    // Segment 6 has no stored order yet, so it draws afresh, and these draws put Bea before Cy.
    scriptDraws({0, 0, 1, 0});
    pt().WhoGoes();
    EXPECT_EQ(entryTexts(),
              (QStringList{QStringLiteral("Ace"), QStringLiteral("Bea"), QStringLiteral("Cy"), QStringLiteral("Dee")}));
    const QStringList atSix = listed();

    // Revisiting segments 5 and 6 reads their stored patterns: each list matches its first showing
    // and no further draw is taken.
    const int draws = drawsTaken();
    globalModule().PhaseMovement = -1;
    pt().NewPhase();
    pt().WhoGoes();
    EXPECT_EQ(listed(), atFive);
    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    pt().WhoGoes();
    EXPECT_EQ(listed(), atSix);
    EXPECT_EQ(drawsTaken(), draws);
}

TEST_F(WhoGoesTest, AGroupThatChangesSizeIsDrawnAnew)
{
    loadFour();
    setClock(5, 2);
    scriptDraws({0, 1, 0, 0});
    pt().WhoGoes();
    ASSERT_EQ(pt().SortPatternMaster.value(QStringLiteral("52")), QStringLiteral("1:2:1:"));

    // Dee's DEX edited to 18: three of a kind.
    pt().Rows[3].setCell(TrackerRow::Dex, QStringLiteral("10:18"));
    const int draws = drawsTaken();
    scriptDraws({0, 2, 0, 1});
    pt().WhoGoes();
    // The stored sizes "1:2:1:" no longer match the rows, so the whole segment is drawn again:
    // four draws, with both patterns rewritten.
    EXPECT_EQ(drawsTaken(), draws + 4);
    EXPECT_EQ(pt().SortPatternMaster.value(QStringLiteral("52")), QStringLiteral("1:3:"));
    // The new order is Ace, then the tie of three as Dee, Bea, Cy.
    EXPECT_EQ(pt().SortPattern.value(QStringLiteral("52")), QStringLiteral("0:3:1:2:"));
    EXPECT_EQ(listed(), (QStringList{group(QStringLiteral("DEX: 23")), plain(QStringLiteral("Ace")), spacer(),
                                     group(QStringLiteral("DEX: 18")), plain(QStringLiteral("Dee")),
                                     plain(QStringLiteral("Bea")), plain(QStringLiteral("Cy"))}));
}

TEST_F(WhoGoesTest, SegmentOneOfTurnTwelveSharesTheKeyOfSegmentElevenOfTurnTwo)
{
    loadFour();
    setClock(11, 2);
    scriptDraws({0, 1, 0, 0});
    pt().WhoGoes();
    const QStringList first = listed();
    const int draws = drawsTaken();

    // The key joins segment and turn as text, so "11"+"2" and "1"+"12" are both "112". Segment 1
    // of turn 12 therefore reuses segment 11 of turn 2's order without drawing, while the captions
    // still show the real clock.
    setClock(1, 12);
    pt().WhoGoes();
    EXPECT_EQ(pt().orderKey(), QStringLiteral("112"));
    EXPECT_EQ(listed(), first);
    EXPECT_EQ(drawsTaken(), draws);
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("1"));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("12"));
}

TEST_F(WhoGoesTest, ModifiersGiveTheirEntries)
{
    struct Case
    {
        const char *modifier;
        QString groupCaption;
        const char *text;
        const char *status;
        const char *stateAfter;
        QStringList followUps; // modifiers written for the next segment
    };
    // Bob's starting state. Cases whose stateAfter equals it leave the cell untouched; only "Hold
    // Ended" and "Haymaker: Lands" reset it to "Normal::0".
    const char *stunned = "Stunned: Has Not Acted::6";
    const QString dex = QStringLiteral("DEX: 15");
    // "moved:" in lower case is read as Moved too; an unknown prefix such as "Sleeping:" and a
    // bare "RecNowOK - Phase" show the plain name; "Haymaker: Lands" moves the entry out of its
    // DEX group into a "Haymaker Lands" group.
    const Case cases[] = {
        {"", dex, "Bob", "", stunned, {}},
        {"Moved:", dex, "Bob -- Already Moved", "Moved", stunned, {}},
        {"moved:", dex, "Bob -- Already Moved", "Moved", stunned, {}},
        {"Stunned: Not Moved", dex, "Bob -- Recovering From Being Stunned", "Stunned", stunned, {}},
        {"Stunned: Moved", dex, "Bob -- Stunned (No Recovery)", "Stunned", stunned, {}},
        {"Knocked Out: Recover Every Post 12",
         dex,
         "Bob -- Knocked Out: Recover Every Post 12",
         "KO",
         stunned,
         {QStringLiteral("BobTurn:2Phase:6=Knocked Out: Recover Every Post 12")}},
        {"Knocked Out: Recover Every Phase##RecNowOK - Phase",
         dex,
         "Bob -- Knocked Out: Recover Every Phase",
         "KO",
         stunned,
         {QStringLiteral("BobTurn:2Phase:6=Knocked Out: Recover Every Phase##RecNowOK - Phase")}},
        {"Knocked Out: Recover Every Phase",
         dex,
         "Bob -- Knocked Out: Recover Every Phase",
         "KO",
         stunned,
         {QStringLiteral("BobTurn:2Phase:6=Knocked Out: Recover Every Phase##RecNowOK - Phase")}},
        {"Knocked Out: Never Recover",
         dex,
         "Bob -- Knocked Out: Never Recover",
         "KO",
         stunned,
         {QStringLiteral("BobTurn:2Phase:6=Knocked Out: Never Recover")}},
        {"RecNowOK - Phase", dex, "Bob", "", stunned, {}},
        {"Abort: (On Phase 4)", dex, "Bob -- Abort: (On Phase 4)", "Abort", stunned, {}},
        {"Abort: Reset", dex, "Bob -- Abort: Reset", "Abort", stunned, {}},
        {"Recovering:", dex, "Bob -- Recovering", "Recovering", stunned, {}},
        {"No Recovery:",
         dex,
         "Bob -- No Recovery Possible",
         "No Recovery",
         stunned,
         {QStringLiteral("BobTurn:2Phase:6=No Recovery:")}},
        {"Hold: Full Phase --- Since Phase 3", dex, "Bob -- Hold: Full Phase --- Since Phase 3", "Hold", stunned, {}},
        {"Hold: Half Phase ---  Hold Ended", dex, "Bob -- Hold: Half Phase ---  Hold Ended", "Hold", "Normal::0", {}},
        {"Haymaker: Started", dex, "Bob -- Haymaker: Started", "Haymaker", stunned, {}},
        {"Haymaker: Lands", QStringLiteral("Haymaker Lands"), "Bob -- Haymaker: Lands", "Haymaker", "Normal::0", {}},
        {"Sleeping: deeply", dex, "Bob", "", stunned, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modifier);
        modifiers().clear();
        pt().Rows = {character(QStringLiteral("Bob"), 15, 12, QLatin1String(stunned))};
        setClock(5, 2);
        const QString key = QStringLiteral("BobTurn:2Phase:5");
        // The case with an empty modifier inserts nothing, so the row is refreshed with no
        // modifier at all.
        if (*c.modifier)
            modifiers().insert(key, QLatin1String(c.modifier));
        pt().WhoGoes();
        // A single group header followed by one entry line of text, status and name, each
        // separated by '|'.
        EXPECT_EQ(listed(), (QStringList{group(c.groupCaption), QLatin1String(c.text) + QLatin1Char('|') +
                                                                    QLatin1String(c.status) + QStringLiteral("|Bob")}));
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(c.stateAfter));
        // Removing the inserted line leaves only what WhoGoes wrote, the follow-ups for segment 6.
        QStringList followUps = modifierLines();
        followUps.removeAll(key + QLatin1Char('=') + QLatin1String(c.modifier));
        EXPECT_EQ(followUps, c.followUps);
    }
}

TEST_F(WhoGoesTest, ARowThatDoesNotActIsListedOnlyWhenHoldingOrWithAHaymaker)
{
    struct Case
    {
        const char *modifier;
        bool listed;
    };
    const Case cases[] = {
        {"", false},
        {"Stunned: Not Moved", false},
        {"Knocked Out: Recover Every Phase##RecNowOK - Phase", false},
        {"No Recovery:", false},
        {"Moved:", false},
        {"Hold: Full Phase --- Since Phase 3", true},
        {"Hold: Full Phase ---  Hold Ended", true},
        {"Haymaker: Started", true},
        {"Haymaker: Lands", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.modifier);
        modifiers().clear();
        // SPD 4 does not act in segment 4.
        pt().Rows = {character(QStringLiteral("Bob"), 15, 4, QStringLiteral("Knocked Out: Phase"))};
        setClock(4, 2);
        if (*c.modifier)
            modifiers().insert(QStringLiteral("BobTurn:2Phase:4"), QLatin1String(c.modifier));
        pt().WhoGoes();
        EXPECT_EQ(entryTexts().size(), c.listed ? 1 : 0);
        // Not listed: no follow-up and no change of the state cell.
        EXPECT_EQ(modifiers().count(), *c.modifier ? 1 : 0);
        if (!c.listed) {
            EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Knocked Out: Phase"));
        }
    }
}

TEST_F(WhoGoesTest, HeadersSpacersAndRowsWithoutANameNeverAct)
{
    // A row with DEX 30 but no name is still left off the list, as are the headers, the
    // default-constructed row and the header whose Dex cell reads "HEADER".
    TrackerRow noName = character(QString(), 30, 12);
    TrackerRow lowerHeader = headerRow(QStringLiteral("Villains"));
    lowerHeader.setCell(TrackerRow::Dex, QStringLiteral("HEADER"));
    pt().Rows = {headerRow(QStringLiteral("Heroes")), character(QStringLiteral("Al"), 10, 12), TrackerRow(),
                 lowerHeader, noName};
    setClock(3, 1);
    pt().WhoGoes();
    EXPECT_EQ(listed(), (QStringList{group(QStringLiteral("DEX: 10")), plain(QStringLiteral("Al"))}));
}

TEST_F(WhoGoesTest, EmptyFlagsAreListedInEverySegment)
{
    TrackerRow row = character(QStringLiteral("Odd"), 10, 12);
    // With empty segment flags the row is listed in all twelve segments, as the loop below checks
    // one segment at a time.
    row.setSegmentFlagsForSpd(0);
    pt().Rows = {row};
    for (int segment = 1; segment <= 12; ++segment) {
        setClock(segment, 1);
        pt().WhoGoes();
        EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Odd")}) << segment;
    }
}

TEST_F(WhoGoesTest, LandingHaymakersComeAfterEveryPositiveDex)
{
    struct Case
    {
        const char *what;
        QList<TrackerRow> rows;
        QStringList expected;
    };
    // The landing row's own DEX 30 plays no part: it is always listed under the landing haymaker's
    // position.
    const QString lands = QStringLiteral("Hay -- Haymaker: Lands|Haymaker|Hay");
    const Case cases[] = {
        {"positive DEX first",
         {character(QStringLiteral("Hay"), 30, 12), character(QStringLiteral("Low"), 1, 12),
          character(QStringLiteral("Top"), 20, 12)},
         {group(QStringLiteral("DEX: 20")), plain(QStringLiteral("Top")), spacer(), group(QStringLiteral("DEX: 1")),
          plain(QStringLiteral("Low")), spacer(), group(QStringLiteral("Haymaker Lands")), lands}},
        {"joins a DEX 0 group without a row of its own",
         {character(QStringLiteral("Zed"), 0, 12), character(QStringLiteral("Hay"), 30, 12)},
         {group(QStringLiteral("DEX: 0")), plain(QStringLiteral("Zed")), lands}},
        {"before a negative DEX",
         {character(QStringLiteral("Neg"), -2, 12), character(QStringLiteral("Hay"), 30, 12)},
         {group(QStringLiteral("Haymaker Lands")), lands, spacer(), group(QStringLiteral("DEX: -2")),
          plain(QStringLiteral("Neg"))}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        modifiers().clear();
        // The stored orders are cleared so that each case's rows are grouped from scratch, not
        // from the previous case's "73" pattern.
        pt().SortPattern.clear();
        pt().SortPatternMaster.clear();
        pt().Rows = c.rows;
        setClock(7, 3);
        modifiers().insert(QStringLiteral("HayTurn:3Phase:7"), QStringLiteral("Haymaker: Lands"));
        pt().WhoGoes();
        EXPECT_EQ(listed(), c.expected);
    }
}

TEST_F(WhoGoesTest, AHoldEndingAndALandingHaymakerResetTheStateOnEveryRefresh)
{
    pt().Rows = {character(QStringLiteral("Hold"), 10, 4), character(QStringLiteral("Hay"), 12, 4)};
    setClock(6, 2);
    modifiers().insert(QStringLiteral("HoldTurn:2Phase:6"), QStringLiteral("Hold: Full Phase ---  Hold Ended"));
    modifiers().insert(QStringLiteral("HayTurn:2Phase:6"), QStringLiteral("Haymaker: Lands"));
    for (int refresh = 0; refresh < 2; ++refresh) {
        // The states are set again before each refresh, so the second pass shows the reset happens
        // every time and not only the first.
        pt().Rows[0].setState(QStringLiteral("Hold: Full Phase::18"));
        pt().Rows[1].setState(QStringLiteral("Haymaker::21"));
        pt().WhoGoes();
        EXPECT_EQ(pt().Rows[0].state(), TrackerRow::NormalState);
        EXPECT_EQ(pt().Rows[1].state(), TrackerRow::NormalState);
    }
}

TEST_F(WhoGoesTest, ColumnZeroWidensForLongTexts)
{
    struct Case
    {
        int length;
        const char *widths;
    };
    // Names of up to 53 characters leave the widths string unchanged; 54 and 60 characters each
    // give a different value.
    const Case cases[] = {{10, "305"}, {53, "305"}, {54, "305.1"}, {60, "339"}};
    for (const Case &c : cases) {
        pt().Rows = {character(QString(c.length, QLatin1Char('n')), 10, 12), character(QStringLiteral("Al"), 12, 12)};
        pt().WhoGoes();
        EXPECT_EQ(pt().SegmentListWidths, QLatin1String(c.widths)) << c.length;
    }
    // The longest text sets it, wherever it stands.
    pt().Rows = {character(QString(60, QLatin1Char('a')), 10, 12), character(QString(54, QLatin1Char('b')), 8, 12)};
    pt().WhoGoes();
    EXPECT_EQ(pt().SegmentListWidths, QStringLiteral("339"));
}

TEST_F(WhoGoesTest, NobodyActingLeavesAnEmptyListAndTheCaptions)
{
    pt().Rows = {character(QStringLiteral("Slow"), 10, 1)}; // acts in segment 7 only
    setClock(3, 4);
    // A leftover spacer shows that the old list is emptied even when nobody acts.
    pt().SegmentList = {SegmentListRow::spacer()};
    pt().WhoGoes();
    EXPECT_TRUE(pt().SegmentList.isEmpty());
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("3"));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("4"));
    // The "absent" default is not returned, so empty patterns are stored under "34" rather than
    // left out.
    EXPECT_EQ(pt().SortPattern.value(QStringLiteral("34"), QStringLiteral("absent")), QString());
    EXPECT_EQ(pt().SortPatternMaster.value(QStringLiteral("34"), QStringLiteral("absent")), QString());
    EXPECT_EQ(pt().now(), (SegmentTime{3, 4}));
}

TEST_F(WhoGoesTest, KnockOutsAreCarriedFromActingSegmentToActingSegment)
{
    // SPD 4 acts in segments 3, 6, 9 and 12; three NewPhase calls move from one acting segment to
    // the next.
    pt().Rows = {character(QStringLiteral("Bob"), 10, 4, QStringLiteral("Knocked Out: Recover Post 12::11"))};
    setClock(12, 1);
    modifiers().insert(QStringLiteral("BobTurn:1Phase:12"), QStringLiteral("Knocked Out: Recover Every Post 12"));
    globalModule().PhaseMovement = 1;
    // 12 of turn 1, then 3, 6 and 9 of turn 2.
    for (int step = 0; step < 4; ++step) {
        pt().WhoGoes();
        EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Bob -- Knocked Out: Recover Every Post 12")});
        for (int i = 0; i < 3; ++i)
            pt().NewPhase();
    }
    // The starting line plus one carried to the next acting segment on each of the four refreshes:
    // five lines, ending at segment 12 of turn 2.
    EXPECT_EQ(modifierLines(), (QStringList{QStringLiteral("BobTurn:1Phase:12=Knocked Out: Recover Every Post 12"),
                                            QStringLiteral("BobTurn:2Phase:3=Knocked Out: Recover Every Post 12"),
                                            QStringLiteral("BobTurn:2Phase:6=Knocked Out: Recover Every Post 12"),
                                            QStringLiteral("BobTurn:2Phase:9=Knocked Out: Recover Every Post 12"),
                                            QStringLiteral("BobTurn:2Phase:12=Knocked Out: Recover Every Post 12")}));
}

TEST_F(WhoGoesTest, DueRemindersShowBeforeTheListIsRefilled)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12), character(QStringLiteral("Bo"), 12, 12)};
    // The Reminders cell holds reminder ids, each led by a colon; each id is looked up in
    // reminders().
    pt().Rows[0].setCell(TrackerRow::Reminders, QStringLiteral(":100:200:300:400"));
    pt().Rows[1].setCell(TrackerRow::Reminders, QStringLiteral(":500"));
    reminders().insert(QStringLiteral("100"), QStringLiteral("Turn:2:5:Message Reminder For Al: a: b"));
    reminders().insert(QStringLiteral("200"), QStringLiteral("Segment:2.0:5:Message Reminder For Al"));
    // Reminder 300 names turn 3 and so does not come due at turn 2; it is left out of the calls
    // below.
    reminders().insert(QStringLiteral("300"), QStringLiteral("Turn:3:5:Message Reminder For Al"));
    reminders().insert(QStringLiteral("500"), QStringLiteral("Phase:2:05:Message Reminder For Bo"));
    // 400 has no record and is passed over.
    setClock(5, 2);
    pt().SegmentList = {SegmentListRow::dexGroup(QStringLiteral("DEX: 99"))};
    // The hook receives the reminder id and the tracker row it belongs to; reminderCalls records
    // them as "id:row".
    pt().onReminder = [this](const QString &id, int) {
        EXPECT_EQ(pt().SegmentCaption, QStringLiteral("5")); // captions first
        EXPECT_EQ(pt().SegmentList.size(), 1);               // the old list still shows
        // The first reminder's dialog deletes every id of its row: the rest
        // of the row's ids were read before it showed.
        if (id == QStringLiteral("100"))
            pt().Rows[0].setCell(TrackerRow::Reminders, QString());
    };
    pt().WhoGoes();
    // Row 0's reminders come first, in cell order, and then row 1's. Reminder 200 is still shown
    // even though the hook emptied the cell while showing 100.
    EXPECT_EQ(pt().reminderCalls(),
              (QStringList{QStringLiteral("100:0"), QStringLiteral("200:0"), QStringLiteral("500:1")}));
    EXPECT_EQ(pt().shownRecords.first(), QStringLiteral("Turn:2:5:Message Reminder For Al: a: b"));
    EXPECT_EQ(entryTexts().size(), 2);
}

TEST_F(WhoGoesTest, EmptySegmentsAreSkippedUntilSomebodyActs)
{
    // With skipping on, a refresh that finds nobody steps on with NewPhase until a segment lists
    // someone.
    globalModule().prefShowOnlyActionPhases = true;
    globalModule().PhaseMovement = 1;
    pt().Rows = {character(QStringLiteral("Slow"), 10, 1)}; // acts in segment 7 only
    pt().WhoGoes();
    EXPECT_EQ(pt().now(), (SegmentTime{7, 1}));
    EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Slow")});
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("7"));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("1"));
    // The forward skip passes a segment 12, and the Post 12 recovery run there posts this message
    // once.
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Post 12 Recovery")});

    // Going back from segment 6 of turn 2, the first segment with somebody
    // in it is segment 7 of turn 1, eleven segments away.
    setClock(6, 2);
    // The skip runs backwards when PhaseMovement is -1, from segment 6 of turn 2 back to segment 7
    // of turn 1.
    globalModule().PhaseMovement = -1;
    pt().WhoGoes();
    EXPECT_EQ(pt().now(), (SegmentTime{7, 1}));
}

TEST_F(WhoGoesTest, NobodyAbleToActKeepsTheClockWhereItIs)
{
    // No row that could be listed in any segment: skipping would only move
    // the clock a whole turn and run a Post 12 at every refresh.
    const TrackerRow never = characterWithFlags(QStringLiteral("Never"), 10, QStringLiteral("xxxxxxxxxxxx"));
    const TrackerRow title = headerRow(QStringLiteral("Villains"));
    struct Case
    {
        const char *what;
        QList<TrackerRow> rows;
        SegmentTime start;
        int movement;
    };
    const Case cases[] = {
        {"no rows", {}, {12, 0}, 1},
        {"no rows, going back", {}, {5, 3}, -1},
        {"group titles only", {title, TrackerRow(), title}, {12, 0}, 1},
        {"group titles only, from a loaded clock", {title}, {7, 3}, 1},
        {"every flag x", {never, title}, {12, 0}, 1},
        {"every flag x, going back", {never}, {3, 1}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        globalModule().prefShowOnlyActionPhases = true;
        globalModule().PhaseMovement = c.movement;
        host.messages.clear();
        pt().recoveries.clear();
        pt().Rows = c.rows;
        // A recovery marker that is due everywhere means any end of a segment run by a skip would
        // show up in recoveryCalls.
        dueToRecoverEverywhere(QStringLiteral("Never"));
        setClock(c.start.segment, c.start.turn);
        pt().WhoGoes();
        EXPECT_EQ(pt().now(), c.start);
        EXPECT_TRUE(pt().SegmentList.isEmpty());
        EXPECT_EQ(pt().SegmentCaption, QString::number(c.start.segment));
        EXPECT_EQ(pt().TurnCaption, QString::number(c.start.turn));
        EXPECT_TRUE(pt().recoveryCalls().isEmpty());
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST_F(WhoGoesTest, SkippingBackStopsAtSegmentTwelveOfTurnZero)
{
    struct Case
    {
        const char *what;
        SegmentTime start;
        SegmentTime end;
        int newPhases; // end-of-segment runs, counted by a recovery marker that is always due
    };
    const Case cases[] = {
        {"back at segment 12 of turn 0", {12, 0}, {12, 0}, 1},
        {"back down to turn 0 and no further", {3, 1}, {12, 0}, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        globalModule().prefShowOnlyActionPhases = true;
        globalModule().PhaseMovement = -1;
        pt().recoveries.clear();
        // In the flags 'o' marks the one acting segment, 7, and 'x' every other; segment 7 of turn
        // 0 lies beyond segment 12 of turn 0 when going back, so it is never reached.
        pt().Rows = {characterWithFlags(QStringLiteral("Slow"), 10, QStringLiteral("xxxxxxoxxxxx"))};
        dueToRecoverEverywhere(QStringLiteral("Slow"));
        setClock(c.start.segment, c.start.turn);
        pt().WhoGoes();
        EXPECT_EQ(pt().now(), c.end);
        EXPECT_TRUE(pt().SegmentList.isEmpty());
        // "Person:0" counts the recovery runs for row 0, one for each end of a segment that the
        // skip ran.
        EXPECT_EQ(pt().recoveryCalls().count(QStringLiteral("Person:0")), c.newPhases);
    }
}

TEST_F(WhoGoesTest, WithoutSkippingAnEmptySegmentStays)
{
    pt().Rows = {characterWithFlags(QStringLiteral("Never"), 10, QStringLiteral("xxxxxxxxxxxx"))};
    globalModule().PhaseMovement = 1;
    setClock(4, 2);
    // Without prefShowOnlyActionPhases an empty segment is shown as it is and the clock stays put.
    pt().WhoGoes();
    EXPECT_EQ(pt().now(), (SegmentTime{4, 2}));
    EXPECT_TRUE(pt().SegmentList.isEmpty());
}

TEST_F(WhoGoesTest, ARefreshInsideTheSegmentStepNeverSkips)
{
    globalModule().prefShowOnlyActionPhases = true;
    globalModule().PhaseMovement = 1;
    // Slow acts in segment 7 only; Bob is knocked out and listed in 5.
    pt().Rows = {character(QStringLiteral("Slow"), 10, 1, QStringLiteral("Knocked Out: Phase")),
                 character(QStringLiteral("Bob"), 8, 4, QStringLiteral("Knocked Out: Recover Every Phase::10"))};
    setClock(5, 1);
    modifiers().insert(QStringLiteral("SlowTurn:1Phase:5"), QStringLiteral("RecNowOK - Phase"));
    QList<SegmentTime> afterInnerRefresh;
    // The hook runs only for "Person" recoveries. It refreshes from inside NewPhase and records
    // the clock that this inner refresh left in place.
    pt().onRecovering = [&](const QString &mode, int) {
        if (mode != QStringLiteral("Person"))
            return;
        // What the recovery re-grade does: a refresh while the step runs.
        pt().WhoGoes();
        afterInnerRefresh.append(pt().now());
    };
    pt().NewPhase();
    // The inner refresh ran at the segment being left, 5 of turn 1, and did not skip ahead.
    EXPECT_EQ(afterInnerRefresh, (QList<SegmentTime>{{5, 1}}));
    EXPECT_TRUE(pt().SegmentList.isEmpty());
    // The step starts from the segment being left.
    EXPECT_EQ(pt().now(), (SegmentTime{6, 1}));

    // Bob, knocked out and listed in segment 5, was carried on by that refresh.
    modifiers().clear();
    modifiers().insert(QStringLiteral("SlowTurn:1Phase:6"), QStringLiteral("RecNowOK - Phase"));
    modifiers().insert(QStringLiteral("BobTurn:1Phase:6"), QStringLiteral("Knocked Out: Recover Every Post 12"));
    pt().NewPhase();
    EXPECT_EQ(afterInnerRefresh, (QList<SegmentTime>{{5, 1}, {6, 1}}));
    EXPECT_EQ(pt().now(), (SegmentTime{7, 1}));
    // Bob's knock-out at segment 6 was carried to his next acting segment, 9, by the refresh
    // inside the step.
    EXPECT_EQ(modifiers().value(QStringLiteral("BobTurn:1Phase:9")),
              QStringLiteral("Knocked Out: Recover Every Post 12"));
}

TEST_F(WhoGoesTest, MissingSharedObjectsAreReportedAsNilObjects)
{
    pt().Rows = {character(QStringLiteral("Al"), 10, 12)};
    // With Roll reset, a refresh that must draw for a row throws NilObjectError.
    globalModule().Roll.reset();
    EXPECT_THROW(pt().WhoGoes(), NilObjectError); // a draw is needed
    // PHASEMODIFIERS reset makes both WhoGoes and Haymaker throw NilObjectError, before any draw
    // is needed.
    globalModule().PHASEMODIFIERS.reset();
    EXPECT_THROW(pt().WhoGoes(), NilObjectError);
    EXPECT_THROW(pt().Haymaker(0), NilObjectError);
}

TEST_F(WhoGoesTest, NobodyToOrderNeedsNoDice)
{
    // A list with nothing to order never touches Roll, so a reset Roll does not throw.
    globalModule().Roll.reset();
    pt().Rows = {headerRow(QStringLiteral("Heroes"))};
    pt().WhoGoes();
    EXPECT_TRUE(pt().SegmentList.isEmpty());
}
