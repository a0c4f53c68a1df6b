#include "core/FileKindTable.h"
#include "core/GlobalState.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempAppFolder.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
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
    int kind;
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
        const QString expected = QDir::cleanPath(dataFolder + QLatin1Char('/') + QString::fromLatin1(row.below));
        EXPECT_EQ(table.SaveFileLocation[row.kind], expected) << "kind " << row.kind;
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
    table.SaveFileName[FileKindDiceRolls] = QStringLiteral("Tuesday");

    // What the Preferences window's Save does with a newly chosen folder.
    globalModule().prefPathToDataFiles = elsewhere.path();
    table.buildLocations();
    expectTableBelow(table, elsewhere.path());
    EXPECT_EQ(table.SaveFileName[FileKindDiceRolls], QStringLiteral("Tuesday"));
    EXPECT_EQ(table.SaveFileName[FileKindGameNotes], QStringLiteral("Game Manager Memo"));
}

TEST_F(FileKindTableTest, FoldersMissingInsideTheDataFolderAreStillListed)
{
    ASSERT_TRUE(QDir(QDir(folder.dataDir()).filePath(QStringLiteral("Game Manager"))).removeRecursively());
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    EXPECT_NO_THROW(table.buildLocations());
    EXPECT_EQ(table.SaveFileLocation[FileKindGameNotes], folder.dataDir() + QStringLiteral("/Game Manager/Game Notes"));
}

TEST(FileKindTableMissing, ADataFolderThatIsNotThereIsStillListed)
{
    // A renamed folder or an unplugged drive: the pages find nothing there,
    // and the user can point the preferences elsewhere.
    test::TempAppFolder folder(test::TempAppFolder::Data::Missing);
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.SaveFileLocation[FileKindGameManagerRoot] = QStringLiteral("old");
    EXPECT_NO_THROW(table.buildLocations());
    EXPECT_EQ(table.SaveFileLocation[FileKindDataFolder], folder.dataDir());
    EXPECT_EQ(table.SaveFileLocation[FileKindGameManagerRoot], folder.dataDir() + QStringLiteral("/Game Manager"));
    EXPECT_EQ(table.SaveFileLocation[FileKindDiceRollerControl],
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
                           ""};
    for (int kind = 0; kind < FileKindNameCount; ++kind)
        EXPECT_EQ(table.SaveFileName[kind], QString::fromLatin1(names[kind])) << "kind " << kind;
    for (bool changed : table.Changed)
        EXPECT_FALSE(changed);
}

TEST_F(FileKindTableTest, SaveAsksForTheFileWritesTheTextAndRemembersTheSave)
{
    globalModule().prefPathToDataFiles = QStringLiteral("Data Files");
    FileKindTable table;
    table.buildLocations();
    table.setDefaultNames();
    table.Changed[FileKindDiceRolls] = true;
    table.Changed[FileKindIdeas] = true;
    const QString dir = table.SaveFileLocation[FileKindDiceRolls];
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString chosen = QDir(dir).filePath(QStringLiteral("Goblin fight.txt"));
    const QString text = QStringLiteral("3d6: 11\r\nKilling: 2d6\nno final line end");

    ScriptedPrompts::installed().choosePath(chosen);
    EXPECT_TRUE(table.SaveMyStuff(dir, table.SaveFileName[FileKindDiceRolls], text, FileKindDiceRolls));

    const auto &request = ScriptedPrompts::installed().requests().constFirst();
    EXPECT_EQ(request.kind, Prompts::Kind::SaveFile);
    EXPECT_EQ(request.title, QStringLiteral("Save File"));
    EXPECT_EQ(request.message, QStringLiteral("Save Your File"));
    EXPECT_EQ(request.folder, dir);
    EXPECT_EQ(request.name, QStringLiteral("Dice Rolls"));
    EXPECT_EQ(request.filter, QStringLiteral("text/plain"));
    EXPECT_EQ(contents(chosen), text.toUtf8());
    EXPECT_EQ(table.SaveFileName[FileKindDiceRolls], QStringLiteral("Goblin fight.txt"));
    EXPECT_FALSE(table.Changed[FileKindDiceRolls]);
    EXPECT_TRUE(table.Changed[FileKindIdeas]);

    // The next save of that kind suggests the name chosen last.
    ScriptedPrompts::installed().cancelFileDialog();
    table.SaveMyStuff(dir, table.SaveFileName[FileKindDiceRolls], text, FileKindDiceRolls);
    EXPECT_EQ(ScriptedPrompts::installed().requests().last().name, QStringLiteral("Goblin fight.txt"));
}

