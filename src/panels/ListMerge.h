#pragma once

#include "panels/PanelListRow.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brevicor {

// Two windows edit copies of one list file. Before one of them writes over a
// file the other saved since it read it, the two are combined against what
// the writer last read or wrote there, row by row, so that neither loses
// what the other changed.
//
// The window knows which row of the base each of its rows came from,
// through its own edits, moves, additions and deletions. Only the file's
// rows are read from what they hold (read): in order, as a line diff reads
// lines, a row of the same name (letter case ignored) at the same place
// being that row edited wherever that costs no more than a row deleted and
// another added; a row alike a row elsewhere in the other list is that row
// moved, while a row of a name gone in one place and one of that name added
// in another are a deletion and an addition. Of readings that cost as much,
// the one whose changes meet the window's own on the fewest rows stands,
// then the one whose changes are the window's own on the most rows. So of
// three identical "Guard" rows, an edit on each side stays on its own row,
// the one neither touched is the same row in every list, a swap there never
// takes a row nobody touched, and where each side deleted one of two
// identical rows, the other stays. Rows are compared as the file holds
// them, so the caller passes each list as its lines would read back.
class ListMerge
{
public:
    // Where a row of the combined list comes from.
    struct Take
    {
        enum class From { Own, File };
        From from = From::Own;
        int index = 0; // in own or in file
        // Where only the other side changed the row's include tick: the row
        // of the other list whose tick it takes; -1 for none.
        int tickOf = -1;
        bool operator==(const Take &other) const = default;
    };

    struct Combined
    {
        // The combined list, in order.
        QList<Take> rows;
        // Changed differently here and there: the version here is kept, the
        // one saved there is not.
        QStringList changedOnBothSides;
        // Deleted here and changed there: kept, as changed there.
        QStringList deletedHereChangedThere;
        // Changed here and deleted there: kept, as changed here.
        QStringList changedHereDeletedThere;
        // Added here beside a row of the same name added there, the two
        // not alike: both are kept, nothing gave way. Own's names.
        QStringList addedOnBothSides;
        // Both sides moved rows, and not alike: the order here is kept, the
        // one saved there is not.
        bool orderGaveWay = false;
        // For each row of own, its place in rows, whichever side's version
        // stands there; -1 where it is gone.
        QList<int> ownPlaces;
        // For each row of rows, the row of the file it is; -1 for a row
        // the file lacks. Once the file is the base, the rows' origins.
        QList<int> filePlaces;

        // The place in rows of a row of own; -1 where it is gone.
        int placeOf(int ownRow) const { return ownPlaces.value(ownRow, -1); }

        // How many rows, and the order, of the other's change gave way (the
        // user is to be told which).
        qsizetype gaveWay() const
        {
            return changedOnBothSides.size() + deletedHereChangedThere.size() + changedHereDeletedThere.size() +
                   (orderGaveWay ? 1 : 0);
        }
        bool anyGaveWay() const { return gaveWay() > 0; }
        // Whether the user is to be told anything beyond that every change
        // stands.
        bool anyToTell() const { return anyGaveWay() || !addedOnBothSides.isEmpty(); }
    };

