#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace brevicor {

class Dice;

// Where a blow lands and what that does to its STUN and BODY: the rows of the
// hit-location pop-up, the 3d6 location table, the placed shots and the
// location multipliers.
class HitLocation
{
public:
    // Pop-up rows with a meaning of their own.
    static constexpr int RandomRow = 0;
    static constexpr int LocationsTitleRow = 1;
    static constexpr int PlacedShotsTitleRow = 12;
    static constexpr int FirstPlacedShotRow = 13;

    // The 18 rows of the hit-location pop-up: "Random", the group title
    // "-- Locations --", the ten locations, "-- Placed Shots --" and the five
    // placed shots.
    static const QStringList &popupRows();

    // A group title cannot stay chosen: the pop-up goes back to "Random".
    static bool isGroupTitle(const QString &rowText);

    // The location a hit-location roll of 3..18 lands on ("Head" for 3 to 5,
    // "Feet" for 17 and 18); empty outside 1..18.
    static QString forRoll(int roll);

    // What a location multiplies, from its name (letter case ignored): the
    // killing STUN multiplier, which the roll computes with, and the normal
    // STUN and BODY multipliers, shown as they stand ("1/2", "1 1/2").
    struct Multipliers
    {
        int killingStun = 0;
        QString normalStun;
        QString body;
    };
    static std::optional<Multipliers> multipliers(const QString &location);

    // The location a roll hits for a pop-up row, drawing the dice it needs:
    // 3d6 for "Random", the placed shot's dice for rows 13 to 17, none for a
    // location row. No row (-1), a group title or an index past the last row
    // rolls as "Random", so a roll never lands on a name without multipliers.
    static QString choose(int popupIndex, Dice &dice);
};

} // namespace brevicor
