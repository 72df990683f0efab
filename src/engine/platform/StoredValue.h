#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A value as the settings file holds it: SQLite's integer, real or text. The readers below turn it into
// the type a caller asks for when that loses nothing (text "4321" or real 4321.0 as the int 4321) and
// refuse otherwise (2^40 as an int, 2.5 as an int, "abc" as a number). Pure functions, so a fuzzer or a
// test can drive them without a database.
using StoredValue = std::variant<std::int64_t, double, std::string>;

std::optional<int> storedAsInt(const StoredValue& value);
// Reals round to the nearest float, as every stored float was written from one; a finite value beyond
// the float range is refused.
std::optional<float> storedAsFloat(const StoredValue& value);
// Numbers as their shortest exact decimal text.
std::optional<std::string> storedAsText(const StoredValue& value);

// For log lines: "integer 1099511627776", "real 2.5", "text '4321'" (long text cut short).
std::string describeStored(const StoredValue& value);

}  // namespace engine
