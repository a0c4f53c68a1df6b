/*
 * Runs an Inspiration recipe and builds an idea text from it. Inspire loads a file into the
 * category store, reads its "Required" recipe and hands each recipe line to a fresh IdeaRun. The
 * IdeaRun draws items from the line's category and fills each "*Name*" placeholder from other
 * categories. One DrawRecord and one failure count are shared by every section and placeholder of
 * a run. A missing category or too many unfillable placeholders shows a message and throws
 * Stopped, which runRecipe turns into an empty result, so no part of a stopped idea reaches the
 * sheet.
 */
#include "generators/Inspire.h"

#include "core/Prompts.h"
#include "core/TextFile.h"
#include "generators/CategoryFile.h"
#include "generators/DrawRecord.h"
#include "generators/EntryDraw.h"
#include "generators/IdeaPlaceholder.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace brevicor {

namespace {

const QString EOL = QStringLiteral("\n");
const QString GrowMarker = QStringLiteral("++");
const QString SpellingCheck = QStringLiteral("\n\nPlease check the spelling and puncutation in the ");
const QString TroubleShooting = QStringLiteral("\n\nSee \"Trouble Shooting\" in the Help Menu for more information.");

// A whole number read from the front of a recipe field, kept within what a
// section may write: a count of many digits must not overflow.
int countValue(const QString &text)
{
    // Truncation is toward zero and the clamp comes after it: -5.7 gives -5, and 1e12 gives 10000.
    const double value = std::trunc(TextFile::numericValue(text));
    return int(qBound(double(-Inspire::MaxSectionCount), value, double(Inspire::MaxSectionCount)));
}

// Why a run stopped early; its message has been shown.
struct Stopped
{
};

// One run of a recipe: the record of what it drew and its count of items
// that could not be filled.
class IdeaRun
{
public:
    explicit IdeaRun(const QString &file) : m_file(file) {}

    QString section(const QStringList &recipeFields, const CIDictionary<QVariant> &categories)
    {
        const QString category = recipeFields.value(0);
        const QString countField = recipeFields.value(1);
        // A field containing '*' drops its first character and uses the rest as the exact count,
        // so "*3" gives 3. Any other field's number goes to EntryDraw::rollOneDie.
        int count = countField.contains(QLatin1Char('*')) ? countValue(countField.mid(1))
                                                          : EntryDraw::rollOneDie(countValue(countField));
        QString items;
        // This is checked before the category lookup, so a section whose count comes out below 1
        // never reports a missing category.
        if (count < 1)
            return items;
        if (!categories.hasKey(category)) {
            prompts().messageBox(Inspire::categoryMissingMessage(category, m_file));
            throw Stopped();
        }
        const auto entries = CategoryFile::entryList(categories, category);
        // A category line with no entries under it has nothing to give.
        if (!entries)
            return items;
        int filled = 0;
        // Only filled items end the loop. A "++" raises the count while it is below 100; for
        // example, a count of 2 becomes 3. Once the count is 100 or more, which a "*k" count can
        // also reach, each "++" uses up a slot instead. Unfillable items fill nothing, and the
        // loop is bounded by the 50th failure, which throws.
        while (filled < count) {
            const QString item = draw(*entries);
            if (item == GrowMarker) {
                if (count < Inspire::MaxGrownCount)
                    ++count;
                else
                    ++filled;
                continue;
            }
            const auto text = resolve(item, categories);
            if (!text)
                continue;
            ++filled;
            // An item that resolves to empty text still counts as filled but writes nothing. A
            // multi-line item keeps its star on every line: "a\nb" becomes "* a\n*b\n".
            if (!text->isEmpty())
                items += QStringLiteral("* ") + QString(*text).replace(EOL, EOL + QLatin1Char('*')) + EOL;
        }
        return items;
    }

private:
    // Every draw of the run goes through this one record, including the draws for placeholders.
    QString draw(const QString &entries) { return m_drawn.draw(entries); }

