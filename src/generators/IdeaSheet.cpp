#include "generators/IdeaSheet.h"

namespace brevicor {

const QString IdeaSheet::Separator = QStringLiteral("----- Write Your Idea -----");

QString IdeaSheet::place(const QString &sheet, const QString &idea, bool overwrite)
{
    const QString eol = QStringLiteral("\n");
    if (overwrite)
        return idea + eol + Separator + eol;
    const qsizetype at = sheet.indexOf(Separator);
    QString before = at < 0 ? sheet : sheet.left(at);
    QString after = at < 0 ? QString() : sheet.mid(at + Separator.size());
    if (after.isEmpty())
        after = eol;
    // Notes typed over the whole sheet end in a line of their own; the idea
    // starts on the next one rather than at the end of it. The sheet's line
    // ends are all "\n".
    if (!before.isEmpty() && !before.endsWith(eol))
        before += eol;
    return before + idea + eol + Separator + after;
}

} // namespace brevicor
