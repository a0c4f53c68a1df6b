#pragma once

#include "core/CIDictionary.h"
#include "core/TextFile.h"

#include <QString>
#include <QStringList>

namespace brevicor {

// Plurals of English words: first the user's list of irregular plurals,
// "Irregular Plurals" in "Misc Files" of the "Data Files" folder beside the
// program (one "singular:plural" pair a line), then rules on the word's end.
class Plurals
{
public:
    // Reads the irregular list anew on every call, so an edit to it counts
    // at once. A missing list is reported (every time) and the rules apply.
    static QString MakePlural(const QString &word);

    // The plural by the rules alone.
    static QString rulePlural(const QString &word);

    // Singular to plural; a later line for a singular replaces an earlier
    // one; a line without ":" maps itself to an empty plural.
    static CIDictionary<QString> readIrregular(const QStringList &lines);

    // Where the irregular list is, whatever data folder the preferences name.
    static QString irregularPluralsPath();

    static const QString MissingFileMessage;
    // Read at every plural: a few dozen pairs ship, and ten thousand hold
    // a whole dictionary's irregular nouns.
    static inline const TextFile::Bound FileBound{QStringLiteral("plurals"), 256 * 1024, 10000};
};

} // namespace brevicor
