/*
 * Turns a hit-location pop-up choice into a named location and looks up that location's STUN and
 * BODY multipliers. choose returns the name directly for a location row. For a placed-shot row it
 * rolls that shot's dice plus its bonus, capped at 18; any other row rolls 3d6. Both rolls are
 * read through the same 18-field roll table. multipliers then splits the stored
 * "killing:normal:body" text for the name, and every table is built once as a static.
 */
#include "dice/HitLocation.h"

#include "core/Dice.h"

#include <algorithm>

namespace brevicor {

namespace {

// Field r (counted from 1) is the location of a roll of r; fields 1 and 2
// are never reached by 3d6 or by a placed shot.
const QStringList &locationTable()
{
    // Splitting on ':' gives 18 fields, so a roll of r reads field r - 1.
    static const QStringList table = QStringLiteral("Nothing:Nothing:Head:Head:Head:Hands:Arms:Arms:Shoulders:Chest:"
                                                    "Chest:Stomach:Vitals:Thighs:Legs:Legs:Feet:Feet")
                                         .split(QLatin1Char(':'));
    return table;
}

struct MultiplierEntry
{
    const char *location;
    const char *stored; // killing STUN : normal STUN : BODY
};

// These are the ten names of pop-up rows 2 to 11. Only the killing STUN field is turned into an
// int; the other two stay text.
constexpr MultiplierEntry MultiplierTable[] = {
    {"Head", "5:2:2"},     {"Hands", "1:1/2:1/2"},   {"Arms", "2:1/2:1/2"},   {"Shoulders", "3:1:1"},
    {"Chest", "3:1:1"},    {"Stomach", "4:1 1/2:1"}, {"Vitals", "4:1 1/2:2"}, {"Thighs", "2:1:1"},
    {"Legs", "2:1/2:1/2"}, {"Feet", "1:1/2:1/2"},
};

// A placed shot rolls its own location roll: dice + bonus, at most 18.
struct PlacedShot
{
    int dice;
    int bonus;
};

// Indexed by popupIndex - FirstPlacedShotRow, so the order must follow pop-up rows 13 to 17.
constexpr PlacedShot PlacedShots[] = {
    {1, 3},  // "Head Shot": 4..9
    {2, 1},  // "High Shot": 3..13
    {2, 4},  // "Body Shot": 6..16
    {2, 7},  // "Low Shot": 9..19, held at 18
    {1, 12}, // "Leg Shot": 13..18
};

} // namespace

const QStringList &HitLocation::popupRows()
{
    static const QStringList rows = {
        QStringLiteral("Random"),
        QStringLiteral("-- Locations --"),
        QStringLiteral("Head"),
        QStringLiteral("Hands"),
        QStringLiteral("Arms"),
        QStringLiteral("Shoulders"),
        QStringLiteral("Chest"),
        QStringLiteral("Stomach"),
        QStringLiteral("Vitals"),
        QStringLiteral("Thighs"),
        QStringLiteral("Legs"),
        QStringLiteral("Feet"),
        QStringLiteral("-- Placed Shots --"),
        QStringLiteral("Head Shot"),
        QStringLiteral("High Shot"),
        QStringLiteral("Body Shot"),
        QStringLiteral("Low Shot"),
        QStringLiteral("Leg Shot"),
    };
    return rows;
}

bool HitLocation::isGroupTitle(const QString &rowText)
{
    return rowText.contains(QStringLiteral("--"));
}

QString HitLocation::forRoll(int roll)
{
    const QStringList &table = locationTable();
    if (roll < 1 || roll > table.size())
        return {};
    return table.at(roll - 1);
}

std::optional<HitLocation::Multipliers> HitLocation::multipliers(const QString &location)
{
    for (const MultiplierEntry &entry : MultiplierTable) {
        if (location.compare(QLatin1String(entry.location), Qt::CaseInsensitive) != 0)
            continue;
        const QStringList fields = QString::fromLatin1(entry.stored).split(QLatin1Char(':'));
        // For example, "Stomach" stores "4:1 1/2:1", which gives {4, "1 1/2", "1"}.
        return Multipliers{fields.at(0).toInt(), fields.at(1), fields.at(2)};
    }
    return std::nullopt;
}

QString HitLocation::choose(int popupIndex, Dice &dice)
{
    const QStringList &rows = popupRows();
    // -1, row 0, the two titles and any index past 17 all fail this test and roll 3d6.
    const bool usable = popupIndex > RandomRow && popupIndex < rows.size() && !isGroupTitle(rows.at(popupIndex));
    if (!usable)
        return forRoll(dice.Rolld6(3));
    if (popupIndex < FirstPlacedShotRow)
        return rows.at(popupIndex);
    const PlacedShot &shot = PlacedShots[popupIndex - FirstPlacedShotRow];
    // For example, a Low Shot rolling 12 on 2d6 gives 12 + 7 = 19, held at 18, which is "Feet".
    return forRoll(std::min(dice.Rolld6(shot.dice) + shot.bonus, 18));
}

} // namespace brevicor
