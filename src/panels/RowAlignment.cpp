#include "panels/RowAlignment.h"

#include "panels/PairRules.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace brevicor {

namespace {

// Stretches up to this many row pairs are weighed exactly at once; up to
// the second, after no row found once in each has cut them.
constexpr qsizetype ExactCells = qsizetype(1) << 14;
constexpr qsizetype MostExactCells = qsizetype(1) << 18;

// Rows [a0, a1) of one list facing rows [b0, b1) of the other.
struct Stretch
{
    int a0, a1, b0, b1;
    bool empty() const { return a0 >= a1 || b0 >= b1; }
    qsizetype cells() const { return qsizetype(a1 - a0) * (b1 - b0); }
};

class Aligner : private PairRules
{
public:
    Aligner(const RowAlignment::Side &from, const RowAlignment::Side &to, bool byName, int keptWeight)
        : PairRules(from, to), m_byName(byName), m_keptWeight(keptWeight), m_match(from.fields.size(), -1)
    {
        if (!m_b.fate.isEmpty()) {
            for (const int fields : m_a.fields)
                ++m_inA[fields];
            for (int b = 0; b < m_b.fields.size(); ++b) {
                ++m_inB[m_b.fields.at(b)];
                if (m_b.fate.at(b) != Fate::Kept)
                    m_touchedKinds.insert(m_b.fields.at(b));
            }
        }
    }

    // The reading is weighed again while it finds it told less than it
    // knows: a row of `from` alike a row of `to` left unpaired is that row
    // moved, never another row edited, so it pairs only rows alike it from
    // then on; and a row of `to` the caller changed, taken to be a row
    // moved, that no row of `from` is left to be is a row deleted there, a
    // meet. At most MostReadings readings, so a list of many changes
    // among few contents is read in a time near the first reading's. Each
    // reading, the first first.
    QList<QList<int>> run(int mostReadings = MostReadings)
    {
        QList<QList<int>> readings;
        // Short lists are read twice each time, the pairs of equal worth
        // taken earliest and latest, the earliest last.
        const bool short_ = qsizetype(m_a.fields.size()) * m_b.fields.size() <= ExactCells;
        int read = 0;
        const auto readOnce = [&](bool lateTies) {
            m_lateTies = lateTies;
            m_match.fill(-1);
            m_left.append({0, int(m_a.fields.size()), 0, int(m_b.fields.size())});
            while (!m_left.isEmpty())
                lineUp(m_left.takeLast());
            readings.removeOne(m_match);
            readings.append(m_match);
        };
        const auto readAgain = [&] {
            if (short_)
                readOnce(true);
            readOnce(false);
            return ++read < mostReadings;
        };
        while (readAgain()) {
            LeftOver left = leftOver();
            // The rows of `from` this reading took for rows edited that are
            // rows moved, found before the next reading replaces it.
            const QList<int> moved = m_byName ? movedRows(left) : QList<int>();
            // Where both are found, the rows left over that meet are read
            // first without the rows moved: the reading that edits in place
            // may then meet as few.
            if (!moved.isEmpty() && markChangedRowsLeftOver(left) && !readAgain())
                break;
            for (const int a : moved) {
                m_onlyAlike.resize(m_a.fields.size(), false);
                m_onlyAlike[a] = true;
            }
            if (!markChangedRowsLeftOver(left) && moved.isEmpty())
                break;
        }
        return readings;
    }

private:
    static constexpr int MostReadings = 4;

    bool namesakes(int a, int b) const
    {
        return m_byName && m_a.names.at(a) == m_b.names.at(b) && !m_onlyAlike.value(a, false);
    }

    // The rows a reading left unpaired, per fields: of `to`, of `from`, and
    // of `to` the caller changed.
    struct LeftOver
    {
        QHash<int, int> to;
        QHash<int, int> from;
        QHash<int, QList<int>> changed;
    };
    LeftOver leftOver() const
    {
        LeftOver left;
        QList<bool> paired(m_b.fields.size(), false);
        for (int a = 0; a < m_a.fields.size(); ++a) {
            if (const int b = m_match.at(a); b >= 0)
                paired[b] = true;
            else
                ++left.from[m_a.fields.at(a)];
        }
        for (int b = 0; b < m_b.fields.size(); ++b) {
            if (paired.at(b))
                continue;
            ++left.to[m_b.fields.at(b)];
            if (fate(b) == Fate::Changed)
                left.changed[m_b.fields.at(b)].append(b);
        }
        return left;
    }

