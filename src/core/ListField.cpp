/*
 * Replaces each TAB with one blank, so the text keeps its length.
 */
#include "core/ListField.h"

namespace brevicor {

QString ListField::tabsAsBlanks(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return out;
}

} // namespace brevicor
