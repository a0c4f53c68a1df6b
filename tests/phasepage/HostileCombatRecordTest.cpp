/*
 * Feeds a parameterised set of hostile files to the combat record loader and checks each outcome
 * as a one-line reading. `cases()` joins the cases that `hostile::boundCases` builds around the
 * loader's reader bound with hand-picked ones. Each hand-picked case gives a name, the file bytes,
 * a flag set only for Huge (whose bytes stay empty), the expected reading and the expected
 * messages. The fixture's `reading` shows any loader message through the prompts, then sums up the
 * clock, the rows' name, DEX and SPD, and the key and reminder counts. A refusal must leave the
 * engine as it started, which `unchanged` spells out.
 */
#include "PhaseTestSupport.h"

#include "core/FileKindTable.h"
#include "core/Prompts.h"
#include "phasepage/CombatRecord.h"
#include "support/HostileFile.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// A tracker row line: the three cells given, the other stats, the state and
// the segment flags of SPD 4, each cell followed by "##".
QByteArray rowLine(const QByteArray &name, const QByteArray &dex, const QByteArray &spd,
                   const QByteArray &notes = "<<<SeparatorLine>>>")
{
    // Nine cells (name, DEX, SPD, four stat pairs, notes, the state "Normal::0"), then twelve
    // segment flags and three empty cells, make 24 cells. The "##" after the last cell comes from
    // the appended terminator.
    QList<QByteArray> cells{name, dex, spd, "30:30", "25:25", "10:10", "8:8", notes, "Normal::0"};
    // Split on ':', this gives the twelve flags, with 'o' at segments 3, 6, 9 and 12.
    cells += QByteArray("x:x:o:x:x:o:x:x:o:x:x:o").split(':');
    cells += {"", "", ""};
    return cells.join("##") + "##\n";
}

// Read back as clock=7/3, which prints `CurrentPhase` then `CurrentTurn`. So the first field is
// the phase, and ClockOutOfRange sets it to 13.
const QByteArray clock = "7##3##PhaseTurn\n";
// One line under Keys and one under Reminders, which the reading counts as keys=1 reminders=1.
const QByteArray tail = "***Keys***\nAlTurn:3Phase:6##Moved:\n***Reminders***\n77##Turn:4:6:Hi<<ENDOFLINE>>there\n";
const QByteArray usual = clock + rowLine("Al", "18:18", "4:4") + rowLine("Bo", "10:10", "4:4") + tail;
const QString usualReading = QStringLiteral("loaded clock=7/3 rows=Al 18:18 4:4|Bo 10:10 4:4 keys=1 reminders=1");

const QString notARecord = QStringLiteral("Hostile.txt does not appear to be a Combat Record formatted file");
// A refused record changes nothing: the clock and the empty list stay.
const QString unchanged = QStringLiteral("not loaded clock=12/0 rows= keys=0 reminders=0");

