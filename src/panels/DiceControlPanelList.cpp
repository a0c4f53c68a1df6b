// The Dice Roller control panel's preset list: a click loads a row into the
// editor (asking first about an unsaved entry), and the arrows move the
// edited row.

#include "panels/DiceControlPanel.h"

#include "panels/ControlPanelQuestions.h"
#include "panels/PanelList.h"
#include "widgets/SelectAllField.h"

#include <QPushButton>

namespace brevicor {

bool DiceControlPanel::DiceControlList_CellClick(const ListBox::Click &click)
{
    if (click.row < 0) {
        // Below the last row: nothing to edit, as in the Phase Tracker
        // panel. An unsaved entry is dropped without a question.
        clearEditor();
        return false;
    }
    int row = click.row;
    // The include box toggles first; it reaches the file with the next
    // save, delete or move.
    if (click.column == 0)
        DiceControlList->setCellCheck(row, 0, !DiceControlList->cellCheck(row, 0));

    if (entryUnsaved() && row != QuickRollSelectHolder) {
        switch (ControlPanelQuestions::askSwitch()) {
        case ControlPanelQuestions::Answer::Save: {
            settleEditing();
            const int rowsBefore = DiceControlList->rowCount();
            // An entry that cannot be stored stays in the editor, on its
            // own row, to be mended.
            if (!saveCharacterInList())
                return true;
            saveQuickRoll();
            rebuildNameIndex();
            // A new row at or above the clicked one pushed it down.
            if (DiceControlList->rowCount() > rowsBefore && DiceControlList->findName(DiceControlName->text()) <= row)
                ++row;
            break;
        }
        case ControlPanelQuestions::Answer::Cancel:
            // The click was consumed, so the list keeps its selection.
            return true;
        case ControlPanelQuestions::Answer::DontSave:
            break;
        }
    }

    ComingFromList = true;
    markClean();
    QuickRollSelectHolder = row;
    DiceControlButton[SaveButton]->setEnabled(true);
    DiceControlButton[DeleteButton]->setEnabled(true);
    loadEditor(row);
    ComingFromList = false;
    DiceControlList->setEditedRow(row);
    DiceControlList->setSelectedRow(row);
    return true;
}

void DiceControlPanel::DiceControlList_Change()
{
    if (DiceControlList->selectedRow() < 0)
        DiceControlList->setEditedRow(-1);
}

void DiceControlPanel::rowMoved(int to)
{
    QuickRollSelectHolder = to;
    DiceControlList->setEditedRow(-1);
    saveQuickRoll();
}

} // namespace brevicor
