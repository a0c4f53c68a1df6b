// Character resets and the commits of the stat captions and the notes field.

#include "PhaseTestSupport.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"

using namespace brevicor;
using namespace brevicor::test;

namespace {

// The row's flag for each segment from 1 to 12, in order. This lets a whole row of flags be
// compared with one chart entry.
QStringList flagsOf(const TrackerRow &row)
{
    QStringList flags;
    for (int segment = 1; segment <= 12; ++segment)
        flags.append(row.segmentFlag(segment));
    return flags;
}

// The SpeedChart entry for an SPD holds its twelve segment flags joined by colons. A reset or an
// SPD edit is expected to leave exactly this list in the row.
QStringList chartFlags(int spd)
{
    return globalModule().SpeedChart[spd].split(QLatin1Char(':'));
}

// A character well into a fight: every current value moved on, knocked out,
// with a reminder and OCV and DCV of its own.
TrackerRow battered(const QString &name)
{
    // The stat cells hold "start:current" pairs. The battered row moves each current part away
    // from its start, for example DEX "18:15" and a negative current of -5 in "30:-5". The notes
    // cell holds start notes, a separator, then current notes.
    TrackerRow row = character(name, 18, 6, QStringLiteral("Knocked Out: Recover Every Phase::10"));
    const QStringList cells{name,
                            QStringLiteral("18:15"),
                            QStringLiteral("4:6"),
                            QStringLiteral("30:-5"),
                            QStringLiteral("25:3"),
                            QStringLiteral("10:4"),
                            QStringLiteral("8:2"),
                            QStringLiteral("Fast<<<EndOfLine>>>and loud<<<SeparatorLine>>>bruised")};
    for (int cell = 0; cell < cells.size(); ++cell)
        row.setCell(cell, cells.at(cell));
    // The row gets its own combat values and a reminder, so the test can see a reset clear them.
    // resetCells lists these as empty cells.
    row.setCell(TrackerRow::Ocv, QStringLiteral("6:4"));
    row.setCell(TrackerRow::Dcv, QStringLiteral("6:2"));
    // The reminder cell names key "123", which the first test adds to the reminders dictionary.
    row.setCell(TrackerRow::Reminders, QStringLiteral(":123"));
    return row;
}

// This is the full cell list a reset should leave. Every current part is set back to its start, so
// "18:15" becomes "18:18" and "30:-5" becomes "30:30". The current notes become a copy of the
// start notes. The cells after the stats are empty except the flags.
QStringList resetCells(const QString &name)
{
    QStringList cells{name,
                      QStringLiteral("18:18"),
                      QStringLiteral("4:4"),
                      QStringLiteral("30:30"),
                      QStringLiteral("25:25"),
                      QStringLiteral("10:10"),
                      QStringLiteral("8:8"),
                      QStringLiteral("Fast<<<EndOfLine>>>and loud<<<SeparatorLine>>>Fast<<<EndOfLine>>>and loud"),
                      QString()};
    // The flags come from the SPD's start part, 4 from "4:6", not from the current 6.
    cells += chartFlags(4);
    cells += QStringList{QString(), QString(), QString()};
    return cells;
}

} // namespace

TEST_F(PhaseTest, ResetOfOneCharacterKeepsTheClock)
{
    pt().Rows = {battered(QStringLiteral("Al")), battered(QStringLiteral("Bo"))};
    setClock(7, 3);
    // Both characters get knock-out modifiers. After the reset only Bo's, whose keys start with
    // "BoTurn:", may remain.
    pt().KnockedOut(0, QStringLiteral("Phase"), 0, 0);
    pt().KnockedOut(1, QStringLiteral("Phase"), 0, 0);
    reminders().insert(QStringLiteral("123"), QStringLiteral("Turn:4:7:Message Reminder For Al"));
    // A single reset leaves the kept sort orders alone. The test checks that "52" still reads
    // "0:1:".
    pt().SortPattern.insert(QStringLiteral("52"), QStringLiteral("0:1:"));
    pt().SortPatternMaster.insert(QStringLiteral("52"), QStringLiteral("2:"));

    pt().resetCharacter(0);

    EXPECT_EQ(pt().Rows[0].cells(), resetCells(QStringLiteral("Al")));
    EXPECT_EQ(pt().Rows[1].cells(), battered(QStringLiteral("Bo")).cells());
    for (const QString &key : modifiers().keys())
        EXPECT_TRUE(key.startsWith(QLatin1String("BoTurn:"))) << key.toStdString();
    // Without this check the key loop above would pass on an empty dictionary.
    EXPECT_FALSE(modifiers().isEmpty());
    // The reminder stays in the dictionary; the row no longer lists it.
    EXPECT_TRUE(reminders().hasKey(QStringLiteral("123")));
    EXPECT_EQ(pt().now(), (SegmentTime{7, 3}));
    EXPECT_EQ(pt().SortPattern.value(QStringLiteral("52")), QStringLiteral("0:1:"));
    // One notice naming exactly the cells that now read otherwise.
    QList<int> changed;
    for (int cell = 0; cell < TrackerRow::CellCount; ++cell)
        if (battered(QStringLiteral("Al")).cell(cell) != resetCells(QStringLiteral("Al")).at(cell))
            changed.append(cell);
    ASSERT_EQ(host.rowChanges.size(), 1);
    EXPECT_EQ(host.rowChanges.first().row, 0);
    EXPECT_EQ(host.rowChanges.first().cells, changed);
    EXPECT_EQ(host.listUpdates, 1);

    // The Character Actions dialog then opens on its "Normal" row.
    pt().CharacterActions(QStringLiteral("Al"), 0);
    EXPECT_EQ(host.characterActions.last().oldStatus, QString());
    EXPECT_EQ(host.characterActions.last().selectedRow, 0);
}

