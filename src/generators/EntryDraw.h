#pragma once

#include <QString>

#include <functional>

namespace brevicor {

// The one way both generators pick an entry from a category entry list
// ("::"-joined, each entry repeated by its weight): draw, and draw again
// while the pick was already used in this run, 51 draws at the most, the last
// one taken even when it is a repeat. So a run avoids repeating itself while
// it can, and never loops on a category it has used up.
class EntryDraw
{
public:
    static constexpr int MaxDraws = 51;

    // A whole number from 1 to n, for a list of n fields.
    using Picker = std::function<int(int n)>;
    using UsedTest = std::function<bool(const QString &entry)>;

    // The drawn entry. An empty list text is one empty entry.
    static QString draw(const QString &entryList, const Picker &pick, const UsedTest &isUsed);

    // One of the " -OR- " alternatives of a value (written exactly so), by a
    // die; a value without the marker is returned whole and rolls nothing.
    static QString chooseAlternative(const QString &value);

    // Roll.RollOneDie(n): the shared die every draw goes through.
    static int rollOneDie(int n);
    // A uniform number in [0, 1) from the shared random source.
    static double uniform();

    static const QString AlternativeMarker;
};

} // namespace brevicor
