/*
 * Dice draws every roll from the DieRoll source held by the global module, so all instances share
 * one random sequence. Rolling before that source exists throws NilObjectError.
 */
#include "core/Dice.h"

#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/RandomSource.h"

namespace brevicor {

RandomSource &Dice::source()
{
    auto &random = globalModule().DieRoll;
    if (!random)
        throw NilObjectError("DieRoll has not been created");
    return *random;
}

int Dice::RollOneDie(int n)
{
    if (n < 1)
        return 0;
    return source().below(n) + 1;
}

int Dice::Rolld6(int count)
{
    DiceTotal = 0;
    for (int i = 1; i <= count; ++i)
        DiceTotal += source().inRange(1, 6);
    return DiceTotal;
}

} // namespace brevicor
