#pragma once

#include <QString>

#include <array>

namespace brevicor {

// The knock-out level of a character by its current STUN, graded by the
// thresholds of the preferences. The knock-out check after a STUN edit and
// the re-grade after a recovery both go through it, so a character keeps
// the level the user's settings give, however the STUN got there. The two
// word the same level differently; only the number after "::" (the
// Character Actions dialog's row) is shared.
class KnockoutBand
{
public:
    // thresholds[n] is the STUN at or below which level n (every phase,
    // every Post 12, every minute, never) begins, as the preference text.
    static KnockoutBand forStun(qint64 stun, const std::array<QString, 4> &thresholds);

    bool knockedOut() const { return level >= 0; }
    bool recoversEveryPhase() const { return level == 0; }

    // The level (0 every phase .. 3 never), -1 when the character is awake.
    int level = -1;
    // The word passed to Phases::KnockedOut; empty when the character is awake.
    QString kindWord;
    // The state cell the knock-out check writes.
    QString checkState() const;
    // The state cell a recovery writes.
    QString recoveryState() const;
};

} // namespace brevicor
