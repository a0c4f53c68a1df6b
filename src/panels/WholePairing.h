#pragma once

#include "panels/PairRules.h"

#include <QList>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace brevicor {

// A whole pairing of the rows of one list (`from`) with those of another
// (`to`): a reading in order (RowAlignment) with the rows left over that are
// alike paired as rows moved, given as, for each row of `from`, its row of
// `to` or -1. Weighs it against what the caller did to the rows of `to`,
// makes it better where rows alike can swap partners, and tells which rows
// moved meet the caller's changes.
class WholePairing : private PairRules
{
public:
    // What a whole pairing makes of the caller's changes.
    struct Tally
    {
        // Rows of `to` where `from`'s change meets the caller's.
        int meets = 0;
        // Rows paired alike with another tick.
        int ticksChanged = 0;
        // Rows of `to` deleted on both sides, or changed alike.
        int shared = 0;
        // Rows of either list left unpaired, and pairs not alike.
        int unpaired = 0;
        int edited = 0;

        Tally operator+(const Tally &other) const
        {
            return {meets + other.meets, ticksChanged + other.ticksChanged, shared + other.shared,
                    unpaired + other.unpaired, edited + other.edited};
        }
        // Lower stands better: fewer meets, then fewer ticks changed, then
        // more rows changed as the caller did.
        auto rank() const { return std::tuple(meets, ticksChanged, -shared); }
    };
    static Tally tally(const Side &from, const Side &to, const QList<int> &match);

    // Rows alike are one row wherever they stand, so which of them a row of
    // `from` is, is a choice: swaps the partners of rows alike (two pairs',
    // or a pair's and a row's left over) where the pairing then stands
    // better (Tally::rank) and reads as much in order. Rows edited keep
    // their partners. At most a few thousand swaps are weighed, and
    // checksLeft pairings whole (it is counted down).
    static void improve(const Side &from, const Side &to, QList<int> &match, int &checksLeft);
    // How many pairings improve() may weigh whole for lists of this many
    // rows, in all: fewer for long lists.
    static int checksFor(qsizetype rows);

    // Per row of `to` (rows of it), its row of `from` in the pairing given
    // (match: per row of `from`, its row of `to`); -1 for none.
    static QList<int> partnersOf(const QList<int> &match, qsizetype rows);

    // Of a whole pairing (whole) and the reading in order it grew from
    // (inOrder), the rows of each list paired further (rows moved) where
    // the pair meets the caller's change: the rows of `from`, then of `to`,
    // as Side::movedMeeting takes them; both empty where there are none.
    static std::pair<QList<bool>, QList<bool>> movesMeeting(const Side &from, const Side &to, const QList<int> &inOrder,
                                                            const QList<int> &whole);

private:
    WholePairing(const Side &from, const Side &to) : PairRules(from, to) {}

    // A row of `to` with its partner (-1: none; -2: the best it could have)
    // as it counts in a tally.
    Tally rowTally(int b, int a) const;
    Tally tallyOf(const QList<int> &match) const;
    void improveOf(QList<int> &match, int &checksLeft) const;
    std::pair<QList<bool>, QList<bool>> movesMeetingOf(const QList<int> &inOrder, const QList<int> &whole) const;
    // Whether a whole pairing takes a row of `from` for a row edited while
    // a row of `to` alike it is left unpaired.
    bool leavesAMoveUnread(const QList<int> &match) const;
    // Rows of `from` that hold the same fields and tick are one row
    // wherever they stand: the partners of those alike the rows given (of
    // all, where none is given) go to them in order, so that no two of them
    // cross.
    void untangle(QList<int> &match, std::initializer_list<int> like) const;
    // What a whole pairing reads as in order at most: two for each pair of
    // rows alike, one for each row edited, of the most pairs that stand in
    // order in both lists, every row edited among them (a row edited is
    // never a row moved); less where a row edited cannot be.
    qsizetype worthInOrder(const QList<int> &match) const;
};

} // namespace brevicor
