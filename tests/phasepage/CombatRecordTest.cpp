/*
 * Tests for CombatRecord, which writes the phase tracker's combat as text and loads it back. A
 * record is a clock line, one "##"-joined line per row, a keys section of modifiers and a
 * reminders section. Most tests build a combat through the fixture helpers and save it with write.
 * They then wipe the program with resetGlobalModule followed by PhaseTest::SetUp, load the text
 * and compare. Snapshot gathers rows, clock, modifiers and reminders, so one equality checks both
 * a faithful round trip and a refused load that changed nothing. Other cases cover clock bounds,
 * mixed line endings, cells padded away from the separator, random text and files on disk.
 */
#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "phasepage/CombatRecord.h"
#include "support/FileBytes.h"
#include "support/TempAppFolder.h"

#include <functional>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The record written for a combat with no rows, modifiers or reminders: a clock line for segment
// 12 of turn 0, which is also where a freshly set up combat stands, then the two section markers.
const QString EmptyRecord = QStringLiteral("12##0##PhaseTurn\n***Keys***\n***Reminders***\n");

class CombatRecordTest : public PhaseTest
{
protected:
    // What a load must leave alone when it refuses a record.
    struct Snapshot
    {
        QList<QStringList> rows;
        SegmentTime clock;
        QStringList modifiers;
        QStringList reminders;
        // The defaulted equality compares all four fields in order, so one EXPECT_EQ covers rows,
        // clock, modifiers and reminders at once.
        friend bool operator==(const Snapshot &, const Snapshot &) = default;
    };

    Snapshot snapshot()
    {
        Snapshot s;
        // Rows are kept as their cell lists, so padding or a shifted cell anywhere shows up as a
        // difference.
        for (const TrackerRow &row : pt().Rows)
            s.rows.append(row.cells());
        s.clock = pt().now();
        s.modifiers = modifierLines();
        // Each reminder becomes "key=value" in the order entries() gives, so both the key set and
        // the text with its newlines are compared.
        for (const auto &entry : reminders().entries())
            s.reminders.append(entry.key + QLatin1Char('=') + entry.value);
        return s;
    }

    // A combat under way: a title, a spacer, two characters, a combined
    // knock-out and a reminder over three lines.
    void fillCombat()
    {
        // Al's state cell is set here, and a matching knock-out modifier is inserted below, so the
        // record carries the state in both places.
        TrackerRow al = character(QStringLiteral("Al"), 18, 4, QStringLiteral("Knocked Out: Recover Every Phase::10"));
        al.setCell(TrackerRow::Notes, QStringLiteral("Fast<<<SeparatorLine>>>one<<<EndOfLine>>>two"));
        // The reminders cell names key 77, the reminder inserted at the end of this method.
        al.setCell(TrackerRow::Reminders, QStringLiteral(":77"));
        // The default TrackerRow is the spacer between the two groups; it is written as 24 empty
        // cells.
        pt().Rows = {headerRow(QStringLiteral("Heroes")), al, TrackerRow(), headerRow(QStringLiteral("Villains")),
                     character(QStringLiteral("Bo"), 10, 12)};
        setClock(7, 3);
        // The modifier value itself contains "##"; the saved line keeps it, so a load must split a
        // keys line only at its first separator.
        modifiers().insert(QStringLiteral("AlTurn:3Phase:6"),
                           QStringLiteral("Knocked Out: Recover Every Phase##RecNowOK - Phase"));
        modifiers().insert(QStringLiteral("BoTurn:3Phase:7"), QStringLiteral("Moved:"));
        // A three-line reminder; write joins its lines with "<<ENDOFLINE>>" and a load turns them
        // back into newlines.
        reminders().insert(QStringLiteral("77"),
                           QStringLiteral("Turn:4:6:Message Reminder For Al\nSet Turn 3 -- Segment 6\nDuck"));
    }

    CombatRecord::LoadResult load(const QString &text)
    {
        // "Battle" is the name a refusal message starts with.
        return CombatRecord::load(pt(), text, QStringLiteral("Battle"));
    }
};

