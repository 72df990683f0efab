/*
 * Runs the game binary once per road, a level, a mode and an optional fail hint, and judges it by
 * exit code and JSON report. The complete roads come from the level count and the shared mode
 * list, and the fail roads from the table of hints below. Both lists feed the same parameterised
 * test, which builds the command line from the road and then checks the report against that same
 * road. Two plain tests at the end cover command lines that must be refused, so they read the
 * error output instead of a report.
 */
#include "ScenarioPaths.h"
#include "game/base/state/Constants.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::GameProcess;
using testing_support::TempDir;

using scenario::kLevelCount;
using scenario::kModes;

// The fail hints each level can show from the vantage point, for the roads the bot knows.
const std::map<int, std::vector<std::string>> kFailRoads{
    {0, {"ANIMAL_ESCAPED", "WORK_DONE"}},
    {1, {"ANIMAL_ESCAPED", "WORK_DONE"}},
    {2, {"PLAYER_DEATH"}},
    {3, {"HUNTER_CAME_BACK"}},
    {4, {"OTHER_ANIMAL", "ANIMAL_ESCAPED", "WORK_DONE"}},
    {5, {"HEADSHOT", "ANIMAL_ESCAPED", "WORK_DONE"}},
    {6, {"ANIMAL_ESCAPED"}},
    {7, {"OTHER_ANIMAL", "ANIMAL_ESCAPED", "WORK_DONE"}},
    {8, {"HUNTER_CAME_BACK", "ANIMAL_ESCAPED"}},
    {9, {"PLAYER_DEATH"}},
    {10, {"HUNTER_CAME_BACK"}},
    {11, {"WASTED_BULLET", "RESCUE_HOSTAGE_FIRST", "SNIPER_DEATH"}},
    {12, {"HUNTER_CAME_BACK"}},
    {13, {"OTHER_ANIMAL", "ANIMAL_ESCAPED", "WORK_DONE"}},
    {14, {"SNIPER_DEATH"}},
    {15, {"HUNTER_CAME_BACK"}},
    {16, {"PLAYER_DEATH"}},
    {17, {"HUNTER_CAME_BACK"}},
    {18, {"OTHER_ANIMAL", "ANIMAL_ESCAPED", "WORK_DONE"}},
    {19, {"PLAYER_DEATH"}},
};

// Built by position as {level, mode, fail}, so the order of the fields matters to both list
// builders.
struct Road {
    int level = 0;  // index, from 0
    std::string mode;
    std::string fail;  // empty: complete the level
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter, so a failure shows the level counted from 1.
void PrintTo(const Road& road, std::ostream* os) {
    *os << "level " << road.level + 1 << " " << road.mode
        << (road.fail.empty() ? " complete" : " " + road.fail);
}

std::vector<Road> completeRoads() {
    std::vector<Road> roads;
    for (int level = 0; level < kLevelCount; ++level) {
        for (const std::string& mode : kModes) roads.push_back({level, mode, ""});
    }
    return roads;
}

// Each fail road in every mode: the modes differ in scenery, light and sometimes targets.
std::vector<Road> failRoads() {
    std::vector<Road> roads;
    for (const auto& [level, hints] : kFailRoads) {
        for (const std::string& hint : hints) {
            for (const std::string& mode : kModes) roads.push_back({level, mode, hint});
        }
    }
    return roads;
}

// Test names may hold only letters, digits and underscores and must be unique within a suite, so a
// mode or hint with a dash or a space would break registration. {0, "day", "WORK_DONE"} becomes
// Level1_day_WORK_DONE.
std::string roadName(const testing::TestParamInfo<Road>& info) {
    const Road& r = info.param;
    return "Level" + std::to_string(r.level + 1) + "_" + r.mode + (r.fail.empty() ? "" : "_" + r.fail);
}

// Turns an enumerator's name into the text shown to the player, which is what the report carries.
// The null pointer only selects the enumNames overload by its type. A name that matches no
// enumerator gives an empty string.
std::string hintText(const std::string& name) {
    using SingleSceneTemplate::Constants;
    for (const auto& [enumerator, value] :
         SingleSceneTemplate::enumNames(static_cast<Constants::LevelFailHintEnum*>(nullptr))) {
        if (enumerator == name)
            return Constants::LevelFailHintTexts(static_cast<Constants::LevelFailHintEnum>(value));
    }
    return {};
}

class AutoplayRun : public testing::TestWithParam<Road> {};

TEST_P(AutoplayRun, TheBotReachesWhatItSeeksThroughTheOnScreenControls) {
    const Road& road = GetParam();
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    // The game's own frame time and seed: a run that fails at them is a fault to find, not to step round.
    std::vector<std::string> args{"--headless", "--level", std::to_string(road.level + 1),
                                  "--mode",     road.mode, "--autoplay",
                                  "--report",   "json"};
    // Without --fail the bot is asked to complete the level, so the option is added only for a
    // fail road.
    if (!road.fail.empty()) args.insert(args.end(), {"--fail", road.fail});
    const GameProcess run = GameProcess::runSaving(args, save.str());
    const auto report = run.report();
    // The checks below dereference the report, so the test has to stop here when there is none;
    // the process's error output then says why.
    ASSERT_TRUE(report) << run.err;
    // The line that belongs in the test log.
    std::cout << report->dump() << std::endl;

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ((*report)["level"], road.level + 1);
    EXPECT_EQ((*report)["mode"], road.mode);
    EXPECT_EQ((*report)["errors"], 0);
    // Misses make the left side larger: 3 shots with 1 head and 1 body hit pass as 3 >= 2, while 1
    // shot with 2 hits would fail.
    EXPECT_GE((*report)["shots"].get<int>(),
              (*report)["head_shots"].get<int>() + (*report)["body_shots"].get<int>())
        << "every hit is a shot";
    if (road.fail.empty()) {
        EXPECT_EQ((*report)["outcome"], "complete");
        EXPECT_GT((*report)["kills"].get<int>(), 0);
        EXPECT_GT((*report)["coins_paid"].get<int>(), 0);
        EXPECT_GT((*report)["xp_paid"].get<int>(), 0);
    } else {
        EXPECT_EQ((*report)["outcome"], "fail");
        EXPECT_EQ((*report)["hint"], hintText(road.fail));
        EXPECT_EQ((*report)["coins_paid"], 0) << "a failed level pays nothing";
    }
}

// The prefixes Complete and Fail keep the two sets apart and let a test filter pick one of them.
INSTANTIATE_TEST_SUITE_P(Complete, AutoplayRun, testing::ValuesIn(completeRoads()), roadName);
INSTANTIATE_TEST_SUITE_P(Fail, AutoplayRun, testing::ValuesIn(failRoads()), roadName);

TEST(AutoplayCommandLine, AFailHintTheBotCannotSeekIsRefused) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    // INNOCENTKILL is not among the fail roads listed for this level. Any non-zero exit code will
    // do here, as long as the error output names the option.
    const GameProcess run = GameProcess::runSaving(
        {"--headless", "--level", "1", "--autoplay", "--fail", "INNOCENTKILL"}, save.str());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("--fail"), std::string::npos) << run.err;
}

TEST(AutoplayCommandLine, FailWithoutAutoplayIsRefused) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    const GameProcess run =
        GameProcess::runSaving({"--headless", "--level", "1", "--fail", "WORK_DONE"}, save.str());
    // The exact status is pinned here, unlike in the test above, so changing the exit code for
    // this misuse breaks the test.
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_NE(run.err.find("--fail needs --autoplay"), std::string::npos) << run.err;
}

}  // namespace
