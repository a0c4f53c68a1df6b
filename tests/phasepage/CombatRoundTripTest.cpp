// A combat saved and loaded into a new session, as a user closing the
// program between the two would have it: the record comes back whole, and
// what the loaded combat holds can be undone as in the session that made it.

#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "phasepage/CombatRecord.h"

#include <algorithm>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class CombatRoundTrip : public PhaseTest
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        prepare();
    }

    // The program closed and started again: nothing of the old session left.
    void newSession()
    {
        resetGlobalModule();
        PhaseTest::SetUp();
        prepare();
    }

    static void prepare()
    {
        GlobalState &state = globalModule();
        state.ticks.setManual(6000);
        state.PhaseMovement = 1;
        state.prefCalculateBleedingDamage = true;
    }

    void loadRecord(const QString &record)
    {
        const CombatRecord::LoadResult result = CombatRecord::load(pt(), record, QStringLiteral("Fight"));
        ASSERT_TRUE(result.loaded()) << result.message.toStdString();
    }

    QStringList sortedEntries() const
    {
        QStringList entries = entryTexts();
        entries.sort();
        return entries;
    }

    // The rows the test fills, in list order.
    struct Cast
    {
        const char *name;
        int spd;
        const char *state; // the Character Actions choice, empty for none
        int listRow;
    };
    static constexpr Cast cast[] = {
        {"Sam", 12, "Stunned: Has Already Acted", 7},
        {"Kip", 12, "Knocked Out:  Recover Every Phase", 10},
        {"Kat", 12, "Knocked Out:  Recover Every Post 12", 11},
        {"Kim", 12, "Knocked Out:  Recover Every Minute", 12},
        {"Ken", 12, "Knocked Out:  Never Recover ", 13},
        {"Rex", 6, "Recovering", 2},
        {"Hal", 4, "Hold: Full Phase", 18},
        {"Abe", 12, "Abort", 15},
        {"Hay", 12, "Haymaker", 21},
        {"Bea", 12, "", 0},
        {"Nia", 3, "", 0},
        {"Agent#", 4, "Hold: Half Phase", 19},
    };
    static constexpr int FirstCharacter = 1; // after the title row

    // A combat under way in segment 5 of turn 2, every state set the way
    // the page sets it, with a title, a spacer, notes and three reminders.
    void fillCombat()
    {
        QList<TrackerRow> rows{headerRow(QStringLiteral("Heroes"))};
        for (const Cast &c : cast)
            rows.append(character(QLatin1String(c.name), 10 + c.spd, c.spd));
        rows.append(TrackerRow());
        pt().replaceRows(rows);
        setClock(5, 2);
        pt().WhoGoes();

        for (int i = 0; i < int(std::size(cast)); ++i)
            if (*cast[i].state)
                pt().applyCharacterAction(FirstCharacter + i, QLatin1String(cast[i].state), cast[i].listRow);
        const int bea = FirstCharacter + 9;
        const int nia = FirstCharacter + 10;
        const int agent = FirstCharacter + 11;
        pt().saveTimedReminder(bea, {QStringLiteral("Bleeding"), QStringLiteral("Bleeding from the arm")});
        globalModule().ticks.setManual(6030);
        pt().saveTimedReminder(nia, {QStringLiteral("Turn"), QStringLiteral("Check the door:\nboth of them")});
        globalModule().ticks.setManual(6060);
        pt().saveTimedReminder(agent, {QStringLiteral("Phase"), QStringLiteral("Report in")});
        pt().setCurrentNotes(nia, QStringLiteral("Watches the door\nwith a crossbow"));
        pt().setCurrentNotes(agent, QStringLiteral("Code name #"));
    }

    // Every due reminder is deleted when it shows.
    void deleteDueReminders() { host.dueAnswers = QList<Prompts::Button>(100, Prompts::Button::Alternate); }

    // One turn of segments from the current one: the entries that still
    // carry a note, segment by segment.
    QStringList notesOverATurn()
    {
        QStringList noted;
        for (int step = 0; step < 12; ++step) {
            pt().NewPhase();
            pt().WhoGoes();
            for (const QString &entry : entryTexts())
                if (entry.contains(QLatin1String(" -- ")))
                    noted.append(QString::number(pt().CurrentPhase) + QLatin1Char(':') + entry);
        }
        return noted;
    }
};

} // namespace

