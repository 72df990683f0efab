/*
 * Stamps each event, stores it in memory and, when a directory is set, appends it to the log file.
 * Memory comes first, so a failed write loses nothing from events().
 */
#include "game/base/services/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace game {
namespace {

std::string utcTimestamp() {
    // Rebuilt with a zero offset so that the date and time fields read as UTC, not local time.
    const engine::DateTime utc =
        engine::DateTime::fromUtcTicks(engine::DateTime::now().utcTicks(), std::chrono::seconds(0));
    // A tick is 100 ns, so 10,000 make a millisecond: a remainder of 1,234,567 ticks gives 123.
    const auto millis = (utc.utcTicks() % engine::TimeSpan::kTicksPerSecond) / 10'000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.year(), utc.month(), utc.day(),
                       utc.hour(), utc.minute(), utc.second(), millis);
}

}  // namespace

void LocalAnalytics::designEvent(const std::string& name) {
    engine::log::debugf("analytics: {}", name);
    events_.push_back({name, utcTimestamp()});
    if (!dir_.empty()) append(events_.back());
}

std::vector<std::string> LocalAnalytics::names() const {
    std::vector<std::string> out;
    for (const Event& e : events_) out.push_back(e.name);
    return out;
}

void LocalAnalytics::append(const Event& e) const {
    std::error_code ec;
    // An output stream does not create directories. The error code only keeps this from throwing;
    // a failure shows up when the file is opened below.
    std::filesystem::create_directories(dir_, ec);
    std::ofstream out(dir_ / kFileName, std::ios::app);
    if (!out) {
        engine::log::warnf("analytics: cannot write {}; the event '{}' stays in memory only",
                           (dir_ / kFileName).string(), e.name);
        return;
    }
    // dump() without an indent escapes line breaks inside the name, so each event stays on one
    // line.
    out << nlohmann::json{{"time", e.time}, {"event", e.name}}.dump() << '\n';
}

}  // namespace game
