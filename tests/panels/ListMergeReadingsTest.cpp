#include "panels/ListMerge.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <climits>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>
#include <tuple>

using namespace brevicor;

// The combine checked against every reading of the other writer's list that
// the design allows. This side knows its rows; the file's are read in order
// at the greatest worth (a pair of rows alike 2, a row of the same name
// edited 1, a row deleted or added 0), and each row of the file alike a
// base row left over is that row moved. Of these readings the combine takes
// one whose changes meet this side's on the fewest rows: a base row both
// sides changed differently, or one changed and the other deleted (a tick,
// or an entry not yet stored, counts as a change; a row there that holds
// its fields and its tick each as they were or as changed here meets
// nothing). Of those, it takes one with the most base rows that are this
// side's own changes there too: deleted on both sides, or changed alike.
// Rows alike hold the same fields, whatever their ticks.

namespace {

using Rows = QList<PanelListRow>;

PanelListRow row(const QString &name, int dex, bool ticked = true)
{
    return PanelListRow(ticked, {name, QString::number(dex), "5"});
}

// A row's fields, its tick apart.
QString fields(const PanelListRow &one)
{
    return one.name() + "=" + one.column(2);
}

QString text(const PanelListRow &one)
{
    return fields(one) + (one.checked ? "" : "-");
}

bool alike(const PanelListRow &one, const PanelListRow &other)
{
    return ListMerge::sameFields(one, other);
}

QString text(const Rows &list)
{
    QStringList out;
    for (const PanelListRow &one : list)
        out.append(text(one));
    return out.join(QLatin1Char(' '));
}

using Bag = QMap<QString, int>;

Bag bagOf(const Rows &list)
{
    Bag bag;
    for (const PanelListRow &one : list)
        ++bag[text(one)];
    return bag;
}

// What a merge along one reading gives, rows in no order, and what it tells.
struct Outcome
{
    Bag rows;
    Rows addedHere, addedThere;
    QStringList changedOnBothSides, deletedHereChangedThere, changedHereDeletedThere;
    int meets = 0;
    // Base rows the file holds alike with another tick.
    int ticksChanged = 0;
    // Base rows deleted on both sides or changed alike.
    int shared = 0;
    // The reading takes a row of the file for a base row edited while a
    // base row alike it is left over.
    bool leavesAMoveUnread = false;
    // The reading is of the greatest worth in order of all.
    bool leastCost = false;
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Whether the combined rows are the outcome's, rows alike added on both
// sides counted once (as added here) or twice.
bool holds(const Outcome &outcome, const Bag &result)
{
    Bag wanted = outcome.rows;
    Bag addedThere;
    QMap<QString, int> alikeHere, alikeThere;
    for (const PanelListRow &added : outcome.addedHere) {
        ++wanted[text(added)];
        ++alikeHere[fields(added)];
    }
    for (const PanelListRow &added : outcome.addedThere) {
        ++wanted[text(added)];
        ++addedThere[text(added)];
        ++alikeThere[fields(added)];
    }
    QMap<QString, int> countedOnce;
    for (auto want = wanted.cbegin(); want != wanted.cend(); ++want) {
        const int once = want.value() - result.value(want.key());
        if (once < 0 || once > addedThere.value(want.key()))
            return false;
        countedOnce[want.key().chopped(want.key().endsWith('-') ? 1 : 0)] += once;
    }
    for (auto got = result.cbegin(); got != result.cend(); ++got)
        if (!wanted.contains(got.key()))
            return false;
    for (auto once = countedOnce.cbegin(); once != countedOnce.cend(); ++once)
        if (once.value() > std::min(alikeHere.value(once.key()), alikeThere.value(once.key())))
            return false;
    return true;
}

// Whether the rows named as changed on both sides are the outcome's, but
// for rows added on both sides alike but for the tick, counted once with
// this side's tick: the tick saved there gave way, and may be named.
bool sameNames(const Outcome &outcome, const QStringList &named)
{
    QStringList extra = named;
    for (const QString &name : outcome.changedOnBothSides)
        if (!extra.removeOne(name))
            return false;
    QMap<QString, int> mayBeNamed;
    for (const PanelListRow &here : outcome.addedHere)
        for (const PanelListRow &there : outcome.addedThere)
            if (alike(here, there) && here.checked != there.checked) {
                ++mayBeNamed[here.name()];
                break;
            }
    for (const QString &name : std::as_const(extra))
        if (mayBeNamed[name]-- <= 0)
            return false;
    return true;
}

// The merge along a reading: fileBase, per row of the file, its base row.
// touched: per row of own, whether its editor holds an entry not yet stored.
Outcome mergeAlong(const Rows &base, const Rows &own, const QList<int> &ownBase, const QList<bool> &touched,
                   const Rows &file, const QList<int> &fileBase)
{
    Outcome outcome;
    QList<int> baseOwn(base.size(), -1), baseFile(base.size(), -1);
    for (int at = 0; at < own.size(); ++at)
        if (ownBase.at(at) >= 0)
            baseOwn[ownBase.at(at)] = at;
        else
            outcome.addedHere.append(own.at(at));
    for (int at = 0; at < file.size(); ++at)
        if (fileBase.at(at) >= 0)
            baseFile[fileBase.at(at)] = at;
        else
            outcome.addedThere.append(file.at(at));
    for (int at = 0; at < base.size(); ++at) {
        const PanelListRow &read = base.at(at);
        const PanelListRow *mine = baseOwn.at(at) >= 0 ? &own.at(baseOwn.at(at)) : nullptr;
        const PanelListRow *theirs = baseFile.at(at) >= 0 ? &file.at(baseFile.at(at)) : nullptr;
        const bool changedHere = !mine || *mine != read || touched.at(baseOwn.at(at));
        outcome.ticksChanged += theirs && alike(*theirs, read) && theirs->checked != read.checked ? 1 : 0;
        const bool changedThere = !theirs || *theirs != read;
        if (changedHere && changedThere) {
            if ((!mine && !theirs) || (mine && theirs && *mine == *theirs)) {
                ++outcome.shared;
            } else {
                // Each of its fields and its tick as it was or as changed
                // here: a part of this side's change, no meet.
                const bool partOfMine = mine && theirs && (alike(*theirs, read) || alike(*theirs, *mine)) &&
                                        (theirs->checked == read.checked || theirs->checked == mine->checked);
                outcome.meets += partOfMine ? 0 : 1;
            }
        }
        if (!mine && !theirs)
            continue;
        // A row deleted on one side and changed on the other is kept as
        // changed, but for its tick alone.
        if (!mine) {
            if (!alike(*theirs, read)) {
                ++outcome.rows[text(*theirs)];
                outcome.deletedHereChangedThere.append(theirs->name());
            }
        } else if (!theirs) {
            if (!alike(*mine, read)) {
                ++outcome.rows[text(*mine)];
                outcome.changedHereDeletedThere.append(mine->name());
            }
        } else {
            // The fields of the side that changed them, this side's where
            // both did; the tick likewise, apart.
            PanelListRow merged = alike(*mine, read) ? *theirs : *mine;
            merged.checked = mine->checked != read.checked ? mine->checked : theirs->checked;
            ++outcome.rows[text(merged)];
            if (!alike(*mine, read) && !alike(*theirs, read) && !alike(*mine, *theirs))
                outcome.changedOnBothSides.append(mine->name());
        }
    }
    for (int at = 0; at < file.size(); ++at) {
        const int read = fileBase.at(at);
        if (read < 0 || alike(file.at(at), base.at(read)))
            continue;
        for (int other = 0; other < base.size(); ++other)
            if (baseFile.at(other) < 0 && alike(base.at(other), file.at(at)))
                outcome.leavesAMoveUnread = true;
    }
    return outcome;
}

// Every reading of the file against the base that the design allows: each
// order-keeping pairing of the greatest worth, then each way of pairing the
// rows left over that are alike. A row of the file alike a base row left
// over is that row moved, also where the pairing took it for another row
// edited: the file is read again with that row pairing only rows alike it,
// one such row at a time or all at once. The pairing that left the move
// unread stays a reading, one that stands only where it meets this side's
// changes on fewer rows, or as few and is this side's own changes on more.
class Readings
{
public:
    // kept, where given: whether a row of the file paired with a row of
    // the base keeps a row this side changed or deleted (holds it as it
    // was or as changed here), worth a row deleted and one added more.
    Readings(const Rows &base, const Rows &file, std::function<bool(int, int)> kept = {})
        : m_base(base), m_file(file), m_kept(std::move(kept))
    {
    }

