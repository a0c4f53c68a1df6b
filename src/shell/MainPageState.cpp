// What the menu enabling, the menu commands and the quit sequence read from
// (and change in) the five pages: each question goes to the page object that
// owns the controls, so the commands never touch a page's controls. A
// question about a page not built finds nothing there (no text, no rows, no
// selection) and does not build it; a change builds it.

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
    return m_gameManagerPage ? m_gameManagerPage->text() : QString();
}
int Main::gmRowCount() const
{
    return m_gameManagerPage ? m_gameManagerPage->rowCount() : 0;
}
int Main::gmSelectedRow() const
{
    return m_gameManagerPage ? m_gameManagerPage->selectedRow() : -1;
}
QString Main::gmCell(int row, int column) const
{
    return m_gameManagerPage ? m_gameManagerPage->cell(row, column) : QString();
}

// Name Maker.
QStringList Main::myListRows() const
{
    return m_nameMakerPage ? m_nameMakerPage->myListRows() : QStringList();
}
void Main::emptyMyList()
{
    nameMakerPage()->emptyMyList();
}

// Phase Tracker.
int Main::ptRowCount() const
{
    return m_phaseTrackerPage ? m_phaseTrackerPage->rowCount() : 0;
}
int Main::ptSelectedRow() const
{
    return m_phaseTrackerPage ? m_phaseTrackerPage->selectedRow() : -1;
}
QString Main::ptName(int row) const
{
    return m_phaseTrackerPage ? m_phaseTrackerPage->name(row) : QString();
}
void Main::removePTRow(int row)
{
    phaseTrackerPage()->removeRow(row);
}

// Dice Roller.
QStringList Main::diceOutputRows() const
{
    return m_diceRollerPage ? m_diceRollerPage->outputRows() : QStringList();
}
int Main::quickRollSelectedRow() const
{
    return m_diceRollerPage ? m_diceRollerPage->quickRollSelectedRow() : -1;
}
QString Main::quickRollName(int row) const
{
    return m_diceRollerPage ? m_diceRollerPage->quickRollName(row) : QString();
}
void Main::removeQuickRollRow(int row)
{
    diceRollerPage()->removeQuickRollRow(row);
}
bool Main::diceNumberFieldOpen(int index) const
{
    return m_diceRollerPage && m_diceRollerPage->numberFieldOpen(index);
}
QString Main::diceNumberEditText(int index) const
{
    return m_diceRollerPage ? m_diceRollerPage->numberEditText(index) : QString();
}
QString Main::diceNumberCaption(int index) const
{
    return m_diceRollerPage ? m_diceRollerPage->numberCaption(index) : QString();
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
    return m_inspirationPage ? m_inspirationPage->ideaText() : QString();
}

} // namespace brevicor
