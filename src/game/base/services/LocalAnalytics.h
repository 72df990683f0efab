#pragma once

#include "game/base/services/Analytics.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The built-in analytics service: every event is kept in memory, for tests and the developer, and
// appended as one JSON line with a UTC timestamp to analytics.jsonl in the state directory.
class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    struct Event {
        std::string name;
        std::string time;  // ISO 8601, UTC, milliseconds
    };

    void designEvent(const std::string& name) override;

    const std::vector<Event>& events() const { return events_; }
    // The names of the recorded events, in order.
    std::vector<std::string> names() const;
    void clearEvents() { events_.clear(); }

    // An empty directory keeps the events in memory only.
    void setDirectory(std::filesystem::path dir) { dir_ = std::move(dir); }
    const std::filesystem::path& directory() const { return dir_; }

private:
    void append(const Event& e) const;

    std::vector<Event> events_;
    std::filesystem::path dir_;
};

}  // namespace game
