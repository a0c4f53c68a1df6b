#include "generators/EntryDraw.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/RandomSource.h"

#include <QList>
#include <QStringView>

namespace brevicor {

const QString EntryDraw::AlternativeMarker = QStringLiteral(" -OR- ");

namespace {

// The fields of the lists drawn from most recently. A run draws from the
// same few category lists again and again, and splitting a long list at every
// draw cost more than the rest of the run. Each slot holds a copy of its list,
// which keeps the text alive and unchanged (a write to a shared string makes
// a new one), so a list whose characters sit at the same address is the same
// list, and the views into it stay valid.
class SplitLists
{
public:
    const QList<QStringView> &fields(const QString &list)
    {
        for (const Slot &slot : m_slots)
            if (slot.list.constData() == list.constData() && slot.list.size() == list.size())
                return slot.fields;
        Slot &slot = m_slots[m_next];
        m_next = (m_next + 1) % SlotCount;
        slot.list = list;
        slot.fields = QStringView(slot.list).split(u"::");
        return slot.fields;
    }

private:
    static constexpr int SlotCount = 4;
    struct Slot
    {
        QString list;
        QList<QStringView> fields;
    };
    Slot m_slots[SlotCount];
    int m_next = 0;
};

} // namespace

QList<QStringView> EntryDraw::fields(const QString &entryList)
{
    static SplitLists split;
    return split.fields(entryList);
}

QString EntryDraw::draw(const QString &entryList, const Picker &pick, const UsedTest &isUsed)
{
    const QList<QStringView> fields = EntryDraw::fields(entryList);
    const int n = int(fields.size());
    QStringView entry;
    for (int draws = 1; draws <= MaxDraws; ++draws) {
        // A scripted die may answer outside 1..n; keep it on the list.
        const int k = qBound(1, pick(n), n);
        entry = fields.at(k - 1);
        if (!isUsed(entry))
            break;
    }
    return entry.toString();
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
