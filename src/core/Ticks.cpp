/*
 * Reads the tick clock from a timer started at construction, or from a count a test set.
 */
#include "core/Ticks.h"

namespace brevicor {

Ticks::Ticks()
{
    m_clock.start();
}

qint64 Ticks::now() const
{
    // 1500 ms elapsed gives 1500 × 60 / 1000 = 90 ticks.
    return m_manual ? m_ticks : m_clock.elapsed() * 60 / 1000;
}

double Ticks::seconds() const
{
    return m_manual ? double(m_ticks) / 60.0 : double(m_clock.nsecsElapsed()) / 1e9;
}

} // namespace brevicor
