#include "panels/DiceListFile.h"

namespace brevicor {

DiceListFile::DiceListFile() : ControlListFile(ValueColumns, QStringLiteral("Dice Roller")) {}

bool DiceListFile::saveQuickRoll(const QString &path, const QList<PanelListRow> &rows)
{
    return DiceListFile().save(path, rows);
}

} // namespace brevicor
