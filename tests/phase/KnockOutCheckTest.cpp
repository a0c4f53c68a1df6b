// The knock-out check by the thresholds of the preferences, the STUN edit
// that runs it, and the re-grading after the Preferences window's Save.

#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "core/PreferencesFile.h"
#include "core/PreferencesSeams.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Tests that grade a character's knock-out level from current STUN against the four thresholds in
// prefKnockoutSettings, through CheckKnockOut on one row, checkKnockOuts over all rows, a STUN
// edit via commitStatEdit, and reGradeKnockOutsAfterPreferences. Each test starts from SetUp's
// default thresholds with automatic knock-out on, and builds rows with hurt. Results are read from
// the row's state cell, from the shared modifier dictionary keyed by name, turn and segment, from
// KeyHolder, and from the host's row-change notices. This constant is the full state-cell text for
// the every-phase level; the last test both seeds a row with it and expects it back.
const QString KnockedOutEveryPhase = QStringLiteral("Knocked Out: Recover Every Phase::10");

class KnockOutCheckTest : public PhaseTest
{
protected:
    // Base setup runs first because it creates the engine and dictionaries. The knock-out
    // preferences are set here because PhaseTest::SetUp leaves them alone, and a test that changes
    // them would otherwise leak into the next.
    void SetUp() override
    {
        PhaseTest::SetUp();
        globalModule().prefKnockoutSettings = PreferencesFile::defaultKnockoutSettings();
        globalModule().prefAutomaticKnockout = true;
    }

    // SPD 12, so every knock-out lands in the current segment.
    static TrackerRow hurt(const QString &name, const QString &stun, const QString &state = TrackerRow::NormalState)
    {
        // The STUN cell holds two values split by a colon, and the tests change only the second
        // one, so "30:-5" is a character at -5.
        TrackerRow row = character(name, 15, 12, state);
        row.setCell(TrackerRow::Stun, stun);
        return row;
    }

    // Catches both the knock-out modifier and its recovery marker, matching either word in any
    // case, so an empty result means no trace of the knock-out is left.
    QStringList knockOutModifiers()
    {
        QStringList out;
        for (const QString &line : modifierLines())
            if (line.contains(QLatin1String("Knocked Out"), Qt::CaseInsensitive) ||
                line.contains(QLatin1String("RecNowOK"), Qt::CaseInsensitive))
                out.append(line);
        return out;
    }
};

} // namespace

TEST_F(KnockOutCheckTest, DefaultThresholdsGradeByCurrentStun)
{
    // The cases below assume these defaults. A current STUN at or below 0 is every phase, at or
    // below -11 is Post 12, at or below -21 is every minute, and at or below -31 is never.
    ASSERT_EQ(globalModule().prefKnockoutSettings,
              (std::array<QString, 4>{QStringLiteral("0"), QStringLiteral("-11"), QStringLiteral("-21"),
                                      QStringLiteral("-31")}));
    struct Case
    {
        const char *stun;
        const char *stateBefore;
        const char *stateAfter;
        const char *modifier; // stored under the character's key of 5/2, empty for none
    };
    // A row already knocked out at STUN 1 wakes to Normal and writes nothing. A stunned row at
    // -500 is overwritten as never recovering. The empty value "30:" grades like 0. The Post 12
    // modifier reads "Recover Every Post 12" while the state reads "Recover Post 12".
    const Case cases[] = {
        {"30:1", "Knocked Out: Recover Post 12::11", "Normal::0", ""},
        {"30:1", "Normal::0", "Normal::0", ""},
        {"30:0", "Normal::0", "Knocked Out: Recover Every Phase::10", "Knocked Out: Recover Every Phase"},
        {"30:-10", "Normal::0", "Knocked Out: Recover Every Phase::10", "Knocked Out: Recover Every Phase"},
        // Cut towards zero: -10.9 is -10, still the every-phase level.
        {"30:-10.9", "Normal::0", "Knocked Out: Recover Every Phase::10", "Knocked Out: Recover Every Phase"},
        {"30:-11", "Normal::0", "Knocked Out: Recover Post 12::11", "Knocked Out: Recover Every Post 12"},
        {"30:-21", "Normal::0", "Knocked Out: Recover Every Minute::12", "Knocked Out: Recover Every Minute"},
        {"30:-31", "Normal::0", "Knocked Out: Never Recover::13", "Knocked Out: Never Recover"},
        {"30:-500", "Stunned: Has Not Acted::6", "Knocked Out: Never Recover::13", "Knocked Out: Never Recover"},
        {"30:", "Normal::0", "Knocked Out: Recover Every Phase::10", "Knocked Out: Recover Every Phase"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stun << " from " << c.stateBefore);
        // Both the modifiers and KeyHolder are emptied so that the key check at the end sees only
        // this case's writes.
        modifiers().clear();
        pt().KeyHolder.clear();
        pt().Rows = {hurt(QStringLiteral("Al"), QLatin1String(c.stun), QLatin1String(c.stateBefore))};
        // With segment 5 and turn 2, the knock-out is stored under "AlTurn:2Phase:5".
        setClock(5, 2);
        pt().CheckKnockOut(0);
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(c.stateAfter));
        EXPECT_EQ(modifiers().value(QStringLiteral("AlTurn:2Phase:5")), QLatin1String(c.modifier));
        // Every key the knock-out wrote is recorded, so a later wake-up
        // takes them all away.
        for (const QString &key : modifiers().keys())
            EXPECT_TRUE(pt().KeyHolder.contains(key)) << key.toStdString();
    }
}

