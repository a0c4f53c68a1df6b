// The Inspiration recipes as shipped: each file self-contained, every
// placeholder filled, no loops, plurals right.

#include "ShippedData.h"

#include "core/TextFile.h"
#include "generators/IdeaPlaceholder.h"

#include <QDir>
#include <QHash>
#include <QSet>

using namespace brevicor;
using namespace brevicor::test::shipped;

namespace {

// Required is matched case-insensitively throughout; Alternatives is the separator between the
// choices of one entry, its spaces included.
const QString Required = QStringLiteral("Required");
const QString Alternatives = QStringLiteral(" -OR- ");
// The five Inspiration tabs, walked in this order by recipeFiles and
// EveryTabHoldsAtLeastTwoRecipes.
const QStringList Tabs = {QStringLiteral("Plot Seeds"), QStringLiteral("Background"), QStringLiteral("Concepts"),
                          QStringLiteral("NPC Aid"), QStringLiteral("Custom")};

// Full paths of every file in every tab's folder, tab by tab.
QStringList recipeFiles()
{
    QStringList paths;
    for (const QString &tab : Tabs) {
        const QString dir = dataPath(QStringLiteral("Inspiration/") + tab);
        for (const QString &file : filesIn(dir))
            paths.append(QDir(dir).filePath(file));
    }
    return paths;
}

// The placeholders written in a text, as they stand between their
// asterisks; false when an asterisk has no partner.
bool placeholders(const QString &text, QStringList *found)
{
    // Splitting on '*' puts each placeholder at an odd index: "a *Hero* meets *Foe*" gives five
    // parts, with Hero at 1 and Foe at 3, and an odd part count means every asterisk has its
    // partner.
    const QStringList parts = text.split(QLatin1Char('*'));
    // Odd-indexed parts are appended even when the count turns out even, so an unpaired text still
    // reports its fragments.
    for (int i = 1; i < parts.size(); i += 2)
        found->append(parts.at(i));
    return parts.size() % 2 == 1;
}

class ShippedRecipes : public ShippedDataTest
{
};

TEST_F(ShippedRecipes, EveryTabHoldsAtLeastTwoRecipes)
{
    for (const QString &tab : Tabs)
        EXPECT_GE(filesIn(dataPath(QStringLiteral("Inspiration/") + tab)).size(), 2) << tab.toStdString();
}

TEST_F(ShippedRecipes, EveryRecipeParsesAndResolves)
{
    for (const QString &path : recipeFiles()) {
        SCOPED_TRACE(path.toStdString());
        // Keys are parsed by whole word here, unlike the first-letter rule used for the Name Maker
        // lists.
        const auto parsed = parse(path, CategoryFile::KeyRule::WholeWord);
        ASSERT_TRUE(parsed) << "cannot be read";
        const ParsedFile &file = *parsed;

        for (const Line &line : file.orphans)
            ADD_FAILURE() << where(file, line).toStdString() << "an entry before the first category line";

        QHash<QString, const Category *> categories; // case-folded key
        for (const Category &category : file.categories) {
            // The category line must read exactly "--- key ---" with the parsed key, so extra
            // spaces or trailing text fail.
            if (category.line.text != QStringLiteral("--- ") + category.key + QStringLiteral(" ---") ||
                category.key.isEmpty())
                ADD_FAILURE() << where(file, category.line).toStdString()
                              << "a category line not of the form --- Word --- (one word)";
            // This check runs before the insert, so the second of two same-key categories is the
            // one reported; the insert then points the hash at the later one.
            if (categories.contains(category.key.toCaseFolded()))
                ADD_FAILURE() << where(file, category.line).toStdString() << "a category given twice";
            if (category.entries.isEmpty())
                ADD_FAILURE() << where(file, category.line).toStdString() << "a category without entries";
            categories.insert(category.key.toCaseFolded(), &category);
            // Required lines carry two tabs for their three fields, every other entry none;
            // entryFaults is told which count to expect.
            const int tabs = category.key.compare(Required, Qt::CaseInsensitive) == 0 ? 2 : 0;
            for (const Line &line : category.entries)
                for (const QString &fault : entryFaults(line.text, tabs))
                    ADD_FAILURE() << where(file, line).toStdString() << fault.toStdString();
        }
        // A key counts as defined only when its category has entries and it is not Required, so a
        // Required line or placeholder that names Required itself fails.
        const auto defined = [&](const QString &key) {
            const Category *c = categories.value(key.toCaseFolded());
            return c && !c->entries.isEmpty() && key.compare(Required, Qt::CaseInsensitive) != 0;
        };

        const Category *recipe = categories.value(Required.toCaseFolded());
        ASSERT_TRUE(recipe && !recipe->entries.isEmpty()) << "no Required category with lines";
        QSet<QString> used;
        QSet<QString> sections;
        for (const Line &line : recipe->entries) {
            // A Required line is category, count and heading, tab-separated within the entry's
            // text.
            const QStringList fields = CategoryFile::parseEntry(line.text).text.split(QLatin1Char('\t'));
            if (fields.size() != 3) {
                ADD_FAILURE() << where(file, line).toStdString() << "a Required line without its three fields";
                continue;
            }
            if (!defined(fields.at(0)))
                ADD_FAILURE() << where(file, line).toStdString() << "names no category of the file with entries";
            const QString count = fields.at(1);
            // A count containing an asterisk loses its first character before it is read: "*3"
            // reads as 3.
            const double number = TextFile::numericValue(count.contains(QLatin1Char('*')) ? count.mid(1) : count);
            if (number < 1)
                ADD_FAILURE() << where(file, line).toStdString() << "a count below 1";
            if (fields.at(2).contains(QLatin1Char('*')))
                ADD_FAILURE() << where(file, line).toStdString() << "an asterisk in a heading";
            // Categories named by Required are both used and sections, whose entries are printed
            // as items.
            used.insert(fields.at(0).toCaseFolded());
            sections.insert(fields.at(0).toCaseFolded());
        }

        // What each category's entries ask for, to find loops.
        QHash<QString, QSet<QString>> asks;
        QSet<QString> pluralSlots;
        for (const Category &category : file.categories) {
            if (category.key.compare(Required, Qt::CaseInsensitive) == 0)
                continue;
            const bool section = sections.contains(category.key.toCaseFolded());
            for (const Line &line : category.entries) {
                const QString text = CategoryFile::parseEntry(line.text).text;
                if (section && text.contains(Alternatives))
                    ADD_FAILURE() << where(file, line).toStdString()
                                  << "\" -OR- \" in an item, where it is printed as written";
                QStringList written;
                // Pairing is checked on the whole text and on each alternative, so "*A -OR- B*"
                // fails although its two asterisks balance overall.
                bool paired = placeholders(text, &written);
                for (const QString &alternative : text.split(Alternatives)) {
                    QStringList ignored;
                    paired = paired && placeholders(alternative, &ignored);
                }
                if (!paired)
                    ADD_FAILURE() << where(file, line).toStdString() << "an asterisk without its partner";
                for (const QString &placeholder : written) {
                    const IdeaPlaceholder p = IdeaPlaceholder::parse(placeholder);
                    // A placeholder whose parsed name is ^ is passed over without any check.
                    if (p.name == QLatin1String("^"))
                        continue;
                    if (!defined(p.name)) {
                        ADD_FAILURE() << where(file, line).toStdString() << "*" << placeholder.toStdString()
                                      << "* names no category of the file";
                        continue;
                    }
                    used.insert(p.name.toCaseFolded());
                    // Each placeholder that passes adds an edge from the asking category to the
                    // named one, for the loop search below.
                    asks[category.key.toCaseFolded()].insert(p.name.toCaseFolded());
                    if (p.plural)
                        pluralSlots.insert(p.name.toCaseFolded());
                }
            }
        }

        // A category named neither by a Required line nor by any placeholder fails; Required
        // itself is exempt.
        for (const Category &category : file.categories)
            if (!used.contains(category.key.toCaseFolded()) && category.key.compare(Required, Qt::CaseInsensitive) != 0)
                ADD_FAILURE() << where(file, category.line).toStdString() << "a category nothing uses";

        // A category that reaches itself through its placeholders loops.
        for (auto it = asks.cbegin(); it != asks.cend(); ++it) {
            QSet<QString> reached;
            // Depth-first walk from everything the category asks for; the reached set stops
            // revisits, so a loop elsewhere cannot hang it. With A asking B and B asking A, A's
            // walk reaches B, then A, and fails.
            QList<QString> open(it.value().cbegin(), it.value().cend());
            while (!open.isEmpty()) {
                const QString next = open.takeLast();
                if (reached.contains(next))
                    continue;
                reached.insert(next);
                for (const QString &further : asks.value(next))
                    open.append(further);
            }
            EXPECT_FALSE(reached.contains(it.key())) << "category " << it.key().toStdString() << " reaches itself";
        }

        // categories.value(slot) is never null here, as a slot is recorded only after defined()
        // found its category.
        for (const QString &slot : pluralSlots)
            for (const Line &line : categories.value(slot)->entries)
                for (const QString &alternative : CategoryFile::parseEntry(line.text).text.split(Alternatives)) {
                    // Alternatives holding placeholders are skipped, since their final words are
                    // unknown until a run fills them.
                    if (alternative.contains(QLatin1Char('*')))
                        continue;
                    const QString fault = pluralFault(IdeaPlaceholder::withoutArticle(alternative));
                    if (!fault.isEmpty())
                        ADD_FAILURE() << where(file, line).toStdString() << fault.toStdString();
                }
    }
}

} // namespace
