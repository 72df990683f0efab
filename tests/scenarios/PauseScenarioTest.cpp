/*
 * Plays levels up to the pause dialog and checks what pausing, resuming, going home and restarting
 * do to the clock, the scenes, the stored kills and the advert requests. A fixture starts a level
 * past its objective screen, and the tests then press buttons and read back stored values,
 * analytics events and SessionManager's static state. Kills are set by hand on the level script
 * before the pause, so the sums come out the same on each run.
 */
#include "ScenarioPaths.h"
#include "support/GameHarness.h"

#include "game/base/services/LocalAdService.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/Services.h"
#include "game/base/state/Constants.h"
#include "game/base/state/EconomyManager.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using SingleSceneTemplate::EconomyManager;
using testing_support::GameHarness;
using namespace scenario;

const std::string kPauseButton = "PauseButton";

// Counts requests made to the ad service, whether or not a card is on screen at the time.
std::size_t interstitials() {
    return game::Services::localAds()->interstitialRequests().size();
}

bool eventSent(const std::string& name) {
    const auto names = game::Services::localAnalytics()->names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A level under way: started from its objective screen.
struct PlayingLevel : ::testing::Test {
    GameHarness game;

    // An ASSERT that fails in here returns from play alone; the test that called it goes on, with
    // the failure recorded.
    void play(int level, const char* mode = "day") {
        ASSERT_TRUE(game.startLevelAndWait(level, mode));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game.seconds(0.5);
    }
    // Looked up afresh on each call, because a restart brings a new controller and a kept
    // reference would point at the old one. There must be a level loaded, as the pointer is not
    // checked.
    game::GamePlayManager& gpm() { return *game::GamePlayManager::gpm.get(); }
    float timeScale() { return game.world().clock().timeScale(); }
};

TEST_F(PlayingLevel, PauseStopsTimeShowsTheObjectiveAndEverySecondPauseAsksForOneAdvert) {
    play(2, "snow");
    ASSERT_TRUE(game.press(kPauseButton));
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(game.isActive(kPause));
    EXPECT_EQ(game.text(kPauseText), EconomyManager::objectiveText(2));
    // The event counts levels from 1 and play from 0, so index 2 is sent as 3.
    EXPECT_TRUE(eventSent("User_SnowMod_LevelPause_3"));
    EXPECT_EQ(interstitials(), 0u);

    // Paused game time stands still: the HUD and the level wait.
    const double paused = game.world().clock().time();
    game.realSeconds(1.0);
    // Exact equality holds because nothing at all is added to the clock while the time scale is 0.
    EXPECT_EQ(game.world().clock().time(), paused);

    // The counts after pauses one to four: the first asks for nothing, the second makes it 1, the
    // third leaves it there, the fourth makes it 2.
    const std::vector<std::size_t> expectedAfterEachPause{0, 1, 1, 2};
    std::vector<std::size_t> seen{interstitials()};
    // The counter is the number of pauses made so far. Of the first three only the second raised a
    // card, so only then is there one to dismiss; the card of the fourth pause is left up when the
    // loop ends.
    for (int pause = 1; pause < 4; ++pause) {
        // The advert card covers the screen until it is closed.
        EXPECT_EQ(game.dismissAdvert(), pause == 2);
        ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_RESUME));
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_FALSE(game.isActive(kPause));
        ASSERT_TRUE(game.press(kPauseButton));
        seen.push_back(interstitials());
    }
    EXPECT_EQ(seen, expectedAfterEachPause);
    EXPECT_EQ(game::Services::localAds()->interstitialRequests(), (std::vector<int>{1, 1}));
}

TEST_F(PlayingLevel, HomeAddsTheKillsSoFarAndTheLoadingSceneHoldsFiveSeconds) {
    // Stored before the level starts, so going home has an earlier total to add to: 10 + 2 = 12.
    game.storeInt(Constants::kills, 10);
    play(5);
    gpm()._currentLevelScript->killCount = 2;
    ASSERT_TRUE(game.press(kPauseButton));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_HOME));

    EXPECT_EQ(game.activeScene(), kLoading);
    EXPECT_EQ(game.storedInt(Constants::kills), 12);
    EXPECT_EQ(game::SessionManager::loadingSceneIndex(), Constants::SceneNameEnum::MenuScene);
    EXPECT_EQ(game::SessionManager::screenNo(), 0);
    EXPECT_FALSE(game::SessionManager::LEVEL_END());
    // The loading scene's first frame has run with the switch: the clock goes again.
    EXPECT_EQ(timeScale(), 1.0f);

    const double loadingSince = game.world().clock().time();
    ASSERT_TRUE(game.stepUntil([&] { return game.activeScene() != kLoading; }));
    // The wait is measured on the game clock, which has to be running again for the scene to end;
    // the small tolerance takes up rounding in the summed frame times.
    EXPECT_GE(game.world().clock().time() - loadingSince, 5.0 - 1e-6);
    EXPECT_TRUE(game.logged("Loading complete"));
    EXPECT_EQ(game.activeScene(), "MenuScene");
    // Read again after the menu has loaded, to show that the kills were added once and not a
    // second time on the way.
    EXPECT_EQ(game.storedInt(Constants::kills), 12);
}

TEST(PauseScenario, LeavingADecidedLevelAddsNoKills) {
    struct Case {
        // A reference, so it must be bound to a string that outlives the loop; the static
        // Constants strings do.
        const std::string& button;
        Constants::SceneNameEnum next;
    };
    for (const Case& c : {Case{Constants::TAG_BTN_PAUSE_HOME, Constants::SceneNameEnum::MenuScene},
                          Case{Constants::TAG_BTN_PAUSE_RESTART, Constants::SceneNameEnum::GamePlayScene}}) {
        SCOPED_TRACE(c.button);
        GameHarness game;
        game.storeInt(Constants::kills, 4);
        ASSERT_TRUE(game.startLevelAndWait(1, "day"));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        game::GamePlayManager& gpm = *game::GamePlayManager::gpm.get();
        gpm._currentLevelScript->killCount = 3;
        // Marks the level as decided by hand. The 3 kills must then stay out of the store, which
        // keeps its 4 instead of going to 7.
        gpm.outcome().isLevelEnd = true;
        ASSERT_TRUE(game.press(kPauseButton));
        ASSERT_TRUE(game.press(c.button));
        EXPECT_EQ(game.activeScene(), kLoading);
        EXPECT_EQ(game::SessionManager::loadingSceneIndex(), c.next);
        EXPECT_EQ(game.storedInt(Constants::kills), 4);
    }
}

TEST_F(PlayingLevel, RestartAddsTheKillsAndPlaysTheSameLevelAgain) {
    play(7, "night");
    gpm()._currentLevelScript->killCount = 1;
    ASSERT_TRUE(game.press(kPauseButton));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_PAUSE_RESTART));
    EXPECT_EQ(game.storedInt(Constants::kills), 1);
    ASSERT_TRUE(game.waitForScene(kGameplay));
    game.frame();
    EXPECT_TRUE(game.isActive(levelPath(7)));
    EXPECT_TRUE(game.isActive(kObjective));
    // A fresh controller: the advert alternation starts again.
    EXPECT_FALSE(gpm().isAlternate);
    // The restart keeps the mode as well as the level: night was asked for once, in play.
    EXPECT_TRUE(gpm()._currentLevelScript->isNight);
}

}  // namespace