TEST_F(CombatRoundTrip, EveryStateComesBackWholeInANewSession)
{
    fillCombat();
    const QString record = CombatRecord::write(pt());
    const QStringList modifiersSaved = modifierLines();
    const QStringList listedSaved = sortedEntries();
    const SegmentTime clockSaved = pt().now();
    // Each state is there to be saved, the name ending in "#" among them
    // (Rex recovers and Nia acts in later segments).
    ASSERT_EQ(listedSaved,
              (QStringList{QStringLiteral("Abe -- Abort: (On Phase 5)"), QStringLiteral("Agent# -- Hold: Half Phase"),
                           QStringLiteral("Bea"), QStringLiteral("Hal -- Hold: Full Phase"),
                           QStringLiteral("Hay -- Haymaker: Started"),
                           QStringLiteral("Kat -- Knocked Out: Recover Every Post 12"),
                           QStringLiteral("Ken -- Knocked Out: Never Recover"),
                           QStringLiteral("Kim -- Knocked Out: Recover Every Minute"),
                           QStringLiteral("Kip -- Knocked Out: Recover Every Phase"),
                           QStringLiteral("Sam -- Stunned (No Recovery)")}));
    ASSERT_EQ(reminders().count(), 3);

    newSession();
    loadRecord(record);

    EXPECT_EQ(CombatRecord::write(pt()), record);
    EXPECT_EQ(modifierLines(), modifiersSaved);
    EXPECT_EQ(sortedEntries(), listedSaved);
    EXPECT_EQ(pt().now(), clockSaved);
    EXPECT_EQ(pt().Rows.at(FirstCharacter + 11).name(), QStringLiteral("Agent#"));
    EXPECT_EQ(pt().Rows.at(FirstCharacter + 10).currentNotes(), QStringLiteral("Watches the door\nwith a crossbow"));
    EXPECT_EQ(pt().Rows.at(FirstCharacter + 11).currentNotes(), QStringLiteral("Code name #"));
}

TEST_F(CombatRoundTrip, EveryEventOfALoadedCombatCanBeCleared)
{
    // The segment list's right-click clear and Reset Character.
    const struct
    {
        const char *way;
        void (Phases::*clear)(int);
    } ways[] = {{"right-click clear", &Phases::clearPhaseEvents}, {"Reset Character", &Phases::resetCharacter}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        newSession();
        fillCombat();
        const QString record = CombatRecord::write(pt());

        newSession();
        loadRecord(record);
        ASSERT_FALSE(modifierLines().isEmpty());
        for (int row = FirstCharacter; row < FirstCharacter + int(std::size(cast)); ++row)
            (pt().*way.clear)(row);

        EXPECT_EQ(modifierLines(), QStringList());
        deleteDueReminders();
        EXPECT_EQ(notesOverATurn(), QStringList());
    }
}

TEST_F(CombatRoundTrip, EventsClearedAfterALoadStayCleared)
{
    // A hold from segment 7 runs to the character's next phase, segment 7 of
    // the next turn; a stun and a recovery marker wait for the next phase.
    const struct
    {
        const char *state;
        int listRow;
        const char *listedInSegment8;
    } cases[] = {
        {"Hold: Full Phase", 18, "Al -- Hold: Full Phase --- Since Phase 7"},
        {"Stunned: Has Already Acted", 7, nullptr},
        {"Knocked Out:  Recover Every Post 12", 11, nullptr},
        {"Recovering", 2, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        newSession();
        pt().replaceRows({character(QStringLiteral("Al"), 14, 1), character(QStringLiteral("Bo"), 10, 12)});
        setClock(7, 1);
        pt().applyCharacterAction(0, QLatin1String(c.state), c.listRow);
        const QString record = CombatRecord::write(pt());
        setClock(8, 1);
        pt().WhoGoes();
        if (c.listedInSegment8) {
            ASSERT_TRUE(entryTexts().contains(QLatin1String(c.listedInSegment8)));
        }

        newSession();
        loadRecord(record);
        pt().clearPhaseEvents(0);
        EXPECT_FALSE(modifierLines().join(QLatin1Char('\n')).contains(QLatin1String("AlTurn:")))
            << modifierLines().join(QLatin1Char('\n')).toStdString();
        setClock(8, 1);
        pt().WhoGoes();
        EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Bo")});
        EXPECT_EQ(notesOverATurn(), QStringList());
    }
}

TEST_F(CombatRoundTrip, NamesThatMeetTheSeparatorKeepTheirStates)
{
    // Names that the record must pad to keep its separators and clock line
    // apart: each comes back as it was typed, and its hold with it.
    const char *names[] = {"Agent#", "Agent# ", "Agent#  ", "#", "PhaseTurn", "PhaseTurnAl", " PhaseTurn#"};
    for (const char *typed : names) {
        const QString name = QLatin1String(typed);
        SCOPED_TRACE(typed);
        newSession();
        pt().replaceRows({character(name, 14, 12), character(QStringLiteral("Bo"), 10, 12)});
        setClock(5, 2);
        pt().applyCharacterAction(0, QStringLiteral("Hold: Full Phase"), 18);
        const QString record = CombatRecord::write(pt());

        newSession();
        loadRecord(record);
        ASSERT_EQ(pt().Rows.size(), 2);
        EXPECT_EQ(pt().Rows[0].name(), name);
        EXPECT_EQ(pt().Rows[1].name(), QStringLiteral("Bo"));
        EXPECT_TRUE(entryTexts().contains(name + QStringLiteral(" -- Hold: Full Phase")))
            << entryTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(CombatRecord::write(pt()), record);

        pt().NewPhase();
        pt().WhoGoes();
        EXPECT_TRUE(entryTexts().contains(name + QStringLiteral(" -- Hold: Full Phase ---  Hold Ended")));
        setClock(5, 2);
        pt().clearPhaseEvents(0);
        EXPECT_EQ(modifierLines(), QStringList());
    }
}
