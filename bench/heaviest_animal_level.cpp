// The frame cost of the populated level with the most animals, fully simulated headless (logic,
// physics, animation, paths), with the objective started and the animals going about their paths.
#include "app/Application.h"
#include "app/AutoplayLevels.h"
#include "app/LevelStart.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "support/LevelSetup.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Times single frames of one level, picked from the game data as the heaviest, and reports their
// median and 99th percentile. The benchmark starts the application, chooses the level, gets past
// the objective screen with scripted input and only then times each tick. The samples stay in
// frameMillis, which main reduces to the two figures after the run.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 1200;
// At 1/60 s per frame, 600 set-up frames are 10 game seconds and the 1200 measured ones are 20.
constexpr int kSetupFrames = 600;

std::vector<double> frameMillis;
int measuredLevel = -1;

void BM_HeaviestAnimalLevelFrame(benchmark::State& state) {
    app::Options options;
    options.headless = true;
    options.saveDir = bench::freshDir().string();
    options.dt = kFrameTime;
    app::Application application(options);
    std::string error;
    if (!application.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The level is chosen after init because the lookup uses the application's data directory; a
    // negative result means no level qualified.
    measuredLevel = app::AutoplayLevels::heaviest(application.dataDir());
    if (measuredLevel < 0) {
        state.SkipWithError("no level lists animals");
        return;
    }
    options.level = measuredLevel + 1;
    options.mode = "day";
    // The level and mode are filled in only now, so they are applied here, before the scene loads.
    app::LevelStart::apply(options);
    engine::World& world = application.world();
    engine::ScriptedInput& input = engine::InputSystem::of(world)->useScriptedInput();
    application.scenes().loadSceneImmediately(world, "LoadingScene");
    const bool started = bench::pressObjectiveStart(world, input, kFrameTime, kSetupFrames);
    if (!started) {
        state.SkipWithError("the level's objective screen never showed");
        return;
    }
    for (auto _ : state) {
        // Only the last iteration's samples are kept, so the percentiles never mix runs.
        frameMillis.clear();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            world.tick(kFrameTime);
            frameMillis.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.SetLabel("level " + std::to_string(measuredLevel + 1) + ", day, " +
                   std::to_string(kMeasuredFrames) + " frames of 1/60 s");
    std::filesystem::remove_all(options.saveDir);
}
BENCHMARK(BM_HeaviestAnimalLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Takes the values by copy, so sorting leaves the caller's samples in frame order. The index is
// rounded to the nearest rank: for 1200 samples, 0.5 gives index 600 and 0.99 gives 1187. No
// samples give 0.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    bench::runAll(argc, argv);
    bench::summary("heaviest_animal_level_frame_median", percentile(frameMillis, 0.5), "ms");
    bench::summary("heaviest_animal_level_frame_p99", percentile(frameMillis, 0.99), "ms");
    return 0;
}
