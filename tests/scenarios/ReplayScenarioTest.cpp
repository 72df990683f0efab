/*
 * Runs the game binary as a separate process to record sessions and play them back, and compares
 * exit codes, standard error and the JSON reports of both runs. Bot runs over the levels and modes
 * must give the same digest and ending, also with the processor fully loaded; kept human sessions
 * must reach their recorded ending. Other tests change a recording or its file and expect it to be
 * refused or the frame of the difference to be named. The exit codes these tests expect are 0 for
 * a good replay, 2 for a refused file, 4 for a run that parts and 64 for a bad command line.
 */
#include "ScenarioPaths.h"
#include "app/DataLocation.h"
#include "engine/replay/InputRecording.h"
#include "support/GameProcess.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <ostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::GameProcess;
using testing_support::TempDir;

using scenario::kLevelCount;
using scenario::kModes;

// Passed to recordings and replays alike, so both read the same data; other data would have the
// replay refused.
std::string dataDir() {
    return app::defaultGameDataDir().string();
}

// The bot's run of a level, written down with --record.
GameProcess recordBot(const TempDir& dir, int level, const std::string& mode, const std::string& file) {
    // The save folder lies in the test's own temporary directory, so the bot does not start from
    // progress left by another run. Levels count from 1 on this command line.
    return GameProcess::run({"--headless", "--level", std::to_string(level), "--mode", mode, "--autoplay",
                             "--report", "json", "--save-dir", (dir / "save").string(), "--data-dir", dataDir(),
                             "--record", file});
}

// Extra arguments go after the fixed ones; the callers use this to add --other-build.
GameProcess replay(const std::string& file, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--replay", file, "--report", "json", "--data-dir", dataDir()};
    args.insert(args.end(), more.begin(), more.end());
    return GameProcess::run(args);
}

// Everything the two reports both say, but the wall clock, the log's error count, what the bot alone
// could tell and the digest (checked on its own where it must agree).
void expectSameEnding(const nlohmann::json& recorded, const nlohmann::json& replayed) {
    // Goes by the recorded report's keys: one that the replay lacks reads as null and fails, while
    // one that only the replay has, such as its "replay" section, is not looked at.
    for (const auto& [key, value] : recorded.items()) {
        if (key == "wall_seconds" || key == "errors" || key == "sought" || key == "reached" || key == "zoomed" ||
            key == "digest")
            continue;
        EXPECT_EQ(replayed.value(key, nlohmann::json()), value) << key;
    }
}

struct RecordedRoad {
    int level = 1;
    std::string mode;
};

// gtest finds this by the argument's type, so it has to stay in the same namespace as
// RecordedRoad.
void PrintTo(const RecordedRoad& road, std::ostream* os) {
    *os << "level " << road.level << " " << road.mode;
}

std::vector<RecordedRoad> everyLevelAndMode() {
    std::vector<RecordedRoad> roads;
    for (int level = 1; level <= kLevelCount; ++level) {
        for (const std::string& mode : kModes) roads.push_back({level, mode});
    }
    return roads;
}

class BotRunReplay : public testing::TestWithParam<RecordedRoad> {};

