// The category file as Inspiration reads it: "--- Required ---" is "Required".
#include "CategoryFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    brevicor::fuzz::checkCategoryFile(data, size, brevicor::CategoryFile::KeyRule::WholeWord);
    return 0;
}
