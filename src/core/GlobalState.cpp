/*
 * Owns the one process-wide GlobalState and fills parts of it at start-up. instance() holds it in
 * a function-local static made on first use. globalModule hands out a reference to it.
 * resetGlobalModule destroys the state and makes a new one, so references taken before a reset
 * refer to the destroyed object.
 */
#include "core/GlobalState.h"

#include "core/Dice.h"
#include "core/Prompts.h"
#include "core/RandomSource.h"
#include "generators/Inspire.h"
#include "generators/Names.h"
#include "phase/Phases.h"

namespace brevicor {

namespace {

std::unique_ptr<GlobalState> &instance()
{
    static std::unique_ptr<GlobalState> state = std::make_unique<GlobalState>();
    return state;
}

} // namespace

GlobalState::GlobalState()
{
    // Every display colour starts black until preferences set it.
    prefColors.fill(QColor(0, 0, 0));
    prefTextColor.fill(QColor(0, 0, 0));
}

GlobalState::~GlobalState() = default;

QString speedChartRow(int spd)
{
    // Entry 0 is empty so that the index equals the SPD; each other row holds twelve
    // colon-separated flags.
    static const std::array<const char *, 13> rows = {
        "",
        "x:x:x:x:x:x:o:x:x:x:x:x",
        "x:x:x:x:x:o:x:x:x:x:x:o",
        "x:x:x:o:x:x:x:o:x:x:x:o",
        "x:x:o:x:x:o:x:x:o:x:x:o",
        "x:x:o:x:o:x:x:o:x:o:x:o",
        "x:o:x:o:x:o:x:o:x:o:x:o",
        "x:o:x:o:x:o:o:x:o:x:o:o",
        "x:o:o:x:o:o:x:o:o:x:o:o",
        "x:o:o:o:x:o:o:o:x:o:o:o",
        "x:o:o:o:o:o:x:o:o:o:o:o",
        "x:o:o:o:o:o:o:o:o:o:o:o",
        "o:o:o:o:o:o:o:o:o:o:o:o",
    };
    // Guards the array index, so any SPD outside 1..12 gives an empty string.
    if (spd < 1 || spd > 12)
        return {};
    return QString::fromLatin1(rows[spd]);
}

void GlobalState::fillSpeedChart()
{
    for (int spd = 1; spd <= 12; ++spd)
        SpeedChart[spd] = speedChartRow(spd);
}

void GlobalState::createRandomSource()
{
    DieRoll = std::make_unique<RandomSource>();
    Roll = std::make_unique<Dice>();
}

GlobalState &globalModule()
{
    return *instance();
}

GlobalState &resetGlobalModule()
{
    auto &state = instance();
    // The old state is destroyed before the new one is made, so two never exist at once.
    state.reset();
    state = std::make_unique<GlobalState>();
    return *state;
}

} // namespace brevicor
