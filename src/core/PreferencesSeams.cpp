/*
 * Runs the Phase Tracker engine's knock-out check when an engine exists; otherwise it does
 * nothing.
 */
#include "core/PreferencesSeams.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"

namespace brevicor {

void reGradeKnockOutsAfterPreferences()
{
    if (Phases *engine = globalModule().PT.get())
        engine->checkKnockOuts();
}

} // namespace brevicor
