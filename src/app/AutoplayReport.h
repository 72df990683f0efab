#pragma once

#include <nlohmann/json_fwd.hpp>

namespace app {

class AutoplayBot;

// The bot's part of the run report: what it sought and whether it got there, its shots and what it saw.
class AutoplayReport {
public:
    // `report` already holds the level facts; an outcome still "running" becomes "timeout".
    static void extend(nlohmann::json& report, const AutoplayBot& bot);
    // Whether the report shows what the bot sought.
    static bool reached(const nlohmann::json& report, const AutoplayBot& bot);
};

}  // namespace app
