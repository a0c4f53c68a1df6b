/*
 * Times Rolld6 for 3, 12 and 60 dice, after a RandomSource made from 1 is installed as the global
 * die roller.
 */
#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"

#include <benchmark/benchmark.h>

static void BM_Rolld6(benchmark::State &state)
{
    brevicor::globalModule().DieRoll = std::make_unique<brevicor::RandomSource>(1);
    brevicor::Dice dice;
    for (auto _ : state)
        benchmark::DoNotOptimize(dice.Rolld6(int(state.range(0))));
}
BENCHMARK(BM_Rolld6)->Arg(3)->Arg(12)->Arg(60);
