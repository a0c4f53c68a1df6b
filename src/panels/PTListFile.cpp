#include "panels/PTListFile.h"

#include "core/FileKindTable.h"

namespace brevicor {

PTListFile::PTListFile() : ControlListFile(ValueColumns, QStringLiteral("Phase Tracker"), FileKindPhaseTrackerControl)
{
}

bool PTListFile::savePTList(const QString &path, const QList<PanelListRow> &rows, TextFile::Encoding readIn)
{
    return PTListFile().save(path, rows, readIn);
}

} // namespace brevicor
