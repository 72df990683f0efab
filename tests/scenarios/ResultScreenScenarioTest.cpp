/*
 * Plays the first day level to a win and to a failure, and checks each result screen against the
 * large banner that is up with it. One table row per outcome drives the same test body: it names
 * the screen, the parts that must stay visible and the button that leaves it. Every row gets its
 * own game, so nothing carries over from the win to the failure. The last step presses the leaving
 * button and expects the held advert over the loading scene.
 */
#include "GameplayScenario.h"
#include "ScenarioPaths.h"
#include "ScreenLayout.h"

#include "game/base/services/AdOverlay.h"
#include "game/base/services/LocalAdService.h"
#include "game/base/services/ServiceOverlay.h"
#include "game/base/services/Services.h"
#include "game/base/state/Constants.h"
#include "game/level/gameplay/GamePlayManager.h"
#include "game/level/gameplay/LevelOutcome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SingleSceneTemplate::Constants;
using testing_support::GameHarness;

struct Result {
    const char* name;
    bool complete;
    std::string screen;
    std::vector<std::string> shown;  // buttons and figures, below the screen's panel
    std::string leaveBy;             // the tag pressed to leave
};

// The paths are copied from ScenarioPaths.h during static initialisation, which works because that
// header is included above this table.
const Result kResults[] = {
    {"complete",
     true,
     scenario::kComplete,
     {"Next", "Retry", "Home", "Title", "Coins", "CoinsLabel", "XP", "XPLabel", "HeadShots", "HeadShotsLabel",
      "BodyShots", "BodyShotsLabel"},
     Constants::TAG_BTN_LVLEND_NEXT},
    {"fail",
     false,
     scenario::kFail,
     {"Retry", "Home", "SkipLevel", "Title", "Hint"},
     Constants::TAG_BTN_LVLEND_RETRY},
};

TEST(ResultScreenScenario, EveryButtonAndFigureStaysUncoveredWhileTheBannerIsUp) {
    for (const Result& r : kResults) {
        SCOPED_TRACE(r.name);
        GameHarness game;
        ASSERT_NE(scenario::playLevel(game, 0, "day"), nullptr);
        game::GamePlayManager* gpm = game::GamePlayManager::gpm.get();
        ASSERT_NE(gpm, nullptr);
        if (r.complete) {
            // The outcome is set straight on the manager, so the result screen comes up without
            // any animal being shot or escaping.
            gpm->outcome().complete(0);
        } else {
            gpm->outcome().fail(Constants::LevelFailHintEnum::ANIMAL_ESCAPED, 0);
        }
        // Past the level end and the advert's second.
        game.realSeconds(1.5);
        ASSERT_TRUE(game.isActive(r.screen));
        auto* overlay = game::ServiceOverlay::component<game::AdOverlay>();
        ASSERT_TRUE(overlay->largeBannerShowing());
        EXPECT_EQ(game::Services::localAds()->interstitialRequests().size(), 1u)
            << "the advert is still asked for";
        EXPECT_FALSE(overlay->interstitialShowing()) << "it waits until the player leaves the result";

        // `items` leaves out whatever a later widget hides completely, so a part missing from the
        // list counts as covered.
        screen_layout::Checker checker;
        std::vector<screen_layout::Item> items = checker.items(game.world());
        const engine::UiRect banner = overlay->largeBanner->screenRect();
        for (const std::string& part : r.shown) {
            const std::string path = r.screen + "/Panel/" + part;
            auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.path == path; });
            ASSERT_NE(it, items.end()) << path << " is not on top";
            // Being clear on one side is enough, and touching edges pass. With a banner from x 900
            // to 1200, a part ending at 900 is clear, while one ending at 901 must be above or
            // below it.
            const bool clear = it->rect.max.x <= banner.min.x || it->rect.min.x >= banner.max.x ||
                               it->rect.max.y <= banner.min.y || it->rect.min.y >= banner.max.y;
            EXPECT_TRUE(clear) << path << " under the banner";
        }
        // This resizes the screen many times but ends at the default size with one more frame run,
        // so the press below meets the normal layout.
        std::vector<std::string> faults =
            checker.faultsAtEveryShape(game.world(), r.name, [&] { game.frame(); });
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());

        // The player's press reaches the button; the advert comes between the result and what follows.
        ASSERT_TRUE(game.press(r.leaveBy));
        EXPECT_TRUE(game.waitForScene(scenario::kLoading));
        game.frame();
        // The pointer was fetched before the scene change, so this relies on the overlay outliving
        // the gameplay scene.
        EXPECT_TRUE(overlay->interstitialShowing());
        EXPECT_FALSE(overlay->largeBannerShowing());
    }
}

}  // namespace
