/*
 * Starts the game binary as a child process with real command lines and judges it from outside, by
 * exit code, error output, JSON report and the log files in a temporary save directory. The runs
 * that should play ask for a report and check scene, outcome and counters in it; the runs that
 * should be refused are judged by exit code and the reason on the error output. Window runs mostly
 * go through a helper that turns a machine without a display into a skipped test. Log text is
 * gathered only after the process has ended, so it is complete when searched.
 */
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::GameProcess;
using testing_support::TempDir;

// A file that cannot be opened gives an empty string, not an exception. The callers notice because
// they then search the text for a phrase that must be there.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Everything the game writes to its log files in `dir`.
std::string logsIn(const std::filesystem::path& dir) {
    std::string all;
    // Without this check directory_iterator would throw when a run never made its log directory.
    // The empty text returned instead satisfies a check that a phrase is absent, so the tests pair
    // such a check with one for a phrase that must be present.
    if (!std::filesystem::is_directory(dir)) return all;
    // The iteration order is unspecified, so a test may search the joined text for a phrase but
    // must not rely on one file's lines coming before another's.
    for (const auto& e : std::filesystem::directory_iterator(dir)) all += readAll(e.path());
    return all;
}

TEST(CommandLineScenario, ALevelStartsThroughTheLoadingSceneAndScriptedPressesReachItsButtons) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    // Each --press is followed by the --at that gives its time. Loading takes 5 of the 8 seconds,
    // which leaves 3 for the level, and the last press at 2.8 still fits into them; a shorter
    // --seconds would cut off the shot counted below.
    GameProcess run = GameProcess::runSaving({"--headless",
                                              "--level",
                                              "3",
                                              "--mode",
                                              "night",
                                              "--seconds",
                                              "8",
                                              "--press",
                                              "TAG_BTN_OBJECTIVE_START",
                                              "--at",
                                              "1",
                                              "--press",
                                              "PauseButton",
                                              "--at",
                                              "2",
                                              "--press",
                                              "TAG_BTN_PAUSE_RESUME",
                                              "--at",
                                              "2.5",
                                              "--press",
                                              "FireButton",
                                              "--at",
                                              "2.8",
                                              "--report",
                                              "json"},
                                             save.str());
    // These two checks are fatal because the ones below dereference the report; the error output
    // or the raw output then explains why there is none.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto report = run.report();
    ASSERT_TRUE(report) << run.out;
    EXPECT_EQ((*report)["scene"], "GamePlayScene");
    EXPECT_EQ((*report)["errors"], 0) << logsIn(save / "logs");
    EXPECT_EQ((*report)["level"], 3);
    EXPECT_EQ((*report)["mode"], "night");
    EXPECT_EQ((*report)["outcome"], "running");
    // The non-const operator[] adds an absent key as null, so this passes both for a hint that is
    // null and for a report without one.
    EXPECT_TRUE((*report)["hint"].is_null());
    EXPECT_EQ((*report)["shots"], 1) << "counted from the gun, with no bot playing";
    // 8 s of frames: 5 s of loading, then the level, with the half second between pause and resume
    // standing still. The presses kept counting through the pause, or the resume would never have come.
    EXPECT_NEAR((*report)["game_seconds"].get<double>(), 7.5, 0.05);
    const std::string log = logsIn(save / "logs");
    EXPECT_NE(log.find("Loading complete"), std::string::npos);
    EXPECT_NE(log.find("Scripted press: 'TAG_BTN_OBJECTIVE_START'"), std::string::npos);
    EXPECT_NE(log.find("Scripted press: 'TAG_BTN_PAUSE_RESUME'"), std::string::npos);
    // The finds above prove that presses were made; this one proves that none of them was logged
    // as lacking its button.
    EXPECT_EQ(log.find("no active button"), std::string::npos) << log;
    // The terminal is for problems; the chatter stays in the log file.
    EXPECT_EQ(run.err.find("Loading complete"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Scripted press"), std::string::npos) << run.err;
}

// The game in a window (SDL's offscreen one under the test environment): none when it cannot open one.
std::optional<GameProcess> runInWindow(std::vector<std::string> args, const TempDir& save) {
    GameProcess run = GameProcess::runSaving(std::move(args), save.str());
    // Both conditions are needed. Exit code 2 is also what a run gives for an unknown scene or an
    // absent data directory, so only the phrase tells a machine without a display from a real
    // failure, which must reach the test's own checks.
    if (run.exitCode == 2 && run.err.find("no display") != std::string::npos) return std::nullopt;
    return run;
}

// Looked for in the log of each run made through runInWindow, so that a run which drew nothing
// cannot pass for a window test.
constexpr const char* kWindowLogLine = "drawing with";

TEST(CommandLineScenario, TheBotPlaysALevelInAWindowAndTheRunEndsWithItsReport) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    // Straight into the level: the loading scene's thousands of frames cost llvmpipe dearly at exit.
    const auto run = runInWindow({"--scene", "GamePlayScene", "--level", "1", "--mode", "day", "--autoplay",
                                  "--seed", "7", "--report", "json", "--seconds", "120"},
                                 save);
    if (!run) GTEST_SKIP() << "no window could be opened here";
    // Read before the first check so that the failure messages below can print it.
    const std::string log = logsIn(save / "logs");
    EXPECT_NE(log.find(kWindowLogLine), std::string::npos) << "not a window run:\n" << log;
    ASSERT_EQ(run->exitCode, 0) << run->err;
    auto report = run->report();
    ASSERT_TRUE(report) << run->out;
    EXPECT_EQ((*report)["scene"], "GamePlayScene");
    EXPECT_EQ((*report)["errors"], 0) << log;
    EXPECT_EQ((*report)["level"], 1);
    // The bot's aim and the result are reported apart: "sought" is what it played for, "outcome"
    // is how the level ended, and "reached" has to agree that the two met.
    EXPECT_EQ((*report)["sought"], "complete");
    EXPECT_EQ((*report)["outcome"], "complete");
    EXPECT_TRUE((*report)["reached"].get<bool>());
    EXPECT_GT((*report)["kills"].get<int>(), 0);
    EXPECT_GE((*report)["shots"].get<int>(), 1);
    // The report was asked for, so the run ended at the result screen, long before the limit.
    EXPECT_LT((*report)["game_seconds"].get<double>(), 100.0);
}

