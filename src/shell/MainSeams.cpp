// Where the menu commands hand over to page behaviour that is built with the
// pages and side windows themselves. Each keeps its neutral result until its
// page fills it in: no record, no roll, no window.

#include "shell/Main.h"

namespace brevicor {

// Phase Tracker page.

// The combat record of the tracker as it stands, every line ended.
QString Main::SavePTCombat()
{
    return {};
}

// Ends the current segment and moves the clock by PhaseMovement.
void Main::NextPhase() {}

// Asks for a combat record and loads it.
void Main::LoadPTCombat() {}

// Asks, then puts every character back to its starting values.
void Main::ResetAllCharacters() {}

// Asks, then puts the selected character back to its starting values.
void Main::resetSelectedCharacter() {}

// Dice Roller page and Mini Dice window.

// A roll with the page's values (refuses zero dice).
void Main::RegularRoll() {}

// One 3d6 quick roll against the quick-roll value.
void Main::QuickRoll() {}

// The hit-location label and pop-up follow the Hit Location mark.
void Main::setHitLocationControlsEnabled(bool) {}

// Closes the Mini Dice window when it is in front, else shows it.
void Main::toggleMiniDiceWindow() {}

// Name Maker, Inspiration and Game Manager pages.

// Eight new names for the Name Maker tab in front.
void Main::MakeNames() {}

// A new idea on the idea sheet, after the page's own save prompt.
void Main::InspireMe() {}

// Opens a folder row of the Game Manager browser, listing its entries below it.
void Main::expandGMFolderRow(int) {}

// Control panels.

// Asks for a Phase Tracker control-panel file and shows the panel with it.
void Main::OpenPTControl() {}

// Asks for a Dice Roller control-panel file and shows the panel with it.
void Main::OpenDiceControl() {}

// Shows the Phase Tracker control panel on PTHolder and PTControlFilePath.
void Main::showPTControlPanel() {}

// Shows the Dice Roller control panel on DiceHolder and DiceControlFilePath.
void Main::showDiceControlPanel() {}

// Side windows.

// Shows the importer, creating it when none is open.
void Main::showImportWindow() {}

} // namespace brevicor
