// Peak resident memory of one player's round trip: the menu, through the mode card, the store and the
// level selection into level 1, then pause and home back to the menu. The real app runs headless with the
// renderer drawing offscreen, in a child process (this binary started again with --child) whose peak the
// kernel reports when it ends.
#include "app/Application.h"
#include "app/ScriptedPresses.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/state/Constants.h"
#include "support/ChildRun.h"
#include "support/Summary.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using SingleSceneTemplate::Constants;

constexpr const char* kChildFlag = "--child";
constexpr float kFrameTime = 1.0f / 30.0f;
constexpr long kMaxFrames = 20000;
// Frames the menu runs once it is back, so that whatever it allocates late is counted.
constexpr int kSettleFrames = 60;

double peakMiB = 0;

// The buttons of the round trip, in order; each is pressed once it is up and no advert covers it.
const std::vector<std::string>& roundTrip() {
    static const std::vector<std::string> tags{Constants::TAG_BTN_MMPLAY,
                                               "TAG_BTN_MODE_DAY",
                                               "TAG_BTN_STCONTINUE",
                                               "TAG_BTN_LEVEL_1",
                                               Constants::TAG_BTN_OBJECTIVE_START,
                                               "PauseButton",
                                               Constants::TAG_BTN_PAUSE_HOME};
    return tags;
}

struct RoundTrip {
    engine::World& world;
    engine::ScriptedInput& input;
    engine::SceneManager& scenes;
    std::size_t next = 0;
    int waitFrames = 0;
    int settle = kSettleFrames;
    bool levelRan = false;

    bool done() const {
        return levelRan && next == roundTrip().size() && scenes.activeScene() == "MenuScene" && settle <= 0;
    }

    // One frame of the player's part: close an advert, press the next button, or wait.
    void step() {
        if (scenes.activeScene() == "GamePlayScene") levelRan = true;
        if (next == roundTrip().size()) {
            if (scenes.activeScene() == "MenuScene") --settle;
            return;
        }
        if (waitFrames > 0) {
            --waitFrames;
            return;
        }
        auto* adverts = game::ServiceOverlay::component<game::AdOverlay>();
        if (adverts && adverts->interstitialShowing()) {
            if (adverts->interstitialClose->interactable) press("TAG_BTN_AD_CLOSE");
            return;
        }
        if (app::ScriptedPresses::findActiveButton(world, roundTrip()[next]) && press(roundTrip()[next]))
            ++next;
    }

    bool press(const std::string& tag) {
        // A press is down one frame and up the next; the frame after shows what it did.
        waitFrames = 3;
        return app::ScriptedPresses::pressButton(world, input, tag);
    }
};

int runChild() {
    const std::filesystem::path save = bench::freshDir();
    app::Options options;
    options.headless = true;
    options.saveDir = save.string();
    options.scene = "MenuScene";
    int code = 3;
    {
        app::Application application(options);
        std::string error;
        if (!application.init(error)) {
            std::cerr << "peak_rss_menu_level_menu: " << error << "\n";
            return code;
        }
        engine::World& world = application.world();
        engine::RenderOptions render;
        render.backend = engine::RenderBackend::Offscreen;
        render.width = engine::Screen::kDefaultWidth;
        render.height = engine::Screen::kDefaultHeight;
        // The headless app starts with the null renderer; this one draws.
        engine::RenderSystem& renderer = engine::installRender(world);
        engine::InputSystem* inputSystem = engine::InputSystem::of(world);
        if (!renderer.open(render, error) || !inputSystem) {
            std::cerr << "peak_rss_menu_level_menu: no offscreen GL or no input: " << error << "\n";
            return code;
        }
        // A returning player: no welcome popup, rating prompt or daily bonus in the way.
        engine::settings().setInt(Constants::WELCOME_BONUS, 1);
        engine::settings().setInt(Constants::rateUs, 1);
        engine::settings().setInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);
        if (!application.loadFirstScene(error)) {
            std::cerr << "peak_rss_menu_level_menu: " << error << "\n";
            return code;
        }
        RoundTrip trip{world, inputSystem->useScriptedInput(), application.scenes()};
        for (long frame = 0; frame < kMaxFrames && !trip.done(); ++frame) {
            trip.step();
            world.tick(kFrameTime);
            renderer.present();
        }
        if (trip.done()) {
            code = 0;
        } else {
            std::cerr << "peak_rss_menu_level_menu: stuck before "
                      << roundTrip()[std::min(trip.next, roundTrip().size() - 1)] << " in "
                      << application.scenes().activeScene() << "\n";
        }
    }
    std::filesystem::remove_all(save);
    return code;
}

// Runs the round trip in a child and returns its peak resident memory in MiB.
std::optional<double> peakOfOneRun(std::string& error) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = kChildFlag;
    std::vector<char*> argv{self.data(), flag.data(), nullptr};
    pid_t pid = 0;
    if (const int failed = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ)) {
        error = std::string("cannot start the child: ") + std::strerror(failed);
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the child run failed";
        return std::nullopt;
    }
    // Linux reports ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PeakRssMenuLevelMenu(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto mib = peakOfOneRun(error);
        if (!mib) {
            state.SkipWithError(error.c_str());
            return;
        }
        peakMiB = std::max(peakMiB, *mib);
    }
    state.counters["peak_rss_MiB"] = peakMiB;
    state.SetLabel("menu -> store -> level 1 (day) -> pause -> home -> menu, offscreen 1280x720");
}
BENCHMARK(BM_PeakRssMenuLevelMenu)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kChildFlag) == 0) return runChild();
    bench::runAll(argc, argv);
    if (peakMiB > 0) bench::summary("peak_rss_menu_level_menu", peakMiB, "MiB");
    return 0;
}