    QList<QList<int>> all()
    {
        readWith(QList<bool>(m_file.size(), false));
        return m_all;
    }
    // Of all(), whether each came of the first reading, at the greatest
    // worth in order of all, before any row was read again as a move.
    const QList<bool> &ofTheLeastCost() const { return m_leastCost; }

private:
    void readWith(const QList<bool> &onlyAlike)
    {
        if (m_tried.contains(onlyAlike))
            return;
        m_first = m_tried.isEmpty();
        m_tried.append(onlyAlike);
        for (const QList<int> &reading : inOrder(onlyAlike)) {
            QMap<QString, int> leftOver; // per row, base rows left over less file rows
            QList<bool> baseTaken(m_base.size(), false);
            for (int f = 0; f < m_file.size(); ++f)
                if (reading.at(f) >= 0)
                    baseTaken[reading.at(f)] = true;
                else
                    --leftOver[fields(m_file.at(f))];
            for (int b = 0; b < m_base.size(); ++b)
                if (!baseTaken.at(b))
                    ++leftOver[fields(m_base.at(b))];
            QList<int> taken;
            for (int f = 0; f < m_file.size(); ++f)
                if (reading.at(f) >= 0 && !alike(m_file.at(f), m_base.at(reading.at(f))) &&
                    leftOver.value(fields(m_file.at(f))) > 0)
                    taken.append(f);
            addMoves(reading, baseTaken);
            if (taken.isEmpty())
                continue;
            QList<bool> every = onlyAlike;
            const bool first = std::exchange(m_first, false);
            for (const int f : std::as_const(taken)) {
                QList<bool> one = onlyAlike;
                one[f] = every[f] = true;
                readWith(one);
            }
            readWith(every);
            m_first = first;
        }
    }

