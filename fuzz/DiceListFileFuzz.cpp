// The Dice Roller list file, then its rows made quick-roll presets.
#include "ListFileFuzz.h"

#include "panels/DiceListFile.h"
#include "panels/DiceLoadList.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    const auto rows = fuzz::checkListRoundTrip(DiceListFile(), fuzz::textOf(data, size));
    if (rows)
        DiceLoadList::build(*rows);
    return 0;
}
