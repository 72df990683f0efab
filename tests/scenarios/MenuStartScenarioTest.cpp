/*
 * Starts the game from its first scene, as a player would, and checks what an empty save leads to,
 * what a second start remembers, and what a start without a display prints. The first test runs
 * two games one after the other and hands the settings database across through a directory that
 * outlives the first. The last runs the real binary as a child process, because exit code and
 * error text belong to a whole process.
 */
#include "MenuScenario.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "game/base/sound/SoundManager.h"
#include "game/base/state/Constants.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace menu_scenario;

// Answers false while the sound manager or its menu source is missing, so it can be asked at any
// time.
bool menuMusicPlaying() {
    auto* sound = game::SoundManager::Instance.get();
    return sound && sound->mainMenu && sound->mainMenu->isPlaying();
}

// The game as it starts: the splash card, the loading scene, then the menu.
void startGame(GameHarness& game) {
    std::string error;
    ASSERT_TRUE(game.application().loadFirstScene(error)) << error;
    ASSERT_EQ(game.activeScene(), "SplashScene");
    ASSERT_TRUE(game.waitForScene("LoadingScene"));
    const double loadingSince = game.world().clock().time();
    ASSERT_TRUE(game.waitForScene(kMenu));
    // Measured in game time from the moment the loading scene is up. The small allowance covers
    // rounding in a clock that adds up frame times.
    EXPECT_GE(game.world().clock().time() - loadingSince, 5.0 - 1e-6);
    game.frame();
}

TEST(MenuStartScenario, AnEmptySaveStartsOnTheMenuWithMusicAndTheWelcomeBonus) {
    // Declared outside the block below, so the copied save is still there when the first game has
    // been destroyed.
    testing_support::TempDir kept;
    {
        GameHarness game;
        startGame(game);
        EXPECT_TRUE(game.isActive(kMainMenu));
        EXPECT_TRUE(menuMusicPlaying());
        EXPECT_EQ(game.storedInt(Constants::coins), 0);

        // The welcome popup waits behind the menu's advert, the first daily bonus behind the popup.
        ASSERT_TRUE(closeAdvert(game));
        game.frame();
        EXPECT_TRUE(game.isActive(kWelcome));
        ASSERT_TRUE(game.press("TAG_BTN_WELCOME_COLLECT"));
        EXPECT_FALSE(game.isActive(kWelcome));
        // This player closes the daily bonus without taking it.
        ASSERT_TRUE(game.stepUntil([&] { return game.isActive(kDailyBonus); }, 3));
        ASSERT_TRUE(game.press("TAG_BTN_DAILY_BONUS_CLOSE"));
        // All 1000 come from the welcome bonus, since the save began at 0 and the daily bonus was
        // closed without being taken.
        EXPECT_EQ(game.storedInt(Constants::coins), 1000);
        EXPECT_EQ(game.text("/HeaderFooter/Header/Coins/Value"), "1000");
        EXPECT_EQ(game.errorsLogged(), 0u) << game.log().text();
        // With a write-ahead log, SQLite may still hold the newest changes in the -wal file, so
        // copying the main file alone could lose the coins. The log need not exist, hence the
        // check.
        for (const char* file : {"settings.db", "settings.db-wal"}) {
            if (std::filesystem::exists(game.saveDir() / file)) {
                std::filesystem::copy_file(game.saveDir() / file, kept / file);
            }
        }
    }

    // The second start reads the same save.
    GameHarness game;
    // Must come before the start, so that the game reads the kept save and not the new harness's
    // empty one.
    engine::setSettings(engine::SettingsStore::open(kept.str()));
    startGame(game);
    EXPECT_TRUE(game.isActive(kMainMenu));
    // The welcome bonus is paid once: with it marked as taken in the save, no popup appears and
    // the coins stay at 1000.
    EXPECT_FALSE(game.isActive(kWelcome));
    EXPECT_EQ(game.storedInt(Constants::coins), 1000);
    EXPECT_EQ(game.text("/HeaderFooter/Header/Coins/Value"), "1000");
}

TEST(MenuStartScenario, AWindowStartWithoutADisplaySaysSoInOneLine) {
    if (testing_support::GameProcess::binary().empty()) GTEST_SKIP() << "no game binary to run";
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempDir save;
    auto run = testing_support::GameProcess::run({"--save-dir", save.str()});
    // Put back before any check can fail. A variable that was not set is removed, since an empty
    // value is not the same as none.
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The first line break must be the last character, so there is exactly one line. Empty text
    // would pass here too, as both sides then equal npos; the two searches below rule that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
}

}  // namespace
