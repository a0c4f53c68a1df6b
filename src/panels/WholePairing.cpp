#include "panels/WholePairing.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace brevicor {

namespace {

// The partners improve() weighs.
constexpr int MostTries = 4096;
// The rows improve() may weigh whole, in all the pairings of one list it
// weighs: a few hundred pairings of short lists, a few dozen of the longest.
constexpr qsizetype MostCheckedRows = qsizetype(1) << 16;

} // namespace

WholePairing::Tally WholePairing::tally(const Side &from, const Side &to, const QList<int> &match)
{
    return WholePairing(from, to).tallyOf(match);
}

void WholePairing::improve(const Side &from, const Side &to, QList<int> &match, int &checksLeft)
{
    WholePairing(from, to).improveOf(match, checksLeft);
}

QList<int> WholePairing::partnersOf(const QList<int> &match, qsizetype rows)
{
    QList<int> partners(rows, -1);
    for (int a = 0; a < match.size(); ++a)
        if (match.at(a) >= 0)
            partners[match.at(a)] = a;
    return partners;
}

int WholePairing::checksFor(qsizetype rows)
{
    return int(std::clamp<qsizetype>(MostCheckedRows / std::max<qsizetype>(rows, 1), 8, 256));
}

std::pair<QList<bool>, QList<bool>> WholePairing::movesMeeting(const Side &from, const Side &to,
                                                               const QList<int> &inOrder, const QList<int> &whole)
{
    return WholePairing(from, to).movesMeetingOf(inOrder, whole);
}

WholePairing::Tally WholePairing::rowTally(int b, int a) const
{
    Tally tally;
    if (a == -2) {
        tally.shared = fate(b) == Fate::Kept ? 0 : 1;
    } else if (a < 0) {
        tally.meets = fate(b) == Fate::Changed ? 1 : 0;
        tally.shared = fate(b) == Fate::Deleted ? 1 : 0;
    } else {
        tally.meets = meetOf(a, b);
        tally.ticksChanged = alike(a, b) && !same(a, b) ? 1 : 0;
        tally.shared = sharedOf(a, b);
    }
    return tally;
}

WholePairing::Tally WholePairing::tallyOf(const QList<int> &match) const
{
    Tally tally;
    for (int a = 0; a < match.size(); ++a) {
        if (const int b = match.at(a); b >= 0)
            tally.edited += alike(a, b) ? 0 : 1;
        else
            ++tally.unpaired;
    }
    const QList<int> partner = partnersOf(match, m_b.fields.size());
    for (int b = 0; b < partner.size(); ++b) {
        tally = tally + rowTally(b, partner.at(b));
        tally.unpaired += partner.at(b) < 0 ? 1 : 0;
    }
    return tally;
}

