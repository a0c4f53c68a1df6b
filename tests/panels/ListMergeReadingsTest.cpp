#include "panels/ListMerge.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <climits>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>

using namespace brevicor;

// The combine checked against every reading of the other writer's list that
// the design allows. This side knows its rows; the file's are read in order
// at the greatest worth (a pair of rows alike 2, a row of the same name
// edited 1, a row deleted or added 0), and each row of the file alike a
// base row left over is that row moved. Of these readings the combine takes
// one whose changes meet this side's on the fewest rows: a base row both
// sides changed differently, or one changed and the other deleted (a tick
// counts as a change). Rows alike hold the same fields, whatever their
// ticks.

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

// The merge along a reading: fileBase, per row of the file, its base row.
Outcome mergeAlong(const Rows &base, const Rows &own, const QList<int> &ownBase, const Rows &file,
                   const QList<int> &fileBase)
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
        const bool changedHere = !mine || *mine != read;
        const bool changedThere = !theirs || *theirs != read;
        if (changedHere && changedThere && !(mine && theirs && *mine == *theirs) && (mine || theirs))
            ++outcome.meets;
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
    return outcome;
}

// Every reading of the file against the base that the design allows: each
// order-keeping pairing of the greatest worth, then each way of pairing the
// rows left over that are alike. A row of the file alike a base row left
// over is that row moved, also where the pairing took it for another row
// edited: such a pairing is no reading, and the file is read again with
// that row pairing only rows alike it, one such row at a time or all at once.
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

private:
    void readWith(const QList<bool> &onlyAlike)
    {
        if (m_tried.contains(onlyAlike))
            return;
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
            if (taken.isEmpty()) {
                addMoves(reading, baseTaken);
                continue;
            }
            QList<bool> every = onlyAlike;
            for (const int f : std::as_const(taken)) {
                QList<bool> one = onlyAlike;
                one[f] = every[f] = true;
                readWith(one);
            }
            readWith(every);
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
                if (!m_all.contains(moved))
                    m_all.append(moved);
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
    std::string firstNoReading, firstMissed;

    std::string said() const
    {
        return std::to_string(rounds) + " rounds, " + std::to_string(sameRows) +
               " with the same rows on both sides; " + std::to_string(noReading) + " given by no reading" +
               (noReading > 0 ? " (the first: " + firstNoReading + ")" : "") + "; " + std::to_string(missed) +
               " took a reading with more meets than the fewest" +
               (missed > 0 ? " (the first: " + firstMissed + ")" : "");
    }
};

// Rounds of a base of 1-6 rows of two names (one twice as likely) with DEX
// from three values (and, with ticks, a tick either way), each side making
// 1-3 changes, this side passing its true base rows.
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
        const ListMerge::Combined combined = ListMerge::combine(base, own, ownBase, file);
        const Rows result = ListMerge::rowsOf(combined, own, file);
        QStringList origins;
        for (const int origin : std::as_const(ownBase))
            origins.append(origin < 0 ? QStringLiteral("-") : QString::number(origin));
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
        int fewest = INT_MAX;
        for (const QList<int> &reading : Readings(base, file).all()) {
            outcomes.append(mergeAlong(base, own, ownBase, file, reading));
            fewest = std::min(fewest, outcomes.last().meets);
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
                if (mine >= 0 && own.at(mine) == base.at(b))
                    return false;
                return file.at(f) == base.at(b) || (mine >= 0 && file.at(f) == own.at(mine));
            };
            for (const QList<int> &reading : Readings(base, file, kept).all())
                keeping.append(mergeAlong(base, own, ownBase, file, reading));
        }
        const Bag got = bagOf(result);
        const auto matches = [&](const Outcome &outcome) {
            return holds(outcome, got) &&
                   sorted(outcome.changedOnBothSides) == sorted(combined.changedOnBothSides) &&
                   sorted(outcome.deletedHereChangedThere) == sorted(combined.deletedHereChangedThere) &&
                   sorted(outcome.changedHereDeletedThere) == sorted(combined.changedHereDeletedThere);
        };
        if (std::none_of(outcomes.cbegin(), outcomes.cend(), matches) &&
            std::none_of(keeping.cbegin(), keeping.cend(), matches)) {
            if (went.noReading++ == 0)
                went.firstNoReading = what;
        } else if (std::none_of(outcomes.cbegin(), outcomes.cend(),
                                [&](const Outcome &outcome) { return outcome.meets == fewest && matches(outcome); }) &&
                   std::none_of(keeping.cbegin(), keeping.cend(), matches)) {
            if (went.missed++ == 0)
                went.firstMissed = what;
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
