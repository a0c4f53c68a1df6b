#pragma once

#include "dice/DamageRollSettings.h"
#include "dice/DiceOutputRow.h"

#include <QList>
#include <QString>

namespace brevicor {

// Which list a damage roll fills. They differ only when fewer than one roll
// is asked for: the main window's list stays empty, the Mini Dice window's
// still shows the settings block (drawing the STUN multiplier die and the
// location for it).
enum class DamageRollTarget { MainWindow, MiniDice };

// The rows of one damage roll, or why it was refused. A refused roll draws
// no die and has no rows; the caller shows the refusal and leaves its list
// as it was.
struct DamageRollResult
{
    QList<DiceOutputRow> rows;
    QString refusal;

    bool refused() const { return !refusal.isEmpty(); }
};

// Normal and killing damage, rolled with the shared random source and written
// as output rows: the "Dice Roller Settings" block, then a block per roll with
// its totals, its BODY, every die (explosion levels or rows of ten) and the
// half die. One STUN multiplier and one hit location are decided per call and
// hold for all its rolls.
//
// Draw order, which fixes the results for a seed: the STUN multiplier die
// (drawn even for normal damage, so switching Killing keeps the damage dice),
// then with hit locations the location's dice, then for each roll its dice
// followed by its half die.
class DamageRoll
{
public:
    // The largest dice count and number of rolls a roll takes: a preset file
    // can hold any number, and every die becomes rows.
    static constexpr int MaxCount = 999;
    static const QString &limitMessage();
    // The most rows one roll may write. Within the counts above an explosion
    // still writes millions of rows, which take a minute and gigabytes to
    // show; a roll of this many shows within a second.
    static constexpr qsizetype MaxRows = 100000;
    // Never fewer than the rows a roll of these settings writes, whatever
    // the dice show: known before a die is drawn.
    static qsizetype rowsAtMost(const DamageRollSettings &settings);
    // Names the limit and what the refused roll would have written.
    static QString rowLimitMessage(qsizetype rows);

    // The Roll command refuses a roll of no dice without the half die.
    // Preset double clicks roll such settings anyway.
    static bool needsDice(const DamageRollSettings &settings);
    static const QString &zeroDiceMessage();     // "You need to roll some dice"
    static const QString &zeroDiceExplanation(); // the three lines beneath it
    // Tells the user so: the stop icon, the message, its explanation, "OK".
    static void showZeroDiceMessage();

    static DamageRollResult roll(const DamageRollSettings &settings,
                                 DamageRollTarget target = DamageRollTarget::MainWindow);

    // "3 1/2d6+2 Rolled": the dice text, the half die and the adds.
    static QString diceLine(const DamageRollSettings &settings);
};

} // namespace brevicor
