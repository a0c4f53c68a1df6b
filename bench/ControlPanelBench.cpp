// Opening a Phase Tracker control-panel list of 1,000 rows: the file read and
// checked, the panel built and shown with every row in its list; against
// the same panel opened on a new, empty list. Combining copies of a list at
// the reader's bound: with a few hundred changes on each side; of one name,
// one reversed; of identical rows, one edited on each side; with 100 random
// changes on each side; of rows in identical pairs, the second of each
// edited or deleted on one side; of rows of few contents, with many changes
// on each side, or a third of them deleted on each side; against writing
// the lines of one.
#include "core/FileKindTable.h"
#include "core/TextFile.h"
#include "panels/ListMerge.h"
#include "panels/PTControlPanel.h"
#include "panels/PTListFile.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"
#include "support/Roster.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

constexpr int ListSize = 1000;

QString listPath()
{
    static const QString path = [] {
        const QString file = QDir(benchDataFolder()).filePath(QStringLiteral("Control Panel/Phase Tracker/Big List"));
        PTListFile().save(file, roster(ListSize));
        return file;
    }();
    return path;
}

void showAndClose(const QStringList &lines, const QString &path)
{
    PTControlPanel::showWindow(lines, path);
    QCoreApplication::processEvents();
    delete PTControlPanel::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenEmptyControlPanel(benchmark::State &state)
{
    shownMain();
    const QString path = QDir(benchDataFolder()).filePath(QStringLiteral("Control Panel/Phase Tracker/New List"));
    for (auto _ : state)
        showAndClose({}, path);
    nothingAsked(state);
}
BENCHMARK(BM_OpenEmptyControlPanel)->Unit(benchmark::kMillisecond);

void BM_OpenControlPanel1000(benchmark::State &state)
{
    shownMain();
    const QString path = listPath();
    for (auto _ : state) {
        const auto lines = PTListFile().openLines(path);
        if (!lines || lines->size() != ListSize) {
            state.SkipWithError("the list did not read");
            break;
        }
        showAndClose(*lines, path);
    }
    nothingAsked(state);
}
BENCHMARK(BM_OpenControlPanel1000)->Unit(benchmark::kMillisecond);

// The three copies of a list at the reader's bound that a window combines:
// the rows it last read, its own and the file's, each with a few hundred
// edits, deletions and additions of its own side.
struct ThreeCopies
{
    QList<PanelListRow> base, own, file;
    // Where each row of own came from, as the window knows it.
    QList<int> ownBase;
};

const ThreeCopies &copiesAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        three.base = roster(int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines));
        const auto changed = [&three](int editEvery, int deleteEvery, const QString &added) {
            QList<PanelListRow> rows;
            for (int row = 0; row < three.base.size(); ++row) {
                if (row % deleteEvery == 1)
                    continue;
                PanelListRow kept = three.base.at(row);
                if (row % editEvery == 2)
                    kept.setColumn(4, QStringLiteral("99"));
                rows.append(kept);
                if (row % 60 == 3)
                    rows.append(PanelListRow(true, {added.arg(row), QStringLiteral("20"), QStringLiteral("5")}));
            }
            return rows;
        };
        three.own = changed(20, 50, QStringLiteral("Added here %1"));
        three.file = changed(30, 70, QStringLiteral("Added there %1"));
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void combineCopies(benchmark::State &state, const ThreeCopies &copies)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        const ListMerge::Combined combined =
            ListMerge::combine(copies.base, copies.own, copies.ownBase, copies.file);
        rows = combined.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_CombineListsAtTheBound(benchmark::State &state)
{
    combineCopies(state, copiesAtTheBound());
}
BENCHMARK(BM_CombineListsAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound whose rows all bear one name, each apart by
// its fields: the window's copy as read, the file's reversed since.
const ThreeCopies &oneNameAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        const int rows = int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines);
        for (int row = 0; row < rows; ++row)
            three.base.append(PanelListRow(true, {QStringLiteral("Thug"), QString::number(8 + row % 23),
                                                  QString::number(2 + row % 7), QStringLiteral("30"),
                                                  QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("6"),
                                                  QStringLiteral("Mook %1").arg(row)}));
        three.own = three.base;
        three.file = QList<PanelListRow>(three.base.crbegin(), three.base.crend());
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void BM_CombineOneNameReversedAtTheBound(benchmark::State &state)
{
    combineCopies(state, oneNameAtTheBound());
}
BENCHMARK(BM_CombineOneNameReversedAtTheBound)->Unit(benchmark::kMillisecond);

