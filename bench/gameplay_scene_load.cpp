// From the request to load the gameplay scene to the end of the level's first frame, in the real app.
#include "app/Application.h"
#include "app/LevelStart.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_GameplaySceneLoad(benchmark::State& state) {
    app::Options options;
    options.headless = true;
    options.saveDir = bench::freshDir().string();
    options.level = 1;
    options.mode = "day";
    app::Application application(options);
    std::string error;
    if (!application.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    app::LevelStart::apply(options);
    engine::World& world = application.world();
    for (auto _ : state) {
        application.scenes().loadScene("GamePlayScene");
        // The switch comes at the end of this frame; the next one is the level's first frame.
        world.tick(options.dt);
        world.tick(options.dt);
        if (!game::GamePlayManager::gpm) state.SkipWithError("the gameplay scene did not start");
    }
    state.SetLabel("level 1, day, 20 level objects");
    std::filesystem::remove_all(options.saveDir);
}
BENCHMARK(BM_GameplaySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    auto& r = bench::runAll(argc, argv);
    bench::summary("gameplay_scene_load", r.meanTime("BM_GameplaySceneLoad/iterations:5"), "ms");
    return 0;
}