    QList<QList<int>> inOrder(const QList<bool> &onlyAlike) const
    {
        const int rows = int(m_file.size());
        const int columns = int(m_base.size());
        const auto worth = [&](int f, int b) {
            const int pair = alike(m_file.at(f), m_base.at(b))                                ? 2
                             : !onlyAlike.at(f) && m_file.at(f).name() == m_base.at(b).name() ? 1
                                                                                              : 0;
            return pair > 0 && m_kept && m_kept(f, b) ? pair + 2 : pair;
        };
        // most[f][b]: the greatest worth of rows f.. and b..
        QList<QList<int>> most(rows + 1, QList<int>(columns + 1, 0));
        for (int f = rows - 1; f >= 0; --f)
            for (int b = columns - 1; b >= 0; --b) {
                int best = std::max(most[f + 1][b], most[f][b + 1]);
                if (const int pair = worth(f, b); pair > 0)
                    best = std::max(best, pair + most[f + 1][b + 1]);
                most[f][b] = best;
            }
        QList<QList<int>> found;
        QList<int> fileBase(rows, -1);
        // Each set of pairs once: the next pair is chosen outright.
        std::function<void(int, int)> next = [&](int f0, int b0) {
            const int left = most[f0][b0];
            if (left == 0)
                found.append(fileBase);
            for (int f = f0; f < rows; ++f)
                for (int b = b0; b < columns; ++b)
                    if (const int pair = worth(f, b); pair > 0 && pair + most[f + 1][b + 1] == left) {
                        fileBase[f] = b;
                        next(f + 1, b + 1);
                        fileBase[f] = -1;
                    }
        };
        next(0, 0);
        return found;
    }

