#pragma once

namespace brevicor {

// What the Preferences window's Save asks of the parts of the program that
// follow the preferences.

// Re-grades the knock-out state of every character on the Phase Tracker
// against the (new) thresholds, row by row from the top. Does nothing when
// there is no engine or no character. The segment list is not refreshed:
// the caller repaints it.
void reGradeKnockOutsAfterPreferences();

} // namespace brevicor
