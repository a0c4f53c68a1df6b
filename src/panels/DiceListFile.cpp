/*
 * Gives the Dice Roller list file its value column count, title and file kind.
 */
#include "panels/DiceListFile.h"

#include "core/FileKindTable.h"

namespace brevicor {

// ValueColumns counts only the preset's cells; the include column comes on top of them.
DiceListFile::DiceListFile() : ControlListFile(ValueColumns, QStringLiteral("Dice Roller"), FileKindDiceRollerControl)
{
}

} // namespace brevicor
