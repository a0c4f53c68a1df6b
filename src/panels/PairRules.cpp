/*
 * Weighs pairing row a of `from` with row b of `to` against the caller's fate for b: meetOf gives
 * 1 when the pairing clashes with that deletion or change, sharedOf 1 when a holds b as the caller
 * changed it.
 */
#include "panels/PairRules.h"

namespace brevicor {

int PairRules::meetOf(int a, int b) const
{
    const int fields = m_a.fields.at(a);
    const bool tick = m_a.ticks.at(a);
    switch (fate(b)) {
    case Fate::Kept:
        return 0;
    case Fate::Deleted:
        return fields == m_b.fields.at(b) && tick == m_b.ticks.at(b) ? 0 : 1;
    case Fate::Changed: {
        const bool fieldsKept = fields == m_b.fields.at(b) || fields == m_b.changedFields.at(b);
        const bool tickKept = tick == m_b.ticks.at(b) || tick == m_b.changedTicks.at(b);
        return fieldsKept && tickKept ? 0 : 1;
    }
    }
    // Only a fate value outside the three enumerators gets here, and it counts as no meet.
    return 0;
}

int PairRules::sharedOf(int a, int b) const
{
    return fate(b) == Fate::Changed && !same(a, b) && m_a.fields.at(a) == m_b.changedFields.at(b) &&
                   m_a.ticks.at(a) == m_b.changedTicks.at(b)
               ? 1
               : 0;
}

} // namespace brevicor
