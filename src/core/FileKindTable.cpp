#include "core/FileKindTable.h"

#include "core/FileTypes.h"
#include "core/GlobalState.h"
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

bool validKind(int kind)
{
    return kind >= 0 && kind < FileKindCount;
}

// The bounds of the readers that open again what the program saves, made on
// first use: tests and benchmarks read them while their own globals are
// made, before this file's would be. Each is
// set from what the program itself writes, with room to spare, and checked
// by every save before it writes, so that nothing the program saves is
// refused when it is opened again.

// The Game Manager's notes: the memo, and My List, the dice rolls and the
// idea sheet, which are saved into its folder and read there. One roll of the
// Dice Roller writes at most 100,000 rows, of about 2 MB; the text area shows
// twice that within a second.
const TextFile::Bound &noteBound()
{
    static const TextFile::Bound bound{QStringLiteral("note"), 6 * 1024 * 1024, 150000};
    return bound;
}

// The combat record. A fight of 50 characters over 100 turns, each knocked
// out or marked as having moved whenever they would act, records about 63,000
// phase keys in 3 to 6 MB (names of 12 to 30 letters). A tracker loaded from
// the largest Phase Tracker list (6,000 lines and 3 MB) holds its notes twice:
// about 6,100 rows and 6.6 MB. Only a list read as Windows-1252 whose notes
// are mostly letters that take two or three bytes in the record's UTF-8 makes
// more (up to 19 MB); a record that large would open in seconds, so its save
// refuses it like that of a longer combat, and nothing is written.
const TextFile::Bound &combatRecordBound()
{
    static const TextFile::Bound bound{QStringLiteral("combat record"), 10 * 1024 * 1024, 100000};
    return bound;
}

// The control panels' lists. A few thousand characters or presets are more
// than a game master keeps, and as many rows as a panel's list, the Phase
// Tracker or the Mini Dice window still shows at once; a line of either
// format with long notes stays well within 500 bytes on average. The bound
// leaves room above the largest lists of earlier versions (5,000 lines,
// 2 MB): such a list takes further rows, a header and longer notes, and
// still opens once a character Windows-1252 lacks has it saved as UTF-8.
constexpr qint64 ListBytes = 3 * 1024 * 1024;
constexpr qsizetype ListLines = 6000;
const TextFile::Bound &phaseTrackerListBound()
{
    static const TextFile::Bound bound{QStringLiteral("Phase Tracker list"), ListBytes, ListLines};
    return bound;
}

const TextFile::Bound &diceRollerListBound()
{
    static const TextFile::Bound bound{QStringLiteral("Dice Roller list"), ListBytes, ListLines};
    return bound;
}

// What each kind is before the program runs: its start-up name, its reader's
// bound and whether its text stands for its own file.
const std::array<FileKindTable::Record, FileKindCount> &startRecords()
{
    using Record = FileKindTable::Record;
    const auto kind = [](const QString &startName, const TextFile::Bound *bound, bool proposesOwnFile = false) {
        Record record;
        record.startName = startName;
        record.readerBound = bound;
        record.proposesOwnFile = proposesOwnFile;
        return record;
    };
    // The memo and My List, the dice rolls and the idea sheet are all saved
    // below the Game Manager's folder and read there as notes. The memo goes
    // back to the note it was read from, the combat to the file it was
    // loaded from or last saved to.
    static const std::array<Record, FileKindCount> records{
        kind(QStringLiteral("Game Manager Memo"), &noteBound(), true),                 // the memo
        kind(QStringLiteral("My Name List"), &noteBound()),                            // My List
        kind(QStringLiteral("Combat Sequence"), &combatRecordBound(), true),           // the combat, saved
        kind(QStringLiteral("Dice Rolls"), &noteBound()),                              // the dice rolls
        kind(QStringLiteral("Inspiration Ideas"), &noteBound()),                       // the idea sheet
        kind(QStringLiteral("Phase Tracker Control Panel"), &phaseTrackerListBound()), // Phase Tracker lists
        kind(QStringLiteral("Dice Roller Control Panel"), &diceRollerListBound()),     // Dice Roller lists
        Record{},                                                                      // Inspiration data, read only
        kind(QStringLiteral("Combat Record"), &combatRecordBound()),                   // a combat, loaded
        Record{},                                                                      // Name Maker data, read only
        Record{},                                                                      // the data folder
        Record{},                                                                      // the Game Manager's folder
    };
    return records;
}

} // namespace

FileKindTable::FileKindTable() : m_records(startRecords()) {}

const FileKindTable::Record &FileKindTable::record(int kind) const
{
    static const Record none;
    return validKind(kind) ? m_records[std::size_t(kind)] : none;
}

FileKindTable::Record &FileKindTable::at(int kind)
{
    return m_records.at(std::size_t(kind));
}

QStringList FileKindTable::SaveFileLocation() const
{
    QStringList folders;
    for (const Record &kind : m_records)
        folders.append(kind.folder);
    return folders;
}

QString FileKindTable::dataFolder(const QString &pathText)
{
    return globalModule().paths.besideApplication(pathText);
}

