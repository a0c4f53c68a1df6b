// What the side windows reach of the main window, through SideWindowHost:
// each request goes to the page or the state that answers it.

#include "shell/Main.h"

#include "dice/DiceRollerPage.h"
#include "phasepage/PhaseTrackerPage.h"
#include "widgets/ListBox.h"

namespace brevicor {

void Main::openPTControlFile(const QStringList &lines, const QString &filePath)
{
    PTHolder = lines;
    PTControlFilePath = filePath;
    showPTControlPanel();
}

void Main::openDiceControlFile(const QStringList &lines, const QString &filePath)
{
    DiceHolder = lines;
    DiceControlFilePath = filePath;
    showDiceControlPanel();
}

void Main::showTrackerRows()
{
    phaseTrackerPage()->showEngineRows();
}

void Main::removeTrackerRow(int row)
{
    removePTRow(row);
}

void Main::showQuickRollPresets(const QList<QuickRollPresetRow> &rows)
{
    DiceRollerPage *page = diceRollerPage();
    page->showPresets(rows);
    page->AddToMiniDice();
}

void Main::preferencesSaved()
{
    Files.buildLocations();
    LoadNames();
    LoadGMFiles();
    // Only the colours changed: the rows are painted again, not recomputed.
    if (auto *segments = findChild<ListBox *>(QStringLiteral("PTPhases")))
        segments->refresh();
    // The group titles of the character list are painted in a display
    // state's colours too.
    if (auto *characters = findChild<ListBox *>(QStringLiteral("PTList")))
        characters->refresh();
}

} // namespace brevicor
