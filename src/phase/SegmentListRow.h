#pragma once

#include "core/GlobalState.h"

#include <QString>

namespace brevicor {

// One row of the segment list as the engine builds it for the page: the text
// of column 0 with its cell tag, and the status word of column 1.
struct SegmentListRow
{
    enum class Kind { Entry, DexGroup, Spacer };

    static inline const QString DexTag = QStringLiteral("Dex");
    static inline const QString DexStatus = QStringLiteral("DEX");

    QString text;   // column 0
    QString status; // column 1, the status word
    QString tag;    // cell tag of column 0: the character's name, or "Dex"

    static SegmentListRow spacer() { return {}; }
    static SegmentListRow dexGroup(const QString &caption) { return {caption, DexStatus, DexTag}; }
    static SegmentListRow entry(const QString &shown, const QString &status);

    // As a click sees the row: the "Dex" tag makes a group row, an empty text
    // a spacer.
    Kind kind() const;
    // A row with a status word is drawn bold.
    bool isBold() const { return !status.isEmpty(); }
    DisplayState displayState() const { return displayStateFor(status); }

    // The display state a status word selects (letter case ignored); a word
    // the engine never writes paints as a plain row.
    static DisplayState displayStateFor(const QString &status);

    friend bool operator==(const SegmentListRow &, const SegmentListRow &) = default;
};

} // namespace brevicor
