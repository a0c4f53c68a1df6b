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

// The least of a name the list shows: its first word or its first ten
// letters, whichever is longer, so that two characters of one DEX can still
// be told apart.
qsizetype leastNameLength(const QString &name)
{
    constexpr qsizetype Letters = 10;
    qsizetype start = 0;
    while (start < name.size() && name.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < name.size() && !name.at(end).isSpace())
        ++end;
    return std::min(name.size(), std::max(end, start + Letters));
}

// A name shortened to its first `keep` characters, with the mark that says so.
QString shortened(const QString &name, qsizetype keep, const QString &state)
{
    return keep >= name.size() ? name + state : name.left(keep).trimmed() + Ellipsis + state;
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
        // The whole text over the whole row, also where the name had to
        // give way.
        for (int column = 0; column < list->columnCount(); ++column)
            list->setCellToolTip(added, column, row.text);
    }
    showTextColumn(pt->SegmentListWidths);
}

void PhaseTrackerPage::showTextColumn(const QString &widths)
{
    // The engine sizes the text column by a count of characters, which may
    // be wider than the list shows: the column is held to what is shown, and
    // a longer text gives up the end of its name first, down to the least of
    // the name. Only a state too wide beside that widens the column, and the
    // list then scrolls sideways.
    ListBox *list = m_controls.PTPhases;
    list->setColumnWidths(widths);
    if (list->columnWidth(0) > list->viewport()->width())
        list->setColumnWidths(QStringLiteral("100%"));
    int needed = 0;
    for (int row = 0; row < list->rowCount(); ++row) {
        const auto [name, state] = nameAndState(list->cell(row, 0));
        needed = std::max(needed, list->textWidth(row, 0, shortened(name, leastNameLength(name), state)));
    }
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
    const qsizetype least = leastNameLength(name);
    for (qsizetype keep = name.size() - 1; keep > least; --keep) {
        const QString shown = shortened(name, keep, state);
        if (list->textWidth(row, 0, shown) <= room)
            return shown;
    }
    return shortened(name, least, state);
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
