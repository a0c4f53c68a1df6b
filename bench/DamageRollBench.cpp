#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "dice/DamageRoll.h"
#include "dice/DicePreset.h"
#include "dice/DiceRollerPage.h"
#include "widgets/ListBox.h"
#include "shell/Main.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

constexpr int DiceCount = 99;
constexpr int RollCount = 99;

// A second, at the 2.4 ms a repaint of the page takes on a development
// machine; the slowest allowed roll takes about 0.45 s there (Release).
constexpr double LargestRollGoal = 400.0;

// The draws alone: what the biggest roll the page's fields allow costs before
// any row is written.
void BM_PlainDraws99x99(benchmark::State &state)
{
    brevicor::globalModule().DieRoll = std::make_unique<brevicor::RandomSource>(1);
    brevicor::Dice dice;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < DiceCount * RollCount; ++i)
            sum += dice.RollOneDie(6);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainDraws99x99)->Unit(benchmark::kMillisecond);

// The same draws written out as explosion levels, killing damage with a hit
// location: about 50,000 rows.
void BM_Explosion99x99(benchmark::State &state)
{
    brevicor::globalModule().DieRoll = std::make_unique<brevicor::RandomSource>(1);
    brevicor::DamageRollSettings s;
    s.dice = QString::number(DiceCount);
    s.rolls = QString::number(RollCount);
    s.killing = true;
    s.each = true;
    s.direction = brevicor::EachDirection::Explosion;
    s.hitLocations = true;
    qsizetype rows = 0;
    for (auto _ : state) {
        const brevicor::DamageRollResult result = brevicor::DamageRoll::roll(s);
        rows = result.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_Explosion99x99)->Unit(benchmark::kMillisecond);

// A roll of the largest settings the row limit lets through, rolled on the
// page and shown: the draws, the rows, the list filled (in place of the roll
// before) and the window repainted. A preset loads it, so the counts are
// beyond what the page's fields take.
void rollOnThePage(benchmark::State &state, const brevicor::DamageRollSettings &s)
{
    brevicor::globalModule().DieRoll = std::make_unique<brevicor::RandomSource>(1);
    Main &main = shownMain();
    main.setPage(Main::PageDiceRoller);
    QCoreApplication::processEvents();
    if (brevicor::DamageRoll::rowsAtMost(s) > brevicor::DamageRoll::MaxRows) {
        state.SkipWithError("the roll is beyond the row limit");
        return;
    }
    DiceRollerPage *page = main.diceRollerPage();
    page->loadPreset(brevicor::DicePreset::cells(QStringLiteral("Largest"), s, brevicor::QuickRollSettings()));
    const ListBox *output = main.findChild<ListBox *>(QStringLiteral("DiceRollOutput"));
    for (auto _ : state) {
        page->DiceRoller();
        main.repaint();
    }
    state.counters["rows"] = double(output ? output->rowCount() : 0);
    state.counters["rolls"] = double(s.rollCount());
    nothingAsked(state);
}

// The most dice, killing with the half die, every die shown, in as many
// rolls as the row limit lets through.
brevicor::DamageRollSettings largestRoll(brevicor::EachDirection direction)
{
    brevicor::DamageRollSettings s;
    s.dice = QString::number(brevicor::DamageRoll::MaxCount);
    s.killing = true;
    s.halfDie = true;
    s.each = true;
    s.direction = direction;
    int rolls = 1;
    for (; rolls < brevicor::DamageRoll::MaxCount; ++rolls) {
        s.rolls = QString::number(rolls + 1);
        if (brevicor::DamageRoll::rowsAtMost(s) > brevicor::DamageRoll::MaxRows)
            break;
    }
    s.rolls = QString::number(rolls);
    return s;
}

// Every die in five rows of an explosion: 999 dice in 19 rolls, about
// 95,000 rows.
void BM_LargestExplosionRollOnThePage(benchmark::State &state)
{
    rollOnThePage(state, largestRoll(brevicor::EachDirection::Explosion));
}
BENCHMARK(BM_LargestExplosionRollOnThePage)->Unit(benchmark::kMillisecond);

// Ten dice to a row, sorted, with labels and roll headers: 999 dice in 943
// rolls, about 100,000 rows holding nearly a million dice. The slowest roll
// the limit allows.
void BM_LargestDiceOnlyRollOnThePage(benchmark::State &state)
{
    rollOnThePage(state, largestRoll(brevicor::EachDirection::DiceOnly));
}
BENCHMARK(BM_LargestDiceOnlyRollOnThePage)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    registerMainRepaint(Main::PageDiceRoller);
    compare("BM_Explosion99x99", "BM_PlainDraws99x99");
    compare("BM_Explosion99x99", repaintName(Main::PageDiceRoller), 1.0);
    compare("BM_LargestExplosionRollOnThePage", repaintName(Main::PageDiceRoller), LargestRollGoal);
    compare("BM_LargestDiceOnlyRollOnThePage", repaintName(Main::PageDiceRoller), LargestRollGoal);
    return true;
}();

} // namespace