TEST_F(PhaseTest, ResetOfAHeaderOrSpacerRowDoesNothing)
{
    // Row 0 is an empty spacer, row 1 a header, and index 5 names no row. Each reset is expected
    // to leave the rows as they were and send no notice.
    pt().Rows = {TrackerRow(), headerRow(QStringLiteral("Heroes"))};
    pt().resetCharacter(0);
    pt().resetCharacter(1);
    pt().resetCharacter(5);
    EXPECT_EQ(pt().Rows[1].cells(), headerRow(QStringLiteral("Heroes")).cells());
    EXPECT_TRUE(pt().Rows[0].isSpacerRow());
    EXPECT_TRUE(host.rowChanges.isEmpty());
}

TEST_F(PhaseTest, ResetAllLeavesTitlesAndSpacersAndStartsTheCombatAgain)
{
    TrackerRow titled = headerRow(QStringLiteral("Villains"));
    // The header keeps its title status even with "HEADER" written in the DEX cell, and it is
    // copied back unchanged.
    titled.setCell(TrackerRow::Dex, QStringLiteral("HEADER"));
    pt().Rows = {headerRow(QStringLiteral("Heroes")), battered(QStringLiteral("Al")), TrackerRow(), titled,
                 battered(QStringLiteral("Bo"))};
    const QList<TrackerRow> before = pt().Rows;
    setClock(5, 2);
    // This gives Bo modifiers that the reset has to clear. The reset empties the whole dictionary,
    // not just one name's entries.
    pt().Stunned(4, QStringLiteral("Has Not Acted"));
    // Kept orders of this combat, among them one for segment 12 of turn 0.
    pt().SortPattern.insert(QStringLiteral("52"), QStringLiteral("0:"));
    pt().SortPatternMaster.insert(QStringLiteral("52"), QStringLiteral("1:"));
    pt().SortPattern.insert(QStringLiteral("120"), QStringLiteral("1:0:"));
    pt().SortPatternMaster.insert(QStringLiteral("120"), QStringLiteral("2:"));

    pt().resetAllCharacters();

    EXPECT_EQ(pt().Rows[0].cells(), before[0].cells());
    EXPECT_EQ(pt().Rows[1].cells(), resetCells(QStringLiteral("Al")));
    EXPECT_EQ(pt().Rows[2].cells(), before[2].cells());
    EXPECT_EQ(pt().Rows[3].cells(), before[3].cells());
    EXPECT_EQ(pt().Rows[4].cells(), resetCells(QStringLiteral("Bo")));
    EXPECT_TRUE(modifiers().isEmpty());
    // The restart puts the clock at segment 12 of turn 0, and both captions follow it.
    EXPECT_EQ(pt().now(), (SegmentTime{12, 0}));
    EXPECT_EQ(pt().TurnCaption, QStringLiteral("0"));
    EXPECT_EQ(pt().SegmentCaption, QStringLiteral("12"));
    // The tie of DEX 18 at segment 12 of turn 0 was drawn anew.
    EXPECT_GT(drawsTaken(), 0);
    // Of the two kept orders, only the "120" entry survives, together with its master value "2:".
    EXPECT_EQ(pt().SortPattern.keys(), QStringList{QStringLiteral("120")});
    EXPECT_EQ(pt().SortPatternMaster.value(QStringLiteral("120")), QStringLiteral("2:"));
    EXPECT_EQ(entryTexts().size(), 2);
}

