#pragma once

namespace brevicor {

// The segment and turn picked for a one-off ("Other...") timed reminder, and
// the earliest pick allowed: the segment after the one the clock shows. The
// arrows never take a pick before the earliest one; the segment carries into
// the turn.
class ReminderPick
{
public:
    static constexpr int HighestTurnByArrow = 99;

    // The pickers' designed values, before "Other..." is first chosen.
    int segment = 12;
    int turn = 1;
    // Earliest pick; 0 until start() has run.
    int earliestSegment = 0;
    int earliestTurn = 0;

    // Earliest pick and the pick itself: the segment after (segment, turn).
    void start(int currentSegment, int currentTurn);

    void segmentUp();
    void segmentDown();
    // Up stops at turn 99; a turn the segment carried past it stays.
    void turnUp();
    void turnDown();
};

} // namespace brevicor
