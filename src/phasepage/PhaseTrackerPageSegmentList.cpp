// The segment list: who acts in the current segment, painted by display
// state, and the clicks that select, mark and open a character.

#include "phasepage/PhaseTrackerPage.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/SegmentListRow.h"
#include "phasepage/PhaseTrackerPageControls.h"

namespace brevicor {

namespace {

SegmentListRow shownRow(const ListBox *list, int row)
{
    return {list->cell(row, 0), list->cell(row, 1), list->cellTag(row, 0).toString()};
}

} // namespace

void PhaseTrackerPage::segmentListChanged()
{
    const Phases *pt = engine();
    ListBox *list = m_controls.PTPhases;
    list->removeAllRows();
    if (!pt)
        return;
    for (const SegmentListRow &row : pt->SegmentList) {
        const int added = list->addRow(QStringList{row.text, row.status});
        if (!row.tag.isEmpty())
            list->setCellTag(added, 0, row.tag);
    }
    showTextColumn(list, pt->SegmentListWidths);
}

void PhaseTrackerPage::showTextColumn(ListBox *list, const QString &widths)
{
    // The engine sizes the text column for its longest entry, which may be
    // wider than the list shows: the column is held to what is shown, and a
    // text longer than that loses its middle (the list elides there).
    list->setColumnWidths(widths);
    if (list->columnWidth(0) > list->viewport()->width())
        list->setColumnWidths(QStringLiteral("100%"));
}

bool PhaseTrackerPage::PTPhases_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    const SegmentListRow shown = shownRow(m_controls.PTPhases, row);
    const GlobalState &g = globalModule();
    const DisplayState state = shown.displayState();
    paint.background = g.prefColors[state];
    paint.textColor = g.prefTextColor[state];
    return false;
}

bool PhaseTrackerPage::PTPhases_CellTextPaint(int row, int column, ListBox::CellPaint &paint)
{
    const SegmentListRow shown = shownRow(m_controls.PTPhases, row);
    paint.bold = shown.isBold();
    if (shown.kind() == SegmentListRow::Kind::DexGroup)
        paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    // The status word only chooses the colours; the narrow column shows
    // them without a clipped word in it.
    return column != 0;
}

bool PhaseTrackerPage::PTPhases_CellClick(const ListBox::Click &click)
{
    // The segment list never selects a row of its own.
    const SegmentListRow clicked = shownRow(m_controls.PTPhases, click.row);
    Phases *pt = engine();
    if (click.row < 0 || !pt || clicked.kind() != SegmentListRow::Kind::Entry)
        return true;

    // The last of the characters of that name; a name no longer in the list
    // (the list changed since the segment list was filled) leaves everything
    // as it was.
    int chosen = -1;
    for (int row = 0; row < pt->Rows.size(); ++row)
        if (pt->Rows.at(row).isCharacterRow() && pt->Rows.at(row).name().compare(clicked.tag, Qt::CaseInsensitive) == 0)
            chosen = row;
    if (chosen < 0)
        return true;
    m_controls.PTList->setSelectedRow(chosen);
    PTListIndex = chosen;

    if (click.contextual) {
        // A character listed without a note has moved; one with a note loses
        // its events.
        if (clicked.text.contains(QLatin1String(" -- ")))
            pt->clearPhaseEvents(chosen);
        else
            pt->markMoved(chosen);
        return true;
    }
    if (PTDoubleClick == click.row) {
        PTDoubleClick = -1;
        pt->CharacterActions(name(chosen), chosen);
    } else {
        PTDoubleClick = click.row;
    }
    return true;
}

} // namespace brevicor
