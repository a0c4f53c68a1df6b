#include "generators/IdeaSheet.h"

namespace brevicor {

const QString IdeaSheet::Separator = QStringLiteral("----- Write Your Idea -----");

QString IdeaSheet::place(const QString &sheet, const QString &idea, bool overwrite)
{
    const QString eol = QStringLiteral("\n");
    if (overwrite)
        return idea + eol + Separator + eol;
    const qsizetype at = sheet.indexOf(Separator);
    const QString before = at < 0 ? sheet : sheet.left(at);
    QString after = at < 0 ? QString() : sheet.mid(at + Separator.size());
    if (after.isEmpty())
        after = eol;
    return before + idea + eol + Separator + after;
}

} // namespace brevicor