    // The rows of `from` the reading took for rows edited that are rows of
    // `to` moved: per fields, as many as the rows of `to` holding them left
    // unpaired outnumber those of `from`, counted among those of `from`
    // left over from then on.
    QList<int> movedRows(LeftOver &left) const
    {
        QList<int> moved;
        for (int a = 0; a < m_a.fields.size(); ++a) {
            const int b = m_match.at(a);
            if (b < 0 || alike(a, b))
                continue;
            const int fields = m_a.fields.at(a);
            if (left.to.value(fields) > left.from.value(fields)) {
                ++left.from[fields];
                moved.append(a);
            }
        }
        return moved;
    }

    // Marks the rows of `to` the caller changed that the reading left
    // unpaired as rows moved where fewer rows of `from` alike them are left
    // to be those rows (rows the caller changed are read as rows moved
    // first): some of them are rows deleted there, and count as meets from
    // then on. Whether it marked any.
    bool markChangedRowsLeftOver(const LeftOver &left)
    {
        bool marked = false;
        for (auto rows = left.changed.cbegin(); rows != left.changed.cend(); ++rows) {
            if (rows.value().size() <= left.from.value(rows.key()))
                continue;
            for (const int b : rows.value()) {
                if (unpaired(b).meets == 0) {
                    m_deletedThere.resize(m_b.fields.size(), false);
                    m_deletedThere[b] = true;
                    marked = true;
                }
            }
        }
        return marked;
    }

    void lineUp(Stretch s)
    {
        trimSame(s);
        if (s.empty())
            return;
        if (s.cells() <= ExactCells)
            return weigh(s);
        if (cutAtRowsFoundOnce(s))
            return;
        if (s.cells() <= MostExactCells)
            return weigh(s);
        if (trimAlike(s))
            return m_left.append(s);
        if (!cutAtRarestRows(s))
            pairNamesakesInPlace(s);
    }

    // A long stretch with no row alike in both parts: the rows of one name
    // at the same distance from either end are each one row edited.
    void pairNamesakesInPlace(Stretch s)
    {
        for (; !s.empty() && namesakes(s.a0, s.b0); ++s.a0, ++s.b0)
            m_match[s.a0] = s.b0;
        for (; !s.empty() && namesakes(s.a1 - 1, s.b1 - 1); --s.a1, --s.b1)
            m_match[s.a1 - 1] = s.b1 - 1;
    }

    // Matches the rows alike with the same tick at both ends; a run of rows
    // alike among themselves where the trimming stops is left to be weighed,
    // since which of them match is a choice, and so is a row alike one the
    // caller changed or deleted.
    void trimSame(Stretch &s)
    {
        const auto trimmed = [this](int a, int b) { return same(a, b) && !m_touchedKinds.contains(m_a.fields.at(a)); };
        int head = 0;
        while (s.a0 + head < s.a1 && s.b0 + head < s.b1 && trimmed(s.a0 + head, s.b0 + head))
            ++head;
        while (head > 0 && ((s.a0 + head < s.a1 && m_a.fields.at(s.a0 + head) == m_a.fields.at(s.a0 + head - 1)) ||
                            (s.b0 + head < s.b1 && m_b.fields.at(s.b0 + head) == m_b.fields.at(s.b0 + head - 1))))
            --head;
        for (int row = 0; row < head; ++row)
            m_match[s.a0 + row] = s.b0 + row;
        s.a0 += head;
        s.b0 += head;
        int tail = 0;
        while (s.a1 - tail > s.a0 && s.b1 - tail > s.b0 && trimmed(s.a1 - tail - 1, s.b1 - tail - 1))
            ++tail;
        while (tail > 0 && ((s.a1 - tail - 1 >= s.a0 && m_a.fields.at(s.a1 - tail - 1) == m_a.fields.at(s.a1 - tail)) ||
                            (s.b1 - tail - 1 >= s.b0 && m_b.fields.at(s.b1 - tail - 1) == m_b.fields.at(s.b1 - tail))))
            --tail;
        for (int row = 1; row <= tail; ++row)
            m_match[s.a1 - row] = s.b1 - row;
        s.a1 -= tail;
        s.b1 -= tail;
    }

