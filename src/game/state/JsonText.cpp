/*
 * Reads JSON text into a tree whose numbers are strings, and turns such strings back into numbers
 * on request. The parser's events drive a builder: a scalar is put into the innermost open
 * container, a container is put there too and then pushed on the stack, and its end event pops it.
 * The finished root is moved out to the caller, or the parser's message is. Both numeric reads
 * share one helper that accepts a text only if the whole of it is a number.
 */
#include "game/state/JsonText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace game {
namespace {

using nlohmann::json;

// Builds the tree from parser events; only the innermost open container is ever modified, so the
// pointers to the open ones stay valid.
class TextTreeBuilder : public nlohmann::json_sax<json> {
public:
    json root;
    std::string error;

    bool null() override { return add(nullptr); }
    bool boolean(bool val) override { return add(val); }
    // Integers arrive as values only; their decimal form is exactly what was written (JSON has no
    // leading zeros or plus sign; "-0" reads as 0 either way).
    bool number_integer(number_integer_t val) override { return add(std::to_string(val)); }
    // An integer too large for 64 bits arrives through number_float instead, which keeps its
    // digits as text.
    bool number_unsigned(number_unsigned_t val) override { return add(std::to_string(val)); }
    bool number_float(number_float_t, const string_t& s) override { return add(s); }
    bool string(string_t& val) override { return add(std::move(val)); }
    // JSON text has no binary values; the override exists because the interface demands it.
    bool binary(binary_t&) override { return add(nullptr); }

    bool start_object(std::size_t) override { return open(json::object()); }
    bool key(string_t& val) override {
        // Held until the value's event. A nested object may overwrite it, since the outer member
        // was already created when that object opened.
        key_ = std::move(val);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const json::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    json* place(json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        json& parent = *open_.back();
        // A duplicate key replaces the earlier value: {"a":1,"a":2} leaves "2".
        if (parent.is_object()) return &(parent[key_] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool add(json value) {
        place(std::move(value));
        return true;
    }
    bool open(json container) {
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<json*> open_;
    std::string key_;
};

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
    // Comparing `end` refuses leftovers: "1.5" read as an integer stops at the dot and gives
    // nullopt.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<json> JsonText::parse(std::string_view text, std::string& error) {
    TextTreeBuilder builder;
    if (!json::sax_parse(text, &builder)) {
        error = builder.error.empty() ? "not a JSON document" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::optional<std::string> JsonText::scalarText(const json& node) {
    // Parsed numbers take this branch; a node holding a real JSON number gives nullopt.
    if (node.is_string()) return node.get<std::string>();
    if (node.is_boolean()) return node.get<bool>() ? "true" : "false";
    return std::nullopt;
}

std::optional<float> JsonText::toFloat(std::string_view text) {
    const std::optional<float> value = fromWholeText<float>(text, std::chars_format::general);
    // from_chars accepts "inf" and "nan" as floats, so they are refused here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> JsonText::toInt32(std::string_view text) {
    return fromWholeText<std::int32_t>(text);
}

}  // namespace game
