// Item names: built-in templates filled with entries of the loaded file.
#include "generators/Names.h"

#include "generators/CategoryFile.h"
#include "generators/EntryDraw.h"
#include "generators/NamePatterns.h"

#include <QStringList>

namespace brevicor {

namespace {

// An empty word, as two blanks in a row produce, is left alone. Otherwise the first character must
// be a category key, and the fixed words are tested only after that.
bool isSubstitutionWord(const QString &word, const CIDictionary<QVariant> &categories)
{
    if (word.isEmpty() || !categories.hasKey(word.left(1)))
        return false;
    for (const char *plain : {"the", "of", "and"})
        if (word.compare(QLatin1String(plain), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// A pick from the platform's uniform generator, position int(r * n) + 1.
int uniformPick(int n)
{
    // With n = 4 and a draw of 0.6, the position is int(2.4) + 1 = 3.
    return int(EntryDraw::uniform() * n) + 1;
}

} // namespace

QString Names::MakePattern(const QString &kind)
{
    const QString patterns = NamePatterns::patternList(kind);
    if (patterns.isEmpty())
        return QString();
    return SubstitutePattern(patterns);
}

QString Names::SubstitutePattern(const QString &patterns)
{
    auto &produced = CategoryFile::list();
    const auto isProduced = [&produced](QStringView e) { return produced.hasKey(e.toString()); };
    const CIDictionary<QVariant> &categories = CategoryFile::textHolder();

    // The template itself is drawn with the die and marked as produced like the entries, so later
    // draws in the run are told it was already used.
    const QString pattern = EntryDraw::draw(patterns, EntryDraw::rollOneDie, isProduced);
    produced.insert(pattern, true);

    QString name;
    const QStringList words = pattern.split(QLatin1Char(' '));
    for (QString word : words) {
        if (isSubstitutionWord(word, categories)) {
            const auto entries = CategoryFile::entryList(categories, word.left(1));
            // Entries are used as stored: alternatives are not resolved here.
            QString entry;
            if (entries) {
                // A template's entries are picked with uniformPick rather than with the die that
                // picked the template.
                entry = EntryDraw::draw(*entries, uniformPick, isProduced);
                produced.insert(entry, true);
            }
            const qsizetype plural = word.indexOf(QLatin1String("plural"));
            if (plural >= 0) {
                if (entries)
                    entry = MakePlural(entry);
                word.remove(plural, 6);
            }
            // Replacing only the first character keeps suffixes such as "'s" or a comma. When the
            // category yields no list, entry stays empty and the letter is simply removed.
            word.replace(0, 1, entry);
        }
        name += word + QLatin1Char(' ');
    }
    // A word ending in "-" is joined to the next word without a blank.
    name.replace(QLatin1String("- "), QLatin1String("-"));
    return name;
}

} // namespace brevicor
