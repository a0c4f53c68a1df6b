/*
 * Holds the rules the preferences dialog applies: which keys and pasted characters the threshold
 * field accepts, what text a knockout level restores, how a measured double-click time is clamped,
 * and whether a data path can be stored or found. The paste filter runs each character through the
 * same key test as typing, advancing the position as characters are kept, so a sign survives only
 * at the very start.
 */
#include "core/PreferenceRules.h"

#include "core/FileKindTable.h"
#include "core/TextFile.h"

#include <QFileInfo>

namespace brevicor::PreferenceRules {

const QString DataPathRefusedMessage =
    QStringLiteral("The folder \"%1\" cannot be used as the Data Files folder: its path contains \"||\" or a "
                   "line break, or begins or ends with \"|\", which the preferences file cannot hold.\n\nPlease "
                   "rename the folder or choose another one.");
const QString DataFolderMissingMessage =
    QStringLiteral("The Data Files folder \"%1\" cannot be found.\n\nPlease choose another folder with \"Path To "
                   "Data Files Folder\", or press Cancel.");

namespace {

bool isSign(int code)
{
    return code == '-' || code == '+';
}

bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

} // namespace

bool thresholdKeyRefused(int code, int selectionStart)
{
    if (code == KeyReturn || code == KeyEnter)
        return false;
    if (code == KeyBackspace || code == KeyTab)
        return false;
    // A sign is accepted only at position 0: in "-12" the sign is kept, in "1-2" it is refused.
    if (isSign(code) && selectionStart == 0)
        return false;
    // KeyLeft to KeyDown span codes 28 to 31, the four arrow keys.
    if (code >= KeyLeft && code <= KeyDown)
        return false;
    if (isDigit(code))
        return false;
    return true;
}

QString thresholdPasteFiltered(const QString &text, int selectionStart)
{
    QString kept;
    for (const QChar c : text) {
        const int code = c.unicode();
        // Only what types a character belongs in the text: the line and
        // movement keys the filter lets through do not.
        if (!isDigit(code) && !isSign(code))
            continue;
        // The position counts only characters already kept: pasting "-5-" at 0 keeps "-5", because
        // the second sign falls at position 2.
        if (!thresholdKeyRefused(code, selectionStart + int(kept.size())))
            kept.append(c);
    }
    return kept;
}

QString restoredThreshold(int level)
{
    if (level == 0)
        return QStringLiteral("0");
    // Level 1 gives "-11", 2 gives "-21", and 3 gives "-31"; any other level gives empty.
    if (level >= 1 && level <= 3)
        return TextFile::decimalText(-(10 * level + 1));
    return {};
}

int calibratedDoubleClickSpeed(qint64 elapsedTicks)
{
    if (elapsedTicks < 0)
        return 0;
    // A negative time gives 0, and anything above MaxDoubleClickSpeed is clamped to it.
    return elapsedTicks > MaxDoubleClickSpeed ? MaxDoubleClickSpeed : int(elapsedTicks);
}

bool storableDataPath(const QString &path)
{
    // A "|" at either end would join the "||" beside it into a longer run,
    // which reads back as a separator in another place.
    const QChar bar(QLatin1Char('|'));
    // Line breaks are refused along with the bar patterns, as the refusal message names both.
    return !path.contains(QLatin1String("||")) && !path.startsWith(bar) && !path.endsWith(bar) &&
           !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

bool dataFolderPresent(const QString &pathText)
{
    return QFileInfo(FileKindTable::dataFolder(pathText)).isDir();
}

} // namespace brevicor::PreferenceRules
