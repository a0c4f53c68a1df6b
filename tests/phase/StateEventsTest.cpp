/*
 * Tests the Phases event calls (Stunned, KnockedOut, Abort, Hold, Haymaker, Recovery, NoRecovery),
 * which write modifier entries keyed by a row's name, turn and segment, and never the row's state
 * or the clock. A table of EventCase entries sets one row "Bob" with given acting flags, sets the
 * clock, adds any preset modifiers, runs the event and compares every modifier line in written
 * order. Further tests cover ResetPhaseEvents, which removes only the keys KeyHolder recorded for
 * the named characters, compared by name and ignoring case. A last test covers CharacterActions,
 * which opens the dialog from the row's state cell.
 */
#include "PhaseTestSupport.h"

#include "core/GlobalState.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

QString at(int segment, int turn)
{
    // This builds the same key shape as SetKey. The argument order is (segment, turn), but the
    // turn comes first in the text: at(5, 2) gives "BobTurn:2Phase:5".
    return QStringLiteral("BobTurn:%1Phase:%2").arg(turn).arg(segment);
}

QString line(int segment, int turn, const QString &modifier)
{
    // This produces the key=modifier form in which modifierLines reports the dictionary.
    return at(segment, turn) + QLatin1Char('=') + modifier;
}

// A full hold starts in segment 7 of turn 1. It marks every segment after that with "Since Phase
// 7" and ends at the row's next acting segment, 7 of turn 2. The ended text has two spaces before
// "Hold Ended".
QStringList holdOfSpd1FromSegment7()
{
    QStringList out{line(7, 1, QStringLiteral("Hold: Full Phase"))};
    for (int segment = 8; segment <= 12; ++segment)
        out.append(line(segment, 1, QStringLiteral("Hold: Full Phase --- Since Phase 7")));
    for (int segment = 1; segment <= 6; ++segment)
        out.append(line(segment, 2, QStringLiteral("Hold: Full Phase --- Since Phase 7")));
    out.append(line(7, 2, QStringLiteral("Hold: Full Phase ---  Hold Ended")));
    return out;
}

struct EventCase
{
    const char *what;
    const char *flags; // "o"/"x" per segment 1..12
    int segment, turn; // the clock
    std::function<void(Phases &)> event;
    QStringList modifiers; // every modifier afterwards, in the order written
    // Presets use the same key=modifier form. The test splits them at the first '=' before running
    // the event.
    QStringList before = {};
};

// SPD 1 acts in segment 7 only, SPD 4 acts in segments 3, 6, 9 and 12, SPD 12 acts in every
// segment, and "never" acts in none.
const char *spd1 = "xxxxxxoxxxxx";
const char *spd4 = "xxoxxoxxoxxo";
const char *spd12 = "oooooooooooo";
const char *never = "xxxxxxxxxxxx";

} // namespace

