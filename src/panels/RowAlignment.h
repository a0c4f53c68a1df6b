#pragma once

#include <QList>

#include <tuple>
#include <utility>

namespace brevicor {

// Reads one list as the other edited, the way a line diff reads lines, and
// says which row is which. Each row is given as numbers: rows alike in every
// field (the include tick apart) share a `fields` number, rows of one name a
// `name` number.
//
// Rows are paired in order and never across one another. Two rows alike are
// the same row; two rows of one name (when names count) may be one row
// edited. The reading taken is the cheapest: a row deleted or added costs
// one, a row edited in place one, so a row edited costs less than a row
// deleted and another added, and a stretch that reads as rows edited in
// place for no more than as rows deleted and added is read so. Of readings
// that cost as much, the one is taken that, in this order: meets the
// caller's own changes on the fewest rows (Side::fate), and of those the
// one whose rows of `to` left over are likelier rows moved; pairs the most
// rows (the rows at their places); pairs the most rows with the same tick;
// pairs rows of `from` earliest (a row of `to` passed over before a row of
// `from`).
//
// A row of `from` alike a row of `to` left unpaired is that row moved, not
// another row edited: where a reading took it for an edit, the lists are
// read again with that row pairing only rows alike it (at most a few times,
// so a list of many changes among few contents costs a few readings).
//
// Lists of a few hundred rows are read exactly; longer stretches that
// differ are first cut at the rows found once in each (each in its order),
// so that the usual edits cost time near linear in the rows.
class RowAlignment
{
public:
    struct Side
    {
        QList<int> fields;
        QList<int> names;
        QList<bool> ticks;
        // Of `to` only, or empty: what the caller did to each row, so that
        // the reading can tell where `from`'s changes meet the caller's. A
        // row of `from` paired with a row the caller changed meets it unless
        // it holds the row as it was or as the caller changed it (fields
        // number and tick); one paired with a row the caller deleted meets
        // it unless it holds the row as it was; a row the caller changed
        // left unpaired (deleted in `from`) meets it, unless `from` holds
        // as many rows alike it as `to` does, one of which may be that row
        // moved (a reading that leaves no such row over for it is read
        // again with the meet counted).
        enum class Fate { Kept, Deleted, Changed };
        QList<Fate> fate;
        QList<int> changedFields;
        QList<bool> changedTicks;
        // Of either list, or empty: the rows an earlier reading left over in
        // order that were then paired as rows moved, the pair meeting the
        // caller's change (movesMeeting()). A reading that leaves such a row
        // over again counts half a meet for it, so that one of the two is
        // read in order rather than moved onto the other.
        QList<bool> movedMeeting;
    };

    // For each row of `from`, the row of `to` it is; -1 for none. byName:
    // rows of one name may be one row edited; else only rows alike pair.
    // keptWeight: what a row of `to` the caller changed or deleted, paired
    // with no meet, is worth beside the cost, in rows edited; 0 leaves the
    // meets to choose only among readings that cost as much.
    static QList<int> lineUp(const Side &from, const Side &to, bool byName, int keptWeight = 0);
    // Every reading lineUp weighed, the first first and its own last: where
    // the caller pairs rows further (rows moved), it may weigh them whole
    // with tally() and take the one that tells most.
    // mostReadings: at most so many (lineUp's own at most a few).
    static QList<QList<int>> readings(const Side &from, const Side &to, bool byName, int keptWeight = 0,
                                      int mostReadings = 4);

    // What a whole pairing of `from` with `to` (as lineUp gives it, or
    // further paired) makes of the caller's changes (Side::fate).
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
    // `from` is, is a choice: swaps the partners of rows alike in a whole
    // pairing (two pairs', or a pair's and a row's left over) where it then
    // meets the caller's changes on fewer rows, or on as few with more
    // changed as the caller did, and reads as much in order. Rows edited
    // keep their partners. At most a few thousand swaps are weighed, and
    // checksLeft pairings whole (it is counted down).
    static void improve(const Side &from, const Side &to, QList<int> &match, int &checksLeft);
    // How many pairings improve() may weigh whole for lists of this many
    // rows, in all: fewer for long lists.
    static int checksFor(qsizetype rows);
    // Of a whole pairing (whole) and the reading in order it grew from
    // (inOrder), the rows of each list paired further (rows moved) where
    // the pair meets the caller's change: the rows of `from`, then of `to`,
    // as Side::movedMeeting takes them; both empty where there are none.
    static std::pair<QList<bool>, QList<bool>> movesMeeting(const Side &from, const Side &to,
                                                            const QList<int> &inOrder, const QList<int> &whole);
};

} // namespace brevicor
