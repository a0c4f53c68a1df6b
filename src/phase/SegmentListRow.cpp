/*
 * Builds and reads the rows of the segment list. entry() takes the character's name from the shown
 * text as the cell tag. kind() tells a click a group row from a spacer or an entry by tag and
 * text. displayStateFor() maps the status word to the state that paints the row.
 */
#include "phase/SegmentListRow.h"

#include <utility>

namespace brevicor {

SegmentListRow SegmentListRow::entry(const QString &shown, const QString &status)
{
    const qsizetype cut = shown.indexOf(QLatin1String(" -- "));
    // For "Ann -- Already Moved" the tag is "Ann"; a text without " -- " is its own tag.
    return {shown, status, cut < 0 ? shown : shown.left(cut)};
}

SegmentListRow::Kind SegmentListRow::kind() const
{
    if (tag.compare(DexTag, Qt::CaseInsensitive) == 0)
        return Kind::DexGroup;
    if (text.isEmpty())
        return Kind::Spacer;
    return Kind::Entry;
}

DisplayState SegmentListRow::displayStateFor(const QString &status)
{
    static const std::pair<const char *, DisplayState> states[] = {
        {"DEX", DisplayDexHeader},         {"Moved", DisplayMoved},
        {"Recovering", DisplayRecovering}, {"No Recovery", DisplayNoRecovery},
        {"Stunned", DisplayStunned},       {"KO", DisplayKnockedOut},
        {"Abort", DisplayAbort},           {"Hold", DisplayHold},
        {"Haymaker", DisplayHaymaker},
    };
    for (const auto &[word, state] : states)
        if (status.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return state;
    return DisplayNormal;
}

} // namespace brevicor