TEST_F(PhaseTest, AResetTakesTheFlagsOfTheStartingSpd)
{
    struct Case
    {
        const char *spd;
        // For a chart of 0, the twelve flags are all expected to be empty.
        int chart; // 0: empty flags
    };
    // Only the start part of the SPD counts: "4:9" uses 4, and "12.7:3" is expected to use the
    // chart for 12. A start of 0, 13, -1, a value too large for an int, "---" or empty text leaves
    // every flag empty.
    const Case cases[] = {
        {"4:9", 4}, {"12:1", 12}, {"12.7:3", 12}, {"1:1", 1},           {"0:4", 0},
        {"---", 0}, {"13:4", 0},  {"-1:4", 0},    {"99999999999:4", 0}, {"", 0},
    };
    for (const Case &c : cases) {
        pt().Rows = {battered(QStringLiteral("Al"))};
        pt().Rows[0].setCell(TrackerRow::Spd, QLatin1String(c.spd));
        pt().resetCharacter(0);
        // QStringList(12, QString()) builds twelve empty strings, one per segment.
        const QStringList expected = c.chart ? chartFlags(c.chart) : QStringList(12, QString());
        EXPECT_EQ(flagsOf(pt().Rows[0]), expected) << c.spd;
    }
}

TEST_F(PhaseTest, StatCommitsWriteTheCurrentPartOnly)
{
    struct Case
    {
        int caption;
        const char *typed;
        const char *shown;
        int cell;
        const char *cellAfter;
    };
    // Caption numbers map to cells as shown in the table: 1 DEX, 2 SPD, 4 END, 5 BODY, 6 REC, 9
    // OCV, 10 DCV. Only SPD text is adjusted: "13" is shown as "12", and "0" or empty text as "1".
    // "---" and text in the other captions are written as typed. Each edit replaces only the
    // current part, so "4:6" becomes "4:12".
    const Case cases[] = {
        {2, "13", "12", TrackerRow::Spd, "4:12"},    {2, "0", "1", TrackerRow::Spd, "4:1"},
        {2, "", "1", TrackerRow::Spd, "4:1"}, // emptied and left
        {2, "---", "---", TrackerRow::Spd, "4:---"}, {2, "4", "4", TrackerRow::Spd, "4:4"},
        {1, "12", "12", TrackerRow::Dex, "18:12"},   {4, "", "", TrackerRow::End, "25:"},
        {5, "5-", "5-", TrackerRow::Body, "10:5-"},  {6, "-3", "-3", TrackerRow::Rec, "8:-3"},
        {9, "7", "7", TrackerRow::Ocv, "6:7"},       {10, "-", "-", TrackerRow::Dcv, "6:-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "caption " << c.caption << " '" << c.typed << "'");
        pt().Rows = {battered(QStringLiteral("Al"))};
        // The counter is reset so each case counts only the one list update its commit makes.
        host.listUpdates = 0;
        EXPECT_EQ(pt().commitStatEdit(0, c.caption, QLatin1String(c.typed)), QLatin1String(c.shown));
        EXPECT_EQ(pt().Rows[0].cell(c.cell), QLatin1String(c.cellAfter));
        EXPECT_EQ(host.listUpdates, 1);
    }
    // Captions without a cell, and rows that are not there, write nothing.
    pt().Rows = {battered(QStringLiteral("Al"))};
    // Captions 0, 7, 8 and 11 have no cell. They hand back the typed text and change nothing.
    for (int caption : {0, 7, 8, 11})
        EXPECT_EQ(pt().commitStatEdit(0, caption, QStringLiteral("5")), QStringLiteral("5"));
    // Rows 1 and -1 do not exist, so these commits must also leave row 0 as battered.
    pt().commitStatEdit(1, 2, QStringLiteral("5"));
    pt().commitStatEdit(-1, 2, QStringLiteral("5"));
    EXPECT_EQ(pt().Rows[0].cells(), battered(QStringLiteral("Al")).cells());
}

TEST_F(PhaseTest, SpdAndDexCarryTheirConsequences)
{
    pt().Rows = {battered(QStringLiteral("Al"))};
    setClock(3, 1);
    // An SPD edit fills the segment flags from the chart at once. "---" then empties all twelve.
    pt().commitStatEdit(0, 2, QStringLiteral("4"));
    EXPECT_EQ(flagsOf(pt().Rows[0]), chartFlags(4));
    EXPECT_EQ(entryTexts().size(), 1); // SPD 4 acts in segment 3; listed at once
    pt().commitStatEdit(0, 2, QStringLiteral("---"));
    EXPECT_EQ(flagsOf(pt().Rows[0]), QStringList(12, QString()));

    // DEX sets both OCV and DCV to the current DEX divided by 3 and rounded to the nearest value,
    // written as "n:n". For example 13 gives 4.33, so 4; 14 gives 4.67, so 5; and -7 gives -2.33,
    // so -2. A non-number such as "-" counts as 0. The existing "6:4" and "6:2" are overwritten
    // each time.
    const std::pair<const char *, const char *> dexCases[] = {
        {"12", "4:4"}, {"13", "4:4"}, {"14", "5:5"}, {"-", "0:0"}, {"-7", "-2:-2"},
    };
    for (const auto &[dex, combat] : dexCases) {
        pt().commitStatEdit(0, 1, QLatin1String(dex));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Ocv), QLatin1String(combat)) << dex;
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Dcv), QLatin1String(combat)) << dex;
    }
}