TEST_F(PhaseTest, StateEventsWriteTheirModifiers)
{
    const QString everyPhase = QStringLiteral("Knocked Out: Recover Every Phase");
    // Entries land on the row's next acting segment, or on the current segment when the row acts
    // now; they wrap from 12 to 1 of the next turn. For example, with SPD 4 at 4 of turn 1,
    // knocked out every phase gives segment 6. A Phase entry already in an acting segment adds
    // RecNowOK in the segment that follows. A minute knock-out adds a recovery five turns on and
    // keeps an entry already at its key, while a later write of another kind replaces one. Segment
    // 13 passed at 12 of turn 2 means the row's next action in turn 3.
    const EventCase cases[] = {
        {"stunned after acting", spd12, 5, 2, [](Phases &p) { p.Stunned(0, QStringLiteral("Stunned: Has Already Acted")); },
         {line(5, 2, QStringLiteral("Stunned: Moved")), line(6, 2, QStringLiteral("Stunned: Not Moved"))}},
        {"stunned before acting", spd12, 5, 2, [](Phases &p) { p.Stunned(0, QStringLiteral("Stunned: Has Not Acted")); },
         {line(5, 2, QStringLiteral("Stunned: Not Moved"))}},
        {"stunned after acting, SPD 4", spd4, 4, 2, [](Phases &p) { p.Stunned(0, QStringLiteral("Moved")); },
         {line(6, 2, QStringLiteral("Stunned: Moved")), line(9, 2, QStringLiteral("Stunned: Not Moved"))}},
        {"knocked out every phase in segment 4", spd4, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Phase"), 0, 0); },
         {line(6, 1, everyPhase + QStringLiteral("##RecNowOK - Phase"))}},
        {"knocked out every phase in segment 6", spd4, 6, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Phase"), 0, 0); },
         {line(6, 1, everyPhase), line(7, 1, QStringLiteral("RecNowOK - Phase"))}},
        {"knocked out every phase in segment 12", spd4, 12, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Knocked Out:  Recover Every Phase"), 0, 0); },
         {line(12, 1, everyPhase), line(1, 2, QStringLiteral("RecNowOK - Phase"))}},
        {"knocked out, recover every Post 12", spd4, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Post"), 0, 0); },
         {line(6, 1, QStringLiteral("Knocked Out: Recover Every Post 12"))}},
        {"carried on past segment 12", spd4, 12, 2, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Knocked Out: Recover Every Post 12"), 13, 2); },
         {line(3, 3, QStringLiteral("Knocked Out: Recover Every Post 12"))}},
        {"knocked out every minute", spd4, 9, 3, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Minute"), 0, 0); },
         {line(9, 3, QStringLiteral("Knocked Out: Recover Every Minute")), line(9, 8, QStringLiteral("Knocked Out: Minute Recovery"))}},
        {"minute knock-out keeps an earlier modifier", spd4, 9, 3, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Minute"), 0, 0); },
         {line(9, 3, QStringLiteral("Stunned: Moved")), line(9, 8, QStringLiteral("Knocked Out: Minute Recovery"))},
         {line(9, 3, QStringLiteral("Stunned: Moved"))}},
        {"knocked out, never recover", spd4, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Never"), 0, 0); },
         {line(6, 1, QStringLiteral("Knocked Out: Never Recover"))}},
        {"an unknown kind never recovers", spd4, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Sleepy"), 0, 0); },
         {line(6, 1, QStringLiteral("Knocked Out: Never Recover"))}},
        {"a later write replaces", spd4, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Never"), 0, 0); },
         {line(6, 1, QStringLiteral("Knocked Out: Never Recover"))}, {line(6, 1, QStringLiteral("Moved:"))}},
        {"abort", spd4, 10, 4, [](Phases &p) { p.Abort(0); },
         {line(12, 4, QStringLiteral("Abort: (On Phase 10)")), line(1, 5, QStringLiteral("Abort: Reset"))}},
        {"hold at SPD 1", spd1, 7, 1, [](Phases &p) { p.Hold(0, QStringLiteral("Full")); }, holdOfSpd1FromSegment7()},
        {"half hold at SPD 12", spd12, 5, 2, [](Phases &p) { p.Hold(0, QStringLiteral("Half")); },
         {line(5, 2, QStringLiteral("Hold: Half Phase")), line(6, 2, QStringLiteral("Hold: Half Phase ---  Hold Ended"))}},
        {"hold from a segment the row does not act in", spd4, 4, 2, [](Phases &p) { p.Hold(0, QStringLiteral("Full")); },
         {line(4, 2, QStringLiteral("Hold: Full Phase")), line(5, 2, QStringLiteral("Hold: Full Phase --- Since Phase 4")),
          line(6, 2, QStringLiteral("Hold: Full Phase ---  Hold Ended"))}},
        {"haymaker in segment 12", spd4, 12, 2, [](Phases &p) { p.Haymaker(0); },
         {line(12, 2, QStringLiteral("Haymaker: Started")), line(1, 3, QStringLiteral("Haymaker: Lands"))}},
        {"haymaker lands in the following segment, acting or not", spd4, 3, 2, [](Phases &p) { p.Haymaker(0); },
         {line(3, 2, QStringLiteral("Haymaker: Started")), line(4, 2, QStringLiteral("Haymaker: Lands"))}},
        {"recovery", spd4, 4, 1, [](Phases &p) { p.Recovery(0); }, {line(6, 1, QStringLiteral("Recovering:"))}},
        {"no recovery from the segment after 12", spd4, 12, 2, [](Phases &p) { p.NoRecovery(0, 13, 0); },
         {line(3, 3, QStringLiteral("No Recovery:"))}},
        {"no recovery from now", spd4, 4, 1, [](Phases &p) { p.NoRecovery(0, 0, 0); }, {line(6, 1, QStringLiteral("No Recovery:"))}},
        // A row that never acts schedules nothing; a hold keeps its own segment.
        {"never acting: stunned", never, 4, 1, [](Phases &p) { p.Stunned(0, QStringLiteral("Moved")); }, {}},
        {"never acting: knocked out", never, 4, 1, [](Phases &p) { p.KnockedOut(0, QStringLiteral("Minute"), 0, 0); }, {}},
        {"never acting: abort", never, 4, 1, [](Phases &p) { p.Abort(0); }, {}},
        {"never acting: recovery", never, 4, 1, [](Phases &p) { p.Recovery(0); }, {}},
        {"never acting: no recovery", never, 4, 1, [](Phases &p) { p.NoRecovery(0, 13, 0); }, {}},
        {"never acting: hold", never, 4, 1, [](Phases &p) { p.Hold(0, QStringLiteral("Full")); },
         {line(4, 1, QStringLiteral("Hold: Full Phase"))}},
        {"empty flags: hold", "", 4, 1, [](Phases &p) { p.Hold(0, QStringLiteral("Half")); },
         {line(4, 1, QStringLiteral("Hold: Half Phase"))}},
        {"never acting: haymaker", never, 4, 1, [](Phases &p) { p.Haymaker(0); },
         {line(4, 1, QStringLiteral("Haymaker: Started")), line(5, 1, QStringLiteral("Haymaker: Lands"))}},
        // Row numbers that name no row change nothing.
        {"no such row", spd12, 4, 1, [](Phases &p) {
             // Every row index here is out of range, because the table sets a single row at index
             // 0.
             p.Stunned(3, QStringLiteral("Moved"));
             p.KnockedOut(-1, QStringLiteral("Phase"), 0, 0);
             p.Abort(1);
             p.Hold(9, QStringLiteral("Full"));
             p.Haymaker(-4);
             p.Recovery(1);
             p.NoRecovery(2, 0, 0);
         }, {}},
    };
    for (const EventCase &c : cases) {
        SCOPED_TRACE(c.what);
        modifiers().clear();
        // Presets go in before the event so that the cases can check whether an event keeps or
        // replaces an existing entry.
        for (const QString &preset : c.before)
            modifiers().insert(preset.section(QLatin1Char('='), 0, 0), preset.section(QLatin1Char('='), 1));
        pt().Rows = {characterWithFlags(QStringLiteral("Bob"), 12, QLatin1String(c.flags),
                                        QStringLiteral("Stunned: Has Not Acted::6"))};
        setClock(c.segment, c.turn);
        c.event(pt());
        // The row's state and the clock are compared with what was set, because events only write
        // modifiers.
        EXPECT_EQ(modifierLines(), c.modifiers);
        // Events never touch the state cell nor the clock.
        EXPECT_EQ(pt().Rows[0].state(), QStringLiteral("Stunned: Has Not Acted::6"));
        EXPECT_EQ(pt().now(), (SegmentTime{c.segment, c.turn}));
    }
}

