// An Inspiration run over a fuzzed file with a seeded random source: it
// ends, and a run that stops has told the user why.
#include "FuzzSupport.h"

#include "core/TextFile.h"
#include "generators/CategoryFile.h"
#include "generators/Inspire.h"

using namespace brevicor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    fuzz::freshState();
    CategoryFile::readLines(TextFile::linesOf(fuzz::textOf(data, size)), CategoryFile::KeyRule::WholeWord,
                            CategoryFile::textHolder());
    Inspire idea;
    const auto printout = idea.runRecipe(QStringLiteral("Fuzz"));
    fuzz::check(printout.has_value() || fuzz::silentPrompts().messages > 0, "a stopped run says why");
    return 0;
}