    // The item with its placeholders filled, or nothing when one of them
    // names no category (the item is dropped; the 50th such item stops the
    // run). Every search starts at the beginning of the changed text, so it
    // finds the first placeholder left, the ones a value brought in too.
    std::optional<QString> resolve(const QString &item, const CIDictionary<QVariant> &categories)
    {
        // Inverted greediness makes ".*" match as little as possible, so each match is the first
        // "*...*" pair in the text. DotMatchesEverything lets a placeholder span a line break.
        static const QRegularExpression placeholderPattern(QStringLiteral("\\*(.*)\\*"),
                                                           QRegularExpression::InvertedGreedinessOption |
                                                               QRegularExpression::DotMatchesEverythingOption);
        QString text = item;
        int substitutions = 0;
        for (;;) {
            const QRegularExpressionMatch match = placeholderPattern.match(text);
            if (!match.hasMatch())
                return text;
            const IdeaPlaceholder placeholder = IdeaPlaceholder::parse(match.captured(1));
            if (const auto values = CategoryFile::entryList(categories, placeholder.name)) {
                // The cap is tested before counting. When a 51st placeholder resolves to a
                // category, the text is returned with that placeholder and any later ones left as
                // written.
                if (substitutions == Inspire::MaxSubstitutions)
                    return text;
                ++substitutions;
                const QString value = placeholder.apply(EntryDraw::chooseAlternative(draw(*values)));
                text.replace(match.capturedStart(0), match.capturedLength(0), value);
            } else if (placeholder.name == QLatin1String("^")) {
                text.replace(match.capturedStart(0), match.capturedLength(0), EOL);
                text = text.trimmed();
            } else {
                // m_failures lives for the whole run, so failures in different sections add up
                // toward the 50 that stop it.
                if (++m_failures >= Inspire::MaxFailures) {
                    prompts().messageBox(Inspire::subCategoryMissingMessage(placeholder.name, m_file));
                    throw Stopped();
                }
                return std::nullopt;
            }
        }
    }

    QString m_file;
    DrawRecord m_drawn;
    int m_failures = 0;
};

} // namespace

QString Inspire::folderMissingMessage(const QString &caption)
{
    return QStringLiteral("The folder: '") + caption +
           QStringLiteral("' could not be found.\n\nMake sure the folder is in the Inspiration folder.") +
           TroubleShooting;
}

QString Inspire::fileMissingMessage(const QString &caption, const QString &file)
{
    return QStringLiteral("The file: '") + file + QStringLiteral("' did not load. \n\nMake sure the file is in the '") +
           caption + QStringLiteral("' folder.") + TroubleShooting;
}

QString Inspire::requiredMissingMessage(const QString &file)
{
    return QStringLiteral("The --- Required --- line could not be found.") + SpellingCheck + file +
           QStringLiteral(" file.");
}

QString Inspire::categoryMissingMessage(const QString &category, const QString &file)
{
    return QStringLiteral("The Category '") + category + QStringLiteral("' could not be found.") + SpellingCheck +
           file + QStringLiteral(" file.");
}

QString Inspire::subCategoryMissingMessage(const QString &name, const QString &file)
{
    return QStringLiteral("The SubCategory '") + name + QStringLiteral("' could not be found.") + SpellingCheck + file +
           QStringLiteral(" file.");
}

void Inspire::GetFiles(const QString &inspirationFolder, const QString &caption, const QString &file)
{
    CategoryFile::loadOrReport(inspirationFolder, caption, file, CategoryFile::KeyRule::WholeWord,
                               folderMissingMessage(caption), fileMissingMessage(caption, file));
}

std::optional<QString> Inspire::IdeaPrintout(const QString &inspirationFolder, const QString &caption,
                                             const QString &file)
{
    // GetFiles returns nothing, so the recipe runs on whatever the store holds after the load
    // attempt.
    GetFiles(inspirationFolder, caption, file);
    return runRecipe(file);
}

std::optional<QString> Inspire::runRecipe(const QString &file)
{
    IdeaRun run(file);
    const CIDictionary<QVariant> &categories = CategoryFile::textHolder();
    // A missing recipe is reported here and ends the run without throwing.
    const auto recipe = CategoryFile::entryList(categories, QStringLiteral("Required"));
    if (!recipe) {
        prompts().messageBox(requiredMissingMessage(file));
        return std::nullopt;
    }

    QString idea;
    try {
        const QStringList lines = recipe->split(QLatin1String("::"));
        for (const QString &line : lines) {
            // Adding EOL before every section after the first puts a blank line between sections,
            // because each section already ends in EOL.
            if (!idea.isEmpty())
                idea += EOL;
            const QStringList fields = line.split(QLatin1Char('\t'));
            // fields.value gives an empty heading when a line has fewer than three fields.
            idea += fields.value(2) + EOL;
            idea += run.section(fields, categories);
        }
    } catch (const Stopped &) {
        return std::nullopt;
    }
    return idea;
}

} // namespace brevicor
