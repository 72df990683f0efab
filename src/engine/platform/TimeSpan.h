#pragma once

#include <cstdint>

namespace engine {

// A signed length of time in 100 ns ticks, the unit of DateTime.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr explicit TimeSpan(std::int64_t ticks = 0) : ticks_(ticks) {}

    constexpr std::int64_t ticks() const { return ticks_; }
    // Whole days, truncated toward zero: -1.5 days is -1, and any negative span gives <= 0.
    constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr bool operator==(const TimeSpan&) const = default;

private:
    std::int64_t ticks_;
};

}  // namespace engine
