// The character list, a mirror of the engine's tracker rows, and the detail
// fields that show the selected character.

#include "phasepage/PhaseTrackerPage.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phasepage/PhaseTrackerPageControls.h"
#include "widgets/SelectAllField.h"

#include <QScrollBar>

namespace brevicor {

// The mirror ----------------------------------------------------------------

void PhaseTrackerPage::mirrorAllRows()
{
    const Phases *pt = engine();
    ListBox *list = m_controls.PTList;
    const int rows = pt ? int(pt->Rows.size()) : 0;
    // Cell by cell rather than anew, so a selection whose row stays keeps
    // its place.
    while (list->rowCount() > rows)
        list->removeRow(list->rowCount() - 1);
    for (int row = 0; row < rows; ++row) {
        const QStringList cells = pt->Rows.at(row).cells();
        if (row >= list->rowCount()) {
            list->addRow(cells);
            continue;
        }
        for (int cell = 0; cell < cells.size(); ++cell)
            if (list->cell(row, cell) != cells.at(cell))
                list->setCell(row, cell, cells.at(cell));
    }
}

void PhaseTrackerPage::mirrorCells(int row, const QList<int> &cells)
{
    const TrackerRow *tracker = trackerRow(row);
    if (!tracker || row >= m_controls.PTList->rowCount()) {
        mirrorAllRows();
        return;
    }
    for (int cell : cells)
        m_controls.PTList->setCell(row, cell, tracker->cell(cell));
}

void PhaseTrackerPage::showEngineRows()
{
    // The rows came through rowsChanged already; what is left is the
    // selection, which belonged to the rows that went: a row of the same
    // number is another character now.
    mirrorAllRows();
    dropSelection();
    m_context.refreshMenus();
}

void PhaseTrackerPage::showEngineState()
{
    const Phases *pt = engine();
    if (!pt)
        return;
    mirrorAllRows();
    captionsChanged();
    // A fresh engine has no list yet and no widths for one: the page keeps
    // the columns it was built with.
    if (!pt->SegmentList.isEmpty())
        segmentListChanged();
}

// Painting and clicks -----------------------------------------------------------

bool PhaseTrackerPage::PTList_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    const TrackerRow *tracker = trackerRow(row);
    if (!tracker || !tracker->isHeaderRow())
        return false;
    // Group titles only; a character's state shows in the segment list.
    const GlobalState &g = globalModule();
    paint.background = g.prefColors[DisplayHeader];
    paint.textColor = g.prefTextColor[DisplayHeader];
    return false;
}

bool PhaseTrackerPage::PTList_CellTextPaint(int row, int, ListBox::CellPaint &paint)
{
    const TrackerRow *tracker = trackerRow(row);
    if (!tracker || !tracker->isHeaderRow())
        return false;
    paint.bold = true;
    paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    return false;
}

bool PhaseTrackerPage::PTList_CellClick(const ListBox::Click &click)
{
    const int row = click.row;
    if (row < 0)
        return false;
    const qint64 now = globalModule().ticks.now();
    if (row != m_controls.PTList->selectedRow()) {
        // The list selects it; this may be the first click of a double click.
        firsttick = now;
        return false;
    }
    Phases *pt = engine();
    if (click.contextual) {
        pt->CharacterActions(name(row), row);
        return false;
    }
    if (firsttick != 0 && now - firsttick < globalModule().prefDoubleClickSpeed) {
        firsttick = 0;
        pt->TimedNotes(name(row), row);
    } else {
        firsttick = now;
    }
    return false;
}

// The selection ---------------------------------------------------------------

void PhaseTrackerPage::PTList_Change()
{
    const int row = m_controls.PTList->selectedRow();
    // A selection counts as a change to the combat, as a step does. The OCV
    // and DCV that showing a character fills in from DEX are no change of
    // their own (the engine does not report them).
    combatChanged();
    if (row < 0) {
        showNoCharacter();
        return;
    }
    PTListIndex = row;
    showCharacter(row);
}

void PhaseTrackerPage::dropSelection()
{
    PTDoubleClick = -1;
    m_controls.PTList->setSelectedRow(-1);
    // Also when nothing was selected.
    showNoCharacter();
}

void PhaseTrackerPage::showNoCharacter()
{
    PhaseTrackerPageControls &c = m_controls;
    for (int i : PhaseTrackerPageControls::StatIndexes) {
        c.PTHeader[i]->setEnabled(false);
        c.PTStaticField[i]->setEnabled(false);
        c.PTStaticField[i]->setText(QStringLiteral("---"));
    }
    c.PTHeader[7]->setEnabled(false);
    c.PTNotesField->setText(QString());
}

void PhaseTrackerPage::showCharacter(int row)
{
    PhaseTrackerPageControls &c = m_controls;
    for (int i : PhaseTrackerPageControls::StatIndexes) {
        c.PTHeader[i]->setEnabled(true);
        c.PTStaticField[i]->setEnabled(true);
    }
    c.PTHeader[7]->setEnabled(true);

    // A character shown for the first time gets its OCV and DCV from DEX.
    engine()->fillCombatValues(row);
    showStatCaptions(row);
    showNotes(row);
}

void PhaseTrackerPage::showDetails(int row)
{
    showStatCaptions(row);
    // Not while the user types in it: what is typed is committed when the
    // field loses the focus. Nor when the notes stay as they were, so the
    // place in them is kept.
    const TrackerRow *tracker = trackerRow(row);
    SelectAllField *notes = m_controls.PTNotesField;
    if (tracker && !notes->hasFocus() && notes->text() != tracker->currentNotes())
        showNotes(row);
}

void PhaseTrackerPage::showStatCaptions(int row)
{
    const TrackerRow *tracker = trackerRow(row);
    if (!tracker)
        return;
    // A caption whose field is open keeps the text the field opened with;
    // the commit writes what is typed and then shows what was stored.
    for (int i : PhaseTrackerPageControls::StatIndexes)
        if (!m_statOpen[i])
            m_controls.PTStaticField[i]->setText(tracker->currentText(TrackerRow::cellOfCaption(i)));
}

void PhaseTrackerPage::showNotes(int row)
{
    const TrackerRow *tracker = trackerRow(row);
    SelectAllField *notes = m_controls.PTNotesField;
    notes->setText(tracker ? tracker->currentNotes() : QString());
    notes->moveCursor(QTextCursor::End);
    notes->verticalScrollBar()->setValue(0);
}

void PhaseTrackerPage::repaintDisplayColours()
{
    m_controls.PTPhases->refresh();
    m_controls.PTList->refresh();
}

} // namespace brevicor
