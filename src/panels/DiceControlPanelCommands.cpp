// The Dice Roller control panel's push buttons: Load List, Close, Save
// Configuration and Delete.

#include "panels/DiceControlPanel.h"

#include "panels/DiceLoadList.h"
#include "panels/PanelList.h"
#include "widgets/SelectAllField.h"
#include "widgets/SideWindowHost.h"

#include <QPushButton>

namespace brevicor {

void DiceControlPanel::DiceControlButton_Action(int index)
{
    switch (index) {
    case LoadListButton:
        loadList();
        break;
    case CloseButton:
        closeCommand();
        break;
    case SaveButton:
        saveConfiguration();
        break;
    case DeleteButton:
        deletePreset();
        break;
    default:
        break;
    }
}

void DiceControlPanel::loadList()
{
    settleEditing();
    DiceLoadList::Panel panel;
    panel.filePath = m_filePath;
    panel.entryUnsaved = entryUnsaved();
    // A list to be written takes what was saved elsewhere, the user told
    // what the entry stands over, and keeps the encoding read now.
    panel.storeForWriting = [this] { return storeEntryForLoadList([this] { return saveCharacterInList(); }); };
    panel.storeEntry = [this] { return saveCharacterInList(); };
    panel.rows = [this] { return DiceControlList->rows(); };
    // What Load List writes is this panel's save.
    panel.write = [this] { return writeList(); };
    const auto rows = DiceLoadList::run(panel);
    if (rows)
        CloseControlPanel(*rows);
}

void DiceControlPanel::CloseControlPanel(const QList<QuickRollPresetRow> &rows)
{
    closePanel();
    // Without a main window there is no page to hand the list to; none is
    // started for it.
    if (SideWindowHost *main = SideWindowHost::existing())
        main->showQuickRollPresets(rows);
}

void DiceControlPanel::closeCommand()
{
    // Closing takes nothing to the Dice Roller; a clean entry closes at once.
    closeAsking();
}

void DiceControlPanel::saveConfiguration()
{
    settleEditing();
    // A refused entry stays unsaved in the editor, to be mended.
    if (!storeEntryForSave([this] { return saveCharacterInList(); }))
        return;
    DiceControlButton[LoadListButton]->setEnabled(true);
    // A file that cannot be written is reported; the list keeps the entry.
    writeStoredEntry();
    DiceControlList->setEditedRow(-1);
}

void DiceControlPanel::deletePreset()
{
    settleEditing();
    const QString name = DiceControlName->text();
    // The row the user answered for leaves the list as the user saw it; the
    // write combines that deletion with a save made there meanwhile.
    const std::optional<int> found = rowToDelete(name);
    if (!found)
        return;
    const int row = *found;
    if (row >= 0)
        DiceControlList->removeEntry(row);
    rebuildNameIndex();
    markClean();
    DiceControlButton[SaveButton]->setEnabled(false);
    clearEditor();
    // Written once the editor holds nothing: where the file was saved
    // elsewhere meanwhile, the preset deleted is no entry of the editor's
    // that the list must keep.
    if (row >= 0)
        saveQuickRoll();
}

} // namespace brevicor
