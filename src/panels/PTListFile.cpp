#include "panels/PTListFile.h"

namespace brevicor {

PTListFile::PTListFile() : ControlListFile(ValueColumns, QStringLiteral("Phase Tracker")) {}

bool PTListFile::savePTList(const QString &path, const QList<PanelListRow> &rows, TextFile::Encoding readIn)
{
    return PTListFile().save(path, rows, readIn);
}

} // namespace brevicor
