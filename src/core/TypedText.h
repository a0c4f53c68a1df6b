#pragma once

#include <QString>

namespace brevicor::TypedText {

// What a name, title or notes field keeps of the text typed or pasted into
// it. A TAB becomes a blank, since it would split the field when a list file
// is read back. "##" becomes "#", since the combat record joins its cells
// with it and has no escape: typing a second "#" after a "#" thus changes
// nothing, and a pasted run of "#" keeps one. Line ends are left alone.
QString storable(const QString &text);

} // namespace brevicor::TypedText
