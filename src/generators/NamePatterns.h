#pragma once

#include <QString>
#include <QStringList>

namespace brevicor {

// The built-in name templates of the item namers. In a template each word
// whose first letter is a category key of the loaded file is filled with an
// entry of that category ("D I" with a descriptor and an item); "plural" in a
// word asks for the entry's plural. A template may stand twice in a list,
// which makes it twice as likely.
class NamePatterns
{
public:
    // The "::"-joined templates of an item kind ("Deathtraps", "Gadget
    // Names", "Magic Items", "Tavern Names", "Dimensions", "Quest Items",
    // "Space Events", "Ship Names", "Weapon Names"); empty for any other kind.
    static QString patternList(const QString &kind);

    // The kinds that have templates, in the order the pages offer them.
    static QStringList kinds();
};

} // namespace brevicor
