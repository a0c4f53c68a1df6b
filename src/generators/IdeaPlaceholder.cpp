/*
 * Reads the shaping suffixes off a placeholder's name and shapes a drawn value with them. parse
 * takes the suffixes from the end, with letter case ignored, and apply drops an article, adds one
 * and makes the value plural, in that order.
 */
#include "generators/IdeaPlaceholder.h"

#include "generators/Plurals.h"

namespace brevicor {

namespace {

bool takeSuffix(QString &name, const char *suffix)
{
    if (!name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
        return false;
    // Every suffix passed here is two characters long, so two characters come off.
    name.chop(2);
    return true;
}

qsizetype articleLength(const QString &value)
{
    if (value.startsWith(QLatin1String("a "), Qt::CaseInsensitive))
        return 2;
    if (value.startsWith(QLatin1String("an "), Qt::CaseInsensitive))
        return 3;
    return 0;
}

} // namespace

IdeaPlaceholder IdeaPlaceholder::parse(const QString &written)
{
    IdeaPlaceholder placeholder;
    placeholder.name = written;
    placeholder.dropArticle = takeSuffix(placeholder.name, "-A");
    placeholder.addArticle = takeSuffix(placeholder.name, "+A");
    placeholder.plural = takeSuffix(placeholder.name, "+P");
    return placeholder;
}

bool IdeaPlaceholder::hasArticle(const QString &value)
{
    return articleLength(value) > 0;
}

QString IdeaPlaceholder::withoutArticle(const QString &value)
{
    return value.mid(articleLength(value));
}

QString IdeaPlaceholder::apply(const QString &value) const
{
    QString shaped = value;
    if (dropArticle)
        shaped = withoutArticle(shaped);
    if (addArticle && !hasArticle(shaped)) {
        // The article follows the first letter only: "owl" becomes "an owl". With "-A" and "+A"
        // both set, "a apple" loses its article and becomes "an apple".
        const bool vowel = !shaped.isEmpty() && QStringLiteral("aeiou").contains(shaped.front().toLower());
        shaped.prepend(vowel ? QLatin1String("an ") : QLatin1String("a "));
    }
    if (plural)
        shaped = Plurals::MakePlural(withoutArticle(shaped));
    return shaped;
}

} // namespace brevicor
