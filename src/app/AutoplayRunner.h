#pragma once

#include "app/Options.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace app {

class Application;

// A headless run with the bot playing --level: steps the frame loop until the complete or fail screen
// shows or the game-time limit passes.
class AutoplayRunner {
public:
    static constexpr int kMissedGoal = 3;

    // The run report with the bot's part; none, with `error`, when the run could not start.
    static std::optional<nlohmann::json> play(Application& application, const Options& options,
                                              std::string& error);
    // play, then the report on standard output; 0 only when the bot reached what it sought (kMissedGoal
    // otherwise, with the reason on standard error).
    static int run(Application& application, const Options& options);
};

}  // namespace app
