#pragma once

#include <QString>

namespace brevicor {

// The Inspiration page's idea sheet: generated ideas at the top, then the
// separator line, then the game master's own notes.
class IdeaSheet
{
public:
    // The sheet after a new idea: with overwrite, the idea and the separator
    // alone; otherwise the idea goes below the earlier ones, above the first
    // separator, on a line of its own, and everything after that separator
    // is kept.
    static QString place(const QString &sheet, const QString &idea, bool overwrite);

    static const QString Separator;
};

} // namespace brevicor
