/*
 * Pure string checks that keep "##" from forming: refusesTyped judges one typed key by the
 * characters on either side of the cursor, filtered collapses each run of "#" in a whole text and
 * moves a cursor with it, and filteredInsert filters a pasted piece, then trims an end "#" that
 * would meet one beside it.
 */
#include "phasepage/SeparatorFilter.h"

#include <algorithm>

namespace brevicor {

namespace {

constexpr QChar Hash = QLatin1Char('#');

} // namespace

bool SeparatorFilter::refusesTyped(const QString &text, qsizetype cursor, QChar typed)
{
    if (typed != Hash)
        return false;
    const bool hashBefore = cursor > 0 && cursor <= text.size() && text.at(cursor - 1) == Hash;
    const bool hashAfter = cursor >= 0 && cursor < text.size() && text.at(cursor) == Hash;
    return hashBefore || hashAfter;
}

QString SeparatorFilter::filtered(const QString &text, qsizetype *cursor)
{
    QString out;
    out.reserve(text.size());
    qsizetype movedCursor = cursor ? *cursor : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == Hash && out.endsWith(Hash)) {
            // Only a dropped "#" left of the cursor moves it: "a##b" with the cursor at 3 gives
            // "a#b" with the cursor at 2, still just before the "b".
            if (cursor && i < *cursor)
                --movedCursor;
            continue;
        }
        out += c;
    }
    if (cursor)
        *cursor = std::clamp<qsizetype>(movedCursor, 0, out.size());
    return out;
}

QString SeparatorFilter::filteredInsert(const QString &inserted, const QString &before, const QString &after)
{
    QString out = filtered(inserted);
    if (before.endsWith(Hash) && out.startsWith(Hash))
        out.remove(0, 1);
    if (after.startsWith(Hash) && out.endsWith(Hash))
        out.chop(1);
    return out;
}

} // namespace brevicor
