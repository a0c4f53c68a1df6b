/*
 * Judges one 3d6 quick roll and lays out the rows the page shows for it. roll draws three dice
 * from the shared Roll dice and hands the total to rows, which reads the value caption as a
 * number, asks verdictFor for the verdict and builds the six output rows. labelFor and
 * kindFromLabel translate between the kind and the label text the page keeps it in.
 */
#include "dice/QuickRoll.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/TextFile.h"

#include <cmath>

namespace brevicor {

namespace {

struct Verdict
{
    QString text;
    bool automatic = false;
};

// Rolls of 18 and 3 are tested before the kind, so they override any value. Worked cases: combat,
// OCV 8, roll 10 gives trunc(8 - 10 + 11) = 9, "Hitting DCV: 9 or less"; skill 12.5, roll 14 gives
// "Missed by: 1.5"; skill 11, roll 11 gives "Made by: 0".
Verdict verdictFor(QuickRollKind kind, int roll, double value)
{
    const bool combat = kind == QuickRollKind::Combat;
    if (roll == 18)
        return {combat ? QStringLiteral("Automatic Miss") : QStringLiteral("Automatic Failure"), true};
    if (roll == 3)
        return {combat ? QStringLiteral("Automatic Hit") : QStringLiteral("Automatic Success"), true};
    if (combat)
        return {QStringLiteral("Hitting DCV: ") + TextFile::decimalText(std::trunc(value - roll + 11)) +
                QStringLiteral(" or less")};
    // A skill value with a fraction keeps it in the margin.
    if (roll > value)
        return {QStringLiteral("Missed by: ") + TextFile::decimalText(roll - value)};
    return {QStringLiteral("Made by: ") + TextFile::decimalText(value - roll)};
}

} // namespace

// Function-local statics, so the returned reference stays valid after the call.
const QString &QuickRoll::labelFor(QuickRollKind kind)
{
    static const QString combat = QStringLiteral("Attacker's OCV");
    static const QString skill = QStringLiteral("Skill/Activation");
    return kind == QuickRollKind::Combat ? combat : skill;
}

QuickRollKind QuickRoll::kindFromLabel(const QString &label)
{
    // Any text other than the combat label, including an empty one, counts as a skill roll.
    return label.compare(labelFor(QuickRollKind::Combat), Qt::CaseInsensitive) == 0 ? QuickRollKind::Combat
                                                                                    : QuickRollKind::Skill;
}

QList<DiceOutputRow> QuickRoll::roll(const QuickRollSettings &settings)
{
    Dice *shared = globalModule().Roll.get();
    // Without the shared dice there is nothing to roll, so this throws rather than inventing a
    // result.
    if (!shared)
        throw NilObjectError("Roll has not been created");
    return rows(settings, shared->Rolld6(3));
}

QList<DiceOutputRow> QuickRoll::rows(const QuickRollSettings &settings, int roll)
{
    const bool combat = settings.kind == QuickRollKind::Combat;
    const Verdict verdict = verdictFor(settings.kind, roll, TextFile::numericValue(settings.value));
    // The empty rows are the blanks. The verdict row's last flag is set only for an automatic
    // verdict.
    return {
        {QStringLiteral("Quick Roll Results"), true, true},
        {},
        {combat ? QStringLiteral("Attacker's OCV: ") + settings.value
                : QStringLiteral("Rolling For: ") + settings.value + QStringLiteral(" or less")},
        {QStringLiteral("Rolling 3d6: ") + QString::number(roll)},
        {},
        {verdict.text, true, verdict.automatic},
    };
}

} // namespace brevicor
