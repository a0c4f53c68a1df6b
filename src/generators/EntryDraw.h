#pragma once

#include <QList>
#include <QString>
#include <QStringView>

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
    // Sees each pick as a view of the list, valid during the call only: a
    // pick that is turned down costs no copy.
    using UsedTest = std::function<bool(QStringView entry)>;

    // The fields of an entry list: views of the list's own characters,
    // valid while the list is unchanged. An empty list text is one empty
    // entry.
    static QList<QStringView> fields(const QString &entryList);

    // The drawn entry.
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