    // base: the rows the window last read from the file or wrote to it;
    // own: the rows it holds now, and ownBase, for each of them, the row of
    // base it came from (-1 for a row added here); file: the rows the file
    // holds now. touched: own's rows the window counts as changed whatever
    // they hold (a row whose editor holds an entry not yet stored), or
    // empty.
    //
    // A row only one side changed (edited, added or deleted) takes that
    // side's version; a row both changed alike is one row; a row both
    // changed differently keeps own's. Where own and the file hold the same
    // rows (in the same order, with the same ticks), the list is those rows
    // and nothing is told. Of the readings of the file that cost as much,
    // the one stands whose changes meet own's on the fewest rows (a meet: a
    // row both changed differently, or one changed and the other deleted; a
    // tick, or an entry not yet stored, counts as a change, but a row the
    // file holds with its fields and its tick each as they were or as own
    // changed them meets nothing), then the one that changes the fewest
    // ticks, then the one whose changes are own's too on the most rows
    // (deleted on both sides, or changed alike), then the one with the rows
    // at their places. So where it cannot be told which of rows alike the
    // file changed or deleted, it is one own deleted or changed alike, else
    // one own did not change. Where a cheaper reading of many changes in the
    // file would change a tick of a row own changed, the reading that keeps
    // that row as it was stands if it does so less, names nothing more,
    // moves no more rows and reads no more of the file's rows as changed
    // (deleted, added or edited). Rows added on both sides are one row only
    // where they are alike at one place (after the same row both lists
    // share, or both at the top; where their ticks differ, own's stands and
    // is told of); elsewhere both stay, and rows of one name added at one
    // place, not alike, are told of.
    // The include tick counts apart from the row's fields: a tick changed on
    // one side never undoes an edit or a deletion made on the other, and is
    // kept where the row is. A row deleted on one side and changed on the
    // other is kept as changed: the change is work, the deletion gives
    // nothing up. The order is own's, unless only the file moved rows (own
    // holds the rows it shares with base in base's order): then it is the
    // file's. A row that only one list has goes after the row it followed in
    // that list (at the top when it followed none; a row of own also after
    // the rows the file moved from above that row to just below it; a row
    // added there after the rows added here at that place, unless it stands
    // above a row deleted here and kept as changed there). Near linear in the
    // rows for the usual edits.
    static Combined combine(const QList<PanelListRow> &base, const QList<PanelListRow> &own,
                            const QList<int> &ownBase, const QList<PanelListRow> &file,
                            const QList<bool> &touched = {});
    // For each row of list, the row of base it is, read from what the rows
    // hold as the file's rows are read; -1 for a row added.
    static QList<int> read(const QList<PanelListRow> &base, const QList<PanelListRow> &list);

    // The rows of the combined list, taken from own and file.
    template <class Row>
    static QList<Row> rowsOf(const Combined &combined, const QList<Row> &own, const QList<Row> &file)
    {
        QList<Row> rows;
        rows.reserve(combined.rows.size());
        for (const Take &take : combined.rows) {
            const bool mine = take.from == Take::From::Own;
            rows.append(mine ? own.at(take.index) : file.at(take.index));
            if (take.tickOf >= 0)
                takeTick(rows.last(), mine ? file.at(take.tickOf) : own.at(take.tickOf));
        }
        return rows;
    }

    // A row takes the include tick of another: a panel's row its box, a
    // list file's line its flag field (the first).
    static void takeTick(PanelListRow &row, const PanelListRow &from) { row.checked = from.checked; }
    static void takeTick(QStringList &line, const QStringList &from)
    {
        if (!line.isEmpty() && !from.isEmpty())
            line.first() = from.first();
    }

    // Whether two rows hold the same fields, whatever their include ticks.
    static bool sameFields(const PanelListRow &one, PanelListRow other);

    // The fields of an editor that follows its row as saved elsewhere: each
    // field the user changed since the row was loaded (now differs from
    // loaded) keeps its value, every other field takes the saved row's.
    static QStringList fieldsFollowingRow(const QStringList &loaded, const QStringList &now,
                                          const QStringList &saved);
    // The fields of such an editor whose value the user changed and which
    // were saved there with another value: the user's value stays and the
    // one saved there gives way. Their indexes, in order.
    static QList<int> fieldsChangedOnBothSides(const QStringList &loaded, const QStringList &now,
                                               const QStringList &saved);

    // The two writers a notice names, as a sentence names them ("the
    // importer"): here, the window that combined and speaks; there, the
    // writer of the file as saved since.
    struct Sides
    {
        QString here;
        QString there;
    };
    // What the user is told of a combination: whether every change of both
    // sides stands, else which rows, or the order, gave way and how.
    // moreGaveWay: something the caller tells of besides gave way as well
    // (an editor's value over the one saved there), so not every change
    // saved there stands.
    static QString explanation(const Combined &combined, const Sides &sides, bool moreGaveWay = false);
    // The text with its first letter a capital, to open a sentence.
    static QString sentence(const QString &text);
    // The names of rows in a message: each in quotes, the first few of a
    // long list and how many more.
    static QString namesInText(const QStringList &names);
};

} // namespace brevicor
