/*
 * Builds the Phase Tracker list file from ControlListFile with eight value columns.
 */
#include "panels/PTListFile.h"

#include "core/FileKindTable.h"

namespace brevicor {

PTListFile::PTListFile() : ControlListFile(ValueColumns, QStringLiteral("Phase Tracker"), FileKindPhaseTrackerControl)
{
}

} // namespace brevicor
