#include "panels/ListMerge.h"

#include "core/CaseFold.h"
#include "panels/RowAlignment.h"
#include "panels/WholePairing.h"

#include <QHash>

#include <numeric>
#include <optional>
#include <utility>

namespace brevicor {

namespace {

// A row's fields, its include tick apart, as a hash key.
struct Fields
{
    const PanelListRow *row = nullptr;
    bool operator==(const Fields &other) const { return row->columns() == other.row->columns(); }
};

size_t qHash(const Fields &key, size_t seed = 0)
{
    return qHashRange(key.row->columns().cbegin(), key.row->columns().cend(), seed);
}

// Rows of a list in queues by a key, each queue in the list's order, each
// row taken once. The queues are chained through the rows, so a key costs
// one hash entry however many rows share it.
template <class Key>
class Queues
{
public:
    // rows: the list's size; queued: its rows to queue, in order.
    template <class KeyOf>
    Queues(qsizetype rows, const QList<int> &queued, KeyOf keyOf) : m_next(rows, -1)
    {
        m_heads.reserve(queued.size());
        for (auto row = queued.crbegin(); row != queued.crend(); ++row) {
            const Key key = keyOf(*row);
            const auto head = m_heads.constFind(key);
            m_next[*row] = head == m_heads.constEnd() ? -1 : *head;
            m_heads.insert(key, *row);
        }
    }

    // The first row not yet taken of the key's queue; -1 for none.
    int take(const Key &key)
    {
        const auto head = m_heads.find(key);
        if (head == m_heads.end() || *head < 0)
            return -1;
        const int row = *head;
        *head = m_next.at(row);
        return row;
    }

private:
    QHash<Key, int> m_heads;
    QList<int> m_next;
};

// Numbers for what rows hold, shared by the lists combined: rows alike in
// every field (the include tick apart) get one number, names alike but for
// letter case another.
struct Numbering
{
    QHash<Fields, int> fields;
    QHash<QString, int> names;

    template <class Key>
    static int of(QHash<Key, int> &numbers, const Key &key)
    {
        auto found = numbers.constFind(key);
        if (found == numbers.constEnd())
            found = numbers.insert(key, int(numbers.size()));
        return *found;
    }
};

// A list with, for each row, its folded name and the numbers of its fields
// and its name.
struct Named
{
    Named(const QList<PanelListRow> &list, Numbering &numbering) : rows(list)
    {
        folded.reserve(list.size());
        fields.reserve(list.size());
        names.reserve(list.size());
        for (const PanelListRow &row : list) {
            folded.append(CaseFold::folded(row.name()));
            fields.append(Numbering::of(numbering.fields, Fields{&row}));
            names.append(Numbering::of(numbering.names, folded.last()));
        }
    }
    QList<int> all() const
    {
        QList<int> every(rows.size());
        std::iota(every.begin(), every.end(), 0);
        return every;
    }
    // The rows given, as the alignment takes them.
    RowAlignment::Side side(const QList<int> &which) const
    {
        RowAlignment::Side side;
        for (const int row : which) {
            side.fields.append(fields.at(row));
            side.names.append(names.at(row));
            side.ticks.append(rows.at(row).checked);
        }
        return side;
    }