void FileKindTable::buildLocations()
{
    const auto at = [this](int kind) -> QString & { return SaveFileLocation(kind); };
    const QString data = dataFolder(globalModule().prefPathToDataFiles);
    // Entries are taken by name whether or not they exist: a data folder on
    // a drive that is not plugged in only leaves the pages empty, and the
    // user can point the preferences elsewhere.
    at(FileKindDataFolder) = data;

    const QString gameManager = child(data, QStringLiteral("Game Manager"));
    const QString controlPanel = child(data, QStringLiteral("Control Panel"));
    at(FileKindGameManagerRoot) = gameManager;
    at(FileKindGameNotes) = child(gameManager, QStringLiteral("Game Notes"));
    at(FileKindMyNames) = child(gameManager, QStringLiteral("My Names"));
    at(FileKindCombatSave) = child(data, QStringLiteral("Saved Combats"));
    at(FileKindDiceRolls) = child(gameManager, QStringLiteral("My Dice Rolls"));
    at(FileKindIdeas) = child(gameManager, QStringLiteral("Inspiration Ideas"));
    at(FileKindPhaseTrackerControl) = child(controlPanel, QStringLiteral("Phase Tracker"));
    at(FileKindDiceRollerControl) = child(controlPanel, QStringLiteral("Dice Roller"));
    at(FileKindInspirationData) = child(data, QStringLiteral("Inspiration"));
    at(FileKindCombatLoad) = child(data, QStringLiteral("Saved Combats"));
    at(FileKindNameMakerData) = child(data, QStringLiteral("Name Maker"));
}

QString FileKindTable::defaultName(int kind)
{
    return validKind(kind) ? startRecords()[std::size_t(kind)].startName : QString();
}

void FileKindTable::setDefaultNames()
{
    for (Record &kind : m_records)
        kind.name = kind.startName;
}

bool FileKindTable::SaveMyStuff(const QString &folder, const QString &name, const QString &text, int kind)
{
    const QString path = prompts().saveFile(SaveDialogTitle, SaveDialogPrompt, folder, name, FileTypes::textPlain);
    if (path.isEmpty())
        return false;
    const Record &was = record(kind);
    // Checked as it will stand on disk: a note's own line ends or a typed
    // character that needs UTF-8 can make the file larger than the text.
    const TextFile::Encoded encoded =
        TextFile::encodeForWriting(TextFile::withLineEnds(text, was.lineEnd), was.encoding);
    const QByteArray &bytes = encoded.bytes;
    const TextFile::Encoding encoding = encoded.encoding;
    TextFile::BoundedWrite result = TextFile::BoundedWrite::Failed;
    if (const TextFile::Bound *bound = was.readerBound)
        result = TextFile::writeWithin(path, bytes, *bound);
    else if (TextFile::writeBytes(path, bytes))
        result = TextFile::BoundedWrite::Written;
    if (result == TextFile::BoundedWrite::TooLarge) {
        prompts().messageBox(TextFile::tooLargeToSaveMessage(path, *was.readerBound));
        return false;
    }
    if (result == TextFile::BoundedWrite::Failed) {
        // Reporting success here would clear the flag and lose the text at quit.
        prompts().messageBox(SaveFailedMessage.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (validKind(kind)) {
        Record &saved = at(kind);
        saved.name = QFileInfo(path).fileName();
        if (saved.proposesOwnFile)
            saved.ownFile = path;
        saved.encoding = encoding;
        saved.changed = false;
    }
    return true;
}

bool FileKindTable::saveAsProposed(int kind, const QString &text)
{
    return SaveMyStuff(proposedFolder(kind), proposedName(kind), text, kind);
}

const TextFile::Bound *FileKindTable::readerBound(int kind)
{
    return validKind(kind) ? startRecords()[std::size_t(kind)].readerBound : nullptr;
}

QString FileKindTable::ownFile(int kind) const
{
    return record(kind).ownFile;
}

QString FileKindTable::proposedFolder(int kind) const
{
    const Record &of = record(kind);
    if (!of.ownFile.isEmpty())
        return QFileInfo(of.ownFile).absolutePath();
    return of.newTextFolder.isEmpty() ? of.folder : of.newTextFolder;
}

QString FileKindTable::proposedName(int kind) const
{
    const Record &of = record(kind);
    return of.ownFile.isEmpty() ? of.name : QFileInfo(of.ownFile).fileName();
}

void FileKindTable::proposeNewTextIn(int kind, const QString &folder)
{
    if (validKind(kind))
        at(kind).newTextFolder = folder;
}

void FileKindTable::forgetOwnFile(int kind)
{
    if (!validKind(kind))
        return;
    Record &of = at(kind);
    of.ownFile.clear();
    of.name = of.startName;
    of.encoding = TextFile::Encoding{};
    of.lineEnd = TextFile::LineEnd{};
}

void FileKindTable::loadedFrom(int kind, const QString &path, const TextFile::Decoded &read)
{
    if (!validKind(kind))
        return;
    Record &of = at(kind);
    of.ownFile = path;
    of.encoding = read.encoding;
    of.lineEnd = read.lineEnd;
}

} // namespace brevicor
