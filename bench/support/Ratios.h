#pragma once

#include <optional>
#include <string>

namespace brevicor::bench {

// Declares that the benchmark named `subject` is reported as a multiple of
// the benchmark named `baseline`, both measured in the same run. With a goal
// the table also says whether the ratio stays below it. Returns true, so a
// declaration can sit at namespace scope:
//   const bool r = compare("BM_Step", "BM_Repaint", 1.0);
bool compare(const std::string &subject, const std::string &baseline, std::optional<double> goal = std::nullopt);

// Runs the benchmarks the command line selects and prints, after the usual
// report, the table of ratios (real time per iteration, subject / baseline).
int runBenchmarks(int argc, char **argv);

} // namespace brevicor::bench
