/*
 * Draws entries from the categories loaded through CategoryFile and builds people's names from
 * them. GetName is the single point of drawing: it rolls through EntryDraw, skips entries already
 * in the run's produced list and records the new one there. The order of calls therefore fixes
 * both which rolls a name uses and which entries are still fresh.
 */
#include "generators/Names.h"

#include "generators/CategoryFile.h"
#include "generators/EntryDraw.h"
#include "generators/Plurals.h"

#include <QStringList>

namespace brevicor {

QString Names::folderMissingMessage(const QString &folder)
{
    return QStringLiteral("The folder: ") + folder +
           QStringLiteral(" could not be found.\n\nMake sure the folder is in the Name Maker folder.\n\n");
}

QString Names::fileMissingMessage(const QString &folder, const QString &file)
{
    return QStringLiteral("The file: '") + file + QStringLiteral("' did not load. \n\nMake sure the file is in the ") +
           folder + QStringLiteral(" folder\n\n");
}

void Names::LoadNames(const QString &nameMakerFolder, const QString &folder, const QString &file)
{
    // Both messages are built before the call and passed in; which of them is shown is left to
    // loadOrReport.
    CategoryFile::loadOrReport(nameMakerFolder, folder, file, CategoryFile::KeyRule::FirstLetter,
                               folderMissingMessage(folder), fileMissingMessage(folder, file));
}

QString Names::GetName(const QString &key)
{
    const auto entries = CategoryFile::entryList(CategoryFile::textHolder(), key);
    if (!entries)
        return QString();
    auto &produced = CategoryFile::list();
    const QString entry = EntryDraw::draw(*entries, EntryDraw::rollOneDie,
                                          [&produced](QStringView e) { return produced.hasKey(e.toString()); });
    produced.insert(entry, true);
    return EntryDraw::chooseAlternative(entry);
}

QString Names::MakeStandardName(const QString &letters)
{
    if (letters.isEmpty())
        return QString();
    // The clamp keeps the position inside the string whatever the die gives: with "MF", a roll of
    // 2 picks "F" and the mark "(f)".
    const int at = qBound(1, EntryDraw::rollOneDie(int(letters.size())), int(letters.size()));
    const QString gender = letters.mid(at - 1, 1);
    const QString mark = QLatin1Char('(') + gender.toLower() + QLatin1Char(')');
    // The surname is drawn before any given name, so its roll comes first in the sequence even
    // though it is printed last.
    const QString last = GetName(QStringLiteral("L"));

    const auto full = [&] { return GetName(gender); };
    const auto initial = [&] { return GetName(gender).left(1) + QLatin1Char('.'); };
    // Parts are appended one at a time so their draws happen left to right.
    QStringList parts;
    if (EntryDraw::rollOneDie(100) <= 75) {
        parts << full();
    } else {
        // A roll of 1 takes the default case, two full given names.
        switch (EntryDraw::rollOneDie(6)) {
        case 2:
            parts << full();
            parts << initial();
            break;
        case 3:
            parts << initial();
            break;
        case 4:
            parts << initial();
            parts << full();
            break;
        case 5:
            parts << initial();
            parts << initial();
            break;
        case 6:
            parts << full();
            parts << full();
            parts << full();
            break;
        default:
            parts << full();
            parts << full();
            break;
        }
    }
    parts << last << mark;
    return parts.join(QLatin1Char(' '));
}

QString Names::MakePlural(const QString &word)
{
    return Plurals::MakePlural(word);
}

} // namespace brevicor
