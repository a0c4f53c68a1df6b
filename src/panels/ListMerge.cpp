#include "panels/ListMerge.h"

#include "core/CaseFold.h"

#include <QHash>

namespace brevicor {

namespace {

// The rows of one list by name: a row's key is its folded name and how many
// rows of that name stand before it.
class NameIndex
{
public:
    explicit NameIndex(const QList<PanelListRow> &rows)
    {
        m_byName.reserve(rows.size());
        m_folded.reserve(rows.size());
        m_occurrence.reserve(rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            const QString folded = CaseFold::folded(rows.at(row).name());
            QList<int> &same = m_byName[folded];
            m_occurrence.append(int(same.size()));
            same.append(row);
            m_folded.append(folded);
        }
    }

    // The row of this list that matches row of other; -1 for none.
    int match(const NameIndex &other, int row) const
    {
        const auto it = m_byName.constFind(other.m_folded.at(row));
        const int occurrence = other.m_occurrence.at(row);
        return it == m_byName.constEnd() || occurrence >= it->size() ? -1 : it->at(occurrence);
    }

private:
    QHash<QString, QList<int>> m_byName;
    QList<QString> m_folded;
    QList<int> m_occurrence;
};

constexpr int NamesShown = 10;

// Whether the rows of a list that the base holds too stand in another order
// than there.
bool reordered(const NameIndex &base, const NameIndex &list, qsizetype rows)
{
    int last = -1;
    for (int row = 0; row < rows; ++row) {
        const int before = base.match(list, row);
        if (before < 0)
            continue;
        if (before < last)
            return true;
        last = before;
    }
    return false;
}

} // namespace

ListMerge::Combined ListMerge::combine(const QList<PanelListRow> &base, const QList<PanelListRow> &own,
                                       const QList<PanelListRow> &file)
{
    const NameIndex baseIndex(base);
    const NameIndex ownIndex(own);
    const NameIndex fileIndex(file);
    Combined combined;

    // Each row of own: kept as it is, taken from the file, or gone.
    QList<Take> ownTakes;
    ownTakes.reserve(own.size());
    QList<bool> kept(own.size(), true);
    for (int row = 0; row < own.size(); ++row) {
        const PanelListRow &mine = own.at(row);
        const int before = baseIndex.match(ownIndex, row);
        const int there = fileIndex.match(ownIndex, row);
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
        if (ownIndex.match(fileIndex, row) >= 0)
            continue;
        if (const int before = baseIndex.match(fileIndex, row); before >= 0) {
            // Deleted here: gone, unless its fields changed there.
            if (sameFields(file.at(row), base.at(before)))
                continue;
            combined.deletedHereChangedThere.append(file.at(row).name());
        }
        fileOnly[row] = true;
    }

    // The order is a change like any other: the file's stands only where
    // it moved rows and this side kept the order it read.
    if (reordered(baseIndex, fileIndex, file.size()) && !reordered(baseIndex, ownIndex, own.size())) {
        // Rows only own has go after the row they followed in own.
        QList<QList<Take>> after(own.size() + 1);
        int followed = -1;
        for (int row = 0; row < own.size(); ++row) {
            if (fileIndex.match(ownIndex, row) >= 0)
                followed = row;
            else if (kept.at(row))
                after[followed + 1].append(ownTakes.at(row));
        }
        combined.rows = after.first();
        for (int row = 0; row < file.size(); ++row) {
            if (fileOnly.at(row)) {
                combined.rows.append({Take::From::File, row});
            } else if (const int mine = ownIndex.match(fileIndex, row); mine >= 0) {
                combined.rows.append(ownTakes.at(mine));
                combined.rows += after.at(mine + 1);
            }
        }
        return combined;
    }

    // Own's order, each of the file's rows after the row it followed there:
    // after[0] before the first row of own, after[k] after row k - 1.
    QList<QList<Take>> after(own.size() + 1);
    int followed = -1;
    for (int row = 0; row < file.size(); ++row) {
        if (const int mine = ownIndex.match(fileIndex, row); mine >= 0)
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
    if (!combined.anyNamed() && !combined.orderGaveWay && !moreGaveWay)
        return QStringLiteral("The list now holds every change %1 saved and every change made in %2.").arg(there, here);
    QStringList sentences{
        QStringLiteral("The list now holds the changes %1 saved and those made in %2, except as follows.").arg(there, here)};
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
