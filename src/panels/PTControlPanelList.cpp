// The character list of the Phase Tracker control panel: a click loads a
// row into the editor, after asking about an unsaved entry.

#include "panels/PTControlPanel.h"

#include "core/GlobalState.h"
#include "core/Prompts.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QPushButton>

namespace brevicor {

bool PTControlPanel::PTControlList_CellClick(const ListBox::Click &click)
{
    if (click.row < 0) {
        // Below the last row: the editor empties, and an unsaved entry goes
        // with it.
        PTControlCheck->setChecked(false);
        setNameText(QString());
        PTControlList->setEditedRow(-1);
        return false;
    }

    int row = click.row;
    if (entryUnsaved() && row != PTRowSelectedHolder && globalModule().prefWarnIfChangesMade) {
        switch (askToSaveEntry(SwitchQuestion)) {
        case Prompts::Button::Action: {
            const int rowsBefore = PTControlList->rowCount();
            saveCharacterList();
            savePTList();
            rebuildNameIndex();
            // A new row put in at or above the clicked one moved it down.
            if (PTControlList->rowCount() > rowsBefore && PTControlList->lastIndex() <= row)
                ++row;
            break;
        }
        case Prompts::Button::Alternate:
            break;
        case Prompts::Button::Cancel:
            // The entry stays as it is, name included, and so does the row
            // it belongs to.
            if (PTRowSelectedHolder >= 0 && PTRowSelectedHolder < PTControlList->rowCount())
                PTControlList->setSelectedRow(PTRowSelectedHolder);
            return true;
        }
    }

    if (click.column == 0)
        PTControlList->setCellCheck(row, 0, !PTControlList->cellCheck(row, 0));
    ComingFromList = true;
    markClean();
    PTRowSelectedHolder = row;
    PTControlButton[SaveButton]->setEnabled(true);
    PTControlButton[DeleteButton]->setEnabled(true);
    loadEditor(row);
    setNameText(PTControlList->cell(row, PTListFile::Name));
    PTControlName->setFocus(Qt::MouseFocusReason);
    PTControlName->selectAll();
    ComingFromList = false;
    PTControlList->setEditedRow(row);
    PTControlList->setSelectedRow(row);
    return true;
}

void PTControlPanel::PTControlList_Change()
{
    if (PTControlList->selectedRow() < 0)
        PTControlList->setEditedRow(-1);
}

} // namespace brevicor
