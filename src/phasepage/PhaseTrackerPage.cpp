#include "phasepage/PhaseTrackerPage.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "shell/PhaseTrackerPageControls.h"

namespace brevicor {

PhaseTrackerPage::PhaseTrackerPage(PhaseTrackerPageControls &controls, PageContext context, QObject *parent)
    : QObject(parent), m_controls(controls), m_context(std::move(context))
{
}

// Entry points ---------------------------------------------------------------

QString PhaseTrackerPage::SavePTCombat()
{
    return {};
}

bool PhaseTrackerPage::canSaveCombat() const
{
    return false;
}

void PhaseTrackerPage::NextPhase() {}

void PhaseTrackerPage::LoadPTCombat() {}

void PhaseTrackerPage::ResetAllCharacters() {}

void PhaseTrackerPage::resetSelectedCharacter() {}

// The rows belong to the engine; the character list mirrors them and holds
// the selection.

int PhaseTrackerPage::rowCount() const
{
    const auto &engine = globalModule().PT;
    return engine ? int(engine->Rows.size()) : 0;
}

int PhaseTrackerPage::selectedRow() const
{
    const int row = m_controls.PTList->selectedRow();
    return row >= 0 && row < rowCount() ? row : -1;
}

QString PhaseTrackerPage::name(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return globalModule().PT->Rows.at(row).name();
}

void PhaseTrackerPage::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    globalModule().PT->removeRow(row);
    m_controls.PTList->removeRow(row);
    m_controls.PTList->setSelectedRow(-1);
    m_context.refreshMenus();
}

void PhaseTrackerPage::showEngineRows()
{
    ListBox *list = m_controls.PTList;
    list->removeAllRows();
    if (const auto &engine = globalModule().PT)
        for (const TrackerRow &row : engine->Rows) {
            const int added = list->addRow(row.cells());
            if (row.isHeaderRow()) {
                list->setCellBold(added, TrackerRow::Name, true);
                list->setCellAlignment(added, TrackerRow::Name, Qt::AlignHCenter);
            }
        }
    list->setSelectedRow(-1);
    m_context.refreshMenus();
}

// Control handlers -----------------------------------------------------------

bool PhaseTrackerPage::PTPhases_CellClick(const ListBox::Click &)
{
    return false;
}

bool PhaseTrackerPage::PTPhases_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool PhaseTrackerPage::PTPhases_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool PhaseTrackerPage::PTList_CellTextPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool PhaseTrackerPage::PTList_CellBackgroundPaint(int, int, ListBox::CellPaint &)
{
    return false;
}

bool PhaseTrackerPage::PTList_CellClick(const ListBox::Click &)
{
    return false;
}

void PhaseTrackerPage::PTList_Change() {}

void PhaseTrackerPage::PTNotesField_LostFocus() {}

bool PhaseTrackerPage::PTNotesField_KeyDown(QKeyEvent *)
{
    return false;
}

void PhaseTrackerPage::PTEditField_GotFocus(int) {}

void PhaseTrackerPage::PTEditField_LostFocus(int) {}

bool PhaseTrackerPage::PTEditField_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool PhaseTrackerPage::PTStaticField_MouseDown(int)
{
    return true;
}

void PhaseTrackerPage::PTStaticField_MouseUp(int) {}

void PhaseTrackerPage::PTPhaseEdit_GotFocus(int) {}

void PhaseTrackerPage::PTPhaseEdit_LostFocus(int) {}

bool PhaseTrackerPage::PTPhaseEdit_KeyDown(int, QKeyEvent *)
{
    return false;
}

bool PhaseTrackerPage::PTPhaseStatic_MouseDown(int)
{
    return true;
}

void PhaseTrackerPage::PTPhaseStatic_MouseUp(int) {}

void PhaseTrackerPage::PTPhaseStatic_MouseEnter(int) {}

void PhaseTrackerPage::PTPhaseStatic_MouseExit(int) {}

bool PhaseTrackerPage::PhaseTrackerLast_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PhaseTrackerLast_MouseUp() {}

void PhaseTrackerPage::PhaseTrackerLast_MouseEnter() {}

void PhaseTrackerPage::PhaseTrackerLast_MouseExit() {}

bool PhaseTrackerPage::PhaseTrackerNext_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PhaseTrackerNext_MouseUp() {}

void PhaseTrackerPage::PhaseTrackerNext_MouseEnter() {}

void PhaseTrackerPage::PhaseTrackerNext_MouseExit() {}

bool PhaseTrackerPage::PTMiddle_MouseDown()
{
    return true;
}

void PhaseTrackerPage::PTMiddle_MouseUp() {}

void PhaseTrackerPage::PTMiddle_MouseEnter() {}

void PhaseTrackerPage::PTMiddle_MouseExit() {}

} // namespace brevicor
