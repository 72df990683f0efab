/*
 * Reads JSON with its numbers kept as text, then converts that text on demand. Both conversions go
 * through fromWholeText, which takes the entire trimmed text or nothing, and failures come back as
 * nullopt.
 */
#include "game/base/state/JsonText.h"

#include <charconv>
#include <cmath>

#include "engine/core/JsonReader.h"

namespace game {
namespace {

using nlohmann::json;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// from_chars takes no leading '+', which a hand-written string may carry.
std::string_view withoutPlus(std::string_view text) {
    text = trimmed(text);
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename T, typename... Format>
std::optional<T> fromWholeText(std::string_view text, Format... format) {
    text = withoutPlus(text);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // The parse must end at the last character: as an integer, "2.0" stops at the point and is
    // refused. A value too large for T sets ec.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<json> JsonText::parse(std::string_view text, std::string& error) {
    return engine::JsonReader::parse(text, error, engine::JsonReader::Numbers::Text);
}

std::optional<std::string> JsonText::scalarText(const json& node) {
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return node.get<bool>() ? "true" : "false";
    return std::nullopt;
}

std::optional<float> JsonText::toFloat(std::string_view text) {
    const std::optional<float> value = fromWholeText<float>(text, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which are no use as figures.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> JsonText::toInt32(std::string_view text) {
    return fromWholeText<std::int32_t>(text);
}

}  // namespace game
