#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "dice/DamageRoll.h"
#include "shell/Main.h"
#include "support/MainWindowBench.h"
#include "support/Ratios.h"

#include <benchmark/benchmark.h>

using namespace brevicor;
using namespace brevicor::bench;

namespace {

constexpr int DiceCount = 99;
constexpr int RollCount = 99;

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

const bool registered = [] {
    registerMainRepaint(Main::PageDiceRoller);
    compare("BM_Explosion99x99", "BM_PlainDraws99x99");
    compare("BM_Explosion99x99", repaintName(Main::PageDiceRoller), 1.0);
    return true;
}();

} // namespace
