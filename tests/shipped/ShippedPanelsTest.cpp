// The sample control-panel lists and the sample combat, as shipped.

#include "ShippedData.h"

#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "panels/DiceListFile.h"
#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"
#include "phase/Phases.h"
#include "phase/TrackerRow.h"
#include "phasepage/CombatRecord.h"

#include <QDir>
#include <QSet>

using namespace brevicor;
using namespace brevicor::test::shipped;

namespace {

// Fixture whose checkLists helper holds the rules both panel formats share, leaving each test's
// callback only the column rules of its own format.
class ShippedPanels : public ShippedDataTest
{
protected:
    // Every list of a panel folder, read as the panel opens it.
    void checkLists(const QString &folder, const ControlListFile &format,
                    const std::function<void(const PanelListRow &, const QString &)> &checkRow)
    {
        // An empty folder is reported but not fatal; the loop below then checks no file.
        const QString dir = dataPath(folder);
        const QStringList files = filesIn(dir);
        EXPECT_FALSE(files.isEmpty()) << folder.toStdString() << " holds no sample list";
        for (const QString &name : files) {
            SCOPED_TRACE((folder + QLatin1Char('/') + name).toStdString());
            const auto lines = format.openLines(QDir(dir).filePath(name));
            // An ASSERT inside a helper returns only from checkLists, so one list that will not
            // open ends the check of the rest of this folder while the calling test goes on.
            ASSERT_TRUE(lines) << "the panel would not open it";
            QSet<QString> names;
            for (int i = 0; i < lines->size(); ++i) {
                const QString &line = lines->at(i);
                const QString at = QStringLiteral("line %1: ").arg(i + 1);
                // A line with n tabs has n + 1 fields, so a format of 10 fields wants exactly 9
                // tabs on every line, header rows included.
                EXPECT_EQ(line.count(QLatin1Char('\t')) + 1, format.fieldCount()) << at.toStdString() << "field count";
                const PanelListRow row = ControlListFile::rowFrom(line);
                // The include flag is the text before the first tab; on a line without tabs
                // section() gives the whole line, which then fails this check.
                const QString include = line.section(QLatin1Char('\t'), 0, 0);
                EXPECT_TRUE(include == ControlListFile::TrueText || include == ControlListFile::FalseText)
                    << at.toStdString() << "include flag";
                EXPECT_FALSE(row.name().isEmpty()) << at.toStdString() << "no name";
                // Names are compared case-folded, so "Hero" after "hero" counts as a repeat;
                // header rows join this set too and must meet the flag and name rules, and only
                // the format's own column rules skip them.
                EXPECT_FALSE(names.contains(row.name().toCaseFolded())) << at.toStdString() << "a name given twice";
                names.insert(row.name().toCaseFolded());
                if (!row.isHeader())
                    checkRow(row, at);
            }
        }
    }
};

TEST_F(ShippedPanels, PhaseTrackerListsHoldCharactersOfSpeed1To12)
{
    checkLists(
        QStringLiteral("Control Panel/Phase Tracker"), PTListFile(), [](const PanelListRow &row, const QString &at) {
            // SPD must lie in 1..12 inclusive, the twelve segments TheSampleCombatOpens walks; 0
            // or 13 fails.
            const double spd = TextFile::numericValue(row.column(PTListFile::Spd));
            EXPECT_TRUE(spd >= 1 && spd <= 12) << at.toStdString() << "SPD " << spd;
            for (const int column :
                 {PTListFile::Dex, PTListFile::Stun, PTListFile::End, PTListFile::Body, PTListFile::Rec})
                EXPECT_GT(TextFile::numericValue(row.column(column)), 0) << at.toStdString() << "column " << column;
        });
}

TEST_F(ShippedPanels, DiceRollerListsHoldPresetsThatRoll)
{
    checkLists(QStringLiteral("Control Panel/Dice Roller"), DiceListFile(),
               [](const PanelListRow &row, const QString &at) {
                   // The loop walks the enum's numeric range, so every column from HalfDie through
                   // ShowHeader, whatever lies between them, must hold the True or False text
                   // exactly.
                   for (int column = DiceListFile::HalfDie; column <= DiceListFile::ShowHeader; ++column) {
                       const QString flag = row.column(column);
                       EXPECT_TRUE(flag == ControlListFile::TrueText || flag == ControlListFile::FalseText)
                           << at.toStdString() << "column " << column;
                   }
                   // These three columns hold a choice index as text, and only "0" and "1" pass;
                   // "2" or " 1" fails.
                   for (const int column :
                        {DiceListFile::ExplosionDirection, DiceListFile::HeaderSize, DiceListFile::QuickRollKind}) {
                       const QString index = row.column(column);
                       EXPECT_TRUE(index == QLatin1String("0") || index == QLatin1String("1"))
                           << at.toStdString() << "column " << column;
                   }
                   const bool halfDie = row.column(DiceListFile::HalfDie) == ControlListFile::TrueText;
                   // A preset must roll something: a Dice count of 0 passes only when HalfDie
                   // holds the True text.
                   EXPECT_TRUE(TextFile::numericValue(row.column(DiceListFile::Dice)) > 0 || halfDie)
                       << at.toStdString() << "no dice to roll";
               });
}

TEST_F(ShippedPanels, TheSampleCharactersLoadIntoTheTracker)
{
    const QString dir = dataPath(QStringLiteral("Control Panel/Phase Tracker"));
    for (const QString &name : filesIn(dir)) {
        const auto lines = PTListFile().openLines(QDir(dir).filePath(name));
        // Unlike checkLists, this ASSERT ends the whole test at the first list that will not open.
        ASSERT_TRUE(lines);
        const QList<PanelListRow> panel = ControlListFile::rowsFrom(*lines);
        // Each list is built into an empty tracker in Overwrite mode, so the count below reflects
        // that one file alone.
        const PTLoadList::Result result = PTLoadList::build({}, panel, PTLoadList::Mode::Overwrite);
        int characters = 0;
        for (const TrackerRow &row : result.rows)
            characters += row.isCharacterRow() ? 1 : 0;
        EXPECT_GE(characters, 4) << name.toStdString();
    }
}

TEST_F(ShippedPanels, TheSampleCombatOpens)
{
    GlobalState &g = globalModule();
    // The global PHASEMODIFIERS and TIMEDREMINDERS dictionaries and the engine's MovementHolder
    // get fresh empty dictionaries before any combat loads; one engine then serves every file in
    // turn.
    g.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    g.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    Phases engine;
    engine.MovementHolder = std::make_unique<CIDictionary<QString>>();
    const QString dir = dataPath(QStringLiteral("Saved Combats"));
    const QStringList files = filesIn(dir);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const CombatRecord::LoadResult result = CombatRecord::loadFile(engine, QDir(dir).filePath(name));
        EXPECT_TRUE(result.loaded()) << result.message.toStdString();
        // Rows of any kind count toward these four; only the loop below separates character rows
        // from the rest.
        EXPECT_GE(engine.Rows.size(), 4);
        for (const TrackerRow &row : engine.Rows) {
            if (!row.isCharacterRow())
                continue;
            // Each character acts in the segments its SPD gives.
            QStringList flags;
            // Twelve flags joined with ':' give one string with eleven colons, compared whole with
            // the chart row for the character's SPD.
            for (int segment = 1; segment <= 12; ++segment)
                flags.append(row.segmentFlag(segment));
            // int() truncates, so an SPD text read as 4.5 looks up the chart row for 4.
            const int spd = int(TextFile::numericValue(row.currentText(TrackerRow::Spd)));
            EXPECT_EQ(flags.join(QLatin1Char(':')), speedChartRow(spd)) << row.name().toStdString();
        }
    }
}

} // namespace
