#pragma once

#include <QString>

#include <array>

namespace brevicor {

// The Phase Tracker filter: a character's name and six characteristics read
// from an export's text. Every field starts empty, so a characteristic the
// file does not name stays empty rather than keeping another character's.
class PTFilter
{
public:
    // The order of the importer's six stat fields (not the list file's).
    enum Stat { Dex = 0, Spd, Body, Stun, End, Rec };
    static constexpr int StatCount = 6;

    struct Result
    {
        QString name;
        std::array<QString, StatCount> stats; // by Stat
    };

    static Result filter(const QString &text);

    // The characteristic a line's field 2 names, -1 for none.
    static int statFor(const QString &name);
};

} // namespace brevicor
