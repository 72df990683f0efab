/*
 * Table-driven checks of how JSON numbers turn into C++ integers and floats. Each row gives JSON
 * text and the value expected, or nullopt when the conversion must be refused. A row is parsed,
 * converted into a variable that already holds 7, and judged by the return value, by what the
 * variable holds afterwards and, for refusals, by the message logged with file and path.
 */
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using engine::JsonNumber;
using nlohmann::json;

namespace {

struct Case {
    const char* text;
    std::optional<long long> expected;  // nullopt: refused
    const char* logged = "";
};

// Runs the rows against target type T. The bounds default to the whole range of T, and a caller
// can pass narrower ones.
template <typename T>
void check(const std::vector<Case>& cases, T low = std::numeric_limits<T>::lowest(),
           T high = std::numeric_limits<T>::max()) {
    for (const Case& c : cases) {
        engine::log::Capture logs;
        engine::LoadContext ctx("data.json", nullptr);
        ctx.setPath("/count");
        // A start value other than 0 tells a refusal that leaves the variable alone from one that
        // clears it.
        T out = T(7);
        const bool ok = JsonNumber::toInteger(json::parse(c.text), out, ctx, low, high);
        EXPECT_EQ(ok, c.expected.has_value()) << c.text;
        EXPECT_EQ(static_cast<long long>(out), c.expected.value_or(7))
            << c.text << ": a refusal keeps the old value";
        EXPECT_TRUE(logs.contains(c.logged)) << c.text << "\n" << logs.text();
    }
}

TEST(JsonNumberTest, IntegersConvertOnlyWhenTheTargetHoldsThem) {
    // Whole values are accepted however they are written, so 2.0 gives 2 while 2.5 is refused. 3e9
    // is whole but above 2147483647; its message shows 3000000000.0 because the parser holds it as
    // a floating-point number.
    check<std::int32_t>({
        {"42", 42},
        {"-2147483648", -2147483648LL},
        {"2147483647", 2147483647},
        {"2.0", 2},
        {"-0.0", 0},
        {"2147483648", std::nullopt,
         "data.json: /count: value 2147483648 is out of range -2147483648..2147483647"},
        {"3e9", std::nullopt, "data.json: /count: value 3000000000.0 is out of range"},
        {"-3e9", std::nullopt, "is out of range"},
        {"1e300", std::nullopt, "is out of range"},
        {"18446744073709551615", std::nullopt, "is out of range"},
        {"2.5", std::nullopt, "data.json: /count: value 2.5 is not a whole number"},
        {"\"5\"", std::nullopt, "data.json: /count: expected an integer, found string"},
        {"true", std::nullopt, "expected an integer, found boolean"},
    });
    // 4294967296.0 is 2^32, one past the largest value, so the limit has to hold for numbers
    // written as fractions too.
    check<std::uint32_t>({{"4294967295", 4294967295LL},
                          {"-1", std::nullopt, "out of range 0..4294967295"},
                          {"4294967296.0", std::nullopt, "out of range"}});
    // 9223372036854775808 is 2^63, one more than the signed maximum. The JSON library still holds
    // it, as an unsigned integer, so the refusal must come from the range check and not from
    // parsing.
    check<std::int64_t>({{"9223372036854775807", 9223372036854775807LL},
                         {"9223372036854775808", std::nullopt, "out of range"},
                         {"9.3e18", std::nullopt, "out of range"}});
    // Bounds of 0..31 include both ends and refuse values that an int could easily hold.
    check<int>({{"0", 0},
                {"31", 31},
                {"32", std::nullopt, "value 32 is out of range 0..31"},
                {"-1", std::nullopt, "out of range 0..31"}},
               0, 31);
}

TEST(JsonNumberTest, FloatsConvertOnlyWithinTheFloatRange) {
    // The largest float is about 3.4028e38, so 3.4e38 passes and 3.5e38 does not. A value too
    // small for a float is no error: 1e-50 becomes 0.
    const std::vector<std::pair<const char*, std::optional<float>>> cases{
        {"1.5", 1.5f},
        {"-3", -3.0f},
        {"3.4e38", 3.4e38f},
        {"1e-50", 0.0f},
        {"3.5e38", std::nullopt},
        {"-1e300", std::nullopt},
        {"\"1\"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        engine::log::Capture logs;
        engine::LoadContext ctx("data.json", nullptr);
        float out = 7;
        EXPECT_EQ(JsonNumber::toFloat(json::parse(text), out, ctx), expected.has_value()) << text;
        EXPECT_EQ(out, expected.value_or(7.0f)) << text;
        if (!expected) {
            // No path was set on this context, so the message gives it as a bare slash.
            EXPECT_TRUE(logs.contains("data.json: /: ")) << logs.text();
        }
    }
    engine::log::Capture logs;
    engine::LoadContext ctx("data.json", nullptr);
    float out = 0;
    JsonNumber::toFloat(json::parse("1e39"), out, ctx);
    EXPECT_TRUE(logs.contains("value 1e+39 is out of range for a float")) << logs.text();
}

}  // namespace
