/*
 * Ticks the world in a loop until a frame limit, a game-time limit or a quit request, then builds
 * the report and returns the exit code. A negative limit means none. With a replay, the frame
 * count and frame times come from the recording, and finish may change the exit code.
 */
#include "app/HeadlessRunner.h"

#include "app/AutoplayRunner.h"
#include "app/ReplayPlayback.h"
#include "engine/core/World.h"
#include "game/base/services/NativeDialogs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace app {

int runHeadless(Application& application, const Options& options, ReplayPlayback* replay) {
    if (options.autoplay) return AutoplayRunner::run(application, options);
    std::string error;
    AutoplayRunner script;
    if (!script.start(application, options, error)) {
        std::cerr << "ridgeline: " << error << "\n";
        return 2;
    }
    engine::World& world = application.world();
    // Without a limit a headless run would never end: ten game minutes at most.
    long maxFrames = options.frames >= 0 ? options.frames : -1;
    // The 600 seconds apply only when neither limit was given; --frames 300 alone leaves the time
    // unlimited.
    double maxSeconds = options.seconds >= 0 ? options.seconds : (maxFrames < 0 ? 600.0 : -1.0);
    if (replay) {
        maxFrames = static_cast<long>(replay->frameCount());
        maxSeconds = -1;
    }
    auto start = std::chrono::steady_clock::now();
    long frames = 0;
    // Quitting from the game's own dialog ends the run with its report, as a frame limit does.
    bool quit = false;
    game::NativeDialogs::setQuitHandler([&quit] { quit = true; });
    // Game time is frames times dt: --seconds 1 with --dt 0.25 runs four ticks, since 4 * 0.25 is
    // no longer below 1.
    while (!quit && (maxFrames < 0 || frames < maxFrames) &&
           (maxSeconds < 0 || frames * double(options.dt) < maxSeconds)) {
        world.tick(replay ? replay->step() : options.dt);
        ++frames;
    }
    // The handler refers to the local quit, so it must not stay set after this function returns.
    game::NativeDialogs::setQuitHandler(nullptr);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    nlohmann::json report = application.report(frames, wall);
    int code = 0;
    if (replay) report = replay->finish(world, report, code);
    application.keepReport(report);
    if (options.report == "json") std::cout << report.dump() << std::endl;
    return code;
}

}  // namespace app
