// The segment list: who acts in the current segment, painted by display
// state, and the clicks that select, mark and open a character.

#include "phasepage/PhaseTrackerPage.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "phase/SegmentListRow.h"
#include "phasepage/PhaseTrackerPageControls.h"

#include <algorithm>
#include <utility>

namespace brevicor {

namespace {

SegmentListRow shownRow(const ListBox *list, int row)
{
    return {list->cell(row, 0), list->cell(row, 1), list->cellTag(row, 0).toString()};
}

const QString NameEnd = QStringLiteral(" -- ");
const QChar Ellipsis(0x2026);

// A segment-list text as the name and what follows it (" -- " and the
// state); a plain name has nothing after it.
std::pair<QString, QString> nameAndState(const QString &text)
{
    const qsizetype end = text.indexOf(NameEnd);
    if (end < 0)
        return {text, QString()};
    return {text.left(end), text.mid(end)};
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
        // On the cell rather than at each paint, so that the widths measured
        // for it are those drawn.
        list->setCellBold(added, 0, row.isBold());
        // The whole text, also where the name had to give way.
        list->setCellToolTip(added, 0, row.text);
    }
    showTextColumn(pt->SegmentListWidths);
}

void PhaseTrackerPage::showTextColumn(const QString &widths)
{
    // The engine sizes the text column by a count of characters, which may
    // be wider than the list shows: the column is held to what is shown, and
    // a longer text gives up the end of its name first. Only a state too
    // wide beside the shortest name widens the column, and the list then
    // scrolls sideways.
    ListBox *list = m_controls.PTPhases;
    list->setColumnWidths(widths);
    if (list->columnWidth(0) > list->viewport()->width())
        list->setColumnWidths(QStringLiteral("100%"));
    int needed = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        needed = std::max(needed, list->textWidth(row, 0, Ellipsis + nameAndState(list->cell(row, 0)).second));
    if (needed > list->columnWidth(0))
        list->setColumnWidths(QString::number(needed));
}

QString PhaseTrackerPage::shownSegmentText(int row) const
{
    const ListBox *list = m_controls.PTPhases;
    const QString text = list->cell(row, 0);
    const int room = list->columnWidth(0);
    if (list->textWidth(row, 0, text) <= room)
        return text;
    const auto [name, state] = nameAndState(text);
    for (qsizetype keep = name.size() - 1; keep > 0; --keep) {
        const QString shortened = name.left(keep).trimmed() + Ellipsis + state;
        if (list->textWidth(row, 0, shortened) <= room)
            return shortened;
    }
    return Ellipsis + state;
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
    if (shown.kind() == SegmentListRow::Kind::DexGroup)
        paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    if (column == 0)
        paint.text = shownSegmentText(row);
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
