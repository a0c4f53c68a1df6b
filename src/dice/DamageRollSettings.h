#pragma once

#include <QString>

namespace brevicor {

// What an "Each" roll shows of every die: the damage at each distance from
// the centre of an explosion, or the bare dice in rows of ten.
enum class EachDirection { Explosion, DiceOnly };

// The roll header: "----- Roll #1 -----" (bold, centred) or "Roll 1:" (bold).
enum class HeaderSize { Large, Small };

// Everything a damage roll reads, as the Dice Roller page holds it. The page
// fills one from its controls just before a roll; the Mini Dice window reads
// the same page. The four numbers stay the captions' texts: the dice line
// repeats the dice text unchanged, and every rule reads the numbers from it.
struct DamageRollSettings
{
    // Caption texts of the dice fields; read by their leading number, cut
    // toward zero ("abc" reads 0, "2.7" reads 2).
    QString dice = QStringLiteral("3");          // dice count
    QString rolls = QStringLiteral("1");         // number of roll blocks
    QString adds = QStringLiteral("0");          // plus/minus on every total
    QString stunModifier = QStringLiteral("-1"); // added to the STUN multiplier die

    bool halfDie = false;
    bool killing = false;

    // The output options, in the order of the page's check boxes.
    bool stunTotal = true; // "Stun/Dice Total"
    bool body = true;      // "Body"
    bool each = false;     // "Each"
    bool labels = true;    // "Labels"
    bool header = true;    // "Header"
    bool sort = true;      // "Sort" (dice rows only)

    // The page enables its direction buttons exactly while Each is checked,
    // so the settings block's "Explosion" row follows each && Explosion.
    EachDirection direction = EachDirection::Explosion;
    HeaderSize headerSize = HeaderSize::Large;

    // Hit locations (the Controls > Hit Location flag) and the chosen row of
    // the hit-location pop-up (see HitLocation::popupRows; -1 for no row).
    bool hitLocations = false;
    int hitLocationIndex = 0;

    // The "Dice Roller Settings" block ahead of the rolls.
    bool settingsBlock = true;

    int diceCount() const;
    int rollCount() const;
    int addsValue() const;
    int stunModifierValue() const;

    friend bool operator==(const DamageRollSettings &, const DamageRollSettings &) = default;
};

} // namespace brevicor