QString repeated(const QString &text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

TEST_F(CombatRecordTest, AnEmptyCombatIsThreeLines)
{
    EXPECT_EQ(CombatRecord::write(pt()), EmptyRecord);
    // Before the first refresh tick there are no dictionaries yet.
    globalModule().PHASEMODIFIERS.reset();
    globalModule().TIMEDREMINDERS.reset();
    // Even with both dictionaries reset to nothing, write produces the same three lines, so
    // missing dictionaries are written as empty sections.
    EXPECT_EQ(CombatRecord::write(pt()), EmptyRecord);
}

TEST_F(CombatRecordTest, EveryRowIsOneLineOfTwentyFourCells)
{
    fillCombat();
    // Every cell is followed by "##", so a row of 24 cells carries 24 separators. For Al that is
    // the name, six stat cells, notes, state, twelve segment marks, two empty cells and ":77".
    const QString al = QStringLiteral("Al##18:18##4:4##30:30##25:25##10:10##8:8##Fast<<<SeparatorLine>>>one"
                                      "<<<EndOfLine>>>two##Knocked Out: Recover Every Phase::10##"
                                      "x##x##o##x##x##o##x##x##o##x##x##o######:77##");
    // Bo's 24 cells: nine leading cells, twelve "o##" marks, then three empty cells, written as
    // "######" because each is followed by its separator.
    const QString bo = QStringLiteral("Bo##10:10##12:12##30:30##25:25##10:10##8:8##<<<SeparatorLine>>>##Normal::0##") +
                       repeated(QStringLiteral("o##"), 12) + QStringLiteral("######");
    const QString expected = QStringLiteral("7##3##PhaseTurn\n") + QStringLiteral("Heroes##Header##") +
                             repeated(QStringLiteral("##"), 22) + QLatin1Char('\n') + al + QLatin1Char('\n') +
                             repeated(QStringLiteral("##"), 24) + QLatin1Char('\n') +
                             QStringLiteral("Villains##Header##") + repeated(QStringLiteral("##"), 22) +
                             QLatin1Char('\n') + bo + QLatin1Char('\n') +
                             QStringLiteral("***Keys***\n"
                                            "AlTurn:3Phase:6##Knocked Out: Recover Every Phase##RecNowOK - Phase\n"
                                            "BoTurn:3Phase:7##Moved:\n"
                                            "***Reminders***\n"
                                            "77##Turn:4:6:Message Reminder For Al<<ENDOFLINE>>Set Turn 3 -- Segment 6"
                                            "<<ENDOFLINE>>Duck\n");
    EXPECT_EQ(CombatRecord::write(pt()), expected);
}

TEST_F(CombatRecordTest, ARecordComesBackAsItWasSaved)
{
    fillCombat();
    const Snapshot saved = snapshot();
    const QString record = CombatRecord::write(pt());

    // Start again: a fresh program state, then the load.
    resetGlobalModule();
    // Calling the fixture's SetUp again after resetGlobalModule rebuilds pt() as a fresh program
    // would, so the load cannot lean on anything left from the save.
    PhaseTest::SetUp();
    // Cleared so that only the load's own row notices are checked below.
    host.rowChanges.clear();
    const CombatRecord::LoadResult result = load(record);

    EXPECT_TRUE(result.loaded());
    EXPECT_EQ(result.message, QString());
    EXPECT_EQ(snapshot(), saved);
    // The spacer comes back as exactly 24 empty cells, not as a shorter row.
    EXPECT_EQ(pt().Rows[2].cells(), QStringList(24, QString()));
    EXPECT_TRUE(pt().Rows[3].isHeaderRow());
    EXPECT_EQ(pt().Rows[3].name(), QStringLiteral("Villains"));
    // Two newlines mean both "<<ENDOFLINE>>" marks were turned back into line breaks.
    EXPECT_EQ(reminders().value(QStringLiteral("77")).count(QLatin1Char('\n')), 2);
    // Saving the loaded combat gives the same text, so a load followed by a write loses nothing.
    EXPECT_EQ(CombatRecord::write(pt()), record);
    // The page hears of the new list, and the segment list is refreshed for
    // the loaded clock.
    ASSERT_FALSE(host.rowChanges.isEmpty());
    EXPECT_TRUE(host.rowChanges.first().wholeList);
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("7"));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("3"));
    // Only Bo is listed for segment 7 of turn 3, with the note that comes from his "Moved:"
    // modifier keyed to turn 3 phase 7.
    EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("Bo -- Already Moved")});
}

