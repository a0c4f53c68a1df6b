/*
 * Reads the shipped data folder as the generators would and reports what they would trip over.
 * parse walks a file line by line: comment lines are skipped, each category line opens a new
 * Category, and every other line goes to the latest category, or to orphans before the first one.
 * entryFaults checks one entry line, and pluralFault checks what Plurals::MakePlural gives a word
 * against a built-in table of irregular English plurals, including words that end in one of them.
 * ShippedDataTest::SetUp rebuilds the shared state and points it at the source tree's resources.
 */
#include "ShippedData.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/RandomSource.h"
#include "core/TextFile.h"
#include "generators/Plurals.h"

#include <QDir>
#include <QHash>

namespace brevicor::test::shipped {

QString resourcesDir()
{
    // The folder is fixed when the tests are built, by the BREVICOR_SHIPPED_DIR definition.
    return QStringLiteral(BREVICOR_SHIPPED_DIR);
}

QString dataDir()
{
    return QDir(resourcesDir()).filePath(QStringLiteral("Data Files"));
}

QString dataPath(const QString &relative)
{
    return QDir(dataDir()).filePath(relative);
}

QList<const Category *> ParsedFile::withKey(const QString &key) const
{
    QList<const Category *> found;
    // The pointers point into categories, so they stay valid only while this ParsedFile lives and
    // its list is left unchanged.
    for (const Category &category : categories)
        if (category.key.compare(key, Qt::CaseInsensitive) == 0)
            found.append(&category);
    return found;
}

QStringList ParsedFile::keys() const
{
    QStringList out;
    for (const Category &category : categories)
        if (!out.contains(category.key, Qt::CaseInsensitive))
            out.append(category.key);
    return out;
}

std::optional<ParsedFile> parse(const QString &path, CategoryFile::KeyRule rule)
{
    const auto lines = TextFile::readLines(path);
    // An unreadable file gives nullopt, so callers can tell it apart from an empty file.
    if (!lines)
        return std::nullopt;
    ParsedFile file;
    file.path = path;
    for (int i = 0; i < lines->size(); ++i) {
        // Numbers start at 1, as where() prints them.
        const Line line{i + 1, lines->at(i)};
        // The comment test comes first, so a comment line is never taken for a category line.
        if (CategoryFile::isComment(line.text))
            continue;
        if (CategoryFile::isCategoryLine(line.text)) {
            file.categories.append(Category{line, CategoryFile::categoryKey(line.text, rule), {}});
            continue;
        }
        // Entry lines before any category go to orphans rather than being dropped.
        if (file.categories.isEmpty())
            file.orphans.append(line);
        else
            file.categories.last().entries.append(line);
    }
    return file;
}

QStringList entryFaults(const QString &line, int fieldTabs)
{
    QStringList faults;
    const CategoryFile::Entry entry = CategoryFile::parseEntry(line);
    // The checks look at the text parseEntry leaves, not at the raw line.
    const QString &text = entry.text;
    if (text.trimmed().isEmpty())
        faults << QStringLiteral("an entry without text");
    if (text.contains(QLatin1String("::")))
        faults << QStringLiteral("\"::\" inside an entry, which the lists use to separate entries");
    // The entries of a category are stored joined by "::": a colon at
    // either end runs into the separator and the list splits in the wrong
    // place.
    if (text.startsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(':')))
        faults << QStringLiteral("a colon at the end of an entry, which merges with the list separator");
    // With fieldTabs 0, "Sword\tx" reports "1 TABs where 0 belong".
    if (text.count(QLatin1Char('\t')) != fieldTabs)
        faults << QStringLiteral("%1 TABs where %2 belong (a weight is TAB, \"+\", digits)")
                      .arg(text.count(QLatin1Char('\t')))
                      .arg(fieldTabs);
    // The isEmpty guard comes first because front() and back() must not be called on an empty
    // string.
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        faults << QStringLiteral("blanks at the ends of an entry");
    return faults;
}

