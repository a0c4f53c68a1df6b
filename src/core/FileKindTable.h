#pragma once

#include "core/TextFile.h"

#include <QString>
#include <QStringList>

#include <array>

namespace brevicor {

// Every file the program opens or saves is of one kind; the kind indexes its
// record in the table. The five pages' kinds equal their page numbers.
enum FileKind {
    FileKindGameNotes = 0,
    FileKindMyNames = 1,
    FileKindCombatSave = 2,
    FileKindDiceRolls = 3,
    FileKindIdeas = 4,
    FileKindPhaseTrackerControl = 5,
    FileKindDiceRollerControl = 6,
    FileKindInspirationData = 7,
    FileKindCombatLoad = 8,
    FileKindNameMakerData = 9,
    FileKindDataFolder = 10,
    FileKindGameManagerRoot = 11,
};
inline constexpr int FileKindCount = 12;

// The main window's table of file kinds, one record per kind, and the one
// routine that saves page text. The main window owns one; its pages and side
// windows read and change a kind's folder, name and unsaved-changes flag
// through SaveFileLocation, SaveFileName and Changed, and every save asks
// the table what to propose and what its reader takes.
class FileKindTable
{
public:
    struct Record
    {
        // What the kind is, the same in every table.
        // The name a save proposes before anything was saved; empty for none.
        QString startName;
        // How much of its files the reader that opens them takes in; every
        // save of the kind checks it before it writes. None for the kinds
        // the program does not write.
        const TextFile::Bound *readerBound = nullptr;
        // The kind's text stands for the file it came from, so that its
        // save proposes that file (the memo, the combat).
        bool proposesOwnFile = false;

        // What the program has made of it since.
        // The absolute folder its dialogs start in, filled by buildLocations().
        QString folder;
        // The name the dialogs suggest: the start-up name, then the last one saved.
        QString name;
        // Unsaved work; only the five pages ever set theirs.
        bool changed = false;
        // The file the text was last loaded from or saved to; empty before either.
        QString ownFile;
        // Where a new text of the kind is proposed when not in its folder:
        // the Game Manager puts a new memo beside its browser's selection.
        QString newTextFolder;
        // The encoding and line ends the text was read in, and so is saved
        // in: UTF-8 and "\n" unless it came from a file with others.
        TextFile::Encoding encoding{};
        TextFile::LineEnd lineEnd{};
    };

    FileKindTable();

    // The kind's record; kinds outside the table have an empty one.
    const Record &record(int kind) const;

    // The kind's folder, suggested name and unsaved-changes flag, to read or set.
    QString &SaveFileLocation(int kind) { return at(kind).folder; }
    const QString &SaveFileLocation(int kind) const { return record(kind).folder; }
    QString &SaveFileName(int kind) { return at(kind).name; }
    const QString &SaveFileName(int kind) const { return record(kind).name; }
    bool &Changed(int kind) { return at(kind).changed; }
    bool Changed(int kind) const { return record(kind).changed; }
    // Every kind's folder, in the order of the kinds.
    QStringList SaveFileLocation() const;

    // Points every folder at the data folder that prefPathToDataFiles names
    // (relative to the program's folder unless absolute), the data folder
    // first, whether or not the folders are there. The names are left alone.
    void buildLocations();
    // The start-up names of kinds 0 to 6 and 8; the others stay empty.
    void setDefaultNames();

    // Asks for a file with the "Save File" dialog ("Save Your File") in
    // folder, suggesting name, and writes text to it unchanged but for its
    // line ends, which are the kind's, in the kind's encoding where those
    // bytes read back as the same text, else in UTF-8. On success the kind's
    // suggestion becomes the chosen file's name and its encoding the one
    // written, a kind whose text stands for its file takes the chosen one as
    // its own, and the unsaved-changes flag is cleared. False when the user
    // cancelled, when the file would be larger than its reader takes in
    // (readerBound) or when it could not be written: the user is told which
    // file, nothing is written, and the flag stays set so the work is still
    // offered at quit.
    bool SaveMyStuff(const QString &folder, const QString &name, const QString &text, int kind);
    // SaveMyStuff where the kind's proposal says.
    bool saveAsProposed(int kind, const QString &text);

    // The bound of the reader that opens the kind's files again: the pages'
    // saved text, the combat records and the control-panel lists; none for
    // the kinds the program does not write.
    static const TextFile::Bound *readerBound(int kind);

    // The file the kind's text was last loaded from or saved to: its own
    // file, empty before either. A page's text read from a file records it
    // here with the encoding and line ends its save keeps.
    QString ownFile(int kind) const;
    void loadedFrom(int kind, const QString &path, const TextFile::Decoded &read);
    // Where a save of the kind is proposed: for a text that stands for its
    // own file, that file's folder and name, so the text goes back where it
    // came from; else the folder a page pointed new texts at, or the kind's
    // folder, and the kind's name.
    QString proposedFolder(int kind) const;
    QString proposedName(int kind) const;
    // Where a page proposes a new text of the kind be saved; empty for the
    // kind's folder.
    void proposeNewTextIn(int kind, const QString &folder);
    // The kind's text is a new one: it has no file, its save proposes the
    // kind's start-up name and writes UTF-8 with "\n" line ends.
    void forgetOwnFile(int kind);
    // The name a kind's save proposes before anything was saved; empty for
    // kinds without one.
    static QString defaultName(int kind);

    // The data folder a preferences path text names.
    static QString dataFolder(const QString &pathText);

    static const QString SaveDialogTitle;
    static const QString SaveDialogPrompt;
    // The message after a failed save; %1 is the file.
    static const QString SaveFailedMessage;

private:
    Record &at(int kind);

    std::array<Record, FileKindCount> m_records;
};

} // namespace brevicor