    // Matches the rows alike at both ends, whatever their ticks; whether
    // any were.
    bool trimAlike(Stretch &s)
    {
        const Stretch before = s;
        for (; !s.empty() && alike(s.a0, s.b0); ++s.a0, ++s.b0)
            m_match[s.a0] = s.b0;
        for (; !s.empty() && alike(s.a1 - 1, s.b1 - 1); --s.a1, --s.b1)
            m_match[s.a1 - 1] = s.b1 - 1;
        return s.a0 != before.a0 || s.a1 != before.a1;
    }

    // What a reading of a stretch is worth, weighed in this order: two for
    // each pair of rows alike and one for each row edited (so a row deleted
    // and one added are worth as much as a row edited, less than one kept),
    // with keptWeight more for each row the caller changed or deleted that
    // a pair keeps; then the fewest rows where the changes of `from` meet
    // the caller's (a row left over that an earlier reading moved onto a
    // row it met, half such a row); of those, the most rows of `to` left
    // over that may yet be rows moved; the fewest rows paired alike with
    // another tick; the most rows `from` changed as the caller did (deleted
    // on both sides, or changed alike); the rows paired (the rows at their
    // places).
    // Counts of rows of a stretch, which holds no more rows than a list
    // at the reader's bound (a few thousand): small, so that the table of
    // a stretch weighed is small.
    using Count = std::int16_t;
    struct Worth
    {
        Count score = 0;
        Count meets = 0;
        // Of those, rows of `to` left unpaired that may yet be rows moved.
        Count maybeMoved = 0;
        Count pairs = 0;
        Count ticksChanged = 0;
        // Rows of `to` the caller changed or deleted paired with no meet.
        Count kept = 0;
        // Rows of `to` deleted on both sides, or changed alike.
        Count shared = 0;
        // Rows left over that an earlier reading moved with a meet: each
        // half a meet.
        Count halfMeets = 0;

        Worth operator+(const Worth &other) const
        {
            const auto sum = [](Count one, Count two) { return Count(one + two); };
            return {sum(score, other.score),
                    sum(meets, other.meets),
                    sum(maybeMoved, other.maybeMoved),
                    sum(pairs, other.pairs),
                    sum(ticksChanged, other.ticksChanged),
                    sum(kept, other.kept),
                    sum(shared, other.shared),
                    sum(halfMeets, other.halfMeets)};
        }
    };
    auto key(const Worth &worth) const
    {
        return std::tuple(worth.score + m_keptWeight * worth.kept, -(2 * worth.meets + worth.halfMeets),
                          int(worth.maybeMoved), -worth.ticksChanged, int(worth.shared), int(worth.pairs));
    }
    const Worth &better(const Worth &one, const Worth &other) const { return key(one) < key(other) ? other : one; }

    // What leaving a row of `from` unpaired in order is worth: half a meet
    // where an earlier reading moved it onto a row it met.
    Worth passedOver(int a) const { return {.halfMeets = Count(m_a.movedMeeting.value(a, false))}; }
    // What leaving a row of `to` unpaired is worth: where the caller
    // deleted it, a row deleted on both sides, and where the caller changed
    // it, a meet (`from` deleted it), unless `from` holds as many rows alike
    // it as `to` does, one of them to be read as that row moved; where
    // `from` holds fewer, but some, a row changed may yet be a row moved,
    // unless a reading found none left to be it. Half a meet more where an
    // earlier reading moved a row onto it that met.
    Worth unpaired(int b) const
    {
        Worth worth{.halfMeets = Count(m_b.movedMeeting.value(b, false))};
        if (fate(b) == Fate::Kept)
            return worth;
        const int inA = m_inA.value(m_b.fields.at(b));
        const bool enoughAlike = inA >= m_inB.value(m_b.fields.at(b));
        if (fate(b) == Fate::Deleted) {
            worth.shared = Count(!enoughAlike);
        } else if (!enoughAlike || m_deletedThere.value(b, false)) {
            worth.meets = 1;
            worth.maybeMoved = Count(inA > 0 && !m_deletedThere.value(b, false));
        }
        return worth;
    }

