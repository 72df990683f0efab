/*
 * Plays adverts to their end and checks what they leave behind: a skipped level, a payment of
 * coins, or a banner that goes away with its scene. The fixture owns the game, takes it from a
 * level start to a finished skip video, and counts skip events from the local analytics. Videos
 * run on real time, so the tests advance them with real seconds, which pass even while the game is
 * paused.
 */
#include "GameplayScenario.h"
#include "MenuScenario.h"

#include "game/base/services/AdOverlay.h"
#include "game/base/services/AdsUtility.h"
#include "game/base/services/LocalAnalytics.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/services/Services.h"
#include "game/base/state/Constants.h"
#include "game/base/state/SessionManager.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/QuorlAdSdkHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using game::SessionManager;
using SingleSceneTemplate::Constants;
using testing_support::GameHarness;
using namespace menu_scenario;

const std::string kSkipButton = "/UI/PauseScreen/Panel/SkipLevel";

// Each test gets a fresh game and so a fresh save. The helper asserts inside a void function, so a
// failure there ends only the helper, and the test body goes on to its own checks.
struct MenuAdsScenario : ::testing::Test {
    GameHarness game;

    // Paused in a level, the skip button's video watched to the end.
    void skipFromThePauseScreen(int level, const char* mode) {
        ASSERT_TRUE(game.startLevelAndWait(level, mode));
        ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
        ASSERT_TRUE(game.press("PauseButton"));
        ASSERT_TRUE(game.pressPath(kSkipButton));
        auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
        ASSERT_TRUE(overlay && overlay->rewardedVideoPlaying());
        // The game is paused; the video counts down in real time.
        game.realSeconds(4.9);
        // At 4.9 seconds nothing may have happened yet. The next 0.2 carry the video past its five
        // seconds, so a skip granted too early is caught here.
        EXPECT_EQ(game.activeScene(), "GamePlayScene");
        game.realSeconds(0.2);
    }
    // Counts by prefix because the level number is part of the event's name, so events for
    // different levels are all counted.
    int skipEvents() {
        const auto names = game::Services::localAnalytics()->names();
        return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // starts-with test.
            return n.rfind("Watch Video On Skip Clicked On Level number ", 0) == 0;
        }));
    }
};

TEST_F(MenuAdsScenario, SkippingTheLastDayLevelWrapsToTheFirstAndOpensTwenty) {
    // Index 19 is the last of twenty levels. The skip raises the stored count from 19 to 20, while
    // the current level wraps from 19 to 0.
    game.storeInt(Constants::levelsUnlocked, 19);
    skipFromThePauseScreen(19, "day");
    EXPECT_EQ(game.storedInt(Constants::levelsUnlocked), 20);
    EXPECT_EQ(SessionManager::currentLevelNumber(), 0);
    // The pause had stopped the clock; unless the skip sets it going again, the next level would
    // stand still.
    EXPECT_EQ(game.world().clock().timeScale(), 1.0f);
    EXPECT_TRUE(game.waitForScene("LoadingScene"));
    const auto names = game::Services::localAnalytics()->names();
    // The event carries the level moved to, 0 after the wrap, and not the skipped 19.
    EXPECT_NE(std::find(names.begin(), names.end(), "Watch Video On Skip Clicked On Level number 0"),
              names.end());
    EXPECT_EQ(SessionManager::loadingSceneIndex(), Constants::SceneNameEnum::GamePlayScene)
        << "not through the menu";
}

TEST_F(MenuAdsScenario, TwoSkipReportsWithinTenSecondsSkipOneLevel) {
    game.storeInt(Constants::UnlockedSnowLevels, 4);
    ASSERT_TRUE(game.startLevelAndWait(4, "snow"));
    auto* helper = game.component<game::QuorlAdSdkHelper>("/QuorlAdSdkHelper");
    ASSERT_NE(helper, nullptr);
    helper->index = 1;
    helper->RewardedVideoComplete();
    // The second report comes at once, with no frame between the two. Were it counted as well, the
    // level would be 6 and there would be two events.
    helper->RewardedVideoComplete();
    EXPECT_EQ(SessionManager::currentLevelNumber(), 5);
    EXPECT_EQ(game.storedInt(Constants::UnlockedSnowLevels), 5);
    EXPECT_EQ(game.storedInt(Constants::levelsUnlocked), 0) << "only the mode being played opens a level";
    EXPECT_EQ(skipEvents(), 1);
}

TEST_F(MenuAdsScenario, ACoinVideoFromTheMenuPaysOneHundredCoins) {
    returningPlayer(game);
    game.storeInt(Constants::coins, 250);
    ASSERT_TRUE(game.loadScene(kMenu));
    game.frame();
    // A full-screen advert may lie over the menu, so it is closed before any button below it is
    // pressed.
    closeAdvert(game);
    ASSERT_TRUE(game.pressPath("/HeaderFooter/Header/Coins/More Cash"));
    ASSERT_TRUE(game.pressPath("/HeaderFooter/Coin Dialog/Panel/Watch Video"));
    game.realSeconds(5.1);
    EXPECT_EQ(game.storedInt(Constants::coins), 350);
    EXPECT_EQ(game.text("/HeaderFooter/Header/Coins/Value"), "350");
    // Longer than a whole further video, so a second payment for the same one would show: 250 plus
    // 100 must stay 350.
    game.realSeconds(6);
    EXPECT_EQ(game.storedInt(Constants::coins), 350);
}

TEST_F(MenuAdsScenario, TheLevelEndLargeBannerGoesWhenTheLevelIsLeft) {
    ASSERT_TRUE(game.startLevelAndWait(0, "day"));
    ASSERT_TRUE(game.press(Constants::TAG_BTN_OBJECTIVE_START));
    scenario::completeLevel(game);
    game::AdsUtility::showBigBanner(game::AdsUtility::BigBannerPosition::Right);
    // The overlay belongs to no single scene, which is why this pointer can still be asked after
    // the gameplay scene has given way to the menu.
    auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
    ASSERT_TRUE(overlay->largeBannerShowing());
    ASSERT_TRUE(game.press(Constants::TAG_BTN_LVLEND_HOME));
    ASSERT_TRUE(game.waitForScene(kMenu));
    EXPECT_FALSE(overlay->largeBannerShowing()) << "hidden when the gameplay controller went";
}

}  // namespace
