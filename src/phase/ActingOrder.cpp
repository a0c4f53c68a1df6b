#include "phase/ActingOrder.h"

#include "core/Dice.h"
#include "core/NilObjectError.h"
#include "core/TextFile.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace brevicor {

namespace {

// The width of column 0 grows by this much per character of the widest text.
constexpr double WidthPerCharacter = 5.65;

} // namespace

double ActingOrder::Entry::value() const
{
    return TextFile::numericValue(dex);
}

void ActingOrder::sortByDex(QList<Entry> &entries)
{
    // Each DEX text is read once rather than at every comparison: a big
    // combat's refresh otherwise spends most of its time reading numbers.
    QList<std::pair<double, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys.append({entries.at(i).value(), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<Entry> sorted;
    sorted.reserve(entries.size());
    for (const auto &key : std::as_const(keys))
        sorted.append(std::move(entries[key.second]));
    entries = std::move(sorted);
}

QList<int> ActingOrder::groupSizes(const QList<Entry> &sorted)
{
    QList<int> sizes;
    QHash<QString, int> groupOf;
    for (const Entry &entry : sorted) {
        const QString folded = entry.dex.toCaseFolded();
        const auto it = groupOf.constFind(folded);
        if (it == groupOf.cend()) {
            groupOf.insert(folded, int(sizes.size()));
            sizes.append(1);
        } else {
            ++sizes[*it];
        }
    }
    return sizes;
}

QString ActingOrder::signature(const QList<int> &sizes)
{
    return orderText(sizes);
}

QString ActingOrder::orderText(const QList<int> &order)
{
    QString text;
    for (int value : order)
        text += QString::number(value) + QLatin1Char(':');
    return text;
}

QList<int> ActingOrder::parseOrder(const QString &text)
{
    QList<int> order;
    for (const QString &field : text.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int position = field.toInt(&ok);
        if (ok)
            order.append(position);
    }
    return order;
}

QList<int> ActingOrder::keptOrder(const QList<Entry> &sorted, const QString &orderKey, CIDictionary<QString> &pattern,
                                  CIDictionary<QString> &master, Dice *roll)
{
    const QList<int> sizes = groupSizes(sorted);
    const QString sign = signature(sizes);
    if (pattern.hasKey(orderKey) && master.hasKey(orderKey) && master.value(orderKey) == sign)
        return parseOrder(pattern.value(orderKey));

    // Each group is shuffled within its own positions by drawing dice until
    // an unused position turns up, so the groups stay in DEX order.
    if (!sorted.isEmpty() && !roll)
        throw NilObjectError("Roll has not been created");
    QList<int> order;
    QList<bool> drawn(sorted.size(), false);
    int start = 0;
    for (int n : sizes) {
        for (int k = 0; k < n; ++k) {
            int position = -1;
            while (position < 0) {
                const int d = roll->RollOneDie(n);
                if (d < 1 || d > n || drawn[start + d - 1])
                    continue;
                position = start + d - 1;
            }
            drawn[position] = true;
            order.append(position);
        }
        start += n;
    }
    pattern.insert(orderKey, orderText(order));
    master.insert(orderKey, sign);
    return order;
}

QList<SegmentListRow> ActingOrder::rows(const QList<Entry> &sorted, const QList<int> &order, QString *widths)
{
    QList<SegmentListRow> out;
    *widths = BaseWidths;
    // The width as the text reads, read again only when the text changes.
    double widest = TextFile::numericValue(*widths);
    bool first = true;
    double previous = 0;
    for (int position : order) {
        if (position < 0 || position >= sorted.size())
            continue;
        const Entry &entry = sorted.at(position);
        const double v = entry.value();
        if (first || v != previous) {
            if (!out.isEmpty())
                out.append(SegmentListRow::spacer());
            const bool lands = entry.dex.compare(HaymakerLands, Qt::CaseInsensitive) == 0;
            out.append(SegmentListRow::dexGroup(lands ? HaymakerLands : QStringLiteral("DEX: ") + entry.dex));
            // Kept as a whole number: DEX is typed as whole numbers, and a
            // fractional DEX from a file opens a group row for each entry.
            previous = std::trunc(v);
            first = false;
        }
        const double needed = entry.shown.size() * WidthPerCharacter;
        if (widest < needed) {
            *widths = TextFile::decimalText(needed);
            widest = TextFile::numericValue(*widths);
        }
        out.append(SegmentListRow::entry(entry.shown, entry.status));
    }
    return out;
}

} // namespace brevicor
