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
// base row left over is that row moved. Of these readings
// the combine takes one whose changes meet this side's on the fewest rows: a
// base row both sides changed differently, or one changed and the other
// deleted.

namespace {

using Rows = QList<PanelListRow>;

PanelListRow row(const QString &name, int dex)
{
    return PanelListRow(true, {name, QString::number(dex), "5"});
}

QString text(const PanelListRow &one)
{
    return one.name() + "=" + one.column(2);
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
    Bag addedHere, addedThere;
    QStringList changedOnBothSides, deletedHereChangedThere, changedHereDeletedThere;
    int meets = 0;
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Whether the combined rows are the outcome's, rows alike added on both
// sides counted once or twice.
bool holds(const Outcome &outcome, const Bag &result)
{
    Bag wanted = outcome.rows;
    for (auto added = outcome.addedHere.cbegin(); added != outcome.addedHere.cend(); ++added)
        wanted[added.key()] += added.value();
    for (auto added = outcome.addedThere.cbegin(); added != outcome.addedThere.cend(); ++added)
        wanted[added.key()] += added.value();
    for (auto got = result.cbegin(); got != result.cend(); ++got)
        if (got.value() > wanted.value(got.key()))
            return false;
    for (auto want = wanted.cbegin(); want != wanted.cend(); ++want) {
        const int once = want.value() - result.value(want.key());
        if (once > std::min(outcome.addedHere.value(want.key()), outcome.addedThere.value(want.key())))
            return false;
    }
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
            ++outcome.addedHere[text(own.at(at))];
    for (int at = 0; at < file.size(); ++at)
        if (fileBase.at(at) >= 0)
            baseFile[fileBase.at(at)] = at;
        else
            ++outcome.addedThere[text(file.at(at))];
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
        if (!mine) {
            if (*theirs != read) {
                ++outcome.rows[text(*theirs)];
                outcome.deletedHereChangedThere.append(theirs->name());
            }
        } else if (!theirs) {
            if (*mine != read) {
                ++outcome.rows[text(*mine)];
                outcome.changedHereDeletedThere.append(mine->name());
            }
        } else {
            ++outcome.rows[text(*mine == read ? *theirs : *mine)];
            if (changedHere && changedThere && *mine != *theirs)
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
    Readings(const Rows &base, const Rows &file) : m_base(base), m_file(file) {}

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
                    --leftOver[text(m_file.at(f))];
            for (int b = 0; b < m_base.size(); ++b)
                if (!baseTaken.at(b))
                    ++leftOver[text(m_base.at(b))];
            QList<int> taken;
            for (int f = 0; f < m_file.size(); ++f)
                if (reading.at(f) >= 0 && m_file.at(f) != m_base.at(reading.at(f)) &&
                    leftOver.value(text(m_file.at(f))) > 0)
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
            return m_file.at(f) == m_base.at(b)                                     ? 2
                   : !onlyAlike.at(f) && m_file.at(f).name() == m_base.at(b).name() ? 1
                                                                                    : 0;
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
                            if (!baseTaken.at(b) && m_base.at(b) == m_file.at(f))
                                return;
                if (!m_all.contains(moved))
                    m_all.append(moved);
                return;
            }
            const int f = fileLeft.at(at);
            pairFrom(at + 1);
            for (int b = 0; b < m_base.size(); ++b)
                if (!baseTaken.at(b) && m_base.at(b) == m_file.at(f)) {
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
    QList<QList<bool>> m_tried;
    QList<QList<int>> m_all;
};

// One side's changes: edit a DEX, move, add or delete a row. Origins
// follows the rows: per row, the base row it came from, -1 for one added.
void change(Rows &list, QList<int> &origins, const std::function<int(int)> &draw,
            const std::function<PanelListRow()> &someRow)
{
    for (int change = 1 + draw(3); change > 0; --change) {
        const int kind = list.isEmpty() ? 2 : draw(4);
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
        default:
            list.removeAt(at);
            origins.removeAt(at);
            break;
        }
    }
}

} // namespace

TEST(ListMergeReadings, TheCombineTakesAReadingThatMeetsThisSidesChangesOnTheFewestRows)
{
    std::mt19937 random(75);
    const std::function<int(int)> draw = [&random](int below) { return int(random() % unsigned(below)); };
    const std::function<PanelListRow()> someRow = [&] { return row(draw(3) == 0 ? "Ajax" : "Thug", 1 + draw(3)); };
    constexpr int Rounds = 100000;
    int sameRows = 0, missed = 0, noReading = 0;
    std::string firstMissed;
    for (int round = 0; round < Rounds; ++round) {
        Rows base;
        for (int at = 1 + draw(6); at > 0; --at)
            base.append(someRow());
        QList<int> ownBase(base.size());
        std::iota(ownBase.begin(), ownBase.end(), 0);
        Rows own = base, file = base;
        QList<int> fileOrigins = ownBase;
        change(own, ownBase, draw, someRow);
        change(file, fileOrigins, draw, someRow);
        const ListMerge::Combined combined = ListMerge::combine(base, own, ownBase, file);
        const Rows result = ListMerge::rowsOf(combined, own, file);
        const std::string what = (text(base) + " / " + text(own) + " / " + text(file)).toStdString();
        if (own == file) {
            ++sameRows;
            ASSERT_EQ(text(result), text(own)) << what;
            ASSERT_FALSE(combined.anyToTell()) << what;
            continue;
        }
        QList<Outcome> outcomes;
        int fewest = INT_MAX;
        for (const QList<int> &reading : Readings(base, file).all()) {
            outcomes.append(mergeAlong(base, own, ownBase, file, reading));
            fewest = std::min(fewest, outcomes.last().meets);
        }
        const Bag got = bagOf(result);
        const auto matches = [&](const Outcome &outcome) {
            return holds(outcome, got) &&
                   sorted(outcome.changedOnBothSides) == sorted(combined.changedOnBothSides) &&
                   sorted(outcome.deletedHereChangedThere) == sorted(combined.deletedHereChangedThere) &&
                   sorted(outcome.changedHereDeletedThere) == sorted(combined.changedHereDeletedThere);
        };
        if (std::none_of(outcomes.cbegin(), outcomes.cend(), matches)) {
            ++noReading;
            ADD_FAILURE() << "no reading gives " << text(result).toStdString() << ": " << what;
        } else if (std::none_of(outcomes.cbegin(), outcomes.cend(),
                                [&](const Outcome &outcome) { return outcome.meets == fewest && matches(outcome); })) {
            if (missed++ == 0)
                firstMissed = what + " -> " + text(result).toStdString();
        }
    }
    std::cout << Rounds << " rounds, " << sameRows << " with the same rows on both sides; " << missed
              << " took a reading with more meets than the fewest";
    if (missed > 0)
        std::cout << " (the first: " << firstMissed << ")";
    std::cout << std::endl;
    EXPECT_EQ(noReading, 0);
    EXPECT_LE(missed, Rounds / 1000) << firstMissed;
    EXPECT_GT(sameRows, 100);
}
