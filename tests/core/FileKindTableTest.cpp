/*
 * Tests for FileKindTable, which keeps a record for each file kind, indexed by number. Each record
 * holds the kind's folder below the data folder, the name its next save proposes, a changed flag,
 * the file its text came from, and the bound its reader takes. buildLocations resolves folders
 * from globalModule().prefPathToDataFiles, and setDefaultNames fills the names. SaveMyStuff asks
 * for a path through the scripted prompts, refuses text larger than the kind's reader takes,
 * writes, and then records the new name and clears the flag. TempAppFolder gives each test a
 * program folder with a data folder.
 */
#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brevicor;
using test::contents;
using test::ScriptedPrompts;
using test::writeRaw;

namespace {

// Each kind's folder, below the data folder.
const struct
{
    // The kind's index in the table.
    int kind;
    // The path below the data folder; an empty path means the data folder itself, as for kind 10.
    const char *below;
} folderTable[] = {
    {0, "Game Manager/Game Notes"},
    {1, "Game Manager/My Names"},
    {2, "Saved Combats"},
    {3, "Game Manager/My Dice Rolls"},
    {4, "Game Manager/Inspiration Ideas"},
    {5, "Control Panel/Phase Tracker"},
    {6, "Control Panel/Dice Roller"},
    {7, "Inspiration"},
    {8, "Saved Combats"},
    {9, "Name Maker"},
    {10, ""},
    {11, "Game Manager"},
};

void expectTableBelow(const FileKindTable &table, const QString &dataFolder)
{
    for (const auto &row : folderTable) {
        // cleanPath drops the trailing slash an empty path would leave, so kind 10 expects the
        // data folder exactly.
        const QString expected = QDir::cleanPath(dataFolder + QLatin1Char('/') + QString::fromLatin1(row.below));
        EXPECT_EQ(table.SaveFileLocation(row.kind), expected) << "kind " << row.kind;
    }
}

class FileKindTableTest : public testing::Test
{
protected:
    test::TempAppFolder folder;
};

} // namespace

TEST_F(FileKindTableTest, ARelativeDataPathIsTakenFromTheProgramsFolder)
{
    // A relative path is resolved against the program's folder, which the fixture's data folder
    // sits in.
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.buildLocations();
    expectTableBelow(table, folder.dataDir());
}

TEST_F(FileKindTableTest, AnAbsoluteDataPathIsUsedAsItStandsAndNamesAreLeftAlone)
{
    QTemporaryDir elsewhere;
    FileKindTable table;
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    table.buildLocations();
    table.setDefaultNames();
    table.SaveFileName(FileKindDiceRolls) = QStringLiteral("Tuesday");

    // What the Preferences window's Save does with a newly chosen folder.
    globalModule().prefPathToDataFiles = elsewhere.path();
    // Rebuilding after the preference changes moves every folder to the new data folder, but
    // leaves names alone, including the "Tuesday" set by hand.
    table.buildLocations();
    expectTableBelow(table, elsewhere.path());
    EXPECT_EQ(table.SaveFileName(FileKindDiceRolls), QStringLiteral("Tuesday"));
    EXPECT_EQ(table.SaveFileName(FileKindGameNotes), QStringLiteral("Game Manager Memo"));
}

TEST_F(FileKindTableTest, FoldersMissingInsideTheDataFolderAreStillListed)
{
    // Removing the whole Game Manager tree shows that buildLocations lists paths without needing
    // them to exist.
    ASSERT_TRUE(QDir(QDir(folder.dataDir()).filePath(QStringLiteral("Game Manager"))).removeRecursively());
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    EXPECT_NO_THROW(table.buildLocations());
    EXPECT_EQ(table.SaveFileLocation(FileKindGameNotes), folder.dataDir() + QStringLiteral("/Game Manager/Game Notes"));
}

TEST(FileKindTableMissing, ADataFolderThatIsNotThereIsStillListed)
{
    // A renamed folder or an unplugged drive: the pages find nothing there,
    // and the user can point the preferences elsewhere.
    test::TempAppFolder folder(test::TempAppFolder::Data::Missing);
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    // The stale "old" entry must be replaced, so buildLocations overwrites entries rather than
    // only filling empty ones.
    table.SaveFileLocation(FileKindGameManagerRoot) = QStringLiteral("old");
    EXPECT_NO_THROW(table.buildLocations());
    EXPECT_EQ(table.SaveFileLocation(FileKindDataFolder), folder.dataDir());
    EXPECT_EQ(table.SaveFileLocation(FileKindGameManagerRoot), folder.dataDir() + QStringLiteral("/Game Manager"));
    EXPECT_EQ(table.SaveFileLocation(FileKindDiceRollerControl),
              folder.dataDir() + QStringLiteral("/Control Panel/Dice Roller"));
}

