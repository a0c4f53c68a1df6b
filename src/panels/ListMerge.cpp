#include "panels/ListMerge.h"

#include "core/CaseFold.h"

#include <QHash>

#include <numeric>

namespace brevicor {

namespace {

// A row's fields, its include tick apart, as a hash key.
struct Fields
{
    const PanelListRow *row = nullptr;
    bool operator==(const Fields &other) const { return ListMerge::sameFields(*row, *other.row); }
};

size_t qHash(const Fields &key, size_t seed = 0)
{
    for (int column = PanelListRow::NameColumn; column <= key.row->lastColumn(); ++column)
        seed = qHash(key.row->column(column), seed);
    return seed;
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

// A list with the folded name of each row.
struct Named
{
    explicit Named(const QList<PanelListRow> &list) : rows(list)
    {
        folded.reserve(list.size());
        for (const PanelListRow &row : list)
            folded.append(CaseFold::folded(row.name()));
    }
    QList<int> all() const
    {
        QList<int> every(rows.size());
        std::iota(every.begin(), every.end(), 0);
        return every;
    }

    const QList<PanelListRow> &rows;
    QList<QString> folded;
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

// Pairs the rows `fromRows` of one list with the rows `toRows` of another,
// each row at most once, and notes each pair in fromTo and toFrom. Rows
// pair by what they hold first: the same fields and tick, then the same
// fields; what is left pairs within its name (letter case ignored). Each
// round goes in the lists' order.
void pairRows(const Named &from, QList<int> fromRows, const Named &to, QList<int> toRows, QList<int> &fromTo,
              QList<int> &toFrom)
{
    pairByKey(from, fromRows, to, toRows, fromTo, toFrom, [](const Named &list, int row) {
        return std::pair(Fields{&list.rows.at(row)}, list.rows.at(row).checked);
    });
    pairByKey(from, fromRows, to, toRows, fromTo, toFrom,
              [](const Named &list, int row) { return Fields{&list.rows.at(row)}; });
    pairByKey(from, fromRows, to, toRows, fromTo, toFrom,
              [](const Named &list, int row) { return list.folded.at(row); });
}

// Which row is which in the three lists; -1 for none.
struct Pairs
{
    Pairs(const QList<PanelListRow> &base, const QList<PanelListRow> &own, const QList<PanelListRow> &file)
        : ownBase(own.size(), -1), fileBase(file.size(), -1), ownFile(own.size(), -1), fileOwn(file.size(), -1)
    {
        const Named baseRows(base);
        const Named ownRows(own);
        const Named fileRows(file);
        QList<int> baseOwn(base.size(), -1);
        QList<int> baseFile(base.size(), -1);
        pairRows(ownRows, ownRows.all(), baseRows, baseRows.all(), ownBase, baseOwn);
        pairRows(fileRows, fileRows.all(), baseRows, baseRows.all(), fileBase, baseFile);
        // Own and the file share a row through the base; rows both added
        // pair among themselves.
        QList<int> ownAdded;
        for (int row = 0; row < own.size(); ++row) {
            if (const int before = ownBase.at(row); before < 0) {
                ownAdded.append(row);
            } else if (const int there = baseFile.at(before); there >= 0) {
                ownFile[row] = there;
                fileOwn[there] = row;
            }
        }
        QList<int> fileAdded;
        for (int row = 0; row < file.size(); ++row)
            if (fileBase.at(row) < 0)
                fileAdded.append(row);
        pairRows(ownRows, ownAdded, fileRows, fileAdded, ownFile, fileOwn);
    }

    QList<int> ownBase;  // own's rows in the base
    QList<int> fileBase; // the file's rows in the base
    QList<int> ownFile;  // own's rows in the file
    QList<int> fileOwn;  // the file's rows in own
};

constexpr int NamesShown = 10;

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

} // namespace

ListMerge::Combined ListMerge::combine(const QList<PanelListRow> &base, const QList<PanelListRow> &own,
                                       const QList<PanelListRow> &file)
{
    const Pairs pairs(base, own, file);
    Combined combined;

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
            // Added here, and perhaps there too under the same name.
            if (there >= 0 && !sameFields(file.at(there), mine))
                combined.changedOnBothSides.append(mine.name());
        } else if (there < 0) {
            // Deleted there: gone, unless its fields changed here.
            if (sameFields(mine, base.at(before)))
                kept[row] = false;
            else
                combined.changedHereDeletedThere.append(mine.name());
        } else {
            const PanelListRow &read = base.at(before);
            const PanelListRow &saved = file.at(there);
            if (!sameFields(saved, read)) {
                if (sameFields(mine, read))
                    take = {Take::From::File, there};
                else if (!sameFields(mine, saved))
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
            if (sameFields(file.at(row), base.at(before)))
                continue;
            combined.deletedHereChangedThere.append(file.at(row).name());
        }
        fileOnly[row] = true;
    }

    // The order is a change like any other: the file's stands only where
    // it moved rows and this side kept the order it read.
    const bool movedThere = reordered(pairs.fileBase);
    const bool movedHere = reordered(pairs.ownBase);
    if (movedThere && !movedHere) {
        // Rows only own has go after the row they followed in own.
        QList<QList<Take>> after(own.size() + 1);
        int followed = -1;
        for (int row = 0; row < own.size(); ++row) {
            if (pairs.ownFile.at(row) >= 0)
                followed = row;
            else if (kept.at(row))
                after[followed + 1].append(ownTakes.at(row));
        }
        combined.rows = after.first();
        for (int row = 0; row < file.size(); ++row) {
            if (fileOnly.at(row)) {
                combined.rows.append({Take::From::File, row});
            } else if (const int mine = pairs.fileOwn.at(row); mine >= 0) {
                combined.rows.append(ownTakes.at(mine));
                combined.rows += after.at(mine + 1);
            }
        }
        combined.ownPlaces = ownPlaces(combined.rows, pairs, own.size());
        return combined;
    }
    // Both moved rows: own's order stands, and the file's gave way where
    // the two hold their shared rows in another order.
    combined.orderGaveWay = movedThere && reordered(pairs.ownFile);

    // Own's order, each of the file's rows after the row it followed there:
    // after[0] before the first row of own, after[k] after row k - 1.
    QList<QList<Take>> after(own.size() + 1);
    int followed = -1;
    for (int row = 0; row < file.size(); ++row) {
        if (const int mine = pairs.fileOwn.at(row); mine >= 0)
            followed = mine; // a row of own that the file holds is always kept
        else if (fileOnly.at(row))
            after[followed + 1].append({Take::From::File, row});
    }
    combined.rows = after.first();
    for (int row = 0; row < own.size(); ++row) {
        if (kept.at(row))
            combined.rows.append(ownTakes.at(row));
        combined.rows += after.at(row + 1);
    }
    combined.ownPlaces = ownPlaces(combined.rows, pairs, own.size());
    return combined;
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
    if (!combined.anyGaveWay() && !moreGaveWay)
        return QStringLiteral("The list now holds every change %1 saved and every change made in %2.").arg(there, here);
    QStringList sentences{QStringLiteral("The list now holds the changes %1 saved and those made in %2, "
                                         "except as follows.")
                              .arg(there, here)};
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
    return sentences.join(QLatin1Char(' '));
}

} // namespace brevicor