void WholePairing::improveOf(QList<int> &match, int &checksLeft) const
{
    if (m_b.fate.isEmpty() || checksLeft <= 0)
        return;
    // The rows of each list, per fields.
    QHash<int, QList<int>> fromOf, toOf;
    for (int a = 0; a < match.size(); ++a)
        fromOf[m_a.fields.at(a)].append(a);
    for (int b = 0; b < m_b.fields.size(); ++b)
        toOf[m_b.fields.at(b)].append(b);
    const QList<int> none;
    const auto rowsOf = [&none](const QHash<int, QList<int>> &rows, int fields) -> const QList<int> & {
        const auto found = rows.constFind(fields);
        return found == rows.cend() ? none : *found;
    };
    const qsizetype inOrder = worthInOrder(match);
    const bool movesUnread = leavesAMoveUnread(match);
    int tries = 0;
    // Whether a pairing reads as much in order, untangled where it must
    // be (the rows of `from` alike those given), and reads no move newly
    // as an edit.
    const auto stands = [&](QList<int> &pairing, std::initializer_list<int> swapped) {
        --checksLeft;
        if (worthInOrder(pairing) < inOrder) {
            // The rows swapped untangled, or else all.
            QList<int> untangled = pairing;
            untangle(untangled, swapped);
            if (worthInOrder(untangled) < inOrder) {
                untangled = pairing;
                untangle(untangled, {});
                if (worthInOrder(untangled) < inOrder)
                    return false;
            }
            pairing = std::move(untangled);
        }
        return movesUnread || !leavesAMoveUnread(pairing);
    };
    for (bool improved = true; improved;) {
        improved = false;
        const QList<int> partner = partnersOf(match, m_b.fields.size());
        // Row a takes row b in the pairing given (and partners, its
        // rows of `to`' partners), and the row b had takes a's partner:
        // the pairing after, or none where those would not pair.
        // changed: the rows of `to` whose partner changes, with it.
        using Changes = QList<std::pair<int, int>>;
        const auto swap = [&](const QList<int> &pairing, const QList<int> &partners, int a, int b,
                              Changes &changed) -> std::optional<QList<int>> {
            const int mine = partners.at(b);
            const int theirs = pairing.at(a);
            // Rows alike only: a row edited keeps its partner.
            if (a == mine || (theirs >= 0 && !alike(a, theirs)) || (mine >= 0 && !alike(mine, b)) ||
                (mine >= 0 && theirs >= 0 && !alike(mine, theirs)))
                return std::nullopt;
            QList<int> after = pairing;
            after[a] = b;
            changed.append({b, a});
            if (mine >= 0)
                after[mine] = theirs;
            if (theirs >= 0)
                changed.append({theirs, mine});
            return after;
        };
        // Whether the changes (the last of each row of `to`) stand
        // better than the partners they replace: the rest of the tally
        // is the same.
        const auto better = [&](const Changes &changed) {
            Tally before, after;
            QList<int> seen;
            for (auto change = changed.crbegin(); change != changed.crend(); ++change) {
                const auto [b, a] = *change;
                if (seen.contains(b))
                    continue;
                seen.append(b);
                before = before + rowTally(b, partner.at(b));
                after = after + rowTally(b, a);
            }
            return after.rank() < before.rank();
        };
        const auto tryTaking = [&](int a, int b) {
            Changes changed;
            const std::optional<QList<int>> once = swap(match, partner, a, b, changed);
            if (!once || !better(changed))
                return false;
            QList<int> pairing = *once;
            if (stands(pairing, {a, partner.at(b)})) {
                match = std::move(pairing);
                return true;
            }
            // The row a left may be taken by another row alike it.
            const int theirs = match.at(a);
            if (theirs < 0 || partner.at(b) >= 0)
                return false;
            const QList<int> partners = partnersOf(*once, m_b.fields.size());
            for (const int other : rowsOf(fromOf, m_b.fields.at(theirs))) {
                if (other == a || checksLeft <= 0)
                    continue;
                Changes twice = changed;
                std::optional<QList<int>> after = swap(*once, partners, other, theirs, twice);
                if (after && better(twice) && stands(*after, {a, partner.at(b), other})) {
                    match = std::move(*after);
                    return true;
                }
            }
            return false;
        };
        // The rows that meet the caller's changes first, then every row that
        // stands less well than it could.
        const bool anyMeet = std::any_of(partner.cbegin(), partner.cend(), [&, b = 0](int mine) mutable {
            return rowTally(b++, mine).meets > 0;
        });
        for (int b = 0; b < partner.size() && !improved; ++b) {
            const int mine = partner.at(b);
            const Tally now = rowTally(b, mine);
            if (now.rank() == rowTally(b, -2).rank() || (anyMeet && now.meets == 0))
                continue;
            // Another row alike it takes it, or its partner takes
            // another row alike that one.
            const QList<int> &others = rowsOf(fromOf, m_b.fields.at(b));
            const QList<int> &elsewhere = mine >= 0 ? rowsOf(toOf, m_a.fields.at(mine)) : none;
            for (qsizetype at = 0; at < others.size() + elsewhere.size() && !improved; ++at) {
                if (++tries > MostTries || checksLeft <= 0)
                    return;
                improved = at < others.size() ? tryTaking(others.at(at), b)
                                              : tryTaking(mine, elsewhere.at(at - others.size()));
            }
        }
    }
}

