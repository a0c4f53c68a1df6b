/*
 * Reads the four caption texts as ints through wholeNumber, so each getter truncates toward zero
 * and clamps to int's range.
 */
#include "dice/DamageRollSettings.h"

#include "core/WholeNumber.h"

namespace brevicor {

int DamageRollSettings::diceCount() const
{
    return wholeNumber(dice);
}

int DamageRollSettings::rollCount() const
{
    return wholeNumber(rolls);
}

int DamageRollSettings::addsValue() const
{
    return wholeNumber(adds);
}

int DamageRollSettings::stunModifierValue() const
{
    return wholeNumber(stunModifier);
}

} // namespace brevicor
