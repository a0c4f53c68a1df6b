// The largest list the Phase Tracker's control panel keeps, loaded into the
// tracker and saved as a combat record. The record holds every character's
// notes twice (starting and current), so it is the largest record a loaded
// list makes: it must be saved and open again whole.

#include "PhaseTestSupport.h"

#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"
#include "phasepage/CombatRecord.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QTemporaryDir>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// A group title every fifty lines, so the tracker also gets its spacers.
constexpr int TitleEvery = 50;

// The rows without their notes.
QList<PanelListRow> panelRows()
{
    QList<PanelListRow> rows;
    for (int i = 0; i < PTListFile().bound().lines; ++i) {
        if (i % TitleEvery == 0) {
            rows.append(PanelListRow(true, {QStringLiteral("Wave %1").arg(i / TitleEvery), GroupTitle::Marker}));
            continue;
        }
        rows.append(PanelListRow(true, {QStringLiteral("Henchman %1").arg(i, 4, 10, QLatin1Char('0')),
                                        QString::number(10 + i % 15), QString::number(2 + i % 11), QStringLiteral("30"),
                                        QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("8")}));
    }
    return rows;
}

// The notes of a long write-up: sentences over several lines, as the panel
// keeps them, cut to the length given.
QString notesOf(int row, qsizetype length)
{
    QString notes;
    while (notes.size() < length)
        notes +=
            QStringLiteral("Row %1 carries a flamethrower and runs when hurt.").arg(row) + PTListFile::EndOfLineMarker;
    notes.truncate(length);
    return notes;
}

// The list file at the bound: its lines as many as the bound allows and the
// notes filling the bytes up to it.
QList<PanelListRow> largestList()
{
    const PTListFile format;
    QList<PanelListRow> rows = panelRows();
    qsizetype bytes = 0;
    for (const QString &line : format.linesFor(rows))
        bytes += line.toUtf8().size() + 1;
    const qsizetype characters = rows.size() - PTListFile().bound().lines / TitleEvery;
    const qsizetype spare = PTListFile().bound().bytes - bytes;
    int seen = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).isHeader())
            continue;
        const qsizetype length = spare / characters + (seen++ < spare % characters ? 1 : 0);
        rows[i].setColumn(PTListFile::Notes, notesOf(i, length));
    }
    return rows;
}

QList<QStringList> cellsOf(const QList<TrackerRow> &rows)
{
    QList<QStringList> cells;
    for (const TrackerRow &row : rows)
        cells.append(row.cells());
    return cells;
}

class LargestListRecord : public PhaseTest
{
};

TEST_F(LargestListRecord, SavedAsACombatRecordItOpensAgainWhole)
{
    QTemporaryDir dir;
    const QString listPath = QDir(dir.path()).filePath(QStringLiteral("Everyone.txt"));
    const PTListFile format;
    ASSERT_TRUE(format.save(listPath, largestList()));
    const QByteArray list = contents(listPath);
    ASSERT_EQ(list.count('\n'), PTListFile().bound().lines);
    ASSERT_EQ(list.size(), PTListFile().bound().bytes);

    // The panel opens the file and loads every row into the empty tracker.
    const auto opened = format.open(listPath);
    ASSERT_TRUE(opened);
    const QList<PanelListRow> panel = ControlListFile::rowsFrom(opened->lines);
    PTLoadList::Panel side;
    side.filePath = listPath;
    side.rows = [&panel] { return panel; };
    ASSERT_TRUE(PTLoadList::run(pt(), side));
    const qsizetype spacers = PTListFile().bound().lines / TitleEvery - 1;
    ASSERT_EQ(pt().Rows.size(), PTListFile().bound().lines + spacers);
    const QList<QStringList> loaded = cellsOf(pt().Rows);

    const QString recordPath = QDir(dir.path()).filePath(QStringLiteral("Combat Sequence.txt"));
    FileKindTable files;
    files.setDefaultNames();
    ScriptedPrompts::installed().choosePath(recordPath);
    ASSERT_TRUE(files.SaveMyStuff(dir.path(), files.SaveFileName(FileKindCombatSave), CombatRecord::write(pt()),
                                  FileKindCombatSave));
    EXPECT_EQ(ScriptedPrompts::installed().messageBoxes(), QStringList());
    const QByteArray record = contents(recordPath);
    RecordProperty("recordLines", int(record.count('\n')));
    RecordProperty("recordBytes", int(record.size()));
    // With room to spare for the play that follows: the phase keys and
    // reminders of a long evening.
    EXPECT_LT(record.size() * 5 / 4, FileKindTable::readerBound(FileKindCombatLoad)->bytes)
        << record.size() << " bytes";
    EXPECT_LT(record.count('\n') * 5 / 4, FileKindTable::readerBound(FileKindCombatLoad)->lines)
        << record.count('\n') << " lines";

    // Opened in a new session, as after the program was closed.
    resetGlobalModule();
    PhaseTest::SetUp();
    const CombatRecord::LoadResult again = CombatRecord::loadFile(pt(), recordPath);
    ASSERT_TRUE(again.loaded()) << again.message.toStdString();
    EXPECT_TRUE(cellsOf(pt().Rows) == loaded) << "the rows came back changed";
}

} // namespace
