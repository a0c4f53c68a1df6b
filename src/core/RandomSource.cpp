/*
 * Hands out random integers and doubles from a seeded engine. Values queued in m_script are
 * returned first, in order, one for each draw. m_draws counts every draw that reaches
 * takeScripted, whether or not it was scripted.
 */
#include "core/RandomSource.h"

namespace brevicor {

RandomSource::RandomSource()
{
    std::random_device entropy;
    // Two entropy draws fill the 64-bit seed: the first is shifted into the high half and then
    // XORed with the second.
    m_engine.seed((std::uint64_t(entropy()) << 32) ^ entropy());
}

RandomSource::RandomSource(std::uint64_t seed) : m_engine(seed) {}

void RandomSource::seed(std::uint64_t seed)
{
    m_engine.seed(seed);
}

bool RandomSource::takeScripted(double *value)
{
    // Counted before the script check, so scripted and engine draws both add to m_draws.
    ++m_draws;
    if (m_script.isEmpty())
        return false;
    *value = m_script.takeFirst();
    return true;
}

int RandomSource::below(int n)
{
    // Returns 0 with no draw, so neither m_draws nor the script changes; the same holds for
    // inRange when hi < lo.
    if (n < 1)
        return 0;
    double scripted = 0;
    // A scripted value is truncated toward zero and not checked against n. For example, 2.7 gives
    // 2.
    if (takeScripted(&scripted))
        return int(scripted);
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int RandomSource::inRange(int lo, int hi)
{
    if (hi < lo)
        return lo;
    double scripted = 0;
    if (takeScripted(&scripted))
        return int(scripted);
    return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

double RandomSource::uniform01()
{
    double scripted = 0;
    if (takeScripted(&scripted))
        return scripted;
    // The engine's draw lies in [0, 1), since uniform_real_distribution excludes its upper bound.
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

} // namespace brevicor