TEST(CommandLineScenario, ScriptedPressesInAWindowLeaveTheLevel) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    // The last press comes at 2.5 of 3 seconds, so half a second is left for the change of scene
    // that the report must show.
    const auto run = runInWindow(
        {"--scene", "GamePlayScene",           "--level", "1",   "--mode",   "day",         "--seconds", "3",
         "--press", "TAG_BTN_OBJECTIVE_START", "--at",    "1",   "--press",  "PauseButton", "--at",      "2",
         "--press", "TAG_BTN_PAUSE_HOME",      "--at",    "2.5", "--report", "json"},
        save);
    if (!run) GTEST_SKIP() << "no window could be opened here";
    const std::string log = logsIn(save / "logs");
    EXPECT_NE(log.find(kWindowLogLine), std::string::npos) << "not a window run:\n" << log;
    ASSERT_EQ(run->exitCode, 0) << run->err;
    auto report = run->report();
    ASSERT_TRUE(report) << run->out;
    // The run began in the level; Home from the pause menu left it for the loading scene.
    EXPECT_EQ((*report)["scene"], "LoadingScene");
    EXPECT_EQ((*report)["errors"], 0) << log;
    EXPECT_EQ((*report)["outcome"], "running");
    // Uses find because operator[] on this mutable object would insert the key as null, and an
    // absent key could no longer be told from an empty one.
    EXPECT_TRUE((*report).find("sought") == (*report).end()) << "no bot played";
    EXPECT_NE(log.find("Scripted press: 'PauseButton'"), std::string::npos);
    EXPECT_NE(log.find("Scripted press: 'TAG_BTN_PAUSE_HOME'"), std::string::npos);
    EXPECT_EQ(log.find("no active button"), std::string::npos) << log;
    EXPECT_NE(log.find("the controls are the player's again"), std::string::npos) << "after the last press";
}

