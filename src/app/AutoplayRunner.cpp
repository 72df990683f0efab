/*
 * Wires scripted input into a run and, for the headless case, steps the world until the bot
 * finishes or a limit passes. Loading comes first, because installing the script needs the world's
 * input system and the goal settled during loading. Presses and bot write to one shared script,
 * and the pointers kept to them stay null when the options ask for neither, which the later
 * queries rely on. The report and the exit code are drawn from the bot once the loop ends.
 */
#include "app/AutoplayRunner.h"

#include "app/Application.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayReport.h"
#include "app/ScriptedPresses.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace app {

namespace {

// Long enough for an unalerted animal to walk its whole path and escape.
constexpr double kDefaultGameSeconds = 300.0;
// Bullet time stretches a few seconds of game time over many frames; this bounds the run regardless.
constexpr double kFramesPerGameFrame = 4.0;

}  // namespace

bool AutoplayRunner::start(Application& application, const Options& options, std::string& error) {
    return load(application, options, error) && attach(application, options, error);
}

bool AutoplayRunner::load(Application& application, const Options& options, std::string& error) {
    // The goal is checked before the scene loads, so an unknown hint name fails early. Without
    // autoplay the goal stays unset, and that later keeps the bot from being created.
    if (options.autoplay) {
        goal_ = AutoplayGoal::fromHintName(options.fail);
        if (!goal_) {
            error = "the bot cannot seek '" + options.fail + "'";
            return false;
        }
    }
    return application.loadFirstScene(error);
}

bool AutoplayRunner::attach(Application& application, const Options& options, std::string& error) {
    // With nothing to script, the input keeps its current source and this still counts as success.
    if (!goal_ && options.presses.empty()) return true;
    engine::World& world = application.world();
    engine::InputSystem* input = engine::InputSystem::of(world);
    if (!input) {
        error = "the game has no input system";
        return false;
    }
    script_ = std::make_shared<engine::ScriptedInput>();
    input->setSource(script_);
    if (!options.presses.empty()) presses_ = &world.addSystem<ScriptedPresses>(*script_, options.presses);
    if (goal_) bot_ = &world.addSystem<AutoplayBot>(*script_, *goal_, options.seed);
    return true;
}

bool AutoplayRunner::botFinished() const {
    // False without a bot, so a run that has only presses is never reported as finished here.
    return bot_ && bot_->finished();
}

bool AutoplayRunner::scriptDone() const {
    // An absent bot or absent presses count as done, but an absent script does not. Even when both
    // are done, the script must also be idle, so that input already queued is played out before
    // control changes hands.
    return script_ && (!bot_ || bot_->finished()) && (!presses_ || presses_->done()) && script_->idle();
}

bool AutoplayRunner::liftFingers(const engine::InputSystem& input) {
    if (!script_) return false;
    bool lifted = false;
    for (const engine::Touch& touch : input.devices().touches()) {
        // A touch that has already ended needs no second release.
        if (touch.phase == engine::Touch::Phase::Ended) continue;
        // The finger goes up at its last position, so the release adds no drag.
        script_->touchUp(touch.finger, touch.position);
        lifted = true;
    }
    return lifted;
}

nlohmann::json AutoplayRunner::report(const Application& application, long frames, double wallSeconds) const {
    nlohmann::json report = application.report(frames, wallSeconds);
    if (bot_) AutoplayReport::extend(report, *bot_);
    return report;
}

int AutoplayRunner::verdict(const nlohmann::json& report) const {
    // Without a bot there is no goal to miss. A bot's report that lacks the reached field counts
    // as a miss.
    if (!bot_ || report.value("reached", false)) return 0;
    std::cerr << "ridgeline: autoplay sought " << report.value("sought", std::string("?"))
              << " but the run ended " << report.value("outcome", std::string("?"));
    if (auto hint = report.find("hint"); hint != report.end() && hint->is_string())
        std::cerr << " (" << hint->get<std::string>() << ")";
    std::cerr << "\n";
    return kMissedGoal;
}

std::optional<nlohmann::json> AutoplayRunner::playHeadless(Application& application, const Options& options,
                                                           std::string& error) {
    if (!start(application, options, error)) return std::nullopt;
    // Starting succeeds with presses alone or with no script at all, but this loop ends on the
    // bot's word and the report is about its goal, so a bot is required.
    if (!bot_) {
        error = "autoplay was not asked for";
        return std::nullopt;
    }
    engine::World& world = application.world();
    // A negative seconds or frames option means unset and selects the default.
    const double limit = options.seconds >= 0 ? options.seconds : kDefaultGameSeconds;
    // With the default 300 seconds and a step of 1/60, this allows about 300 * 60 * 4 + 600 =
    // 72600 frames. The extra 600 keep a very short limit from leaving almost no frames.
    const long maxFrames = options.frames >= 0
                               ? options.frames
                               : static_cast<long>(limit / options.dt * kFramesPerGameFrame) + 600;
    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    // Game time can run slower than the frames, so the time limit alone would not bound the loop;
    // the frame cap does.
    while (!botFinished() && frames < maxFrames && world.clock().time() < limit) {
        world.tick(options.dt);
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report(application, frames, wall);
}

std::optional<nlohmann::json> AutoplayRunner::play(Application& application, const Options& options,
                                                   std::string& error) {
    return AutoplayRunner().playHeadless(application, options, error);
}

int AutoplayRunner::run(Application& application, const Options& options) {
    AutoplayRunner runner;
    std::string error;
    const auto report = runner.playHeadless(application, options, error);
    if (!report) {
        std::cerr << "ridgeline: " << error << "\n";
        // 2 means the run never started, which keeps it apart from kMissedGoal for a run that was
        // played and missed.
        return 2;
    }
    application.keepReport(*report);
    if (options.report == "json") std::cout << report->dump() << std::endl;
    return runner.verdict(*report);
}

}  // namespace app