TEST_F(PhaseTest, ResetPhaseEventsRemovesOnlyTheNamedCharactersRecordedKeys)
{
    const QString ko = QStringLiteral("Knocked Out: Recover Every Post 12::11");
    // Al and Hal are knocked out and Alf is normal, so only Al's and Hal's writes are recorded in
    // KeyHolder. The six entries show that Al's hold wrote over keys his stun had already used.
    pt().Rows = {character(QStringLiteral("Al"), 10, 12, ko), character(QStringLiteral("Hal"), 10, 12, ko),
                 character(QStringLiteral("Alf"), 10, 12)};
    setClock(5, 2);
    pt().Stunned(0, QStringLiteral("Moved"));
    pt().Stunned(1, QStringLiteral("Moved"));
    pt().Hold(0, QStringLiteral("Full"));
    pt().Stunned(2, QStringLiteral("Moved")); // written while Alf is normal: not recorded
    ASSERT_EQ(modifiers().count(), 6);

    // "al" matches Al ignoring case, but not Hal, who ends with it, or Alf, who starts with it.
    // Their entries and KeyHolder keys stay.
    pt().ResetPhaseEvents(QStringLiteral("al"));
    EXPECT_EQ(modifierLines(), (QStringList{QStringLiteral("HalTurn:2Phase:5=Stunned: Moved"),
                                            QStringLiteral("HalTurn:2Phase:6=Stunned: Not Moved"),
                                            QStringLiteral("AlfTurn:2Phase:5=Stunned: Moved"),
                                            QStringLiteral("AlfTurn:2Phase:6=Stunned: Not Moved")}));
    for (const QString &key : std::as_const(pt().KeyHolder))
        EXPECT_FALSE(key.startsWith(QStringLiteral("AlTurn:"), Qt::CaseInsensitive)) << key.toStdString();
    EXPECT_EQ(pt().KeyHolder.size(), 2); // Hal's

    // Alf's keys stand in KeyHolder only once a SetKey sees it not normal.
    pt().ResetPhaseEvents(QStringLiteral("Alf"));
    EXPECT_EQ(modifiers().count(), 4);
    pt().Rows[2].setState(ko);
    // With Alf now knocked out, SetKey records only the key for segment 5 of turn 2, so the next
    // reset removes that single entry.
    pt().SetKey(QStringLiteral("Alf"), 5, 2, 2);
    pt().ResetPhaseEvents(QStringLiteral("Alf"));
    EXPECT_EQ(modifiers().count(), 3);
    EXPECT_FALSE(modifiers().hasKey(QStringLiteral("AlfTurn:2Phase:5")));

    pt().ResetPhaseEvents(QStringLiteral("Nobody"));
    EXPECT_EQ(modifiers().count(), 3);
}

