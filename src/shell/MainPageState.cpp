// What the menu enabling, the menu commands and the quit sequence read from
// (and change in) the five pages. Everything they know of the page controls
// passes through here. The Phase Tracker's rows belong to the engine, which
// the character list mirrors; its selection is the list's.

#include "shell/Main.h"

#include "core/GlobalState.h"
#include "phase/Phases.h"
#include "shell/ListBox.h"
#include "shell/SelectAllField.h"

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

QStringList firstColumn(const ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.append(list->cell(row, 0));
    return rows;
}

} // namespace

// Game Manager: GMDisplay and GMFileList.

QString Main::gmText() const
{
    return GMDisplay->text();
}

int Main::gmRowCount() const
{
    return GMFileList->rowCount();
}

int Main::gmSelectedRow() const
{
    return GMFileList->selectedRow();
}

QString Main::gmCell(int row, int column) const
{
    return GMFileList->cell(row, column);
}

void Main::clearGMSelection()
{
    GMFileList->setSelectedRow(-1);
    menuStateChanged();
}

// Name Maker: NameMakerMyList (row 0 is its title row).

QStringList Main::myListRows() const
{
    return firstColumn(NameMakerMyList);
}

void Main::emptyMyList()
{
    while (NameMakerMyList->rowCount() > 1)
        NameMakerMyList->removeRow(1);
    menuStateChanged();
}

// Phase Tracker: PTList mirrors the engine's rows.

int Main::ptRowCount() const
{
    const QList<TrackerRow> *rows = trackerRows();
    return rows ? int(rows->size()) : 0;
}

int Main::ptSelectedRow() const
{
    const int row = PTList->selectedRow();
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
    PTList->removeRow(row);
    PTList->setSelectedRow(-1);
    menuStateChanged();
}

// Dice Roller: DiceRollOutput, QuickRollList, DiceStatic / DiceEdit.

QStringList Main::diceOutputRows() const
{
    return firstColumn(DiceRollOutput);
}

int Main::quickRollSelectedRow() const
{
    return QuickRollList->selectedRow();
}

QString Main::quickRollName(int row) const
{
    return QuickRollList->cell(row, 0);
}

void Main::removeQuickRollRow(int row)
{
    if (row < 0 || row >= QuickRollList->rowCount())
        return;
    QuickRollList->removeRow(row);
    QuickRollList->setSelectedRow(-1);
    menuStateChanged();
}

bool Main::diceNumberFieldOpen(int index) const
{
    return validDiceIndex(index) && DiceEdit[index] && !DiceEdit[index]->isHidden();
}

QString Main::diceNumberEditText(int index) const
{
    return validDiceIndex(index) && DiceEdit[index] ? DiceEdit[index]->text() : QString();
}

QString Main::diceNumberCaption(int index) const
{
    return validDiceIndex(index) && DiceStatic[index] ? DiceStatic[index]->text() : QString();
}

void Main::closeDiceNumberField(int index, const QString &caption)
{
    if (!validDiceIndex(index) || !DiceEdit[index] || !DiceStatic[index])
        return;
    DiceEdit[index]->hide();
    DiceStatic[index]->setText(caption);
    DiceStatic[index]->show();
}

// Inspiration: IdeaOutput.

QString Main::ideaText() const
{
    return IdeaOutput->text();
}

} // namespace brevicor
