/*
 * Finds rows by name, comparing the CaseFold forms: either the first row of the name, or the
 * user's chosen row when it bears that name. The count-based overloads read names through a
 * callback; the QStringList overloads wrap the list in one and defer to them.
 */
#include "core/NamedRows.h"

#include "core/CaseFold.h"

namespace brevicor {

bool NamedRows::sameName(const QString &one, const QString &other)
{
    return CaseFold::folded(one) == CaseFold::folded(other);
}

int NamedRows::first(int count, const NameOf &nameOf, const QString &name)
{
    for (int row = 0; row < count; ++row)
        if (sameName(nameOf(row), name))
            return row;
    return -1;
}

int NamedRows::chosenElseFirst(int count, const NameOf &nameOf, const QString &name, int chosen)
{
    // A chosen row of -1 or past the end falls through to first(); with rows "Bob" and "bob" and
    // chosen 1, the result is 1.
    if (chosen >= 0 && chosen < count && sameName(nameOf(chosen), name))
        return chosen;
    return first(count, nameOf, name);
}

namespace {

NamedRows::NameOf nameIn(const QStringList &names)
{
    // The lambda holds a reference to names, so it is valid only during the call that made it.
    return [&names](int row) { return names.at(row); };
}

} // namespace

int NamedRows::first(const QStringList &names, const QString &name)
{
    return first(int(names.size()), nameIn(names), name);
}

int NamedRows::chosenElseFirst(const QStringList &names, const QString &name, int chosen)
{
    return chosenElseFirst(int(names.size()), nameIn(names), name, chosen);
}

} // namespace brevicor
