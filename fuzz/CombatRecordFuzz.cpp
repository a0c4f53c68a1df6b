// The combat record: a record saved from what was loaded loads the same.
#include "FuzzSupport.h"

#include "phasepage/CombatRecord.h"

using namespace brevicor;

namespace {

// The record the combat holds once the text is loaded, or nothing when the
// text was refused.
std::optional<QString> loadedRecord(const QString &text)
{
    fuzz::freshState();
    Phases &engine = fuzz::freshEngine();
    const CombatRecord::LoadResult result = CombatRecord::load(engine, text, QStringLiteral("Fuzz"));
    if (!result.loaded()) {
        fuzz::check(!result.message.isEmpty(), "a refused record says why");
        return std::nullopt;
    }
    return CombatRecord::write(engine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const brevicor::fuzz::ReleaseState release;
    const auto first = loadedRecord(fuzz::textOf(data, size));
    if (!first)
        return 0;
    const auto second = loadedRecord(*first);
    fuzz::check(second.has_value(), "a saved record loads");
    fuzz::checkSame(*first, *second, "a saved record loads as the combat it was saved from");
    return 0;
}
