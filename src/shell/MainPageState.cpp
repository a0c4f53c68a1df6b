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
    return m_gameManagerPage->text();
}
int Main::gmRowCount() const
{
    return m_gameManagerPage->rowCount();
}
int Main::gmSelectedRow() const
{
    return m_gameManagerPage->selectedRow();
}
QString Main::gmCell(int row, int column) const
{
    return m_gameManagerPage->cell(row, column);
}
void Main::clearGMSelection()
{
    m_gameManagerPage->clearSelection();
}

// Name Maker.
QStringList Main::myListRows() const
{
    return m_nameMakerPage->myListRows();
}
void Main::emptyMyList()
{
    m_nameMakerPage->emptyMyList();
}

// Phase Tracker.
int Main::ptRowCount() const
{
    return m_phaseTrackerPage->rowCount();
}
int Main::ptSelectedRow() const
{
    return m_phaseTrackerPage->selectedRow();
}
QString Main::ptName(int row) const
{
    return m_phaseTrackerPage->name(row);
}
void Main::removePTRow(int row)
{
    m_phaseTrackerPage->removeRow(row);
}

// Dice Roller.
QStringList Main::diceOutputRows() const
{
    return m_diceRollerPage->outputRows();
}
int Main::quickRollSelectedRow() const
{
    return m_diceRollerPage->quickRollSelectedRow();
}
QString Main::quickRollName(int row) const
{
    return m_diceRollerPage->quickRollName(row);
}
void Main::removeQuickRollRow(int row)
{
    m_diceRollerPage->removeQuickRollRow(row);
}
bool Main::diceNumberFieldOpen(int index) const
{
    return m_diceRollerPage->numberFieldOpen(index);
}
QString Main::diceNumberEditText(int index) const
{
    return m_diceRollerPage->numberEditText(index);
}
QString Main::diceNumberCaption(int index) const
{
    return m_diceRollerPage->numberCaption(index);
}
void Main::closeDiceNumberField(int index, const QString &caption)
{
    m_diceRollerPage->closeNumberField(index, caption);
}
void Main::commitDiceNumberFields()
{
    m_diceRollerPage->commitNumberFields();
}

// Inspiration.
QString Main::ideaText() const
{
    return m_inspirationPage->ideaText();
}

} // namespace brevicor
