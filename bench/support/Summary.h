#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Collects the mean real time of every benchmark run so a main can print tracked figures.
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Mean real time in the unit the benchmark reports, by benchmark name.
    double meanTime(const std::string& name) const;
    bool has(const std::string& name) const { return times_.count(name) > 0; }

private:
    std::map<std::string, double> times_;
};

// Appends `name: value unit` to $RIDGELINE_BENCH_SUMMARY (if set) and prints it.
void summary(const std::string& name, double value, const std::string& unit);

// Runs the registered benchmarks and returns the reporter for the figures.
CapturingReporter& runAll(int argc, char** argv);

}  // namespace bench
