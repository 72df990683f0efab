/*
 * Times whole frames of one scene, once with its scope overlays hidden and once shown, and prints
 * the tracked figures. Each benchmark hands runFrames a flag and a global to fill; runFrames
 * builds a Showcase, warms it up, then times its frames one by one. The global is how results get
 * out of the benchmark library, so main may read plain and scoped only after runAll has returned.
 */
#include "app/DataLocation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScopeOverlay.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiModule.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Figures of one benchmark run, times in milliseconds. They stay zero when the run ends before its
// frames are measured.
struct FrameFigures {
    double median = 0;
    double p95 = 0;
    int drawCalls = 0;
};
FrameFigures plain;
FrameFigures scoped;

// The showcase scene drawing offscreen at 720p, as `make bench` runs it (SDL_VIDEODRIVER=offscreen).
struct Showcase {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::RenderSystem* render = nullptr;

    // Prepares the world for frame(), which needs the render pointer set here. On failure the
    // benchmark is already marked as skipped, so the caller only has to return.
    bool open(benchmark::State& state) {
        engine::Resources::setDataDir(app::defaultGameDataDir());
        engine::RenderOptions options;
        options.backend = engine::RenderBackend::Offscreen;
        options.width = kWidth;
        options.height = kHeight;
        render = &engine::installRender(*world, options);
        engine::installUi(*world);
        if (!render->hasGl()) {
            state.SkipWithError(("no offscreen GL: " + render->failure()).c_str());
            return false;
        }
        auto loaded =
            engine::SceneLoader::loadFile(*world, engine::Resources::dataDir() + "/scenes/Showcase.json");
        if (!loaded.ok) {
            state.SkipWithError("the showcase scene does not load");
            return false;
        }
        // Shader compilation and first uploads are not what a running game pays each frame.
        for (int i = 0; i < 20; ++i) frame();
        return true;
    }

    void frame() {
        world->tick(1.0f / 60.0f);
        render->finish();
    }

    // Reaches only overlays already in the render registry, so it has to follow open(), which
    // loads the scene.
    void setScope(bool on) {
        for (engine::ScopeOverlay* s : render->registry().all<engine::ScopeOverlay>()) s->visible = on;
    }
};

void runFrames(benchmark::State& state, bool scope, FrameFigures& out) {
    Showcase show;
    if (!show.open(state)) return;
    show.setScope(scope);
    // One untimed frame after the switch, so the first measured frame doesn't carry the cost of
    // the change.
    show.frame();
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        show.frame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000.0);
    }
    // Percentiles are picked by index from the sorted times: with 300 frames the median is entry
    // 150 and the p95 entry 300 * 95 / 100 = 285. The vector must not be empty, which the fixed
    // iteration count ensures.
    std::sort(ms.begin(), ms.end());
    out.median = ms[ms.size() / 2];
    out.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    out.drawCalls = show.render->stats().drawCalls;
    state.counters["median_ms"] = out.median;
    state.counters["p95_ms"] = out.p95;
    state.counters["draw_calls"] = out.drawCalls;
    state.counters["triangles"] = static_cast<double>(show.render->stats().triangles);
}

void BM_ShowcaseFrame(benchmark::State& state) {
    runFrames(state, false, plain);
}
void BM_ShowcaseScopeFrame(benchmark::State& state) {
    runFrames(state, true, scoped);
}

// Manual time makes the library report the seconds given to SetIterationTime.
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
BENCHMARK(BM_ShowcaseScopeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    bench::runAll(argc, argv);
    bench::summary("showcase_frame_median", plain.median, "ms");
    bench::summary("showcase_frame_p95", plain.p95, "ms");
    bench::summary("showcase_scope_frame_median", scoped.median, "ms");
    bench::summary("showcase_draw_calls", plain.drawCalls, "");
    return 0;
}
