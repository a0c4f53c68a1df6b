#pragma once

#include "core/CIDictionary.h"
#include "core/TextFile.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace brevicor {

// The word-list format both generators read: "##" comments, "---" category
// lines and weighted entries ("entry<TAB>+weight"). A file is read into the
// shared TEXTHOLDER, where a category key maps to true and the key + " info"
// to its entries, each repeated by its weight and joined by "::".
//
// The two generators differ only in how a category line names its key, so
// that is the reader's one parameter.
class CategoryFile
{
public:
    enum class KeyRule {
        FirstLetter, // Name Maker: "--- Male ---" is "M"
        WholeWord,   // Inspiration: "--- Required ---" is "Required"
    };

    struct Entry
    {
        QString text;
        int weight = 1;
    };

    // A weight this large is a typing slip, not a wish for a million copies
    // of one word; larger weights are cut down to it so a bad file cannot
    // exhaust memory.
    static constexpr int MaxWeight = 10000;
    // Weights multiply a small file into a large list, so the copies a
    // file expands to are bounded as a whole too: no honest word list comes
    // near a million copies or a hundred million characters, and a file
    // beyond either is refused rather than read.
    static constexpr qint64 MaxCopies = 1000000;
    static constexpr qint64 MaxExpandedLength = 100000000;

    // What a category line names as its key: its second blank-separated
    // field (single blanks separate, so two blanks enclose an empty field),
    // whole or its first character. A line without a second field names "".
    static QString categoryKey(const QString &line, KeyRule rule);

    // The entry text and weight of an entry line.
    static Entry parseEntry(const QString &line);

    static bool isComment(const QString &line);
    static bool isCategoryLine(const QString &line);

    // Whether the lines' weighted entries stay within MaxCopies and
    // MaxExpandedLength.
    static bool expandsWithinBounds(const QStringList &lines);

    // Adds the lines' categories and entries to the dictionary, appending to
    // the entry lists of keys it already holds. False, adding nothing, when
    // the lines expand beyond the bounds.
    static bool readLines(const QStringList &lines, KeyRule rule, CIDictionary<QVariant> &into);
    // The same for a file; false (and nothing added) when it cannot be read,
    // is refused by the rule's bound or expands beyond the bounds.
    static bool readFile(const QString &path, KeyRule rule, CIDictionary<QVariant> &into);

    // A file is read at every run, so its lines are bounded as well as what
    // they expand to. A name list of a whole country's surnames stays below
    // a hundred thousand lines; a recipe file is a few hundred lines of
    // phrases, and twenty thousand leave room for any a user writes.
    static constexpr qsizetype NameMakerMaxLines = 100000;
    static constexpr qint64 NameMakerMaxBytes = 4 * 1024 * 1024;
    static constexpr qsizetype InspirationMaxLines = 20000;
    static constexpr qint64 InspirationMaxBytes = 1024 * 1024;
    // The bound of the files read under the rule.
    static TextFile::Bound bound(KeyRule rule);

    // Reads `file` of the subfolder `subfolder` of a generator's data folder
    // into TEXTHOLDER, or shows the message for what was missing; the run
    // then goes on with what other files loaded. A file that is not a plain
    // file, or too large to be a word list by its bound or by what its
    // weights expand to, is refused with a message of its own.
    static void loadOrReport(const QString &dataFolder, const QString &subfolder, const QString &file, KeyRule rule,
                             const QString &folderMissingMessage, const QString &fileMissingMessage);

    // "<file name> holds too many entries to be a <kind> file."
    static QString tooManyEntriesMessage(const QString &file, KeyRule rule);

    // The key under which a category's entry list is stored.
    static QString infoKey(const QString &key);
    // A category's stored entry list, or nothing when no entry was loaded.
    static std::optional<QString> entryList(const CIDictionary<QVariant> &dictionary, const QString &key);

    // The shared generator dictionaries; NilObjectError before start-up has
    // made them.
    static CIDictionary<QVariant> &textHolder();
    static CIDictionary<QVariant> &list();
    // Both generators start every run with both dictionaries empty.
    static void emptyDictionaries();

    // The file names a generator page lists for a folder: visible files
    // whose name does not begin with ".", in the order the Game Manager
    // lists its folders (CaseFold::listingOrder). Nothing when the folder
    // does not exist.
    static std::optional<QStringList> listFiles(const QString &folder);
};

} // namespace brevicor
