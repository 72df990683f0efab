#include "app/AutoplayRunner.h"

#include "app/Application.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayReport.h"
#include "app/ScriptedPresses.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <chrono>
#include <iostream>

namespace app {

namespace {

// Long enough for an unalerted animal to walk its whole path and escape.
constexpr double kDefaultGameSeconds = 300.0;
// Bullet time stretches a few seconds of game time over many frames; this bounds the run regardless.
constexpr double kFramesPerGameFrame = 4.0;

}  // namespace

std::optional<nlohmann::json> AutoplayRunner::play(Application& application, const Options& options,
                                                   std::string& error) {
    const auto goal = AutoplayGoal::fromHintName(options.fail);
    if (!goal) {
        error = "the bot cannot seek '" + options.fail + "'";
        return std::nullopt;
    }
    if (!application.loadFirstScene(error)) return std::nullopt;
    engine::World& world = application.world();
    engine::InputSystem* input = engine::InputSystem::of(world);
    if (!input) {
        error = "the game has no input system";
        return std::nullopt;
    }
    engine::ScriptedInput& script = input->useScriptedInput();
    if (!options.presses.empty()) world.addSystem<ScriptedPresses>(script, options.presses);
    AutoplayBot& bot = world.addSystem<AutoplayBot>(script, *goal, options.seed);

    const double limit = options.seconds >= 0 ? options.seconds : kDefaultGameSeconds;
    const long maxFrames = options.frames >= 0
                               ? options.frames
                               : static_cast<long>(limit / options.dt * kFramesPerGameFrame) + 600;
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    while (!bot.finished() && frames < maxFrames && world.clock().time() < limit) {
        world.tick(options.dt);
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    nlohmann::json report = application.report(frames, wall);
    AutoplayReport::extend(report, bot);
    return report;
}

int AutoplayRunner::run(Application& application, const Options& options) {
    std::string error;
    const auto report = play(application, options, error);
    if (!report) {
        std::cerr << "ridgeline: " << error << "\n";
        return 2;
    }
    if (options.report == "json") std::cout << report->dump() << std::endl;
    if (report->value("reached", false)) return 0;
    std::cerr << "ridgeline: autoplay sought " << report->value("sought", std::string("?"))
              << " but the run ended " << report->value("outcome", std::string("?"));
    if (auto hint = report->find("hint"); hint != report->end() && hint->is_string())
        std::cerr << " (" << hint->get<std::string>() << ")";
    std::cerr << "\n";
    return kMissedGoal;
}

}  // namespace app
