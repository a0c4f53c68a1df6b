// The Dice Roller control panel's preset list: a click loads a row into the
// editor (asking first about an unsaved entry), and the arrows move the
// edited row.

#include "panels/DiceControlPanel.h"

#include "panels/ControlPanelQuestions.h"
#include "panels/DiceControlField.h"
#include "panels/DiceListFile.h"
#include "panels/PanelList.h"
#include "widgets/EditField.h"
#include "widgets/SelectAllField.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace brevicor {

bool DiceControlPanel::DiceControlList_CellClick(const ListBox::Click &click)
{
    if (click.row < 0) {
        // Below the last row: nothing to edit, as in the Phase Tracker
        // panel, after offering an unsaved entry for saving.
        if (entryUnsaved() && !offerEntry(ControlPanelQuestions::SwitchQuestion))
            return true;
        clearEditor();
        return false;
    }
    int row = click.row;
    // The include box toggles first; it reaches the file with the next
    // save, delete or move.
    if (click.column == 0)
        DiceControlList->setCellCheck(row, 0, !DiceControlList->cellCheck(row, 0));

    // The edited row's own click too: it would load the row over the entry.
    if (entryUnsaved()) {
        const PanelList::HeldRow clicked(*DiceControlList, row);
        // An entry that cannot be stored or written stays in the editor,
        // on its own row, to be mended; Cancel keeps the list's selection,
        // as the click was consumed.
        if (!offerEntry(ControlPanelQuestions::SwitchQuestion))
            return true;
        // The save may have put a new row above the clicked one, or taken
        // the file's rows again; when the clicked preset is gone, the saved
        // one stays shown.
        row = clicked.row();
        if (row < 0)
            return true;
    }

    QuickRollSelectHolder = row;
    loadEntry(row, true);
    DiceControlList->setEditedRow(row);
    DiceControlList->setSelectedRow(row);
    return true;
}

void DiceControlPanel::loadEntry(int row, bool focusName)
{
    editorLoads(row);
    ComingFromList = true;
    markClean();
    DiceControlButton[SaveButton]->setEnabled(true);
    DiceControlButton[DeleteButton]->setEnabled(true);
    loadEditor(row);
    if (focusName) {
        DiceControlName->setFocus(Qt::OtherFocusReason);
        DiceControlName->selectAll();
    }
    ComingFromList = false;
    editorHolds(row);
}

void DiceControlPanel::showEntry(int row)
{
    loadEntry(row, false);
}

void DiceControlPanel::clearEntry()
{
    clearEditor();
}

QList<QWidget *> DiceControlPanel::editorControls() const
{
    QList<QWidget *> controls{DiceControlName};
    for (int index = DiceControlField::First; index <= DiceControlField::Last; ++index)
        controls.append(DiceControlEdit[index]);
    for (QCheckBox *box : DiceControlCheck)
        controls.append(box);
    for (const auto &choice : {DiceEachRadio, DiceHeadRadio, QuickRollRadio})
        for (QRadioButton *radio : choice)
            controls.append(radio);
    return controls;
}

QString DiceControlPanel::captionOf(const QWidget *control) const
{
    if (control == DiceControlName)
        return QStringLiteral("Name");
    // The caption over the quick-roll value names the kind chosen now.
    if (control == DiceControlEdit[DiceControlField::QuickRollValue])
        return DiceControlStatic[6]->text();
    if (control == DiceControlEdit[DiceControlField::StunMultiplier])
        return DiceControlStatic[4]->text();
    for (const int index : {DiceControlField::Dice, DiceControlField::Rolls, DiceControlField::PlusMinus})
        if (control == DiceControlEdit[index])
            return DiceControlStatic[index]->text();
    return ControlPanelWindow::captionOf(control);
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
    // An order that never reached the file keeps the panel asking before
    // it closes.
    if (!saveQuickRoll())
        markUnsaved();
}

} // namespace brevicor
