#include "panels/DiceListFile.h"

#include "core/FileKindTable.h"

namespace brevicor {

DiceListFile::DiceListFile() : ControlListFile(ValueColumns, QStringLiteral("Dice Roller"), FileKindDiceRollerControl)
{
}

bool DiceListFile::saveQuickRoll(const QString &path, const QList<PanelListRow> &rows, TextFile::Encoding readIn)
{
    return DiceListFile().save(path, rows, readIn);
}

} // namespace brevicor
