#pragma once

#include <QString>

namespace brevicor {

// The marker that makes a row of a list a group title: "Header" in the row's
// marker cell (column 2 of a Phase Tracker list, the dice column of a
// quick-roll list). The control panels, the import lists and the Dice Roller's
// presets all read it the same way.
class GroupTitle
{
public:
    static inline const QString Marker = QStringLiteral("Header");

    // The marker alone, letter case ignored: the row loads as a title.
    static bool isMarker(const QString &text);
    // The marker anywhere, letter case ignored ("Sub Header"): the lists
    // paint the row as a title, although only the marker alone makes it load
    // as one.
    static bool paintsAsTitle(const QString &text);
};

} // namespace brevicor
