/*
 * Runs the registered benchmarks through a reporter that prints as usual and keeps times by name,
 * so that a main can look them up afterwards and emit summary lines.
 */
#include "Summary.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

void CapturingReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
        // Aggregates and runs without iterations are passed over. Repetitions share a name, so the
        // last one's time stays.
        if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
    }
}

double CapturingReporter::meanTime(const std::string& name) const {
    auto it = times_.find(name);
    // An unknown name gives 0, so callers that divide should ask has first.
    return it == times_.end() ? 0.0 : it->second;
}

void summary(const std::string& name, double value, const std::string& unit) {
    char line[256];
    // Three significant digits, but never exponent notation for large figures (1210 ms, not 1.21e+03).
    const char* format = std::fabs(value) >= 100.0 ? "%s: %.0f %s" : "%s: %.3g %s";
    std::snprintf(line, sizeof line, format, name.c_str(), value, unit.c_str());
    std::printf("%s\n", line);
    if (const char* file = std::getenv("RIDGELINE_BENCH_SUMMARY")) std::ofstream(file, std::ios::app) << line << "\n";
}

CapturingReporter& runAll(int argc, char** argv) {
    // Static, so the returned reference stays valid after this function ends.
    static CapturingReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter;
}

}  // namespace bench
