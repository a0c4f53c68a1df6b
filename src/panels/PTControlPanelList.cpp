// The character list of the Phase Tracker control panel: a click loads a
// row into the editor, after asking about an unsaved entry.

#include "panels/PTControlPanel.h"

#include "panels/ControlPanelQuestions.h"
#include "panels/PTListFile.h"
#include "panels/PanelList.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace brevicor {

bool PTControlPanel::PTControlList_CellClick(const ListBox::Click &click)
{
    if (click.row < 0) {
        // Below the last row: the editor empties, after offering an unsaved
        // entry for saving.
        if (entryUnsaved() && !offerEntry(ControlPanelQuestions::saveQuestion(SwitchQuestion)))
            return true;
        clearEntry();
        return false;
    }

    int row = click.row;
    // The edited row's own click too: it would load the row over the entry.
    if (entryUnsaved()) {
        const PanelList::HeldRow clicked(*PTControlList, row);
        if (!offerEntry(ControlPanelQuestions::saveQuestion(SwitchQuestion))) {
            // Cancel, or a file that could not be written: the entry stays
            // as it is, name included, and so does the row it belongs to.
            if (PTRowSelectedHolder >= 0 && PTRowSelectedHolder < PTControlList->rowCount())
                PTControlList->setSelectedRow(PTRowSelectedHolder);
            return true;
        }
        // The save may have put a new row above the clicked one, or taken
        // the file's rows again; when the clicked entry is gone, the saved
        // entry stays shown.
        row = clicked.row();
        if (row < 0)
            return true;
    }

    if (click.column == 0)
        PTControlList->setCellCheck(row, 0, !PTControlList->cellCheck(row, 0));
    PTRowSelectedHolder = row;
    loadEntry(row, true);
    PTControlList->setEditedRow(row);
    PTControlList->setSelectedRow(row);
    return true;
}

void PTControlPanel::loadEntry(int row, bool focusName)
{
    editorLoads(row);
    ComingFromList = true;
    markClean();
    PTControlButton[SaveButton]->setEnabled(true);
    PTControlButton[DeleteButton]->setEnabled(true);
    loadEditor(row);
    setNameText(PTControlList->cell(row, PTListFile::Name));
    if (focusName) {
        PTControlName->setFocus(Qt::MouseFocusReason);
        PTControlName->selectAll();
    }
    ComingFromList = false;
    editorHolds(row);
}

void PTControlPanel::showEntry(int row)
{
    loadEntry(row, false);
}

void PTControlPanel::clearEntry()
{
    PTControlCheck->setChecked(false);
    setNameText(QString());
    PTControlList->setEditedRow(-1);
    editorHoldsNothing();
}

QList<QWidget *> PTControlPanel::editorControls() const
{
    QList<QWidget *> controls{PTControlName, PTControlCheck};
    for (int index = DexField; index <= NotesField; ++index)
        controls.append(PTControlEdit[index]);
    return controls;
}

QString PTControlPanel::captionOf(const QWidget *control) const
{
    if (control == PTControlName)
        return QStringLiteral("Name");
    if (control == PTControlEdit[NotesField])
        return QStringLiteral("Notes");
    for (int index = DexField; index <= RecField; ++index)
        if (control == PTControlEdit[index])
            return PTControlStatic[index - 1]->text();
    return ControlPanelWindow::captionOf(control);
}

void PTControlPanel::PTControlList_Change()
{
    if (PTControlList->selectedRow() < 0)
        PTControlList->setEditedRow(-1);
}

} // namespace brevicor
