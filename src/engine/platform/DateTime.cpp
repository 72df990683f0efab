/*
 * Converts between UTC ticks, the local wall clock and a 64-bit serialised form. Both factories
 * clamp the ticks, so a stored instant lies between 0 and kMaxTicks, which the encoding relies on.
 * The offset is fixed when a value is made, and calendar and time-of-day readings go through
 * localTicks(), which adds it. The override and the replaceable clock are process-wide state that
 * now() consults before the system clock.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::uint64_t kLocalKind = 1ULL << 63;
constexpr std::uint64_t kUtcKind = 1ULL << 62;
constexpr std::uint64_t kTicksMask = kUtcKind - 1;
// 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysBeforeUnixEpoch = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

std::optional<std::int64_t>& nowOverride() {
    static std::optional<std::int64_t> ticks;
    return ticks;
}

std::function<DateTime()>& runClock() {
    static std::function<DateTime()> clock;
    return clock;
}

std::int64_t clampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// The local zone's offset at that instant, so a stored time reads back as the wall clock showed it.
std::chrono::seconds zoneOffsetAt(std::int64_t utcTicks) {
    const std::int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
    std::int64_t seconds = sinceEpoch / TimeSpan::kTicksPerSecond;
    // Division truncates towards zero, so instants before 1970 need rounding down: -1 tick gives 0
    // with remainder -1, and becomes second -1.
    if (sinceEpoch % TimeSpan::kTicksPerSecond < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::chrono::year_month_day civilDate(std::int64_t localTicks) {
    // Ticks count from year 1 but sys_days from 1970, so day 719162 becomes 0, which is
    // 1970-01-01.
    const std::int64_t days = localTicks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

}  // namespace

DateTime DateTime::now() {
    if (const auto& fixed = nowOverride()) return fromUtcTicks(*fixed);
    // The clock's value is returned as it is, with its own offset; the other two branches take the
    // machine zone's.
    if (const auto& clock = runClock()) return clock();
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return fromUtcTicks(kUnixEpochTicks + sinceEpoch.count());
}

void DateTime::setNowOverride(std::optional<std::int64_t> utcTicks) {
    nowOverride() = utcTicks;
}

void DateTime::setClock(std::function<DateTime()> clock) {
    runClock() = std::move(clock);
}

DateTime DateTime::fromUtcTicks(std::int64_t utcTicks) {
    const std::int64_t ticks = clampTicks(utcTicks);
    return DateTime(ticks, zoneOffsetAt(ticks));
}

DateTime DateTime::fromUtcTicks(std::int64_t utcTicks, std::chrono::seconds utcOffset) {
    return DateTime(clampTicks(utcTicks), utcOffset);
}

std::int64_t DateTime::toBinary() const {
    // kMaxTicks is below 2^62, so the ticks never reach the two kind bits.
    return static_cast<std::int64_t>(kLocalKind | static_cast<std::uint64_t>(utcTicks_));
}

DateTime DateTime::fromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) {
        log::warnf("date-time: serialised value {} is out of range; using the latest date", binary);
        ticks = kMaxTicks;
    }
    // With an offset of one hour, a stored 12:00 without a kind becomes 11:00 UTC and reads back
    // as 12:00.
    if ((bits & (kLocalKind | kUtcKind)) == 0) {
        // No kind: the ticks are a wall-clock reading of this machine's zone.
        return fromUtcTicks(ticks - std::chrono::duration_cast<Ticks>(zoneOffsetAt(ticks)).count());
    }
    return fromUtcTicks(ticks);
}

std::int64_t DateTime::localTicks() const {
    // Near either end of the range the offset could push the sum outside it; clamping keeps the
    // division in civilDate() on non-negative ticks.
    return clampTicks(utcTicks_ + std::chrono::duration_cast<Ticks>(offset_).count());
}

std::int64_t DateTime::timeOfDayTicks() const {
    return localTicks() % TimeSpan::kTicksPerDay;
}

int DateTime::year() const {
    return static_cast<int>(civilDate(localTicks()).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(localTicks()).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(localTicks()).day()));
}
int DateTime::hour() const {
    return static_cast<int>(timeOfDayTicks() / TimeSpan::kTicksPerHour);
}
int DateTime::minute() const {
    // At 13:45:30 the remainder within the hour is 45:30, and dividing by a minute's ticks leaves
    // 45.
    return static_cast<int>(timeOfDayTicks() % TimeSpan::kTicksPerHour / (60 * TimeSpan::kTicksPerSecond));
}
int DateTime::second() const {
    return static_cast<int>(timeOfDayTicks() / TimeSpan::kTicksPerSecond % 60);
}

}  // namespace engine
