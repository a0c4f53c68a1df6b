// The push buttons of the Phase Tracker control panel: Load List, Cancel,
// Save Character and Delete.

#include "panels/PTControlPanel.h"

#include "core/GlobalState.h"
#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"
#include "panels/PanelList.h"
#include "phase/Phases.h"
#include "widgets/SelectAllField.h"
#include "widgets/SideWindowHost.h"

#include <QPushButton>

namespace brevicor {

void PTControlPanel::PTControlButton_Action(int index)
{
    switch (index) {
    case LoadListButton:
        loadList();
        break;
    case CancelButton:
        cancel();
        break;
    case SaveButton:
        saveCharacter();
        break;
    case DeleteButton:
        deleteCharacter();
        break;
    default:
        break;
    }
}

void PTControlPanel::loadList()
{
    Phases *pt = globalModule().PT.get();
    if (!pt)
        return;
    PTLoadList::Panel panel;
    panel.filePath = m_filePath;
    panel.entryUnsaved = entryUnsaved();
    panel.settleEditing = [this] { settleEditing(); };
    // Before the list is written: an unsaved entry goes into it, so what
    // the user is told of the entry is what Load List does with it.
    panel.storeForWriting = [this, unsaved = panel.entryUnsaved] {
        return unsaved ? storeEntryForLoadList([this] { return saveCharacterList(); }) : readListAgainIfChanged();
    };
    panel.storeEntry = [this] { saveCharacterList(); };
    panel.rows = [this] { return PTControlList->rows(); };
    panel.keepUnsaved = [this] { markUnsaved(); };
    // What Load List writes is this panel's save.
    panel.write = [this] { return writeList(); };
    panel.loadedRows = [this] { return loadedRows(); };
    if (!PTLoadList::run(*pt, panel))
        return;
    if (SideWindowHost *main = SideWindowHost::existing())
        main->showTrackerRows();
    closePanel();
}

void PTControlPanel::cancel()
{
    closeAsking();
}

void PTControlPanel::saveCharacter()
{
    // A file that cannot be written is reported; the list keeps the entry.
    storeEntryInFile();
    PTControlButton[LoadListButton]->setEnabled(true);
    // Delete is left as it was: for a character just added it comes with
    // the next change of the name or a click on its row.
    PTControlList->setEditedRow(-1);
}

void PTControlPanel::deleteCharacter()
{
    const QString name = PTControlName->text();
    // The row the user answered for leaves the list as the user saw it; the
    // write combines that deletion with a save made there meanwhile.
    const std::optional<int> found = rowToDelete(name);
    if (!found)
        return;
    const int row = *found;
    if (row >= 0) {
        removeFromTracker(row);
        PTControlList->removeEntry(row);
        setNameText(QString());
        editorHoldsNothing();
        savePTList();
    }
    rebuildNameIndex();
    PTControlList->setEditedRow(-1);
}

void PTControlPanel::removeFromTracker(int panelRow) const
{
    Phases *pt = globalModule().PT.get();
    if (!pt)
        return;
    const QList<PanelListRow> rows = PTControlList->rows();
    const int row = PTLoadList::fightRows(pt->Rows, rows, PTLoadList::loadedInto(*pt, loadedRows(), rows.size()))
                        .value(panelRow, -1);
    if (row < 0)
        return;
    // Through the engine, so its records of rows follow. The phase events
    // stay: they are the name's, which a namesake in the fight may share.
    if (SideWindowHost *main = SideWindowHost::existing())
        main->removeTrackerRow(row);
    else
        pt->removeRow(row);
    pt->WhoGoes();
}

} // namespace brevicor