bool WholePairing::leavesAMoveUnread(const QList<int> &match) const
{
    QList<bool> paired(m_b.fields.size(), false);
    for (const int b : match)
        if (b >= 0)
            paired[b] = true;
    QSet<int> left;
    for (int b = 0; b < paired.size(); ++b)
        if (!paired.at(b))
            left.insert(m_b.fields.at(b));
    for (int a = 0; a < match.size(); ++a)
        if (match.at(a) >= 0 && !alike(a, match.at(a)) && left.contains(m_a.fields.at(a)))
            return true;
    return false;
}

std::pair<QList<bool>, QList<bool>> WholePairing::movesMeetingOf(const QList<int> &inOrder,
                                                                 const QList<int> &whole) const
{
    QList<bool> fromRows, toRows;
    for (int a = 0; a < whole.size(); ++a) {
        const int b = whole.at(a);
        if (b < 0 || inOrder.at(a) == b || meetOf(a, b) == 0)
            continue;
        fromRows.resize(m_a.fields.size(), false);
        toRows.resize(m_b.fields.size(), false);
        fromRows[a] = true;
        toRows[b] = true;
    }
    return {fromRows, toRows};
}

void WholePairing::untangle(QList<int> &match, std::initializer_list<int> like) const
{
    QList<std::pair<int, bool>> kinds;
    for (const int a : like)
        if (a >= 0 && !kinds.contains(std::pair(m_a.fields.at(a), m_a.ticks.at(a))))
            kinds.append({m_a.fields.at(a), m_a.ticks.at(a)});
    const auto kind = [this](int a) { return std::pair(m_a.fields.at(a), m_a.ticks.at(a)); };
    // The rows paired of those kinds (of every kind where none is given),
    // by kind, then in order.
    std::vector<std::pair<std::pair<int, bool>, int>> rows;
    for (int a = 0; a < match.size(); ++a)
        if (match.at(a) >= 0 && (kinds.isEmpty() || kinds.contains(kind(a))))
            rows.push_back({kind(a), a});
    std::sort(rows.begin(), rows.end());
    std::vector<int> partners;
    for (auto group = rows.begin(); group != rows.end();) {
        const auto end = std::find_if(group, rows.end(), [&](const auto &row) { return row.first != group->first; });
        partners.clear();
        for (auto row = group; row != end; ++row)
            partners.push_back(match.at(row->second));
        std::sort(partners.begin(), partners.end());
        for (auto row = group; row != end; ++row)
            match[row->second] = partners[size_t(row - group)];
        group = end;
    }
}

qsizetype WholePairing::worthInOrder(const QList<int> &match) const
{
    // A row edited is worth more than every pair alike together, so the
    // run holds each that can be.
    const qsizetype edit = 4 * qsizetype(match.size()) + 1;
    // best[b + 1]: the most a run of pairs ending at a row of `to` up to
    // b is worth (a tree of maxima by rows of `to`).
    std::vector<qsizetype> best(size_t(m_b.fields.size()) + 1, 0);
    const auto most = [&](int upTo) {
        qsizetype found = 0;
        for (int at = upTo; at > 0; at -= at & -at)
            found = std::max(found, best[size_t(at)]);
        return found;
    };
    qsizetype all = 0;
    qsizetype edits = 0;
    for (int a = 0; a < match.size(); ++a) {
        const int b = match.at(a);
        if (b < 0)
            continue;
        const bool isAlike = alike(a, b);
        edits += isAlike ? 0 : 1;
        const qsizetype worth = most(b) + (isAlike ? 2 : 1 + edit);
        all = std::max(all, worth);
        for (int at = b + 1; at < qsizetype(best.size()); at += at & -at)
            best[size_t(at)] = std::max(best[size_t(at)], worth);
    }
    return all >= edits * edit ? all - edits * edit : -1;
}

} // namespace brevicor
