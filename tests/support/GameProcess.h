#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The game binary run as its own process, with an argument vector (no shell).
struct GameProcess {
    int exitCode = -1;
    std::string out;
    std::string err;

    // $RIDGELINE_BIN, else the game beside the test binary's folder; empty when there is none.
    static std::string binary();
    static GameProcess run(const std::vector<std::string>& args);

    // The JSON object on the last line of standard output, if there is one.
    std::optional<nlohmann::json> report() const;
};

}  // namespace testing_support