TEST_F(KnockOutCheckTest, OtherThresholdsGradeOtherwise)
{
    // Every threshold is shifted down by 5. So -4 stays Normal, -13 lies between -5 and -15, -15
    // equals the second threshold and gives Post 12, and -34 is above -35, which gives every
    // minute.
    globalModule().prefKnockoutSettings = {QStringLiteral("-5"), QStringLiteral("-15"), QStringLiteral("-25"),
                                           QStringLiteral("-35")};
    const std::pair<const char *, const char *> cases[] = {
        {"30:-4", "Normal::0"},
        {"30:-13", "Knocked Out: Recover Every Phase::10"},
        {"30:-15", "Knocked Out: Recover Post 12::11"},
        {"30:-34", "Knocked Out: Recover Every Minute::12"},
    };
    for (const auto &[stun, state] : cases) {
        // Modifiers are not cleared between cases, because only the state cell is checked.
        pt().Rows = {hurt(QStringLiteral("Al"), QLatin1String(stun))};
        pt().CheckKnockOut(0);
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(state)) << stun;
    }
}

TEST_F(KnockOutCheckTest, OnlyKnockedOutCharactersAreWokenUp)
{
    const QString stunned = QStringLiteral("Stunned: Has Not Acted::6");
    // The rows are a blank spacer, a header, Al stunned at STUN 5, and Bo aborting at 20. Neither
    // character is at or below 0.
    pt().Rows = {TrackerRow(), headerRow(QStringLiteral("Heroes")),
                 hurt(QStringLiteral("Al"), QStringLiteral("30:5"), stunned),
                 hurt(QStringLiteral("Bo"), QStringLiteral("30:20"), QStringLiteral("Abort::15"))};
    // The stun modifiers are written before the snapshot, so the comparison also proves that the
    // check leaves them in place.
    pt().Stunned(2, QStringLiteral("Has Not Acted"));
    const QStringList before = modifierLines();
    const QList<TrackerRow> rowsBefore = pt().Rows;

    // A positive STUN wakes only a knocked-out row. Al's stunned state and Bo's abort must come
    // through with every cell unchanged.
    pt().checkKnockOuts();

    for (int row = 0; row < rowsBefore.size(); ++row)
        EXPECT_EQ(pt().Rows[row].cells(), rowsBefore[row].cells()) << row;
    EXPECT_EQ(modifierLines(), before);
    EXPECT_TRUE(host.rowChanges.isEmpty());
}

TEST_F(KnockOutCheckTest, HeaderAndSpacerRowsAreNeverGraded)
{
    TrackerRow header = headerRow(QStringLiteral("Villains"));
    // The check would grade -40 as never recovering if it read this row.
    header.setCell(TrackerRow::Stun, QStringLiteral("-40:-40")); // as odd as it gets
    TrackerRow titled = headerRow(QStringLiteral("Heroes"));
    // The header marker is overwritten with text, yet the row is still not graded.
    titled.setCell(TrackerRow::Dex, QStringLiteral("A Header"));
    pt().Rows = {TrackerRow(), header, titled};
    pt().checkKnockOuts();
    EXPECT_TRUE(modifiers().isEmpty());
    // The state is not even set to Normal; it stays empty.
    EXPECT_EQ(pt().Rows[1].state(), QString());
    EXPECT_EQ(pt().Rows[2].state(), QString());
}

