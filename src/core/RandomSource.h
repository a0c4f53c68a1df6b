#pragma once

#include <QList>

#include <cstdint>
#include <random>

namespace brevicor {

// The one source of chance in the program. Seeded once; tests either seed it
// or queue the exact numbers the next draws return.
class RandomSource
{
public:
    RandomSource(); // seeded from the system's entropy
    explicit RandomSource(std::uint64_t seed);

    void seed(std::uint64_t seed);

    // A whole number from 0 to n - 1; 0 when n < 1.
    int below(int n);
    // A whole number from lo to hi, both included.
    int inRange(int lo, int hi);
    // A uniform number in [0, 1).
    double uniform01();

    // Scripted draws are returned, in order, before the generator is asked
    // again. A scripted value is taken as the raw result of the next draw.
    void script(const QList<double> &values) { m_script.append(values); }
    bool hasScript() const { return !m_script.isEmpty(); }
    int drawsTaken() const { return m_draws; }

private:
    bool takeScripted(double *value);

    std::mt19937_64 m_engine;
    QList<double> m_script;
    int m_draws = 0;
};

} // namespace brevicor
