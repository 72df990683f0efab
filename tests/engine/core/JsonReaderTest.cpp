/*
 * Exercises the JSON reader's depth limit, its error messages and its two ways of giving numbers.
 * A failed parse returns no value and leaves a path followed by a reason in the error string,
 * which the tests compare whole or in part. The depth limit is checked for both parse and
 * parseOrdered.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonReader;

namespace {

// Wraps the number 1 in containers, arrays at even indexes and objects at odd ones: nested(3)
// gives [{"k":[1]}]. The second loop counts down so that the brackets close in reverse order.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += "1";
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

TEST(JsonReaderTest, NestingUpToTheLimitLoadsAndOneLevelMoreIsRefusedAtItsPath) {
    std::string error;
    EXPECT_TRUE(JsonReader::parse(nested(JsonReader::maxDepth), error).has_value()) << error;

    EXPECT_FALSE(JsonReader::parse(nested(JsonReader::maxDepth + 1), error).has_value());
    std::string path;
    // The outermost array adds no step, so the container at level 129 lies 128 steps down. The
    // path begins /0/k/0/k because level 1 is an array and level 2 an object.
    for (int i = 1; i < JsonReader::maxDepth + 1; ++i) path += i % 2 ? "/0" : "/k";
    EXPECT_EQ(error, path + ": nested deeper than 128 levels");
}

TEST(JsonReaderTest, AHostileDepthIsRefusedWithoutBuildingIt) {
    std::string error;
    EXPECT_FALSE(JsonReader::parse(nested(1'000'000), error).has_value());
    EXPECT_NE(error.find("nested deeper than"), std::string::npos);
    EXPECT_FALSE(JsonReader::parseOrdered(nested(1'000'000), error).has_value());
}

TEST(JsonReaderTest, ParseErrorsNameTheOpenContainer) {
    std::string error;
    // The second object has a key without a value; the error names that object, index 1, and not
    // the key.
    EXPECT_FALSE(JsonReader::parse(R"({"objects": [{"name": "A"}, {"name": ]})", error).has_value());
    EXPECT_EQ(error.rfind("/objects/1: not valid JSON: ", 0), 0u) << error;
    EXPECT_FALSE(JsonReader::parse("", error).has_value());
    EXPECT_EQ(error.rfind("/: not valid JSON", 0), 0u) << error;
}

TEST(JsonReaderTest, NumbersStayNativeOrKeepTheirWrittenText) {
    // 18446744073709551615 is 2^64 - 1, which needs an unsigned 64-bit integer. The trailing zero
    // of 2.50 survives only when numbers are kept as text.
    const std::string text =
        R"({"i": -12, "u": 18446744073709551615, "f": 2.50, "s": "x", "b": true, "n": null})";
    std::string error;
    auto native = JsonReader::parse(text, error);
    ASSERT_TRUE(native) << error;
    EXPECT_EQ((*native)["i"], -12);
    EXPECT_TRUE((*native)["u"].is_number_unsigned());
    EXPECT_EQ((*native)["f"], 2.5);
    auto written = JsonReader::parse(text, error, JsonReader::Numbers::Text);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ((*written)["i"], "-12");
    EXPECT_EQ((*written)["u"], "18446744073709551615");
    EXPECT_EQ((*written)["f"], "2.50");
    EXPECT_EQ((*written)["b"], true);
    EXPECT_TRUE((*written)["n"].is_null());
    // The library's default object type sorts its keys and would begin with a, so z in front shows
    // that the written order is kept.
    auto ordered = JsonReader::parseOrdered(R"({"z": 1, "a": 2})", error);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->begin().key(), "z");
}

}  // namespace
