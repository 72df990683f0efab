/*
 * Measures one world tick with 500 movers on a shared closed path. The benchmark builds the world
 * and warms it up before timing, and the reporter picks out the resulting time as it prints. After
 * the run, main appends that time to the summary file if the environment names one and a time was
 * captured.
 */
#include "engine/core/World.h"
#include "engine/motion/MotionModule.h"
#include "engine/motion/SplineMover.h"
#include "engine/motion/SplinePath.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMovers = 500;
constexpr float kFrame = 1.0f / 60.0f;
// Has to equal the registered function's name, or the reporter matches nothing and no summary line
// is written.
const char* const kName = "BM_SplineUpdate500Movers";

// One frame of a world holding nothing but 500 movers looping a winding, hilly Catmull-Rom path.
void BM_SplineUpdate500Movers(benchmark::State& state) {
    engine::World world;
    engine::installMotion(world);
    auto* path = world.createObject("Trail")->addComponent<engine::SplinePath>();
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) / 16 * 6.2831853f;
        // The radius swings between 45 and 75. Point 0 is (60, 0, 0); point 4, a quarter turn on,
        // has radius 45 and lands near (0, 2, 45).
        float r = 60.0f + 15.0f * std::sin(3 * a);
        path->points.push_back({r * std::cos(a), 2.0f * std::sin(5 * a), r * std::sin(a)});
    }
    path->closed = true;
    for (int i = 0; i < kMovers; ++i) {
        auto* mover = world.createObject("Animal")->addComponent<engine::SplineMover>();
        mover->path = path;
        // Speeds run from 2 to 12 and repeat every eleven movers, so movers that start together
        // drift apart.
        mover->speed = 2.0f + static_cast<float>(i % 11);
        mover->loopType = engine::SplineLoop::Loop;
        mover->startMove();
    }
    // Spread the movers along the path before measuring.
    for (int i = 0; i < 600; ++i) world.tick(kFrame);
    for (auto _ : state) world.tick(kFrame);
    state.SetItemsProcessed(state.iterations() * kMovers);
}
BENCHMARK(BM_SplineUpdate500Movers)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps the frame time for the summary line.
class CapturingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_name.function_name != kName) continue;
            bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            // A mean over repetitions wins over single runs, and once one is seen later single
            // runs no longer replace it. The value is in microseconds only because the benchmark
            // is registered with that unit.
            if (mean || (r.run_type == Run::RT_Iteration && !haveMean_)) micros_ = r.GetAdjustedRealTime();
            haveMean_ = haveMean_ || mean;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double micros() const { return micros_; }

private:
    // Negative means no matching run was reported.
    double micros_ = -1;
    bool haveMean_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CapturingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* summary = std::getenv("RIDGELINE_BENCH_SUMMARY");
    if (summary && reporter.micros() >= 0) {
        std::ofstream(summary, std::ios::app)
            << fmt::format("spline_update_500_movers: {:.1f} us\n", reporter.micros());
    }
    benchmark::Shutdown();
    return 0;
}
