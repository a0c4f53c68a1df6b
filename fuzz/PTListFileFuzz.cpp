// The Phase Tracker list file, then its rows loaded into the tracker.
#include "ListFileFuzz.h"

#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    const auto rows = fuzz::checkListRoundTrip(PTListFile(), fuzz::textOf(data, size));
    if (rows)
        PTLoadList::transfer(fuzz::freshEngine(), *rows, PTLoadList::Mode::Overwrite);
    return 0;
}
