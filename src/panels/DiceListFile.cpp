#include "panels/DiceListFile.h"

namespace brevicor {

DiceListFile::DiceListFile() : ControlListFile(ValueColumns, QStringLiteral("Dice Roller")) {}

bool DiceListFile::saveQuickRoll(const QString &path, const QList<PanelListRow> &rows, TextFile::Encoding readIn)
{
    return DiceListFile().save(path, rows, readIn);
}

} // namespace brevicor
