#pragma once

namespace brevicor {

// One segment of one turn of the combat clock.
struct SegmentTime
{
    int segment = 12;
    int turn = 0;

    // The segment after this one: the next in the same turn, or segment 1 of
    // the next turn after segment 12.
    SegmentTime following() const
    {
        if (segment >= 12)
            return {1, turn + 1};
        return {segment + 1, turn};
    }

    // Callers pass "the segment after the current one" as segment 13, which
    // is segment 1 of the next turn.
    SegmentTime normalized() const
    {
        if (segment > 12)
            return {1, turn + 1};
        if (segment < 1)
            return {1, turn};
        return *this;
    }

    friend bool operator==(const SegmentTime &, const SegmentTime &) = default;
};

} // namespace brevicor
