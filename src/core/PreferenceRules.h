#pragma once

#include "core/KeyCode.h"

#include <QString>

namespace brevicor::PreferenceRules {

// The key filter of the knock-out threshold fields: true when a key with
// that code must not reach the field. A sign is let through only at the
// start of the text (selectionStart 0); the filter does not look at the
// text the key would make.
bool thresholdKeyRefused(int code, int selectionStart);

// What of a pasted (or dropped) text may go into a threshold field at
// selectionStart: each character in turn passes the key filter as if typed,
// so a sign survives only as the field's first character. Line ends and
// tabs, which would not type into a one-line field, are dropped too.
QString thresholdPasteFiltered(const QString &text, int selectionStart);

// The text an emptied threshold field of that knock-out level gets back:
// "0", "-11", "-21", "-31"; empty outside 0..3.
QString restoredThreshold(int level);

// The double-click interval a calibration measures: the ticks between the
// two clicks, at most MaxDoubleClickSpeed; a clock that went backwards
// measures 0.
inline constexpr int MaxDoubleClickSpeed = 30;
int calibratedDoubleClickSpeed(qint64 elapsedTicks);

// Whether a folder path can go into the preferences file, whose fields are
// joined by "||" on one line: a path holding "||" or a line break, or
// beginning or ending with "|", cannot.
bool storableDataPath(const QString &path);
// The data folder a preferences path text names (relative to the program's
// folder unless absolute) is there.
bool dataFolderPresent(const QString &pathText);

// Messages of the Preferences window; %1 is a folder path.
extern const QString DataPathRefusedMessage;
extern const QString DataFolderMissingMessage;

} // namespace brevicor::PreferenceRules
