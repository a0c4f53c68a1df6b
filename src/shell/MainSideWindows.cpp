// What the side windows reach of the main window, through SideWindowHost:
// each request goes to the page or the state that answers it.

#include "shell/Main.h"

#include "dice/DiceRollerPage.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "phasepage/PhaseTrackerPage.h"

namespace brevicor {

void Main::openPTControlFile(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding)
{
    PTHolder = lines;
    PTControlFilePath = filePath;
    PTControlEncoding = encoding;
    showPTControlPanel();
}

void Main::openDiceControlFile(const QStringList &lines, const QString &filePath, TextFile::Encoding encoding)
{
    DiceHolder = lines;
    DiceControlFilePath = filePath;
    DiceControlEncoding = encoding;
    showDiceControlPanel();
}

void Main::listFileSaved(const QString &path)
{
    if (PTControlPanel *panel = PTControlPanel::existing())
        panel->listFileSaved(path);
    if (DiceControlPanel *panel = DiceControlPanel::existing())
        panel->listFileSaved(path);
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
    diceRollerPage()->showPresets(rows);
}

void Main::preferencesSaved()
{
    Files.buildLocations();
    // The new data folder's lists and colours reach every page built; one
    // built later takes them as it is built.
    applyToBuiltPages();
}

void Main::preferencesFileWritten()
{
    m_preferencesWritable = true;
}

} // namespace brevicor
