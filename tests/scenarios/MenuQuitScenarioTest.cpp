/*
 * Lets the game's own run loops go until the exit dialog's Quit ends them, then reads the exit
 * code and the JSON report printed last on standard output. While a loop runs the test has no
 * control, so a system added to the world beforehand plays the user: one goes through the menu
 * with keys and buttons, the other calls the dialog directly. Each leaves flags that the test
 * reads after the loop has returned. The time limits are only a backstop, and a run that reaches
 * them fails.
 */
#include "MenuScenario.h"

#include "app/HeadlessRunner.h"
#include "app/ScriptedPresses.h"
#include "app/WindowRunner.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "game/base/services/AdOverlay.h"
#include "game/base/services/NativeDialogs.h"
#include "game/base/services/ServiceOverlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>

namespace {

using testing_support::GameHarness;
using namespace menu_scenario;

// The player's part inside a real headless run: once in the menu, past any advert, the back key, then
// Quit in the dialog it brings up.
class QuitFromTheMenu : public engine::System {
public:
    // Keeps a reference to the input, which must outlive this system; here both belong to the same
    // game.
    explicit QuitFromTheMenu(engine::ScriptedInput& input) : input_(input) {}

    bool quitPressed = false;
    bool dialogSeen = false;

    // Takes at most one step a frame, in a fixed order: wait out the last press, clear an advert,
    // send Escape once, then press Quit when the dialog is up. Nothing is done outside the menu
    // scene or once Quit has been pressed.
    void frameStart(engine::World& world) override {
        engine::SceneManager* scenes = engine::SceneManager::of(world);
        if (!scenes || scenes->activeScene() != kMenu || quitPressed) return;
        // A press is down one frame and up the next.
        if (waitFrames_ > 0) {
            --waitFrames_;
            return;
        }
        auto* adverts = game::ServiceOverlay::component<game::AdOverlay>();
        if (adverts && adverts->interstitialShowing()) {
            if (adverts->interstitialClose->interactable) pressNext(world, "TAG_BTN_AD_CLOSE");
            // Returns even when the advert cannot be closed yet, so Escape is held back until
            // nothing covers the menu.
            return;
        }
        if (!backSent_) {
            input_.tap("escape");
            backSent_ = true;
            // Two frames are skipped after a step, so one taken in frame 10 is followed by the
            // next in frame 13 at the earliest.
            waitFrames_ = 2;
            return;
        }
        auto* dialogs = game::ServiceOverlay::component<game::NativeDialogs>();
        if (dialogs && dialogs->exitDialogShowing()) {
            dialogSeen = true;
            // Takes over whether the press succeeded, so a failed one is tried again after the
            // wait.
            quitPressed = pressNext(world, "TAG_BTN_EXIT_QUIT");
        }
    }

private:
    bool pressNext(engine::World& world, const std::string& tag) {
        waitFrames_ = 2;
        return app::ScriptedPresses::pressButton(world, input_, tag);
    }

    engine::ScriptedInput& input_;
    bool backSent_ = false;
    int waitFrames_ = 0;
};

// Answers Quit as soon as the exit dialog can be reached, whatever scene is up.
class QuitAtOnce : public engine::System {
public:
    bool quitSent = false;

    // The dialog service may not exist in the first frames, so the attempt is repeated until it
    // does. The flag then keeps it to a single quit.
    void update(engine::World&) override {
        auto* dialogs = game::ServiceOverlay::component<game::NativeDialogs>();
        if (quitSent || !dialogs) return;
        dialogs->showExitDialog();
        quitSent = true;
        dialogs->QuitClicked();
    }
};

// Other output may come before the report, so only the last line that is not empty is parsed.
// Exceptions are switched off: no output at all or a line that is not JSON gives an empty result
// for the caller to assert on.
std::optional<nlohmann::json> lastJsonLine(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) last = line;
    }
    auto parsed = nlohmann::json::parse(last, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

TEST(MenuQuitScenario, QuitInTheExitDialogEndsTheHeadlessRunWithItsReport) {
    GameHarness game;
    returningPlayer(game);
    // The world owns the system, so the reference stays good after the run as long as the game
    // lives.
    auto& player = game.world().addSystem<QuitFromTheMenu>(game.input());
    app::Options options = game.application().options();
    options.seconds = 60;
    options.report = "json";

    // Capture has to begin before the run, because the report is printed before the runner
    // returns.
    testing::internal::CaptureStdout();
    const int code = app::runHeadless(game.application(), options);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(player.dialogSeen);
    EXPECT_TRUE(player.quitPressed);
    auto report = lastJsonLine(out);
    ASSERT_TRUE(report) << out;
    EXPECT_EQ((*report)["scene"], kMenu);
    // Splash and loading take seven seconds; the quit came well before the sixty-second limit.
    EXPECT_LT((*report)["game_seconds"].get<double>(), 20.0);
    // The lower bound shows that the run really passed through splash and loading and did not end
    // early for another reason.
    EXPECT_GT((*report)["game_seconds"].get<double>(), 7.0);
    EXPECT_FALSE(game.isActive("/ServiceOverlay/Exit Dialog"));
}

TEST(MenuQuitScenario, QuitInTheExitDialogEndsTheWindowLoop) {
    if (!app::displayAvailable()) GTEST_SKIP() << "no display, not even SDL's offscreen one";
    GameHarness game;
    returningPlayer(game);
    auto& player = game.world().addSystem<QuitAtOnce>();
    app::Options options = game.application().options();
    options.seconds = 30;
    options.report = "json";

    testing::internal::CaptureStdout();
    const int code = app::runWindow(game.application(), options);
    const std::string out = testing::internal::GetCapturedStdout();

    // Code 2 means that the window could not be opened, which says nothing about quitting, so the
    // test is skipped. The capture has already been ended above, leaving standard output as it
    // was.
    if (code == 2) GTEST_SKIP() << "no window could be opened here";
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(player.quitSent);
    auto report = lastJsonLine(out);
    ASSERT_TRUE(report) << out;
    EXPECT_LT((*report)["game_seconds"].get<double>(), 5.0) << "the loop ended at the quit, not the limit";
}

}  // namespace
