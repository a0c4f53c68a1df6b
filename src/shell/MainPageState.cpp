// What the menu enabling, the menu commands and the quit sequence read from
// (and change in) the five pages. Everything they know of the page controls
// passes through here, so this file is the one place that ties them to the
// controls. Until the page controls are built the values come from
// Main::pageStandIn; the Phase Tracker's rows already come from the engine,
// which owns them and which the character list mirrors.

#include "shell/Main.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"

namespace brevicor {

namespace {

bool validDiceIndex(int index)
{
    return index >= 0 && index < 5;
}

const QList<TrackerRow> *trackerRows()
{
    const auto &engine = globalModule().PT;
    return engine ? &engine->Rows : nullptr;
}

} // namespace

// Game Manager: GMDisplay and GMFileList.

QString Main::gmText() const
{
    return pageStandIn.gmText;
}

int Main::gmRowCount() const
{
    return int(pageStandIn.gmRows.size());
}

int Main::gmSelectedRow() const
{
    const int row = pageStandIn.gmSelected;
    return row >= 0 && row < gmRowCount() ? row : -1;
}

QString Main::gmCell(int row, int column) const
{
    if (row < 0 || row >= gmRowCount())
        return {};
    return pageStandIn.gmRows.at(row).value(column);
}

void Main::clearGMSelection()
{
    pageStandIn.gmSelected = -1;
    menuStateChanged();
}

// Name Maker: NameMakerMyList.

QStringList Main::myListRows() const
{
    return pageStandIn.myList;
}

void Main::emptyMyList()
{
    while (pageStandIn.myList.size() > 1)
        pageStandIn.myList.removeAt(1);
    menuStateChanged();
}

// Phase Tracker: PTList.

int Main::ptRowCount() const
{
    const QList<TrackerRow> *rows = trackerRows();
    return rows ? int(rows->size()) : 0;
}

int Main::ptSelectedRow() const
{
    const int row = pageStandIn.ptSelected;
    return row >= 0 && row < ptRowCount() ? row : -1;
}

QString Main::ptName(int row) const
{
    const QList<TrackerRow> *rows = trackerRows();
    if (!rows || row < 0 || row >= rows->size())
        return {};
    return rows->at(row).name();
}

void Main::removePTRow(int row)
{
    if (row < 0 || row >= ptRowCount())
        return;
    globalModule().PT->removeRow(row);
    pageStandIn.ptSelected = -1;
    menuStateChanged();
}

// Dice Roller: DiceRollOutput, QuickRollList, DiceStatic / DiceEdit.

QStringList Main::diceOutputRows() const
{
    return pageStandIn.diceOutput;
}

int Main::quickRollSelectedRow() const
{
    const int row = pageStandIn.quickRollSelected;
    return row >= 0 && row < pageStandIn.quickRollNames.size() ? row : -1;
}

QString Main::quickRollName(int row) const
{
    return pageStandIn.quickRollNames.value(row);
}

void Main::removeQuickRollRow(int row)
{
    if (row < 0 || row >= pageStandIn.quickRollNames.size())
        return;
    pageStandIn.quickRollNames.removeAt(row);
    pageStandIn.quickRollSelected = -1;
    menuStateChanged();
}

bool Main::diceNumberFieldOpen(int index) const
{
    return validDiceIndex(index) && pageStandIn.diceFieldOpen[index];
}

QString Main::diceNumberEditText(int index) const
{
    return validDiceIndex(index) ? pageStandIn.diceEditText[index] : QString();
}

QString Main::diceNumberCaption(int index) const
{
    return validDiceIndex(index) ? pageStandIn.diceCaption[index] : QString();
}

void Main::closeDiceNumberField(int index, const QString &caption)
{
    if (!validDiceIndex(index))
        return;
    pageStandIn.diceFieldOpen[index] = false;
    pageStandIn.diceCaption[index] = caption;
}

// Inspiration: IdeaOutput.

QString Main::ideaText() const
{
    return pageStandIn.ideaText;
}

} // namespace brevicor