TEST_F(FileKindTableTest, SaveReplacesAnExistingFileAndAnEmptyTextMakesAnEmptyFile)
{
    const QString chosen = folder.path(QStringLiteral("memo.txt"));
    writeRaw(chosen, "an older and longer memo");

    FileKindTable table;
    table.Changed[FileKindGameNotes] = true;
    ScriptedPrompts::installed().choosePath(chosen);
    EXPECT_TRUE(table.SaveMyStuff(folder.path(QString()), QStringLiteral("memo"), QString(), FileKindGameNotes));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(contents(chosen), QByteArray());
    EXPECT_FALSE(table.Changed[FileKindGameNotes]);
}

TEST_F(FileKindTableTest, CancellingChangesNothing)
{
    FileKindTable table;
    table.setDefaultNames();
    table.Changed[FileKindMyNames] = true;
    ScriptedPrompts::installed().cancelFileDialog();
    EXPECT_FALSE(
        table.SaveMyStuff(folder.dataDir(), QStringLiteral("My Name List"), QStringLiteral("Zed"), FileKindMyNames));
    EXPECT_TRUE(table.Changed[FileKindMyNames]);
    EXPECT_EQ(table.SaveFileName[FileKindMyNames], QStringLiteral("My Name List"));
}

TEST_F(FileKindTableTest, AFileThatCannotBeWrittenIsReportedAndStaysUnsaved)
{
    FileKindTable table;
    table.setDefaultNames();
    table.Changed[FileKindCombatSave] = true;
    const QString chosen = folder.path(QStringLiteral("no such folder/Round two.txt"));
    ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();

    EXPECT_FALSE(table.SaveMyStuff(folder.dataDir(), QStringLiteral("Combat Sequence"), QStringLiteral("12##0"),
                                   FileKindCombatSave));
    const auto &requests = ScriptedPrompts::installed().requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].kind, Prompts::Kind::MessageBox);
    EXPECT_TRUE(requests[1].message.contains(QDir::toNativeSeparators(chosen))) << requests[1].message.toStdString();
    EXPECT_TRUE(table.Changed[FileKindCombatSave]);
    EXPECT_EQ(table.SaveFileName[FileKindCombatSave], QStringLiteral("Combat Sequence"));
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(FileKindTableTest, AFailedWriteLeavesThePreviousFileWhole)
{
    const QString chosen = folder.path(QStringLiteral("ideas.txt"));
    writeRaw(chosen, "old");

    FileKindTable table;
    table.Changed[FileKindIdeas] = true;
    ScriptedPrompts::installed().choosePath(chosen).acceptMessageBox();
    bool saved = true;
    {
        test::FileSizeLimit limit;
        saved = table.SaveMyStuff(folder.path(QString()), QStringLiteral("ideas"),
                                  QStringLiteral("a new idea sheet, far longer than the limit"), FileKindIdeas);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(chosen), QByteArray("old"));
    EXPECT_TRUE(table.Changed[FileKindIdeas]);
}

TEST_F(FileKindTableTest, AKindWithoutAFlagStillSaves)
{
    FileKindTable table;
    const QString chosen = folder.path(QStringLiteral("odd.txt"));
    for (int kind : {int(FileKindGameManagerRoot), -1, 99}) {
        ScriptedPrompts::installed().choosePath(chosen);
        EXPECT_TRUE(table.SaveMyStuff(QString(), QString(), QStringLiteral("x"), kind)) << kind;
    }
    EXPECT_EQ(contents(chosen), QByteArray("x"));
}
