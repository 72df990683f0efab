// The drawn frame of a real level with the scope up at full zoom, 1280x720, llvmpipe offscreen, at the
// default quality (sun shadows on, high): the levels that are heaviest to draw, day and night, each
// measured in a child process; the heaviest one is reported. A second child is pinned to two cores with two
// llvmpipe threads, as a small machine runs.
#include "app/Application.h"
#include "app/AutoplayZoom.h"
#include "app/LevelStart.h"
#include "app/Screenshot.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "support/ChildRun.h"
#include "support/LevelSetup.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kChildFlag = "--child";
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kSetupFrames = 600;
constexpr int kWarmFrames = 30;
constexpr int kMeasuredFrames = 240;
constexpr int kZoomFinger = 3;

struct Candidate {
    int level;
    const char* mode;
    // Game seconds played after START before the scope goes up: level 19's helicopter intro (a
    // cut-scene camera over the player's view) is over after 10 s and the ride begins.
    float playFirst = 0;

    std::string name() const {
        return "level" + std::to_string(level) + "_" + mode + (playFirst > 0 ? "_ride" : "");
    }
    std::string label() const { return std::to_string(level) + " " + mode + (playFirst > 0 ? " ride" : ""); }
};
// The largest scenery, the storm, the compound and the night levels with the most drawn; the ride.
const std::vector<Candidate> kCandidates{{1, "day"},      {12, "day"},      {17, "day"},   {19, "day"},
                                         {19, "day", 12}, {1, "night"},     {12, "night"}, {17, "night"},
                                         {19, "night"},   {19, "night", 12}};

struct Figures {
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    std::string level;
};
Figures allCores;
Figures twoCores;

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// CPU time of the calling thread: the part of a frame that llvmpipe's threads do not share.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// RIDGELINE_BENCH_LEVELS="19 day ride,12 night" measures only those candidates (while profiling one).
std::vector<Candidate> chosenCandidates() {
    const char* only = std::getenv("RIDGELINE_BENCH_LEVELS");
    if (!only || !*only) return kCandidates;
    std::vector<Candidate> chosen;
    const std::string list = std::string(",") + only + ",";
    for (const Candidate& c : kCandidates) {
        if (list.find("," + c.label() + ",") != std::string::npos) chosen.push_back(c);
    }
    return chosen;
}

// Keeps the first `cores` CPUs this process may run on; llvmpipe's threads are made later and inherit it.
void pinTo(int cores) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &pinned);
            ++kept;
        }
    }
    sched_setaffinity(0, sizeof pinned, &pinned);
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

// RIDGELINE_BENCH_SHOTS=<dir> keeps each level's view before the scope goes up and its last measured frame
// through the scope, to compare views by eye.
void saveShot(engine::RenderSystem& renderer, const std::string& name) {
    const char* shots = std::getenv("RIDGELINE_BENCH_SHOTS");
    if (!shots) return;
    std::string error;
    if (!app::saveScreenshot(renderer, std::filesystem::path(shots) / name, error))
        std::cerr << "level_frame: " << error << "\n";
}

// RIDGELINE_BENCH_PERF_CTL=<fifo> tells `perf record --control fifo:<fifo> -D -1` to sample only the
// measured frames, not the level's set-up.
void perfControl(const char* command) {
    if (const char* fifo = std::getenv("RIDGELINE_BENCH_PERF_CTL")) std::ofstream(fifo) << command << "\n";
}

// Starts the level, raises the scope to full zoom and returns the measured frame times; empty on failure.
std::vector<double> measureLevel(app::Application& application, engine::RenderSystem& renderer,
                                 app::Options options, const Candidate& c) {
    options.level = c.level;
    options.mode = c.mode;
    app::LevelStart::apply(options);
    engine::World& world = application.world();
    engine::ScriptedInput& input = engine::InputSystem::of(world)->useScriptedInput();
    application.scenes().loadSceneImmediately(world, "GamePlayScene");
    const bool started = bench::pressObjectiveStart(world, input, kFrameTime, kSetupFrames);
    // The press lands over the next frames; the HUD with its zoom slider comes up after it.
    const int warm = kWarmFrames + static_cast<int>(c.playFirst / kFrameTime);
    for (int i = 0; i < warm && started; ++i) world.tick(kFrameTime);
    saveShot(renderer, c.name() + "_1x.png");
    app::AutoplayZoom zoom(input, kZoomFinger);
    for (int i = 0; i < kSetupFrames && started && !zoom.done(); ++i) {
        zoom.step(world, 1.0f);
        world.tick(kFrameTime);
    }
    if (!zoom.zoomed()) {
        std::cerr << "level_frame: level " << c.label()
                  << (started ? " never zoomed\n" : ": the objective screen never showed\n");
        return {};
    }
    for (int i = 0; i < kWarmFrames; ++i) world.tick(kFrameTime);
    renderer.finish();
    std::vector<double> ms;
    std::vector<double> mainMs;
    perfControl("enable");
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = threadCpuMs();
        world.tick(kFrameTime);
        renderer.finish();
        mainMs.push_back(threadCpuMs() - cpu0);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    perfControl("disable");
    saveShot(renderer, c.name() + ".png");
    const engine::FrameStats& s = renderer.stats();
    std::cerr << "level_frame: level " << c.label() << ": median " << percentile(ms, 0.5) << " ms, p95 "
              << percentile(ms, 0.95) << " ms, p99 " << percentile(ms, 0.99) << " ms, main thread "
              << percentile(mainMs, 0.5) << " ms, " << s.drawCalls << " draw calls (" << s.shadowCasters
              << " shadow casters), " << s.triangles << " triangles, " << s.renderersDrawn << " drawn, "
              << s.renderersCulled << " culled, " << world.objectCount() << " objects\n";
    return ms;
}

