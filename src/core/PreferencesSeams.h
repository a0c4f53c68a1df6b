#pragma once

namespace brevicor {

// What the Preferences window's Save asks of parts of the program that are
// built elsewhere. Each does nothing until its part is there.

// Re-grades the knock-out state of every character on the Phase Tracker
// against the (new) thresholds, row by row from the top. Does nothing when
// there is no main window or no character.
void reGradeKnockOutsAfterPreferences();

} // namespace brevicor
