// From process start to the end of the menu scene's first frame on a fresh save: the real app, headless,
// the real renderer drawing offscreen, started as a window run starts. Each run is a new process (this
// binary started again with --child), so dynamic loading, GL and audio start-up and every first-time
// load count. The frames the
// loading scene holds the finished menu load back (its five seconds of game time) do not; the splash
// card's two seconds do, at a frame time of 0.25 s.
#include "app/Application.h"
#include "app/OverlappedStart.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChildFlag = "--child";
constexpr int kWidth = engine::Screen::kDefaultWidth;
constexpr int kHeight = engine::Screen::kDefaultHeight;
constexpr float kFrameTime = 0.25f;
constexpr long kMaxFrames = 2000;

// Steady-clock nanoseconds; the clock is the system's monotonic one, so it is shared with the child.
long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The child: starts the game as `ridgeline --headless` does, plus an offscreen renderer, and writes the
// nanoseconds from `spawnedAt` to the end of the menu's first frame, hold left out, to `resultFile`.
int runChild(long long spawnedAt, const std::string& resultFile) {
    const std::filesystem::path save = bench::freshDir();
    app::Options options;
    options.headless = true;
    options.saveDir = save.string();
    options.dt = kFrameTime;
    int code = 3;
    {
        app::Application application(options);
        // The start a window run makes: the GL device opens while a worker inits and loads the splash.
        app::OverlappedStart::Steps steps;
        engine::RenderOptions render;
        render.backend = engine::RenderBackend::Offscreen;
        render.width = kWidth;
        render.height = kHeight;
        steps.knownSurface = render;
        steps.load = [&](std::string& error) { return application.loadFirstScene(error); };
        app::OverlappedStart::Outcome started = app::OverlappedStart::run(application, steps);
        if (started.failure != app::OverlappedStart::Failure::None) {
            std::cerr << "cold_start_to_menu: " << started.error << "\n";
            return code;
        }
        engine::World& world = application.world();
        // The headless app installs the null renderer; the device makes it draw.
        engine::RenderSystem& renderer = engine::installRender(world);
        renderer.adopt(std::move(started.device));
        engine::SceneManager& scenes = application.scenes();
        long long held = 0;
        long long firstFrame = 0;
        for (long frame = 0; frame < kMaxFrames; ++frame) {
            const bool menuFrame = scenes.activeScene() == "MenuScene";
            const long long before = nowNs();
            world.tick(options.dt);
            renderer.present();
            if (frame == 0) {
                renderer.finish();
                firstFrame = nowNs() - spawnedAt;
            }
            if (menuFrame) {
                renderer.finish();
                std::ofstream(resultFile) << (nowNs() - spawnedAt - held) << " " << firstFrame << "\n";
                code = 0;
                break;
            }
            if (scenes.loadHeld()) held += nowNs() - before;
        }
        if (code != 0) std::cerr << "cold_start_to_menu: the menu never came\n";
    }
    std::filesystem::remove_all(save);
    return code;
}

std::vector<double> firstFrameMs;

// Starts this binary as a child and returns its figure in seconds; keeps its first frame's figure too.
std::optional<double> coldStartOnce(std::string& error) {
    const std::filesystem::path dir = bench::freshDir();
    const std::string resultFile = (dir / "result").string();
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = kChildFlag;
    std::string result = resultFile;
    std::string spawned = std::to_string(nowNs());
    std::vector<char*> argv{self.data(), flag.data(), spawned.data(), result.data(), nullptr};
    pid_t pid = 0;
    std::optional<double> seconds;
    if (const int failed = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ)) {
        error = std::string("cannot start the child: ") + std::strerror(failed);
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
        long long ns = 0;
        long long firstNs = 0;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && (std::ifstream(resultFile) >> ns >> firstNs)) {
            seconds = static_cast<double>(ns) * 1e-9;
            firstFrameMs.push_back(static_cast<double>(firstNs) * 1e-6);
        } else {
            error = "the child run failed";
        }
    }
    std::filesystem::remove_all(dir);
    return seconds;
}

void BM_ColdStartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto seconds = coldStartOnce(error);
        if (!seconds) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(*seconds);
    }
    state.SetLabel("splash + loading + menu, fresh process and save, offscreen 1280x720");
}
BENCHMARK(BM_ColdStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(std::atoll(argv[2]), argv[3]);
    auto& r = bench::runAll(argc, argv);
    const std::string name = "BM_ColdStartToMenu/iterations:5/manual_time";
    if (r.has(name)) bench::summary("cold_start_to_menu", r.meanTime(name), "ms");
    if (!firstFrameMs.empty()) {
        // The splash card's first frame on screen: what a player waits for after launching.
        std::sort(firstFrameMs.begin(), firstFrameMs.end());
        bench::summary("cold_start_to_first_frame", firstFrameMs[firstFrameMs.size() / 2], "ms");
    }
    return 0;
}
