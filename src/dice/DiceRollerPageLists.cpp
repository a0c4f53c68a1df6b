// The Dice Roller page's two lists: the presets, which a click loads and a
// double click rolls, and the output, whose rows nobody selects and whose
// results show in colour.

#include "dice/DiceRollerPage.h"

#include "core/GlobalState.h"
#include "dice/DicePreset.h"
#include "dice/DiceResultColour.h"
#include "dice/DiceRollerPageControls.h"
#include "dice/QuickRollPresetRow.h"

namespace brevicor {

void DiceRollerPage::showRows(ListBox *list, const QList<DiceOutputRow> &rows)
{
    list->removeAllRows();
    for (const DiceOutputRow &row : rows) {
        const int added = list->addRow(row.text);
        if (row.bold)
            list->setCellBold(added, 0, true);
        if (row.centred)
            list->setCellAlignment(added, 0, Qt::AlignHCenter);
    }
    if (!rows.isEmpty())
        list->scrollToRow(0);
}

void DiceRollerPage::showPresets(const QList<QuickRollPresetRow> &rows)
{
    ListBox *list = m_controls.QuickRollList;
    list->removeAllRows();
    for (const QuickRollPresetRow &preset : rows) {
        const int added = list->addRow(preset.cells());
        if (preset.isHeaderRow()) {
            list->setCellBold(added, 0, true);
            list->setCellAlignment(added, 0, Qt::AlignHCenter);
        }
    }
    AddToMiniDice();
}

void DiceRollerPage::repaintDisplayColours()
{
    m_controls.QuickRollList->refresh();
}

void DiceRollerPage::paintPresetHeader(const ListBox *list, int row, ListBox::CellPaint &paint)
{
    if (!DicePreset::isHeaderRow(list->rowCells(row)))
        return;
    const GlobalState &g = globalModule();
    paint.background = g.prefColors[DisplayHeader];
    paint.textColor = g.prefTextColor[DisplayHeader];
    paint.bold = true;
    paint.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

void DiceRollerPage::selectPresetsOnly(ListBox *list)
{
    list->setRowSelectable([list](int row) { return DicePreset::isPreset(list->rowCells(row)); });
}

bool DiceRollerPage::QuickRollList_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    paintPresetHeader(m_controls.QuickRollList, row, paint);
    return false;
}

bool DiceRollerPage::QuickRollList_CellTextPaint(int, int, ListBox::CellPaint &)
{
    // The header row's text look comes with its background above.
    return false;
}

bool DiceRollerPage::QuickRollList_CellClick(const ListBox::Click &click)
{
    // Header and spacer rows never get here (the list refuses them); below
    // the last row nothing loads, and the selection stays.
    return !loadPreset(m_controls.QuickRollList->rowCells(click.row));
}

void DiceRollerPage::QuickRollList_Change()
{
    // The highlighted preset is the one the controls hold, however the
    // highlight moved (the keys as well as a click), so that a roll, a
    // quick roll and Remove all act on what the list shows.
    const ListBox *list = m_controls.QuickRollList;
    if (list->selectedRow() >= 0)
        loadPreset(list->rowCells(list->selectedRow()));
}

void DiceRollerPage::QuickRollList_DoubleClick()
{
    // Whatever the controls hold, normally the preset the clicks just
    // loaded; a preset of no dice rolls too.
    DiceRoller();
}

bool DiceRollerPage::DiceRollOutput_CellClick(const ListBox::Click &)
{
    return true;
}

bool DiceRollerPage::DiceRollOutput_CellBackgroundPaint(int row, int, ListBox::CellPaint &paint)
{
    if (const auto colour = DiceResultColour::forRow(m_controls.DiceRollOutput->cell(row, 0)))
        paint.background = *colour;
    return false;
}

} // namespace brevicor
