#include "core/FileKindTable.h"

#include "core/FileTypes.h"
#include "core/GlobalState.h"
#include "core/PageFileBounds.h"
#include "core/Prompts.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace brevicor {

const QString FileKindTable::SaveDialogTitle = QStringLiteral("Save File");
const QString FileKindTable::SaveDialogPrompt = QStringLiteral("Save Your File");
const QString FileKindTable::SaveFailedMessage =
    QStringLiteral("Brevicor could not save the file \"%1\".\n\nYour work has not been saved.");

namespace {

QString child(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

bool validNameKind(int kind)
{
    return kind >= 0 && kind < FileKindNameCount;
}

} // namespace

QString FileKindTable::dataFolder(const QString &pathText)
{
    return globalModule().paths.besideApplication(pathText);
}

void FileKindTable::buildLocations()
{
    auto &at = SaveFileLocation;
    const QString data = dataFolder(globalModule().prefPathToDataFiles);
    // Entries are taken by name whether or not they exist: a data folder on
    // a drive that is not plugged in only leaves the pages empty, and the
    // user can point the preferences elsewhere.
    at[FileKindDataFolder] = data;

    const QString gameManager = child(data, QStringLiteral("Game Manager"));
    const QString controlPanel = child(data, QStringLiteral("Control Panel"));
    at[FileKindGameManagerRoot] = gameManager;
    at[FileKindGameNotes] = child(gameManager, QStringLiteral("Game Notes"));
    at[FileKindMyNames] = child(gameManager, QStringLiteral("My Names"));
    at[FileKindCombatSave] = child(data, QStringLiteral("Saved Combats"));
    at[FileKindDiceRolls] = child(gameManager, QStringLiteral("My Dice Rolls"));
    at[FileKindIdeas] = child(gameManager, QStringLiteral("Inspiration Ideas"));
    at[FileKindPhaseTrackerControl] = child(controlPanel, QStringLiteral("Phase Tracker"));
    at[FileKindDiceRollerControl] = child(controlPanel, QStringLiteral("Dice Roller"));
    at[FileKindInspirationData] = child(data, QStringLiteral("Inspiration"));
    at[FileKindCombatLoad] = child(data, QStringLiteral("Saved Combats"));
    at[FileKindNameMakerData] = child(data, QStringLiteral("Name Maker"));
}

QString FileKindTable::defaultName(int kind)
{
    switch (kind) {
    case FileKindGameNotes:
        return QStringLiteral("Game Manager Memo");
    case FileKindMyNames:
        return QStringLiteral("My Name List");
    case FileKindCombatSave:
        return QStringLiteral("Combat Sequence");
    case FileKindDiceRolls:
        return QStringLiteral("Dice Rolls");
    case FileKindIdeas:
        return QStringLiteral("Inspiration Ideas");
    case FileKindPhaseTrackerControl:
        return QStringLiteral("Phase Tracker Control Panel");
    case FileKindDiceRollerControl:
        return QStringLiteral("Dice Roller Control Panel");
    case FileKindCombatLoad:
        return QStringLiteral("Combat Record");
    default:
        return QString();
    }
}

void FileKindTable::setDefaultNames()
{
    for (int kind : {FileKindGameNotes, FileKindMyNames, FileKindCombatSave, FileKindDiceRolls, FileKindIdeas,
                     FileKindPhaseTrackerControl, FileKindDiceRollerControl, FileKindCombatLoad})
        SaveFileName[kind] = defaultName(kind);
}

bool FileKindTable::SaveMyStuff(const QString &folder, const QString &name, const QString &text, int kind)
{
    const QString path = prompts().saveFile(SaveDialogTitle, SaveDialogPrompt, folder, name, FileTypes::textPlain);
    if (path.isEmpty())
        return false;
    const TextFile::Encoding encoding =
        validNameKind(kind) ? TextFile::encodingToWrite(text, SaveEncoding[kind]) : TextFile::Encoding::Utf8;
    const QString written = validNameKind(kind) ? TextFile::withLineEnds(text, SaveLineEnd[kind]) : text;
    // Checked as it will stand on disk: a note's own line ends or a typed
    // character that needs UTF-8 can make the file larger than the text.
    const QByteArray bytes = TextFile::encode(written, encoding);
    TextFile::BoundedWrite result = TextFile::BoundedWrite::Failed;
    if (const TextFile::Bound *bound = readerBound(kind))
        result = TextFile::writeWithin(path, bytes, *bound);
    else if (TextFile::writeBytes(path, bytes))
        result = TextFile::BoundedWrite::Written;
    if (result == TextFile::BoundedWrite::TooLarge)
        return false;
    if (result == TextFile::BoundedWrite::Failed) {
        // Reporting success here would clear the flag and lose the text at quit.
        prompts().messageBox(SaveFailedMessage.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (validNameKind(kind)) {
        SaveFileName[kind] = QFileInfo(path).fileName();
        m_ownFile[kind] = path;
        SaveEncoding[kind] = encoding;
        Changed[kind] = false;
    }
    return true;
}

const TextFile::Bound *FileKindTable::readerBound(int kind)
{
    switch (kind) {
    case FileKindGameNotes:
    case FileKindMyNames:
    case FileKindDiceRolls:
    case FileKindIdeas:
        // All saved below the Game Manager's folder and read there as notes.
        return &PageFileBounds::Note;
    case FileKindCombatSave:
        return &PageFileBounds::CombatRecord;
    default:
        return nullptr;
    }
}

QString FileKindTable::ownFile(int kind) const
{
    return validNameKind(kind) ? m_ownFile[kind] : QString();
}

QString FileKindTable::proposedFolder(int kind) const
{
    if (const QString own = ownFile(kind); !own.isEmpty())
        return QFileInfo(own).absolutePath();
    return kind >= 0 && kind < FileKindLocationCount ? SaveFileLocation[kind] : QString();
}

QString FileKindTable::proposedName(int kind) const
{
    if (const QString own = ownFile(kind); !own.isEmpty())
        return QFileInfo(own).fileName();
    return validNameKind(kind) ? SaveFileName[kind] : QString();
}

void FileKindTable::forgetOwnFile(int kind)
{
    if (!validNameKind(kind))
        return;
    m_ownFile[kind].clear();
    SaveFileName[kind] = defaultName(kind);
    SaveEncoding[kind] = TextFile::Encoding{};
    SaveLineEnd[kind] = TextFile::LineEnd{};
}

void FileKindTable::loadedFrom(int kind, const QString &path, const TextFile::Decoded &read)
{
    if (!validNameKind(kind))
        return;
    m_ownFile[kind] = path;
    SaveEncoding[kind] = read.encoding;
    SaveLineEnd[kind] = read.lineEnd;
}

} // namespace brevicor
