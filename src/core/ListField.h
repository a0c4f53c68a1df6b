#pragma once

#include <QString>

namespace brevicor {

// A field whose text is written into a tab-separated list file (the control
// panels' and the importer's lists). The TAB is the file's separator, so a
// TAB in such a field becomes a blank: at once where the user puts it in
// (typed, pasted, dropped, edited in place), and again as the file is
// written.
class ListField
{
public:
    // The text with each TAB a blank.
    static QString tabsAsBlanks(const QString &text);
};

} // namespace brevicor
