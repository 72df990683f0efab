// Objects alive in the gameplay scene of each level once it is running (scene, player rig and level),
// as the developer overlay counts them; the largest level is reported.
#include "app/Application.h"
#include "app/LevelStart.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Loads the gameplay scene for levels 1 to 20 in turn within one application and finds the level
// with the most live objects. Each level runs a couple of frames before it is counted, and its
// count goes to the error stream. The largest count and its level are kept at namespace scope,
// where main picks them up for the summary.
constexpr int kLevels = 20;
constexpr int kFirstFrames = 2;

std::size_t largest = 0;
int largestLevel = 0;

void BM_LevelObjects(benchmark::State& state) {
    app::Options options;
    options.headless = true;
    options.saveDir = bench::freshDir().string();
    options.mode = "day";
    app::Application application(options);
    std::string error;
    if (!application.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World& world = application.world();
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; ++level) {
            options.level = level;
            // The options are applied again for each level, before the load, so that the scene
            // starts with the new number.
            app::LevelStart::apply(options);
            application.scenes().loadSceneImmediately(world, "GamePlayScene");
            for (int i = 0; i < kFirstFrames; ++i) world.tick(options.dt);
            if (!game::GamePlayManager::gpm) {
                state.SkipWithError(("level " + std::to_string(level) + " did not start").c_str());
                // Leaves only the level loop: counts from earlier levels are kept and still reach
                // the counter and the summary.
                break;
            }
            std::cerr << "level " << level << ": " << world.objectCount() << " objects\n";
            // The strict comparison keeps the lower level number when two levels tie.
            if (world.objectCount() > largest) {
                largest = world.objectCount();
                largestLevel = level;
            }
        }
    }
    state.counters["objects"] = static_cast<double>(largest);
    state.SetLabel("largest: level " + std::to_string(largestLevel) + " of " + std::to_string(kLevels) +
                   ", day");
    std::filesystem::remove_all(options.saveDir);
}
BENCHMARK(BM_LevelObjects)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bench::runAll(argc, argv);
    // Zero means that no level was counted, and then no summary is written.
    if (largest > 0) bench::summary("level_objects", static_cast<double>(largest), "");
    return 0;
}
