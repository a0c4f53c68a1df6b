#pragma once

#include "panels/PanelListRow.h"

#include <QList>

namespace brevicor::bench {

// A control-panel character list of `count` rows as users build them: a
// group title every 25 rows, characters with notes, DEX 8..30 (many ties)
// and SPD 2..8.
QList<PanelListRow> roster(int count);

} // namespace brevicor::bench