// The separator has no escape: a cell ending in "#" would lend it to the
// separator written after it, and a cell beginning with "PhaseTurn" would
// make its row a clock line. The first case is the fuzzer's.
TEST_F(CombatRecordTest, ARecordSavedFromALoadedOneLoadsTheSame)
{
    const struct
    {
        const char *text;
        const char *firstRow; // the first row line as saved
    } cases[] = {
        {"4##1##PhaseTurn\nSlag##11:11##3:3##70:58##50:46##20:20##18:18##Molten fists<<<EndO#################\n",
         "Slag##11:11##3:3##70:58##50:46##20:20##18:18##Molten fists<<<EndO################# ##################"},
        {"4##1##PhaseTurn\nAl#\n", "Al# ################################################"},
        {"4##1##PhaseTurn\nPhaseTurn##Al\n", " PhaseTurn##Al##############################################"},
        {"4##1##PhaseTurn\n***Keys***\nAl#\n***Reminders***\n9#\n", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        resetGlobalModule();
        PhaseTest::SetUp();
        // The raw text must be accepted before its saved form can be compared.
        ASSERT_TRUE(load(QString::fromLatin1(c.text)).loaded());
        const QString saved = CombatRecord::write(pt());
        if (c.firstRow) {
            // Section 1 is the line after the clock line, that is, the first row as write produced
            // it.
            EXPECT_EQ(saved.section(QLatin1Char('\n'), 1, 1).toStdString(), c.firstRow);
        }

        resetGlobalModule();
        PhaseTest::SetUp();
        ASSERT_TRUE(load(saved).loaded());
        // A second load and write must reproduce the first save, so the padding is stable and does
        // not grow with each round.
        EXPECT_EQ(CombatRecord::write(pt()), saved);
    }
}

TEST_F(CombatRecordTest, CellsThatWouldMeetTheSeparatorKeepTheCellsAfterThem)
{
    TrackerRow al = character(QStringLiteral("Al#"), 18, 4);
    al.setCell(TrackerRow::Notes, QStringLiteral("PhaseTurn notes: room #"));
    pt().Rows = {al};
    // The name ends in "#" and the notes begin with "PhaseTurn" and end in "#", so write has to
    // pad two cells of this one row.
    const QString record = CombatRecord::write(pt());

    resetGlobalModule();
    PhaseTest::SetUp();
    ASSERT_TRUE(load(record).loaded());
    ASSERT_EQ(pt().Rows.size(), 1);
    const TrackerRow &loaded = pt().Rows[0];
    EXPECT_EQ(loaded.name(), QStringLiteral("Al#"));
    // Dex still holds its own value, so padding the name did not shift the cells after it.
    EXPECT_EQ(loaded.cell(TrackerRow::Dex), QStringLiteral("18:18"));
    EXPECT_EQ(loaded.cell(TrackerRow::Notes), QStringLiteral("PhaseTurn notes: room #"));
    EXPECT_EQ(loaded.cell(TrackerRow::State), al.cell(TrackerRow::State));
    // The clock stays at a fresh combat's {12, 0}, so the row starting with "PhaseTurn" notes was
    // not read as a clock line.
    EXPECT_EQ(pt().now(), (SegmentTime{12, 0}));
}

TEST_F(CombatRecordTest, ALoadReplacesTheWholeCombat)
{
    modifiers().insert(QStringLiteral("CyTurn:1Phase:4"), QStringLiteral("Hold: Full Phase"));
    modifiers().insert(QStringLiteral("AlTurn:1Phase:4"), QStringLiteral("Moved:"));
    reminders().insert(QStringLiteral("5"), QStringLiteral("Turn:2:4:Message Reminder For Cy"));
    // KeyHolder, the sort patterns and MinuteRecovery all hold state from the combat before, which
    // the load must drop.
    pt().KeyHolder = {QStringLiteral("CyTurn:1Phase:4")};
    pt().SortPattern.insert(QStringLiteral("52"), QStringLiteral("0:"));
    pt().SortPatternMaster.insert(QStringLiteral("52"), QStringLiteral("2:"));
    pt().MinuteRecovery = {0};
    pt().Rows = {character(QStringLiteral("Cy"), 10, 4)};

    // The section markers are written in other letter cases and still start their sections; the
    // text has no rows, so the row list ends up empty.
    ASSERT_TRUE(load(QStringLiteral("4##1##PhaseTurn\n"
                                    "***keys***\n"
                                    "alTURN:1phase:4##Stunned: Not Moved\n"
                                    "BoTurn:1Phase:4##Abort: Reset\n"
                                    "***REMINDERS***\n"
                                    "6##Other...:1:5:Message Reminder For Bo\n"))
                    .loaded());

    // The file's entries alone, in its spelling; the loaded keys are the
    // engine's recorded ones, and nothing else of the combat before stays.
    EXPECT_EQ(modifierLines(), (QStringList{QStringLiteral("alTURN:1phase:4=Stunned: Not Moved"),
                                            QStringLiteral("BoTurn:1Phase:4=Abort: Reset")}));
    EXPECT_EQ(reminders().keys(), QStringList{QStringLiteral("6")});
    // KeyHolder becomes the loaded keys in file order, with the file's letter case.
    EXPECT_EQ(pt().KeyHolder, (QStringList{QStringLiteral("alTURN:1phase:4"), QStringLiteral("BoTurn:1Phase:4")}));
    // The order kept for segment 5 of turn 2 was drawn for the characters
    // before; the loaded ones get their own.
    EXPECT_FALSE(pt().SortPattern.hasKey(QStringLiteral("52")));
    EXPECT_FALSE(pt().SortPatternMaster.hasKey(QStringLiteral("52")));
    // Recovery state from before does not survive into the loaded combat.
    EXPECT_TRUE(pt().MinuteRecovery.isEmpty());
    EXPECT_TRUE(pt().Rows.isEmpty());
    // The clock comes from the record's first line, segment 4 of turn 1.
    EXPECT_EQ(pt().now(), (SegmentTime{4, 1}));
}

// However the combat held was changed, or whatever was held, loading a
// record leaves exactly the record's combat, which saves as the same text.
TEST_F(CombatRecordTest, ALoadLeavesNothingOfTheCombatBefore)
{
    // Automatic knock-out is turned on so that the stat edit below knocks Nightjar out through the
    // engine rather than by setting a cell.
    globalModule().prefAutomaticKnockout = true;
    globalModule().prefKnockoutSettings = {QStringLiteral("0"), QStringLiteral("-11"), QStringLiteral("-21"),
                                           QStringLiteral("-31")};
    // Friday's fight, made by the engine's own operations: segment 6 of
    // turn 2, Nightjar knocked out, Granite holding, a reminder for Slag.
    pt().Rows = {headerRow(QStringLiteral("Heroes")),
                 character(QStringLiteral("Nightjar"), 18, 4),
                 TrackerRow(),
                 headerRow(QStringLiteral("Villains")),
                 character(QStringLiteral("Granite"), 13, 6),
                 character(QStringLiteral("Slag"), 11, 3)};
    setClock(6, 2);
    pt().commitStatEdit(1, 3, QStringLiteral("-4"));
    pt().applyCharacterAction(4, QStringLiteral("Hold: Full Phase"), 18);
    pt().saveTimedReminder(5, {QStringLiteral("Turn"), QStringLiteral("Molten fists\ncool down")});
    // Friday's record is taken only after the engine's own operations have filled modifiers,
    // reminders and states.
    const QString friday = CombatRecord::write(pt());
    // Another fight, with events and a reminder of its own.
    pt().Rows = {character(QStringLiteral("Wisp"), 20, 6), character(QStringLiteral("Nightjar"), 9, 2)};
    setClock(4, 5);
    modifiers().clear();
    reminders().clear();
    pt().KeyHolder.clear();
    pt().applyCharacterAction(0, QStringLiteral("Stunned: Has Not Acted"), 6);
    pt().saveTimedReminder(1, {QStringLiteral("Phase"), QStringLiteral("Look out")});
    const QString other = CombatRecord::write(pt());
    // The two records must differ, so that loading one after the other is a real change.
    ASSERT_NE(other, friday);

    // Nightjar is row 1, Granite 4, Slag 5 in Friday's fight.
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"the same record again", [] {}},
        {"a state", [this] { pt().applyCharacterAction(5, QStringLiteral("Stunned: Has Not Acted"), 6); }},
        {"a hold", [this] { pt().applyCharacterAction(1, QStringLiteral("Hold: Full Phase"), 18); }},
        {"a reminder",
         [this] {
             // Adds a second reminder on top of the loaded one, which the reload must remove.
             pt().saveTimedReminder(4, {QStringLiteral("Phase"), QStringLiteral("Granite's turn")});
         }},
        {"a knock-out", [this] { pt().commitStatEdit(4, 3, QStringLiteral("-25")); }},
        {"a moved mark", [this] { pt().markMoved(4); }},
        {"a cleared knock-out", [this] { pt().clearPhaseEvents(1); }},
        {"a step",
         [this] {
             // With PhaseMovement at 1, NewPhase and WhoGoes move the clock forward one step and
             // recompute who goes.
             globalModule().PhaseMovement = 1;
             pt().NewPhase();
             pt().WhoGoes();
         }},
        {"another record", [this, &other] { ASSERT_TRUE(load(other).loaded()); }},
    };

    // Baseline: a load of Friday's record must save back as the same text before any change is
    // tried.
    ASSERT_TRUE(load(friday).loaded());
    ASSERT_EQ(CombatRecord::write(pt()).toStdString(), friday.toStdString());
    const Snapshot loaded = snapshot();
    const QStringList shown = listed();
    const QStringList keys = pt().KeyHolder;
    // Guards against a vacuous comparison: the baseline must actually hold modifiers and exactly
    // one reminder.
    ASSERT_FALSE(loaded.modifiers.isEmpty());
    ASSERT_EQ(loaded.reminders.size(), 1);
    // The changes are made in turn, each on top of the combat just reloaded from Friday's record,
    // and after each one that reload must restore every captured value.
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        ASSERT_TRUE(load(friday).loaded());
        EXPECT_EQ(snapshot(), loaded);
        EXPECT_EQ(pt().KeyHolder, keys);
        EXPECT_EQ(listed(), shown);
        EXPECT_EQ(CombatRecord::write(pt()).toStdString(), friday.toStdString());
    }
}

