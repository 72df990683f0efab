#pragma once

#include "app/AutoplayGoal.h"
#include "app/Options.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class InputSystem;
class ScriptedInput;
}  // namespace engine

namespace app {

class Application;
class AutoplayBot;
class ScriptedPresses;

// The scripted side of a run, shared by the headless and the window loop: once the first scene is up,
// --press and --autoplay take the input over through one script that the presses and the bot write.
// The static pair is the headless autoplay run: step the frame loop until the complete or fail screen
// shows or the game-time limit passes.
class AutoplayRunner {
public:
    static constexpr int kMissedGoal = 3;

    // Loads the first scene and installs what the options script. False, with `error`, when the run
    // cannot start (a goal the bot cannot seek, an unknown scene, no input system to script).
    bool start(Application& application, const Options& options, std::string& error);
    // start in two steps, for a window whose input source is set between them: the goal checked and
    // the first scene loaded, then the script installed.
    bool load(Application& application, const Options& options, std::string& error);
    bool attach(Application& application, const Options& options, std::string& error);

    // Whether a script, not the player, drives the input.
    bool scripted() const { return script_ != nullptr; }
    // The bot has seen the complete or fail screen, or left the level it played.
    bool botFinished() const;
    // The script has nothing left to write: the bot finished, every press made and played out.
    bool scriptDone() const;
    // Lifts the fingers the script still holds down, so that whoever takes the input over next finds an
    // untouched screen. False when none was down.
    bool liftFingers(const engine::InputSystem& input);

    // The run report, with the bot's part when it played.
    nlohmann::json report(const Application& application, long frames, double wallSeconds) const;
    // 0, or kMissedGoal with the reason on standard error when the bot played and did not reach what
    // it sought.
    int verdict(const nlohmann::json& report) const;

    // The run report with the bot's part; none, with `error`, when the run could not start.
    static std::optional<nlohmann::json> play(Application& application, const Options& options,
                                              std::string& error);
    // play, then the report on standard output; 0 only when the bot reached what it sought (kMissedGoal
    // otherwise, with the reason on standard error).
    static int run(Application& application, const Options& options);

private:
    std::optional<nlohmann::json> playHeadless(Application& application, const Options& options,
                                               std::string& error);

    // Shared with the input system: the presses and the bot still hold it after a window has handed
    // the input back to the player.
    std::shared_ptr<engine::ScriptedInput> script_;
    std::optional<AutoplayGoal> goal_;
    ScriptedPresses* presses_ = nullptr;
    AutoplayBot* bot_ = nullptr;
};

}  // namespace app