    // A row of `from` facing one of `to`: the same row, the row edited, or
    // neither (nullopt).
    std::optional<Worth> paired(int a, int b) const
    {
        const bool isAlike = alike(a, b);
        if (!isAlike && !namesakes(a, b))
            return std::nullopt;
        const int meet = meetOf(a, b);
        return Worth{.score = Count(isAlike ? 2 : 1),
                     .meets = Count(meet),
                     .pairs = 1,
                     .ticksChanged = Count(isAlike && m_a.ticks.at(a) != m_b.ticks.at(b)),
                     .kept = Count(fate(b) != Fate::Kept && meet == 0),
                     .shared = Count(sharedOf(a, b))};
    }

    // The best matching of a stretch, weighing every pair.
    void weigh(const Stretch &s)
    {
        const int rows = s.a1 - s.a0;
        const int columns = s.b1 - s.b0;
        // best[i][j]: the worth of the best matching of rows i.. and j..
        const qsizetype width = columns + 1;
        std::vector<Worth> best(size_t((rows + 1) * width));
        const auto at = [&](int i, int j) -> Worth & { return best[size_t(i * width + j)]; };
        // A row of `to` passed over is one left unpaired: what that is
        // worth, per row, weighed once.
        std::vector<Worth> leftUnpaired(static_cast<size_t>(columns));
        for (int j = 0; j < columns; ++j)
            leftUnpaired[size_t(j)] = unpaired(s.b0 + j);
        const auto passed = [&](int j) { return leftUnpaired[size_t(j)]; };
        std::vector<Worth> leftOver(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i)
            leftOver[size_t(i)] = passedOver(s.a0 + i);
        for (int j = columns - 1; j >= 0; --j)
            at(rows, j) = passed(j) + at(rows, j + 1);
        for (int i = rows - 1; i >= 0; --i) {
            at(i, columns) = leftOver[size_t(i)] + at(i + 1, columns);
            for (int j = columns - 1; j >= 0; --j) {
                Worth most = better(leftOver[size_t(i)] + at(i + 1, j), passed(j) + at(i, j + 1));
                if (const std::optional<Worth> pair = paired(s.a0 + i, s.b0 + j))
                    most = better(most, *pair + at(i + 1, j + 1));
                at(i, j) = most;
            }
        }
        // Of steps worth as much, the earliest pair (or the latest).
        int i = 0;
        int j = 0;
        while (i < rows && j < columns) {
            const std::optional<Worth> pair = paired(s.a0 + i, s.b0 + j);
            const bool pairs = pair && key(at(i, j)) == key(*pair + at(i + 1, j + 1));
            const bool passes = key(at(i, j)) == key(passed(j) + at(i, j + 1));
            const bool passesOver = key(at(i, j)) == key(leftOver[size_t(i)] + at(i + 1, j));
            if (pairs && !(m_lateTies && (passes || passesOver))) {
                m_match[s.a0 + i] = s.b0 + j;
                ++i;
                ++j;
            } else if (passes) {
                ++j;
            } else {
                ++i;
            }
        }
    }

    // Matches the rows whose fields stand once in each part of the
    // stretch, as many in order as can be, and lines up what lies between
    // them; whether there were any.
    bool cutAtRowsFoundOnce(const Stretch &s)
    {
        struct Seen
        {
            int count = 0;
            int at = -1;
        };
        QHash<int, Seen> inA, inB;
        for (int a = s.a0; a < s.a1; ++a) {
            Seen &seen = inA[m_a.fields.at(a)];
            ++seen.count;
            seen.at = a;
        }
        for (int b = s.b0; b < s.b1; ++b) {
            Seen &seen = inB[m_b.fields.at(b)];
            ++seen.count;
            seen.at = b;
        }
        QList<std::pair<int, int>> once; // (a, b), in a's order
        for (int a = s.a0; a < s.a1; ++a) {
            const int key = m_a.fields.at(a);
            if (inA.value(key).count != 1)
                continue;
            if (const Seen there = inB.value(key); there.count == 1)
                once.append({a, there.at});
        }
        const QList<std::pair<int, int>> kept = RowAlignment::longestInOrder(once);
        if (kept.isEmpty())
            return false;
        cutAt(s, kept);
        return true;
    }

