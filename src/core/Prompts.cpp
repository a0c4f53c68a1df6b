#include "core/Prompts.h"

#include "core/GlobalState.h"
#include "core/NilObjectError.h"

namespace brevicor {

Prompts &prompts()
{
    auto &installed = globalModule().prompts;
    if (!installed)
        throw NilObjectError("no prompts implementation is installed");
    return *installed;
}

} // namespace brevicor
