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
    enum Cell {
        Name = 0,
        Dice = 1, // "Header" on a group title
        Rolls = 2,
        PlusMinus = 3,
        StunMultiplier = 4,
        HalfDie = 5, // this and the six below: "true" / "false"
        Killing = 6,
        ShowStunTotal = 7,
        ShowBody = 8,
        ShowEach = 9,
        ShowLabel = 10,
        ShowHeader = 11,
        ExplosionDirection = 12, // "0" Explosion, "1" Dice Only
        HeaderSize = 13,         // "0" Large, "1" Small
        QuickRollKind = 14,      // "0" Attack Power, "1" Skill Roll
        QuickRollValue = 15,     // base OCV or the skill roll's value
    };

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
    // The same for any row, header and spacer rows included: the Dice Roller
    // control panel's editor shows the values of whatever row it loads.
    static void read(const QStringList &cells, DamageRollSettings &damage, QuickRollSettings &quick);

    // The cells a preset is stored as: the name, the four number texts as
    // they stand, "true" or "false" for the options, "0" or "1" for the
    // three choices and the quick-roll value. load() reads them back.
    static QStringList cells(const QString &name, const DamageRollSettings &damage, const QuickRollSettings &quick);
};

} // namespace brevicor