TEST_P(BotRunReplay, PlaysBackToTheDigestsAndTheEndingOfTheRecordedRun) {
    if (GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
    const RecordedRoad& road = GetParam();
    TempDir dir;
    const std::string file = (dir / "bot.replay").string();
    const GameProcess recorded = recordBot(dir, road.level, road.mode, file);
    // Without a clean recording there is nothing to compare, so this stops the test before the
    // replay is blamed.
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const auto recordedReport = recorded.report();
    ASSERT_TRUE(recordedReport) << recorded.err;

    const GameProcess replayed = replay(file);
    const auto report = replayed.report();
    ASSERT_TRUE(report) << replayed.err;
    std::cout << report->dump() << std::endl;
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    // Compared here because expectSameEnding leaves the digest out: human sessions also go through
    // that function, and theirs may differ once the data has moved on.
    EXPECT_EQ((*report)["digest"], (*recordedReport)["digest"]);
    // Null means that no digest along the way differed; otherwise this holds a frame number.
    EXPECT_EQ((*report)["replay"]["parted_at_frame"], nullptr) << replayed.err;
    EXPECT_EQ((*report)["replay"]["ending"], "same");
    expectSameEnding(*recordedReport, *report);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BotRunReplay, testing::ValuesIn(everyLevelAndMode()),
                         [](const testing::TestParamInfo<RecordedRoad>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // and each must be unique; level 17 at night becomes Level17_night.
                             return "Level" + std::to_string(info.param.level) + "_" + info.param.mode;
                         });

// Every core busy meanwhile, so the replays' threads (the scene reader, the audio, the checksum) run
// late and out of turn.
TEST(ReplayUnderLoad, TheSameReplayTwiceAtOnceGivesTheSameDigests) {
    if (GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
    TempDir dir;
    const std::string file = (dir / "bot.replay").string();
    // Recorded before the load begins, so only the two replays have to cope with it.
    ASSERT_EQ(recordBot(dir, 17, "night", file).exitCode, 0);

    std::atomic<bool> busy{true};
    std::vector<std::thread> burners;
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives two
    // busy threads.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) {
        burners.emplace_back([&busy] {
            // Volatile keeps the compiler from dropping the counting. The relaxed load is enough
            // because the flag guards no other data.
            volatile unsigned long spin = 0;
            while (busy.load(std::memory_order_relaxed)) spin = spin + 1;
        });
    }
    // The async policy is needed: by default the library may put the call off until get(), and the
    // two replays would then run one after the other.
    auto first = std::async(std::launch::async, [&file] { return replay(file); });
    auto second = std::async(std::launch::async, [&file] { return replay(file); });
    const GameProcess a = first.get();
    const GameProcess b = second.get();
    // The flag has to drop before the joins, or they would wait for ever. The joins come before
    // the next ASSERT, since leaving the test with a thread still joinable would end the whole
    // process.
    busy = false;
    for (std::thread& t : burners) t.join();

    const auto ra = a.report();
    const auto rb = b.report();
    ASSERT_TRUE(ra && rb) << a.err << b.err;
    EXPECT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(b.exitCode, 0) << b.err;
    // The two replays are compared with each other here; the null checks below compare each with
    // the recording.
    EXPECT_EQ((*ra)["digest"], (*rb)["digest"]);
    EXPECT_EQ((*ra)["frames"], (*rb)["frames"]);
    EXPECT_EQ((*ra)["replay"]["parted_at_frame"], nullptr);
    EXPECT_EQ((*rb)["replay"]["parted_at_frame"], nullptr);
}

// A recording changed through the engine's own writer, so only the change tells it apart.
std::string rewritten(const TempDir& dir, const std::string& file,
                      const std::function<void(engine::InputRecording&)>& change) {
    std::string error;
    auto recording = engine::InputRecording::load(file, error);
    // ASSERT can only be used in functions that return void, so a failed load is recorded here and
    // an empty path goes back to the caller.
    EXPECT_TRUE(recording) << error;
    if (!recording) return {};
    change(*recording);
    // The same name on each call, so a test that changes several recordings must finish with one
    // before it makes the next.
    const std::string out = (dir / "changed.replay").string();
    EXPECT_TRUE(recording->save(out, error)) << error;
    return out;
}

// Gives each test a recording of its own of the bot on level 1 by day, in a folder of its own, so
// one test's changes cannot reach another.
struct ReplayOfALevel : testing::Test {
    TempDir dir;
    std::string file;
    nlohmann::json recordedReport;

    void SetUp() override {
        // A skip in SetUp keeps the test body from running too, so the tests below need no check
        // of their own.
        if (GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
        file = (dir / "bot.replay").string();
        const GameProcess recorded = recordBot(dir, 1, "day", file);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
        recordedReport = recorded.report().value_or(nlohmann::json());
    }
};

TEST_F(ReplayOfALevel, ARecordingOfAnotherVersionOrOtherDataIsRefusedUnlessAskedFor) {
    struct Case {
        const char* header;
        const char* value;
        const char* says;
    };
    for (const Case& c : {Case{"version", "0.0.1-old", "recorded by Ridgeline 0.0.1-old"},
                          Case{"data", "0123456789abcdef", "recorded with other game data"}}) {
        // Only the header is changed, not the inputs, so with --other-build the digest of the
        // first recording is still the right answer.
        const std::string other =
            rewritten(dir, file, [&c](engine::InputRecording& r) { r.setHeader(c.header, c.value); });
        const GameProcess refused = replay(other);
        EXPECT_EQ(refused.exitCode, 2) << c.header;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
        // The message must name the switch that gets past it. HumanSession below looks for the
        // same text to tell this refusal from others with exit code 2.
        EXPECT_NE(refused.err.find("--other-build"), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << "nothing was played";

        // The same inputs still play the same on this build.
        const GameProcess played = replay(other, {"--other-build"});
        EXPECT_EQ(played.exitCode, 0) << played.err;
        ASSERT_TRUE(played.report());
        EXPECT_EQ((*played.report())["digest"], recordedReport["digest"]);
    }
}

TEST_F(ReplayOfALevel, ADamagedOrCutFileIsRefusedWithoutPlaying) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string flipped = text;
    // Changes one character in the middle and keeps the length, so the file is damaged but not
    // cut. A '1' becomes '2' and anything else becomes '1', so the result differs whatever stood
    // there.
    flipped[text.size() / 2] = flipped[text.size() / 2] == '1' ? '2' : '1';
    struct Case {
        const char* label;
        std::string text;
        const char* says;
    };
    // The cut keeps the first two thirds: of 900 bytes, 600 are left.
    for (const Case& c : {Case{"cut", text.substr(0, text.size() * 2 / 3), "cut short"},
                          Case{"damaged", flipped, "damaged"}, Case{"not a replay", "hello\n", "not a Ridgeline"}}) {
        dir.write("bad.replay", c.text);
        const GameProcess refused = replay((dir / "bad.replay").string());
        EXPECT_EQ(refused.exitCode, 2) << c.label;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << c.label << ": " << refused.err;
        EXPECT_NE(refused.err.find("bad.replay"), std::string::npos) << "the message names the file";
    }
}

// The bot's aim moved a little on one frame: the run parts from the recording at the first digest after
// it, and the replay says so and fails.
TEST_F(ReplayOfALevel, InputsThatNoLongerPlayTheSameNameTheFrameWhereTheRunsPart) {
    // Counted from 1, so 0 can stand for nothing changed yet.
    std::uint64_t changedFrame = 0;
    const std::string changed = rewritten(dir, file, [&changedFrame](engine::InputRecording& r) {
        // Only the first touch move in the recording is shifted: the break leaves that frame's
        // events and the loop condition then ends the walk over the frames. A move at index 41 is
        // noted as frame 42.
        for (std::size_t i = 0; i < r.frames().size() && changedFrame == 0; ++i) {
            for (engine::InputEvent& e : r.frames()[i].events) {
                if (e.kind != engine::InputEvent::Kind::TouchMove) continue;
                e.position.x += 25;
                changedFrame = i + 1;
                break;
            }
        }
    });
    ASSERT_GT(changedFrame, 0u) << "the bot drags to aim";
    const GameProcess replayed = replay(changed);
    EXPECT_EQ(replayed.exitCode, 4) << replayed.err;
    const auto report = replayed.report();
    ASSERT_TRUE(report) << replayed.err;
    const auto parted = (*report)["replay"]["parted_at_frame"];
    ASSERT_TRUE(parted.is_number()) << report->dump();
    EXPECT_GE(parted.get<std::uint64_t>(), changedFrame);
    // The runs can only be seen to part where a digest is compared, so the frame named may lie
    // after the change: for a change on frame 42, anything from 42 to 102 will do.
    EXPECT_LE(parted.get<std::uint64_t>(), changedFrame + 60) << "the first digest after the change";
    // The message on standard error has to name the same frame as the report.
    EXPECT_NE(replayed.err.find("parts from its recording at frame " + std::to_string(parted.get<std::uint64_t>())),
              std::string::npos)
        << replayed.err;
}

// Sessions a person could have played, recorded in a window from mouse drags, clicks, the wheel and
// keys (tests/replays/record-sessions.sh); they play headless to the ending they were recorded with. A
// change of the game that plays the same inputs otherwise fails here, naming the frame where the
// replay parted from the recording; a change that only moves things (other data, say) is told but
// passes while the ending stays.
std::vector<std::string> humanSessions() {
    std::vector<std::string> files;
    const auto dir = std::filesystem::path(testing_support::shippedDataDir()).parent_path() / "tests" / "replays";
    // The list is built while gtest registers its tests, before any of them runs. The folder must
    // exist by then, as this iterator throws on a missing one.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".replay") files.push_back(entry.path().string());
    }
    // A directory is read in no set order; sorting keeps the order of the tests the same from one
    // machine to the next.
    std::sort(files.begin(), files.end());
    return files;
}

class HumanSession : public testing::TestWithParam<std::string> {};

TEST_P(HumanSession, EndsAsItDidWhenItWasRecorded) {
    if (GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
    std::string error;
    const auto recording = engine::InputRecording::load(GetParam(), error);
    ASSERT_TRUE(recording) << error;
    // The summary is parsed as JSON at the end of this test, and an empty string would make the
    // parser throw.
    ASSERT_FALSE(recording->summary.empty()) << "the session ended in order";
    // On the build that recorded it every digest agrees; once the data or version moved on, only the
    // ending has to.
    GameProcess replayed = replay(GetParam());
    // Exit code 2 alone could also mean a cut or damaged file, so the second try is made only when
    // the message offers the switch. The first refusal is printed, to keep it in the log.
    if (replayed.exitCode == 2 && replayed.err.find("--other-build") != std::string::npos) {
        std::cout << replayed.err;
        replayed = replay(GetParam(), {"--other-build"});
    }
    const auto report = replayed.report();
    ASSERT_TRUE(report) << replayed.err;
    std::cout << report->dump() << std::endl;
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ((*report)["replay"]["ending"], "same") << replayed.err;
    // The summary holds the report of the recorded run, so it can be compared key by key like a
    // fresh one.
    expectSameEnding(nlohmann::json::parse(recording->summary), *report);
}

INSTANTIATE_TEST_SUITE_P(Recorded, HumanSession, testing::ValuesIn(humanSessions()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Hyphens in file names are not allowed in test names, so they become
                             // underscores. Two files that differ only in that would get the same
                             // name, which gtest rejects.
                             std::string name = std::filesystem::path(info.param).stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ReplayCommandLine, AReplayTakesNoStartOfItsOwn) {
    if (GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
    TempDir dir;
    // Not a valid replay, and that alone would exit with 2. Getting 64 shows that the clash of
    // flags is found before the file's contents matter.
    dir.write("any.replay", "x");
    for (const char* flag : {"--autoplay", "--seed"}) {
        std::vector<std::string> args{"--headless", "--replay", (dir / "any.replay").string(), flag};
        // The seed flag is given a value, so that the refusal is about its use with --replay and
        // not about a missing number.
        if (std::string(flag) == "--seed") args.push_back("7");
        const GameProcess run = GameProcess::run(args);
        EXPECT_EQ(run.exitCode, 64) << flag;
        EXPECT_NE(run.err.find(flag), std::string::npos) << run.err;
    }
}

}  // namespace
