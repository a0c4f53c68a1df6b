#pragma once

#include "panels/ControlListFile.h"

namespace brevicor {

// The Dice Roller control panel's list file: a quick-roll preset (or group
// title) a line, 17 fields.
class DiceListFile : public ControlListFile
{
public:
    // The panel list's columns; field k of a line is column k - 1. Column
    // c + 1 becomes cell c of the Dice Roller's quick-roll row.
    enum Column {
        Include = 0,
        Name = 1,
        Dice = 2, // "Header" on a group title
        Rolls = 3,
        PlusMinus = 4,
        StunMultiplier = 5,
        HalfDie = 6, // this and the six below: "true" / "false"
        Killing = 7,
        ShowStunTotal = 8,
        ShowBody = 9,
        ShowEach = 10,
        ShowLabel = 11,
        ShowHeader = 12,
        ExplosionDirection = 13, // "0" Explosion, "1" Dice Only
        HeaderSize = 14,         // "0" Large, "1" Small
        QuickRollKind = 15,      // "0" Attack Power, "1" Skill Roll
        QuickRollValue = 16,     // base OCV or the skill roll's value
    };
    static constexpr int ValueColumns = 16;

    DiceListFile();

    // Rewrites the panel's file from its list; false (and the user told)
    // when the file could not be written.
    static bool saveQuickRoll(const QString &path, const QList<PanelListRow> &rows);
};

} // namespace brevicor
