#pragma once

#include <QString>

namespace brevicor {

// A placeholder of an idea text as written between its asterisks, such as
// "Weapon+A-A": the category name and the suffixes that shape the value
// drawn for it. Suffixes come off the end of the name in one fixed order,
// "-A", then "+A", then "+P", each at most once; one written in another
// order stays part of the name.
struct IdeaPlaceholder
{
    QString name;
    bool dropArticle = false; // "-A": a leading "a " or "an " goes
    bool addArticle = false;  // "+A": "a " or "an " as the first letter asks, unless one is there
    bool plural = false;      // "+P": without its article, made plural

    static IdeaPlaceholder parse(const QString &written);

    // The value shaped by the suffixes, in the order "-A", "+A", "+P".
    QString apply(const QString &value) const;

    static QString withoutArticle(const QString &value);
    static bool hasArticle(const QString &value);
};

} // namespace brevicor
