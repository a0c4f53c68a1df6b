/*
 * Builds the fixed draws and the expected output rows for three complete rolls, so the rule tests
 * and the page tests check the same cases. Each Draws function lists values in the order the roll
 * takes them. The matching rows function gives what the output list must show for those values,
 * built through rows.
 */
#include "DiceExamples.h"

namespace brevicor::test::examples {

Draws normalDamageDraws()
{
    // The multiplier die (unused by normal damage), then each roll's dice and half die.
    return Draws().die(4).dice({4, 6, 1}).die(5).dice({2, 2, 3}).die(6);
}

QList<DiceOutputRow> normalDamageRows()
{
    // Stun is the three dice plus the half die's value: 4 + 6 + 1 + 3 = 14 for the first roll,
    // then 2 + 2 + 3 + 3 = 10 for the second.
    return rows({
        {"Dice Roller Settings", "bc"},
        {"3 1/2d6 Rolled", "c"},
        {""},
        {"----- Roll #1 -----", "bc"},
        {"Stun: 14"},
        {"Body: 3"},
        {"Half Die: 5 (Value:3)"},
        {""},
        {"----- Roll #2 -----", "bc"},
        {"Stun: 10"},
        {"Body: 4"},
        {"Half Die: 6 (Value:3)"},
        {""},
    });
}

Draws killingExplosionDraws()
{
    // Multiplier die 2 (replaced by the location), 3d6 = 10 (Chest), then the damage dice.
    return Draws().die(2).sum({4, 4, 2}).dice({5, 3});
}

QList<DiceOutputRow> killingExplosionRows()
{
    // The numbers fit together this way: Center Body 9 is 5 + 3 + 1, one level out leaves 3 + 1 =
    // 4, and each Stun is three times its Body under the x3 multiplier.
    return rows({
        {"Dice Roller Settings", "bc"},
        {"2d6+1 Rolled", "c"},
        {"Explosion", "c"},
        {"Killing Dice", "c"},
        {"1d6-1 Stun Multiplier Die", "c"},
        {" with x3 Rolled", "c"},
        {"Hit: Chest", "c"},
        {"(Stun Multiplier Modified)", "c"},
        {""},
        {"Roll 1:", "b"},
        {"Each Die", "bc"},
        {"Center", "bc"},
        {"Die:5", "c"},
        {"Body: 9", "c"},
        {"Stun: 27 (x3)", "c"},
        {""},
        {"1 Level Out", "bc"},
        {"Die:3", "c"},
        {"Body: 4", "c"},
        {"Stun: 12 (x3)", "c"},
        {""},
        {""},
    });
}

Draws quickRollDraws()
{
    return Draws().sum({4, 4, 2});
}

QList<DiceOutputRow> quickRollCombatRows()
{
    // The target comes out as 11 + OCV 8 - roll 10 = 9; the page test with a roll of 6 gives 13
    // the same way.
    return rows({
        {"Quick Roll Results", "bc"},
        {""},
        {"Attacker's OCV: 8"},
        {"Rolling 3d6: 10"},
        {""},
        {"Hitting DCV: 9 or less", "b"},
    });
}

} // namespace brevicor::test::examples
