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
    return m_phaseTrackerPage->SavePTCombat();
}
void Main::NextPhase()
{
    m_phaseTrackerPage->NextPhase();
}
void Main::LoadPTCombat()
{
    m_phaseTrackerPage->LoadPTCombat();
}
void Main::ResetAllCharacters()
{
    m_phaseTrackerPage->ResetAllCharacters();
}
void Main::resetSelectedCharacter()
{
    m_phaseTrackerPage->resetSelectedCharacter();
}

// Dice Roller page and Mini Dice window.
void Main::RegularRoll()
{
    m_diceRollerPage->RegularRoll();
}
void Main::QuickRoll()
{
    m_diceRollerPage->QuickRoll();
}
void Main::setHitLocationControlsEnabled(bool enabled)
{
    m_diceRollerPage->setHitLocationControlsEnabled(enabled);
}
void Main::toggleMiniDiceWindow()
{
    m_diceRollerPage->toggleMiniDiceWindow();
}
void Main::MiniDiceResize()
{
    m_diceRollerPage->MiniDiceResize();
}

// Name Maker, Inspiration and Game Manager pages.
void Main::LoadNames()
{
    m_nameMakerPage->LoadNames();
}
void Main::MakeNames()
{
    m_nameMakerPage->MakeNames();
}
void Main::LoadInspiration()
{
    m_inspirationPage->LoadInspiration();
}
void Main::InspireMe()
{
    m_inspirationPage->InspireMe();
}
void Main::LoadGMFiles()
{
    m_gameManagerPage->LoadGMFiles();
}
void Main::expandGMFolderRow(int row)
{
    m_gameManagerPage->expandGMFolderRow(row);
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
void Main::showPTControlPanel()
{
    PTControlPanel::showWindow(PTHolder, PTControlFilePath);
}

void Main::showDiceControlPanel()
{
    DiceControlPanel::showWindow(DiceHolder, DiceControlFilePath);
}

// Side windows.

// The importer, created when none is open.
void Main::showImportWindow()
{
    ImportWindow::showWindow();
}

} // namespace brevicor