std::vector<HostileCase> cases()
{
    // The too-large message is built from the same reader bound that the bound cases are sized
    // against.
    const QString tooLarge =
        TextFile::tooLargeMessage(QStringLiteral("Hostile.txt"), *FileKindTable::readerBound(FileKindCombatLoad));
    // The clock, two characters and then their phase keys, as a long fight
    // records them.
    std::vector<HostileCase> cases = hostile::boundCases(
        *FileKindTable::readerBound(FileKindCombatLoad),
        [](int row, int padding) -> QByteArray {
            if (row == 0)
                return clock.trimmed();
            if (row <= 2)
                return rowLine("Hero" + QByteArray::number(row), "18:18", "4:4").trimmed();
            if (row == 3)
                return "***Keys***";
            // `row % 2` alternates the keys between Hero2 and Hero1.
            return "Hero" + QByteArray::number(1 + row % 2) + "Turn:" + QByteArray::number(row) +
                   "Phase:6##Moved:" + QByteArray(padding, 'n');
        },
        QStringLiteral("loaded clock=7/3 rows=Hero1 18:18 4:4|Hero2 18:18 4:4 keys=%1 reminders=0")
            .arg(FileKindTable::readerBound(FileKindCombatLoad)->lines - 4),
        unchanged, tooLarge,
        TextFile::notAFileMessage(QStringLiteral("Hostile.txt"), *FileKindTable::readerBound(FileKindCombatLoad)));
    // The hand-picked cases. Those refused as not a record expect `unchanged` plus the notARecord
    // message, and those that load expect no message.
    const std::vector<HostileCase> others{
        {"Empty", "", false, unchanged, {notARecord}},
        {"Binary", hostile::binary(), false, unchanged, {notARecord}},
        {"Huge", {}, true, unchanged, {tooLarge}},
        {"InvalidUtf8", hostile::invalidUtf8(), false, unchanged, {notARecord}},
        {"Usual", usual, false, usualReading, {}},
        {"Crlf", hostile::crlf(usual), false, usualReading, {}},
        {"CrOnly", hostile::crOnly(usual), false, usualReading, {}},
        {"MegabyteCell",
         clock + rowLine(hostile::megabyte(), "18:18", "4:4") + tail,
         false,
         QStringLiteral("loaded clock=7/3 rows=<1048576 chars> 18:18 4:4 keys=1 reminders=1"),
         {}},
        // Missing cells stay empty; cells past the 24th are dropped.
        {"ShortAndLongLines",
         clock + "Al##18:18\n" + rowLine("Bo", "10:10", "4:4").chopped(1) + "x##y##z\n" + tail,
         false,
         QStringLiteral("loaded clock=7/3 rows=Al 18:18 |Bo 10:10 4:4 keys=1 reminders=1"),
         {}},
        {"ClockOutOfRange", "13##3##PhaseTurn\n" + rowLine("Al", "18:18", "4:4"), false, unchanged, {notARecord}},
        {"TurnFarOutOfRange",
         "7##99999999999##PhaseTurn\n" + rowLine("Al", "18:18", "4:4"),
         false,
         unchanged,
         {notARecord}},
        {"StatsFarOutOfRange",
         clock + rowLine("Al", "99999999999:99999999999", "99999999999:99999999999") +
             rowLine("Bo", "-99999999999:0", "-99999999999:0") + tail,
         false,
         QStringLiteral("loaded clock=7/3 rows=Al 99999999999:99999999999 99999999999:99999999999|"
                        "Bo -99999999999:0 -99999999999:0 keys=1 reminders=1"),
         {}},
        // "##" has no escape: a name holding it moves the later cells.
        {"SeparatorInCell",
         clock + rowLine("A##l", "18:18", "4:4") + tail,
         false,
         QStringLiteral("loaded clock=7/3 rows=A l 18:18 keys=1 reminders=1"),
         {}},
        {"OtherMarksInCells",
         clock + rowLine("A||l\tx::y", "18:18", "4:4", "a||b\tc::d") + tail,
         false,
         QStringLiteral("loaded clock=7/3 rows=A||l\tx::y 18:18 4:4 keys=1 reminders=1"),
         {}},
        {"KeyLinesWithoutSeparator",
         clock + "***Keys***\nlonely\n***Reminders***\n77\n",
         false,
         QStringLiteral("loaded clock=7/3 rows= keys=1 reminders=1"),
         {}},
    };
    // The hand-picked cases follow the bound cases, so the suite runs them in this order.
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

// Each instance loads one case into the engine the test support sets up.
class HostileCombatRecord : public PhaseTest, public testing::WithParamInterface<HostileCase>
{
protected:
    QString reading(const CombatRecord::LoadResult &result)
    {
        // Any loader message goes through the prompts, as the page would show it.
        if (!result.message.isEmpty())
            prompts().messageBox(result.message);
        QStringList rows;
        for (const TrackerRow &row : pt().Rows)
            rows.append(QStringLiteral("%1 %2 %3")
                            .arg(hostile::shown(row.cell(TrackerRow::Name)), hostile::shown(row.cell(TrackerRow::Dex)),
                                 hostile::shown(row.cell(TrackerRow::Spd))));
        // More than two rows collapse to a count, e.g. "5 rows", which keeps readings short for
        // the bound cases.
        if (rows.size() > 2)
            rows = QStringList{QStringLiteral("%1 rows").arg(rows.size())};
        // For the usual file this yields "loaded clock=7/3 rows=Al 18:18 4:4|Bo 10:10 4:4 keys=1
        // reminders=1".
        return QStringLiteral("%1 clock=%2/%3 rows=%4 keys=%5 reminders=%6")
            .arg(result.loaded() ? QStringLiteral("loaded") : QStringLiteral("not loaded"))
            .arg(pt().CurrentPhase)
            .arg(pt().CurrentTurn)
            .arg(rows.join(QLatin1Char('|')))
            .arg(modifiers().count())
            .arg(reminders().count());
    }
};

// Each case's file is named Hostile.txt, matching the file name inside the expected messages.
TEST_P(HostileCombatRecord, LoadsOrRefusesAndLeavesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Hostile.txt"));
    // `expectHostile` gets the case, the path and a loader that returns the reading.
    expectHostile(GetParam(), path, [&] { return reading(CombatRecord::loadFile(pt(), path)); });
}

// `hostileCaseName` turns each case into its test name, so a failure shows which file was fed.
INSTANTIATE_TEST_SUITE_P(Files, HostileCombatRecord, testing::ValuesIn(cases()), hostileCaseName);

} // namespace
