#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game data's JSON reader. Every number is kept as a string of the text it was written with, so a
// figure reads the same whether the author wrote 500 or "500", and 2.0 stays distinguishable from 2.
class JsonText {
public:
    // The tree of `text`, or nullopt with `error` set when `text` is not one whole JSON document.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& error);

    // A scalar's text form: a string's content (numbers included), "true" or "false". Null, objects
    // and arrays have none.
    static std::optional<std::string> scalarText(const nlohmann::json& node);

    // Decimal reads of a whole text (surrounding white space allowed). A fraction, an exponent or a
    // value outside 32 bits is not an integer; a float must be finite.
    static std::optional<float> toFloat(std::string_view text);
    static std::optional<std::int32_t> toInt32(std::string_view text);
};

}  // namespace game
