#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace brevicor {

// Rows of a list known by their names, letter case ignored. A list may hold
// several rows of one name; where the user chose one of them, that one is
// meant, else the first of the name.
class NamedRows
{
public:
    // The name of a row, by its number.
    using NameOf = std::function<QString(int row)>;

    // Whether two names are one, letter case ignored.
    static bool sameName(const QString &one, const QString &other);

    // Of count rows, the first whose name is that name; -1 when none is.
    static int first(int count, const NameOf &nameOf, const QString &name);
    // The chosen row when it bears the name, else the first row of the
    // name; -1 when none is. A chosen row out of the rows is none.
    static int chosenElseFirst(int count, const NameOf &nameOf, const QString &name, int chosen);

    // The same over the names of the rows, in order.
    static int first(const QStringList &names, const QString &name);
    static int chosenElseFirst(const QStringList &names, const QString &name, int chosen);
};

} // namespace brevicor
