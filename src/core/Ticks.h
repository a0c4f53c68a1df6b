#pragma once

#include <QElapsedTimer>

namespace brevicor {

// The program's clock in ticks (sixtieths of a second) and the delays that
// tests must not sit through. Tests set the tick count by hand.
class Ticks
{
public:
    Ticks();

    // Ticks since the program started, or the value a test set.
    qint64 now() const;
    // The same clock in seconds, finer than a tick while it runs on its own
    // (animations that move by the time passed between their steps).
    double seconds() const;
    void setManual(qint64 ticks)
    {
        m_manual = true;
        m_ticks = ticks;
    }
    void advance(qint64 ticks) { m_ticks += ticks; }
    void useRealClock() { m_manual = false; }

    // How long the splash window stays up, in milliseconds.
    int splashDelayMs = 10000;
    // The main window's refresh timer period, in milliseconds.
    int refreshPeriodMs = 10;

private:
    QElapsedTimer m_clock;
    bool m_manual = false;
    qint64 m_ticks = 0;
};

} // namespace brevicor