    const QList<PanelListRow> &rows;
    QList<QString> folded;
    QList<int> fields;
    QList<int> names;
};

// One round of pairing: each row of `fromLeft` takes the first row of
// `toLeft` with the same key, and the rows paired leave both.
template <class KeyOf>
void pairByKey(const Named &from, QList<int> &fromLeft, const Named &to, QList<int> &toLeft, QList<int> &fromTo,
               QList<int> &toFrom, KeyOf keyOf)
{
    if (fromLeft.isEmpty() || toLeft.isEmpty())
        return;
    Queues<decltype(keyOf(to, 0))> queues(to.rows.size(), toLeft, [&](int row) { return keyOf(to, row); });
    QList<int> stillLeft;
    for (const int row : std::as_const(fromLeft)) {
        if (const int other = queues.take(keyOf(from, row)); other >= 0) {
            fromTo[row] = other;
            toFrom[other] = row;
        } else {
            stillLeft.append(row);
        }
    }
    fromLeft = std::move(stillLeft);
    toLeft.removeIf([&toFrom](int row) { return toFrom.at(row) >= 0; });
}

using Fate = RowAlignment::Side::Fate;

// Pairs the rows left over by a reading in order (fromTo and toFrom, -1
// for none) that are alike in fields, wherever they stand (a moved row):
// those with the same tick first, each round in the lists' order but for
// the rows of `to` whose fate (as RowAlignment takes them, or none) makes a
// pair, or none, meet the caller's change or match it. The rows the caller
// changed pair first (left over, they would meet a deletion), of another
// tick those whose tick it changed first; then the rows it kept, and last
// those it deleted (left over, they are deleted on both sides; of another
// tick, such a pair would meet the deletion). A row of a name left in one
// place and one of that name left in another are a row deleted and a row
// added.
void pairMoved(const Named &from, const Named &to, QList<int> &fromTo, QList<int> &toFrom,
               const RowAlignment::Side &fates)
{
    QList<int> fromRows, toRows;
    for (int row = 0; row < fromTo.size(); ++row)
        if (fromTo.at(row) < 0)
            fromRows.append(row);
    for (int row = 0; row < toFrom.size(); ++row)
        if (toFrom.at(row) < 0)
            toRows.append(row);
    const auto orderBy = [&](bool sameTick) {
        if (fates.fate.isEmpty())
            return;
        const auto rank = [&](int row) {
            switch (fates.fate.at(row)) {
            case Fate::Changed: return !sameTick && fates.changedTicks.at(row) != to.rows.at(row).checked ? 0 : 1;
            case Fate::Kept: return 2;
            case Fate::Deleted: return 3;
            }
            return 2;
        };
        std::stable_sort(toRows.begin(), toRows.end(), [&](int one, int other) { return rank(one) < rank(other); });
    };
    orderBy(true);
    pairByKey(from, fromRows, to, toRows, fromTo, toFrom, [](const Named &list, int row) {
        return std::pair(list.fields.at(row), list.rows.at(row).checked);
    });
    orderBy(false);
    pairByKey(from, fromRows, to, toRows, fromTo, toFrom,
              [](const Named &list, int row) { return list.fields.at(row); });
}

// Pairs the rows of one list with the rows of another, each row at most
// once, and notes each pair in fromTo and toFrom. The rows are read in order
// (RowAlignment, rows of one name as one row edited when byName; fates: per
// row of `to`, as RowAlignment takes them, or empty), and the rows left
// that are alike paired as rows moved. Where fates are given, each reading
// RowAlignment weighed is so paired whole, its rows alike swapping partners
// where it then stands better (WholePairing::improve), and the one stands
// best (WholePairing::Tally::rank: the fewest meets, the fewest ticks
// changed, the most rows changed as the caller did), on a tie the one that
// came last (reading rows alike left over as rows moved). Where it pairs a
// row moved with a row whose change it meets, the file is read again with
// those rows counted as meeting wherever both are left over. The reading
// that keeps the caller's rows (keptWeight), a last resort, is taken as it
// reads: neither improved nor read again. Returns what the pairing taken
// makes of the caller's changes.
WholePairing::Tally pairRows(const Named &from, const Named &to, QList<int> &fromTo, QList<int> &toFrom, bool byName,
                             const RowAlignment::Side &fates = {}, int keptWeight = 0)
{
    RowAlignment::Side toSide = to.side(to.all());
    toSide.fate = fates.fate;
    toSide.changedFields = fates.changedFields;
    toSide.changedTicks = fates.changedTicks;
    const RowAlignment::Side fromSide = from.side(from.all());
    QList<QList<int>> readings = RowAlignment::readings(fromSide, toSide, byName, keptWeight);
    if (fates.fate.isEmpty())
        readings = {readings.constLast()};
    std::optional<WholePairing::Tally> best;
    QList<int> bestInOrder;
    int checksLeft = WholePairing::checksFor(std::max(from.rows.size(), to.rows.size()));
    // Pairs the rows each reading left over, and keeps the best; on a tie
    // the later (earlierWins: the earlier).
    const auto weigh = [&](QList<QList<int>> readings, bool earlierWins) {
        for (QList<int> &reading : readings) {
            QList<int> whole = reading;
            QList<int> readTo = WholePairing::partnersOf(whole, to.rows.size());
            pairMoved(from, to, whole, readTo, fates);
            // The reading that keeps the caller's rows stands as it reads.
            if (!fates.fate.isEmpty() && keptWeight == 0) {
                WholePairing::improve(fromSide, toSide, whole, checksLeft);
                readTo = WholePairing::partnersOf(whole, to.rows.size());
            }
            const WholePairing::Tally tally = WholePairing::tally(fromSide, toSide, whole);
            if (!best || tally.rank() < best->rank() || (!earlierWins && tally.rank() == best->rank())) {
                best = tally;
                bestInOrder = std::move(reading);
                fromTo = std::move(whole);
                toFrom = std::move(readTo);
            }
        }
    };
    weigh(std::move(readings), false);
    if (best->meets > 0 && keptWeight == 0) {
        RowAlignment::Side fromAgain = fromSide;
        RowAlignment::Side toAgain = toSide;
        std::tie(fromAgain.movedMeeting, toAgain.movedMeeting) =
            WholePairing::movesMeeting(fromSide, toSide, bestInOrder, fromTo);
        if (!fromAgain.movedMeeting.isEmpty())
            weigh(RowAlignment::readings(fromAgain, toAgain, byName, keptWeight, 2), true);
    }
    return *best;
}

// What this side did with each row of the base (RowAlignment::Side), so
// that the file is read to meet this side's changes on the fewest rows: kept
// it as it is, deleted it, or changed it (edited, ticked, or holding an
// entry not yet stored) into what it holds now.
RowAlignment::Side fatesOf(const Named &base, const Named &own, const QList<int> &baseOwn, const QList<bool> &touched)
{
    RowAlignment::Side fates;
    fates.fate = QList<Fate>(base.rows.size(), Fate::Kept);
    fates.changedFields = QList<int>(base.rows.size(), -1);
    fates.changedTicks = QList<bool>(base.rows.size(), false);
    for (int row = 0; row < base.rows.size(); ++row) {
        const int mine = baseOwn.at(row);
        if (mine < 0) {
            fates.fate[row] = Fate::Deleted;
        } else if (own.rows.at(mine) != base.rows.at(row) || touched.value(mine, false)) {
            fates.fate[row] = Fate::Changed;
            fates.changedFields[row] = own.fields.at(mine);
            fates.changedTicks[row] = own.rows.at(mine).checked;
        }
    }
    return fates;
}

// Which row is which in the three lists; -1 for none.
struct Pairs
{
    // ownBaseGiven: for each row of own, the base row it came from (-1 for
    // a row added); touched: own's rows to count as changed whatever they
    // hold. keptWeight: as RowAlignment takes it, for the file's reading.
    Pairs(const Named &baseRows, const Named &ownRows, const QList<int> &ownBaseGiven, const Named &fileRows,
          const QList<bool> &touched, int keptWeight = 0)
        : ownBase(ownRows.rows.size(), -1), fileBase(fileRows.rows.size(), -1), ownFile(ownRows.rows.size(), -1),
          fileOwn(fileRows.rows.size(), -1)
    {
        const QList<PanelListRow> &base = baseRows.rows;
        const QList<PanelListRow> &own = ownRows.rows;
        const QList<PanelListRow> &file = fileRows.rows;
        QList<int> baseOwn(base.size(), -1);
        QList<int> baseFile(base.size(), -1);
        // This side's rows know where they came from; a number that names
        // no row, or a row already taken, is a row added.
        for (int row = 0; row < own.size(); ++row) {
            const int before = ownBaseGiven.value(row, -1);
            if (before >= 0 && before < base.size() && baseOwn.at(before) < 0) {
                ownBase[row] = before;
                baseOwn[before] = row;
            }
        }
        fileRead = pairRows(fileRows, baseRows, fileBase, baseFile, true, fatesOf(baseRows, ownRows, baseOwn, touched),
                            keptWeight);
        // Own and the file share a row through the base.
        for (int row = 0; row < own.size(); ++row)
            if (const int before = ownBase.at(row); before >= 0)
                if (const int there = baseFile.at(before); there >= 0) {
                    ownFile[row] = there;
                    fileOwn[there] = row;
                }
        // Rows both added are one row only where they are alike at one
        // place: after the same row both lists share, or both at the top.
        const QList<QList<int>> ownAdded = addedAfterShared(ownBase, ownFile, base.size());
        const QList<QList<int>> fileAdded = addedAfterShared(fileBase, fileOwn, base.size());
        QList<int> mineLeft, theirsLeft;
        QList<int> ownPlace(own.size(), -1), filePlace(file.size(), -1);
        for (qsizetype place = 0; place < ownAdded.size(); ++place) {
            const QList<int> &mine = ownAdded.at(place);
            const QList<int> &theirs = fileAdded.at(place);
            for (const int row : mine)
                ownPlace[row] = int(place);
            for (const int row : theirs)
                filePlace[row] = int(place);
            if (mine.isEmpty() || theirs.isEmpty())
                continue;
            const QList<int> lined = RowAlignment::lineUp(ownRows.side(mine), fileRows.side(theirs), false);
            for (int at = 0; at < lined.size(); ++at)
                if (const int other = lined.at(at); other >= 0) {
                    ownFile[mine.at(at)] = theirs.at(other);
                    fileOwn[theirs.at(other)] = mine.at(at);
                }
            for (const int row : mine)
                if (ownFile.at(row) < 0)
                    mineLeft.append(row);
            for (const int row : theirs)
                if (fileOwn.at(row) < 0)
                    theirsLeft.append(row);
        }
        // Rows added at one place under one name, not alike: both stay.
        QList<int> namesakeOf(own.size(), -1);
        QList<int> fileNamesakeOf(file.size(), -1);
        pairByKey(ownRows, mineLeft, fileRows, theirsLeft, namesakeOf, fileNamesakeOf,
                  [&](const Named &list, int row) {
                      const QList<int> &places = &list == &ownRows ? ownPlace : filePlace;
                      return std::pair(places.at(row), list.names.at(row));
                  });
        for (int row = 0; row < own.size(); ++row)
            if (namesakeOf.at(row) >= 0)
                addedBesideNamesake.append(row);
    }

