#pragma once

#include "panels/ControlListFile.h"

namespace brevicor {

// The Phase Tracker control panel's list file: a character (or group title)
// a line, 9 fields.
class PTListFile : public ControlListFile
{
public:
    // The panel list's columns; field k of a line is column k - 1.
    enum Column {
        Include = 0,
        Name = 1,
        Dex = 2, // "Header" on a group title
        Spd = 3,
        Stun = 4,
        End = 5,
        Body = 6,
        Rec = 7,
        Notes = 8, // line ends stored as the line-break marker
    };
    static constexpr int ValueColumns = 8;

    PTListFile();
};

} // namespace brevicor
