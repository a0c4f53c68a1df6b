#pragma once

namespace brevicor {

// The phase tracker engine: the current segment and turn of the combat.
class Phases
{
public:
    Phases() = default;

    int CurrentPhase = 12;
    int CurrentTurn = 0;
};

} // namespace brevicor