TEST(FileKindTableNames, StartUpNamesAndEmptyEntries)
{
    FileKindTable table;
    table.setDefaultNames();
    const char *names[] = {"Game Manager Memo",
                           "My Name List",
                           "Combat Sequence",
                           "Dice Rolls",
                           "Inspiration Ideas",
                           "Phase Tracker Control Panel",
                           "Dice Roller Control Panel",
                           "",
                           "Combat Record",
                           "",
                           "",
                           ""};
    // Kinds 7, 9, 10 and 11 have no default name, and no kind starts marked changed.
    for (int kind = 0; kind < FileKindCount; ++kind) {
        EXPECT_EQ(table.SaveFileName(kind), QString::fromLatin1(names[kind])) << "kind " << kind;
        EXPECT_FALSE(table.Changed(kind)) << "kind " << kind;
    }
}

TEST_F(FileKindTableTest, SaveAsksForTheFileWritesTheTextAndRemembersTheSave)
{
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.buildLocations();
    table.setDefaultNames();
    table.Changed(FileKindDiceRolls) = true;
    table.Changed(FileKindIdeas) = true;
    const QString dir = table.SaveFileLocation(FileKindDiceRolls);
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString chosen = QDir(dir).filePath(QStringLiteral("Goblin fight.txt"));
    // The text mixes "\r\n" and "\n" and has no final line end. Without a loaded file it is
    // written as UTF-8 exactly as given, which the check on the file's contents confirms.
    const QString text = QStringLiteral("3d6: 11\r\nKilling: 2d6\nno final line end");

    // Queues the path the next save dialog returns.
    ScriptedPrompts::installed().choosePath(chosen);
    EXPECT_TRUE(table.SaveMyStuff(dir, table.SaveFileName(FileKindDiceRolls), text, FileKindDiceRolls));

    const auto &request = ScriptedPrompts::installed().requests().constFirst();
    EXPECT_EQ(request.kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(request.title, QStringLiteral("Save File"));
    EXPECT_EQ(request.message, QStringLiteral("Save Your File"));
    EXPECT_EQ(request.folder, dir);
    EXPECT_EQ(request.name, QStringLiteral("Dice Rolls"));
    EXPECT_EQ(request.filter, QStringLiteral("text/plain"));
    EXPECT_EQ(contents(chosen), text.toUtf8());
    // After the save the proposed name is the file name chosen, without its folder.
    EXPECT_EQ(table.SaveFileName(FileKindDiceRolls), QStringLiteral("Goblin fight.txt"));
    EXPECT_FALSE(table.Changed(FileKindDiceRolls));
    // Only the saved kind's flag is cleared; the Ideas flag stays set.
    EXPECT_TRUE(table.Changed(FileKindIdeas));

    // The next save of that kind suggests the name chosen last.
    ScriptedPrompts::installed().cancelFileDialog();
    table.SaveMyStuff(dir, table.SaveFileName(FileKindDiceRolls), text, FileKindDiceRolls);
    // After a cancel, the dialog still offers the name of the last save.
    EXPECT_EQ(ScriptedPrompts::installed().requests().last().name, QStringLiteral("Goblin fight.txt"));
}

TEST_F(FileKindTableTest, SaveReplacesAnExistingFileAndAnEmptyTextMakesAnEmptyFile)
{
    const QString chosen = folder.path(QStringLiteral("memo.txt"));
    writeRaw(chosen, "an older and longer memo");

    FileKindTable table;
    table.Changed(FileKindGameNotes) = true;
    ScriptedPrompts::installed().choosePath(chosen);
    // An empty text replaces a longer file with an empty one, rather than leaving the old file or
    // removing it.
    EXPECT_TRUE(table.SaveMyStuff(folder.path(QString()), QStringLiteral("memo"), QString(), FileKindGameNotes));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(contents(chosen), QByteArray());
    EXPECT_FALSE(table.Changed(FileKindGameNotes));
}

TEST_F(FileKindTableTest, CancellingChangesNothing)
{
    FileKindTable table;
    table.setDefaultNames();
    table.Changed(FileKindMyNames) = true;
    ScriptedPrompts::installed().cancelFileDialog();
    EXPECT_FALSE(
        table.SaveMyStuff(folder.dataDir(), QStringLiteral("My Name List"), QStringLiteral("Zed"), FileKindMyNames));
    EXPECT_TRUE(table.Changed(FileKindMyNames));
    EXPECT_EQ(table.SaveFileName(FileKindMyNames), QStringLiteral("My Name List"));
}

TEST_F(FileKindTableTest, AFileThatCannotBeWrittenIsReportedAndStaysUnsaved)
{
    FileKindTable table;
    table.setDefaultNames();
    table.Changed(FileKindCombatSave) = true;
    // The chosen file's folder does not exist, so the write must fail.
    const QString chosen = folder.path(QStringLiteral("no such folder/Round two.txt"));
    // The error box the failure raises needs an answer queued, here OK.
    ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();

    EXPECT_FALSE(table.SaveMyStuff(folder.dataDir(), QStringLiteral("Combat Sequence"), QStringLiteral("12##0"),
                                   FileKindCombatSave));
    const auto &requests = ScriptedPrompts::installed().requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].kind, Prompts::Kind::MessageBox);
    // The message names the file with the platform's separators.
    EXPECT_TRUE(requests[1].message.contains(QDir::toNativeSeparators(chosen))) << requests[1].message.toStdString();
    EXPECT_TRUE(table.Changed(FileKindCombatSave));
    EXPECT_EQ(table.SaveFileName(FileKindCombatSave), QStringLiteral("Combat Sequence"));
    // The save does not create the missing folder.
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(FileKindTableTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const QString chosen = folder.path(QStringLiteral("ideas.txt"));
    writeRaw(chosen, "old");

    FileKindTable table;
    table.Changed(FileKindIdeas) = true;
    ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();
    bool saved = true;
    {
        // The limit lasts only inside this block, so the checks below run without it. The save
        // made under it must fail and leave "old" whole.
        test::FileSizeLimit limit;
        saved = table.SaveMyStuff(folder.path(QString()), QStringLiteral("ideas"),
                                  QStringLiteral("a new idea sheet, far longer than the limit"), FileKindIdeas);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(chosen), QByteArray("old"));
    EXPECT_TRUE(table.Changed(FileKindIdeas));
}

