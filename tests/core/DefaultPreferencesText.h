#pragma once

#include <QByteArray>

namespace brevicor::test {

// The second line of the default preferences file, spelled out.
inline const QByteArray defaultPreferencesLine2 =
    "true||true||9||true||Data Files||15||true||true||true||true||true||true||"
    "#ffffff||#e8ebff||#66ffcc||#b3b3b3||#ffffb3||#ffcc66||#00ff00||#66ccff||"
    "#ff66ff||#c1ffff||#006700||"
    "#000000||#000000||#000000||#000000||#000000||#000000||#000000||#000000||"
    "#000000||#000000||#f2f2f2||"
    "0||-11||-21||-31||false||true";
inline const QByteArray defaultPreferencesFile = "2.22\n" + defaultPreferencesLine2;

} // namespace brevicor::test
