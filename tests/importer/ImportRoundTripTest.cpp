/*
 * Drives the importer's tabs with two planted exports and saves the results as list files. It then
 * reopens those files through the same list-file and load-list code the control panels use, and
 * checks what the phase tracker and dice roller make of them. SetUp readies the phase engine, then
 * the import folder and both exports, before it opens the window.
 */
#include "ImportWindowFixture.h"

#include "panels/DiceListFile.h"
#include "panels/DiceLoadList.h"
#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"
#include "phase/PhaseTestSupport.h"

using namespace brevicor;
using namespace brevicor::test;
using Button = Prompts::Button;

namespace {

// The importer beside the phase engine, as the control panels' Load List
// finds it.
class ImportRoundTrip : public PhaseTest, public ImporterFixture
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        setUpImporter();
        // The exports are planted before openImporter, and the tests choose Ajax as row 0 and
        // Brute as row 1.
        plantFixture(QStringLiteral("Ajax.bvf"));
        plantFixture(QStringLiteral("Brute.bvf"));
        openImporter();
    }
    void TearDown() override { tearDownImporter(); }

    void readExport(int row, int tab)
    {
        // The export is chosen on the File Import tab before the target tab comes forward; the
        // assert ends the test if the tab did not switch.
        clickTab(ImportWindow::TabFileImport);
        chooseExport(row);
        clickTab(tab);
        ASSERT_EQ(tabs()->currentIndex(), tab);
    }
};

} // namespace

TEST_F(ImportRoundTrip, ImportedCharactersLoadIntoThePhaseTrackerAndAct)
{
    readExport(0, ImportWindow::TabPhaseTracker);
    // The scripted prompts get the Action button before the click that asks, so no dialog waits
    // for a user.
    scripted().clickButton(Button::Action);
    clickButton(QStringLiteral("PTButton0"));
    readExport(1, ImportWindow::TabPhaseTracker);
    // Brute's export gives no DEX: the user types it.
    type(field(QStringLiteral("PTEdit0")), QStringLiteral("18"));
    clickButton(QStringLiteral("PTButton0"));
    const QString path = listPath(QStringLiteral("Fight.txt"));
    // The save dialog that PTButton2 opens is answered with this path in the temporary program
    // folder.
    scripted().choosePath(path);
    clickButton(QStringLiteral("PTButton2"));

    // The panel opens the file as any other and loads its checked rows.
    const auto lines = PTListFile().openLines(path);
    ASSERT_TRUE(lines.has_value());
    const QList<PanelListRow> panel = ControlListFile::rowsFrom(*lines);
    ASSERT_EQ(panel.size(), 2);
    EXPECT_TRUE(panel.at(1).checked);
    setClock(2, 1);
    // Overwrite loading alone lists no one; the tracker shows who acts only after NewPhase and
    // WhoGoes below.
    PTLoadList::transfer(pt(), panel, PTLoadList::Mode::Overwrite);
    EXPECT_TRUE(entryTexts().isEmpty());

    // Next phase: segment 3, where SPD 5 and SPD 4 both act, higher DEX first.
    globalModule().PhaseMovement = 1;
    pt().NewPhase();
    pt().WhoGoes();
    EXPECT_EQ(pt().CurrentPhase, 3);
    EXPECT_EQ(entryTexts(), (QStringList{"Ajax", "Brute"}));
}

TEST_F(ImportRoundTrip, ImportedPowersLoadAsQuickRollPresets)
{
    readExport(0, ImportWindow::TabDiceRoller);
    clickRow(list(QStringLiteral("DRList")), 0);
    scripted().clickButton(Button::Action);
    clickButton(QStringLiteral("DRButton0"));
    const QString path = listPath(QStringLiteral("Attacks.txt"));
    scripted().choosePath(path);
    clickButton(QStringLiteral("DRButton2"));

    const auto lines = DiceListFile().openLines(path);
    ASSERT_TRUE(lines.has_value());
    const QList<QuickRollPresetRow> presets = DiceLoadList::build(ControlListFile::rowsFrom(*lines));
    ASSERT_EQ(presets.size(), 1);
    // The one power chosen on DRList, saved and reloaded, must yield exactly one preset whose
    // sixteen cells match in order.
    EXPECT_EQ(presets.first().cells(), (QStringList{"Energy Blast", "12", "1", "0", "-1", "false", "false", "true",
                                                    "true", "false", "true", "true", "0", "0", "0", "7"}));
}
