// The sample character export, as a fresh build lays it out beside the
// program: the importer lists it and reads a whole character from it.

#include "ShippedData.h"

#include "core/GlobalState.h"
#include "importer/DiceFilter.h"
#include "importer/ExportFile.h"
#include "importer/ExportFolder.h"
#include "importer/PTFilter.h"

#include <QDir>

using namespace brevicor;

namespace {

// "Import" beside the built program, the folder a first start lists.
QString builtImportFolder()
{
    QDir dir(QStringLiteral(BREVICOR_BUILT_DATA_DIR));
    dir.cdUp();
    return dir.filePath(ExportFolder::DefaultFolder);
}

} // namespace

TEST(ShippedImport, AFreshBuildListsTheSampleExportAndReadsAWholeCharacter)
{
    const ExportFolder folder(builtImportFolder());
    ASSERT_TRUE(folder.exists()) << builtImportFolder().toStdString();
    const QStringList names = folder.shownNames();
    const int sample = int(names.indexOf(QStringLiteral("Stormcaller")));
    ASSERT_GE(sample, 0) << names.join(QStringLiteral(", ")).toStdString();

    const ExportFile file(folder.filePath(sample));
    ASSERT_EQ(file.status(), ExportFile::Status::Loaded);
    const PTFilter::Result character = PTFilter::filter(file.text());
    EXPECT_EQ(character.name, QStringLiteral("Stormcaller"));
    for (const QString &stat : character.stats)
        EXPECT_FALSE(stat.isEmpty()) << "every characteristic is given";
    const DiceFilter::Result powers = DiceFilter::filter(file.text());
    EXPECT_GE(powers.rows.size(), 5) << "attacks, skills, a talent and a roll";
    EXPECT_FALSE(powers.ocv.isEmpty());
}
