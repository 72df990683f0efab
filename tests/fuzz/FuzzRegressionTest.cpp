/*
 * Replays kept input files through the fuzz entry points as ordinary parameterised tests. Each
 * target pairs a name with a function; the name selects a folder under the regression directory,
 * and the files found there are read whole and passed to the function, which has to return 0.
 */
#include "entries/FuzzEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

namespace {

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    // Serves as folder name and as test name suffix, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* name;
    Entry entry;
    friend void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
};

// Every input that once crashed a fuzz target goes back through the same entry point on every run.
class FuzzRegressionTest : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzRegressionTest, EveryKeptInputRunsThroughItsEntryPoint) {
    const std::filesystem::path dir = fuzz::regressionDir() / GetParam().name;
    std::vector<std::filesystem::path> inputs;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (file.is_regular_file() && file.path().filename() != "README.md") inputs.push_back(file.path());
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::sort(inputs.begin(), inputs.end());
    // Without this an empty folder would pass with nothing run.
    ASSERT_FALSE(inputs.empty()) << dir;
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.string());
        std::ifstream in(input, std::ios::binary);
        // An empty file gives size 0, and data() may then be null.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values(Target{"scene_loader", fuzz::sceneLoader},
                                           Target{"game_data", fuzz::gameData},
                                           Target{"input_bindings", fuzz::inputBindings},
                                           Target{"settings_store", fuzz::settingsStore},
                                           Target{"clip", fuzz::clip},
                                           Target{"replay_file", fuzz::replayFile}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
