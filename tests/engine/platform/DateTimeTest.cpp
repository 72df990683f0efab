#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "engine/core/Log.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::int64_t kNewYear2024 = 638'396'640'000'000'000;  // 2024-01-01T00:00:00Z
constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;
constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;

// Pins the process time zone (POSIX TZ syntax) for one test.
class ZoneScope {
public:
    explicit ZoneScope(const std::string& tz) : env_(std::in_place, "TZ", tz) { tzset(); }
    ~ZoneScope() {
        env_.reset();
        tzset();
    }

private:
    std::optional<platform_test::ScopedEnv> env_;
};

struct Fields {
    int year, month, day, hour, minute, second;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const DateTime& t) {
    return {t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second()};
}

std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute << ":"
              << f.second;
}

TEST(DateTimeTest, KnownInstantHasTheLocalKindBinaryForm) {
    const DateTime t = DateTime::fromUtcTicks(kNewYear2024, seconds(0));
    const std::int64_t binary = t.toBinary();
    EXPECT_EQ(binary, -8'584'975'396'854'775'808);
    EXPECT_EQ(std::to_string(binary), "-8584975396854775808");
    const auto bits = static_cast<std::uint64_t>(binary);
    EXPECT_TRUE(bits >> 63 & 1);
    EXPECT_FALSE(bits >> 62 & 1);
    EXPECT_EQ(bits & ((1ULL << 62) - 1), static_cast<std::uint64_t>(kNewYear2024));
}

TEST(DateTimeTest, FieldsFollowTheOffset) {
    const std::vector<std::tuple<std::int64_t, seconds, Fields>> cases = {
        {0, seconds(0), {1, 1, 1, 0, 0, 0}},
        {DateTime::kUnixEpochTicks, seconds(0), {1970, 1, 1, 0, 0, 0}},
        {kNewYear2024, seconds(0), {2024, 1, 1, 0, 0, 0}},
        {kNewYear2024, hours(5) + minutes(30), {2024, 1, 1, 5, 30, 0}},
        {kNewYear2024, -hours(8), {2023, 12, 31, 16, 0, 0}},
        {638'448'068'960'000'000, seconds(0), {2024, 2, 29, 12, 34, 56}},
        {DateTime::kMaxTicks, seconds(0), {9999, 12, 31, 23, 59, 59}},
    };
    for (const auto& [ticks, offset, expected] : cases) {
        SCOPED_TRACE(ticks);
        const DateTime t = DateTime::fromUtcTicks(ticks, offset);
        EXPECT_EQ(fieldsOf(t), expected);
        EXPECT_EQ(t.localTicks() - t.utcTicks(), offset.count() * TimeSpan::kTicksPerSecond);
    }
}

TEST(DateTimeTest, BinaryRoundTripKeepsTheInstantAndUsesTheLocalZone) {
    ZoneScope zone("XYZ-3");  // three hours east of UTC, no daylight saving
    for (std::int64_t ticks : {std::int64_t{0}, DateTime::kUnixEpochTicks, kNewYear2024 + 1234567,
                               DateTime::kMaxTicks - 4 * kHour}) {
        SCOPED_TRACE(ticks);
        const DateTime back = DateTime::fromBinary(DateTime::fromUtcTicks(ticks, -hours(7)).toBinary());
        EXPECT_EQ(back.utcTicks(), ticks);
        EXPECT_EQ(back.utcOffset(), hours(3));
    }
    EXPECT_EQ(DateTime::fromBinary(DateTime::fromUtcTicks(kNewYear2024, seconds(0)).toBinary()).hour(), 3);
}

TEST(DateTimeTest, ReadBackUsesTheOffsetInForceAtThatInstant) {
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const std::int64_t winter = 638'409'168'000'000'000;  // 2024-01-15T12:00Z
    const std::int64_t summer = 638'554'320'000'000'000;  // 2024-07-01T12:00Z
    EXPECT_EQ(DateTime::fromBinary(DateTime::fromUtcTicks(winter).toBinary()).hour(), 13);
    EXPECT_EQ(DateTime::fromBinary(DateTime::fromUtcTicks(summer).toBinary()).hour(), 14);
}

TEST(DateTimeTest, OutOfRangeBinaryIsClampedWithAWarning) {
    engine::log::Capture capture;
    const auto allTickBits = static_cast<std::int64_t>((1ULL << 63) | ((1ULL << 62) - 1));
    EXPECT_EQ(DateTime::fromBinary(allTickBits).utcTicks(), DateTime::kMaxTicks);
    EXPECT_TRUE(capture.contains("warn: date-time")) << capture.text();
}

TEST(DateTimeTest, WholeDaysTruncateTowardZero) {
    const DateTime base = DateTime::fromUtcTicks(kNewYear2024, seconds(0));
    const std::vector<std::pair<std::int64_t, int>> cases = {
        {0, 0},      {kDay - 1, 0},  {kDay, 1},   {2 * kDay - kHour, 1}, {30 * kDay + kHour, 30},
        {-kHour, 0}, {-kDay + 1, 0}, {-kDay, -1}, {-2 * kDay - 1, -2},
    };
    for (const auto& [delta, days] : cases) {
        SCOPED_TRACE(delta);
        const TimeSpan span = DateTime::fromUtcTicks(kNewYear2024 + delta, seconds(0)) - base;
        EXPECT_EQ(span.ticks(), delta);
        EXPECT_EQ(span.days(), days);
        EXPECT_DOUBLE_EQ(span.totalHours(), static_cast<double>(delta) / kHour);
        EXPECT_DOUBLE_EQ(span.totalSeconds(), static_cast<double>(delta) / TimeSpan::kTicksPerSecond);
    }
}

TEST(DateTimeTest, SpansCompareWallClocks) {
    const DateTime tokyoMorning = DateTime::fromUtcTicks(kNewYear2024, hours(9));
    const DateTime utcMidnight = DateTime::fromUtcTicks(kNewYear2024, seconds(0));
    EXPECT_EQ((tokyoMorning - utcMidnight).totalHours(), 9.0);
}

TEST(DateTimeTest, NowOverrideMovesTheDay) {
    DateTime::setNowOverride(kNewYear2024);
    const DateTime day1 = DateTime::now();
    EXPECT_EQ(day1.utcTicks(), kNewYear2024);
    DateTime::setNowOverride(kNewYear2024 + kDay);
    EXPECT_EQ((DateTime::now() - day1).days(), 1);
    DateTime::setNowOverride(std::nullopt);
    EXPECT_GT(DateTime::now().year(), 2023) << "back on the system clock";
}

}  // namespace
