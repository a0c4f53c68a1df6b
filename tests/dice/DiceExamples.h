#pragma once

#include "DiceTestSupport.h"

// The complete rolls the rule tests and the page tests both reproduce: the
// draws each one takes and the rows it writes.
namespace brevicor::test::examples {

// Three dice and the half die over two rolls, normal damage.
Draws normalDamageDraws();
QList<DiceOutputRow> normalDamageRows();

// Two killing dice plus one, a random hit location (Chest), every die as an
// explosion, small headers.
Draws killingExplosionDraws();
QList<DiceOutputRow> killingExplosionRows();

// A combat quick roll of 4, 4 and 2 against the attacker's OCV 8.
Draws quickRollDraws();
QList<DiceOutputRow> quickRollCombatRows();

} // namespace brevicor::test::examples
