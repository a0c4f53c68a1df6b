// What the menu enabling, the menu commands and the quit sequence read from
// (and change in) the five pages: each question goes to the page object that
// owns the controls, so the commands never touch a page's controls.

#include "shell/Main.h"

#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "phasepage/PhaseTrackerPage.h"

namespace brevicor {

// Game Manager.
QString Main::gmText() const
{
    return gameManagerPage()->text();
}
int Main::gmRowCount() const
{
    return gameManagerPage()->rowCount();
}
int Main::gmSelectedRow() const
{
    return gameManagerPage()->selectedRow();
}
QString Main::gmCell(int row, int column) const
{
    return gameManagerPage()->cell(row, column);
}

// Name Maker.
QStringList Main::myListRows() const
{
    return nameMakerPage()->myListRows();
}
void Main::emptyMyList()
{
    nameMakerPage()->emptyMyList();
}

// Phase Tracker.
int Main::ptRowCount() const
{
    return phaseTrackerPage()->rowCount();
}
int Main::ptSelectedRow() const
{
    return phaseTrackerPage()->selectedRow();
}
QString Main::ptName(int row) const
{
    return phaseTrackerPage()->name(row);
}
void Main::removePTRow(int row)
{
    phaseTrackerPage()->removeRow(row);
}

// Dice Roller.
QStringList Main::diceOutputRows() const
{
    return diceRollerPage()->outputRows();
}
int Main::quickRollSelectedRow() const
{
    return diceRollerPage()->quickRollSelectedRow();
}
QString Main::quickRollName(int row) const
{
    return diceRollerPage()->quickRollName(row);
}
void Main::removeQuickRollRow(int row)
{
    diceRollerPage()->removeQuickRollRow(row);
}
bool Main::diceNumberFieldOpen(int index) const
{
    return diceRollerPage()->numberFieldOpen(index);
}
QString Main::diceNumberEditText(int index) const
{
    return diceRollerPage()->numberEditText(index);
}
QString Main::diceNumberCaption(int index) const
{
    return diceRollerPage()->numberCaption(index);
}
void Main::closeDiceNumberField(int index, const QString &caption)
{
    diceRollerPage()->closeNumberField(index, caption);
}
void Main::commitDiceNumberFields()
{
    diceRollerPage()->commitNumberFields();
}

void Main::commitPageEditing()
{
    if (pageBuilt(PagePhaseTracker))
        phaseTrackerPage()->commitEditing();
    if (pageBuilt(PageDiceRoller))
        commitDiceNumberFields();
}

// Inspiration.
QString Main::ideaText() const
{
    return inspirationPage()->ideaText();
}

} // namespace brevicor
