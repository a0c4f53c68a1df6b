// The named entry points the menus and other windows call: each hands over to
// the page or side window that owns the behaviour.

#include "shell/Main.h"

#include "dice/DiceRollerPage.h"
#include "generators/GameManagerPage.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "importer/ImportWindow.h"
#include "panels/DiceControlPanel.h"
#include "panels/PTControlPanel.h"
#include "phasepage/PhaseTrackerPage.h"

namespace brevicor {

// Phase Tracker page.
QString Main::SavePTCombat()
{
    return phaseTrackerPage()->SavePTCombat();
}
void Main::NextPhase()
{
    phaseTrackerPage()->NextPhase();
}
void Main::LoadPTCombat()
{
    phaseTrackerPage()->LoadPTCombat();
}
void Main::ResetAllCharacters()
{
    phaseTrackerPage()->ResetAllCharacters();
}
void Main::resetSelectedCharacter()
{
    phaseTrackerPage()->resetSelectedCharacter();
}

// Dice Roller page and Mini Dice window.
void Main::RegularRoll()
{
    diceRollerPage()->RegularRoll();
}
void Main::QuickRoll()
{
    diceRollerPage()->QuickRoll();
}
void Main::toggleMiniDiceWindow()
{
    diceRollerPage()->toggleMiniDiceWindow();
}
void Main::MiniDiceResize()
{
    // Only the Dice Roller page opens the Mini Dice window.
    if (m_diceRollerPage)
        m_diceRollerPage->MiniDiceResize();
}

// Name Maker, Inspiration and Game Manager pages.
void Main::LoadNames()
{
    // A page not built yet reads its lists when it is built.
    if (m_nameMakerPage && m_pagesLoadable)
        applyToPage(PageNameMaker);
}
void Main::MakeNames()
{
    nameMakerPage()->MakeNames();
}
void Main::LoadInspiration()
{
    if (m_inspirationPage && m_pagesLoadable)
        applyToPage(PageInspiration);
}
void Main::InspireMe()
{
    inspirationPage()->InspireMe();
}
void Main::LoadGMFiles()
{
    if (m_gameManagerPage && m_pagesLoadable)
        applyToPage(PageGameManager);
}
void Main::expandGMFolderRow(int row)
{
    gameManagerPage()->expandGMFolderRow(row);
}

// Control panels.

// Asks for a Phase Tracker control-panel file and shows the panel with it.
void Main::OpenPTControl()
{
    PTControlPanel::OpenPTControl(*this);
}

void Main::OpenDiceControl()
{
    DiceControlPanel::OpenDiceControl(*this);
}

// Shows the Phase Tracker control panel on PTHolder and PTControlFilePath.
void Main::showPTControlPanel(bool created)
{
    PTControlPanel::showWindow(PTHolder, PTControlFilePath, PTControlEncoding, created);
}

void Main::showDiceControlPanel(bool created)
{
    DiceControlPanel::showWindow(DiceHolder, DiceControlFilePath, DiceControlEncoding, created);
}

// Side windows.

// The importer, created when none is open.
void Main::showImportWindow()
{
    ImportWindow::showWindow();
}

} // namespace brevicor
