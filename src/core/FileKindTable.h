#pragma once

#include "core/TextFile.h"

#include <QString>

#include <array>

namespace brevicor {

// Every file the program opens or saves is of one kind; the kind indexes the
// folder its dialogs start in, the name they suggest and, for the five pages
// (whose kind equals the page number), the unsaved-changes flag.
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
inline constexpr int FileKindLocationCount = 12;
inline constexpr int FileKindNameCount = 11;

// The main window's table of folders, suggested names and unsaved-changes
// flags per file kind, and the one routine that saves page text. The main
// window owns one; its pages and side windows read and write the three
// arrays directly.
class FileKindTable
{
public:
    // Absolute folder paths, filled by buildLocations().
    std::array<QString, FileKindLocationCount> SaveFileLocation;
    // The name the dialogs suggest: the default, then the last one saved.
    std::array<QString, FileKindNameCount> SaveFileName;
    // Unsaved work per kind; only the five pages ever set theirs.
    std::array<bool, FileKindNameCount> Changed{};
    // The encoding a kind's text was read in, and so is saved in: UTF-8
    // unless a page loaded its text from a file in another (the Game
    // Manager's notes).
    std::array<TextFile::Encoding, FileKindNameCount> SaveEncoding{};
    // The same for line ends: "\n" unless the text came from a file with
    // others, which are then written again.
    std::array<TextFile::LineEnd, FileKindNameCount> SaveLineEnd{};

    // Points every folder at the data folder that prefPathToDataFiles names
    // (relative to the program's folder unless absolute), the data folder
    // first, whether or not the folders are there. The names are left alone.
    void buildLocations();
    // The start-up names of kinds 0 to 6 and 8; 7, 9 and 10 stay empty.
    void setDefaultNames();

    // Asks for a file with the "Save File" dialog ("Save Your File") in folder, suggesting name,
    // and writes text to it unchanged but for its line ends, which are the
    // kind's, in the kind's encoding when that can hold the text, else in
    // UTF-8. On success the chosen file becomes the kind's own, its name the
    // kind's suggestion, the encoding written its encoding, and its
    // unsaved-changes flag is cleared. False
    // when the user cancelled, when the file would be larger than its reader
    // takes in (readerBound) or when it could not be written: the user is
    // told which file, nothing is written, and the flag stays set so the
    // work is still offered at quit.
    bool SaveMyStuff(const QString &folder, const QString &name, const QString &text, int kind);

    // The bound of the reader that opens a page's saved file again; none for
    // the kinds no page saves.
    static const TextFile::Bound *readerBound(int kind);

    // The file the kind's text was last loaded from or saved to: its own
    // file, empty before either. A page's text read from a file records it
    // here with the encoding and line ends its save keeps.
    QString ownFile(int kind) const;
    void loadedFrom(int kind, const QString &path, const TextFile::Decoded &read);
    // Where a save of a kind whose text stands for its own file is
    // proposed: that file's folder and name, so the text goes back where it
    // came from; before it has one, the kind's folder and name.
    QString proposedFolder(int kind) const;
    QString proposedName(int kind) const;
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
    std::array<QString, FileKindNameCount> m_ownFile;
};

} // namespace brevicor
