#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/TimeSpan.h"

namespace engine {

// A local date-time: a UTC instant in 100 ns ticks since 0001-01-01 00:00:00 plus the local offset.
// Its 64-bit serialised form marks "local" with bit 63 (bit 62 clear) and keeps the UTC ticks in bits 0-61.
class DateTime {
public:
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // The local time now, or at the override if one is set.
    static DateTime now();
    // Tests move "now" to fixed UTC ticks; nullopt returns to the system clock.
    static void setNowOverride(std::optional<std::int64_t> utcTicks);
    // A run that must replay reads "now" from its own clock; null returns to the system clock. The
    // override above still comes first.
    static void setClock(std::function<DateTime()> clock);

    // The instant `utcTicks` seen from the local time zone.
    static DateTime fromUtcTicks(std::int64_t utcTicks);
    // The instant `utcTicks` seen with a fixed offset from UTC, independent of the machine's zone.
    static DateTime fromUtcTicks(std::int64_t utcTicks, std::chrono::seconds utcOffset);

    std::int64_t toBinary() const;
    // Converts back to local time. Values out of the representable range are clamped with a warning.
    static DateTime fromBinary(std::int64_t binary);

    std::int64_t utcTicks() const { return utcTicks_; }
    // The wall-clock reading in ticks: UTC ticks plus the offset.
    std::int64_t localTicks() const;
    std::chrono::seconds utcOffset() const { return offset_; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    // The difference of the two wall-clock readings, as a local-time subtraction reads to a player.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.localTicks() - b.localTicks());
    }
    bool operator==(const DateTime&) const = default;

private:
    DateTime(std::int64_t utcTicks, std::chrono::seconds offset) : utcTicks_(utcTicks), offset_(offset) {}
    std::int64_t timeOfDayTicks() const;

    std::int64_t utcTicks_ = 0;
    std::chrono::seconds offset_{0};
};

}  // namespace engine
