#pragma once

#include <QString>

namespace brevicor {

// The fixed STUN bands by which a recovery re-grades a knocked-out
// character. They do not follow the knock-out thresholds of the preferences;
// with those at their defaults both give the same level.
class KnockoutBand
{
public:
    static KnockoutBand forStun(qint64 stun);

    bool knockedOut() const { return !kindWord.isEmpty(); }

    // The word passed to Phases::KnockedOut; empty when the character is awake.
    QString kindWord;
    // The state cell the recovery writes.
    QString stateText;
};

} // namespace brevicor
