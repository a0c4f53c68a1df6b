#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace brevicor {

// What one Inspiration run has drawn, so the run does not repeat itself
// while unused entries remain: each draw follows EntryDraw's rule against the
// entries drawn so far, compared without regard to letter case.
//
// A run that asks for many items from a short category uses it up, and from
// then on every draw tries all its picks in vain. The record notes a list it
// has found used up (the record only grows, so it stays used up), and a draw
// from it then rolls the same dice and takes the same last pick without
// testing each one.
class DrawRecord
{
public:
    // An entry of the "::"-joined list, recorded as drawn.
    QString draw(const QString &entries);

private:
    struct ListState
    {
        QString list;                        // held, so no other list takes its place in memory while the state is kept
        std::optional<QSet<QString>> unused; // the list's case-folded entries not drawn when last looked at
        bool usedUp = false;
    };

    bool isUsed(QStringView entry);
    // After a draw that settled for a used entry: whether anything unused is
    // left in the list.
    bool isUsedUp(ListState &state, const QString &entries);

    QSet<QString> m_used; // case-folded entries drawn in this run
    QString m_foldedPick; // a pick being tested against m_used; never stored
    // The lists whose draws have settled for a used entry, by where their
    // characters are: while a state holds its list, that place is that list.
    QHash<std::pair<const QChar *, qsizetype>, ListState> m_lists;
};

} // namespace brevicor
