// An export file through the Phase Tracker filter: decoded to lines of
// text, every field it takes is one line's.
#include "FuzzSupport.h"

#include "importer/ExportFile.h"
#include "importer/PTFilter.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    const QString text = fuzz::exportTextOf(data, size);
    fuzz::check(!text.contains(QLatin1Char('\r')), "a decoded export has one kind of line end");
    fuzz::check(text.isEmpty() || text.endsWith(QLatin1Char('\n')), "a decoded export ends its last line");
    ExportFile::hasMarker(text);
    const PTFilter::Result result = PTFilter::filter(text);
    fuzz::check(!result.name.contains(QLatin1Char('\n')), "the name is one line's");
    for (const QString &stat : result.stats)
        fuzz::check(!stat.contains(QLatin1Char('\n')), "a characteristic is one line's");
    return 0;
}