TEST(CommandLineScenario, CommandLinesThatCannotWorkAreRefusedWithTheReason) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    for (const Case& c :
         {Case{{"--headless", "--press", "FireButton", "--frames", "1"}, "every --press needs its --at"},
          Case{{"--headless", "--screenshot", "shot.png", "--frames", "1"}, "--screenshot needs a window"}}) {
        SCOPED_TRACE(c.reason);
        // No save directory is passed, since these command lines are expected to be turned down
        // before anything is played.
        GameProcess run = GameProcess::run(c.args);
        // A refused command line gives 64, while a run that was accepted but could not start gives
        // 2, as the next test checks; scripts can tell the two apart.
        EXPECT_EQ(run.exitCode, 64);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

// A window run inits and loads its first scene beside the window's opening; what stops it there is still
// said in one line, with the exit code a headless run gives for it.
TEST(CommandLineScenario, AWindowRunThatCannotStartSaysWhyInOneLine) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    TempDir save;
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // These cases name the save directory themselves because they go through GameProcess::run,
    // which is given nothing but the arguments.
    const Case cases[] = {
        {{"--data-dir", (save.path() / "missing").string(), "--save-dir", save.str(), "--frames", "1"},
         "does not exist"},
        {{"--scene", "Nowhere", "--save-dir", save.str(), "--frames", "1"},
         "ridgeline: unknown scene 'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        for (const bool headless : {false, true}) {
            // The flag goes into a copy, so the same case serves both rounds: first in a window,
            // then headless, with the same code and reason expected.
            std::vector<std::string> args = c.args;
            if (headless) args.insert(args.begin(), "--headless");
            GameProcess run = GameProcess::run(args);
            if (!headless && run.err.find("no display") != std::string::npos) GTEST_SKIP() << run.err;
            EXPECT_EQ(run.exitCode, 2) << run.err;
            EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
            // The first line break must be the last character, which allows exactly one line: for
            // "ab\n" both sides are 2, for "a\nb\n" they are 1 and 3. Empty text would make both
            // sides the same huge value, but the search for the reason has failed by then.
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
}

// A broken GameData must not stop the game: it says so in the log and level 0 plays on the defaults.
TEST(CommandLineScenario, AFaultyGameDataIsReportedAndLevelZeroStillPlays) {
    RIDGELINE_REQUIRE_GAME_BINARY();
    const std::string good =
        readAll(std::filesystem::path(testing_support::shippedDataDir()) / "GameData.json");
    const auto fraction = good.find("\"KillCount\": 1,");
    // If the shipped file no longer holds this exact text, the test stops here; otherwise replace
    // would be called with npos and throw.
    ASSERT_NE(fraction, std::string::npos);
    std::string fractional = good;
    fractional.replace(fraction, std::string("\"KillCount\": 1,").size(), "\"KillCount\": 1.5,");
    struct Case {
        const char* name;
        std::string text;
        const char* logLine;
    };
    // The first text is still well-formed JSON with a fraction where the shipped file has a whole
    // number; the second is cut in half and does not parse at all. Each has to be reported by its
    // own log line.
    const Case cases[] = {
        {"fractional KillCount", fractional, "load abandoned"},
        {"truncated", good.substr(0, good.size() / 2), "not a JSON document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data, save;
        // The copy comes before the write: without an overwrite option, copy fails on a file that
        // already exists. It also keeps the shipped data untouched, and each case starts from a
        // fresh copy.
        std::filesystem::copy(testing_support::shippedDataDir(), data.path(),
                              std::filesystem::copy_options::recursive);
        data.write("GameData.json", c.text);
        GameProcess run = GameProcess::run({"--headless", "--level", "1", "--seconds", "9", "--press",
                                            "TAG_BTN_OBJECTIVE_START", "--at", "1", "--report", "json",
                                            "--data-dir", data.str(), "--save-dir", save.str()});
        auto report = run.report();
        ASSERT_TRUE(report) << run.out << run.err;
        EXPECT_EQ((*report)["scene"], "GamePlayScene");
        EXPECT_EQ((*report)["level"], 1);
        // Elsewhere a played run must report 0 errors; here at least one is the wanted result,
        // because the fault must be counted as well as logged.
        EXPECT_GE((*report)["errors"].get<int>(), 1);
        const std::string log = logsIn(save / "logs");
        EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
        EXPECT_NE(log.find("Scripted press: 'TAG_BTN_OBJECTIVE_START'"), std::string::npos);
        EXPECT_EQ(log.find("no active button"), std::string::npos) << log;
    }
}

}  // namespace
