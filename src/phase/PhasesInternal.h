#pragma once

// What the sources of the Phases engine share among themselves; nothing
// outside src/phase includes this.

#include "core/CIDictionary.h"

#include <QString>

namespace brevicor::phasesinternal {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

// The shared PHASEMODIFIERS and TIMEDREMINDERS; NilObjectError when the one
// asked for has not been created.
CIDictionary<QString> &modifiers();
CIDictionary<QString> &reminders();

inline QString number(int value)
{
    return QString::number(value);
}

} // namespace brevicor::phasesinternal