    // The reading with the rows left over that are alike paired, as many
    // as can be, in every way.
    void addMoves(const QList<int> &reading, QList<bool> baseTaken)
    {
        QList<int> fileLeft;
        for (int f = 0; f < m_file.size(); ++f)
            if (reading.at(f) < 0)
                fileLeft.append(f);
        QList<int> moved = reading;
        std::function<void(int)> pairFrom = [&](int at) {
            if (at == fileLeft.size()) {
                for (const int f : std::as_const(fileLeft))
                    if (moved.at(f) < 0)
                        for (int b = 0; b < m_base.size(); ++b)
                            if (!baseTaken.at(b) && alike(m_base.at(b), m_file.at(f)))
                                return;
                if (const qsizetype at = m_all.indexOf(moved); at >= 0) {
                    m_leastCost[at] = m_leastCost.at(at) || m_first;
                } else {
                    m_all.append(moved);
                    m_leastCost.append(m_first);
                }
                return;
            }
            const int f = fileLeft.at(at);
            pairFrom(at + 1);
            for (int b = 0; b < m_base.size(); ++b)
                if (!baseTaken.at(b) && alike(m_base.at(b), m_file.at(f))) {
                    baseTaken[b] = true;
                    moved[f] = b;
                    pairFrom(at + 1);
                    moved[f] = -1;
                    baseTaken[b] = false;
                }
        };
        pairFrom(0);
    }

    const Rows &m_base;
    const Rows &m_file;
    const std::function<bool(int, int)> m_kept;
    QList<QList<bool>> m_tried;
    QList<QList<int>> m_all;
    QList<bool> m_leastCost;
    // Whether the readings being paired are of the first reading.
    bool m_first = false;
};

// One side's changes: edit a DEX, move, add or delete a row, and with ticks
// also change a tick. Origins follows the rows: per row, the base row it
// came from, -1 for one added.
void change(Rows &list, QList<int> &origins, const std::function<int(int)> &draw,
            const std::function<PanelListRow()> &someRow, bool ticks)
{
    for (int change = 1 + draw(3); change > 0; --change) {
        const int kind = list.isEmpty() ? 2 : draw(ticks ? 5 : 4);
        const int at = list.isEmpty() ? 0 : draw(int(list.size()));
        switch (kind) {
        case 0: {
            const int dex = list.at(at).column(2).toInt();
            list[at].setColumn(2, QString::number(1 + (dex + draw(2)) % 3));
            break;
        }
        case 1: {
            const int to = draw(int(list.size()));
            list.move(at, to);
            origins.move(at, to);
            break;
        }
        case 2: {
            const int to = draw(int(list.size()) + 1);
            list.insert(to, someRow());
            origins.insert(to, -1);
            break;
        }
        case 3:
            list.removeAt(at);
            origins.removeAt(at);
            break;
        default: list[at].checked = !list.at(at).checked; break;
        }
    }
}

// How the rounds of a seeded random run went.
struct Rounds
{
    int rounds = 0;
    int sameRows = 0;
    // Rounds whose result no reading gives, and rounds whose result only
    // readings with more meets than the fewest give; the first of each.
    int noReading = 0;
    int missed = 0;
    // Rounds whose result only readings with the fewest meets but fewer
    // rows this side's own changes there too give; the first.
    int missedOwn = 0;
    // Rounds where a reading meets nothing and the result is no merge
    // along such a reading; the first.
    int notMeetingNothing = 0;
    // Rounds whose result only a reading that leaves a move unread gives,
    // where one as good reads it; the first.
    int missedMove = 0;
    std::string firstNoReading, firstMissed, firstMissedOwn, firstNotMeetingNothing, firstMissedMove;