    // The rows a list added (no row of the base), by the place they stand:
    // after[0] before the first row the two lists share, after[k + 1] after
    // the shared row that is base row k.
    static QList<QList<int>> addedAfterShared(const QList<int> &listBase, const QList<int> &listOther,
                                              qsizetype baseRows)
    {
        QList<QList<int>> after(baseRows + 1);
        int place = 0;
        for (int row = 0; row < listBase.size(); ++row) {
            if (listOther.at(row) >= 0)
                place = listBase.at(row) + 1;
            else if (listBase.at(row) < 0)
                after[place].append(row);
        }
        return after;
    }

    QList<int> ownBase;  // own's rows in the base
    QList<int> fileBase; // the file's rows in the base
    QList<int> ownFile;  // own's rows in the file
    QList<int> fileOwn;  // the file's rows in own
    // What the file's reading makes of own's changes.
    WholePairing::Tally fileRead;
    // Own's rows added beside a row of their name the file added, in own's
    // order.
    QList<int> addedBesideNamesake;
};

constexpr int NamesShown = 10;

// How many of the rows a list pairs with rows of another (given as the
// other's indexes, -1 for none) stand out of order there: all but the most
// that stand in order.
qsizetype movedRows(const QList<int> &paired)
{
    QList<std::pair<int, int>> pairs;
    for (int row = 0; row < paired.size(); ++row)
        if (paired.at(row) >= 0)
            pairs.append({row, paired.at(row)});
    return pairs.size() - RowAlignment::longestInOrder(pairs).size();
}

// Whether the rows a list pairs with rows of another (given as the other's
// indexes, -1 for none) stand in another order there.
bool reordered(const QList<int> &paired)
{
    int last = -1;
    for (const int other : paired) {
        if (other < 0)
            continue;
        if (other < last)
            return true;
        last = other;
    }
    return false;
}

// Where each row of own stands in the combined rows: a row taken from the
// file stands for the row of own it is paired with there.
QList<int> ownPlaces(const QList<ListMerge::Take> &rows, const Pairs &pairs, qsizetype ownCount)
{
    QList<int> places(ownCount, -1);
    for (int at = 0; at < rows.size(); ++at) {
        const ListMerge::Take &take = rows.at(at);
        const int mine = take.from == ListMerge::Take::From::Own ? take.index : pairs.fileOwn.at(take.index);
        if (mine >= 0)
            places[mine] = at;
    }
    return places;
}

// Where each row of the combined list stands in the file; -1 for a row the
// file lacks.
QList<int> filePlaces(const QList<ListMerge::Take> &rows, const Pairs &pairs)
{
    QList<int> places;
    places.reserve(rows.size());
    for (const ListMerge::Take &take : rows)
        places.append(take.from == ListMerge::Take::From::File ? take.index : pairs.ownFile.at(take.index));
    return places;
}

// Whether a list read against the base (its rows' rows there given) is each
// row the base's row at its place.
bool readInPlace(const QList<int> &listBase, qsizetype baseRows)
{
    if (listBase.size() != baseRows)
        return false;
    for (int row = 0; row < listBase.size(); ++row)
        if (listBase.at(row) != row)
            return false;
    return true;
}

// The combined list along the pairs given.
// silent: how many rows both sides changed where a change of the file's
// gives way or joins this side's without a word (a tick).
ListMerge::Combined combineAlong(const Pairs &pairs, const QList<PanelListRow> &base,
                                 const QList<PanelListRow> &own, const QList<PanelListRow> &file,
                                 const QList<bool> &touched, int &silent)
{
    using Take = ListMerge::Take;
    ListMerge::Combined combined;
    for (const int row : pairs.addedBesideNamesake)
        combined.addedOnBothSides.append(own.at(row).name());

    // Each row of own: kept as it is, taken from the file, or gone.
    QList<Take> ownTakes;
    ownTakes.reserve(own.size());
    QList<bool> kept(own.size(), true);
    for (int row = 0; row < own.size(); ++row) {
        const PanelListRow &mine = own.at(row);
        const int before = pairs.ownBase.at(row);
        const int there = pairs.ownFile.at(row);
        Take take{Take::From::Own, row};
        if (before < 0) {
            // Added here, alone or alike a row added there: where that row
            // holds another tick, this side's gives way to none.
            if (there >= 0 && file.at(there).checked != mine.checked)
                combined.changedOnBothSides.append(mine.name());
        } else if (there < 0) {
            // Deleted there: gone, unless its fields changed here.
            if (ListMerge::sameFields(mine, base.at(before))) {
                kept[row] = false;
                silent += mine.checked != base.at(before).checked ? 1 : 0;
            } else {
                combined.changedHereDeletedThere.append(mine.name());
            }
        } else {
            const PanelListRow &read = base.at(before);
            const PanelListRow &saved = file.at(there);
            const bool changedHere = mine != read || touched.value(row, false);
            // A tick set there, and not as here, joins this side's change.
            silent += changedHere && ListMerge::sameFields(saved, read) && saved.checked != read.checked &&
                              mine.checked == read.checked
                          ? 1
                          : 0;
            if (!ListMerge::sameFields(saved, read)) {
                if (ListMerge::sameFields(mine, read))
                    take = {Take::From::File, there};
                else if (!ListMerge::sameFields(mine, saved))
                    combined.changedOnBothSides.append(mine.name());
            }
            // The tick of the side that changed it.
            const bool tickFromFile = mine.checked == read.checked;
            if (tickFromFile != (take.from == Take::From::File))
                take.tickOf = tickFromFile ? there : row;
        }
        ownTakes.append(take);
    }

    // The file's rows that own lacks (those it keeps), in the file's order.
    QList<bool> fileOnly(file.size(), false);
    for (int row = 0; row < file.size(); ++row) {
        if (pairs.fileOwn.at(row) >= 0)
            continue;
        if (const int before = pairs.fileBase.at(row); before >= 0) {
            // Deleted here: gone, unless its fields changed there.
            if (ListMerge::sameFields(file.at(row), base.at(before))) {
                silent += file.at(row).checked != base.at(before).checked ? 1 : 0;
                continue;
            }
            combined.deletedHereChangedThere.append(file.at(row).name());
        }
        fileOnly[row] = true;
    }

    // The order is a change like any other: the file's stands only where
    // it moved rows and this side kept the order it read.
    const bool movedThere = reordered(pairs.fileBase);
    const bool movedHere = reordered(pairs.ownBase);
    if (movedThere && !movedHere) {
        // Rows only own has go after the row they followed in own, and
        // after the rows the file moved from above that row to just below
        // it, which they followed in own as well.
        QList<QList<Take>> after(own.size() + 1);
        int followed = -1;
        for (int row = 0; row < own.size(); ++row) {
            if (pairs.ownFile.at(row) >= 0)
                followed = row;
            else if (kept.at(row))
                after[followed + 1].append(ownTakes.at(row));
        }
        combined.rows = after.first();
        int waitingAfter = -1; // the row of own whose followers wait
        const auto placeWaiting = [&] {
            if (waitingAfter >= 0)
                combined.rows += after.at(waitingAfter + 1);
            waitingAfter = -1;
        };
        for (int row = 0; row < file.size(); ++row) {
            if (fileOnly.at(row)) {
                placeWaiting();
                combined.rows.append({Take::From::File, row});
            } else if (const int mine = pairs.fileOwn.at(row); mine >= 0) {
                if (mine > waitingAfter)
                    placeWaiting();
                combined.rows.append(ownTakes.at(mine));
                if (waitingAfter >= 0)
                    combined.rows += after.at(mine + 1);
                else
                    waitingAfter = mine;
            }
        }
        placeWaiting();
        combined.ownPlaces = ownPlaces(combined.rows, pairs, own.size());
        combined.filePlaces = filePlaces(combined.rows, pairs);
        return combined;
    }
    // Both moved rows: own's order stands, and the file's gave way where
    // the two hold their shared rows in another order.
    combined.orderGaveWay = movedThere && reordered(pairs.ownFile);

    // Own's order, each of the file's rows after the row it followed there
    // (after[0] before the first row of own, after[k] after row k - 1); a
    // row added there also after the rows added here that follow that row,
    // unless a row of the base follows it there, which it stays above.
    QList<QList<Take>> after(own.size() + 1);
    QList<QList<Take>> addedAfter(own.size() + 1);
    int followed = -1;
    for (int row = 0; row < file.size(); ++row) {
        if (const int mine = pairs.fileOwn.at(row); mine >= 0) {
            followed = mine; // a row of own that the file holds is always kept
        } else if (fileOnly.at(row)) {
            if (pairs.fileBase.at(row) < 0) {
                addedAfter[followed + 1].append({Take::From::File, row});
                continue;
            }
            after[followed + 1] += std::exchange(addedAfter[followed + 1], {});
            after[followed + 1].append({Take::From::File, row});
        }
    }
    // (A row of own that is not kept is deleted there: no row of the file
    // follows it.)
    combined.rows = after.first();
    const QList<Take> *waiting = &addedAfter.first();
    for (int row = 0; row < own.size(); ++row) {
        if (!kept.at(row))
            continue;
        const bool addedHere = pairs.ownBase.at(row) < 0 && pairs.ownFile.at(row) < 0;
        if (!addedHere)
            combined.rows += *waiting;
        combined.rows.append(ownTakes.at(row));
        if (!addedHere) {
            combined.rows += after.at(row + 1);
            waiting = &addedAfter.at(row + 1);
        }
    }
    combined.rows += *waiting;
    combined.ownPlaces = ownPlaces(combined.rows, pairs, own.size());
    combined.filePlaces = filePlaces(combined.rows, pairs);
    return combined;
}

} // namespace

ListMerge::Combined ListMerge::combine(const QList<PanelListRow> &base, const QList<PanelListRow> &own,
                                       const QList<int> &ownBase, const QList<PanelListRow> &file,
                                       const QList<bool> &touched)
{
    // Both sides show the user one list: that list stands, nothing told.
    if (own == file) {
        Combined same;
        for (int row = 0; row < own.size(); ++row) {
            same.rows.append({Take::From::Own, row});
            same.ownPlaces.append(row);
            same.filePlaces.append(row);
        }
        return same;
    }
    Numbering numbering;
    const Named baseRows(base, numbering);
    const Named ownRows(own, numbering);
    const Named fileRows(file, numbering);
    int silent = 0;
    const Pairs pairs(baseRows, ownRows, ownBase, fileRows, touched);
    Combined combined = combineAlong(pairs, base, own, file, touched, silent);
    // A file changed in many rows may read more cheaply as rows shifted by
    // one, the shift touching rows this side changed without a word (a
    // tick joining an edit, a tick lost with a deletion). Then the reading
    // that counts each row this side changed or deleted, met by nothing, as
    // worth a row deleted and one added more stands, where it does so less,
    // tells no more, moves no more rows than the first and reads no more of
    // the file's rows as deleted, added or edited: a costlier reading that
    // edits more rows would bring back the old version of a row edited
    // here, or take a row nobody touched.
    if (silent == 0 || readInPlace(pairs.fileBase, base.size()))
        return combined;
    int silentOtherWay = 0;
    const Pairs keepingOwnRows(baseRows, ownRows, ownBase, fileRows, touched, 2);
    Combined otherWay = combineAlong(keepingOwnRows, base, own, file, touched, silentOtherWay);
    const bool movesNoMore = movedRows(keepingOwnRows.fileBase) <= movedRows(pairs.fileBase);
    const bool readsNoMore = keepingOwnRows.fileRead.unpaired + keepingOwnRows.fileRead.edited <=
                             pairs.fileRead.unpaired + pairs.fileRead.edited;
    return silentOtherWay < silent && otherWay.gaveWay() <= combined.gaveWay() && movesNoMore && readsNoMore
               ? otherWay
               : combined;
}

QList<int> ListMerge::read(const QList<PanelListRow> &base, const QList<PanelListRow> &list)
{
    Numbering numbering;
    const Named baseRows(base, numbering);
    const Named listRows(list, numbering);
    QList<int> listBase(list.size(), -1);
    QList<int> baseList(base.size(), -1);
    pairRows(listRows, baseRows, listBase, baseList, true);
    return listBase;
}

bool ListMerge::sameFields(const PanelListRow &one, PanelListRow other)
{
    other.checked = one.checked;
    return one == other;
}

QStringList ListMerge::fieldsFollowingRow(const QStringList &loaded, const QStringList &now, const QStringList &saved)
{
    QStringList fields;
    const qsizetype count = std::max({loaded.size(), now.size(), saved.size()});
    for (qsizetype field = 0; field < count; ++field)
        fields.append(now.value(field) != loaded.value(field) ? now.value(field) : saved.value(field));
    return fields;
}

QList<int> ListMerge::fieldsChangedOnBothSides(const QStringList &loaded, const QStringList &now,
                                               const QStringList &saved)
{
    QList<int> fields;
    const qsizetype count = std::max({loaded.size(), now.size(), saved.size()});
    for (int field = 0; field < count; ++field) {
        const QString &read = loaded.value(field);
        if (now.value(field) != read && saved.value(field) != read && saved.value(field) != now.value(field))
            fields.append(field);
    }
    return fields;
}

QString ListMerge::namesInText(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names.mid(0, NamesShown))
        shown.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - NamesShown);
    return text;
}

