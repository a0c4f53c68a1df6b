#pragma once

namespace brevicor {

class RandomSource;

// Every die of the program: all instances draw from the shared DieRoll, so
// the whole program walks one random sequence.
class Dice
{
public:
    Dice() = default;

    // One draw from 1 to n. With n below 1 there is no face to show: 0, and
    // nothing is drawn.
    int RollOneDie(int n);

    // The sum of count six-sided dice, one draw each, also left in DiceTotal.
    // A count below 1 rolls nothing and gives 0.
    int Rolld6(int count);

    int DiceTotal = 0;

private:
    static RandomSource &source();
};

} // namespace brevicor