TEST_F(PhaseTest, NotesKeepTheirStartAndLineEnds)
{
    pt().Rows = {battered(QStringLiteral("Al"))};
    const QString start = QStringLiteral("Fast<<<EndOfLine>>>and loud<<<SeparatorLine>>>");
    // Every newline form, "\n", "\r\n" or a lone "\r", is stored as an <<<EndOfLine>>> marker
    // after the unchanged start part and separator. Empty text keeps the separator with nothing
    // after it.
    const std::pair<const char *, const char *> cases[] = {
        {"one\ntwo", "one<<<EndOfLine>>>two"},
        {"one\r\ntwo\rthree", "one<<<EndOfLine>>>two<<<EndOfLine>>>three"},
        {"", ""},
    };
    for (const auto &[typed, stored] : cases) {
        pt().setCurrentNotes(0, QLatin1String(typed));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Notes), start + QLatin1String(stored));
        EXPECT_EQ(pt().Rows[0].currentNotes(), TextFile::normalizeLineEnds(QLatin1String(typed)));
    }
    EXPECT_EQ(pt().Rows[0].startNotes(), QStringLiteral("Fast<<<EndOfLine>>>and loud"));
    // Editing notes makes no list update.
    EXPECT_EQ(host.listUpdates, 0);

    // A separator written into the current notes stays part of them.
    TrackerRow odd;
    odd.setCell(TrackerRow::Notes, QStringLiteral("a<<<SeparatorLine>>>b<<<SeparatorLine>>>c"));
    // Only the first separator splits the cell. Everything after it, including any later
    // separator, is the current notes.
    EXPECT_EQ(odd.currentNotes(), QStringLiteral("b<<<SeparatorLine>>>c"));
    odd.setCell(TrackerRow::Notes, QStringLiteral("no separator"));
    // A cell without a separator is read as start notes only, with empty current notes.
    EXPECT_EQ(odd.currentNotes(), QString());
    EXPECT_EQ(odd.startNotes(), QStringLiteral("no separator"));
}

TEST_F(PhaseTest, CombatValuesAreFilledOnceFromTheCurrentDex)
{
    struct Case
    {
        const char *ocv;
        const char *dcv;
        bool written;
        const char *after;
    };
    // The values are filled only when OCV or DCV is empty, and then both are written from the
    // current DEX of 15, as "5:5". When both are already set, the call returns false and changes
    // nothing.
    const Case cases[] = {
        {"", "", true, "5:5"},
        {"7:7", "", true, "5:5"}, // an OCV without its DCV is replaced too
        {"", "3:3", true, "5:5"},
        {"7:6", "3:2", false, nullptr},
    };
    for (const Case &c : cases) {
        pt().Rows = {battered(QStringLiteral("Al"))}; // current DEX 15
        pt().Rows[0].setCell(TrackerRow::Ocv, QLatin1String(c.ocv));
        pt().Rows[0].setCell(TrackerRow::Dcv, QLatin1String(c.dcv));
        const qsizetype shown = host.rowChanges.size();
        EXPECT_EQ(pt().fillCombatValues(0), c.written);
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Ocv), QLatin1String(c.after ? c.after : c.ocv));
        EXPECT_EQ(pt().Rows[0].cell(TrackerRow::Dcv), QLatin1String(c.after ? c.after : c.dcv));
        // The page shows the cells; the combat has not changed for that.
        EXPECT_EQ(host.rowChanges.size() - shown, c.written ? 1 : 0);
    }
    // Index 3 names no row, so nothing is filled.
    EXPECT_FALSE(pt().fillCombatValues(3));
    EXPECT_EQ(host.combatChanges, 0);
    // Filling combat values sends no combat-change notice, but committing an OCV edit through
    // caption 9 does.
    pt().commitStatEdit(0, 9, QStringLiteral("4"));
    EXPECT_GT(host.combatChanges, 0);
}
