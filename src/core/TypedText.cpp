/*
 * Stores typed text with tabs made blanks and every run of "#" cut to one.
 */
#include "core/TypedText.h"

namespace brevicor::TypedText {

QString storable(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QString twice = QStringLiteral("##");
    // Looped, since one pass turns "###" into "##".
    while (out.contains(twice))
        out.replace(twice, QStringLiteral("#"));
    return out;
}

} // namespace brevicor::TypedText
