#include "generators/EntryDraw.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/RandomSource.h"

#include <QList>
#include <QStringView>

namespace brevicor {

const QString EntryDraw::AlternativeMarker = QStringLiteral(" -OR- ");

QString EntryDraw::draw(const QString &entryList, const Picker &pick, const UsedTest &isUsed)
{
    // Views: a long list is split once per draw without copying its entries.
    const QList<QStringView> fields = QStringView(entryList).split(u"::");
    const int n = int(fields.size());
    QString entry;
    for (int draws = 1; draws <= MaxDraws; ++draws) {
        // A scripted die may answer outside 1..n; keep it on the list.
        const int k = qBound(1, pick(n), n);
        entry = fields.at(k - 1).toString();
        if (!isUsed(entry))
            break;
    }
    return entry;
}

QString EntryDraw::chooseAlternative(const QString &value)
{
    if (!value.contains(AlternativeMarker))
        return value;
    const QStringList parts = value.split(AlternativeMarker);
    const int k = qBound(1, rollOneDie(int(parts.size())), int(parts.size()));
    return parts.at(k - 1);
}

int EntryDraw::rollOneDie(int n)
{
    auto &roll = globalModule().Roll;
    if (!roll)
        throw NilObjectError("Roll has not been created");
    return roll->RollOneDie(n);
}

double EntryDraw::uniform()
{
    auto &random = globalModule().DieRoll;
    if (!random)
        throw NilObjectError("DieRoll has not been created");
    return random->uniform01();
}

} // namespace brevicor
