#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brevicor {

// The Dice Roller filter: the powers with dice, skills, talents and rolls of
// an export's text as rows of 17 cells, each cell the field of the same
// number (plus one) of a Dice Roller list-file line, ready to be a quick-roll
// preset.
class DiceFilter
{
public:
    enum Column {
        Include = 0,
        Name,
        Dice,
        Rolls,
        PlusMinus,
        StunMultiplier,
        HalfDie,
        Killing,
        DiceTotal,
        Body,
        Each,
        Label,
        Header,
        ExplosionDirection,
        HeaderSize,
        QuickRollKind,
        QuickRollValue,
    };
    static constexpr int ColumnCount = 17;

    struct Result
    {
        QList<QStringList> rows;
        // What the whole text said of the character (the last such line).
        QString ocv;
        QString ecv;
        QString strDice;
    };

    static Result filter(const QString &text);

    // The dice a STR value adds to a Hand-To-Hand Attack ("13" gives "2.5");
    // previous when the rule has nothing to say (a negative STR between
    // multiples of 5).
    static QString strDice(const QString &strValue, const QString &previous);
};

} // namespace brevicor
