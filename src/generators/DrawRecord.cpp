/*
 * Draws entries for one run and tracks them case-folded in m_used. draw gives EntryDraw a
 * used-test against m_used. Once a draw settles for an entry already drawn, isUsedUp checks
 * whether the list has anything unused left and marks it usedUp; from then on the test answers
 * used for every pick.
 */
#include "generators/DrawRecord.h"

#include "core/CaseFold.h"
#include "generators/EntryDraw.h"

namespace brevicor {

QString DrawRecord::draw(const QString &entries)
{
    // A list is identified by the address and length of its characters; the ListState's copy keeps
    // that address belonging to it.
    const auto key = std::make_pair(entries.constData(), entries.size());
    const auto known = m_lists.constFind(key);
    const bool usedUp = known != m_lists.cend() && known->usedUp;
    const QString entry =
        EntryDraw::draw(entries, EntryDraw::rollOneDie, [this, usedUp](QStringView e) { return usedUp || isUsed(e); });
    QString folded = CaseFold::folded(entry);
    // Reached only when the drawn entry was already in m_used before this insert, that is, the
    // draw settled for a used entry.
    if (!usedUp && m_used.contains(folded)) {
        ListState &state = m_lists[key];
        state.usedUp = isUsedUp(state, entries);
    }
    m_used.insert(std::move(folded));
    return entry;
}

bool DrawRecord::isUsed(QStringView entry)
{
    CaseFold::foldInto(entry, m_foldedPick);
    return m_used.contains(m_foldedPick);
}

bool DrawRecord::isUsedUp(ListState &state, const QString &entries)
{
    // The first look scans every field to build the unused set; later looks only remove entries
    // drawn since. isUsed leaves the folded field in m_foldedPick, which is what gets inserted.
    if (!state.unused) {
        state.list = entries;
        state.unused.emplace();
        QStringView previous;
        bool first = true;
        for (const QStringView field : EntryDraw::fields(entries)) {
            // A weighted entry's copies stand together; one look does for all.
            if (!first && field == previous)
                continue;
            first = false;
            previous = field;
            if (!isUsed(field))
                state.unused->insert(m_foldedPick);
        }
    } else {
        for (auto it = state.unused->begin(); it != state.unused->end();)
            it = m_used.contains(*it) ? state.unused->erase(it) : std::next(it);
    }
    return state.unused->isEmpty();
}

} // namespace brevicor
