#include "core/Ticks.h"

namespace brevicor {

Ticks::Ticks()
{
    m_clock.start();
}

qint64 Ticks::now() const
{
    return m_manual ? m_ticks : m_clock.elapsed() * 60 / 1000;
}

} // namespace brevicor