QString ListMerge::sentence(const QString &text)
{
    return text.isEmpty() ? text : text.first(1).toUpper() + text.sliced(1);
}

QString ListMerge::explanation(const Combined &combined, const Sides &sides, bool moreGaveWay)
{
    const QString &here = sides.here;
    const QString &there = sides.there;
    QStringList sentences;
    if (!combined.anyGaveWay() && !moreGaveWay)
        sentences.append(
            QStringLiteral("The list now holds every change %1 saved and every change made in %2.").arg(there, here));
    else
        sentences.append(QStringLiteral("The list now holds the changes %1 saved and those made in %2, "
                                        "except as follows.")
                             .arg(there, here));
    if (!combined.changedOnBothSides.isEmpty())
        sentences.append(QStringLiteral("Changed in both, so the list keeps the version made in %1, not the one %2 "
                                        "saved: %3.")
                             .arg(here, there, namesInText(combined.changedOnBothSides)));
    if (!combined.deletedHereChangedThere.isEmpty())
        sentences.append(QStringLiteral("Deleted in %1 but changed by %2, so the list keeps them as %2 saved them: %3.")
                             .arg(here, there, namesInText(combined.deletedHereChangedThere)));
    if (!combined.changedHereDeletedThere.isEmpty())
        sentences.append(QStringLiteral("Deleted by %1 but changed in %2, so the list keeps them as changed in %2: %3.")
                             .arg(there, here, namesInText(combined.changedHereDeletedThere)));
    if (combined.orderGaveWay)
        sentences.append(QStringLiteral("Rows were moved in both, so the list keeps the order of %1, not the order %2 "
                                        "saved.")
                             .arg(here, there));
    // Nothing of either side gave way; the user may want one row of the two.
    if (!combined.addedOnBothSides.isEmpty())
        sentences.append(QStringLiteral("Added in both, so the list keeps both the row made in %1 and the one %2 "
                                        "saved: %3.")
                             .arg(here, there, namesInText(combined.addedOnBothSides)));
    return sentences.join(QLatin1Char(' '));
}

} // namespace brevicor
