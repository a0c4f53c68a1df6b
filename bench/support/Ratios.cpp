/*
 * Collects ratio declarations made during static initialization, then runs Google Benchmark with a
 * console reporter that also records each benchmark's times per iteration. After the run it prints
 * one ratio line for each declared pair whose two times were both recorded. compare only appends
 * to a list; printRatios reads the reporter only after RunSpecifiedBenchmarks has finished. Names
 * in a declaration must match the reported run names exactly.
 */
#include "support/Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

namespace brevicor::bench {

namespace {

struct Comparison
{
    std::string subject;
    std::string baseline;
    std::optional<double> goal;
};

// A function-local static, so compare calls from other files' namespace-scope initializers find
// the list already built, whatever order those files initialize in.
std::vector<Comparison> &comparisons()
{
    static std::vector<Comparison> list;
    return list;
}

// The console report as usual, keeping each run's real time per iteration.
// With repetitions the median stands for the benchmark.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    // Times are accumulated time over iterations: 0.5 s of real time over 1000 iterations records
    // 0.5 ms.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Runs that failed or ran no iterations are skipped; dividing by zero iterations would
            // give no usable time.
            if (run.error_occurred || run.iterations == 0)
                continue;
            const Times times{run.real_accumulated_time / double(run.iterations),
                              run.cpu_accumulated_time / double(run.iterations)};
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration) {
                // Repetition runs overwrite one another only until a median for that name arrives;
                // after that the median's times stay.
                if (!m_medians.count(name))
                    m_times[name] = times;
            } else if (run.aggregate_name == "median") {
                m_medians[name] = true;
                m_times[name] = times;
            }
        }
        // The usual console report still prints for every run, including the skipped ones.
        ConsoleReporter::ReportRuns(runs);
    }

    struct Times
    {
        double real = 0;
        double cpu = 0;
    };

    std::optional<Times> times(const std::string &name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? std::nullopt : std::optional<Times>(it->second);
    }

private:
    std::map<std::string, Times> m_times;
    std::map<std::string, bool> m_medians;
};

std::string readable(double seconds)
{
    char text[32];
    // Below a millisecond the text switches to microseconds: 0.00042 s prints "420.00 us", while
    // 0.0025 s prints "2.500 ms".
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

void printRatios(const RecordingReporter &reporter)
{
    bool header = false;
    for (const Comparison &c : comparisons()) {
        const auto subject = reporter.times(c.subject);
        const auto baseline = reporter.times(c.baseline);
        // A pair is skipped when either benchmark was not run (for example, filtered out by the
        // command line), and also when a baseline time is zero, which would make the ratio divide
        // by zero.
        if (!subject || !baseline || baseline->real <= 0 || baseline->cpu <= 0)
            continue;
        // The header prints once, and only when at least one pair prints.
        if (!header) {
            std::printf("\nRatios: subject / baseline, real time per iteration (CPU time ratio beside it)\n");
            header = true;
        }
        const double ratio = subject->real / baseline->real;
        std::printf("  %-32s %10s / %-28s %10s = %8.3fx (cpu %7.3fx)", c.subject.c_str(),
                    readable(subject->real).c_str(), c.baseline.c_str(), readable(baseline->real).c_str(), ratio,
                    subject->cpu / baseline->cpu);
        // A goal is met only when the ratio stays strictly below it, so a ratio of 1.000 against a
        // goal of 1.0 prints NOT MET.
        if (c.goal)
            std::printf("   goal < %.2fx: %s", *c.goal, ratio < *c.goal ? "met" : "NOT MET");
        std::printf("\n");
    }
    std::fflush(stdout);
}

} // namespace

bool compare(const std::string &subject, const std::string &baseline, std::optional<double> goal)
{
    comparisons().push_back({subject, baseline, goal});
    return true;
}

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Returns 1 when a flag was left that Google Benchmark did not consume.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Printed after Shutdown, so the table follows the whole report.
    printRatios(reporter);
    return 0;
}

} // namespace brevicor::bench