TEST_F(KnockOutCheckTest, AStunEditMakesEndFollowAndGrades)
{
    struct Case
    {
        bool automatic;
        const char *stun;
        const char *end;
        const char *state;
        QStringList changedCells;
    };
    // Each case edits Al from 30:30. A knocked-out result drags END's current value down to the
    // new STUN, and announces cells 3 and 4 before the state cell 8. A STUN of 3, or any value
    // with automatic knock-out off, changes only the STUN cell and leaves END at 25:25.
    const Case cases[] = {
        {true, "-5", "25:-5", "Knocked Out: Recover Every Phase::10", {QStringLiteral("0:3,4"), QStringLiteral("0:8")}},
        {true, "0", "25:0", "Knocked Out: Recover Every Phase::10", {QStringLiteral("0:3,4"), QStringLiteral("0:8")}},
        {true, "3", "25:25", "Normal::0", {QStringLiteral("0:3")}},
        {false, "-5", "25:25", "Normal::0", {QStringLiteral("0:3")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stun << (c.automatic ? " automatic" : " by hand"));
        globalModule().prefAutomaticKnockout = c.automatic;
        modifiers().clear();
        host.rowChanges.clear();
        pt().Rows = {hurt(QStringLiteral("Al"), QStringLiteral("30:30"))};
        setClock(5, 2);
        // The edit returns the text it accepted, which here is the input unchanged.
        EXPECT_EQ(pt().commitStatEdit(0, TrackerRow::Stun, QLatin1String(c.stun)), QLatin1String(c.stun));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Stun), QStringLiteral("30:") + QLatin1String(c.stun));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::End), QLatin1String(c.end));
        EXPECT_EQ(pt().Rows[0].state(), QLatin1String(c.state));
        QStringList changed;
        for (const RowsChange &change : host.rowChanges) {
            QStringList cells;
            for (int cell : change.cells)
                cells.append(QString::number(cell));
            changed.append(QString::number(change.row) + QLatin1Char(':') + cells.join(QLatin1Char(',')));
        }
        EXPECT_EQ(changed, c.changedCells);
        // A modifier is written exactly when the character ends up knocked out.
        EXPECT_EQ(modifiers().isEmpty(), QLatin1String(c.state) == TrackerRow::NormalState);
        // The segment list was recomputed at once.
        EXPECT_EQ(entryTexts().size(), 1);
    }
}

TEST_F(KnockOutCheckTest, KnockedOutAndBackLeavesNoKnockOutBehind)
{
    pt().Rows = {hurt(QStringLiteral("Al"), QStringLiteral("30:30")),
                 hurt(QStringLiteral("Bo"), QStringLiteral("30:30"))};
    pt().Rows[1].setCell(TrackerRow::Dex, QStringLiteral("10:10")); // listed after Al
    setClock(5, 2);
    pt().commitStatEdit(0, TrackerRow::Stun, QStringLiteral("-5"));
    // At -5 Al is knocked out at once, and the list shows it in the current segment.
    ASSERT_EQ(entryTexts().first(), QStringLiteral("Al -- Knocked Out: Recover Every Phase"));
    // The knock-out is carried on while play goes forward.
    globalModule().PhaseMovement = 1;
    for (int step = 0; step < 3; ++step) {
        pt().NewPhase();
        pt().WhoGoes();
    }
    ASSERT_FALSE(knockOutModifiers().isEmpty());

    // Waking up must remove every knock-out and recovery line written in any segment, which relies
    // on the keys recorded in KeyHolder.
    pt().commitStatEdit(0, TrackerRow::Stun, QStringLiteral("20"));
    EXPECT_EQ(pt().Rows[0].state(), TrackerRow::NormalState);
    EXPECT_EQ(knockOutModifiers(), QStringList());
    for (int step = 0; step < 3; ++step) {
        pt().NewPhase();
        pt().WhoGoes();
        // With nothing left behind, both characters are listed with plain names, in DEX order, in
        // each following segment.
        EXPECT_EQ(entryTexts(), (QStringList{QStringLiteral("Al"), QStringLiteral("Bo")}));
    }
}

TEST_F(KnockOutCheckTest, SavingThePreferencesGradesEveryRow)
{
    globalModule().prefAutomaticKnockout = false; // the re-grade runs whatever it says
    // The first threshold is raised to 5. Al at 4 is knocked out, Bo at 8 wakes to Normal, and
    // stunned Cy at 4 is knocked out as well.
    globalModule().prefKnockoutSettings = {QStringLiteral("5"), QStringLiteral("-11"), QStringLiteral("-21"),
                                           QStringLiteral("-31")};
    pt().Rows = {headerRow(QStringLiteral("Heroes")), hurt(QStringLiteral("Al"), QStringLiteral("30:4")),
                 hurt(QStringLiteral("Bo"), QStringLiteral("30:8"), KnockedOutEveryPhase),
                 hurt(QStringLiteral("Cy"), QStringLiteral("30:4"), QStringLiteral("Stunned: Has Not Acted::6"))};
    reGradeKnockOutsAfterPreferences();
    EXPECT_EQ(pt().Rows[0].state(), QString());
    EXPECT_EQ(pt().Rows[1].state(), KnockedOutEveryPhase);
    EXPECT_EQ(pt().Rows[2].state(), TrackerRow::NormalState);
    EXPECT_EQ(pt().Rows[3].state(), KnockedOutEveryPhase); // the check does not spare a stunned character at 4
    // Only graded; the page repaints what it shows.
    EXPECT_EQ(host.listUpdates, 0);

    // With the engine removed, the re-grade must simply return.
    globalModule().PT.reset();
    reGradeKnockOutsAfterPreferences(); // no engine yet: nothing to do
}
