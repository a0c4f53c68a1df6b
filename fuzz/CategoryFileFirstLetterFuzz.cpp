// The category file as Name Maker reads it: "--- Male ---" is "M".
#include "CategoryFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    brevicor::fuzz::checkCategoryFile(data, size, brevicor::CategoryFile::KeyRule::FirstLetter);
    return 0;
}