    std::string said() const
    {
        const auto count = [](int rounds, const char *what, const std::string &first) {
            return std::to_string(rounds) + " " + what + (rounds > 0 ? " (the first: " + first + ")" : "");
        };
        return std::to_string(rounds) + " rounds, " + std::to_string(sameRows) +
               " with the same rows on both sides; " + count(noReading, "given by no reading", firstNoReading) +
               "; " + count(missed, "took a reading with more meets than the fewest", firstMissed) + "; " +
               count(missedOwn, "took one with fewer rows changed alike or deleted on both sides than the most",
                     firstMissedOwn) +
               "; " + count(notMeetingNothing, "took a reading that meets where one meets nothing",
                            firstNotMeetingNothing) +
               "; " + count(missedMove, "took one that leaves a move unread where one as good reads it",
                            firstMissedMove);
    }
};

// Rounds of a base of 1-6 rows of two names (one twice as likely) with DEX
// from three values (and, with ticks, a tick either way and, in one round
// of three, an entry not yet stored in one of this side's rows), each side
// making 1-3 changes, this side passing its true base rows.
Rounds combineAtRandom(unsigned seed, int rounds, bool ticks)
{
    std::mt19937 random(seed);
    const std::function<int(int)> draw = [&random](int below) { return int(random() % unsigned(below)); };
    const std::function<PanelListRow()> someRow = [&] {
        const QString name = draw(3) == 0 ? "Ajax" : "Thug";
        const int dex = 1 + draw(3);
        return row(name, dex, !ticks || draw(2) == 0);
    };
    Rounds went;
    went.rounds = rounds;
    for (int round = 0; round < rounds; ++round) {
        Rows base;
        for (int at = 1 + draw(6); at > 0; --at)
            base.append(someRow());
        QList<int> ownBase(base.size());
        std::iota(ownBase.begin(), ownBase.end(), 0);
        Rows own = base, file = base;
        QList<int> fileOrigins = ownBase;
        change(own, ownBase, draw, someRow, ticks);
        change(file, fileOrigins, draw, someRow, ticks);
        QList<bool> touched(own.size(), false);
        if (ticks && !own.isEmpty() && draw(3) == 0)
            touched[draw(int(own.size()))] = true;
        const ListMerge::Combined combined = ListMerge::combine(base, own, ownBase, file, touched);
        const Rows result = ListMerge::rowsOf(combined, own, file);
        QStringList origins;
        for (int at = 0; at < own.size(); ++at)
            origins.append((ownBase.at(at) < 0 ? QStringLiteral("-") : QString::number(ownBase.at(at))) +
                           (touched.at(at) ? QStringLiteral("*") : QString()));
        const std::string what = (text(base) + " / " + text(own) + " [" + origins.join(' ') + "] / " + text(file) +
                                  " -> " + text(result))
                                     .toStdString();
        if (own == file) {
            ++went.sameRows;
            EXPECT_EQ(text(result), text(own)) << what;
            EXPECT_FALSE(combined.anyToTell()) << what;
            continue;
        }
        QList<Outcome> outcomes;
        Readings readings(base, file);
        const QList<QList<int>> all = readings.all();
        for (int at = 0; at < all.size(); ++at) {
            outcomes.append(mergeAlong(base, own, ownBase, touched, file, all.at(at)));
            outcomes.last().leastCost = readings.ofTheLeastCost().at(at);
        }
        // With ticks, also the readings that keep the rows this side
        // changed or deleted, which stand where the first would join a tick
        // to such a row without a word.
        QList<Outcome> keeping;
        if (ticks) {
            QList<int> baseOwn(base.size(), -1);
            for (int at = 0; at < own.size(); ++at)
                if (ownBase.at(at) >= 0)
                    baseOwn[ownBase.at(at)] = at;
            const auto kept = [&](int f, int b) {
                const int mine = baseOwn.at(b);
                const PanelListRow &theirs = file.at(f);
                if (mine < 0)
                    return theirs == base.at(b);
                if (own.at(mine) == base.at(b) && !touched.at(mine))
                    return false;
                return (alike(theirs, base.at(b)) || alike(theirs, own.at(mine))) &&
                       (theirs.checked == base.at(b).checked || theirs.checked == own.at(mine).checked);
            };
            for (const QList<int> &reading : Readings(base, file, kept).all())
                keeping.append(mergeAlong(base, own, ownBase, touched, file, reading));
        }
        const Bag got = bagOf(result);
        const auto matches = [&](const Outcome &outcome) {
            return holds(outcome, got) && sameNames(outcome, combined.changedOnBothSides) &&
                   sorted(outcome.deletedHereChangedThere) == sorted(combined.deletedHereChangedThere) &&
                   sorted(outcome.changedHereDeletedThere) == sorted(combined.changedHereDeletedThere);
        };
        const auto any = [&](const QList<Outcome> &among, const std::function<bool(const Outcome &)> &which) {
            return std::any_of(among.cbegin(), among.cend(), [&](const Outcome &one) { return which(one) && matches(one); });
        };
        // The readings in the order they stand: the fewest meets, the
        // fewest ticks changed, the most rows this side's own changes there
        // too, and a reading that reads every move before one that leaves
        // one unread.
        const auto rank = [](const Outcome &one) {
            return std::tuple(one.meets, one.ticksChanged, -one.shared, one.leavesAMoveUnread);
        };
        std::tuple best(INT_MAX, INT_MAX, INT_MAX, true);
        for (const Outcome &outcome : std::as_const(outcomes))
            best = std::min(best, rank(outcome));
        const auto always = [](const Outcome &) { return true; };
        const bool leastCostMeetsNothing = std::any_of(outcomes.cbegin(), outcomes.cend(), [](const Outcome &one) {
            return one.leastCost && one.meets == 0;
        });
        if (leastCostMeetsNothing && !any(outcomes, [](const Outcome &one) { return one.meets == 0; })) {
            if (went.notMeetingNothing++ == 0)
                went.firstNotMeetingNothing = what;
        }
        const auto first = [&](int tier) {
            return [&, tier](const Outcome &one) {
                const auto [meets, ticks, shared, unread] = rank(one);
                const auto [bestMeets, bestTicks, bestShared, bestUnread] = best;
                return meets == bestMeets && (tier < 1 || (ticks == bestTicks && shared == bestShared)) &&
                       (tier < 2 || unread == bestUnread);
            };
        };
        if (!any(outcomes, always) && !any(keeping, always)) {
            if (went.noReading++ == 0)
                went.firstNoReading = what;
        } else if (any(keeping, always)) {
            continue;
        } else if (!any(outcomes, first(0))) {
            if (went.missed++ == 0)
                went.firstMissed = what;
        } else if (!any(outcomes, first(1))) {
            if (went.missedOwn++ == 0)
                went.firstMissedOwn = what;
        } else if (!any(outcomes, first(2))) {
            if (went.missedMove++ == 0)
                went.firstMissedMove = what;
        }
    }
    return went;
}

// Every result the merge along a reading the design allows, and but for at
// most 1 round in 1,000 one with the fewest meets; enough rounds with the
// same rows on both sides to have tried them.
void expectTheFewestMeets(const Rounds &went)
{
    std::cout << went.said() << std::endl;
    EXPECT_EQ(went.noReading, 0) << went.firstNoReading;
    EXPECT_LE(went.missed, went.rounds / 1000) << went.firstMissed;
    EXPECT_LE(went.missedOwn, went.rounds / 1000) << went.firstMissedOwn;
    EXPECT_EQ(went.notMeetingNothing, 0) << went.firstNotMeetingNothing;
    EXPECT_LE(went.missedMove, went.rounds / 1000) << went.firstMissedMove;
    EXPECT_GT(went.sameRows, 100);
}

} // namespace

// Where the two lists hold the same rows, the result is those rows and
// nothing is told; otherwise every result is the merge along a reading the
// design allows, and but for at most 1 round in 1,000 one with the fewest
// meets.
TEST(ListMergeReadings, TheCombineTakesAReadingThatMeetsThisSidesChangesOnTheFewestRows)
{
    expectTheFewestMeets(combineAtRandom(75, 100000, false));
}

// With ticks, a tick changed on one side and the row's fields on the other
// are one meet the merge joins without a word. Where the reading would join
// a tick that way to a row this side changed, the combine may take the
// reading that counts each row this side changed or deleted, kept there, as
// worth a row deleted and one added more. Every result is the merge along
// one of these readings, and but for at most 1 round in 1,000 a reading of
// the greatest worth with the fewest meets or one that keeps those rows.
TEST(ListMergeReadings, WithTicksTheCombineTakesAReadingThatMeetsThisSidesChangesOnTheFewestRows)
{
    expectTheFewestMeets(combineAtRandom(76, 100000, true));
}

// Short lists of two names, DEX of three values and include ticks, where
// each row is edited by this side, by the other writer or by neither, and
// nobody adds, deletes or moves a row. This side knows its rows; the other
// writer's are read from what they hold. Wherever the other writer changed
// at most two rows, the result is the base with both sides' edits, each on
// its row, and nothing is named. Whatever it changed, nothing is named
// (every notice would be untrue: no row was changed in both, deleted or
// moved), and the result holds every row version the two sides' edits
// made, but where another reading of the other writer's rows costs no more
// than each edited in place and stands before it (it meets fewer of this
// side's changes, changes fewer ticks, or is this side's own changes on
// more rows): then it is the merge along a reading of the least cost, one
// that meets nothing of this side's where one does.
TEST(ListMergeNamesakes, EditsOfRowsInPlaceStayEachOnItsRowAndNothingUntrueIsSaid)
{
    std::mt19937 random(72);
    const auto draw = [&random](int below) { return int(random() % unsigned(below)); };
    const auto someRow = [&](const QString &name) {
        return PanelListRow(draw(2) != 0, {name, QString::number(1 + draw(3)), "5"});
    };
    int roundsOfFewChanges = 0;
    int roundsReadOtherwise = 0;
    for (int round = 0; round < 40000; ++round) {
        QList<PanelListRow> base;
        for (int row = 1 + draw(6); row > 0; --row)
            base.append(someRow(draw(2) == 0 ? "Ajax" : "Thug"));
        QList<PanelListRow> own = base, file = base, expected = base;
        int changedThere = 0;
        for (int row = 0; row < base.size(); ++row) {
            const int side = draw(3); // 0: neither, 1: here, 2: there
            if (side == 0)
                continue;
            PanelListRow edited = base.at(row);
            while (edited == base.at(row))
                edited = someRow(base.at(row).name());
            (side == 1 ? own : file)[row] = edited;
            expected[row] = edited;
            changedThere += side == 2 ? 1 : 0;
        }
        QList<int> ownBase(own.size());
        std::iota(ownBase.begin(), ownBase.end(), 0);
        const ListMerge::Combined combined = ListMerge::combine(base, own, ownBase, file);
        const QList<PanelListRow> result = ListMerge::rowsOf(combined, own, file);
        const std::string what = (text(base) + " / " + text(own) + " / " + text(file)).toStdString();
        ASSERT_FALSE(combined.anyToTell()) << what;
        if (changedThere <= 2) {
            ++roundsOfFewChanges;
            ASSERT_EQ(text(result), text(expected)) << what;
        } else if (bagOf(result) != bagOf(expected)) {
            ++roundsReadOtherwise;
            Readings readings(base, file);
            const QList<QList<int>> all = readings.all();
            QList<Outcome> cheapest;
            for (int at = 0; at < all.size(); ++at)
                if (readings.ofTheLeastCost().at(at))
                    cheapest.append(mergeAlong(base, own, ownBase, QList<bool>(own.size(), false), file, all.at(at)));
            const auto meetsNothing = [](const Outcome &one) { return one.meets == 0; };
            const bool anyMeetsNothing = std::any_of(cheapest.cbegin(), cheapest.cend(), meetsNothing);
            ASSERT_TRUE(std::any_of(cheapest.cbegin(), cheapest.cend(), [&](const Outcome &one) {
                return holds(one, bagOf(result)) && (!anyMeetsNothing || meetsNothing(one));
            })) << what << " -> " << text(result).toStdString();
        }
    }
    EXPECT_GT(roundsOfFewChanges, 20000);
    std::cout << roundsReadOtherwise << " rounds read otherwise than each row edited in place" << std::endl;
}