    // Matches the k-th row of each of the rarest fields of the stretch (the
    // fields found the fewest times in both parts together) in one part with
    // its k-th in the other, as many in order as can be, and lines up what
    // lies between them. Fields found as many times in each part come
    // first, since which of their rows is which is plain; of the others,
    // the part with fewer could hold any of the other's. All the rarest at
    // once, so that rows alike in pairs, say, take one pass, not one each.
    // Whether any field is found in both parts.
    bool cutAtRarestRows(const Stretch &s)
    {
        QHash<int, QList<int>> inA, inB;
        for (int a = s.a0; a < s.a1; ++a)
            inA[m_a.fields.at(a)].append(a);
        for (int b = s.b0; b < s.b1; ++b)
            inB[m_b.fields.at(b)].append(b);
        // Per field found in both parts, whether it is found as many times
        // in each and how many times in all; the rarest the least of these.
        using Rarity = std::pair<bool, qsizetype>;
        const auto rarity = [&](int key) -> std::optional<Rarity> {
            const auto there = inB.constFind(key);
            if (there == inB.constEnd())
                return std::nullopt;
            const qsizetype here = inA.constFind(key)->size();
            return Rarity{here != there->size(), here + there->size()};
        };
        std::optional<Rarity> rarest;
        for (auto rows = inA.cbegin(); rows != inA.cend(); ++rows)
            if (const std::optional<Rarity> seen = rarity(rows.key()); seen && (!rarest || *seen < *rarest))
                rarest = seen;
        if (!rarest)
            return false;
        QList<std::pair<int, int>> pairs; // (a, b), in a's order
        QHash<int, int> taken;            // per field, its rows of A paired so far
        for (int a = s.a0; a < s.a1; ++a) {
            const int key = m_a.fields.at(a);
            if (rarity(key) != rarest)
                continue;
            if (const QList<int> &there = *inB.constFind(key); taken[key] < there.size())
                pairs.append({a, there.at(taken[key]++)});
        }
        cutAt(s, RowAlignment::longestInOrder(pairs));
        return true;
    }

    // Matches the pairs (in order in both parts) and leaves the stretches
    // between them to be lined up.
    void cutAt(const Stretch &s, const QList<std::pair<int, int>> &pairs)
    {
        int a = s.a0;
        int b = s.b0;
        for (const auto &[atA, atB] : pairs) {
            m_match[atA] = atB;
            m_left.append({a, atA, b, atB});
            a = atA + 1;
            b = atB + 1;
        }
        m_left.append({a, s.a1, b, s.b1});
    }

    const bool m_byName;
    const int m_keptWeight;
    // Where the caller gave fates: per fields number, how many rows of
    // `from` and of `to` hold them.
    QHash<int, int> m_inA, m_inB;
    // The fields numbers of the rows of `to` the caller changed or deleted.
    QSet<int> m_touchedKinds;
    QList<int> m_match;
    QList<Stretch> m_left;
    // Rows of `from` that are rows of `to` moved: they pair only rows alike.
    QList<bool> m_onlyAlike;
    // Whether the reading takes, of pairs worth as much, the latest.
    bool m_lateTies = false;
    // Rows of `to` the caller changed that a reading left with no row of
    // `from` to be them moved: left unpaired, they are a meet.
    QList<bool> m_deletedThere;
};

} // namespace

QList<std::pair<int, int>> RowAlignment::longestInOrder(const QList<std::pair<int, int>> &pairs)
{
    QList<int> tails;                    // per length, the pair ending such a run lowest
    QList<int> before(pairs.size(), -1); // per pair, the pair before it in its run
    for (int p = 0; p < pairs.size(); ++p) {
        const auto place = std::lower_bound(tails.begin(), tails.end(), pairs.at(p).second,
                                            [&pairs](int tail, int b) { return pairs.at(tail).second < b; });
        if (place != tails.begin())
            before[p] = *(place - 1);
        if (place == tails.end())
            tails.append(p);
        else
            *place = p;
    }
    QList<std::pair<int, int>> run;
    for (int p = tails.isEmpty() ? -1 : tails.last(); p >= 0; p = before.at(p))
        run.append(pairs.at(p));
    std::reverse(run.begin(), run.end());
    return run;
}

QList<int> RowAlignment::lineUp(const Side &from, const Side &to, bool byName, int keptWeight)
{
    return Aligner(from, to, byName, keptWeight).run().constLast();
}

QList<QList<int>> RowAlignment::readings(const Side &from, const Side &to, bool byName, int keptWeight,
                                         int mostReadings)
{
    return Aligner(from, to, byName, keptWeight).run(mostReadings);
}

} // namespace brevicor
