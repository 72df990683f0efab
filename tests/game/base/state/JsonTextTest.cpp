/*
 * Checks the two halves of JsonText: parsing a document into a tree whose numbers keep their
 * written form, and turning such texts into 32-bit integers or floats. Keeping the text lets the
 * conversion step tell 2 from 2.0, which a parsed number could not do reliably. The conversions
 * report bad input as nullopt, and a failed parse also fills in an error text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/base/state/JsonText.h"

namespace {

using game::JsonText;
using nlohmann::json;

// EXPECT is used because ASSERT needs a function that returns void. On a failed parse the test is
// marked as failed and the caller goes on with a null value.
json parsed(const std::string& text) {
    std::string error;
    std::optional<json> tree = JsonText::parse(text, error);
    EXPECT_TRUE(tree.has_value()) << error;
    return tree.value_or(json{});
}

TEST(JsonTextTest, ScalarsKeepTheTextTheyWereWrittenWith) {
    // 2.0 keeps its zero and 5e2 is not expanded to 500. The "huge" number is 2 to the power of
    // 64, one more than an unsigned 64-bit integer can hold, so its digits survive only as text.
    // Null, arrays and objects have no scalar text at all.
    const json tree = parsed(R"({"int": 500, "text": "500", "whole": 2.0, "neg": -0.085, "exp": 5e2,
        "negInt": -12, "huge": 18446744073709551616, "yes": true, "nothing": null, "list": [1], "obj": {}})");
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"int", "500"},
        {"text", "500"},
        {"whole", "2.0"},
        {"neg", "-0.085"},
        {"exp", "5e2"},
        {"negInt", "-12"},
        {"huge", "18446744073709551616"},
        {"yes", "true"},
        {"nothing", std::nullopt},
        {"list", std::nullopt},
        {"obj", std::nullopt},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(JsonText::scalarText(tree.at(name)), text) << name;
}

TEST(JsonTextTest, NestedContainersLandWhereTheyWereWritten) {
    // Arrays and objects close at different depths here, and a value follows most closings, so one
    // attached to the wrong parent would be found. Numbers are compared with texts because that is
    // how the tree stores them.
    const json tree =
        parsed(R"({"a": [{"b": [1, {"c": "d"}, []]}, 2, [3, [4]]], "e": {"f": {"g": 5}}, "h": 6})");
    EXPECT_EQ(tree["a"].size(), 3u);
    EXPECT_EQ(tree["a"][0]["b"].size(), 3u);
    EXPECT_EQ(tree["a"][0]["b"][0], "1");
    EXPECT_EQ(tree["a"][0]["b"][1]["c"], "d");
    EXPECT_TRUE(tree["a"][0]["b"][2].is_array());
    EXPECT_EQ(tree["a"][1], "2");
    EXPECT_EQ(tree["a"][2][1][0], "4");
    EXPECT_EQ(tree["e"]["f"]["g"], "5");
    EXPECT_EQ(tree["h"], "6");
}

TEST(JsonTextTest, TextThatIsNotOneWholeDocumentIsRefused) {
    // The inputs are a cut document, two documents in a row, an empty text, a key without a value
    // and a trailing comma.
    for (const std::string text : {R"({"Shop": {"Weapons": [{"id": "a", "Upgr)", R"({"a": 1} {"b": 2})", "",
                                   R"({"a": })", "[1, 2,]"}) {
        std::string error;
        EXPECT_FALSE(JsonText::parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTextTest, IntegersMustBeWholeDecimalTextsInThirtyTwoBits) {
    // Blanks around the number and a single sign are accepted, but "+-1" is not. 2147483647 is the
    // largest value that fits, so 2147483648 must give nullopt and not wrap round.
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases{
        {"500", 500},
        {" 42 ", 42},
        {"+7", 7},
        {"-0", 0},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::nullopt},
        {"2.0", std::nullopt},
        {"2.5", std::nullopt},
        {"5e2", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"+-1", std::nullopt},
        {"four", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(JsonText::toInt32(text), value) << '"' << text << '"';
}

TEST(JsonTextTest, FloatsMustBeFiniteDecimalTexts) {
    // Exponents are allowed here, unlike for integers. 1e39 is well formed but above the largest
    // float, about 3.4e38, so it is refused and not turned into infinity.
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"1.3", 1.3f},          {"6", 6.0f},
        {"-0.085", -0.085f},    {"5e2", 500.0f},
        {"+1.5", 1.5f},         {" 0.1\n", 0.1f},
        {"abc", std::nullopt},  {"inf", std::nullopt},
        {"nan", std::nullopt},  {"1e39", std::nullopt},
        {"1.3x", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(JsonText::toFloat(text), value) << '"' << text << '"';
}

}  // namespace