// The child: measures every candidate and writes the heaviest one's median, p99 and name.
int runChild(int cores, const std::string& resultFile) {
    if (cores > 0) pinTo(cores);
    const std::filesystem::path save = bench::freshDir();
    app::Options options;
    options.headless = true;
    options.saveDir = save.string();
    options.dt = kFrameTime;
    if (const char* data = std::getenv("RIDGELINE_DATA_DIR")) options.dataDir = data;
    int code = 3;
    {
        app::Application application(options);
        std::string error;
        if (!application.init(error)) {
            std::cerr << "level_frame: " << error << "\n";
            return code;
        }
        engine::RenderOptions render;
        render.backend = engine::RenderBackend::Offscreen;
        render.width = engine::Screen::kDefaultWidth;
        render.height = engine::Screen::kDefaultHeight;
        // The headless app starts with the null renderer; this one draws.
        engine::RenderSystem& renderer = engine::installRender(application.world());
        if (!renderer.open(render, error) || !engine::InputSystem::of(application.world())) {
            std::cerr << "level_frame: no offscreen GL or no input: " << error << "\n";
            return code;
        }
        // RIDGELINE_BENCH_SHADOWS=off measures without sun shadows (the Quality setting's LOW).
        if (const char* shadows = std::getenv("RIDGELINE_BENCH_SHADOWS");
            shadows && std::strcmp(shadows, "off") == 0)
            engine::RenderQuality::current().shadows = engine::ShadowQuality::Off;
        Figures heaviest;
        for (const Candidate& c : chosenCandidates()) {
            std::vector<double> ms = measureLevel(application, renderer, options, c);
            if (ms.empty()) return code;
            const double median = percentile(ms, 0.5);
            if (median > heaviest.median) {
                heaviest = {median, percentile(ms, 0.95), percentile(ms, 0.99), c.name()};
            }
        }
        std::ofstream(resultFile) << heaviest.median << " " << heaviest.p95 << " " << heaviest.p99 << " "
                                  << heaviest.level << "\n";
        code = 0;
    }
    std::filesystem::remove_all(save);
    return code;
}

void measureInChild(benchmark::State& state, int cores, Figures& out) {
    for (auto _ : state) {
        const std::filesystem::path dir = bench::freshDir();
        const std::string result = (dir / "result").string();
        std::string error;
        if (!bench::runSelf({kChildFlag, std::to_string(cores), result}, error) ||
            !(std::ifstream(result) >> out.median >> out.p95 >> out.p99 >> out.level)) {
            state.SkipWithError(error.empty() ? "no result from the child" : error.c_str());
        }
        std::filesystem::remove_all(dir);
    }
    state.counters["median_ms"] = out.median;
    state.counters["p95_ms"] = out.p95;
    state.counters["p99_ms"] = out.p99;
    state.SetLabel("heaviest: " + out.level + ", scope at full zoom, offscreen 1280x720");
}

void BM_LevelFrame(benchmark::State& state) {
    measureInChild(state, 0, allCores);
}
void BM_LevelFrame2Cores(benchmark::State& state) {
    measureInChild(state, 2, twoCores);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LevelFrame2Cores)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(std::atoi(argv[2]), argv[3]);
    bench::runAll(argc, argv);
    if (allCores.median > 0) {
        bench::summary("level_frame_median", allCores.median, "ms");
        bench::summary("level_frame_p95", allCores.p95, "ms");
        bench::summary("level_frame_p99", allCores.p99, "ms");
    }
    if (twoCores.median > 0) {
        bench::summary("level_frame_median_2cores", twoCores.median, "ms");
        bench::summary("level_frame_p95_2cores", twoCores.p95, "ms");
        bench::summary("level_frame_p99_2cores", twoCores.p99, "ms");
    }
    return 0;
}