TEST_F(FileKindTableTest, AKindWithoutAFlagStillSaves)
{
    FileKindTable table;
    const QString chosen = folder.path(QStringLiteral("odd.txt"));
    // The Game Manager root kind and the out-of-range -1 and 99 still save and return true,
    // without any flag to clear.
    for (int kind : {int(FileKindGameManagerRoot), -1, 99}) {
        ScriptedPrompts::installed().choosePath(chosen);
        EXPECT_TRUE(table.SaveMyStuff(QString(), QString(), QStringLiteral("x"), kind)) << kind;
    }
    EXPECT_EQ(contents(chosen), QByteArray("x"));
}

namespace {

// The pages' kinds, each with the reader that opens its file again.
constexpr int pageKinds[] = {FileKindGameNotes, FileKindMyNames, FileKindCombatSave, FileKindDiceRolls, FileKindIdeas};

// Builds count copies of line, each ended with "\n". For example, (3, "x") gives "x\nx\nx\n", six
// characters, exactly what reserve set aside.
QString linesOf(qsizetype count, const QString &line)
{
    QString text;
    text.reserve(count * (line.size() + 1));
    for (qsizetype i = 0; i < count; ++i)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

// A save never writes what its own reader would refuse: the largest text the
// reader takes is saved and read back whole, and one line or one byte more is
// refused with a message naming the file, nothing written, the previous file
// as it was and the work still unsaved.
TEST_F(FileKindTableTest, EachPageSavesWhatItsReaderTakesAndNothingLarger)
{
    const QString chosen = folder.path(QStringLiteral("saved.txt"));
    for (const int kind : pageKinds) {
        SCOPED_TRACE(kind);
        const TextFile::Bound *bound = FileKindTable::readerBound(kind);
        ASSERT_NE(bound, nullptr);
        FileKindTable table;
        table.setDefaultNames();
        const QString proposed = table.SaveFileName(kind);

        // Exactly bound->lines lines of "x\n". For a note that is 150000 lines and 300000 bytes,
        // within both of its limits.
        const QString atBound = linesOf(bound->lines, QStringLiteral("x"));
        table.Changed(kind) = true;
        ScriptedPrompts::installed().choosePath(chosen);
        ASSERT_TRUE(table.SaveMyStuff(folder.path(QString()), proposed, atBound, kind));
        const TextFile::Read read = TextFile::readDecoded(chosen, *bound);
        ASSERT_EQ(read.refusal, TextFile::Refusal::NotRefused);
        EXPECT_EQ(read.decoded.text, atBound);

        // One line of bound->bytes + 1 characters, so only the byte limit is passed.
        const QString oneByteMore = QString(bound->bytes + 1, QLatin1Char('x'));
        // The first text has one line more than the bound allows; the second has one byte more, on
        // a single line.
        for (const QString &tooLarge : {atBound + QStringLiteral("x\n"), oneByteMore}) {
            writeRaw(chosen, "the previous file");
            table.Changed(kind) = true;
            ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();
            // Counting the message boxes first lets mid(shown) hold only this save's messages,
            // which must be exactly one.
            const qsizetype shown = ScriptedPrompts::installed().messageBoxes().size();
            EXPECT_FALSE(table.SaveMyStuff(folder.path(QString()), proposed, tooLarge, kind));
            EXPECT_EQ(ScriptedPrompts::installed().messageBoxes().mid(shown),
                      QStringList{TextFile::tooLargeToSaveMessage(chosen, *bound)});
            EXPECT_EQ(contents(chosen), QByteArray("the previous file"));
            EXPECT_TRUE(table.Changed(kind));
        }
    }
}

// A note is written back with the line ends and the encoding it was read in;
// either can make the file larger than its text, and the check weighs the file
// as it would be written.
TEST_F(FileKindTableTest, ANoteIsWeighedWithTheLineEndsAndEncodingItIsWrittenIn)
{
    // For a note the bound is 6 MiB, which is 6291456 bytes, and 150000 lines.
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindGameNotes);
    // Within the bound with "\n" after each line, past it with "\r\n".
    const qsizetype lines = bound.lines * 3 / 4;
    // Each line has 6291456 / 112500 − 1 = 54 characters. With "\n" that is 55 bytes a line and
    // 6187500 in all, within the bound. With "\r\n" it is 56 bytes a line and 6300000 in all, past
    // it.
    const QString crlfNote = linesOf(lines, QString(bound.bytes / lines - 1, QLatin1Char('n')));
    ASSERT_LE(crlfNote.size(), bound.bytes);
    // Within the bound in Windows-1252, past it once a character it lacks
    // makes the note UTF-8.
    const QString accented = QString(bound.bytes / 2 + 1, QChar(0xE9));
    // Adding U+03A9, which Windows-1252 has no byte for, makes the note go out as UTF-8 and so
    // past the bound.
    const QString widened = accented + QChar(0x3A9);
    const struct
    {
        const char *name;
        TextFile::Decoded readAs;
        QString text;
    } cases[] = {
        {"line ends of the file", {QString(), TextFile::Encoding::Utf8, TextFile::LineEnd::CrLf}, crlfNote},
        {"encoding of the file", {QString(), TextFile::Encoding::Windows1252, TextFile::LineEnd::Lf}, widened},
    };
    const QString chosen = folder.path(QStringLiteral("note.txt"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(chosen, "the note as it was");
        FileKindTable table;
        // Records the file the note came from and how it was read, so the save writes it back the
        // same way and weighs it that way.
        table.loadedFrom(FileKindGameNotes, chosen, c.readAs);
        table.Changed(FileKindGameNotes) = true;
        ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();
        const qsizetype shown = ScriptedPrompts::installed().messageBoxes().size();
        EXPECT_FALSE(table.SaveMyStuff(folder.path(QString()), QStringLiteral("note.txt"), c.text, FileKindGameNotes));
        EXPECT_EQ(ScriptedPrompts::installed().messageBoxes().mid(shown),
                  QStringList{TextFile::tooLargeToSaveMessage(chosen, bound)});
        EXPECT_EQ(contents(chosen), QByteArray("the note as it was"));
        EXPECT_TRUE(table.Changed(FileKindGameNotes));
    }

    // The same Windows-1252 note without the wider character is written as it was read.
    FileKindTable table;
    table.loadedFrom(FileKindGameNotes, chosen, cases[1].readAs);
    ScriptedPrompts::installed().choosePath(chosen);
    EXPECT_TRUE(table.SaveMyStuff(folder.path(QString()), QStringLiteral("note.txt"), accented, FileKindGameNotes));
    // Without the wider character the note stays Windows-1252: one byte for each character,
    // 3145729 in all.
    EXPECT_EQ(contents(chosen).size(), accented.size());
}

namespace {

// Each kind's record as start-up leaves it: where its save is proposed, and
// the bound of the reader that opens its files again.
const struct
{
    // The kind's index.
    int kind;
    const char *folderBelow; // below the data folder
    const char *name;        // proposed
    // The bound's kind; the other numbers give its byte and line limits.
    const char *readerKind;  // the bound's kind; nullptr for none
    qint64 bytes;
    qsizetype lines;
} recordTable[] = {
    {FileKindGameNotes, "Game Manager/Game Notes", "Game Manager Memo", "note", 6 * 1024 * 1024, 150000},
    {FileKindMyNames, "Game Manager/My Names", "My Name List", "note", 6 * 1024 * 1024, 150000},
    {FileKindCombatSave, "Saved Combats", "Combat Sequence", "combat record", 10 * 1024 * 1024, 100000},
    {FileKindDiceRolls, "Game Manager/My Dice Rolls", "Dice Rolls", "note", 6 * 1024 * 1024, 150000},
    {FileKindIdeas, "Game Manager/Inspiration Ideas", "Inspiration Ideas", "note", 6 * 1024 * 1024, 150000},
    {FileKindPhaseTrackerControl, "Control Panel/Phase Tracker", "Phase Tracker Control Panel", "Phase Tracker list",
     3 * 1024 * 1024, 6000},
    {FileKindDiceRollerControl, "Control Panel/Dice Roller", "Dice Roller Control Panel", "Dice Roller list",
     3 * 1024 * 1024, 6000},
    {FileKindInspirationData, "Inspiration", "", nullptr, 0, 0},
    {FileKindCombatLoad, "Saved Combats", "Combat Record", "combat record", 10 * 1024 * 1024, 100000},
    {FileKindNameMakerData, "Name Maker", "", nullptr, 0, 0},
    {FileKindDataFolder, "", "", nullptr, 0, 0},
    {FileKindGameManagerRoot, "Game Manager", "", nullptr, 0, 0},
};

} // namespace

TEST_F(FileKindTableTest, EachKindsRecordProposesItsFolderAndNameAndKnowsItsReadersBound)
{
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.buildLocations();
    table.setDefaultNames();
    for (const auto &row : recordTable) {
        SCOPED_TRACE(row.kind);
        const QString expected =
            QDir::cleanPath(folder.dataDir() + QLatin1Char('/') + QString::fromLatin1(row.folderBelow));
        // The record is checked field by field as buildLocations and setDefaultNames leave it.
        const FileKindTable::Record &record = table.record(row.kind);
        EXPECT_EQ(record.folder, expected);
        EXPECT_EQ(record.name, QString::fromLatin1(row.name));
        EXPECT_EQ(record.ownFile, QString());
        EXPECT_FALSE(record.changed);
        EXPECT_EQ(table.proposedFolder(row.kind), expected);
        EXPECT_EQ(table.proposedName(row.kind), QString::fromLatin1(row.name));
        EXPECT_EQ(FileKindTable::defaultName(row.kind), QString::fromLatin1(row.name));
        const TextFile::Bound *bound = FileKindTable::readerBound(row.kind);
        // The record holds the same bound pointer that the static lookup returns.
        EXPECT_EQ(record.readerBound, bound);
        if (!row.readerKind) {
            EXPECT_EQ(bound, nullptr);
            continue;
        }
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->kind, QString::fromLatin1(row.readerKind));
        EXPECT_EQ(bound->bytes, row.bytes);
        EXPECT_EQ(bound->lines, row.lines);
    }
    // -1 and FileKindCount fall outside the table, so there is no bound, no folder and no name.
    for (const int outside : {-1, int(FileKindCount)}) {
        EXPECT_EQ(FileKindTable::readerBound(outside), nullptr) << outside;
        EXPECT_EQ(table.proposedFolder(outside), QString()) << outside;
        EXPECT_EQ(table.proposedName(outside), QString()) << outside;
    }
}

// The memo and the combat stand for the file they were saved to, and their
// next save proposes it; the other pages' text is new each time, and only
// the name saved last is proposed again, in the kind's folder.
TEST_F(FileKindTableTest, ASaveElsewhereIsProposedAgainOnlyForTheMemoAndTheCombat)
{
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    const QString chosen = folder.path(QStringLiteral("Elsewhere/Saved.txt"));
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("Elsewhere"))));
    const struct
    {
        int kind;
        bool backToTheFile;
    } cases[] = {
        {FileKindGameNotes, true},  {FileKindMyNames, false}, {FileKindCombatSave, true},
        {FileKindDiceRolls, false}, {FileKindIdeas, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        FileKindTable table;
        table.buildLocations();
        table.setDefaultNames();
        ScriptedPrompts::installed().choosePath(chosen);
        // saveAsProposed offers the kind's folder and proposed name and saves to the path the
        // prompt returns.
        ASSERT_TRUE(table.saveAsProposed(c.kind, QStringLiteral("text")));
        EXPECT_EQ(ScriptedPrompts::installed().requests().last().folder, table.SaveFileLocation(c.kind));
        EXPECT_EQ(table.proposedName(c.kind), QStringLiteral("Saved.txt"));
        EXPECT_EQ(table.proposedFolder(c.kind),
                  c.backToTheFile ? QFileInfo(chosen).absolutePath() : table.SaveFileLocation(c.kind));
        EXPECT_EQ(table.ownFile(c.kind), c.backToTheFile ? chosen : QString());
    }
}

