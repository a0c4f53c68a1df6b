// The longest evening the combat record is made for: fifty characters over a
// hundred turns, every one of them knocked out and carried on from each
// segment in which they would act, each such segment adding a phase key that
// nothing removes. Its record must open again, whole.

#include "PhaseTestSupport.h"

#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "core/TextFile.h"
#include "phasepage/CombatRecord.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

class LongFight : public PhaseTest
{
};

TEST_F(LongFight, AHundredTurnsOfFiftyCharactersOpenAgainWhole)
{
    // Names as long as a table's longest; SPD 12 acts in every segment, and
    // a knock-out recovering every phase writes the longest modifiers.
    QList<TrackerRow> rows;
    for (int i = 1; i <= 50; ++i) {
        TrackerRow row = character(QStringLiteral("Doctor Mayhem's Henchman %1").arg(i, 2, 10, QLatin1Char('0')),
                                   10 + i, 12, QStringLiteral("Knocked Out: Recover Every Phase::10"));
        row.setCell(TrackerRow::Stun, QStringLiteral("-100:-100"));
        row.setCell(TrackerRow::Rec, QStringLiteral("0:0"));
        rows.append(row);
    }
    pt().replaceRows(rows);
    globalModule().PhaseMovement = 1;
    for (int row = 0; row < rows.size(); ++row)
        pt().KnockedOut(row, QStringLiteral("Phase"), 0, 0);
    pt().WhoGoes();
    while (pt().CurrentTurn < 100 || pt().CurrentPhase < 12) {
        pt().NewPhase();
        pt().WhoGoes();
    }
    ASSERT_GE(modifiers().count(), 50 * 12 * 100);

    const QString record = CombatRecord::write(pt());
    const QByteArray bytes = record.toUtf8();
    ASSERT_TRUE(TextFile::withinBound(bytes, *FileKindTable::readerBound(FileKindCombatLoad)))
        << bytes.size() << " bytes, " << bytes.count('\n') << " lines";
    // With room to spare: a longer evening or longer names still fit.
    EXPECT_LT(bytes.count('\n') * 3 / 2, FileKindTable::readerBound(FileKindCombatLoad)->lines);
    EXPECT_LT(bytes.size() * 3 / 2, FileKindTable::readerBound(FileKindCombatLoad)->bytes);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Long Fight.txt"));
    ASSERT_TRUE(TextFile::write(path, record));
    resetGlobalModule();
    PhaseTest::SetUp();
    const CombatRecord::LoadResult loaded = CombatRecord::loadFile(pt(), path);
    ASSERT_TRUE(loaded.loaded()) << loaded.message.toStdString();
    EXPECT_EQ(pt().Rows.size(), 50);
    EXPECT_EQ(CombatRecord::write(pt()), record);
}

} // namespace
