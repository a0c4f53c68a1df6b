#pragma once

#include "core/TextFile.h"

namespace brevicor::PageFileBounds {

// How much of the files the five pages save their readers take in. Set from
// what the pages themselves write, with room to spare, and checked by every
// save before it writes (FileKindTable::SaveMyStuff), so that nothing the
// program saves is refused when it is opened again.

// The Game Manager's notes: the memo, and My List, the dice rolls and the
// idea sheet, which are saved into its folder and read there. One roll of the
// Dice Roller writes at most 100,000 rows, of about 2 MB; the text area shows
// twice that within a second.
inline const TextFile::Bound Note{QStringLiteral("note"), 6 * 1024 * 1024, 150000};

// The combat record. A fight of 50 characters over 100 turns, each knocked
// out or marked as having moved whenever they would act, records about 63,000
// phase keys in 3 to 6 MB (names of 12 to 30 letters). A tracker loaded from
// the largest Phase Tracker list (6,000 lines and 3 MB) holds its notes twice:
// about 6,100 rows and 6.6 MB. Only a list read as Windows-1252 whose notes
// are mostly letters that take two or three bytes in the record's UTF-8 makes
// more (up to 19 MB); a record that large would open in seconds, so its save
// refuses it like that of a longer combat, and nothing is written.
inline const TextFile::Bound CombatRecord{QStringLiteral("combat record"), 10 * 1024 * 1024, 100000};

} // namespace brevicor::PageFileBounds
