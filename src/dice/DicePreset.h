#pragma once

#include "dice/DamageRollSettings.h"
#include "dice/QuickRoll.h"

#include <QStringList>

namespace brevicor {

// A quick-roll preset row, as the preset lists of the Dice Roller page, the
// Mini Dice window and the Dice Roller control panel hold it: 16 text cells.
//
//   0 name (a header row's title)   1 dice ("Header" in a header row)
//   2 rolls   3 plus/minus   4 STUN multiplier modifier
//   5 Half Die   6 Killing   7 Stun/Dice Total   8 Body   9 Each
//   10 Labels   11 Header   ("True" in any letter case is on, else off)
//   12 0 Explosion / 1 Dice Only   13 0 Large / 1 Small
//   14 0 Combat / 1 Skill/Activation   15 quick-roll value
class DicePreset
{
public:
    static constexpr int CellCount = 16;

    // "Header" anywhere in cell 1, letter case ignored.
    static bool isHeaderRow(const QStringList &cells);
    // A header row or a spacer (empty name) loads nothing.
    static bool isPreset(const QStringList &cells);

    // Loads a preset into the settings the page shows. The number cells are
    // copied as text, unchecked. Sort, the hit locations and the settings
    // block are not part of a preset and stay as they were; so does a choice
    // whose cell (12 to 14) reads a number other than 0 or 1. A missing cell
    // reads as empty. False, with nothing changed, for a header or spacer row.
    static bool load(const QStringList &cells, DamageRollSettings &damage, QuickRollSettings &quick);
};

} // namespace brevicor
