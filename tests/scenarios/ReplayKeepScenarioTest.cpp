/*
 * Checks that the inputs of a run can be kept while it is still going: on F9 in a window, and on a
 * crash. Each test runs a game with a SessionRecording attached, sets off the save, finds the one
 * replay file in the folder tree and loads it to count its frames. The F9 test also plays the file
 * again in a separate game process, if there is a binary to run.
 */
#include "app/CrashReplay.h"
#include "app/SessionRecording.h"
#include "app/WindowRunner.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/replay/InputRecording.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::GameHarness;
using testing_support::GameProcess;

// Errors end the search instead of throwing, so a folder that does not exist gives an empty list
// and the caller's count of files fails with a clear message.
std::vector<std::filesystem::path> replaysUnder(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".replay") found.push_back(it->path());
    }
    return found;
}

// The player presses F9 once, a second into the run, through SDL's queue as the window receives it.
class PlayerPressesF9 : public engine::System {
public:
    int frame = 0;
    void update(engine::World&) override {
        // Only the 60th update passes, so the key goes down once however long the run lasts.
        if (++frame != 60) return;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_F9;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
};

TEST(ReplayKeep, F9WritesTheRunSoFarIntoTheStateFolderAndSaysSoOnScreen) {
    if (!app::displayAvailable()) GTEST_SKIP() << "no display, not even SDL's offscreen one";
    GameHarness game;
    // Declared after the game and so destroyed before it, while the application it was given still
    // exists.
    app::SessionRecording recording(game.application(), game.application().options());
    game.world().addSystem<PlayerPressesF9>();
    app::Options options = game.application().options();
    // Twice the frame on which F9 is pressed, so a file with only the run so far, 60 to 119
    // frames, can be told from one with the whole run.
    options.frames = 120;
    const int code = app::runWindow(game.application(), options);
    if (code == 2) GTEST_SKIP() << "no window could be opened here";
    ASSERT_EQ(code, 0);

    const auto files = replaysUnder(game.application().stateDir() / "replays");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with("ridgeline-")) << files[0];
    auto* render = engine::RenderSystem::of(game.world());
    ASSERT_NE(render, nullptr);
    EXPECT_NE(render->overlay().notice().find(files[0].string()), std::string::npos) << render->overlay().notice();
    std::string error;
    const auto saved = engine::InputRecording::load(files[0], error);
    ASSERT_TRUE(saved) << error;
    EXPECT_GE(saved->frames().size(), 60u);
    EXPECT_LT(saved->frames().size(), 120u) << "what there was when F9 went down";

    // The window's frames play again headless to the same digests.
    if (GameProcess::binary().empty()) return;
    const GameProcess replayed = GameProcess::run({"--headless", "--replay", files[0].string(), "--report", "json"});
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
}

// A crash a second into a run leaves the run's inputs in the state folder and says where on standard
// error; the process still dies of its signal.
TEST(ReplayKeepDeathTest, ACrashWritesTheRunSoFarBeforeTheProcessDies) {
    // In this style the child process starts the test binary again and runs this test from its
    // top, so it sets up a scratch folder and TMPDIR itself, starting from the TMPDIR the parent
    // has already changed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::TempDir scratch;
    const char* before = std::getenv("TMPDIR");
    // Copied because setenv may invalidate what getenv returned. After that the old pointer only
    // tells whether the variable was set at all.
    const std::string saved = before ? before : "";
    setenv("TMPDIR", scratch.str().c_str(), 1);
    EXPECT_EXIT(
        {
            GameHarness game;
            app::SessionRecording recording(game.application(), game.application().options());
            app::CrashReplay::install();
            game.frames(60);
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "the game crashed; what led to it is in .*replay: attach it");
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set is removed again, not left as an empty string.
    if (before) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    const auto files = replaysUnder(scratch.path());
    ASSERT_EQ(files.size(), 1u);
    std::string error;
    const auto written = engine::InputRecording::load(files[0], error);
    ASSERT_TRUE(written) << error;
    // The signal is raised after the 60th frame, so a complete file has exactly that many; fewer
    // would mean that the last frames before the crash were lost.
    EXPECT_EQ(written->frames().size(), 60u);
    EXPECT_TRUE(written->summary.empty()) << "a crash is no ending";
}

}  // namespace
