#pragma once

#include <QList>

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
// one whose rows of `to` left over are likelier rows moved; pairs the
// fewest rows alike with another tick; has the most rows the caller
// deleted left over, or paired as the caller changed them (rows `from`
// changed as the caller did); pairs the most rows (the rows at their
// places); pairs rows of `from` earliest (a row of `to` passed over before
// a row of `from`).
//
// A row of `from` alike a row of `to` left unpaired is that row moved, not
// another row edited: where a reading took it for an edit, the lists are
// read again with that row pairing only rows alike it (at most a few times,
// so a list of many changes among few contents costs a few readings). Where
// the same reading left rows the caller changed unpaired with no row of
// `from` to be them, they are read again first with only those counted as
// meets, so that the reading of rows edited in place is weighed too.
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
        // the reading can tell where `from`'s changes meet the caller's
        // (PairRules). A row of `from` paired with a row the caller changed
        // meets it unless it holds its fields and its tick each as they were
        // or as the caller changed them (fields number and tick); one paired
        // with a row the caller deleted meets it unless it holds the row as
        // it was; a row the caller changed left unpaired (deleted in `from`)
        // meets it, unless `from` holds as many rows alike it as `to` does,
        // one of which may be that row moved (a reading that leaves no such
        // row over for it is read again with the meet counted). A row the
        // caller deleted left unpaired is deleted on both sides, unless
        // `from` holds as many rows alike it, one of which may be it moved.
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
    // (WholePairing) and take the one that stands best. mostReadings: at
    // most so many (lineUp's own at most a few).
    static QList<QList<int>> readings(const Side &from, const Side &to, bool byName, int keptWeight = 0,
                                      int mostReadings = 4);

    // Of pairs in order of their first parts, the most whose second parts
    // rise as their first parts do.
    static QList<std::pair<int, int>> longestInOrder(const QList<std::pair<int, int>> &pairs);
};

} // namespace brevicor
