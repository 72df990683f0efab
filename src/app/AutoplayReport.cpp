/*
 * Adds the bot's fields to a finished run's report and compares outcome and hint with the bot's
 * goal.
 */
#include "app/AutoplayReport.h"

#include "app/AutoplayBot.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace app {

void AutoplayReport::extend(nlohmann::json& report, const AutoplayBot& bot) {
    // This must come before the goal is judged below: a run cut off by its limits then carries
    // "timeout", which matches neither "complete" nor "fail".
    if (report.value("outcome", std::string("running")) == "running") report["outcome"] = "timeout";
    report["sought"] = bot.goal().soughtName();
    // A true already in the report stays true even if the bot saw no bullet time.
    report["bullet_time"] = report.value("bullet_time", false) || bot.sawBulletTime();
    report["zoomed"] = bot.zoomed();
    report["reached"] = reached(report, bot);
}

bool AutoplayReport::reached(const nlohmann::json& report, const AutoplayBot& bot) {
    std::optional<std::string> hint;
    if (auto it = report.find("hint"); it != report.end() && it->is_string()) hint = it->get<std::string>();
    return bot.goal().reachedBy(report.value("outcome", std::string()), hint);
}

}  // namespace app
