#include "app/WindowRunner.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "support/GameHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_support::GameHarness;

// The player at the keyboard: one key press through SDL's queue, as the window would receive it.
class PlayerPressesKey : public engine::System {
public:
    explicit PlayerPressesKey(SDL_Keycode key) : key_(key) {}

    bool sent = false;

    void update(engine::World&) override {
        if (sent) return;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key_;
        sent = SDL_PushEvent(&e) == 1;
    }

private:
    SDL_Keycode key_;
};

// A press that never comes due keeps the script in charge for the whole run.
TEST(WindowScriptScenario, EscapeQuitsTheWindowWhileAScriptHasTheControls) {
    if (!app::displayAvailable()) GTEST_SKIP() << "no display, not even SDL's offscreen one";
    GameHarness game;
    auto& player = game.world().addSystem<PlayerPressesKey>(SDLK_ESCAPE);
    app::Options options = game.application().options();
    options.seconds = 30;
    options.report = "json";
    options.presses = {{"PauseButton", 1000.0}};

    testing::internal::CaptureStdout();
    const int code = app::runWindow(game.application(), options);
    const std::string out = testing::internal::GetCapturedStdout();

    if (code == 2) GTEST_SKIP() << "no window could be opened here";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(player.sent);
    const auto report = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << out;
    EXPECT_LT(report["game_seconds"].get<double>(), 5.0) << "the loop ended at Escape, not the limit";
}

}  // namespace
