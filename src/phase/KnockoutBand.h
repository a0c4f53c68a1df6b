#pragma once

#include <QString>

#include <array>

namespace brevicor {

// The knock-out level of a character by its current STUN, in the two
// gradings the tracker has: the fixed bands by which a recovery re-grades a
// knocked-out character, and the thresholds of the preferences that the
// knock-out check uses. With the thresholds at their defaults both give the
// same level; each writes its own wording of it.
class KnockoutBand
{
public:
    static KnockoutBand forStun(qint64 stun);
    // thresholds[n] is the STUN at or below which level n (every phase,
    // every Post 12, every minute, never) begins, as the preference text.
    static KnockoutBand forStunByThresholds(qint64 stun, const std::array<QString, 4> &thresholds);

    bool knockedOut() const { return !kindWord.isEmpty(); }

    // The word passed to Phases::KnockedOut; empty when the character is awake.
    QString kindWord;
    // The state cell the recovery writes.
    QString stateText;
};

} // namespace brevicor