TEST_F(CombatRecordTest, AFirstLineInOtherLetterCaseIsReadAsARow)
{
    // The record has no clock line: the loaded combat starts where a new
    // one does, not at the clock of the combat before.
    setClock(7, 3);
    // The first line matches the clock mark only in another letter case, so it is read as a row
    // and the text still loads as a record.
    ASSERT_TRUE(load(QStringLiteral("12##0##phaseturn\n***Keys***\n***Reminders***\n")).loaded());
    EXPECT_EQ(pt().now(), (SegmentTime{12, 0}));
    ASSERT_EQ(pt().Rows.size(), 1);
    // The row holds the three pieces of the line and is padded with empty cells from the fourth
    // on.
    EXPECT_EQ(pt().Rows[0].cells().mid(0, 4),
              (QStringList{QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("phaseturn"), QString()}));
}

TEST_F(CombatRecordTest, WhatIsNotARecordChangesNothing)
{
    fillCombat();
    pt().KeyHolder = {QStringLiteral("AlTurn:3Phase:6")};
    pt().SortPattern.insert(QStringLiteral("73"), QStringLiteral("0:"));
    const Snapshot before = snapshot();
    // Each text below is refused; the combat, KeyHolder and sort patterns set above must stay as
    // they were.
    const char *texts[] = {
        "",
        "\n",
        "Al##10:10##\n***Keys***\n",
        "12##0##Phase Turn\n",
        "12##0##PhaseTurn \n", // the last nine characters are what count
        // Clocks out of bounds, on the first line or a later one, also by
        // their whole parts.
        "13##0##PhaseTurn\n",
        "0##1##PhaseTurn\n",
        "x##1##PhaseTurn\n",
        "0.5##1##PhaseTurn\n",
        "13.2##1##PhaseTurn\n",
        "5##-1##PhaseTurn\n",
        "5##-1.5##PhaseTurn\n",
        "5##10000##PhaseTurn\n",
        "5##10000.5##PhaseTurn\n",
        "5##99999999999999999999##PhaseTurn\n",
        "5##2##PhaseTurn\nAl##\n7##40000##PhaseTurn\n***Keys***\n",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        // The host counters are reset for each text, so any notice from a refused load would show.
        host.rowChanges.clear();
        host.listUpdates = 0;
        const CombatRecord::LoadResult result = load(QLatin1String(text));
        EXPECT_EQ(result.outcome, CombatRecord::Outcome::NotARecord);
        // The message starts with the name given to load, not with anything from the text.
        EXPECT_EQ(result.message, QStringLiteral("Battle does not appear to be a Combat Record formatted file"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(pt().KeyHolder, QStringList{QStringLiteral("AlTurn:3Phase:6")});
        EXPECT_EQ(pt().SortPattern.keys(), QStringList{QStringLiteral("73")});
        EXPECT_TRUE(host.rowChanges.isEmpty());
        EXPECT_EQ(host.listUpdates, 0);
    }
}

TEST_F(CombatRecordTest, ClocksWithinBoundsAreTaken)
{
    // A clock is taken when its segment's whole part is 1 to 12 and its turn's whole part is 0 to
    // 9999. For example, "12.99" gives 12 and "9999.9" gives 9999, while "13.2" and "10000.5" are
    // refused.
    const std::pair<const char *, SegmentTime> cases[] = {
        {"12##9999##PhaseTurn", {12, 9999}},
        {"1##0##PhaseTurn", {1, 0}},
        // A number written with a fraction counts by its whole part.
        {"5.5##2##PhaseTurn", {5, 2}},
        {"12.5##1##PhaseTurn", {12, 1}},
        {"5##2.5##PhaseTurn", {5, 2}},
        {"3.5##12.5##PhaseTurn", {3, 12}},
        {"12.99##9999.9##PhaseTurn", {12, 9999}},
        {"1.##0.7##PhaseTurn", {1, 0}},
        // A later clock line sets the clock again; it need not end the line.
        {"1##1##PhaseTurn\n07##0003##PhaseTurn##extra", {7, 3}},
    };
    for (const auto &[line, clock] : cases) {
        SCOPED_TRACE(line);
        // Each case starts from the same clock, so the checked value can only come from the loaded
        // line.
        setClock(12, 0);
        ASSERT_TRUE(load(QLatin1String(line) + QLatin1Char('\n')).loaded());
        EXPECT_EQ(pt().now(), clock);
    }
}

TEST_F(CombatRecordTest, LinesFromOtherSystemsAndShortRowsLoad)
{
    // Lines end in "\r\n" or a bare "\r". Al has two cells, Bo has 25 with the last one past the
    // 24th, and an empty line sits before the keys.
    const QString text = QStringLiteral("3##1##PhaseTurn\r\n"
                                        "Al##10:10##\r\n"
                                        "Bo##8:8##4:4##30:30##25:25##10:10##8:8##n##Normal::0##o##o##o##o##o##o##o##o##"
                                        "o##o##o##o##5:5##5:5##:9##after the last cell##\r\n"
                                        "\r\n"
                                        "***Keys***\r"
                                        "AlTurn:1Phase:3##Moved:\r"
                                        "no separator here\r"
                                        "***Reminders***\r\n"
                                        "9##Turn:2:3:Message Reminder For Bo<<ENDOFLINE>><<ENDOFLINE>>Duck\r\n");
    ASSERT_TRUE(load(text).loaded());
    EXPECT_EQ(pt().now(), (SegmentTime{3, 1}));
    ASSERT_EQ(pt().Rows.size(), 3);
    // The short row is padded to 24 cells, all empty after the two given.
    QStringList al(24, QString());
    al[0] = QStringLiteral("Al");
    al[1] = QStringLiteral("10:10");
    EXPECT_EQ(pt().Rows[0].cells(), al);
    // Bo's 24th cell is ":9"; the 25th, "after the last cell", is dropped.
    EXPECT_EQ(pt().Rows[1].cell(TrackerRow::Reminders), QStringLiteral(":9"));
    EXPECT_TRUE(pt().Rows[2].isSpacerRow()); // the empty line
    // A keys line with no separator becomes a key with an empty value rather than being skipped.
    EXPECT_EQ(modifierLines(),
              (QStringList{QStringLiteral("AlTurn:1Phase:3=Moved:"), QStringLiteral("no separator here=")}));
    // Two "<<ENDOFLINE>>" marks in a row give an empty line inside the reminder.
    EXPECT_EQ(reminders().value(QStringLiteral("9")), QStringLiteral("Turn:2:3:Message Reminder For Bo\n\nDuck"));
}

TEST_F(CombatRecordTest, NoTextMakesTheLoadFall)
{
    // Pieces of records thrown together in every order.
    const QStringList pieces{QStringLiteral("##"),         QStringLiteral("PhaseTurn"),
                             QStringLiteral("***Keys***"), QStringLiteral("***Reminders***"),
                             QStringLiteral("\n"),         QStringLiteral("\r"),
                             QStringLiteral("5"),          QStringLiteral("-"),
                             QStringLiteral("Al"),         QStringLiteral("<<ENDOFLINE>>"),
                             QStringLiteral(":"),          QStringLiteral("Header")};
    // A fixed seed makes the 400 random texts the same on every run.
    RandomSource chance(4109);
    // Should a reminder come due in what was thrown together, it is deleted.
    host.dueAnswers = QList<Prompts::Button>(10000, Prompts::Button::Alternate);
    int loaded = 0;
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int length = chance.inRange(1, 30);
        for (int i = 0; i < length; ++i)
            text += pieces.at(chance.below(int(pieces.size())));
        // Every other text starts with a valid clock line, so some loads succeed and the checks
        // below are actually reached.
        if (round % 2 == 0)
            text.prepend(QStringLiteral("9##9##PhaseTurn\n"));
        const CombatRecord::LoadResult result = load(text);
        if (result.loaded()) {
            ++loaded;
            // After any successful load, the segment stays between 1 and 12, every row has exactly
            // 24 cells and the saved text ends with a newline.
            EXPECT_GE(pt().CurrentPhase, 1);
            EXPECT_LE(pt().CurrentPhase, 12);
            for (const TrackerRow &row : pt().Rows)
                EXPECT_EQ(row.cells().size(), 24);
            EXPECT_TRUE(CombatRecord::write(pt()).endsWith(QLatin1Char('\n')));
        }
    }
    // At least one random text must have loaded, or the invariants above were never checked.
    EXPECT_GT(loaded, 0);
}

TEST_F(CombatRecordTest, FilesAreReadWholeAndNamedByTheirName)
{
    TempAppFolder folder;
    const QString path = folder.path(QStringLiteral("Battle.txt"));
    // The file is written with "\r\n" endings; loadFile reads it whole and loads it like any other
    // text.
    writeRaw(path, "4##2##PhaseTurn\r\nAl##10:10##\r\n***Keys***\r\n***Reminders***\r\n");
    const CombatRecord::LoadResult loaded = CombatRecord::loadFile(pt(), path);
    EXPECT_TRUE(loaded.loaded());
    EXPECT_EQ(pt().now(), (SegmentTime{4, 2}));
    EXPECT_EQ(pt().Rows.size(), 1);

    const QString notes = folder.path(QStringLiteral("Notes.txt"));
    writeRaw(notes, "Buy milk\n");
    const CombatRecord::LoadResult refused = CombatRecord::loadFile(pt(), notes);
    EXPECT_EQ(refused.outcome, CombatRecord::Outcome::NotARecord);
    // A refused file is named in the message by its file name, extension included.
    EXPECT_EQ(refused.message, QStringLiteral("Notes.txt does not appear to be a Combat Record formatted file"));

    const Snapshot before = snapshot();
    // A file that cannot be read gives Unreadable with an empty message and leaves the combat as
    // it was.
    const CombatRecord::LoadResult missing = CombatRecord::loadFile(pt(), folder.path(QStringLiteral("Gone.txt")));
    EXPECT_EQ(missing.outcome, CombatRecord::Outcome::Unreadable);
    EXPECT_EQ(missing.message, QString());
    EXPECT_EQ(snapshot(), before);
}

// A record saved before the reader told rows from the clock line by their
// end: its padded cells, joined modifiers and reminder line ends read as
// they always did, and saving it again gives the same bytes.
TEST_F(CombatRecordTest, ARecordSavedBeforeLoadsAsItAlwaysDid)
{
    // A stored record from the test fixtures, loaded from disk.
    const QString path = fixture(QStringLiteral("phasepage/Old Combat.txt"));
    ASSERT_TRUE(CombatRecord::loadFile(pt(), path).loaded());
    EXPECT_EQ(pt().now(), (SegmentTime{4, 1}));
    ASSERT_EQ(pt().Rows.size(), 5);
    EXPECT_EQ(pt().Rows.at(1).name(), QStringLiteral("Agent#"));
    EXPECT_EQ(pt().Rows.at(1).currentNotes(), QStringLiteral("Spy\nsneaks"));
    EXPECT_EQ(pt().Rows.at(4).cell(TrackerRow::Notes),
              QStringLiteral("PhaseTurn soon<<<SeparatorLine>>>PhaseTurn soon"));
    EXPECT_EQ(pt().Rows.at(4).cell(TrackerRow::Stun), QStringLiteral("25:20"));
    EXPECT_EQ(modifierLines(), QStringList{QStringLiteral("VexTurn:1Phase:4=Stunned: Moved##RecNowOK - Phase")});
    ASSERT_EQ(reminders().count(), 1);
    EXPECT_EQ(reminders().entries().first().value,
              QStringLiteral("Phase:1:5:Message Reminder For Agent#\nSet Turn 1 -- Segment 4\nCheck in"));
    // Saving the loaded combat reproduces the file byte for byte.
    EXPECT_EQ(CombatRecord::write(pt()).toUtf8(), contents(path));
}

// A row whose cells make "##PhaseTurn" ("#PhaseTurn" after the separator
// before it) is a row, not the clock.
TEST_F(CombatRecordTest, ARowHoldingTheClockMarkIsARow)
{
    TrackerRow dart = character(QStringLiteral("Dart"), 12, 4);
    // The notes begin with "#PhaseTurn", so after the name's separator the record holds
    // "###PhaseTurn plan", text that ends in the clock mark.
    dart.setCell(TrackerRow::Notes, QStringLiteral("#PhaseTurn plan: hold<<<SeparatorLine>>>#PhaseTurn plan: hold"));
    pt().Rows = {dart};
    setClock(9, 2);
    const Snapshot saved = snapshot();
    const QString record = CombatRecord::write(pt());
    // Confirms the record really contains the mark, so the test exercises the case it names.
    ASSERT_TRUE(record.contains(QLatin1String("###PhaseTurn plan")));
    pt().Rows.clear();
    // The rows are emptied and the clock moved away, so the load must restore both from the
    // record.
    setClock(3, 0);
    ASSERT_TRUE(load(record).loaded());
    EXPECT_EQ(snapshot(), saved);
}