namespace {

// Plurals English has for words the rules alone get wrong; any of the
// forms given is right.
const QHash<QString, QStringList> &knownPlurals()
{
    // "singular:plural", more than one plural joined by "|".
    static const QHash<QString, QStringList> table = [] {
        // The table is built once, on the first call. Pairs are split at spaces, the trailing
        // space is skipped, and each pair is split at its first colon: "hoof:hooves|hoofs" gives
        // the key "hoof" with {"hooves", "hoofs"}.
        const QString list = QStringLiteral(
            "man:men woman:women child:children foot:feet tooth:teeth goose:geese mouse:mice louse:lice "
            "ox:oxen person:people die:dice calf:calves elf:elves half:halves hoof:hooves|hoofs knife:knives "
            "leaf:leaves life:lives loaf:loaves scarf:scarves|scarfs self:selves sheaf:sheaves shelf:shelves "
            "thief:thieves wife:wives wolf:wolves dwarf:dwarves|dwarfs wharf:wharves|wharfs "
            "staff:staves|staffs hero:heroes potato:potatoes tomato:tomatoes echo:echoes torpedo:torpedoes "
            "volcano:volcanoes|volcanos cargo:cargoes|cargos veto:vetoes domino:dominoes mosquito:mosquitoes "
            "tornado:tornadoes|tornados buffalo:buffaloes|buffalo cactus:cacti|cactuses fungus:fungi "
            "nucleus:nuclei radius:radii stimulus:stimuli crisis:crises thesis:theses oasis:oases "
            "phenomenon:phenomena criterion:criteria codex:codices vortex:vortices|vortexes matrix:matrices "
            "sheep:sheep fish:fish|fishes deer:deer moose:moose series:series species:species "
            "aircraft:aircraft spacecraft:spacecraft swine:swine salmon:salmon trout:trout bison:bison "
            "offspring:offspring werewolf:werewolves quarterstaff:quarterstaves|quarterstaffs grouse:grouse "
            "elk:elk|elks ");
        QHash<QString, QStringList> t;
        for (const QString &pair : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            t.insert(pair.section(QLatin1Char(':'), 0, 0), pair.section(QLatin1Char(':'), 1).split(QLatin1Char('|')));
        return t;
    }();
    return table;
}

// Endings that carry their plural into longer words ("henchman",
// "dormouse"), and the words that only look like them.
const char *const endings[] = {"man", "wolf", "knife", "mouse", "tooth", "goose", "child", "wife"};
// These are words that end in "man" but would otherwise be given "men".
const char *const notEndings[] = {"human", "shaman", "talisman", "caiman", "german", "roman", "ottoman", "doberman"};

QStringList acceptedPlurals(const QString &word)
{
    const QString lower = word.toLower();
    // An exact entry comes before the ending rule, so "werewolf" uses its own line.
    const auto found = knownPlurals().constFind(lower);
    if (found != knownPlurals().cend())
        return *found;
    // "human" returns nothing, so pluralFault reports nothing for it.
    for (const char *excluded : notEndings)
        if (lower == QLatin1String(excluded))
            return {};
    for (const char *ending : endings) {
        const QString end = QLatin1String(ending);
        // The first ending in array order wins, and a longer word is needed: "henchman" becomes
        // "hench" plus "men", giving "henchmen".
        if (lower.endsWith(end) && lower.size() > end.size()) {
            QStringList forms;
            for (const QString &plural : knownPlurals().value(end))
                forms << lower.chopped(end.size()) + plural;
            return forms;
        }
    }
    return {};
}

QString lastWord(const QString &phrase)
{
    // Takes the text after the last space; a single word comes back whole.
    return phrase.section(QLatin1Char(' '), -1);
}

} // namespace

QString pluralFault(const QString &word)
{
    const QStringList accepted = acceptedPlurals(lastWord(word));
    if (accepted.isEmpty())
        return QString();
    const QString made = Plurals::MakePlural(word);
    // acceptedPlurals lowercases its word, and the made plural is lowercased here, so the input's
    // letter case never causes a fault.
    if (accepted.contains(lastWord(made).toLower()))
        return QString();
    // Only the first accepted form is named in the message.
    return QStringLiteral("\"%1\" becomes \"%2\"; English has \"%3\" (add a line to Irregular Plurals)")
        .arg(word, made, accepted.first());
}

QStringList filesIn(const QString &folder)
{
    // A folder that cannot be listed gives an empty list, the same as an empty folder.
    return CategoryFile::listFiles(folder).value_or(QStringList());
}

QString where(const ParsedFile &file, const Line &line)
{
    return QDir(dataDir()).relativeFilePath(file.path) + QLatin1Char(':') + QString::number(line.number) +
           QStringLiteral(": ");
}

void ShippedDataTest::SetUp()
{
    GlobalState &state = globalModule();
    // New objects replace whatever an earlier test left in the global state.
    state.DieRoll = std::make_unique<RandomSource>(26);
    state.Roll = std::make_unique<Dice>();
    state.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    state.LIST = std::make_unique<CIDictionary<QVariant>>();
    state.fillSpeedChart();
    // Paths that are resolved from the application folder now land in the source tree's resources.
    state.paths.setApplicationDir(resourcesDir());
}

} // namespace brevicor::test::shipped
