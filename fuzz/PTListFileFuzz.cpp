// The Phase Tracker list file, then its rows loaded into the tracker.
#include "ListFileFuzz.h"

#include "panels/PTListFile.h"
#include "panels/PTLoadList.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::fuzzListFile(PTListFile(), data, size, [](const QList<PanelListRow> &rows) {
        PTLoadList::transfer(fuzz::freshEngine(), rows, PTLoadList::Mode::Overwrite);
    });
    return 0;
}