// Rows at the reader's bound of one name and alike in every field: the
// window's copy with one row edited, the file's with another.
const ThreeCopies &identicalRowsAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        const int rows = int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines);
        const PanelListRow thug(true, {QStringLiteral("Thug"), QStringLiteral("14"), QStringLiteral("4"),
                                       QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("12"),
                                       QStringLiteral("6"), QString()});
        three.base = QList<PanelListRow>(rows, thug);
        three.own = three.base;
        three.own[rows / 3].setColumn(4, QStringLiteral("44"));
        three.file = three.base;
        three.file[2 * rows / 3].setColumn(6, QStringLiteral("77"));
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void BM_CombineIdenticalRowsAtTheBound(benchmark::State &state)
{
    combineCopies(state, identicalRowsAtTheBound());
}
BENCHMARK(BM_CombineIdenticalRowsAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound, each row its own, and each side with 100
// edits, insertions and deletions at random places.
const ThreeCopies &randomChangesAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        three.base = roster(int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines));
        std::mt19937 random(6000);
        const auto changed = [&](const QString &added) {
            QList<PanelListRow> rows = three.base;
            for (int change = 0; change < 100; ++change) {
                const int at = int(random() % unsigned(rows.size()));
                switch (random() % 3) {
                case 0: rows[at].setColumn(4, QString::number(change)); break;
                case 1:
                    rows.insert(at, PanelListRow(true, {added.arg(change), QStringLiteral("20"), QStringLiteral("5")}));
                    break;
                default: rows.removeAt(at); break;
                }
            }
            return rows;
        };
        three.own = changed(QStringLiteral("Added here %1"));
        three.file = changed(QStringLiteral("Added there %1"));
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void BM_CombineRandomChangesAtTheBound(benchmark::State &state)
{
    combineCopies(state, randomChangesAtTheBound());
}
BENCHMARK(BM_CombineRandomChangesAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound of rows in pairs, the two of a pair alike
// in every field: the window's copy with the second of each pair hurt
// (its STUN edited), the file's as read.
const ThreeCopies &pairsAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        const QList<PanelListRow> kinds =
            roster(int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines) / 2);
        for (const PanelListRow &kind : kinds) {
            three.base.append(kind);
            three.base.append(kind);
            three.own.append(kind);
            three.own.append(kind);
            if (!kind.isHeader())
                three.own.last().setColumn(4, QStringLiteral("1"));
        }
        three.file = three.base;
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void BM_CombinePairsAtTheBound(benchmark::State &state)
{
    combineCopies(state, pairsAtTheBound());
}
BENCHMARK(BM_CombinePairsAtTheBound)->Unit(benchmark::kMillisecond);

// The same, the window's copy holding one row of each pair.
const ThreeCopies &halvedPairsAtTheBound()
{
    static const ThreeCopies copies = [] {
        ThreeCopies three;
        three.base = pairsAtTheBound().base;
        for (int row = 0; row < three.base.size(); row += 2)
            three.own.append(three.base.at(row));
        three.file = three.base;
        three.ownBase = ListMerge::read(three.base, three.own);
        return three;
    }();
    return copies;
}

void BM_CombineHalvedPairsAtTheBound(benchmark::State &state)
{
    combineCopies(state, halvedPairsAtTheBound());
}
BENCHMARK(BM_CombineHalvedPairsAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound of rows of one name with only a few
// contents, each row alike many others, the contents in turn. Shuffled:
// the window's copy and the file's each in an order of their own (the
// window knowing where each of its rows came from). Edited: each side
// edits a hundred rows of its own in place.
ThreeCopies alternating(int contents, bool shuffled)
{
    ThreeCopies three;
    const int rows = int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines);
    for (int row = 0; row < rows; ++row)
        three.base.append(PanelListRow(row % 3 != 2, {QStringLiteral("Thug"), QString::number(10 + row % contents),
                                                      QStringLiteral("4"), QStringLiteral("30")}));
    std::mt19937 random(contents);
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    if (shuffled) {
        std::shuffle(order.begin(), order.end(), random);
        for (const int row : std::as_const(order))
            three.own.append(three.base.at(row));
        three.ownBase = order;
        std::shuffle(order.begin(), order.end(), random);
        for (const int row : std::as_const(order))
            three.file.append(three.base.at(row));
        return three;
    }
    three.own = three.base;
    three.file = three.base;
    three.ownBase = order;
    std::shuffle(order.begin(), order.end(), random);
    for (int edit = 0; edit < 200; ++edit) {
        QList<PanelListRow> &side = edit % 2 == 0 ? three.own : three.file;
        side[order.at(edit)].setColumn(3, QString::number(20 + edit % 3));
    }
    return three;
}

void BM_CombineTwoContentsShuffledAtTheBound(benchmark::State &state)
{
    static const ThreeCopies copies = alternating(2, true);
    combineCopies(state, copies);
}
BENCHMARK(BM_CombineTwoContentsShuffledAtTheBound)->Unit(benchmark::kMillisecond);

void BM_CombineThreeContentsShuffledAtTheBound(benchmark::State &state)
{
    static const ThreeCopies copies = alternating(3, true);
    combineCopies(state, copies);
}
BENCHMARK(BM_CombineThreeContentsShuffledAtTheBound)->Unit(benchmark::kMillisecond);

