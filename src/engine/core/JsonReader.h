#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one way data files become JSON trees. Nesting is bounded while parsing, so nothing that walks
// a tree afterwards (our loaders or the library's own recursive copy, compare and dump) can run out of
// stack on a hostile file; the deepest shipped file is 22 levels.
class JsonReader {
public:
    static constexpr int maxDepth = 128;

    // Native keeps numbers as numbers; Text keeps each number as the string it was written as.
    enum class Numbers { Native, Text };

    // The tree of `text`, or nullopt with `error` set to "JSON path: reason".
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& error,
                                               Numbers numbers = Numbers::Native);
    static std::optional<nlohmann::ordered_json> parseOrdered(std::string_view text, std::string& error);

    // Reads and parses a file; a failure is logged once as "file: JSON path: reason".
    static std::optional<nlohmann::json> readFile(const std::filesystem::path& file);
};

}  // namespace engine