// The list form, as Reset All and Load List use it: a name may itself hold
// "Turn:", and a name that only starts another's keeps its keys.
TEST_F(PhaseTest, ResetPhaseEventsOfSeveralNamesRemovesTheirKeysAlone)
{
    // The keys pair names with segment keys: "Re Turn: 2" with turn 1 segment 3, "Re" with the
    // same key, "HAL" with turn 1 segment 4, and "Re " with turn 1 segment 5. Each key is both a
    // modifier and a KeyHolder entry.
    for (const char *key : {"Re Turn: 2Turn:1Phase:3", "ReTurn:1Phase:3", "HALTurn:1Phase:4", "Re Turn:1Phase:5"}) {
        modifiers().insert(QLatin1String(key), QStringLiteral("Abort:"));
        pt().KeyHolder.append(QLatin1String(key));
    }
    // The case-insensitive names remove only the exact owners, "Re Turn: 2" and "HAL". "Re" and
    // "Re " keep their entries, and "Nobody" changes nothing.
    pt().ResetPhaseEvents(QStringList{QStringLiteral("re turn: 2"), QStringLiteral("Hal"), QStringLiteral("Nobody")});
    EXPECT_EQ(modifierLines(), (QStringList{QStringLiteral("ReTurn:1Phase:3=Abort:"),
                                            QStringLiteral("Re Turn:1Phase:5=Abort:")}));
    EXPECT_EQ(pt().KeyHolder, (QStringList{QStringLiteral("ReTurn:1Phase:3"), QStringLiteral("Re Turn:1Phase:5")}));
}

TEST_F(PhaseTest, TwoRowsOfOneNameShareTheirPhaseKeys)
{
    // Both rows are named "Twin", so Stunned on row 1 writes keys that row 0 also reads. WhoGoes
    // then lists both rows as recovering.
    pt().Rows = {character(QStringLiteral("Twin"), 10, 12), character(QStringLiteral("Twin"), 14, 12)};
    setClock(5, 1);
    pt().Stunned(1, QStringLiteral("Has Not Acted"));
    pt().WhoGoes();
    EXPECT_EQ(entryTexts(), (QStringList{QStringLiteral("Twin -- Recovering From Being Stunned"),
                                         QStringLiteral("Twin -- Recovering From Being Stunned")}));
}

TEST_F(PhaseTest, CharacterActionsOpensWithTheRowsState)
{
    struct Case
    {
        const char *state;
        const char *status;
        int selected;
    };
    // The status is the text before the first "::", kept with its spaces. The number after it
    // becomes the selected row. A missing number, a non-numeric part or a negative number such as
    // -4 gives 0, and "Normal::0::Moved" gives "Normal" with 0.
    const Case cases[] = {
        {"Knocked Out: Recover Every Phase::10", "Knocked Out: Recover Every Phase", 10},
        {"Knocked Out:  Never Recover ::13", "Knocked Out:  Never Recover ", 13},
        {"Normal::0::Moved", "Normal", 0},
        {"", "", 0},
        {"Knocked Out: Phase", "Knocked Out: Phase", 0},
        {"Hold: Full Phase::18", "Hold: Full Phase", 18},
        {"Odd::-4", "Odd", 0},
    };
    for (const Case &c : cases) {
        host.characterActions.clear();
        pt().Rows = {headerRow(QStringLiteral("Heroes")),
                     character(QStringLiteral("Bob"), 10, 4, QLatin1String(c.state))};
        setClock(5, 2);
        pt().CharacterActions(QStringLiteral("Bob"), 1);
        ASSERT_EQ(host.characterActions.size(), 1);
        const CharacterActionsView &view = host.characterActions.first();
        // The title is the name, a line break, then "Action For Phase" and the current segment,
        // which setClock set to 5.
        EXPECT_EQ(view.title, QStringLiteral("Bob\nAction For Phase 5"));
        EXPECT_EQ(view.oldStatus, QLatin1String(c.status)) << c.state;
        EXPECT_EQ(view.status, QLatin1String(c.status)) << c.state;
        EXPECT_EQ(view.selectedRow, c.selected) << c.state;
        EXPECT_EQ(view.row, 1);
        // CharacterActions stores the row index it was given in TimedListNumber.
        EXPECT_EQ(pt().TimedListNumber, 1);
    }
    // A name that holds the designed text's markers is shown as it is.
    pt().CharacterActions(QStringLiteral("YYY the XXX"), 1);
    EXPECT_EQ(host.characterActions.last().title, QStringLiteral("YYY the XXX\nAction For Phase 5"));
}
