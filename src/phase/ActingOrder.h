#pragma once

#include "core/CIDictionary.h"
#include "phase/SegmentListRow.h"

#include <QList>
#include <QString>

namespace brevicor {

class Dice;

// The order in which the characters of one segment act: highest DEX first,
// ties in a random order that is drawn once per segment and turn and kept
// while the sizes of the DEX groups stay the same.
class ActingOrder
{
public:
    // One character listed in the segment. Kept as three fields rather than
    // one "::"-joined text, so a name holding "::" is shown whole.
    struct Entry
    {
        QString dex;    // the current DEX as it stands in the row, or "Haymaker Lands"
        QString shown;  // the name, or name + " -- " + note
        QString status; // empty for a plain row

        double value() const; // "Haymaker Lands" and non-numbers read 0
    };

    static inline const QString HaymakerLands = QStringLiteral("Haymaker Lands");
    static inline const QString BaseWidths = QStringLiteral("305");

    // Highest DEX first; equal values keep the order in which they came.
    static void sortByDex(QList<Entry> &entries);

    // The sizes of the groups of sorted entries that share a DEX text
    // (letter case ignored), in the order the groups first appear.
    static QList<int> groupSizes(const QList<Entry> &sorted);
    // "1:2:1:" for groups of one, two and one.
    static QString signature(const QList<int> &sizes);

    // The display order, as positions in the sorted entries: the one kept
    // under the order key when it was drawn for the same signature, else a
    // new one drawn with `roll` and kept. Drawing without dice (`roll` null)
    // raises NilObjectError.
    static QList<int> keptOrder(const QList<Entry> &sorted, const QString &orderKey, CIDictionary<QString> &pattern,
                                CIDictionary<QString> &master, Dice *roll);

    // The segment-list rows for the entries in that order: a group row
    // (after a spacer, unless it is the first row) wherever the DEX value
    // changes, then the entry. `widths` starts at "305" and grows to fit the
    // longest text.
    static QList<SegmentListRow> rows(const QList<Entry> &sorted, const QList<int> &order, QString *widths);

    // "0:2:1:3:" <-> positions; fields that are not positions are passed over.
    static QString orderText(const QList<int> &order);
    static QList<int> parseOrder(const QString &text);
};

} // namespace brevicor
