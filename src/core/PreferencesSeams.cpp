#include "core/PreferencesSeams.h"

namespace brevicor {

// The Phase Tracker page supplies the knock-out check.
void reGradeKnockOutsAfterPreferences() {}

} // namespace brevicor