// A page may point a new text elsewhere than its kind's folder (the Game
// Manager, beside its browser's selection); the text's own file still wins,
// and once it is forgotten the page's folder is proposed again.
TEST_F(FileKindTableTest, ANewTextGoesWhereThePagePointsUntilItHasAFile)
{
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.buildLocations();
    table.setDefaultNames();
    const QString beside = folder.path(QStringLiteral("Adventures"));
    // Points only the memo's new text at the Adventures folder.
    table.proposeNewTextIn(FileKindGameNotes, beside);
    EXPECT_EQ(table.proposedFolder(FileKindGameNotes), beside);
    EXPECT_EQ(table.proposedName(FileKindGameNotes), QStringLiteral("Game Manager Memo"));

    const QString note = folder.path(QStringLiteral("Notes/Villains.txt"));
    // The default-constructed read record leaves just the file path to matter here.
    table.loadedFrom(FileKindGameNotes, note, {});
    // A text with its own file proposes that file's folder and name over the page's folder.
    EXPECT_EQ(table.proposedFolder(FileKindGameNotes), QFileInfo(note).absolutePath());
    EXPECT_EQ(table.proposedName(FileKindGameNotes), QStringLiteral("Villains.txt"));

    // Once the file is forgotten, the page's folder and the default name are proposed again.
    table.forgetOwnFile(FileKindGameNotes);
    EXPECT_EQ(table.proposedFolder(FileKindGameNotes), beside);
    EXPECT_EQ(table.proposedName(FileKindGameNotes), QStringLiteral("Game Manager Memo"));

    // An empty folder takes the pointer away, so the kind's own folder is proposed again.
    table.proposeNewTextIn(FileKindGameNotes, QString());
    EXPECT_EQ(table.proposedFolder(FileKindGameNotes), table.SaveFileLocation(FileKindGameNotes));
    // Other kinds are not moved by it.
    EXPECT_EQ(table.proposedFolder(FileKindMyNames), table.SaveFileLocation(FileKindMyNames));
}