void BM_CombineTwoContentsEditedAtTheBound(benchmark::State &state)
{
    static const ThreeCopies copies = alternating(2, false);
    combineCopies(state, copies);
}
BENCHMARK(BM_CombineTwoContentsEditedAtTheBound)->Unit(benchmark::kMillisecond);

void BM_CombineThreeContentsEditedAtTheBound(benchmark::State &state)
{
    static const ThreeCopies copies = alternating(3, false);
    combineCopies(state, copies);
}
BENCHMARK(BM_CombineThreeContentsEditedAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound of rows of two names with three DEX values
// and their include ticks, so that most rows are alike many others; each
// side makes 300 changes at random (an edit, a tick, a move, a row added or
// deleted), this side knowing where its rows came from.
const ThreeCopies &manyChangesAmongFewContentsAtTheBound()
{
    static const ThreeCopies copies = [] {
        std::mt19937 random(75);
        const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
        const auto someRow = [&] {
            return PanelListRow(draw(2) == 0, {draw(3) == 0 ? QStringLiteral("Ajax") : QStringLiteral("Thug"),
                                               QString::number(1 + draw(3)), QStringLiteral("5")});
        };
        ThreeCopies three;
        for (int row = int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines) - 300; row > 0; --row)
            three.base.append(someRow());
        const auto changed = [&](QList<int> &origins) {
            QList<PanelListRow> rows = three.base;
            origins.resize(rows.size());
            std::iota(origins.begin(), origins.end(), 0);
            for (int change = 0; change < 300; ++change) {
                const int at = draw(int(rows.size()));
                switch (draw(5)) {
                case 0: rows[at].setColumn(2, QString::number(1 + draw(3))); break;
                case 1: rows[at].checked = !rows.at(at).checked; break;
                case 2: {
                    const int to = draw(int(rows.size()));
                    rows.move(at, to);
                    origins.move(at, to);
                    break;
                }
                case 3:
                    rows.insert(at, someRow());
                    origins.insert(at, -1);
                    break;
                default:
                    rows.removeAt(at);
                    origins.removeAt(at);
                    break;
                }
            }
            return rows;
        };
        QList<int> fileOrigins;
        three.own = changed(three.ownBase);
        three.file = changed(fileOrigins);
        return three;
    }();
    return copies;
}

void BM_CombineManyChangesAmongFewContentsAtTheBound(benchmark::State &state)
{
    combineCopies(state, manyChangesAmongFewContentsAtTheBound());
}
BENCHMARK(BM_CombineManyChangesAmongFewContentsAtTheBound)->Unit(benchmark::kMillisecond);

// A list at the reader's bound of rows of two names with three DEX values,
// so that most rows are alike many others; each side deletes a third of
// the rows at random, this side knowing which, and the other side also
// edits a few. Which of the rows alike the other side deleted is to be read
// as one this side deleted too wherever it can be.
void BM_CombineManyDeletionsAmongFewContentsAtTheBound(benchmark::State &state)
{
    static const ThreeCopies copies = [] {
        std::mt19937 random(78);
        const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
        ThreeCopies three;
        for (int row = int(FileKindTable::readerBound(FileKindPhaseTrackerControl)->lines); row > 0; --row)
            three.base.append(PanelListRow(true, {draw(3) == 0 ? QStringLiteral("Ajax") : QStringLiteral("Thug"),
                                                  QString::number(1 + draw(3)), QStringLiteral("5")}));
        for (int row = 0; row < three.base.size(); ++row) {
            if (draw(3) != 0) {
                three.own.append(three.base.at(row));
                three.ownBase.append(row);
            }
            if (draw(3) != 0) {
                PanelListRow kept = three.base.at(row);
                if (draw(50) == 0)
                    kept.setColumn(2, QString::number(1 + draw(3)));
                three.file.append(kept);
            }
        }
        return three;
    }();
    combineCopies(state, copies);
}
BENCHMARK(BM_CombineManyDeletionsAmongFewContentsAtTheBound)->Unit(benchmark::kMillisecond);

void BM_ListLinesAtTheBound(benchmark::State &state)
{
    const ThreeCopies &copies = copiesAtTheBound();
    const PTListFile format;
    for (auto _ : state)
        benchmark::DoNotOptimize(format.linesFor(copies.own));
}
BENCHMARK(BM_ListLinesAtTheBound)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    compare("BM_OpenControlPanel1000", "BM_OpenEmptyControlPanel");
    compare("BM_CombineListsAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineOneNameReversedAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineIdenticalRowsAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineRandomChangesAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombinePairsAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineHalvedPairsAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineTwoContentsShuffledAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineThreeContentsShuffledAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineTwoContentsEditedAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineThreeContentsEditedAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineManyChangesAmongFewContentsAtTheBound", "BM_ListLinesAtTheBound");
    compare("BM_CombineManyDeletionsAmongFewContentsAtTheBound", "BM_ListLinesAtTheBound");
    return true;
}();

} // namespace
