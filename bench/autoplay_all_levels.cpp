// The bot playing every populated level in every mode end to end, headless, as the autoplay tests run
// it: how many game seconds pass per wall second.
#include "app/Application.h"
#include "app/AutoplayLevels.h"
#include "app/AutoplayRunner.h"
#include "app/DataLocation.h"
#include "app/LevelStart.h"
#include "game/base/state/SessionManager.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Plays each populated level in three modes through a full Application and reports game time
// divided by wall time. The benchmark body hands each level and mode to playOnce, which builds a
// new Application, lets the autoplay runner play it and adds to the two totals below. They sit at
// namespace scope because main reads them once the benchmarks have run.
double gameSeconds = 0;
double wallSeconds = 0;

// The session outlives an Application inside one process: each run starts as a new process would.
void freshSession() {
    using game::SessionManager;
    SessionManager::isSlowMotion() = false;
    SessionManager::LEVEL_END() = false;
    SessionManager::killCount() = 0;
    SessionManager::currentSelectedGunIndex() = 1;
    SessionManager::currentSelectedGunIndexAssult() = 1;
}

// One level and mode; false when the run could not start.
bool playOnce(int level, const std::string& mode, int& reached) {
    freshSession();
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.saveDir = bench::freshDir().string();
    options.dt = 1.0f / 30.0f;
    // The level index counts from 0 and the option from 1: index 4 is played as level 5.
    options.level = level + 1;
    options.mode = mode;
    // Must come before the Application is built, since that takes these options.
    app::LevelStart::adjustOptions(options);
    const auto start = std::chrono::steady_clock::now();
    bool ok = false;
    {
        app::Application application(options);
        std::string error;
        if (application.init(error)) {
            app::LevelStart::apply(options);
            app::LevelStart::watch(application.world());
            if (const auto report = app::AutoplayRunner::play(application, options, error)) {
                gameSeconds += report->value("game_seconds", 0.0);
                reached += report->value("reached", false) ? 1 : 0;
                std::printf("%s\n", report->dump().c_str());
                ok = true;
            }
        }
        // The extender belongs to the class, not to this object, so it is cleared after a failed
        // run too and cannot carry over into the next one.
        app::Application::setReportExtender({});
    }
    // Read after the inner scope closes, so building, initialising and destroying the Application
    // count as well as the play itself.
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(options.saveDir);
    return ok;
}

void BM_AutoplayAllLevels(benchmark::State& state) {
    const auto levels = app::AutoplayLevels::populated(app::defaultGameDataDir());
    if (levels.empty()) {
        state.SkipWithError("no level lists targets");
        return;
    }
    int runs = 0;
    int reached = 0;
    for (auto _ : state) {
        gameSeconds = wallSeconds = 0;
        for (int level : levels) {
            for (const char* mode : {"day", "snow", "night"}) {
                // A failed start marks the benchmark as skipped but does not leave these loops;
                // the remaining levels and modes still play.
                if (!playOnce(level, mode, reached)) state.SkipWithError("a level did not start");
                ++runs;
            }
        }
    }
    state.counters["runs"] = runs;
    state.counters["reached"] = reached;
    state.SetLabel(std::to_string(levels.size()) + " levels x 3 modes, dt 1/30");
}
BENCHMARK(BM_AutoplayAllLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bench::runAll(argc, argv);
    // 900 game seconds in 30 wall seconds give 30; with no wall time, as when no level was found,
    // the result is 0.
    bench::summary("autoplay_all_levels_speedup", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0, "x");
    return 0;
}