// The write past the bound tells its caller, not the user: the one who
// knows what was being saved says so, once.
TEST_F(FileKindTableTest, AWritePastTheBoundIsReportedToTheSaveWhichTellsTheUserOnce)
{
    const TextFile::Bound &bound = *FileKindTable::readerBound(FileKindIdeas);
    const QString chosen = folder.path(QStringLiteral("ideas.txt"));
    writeRaw(chosen, "old");
    // 6291457 bytes for the Ideas kind, one past its note bound.
    const QByteArray tooLarge(bound.bytes + 1, 'x');

    // Scripted prompts fail a test on any prompt nobody queued.
    EXPECT_EQ(TextFile::writeWithin(chosen, tooLarge, bound), TextFile::BoundedWrite::TooLarge);
    EXPECT_TRUE(ScriptedPrompts::installed().requests().isEmpty());
    EXPECT_EQ(contents(chosen), QByteArray("old"));

    FileKindTable table;
    table.Changed(FileKindIdeas) = true;
    ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();
    EXPECT_FALSE(table.SaveMyStuff(folder.path(QString()), QStringLiteral("ideas"), QString::fromLatin1(tooLarge),
                                   FileKindIdeas));
    // The save turns that result into exactly one message naming the file.
    EXPECT_EQ(ScriptedPrompts::installed().messageBoxes(), QStringList{TextFile::tooLargeToSaveMessage(chosen, bound)});
    EXPECT_EQ(contents(chosen), QByteArray("old"));
    EXPECT_TRUE(table.Changed(FileKindIdeas));
}
