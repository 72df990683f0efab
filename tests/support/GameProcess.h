#pragma once

#include "support/ShippedData.h"

#include <nlohmann/json_fwd.hpp>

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
    // `args`, then the test's own save folder and the shipped data: how the suite's runs start.
    static GameProcess runSaving(std::vector<std::string> args, const std::string& saveDir);

    // The JSON object on the last line of standard output, if there is one.
    std::optional<nlohmann::json> report() const;
};

}  // namespace testing_support

// Skips the calling test where no game binary or no shipped data can be found.
#define RIDGELINE_REQUIRE_GAME_BINARY()                                                                  \
    if (::testing_support::GameProcess::binary().empty() || ::testing_support::shippedDataDir().empty()) \
    GTEST_SKIP() << "no game binary or data to run"
