#include "phasepage/ReminderPick.h"

#include <algorithm>

namespace brevicor {

void ReminderPick::start(int currentSegment, int currentTurn)
{
    earliestSegment = currentSegment + 1;
    earliestTurn = currentTurn;
    if (earliestSegment > 12) {
        earliestSegment = 1;
        earliestTurn = currentTurn + 1;
    }
    segment = earliestSegment;
    turn = earliestTurn;
}

void ReminderPick::segmentUp()
{
    ++segment;
    if (turn == earliestTurn && segment <= earliestSegment) {
        segment = earliestSegment;
    } else if (segment > 12) {
        segment = 1;
        ++turn;
    }
}

void ReminderPick::segmentDown()
{
    --segment;
    if (turn == earliestTurn && segment <= earliestSegment) {
        segment = earliestSegment;
    } else if (segment < 1) {
        segment = 12;
        --turn;
    }
}

void ReminderPick::turnUp()
{
    // An Up arrow that lowered the number (from a turn the segment arrows
    // carried past the limit) would surprise; it only stops there.
    turn = std::max(turn, std::min(turn + 1, HighestTurnByArrow));
}

void ReminderPick::turnDown()
{
    --turn;
    if (turn <= earliestTurn) {
        turn = earliestTurn;
        if (segment < earliestSegment)
            segment = earliestSegment;
    }
}

} // namespace brevicor
