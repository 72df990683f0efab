/*
 * Converts values of SQLite's integer, real and text kinds to int, float or string, and describes
 * them for logs. Each public function visits the variant and picks a branch by the type held. For
 * the numeric readers, text first goes through numberInText and the parsed number then meets the
 * same range checks as a stored one. An empty optional means the value was refused. Nothing here
 * keeps state, so calls may come in any order.
 */
#include "engine/platform/StoredValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kDescribedTextLength = 40;

// Inherits the call operators of several lambdas, so std::visit can choose among them by argument
// type. The guide below lets the template arguments be deduced from the lambdas.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::optional<int> intFromInteger(std::int64_t v) {
    // Checked before the cast, which would otherwise silently change a value outside the int
    // range.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> intFromReal(double v) {
    // The range test also refuses NaN and the infinities.
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())) return std::nullopt;
    // Refuses fractions: 2.5 truncates to 2, which differs, while 4321.0 passes.
    if (std::trunc(v) != v) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> floatFromReal(double v) {
    if (std::isnan(v)) return std::nullopt;
    // A finite 1e39 is refused instead of turning into infinity, but a stored infinity passes
    // through as one.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<float> floatFromInteger(std::int64_t v) {
    // A float has 24 significant bits, so larger integers may round here. 16777216 survives the
    // round trip below; 16777217 becomes 16777216 and is refused.
    const auto f = static_cast<float>(v);
    // Exact only when the float converts back to the same integer; 2^63 itself does not fit back.
    if (static_cast<double>(f) >= 9223372036854775808.0) return std::nullopt;
    // The cast back is defined only because the test above removed 2^63, which is what the largest
    // int64 rounds up to.
    if (static_cast<std::int64_t>(f) != v) return std::nullopt;
    return f;
}

// The whole text as one number: an integer when it reads as one, else a real; nothing for other text.
std::optional<StoredValue> numberInText(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::int64_t i = 0;
    // from_chars ignores the locale and skips no leading spaces. Requiring end == last refuses
    // trailing characters, so "12abc" is no integer although parsing stops without an error after
    // "12".
    if (auto [end, ec] = std::from_chars(first, last, i); ec == std::errc{} && end == last && !text.empty())
        return StoredValue{i};
    double d = 0;
    // Reached by "4321.0", where the integer parse stops at the point, and by whole numbers too
    // large for int64. The syntax also admits "inf" and "nan", which the range checks of the
    // callers then judge.
    if (auto [end, ec] = std::from_chars(first, last, d); ec == std::errc{} && end == last && !text.empty())
        return StoredValue{d};
    return std::nullopt;
}

}  // namespace

std::optional<int> storedAsInt(const StoredValue& value) {
    return std::visit(Overloaded{
                          [](std::int64_t v) { return intFromInteger(v); },
                          [](double v) { return intFromReal(v); },
                          [](const std::string& text) -> std::optional<int> {
                              const auto number = numberInText(text);
                              if (!number || std::holds_alternative<std::string>(*number))
                                  return std::nullopt;
                              // Recurses one level at most, since numberInText yields an integer
                              // or a real and never text.
                              return storedAsInt(*number);
                          },
                      },
                      value);
}

std::optional<float> storedAsFloat(const StoredValue& value) {
    return std::visit(Overloaded{
                          [](std::int64_t v) { return floatFromInteger(v); },
                          [](double v) { return floatFromReal(v); },
                          [](const std::string& text) -> std::optional<float> {
                              const auto number = numberInText(text);
                              if (!number) return std::nullopt;
                              // A decimal text names a real, whichever way it is written.
                              if (const auto* i = std::get_if<std::int64_t>(&*number))
                                  return floatFromInteger(*i);
                              return floatFromReal(std::get<double>(*number));
                          },
                      },
                      value);
}

// The result is never empty; each of the three stored kinds has a text form.
std::optional<std::string> storedAsText(const StoredValue& value) {
    return std::visit(Overloaded{
                          [](std::int64_t v) -> std::optional<std::string> { return fmt::format("{}", v); },
                          [](double v) -> std::optional<std::string> { return fmt::format("{}", v); },
                          [](const std::string& text) -> std::optional<std::string> { return text; },
                      },
                      value);
}

std::string describeStored(const StoredValue& value) {
    return std::visit(Overloaded{
                          [](std::int64_t v) { return fmt::format("integer {}", v); },
                          [](double v) { return fmt::format("real {}", v); },
                          [](const std::string& text) {
                              // The limit counts bytes: 40 are shown whole, while 41 give the
                              // first 40, an ellipsis and "(41 bytes)".
                              if (text.size() <= kDescribedTextLength) return fmt::format("text '{}'", text);
                              return fmt::format("text '{}...' ({} bytes)",
                                                 text.substr(0, kDescribedTextLength), text.size());
                          },
                      },
                      value);
}

}  // namespace engine
