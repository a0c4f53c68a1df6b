/*
 * Checks the listing of exports in a folder: which file names are listed, how each is shown, their
 * order, the paths handed back for loading, and where the import folder lies. An ExportFolder is
 * built on a path and then asked for exists(), entries(), shownNames() and filePath(index). The
 * static helpers judge single names.
 */
#include "ImporterTestSupport.h"

#include "core/GlobalState.h"
#include "importer/ExportFile.h"
#include "importer/ExportFolder.h"
#include "support/FileBytes.h"
#include "support/TempAppFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brevicor;
using namespace brevicor::test;

namespace {

// Writes each file as a minimal marked export whose character name is its own file name, so a
// loaded text tells which file was read. The folders are made afterwards.
void makeFiles(const QString &folder, const QStringList &files, const QStringList &folders = {})
{
    for (const QString &name : files)
        writeRaw(QDir(folder).filePath(name), "Export File For Brevicor\nCharacter Name:\t" + name.toUtf8() + "\n");
    for (const QString &name : folders)
        ASSERT_TRUE(QDir(folder).mkdir(name));
}

} // namespace

TEST(ExportFolder, ListsTheExportsAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only files count: the folder Older.bvf carries the extension yet is left out, as are
    // notes.txt and the folder Old.
    makeFiles(dir.path(), {"Ajax.bvf", "Brute.BVF", "notes.txt"}, {"Old", "Older.bvf"});
    const ExportFolder folder(dir.path());
    EXPECT_TRUE(folder.exists());
    EXPECT_EQ(folder.shownNames(), QStringList({"Ajax", "Brute"}));
    EXPECT_EQ(folder.filePath(0), QDir(dir.path()).filePath(QStringLiteral("Ajax.bvf")));
    EXPECT_EQ(folder.filePath(1), QDir(dir.path()).filePath(QStringLiteral("Brute.BVF")));
    // An index past either end gives an empty path rather than failing.
    EXPECT_EQ(folder.filePath(2), QString());
    EXPECT_EQ(folder.filePath(-1), QString());
}

TEST(ExportFolder, AFileIsFoundAgainByItsRealName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeFiles(dir.path(), {"Ajax.bvf.bak", "x.bvfz"});
    const ExportFolder folder(dir.path());
    ASSERT_EQ(folder.shownNames(), QStringList({"Ajax.bvf", "x."}));
    // The entry keeps the real file name, so filePath reaches Ajax.bvf.bak although the list shows
    // Ajax.bvf.
    EXPECT_EQ(folder.entries().first().fileName, QStringLiteral("Ajax.bvf.bak"));
    const ExportFile file(folder.filePath(0));
    EXPECT_EQ(file.status(), ExportFile::Status::Loaded);
    EXPECT_TRUE(file.text().contains(QStringLiteral("Character Name:\tAjax.bvf.bak")));
}

TEST(ExportFolder, AMissingFolderListsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ExportFolder missing(dir.filePath(QStringLiteral("Nowhere")));
    EXPECT_FALSE(missing.exists());
    EXPECT_TRUE(missing.entries().isEmpty());
    // An empty path counts as a folder that does not exist.
    EXPECT_FALSE(ExportFolder(QString()).exists());
    const ExportFolder empty(dir.path());
    EXPECT_TRUE(empty.exists());
    EXPECT_TRUE(empty.entries().isEmpty());
}

TEST(ExportFolder, ShownNamesLoseTheirLastFourCharacters)
{
    // By these cases a name is listed when it contains .bvf in any letter case, even with more
    // after it. The shown name drops the last four characters whether the name is listed or not,
    // so Ajax.bv gives Aja and a name of three characters gives an empty string.
    const struct
    {
        const char *file;
        bool listed;
        const char *shown;
    } cases[] = {
        {"Ajax.bvf", true, "Ajax"},
        {"Brute.BVF", true, "Brute"},
        {"Ajax.bvf.bak", true, "Ajax.bvf"},
        {"my.Bvf.txt", true, "my.Bvf"},
        {".bvf", true, ""},
        {"notes.txt", false, "notes"},
        {"bvf", false, ""},
        {"Ajax.bv", false, "Aja"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.file);
        EXPECT_EQ(ExportFolder::isExportFileName(name), c.listed) << c.file;
        EXPECT_EQ(ExportFolder::shownName(name), QString::fromUtf8(c.shown)) << c.file;
    }
}

TEST(ExportFolder, TheImportFolderIsImportBesideTheProgramUntilAnotherIsChosen)
{
    TempAppFolder app;
    ASSERT_TRUE(app.isValid());
    // The default setting is the relative name Import, resolved against the program's folder,
    // while the stored setting itself stays relative.
    EXPECT_EQ(ExportFolder::importFolderPath(), QDir(app.appDir()).filePath(QStringLiteral("Import")));
    EXPECT_EQ(globalModule().PathToImportFolder, QStringLiteral("Import"));

    QTemporaryDir chosen;
    ASSERT_TRUE(chosen.isValid());
    globalModule().PathToImportFolder = chosen.path();
    // A chosen absolute path is returned as it stands.
    EXPECT_EQ(ExportFolder::importFolderPath(), chosen.path());
    EXPECT_EQ(globalModule().PathToImportFolder, chosen.path());
}

TEST(ExportFolder, TheFolderIsNamedByItsOwnName)
{
    EXPECT_EQ(ExportFolder(QStringLiteral("/somewhere/Import")).folderName(), QStringLiteral("Import"));
    // A trailing separator is ignored when naming the folder.
    EXPECT_EQ(ExportFolder(QStringLiteral("/somewhere/My Exports/")).folderName(), QStringLiteral("My Exports"));
}

// The file system's own order is arbitrary: the list reads in name order,
// letter case ignored, whatever order the files were saved in.
TEST(ExportFolder, ListsTheExportsInNameOrderLetterCaseIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeFiles(dir.path(), {"zed.bvf", "Cinder.bvf", "ajax.bvf", "Brute.BVF", "cable.bvf"});
    EXPECT_EQ(ExportFolder(dir.path()).shownNames(), QStringList({"ajax", "Brute", "cable", "Cinder", "zed"}));
}
