// The Dice Roller list file, then its rows made quick-roll presets.
#include "ListFileFuzz.h"

#include "panels/DiceListFile.h"
#include "panels/DiceLoadList.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::fuzzListFile(DiceListFile(), data, size, [](const QList<PanelListRow> &rows) { DiceLoadList::build(rows); });
    return 0;
}
