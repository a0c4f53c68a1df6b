#pragma once

#include "dice/DicePreset.h"
#include "panels/ControlListFile.h"

namespace brevicor {

// The Dice Roller control panel's list file: a quick-roll preset (or group
// title) a line, 17 fields.
class DiceListFile : public ControlListFile
{
public:
    // The panel list's columns; field k of a line is column k - 1. Column
    // c + 1 holds cell c of a quick-roll preset (DicePreset).
    enum Column {
        Include = 0,
        Name = DicePreset::Name + 1,
        Dice = DicePreset::Dice + 1,
        Rolls = DicePreset::Rolls + 1,
        PlusMinus = DicePreset::PlusMinus + 1,
        StunMultiplier = DicePreset::StunMultiplier + 1,
        HalfDie = DicePreset::HalfDie + 1,
        Killing = DicePreset::Killing + 1,
        ShowStunTotal = DicePreset::ShowStunTotal + 1,
        ShowBody = DicePreset::ShowBody + 1,
        ShowEach = DicePreset::ShowEach + 1,
        ShowLabel = DicePreset::ShowLabel + 1,
        ShowHeader = DicePreset::ShowHeader + 1,
        ExplosionDirection = DicePreset::ExplosionDirection + 1,
        HeaderSize = DicePreset::HeaderSize + 1,
        QuickRollKind = DicePreset::QuickRollKind + 1,
        QuickRollValue = DicePreset::QuickRollValue + 1,
    };
    static constexpr int ValueColumns = DicePreset::CellCount;

    DiceListFile();
};

} // namespace brevicor
